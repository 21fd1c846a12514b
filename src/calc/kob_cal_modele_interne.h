// Helpers shared by the files that hand the model to the wall library and
// by the actions step.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kob_cal_calculer.h"

namespace kob::cal_detail {

inline constexpr double PI = 3.141592653589793;
inline constexpr double RAD_EN_DEG = 57.29577951308232;
// Partial factor on tan(phi) and tan(delta) in the seismic design cases.
inline constexpr double GAMMA_PHI_SISMIQUE = 1.25;
inline constexpr int ERR_OPTIMISATION = 1013020;
inline constexpr int ERR_CHOIX_PROGRAMME = 1016010;
// The wall library's codes: an outline meeting itself; too many Culmann
// points on the wall, on the facing.
inline constexpr int ERR_INTERSECTION_KOB = 2300101;
inline constexpr int ERR_NB_PTS_KOB = 2300109;
inline constexpr int ERR_NB_PTS_PAREM = 2300307;

// Design cases 2 and 3.
bool situation_sismique(int cas_calcul);
// atan(tan(x) / 1.25), x and the result in degrees.
double angle_reduit_sismique(double x);
// The rise of a segment of length L at SLOPE (deg) in whole centimetres,
// rounded down, so that its slope stays within SLOPE (a rise L tan SLOPE
// that is a whole centimetre, its arctangent's rounding aside, is kept).
double hauteur_au_plus(double l, double slope);
// Culmann pressure points of a segment of length L: int(N L), at least 2;
// a count past the point caps (or not a number) gives one above them.
int nombre_points_pression(int n_par_metre, double l);
// Culmann points per metre for segments of lengths L whose counts, with FIXES
// points more for the segments without a count, must stay within PLAFOND:
// the data's density, or when the data give none the default lowered until
// the points fit. A density given too large records CODE with a line saying
// the largest that fits; 0 is then returned. Under a search, BORNE gives,
// asked only then, the lengths of the widest wall it may still try: the
// density named holds there too, and the line says so with BORNE's text
// where that wall binds. NOMS, asked only for a facing too long even at 1
// point per metre, names for each segment the dimensions that make it
// ("KOB/SEMELLE/LONGUEUR/TALON 355.00 m"): the stop's second line gives the
// count at 1 point per metre against the cap and names the segments that
// lengthen the facing past it.
struct borne_points {
    std::vector<double> longueurs;
    std::string texte;  // " (semelle jusqu'à Bmax = H + hs = 8.54 m)"
};
int densite_points(std::span<const double> l, int fixes, int plafond, int code, int& ierr,
                   const std::function<std::optional<borne_points>()>& borne = {},
                   const std::function<std::vector<std::string>()>& noms = {});
// The advanced parameters the model needs: Culmann points per metre, the
// impact width and relative abscissa of the head loads, the water's unit
// weight.
struct parametres_avances {
    int points_par_metre = 0;
    double largeur_impact = 0.0;
    double abscisse_impact = 0.0;
    double gamma_w = 0.0;
};
parametres_avances lire_parametres_avances();

// The backfill of the data, phi and delta0 reduced in the seismic cases.
struct remblai {
    double phi = 0.0, gamma = 0.0, gamma_p = 0.0, gamma_d = 0.0, delta0 = 0.0, kp = 0.0, k = 0.0;
};
remblai lire_remblai(int cas_calcul);

// A non-zero library code is recorded (first error wins) and handed to IERR.
bool echec(int code, int& ierr);

// The wall outline of the data and dimensions, with what its configuration
// numbers: outline points given, footing underside, segments in contact with
// the backfill, stem origin and the segment carrying the head of the stem.
struct contour_kob {
    bool kob_te = true;
    bool option = false;  // shear key, or intermediate base point
    KOB_CAL_POINTS X, Y;
    int premier_point = 0;
    int dernier_point = 0;
    int nb_segments_semelle = 0;
    int point_semelle = 0;
    int premier_segment_nature = 0;
    int nb_segments_nature = 0;
    int premier_point_nature = 0;
    int origine_p = 0;
    int origine_q = 0;
    int segment_tete = 0;
};
// The outline's share of dimensions D: its trial set when one of those
// values is given, else its final set. Whatever the set lacks is the data's.
template <class D>
KOB_CAL_DIMENSIONS_KOB_TE dimensions_kob_te(const D& d) {
    if (d.PATIN_ESSAI || d.TALON_ESSAI || d.LARGEUR_SEMELLE_ESSAI)
        return {.PATIN_ESSAI = d.PATIN_ESSAI, .TALON_ESSAI = d.TALON_ESSAI,
                .LARGEUR_SEMELLE_ESSAI = d.LARGEUR_SEMELLE_ESSAI};
    return {.PATIN_FINAL = d.PATIN_FINAL, .TALON_FINAL = d.TALON_FINAL};
}
template <class D>
KOB_CAL_DIMENSIONS_KOB_POIDS dimensions_kob_poids(const D& d) {
    if (d.FRUIT_ESSAI || d.BASE_ESSAI || d.EPAISSEUR_HAUT_ESSAI)
        return {.FRUIT_ESSAI = d.FRUIT_ESSAI, .BASE_ESSAI = d.BASE_ESSAI,
                .EPAISSEUR_HAUT_ESSAI = d.EPAISSEUR_HAUT_ESSAI};
    return {.FRUIT_FINAL = d.FRUIT_FINAL, .BASE_FINAL = d.BASE_FINAL, .EPAISSEUR_HAUT_FINAL = d.EPAISSEUR_HAUT_FINAL};
}

// Reads the wall type and its option and builds the outline; IERR receives
// 1013020 (not recorded) or 1016010 (recorded), else 0.
void construire_contour(const KOB_CAL_DIMENSIONS& d, contour_kob& c, int& ierr);
// A dimension a facing too long names, with its value as the calculation
// takes it: "KOB/SEMELLE/LONGUEUR/TALON 355.00 m".
std::string nom_dimension(std::string_view chemin, double valeur);
// A T-wall's heel rear face of height HT, and the key's height where the
// outline has the key: the dimensions that make the back's last segment.
std::string noms_arriere_talon(const contour_kob& c, double ht);

// The figures of an unstable facing-backfill slip line's stop: the design
// case and combination (and SECTION, the stem section cut, when not empty),
// the line as the engine recorded it, its thrust and bound, then what to
// change, each on a line of its own (line feeds) short enough for the text
// error file to keep it whole. When the engine holds no such line, the case
// and combination and the three things that can be changed. ELU and RANG
// give the combination's limit state and rank, whose loadings name the
// strip the failing wedge carries (rank 0: none named). A seismic case
// names the pass that failed.
//
// The ways out of a stop under a strip are named only once judged again:
// at the failing point, then, with COMBINAISONS, under every combination of
// the case, whose engine input it sets up (the code of its step for
// combination K of the limit state ELU) while the change is applied to
// every engine run.
// The thrust and the bound of a stop, printed with the least number of
// decimals at which they differ (the engine calls a line unstable from a
// part in 1e9 on), at most ten (eight more than the refusals' figures).
std::pair<std::string, std::string> poussee_et_borne(double poussee, double borne);

// A T-wall stem's thickness at ordinate y: linear from its base, at the
// top of the footing (ordinate h_s), to its top, HAUTEUR higher.
inline double epaisseur_voile_te(double e_bas, double e_haut, double hauteur, double h_s, double y) {
    return hauteur != 0.0 ? e_bas + (y - h_s) * (e_haut - e_bas) / hauteur : e_bas;
}

struct combinaisons_du_cas {
    int n_elu = 0, n_els = 0;
    std::function<int(int k, bool elu)> calculer;
};
std::string unstable_line_detail(int cas, int numero, const std::string& titre, std::string_view section = {},
                                 bool elu = true, int rang = 0, const combinaisons_du_cas& combinaisons = {});
// The same for an unstable backfill-backfill line: where it lies, and the
// data segment under it with its slope against the phi the run used (the
// heights that hold are tried after the stop, by a whole run).
std::string backfill_line_detail(int cas, int numero, const std::string& titre, std::string_view section = {});
// Whether the heights a stop would name are being tried: a trial the user
// sees nothing of, its case banner included.
bool essai_des_hauteurs_en_cours();
// A new calculation: no stop met at a stem section yet.
void oublier_arret_de_section();
// Whether the stem's sections get their reinforcement designed: not while a
// whole calculation only tests whether a wall goes through.
bool aciers_dimensionnes();
void dimensionner_aciers(bool oui);

}  // namespace kob::cal_detail
