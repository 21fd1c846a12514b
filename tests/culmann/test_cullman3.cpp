// Stability of the backfill by itself, against the planar-wedge closed forms
// of a slope: a cohesionless face steeper than phi slides along the line at
// phi from its crest; a cohesive slope stands up to Culmann's critical height.
#include <algorithm>
#include <cmath>
#include <string>

#include "culmann_fixture.h"
#include "kob_cullman3.h"
#include "kob_cullman_cache.h"
#include "kob_err_cullman.h"
#include "kob_parmnt.h"

namespace {

using namespace culmann_test;


class Stability : public Culmann {
protected:
    static int study() {
        int ierr = 0;
        kob::KOB_CULL3_MATH_STABILITE_REMBLAI(ierr);
        return ierr;
    }
};

TEST_F(Stability, FaceSteeperThanPhiSlidesAlongTheLineAtPhi) {
    ASSERT_EQ(add_facing({{0.0, -3.0}}), 0);
    ASSERT_EQ(add_backfill({{1.0, 0.0}, {1.72794, -2.0}, {4.0, -2.0}}), 0);
    ASSERT_EQ(set_nature(30.0, 0.0, 20.0, 18.0), 0);
    EXPECT_EQ(study(), 2200407);
    int etat = -1, n1 = 0, n2 = 0;
    double t1 = -1.0, t2 = -1.0;
    kob::KOB_ERR_CULLMAN_LECTURE_LIGNE_INSTABLE(etat, n1, t1, n2, t2);
    EXPECT_EQ(etat, 0);
    EXPECT_EQ(n1, 1);
    EXPECT_EQ(t1, 0.0);
    EXPECT_EQ(n2, 2);
    // From the origin, the line at -phi meets the face (1, 0) + t (cos b, sin b).
    double l = 0, beta = 0;
    int ierr = 0;
    kob::KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(2, l, beta, ierr);
    const double tan_phi = std::tan(rad(30.0));
    EXPECT_NEAR(t2, tan_phi / (-std::sin(rad(beta)) - tan_phi * std::cos(rad(beta))), 1e-9);
    EXPECT_NEAR(t2, 0.777862, 1e-6);

    // The sliding indicator towards +x at t = 1.5: the wedge's weight times
    // its lever against the line at phi.
    int d1 = 0, d2 = 0;
    kob::KOB_CULL3_TAB_POLY p1{}, p2{};
    kob::KOB_CULL3_MATH_DETERMINATION_POLYNOME_REMBLAI(1, 1.0, 0.0, 2, d1, p1, d2, p2, ierr);
    ASSERT_EQ(ierr, 0);
    double value = 0.0;
    kob::KOB_CULLM_MATH_IMAGE_POLYNOME(0, d2, p2, 1.5, value, ierr);
    EXPECT_NEAR(value, 6.54282, 1e-5);
    EXPECT_EQ(d2, 2);  // weight linear in t, lever linear in t
}

// With the engine's runs reused, a pole studied once under one facing gives
// its outcome again under another, as a new study gives it: the same code and
// the same recorded line. A change of the backfill's nature (a cohesion that
// holds the 2 m face up) is a new study.
TEST_F(Stability, PoleOutcomesGivenAgainAreThoseOfANewStudy) {
    const auto record = [] {
        int etat = -1, n1 = 0, n2 = 0;
        double t1 = -1.0, t2 = -1.0;
        kob::KOB_ERR_CULLMAN_LECTURE_LIGNE_INSTABLE(etat, n1, t1, n2, t2);
        return std::to_string(etat) + " " + std::to_string(n1) + " " + std::to_string(n2) + " " +
               std::to_string(t1) + " " + std::to_string(t2);
    };
    // The face of the slope above, under a facing of depth DEPTH and phi PHI.
    const auto studied = [&](bool reuse, double depth, double c) {
        kob::cullman::set_run_reuse(reuse);
        kob::KOB_ERR_CULLMAN_RAZ_ERREUR();
        kob::KOB_ERR_CULLMAN_REMETTRE_LIGNE({});
        kob::KOB_PARMNT_MATH_INITIAL();
        EXPECT_EQ(add_facing({{0.0, -depth}}), 0);
        EXPECT_EQ(set_nature(30.0, c, 20.0, 18.0), 0);
        const int code = study();
        return std::to_string(code) + " " + std::to_string(kob::KOB_ERR_CULLMAN_CODE_ERREUR()) + " " + record();
    };
    ASSERT_EQ(add_backfill({{1.0, 0.0}, {1.72794, -2.0}, {4.0, -2.0}}), 0);
    const std::string fresh_a = studied(false, 3.0, 0.0);
    const std::string fresh_b = studied(false, 2.5, 0.0);
    const std::string fresh_stable = studied(false, 3.0, 20.0);
    EXPECT_EQ(fresh_a.substr(0, 16), "2200407 2200407 ");
    EXPECT_EQ(fresh_stable.substr(0, 4), "0 0 ");

    kob::KOB_CULL3_FORGET_POLES();
    EXPECT_EQ(studied(true, 3.0, 0.0), fresh_a);
    EXPECT_EQ(studied(true, 2.5, 0.0), fresh_b);
    EXPECT_EQ(studied(true, 3.0, 20.0), fresh_stable);
    EXPECT_EQ(studied(true, 3.0, 0.0), fresh_a);
    kob::cullman::set_run_reuse(true);
}

struct SlopeCase {
    const char* name;
    double beta, height, phi, c;
    bool stable;
};

// Flat crest of 12 m, a face at -beta down by HEIGHT, a flat toe, gamma 20.
class SlopeStability : public Stability, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeStability, AgreesWithThePlanarWedge) {
    const SlopeCase& sc = GetParam();
    // A crest long enough for the critical wedge through the toe.
    const double x1 = 12.0;
    const double x2 = x1 + sc.height / std::tan(rad(sc.beta));
    ASSERT_EQ(add_facing({{0.0, -2.0}}), 0);
    ASSERT_EQ(add_backfill({{x1, 0.0}, {x2, -sc.height}, {x2 + 5.0, -sc.height}}), 0);
    ASSERT_EQ(set_nature(sc.phi, sc.c, 20.0, 18.0), 0);
    EXPECT_EQ(study(), sc.stable ? 0 : 2200407);
}

