// SVG writer of the result-writer library: one drawing at a time, written as
// plain text on a unit that the caller opened (kob::units). User coordinates
// are metres with y upward; the writer maps them onto pixels with y downward
// through the drawing state set by UTL_04_INITIALISE_SVG.
//
// A drawing is: UTL_04_INITIALISER_FICHIER_DESSIN, UTL_04_INITIALISE_SVG,
// UTL_04_ENTETE_SVG, drawing operations, UTL_04_FINALISER_SVG. No operation
// reports an error; every file written is well-formed XML whatever the texts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utl_01_types.h"

namespace kob {

using UTL_04_POINT = std::array<double, 2>;      // (x, y)
using UTL_04_COULEUR = std::array<int, 3>;       // (red, green, blue), 0 to 255
using UTL_04_TAILLE = std::array<int, 2>;        // (width, height) in pixels
using UTL_04_TAB_XY = std::vector<UTL_04_POINT>;  // points of a path, in order

// Capacity of the legend (entries recorded by the series writer).
inline constexpr int UTL_04_NB_MAX_LEGENDE = 30;
// Grid lines or axis ticks drawn at most per half-axis: a step far smaller
// than the range must not make a drawing endless.
inline constexpr int UTL_04_NB_MAX_GRADUATIONS = 10000;

// The drawing state shared by every operation of the writer; it survives from
// one drawing to the next.
struct UTL_04_ETAT_DESSIN {
    int GLB_UNITE_SVG = 0;
    UTL_04_TAILLE GLB_TAILLE_SVG{300, 300};
    std::array<double, 2> GLB_X_MIN_MAX{-10.0, 10.0};
    std::array<double, 2> GLB_Y_MIN_MAX{-10.0, 10.0};
    double GLB_PAS_X = 1.0;
    double GLB_PAS_Y = 1.0;
    bool GLB_GRILLE = false;
    bool GLB_LEGENDE = false;
    int GLB_HAUTEUR_LEGENDE = 0;
    bool GLB_AXE_X = false;
    bool GLB_AXE_Y = false;
    std::string GLB_FORMAT_X{};  // 20 characters, blank-padded
    std::string GLB_FORMAT_Y{};
    UTL_04_COULEUR GLB_COULEUR_FOND{0, 0, 0};
    int GLB_NB_LEGENDE = 0;
    std::array<std::string, UTL_04_NB_MAX_LEGENDE> GLB_TAB_LEGENDE{};  // 80 characters each
    std::array<UTL_04_COULEUR, UTL_04_NB_MAX_LEGENDE> GLB_TAB_COULEUR_LEGENDE{};
};

// Read-only view of the state (tests and callers that need the window).
const UTL_04_ETAT_DESSIN& UTL_04_ETAT();
// True when a number that is not finite was met since the last set-up
// (UTL_04_INITIALISE_SVG): its field is written as asterisks, and the caller
// must not keep the drawing.
bool UTL_04_NON_FINI();
// A tick step of 1, 2 or 5 times a power of ten, at least 1, giving at most
// 20 ticks over the extent: ordinary walls keep ticks every metre, a very long
// one gets a few ticks.
double UTL_04_PAS_GRADUATION(double etendue);
// Back to the state of program start, arrow and arc settings and remembered
// equal-scales flags included (tests, driver between runs).
void UTL_04_RESET_ETAT();

// Set-up, header, grid and axes.

void UTL_04_INITIALISER_FICHIER_DESSIN(std::optional<int> unite = std::nullopt);

struct UTL_04_INITIALISE_OPTIONS {
    std::optional<double> pas_x{};
    std::optional<double> pas_y{};
    std::optional<bool> grille{};
    std::optional<bool> legende{};
    std::optional<int> hauteur_legende{};  // read only with `legende`; 50 when absent
    std::optional<bool> axe_x{};
    std::optional<bool> axe_y{};
    std::optional<std::string> format_x{};  // "(F8.1)" when absent
    std::optional<std::string> format_y{};
};
// An empty or non-finite range is replaced by a safe one (see the .cpp), so
// the transforms never divide by zero.
void UTL_04_INITIALISE_SVG(const UTL_04_TAILLE& taille, const std::array<double, 2>& x_min_max,
                           const std::array<double, 2>& y_min_max, const UTL_04_INITIALISE_OPTIONS& options = {});
void UTL_04_ENTETE_SVG(std::optional<UTL_04_COULEUR> couleur_fond = std::nullopt);
void UTL_04_AFFICHER_GRILLE_SVG();
void UTL_04_AFFICHER_AXEX_SVG();
void UTL_04_AFFICHER_AXEY_SVG();

// Line, text and path.

struct UTL_04_LIGNE_OPTIONS {
    std::optional<UTL_04_COULEUR> couleur{};  // black
    std::optional<double> largeur{};          // 2.0
    std::optional<bool> absolu{};             // points in pixels when true
};
void UTL_04_CREER_LIGNE_SVG(const UTL_04_POINT& p1, const UTL_04_POINT& p2, const UTL_04_LIGNE_OPTIONS& options = {});

// Text at `position` shifted by `decalage` (user units, or pixels when
// `absolu`); cut to 500 characters and escaped.
void UTL_04_ECRIRE_TEXTE_SVG(std::string_view texte, const UTL_04_POINT& position, const UTL_04_POINT& decalage,
                             std::optional<bool> absolu = std::nullopt,
                             std::optional<UTL_04_COULEUR> couleur = std::nullopt);

struct UTL_04_CHEMIN_OPTIONS {
    std::optional<UTL_04_COULEUR> couleur_trait{};        // black
    std::optional<UTL_04_COULEUR> couleur_remplissage{};  // closed and filled when given
    std::optional<double> largeur{};                      // 2.0
    std::optional<int> pointille{};                       // dash length in pixels, gaps of 15
    std::optional<double> opacite{};                      // stroke opacity
    std::optional<double> opacite_remplissage{};          // fill opacity, opaque when absent
};
// A path without a point writes nothing.
void UTL_04_CREER_CHEMIN_SVG(const UTL_04_TAB_XY& tab_xy, const UTL_04_CHEMIN_OPTIONS& options = {});

// Arrows and arcs.

struct UTL_04_FLECHE_OPTIONS {
    std::optional<double> largeur{};
    std::optional<double> echelle{};    // 1.0
    std::optional<double> longueur{};   // shaft length, user units
};
// Arrow head with its tip at `pointe`, pointing along (sin a, -cos a):
// 0 down, 90 right, 180 up, -90 left.
void UTL_04_ECRIRE_FLECHE_SVG(const UTL_04_POINT& pointe, const UTL_04_COULEUR& couleur_trait,
                              const UTL_04_COULEUR& couleur_remplissage, double angle,
                              const UTL_04_FLECHE_OPTIONS& options = {});

struct UTL_04_ARC_OPTIONS {
    std::optional<UTL_04_COULEUR> couleur{};  // black
    std::optional<double> largeur{};          // 2.0, not remembered
    std::optional<double> echelle{};          // the last scale given when absent
    std::optional<bool> fleche_debut{};
    std::optional<bool> fleche_fin{};
};
// Quarter arc around `centre` from centre + r(cos a, -sin a) to
// centre + r(-sin a, -cos a), as a quadratic Bezier path.
void UTL_04_ECRIRE_ARC_SVG(const UTL_04_POINT& centre, double angle, const UTL_04_ARC_OPTIONS& options = {});

// Legend and end of file.

void UTL_04_FINALISER_SVG();

// Shapes.

void UTL_04_CREER_CONTOUR_RECTANGLE_SVG(const UTL_04_POINT& p1, const UTL_04_POINT& p2, const UTL_04_POINT& p3,
                                        const UTL_04_POINT& p4);
void UTL_04_CREER_TRIANGLE_SVG(const UTL_04_POINT& p1, const UTL_04_POINT& p2, const UTL_04_POINT& p3);

struct UTL_04_FORME_OPTIONS {
    std::optional<UTL_04_COULEUR> couleur_trait{};        // black
    std::optional<UTL_04_COULEUR> couleur_remplissage{};  // black
    std::optional<double> opacite{};                      // stroke opacity
    std::optional<int> largeur{};                         // pixels, 20 when absent
    std::optional<bool> transparent{};                    // no fill when true
};
void UTL_04_CREER_CERCLE_SVG(const UTL_04_POINT& centre, double rayon, const UTL_04_FORME_OPTIONS& options = {});
// `coin` is the corner drawn at the top left (smallest x, largest y).
void UTL_04_CREER_RECTANGLE_SVG(const UTL_04_POINT& coin, double largeur, double hauteur,
                                const UTL_04_FORME_OPTIONS& options = {});

// Groups, definitions and reuse.

void UTL_04_LISTE_DEFINITIONS_DEBUT();
void UTL_04_LISTE_DEFINITIONS_FIN();
void UTL_04_ENCAPSULER_FIGURE_DEBUT(std::string_view identifiant);
void UTL_04_ENCAPSULER_FIGURE_FIN();
void UTL_04_ECRIRE_GROUPE(std::string_view identifiant, double decalage_x, double decalage_y);

// Graph of curves. A point table has one row per point: the abscissa in
// column 1, then one ordinate per curve.
using UTL_04_TABLE_POINTS = tableau_2d<double>;

struct UTL_04_PREPARATION_GRAPHE {
    UTL_04_TAILLE taille{800, 400};
    std::array<double, 2> x_min_max{};
    std::array<double, 2> y_min_max{};
    double pas_x = 0.0;
    double pas_y = 0.0;
    std::string format_x{};
    std::string format_y{};
};

// Writes the graph of `tab_donnees` (n points x m curves, abscissae `absc`)
// on `unite`, which the caller opened on dossier + nom_fichier + ".svg", and
// embeds that path in the current HTML document.
void UTL_04_ECRIRE_GRAPHIQUE_SVG(std::string_view nom_fichier, std::string_view dossier, int unite,
                                 const std::vector<double>& absc, const tableau_2d<double>& tab_donnees,
                                 const std::vector<std::string>& noms, std::optional<bool> echelle_egale = std::nullopt);
// Writes the whole drawing of a point table; `taille_inclusion` receives the
// size of the HTML object that shows it.
void UTL_04_EDITER_GRAPHIQUE_SVG(const UTL_04_TABLE_POINTS& tab_xy, const std::vector<std::string>& noms, int unite,
                                 UTL_04_TAILLE& taille_inclusion,
                                 std::optional<UTL_04_COULEUR> couleur_fond = std::nullopt,
                                 std::optional<bool> echelle_egale = std::nullopt);
// Ranges, steps, picture size and label formats of a point table;
// `coefficient` receives the pixels per unit when equal scales are on.
void UTL_04_PREPARATION_GRAPHE_SVG(const UTL_04_TABLE_POINTS& tab_xy, UTL_04_PREPARATION_GRAPHE& graphe,
                                   std::optional<bool> echelle_egale = std::nullopt, double* coefficient = nullptr);
// Row i of the result is the palette colour of curve i (the palette repeats
// every 24 curves).
std::vector<UTL_04_COULEUR> UTL_04_COULEURS_GRAPHE_SVG(int nb_courbes);

struct UTL_04_SERIE_OPTIONS {
    const std::vector<std::string>* noms_legende = nullptr;
    const std::vector<UTL_04_COULEUR>* couleurs_trait = nullptr;
    std::optional<UTL_04_COULEUR> couleur_remplissage{};
    std::optional<double> largeur{};
};
// One path per curve of the point table; records the legend entries (at most
// 30 are kept).
void UTL_04_CREER_SERIE_SVG(const UTL_04_TABLE_POINTS& mat_serie, const UTL_04_SERIE_OPTIONS& options = {});

}  // namespace kob
