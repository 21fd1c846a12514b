#include "utl_04_dessin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "format_codes.h"
#include "text.h"
#include "text_units.h"
#include "utl_02_ecriture_resu.h"
#include "utl_03_convertion_resu.h"

namespace kob {
namespace {

constexpr double pi = 3.141592653589793;
// Single-precision constant of the axes: ticks stop short of the last tenth.
constexpr double facteur_axe = static_cast<double>(0.9f);
constexpr std::size_t longueur_format = 20;
constexpr std::size_t longueur_texte = 500;
constexpr std::size_t longueur_legende = 80;
constexpr std::size_t longueur_chemin = 500;
constexpr UTL_04_COULEUR noir{0, 0, 0};
constexpr UTL_04_COULEUR blanc{255, 255, 255};

UTL_04_ETAT_DESSIN etat{};
bool non_fini = false;

// Settings of the arrows and arcs kept between calls.
double echelle_fleche = 1.0;
double echelle_arc = 1.0;
double largeur_arc = 2.0;
constexpr double taille_fleche = 0.1;
constexpr double rayon_arc = 1.0;

// Last equal-scales flag given to each of the three graph operations.
bool echelle_egale_ecrire = false;
bool echelle_egale_editer = false;
bool echelle_egale_preparation = false;

// A finite number written whole with the d decimals of its code (Fw.d, Ew.d).
std::string nombre_entier(std::string_view code, double v) {
    const std::size_t point = code.find('.');
    const int decimales = point == std::string_view::npos ? 0 : std::atoi(std::string(code.substr(point + 1)).c_str());
    return fmt::format("{:.{}f}", v, std::clamp(decimales, 0, 17));
}

// A number in a fixed field (Iw or Fw.d). A finite number too wide for the
// field is written whole (with its d decimals): asterisks would make the
// attribute invalid and the browser would drop the figure. A number that is
// not finite gives the field of asterisks and is remembered, so that the
// drawing is refused.
std::string champ(std::string_view code, const format_item& valeur, int largeur) {
    if (const double* v = std::get_if<double>(&valeur); v && !std::isfinite(*v)) {
        non_fini = true;
        return std::string(static_cast<std::size_t>(largeur), '*');
    }
    if (auto texte = format_value(code, valeur); texte && texte->find('*') == std::string::npos) return *texte;
    const double* v = std::get_if<double>(&valeur);
    if (v == nullptr) return std::visit([](const auto& x) { return fmt::format("{}", x); }, valeur);
    return nombre_entier(code, *v);
}

std::string sans_blancs(std::string_view texte) { return std::string(ltrim(rtrim(texte))); }

std::string champ_coordonnee(double v, int largeur, int decimales) {
    return champ("(F" + std::to_string(largeur) + "." + std::to_string(decimales) + ")", v, largeur);
}

// Coordinates: (F9.3) stripped; a negative zero is written as zero.
std::string coordonnee(double v) { return sans_blancs(champ_coordonnee(v == 0.0 ? 0.0 : v, 9, 3)); }
std::string coordonnee_courte(double v) { return sans_blancs(champ_coordonnee(v == 0.0 ? 0.0 : v, 7, 2)); }
std::string composante(int c) { return champ("(I3)", c, 3); }
std::string largeur_trait(double v) { return champ("(F6.3)", v, 6); }
std::string opacite(double v) { return champ("(F5.2)", v, 5); }

std::string rgb(const UTL_04_COULEUR& c) {
    return composante(c[0]) + "," + composante(c[1]) + "," + composante(c[2]) + ")";
}

void ecrire(std::string_view texte) { units::write_open(etat.GLB_UNITE_SVG, texte); }
void ecrire_ligne(std::string_view texte) { units::write_line(etat.GLB_UNITE_SVG, texte); }

double echelle_x() { return etat.GLB_TAILLE_SVG[0] / (etat.GLB_X_MIN_MAX[1] - etat.GLB_X_MIN_MAX[0]); }
double echelle_y() { return etat.GLB_TAILLE_SVG[1] / (etat.GLB_Y_MIN_MAX[1] - etat.GLB_Y_MIN_MAX[0]); }

double LOC_X_GLOB(double x) { return echelle_x() * (x - etat.GLB_X_MIN_MAX[0]); }
double LOC_Y_GLOB(double y) { return -(echelle_y() * (y - etat.GLB_Y_MIN_MAX[1])); }
double LOC_DISTX_GLOB(double d) { return echelle_x() * d; }
double LOC_DISTY_GLOB(double d) { return echelle_y() * d; }

// A range the transforms can divide by: a point range is opened by one unit
// on each side, a range with an infinite or undefined end becomes (-10, 10).
std::array<double, 2> plage_sure(const std::array<double, 2>& plage) {
    if (!std::isfinite(plage[0]) || !std::isfinite(plage[1])) return {-10.0, 10.0};
    if (plage[1] - plage[0] == 0.0) return {plage[0] - 1.0, plage[1] + 1.0};
    if (!std::isfinite(plage[1] - plage[0])) return {-10.0, 10.0};
    return plage;
}

std::string format_libelle(const std::optional<std::string>& format) {
    return pad(format ? std::string_view(*format) : std::string_view("(F8.1)"), longueur_format);
}

// Axis label: the value in the axis format, stripped of blanks.
std::string libelle(const std::string& format, double valeur) {
    const std::string_view code = rtrim(format);
    auto texte = format_value(code, valeur);
    if (!texte) return "";
    // A tick too wide for the axis format is written whole, as every number.
    if (texte->find('*') != std::string::npos && std::isfinite(valeur)) texte = nombre_entier(code, valeur);
    return sans_blancs(cut(*texte, longueur_legende));
}

// Positions pas, 2 pas, ... while `continuer` holds; a step that is not a
// positive finite number gives none, and there are never more than the cap.
template <class Continuer, class Dessiner>
void graduer(double pas, double sens, Continuer continuer, Dessiner dessiner) {
    if (!(pas > 0.0) || !std::isfinite(pas)) return;
    double v = sens * pas;
    for (int n = 0; n < UTL_04_NB_MAX_GRADUATIONS && continuer(v); ++n) {
        dessiner(v);
        v += sens * pas;
    }
}

// One axis through 0 with its ticks and labels from +-step outwards, stopping
// short of the last tenth of each half-axis; a tick reaches 1 % of the other
// range on both sides, its label stands at its end shifted outwards by 1 %.
void afficher_axe(bool axe_x) {
    const UTL_04_LIGNE_OPTIONS trait{.couleur = UTL_04_COULEUR{50, 50, 50}, .largeur = 1.5, .absolu = {}};
    // Plain names, not structured bindings: the lambdas below capture them.
    const double xmin = etat.GLB_X_MIN_MAX[0], xmax = etat.GLB_X_MIN_MAX[1];
    const double ymin = etat.GLB_Y_MIN_MAX[0], ymax = etat.GLB_Y_MIN_MAX[1];
    const double ddx = (xmax - xmin) / 100.0;
    const double ddy = (ymax - ymin) / 100.0;
    if (axe_x) UTL_04_CREER_LIGNE_SVG({xmin, 0.0}, {xmax, 0.0}, trait);
    else UTL_04_CREER_LIGNE_SVG({0.0, ymin}, {0.0, ymax}, trait);
    const double pas = axe_x ? etat.GLB_PAS_X : etat.GLB_PAS_Y;
    const double bas = axe_x ? xmin : ymin;
    const double haut = axe_x ? xmax : ymax;
    const std::string& format = axe_x ? etat.GLB_FORMAT_X : etat.GLB_FORMAT_Y;
    const auto graduation = [&](double sens) {
        return [&, sens](double v) {
            if (axe_x) {
                UTL_04_CREER_LIGNE_SVG({v, -ddy}, {v, ddy}, trait);
                UTL_04_ECRIRE_TEXTE_SVG(libelle(format, v), {v, ddy}, {sens * ddx, 0.0});
            } else {
                UTL_04_CREER_LIGNE_SVG({-ddx, v}, {ddx, v}, trait);
                UTL_04_ECRIRE_TEXTE_SVG(libelle(format, v), {ddx, v}, {0.0, -sens * ddy});
            }
        };
    };
    graduer(pas, 1.0, [&](double v) { return v < facteur_axe * haut; }, graduation(1.0));
    graduer(pas, -1.0, [&](double v) { return v > facteur_axe * bas; }, graduation(-1.0));
}

void LOC_AFFICHER_LEGENDE_SVG() {
    const int n = std::clamp(etat.GLB_NB_LEGENDE, 0, UTL_04_NB_MAX_LEGENDE);
    const double pas = static_cast<double>(etat.GLB_HAUTEUR_LEGENDE / (n + 2));
    const double y0 = LOC_Y_GLOB(etat.GLB_Y_MIN_MAX[0]);
    for (int i = 1; i <= n; ++i) {
        const double y = y0 + pas + i * pas;
        UTL_04_CREER_LIGNE_SVG({25.0, y}, {55.0, y},
                               {.couleur = etat.GLB_TAB_COULEUR_LEGENDE[i - 1], .largeur = 2.0, .absolu = true});
        UTL_04_ECRIRE_TEXTE_SVG(sans_blancs(etat.GLB_TAB_LEGENDE[i - 1]), {80.0, y}, {0.0, 0.0}, true);
    }
}

// First three lines of a circle or rectangle element, after its geometry.
void ecrire_forme(const std::string& geometrie, const UTL_04_FORME_OPTIONS& options) {
    const double epaisseur = static_cast<double>(options.largeur.value_or(20));
    ecrire_ligne("  " + geometrie);
    ecrire_ligne(" stroke=\"rgb(");
    ecrire_ligne(rgb(options.couleur_trait.value_or(noir)) + "\" stroke-width=\"" + opacite(epaisseur) + "\"  fill=\"");
    std::string fin = options.transparent.value_or(false)
                          ? std::string("transparent\" ")
                          : "rgb(" + rgb(options.couleur_remplissage.value_or(noir)) + "\" ";
    if (options.opacite) fin += "stroke-opacity=\"" + opacite(*options.opacite) + "\" ";
    ecrire(fin + "/>");
}

}  // namespace

const UTL_04_ETAT_DESSIN& UTL_04_ETAT() { return etat; }

bool UTL_04_NON_FINI() { return non_fini; }

double UTL_04_PAS_GRADUATION(double etendue) {
    constexpr double graduations_max = 20.0;
    if (!std::isfinite(etendue) || etendue <= graduations_max) return 1.0;
    const double brut = etendue / graduations_max;
    const double decade = std::pow(10.0, std::floor(std::log10(brut)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * decade >= brut) return m * decade;
    return 10.0 * decade;
}

void UTL_04_RESET_ETAT() {
    etat = UTL_04_ETAT_DESSIN{};
    non_fini = false;
    echelle_fleche = 1.0;
    echelle_arc = 1.0;
    largeur_arc = 2.0;
    echelle_egale_ecrire = echelle_egale_editer = echelle_egale_preparation = false;
}

void UTL_04_INITIALISER_FICHIER_DESSIN(std::optional<int> unite) {
    if (unite) etat.GLB_UNITE_SVG = *unite;
}

void UTL_04_INITIALISE_SVG(const UTL_04_TAILLE& taille, const std::array<double, 2>& x_min_max,
                           const std::array<double, 2>& y_min_max, const UTL_04_INITIALISE_OPTIONS& options) {
    non_fini = !std::isfinite(x_min_max[0]) || !std::isfinite(x_min_max[1]) || !std::isfinite(y_min_max[0]) ||
               !std::isfinite(y_min_max[1]) || !std::isfinite(x_min_max[1] - x_min_max[0]) ||
               !std::isfinite(y_min_max[1] - y_min_max[0]);
    etat.GLB_TAILLE_SVG = taille;
    etat.GLB_X_MIN_MAX = plage_sure(x_min_max);
    etat.GLB_Y_MIN_MAX = plage_sure(y_min_max);
    if (options.pas_x) etat.GLB_PAS_X = *options.pas_x;
    if (options.pas_y) etat.GLB_PAS_Y = *options.pas_y;
    if (options.grille) etat.GLB_GRILLE = *options.grille;
    if (options.legende) {
        etat.GLB_LEGENDE = *options.legende;
        etat.GLB_HAUTEUR_LEGENDE = options.hauteur_legende.value_or(50);
    }
    if (options.axe_x) etat.GLB_AXE_X = *options.axe_x;
    if (options.axe_y) etat.GLB_AXE_Y = *options.axe_y;
    etat.GLB_FORMAT_X = format_libelle(options.format_x);
    etat.GLB_FORMAT_Y = format_libelle(options.format_y);
}

void UTL_04_ENTETE_SVG(std::optional<UTL_04_COULEUR> couleur_fond) {
    etat.GLB_COULEUR_FOND = couleur_fond.value_or(blanc);
    const std::string largeur = sans_blancs(champ("(I6)", etat.GLB_TAILLE_SVG[0], 6));
    const std::string hauteur = sans_blancs(champ("(I6)", etat.GLB_TAILLE_SVG[1] + etat.GLB_HAUTEUR_LEGENDE, 6));
    constexpr std::size_t champ_entete = 54;
    ecrire(pad("<?xml version='1.0' standalone='no'?>", champ_entete));
    ecrire_ligne(pad("<!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 1.1//EN'", champ_entete));
    ecrire(pad("'http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd'>", champ_entete));
    ecrire_ligne(pad("<svg preserveAspectRatio='xMidYMid meet'", champ_entete));
    ecrire(pad("xmlns='http://www.w3.org/2000/svg'", champ_entete));
    ecrire_ligne(pad("xmlns:xlink='http://www.w3.org/1999/xlink'", champ_entete));
    ecrire(pad("version='1.1'>", champ_entete));
    ecrire_ligne("<rect x='0' y='0' width='" + largeur + "' height='" + hauteur + "' style='fill:rgb(");
    ecrire(rgb(etat.GLB_COULEUR_FOND) + ";stroke:black;' />");
    if (etat.GLB_GRILLE) UTL_04_AFFICHER_GRILLE_SVG();
    if (etat.GLB_AXE_X) UTL_04_AFFICHER_AXEX_SVG();
    if (etat.GLB_AXE_Y) UTL_04_AFFICHER_AXEY_SVG();
}

void UTL_04_AFFICHER_GRILLE_SVG() {
    const UTL_04_LIGNE_OPTIONS trait{.couleur = UTL_04_COULEUR{180, 180, 180}, .largeur = 0.5, .absolu = {}};
    const double xmin = etat.GLB_X_MIN_MAX[0], xmax = etat.GLB_X_MIN_MAX[1];
    const double ymin = etat.GLB_Y_MIN_MAX[0], ymax = etat.GLB_Y_MIN_MAX[1];
    const auto verticale = [&](double x) { UTL_04_CREER_LIGNE_SVG({x, ymin}, {x, ymax}, trait); };
    const auto horizontale = [&](double y) { UTL_04_CREER_LIGNE_SVG({xmin, y}, {xmax, y}, trait); };
    graduer(etat.GLB_PAS_X, 1.0, [&](double x) { return x <= xmax; }, verticale);
    graduer(etat.GLB_PAS_X, -1.0, [&](double x) { return x >= xmin; }, verticale);
    graduer(etat.GLB_PAS_Y, 1.0, [&](double y) { return y <= ymax; }, horizontale);
    graduer(etat.GLB_PAS_Y, -1.0, [&](double y) { return y >= ymin; }, horizontale);
}

void UTL_04_AFFICHER_AXEX_SVG() { afficher_axe(true); }

void UTL_04_AFFICHER_AXEY_SVG() { afficher_axe(false); }

void UTL_04_CREER_LIGNE_SVG(const UTL_04_POINT& p1, const UTL_04_POINT& p2, const UTL_04_LIGNE_OPTIONS& options) {
    const bool absolu = options.absolu.value_or(false);
    const double x1 = absolu ? p1[0] : LOC_X_GLOB(p1[0]);
    const double y1 = absolu ? p1[1] : LOC_Y_GLOB(p1[1]);
    const double x2 = absolu ? p2[0] : LOC_X_GLOB(p2[0]);
    const double y2 = absolu ? p2[1] : LOC_Y_GLOB(p2[1]);
    ecrire_ligne("  <line x1='" + coordonnee(x1) + "' y1='" + coordonnee(y1) + "' x2='" + coordonnee(x2) +
                 "' y2='" + coordonnee(y2) + "' style='stroke:rgb(" + rgb(options.couleur.value_or(noir)) +
                 ";stroke-width:" + largeur_trait(options.largeur.value_or(2.0)) + "' />");
}

namespace {

// The loader stores typographic quotes, dashes, the ellipsis and the euro sign
// as their windows-1252 bytes 0x80-0x9F; an SVG reference needs the character
// itself, not the C1 control of the same number. Bytes that windows-1252
// leaves undefined become "?".
int code_point_windows_1252(unsigned char c) {
    static constexpr int c1[32] = {0x20AC, '?',    0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, '?',    0x017D, '?',
                                   '?',    0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, '?',    0x017E, 0x0178};
    return (c >= 0x80 && c < 0xA0) ? c1[c - 0x80] : c;
}

}  // namespace

void UTL_04_ECRIRE_TEXTE_SVG(std::string_view texte, const UTL_04_POINT& position, const UTL_04_POINT& decalage,
                             std::optional<bool> absolu, std::optional<UTL_04_COULEUR> couleur) {
    std::string tampon(cut(texte, longueur_texte));
    UTL_03_CARACTERE_INTERDIT_HTML(tampon);
    // What the escaping table leaves of the upper half of Latin-1 becomes a
    // reference too, and control characters a blank: the file stays XML.
    std::string sur;
    const std::string_view texte_sur = ltrim(tampon);
    for (std::size_t i = 0; i < texte_sur.size(); ++i) {
        const auto c = static_cast<unsigned char>(texte_sur[i]);
        // The escaping table writes the quotes 0x91 and 0x92 as references of
        // their byte, which HTML reads as windows-1252 but XML does not.
        if (texte_sur.substr(i, 2) == "&#") {
            const std::size_t fin = texte_sur.find(';', i);
            if (fin != std::string_view::npos && fin - i == 5) {
                const std::string_view nombre = texte_sur.substr(i + 2, 3);
                if (std::all_of(nombre.begin(), nombre.end(), [](char d) { return d >= '0' && d <= '9'; })) {
                    const int n = std::stoi(std::string(nombre));
                    if (n >= 0x80 && n < 0xA0) {
                        sur += "&#" + std::to_string(code_point_windows_1252(static_cast<unsigned char>(n))) + ";";
                        i = fin;
                        continue;
                    }
                }
            }
        }
        if (c >= 0x80) sur += "&#" + std::to_string(code_point_windows_1252(c)) + ";";
        else if (c < 0x20 || c == 0x7F) sur += ' ';
        else sur += texte_sur[i];
    }
    const bool pixels = absolu.value_or(false);
    const double x = pixels ? position[0] : LOC_X_GLOB(position[0]);
    const double y = pixels ? position[1] : LOC_Y_GLOB(position[1]);
    const double dx = pixels ? decalage[0] : LOC_DISTX_GLOB(decalage[0]);
    const double dy = pixels ? decalage[1] : LOC_DISTY_GLOB(decalage[1]);
    ecrire_ligne("  <text x='" + coordonnee(x) + "' y='" + coordonnee(y) + "' dx='" + coordonnee(dx) + "' dy='" +
                 coordonnee(dy) + "'   stroke=\"rgb(" + rgb(couleur.value_or(noir)) + "\"> " +
                 std::string(rtrim(sur)) + "</text>");
}

void UTL_04_CREER_CHEMIN_SVG(const UTL_04_TAB_XY& tab_xy, const UTL_04_CHEMIN_OPTIONS& options) {
    if (tab_xy.empty()) return;
    const UTL_04_COULEUR trait = options.couleur_trait.value_or(noir);
    const bool contour_ferme = options.couleur_remplissage.has_value();
    const auto point = [](const UTL_04_POINT& p) {
        return coordonnee(LOC_X_GLOB(p[0])) + " " + coordonnee(LOC_Y_GLOB(p[1]));
    };
    ecrire_ligne("  <path d=\"M" + point(tab_xy.front()));
    for (std::size_t i = 1; i < tab_xy.size(); ++i) ecrire_ligne("  L" + point(tab_xy[i]));
    ecrire_ligne(contour_ferme ? "  Z\"" : "  \"");
    std::string attributs = contour_ferme ? "   fill=\"rgb(" + rgb(*options.couleur_remplissage) + "\" "
                                          : std::string("  fill=\"none\"");
    attributs += "  stroke=\"rgb(" + rgb(trait) + "\"";
    if (options.pointille) attributs += "  stroke-dasharray=\"" + champ("(I3)", *options.pointille, 3) + ",15\"";
    if (options.opacite) attributs += " stroke-opacity=\"" + opacite(*options.opacite) + "\" ";
    if (contour_ferme && options.opacite_remplissage)
        attributs += " fill-opacity=\"" + opacite(*options.opacite_remplissage) + "\" ";
    attributs += "  stroke-width=\"" + largeur_trait(options.largeur.value_or(2.0)) + "\" />";
    ecrire_ligne(attributs);
}

void UTL_04_ECRIRE_FLECHE_SVG(const UTL_04_POINT& pointe, const UTL_04_COULEUR& couleur_trait,
                              const UTL_04_COULEUR& couleur_remplissage, double angle,
                              const UTL_04_FLECHE_OPTIONS& options) {
    echelle_fleche = options.echelle.value_or(1.0);
    const double k = taille_fleche * echelle_fleche;
    const double a = angle * pi / 180.0;
    const double s = std::sin(a);
    const double c = std::cos(a);
    const UTL_04_POINT base{pointe[0] - k * s, pointe[1] + k * c};
    const UTL_04_POINT p2{base[0] + k * c, base[1] + k * s};
    const UTL_04_POINT p4{base[0] - k * c, base[1] - k * s};
    const UTL_04_CHEMIN_OPTIONS style{.couleur_trait = couleur_trait,
                                      .couleur_remplissage = couleur_remplissage,
                                      .largeur = options.largeur,
                                      .pointille = {},
                                      .opacite = {}};
    UTL_04_CREER_CHEMIN_SVG({pointe, p2, base, p4}, style);
    if (options.longueur) {
        const double l = *options.longueur * echelle_fleche;
        UTL_04_CREER_CHEMIN_SVG({base, {base[0] - l * s, base[1] + l * c}}, style);
    }
}

void UTL_04_ECRIRE_ARC_SVG(const UTL_04_POINT& centre, double angle, const UTL_04_ARC_OPTIONS& options) {
    const UTL_04_COULEUR couleur = options.couleur.value_or(noir);
    largeur_arc = options.largeur.value_or(2.0);
    if (options.echelle) echelle_arc = *options.echelle;
    const double r = rayon_arc * echelle_arc;
    const double b = (180.0 - angle) * pi / 180.0;
    const double cb = std::cos(b);
    const double sb = std::sin(b);
    const UTL_04_POINT p1{centre[0] - r * cb, centre[1] - r * sb};
    const UTL_04_POINT p2{p1[0] - r * sb, p1[1] + r * cb};
    const UTL_04_POINT p3{p2[0] + r * cb, p2[1] + r * sb};
    const auto point = [](const UTL_04_POINT& p) {
        return coordonnee_courte(LOC_X_GLOB(p[0])) + ", " + coordonnee_courte(LOC_Y_GLOB(p[1]));
    };
    ecrire_ligne("  <path d=\"M" + point(p1));
    ecrire_ligne("  Q" + point(p2));
    ecrire_ligne(point(p3));
    ecrire_ligne("  \" fill=\"none\"  stroke=\"rgb(" + rgb(couleur) + "\"  stroke-width=\"" + largeur_trait(largeur_arc) +
                 "\" />");
    const UTL_04_FLECHE_OPTIONS tete{.largeur = largeur_arc, .echelle = echelle_arc, .longueur = {}};
    if (options.fleche_debut.value_or(false)) UTL_04_ECRIRE_FLECHE_SVG(p1, couleur, couleur, -angle - 180.0, tete);
    if (options.fleche_fin.value_or(false)) UTL_04_ECRIRE_FLECHE_SVG(p3, couleur, couleur, -angle - 90.0, tete);
}

void UTL_04_FINALISER_SVG() {
    if (etat.GLB_LEGENDE) LOC_AFFICHER_LEGENDE_SVG();
    ecrire_ligne("</svg>");
}

void UTL_04_CREER_CONTOUR_RECTANGLE_SVG(const UTL_04_POINT& p1, const UTL_04_POINT& p2, const UTL_04_POINT& p3,
                                        const UTL_04_POINT& p4) {
    UTL_04_CREER_LIGNE_SVG(p1, p2);
    UTL_04_CREER_LIGNE_SVG(p2, p3);
    UTL_04_CREER_LIGNE_SVG(p3, p4);
    UTL_04_CREER_LIGNE_SVG(p4, p1);
}

void UTL_04_CREER_TRIANGLE_SVG(const UTL_04_POINT& p1, const UTL_04_POINT& p2, const UTL_04_POINT& p3) {
    UTL_04_CREER_LIGNE_SVG(p1, p2);
    UTL_04_CREER_LIGNE_SVG(p2, p3);
    UTL_04_CREER_LIGNE_SVG(p3, p1);
}

void UTL_04_CREER_CERCLE_SVG(const UTL_04_POINT& centre, double rayon, const UTL_04_FORME_OPTIONS& options) {
    const double r = std::max(LOC_DISTX_GLOB(rayon), LOC_DISTY_GLOB(rayon));
    ecrire_forme("<circle cx='" + coordonnee(LOC_X_GLOB(centre[0])) + "' cy='" + coordonnee(LOC_Y_GLOB(centre[1])) +
                     "' r='" + coordonnee(r) + "'",
                 options);
}

void UTL_04_CREER_RECTANGLE_SVG(const UTL_04_POINT& coin, double largeur, double hauteur,
                                const UTL_04_FORME_OPTIONS& options) {
    ecrire_forme("<rect x='" + coordonnee(LOC_X_GLOB(coin[0])) + "' y='" + coordonnee(LOC_Y_GLOB(coin[1])) +
                     "' width='" + coordonnee(LOC_DISTX_GLOB(largeur)) + "' height='" +
                     coordonnee(LOC_DISTY_GLOB(hauteur)) + "'",
                 options);
}

void UTL_04_LISTE_DEFINITIONS_DEBUT() { ecrire_ligne("<defs> "); }
void UTL_04_LISTE_DEFINITIONS_FIN() { ecrire_ligne(" </defs> "); }
void UTL_04_ENCAPSULER_FIGURE_DEBUT(std::string_view identifiant) {
    ecrire_ligne(" <g id=\"" + sans_blancs(identifiant) + "\"> ");
}
void UTL_04_ENCAPSULER_FIGURE_FIN() { ecrire_ligne(" </g> "); }

void UTL_04_ECRIRE_GROUPE(std::string_view identifiant, double decalage_x, double decalage_y) {
    ecrire_ligne(" <use xlink:href=\"#" + sans_blancs(identifiant) + "\" x=\"" +
                 champ_coordonnee(LOC_DISTX_GLOB(decalage_x), 7, 2) + "\" y=\"" +
                 champ_coordonnee(LOC_DISTY_GLOB(decalage_y), 7, 2) + "\" />");
}

void UTL_04_ECRIRE_GRAPHIQUE_SVG(std::string_view nom_fichier, std::string_view dossier, int unite,
                                 const std::vector<double>& absc, const tableau_2d<double>& tab_donnees,
                                 const std::vector<std::string>& noms, std::optional<bool> echelle_egale) {
    if (echelle_egale) echelle_egale_ecrire = *echelle_egale;
    const std::string chemin(cut(sans_blancs(dossier) + sans_blancs(nom_fichier) + ".svg", longueur_chemin));
    // Points without an abscissa are left out.
    const int n = std::min(tab_donnees.rows(), static_cast<int>(absc.size()));
    const int m = tab_donnees.cols();
    UTL_04_TABLE_POINTS tab_xy(n, 1 + m);
    for (int i = 1; i <= n; ++i) {
        tab_xy(i, 1) = absc[static_cast<std::size_t>(i - 1)];
        for (int k = 1; k <= m; ++k) tab_xy(i, 1 + k) = tab_donnees(i, k);
    }
    UTL_04_TAILLE taille_inclusion{};
    UTL_04_EDITER_GRAPHIQUE_SVG(tab_xy, noms, unite, taille_inclusion, std::nullopt, echelle_egale_ecrire);
    UTL_02_ECRIRE_INCLUSION_OBJET_HTML(rtrim(chemin), taille_inclusion);
}

void UTL_04_EDITER_GRAPHIQUE_SVG(const UTL_04_TABLE_POINTS& tab_xy, const std::vector<std::string>& noms, int unite,
                                 UTL_04_TAILLE& taille_inclusion, std::optional<UTL_04_COULEUR> couleur_fond,
                                 std::optional<bool> echelle_egale) {
    if (echelle_egale) echelle_egale_editer = *echelle_egale;
    const int nb_noms = static_cast<int>(noms.size());
    const int hauteur_legende = 30 * nb_noms;
    UTL_04_PREPARATION_GRAPHE graphe;
    UTL_04_PREPARATION_GRAPHE_SVG(tab_xy, graphe, echelle_egale_editer);
    UTL_04_INITIALISER_FICHIER_DESSIN(unite);
    taille_inclusion = {graphe.taille[0] + 20, graphe.taille[1] + 20 + hauteur_legende};
    UTL_04_INITIALISE_SVG(graphe.taille, graphe.x_min_max, graphe.y_min_max,
                          {.pas_x = graphe.pas_x,
                           .pas_y = graphe.pas_y,
                           .grille = true,
                           .legende = true,
                           .hauteur_legende = hauteur_legende,
                           .axe_x = true,
                           .axe_y = true,
                           .format_x = std::string(rtrim(graphe.format_x)),
                           .format_y = std::string(rtrim(graphe.format_y))});
    UTL_04_ENTETE_SVG(couleur_fond.value_or(blanc));
    const std::vector<UTL_04_COULEUR> couleurs = UTL_04_COULEURS_GRAPHE_SVG(nb_noms);
    UTL_04_CREER_SERIE_SVG(tab_xy, {.noms_legende = &noms, .couleurs_trait = &couleurs, .couleur_remplissage = {},
                                    .largeur = {}});
    UTL_04_FINALISER_SVG();
}

void UTL_04_PREPARATION_GRAPHE_SVG(const UTL_04_TABLE_POINTS& tab_xy, UTL_04_PREPARATION_GRAPHE& graphe,
                                   std::optional<bool> echelle_egale, double* coefficient) {
    if (echelle_egale) echelle_egale_preparation = *echelle_egale;
    graphe.taille = {800, 400};
    constexpr double infini = std::numeric_limits<double>::infinity();
    double x_lo = infini, x_hi = -infini, x_abs = 0.0;
    double y_lo = infini, y_hi = -infini, y_abs = 0.0;
    // Values that are not numbers are passed over.
    for (int i = 1; i <= tab_xy.rows(); ++i)
        for (int j = 1; j <= tab_xy.cols(); ++j) {
            const double v = tab_xy(i, j);
            if (std::isnan(v)) continue;
            double& lo = j == 1 ? x_lo : y_lo;
            double& hi = j == 1 ? x_hi : y_hi;
            double& abs_max = j == 1 ? x_abs : y_abs;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            abs_max = std::max(abs_max, std::abs(v));
        }
    // An empty table or column gives a range around 0, which the set-up opens.
    if (x_lo > x_hi) x_lo = x_hi = 0.0;
    if (y_lo > y_hi) y_lo = y_hi = 0.0;
    const double marge_x = 0.1 * x_abs;
    const double marge_y = 0.1 * y_abs;
    graphe.x_min_max = {x_lo - marge_x, x_hi + marge_x};
    graphe.y_min_max = {y_lo - marge_y, y_hi + marge_y};
    const double dx = graphe.x_min_max[1] - graphe.x_min_max[0];
    const double dy = graphe.y_min_max[1] - graphe.y_min_max[0];
    const auto plafond = [](double v) { return std::isfinite(v) ? static_cast<double>(static_cast<long long>(std::ceil(v))) : 0.0; };
    graphe.pas_x = plafond(dx * 10.0 / 15.0) / 10.0;
    if (dy > 1000.0) graphe.pas_y = plafond(dy / 100.0 / 15.0) * 100.0;
    else if (dy > 100.0) graphe.pas_y = plafond(dy / 10.0 / 15.0) * 10.0;
    else graphe.pas_y = plafond(dy / 15.0);
    if (echelle_egale_preparation) {
        double coef = 0.0;
        if (dy >= dx || std::isnan(dx) || std::isnan(dy)) {
            coef = 400.0 / dy;
        } else {
            coef = 800.0 / dx;
            if (coef * dy > 400.0) coef = 400.0 / dy;
        }
        // A flat table keeps the default picture rather than an infinite one.
        if (std::isfinite(coef * dx) && std::isfinite(coef * dy))
            graphe.taille = {static_cast<int>(coef * dx), static_cast<int>(coef * dy)};
        if (coefficient) *coefficient = coef;
    }
    graphe.format_x = "(F8.1)";
    graphe.format_y = "(G10.3)";
}

std::vector<UTL_04_COULEUR> UTL_04_COULEURS_GRAPHE_SVG(int nb_courbes) {
    static constexpr std::array<UTL_04_COULEUR, 24> palette{{
        {0, 204, 255},   {153, 204, 255}, {255, 105, 105}, {255, 0, 0},     {0, 255, 0},     {153, 204, 0},
        {204, 153, 255}, {128, 0, 128},   {128, 128, 128}, {0, 0, 0},       {0, 204, 255},   {0, 0, 255},
        {255, 153, 0},   {255, 74, 0},    {153, 204, 0},   {168, 78, 20},   {255, 153, 204}, {255, 153, 204},
        {192, 192, 192}, {153, 153, 153}, {234, 187, 14},  {192, 153, 12},  {121, 235, 121}, {0, 255, 0},
    }};
    std::vector<UTL_04_COULEUR> couleurs;
    for (int i = 1; i <= nb_courbes; ++i) couleurs.push_back(palette[static_cast<std::size_t>((i - 1) % 24)]);
    return couleurs;
}

void UTL_04_CREER_SERIE_SVG(const UTL_04_TABLE_POINTS& mat_serie, const UTL_04_SERIE_OPTIONS& options) {
    const int n = mat_serie.rows();
    const int m = mat_serie.cols() - 1;
    // The legend holds 30 entries: curves past them are drawn, not listed.
    etat.GLB_NB_LEGENDE = std::clamp(m, 0, UTL_04_NB_MAX_LEGENDE);
    UTL_04_TAB_XY tab_xy(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) tab_xy[static_cast<std::size_t>(i - 1)][0] = mat_serie(i, 1);
    for (int k = 1; k <= m; ++k) {
        for (int i = 1; i <= n; ++i) tab_xy[static_cast<std::size_t>(i - 1)][1] = mat_serie(i, 1 + k);
        const auto rang = static_cast<std::size_t>(k - 1);
        const UTL_04_COULEUR trait = options.couleurs_trait && rang < options.couleurs_trait->size()
                                         ? (*options.couleurs_trait)[rang]
                                         : noir;
        UTL_04_CREER_CHEMIN_SVG(tab_xy, {.couleur_trait = trait,
                                         .couleur_remplissage = options.couleur_remplissage,
                                         .largeur = options.largeur,
                                         .pointille = {},
                                         .opacite = {}});
        if (options.noms_legende && k <= UTL_04_NB_MAX_LEGENDE) {
            const std::string_view nom =
                rang < options.noms_legende->size() ? std::string_view((*options.noms_legende)[rang]) : "";
            etat.GLB_TAB_LEGENDE[rang] = pad(rtrim(nom), longueur_legende);
            etat.GLB_TAB_COULEUR_LEGENDE[rang] = trait;
        }
    }
}

}  // namespace kob
