// The section stage of a design case: the calculation sections of the wall,
// the internal forces of each under every combination, the concentration of
// the wall-head loads in the stem sections, and the reinforcement of the
// T-wall sections.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "error_family.h"
#include "kob2_sect.h"
#include "kob2_sect_modele.h"
#include "kob2_sect_effort.h"
#include "kob2_sect_diffusion.h"
#include "kob2_sect_patin.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "kob_cal_calculer.h"
#include "kob_cal_ferraillage.h"
#include "kob_cal_modele_interne.h"
#include "kob_chgmt.h"
#include "kob_err_cullman.h"
#include "kob_kob.h"
#include "kob_stabi.h"
#include "keyword_codes.h"
#include "text.h"

namespace kob {
namespace {

using namespace kob::literals;
using SEC = KOB_00_TYPE_SECTION;

constexpr double tolerance = 1e-7;
// Head-load actions not cached by the stability calculation.
constexpr int err_charge_koballe = 1016130;
// A head load whose diffused area vanishes (impact width and angle both 0).
constexpr int err_largeur_impact = 2300610;

// An unstable facing-backfill slip line from the stem above a cut.
constexpr int err_ligne_instable = 2200403;
constexpr int err_remblai_instable = 2200407;

constexpr int rang_base_voile = 1;
constexpr int rang_patin = 2;
constexpr int rang_talon = 3;

// The last calculation stopped at a T-wall's stem section.
bool arret_au_voile_te = false;

// Records a failing code in the run's state and hands it back to the stage.
bool echec(int code, int& ierr) {
    if (code == 0) return false;
    KOB_00_ERR_ACTUALISER(code);
    ierr = code;
    return true;
}

// Element of rank i (sections are numbered from 1).
template <class T>
auto& au_rang(T& v, int i) {
    return v[static_cast<std::size_t>(i - 1)];
}

// What the stage reads of the data, after the optimised replacements.
struct donnees_sections {
    int type = 0;
    int n = 0;
    std::vector<double> ord, epaisseur, largeur;
    int n_els = 0, n_elu = 0, n_amont = 0, n_tete = 0;
    // Gravity wall: the thickness formula at any ordinate.
    double hauteur = 0.0, e_haut = 0.0, fruit = 0.0, s = 0.0, c = 0.0;
};

// Gravity wall: horizontal width at ordinate y between the front face of
// batter f and the straight back face from the top back corner to the back
// corner of the base.
double epaisseur_poids(const donnees_sections& d, double y) {
    return d.fruit * (d.hauteur - y) / 100.0 + d.e_haut + d.s * y + d.c;
}

donnees_sections lire_donnees(int situation, std::optional<double> fruit, std::optional<double> base) {
    donnees_sections d;
    KOB_AB_NBRE_SECTIONS_CALCUL(d.n);
    d.n = std::max(d.n, 0);
    d.ord.assign(static_cast<std::size_t>(d.n), 0.0);
    KOB_AB_SECTIONS_CALCUL(d.ord);
    d.epaisseur.assign(d.ord.size(), 0.0);
    d.largeur.assign(d.ord.size(), 0.0);

    KOB_AB_PROGRAMME_SEUL(d.type);
    if (d.type == code_mot::KOB_TE) {
        double hauteur = 0.0, plot = 0.0, e_haut = 0.0, e_bas = 0.0, fruit_te = 0.0;
        KOB_AB_VOILE_KOB_TE(hauteur, plot, e_haut, e_bas, fruit_te);
        double patin = 0.0, talon = 0.0, h_sous_voile = 0.0, h_patin = 0.0, h_talon = 0.0;
        KOB_AB_SEMELLE(patin, talon, h_sous_voile, h_patin, h_talon);
        for (int i = 1; i <= d.n; ++i) {
            double e = h_sous_voile;
            if (i == rang_base_voile) {
                e = e_bas;
            } else if (i > rang_talon) {
                e = cal_detail::epaisseur_voile_te(e_bas, e_haut, hauteur, h_sous_voile, au_rang(d.ord, i));
            }
            au_rang(d.epaisseur, i) = e;
            au_rang(d.largeur, i) = plot;
        }
    } else if (d.type == code_mot::KOB_POIDS) {
        double plot = 0.0, largeur_base = 0.0, denivele = 0.0;
        KOB_AB_VOILE_KOB_POIDS(d.hauteur, plot, d.e_haut, largeur_base, denivele, d.fruit);
        if (fruit) d.fruit = *fruit;
        if (base) {
            d.e_haut += *base - largeur_base;
            largeur_base = *base;
        }
        bool present = false;
        double h_point = 0.0, x_point = 0.0;
        KOB_AB_POINT_INTERMEDIAIRE(present, h_point, x_point);
        if (!present) h_point = 0.0;
        const double denominateur = denivele - h_point - d.hauteur;
        d.s = denominateur != 0.0 ? (largeur_base - d.e_haut - d.fruit * d.hauteur / 100.0) / denominateur : 0.0;
        d.c = -d.s * d.hauteur;
        for (int i = 1; i <= d.n; ++i) {
            au_rang(d.epaisseur, i) = epaisseur_poids(d, au_rang(d.ord, i));
            au_rang(d.largeur, i) = plot;
        }
    }

    if (situation == 1) {
        KOB_AB_NBRE_COMB_PONDERATION_ELS(d.n_els);
        KOB_AB_NBRE_COMB_PONDERATION_ELU(d.n_elu);
    } else {
        d.n_els = 0;
        KOB_AB_NBRE_COMB_PONDERATION_ELU_SISMIQUE(d.n_elu);
    }
    d.n_els = std::max(d.n_els, 0);
    d.n_elu = std::max(d.n_elu, 0);
    KOB_AB_NBRE_CHARGEMENT_REMBLAI_AMONT(d.n_amont);
    KOB_AB_NBRE_CHARGEMENT_TETE_VOILE(d.n_tete);
    return d;
}

struct combinaison {
    int numero = 0, type = 0;
    std::string titre;
    GAMMAS_COMBINAISON gammas{};
};

// Number, type, title and (when asked) factors of combination m of a limit
// state; the seismic cases have their own ULS list.
combinaison lire_combinaison(int situation, bool elu, int m, bool facteurs) {
    combinaison c;
    if (!elu) {
        KOB_AB_NUM_TITRE_COMB_ELS(m, c.numero, c.type, c.titre);
        if (facteurs) KOB_AB_GAMMA_COMB_PONDERATION_ELS(m, c.gammas);
    } else if (situation == 1) {
        KOB_AB_NUM_TITRE_COMB_ELU(m, c.numero, c.type, c.titre);
        if (facteurs) KOB_AB_GAMMA_COMB_PONDERATION_ELU(m, c.gammas);
    } else {
        KOB_AB_NUM_TITRE_COMB_ELU_SISMIQUE(m, c.numero, c.type, c.titre);
        if (facteurs) KOB_AB_GAMMA_COMB_PONDERATION_ELU_SISMIQUE(m, c.gammas);
    }
    return c;
}

// The records of one limit state, row m (combination), column i (section).
struct tableau_sections {
    int lignes = 0, colonnes = 0;
    std::vector<SEC> elements;
    tableau_sections(int m, int n)
        : lignes(m), colonnes(n), elements(static_cast<std::size_t>(m) * static_cast<std::size_t>(n)) {}
    SEC& operator()(int m, int i) {
        return elements[static_cast<std::size_t>(m - 1) * static_cast<std::size_t>(colonnes) +
                        static_cast<std::size_t>(i - 1)];
    }
    record_matrix_view<SEC> vue() {
        return {elements.data(), static_cast<std::size_t>(lignes), static_cast<std::size_t>(colonnes)};
    }
};

struct efforts_section {
    double m = 0.0, n = 0.0, t = 0.0, n_calcul = 0.0, m_calcul = 0.0;
};

void ecrire_section(SEC& r, const efforts_section& f, double y, double e, double b, const combinaison& c) {
    KOB_00_OBJ_SET_SECTION(r, {.OPT_EFFORT_M = f.m,
                               .OPT_EFFORT_N = f.n,
                               .OPT_EFFORT_T = f.t,
                               .OPT_EFFORT_CALCUL_N = f.n_calcul,
                               .OPT_EFFORT_CALCUL_M = f.m_calcul,
                               .OPT_COTE_SECTION = y,
                               .OPT_EPAISSEUR_SECTION = e,
                               .OPT_LARGEUR_SECTION = b,
                               .OPT_TITRE = c.titre,
                               .OPT_NUMERO = c.numero,
                               .OPT_TYPE = c.type});
}

void ecrire_entete(int type, int i) {
    console::write_line("");
    if (i == rang_base_voile) {
        console::write_line(T_(latin1<"Section à la base du voile :">));
    } else if (type == code_mot::KOB_TE && i == rang_patin) {
        console::write_line(T_(latin1<"Section à la base du patin :">));
    } else if (type == code_mot::KOB_TE && i == rang_talon) {
        console::write_line(T_(latin1<"Section à la base du talon :">));
    } else {
        char rang[16];
        std::snprintf(rang, sizeof rang, " %02d :", i);
        console::write_line(std::string(rtrim(T_("Section "))) + rang);
    }
}

void ecrire_combinaison(bool elu, int m) {
    char rang[16];
    std::snprintf(rang, sizeof rang, " %6d", m);
    console::write_line(T_(elu ? "Comb.ELU" : "Comb.ELS") + rang);
}

// Head-load increments of the stem section of area A = b e just cut, for
// one combination: the largest over the head loadings of the force or moment
// that the load adds by acting on its diffused area S instead of on A.
int increments_tete(const donnees_sections& d, double b, double e, const GAMMAS_COMBINAISON& g, double& dn,
                    double& dm) {
    dn = 0.0;
    dm = 0.0;
    const double a = b * e;
    for (int k = 1; k <= d.n_tete; ++k) {
        const int r = d.n_amont + k;
        int ierr = 0;
        double h = 0.0, v = 0.0, m = 0.0, t = 0.0, l_impact = 0.0, alpha = 0.0;
        int segment = 0;
        KOB_CHGMT_GEOM_LECTURE_CHARGE_KOBALLE(r, h, v, m, segment, t, l_impact, alpha, ierr);
        if (ierr != 0) return ierr;
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        KOB_KOB_GEOM_LECTURE_EXTREMITE_SEGMENT_KOB(segment, x1, y1, x2, y2, ierr);
        if (ierr != 0) return ierr;
        const double y_charge = y1 + t * (y2 - y1);
        double s = 0.0;
        KOB2_SECT_GEOM_CALCUL_SURFACE_DIFFUSEE(b, 0.0, y_charge, l_impact, alpha, s, ierr);
        if (ierr != 0) return ierr;
        // A load on no area at all would make the increment infinite.
        if (s < tolerance) return err_largeur_impact;
        int calcule = 0, nl = 0;
        stability::per_loading h_tete, v_tete, m_tete;
        KOB_STABI_MATH_LECTURE_ACTION_CHARGE_KOBALLE(calcule, nl, h_tete, v_tete, m_tete);
        if (calcule != 1) return err_charge_koballe;
        const double facteur = g.GAMMAS3 * au_rang(g.G_CHGMT_TETE_VOILE, k) * (a / s - 1.0);
        dn = std::max(dn, facteur * v_tete(r));
        dm = std::max(dm, facteur * m_tete(r));
    }
    return 0;
}

// One stem section: the cut at y, the part above rebuilt, and its forces
// under every SLS then ULS combination.
int section_voile(int situation, const donnees_sections& d, int i, double y, double e, double b,
                  tableau_sections& els, tableau_sections& elu) {
    int ierr = 0;
    KOB2_SECT_GEOM_INITIAL_COMMON_KOB();
    KOB2_SECT_GEOM_INITIAL_HORIZONTALE();
    KOB2_SECT_GEOM_CREER_ORDONNEE(y, ierr);
    if (ierr != 0) return ierr;
    for (auto creer : {KOB2_SECT_GEOM_CREER_KOB, KOB2_SECT_GEOM_CREER_SOL_AMONT, KOB2_SECT_GEOM_CREER_PAREMENT_AMONT,
                       KOB2_SECT_GEOM_CREER_SOL_AVAL, KOB2_SECT_GEOM_CREER_CHARGE}) {
        creer(ierr);
        if (ierr != 0) return ierr;
    }
    for (const bool limite_elu : {false, true}) {
        tableau_sections& records = limite_elu ? elu : els;
        for (int m = 1; m <= records.lignes; ++m) {
            ecrire_combinaison(limite_elu, m);
            const combinaison c = lire_combinaison(situation, limite_elu, m, true);
            double h = 0.0, v = 0.0, mo = 0.0;
            if (limite_elu) {
                KOB2_SECT_GEOM_ELU_CALCUL_EFFORT_I(situation, m, ierr);
                if (ierr == 0) KOB2_SECT_GEOM_CALCUL_ELU_EFFORT_O(m, ierr);
                if (ierr == 0) KOB2_SECT_GEOM_LECTURE_ELU_EFFORT_O(m, h, v, mo, ierr);
            } else {
                KOB2_SECT_GEOM_ELS_CALCUL_EFFORT_I(situation, m, ierr);
                if (ierr == 0) KOB2_SECT_GEOM_CALCUL_ELS_EFFORT_O(m, ierr);
                if (ierr == 0) KOB2_SECT_GEOM_LECTURE_ELS_EFFORT_O(m, h, v, mo, ierr);
            }
            if (ierr == err_ligne_instable || ierr == err_remblai_instable) {
                char rang[16];
                std::snprintf(rang, sizeof rang, " %02d", i);
                const std::string section = std::string(rtrim(T_(latin1<"section">))) + rang + ", " +
                                            std::string(rtrim(T_(latin1<"ordonnée">))) + " " + refusal_figure(y) + " m";
                if (ierr == err_remblai_instable) {
                    KOB_ERR_CULLMAN_PRECISER(ierr, cal_detail::backfill_line_detail(situation, c.numero, c.titre, section));
                    return ierr;
                }
                const cal_detail::combinaisons_du_cas combinaisons{
                    .n_elu = elu.lignes, .n_els = els.lignes, .calculer = [situation](int k, bool e) {
                        int code = 0;
                        if (e)
                            KOB2_SECT_GEOM_ELU_CALCUL_EFFORT_I(situation, k, code);
                        else
                            KOB2_SECT_GEOM_ELS_CALCUL_EFFORT_I(situation, k, code);
                        return code;
                    }};
                KOB_ERR_CULLMAN_PRECISER(ierr, cal_detail::unstable_line_detail(situation, c.numero, c.titre, section,
                                                                                 limite_elu, m, combinaisons));
            }
            if (ierr != 0) return ierr;
            double x_i = 0.0, y_i = 0.0, x_j = 0.0, y_j = 0.0;
            int k_i = 0, k_j = 0;
            KOB2_SECT_GEOM_LECTURE_COORDONNEE_IJ(x_i, y_i, k_i, x_j, y_j, k_j, ierr);
            if (ierr != 0) return ierr;
            double dn = 0.0, dm = 0.0;
            if (const int code = increments_tete(d, b, e, c.gammas, dn, dm); code != 0) return code;
            const efforts_section f{.m = mo, .n = -v, .t = h, .n_calcul = -v - dn, .m_calcul = mo + dm};
            ecrire_section(records(m, i), f, y, e, b, c);
        }
    }
    return 0;
}

// The toe (rank 2) or heel (rank 3) of a T-wall, from the whole model
// restored and the stem-base forces left by the last stem cut.
int section_semelle(int situation, const donnees_sections& d, int i, tableau_sections& els, tableau_sections& elu) {
    int ierr = 0;
    KOB2_SECT_GEOM_INITIAL_COMMON_KOB();
    KOB2_SECT_GEOM_CREER_RESTITUTION_ENTREE_SORTIE_KOB(ierr);
    if (ierr != 0) return ierr;
    double x_d = 0.0, y_d = 0.0, x_c = 0.0, y_c = 0.0;
    int p = 0, q = 0;
    KOB2_SECT_GEOM_LECTURE_ORIGINE_VOILE(x_d, y_d, p, x_c, y_c, q, ierr);
    if (ierr != 0) return ierr;
    const double y = au_rang(d.ord, i);
    const double b = au_rang(d.largeur, i);
    for (const bool limite_elu : {false, true}) {
        tableau_sections& records = limite_elu ? elu : els;
        const std::string_view etat = limite_elu ? "elu" : "els";
        for (int m = 1; m <= records.lignes; ++m) {
            ecrire_combinaison(limite_elu, m);
            const combinaison c = lire_combinaison(situation, limite_elu, m, false);
            double h = 0.0, v = 0.0, mo = 0.0;
            if (i == rang_patin) {
                KOB2_SECT_GEOM_CALCUL_ACTION_EFFORT_PATIN(m, etat, h, v, mo, ierr);
                mo = -mo;
            } else {
                KOB2_SECT_GEOM_CALCUL_ACTION_EFFORT_TALON(m, etat, h, v, mo, ierr);
                h = -h;
                v = -v;
            }
            if (ierr != 0) return ierr;
            const efforts_section f{.m = mo, .n = h, .t = v, .n_calcul = h, .m_calcul = mo};
            ecrire_section(records(m, i), f, y, 2.0 * y, b, c);
        }
    }
    return 0;
}

void ecrire_fin(int situation) {
    const std::string_view texte = situation == 2 ? latin1<"                     Fin des calculs : Séisme Ascendant">
                                   : situation == 3
                                       ? latin1<"                     Fin des calculs : Séisme Descendant">
                                       : latin1<"                         Fin des calculs : Statique">;
    console::write_line(std::string(76, '-'));
    console::write_line(rtrim(T_(texte)));
    console::write_line(std::string(76, '-'));
    console::write_line("");
}

}  // namespace

void KOB_CAL_EFFORTS_INTERNE_SECTION(int situation, KOB_00_TYPE_RESU_SECTION& resu_section,
                                     std::optional<double> fruit, std::optional<double> base, int& ierr) {
    resu_section = KOB_00_TYPE_RESU_SECTION{};
    ierr = 0;
    SET_GLB_SECTIONS_FERRAILLABLES(true);
    donnees_sections d = lire_donnees(situation, fruit, base);
    const bool mur_te = d.type == code_mot::KOB_TE;
    tableau_sections els(d.n_els, d.n), elu(d.n_elu, d.n);

    int code = 0;
    KOB2_SECT_GEOM_INITIAL_MEMOIRE_ENTREE_SORTIE_KOB();
    KOB2_SECT_GEOM_CREER_MEMOIRE_ENTREE_SORTIE_KOB(situation, code);
    if (echec(code, ierr)) return;

    // The base of a gravity wall is cut at the higher of its two base
    // corners: below the rear one the stem cannot be cut.
    if (!mur_te && d.n >= 1) {
        double x_d = 0.0, y_d = 0.0, x_c = 0.0, y_c = 0.0;
        int p = 0, q = 0;
        KOB2_SECT_GEOM_LECTURE_ORIGINE_VOILE(x_d, y_d, p, x_c, y_c, q, code);
        if (echec(code, ierr)) return;
        au_rang(d.ord, rang_base_voile) = std::max({0.0, y_d, y_c});
        if (d.type == code_mot::KOB_POIDS)
            au_rang(d.epaisseur, rang_base_voile) = epaisseur_poids(d, au_rang(d.ord, rang_base_voile));
    }

    // Stem sections from the top down: the stem base is cut last, and its
    // forces are the ones the toe and heel start from.
    for (int i = d.n; i >= 1; --i) {
        if (mur_te && (i == rang_patin || i == rang_talon)) continue;
        ecrire_entete(d.type, i);
        code = section_voile(situation, d, i, au_rang(d.ord, i), au_rang(d.epaisseur, i), au_rang(d.largeur, i), els,
                             elu);
        arret_au_voile_te = mur_te && code != 0;
        if (echec(code, ierr)) return;
    }
    KOB2_SECT_GEOM_TRANSFERT_EFFORT_BASE_VOILE();

    if (mur_te) {
        for (const int i : {rang_patin, rang_talon}) {
            if (i > d.n) break;
            ecrire_entete(d.type, i);
            code = section_semelle(situation, d, i, els, elu);
            if (echec(code, ierr)) return;
        }
        if (cal_detail::aciers_dimensionnes()) {
            KOB_CAL_FERRAILLAGE(els.vue(), elu.vue(), code);
            if (echec(code, ierr)) return;
        }
    }

    KOB_00_OBJ_SET_RESU_SECTION(resu_section, {.OPT_SECTIONS_ELS = els.vue(),
                                               .OPT_SECTIONS_ELU = elu.vue(),
                                               .OPT_NB_SECTIONS = d.n,
                                               .OPT_NB_COMB_ELS = d.n_els,
                                               .OPT_NB_COMB_ELU = d.n_elu});
    ecrire_fin(situation);
}

void cal_detail::oublier_arret_de_section() { arret_au_voile_te = false; }

bool KOB_CAL_ARRET_HORS_SEMELLE(int code) {
    // A T-wall's stem stands on the footing: nothing above a stem cut, its
    // slip lines included, reaches it. The backfill's own lines start on
    // its surface.
    return code == err_remblai_instable || (code != 0 && arret_au_voile_te);
}

bool KOB_CAL_ARRET_AU_VOILE(int code) { return code != 0 && arret_au_voile_te; }

}  // namespace kob
