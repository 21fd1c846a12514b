#include "kob_des_dessin_utl.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "format_codes.h"
#include "kob_00_err_erreurs.h"
#include "kob_ab_donnees.h"
#include "text.h"
#include "text_units.h"

namespace kob {
namespace {

constexpr int code_type_mur = 1004130;
constexpr int code_nombre_incorrect = 1004030;  // a number of the drawing is not finite
constexpr UTL_04_TAILLE taille_dessin{800, 400};
constexpr UTL_04_COULEUR rouge{255, 0, 0};
constexpr UTL_04_COULEUR noir{0, 0, 0};
// A load or a level smaller than this is not drawn.
constexpr double tolerance_valeur = 1e-7;
// Single-precision factors of the loads, kept as the drawings were made.
constexpr double facteur_01 = static_cast<double>(0.1f);
constexpr double facteur_18 = static_cast<double>(1.8f);
constexpr double facteur_115 = static_cast<double>(1.15f);

drawing_window fenetre{};

// What a drawing reads of the ground and the backfill.
struct terrain {
    double w_aval = 0, w_amont = 0;
    double g_aval = 0, g_amont = 0;
    std::vector<double> longueur_rb, hauteur_rb;
};

// Wall type, then the body: stem and footing, or body; the key and the
// intermediate point only when asked.
void lire_corps(wall_dimensions& mur, bool avec_beche, bool avec_point, int& ierr) {
    KOB_AB_PROGRAMME_SEUL(mur.type, &ierr);
    if (ierr != 0) return;
    double longueur_plot = 0;
    bool present = false;
    if (mur.type == code_mot::KOB_TE) {
        KOB_AB_VOILE_KOB_TE(mur.H, longueur_plot, mur.e, mur.E, mur.f, &ierr);
        if (ierr != 0) return;
        KOB_AB_SEMELLE(mur.P, mur.T, mur.hs, mur.hp, mur.ht, &ierr);
        if (ierr != 0 || !avec_beche) return;
        KOB_AB_BECHE(present, mur.Hk, mur.Wk, &ierr);
    } else if (mur.type == code_mot::KOB_POIDS) {
        KOB_AB_VOILE_KOB_POIDS(mur.H, longueur_plot, mur.e, mur.B, mur.d, mur.f, &ierr);
        if (ierr != 0 || !avec_point) return;
        KOB_AB_POINT_INTERMEDIAIRE(present, mur.hi, mur.xi, &ierr);
    } else {
        ierr = code_type_mur;
    }
}

// Segments of the backfill surface, in file order.
void lire_remblai(terrain& sol, int& ierr) {
    int n = 0;
    KOB_AB_NBRE_SEGMENTS_REMBLAI(n, &ierr);
    if (ierr != 0) return;
    sol.longueur_rb.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0);
    sol.hauteur_rb.assign(sol.longueur_rb.size(), 0.0);
    KOB_AB_GEOM_REMBLAI(sol.longueur_rb, sol.hauteur_rb, &ierr);
}

// Everything the geometry drawing and the window read, in their order.
void lire_geometrie(wall_dimensions& mur, terrain& sol, int& ierr) {
    bool aval_donne = false, amont_donne = false;
    KOB_AB_COTE_EAU(aval_donne, amont_donne, sol.w_aval, sol.w_amont, &ierr);
    if (ierr != 0) return;
    KOB_AB_COTE_TERRE(sol.g_aval, sol.g_amont, &ierr);
    if (ierr != 0) return;
    lire_remblai(sol, ierr);
    if (ierr != 0) return;
    lire_corps(mur, true, true, ierr);
}

// The same, with the optimised dimensions in place of the data's.
void lire_mur(const KOB_DES_DIMENSIONS_OPTIONS& dimensions, wall_dimensions& mur, terrain& sol, int& ierr) {
    lire_geometrie(mur, sol, ierr);
    if (ierr == 0) apply_optimised_dimensions(mur, dimensions);
}

backfill_surface surface_de(const wall_dimensions& mur, const terrain& sol) {
    return backfill_points(back_face_x(mur, sol.g_amont), sol.g_amont, sol.longueur_rb, sol.hauteur_rb);
}

// A number as the loads' labels show it: 2 decimals in 10 characters.
std::string libelle(double valeur) {
    auto texte = format_value("(F10.2)", valeur);
    if (texte && texte->find('*') == std::string::npos) return *texte;
    // A load too large for the field is still written whole.
    return std::isfinite(valeur) ? fmt::format("{:.2f}", valeur) : std::string(10, '*');
}

void ecrire_libelle(double valeur, const UTL_04_POINT& position) {
    UTL_04_ECRIRE_TEXTE_SVG(libelle(valeur), position, {0.0, 0.0}, false);
}

// A stem-head load's label: its letter, its value and its unit.
std::string libelle_charge(char lettre, double valeur, std::string_view unite) {
    return fmt::format("{} = {} {}", lettre, ltrim(libelle(valeur)), unite);
}

// The size the SVG texts take on the picture, at the viewer's default font
// of 16 pixels: a glyph at most 0.6 em wide, a line 1.25 em high.
constexpr double hauteur_ligne_px = 20.0;
constexpr double largeur_glyphe_px = 9.6;

struct libelle_place {
    std::string texte;
    UTL_04_POINT position;  // start of the baseline, in the drawing's units
};

// The labels' boxes on the picture (pixels, y downwards): a label that meets
// one placed before it moves up a line at a time, or down when the top of
// the picture stops it; every label stays inside the picture's width.
void placer_sans_chevauchement(std::vector<libelle_place>& libelles) {
    const double px_x = taille_dessin[0] / (fenetre.x[1] - fenetre.x[0]);
    const double px_y = taille_dessin[1] / (fenetre.y[1] - fenetre.y[0]);
    if (!std::isfinite(px_x) || !std::isfinite(px_y) || px_x <= 0.0 || px_y <= 0.0) return;
    struct boite {
        double x0, y0, x1, y1;
        bool rencontre(const boite& b) const { return x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1; }
    };
    const auto boite_de = [&](const libelle_place& l) {
        const double x = (l.position[0] - fenetre.x[0]) * px_x;
        const double y = (fenetre.y[1] - l.position[1]) * px_y;
        return boite{x, y - hauteur_ligne_px, x + largeur_glyphe_px * static_cast<double>(l.texte.size()),
                     y + 0.25 * hauteur_ligne_px};
    };
    std::vector<boite> placees;
    for (libelle_place& l : libelles) {
        // Inside the picture first: a long label near the right edge moves left.
        const double largeur = largeur_glyphe_px * static_cast<double>(l.texte.size());
        const double x = (l.position[0] - fenetre.x[0]) * px_x;
        l.position[0] = fenetre.x[0] + std::max(0.0, std::min(x, static_cast<double>(taille_dessin[0]) - largeur)) / px_x;
        const double y = (fenetre.y[1] - l.position[1]) * px_y;
        l.position[1] = fenetre.y[1] - std::clamp(y, hauteur_ligne_px, static_cast<double>(taille_dessin[1])) / px_y;
        const UTL_04_POINT depart = l.position;
        const auto libre = [&](const libelle_place& essai) {
            const boite b = boite_de(essai);
            return std::none_of(placees.begin(), placees.end(), [&](const boite& p) { return p.rencontre(b); });
        };
        bool place = libre(l);
        for (const double sens : {1.0, -1.0}) {
            for (int k = 1; !place && k <= static_cast<int>(libelles.size()) + 1; ++k) {
                l.position[1] = depart[1] + sens * k * hauteur_ligne_px / px_y;
                if (sens > 0.0 && boite_de(l).y0 < 0.0) break;
                place = libre(l);
            }
        }
        if (!place) l.position = depart;
        placees.push_back(boite_de(l));
    }
}

void fleche_rouge(const UTL_04_POINT& pointe, double angle, std::optional<double> echelle = std::nullopt,
                  std::optional<double> longueur = std::nullopt) {
    UTL_04_ECRIRE_FLECHE_SVG(pointe, rouge, rouge, angle, {.largeur = 2.0, .echelle = echelle, .longueur = longueur});
}

void chemin_rouge(const UTL_04_TAB_XY& points) {
    UTL_04_CREER_CHEMIN_SVG(points, {.couleur_trait = rouge, .couleur_remplissage = {}, .largeur = 2.0,
                                     .pointille = {}, .opacite = {}});
}

// The conventional mark of a water level: four strokes of decreasing length
// under the level, to the left of X (gauche) or to its right.
void LOC_DESSIN_NIVEAU_EAU_UTL(double x, double y, const UTL_04_COULEUR& couleur, double r, bool gauche) {
    struct trait {
        double a, c, b;
    };
    static constexpr trait traits[] = {{0.06, 0.22, 0.03}, {0.09, 0.19, 0.07}, {0.12, 0.16, 0.11}, {0.138, 0.142, 0.15}};
    const double s = gauche ? -1.0 : 1.0;
    for (const auto& t : traits)
        UTL_04_CREER_CHEMIN_SVG({{x + s * t.a * r, y - t.b * r}, {x + s * t.c * r, y - t.b * r}},
                                {.couleur_trait = couleur, .couleur_remplissage = UTL_04_COULEUR{192, 192, 192},
                                 .largeur = r, .pointille = {}, .opacite = {}});
}

// The drawing window of the wall as the data and the optimised dimensions
// give it; left unchanged when a read fails.
void LOC_DIMENSIONS_GRAPHIQUE_UTL(const KOB_DES_DIMENSIONS_OPTIONS& dimensions, drawing_window& resultat,
                                  int& ierr) {
    ierr = 0;
    wall_dimensions mur;
    terrain sol;
    lire_mur(dimensions, mur, sol, ierr);
    if (ierr != 0) return;
    resultat = window_of(mur, sol.g_amont, sol.longueur_rb, sol.hauteur_rb, taille_dessin);
}

using routine_dessin = void (*)(int rang, const KOB_DES_DIMENSIONS_OPTIONS&, int& ierr);

// One drawing file from its opening to its closing. A failure still ends the
// drawing and closes the file, so that it stays a whole SVG file. A drawing
// whose window or coordinates are not finite numbers is an error naming the
// file, and the file is deleted: no such number reaches a document.
void dessiner(const std::string& dossier, const std::string& nom, int unite, int rang, routine_dessin routine,
              bool axe_y, const KOB_DES_DIMENSIONS_OPTIONS& dimensions, int& ierr) {
    const std::string chemin = dossier + nom;
    errno = 0;
    if (!units::open_write(unite, chemin)) {
        // Named as any document the system refused, with its reason.
        const int reason = errno;
        KOB_00_ERR_ACTU_EDIT(err_fichier_non_ecrit, &ierr, std::nullopt, path_and_reason(units::failed_path(), reason));
        return;
    }
    UTL_04_INITIALISER_FICHIER_DESSIN(unite);
    LOC_DIMENSIONS_GRAPHIQUE_UTL(dimensions, fenetre, ierr);
    // Ticks from the window's extent, so that a very long wall stays a small file.
    UTL_04_INITIALISE_SVG(taille_dessin, fenetre.x, fenetre.y,
                          {.pas_x = UTL_04_PAS_GRADUATION(fenetre.x[1] - fenetre.x[0]),
                           .pas_y = UTL_04_PAS_GRADUATION(fenetre.y[1] - fenetre.y[0])});
    UTL_04_ENTETE_SVG();
    if (ierr == 0) routine(rang, dimensions, ierr);
    if (ierr == 0 && axe_y) UTL_04_AFFICHER_AXEY_SVG();
    UTL_04_FINALISER_SVG();
    const bool non_fini = ierr == 0 && UTL_04_NON_FINI();
    units::close(unite, !non_fini);
    if (non_fini) KOB_00_ERR_ACTU_EDIT(code_nombre_incorrect, &ierr, std::nullopt, nom);
    if (!non_fini) report_file_not_written(&ierr);
}

void geometrie(int, const KOB_DES_DIMENSIONS_OPTIONS& dimensions, int& ierr) {
    KOB_DES_GEOM_KOB_UTL(dimensions, ierr);
}

}  // namespace

