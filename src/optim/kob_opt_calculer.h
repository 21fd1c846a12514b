#pragma once
// Dimension optimisation: the smallest base width or front batter of a
// gravity wall with which every stability criterion of every design case
// holds, found by stepping one dimension and running the calculation driver
// in trial mode at each step.
//
// The four result arrays hold one record per design case, element n - 1 for
// case n; they must hold at least N records. N is the number of design cases
// of the run: 1 (static only) or 3 (with the two seismic cases).
//
// Console only: every trial writes its header and dimension lines, and a
// rejected trial its rejection line. The two entries KOB_OPT_CALCUL_KOB_TE
// and KOB_OPT_CALCUL_KOB_POIDS record a stop at a bound (1013030 to 1013060)
// and write its error lines: the message with the last trial's dimensions,
// then the first check that failed at that trial with its combination,
// computed and admissible values; a stop on the base width gives its bound
// H. A search that could make no trial, its start already at its bound,
// says so with the figures that put it there. A T-wall stop at Bmax, or
// without a trial, leaves what it held (footing_stop_context) for the ways
// out of a stop, which run the other footing searches on the same data and
// write what they find; the stopped search's own records stand. A gravity
// search that finds no soil-reaction solution at the largest batter
// (2400218) says so in its line. Other codes are left for the caller to
// report.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kob_00_obj_types.h"
#include "kob_cal_calculer.h"

