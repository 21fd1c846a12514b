// The wall outline and the hand-over of the wall, its footing, the soils and
// the water to the wall library.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "error_family.h"
#include "keyword_codes.h"
#include "kob2_sect.h"
#include "kob2_sem.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "kob_cal_calculer.h"
#include "kob_cal_modele_interne.h"
#include "kob_kob.h"
#include "kob_parem.h"
#include "kob_solam.h"
#include "kob_solav.h"
#include "kob_solfond.h"

namespace kob {

namespace cal_detail {

bool situation_sismique(int cas_calcul) { return cas_calcul == 2 || cas_calcul == 3; }

double angle_reduit_sismique(double x) {
    return std::atan(std::tan(x * PI / 180.0) / GAMMA_PHI_SISMIQUE) * 180.0 / PI;
}

double hauteur_au_plus(double l, double slope) {
    return std::floor(l * std::tan(slope / RAD_EN_DEG) * 100.0 * (1.0 + 1e-12)) / 100.0;
}

int nombre_points_pression(int n_par_metre, double l) {
    // Compared before the conversion: a count past the cap (or not a number)
    // must reach the guard as one it refuses, never as a wrapped integer.
    constexpr int plafond = std::max(wall::NB_PTS_CULLMAN_MAX, wall::NB_PTS_PAREM_MAX);
    const double n = static_cast<double>(n_par_metre) * l;
    if (!(n <= plafond)) return plafond + 1;
    return std::max(2, static_cast<int>(n));
}

// The segments whose points, shortened to the 2 each keeps, bring the
// count TOTAL within PLAFOND, the longest first: what the line names of a
// facing too long. POINTS are the segments' counts.
std::vector<std::size_t> segments_trop_longs(std::span<const double> points, double total, int plafond) {
    std::vector<std::size_t> ordre(points.size());
    for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) { return points[a] > points[b]; });
    std::vector<std::size_t> noms;
    double reste = total - plafond;
    for (const std::size_t i : ordre) {
        if (!(reste > 0)) break;
        noms.push_back(i);
        reste -= points[i] - 2;
    }
    return noms;
}

int densite_points(std::span<const double> l, int fixes, int plafond, int code, int& ierr,
                   const std::function<std::optional<borne_points>()>& borne,
                   const std::function<std::vector<std::string>()>& noms) {
    const auto total_a = [&](std::span<const double> longueurs, int densite) {
        long long total = fixes;
        for (const double x : longueurs) total += nombre_points_pression(densite, x);
        return total;
    };
    const auto tient_sur = [&](std::span<const double> longueurs, int densite) {
        return total_a(longueurs, densite) <= plafond;
    };
    const auto plus_grande = [&](std::span<const double> longueurs, int depuis) {
        int densite = depuis;
        while (densite >= 1 && !tient_sur(longueurs, densite)) --densite;
        return densite;
    };
    const int donnee = lire_parametres_avances().points_par_metre;
    if (tient_sur(l, donnee)) return donnee;
    int densite = plus_grande(l, donnee - 1);
    const bool donnees = KOB_AB_POINTS_CULLMAN_DONNES();
    if (!donnees && densite >= 1) return densite;
    // Typed, the density named must also hold for the wider trials still to
    // come, or the search would stop again further on.
    std::optional<borne_points> large;
    if (donnees && borne && densite >= 1) large = borne();
    bool borne_liee = false;
    if (large) {
        const int a_la_borne = plus_grande(large->longueurs, densite);
        borne_liee = a_la_borne < densite;
        densite = a_la_borne;
    }
    // The line says what the data must change; below 2 points per metre only
    // the default can go, and below 1 only a shorter facing helps.
    std::string texte;
    if (donnees && densite >= 2) {
        texte = T_("Trop de points de pression par Cullman (250 au plus) : donner NOMBREPOINTSCULLMAN au plus") + " " +
                std::to_string(densite);
    } else if (donnees && densite == 1) {
        texte = T_("Trop de points de pression par Cullman (250 au plus) : ne pas donner NOMBREPOINTSCULLMAN");
    } else {
        texte = T_("Trop de points de pression par Cullman (250 au plus) : parement trop long, meme a 1 point par metre");
    }
    // At 1 point per metre, on a line of its own: the count against the cap,
    // and the dimensions that lengthen the facing past it.
    std::string figures;
    if (const std::vector<std::string> segments = densite < 1 && !borne_liee && noms ? noms() : std::vector<std::string>{};
        segments.size() == l.size()) {
        // Counted in full, past the cap the engine stops at.
        std::vector<double> points;
        double a_un = fixes;
        for (const double x : l) {
            points.push_back(std::max(2.0, std::floor(x)));
            a_un += points.back();
        }
        figures = fixed_figure(a_un, 0) + " points > " + std::to_string(plafond);
        const char* avant = " : ";
        for (const std::size_t i : segments_trop_longs(points, a_un, plafond)) {
            figures += avant + segments[i];
            avant = ", ";
        }
    }
    if (borne_liee) texte += large->texte;
    const bool deja = KOB_00_ERR_EXISTE();
    KOB_00_ERR_ACTU_EDIT(code, &ierr, texte);
    if (!deja && !figures.empty()) KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = figures});
    // The stop compares one count with the cap: the typed density's points,
    // else those at 1 point per metre.
    KOB_00_ERR_CHIFFRER(
        {code, static_cast<double>(total_a(l, donnees ? donnee : 1)), static_cast<double>(plafond), {}});
    return 0;
}

