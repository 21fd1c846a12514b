#pragma once
// Calculation of one design case: the data handed to the wall library, the
// actions and criteria of every combination, the result records and the
// internal forces of the calculation sections.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kob2_stabi.h"
#include "kob_00_obj_types.h"
#include "kob_ab_donnees.h"

// ---- Driver and model hand-over ------------------------------------------
#include <array>
#include <cassert>

#include "kob_00_obj_types.h"

namespace kob {

// Trial (ESSAI) and final (FINAL) dimensions of the optimisation; each one
// present replaces the data's value where the wall outline is built. Lengths
// in m, batters in %.
struct KOB_CAL_DIMENSIONS {
    std::optional<double> PATIN_ESSAI{};
    std::optional<double> TALON_ESSAI{};
    std::optional<double> LARGEUR_SEMELLE_ESSAI{};
    std::optional<double> FRUIT_ESSAI{};
    std::optional<double> BASE_ESSAI{};
    std::optional<double> EPAISSEUR_HAUT_ESSAI{};
    std::optional<double> PATIN_FINAL{};
    std::optional<double> TALON_FINAL{};
    std::optional<double> FRUIT_FINAL{};
    std::optional<double> BASE_FINAL{};
    std::optional<double> EPAISSEUR_HAUT_FINAL{};
    // Trial dimensions of a search the data did not ask for, run on a stop
    // to find what to change: a trial all the same.
    bool RECHERCHE_HORS_DONNEES = false;
};

// The T-wall's and the gravity wall's share of those dimensions.
struct KOB_CAL_DIMENSIONS_KOB_TE {
    std::optional<double> PATIN_ESSAI{};
    std::optional<double> TALON_ESSAI{};
    std::optional<double> LARGEUR_SEMELLE_ESSAI{};
    std::optional<double> PATIN_FINAL{};
    std::optional<double> TALON_FINAL{};
};
struct KOB_CAL_DIMENSIONS_KOB_POIDS {
    std::optional<double> FRUIT_ESSAI{};
    std::optional<double> BASE_ESSAI{};
    std::optional<double> EPAISSEUR_HAUT_ESSAI{};
    std::optional<double> FRUIT_FINAL{};
    std::optional<double> BASE_FINAL{};
    std::optional<double> EPAISSEUR_HAUT_FINAL{};
};

// One coordinate of the wall outline's corner points, numbered 1 to 10 (m,
// wall frame: origin at the front bottom corner, x towards the backfill).
class KOB_CAL_POINTS {
public:
    static constexpr int NB_POINTS = 10;
    double& operator()(int i) {
        assert(i >= 1 && i <= NB_POINTS);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    double operator()(int i) const {
        assert(i >= 1 && i <= NB_POINTS);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    // Point I and the ones after it, for operations taking a run of points.
    const double* a_partir_de(int i) const {
        assert(i >= 1 && i <= NB_POINTS);
        return v_.data() + (i - 1);
    }

private:
    std::array<double, NB_POINTS> v_{};
};

// One design case CAS_CALCUL (1 static, 2 seismic with ascending vertical
// acceleration, 3 descending; any other value is static), from a
// re-initialised wall library to the four result records, reset on entry.
// THETA and DELTA receive the angles of the virtual back (deg). IERR ends as
// 0 or the code that ended the case: a code left in the kernel's error
// state, the wall library's families or the section library's trace ends the
// case, recorded. Given while the data ask for an optimisation, trial
// dimensions make it a trial, which stops after the stability criteria.
void KOB_CAL_CALCUL(int CAS_CALCUL, KOB_00_TYPE_RESU_EFFORT& efforts_els, KOB_00_TYPE_RESU_EFFORT& efforts_elu,
                    KOB_00_TYPE_RESU_CRITERE& criteres, KOB_00_TYPE_RESU_SECTION& sections, double& THETA,
                    double& DELTA, int& ierr, const KOB_CAL_DIMENSIONS& dimensions = {});

// Refusals that the data alone decide, for design cases 1 to NOMBRE_CAS,
// before any is computed: bars that do not fit the thinnest section, the
// upstream water over the backfill, kh beyond phi'd, a backfill segment
// steeper than the limit of a case's Culmann runs (phi, or phi'd - theta in
// the seismic cases), and an undrained strength the criteria need but the
// data leave at 0. Every check runs: the lines of each refusal (the element,
// the limit and how it is made, its way) are written in the checks' order.
// IERR receives the first refusal's code, recorded as written, else 0.
void KOB_CAL_REFUS_DONNEES(int nombre_cas, int& ierr);

// The least heel of a T-wall (m), from the data: the heel whose end lies on
// the vertical through the back of the stem's head, FRUITAVANT x HAUTEUR /
// 100 + EPAISSEUR/HAUT - EPAISSEUR/BAS (HAUTEUR the stem's, above the
// footing). 0 or below where the head stands over the footing's stem part.
// FIGURE is it as printed, exact for the data as typed; CALCUL how it is
// made, with the data's figures.
struct KOB_CAL_TALON_MINIMAL_T {
    double valeur = 0.0;
    std::string figure;
    std::string calcul;
};
KOB_CAL_TALON_MINIMAL_T KOB_CAL_TALON_MINIMAL();

// A T-wall's heel shorter than its least (beyond the geometric tolerance:
// typed equal, it is accepted): 1005180 recorded in IERR, its lines written
// (the heel against the least heel, and how that is made). Nothing for a
// gravity wall.
void KOB_CAL_REFUS_TALON(int& ierr);

// The whole calculation the user would run with FINALES typed, writing
// nothing: the data checks where CONTROLES_DES_DONNEES (data changed since
// the run's own checks), then cases 1 to NOMBRE_CAS, the stem's sections and
// their slip lines included, the console muted and every error line, the
// stop's own included, kept in LIGNES. After each case that goes through,
// CAS_TIENT (the case and its criteria), when given, may end it. Without
// ACIERS the T-wall's sections get their forces but no reinforcement design,
// which a caller judging only stops and criteria never reads. True when
// every case went through and held; IERR the code of a stop, left recorded
// for the caller.
bool KOB_CAL_CALCUL_MUET(int nombre_cas, const KOB_CAL_DIMENSIONS& finales, bool controles_des_donnees,
                         std::vector<std::string>& lignes, int& ierr,
                         const std::function<bool(int cas, const KOB_00_TYPE_RESU_CRITERE& criteres)>& cas_tient = {},
                         bool aciers = true);

// Whether CODE, the stop of the last calculation, is one that no footing
// changes: an unstable slip line of the backfill alone, or any stop met at a
// T-wall's stem section (a facing-backfill slip line above the cut, say). No
// footing search cures it; the stop's own ways do.
bool KOB_CAL_ARRET_HORS_SEMELLE(int code);
// Whether CODE, the stop of the last calculation, was met at a T-wall's stem
// section: of those stops, the ones that owe nothing to the footing's
// length, whatever the slip line.
bool KOB_CAL_ARRET_AU_VOILE(int code);

namespace calc {

// A falling segment of the data's backfill steeper than the run's least
// angle (phi, phi'd with seismic cases): its rank (from 0) and the height
// (m, negative) that brings it to that angle, rounded towards level to the
// centimetre.
struct segment_at_limit_angle {
    std::size_t rang = 0;
    double hauteur = 0;
};
// Every such segment of the backfill of segment lengths LONGUEURS and
// heights HAUTEURS (m), in their order.
std::vector<segment_at_limit_angle> segments_past_limit_angle(const std::vector<double>& longueurs,
                                                              const std::vector<double>& hauteurs);

// The first line of a stop told after a way's "puis" from its error lines
// LIGNES (without their head): a stop told by its title alone (a slip
// line) carries its case, section or point, the line after it, so that it
// never reads as the stop the way follows; so does a stop told after the
// search's trial that met it ("FRUIT s'arrête à ... : <title>"). Empty
// LIGNES: CODE's message.
std::string stop_as_then(int code, const std::vector<std::string>& lignes);

// While set, a stop met searches no way out of its own and its detail
// tells where it happened only: a way being tried. Returns the previous
// setting.
bool trying_a_way(bool oui);

// The whole calculation the user would run with the data's trial values
// (kob_ab_donnees) as set, the wall of dimensions FINALES: the data checks,
// then cases 1 to NOMBRE_CAS, sections included but not their
// reinforcement, writing nothing; a stop met there searches no way out of
// its own. True when every case goes through, else IERR the code it stopped
// on (left recorded), PREMIERE that stop as a "puis" line tells it
// (stop_as_then) and CAS_ARRET the case that stopped (1 at a data refusal).
bool holds_in_trial(int nombre_cas, const KOB_CAL_DIMENSIONS& finales, int& ierr, std::string& premiere,
                    int& cas_arret);

// A way out of an unstable facing-backfill slip line that its stop named: a
// strip's start (the strip SURCHARGE of the loading CHARGEMENT, of rank RANG,
// from VALEUR m), DELTA0 (VALEUR deg), or another (TEXTE).
struct point_way {
    // A strip's start, DELTA0, a backfill segment's height (VALEUR, segment
    // RANG from 1), or a way told by its text alone.
    enum class kind { debut, delta0, hauteur, autre };
    kind genre = kind::autre;
    int rang = 0, chargement = 0, surcharge = 0;
    double valeur = 0.0;
    std::string texte;
};
// The last such stop of a calculation (not of a trial): its case, its
// detail as recorded, and what the detail is made of, so that it can be
// told again with fewer ways.
struct point_ways_found {
    int cas = 0;
    std::string detail, avant, delta_au_dela, sinon;
    std::vector<point_way> issues;
};
const point_ways_found& last_point_ways();
// The stop's detail F naming the ways ISSUES only.
std::string point_ways_detail(const point_ways_found& f, const std::vector<point_way>& issues);
// A way as the data element to type: "ABSCISSEDEBUT 0.00 m (chargement 2,
// surcharge 3)", "DELTA0 6.00°".
std::string point_way_text(const point_way& w);

}  // namespace calc

// The obliquity (deg) of the thrust on a T-wall's heel rear face, below the
// virtual back's cut: the wall's own DELTA0, at its design value in the
// seismic design cases.
double KOB_CAL_OBLIQUITE_FACE_TALON(int CAS_CALCUL);

// Every object of the wall library back to its initial state, the store of
// the seismic thrust increment included. Never fails.
void KOB_CAL_INIT();

// Outline of a T-wall from the data and the dimensions given: points 1 to 10
// (front top of the key, front bottom of the key, rear bottom of the heel or
// key, rear top of the heel, back of the stem's foot and top, front of the
// stem's top and foot, front top of the toe, origin). IERR is cleared, or
// 1013020 (not recorded, points untouched) when a trial footing width is
// not toe + stem bottom thickness + heel within 1e-7.
void KOB_CAL_COORDONNEES_KOB_TE(KOB_CAL_POINTS& X, KOB_CAL_POINTS& Y, int& ierr,
                                const KOB_CAL_DIMENSIONS_KOB_TE& dimensions = {});
// Outline of a gravity wall: points 1 to 5 (intermediate base point, rear
// bottom, rear top, front top, origin), points 6 to 10 at (0, 0).
void KOB_CAL_COORDONNEES_KOB_POIDS(KOB_CAL_POINTS& X, KOB_CAL_POINTS& Y,
                                   const KOB_CAL_DIMENSIONS_KOB_POIDS& dimensions = {});

// The wall, its footing, the soils and the water given to the wall library.
// IERR is not cleared on entry; it receives the first failing library code
// (recorded), 1016010 for an unknown wall type (recorded) or 1013020 (not
// recorded).
void KOB_CAL_PROFIL_KOB_ET_TERRE(int CAS_CALCUL, int& ierr, const KOB_CAL_DIMENSIONS& dimensions = {});

// The loads, combinations and partial factors, the stability parameters,
// safety factors and seismic effect, then the virtual back (T-wall) or the
// facing (gravity wall), whose angles go to THETA and DELTA (kept when the
// operation ends earlier). IERR is cleared on entry; codes as above, plus
// 1011260 and 1011270 (recorded) for a combination type that does not fit
// its limit state.
void KOB_CAL_CHARGE_ET_PONDERATION(int CAS_CALCUL, double& THETA, double& DELTA, int& ierr,
                                   const KOB_CAL_DIMENSIONS& dimensions = {});

}  // namespace kob


// ---- Actions, criteria and result records --------------------------------

namespace kob {

// Actions, resultants and stability criteria of every combination of design
// case CAS_CALCUL (1 static, 2 and 3 seismic: seismic ULS combinations only,
// no SLS one), on the wall library loaded by the earlier steps, packed into
// the three records. The records are reset on entry and filled only when
// every step succeeds. Outside trial mode the progress lines go to the
// console and a ULS or SLS resultant with a positive moment about A, or
// pressing the footing behind its rear edge, stops the calculation with
// 1003080 and the combination's title on the error line (the rear edge's
// with a second line naming the footing's and head's dimensions). IERR: 0; a wall-library code (recorded); 1013020 (trial footing
// width) or 1016010 (wall type); the run's first code after 1003080. An
// action the library has not computed is recorded (1016040 to 1016140)
// with IERR left 0.
void KOB_CAL_EFFORTS(int CAS_CALCUL, bool MODE_ESSAI, KOB_00_TYPE_RESU_EFFORT& efforts_els,
                     KOB_00_TYPE_RESU_EFFORT& efforts_elu, KOB_00_TYPE_RESU_CRITERE& criteres, int& ierr,
                     const KOB_CAL_DIMENSIONS& dimensions = {});

namespace calc {

// One force set in the wall frame: H, V, moment about A, moment about O.
struct force_set {
    double h = 0.0;
    double v = 0.0;
    double m = 0.0;
    double m_o = 0.0;
};

// Point O, the middle of the base: (B/2, 0) for a T-wall, B the footing
// width; (B/2, y/2) for a gravity wall, (B, y) its rear bottom corner.
struct point_o {
    double x = 0.0;
    double y = 0.0;
};

// Moment about O of (H, V, M about A): M - x_O V + y_O H.
double moment_about_o(const point_o& o, double h, double v, double m);
// The set (H, V, M) with its moment about O.
force_set with_moment_about_o(const point_o& o, double h, double v, double m);

// Point O of the wall the data describe, with DIMENSIONS in place of the
// data's. Returns 0, 1013020 (a trial footing width other than toe + stem
// bottom + heel, not recorded) or 1016010 (a wall type other than T-wall
// and gravity wall).
int base_point_o(const KOB_CAL_DIMENSIONS& dimensions, point_o& o);

// The data's factors of combination I of a limit state: the seismic ULS
// ones in design cases 2 and 3. Read without error argument: a factor out
// of range is recorded in the run's error state.
GAMMAS_COMBINAISON combination_factors(int cas, bool elu, int i);

// What one limit state's combinations give, element i - 1 for rank i.
struct combination_results {
    std::vector<int> numero{};
    std::vector<int> type{};
    std::vector<std::string> titre{};
    std::vector<force_set> poussee_sol_amont{};  // upstream earth thrust, weighted
    std::vector<force_set> poussee_sol_aval{};   // downstream earth reaction, weighted
    std::vector<force_set> resultante{};         // weighted resultant, gamma_S3 included
    std::vector<valeurs_critere> critere{};
    std::vector<valeurs_seisme> seisme{};        // ULS only
    // Verdicts: bearing, sliding, overturning, seismic bearing (ULS only).
    std::vector<std::array<bool, 4>> valide{};