const drawing_window& KOB_DES_FENETRE() { return fenetre; }

void KOB_DES_RESET_ETAT() { fenetre = drawing_window{}; }

void KOB_DES_DESSINER_UTL(std::string_view path_svg, int& ierr, const KOB_DES_DIMENSIONS_OPTIONS& dimensions) {
    ierr = 0;
    const std::string dossier(rtrim(path_svg));
    dessiner(dossier, "Geometrie.svg", KOB_DES_UNITE_GEOMETRIE, 0, geometrie, true, dimensions, ierr);
    if (ierr != 0) return;

    int n = 0;
    KOB_AB_NBRE_CHARGEMENT_REMBLAI_AMONT(n, &ierr);
    for (int j = 1; ierr == 0 && j <= n; ++j)
        dessiner(dossier, "Chgmt_Rmb_Amont_" + std::to_string(j) + ".svg", KOB_DES_UNITE_REMBLAI, j,
                 KOB_DES_CHARGEMENTS_REMBLAI_UTL, false, dimensions, ierr);
    if (ierr != 0) return;

    KOB_AB_NBRE_CHARGEMENT_TETE_VOILE(n, &ierr);
    for (int l = 1; ierr == 0 && l <= n; ++l)
        dessiner(dossier, "Chgmt_Tete_Voile_" + std::to_string(l) + ".svg", KOB_DES_UNITE_TETE_VOILE, l,
                 KOB_DES_CHARGEMENTS_TETE_VOILE_UTL, false, dimensions, ierr);
}