parametres_avances lire_parametres_avances() {
    parametres_avances p;
    double peau = 0;
    bool comprimes = false, composee = false, fatigue = false;
    KOB_AB_PARAMETRE_AVANCE_CALCUL(p.points_par_metre, p.largeur_impact, p.abscisse_impact, p.gamma_w, peau,
                                   comprimes, composee, fatigue);
    return p;
}

remblai lire_remblai(int cas_calcul) {
    remblai r;
    KOB_AB_CARA_REMBLAIS(r.phi, r.gamma, r.gamma_p, r.gamma_d, r.delta0, r.kp, r.k);
    if (situation_sismique(cas_calcul)) {
        r.phi = angle_reduit_sismique(r.phi);
        r.delta0 = angle_reduit_sismique(r.delta0);
    }
    return r;
}

bool echec(int code, int& ierr) {
    if (code == 0) return false;
    KOB_00_ERR_ACTUALISER(code);
    ierr = code;
    return true;
}

void construire_contour(const KOB_CAL_DIMENSIONS& d, contour_kob& c, int& ierr) {
    ierr = 0;
    int type = 0;
    KOB_AB_PROGRAMME_SEUL(type);
    double hauteur = 0.0, largeur = 0.0;
    if (type == code_mot::KOB_TE) {
        c.kob_te = true;
        KOB_AB_BECHE(c.option, hauteur, largeur);
        KOB_CAL_COORDONNEES_KOB_TE(c.X, c.Y, ierr, dimensions_kob_te(d));
        if (ierr != 0) return;
        // With a key: outline points 1 to 10, underside in three segments.
        c.premier_point = c.option ? 1 : 3;
        c.dernier_point = 10;
        c.nb_segments_semelle = c.option ? 3 : 1;
        c.point_semelle = c.premier_point;
        c.premier_segment_nature = c.option ? 4 : 2;
        c.nb_segments_nature = 3;
        c.premier_point_nature = 3;
        c.origine_p = c.option ? 8 : 6;
        c.origine_q = c.option ? 5 : 3;
        c.segment_tete = c.option ? 7 : 5;
    } else if (type == code_mot::KOB_POIDS) {
        c.kob_te = false;
        KOB_AB_POINT_INTERMEDIAIRE(c.option, hauteur, largeur);
        KOB_CAL_COORDONNEES_KOB_POIDS(c.X, c.Y, dimensions_kob_poids(d));
        // With an intermediate point: outline points 1 to 5, underside in two.
        c.premier_point = c.option ? 1 : 2;
        c.dernier_point = 5;
        c.nb_segments_semelle = c.option ? 2 : 1;
        c.point_semelle = c.premier_point;
        c.premier_segment_nature = c.option ? 3 : 2;
        c.nb_segments_nature = 1;
        c.premier_point_nature = 2;
        c.origine_p = c.option ? 5 : 4;
        c.origine_q = c.option ? 2 : 1;
        c.segment_tete = c.option ? 4 : 3;
    } else {
        echec(ERR_CHOIX_PROGRAMME, ierr);
    }
}

