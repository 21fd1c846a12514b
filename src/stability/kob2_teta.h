// Virtual back of a T-shaped wall: the soil resting on the heel moves with
// the wall, so the earth thrust is taken on a back through the heel end H.
//
// The search tries backs through H rising at THETA above the horizontal
// towards the stem, one per degree from the angle of the first surface point
// up to 90, runs the Culmann engine on each (unfactored backfill, no load,
// the seismic data of the design case) and keeps the angle whose force on
// the vertical through H has the smallest obliquity DELTA, at most phi. DELTA
// is signed: behind a heel the force is about parallel to the ground, so a
// backfill falling away gives a negative obliquity, which stands as found.
// Among equal obliquities the smaller angle wins. The calculation takes the
// thrust on the vertical through H at DELTA, so the angle kept is the best
// one whose vertical back also holds: no unstable slip line under the
// search's conditions, steps along the back, nor at its foot under each set
// of the design case's backfill factors with its loads (both passes of a
// seismic case), the check the full run makes there. When none does, THETA
// = 90 and DELTA the largest of phi, phi - 1, ... down to 0 that holds, or
// phi when none (KOB2_TETA_MATH_AUCUN_DOS_NE_TIENT then says so).
//
// Wall frame (origin at the front bottom corner of the footing, x towards
// the backfill, y up); m and degrees. Wall segment n is the last of the
// footing line, n + 1 the heel's rear face, n + 2 the heel top, whose start
// vertex is H.
//
// Every operation with an error argument clears it on entry. Codes:
// 2400401 (THETA outside [-1e-7, 90 + 1e-7]), 2400402 (no intersection of
// two lines), 2400501 (DELTA outside [-phi - 1e-7, 90 + 1e-7], phi of the
// upstream soil, whose nature is read only for a negative DELTA), signalled
// to the wall library's umbrella family; the wall model's and the engine's
// own codes pass through unchanged.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace kob {

namespace teta {

inline constexpr int ERR_THETA = 2400401;
inline constexpr int ERR_INTERSECTION = 2400402;
inline constexpr int ERR_DELTA = 2400501;

// Search tables: the 60 internal backfill vertices, up to two leading
// points (the wall segment's start and the backfill origin) and one point
// inserted on the vertical through H or beyond the end of the backfill.
inline constexpr int NB_POINTS_REMBLAI = 60;
inline constexpr int NB_POINTS_TETE = 2;
inline constexpr int NB_POINTS_INSERES = 1;
inline constexpr int NB_POINTS_MAX = NB_POINTS_REMBLAI + NB_POINTS_TETE + NB_POINTS_INSERES;

// One table of the search, numbered 1..NB_POINTS_MAX.
class table_points {
public:
    double& operator()(int k) {
        assert(k >= 1 && k <= NB_POINTS_MAX);
        return v_[static_cast<std::size_t>(k - 1)];
    }
    double operator()(int k) const {
        assert(k >= 1 && k <= NB_POINTS_MAX);
        return v_[static_cast<std::size_t>(k - 1)];
    }

private:
    std::array<double, NB_POINTS_MAX> v_{};
};

// The prepared surface: P(1..r) the leading points, then the backfill;
// TTHETA(1..r + i) the candidate angles, TTHETA(r + i) = 90 being the point
// on the vertical through H; P(1..r + j) the whole surface.
struct tables_recherche {
    table_points TTHETA;
    table_points TXSEG;
    table_points TYSEG;
    // For a backfill point P(k), k > r: the internal backfill segment that
    // holds the surface ending at P(k), and the fraction of that segment
    // where this piece of surface starts (1 beyond its end): the loads of
    // the case are read from there.
    std::array<int, NB_POINTS_MAX> SEGMENT{};
    table_points DEBUT;
    int r = 0;
    int i = 0;
    int j = 0;
};

// What the search needs beside the tables.
struct donnees_recherche {
    double x_h = 0.0, y_h = 0.0;  // heel end
    double x_o = 0.0, y_o = 0.0;  // backfill origin
    double delta_w = 0.0;         // obliquity of the wall segment carrying it
    double phi = 0.0, c = 0.0, gamma = 0.0, gamma_d = 0.0;
    double y_w = 0.0, gamma_prime = -1.0;  // gamma' -1: no water zone
    int indicateur = 0;
};

// One trial handed to the engine, in its own frame (origin O_t): the facing
// vertices after O_t (1 for a back meeting the surface, 2 when it meets the
// wall), then the backfill points.
struct essai {
    int type = 1;
    int n_parement = 0;
    int n_points = 0;
    table_points TXPT;
    table_points TYPT;
    double cote_eau = 0.0;  // trial water level
    double y_h = 0.0;       // ordinate of H in the trial frame
};

}  // namespace teta

