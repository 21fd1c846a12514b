// Stability of the Culmann backfill by itself: for every vertex of the
// surface (the pole) and every point a straight slip line from it reaches
// inside the soil, would the wedge above that line slide under its weight,
// its seismic inertia and its loads, against friction and cohesion?
//
// Backfill segment n_r + 1 is the infinite one (abscissae from its start),
// vertex n_r + 1 the end of segment n_r. Operations stop at the first failed
// check with the code in IERR, signalled to the engine's family: 2200101 for a
// backfill segment or pole, 2200201 for a facing segment, 2200402 parallel
// lines (in either direction).
#pragma once

#include <array>

#include "kob_cullman1.h"

namespace kob {

using KOB_CULL3_TAB_POLY = std::array<double, 4>;  // constant term first

// Studies every pole in turn; IERR 0, or 2200407 when the backfill is
// unstable, the slip line then recorded in the family (state 0). While the
// engine's runs are reused, a pole whose study did not read the facing gives
// its outcome again, without a new study, while the backfill and loads stay
// those of the study before.
void KOB_CULL3_MATH_STABILITE_REMBLAI(int& ierr);
// Forgets those outcomes (the engine's reset).
void KOB_CULL3_FORGET_POLES();
// The poles from PREMIER on are known to hold: the caller checked a backfill
// holding every slip line from them, with no facing to cut any. Their study
// is skipped until this is called with 0 (none known, the default).
void KOB_CULL3_POLES_TENUS_DES(int premier);
// Checking (off by default, for the tests): the poles known to hold are
// studied all the same, and each found unstable or failing is counted. The
// counts start again when the check is switched.
struct KOB_CULL3_POLES_TENUS_COMPTES {
    long sautes = 0;     // pole studies skipped
    long desaccords = 0;  // of which the study found a line or a code
};
void KOB_CULL3_VERIFIER_POLES_TENUS(bool on);
KOB_CULL3_POLES_TENUS_COMPTES KOB_CULL3_POLES_TENUS_COMPTES_ACTUELS();
// Every target segment seen from pole V; clears IERR, 2200407 when unstable.
void KOB_CULL3_MATH_STABILITE_SEGMENT_REMBLAI(int v, int& ierr);
// Vertices seen from pole V: entries 1..n_r + 1 the backfill vertices (the
// pole's own with R 0 and its segment's slope), then the facing ends.
void KOB_CULL3_MATH_CALCUL_RN_OMEGAN_REMBLAI(int v, KOB_CULL1_TAB_SOMMETS& trn, KOB_CULL1_TAB_SOMMETS& tomgn,
                                            int& ierr);
// Part [A, B] of segment K reached from pole V inside the soil; K moves on
// past hidden segments, K > n_r + 1 when nothing further is visible.
void KOB_CULL3_MATH_VALIDITE_GEOMETRIQUE_REMBLAI(int v, const KOB_CULL1_TAB_SOMMETS& trn,
                                                const KOB_CULL1_TAB_SOMMETS& tomgn, int& k, double& a,
                                                double& b, int& ierr);
// Sign study of the sliding polynomials of (V, K) on [A, B] (B = -1: no
// bound); R, OMEGA those of the start vertex of K seen from V.
void KOB_CULL3_MATH_ETUDE_STABILITE(int v, double r, double omega, int k, double a, double b, int& instable,
                                    double& t_star, int& ierr);
// Sliding indicators of the wedge from pole V to the point at t on segment
// K: P1 > 0 it slides towards -x, P2 > 0 towards +x.
void KOB_CULL3_MATH_DETERMINATION_POLYNOME_REMBLAI(int v, double r, double omega, int k, int& deg1,
                                                   KOB_CULL3_TAB_POLY& p1, int& deg2, KOB_CULL3_TAB_POLY& p2,
                                                   int& ierr);
// Area between the surface and the chord from vertex V to vertex K.
void KOB_CULL3_MATH_CALCUL_SURFACE_REMBLAI_REMBLAI(int v, int k, double& surface, int& ierr);
void KOB_CULL3_MATH_INTERSECTION_DROITE_REMBLAI_REMBLAI(int j, double t, double theta, int k, double& abscisse,
                                                        int& ierr);
void KOB_CULL3_MATH_DISTANCE_POINT_REMBLAI_REMBLAI(int j1, double t1, int j2, double t2, double& distance,
                                                   int& ierr);
void KOB_CULL3_MATH_OMEGA_REMBLAI_REMBLAI(int j1, double t1, int j2, double t2, double& omega, int& ierr);
void KOB_CULL3_MATH_DISTANCE_POINT_REMBLAI_PAREMENT(int j, double t, int i, double s, double& distance,
                                                    int& ierr);
void KOB_CULL3_MATH_OMEGA_REMBLAI_PAREMENT(int j, double t, int i, double s, double& omega, int& ierr);

}  // namespace kob