// The data elements whose figures place the outline segment ending at point
// I (the first segment starts at the front bottom corner, the origin).
std::vector<const char*> elements_segment(const contour_kob& c, int i) {
    static constexpr const char* patin = "KOB/SEMELLE/LONGUEUR/PATIN";
    static constexpr const char* talon = "KOB/SEMELLE/LONGUEUR/TALON";
    static constexpr const char* hauteur = "KOB/VOILE/HAUTEUR";
    static constexpr const char* haut = "KOB/VOILE/EPAISSEUR/HAUT";
    static constexpr const char* bas = "KOB/VOILE/EPAISSEUR/BAS";
    static constexpr const char* fruit = "KOB/VOILE/FRUITAVANT";
    if (c.kob_te) {
        static constexpr const char* sous_voile = "KOB/SEMELLE/HAUTEUR/SOUSVOILE";
        static constexpr const char* avant = "KOB/SEMELLE/HAUTEUR/AVANTPATIN";
        static constexpr const char* arriere = "KOB/SEMELLE/HAUTEUR/ARRIERETALON";
        static constexpr const char* beche_h = "KOB/BECHE/HAUTEUR";
        static constexpr const char* beche_l = "KOB/BECHE/LARGEUR";
        switch (i) {
            case 1: return {patin, bas, talon, beche_l};
            case 2: return {beche_h};
            case 3: return c.option ? std::vector<const char*>{beche_l} : std::vector<const char*>{patin, bas, talon};
            case 4: return c.option ? std::vector<const char*>{beche_h, arriere} : std::vector<const char*>{arriere};
            case 5: return {talon, arriere, sous_voile};
            case 6: return {hauteur, bas, haut, fruit};
            case 7: return {haut};
            case 8: return {hauteur, fruit};
            case 9: return {patin, sous_voile, avant};
            default: return {avant};
        }
    }
    static constexpr const char* denivele = "KOB/VOILE/DENIVELEARRIERE";
    static constexpr const char* point_h = "KOB/POINTINTERMEDIAIRE/HAUTEUR";
    static constexpr const char* point_l = "KOB/POINTINTERMEDIAIRE/LARGEUR";
    switch (i) {
        case 1: return {point_l, point_h};
        case 2: return c.option ? std::vector<const char*>{bas, denivele, point_l, point_h}
                                : std::vector<const char*>{bas, denivele};
        case 3: return {bas, denivele, hauteur, fruit, haut};
        case 4: return {haut};
        default: return {hauteur, fruit};
    }
}

// The wall library's stop of an outline that meets itself says which
// segment it was adding, by its length and the elements that place it.
void ecrire_arret_contour(const contour_kob& c, int i) {
    const double x0 = i == c.premier_point ? 0.0 : c.X(i - 1), y0 = i == c.premier_point ? 0.0 : c.Y(i - 1);
    std::string elements;
    for (const char* e : elements_segment(c, i)) elements += (elements.empty() ? "" : ", ") + std::string(e);
    KOB_00_ERR_ACTU_EDIT(ERR_INTERSECTION_KOB, nullptr, std::nullopt,
                         T_(":") + " " + T_("segment du contour de longueur") + " " +
                             refusal_figure(std::hypot(c.X(i) - x0, c.Y(i) - y0)) + " m " + T_("fait de") + " " +
                             elements);
}