// Calculation layer.

// THETA := -90 (refused by the reader), DELTA := 90.
void KOB2_TETA_MATH_INITIAL();
void KOB2_TETA_MATH_CREER(double theta, int& ierr);
// Outside the range THETA reads 0 with 2400401.
void KOB2_TETA_MATH_LECTURE(double& theta, int& ierr);
void KOB2_TETA_MATH_CREER_DELTA(double delta, int& ierr);
void KOB2_TETA_MATH_LECTURE_DELTA(double& delta, int& ierr);
// Prepares the surface, runs the search and stores THETA and DELTA. With
// the backfill origin on the heel's rear face no search runs: THETA = 90,
// DELTA = phi. A failure leaves both unchanged.
void KOB2_TETA_MATH_CALCUL(int& ierr);

// Steps of the search.

// The scan over the trial angles. A trial whose engine run leaves 2200403,
// 2200406 or 2200407 in the library's error state is discarded and the
// whole library's error state cleared, and so is a trial whose obliquity
// fails on the vertical back; any other failure ends the scan with its code.
void KOB2_TETA_MATH_DETERMINATION(const teta::tables_recherche& t, const teta::donnees_recherche& d,
                                  double& theta, double& delta, int& ierr);
// Line 1 through (X1, Y1) and (X2, Y2) met by line 2 through (XP, YP) at
// ALPHA degrees (vertical within 1e-7 of +-90). 2400402 for coincident
// points of line 1, parallel lines, two distinct verticals.
void KOB2_TETA_MATH_INTERSECTION_DROITE(double x1, double y1, double x2, double y2, double xp, double yp,
                                        double alpha, double& xi, double& yi, int& ierr);
// Weight of the wedge H, I, P(m) .. P(r + i) between a trial back meeting
// the surface at I and the vertical through H; the part below the water
// level Y_W weighs gamma' instead of gamma.
void KOB2_TETA_MATH_CALCUL_POIDS_SOL(const teta::tables_recherche& t, const teta::donnees_recherche& d, int m,
                                     double x_i, double y_i, double& w);
// Thrust on one trial back: the engine rebuilt from the trial (backfill,
// nature, water, seismic data, facing, no load, results cleared), one run,
// and the global thrust (H_T, V_T) on the trial facing.
void KOB2_TETA_MATH_DETERMINATION_POUSSEE(const teta::essai& e, const teta::donnees_recherche& d, double& h_t,
                                          double& v_t, int& ierr);

// Data layer: each clears its error argument and forwards to its twin.
void KOB2_TETA_GEOM_INITIAL();
void KOB2_TETA_GEOM_CREER(double theta, int& ierr);
void KOB2_TETA_GEOM_LECTURE(double& theta, int& ierr);
void KOB2_TETA_GEOM_CREER_DELTA(double delta, int& ierr);
void KOB2_TETA_GEOM_LECTURE_DELTA(double& delta, int& ierr);
void KOB2_TETA_GEOM_CALCUL(int& ierr);
// Rebuilds the wall model's facing along the line at THETA through H: from
// its top (on the backfill, at the backfill origin, or down the wall line
// to the crossing I) down to H, then down the heel's rear face to the
// underside of the footing. 2400401 for THETA out of range, 2400402 for a
// crossing that cannot be found.
void KOB2_TETA_GEOM_DETERMINATION_PAREMENT(double theta, int& ierr);

// Whether the last search found no back holding: no trial angle nor any
// obliquity of the vertical from phi down to 0 carried the case's loads.
bool KOB2_TETA_MATH_AUCUN_DOS_NE_TIENT();

// Back to the program-start state: THETA = DELTA = 0.
void KOB2_TETA_RESET_ETAT();

}  // namespace kob