void KOB_DES_GEOM_KOB_UTL(const KOB_DES_DIMENSIONS_OPTIONS& dimensions, int& ierr) {
    ierr = 0;
    wall_dimensions mur;
    terrain sol;
    lire_mur(dimensions, mur, sol, ierr);
    if (ierr != 0) return;

    const backfill_surface remblai = surface_de(mur, sol);
    const UTL_04_TAB_XY terre = ground_polygon(mur, sol.g_aval, remblai, fenetre);
    const UTL_04_TAB_XY eau = water_polygon(mur, sol.w_aval, sol.w_amont, fenetre);
    const UTL_04_TAB_XY parement = facing_line(mur, remblai);
    const UTL_04_TAB_XY contour = wall_outline(mur);

    UTL_04_CREER_CHEMIN_SVG(terre, {.couleur_trait = UTL_04_COULEUR{130, 78, 20},
                                    .couleur_remplissage = UTL_04_COULEUR{168, 78, 20},
                                    .largeur = 2.0, .pointille = {}, .opacite = 0.55});
    UTL_04_CREER_CHEMIN_SVG(eau, {.couleur_trait = UTL_04_COULEUR{153, 204, 255},
                                  .couleur_remplissage = UTL_04_COULEUR{153, 204, 255},
                                  .largeur = 2.0, .pointille = {}, .opacite = 0.6,
                                  // The ground shows through the water.
                                  .opacite_remplissage = 0.5});
    UTL_04_CREER_CHEMIN_SVG(parement, {.couleur_trait = UTL_04_COULEUR{255, 105, 105},
                                       .couleur_remplissage = UTL_04_COULEUR{121, 235, 121},
                                       .largeur = 2.0, .pointille = 5, .opacite = {}});
    UTL_04_CREER_CHEMIN_SVG(contour, {.couleur_trait = UTL_04_COULEUR{128, 128, 128},
                                      .couleur_remplissage = UTL_04_COULEUR{153, 153, 153},
                                      .largeur = 2.0, .pointille = {}, .opacite = {}});
    if (sol.w_amont > fenetre.y[0]) LOC_DESSIN_NIVEAU_EAU_UTL(fenetre.x[1], sol.w_amont, noir, 1.5, true);
    if (sol.w_aval > fenetre.y[0]) LOC_DESSIN_NIVEAU_EAU_UTL(fenetre.x[0], sol.w_aval, noir, 1.5, false);
    UTL_04_AFFICHER_AXEX_SVG();
}