std::string nom_dimension(std::string_view chemin, double valeur) {
    return std::string(chemin) + " " + typed_figure(valeur) + " m";
}

std::string noms_arriere_talon(const contour_kob& c, double ht) {
    bool beche = false;
    double hk = 0, wk = 0;
    KOB_AB_BECHE(beche, hk, wk);
    std::string arriere = nom_dimension("KOB/SEMELLE/HAUTEUR/ARRIERETALON", ht);
    if (c.option) arriere += ", " + nom_dimension("KOB/BECHE/HAUTEUR", hk);
    return arriere;
}

namespace {

// Lengths of the outline segments in contact with the backfill.
std::vector<double> longueurs_nature(const contour_kob& c) {
    std::vector<double> longueurs;
    for (int s = 0; s < c.nb_segments_nature; ++s) {
        const int a = c.premier_point_nature + s;
        longueurs.push_back(std::hypot(c.X(a + 1) - c.X(a), c.Y(a + 1) - c.Y(a)));
    }
    return longueurs;
}

// For each outline segment in contact with the backfill, the dimension that
// makes its length, with its value as the calculation takes it (the typed
// one, or the trial's under a search): a T-wall's heel rear face (and key),
// heel and stem, a gravity wall's stem.
std::vector<std::string> noms_nature(const KOB_CAL_DIMENSIONS& d, const contour_kob& c) {
    if (c.kob_te) {
        double h = 0, plot = 0, e = 0, E = 0, f = 0;
        KOB_AB_VOILE_KOB_TE(h, plot, e, E, f);
        double p = 0, t = 0, hs = 0, hp = 0, ht = 0;
        KOB_AB_SEMELLE(p, t, hs, hp, ht);
        t = d.TALON_FINAL.value_or(d.TALON_ESSAI.value_or(t));
        return {noms_arriere_talon(c, ht), nom_dimension("KOB/SEMELLE/LONGUEUR/TALON", t),
                nom_dimension("KOB/VOILE/HAUTEUR", h)};
    }
    double h = 0, plot = 0, e = 0, b = 0, denivele = 0, f = 0;
    KOB_AB_VOILE_KOB_POIDS(h, plot, e, b, denivele, f);
    return {nom_dimension("KOB/VOILE/HAUTEUR", h)};
}

// The widest wall the running search may still try, when its facing may be
// longer than the trial's. Only the heel and the batter lengthen the facing:
// a search that grows the heel goes up to Bmax = H + hs keeping the trial's
// toe (the data's toe search keeps the data's heel), the batter search up to
// the largest batter; a base search moves the rear face without lengthening
// it. Way-out searches are taken as growing the heel.
std::optional<borne_points> borne_de_la_recherche(const KOB_CAL_DIMENSIONS& d, const contour_kob& c) {
    using namespace kob::literals;
    int recherche = 0;
    KOB_AB_OPTIMISATION(recherche);
    const bool donnees = !d.RECHERCHE_HORS_DONNEES;
    KOB_CAL_DIMENSIONS large;
    std::string texte;
    if (c.kob_te) {
        if (!d.PATIN_ESSAI || !d.TALON_ESSAI || (donnees && recherche == code_mot::PATIN)) return std::nullopt;
        double h = 0, plot = 0, e = 0, E = 0, f = 0;
        KOB_AB_VOILE_KOB_TE(h, plot, e, E, f);
        double p = 0, t = 0, hs = 0, hp = 0, ht = 0;
        KOB_AB_SEMELLE(p, t, hs, hp, ht);
        const double b_max = h + hs;
        const double talon = b_max - E - *d.PATIN_ESSAI;
        if (!(talon > *d.TALON_ESSAI)) return std::nullopt;
        large = {.PATIN_ESSAI = d.PATIN_ESSAI, .TALON_ESSAI = talon, .LARGEUR_SEMELLE_ESSAI = b_max};
        texte = " (" + T_(latin1<"semelle jusqu'à">) + " Bmax = H + hs = " + refusal_figure(b_max) + " m)";
    } else {
        using bornes_donnees::fruit_maximal;
        if (!d.FRUIT_ESSAI || !donnees || recherche != code_mot::FRUIT || !(*d.FRUIT_ESSAI < fruit_maximal))
            return std::nullopt;
        large = {.FRUIT_ESSAI = fruit_maximal, .BASE_ESSAI = d.BASE_ESSAI,
                 .EPAISSEUR_HAUT_ESSAI = d.EPAISSEUR_HAUT_ESSAI};
        texte = " (" + T_(latin1<"fruit jusqu'à">) + " " + refusal_figure(fruit_maximal) + " %)";
    }
    // Built as the calculation builds it, so that the count is the one the
    // engine would make for that wall.
    contour_kob c_large;
    int code = 0;
    construire_contour(large, c_large, code);
    if (code != 0) return std::nullopt;
    return borne_points{longueurs_nature(c_large), texte};
}

}  // namespace

}  // namespace cal_detail