    combination_results() = default;
    // N combinations (none when N < 1), every value at its default.
    explicit combination_results(int n);
    int count() const { return static_cast<int>(numero.size()); }
};

// Everything the actions step has read for one design case. The actions
// that do not depend on the combination are held unweighted; the loadings
// by loading number, 1 to nA upstream backfill then nA + 1 to nA + nT stem
// head, element k - 1 for number k.
struct situation_results {
    int cas = 1;
    int n_amont = 0;  // nA
    int n_tete = 0;   // nT
    combination_results elu{};
    combination_results els{};
    force_set poussee_eau_amont{};
    force_set poussee_eau_aval{};
    force_set poussee_eau_semelle{};  // uplift, divided by its water factor
    force_set poids_sol_terres_amont{};
    force_set poids_sol_eau_amont{};
    force_set poids_sol_terres_aval{};
    force_set poids_sol_eau_aval{};
    force_set poids_kob{};
    force_set action_charge_aval{};
    std::array<force_set, max_chargements> chgmt_rmb_amont{};
    std::array<force_set, max_chargements> chgmt_tete_voile{};
};

// Packs RESULTS into the SLS forces, ULS forces and criteria records, which
// it replaces whole: per combination i the factors of the data's combination
// i (seismic ULS ones in design cases 2 and 3), each action times gamma_S3
// and its own factor, the thrust and reaction times gamma_S3 only, the
// resultant as it is; every record with the title, number and type of its
// combination. Reads no wall-library value; never fails.
void pack_result_records(const situation_results& results, KOB_00_TYPE_RESU_EFFORT& efforts_els,
                         KOB_00_TYPE_RESU_EFFORT& efforts_elu, KOB_00_TYPE_RESU_CRITERE& criteres);

// The design case as the console and the log name it (French key of the
// translation table): "Cas statique", "Séisme ascendant", "Séisme descendant".
std::string_view case_name(int cas);
// "combinaison n° NUMERO (TITRE)" in the run's language, the title's
// trailing blanks dropped, without parentheses when it is blank.
std::string combination_name(int numero, std::string_view titre);
// When the engine's last stop is its step bound along the backfill, puts the
// design case CAS and WHAT (a combination, or the search it ran) in front of
// the point the stop names.
void name_step_bound_stop(int cas, std::string_view what);

}  // namespace calc

}  // namespace kob

// ---- Calculation sections -------------------------------------------------
#include "kob_00_obj_types.h"

namespace kob {

// Internal forces of every calculation section of design case SITUATION (1
// static, 2 and 3 seismic: no SLS records), one record per (combination,
// section) with the forces, ordinate, thickness, width and the combination's
// title, number and type; the T-wall sections are then reinforced. FRUIT and
// BASE are a gravity wall's optimised batter (%) and base width (m); a new
// base width shifts the top thickness by the same change. Sets the
// reinforceable flag true first. Any failure is recorded in the run's state,
// returned in IERR and leaves RESU_SECTION empty: a head load whose diffused
// area is 0 gives 2300610, head-load actions never computed 1016130.
void KOB_CAL_EFFORTS_INTERNE_SECTION(int situation, KOB_00_TYPE_RESU_SECTION& resu_section,
                                     std::optional<double> fruit, std::optional<double> base, int& ierr);

}  // namespace kob