void KOB_DES_CHARGEMENTS_REMBLAI_UTL(int rang, const KOB_DES_DIMENSIONS_OPTIONS& dimensions, int& ierr) {
    ierr = 0;
    terrain sol;
    double q_aval = 0;
    KOB_AB_COTE_TERRE(sol.g_aval, sol.g_amont, &ierr);
    if (ierr != 0) return;
    KOB_AB_CHARGEMENT_REMBLAI_AVAL(q_aval, &ierr);
    if (ierr != 0) return;
    lire_remblai(sol, ierr);
    if (ierr != 0) return;
    int type_chargement = 0;
    std::string titre;
    KOB_AB_CHARGEMENT_REMBLAI_AMONT(rang, type_chargement, titre, &ierr);
    if (ierr != 0) return;
    int m = 0;
    KOB_AB_NBRE_CHARGES(rang, m, &ierr);
    if (ierr != 0) return;
    const auto taille = static_cast<std::size_t>(std::max(m, 0));
    std::vector<int> numeros(taille);
    std::vector<double> x_deb(taille), x_fin(taille), q_am(taille), alpha(taille);
    KOB_AB_CHARGE(rang, numeros, x_deb, x_fin, q_am, alpha, &ierr);
    if (ierr != 0) return;
    KOB_AB_CHARGEMENT_REMBLAI_AVAL(q_aval, &ierr);
    if (ierr != 0) return;
    wall_dimensions mur;
    lire_corps(mur, false, true, ierr);
    if (ierr != 0) return;
    apply_optimised_dimensions(mur, dimensions);

    const double x_b = back_face_x(mur, sol.g_amont);
    const double x_f = front_face_x(mur, sol.g_aval);
    const backfill_surface remblai = backfill_points(x_b, sol.g_amont, sol.longueur_rb, sol.hauteur_rb);
    for (std::size_t i = 0; i < taille; ++i) {
        x_deb[i] += x_b;
        x_fin[i] += x_b;
    }
    // The densest strip is drawn a tenth of the window's top edge high.
    const double q_max = taille == 0 ? 0.0 : *std::max_element(q_am.begin(), q_am.end());
    const double echelle = q_max > tolerance_valeur ? facteur_01 * fenetre.y[1] / q_max : 0.0;

    KOB_DES_GEOM_KOB_UTL(dimensions, ierr);
    if (ierr != 0) return;

    for (std::size_t i = 0; i < taille; ++i) {
        if (std::abs(q_am[i]) <= tolerance_valeur) continue;
        const double h = echelle * std::abs(q_am[i]);
        const double t = std::tan(alpha[i] * 3.14159 / 180.0);
        const double y1 = Y_REMBLAI_QCQ(x_deb[i], remblai.x, remblai.y);
        const double y2 = Y_REMBLAI_QCQ(x_fin[i], remblai.x, remblai.y);
        chemin_rouge({{x_deb[i], y1}, {x_deb[i] - t * h, y1 + h}, {x_fin[i] - t * h, y2 + h}, {x_fin[i], y2}});
        fleche_rouge({x_deb[i], y1}, alpha[i]);
        fleche_rouge({x_fin[i], y2}, alpha[i]);
        ecrire_libelle(q_am[i], {(5.0 * x_deb[i] + 4.0 * x_fin[i]) / 9.0, y1 + h + 0.2});
    }

    if (std::abs(q_aval) > tolerance_valeur) {
        const double gauche = fenetre.x[0];
        const double haut = sol.g_aval + facteur_01 * fenetre.y[1];
        chemin_rouge({{gauche + 0.2, sol.g_aval}, {gauche + 0.2, haut}, {x_f, haut}, {x_f, sol.g_aval}});
        fleche_rouge({gauche + 0.2, sol.g_aval}, 0.0);
        fleche_rouge({x_f, sol.g_aval}, 0.0);
        ecrire_libelle(q_aval, {(5.0 * gauche + 4.0 * x_f) / 9.0, haut + 0.2});
    }
}