using namespace cal_detail;

void KOB_CAL_COORDONNEES_KOB_TE(KOB_CAL_POINTS& X, KOB_CAL_POINTS& Y, int& ierr,
                                const KOB_CAL_DIMENSIONS_KOB_TE& d) {
    ierr = 0;
    double h = 0, plot = 0, e = 0, E = 0, f = 0;
    KOB_AB_VOILE_KOB_TE(h, plot, e, E, f);
    double p = 0, t = 0, hs = 0, hp = 0, ht = 0;
    KOB_AB_SEMELLE(p, t, hs, hp, ht);
    p = d.PATIN_ESSAI.value_or(p);
    t = d.TALON_ESSAI.value_or(t);
    p = d.PATIN_FINAL.value_or(p);
    t = d.TALON_FINAL.value_or(t);
    // The optimisation steps toe and heel together with the total width.
    if (d.LARGEUR_SEMELLE_ESSAI && std::abs(*d.LARGEUR_SEMELLE_ESSAI - (p + t + E)) >= 1e-7) {
        ierr = ERR_OPTIMISATION;
        return;
    }
    bool beche = false;
    double hk = 0, wk = 0;
    KOB_AB_BECHE(beche, hk, wk);

    const double arriere = p + E + t;
    const double avant_voile = p + f * h / 100.0;
    const std::array<double, 10> x{arriere - wk, arriere - wk, arriere, arriere, p + E,
                                   avant_voile + e, avant_voile, p, 0.0, 0.0};
    const std::array<double, 10> y{0.0, -hk, -hk, ht, hs, hs + h, hs + h, hs, hp, 0.0};
    for (int i = 1; i <= KOB_CAL_POINTS::NB_POINTS; ++i) {
        X(i) = x[static_cast<std::size_t>(i - 1)];
        Y(i) = y[static_cast<std::size_t>(i - 1)];
    }
}

void KOB_CAL_COORDONNEES_KOB_POIDS(KOB_CAL_POINTS& X, KOB_CAL_POINTS& Y, const KOB_CAL_DIMENSIONS_KOB_POIDS& d) {
    X = {};
    Y = {};
    double h = 0, plot = 0, e = 0, b = 0, denivele = 0, f = 0;
    KOB_AB_VOILE_KOB_POIDS(h, plot, e, b, denivele, f);
    f = d.FRUIT_ESSAI.value_or(f);
    b = d.BASE_ESSAI.value_or(b);
    e = d.EPAISSEUR_HAUT_ESSAI.value_or(e);
    f = d.FRUIT_FINAL.value_or(f);
    b = d.BASE_FINAL.value_or(b);
    e = d.EPAISSEUR_HAUT_FINAL.value_or(e);
    bool present = false;
    double hi = 0, a = 0;
    KOB_AB_POINT_INTERMEDIAIRE(present, hi, a);

    X(1) = a;
    Y(1) = -hi;
    X(2) = b;
    Y(2) = denivele - hi;
    X(3) = f * h / 100.0 + e;
    Y(3) = h;
    X(4) = f * h / 100.0;
    Y(4) = h;
    X(5) = 0.0;
    Y(5) = 0.0;
}

