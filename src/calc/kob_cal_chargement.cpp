// The hand-over of the loads, combinations and partial factors, the
// stability parameters and safety factors, the seismic effect and the back
// on which the earth thrust acts.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "error_family.h"
#include "keyword_codes.h"
#include "kob2_stabi.h"
#include "kob2_teta.h"
#include "kob1_err.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "kob_cal_calculer.h"
#include "kob_cal_modele_interne.h"
#include "kob_calcul.h"
#include "kob_chgmt.h"
#include "kob_parem.h"
#include "kob_solam.h"
#include "kob_solam_seg.h"
#include "text.h"
#include "valeur_vide.h"

namespace kob {

using namespace cal_detail;

namespace {

constexpr int ERR_TYPE_COMB_ELS = 1011260;
constexpr int ERR_TYPE_COMB_ELU = 1011270;
// q'ref: smallest over largest ground pressure under the French rules.
constexpr double RATIO_QREF_FR = 0.75;

// Strip surcharges of the upstream loadings (library loadings 1 to nA), then
// the head loads of the stem-head loadings (nA + 1 to nA + nT), every loading
// acting with index 1, and the downstream surcharge.
void donner_chargements(const contour_kob& c, int na, int nt, int& ierr) {
    int code = 0, iseg = 0;
    double x0 = 0, y0 = 0;
    KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(x0, y0, iseg, code);
    if (echec(code, ierr)) return;
    // The strips' ends are checked before the first case; a case reached
    // without that check still gives the library no strip it cannot resolve.
    KOB_AB_REFUS_SURCHARGES(code);
    if (code != 0) {
        ierr = code;
        return;
    }

    for (int i = 1; i <= na; ++i) {
        int numero = 0, m = 0;
        KOB_AB_NUM_CHARGEMENT_REMBLAI_AMONT(i, numero);
        KOB_AB_NBRE_CHARGES(i, m);
        const auto taille = static_cast<std::size_t>(std::max(m, 0));
        std::vector<int> numeros(taille);
        std::vector<double> x_deb(taille), x_fin(taille), q_am(taille), alpha(taille);
        KOB_AB_CHARGE(i, numeros, x_deb, x_fin, q_am, alpha);
        // The data measure the surcharges from the backfill origin.
        for (std::size_t j = 0; j < taille; ++j) {
            KOB_CHGMT_GEOM_CREER_CHARGE_SURFACIQUE_UNIFORME(i, x0 + x_deb[j], x0 + x_fin[j], q_am[j], alpha[j], code);
            // The library knows the strip by rank; its message names it by the data's numbers.
            if (code != 0)
                KOB1_ERR_NOMMER(T_("chargement") + " " + std::to_string(numero) + ", " + T_("surcharge") + " " +
                                std::to_string(numeros[j]));
            if (echec(code, ierr)) return;
        }
    }

    const parametres_avances avances = lire_parametres_avances();
    for (int l = 1; l <= nt; ++l) {
        int numero = 0, type = 0;
        std::string titre;
        double m = 0, v = 0, h = 0, tangente = 0;
        KOB_AB_NUM_CHARGEMENT_TETE_VOILE(l, numero);
        KOB_AB_CHARGEMENT_TETE_VOILE(l, type, titre, m, v, h, tangente);
        const double alpha = std::atan(tangente) * RAD_EN_DEG;
        KOB_CHGMT_GEOM_CREER_CHARGE_KOBALLE(na + l, h, v, m, c.segment_tete, avances.abscisse_impact,
                                            avances.largeur_impact, alpha, code);
        if (echec(code, ierr)) return;
    }
    for (int k = 1; k <= na + nt; ++k) {
        KOB_CHGMT_GEOM_CREER_INDICE_CHARGEMENT(k, 1, code);
        if (echec(code, ierr)) return;
    }
    double q_aval = 0;
    KOB_AB_CHARGEMENT_REMBLAI_AVAL(q_aval);
    KOB_CHGMT_GEOM_CREER_CHARGE_AVAL(q_aval, code);
    echec(code, ierr);
}

// The stability type of every combination, limit state by limit state.
void donner_types(int cas, int n_elu, int n_els, int& ierr) {
    int code = 0;
    types_comb types{};
    types.fill(1);
    for (int c = 1; c <= n_els; ++c) {
        int numero = 0, type = 0;
        std::string titre;
        KOB_AB_NUM_TITRE_COMB_ELS(c, numero, type, titre);
        int& t = types[static_cast<std::size_t>(std::min(c, wall::NB_COMB_MAX) - 1)];
        if (type == code_mot::CARA) {
            t = stability::COMB_CARA;
        } else if (type == code_mot::QPERM) {
            t = stability::COMB_QPERM;
        } else if (type == code_mot::FREQ) {
            t = stability::COMB_FREQ;
        } else {
            echec(ERR_TYPE_COMB_ELS, ierr);
            return;
        }
        // A count beyond the store's capacity is refused here, at c = 1.
        KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELS(n_els, types, code);
        if (echec(code, ierr)) return;
    }
    types.fill(1);
    for (int c = 1; c <= n_elu; ++c) {
        int numero = 0, type = 0;
        std::string titre;
        if (situation_sismique(cas)) {
            KOB_AB_NUM_TITRE_COMB_ELU_SISMIQUE(c, numero, type, titre);
        } else {
            KOB_AB_NUM_TITRE_COMB_ELU(c, numero, type, titre);
        }
        int& t = types[static_cast<std::size_t>(std::min(c, wall::NB_COMB_MAX) - 1)];
        if (type == code_mot::FOND) {
            t = stability::COMB_FOND;
        } else if (type == code_mot::ACCI) {
            t = stability::COMB_ACCI;
        } else {
            echec(ERR_TYPE_COMB_ELU, ierr);
            return;
        }
        KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELU(n_elu, types, code);
        if (echec(code, ierr)) return;
    }
}

// The partial factors of every combination, each with its own gamma_S3.
void donner_coefficients(int cas, int na, int nt, int n_elu, int n_els, int& ierr) {
    const auto donner = [&](bool elu, int c) {
        GAMMAS_COMBINAISON g;
        if (!elu) {
            KOB_AB_GAMMA_COMB_PONDERATION_ELS(c, g);
        } else if (situation_sismique(cas)) {
            KOB_AB_GAMMA_COMB_PONDERATION_ELU_SISMIQUE(c, g);
        } else {
            KOB_AB_GAMMA_COMB_PONDERATION_ELU(c, g);
        }
        // Loading i of the library is upstream loading i, loading nA + l the
        // head loading l; the data never hold more than max_chargements.
        std::array<double, wall::NB_COMB_MAX> g_chargements{};
        const auto factor = [](const GAMMAS_CHARGEMENTS& f, int rang) {
            return rang <= max_chargements ? f[static_cast<std::size_t>(rang - 1)] : 0.0;
        };
        for (int i = 1; i <= na && i <= wall::NB_COMB_MAX; ++i)
            g_chargements[static_cast<std::size_t>(i - 1)] = factor(g.G_CHGMT_RMB_AMONT, i);
        for (int l = 1; l <= nt && na + l <= wall::NB_COMB_MAX; ++l)
            g_chargements[static_cast<std::size_t>(na + l - 1)] = factor(g.G_CHGMT_TETE_VOILE, l);
        const coeffs_comb f{.pouss = g.GAMMAPOUSSEETERRE,
                            .gam_kob = g.GAMMAPOIDSKOB,
                            .gam_sol_sec_am = g.GAMMAPOIDSTERRE,
                            .gam_sol_dej_am = g.GAMMAPOIDSTERRE,
                            .gam_sol_sec_av = g.GAMMAPOIDSTERRE,
                            .gam_sol_dej_av = g.GAMMAPOIDSTERRE,
                            .gam_w_am = g.GAMMAEAU,
                            .gam_w_av = g.GAMMAEAU,
                            .gam_q_av = g.GAMMACHARGEAVAL};
        int code = 0;
        if (elu) {
            KOB_CALCUL_GEOM_CREER_ELU_COEFF_COMB(c, g.GAMMAS3, f, na + nt, g_chargements, code);
        } else {
            KOB_CALCUL_GEOM_CREER_ELS_COEFF_COMB(c, g.GAMMAS3, f, na + nt, g_chargements, code);
        }
        return !echec(code, ierr);
    };
    for (int c = 1; c <= n_elu; ++c) {
        if (!donner(true, c)) return;
    }
    for (int c = 1; c <= n_els; ++c) {
        if (!donner(false, c)) return;
    }
}

int code_sol_fondation(int type) {
    if (type == code_mot::SOL_COHERENT) return 1;
    if (type == code_mot::SOL_COHERENT_FROTTANT) return 2;
    return 0;
}

int code_fondation(int type) { return type == code_mot::FOND_COULEE_PLACE ? 1 : 2; }

// The 18 stability parameters and the safety factors of the rule.
void donner_stabilite(int cas, const contour_kob& c, int& ierr) {
    int code = 0;
    int type_sol = 0, type_fondation = 0;
    double phi_f = 0, c_f = 0, cu = 0, qu = 0, gamma_rd = 0, gamma_f = 0, tau = 0;
    KOB_AB_SOL_FONDATION(type_sol, type_fondation, phi_f, c_f, cu, qu, gamma_rd, gamma_f, tau);
    const remblai r = lire_remblai(cas);
    if (situation_sismique(cas)) phi_f = angle_reduit_sismique(phi_f);

    double terre_aval = 0, terre_amont = 0;
    KOB_AB_COTE_TERRE(terre_aval, terre_amont);
    bool eau_aval = false, eau_amont = false;
    double cote_eau_aval = 0, cote_eau_amont = 0;
    KOB_AB_COTE_EAU(eau_aval, eau_amont, cote_eau_aval, cote_eau_amont);

    // Rear bottom corner of the base and the inclinations of the base and of
    // the sliding line through it.
    double h = 0, plot = 0, e = 0, b = 0, denivele = 0, f = 0;
    double bx = 0, by = 0, beta_b = 0, beta_s = 0;
    if (c.kob_te) {
        KOB_AB_VOILE_KOB_TE(h, plot, e, b, f);
        bx = c.X(3);
        by = c.Y(3);
        beta_s = c.option ? std::atan(by / bx) * RAD_EN_DEG : 0.0;
    } else {
        KOB_AB_VOILE_KOB_POIDS(h, plot, e, b, denivele, f);
        bx = c.X(2);
        by = c.Y(2);
        beta_b = std::atan(by / bx) * RAD_EN_DEG;
        beta_s = beta_b;
    }
    const parametres_stabilite p{.TYPE_SOL_FONDATION = code_sol_fondation(type_sol),
                                 .GAMMA = r.gamma,
                                 .GAMMA_P = r.gamma_p,
                                 .GAMMA_D = r.gamma_d,
                                 .TYPE_FONDATION = code_fondation(type_fondation),
                                 .CONTRAINTE_RUPTURE = qu,
                                 .COHESION = c_f,
                                 .COHESION_NON_DRAINEE = cu,
                                 .TAU_CYCLIQUE_NON_DRAINEE = tau,
                                 .PHI = phi_f,
                                 .DISTANCE_SURFACE_AVAL = terre_aval,
                                 .COTE_EAU_AVAL = cote_eau_aval,
                                 .X_SEMELLE = bx,
                                 .Y_SEMELLE = by,
                                 .HAUTEUR_ENCASTREMENT = terre_aval,
                                 .LARGEUR_PLOT = plot,
                                 .ANGLE_SEMELLE = beta_b,
                                 .ANGLE_GLISSEMENT = beta_s};
    KOB2_STABI_GEOM_CREER_PARAMETRE(p, code);
    if (echec(code, ierr)) return;

    int regle = 0;
    KOB_AB_REGLEMENT_VERIFICATION(regle);
    if (regle == code_mot::FRANCAIS) {
        std::array<double, nombre_coeff_fr> fr{};
        KOB_AB_COEFF_SECURITE_FR(fr);
        // The two sliding factors serve the SLS and the ULS alike.
        const coeff_fr cf{.RATIO_QREF = RATIO_QREF_FR,
                          .GAMMA_QV_ELS = fr[0],
                          .GAMMA_QH_ELS = fr[1],
                          .GAMMA_QV_ELU = fr[4],
                          .GAMMA_QH_ELU = fr[5],
                          .GAMMA_G1_ELS = fr[6],
                          .GAMMA_G2_ELS = fr[7],
                          .GAMMA_G1_ELU = fr[6],
                          .GAMMA_G2_ELU = fr[7],
                          .RHO_QPERM_ELS = fr[2],
                          .RHO_CARA_ELS = fr[3],
                          .RHO_ELU = fr[8]};
        KOB2_STABI_GEOM_CREER_COEFF_FR(stability::REGLE_FRANCAISE, cf, code);
        if (echec(code, ierr)) return;
    } else if (regle == code_mot::EUROCODES) {
        int situation = 0;
        KOB_AB_SITUATION(situation);
        std::array<double, nombre_coeff_ec> ec{};
        KOB_AB_COEFF_SECURITE_EC(ec);
        const coeff_ec ce{.GAMMA_RVD_ELS = ec[0],
                          .GAMMA_RVK_ELS = ec[1],
                          .GAMMA_RVD_ELU_FOND = ec[3],
                          .GAMMA_RVK_ELU_FOND = ec[5],
                          .GAMMA_RVD_ELU_ACCI = ec[4],
                          .GAMMA_EXC_ELS = ec[2],
                          .GAMMA_EXC_ELU = ec[6],
                          .GAMMA_RH_ELU_FOND = ec[7],
                          .GAMMA_RD_ELU_FOND = ec[8],
                          .GAMMA_RH_ELU_ACCI = ec[9]};
        const int drainage = situation == code_mot::SOL_NON_DRAINE ? stability::SOL_NON_DRAINE : stability::SOL_DRAINE;
        KOB2_STABI_GEOM_CREER_COEFF_EC(stability::REGLE_EUROCODES, drainage, ce, code);
        if (echec(code, ierr)) return;
    }

    // The library's own ELU weighting of the soils stays neutral.
    KOB_CALCUL_GEOM_CREER_ELU_POND_PHI_COHE_GAM(1.0, 1.0, 1.0, code);
    if (echec(code, ierr)) return;

    double kh = 0, kv = 0, ag = 0, s = 0, n_max = 0;
    bool seisme = false, annexe_f = false;
    KOB_AB_SEISME(kh, kv, ag, s, seisme, n_max, annexe_f);
    if (cas == 2) {
        kv = -kv;
    } else if (cas != 3) {
        kh = 0.0;
        kv = 0.0;
    }
    KOB_CALCUL_GEOM_CREER_EFFET_SISMIQUE(kh, kv, ag, s, n_max, annexe_f ? 1 : 0, code);
    echec(code, ierr);
}

// For each segment of the back (vertex ordinates Y, NF segments) the data
// elements that make its length, for a back too long for its pressure
// points: a T-wall's virtual back rises from the heel to the surface above
// the heel end, made by the upstream ground, the backfill segments rising
// over the heel, and the heel; its heel's rear face (and key) ends it. A
// gravity wall's rear face reaches the upstream ground.
std::vector<std::string> noms_parement(const contour_kob& c, std::span<const double> y, int nf) {
    double aval = 0, amont = 0;
    KOB_AB_COTE_TERRE(aval, amont);
    const std::string terre = nom_dimension("SOLS/COTETERRE/AMONT", amont);
    if (!c.kob_te) return std::vector<std::string>(static_cast<std::size_t>(std::max(nf, 0)), terre);
    double p = 0, t = 0, hs = 0, hp = 0, ht = 0;
    KOB_AB_SEMELLE(p, t, hs, hp, ht);
    // The heel as the outline takes it: the typed one unless a trial's.
    const double talon = c.X(4) - c.X(5);
    if (std::abs(talon - t) > 1e-9 * std::max(1.0, std::abs(t))) t = talon;
    const std::string arriere = noms_arriere_talon(c, ht);
    // The backfill segments that start before the heel end and rise.
    std::string dos = terre;
    if (nf >= 2 && y[0] > amont) {
        double x0 = 0, y0 = 0;
        int iseg = 0, code = 0;
        KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(x0, y0, iseg, code);
        int n = 0;
        KOB_AB_NBRE_SEGMENTS_REMBLAI(n);
        std::vector<double> longueurs(static_cast<std::size_t>(std::max(n, 0))), hauteurs(longueurs.size());
        KOB_AB_GEOM_REMBLAI(longueurs, hauteurs);
        double debut = x0;
        for (std::size_t k = 0; k < longueurs.size() && debut < c.X(4) && longueurs[k] != VALEUR_VIDE; ++k) {
            if (hauteurs[k] > 0 && hauteurs[k] != VALEUR_VIDE)
                dos += ", " + nom_dimension("SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[" + std::to_string(k + 1) +
                                                "]/HAUTEUR",
                                            hauteurs[k]);
            debut += longueurs[k];
        }
        dos += ", " + nom_dimension("KOB/SEMELLE/LONGUEUR/TALON", t);
    }
    std::vector<std::string> noms;
    for (int j = 1; j <= nf; ++j) noms.push_back(j == nf ? arriere : dos);
    return noms;
}

// The back on which the earth thrust acts: the virtual back of a T-wall,
// the rear face of a gravity wall; then its segments' obliquities and
// pressure points.
void donner_parement(int cas, const contour_kob& c, double& THETA, double& DELTA, int& ierr) {
    int code = 0;
    const double delta0 = lire_remblai(cas).delta0;

    if (c.kob_te) {
        KOB2_TETA_GEOM_CALCUL(code);
        // The virtual back is sought before any combination: a stop on the
        // engine's step bound names the case and that search.
        if (code != 0) {
            using namespace kob::literals;
            calc::name_step_bound_stop(cas, rtrim(T_(latin1<"recherche du dos fictif">)));
        }
        if (echec(code, ierr)) return;
        KOB2_TETA_GEOM_LECTURE(THETA, code);
        if (echec(code, ierr)) return;
        // The thrust is taken on the vertical through the heel end, whatever
        // the angle found.
        KOB2_TETA_GEOM_DETERMINATION_PAREMENT(90.0, code);
        if (echec(code, ierr)) return;
        KOB2_TETA_GEOM_LECTURE_DELTA(DELTA, code);
        if (echec(code, ierr)) return;
    } else {
        THETA = 0.0;
        DELTA = delta0;
        KOB_PAREM_GEOM_CREER_ORIGINE(1, 0.0, code);
        if (echec(code, ierr)) return;
        KOB_PAREM_GEOM_CREER_EXTREMITE(c.option ? 2 : 1, 1.0, code);
        if (echec(code, ierr)) return;
    }

    // Vertices of the facing: its origin on the backfill, then the end of
    // each segment.
    int nf = 0;
    KOB_PAREM_GEOM_LECTURE_NOMBRE_SEGMENT(nf);
    std::array<double, wall::NB_SEGP_MAX + 1> x{}, y{};
    int iseg = 0;
    if (c.kob_te) {
        int s = 0;
        double t = 0;
        KOB_PAREM_GEOM_LECTURE_ORIGINE(s, t);
        for (int j = 1; j <= nf; ++j) {
            KOB_PAREM_GEOM_LECTURE_CARTESIEN_SEGMENT(j, x[static_cast<std::size_t>(j)], y[static_cast<std::size_t>(j)],
                                                     code);
            if (echec(code, ierr)) return;
        }
        int nb = 0;
        KOB_SOLAM_SEG_GEOM_LECTURE_NOMBRE_SEGMENT_REMBLAI(nb);
        std::vector<double> x_rb(static_cast<std::size_t>(std::max(nb, 0)) + 1), y_rb(x_rb.size());
        KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(x_rb[0], y_rb[0], iseg, code);
        if (echec(code, ierr)) return;
        for (int j = 1; j <= nb; ++j) {
            KOB_SOLAM_GEOM_LECTURE_CARTESIEN_SEGMENT_REMBLAI(j, x_rb[static_cast<std::size_t>(j)],
                                                             y_rb[static_cast<std::size_t>(j)], code);
            if (echec(code, ierr)) return;
        }
        // The origin is a point of user backfill segment s; without one the
        // facing starts at the backfill origin.
        x[0] = x_rb[0];
        y[0] = y_rb[0];
        if (s >= 1 && s <= nb) {
            const auto a = static_cast<std::size_t>(s - 1);
            x[0] = x_rb[a] + t * (x_rb[a + 1] - x_rb[a]);
            y[0] = y_rb[a] + t * (y_rb[a + 1] - y_rb[a]);
        }
    } else {
        KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(x[0], y[0], iseg, code);
        if (echec(code, ierr)) return;
        for (std::size_t j = 1; j < x.size(); ++j) {
            x[j] = c.X(2);
            y[j] = c.Y(2);
        }
    }

    std::vector<double> longueurs;
    for (int j = 1; j <= nf; ++j) {
        const auto a = static_cast<std::size_t>(j - 1);
        longueurs.push_back(std::hypot(x[a + 1] - x[a], y[a + 1] - y[a]));
    }
    const int densite = densite_points(longueurs, 0, wall::NB_PTS_PAREM_MAX, ERR_NB_PTS_PAREM, ierr, {},
                                       [&] { return noms_parement(c, y, nf); });
    if (densite == 0) return;
    KOB_AB_NOTER_POINTS_CULLMAN_PRIS(densite, false);
    // The segment ending at the heel end carries the obliquity of the
    // virtual back; every other segment the wall's.
    for (int j = 1; j <= nf; ++j) {
        const double obliquite = (nf > 1 && j == nf - 1) ? DELTA : delta0;
        KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(
            j, obliquite, nombre_points_pression(densite, longueurs[static_cast<std::size_t>(j - 1)]), code);
        if (echec(code, ierr)) return;
    }
}

}  // namespace

double KOB_CAL_OBLIQUITE_FACE_TALON(int CAS_CALCUL) { return lire_remblai(CAS_CALCUL).delta0; }

void KOB_CAL_CHARGE_ET_PONDERATION(int CAS_CALCUL, double& THETA, double& DELTA, int& ierr,
                                   const KOB_CAL_DIMENSIONS& dimensions) {
    ierr = 0;
    int na = 0, nt = 0;
    KOB_AB_NBRE_CHARGEMENT_REMBLAI_AMONT(na);
    KOB_AB_NBRE_CHARGEMENT_TETE_VOILE(nt);

    // The seismic situations have only their ULS combinations.
    int n_elu = 0, n_els = 0;
    if (situation_sismique(CAS_CALCUL)) {
        KOB_AB_NBRE_COMB_PONDERATION_ELU_SISMIQUE(n_elu);
    } else {
        KOB_AB_NBRE_COMB_PONDERATION_ELU(n_elu);
        KOB_AB_NBRE_COMB_PONDERATION_ELS(n_els);
    }
    KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELU(n_elu);
    KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELS(n_els);

    contour_kob c;
    construire_contour(dimensions, c, ierr);
    if (ierr != 0) return;

    donner_chargements(c, na, nt, ierr);
    if (ierr != 0) return;
    donner_types(CAS_CALCUL, n_elu, n_els, ierr);
    if (ierr != 0) return;
    donner_coefficients(CAS_CALCUL, na, nt, n_elu, n_els, ierr);
    if (ierr != 0) return;
    donner_stabilite(CAS_CALCUL, c, ierr);
    if (ierr != 0) return;
    donner_parement(CAS_CALCUL, c, THETA, DELTA, ierr);
}

}  // namespace kob
