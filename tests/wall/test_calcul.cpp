#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "wall_fixture.h"

using namespace kob;

namespace {

using Settings = test_support::WallTest;

int seismic(double kh, double kv, double ag, double s) {
    int ierr = -1;
    KOB_CALCUL_GEOM_CREER_EFFET_SISMIQUE(kh, kv, ag, s, 250.0, 1, ierr);
    return ierr;
}

std::array<double, 6> seismic_read() {
    std::array<double, 6> v{};
    int annexe_f = -9;
    KOB_CALCUL_GEOM_LECTURE_EFFET_SISMIQUE(v[0], v[1], v[2], v[3], v[4], annexe_f);
    v[5] = annexe_f;
    return v;
}

// Every value the weighting may touch, in a fixed order: upstream phi, c,
// gamma, gamma_d, k, water y_w, gamma', flag; downstream gamma, gamma_d, r3,
// y_inf, K, foot segment and abscissa, water y_w, gamma'; foundation phi,
// c', cu, q'u, gamma_Rd, gamma, tau.
std::vector<double> soil_values() {
    std::vector<double> v(25, 0.0);
    int ierr = 0, flag = 0, iseg = 0;
    KOB_SOLAM_MATH_LECTURE_NATURE(v[0], v[1], v[2], v[3], v[4], ierr);
    KOB_SOLAM_MATH_LECTURE_ZONE_HYDRO(v[5], v[6], flag);
    v[7] = flag;
    KOB_SOLAV_MATH_LECTURE_NATURE(v[8], v[9], v[10], v[11], v[12], ierr);
    KOB_SOLAV_MATH_LECTURE_POSITION_PAREMENT(iseg, v[14], ierr);
    v[13] = iseg;
    KOB_SOLAV_MATH_LECTURE_ZONE_HYDRO(v[15], v[16]);
    KOB_SOLFOND_MATH_LECTURE_NATURE(v[17], v[18], v[19], v[20], v[21], v[22], v[23], ierr);
    v[24] = ierr;
    return v;
}

// The T-wall with key, backfill flat at 4.0 with water at 2.0, ground in
// front at 1.0 with water at 0.5, and a foundation soil.
struct model {
    bool upstream_water = true;
    bool downstream_water = true;
    bool downstream_nature = true;
    double phi_up = 30.0;
    double phi_foundation = 32.0;
};

void build(const model& m) {
    ASSERT_EQ(test_support::build_outline(test_support::t_wall_with_key), 0);
    const std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    int ierr = -1;
    KOB_KOB_GEOM_CREER_LIGNE_SEMELLE_KOB(3, flags, ierr);
    KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(4.0, ierr);
    KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(10.0, 4.0, ierr);
    KOB_SOLAM_GEOM_CREER_NATURE(m.phi_up, 5.0, 18.0, 17.0, 1e-5, ierr);
    ASSERT_EQ(ierr, 0);
    if (m.upstream_water) KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(2.0, 10.0, 1, ierr);
    KOB_SOLAV_GEOM_CREER_PROFIL(1.0, ierr);
    if (m.downstream_nature) KOB_SOLAV_GEOM_CREER_NATURE(19.0, 18.0, 0.5, 0.3, 2.5, ierr);
    if (m.downstream_water) KOB_SOLAV_GEOM_CREER_ZONE_HYDRO(0.5, 9.0, ierr);
    KOB_SOLFOND_GEOM_CREER_NATURE(m.phi_foundation, 3.0, 40.0, 400.0, 1.2, 19.0, 10.0, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(KOB1_ERR_CODE_ERREUR(), 0);
}

int weight(double f_phi, double f_c, double f_gamma) {
    int ierr = -1;
    KOB_CALCUL_MATH_POND_ELU_PHI_COHE_GAM(f_phi, f_c, f_gamma, ierr);
    return ierr;
}

}  // namespace

TEST_F(Settings, SeismicEffectBounds) {
    struct row {
        std::string name;
        double kh, kv, ag, s;
        int code;
    };
    const std::vector<row> rows{
        {"kv = -1", 0, -1.0, 0, 1, 2300703},
        {"kv = -1.5", 0, -1.5, 0, 1, 2300703},
        {"kv = -0.9999998", 0, -0.9999998, 0, 1, 0},
        {"negative kh", -0.3, 0, 0, 1, 0},
        {"kv before ag", 0, -1, -1, 1, 2300703},
        {"ag = -1e-7", 0, 0, -1e-7, 1, 0},
        {"ag = -2e-7 before S", 0, 0, -2e-7, 0.5, 2300705},
        {"S = 1.0", 0, 0, 0, 1.0, 0},
        {"S = 1.8", 0, 0, 0, 1.8, 0},
        {"S = 0.9999999", 0, 0, 0, 0.9999999, 2300706},
        {"S = 1.8000001", 0, 0, 0, 1.8000001, 2300706},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        test_support::reset_wall_library();
        EXPECT_EQ(seismic(r.kh, r.kv, r.ag, r.s), r.code);
        EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), r.code);
        const std::array<double, 6> expected =
            r.code == 0 ? std::array<double, 6>{r.kh, r.kv, r.ag, r.s, 250, 1} : std::array<double, 6>{0, 0, 0, 1, 0, 0};
        EXPECT_EQ(seismic_read(), expected);
    }
}