void KOB_CAL_PROFIL_KOB_ET_TERRE(int CAS_CALCUL, int& ierr, const KOB_CAL_DIMENSIONS& dimensions) {
    // IERR is the driver's: only a failure is written to it.
    contour_kob c;
    int code = 0;
    construire_contour(dimensions, c, code);
    if (code != 0) {
        ierr = code;
        return;
    }
    const KOB_CAL_POINTS& X = c.X;
    const KOB_CAL_POINTS& Y = c.Y;

    for (int i = c.premier_point; i <= c.dernier_point; ++i) {
        KOB_KOB_GEOM_CREER_SEGMENT_KOB(X(i), Y(i), code);
        if (code == ERR_INTERSECTION_KOB) ecrire_arret_contour(c, i);
        if (echec(code, ierr)) return;
    }

    const parametres_avances avances = lire_parametres_avances();
    // Every later use takes the seismic cases' reduced angles.
    const remblai r = lire_remblai(CAS_CALCUL);

    KOB2_SEM_GEOM_CREER_NBSEGS(c.nb_segments_semelle, code);
    if (echec(code, ierr)) return;
    const std::vector<double> longueurs = longueurs_nature(c);
    // The outline's other segments count 2 points each.
    const int autres = 2 * (c.dernier_point - c.premier_point + 1 - c.nb_segments_nature);
    const int densite = densite_points(longueurs, autres, wall::NB_PTS_CULLMAN_MAX, ERR_NB_PTS_KOB, ierr,
                                       [&] { return borne_de_la_recherche(dimensions, c); },
                                       [&] { return noms_nature(dimensions, c); });
    if (densite == 0) return;
    // The recall and the warnings state the density the run took.
    KOB_AB_NOTER_POINTS_CULLMAN_PRIS(densite, true);
    for (int s = 0; s < c.nb_segments_nature; ++s) {
        KOB_KOB_GEOM_CREER_NATURE_SEGMENT_KOB(c.premier_segment_nature + s, r.delta0,
                                              nombre_points_pression(densite, longueurs[static_cast<std::size_t>(s)]),
                                              code);
        if (echec(code, ierr)) return;
    }
    KOB2_SEM_GEOM_CREER_COORD(std::span<const double, 3>(X.a_partir_de(c.point_semelle), 3),
                              std::span<const double, 3>(Y.a_partir_de(c.point_semelle), 3), code);
    if (echec(code, ierr)) return;

    std::array<int, wall::NB_SEG_KOB_MAX> drapeaux{};
    drapeaux.fill(1);
    KOB_KOB_GEOM_CREER_LIGNE_SEMELLE_KOB(c.nb_segments_semelle, drapeaux, code);
    if (echec(code, ierr)) return;
    KOB_KOB_GEOM_CREER_TYPE_KOB(c.kob_te ? 1 : 2, code);
    if (echec(code, ierr)) return;

    double fck = 0, poids_beton = 0;
    KOB_AB_BETON(fck, poids_beton);
    KOB_KOB_GEOM_CREER_POIDS_KOB(poids_beton, code);
    if (echec(code, ierr)) return;
    double h = 0, plot = 0, e = 0, b = 0, denivele = 0, f = 0;
    if (c.kob_te) {
        KOB_AB_VOILE_KOB_TE(h, plot, e, b, f);
    } else {
        KOB_AB_VOILE_KOB_POIDS(h, plot, e, b, denivele, f);
    }
    KOB_KOB_GEOM_CREER_LARGEUR_KOB(plot, code);
    if (echec(code, ierr)) return;
    KOB2_SECT_GEOM_CREER_ORIGINE_VOILE(c.origine_p, c.origine_q, code);
    if (echec(code, ierr)) return;

    // Upstream backfill from its origin on the back of the wall.
    double terre_aval = 0, terre_amont = 0;
    KOB_AB_COTE_TERRE(terre_aval, terre_amont);
    KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(terre_amont, code);
    if (echec(code, ierr)) return;
    int n_segments = 0;
    KOB_AB_NBRE_SEGMENTS_REMBLAI(n_segments);
    n_segments = std::max(n_segments, 0);
    // Sized from the data: the library itself refuses a backfill beyond its
    // capacity, with its own code.
    std::vector<double> x_solam(static_cast<std::size_t>(n_segments) + 1);
    std::vector<double> y_solam(x_solam.size());
    int iseg = 0;
    KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(x_solam[0], y_solam[0], iseg, code);
    if (echec(code, ierr)) return;
    {
        std::vector<double> longueur_rb(static_cast<std::size_t>(n_segments));
        std::vector<double> hauteur_rb(longueur_rb.size());
        KOB_AB_GEOM_REMBLAI(longueur_rb, hauteur_rb);
        for (std::size_t i = 0; i < longueur_rb.size(); ++i) {
            x_solam[i + 1] = x_solam[i] + longueur_rb[i];
            y_solam[i + 1] = y_solam[i] + hauteur_rb[i];
            KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(x_solam[i + 1], y_solam[i + 1], code);
            if (echec(code, ierr)) return;
        }
    }
    KOB_SOLAM_GEOM_CREER_NATURE(r.phi, 0.0, r.gamma, r.gamma_d, r.k, code);
    if (echec(code, ierr)) return;

    bool eau_aval = false, eau_amont = false;
    double cote_eau_aval = 0, cote_eau_amont = 0;
    KOB_AB_COTE_EAU(eau_aval, eau_amont, cote_eau_aval, cote_eau_amont);
    // The water moves with a soil of low permeability.
    const int i_eau = r.k <= 5e-4 ? 1 : 0;
    const int i_situation = situation_sismique(CAS_CALCUL) ? 0 : 1;
    if (eau_amont) {
        int w = 0;
        for (int i = c.premier_point; i <= c.dernier_point; ++i) {
            if (cote_eau_amont > Y(i)) w = 1;
        }
        KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(cote_eau_amont, r.gamma_p, w, code);
        if (echec(code, ierr)) return;
        KOB_SOLAM_GEOM_CREER_NATURE_EAU(avances.gamma_w, i_eau, i_situation, code);
        if (echec(code, ierr)) return;
    }

    // The front soil takes the backfill's unit weights.
    KOB_SOLAV_GEOM_CREER_PROFIL(terre_aval, code);
    if (echec(code, ierr)) return;
    KOB_SOLAV_GEOM_CREER_NATURE(r.gamma, r.gamma_d, 0.0, 0.0, r.kp, code);
    if (echec(code, ierr)) return;
    if (eau_aval) {
        KOB_SOLAV_GEOM_CREER_ZONE_HYDRO(cote_eau_aval, r.gamma_p, code);
        if (echec(code, ierr)) return;
        KOB_SOLAV_GEOM_CREER_NATURE_EAU(avances.gamma_w, i_eau, i_situation, code);
        if (echec(code, ierr)) return;
    }

    // The foundation's friction angle is reduced only for the stability rules.
    int type_sol = 0, type_fondation = 0;
    double phi_f = 0, c_f = 0, cu = 0, qu = 0, gamma_rd = 0, gamma_f = 0, tau = 0;
    KOB_AB_SOL_FONDATION(type_sol, type_fondation, phi_f, c_f, cu, qu, gamma_rd, gamma_f, tau);
    KOB_SOLFOND_GEOM_CREER_NATURE(phi_f, c_f, cu, qu, gamma_rd, gamma_f, tau, code);
    echec(code, ierr);
}

}  // namespace kob