void KOB_DES_CHARGEMENTS_TETE_VOILE_UTL(int rang, const KOB_DES_DIMENSIONS_OPTIONS& dimensions, int& ierr) {
    ierr = 0;
    double g_aval = 0, g_amont = 0, q_aval = 0;
    KOB_AB_COTE_TERRE(g_aval, g_amont, &ierr);
    if (ierr != 0) return;
    KOB_AB_CHARGEMENT_REMBLAI_AVAL(q_aval, &ierr);
    if (ierr != 0) return;
    int type_chargement = 0;
    std::string titre;
    double moment = 0, force_verticale = 0, force_horizontale = 0, tangente = 0;
    KOB_AB_CHARGEMENT_TETE_VOILE(rang, type_chargement, titre, moment, force_verticale, force_horizontale, tangente,
                                 &ierr);
    if (ierr != 0) return;
    int points_cullman = 0;
    double largeur_impact = 0, abscisse_impact = 0, poids_eau = 0, ferraillage_peau = 0;
    bool aciers_comprimes = false, flexion_composee = false, fatigue = false;
    KOB_AB_PARAMETRE_AVANCE_CALCUL(points_cullman, largeur_impact, abscisse_impact, poids_eau, ferraillage_peau,
                                   aciers_comprimes, flexion_composee, fatigue, &ierr);
    if (ierr != 0) return;
    wall_dimensions mur;
    lire_corps(mur, false, false, ierr);
    if (ierr != 0) return;
    apply_optimised_dimensions(mur, dimensions);

    KOB_DES_GEOM_KOB_UTL(dimensions, ierr);
    if (ierr != 0) return;

    int unite = 0;
    KOB_AB_SYSTEME_UNITE(unite, &ierr);
    if (ierr != 0) return;
    const bool tonnes = unite == code_mot::METRE_T;
    const std::string_view unite_force = tonnes ? "t" : "kN";
    // As the recall labels the same values.
    const std::string_view unite_moment = tonnes ? "t.m" : "kN.m";

    const bool te = mur.type == code_mot::KOB_TE;
    const double e = mur.e;
    const double x_t = te ? mur.P + mur.f * mur.H / 100.0 : mur.f * mur.H / 100.0;
    const double y_t = te ? mur.hs + mur.H : mur.H;
    const double gauche = fenetre.x[0];
    const double haut = fenetre.y[1];

    std::vector<libelle_place> libelles;
    std::optional<libelle_place> libelle_moment;
    if (std::abs(moment) > tolerance_valeur) {
        UTL_04_ECRIRE_ARC_SVG({x_t, y_t}, 180.0,
                              {.couleur = rouge, .largeur = {}, .echelle = te ? 0.7 : 0.6, .fleche_debut = true,
                               .fleche_fin = false});
        const UTL_04_POINT position = te ? UTL_04_POINT{std::max(x_t - 2.0 * e, gauche), std::min(y_t + 2.0 * e, haut - e)}
                                         : UTL_04_POINT{std::max(x_t - e, gauche), std::min(y_t + 0.5 * e, haut)};
        libelle_moment = libelle_place{libelle_charge('M', moment, unite_moment), position};
    }
    if (std::abs(force_horizontale) > tolerance_valeur) {
        fleche_rouge({x_t + e, y_t}, -90.0, 1.0, 0.5 * e);
        libelles.push_back({libelle_charge('H', force_horizontale, unite_force),
                            {te ? x_t + 2.0 * e : x_t + facteur_18 * e, y_t}});
    }
    if (std::abs(force_verticale) > tolerance_valeur) {
        fleche_rouge({x_t + 0.5 * e, y_t}, 0.0, 1.0, facteur_01 * y_t);
        libelles.push_back({libelle_charge('V', force_verticale, unite_force), {x_t + 0.25 * e, facteur_115 * y_t}});
    }
    // The arrows' labels stay beside their arrows; the moment's label, near
    // the arc, gives way to them.
    if (libelle_moment) libelles.push_back(*libelle_moment);
    placer_sans_chevauchement(libelles);
    for (const libelle_place& l : libelles) UTL_04_ECRIRE_TEXTE_SVG(l.texte, l.position, {0.0, 0.0}, false);
}

}  // namespace kob