TEST_F(Settings, StaleCodeStopsOnlyTheCalculationLayer) {
    int ierr = 2300101;
    KOB_CALCUL_MATH_CREER_EFFET_SISMIQUE(0.1, 0.05, 2.0, 1.2, 300.0, 1, ierr);
    EXPECT_EQ(ierr, 2300101);
    EXPECT_EQ(seismic_read(), (std::array<double, 6>{0, 0, 0, 1, 0, 0}));
    KOB_CALCUL_GEOM_CREER_EFFET_SISMIQUE(0.1, 0.05, 2.0, 1.2, 300.0, 1, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(seismic_read(), (std::array<double, 6>{0.1, 0.05, 2.0, 1.2, 300.0, 1}));
    // The initialisation brings the defaults back.
    KOB_CALCUL_GEOM_INITIAL();
    EXPECT_EQ(seismic_read(), (std::array<double, 6>{0, 0, 0, 1, 0, 0}));
}

TEST_F(Settings, UlsFactorsAreCheckedInOrderAndKeptOnRefusal) {
    double f_phi = 0, f_c = 0, f_gamma = 0;
    KOB_CALCUL_GEOM_LECTURE_ELU_POND_PHI_COHE_GAM(f_phi, f_c, f_gamma);
    EXPECT_EQ(std::vector<double>({f_phi, f_c, f_gamma}), std::vector<double>({1, 1, 1}));
    int ierr = -1;
    KOB_CALCUL_GEOM_CREER_ELU_POND_PHI_COHE_GAM(0.8, 0.7, 1.35, ierr);
    ASSERT_EQ(ierr, 0);
    for (const auto& f : {std::array<double, 3>{0, 1, 1}, {1, 0.5e-7, 1}, {1, 1, -1}}) {
        KOB_CALCUL_GEOM_CREER_ELU_POND_PHI_COHE_GAM(f[0], f[1], f[2], ierr);
        EXPECT_EQ(ierr, 2300704);
        KOB_CALCUL_MATH_LECTURE_ELU_POND_PHI_COHE_GAM(f_phi, f_c, f_gamma);
        EXPECT_EQ(std::vector<double>({f_phi, f_c, f_gamma}), std::vector<double>({0.8, 0.7, 1.35}));
    }
    EXPECT_EQ(weight(1, 1, 0), 2300704);
}

TEST_F(Settings, WeightingMultipliesExactlyTheListedValues) {
    build({});
    const auto before = soil_values();
    ASSERT_EQ(weight(1.0, 1.0, 1.2), 0);
    auto expected = before;
    for (const int i : {2, 3, 6, 8, 16}) expected[static_cast<std::size_t>(i)] *= 1.2;
    EXPECT_EQ(soil_values(), expected);

    test_support::reset_wall_library();
    build({});
    ASSERT_EQ(weight(0.8, 0.5, 1.0), 0);
    expected = before;
    for (const int i : {0, 17}) expected[static_cast<std::size_t>(i)] *= 0.8;
    for (const int i : {1, 18, 19, 23}) expected[static_cast<std::size_t>(i)] *= 0.5;
    EXPECT_EQ(soil_values(), expected);
}

TEST_F(Settings, WeightingByOneChangesNoBitAndTheUndoRestores) {
    build({});
    const auto before = soil_values();
    ASSERT_EQ(weight(1, 1, 1), 0);
    ASSERT_EQ(weight(1, 1, 1), 0);
    EXPECT_EQ(std::memcmp(soil_values().data(), before.data(), before.size() * sizeof(double)), 0);

    const double f_phi = 0.8, f_c = 0.7, f_gamma = 1.35;
    ASSERT_EQ(weight(f_phi, f_c, f_gamma), 0);
    ASSERT_EQ(weight(1 / f_phi, 1 / f_c, 1 / f_gamma), 0);
    const auto after = soil_values();
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(after[i], before[i], 1e-12 * std::abs(before[i]));
    }
}

TEST_F(Settings, WeightingWithoutWaterLeavesTheMarkers) {
    build({.upstream_water = false, .downstream_water = false});
    ASSERT_EQ(weight(1.1, 1.1, 1.2), 0);
    const auto v = soil_values();
    EXPECT_EQ(v[5], -1e33);
    EXPECT_EQ(v[6], -1.0);
    EXPECT_EQ(v[15], -1e33);
    EXPECT_EQ(v[16], -1.0);
    EXPECT_EQ(v[2], 18.0 * 1.2);
    EXPECT_EQ(v[8], 19.0 * 1.2);
}

TEST_F(Settings, WeightingStopsAtTheFailingSoil) {
    struct row {
        std::string name;
        model m;
        double f_phi;
        int code;
        std::vector<int> weighted;  // indices of soil_values() multiplied
    };
    const std::vector<row> rows{
        {"upstream phi 50 doubled: nothing weighted", {.phi_up = 50.0}, 2.0, 2300209, {}},
        {"no downstream nature: the upstream soil stays weighted",
         {.downstream_nature = false},
         1.5,
         2300405,
         {0, 2, 3, 6}},
        {"foundation phi 60 doubled: upstream and downstream stay weighted",
         {.phi_up = 20.0, .phi_foundation = 60.0},
         2.0,
         2300502,
         {0, 2, 3, 6, 8, 16}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        test_support::reset_wall_library();
        build(r.m);
        const auto before = soil_values();
        EXPECT_EQ(weight(r.f_phi, 1.0, 1.1), r.code);
        EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), r.code);
        auto expected = before;
        for (const int i : r.weighted) {
            const auto j = static_cast<std::size_t>(i);
            expected[j] *= (j == 0 ? r.f_phi : 1.1);
        }
        EXPECT_EQ(soil_values(), expected);
    }
}