namespace kob {

// Codes returned by the searches.
inline constexpr int ERR_OPT_PROGRAMMATION = 1013020;   // N other than 1 or 3, mode unknown
inline constexpr int ERR_OPT_ITERATION_MAX = 1013030;   // 1000 trials without an accepted one
inline constexpr int ERR_OPT_LARGEUR_MAX = 1013040;     // footing width reached H + hs
inline constexpr int ERR_OPT_BASE_MAX = 1013050;        // base width past the wall height
inline constexpr int ERR_OPT_FRUIT_MAX = 1013060;       // batter past 100 %
inline constexpr int ERR_OPT_DIMENSION_TABLEAU = 1003030;  // an array shorter than N

// Gravity-wall optimisation asked by the data (BASE or FRUIT): resets the
// four arrays, the trial counter and IERR, then runs the one search of the
// code and returns its dimensions and error unchanged: FRUIT the batter f
// (%), BASE the base width B and top thickness e (m). Any other code returns
// at once with IERR 0 and f, B and e untouched. THETA and DELTA are those of
// the last calculation run. IERR: 0, 1013030, 1013050, 1013060, or the code
// of a trial's calculation (2400218 only at a batter of 100 % or more).
void KOB_OPT_CALCUL_KOB_POIDS(int N, std::span<KOB_00_TYPE_RESU_EFFORT> TAB_RESULTATS_EFFORTS_ELS,
                              std::span<KOB_00_TYPE_RESU_EFFORT> TAB_RESULTATS_EFFORTS_ELU,
                              std::span<KOB_00_TYPE_RESU_CRITERE> TAB_RESULTATS_CRITERES,
                              std::span<KOB_00_TYPE_RESU_SECTION> TAB_RESULTATS_SECTIONS, double& THETA,
                              double& DELTA, double& fruit, double& base, double& epaisseur_haut, int& ierr);

// One search, from the data values: MODE 1 grows the batter from 0 by 0.5 %
// (base and top thickness of the data), MODE 2 the base from the data's by
// 0.05 m with the top thickness following (batter of the data). It stops at
// the first accepted trial, after 1000 trials, or once the base passed the
// wall height or the batter 100 %; bounds are tested before each step, so the
// last trial may pass one by a step. f, B and e hold the last trial's values
// (the data's when no trial was made).
void KOB_OPT_CALCUL_BASE_FRUIT(int N, int mode, std::span<KOB_00_TYPE_RESU_EFFORT> TAB_RESULTATS_EFFORTS_ELS,
                               std::span<KOB_00_TYPE_RESU_EFFORT> TAB_RESULTATS_EFFORTS_ELU,
                               std::span<KOB_00_TYPE_RESU_CRITERE> TAB_RESULTATS_CRITERES,
                               std::span<KOB_00_TYPE_RESU_SECTION> TAB_RESULTATS_SECTIONS, double& THETA,
                               double& DELTA, double& fruit, double& base, double& epaisseur_haut, int& ierr);

// T-wall optimisation asked by the data (PATIN, TALON or SEMELLE): resets
// the four arrays, the trial counter and IERR, then finds toe P, heel T and
// footing width B (m). PATIN and TALON run one search and return its
// results and error unchanged. SEMELLE grows the heel behind a toe of
// 0.01 m, then trades heel for toe while the footing gets narrower, and
// returns the narrowest footing found (the first among widths equal within
// 1e-7) with its ELS, ELU and criteria arrays; the narrowing stops at a
// wider footing, after the search made with the smallest heel, or at a
// search that finds no footing. Any other code returns at once with IERR 0
// and P, T and B untouched. IERR: 0, 1013030, 1013040, or the code of a
// trial's calculation (2400218 only at a width of H + hs or more).
void KOB_OPT_CALCUL_KOB_TE(int N, std::span<KOB_00_TYPE_RESU_EFFORT> TAB_RESULTATS_EFFORTS_ELS,
                           std::span<KOB_00_TYPE_RESU_EFFORT> TAB_RESULTATS_EFFORTS_ELU,
                           std::span<KOB_00_TYPE_RESU_CRITERE> TAB_RESULTATS_CRITERES,
                           std::span<KOB_00_TYPE_RESU_SECTION> TAB_RESULTATS_SECTIONS, double& THETA, double& DELTA,
                           double& patin, double& talon, double& largeur, int& ierr);

// One T-wall search by steps of 0.05 m. MODE 1 grows the toe from 0 (heel
// of the data); MODE 2 the heel from its key bound or 0 (toe of the data);
// MODE 3 the toe from its key bound or 0 behind the heel handed in (at
// least 0.01 m); MODE 4 the heel from its key bound or 0 behind the toe
// handed in (at least 0.01 m). It stops at the first accepted trial, after
// 1000 trials (1013030), or after the trial at the width H + hs (1013040):
// the step that would pass that bound is cut to it, and a start at the bound
// makes no trial. P, T and B hold the last trial's values (the start values
// when no trial was made).
void KOB_OPT_CALCUL_PATIN_TALON(int N, int mode, std::span<KOB_00_TYPE_RESU_EFFORT> TAB_RESULTATS_EFFORTS_ELS,
                                std::span<KOB_00_TYPE_RESU_EFFORT> TAB_RESULTATS_EFFORTS_ELU,
                                std::span<KOB_00_TYPE_RESU_CRITERE> TAB_RESULTATS_CRITERES,
                                std::span<KOB_00_TYPE_RESU_SECTION> TAB_RESULTATS_SECTIONS, double& THETA,
                                double& DELTA, double& patin, double& talon, double& largeur, int& ierr);

// Whether the search the data ask for ends before its first trial, its
// start already at its bound (a key of 0.15 x Bmax or more, a typed length
// that fills Bmax, a base wider than H): the data alone decide that stop,
// so a run that makes no trial (the recall alone) tells it too. False when
// the data ask no search.
bool KOB_OPT_SANS_ESSAI();

// The trial counter back to 0 (driver between runs, tests).
void KOB_OPT_RESET_ETAT();

// From now on (until the reset), a trial whose checks hold is kept only when
// the whole calculation with its dimensions, sections and their slip lines
// included, goes through with every criterion stable. The searches the data
// ask for run without it, so that a run that ends pays nothing; the driver
// sets it and searches again when the wall found stops its calculation.
void KOB_OPT_CONFIRMER_ESSAIS(bool confirmer);

namespace optim {

// The four result arrays of a search.
struct result_arrays {
    std::span<KOB_00_TYPE_RESU_EFFORT> efforts_els;
    std::span<KOB_00_TYPE_RESU_EFFORT> efforts_elu;
    std::span<KOB_00_TYPE_RESU_CRITERE> criteres;
    std::span<KOB_00_TYPE_RESU_SECTION> sections;
};

enum class trial_outcome { accepted, rejected, discarded, failed };

// Judges one set of trial dimensions (the trial members of DIMENSIONS): runs
// the calculation in trial mode for design cases 1 to N in turn, stopping at
// the first case not satisfied, and accepts the trial when every case holds.
// The static case reads, per combination, SLS bearing and overturning, then
// ULS sliding, bearing and overturning; the seismic cases read ULS sliding,
// seismic bearing and overturning. A case with no combination of a limit
// state it scans is not satisfied. A case without soil-reaction solution
// (2400218) discards the trial and clears the run's error state, unless
// LIMITE (the grown dimension at its bound) makes it a failure. Any other
// code fails the trial, the error state left as the calculation left it. A
// trial that is not FEASIBLE (it breaks a rule of the data) runs nothing,
// its records reset. A rejected trial writes the rejection line. IERR is 0
// unless the outcome is failed.
// CAS_EN_TETE, when given, names the case run first, the others following
// in their order: a scan that wants only the verdict tries first the case
// that failed before. It receives the case that ended the trial, if one did.
// The check then noted need not be the first one in the cases' order.
trial_outcome evaluate_trial(int N, const result_arrays& arrays, double& THETA, double& DELTA,
                             const KOB_CAL_DIMENSIONS& dimensions, bool limite, bool feasible, int& ierr,
                             int* cas_en_tete = nullptr);

// Judges design case CAS alone of the trial of DIMENSIONS, one that
// evaluate_trial judged and that failed another case first: what fails in
// CAS as the trial's record names it (the check with its design case and
// combination, or the calculation's stop by its code, cleared), empty when
// CAS holds. The trial's record stays as evaluate_trial left it. A scan
// comparing toes by what they fail learns so in which cases each fails.
std::string judge_case_alone(const result_arrays& arrays, double& THETA, double& DELTA,
                             const KOB_CAL_DIMENSIONS& dimensions, int cas);

// The first rule of the data that a gravity wall with front batter FRUIT (%)
// and base width BASE (m) breaks, the other dimensions from the data, with
// the readers' comparisons and bounds: 1005350 or 1005360 (rear level
// difference), 1005120 or 1005130 (batter), 1005390 or 1005400 (intermediate
// point), 1005430 (rear segment of the underside steeper than the front one);
// 0 when it breaks none.
int broken_gravity_rule(double fruit, double base);

// The rule of the data's shear key that a T-wall with toe PATIN and heel
// TALON (m) breaks, the other dimensions from the data: 1005280 (key height
// not below 0.15 times the footing width) or 1005300 (key width not below
// the heel); 0 when it breaks none or has no key. Equality within 1e-7
// counts as breaking, since the reader refuses equality and trial lengths
// are sums of steps.
int broken_key_rule(double patin, double talon);

// What the ways out of a stop need of the searches: each search they run
// is one of these, run alone, and only this module keeps the searches'
// state.

// The T-wall data the footing searches start from: the stem height H and
// bottom thickness E, the data's toe P0 and heel T0, the footing thickness
// hs, the shear key, and the least heel, below which the stem's head would
// pass the vertical through the heel's end.
struct footing_data {
    double H = 0, E = 0, p0 = 0, t0 = 0, hs = 0;
    bool beche = false;
    double hk = 0, wk = 0;
    double t_min = 0;
    double b_max() const { return H + hs; }
};
footing_data data_footing();

// The smallest toe or heel a T-wall search tries (m).
inline constexpr double least_length = 0.01;
// The step by which a T-wall search grows a toe or a heel (m).
inline constexpr double length_step = 0.05;

// The heel the first phase of SEMELLE grows from, one length step before
// its first trial: its trials' heels lie on that grid, as do TALON's
// without a key.
double first_phase_start_heel();

// A key not below 0.15 x Bmax, with the reader's tolerance: the key must
// stay below 0.15 times the footing width, so no footing within Bmax keeps
// it and no search tries.
bool key_too_high(const footing_data& d);

// Whether the search of MODE (1 PATIN, 2 TALON, 4 first phase of SEMELLE)
// can try a footing: its start is narrower than Bmax = H + hs, and its
// widest footing keeps the key's rules.
bool search_can_try(int mode);

// Whether TEXT fits on one error line that the text error file does not
// wrap (the file breaks a line wider than its page at a blank).
bool fits_one_error_line(const std::string& text);

// What the last trial of a search was and why it failed, for the stop line:
// a search that ends at its bound says which wall it tried last and what
// kept failing.
struct trial_record {
    std::string dimensions;  // "P = 0.50, T = 3.20, B = 4.10 m"
    std::string echec;       // the first check that failed, or the rule broken
    // A failed check told on two lines where one would not fit: the check and
    // its combination with its title, then the check, the combination's code
    // and the figures.
    std::string echec_combinaison;
    std::string echec_chiffres;
    // That check's figures, calculated and admissible, when a check failed;
    // or those of the stop the trial met, where it is one figure past its
    // bound, told apart by ARRET_CHIFFRE: the stop's code, and the design
    // case and combination they belong to.
    bool chiffres = false;
    double chiffre_calcule = 0, chiffre_admissible = 0;
    std::string arret_chiffre;
    // The whole calculation of a trial whose checks held stopped: its lines.
    std::vector<std::string> arret;
    // Where a search that stops there stands: "B = 2.56 m" for the base
    // search, else the dimensions.
    std::string position;
    bool calcule = false;  // the trial reached the calculation
    // The code of that stop when no footing changes it (a slip line of the
    // backfill alone, any stop at a stem section, the soil's inertia F past
    // its bound whatever the width); 0 otherwise.
    int arret_hors_semelle = 0;
    // The trial's dimensions as named, when it met such a stop.
    KOB_CAL_DIMENSIONS finales;
    // The check the trial failed before its whole calculation met that stop,
    // with its combination and figures; empty when its checks held.
    std::string echec_avant_arret;
    // The trial is the wall as the data type it.
    bool tel_que_tape = false;
};

// What one search run alone found, or why not.
struct search_outcome {
    std::string_view nom;
    bool trouve = false;
    double patin = 0, talon = 0, largeur = 0;  // m, its footing or its widest
    double base = 0, epaisseur_haut = 0;       // m, a gravity wall's base and top
    std::string echec_essai;                   // its last trial, when it made one
    std::string echec;                         // what failed there, or why no trial
    // A search stopped before its bound by a trial's stop of the
    // calculation: where, and the stop's lines.
    std::string arret_position;
    std::vector<std::string> arret;
    // That stop is one no footing changes: the other footings would meet it.
    bool hors_semelle = false;
    // The wall that met it, its dimensions as named.
    KOB_CAL_DIMENSIONS finales_arret;
    // The check that wall already failed, told before the stop.
    std::string echec_avant_arret;
};

// The body of a search run alone: it fills the arrays, the outcome's
// dimensions and IERR (0 when it found a wall).
using search_body = std::function<void(const result_arrays& arrays, search_outcome& outcome, int& ierr)>;

// Runs SEARCH, named NAME in the lines, on the same data with arrays, trial
// counter and error state of its own, every trial confirmed by the whole
// calculation with the dimensions as named, the console muted and the
// trials' error lines kept back. A trial whose whole calculation meets a
// stop that no footing changes ends the search there. Where it finds
// nothing, the outcome says why: its last calculated trial and the check
// that failed there, the calculation's stop that ended it (where and its
// lines, without their head), or that it made no trial. The run's recorded
// error and the searches' state (counter, last trials, the data's search)
// are put back.
search_outcome run_alone(std::string_view name, int N, const search_body& search);

// One footing search of CODE (PATIN, TALON or SEMELLE) from the data, as
// KOB_OPT_CALCUL_KOB_TE runs it, without its stop lines: toe P, heel T and
// width B (m) of the footing found or of the last trial; IERR as that entry
// returns it. Meant for run_alone.
void search_footing(int code, int N, const result_arrays& arrays, double& THETA, double& DELTA, double& patin,
                    double& talon, double& largeur, int& ierr);

// A T-wall trial of a scan run alone: counted, and noted as the last trial
// with toe PATIN, heel TALON and width LARGEUR (m).
void begin_te_trial(double patin, double talon, double largeur);
// Why the last trial noted failed, where no check of a combination says it.
void note_trial_failure(std::string reason);
// The last trial noted stopped the calculation on CODE and the scan goes on:
// noted as its failure, the error cleared and the trial's error lines
// dropped, so that a stop ending the scan later is told with its own alone.
void pass_trial_stop(int code);
// The last trial noted.
trial_record current_trial();
// Whether the whole calculation of the trial of DIMENSIONS, every case run
// past the checks that fail, meets a stop at a stem section, or one whose
// figures owe nothing to the footing (the soil's inertia F past its bound),
// one that no footing changes: its code, noted as that trial's stop with its lines;
// else 0, the trial's record as it was, and BACKFILL_LINE, when given, says
// whether it stopped on a backfill's own slip line met elsewhere (behind the
// heel, where another heel may get past it). Every footing meets a stop at
// a stem section, or such figures, so one trial tells it for a whole scan.
int stop_no_footing_changes(int N, const KOB_CAL_DIMENSIONS& dimensions, bool* backfill_line = nullptr);
// A scan told by TRIAL, one of its trials, rather than by its last one.
void tell_by_trial(const trial_record& trial);

// The search the data ask for, run again on the data as they now read (a
// way being tried), as the user's run with that change typed makes it: its
// own arrays, trial counter and state, its lines kept in LINES (without
// their head) and nothing written; every trial confirmed by the whole
// calculation when CONFIRM (the run's second search, after its kept wall
// was discarded). Its code, 0 when it kept a wall, whose dimensions as the
// search keeps them (the user's run calculates those) are in KEPT. The run's error and the module's state are
// put back.
int run_data_search(int N, bool confirm, KOB_CAL_DIMENSIONS& kept, std::vector<std::string>& lines);

// After the search the data ask for ended on CODE, a stop of its last
// trial's calculation, the lines of that stop, unless already written: where
// that trial is not the wall as typed, its first line says which trial met
// it ("FRUIT s'arrête à f = 0.50 %, B = 2.59 m : <its first line>"; where
// that does not fit one line, with the stop's title alone, its case on the
// next line), since its figures and ways are that trial's.
void write_stop_at_trial(int code);

// After KOB_OPT_CALCUL_KOB_TE stopped at Bmax or without a trial, its stop
// lines written: what the stopped search held while it grew (the line
// before the other searches' findings). Empty after any other outcome, or
// where the key's height is the cause.
std::string footing_stop_context();

// The search the data ask for, as the stop lines name it (PATIN, TALON,
// SEMELLE, BASE or FRUIT), from the last optimisation started; empty when
// none.
std::string_view data_search_name();

// A searched dimension as a search keeps it: its steps' sum without the
// rounding error the additions left (below 1e-9 m or %), so that the figure
// printed reads back as the value calculated.
double kept_value(double x);

// A dimension a search keeps, searched or typed, as its lines print it: all
// its decimals, three at least (0.8125, 1.050, 0.193332).
std::string kept_figure(double x);

// The four lines of the trial header of trial COUNTER: an empty line, 90
// "#", the translated title followed by the counter in 5 columns (5 "*" past
// 99999), 90 "#".
std::vector<std::string> trial_header(int counter);

// A dimension line: the translated LABEL, trimmed, then VALUE in 7
// characters (a blank and F6.2).
std::string dimension_line(std::string_view label, double value);

}  // namespace optim

}  // namespace kob