// Culmann's critical height 4 c sin(b) cos(phi) / (gamma (1 - cos(b - phi))):
// 6.9568 m for b 60, phi 20, c 10, gamma 20.
const double hc = 4.0 * 10.0 * std::sin(rad(60.0)) * std::cos(rad(20.0)) / (20.0 * (1.0 - std::cos(rad(40.0))));

INSTANTIATE_TEST_SUITE_P(Slopes, SlopeStability,
                         ::testing::Values(SlopeCase{"FlatCohesionless", 0.0, 0.0, 30.0, 0.0, true},
                                           SlopeCase{"Face25UnderPhi30", 25.0, 3.0, 30.0, 0.0, true},
                                           SlopeCase{"Face35OverPhi30", 35.0, 3.0, 30.0, 0.0, false},
                                           SlopeCase{"CohesiveBelowCriticalHeight", 60.0, 0.99 * hc, 20.0,
                                                     10.0, true},
                                           SlopeCase{"CohesiveAboveCriticalHeight", 60.0, 1.01 * hc, 20.0,
                                                     10.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A line parallel to a backfill piece of 0.2 mm, from the facing or from
// the backfill: the stop names the piece by its rank, place and length.
TEST_F(Stability, ParallelLineNamesAShortBackfillPiece) {
    ASSERT_EQ(add_facing({{0.0, -2.0}}), 0);
    ASSERT_EQ(add_backfill({{3.0, 1.0}, {3.0002, 1.0001}, {10.0, 1.0001}}), 0);
    const double beta = std::atan(0.5) * 180.0 / 3.141592653589793;
    for (bool depuis_parement : {true, false}) {
        SCOPED_TRACE(depuis_parement ? "from the facing" : "from the backfill");
        kob::KOB_ERR_CULLMAN_RAZ_ERREUR();
        int ierr = 0;
        double t = 0.0;
        if (depuis_parement)
            kob::KOB_CULL1_MATH_INTERSECTION_DROITE_PAREMENT_REMBLAI(1, 1.0, beta, 2, t, ierr);
        else
            kob::KOB_CULL3_MATH_INTERSECTION_DROITE_REMBLAI_REMBLAI(1, 0.0, beta, 2, t, ierr);
        EXPECT_EQ(ierr, 2200402);
        EXPECT_EQ(kob::KOB_ERR_CULLMAN_DETAIL(), "segment 2 : x = 3.0000 -> 3.0002 m, L = 0.0002 m");
    }
}

TEST_F(Stability, AreaUnderChordAndIndexChecks) {
    ASSERT_EQ(add_facing({{0.0, -2.0}}), 0);
    ASSERT_EQ(add_backfill({{2.0, 2.0}, {4.0, 0.0}}), 0);
    int ierr = 0;
    double area = -1.0;
    kob::KOB_CULL3_MATH_CALCUL_SURFACE_REMBLAI_REMBLAI(1, 3, area, ierr);
    EXPECT_NEAR(area, 4.0, 1e-12);
    kob::KOB_CULL3_MATH_CALCUL_SURFACE_REMBLAI_REMBLAI(3, 1, area, ierr);
    EXPECT_NEAR(area, 4.0, 1e-12);
    kob::KOB_CULL3_MATH_CALCUL_SURFACE_REMBLAI_REMBLAI(2, 2, area, ierr);
    EXPECT_EQ(area, 0.0);
    EXPECT_EQ(ierr, 0);
    kob::KOB_CULL3_MATH_CALCUL_SURFACE_REMBLAI_REMBLAI(1, 4, area, ierr);
    EXPECT_EQ(ierr, 2200101);
    ierr = 0;
    double t = 0.0;
    // Parallel either way to segment 2 (slope -45): the stop names it.
    kob::KOB_ERR_CULLMAN_RAZ_ERREUR();
    kob::KOB_CULL3_MATH_INTERSECTION_DROITE_REMBLAI_REMBLAI(1, 0.0, 135.0, 2, t, ierr);
    EXPECT_EQ(ierr, 2200402);
    EXPECT_EQ(kob::KOB_ERR_CULLMAN_DETAIL(), "segment 2 : x = 2.0000 -> 4.0000 m, L = 2.00 m");
    ierr = 0;
    kob::KOB_CULL3_MATH_INTERSECTION_DROITE_REMBLAI_REMBLAI(1, 0.0, 0.0, 2, t, ierr);
    EXPECT_NEAR(t, 4.0 / std::sqrt(2.0) * 2.0 - 2.0 * std::sqrt(2.0), 1e-12);
    EXPECT_EQ(ierr, 0);
    kob::KOB_CULL3_MATH_STABILITE_SEGMENT_REMBLAI(4, ierr);
    EXPECT_EQ(ierr, 2200101);
}

// A valley 30 degrees deep against the wall, then a slope at beta = 31.9
// under phi = 32 running on kilometres, a strip of q per metre of it whose
// load leans from the slope's normal by psi towards the wall (psi = beta +
// 0.5: the strip leans 0.5 degree from the vertical towards the wall).
// Closed form of the slope without end, a slab of soil z deep over a plane
// parallel to the surface: per metre of slope, its weight gamma z cos(beta)
// and the strip q, the force that holds it is (gamma z cos(beta) sin(beta -
// phi) + q sin(psi - phi)) / cos(phi). Above 0 the slab slides: with psi >
// phi, down to z = q sin(psi - phi) / (gamma cos(beta) sin(phi - beta)),
// 2.36 m here. At z = 0 it is the engine's slip line along the surface from
// the valley's vertex, whose sliding indicator is q t^2 sin(psi - phi). The
// slab is the same wherever along the slope it lies: the verdict cannot hang
// on how far the slope runs. At 1 km, 30 km and 99.9 km the engine's is the
// closed form's, the line from the valley's vertex; a strip leaning less,
// or away from the wall, holds at every length.
TEST_F(Stability, AStripOnASlopeNearPhiSlidesWhateverTheSlopesLength) {
    constexpr double beta = 31.9, phi = 32.0, q = 10.0, gamma = 20.0;
    const auto holding = [&](double psi, double z) {
        return (gamma * z * std::cos(rad(beta)) * std::sin(rad(beta - phi)) + q * std::sin(rad(psi - phi))) /
               std::cos(rad(phi));
    };
    const double depth = q * std::sin(rad(0.4)) / (gamma * std::cos(rad(beta)) * std::sin(rad(phi - beta)));
    EXPECT_NEAR(depth, 2.356, 5e-4);
    EXPECT_GT(holding(beta + 0.5, 0.99 * depth), 0.0);
    EXPECT_LT(holding(beta + 0.5, 1.01 * depth), 0.0);
    const double valley = 4.0;
    for (const double length : {1e3, 3e4, 9.99e4}) {
        for (const double psi : {beta + 0.5, beta + 0.05, beta - 0.5}) {
            SCOPED_TRACE("slope " + std::to_string(length) + " m, the strip " + std::to_string(psi) +
                         " degrees from its normal");
            reset_engine();
            ASSERT_EQ(add_facing({{0.0, -4.0}}), 0);
            const double x = valley + length, y = -valley * std::tan(rad(30.0));
            ASSERT_EQ(add_backfill({{valley, y}, {x, y + length * std::tan(rad(beta))}}), 0);
            ASSERT_EQ(set_nature(phi, 0.0, gamma, 18.0), 0);
            int ierr = 0;
            // The inclination is taken from the segment's normal, towards the wall below 0.
            kob::KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(2, q, -psi, ierr);
            ASSERT_EQ(ierr, 0);
            const double t = 100.0;
            int d1 = 0, d2 = 0;
            kob::KOB_CULL3_TAB_POLY p1{}, p2{};
            kob::KOB_CULL3_MATH_DETERMINATION_POLYNOME_REMBLAI(2, 0.0, beta, 2, d1, p1, d2, p2, ierr);
            ASSERT_EQ(ierr, 0);
            double v1 = 0.0, v2 = 0.0;
            kob::KOB_CULLM_MATH_IMAGE_POLYNOME(0, d1, p1, t, v1, ierr);
            kob::KOB_CULLM_MATH_IMAGE_POLYNOME(0, d2, p2, t, v2, ierr);
            const double expected = q * t * t * std::sin(rad(psi - phi));
            EXPECT_NEAR(std::max(v1, v2), expected, 1e-9 * q * t * t);
            const bool slides = holding(psi, 0.0) > 0.0;
            kob::KOB_ERR_CULLMAN_RAZ_ERREUR();
            EXPECT_EQ(study(), slides ? 2200407 : 0);
            if (!slides) continue;
            int etat = -1, n1 = 0, n2 = 0;
            double t1 = -1.0, t2 = -1.0;
            kob::KOB_ERR_CULLMAN_LECTURE_LIGNE_INSTABLE(etat, n1, t1, n2, t2);
            EXPECT_EQ(etat, 0);
            EXPECT_EQ(n1, 2);
            EXPECT_EQ(t1, 0.0);
            EXPECT_EQ(n2, 2);
        }
    }
}

}  // namespace
