// The steel of every design group of a grid of walls, checked by an
// independent section calculation: with the printed adopted steel each
// combination of the group is carried (ULS: the resistance at its normal
// force reaches its moment; SLS: the stresses stay within their limits),
// and a face that no combination of the stage stretches has no designed
// steel. The grid (thickness 0.3-0.8 m, C25-C50, 2 to 12 combinations per
// group, moments of both signs, with and without normal force) comes from a
// fixed generator, so the rows are the same at every run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data_fixture.h"
#include "kob_cal_ferraillage.h"
#include "sc2_sections.h"
#include "section_check.h"

namespace kob {
namespace {

using SEC = KOB_00_TYPE_SECTION;
using test_support::rc_section;

constexpr int cara = 2200, freq = 2210, qperm = 2220, fond = 2230, acci = 2240;


// A small linear congruential generator: the same grid on every machine.
struct generator {
    std::uint64_t state;
    double uniform() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) * 0x1.0p-53;
    }
    double between(double a, double b) { return a + (b - a) * uniform(); }
    int integer(int a, int b) { return a + static_cast<int>(uniform() * (b - a + 1)) % (b - a + 1); }
};

struct wall {
    double e, fck;
    bool normal_force;
    int n_sls, n_uls;
};

class FerraillageGroupes : public test_support::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        SC2_RESET_ETAT();
        KOB_CAL_FERRAILLAGE_RESET_ETAT();
    }
    void TearDown() override {
        KOB_CAL_FERRAILLAGE_RESET_ETAT();
        SC2_RESET_ETAT();
        DataTest::TearDown();
    }
};

// One record of a section 1 m wide: limit state, forces (kN, kN.m), thickness.
SEC section_record(int type, double m, double e, double n = 0.0) {
    SEC r;
    r.TYPE = type;
    r.EFFORT_M = r.EFFORT_CALCUL_M = m;
    r.EFFORT_N = r.EFFORT_CALCUL_N = n;
    r.EPAISSEUR_SECTION = e;
    r.LARGEUR_SECTION = 1.0;
    r.NUMERO = 1;
    return r;
}

// The records of one wall: four sections (stem base, toe, heel, one stem
// section), each with its own forces (kN, kN.m).
std::vector<SEC> make_records(generator& g, const wall& w, int n, bool uls, int sections) {
    std::vector<SEC> out;
    const double d = w.e - 0.06;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < sections; ++i) {
            SEC r;
            r.TYPE = uls ? (g.uniform() < 0.8 ? fond : acci) : (j % 3 == 0 ? cara : (j % 3 == 1 ? qperm : freq));
            // Moments up to a fair share of the section's capacity.
            // Rank 1 sags under every combination, the heel (rank 3) hogs,
            // the others take both signs.
            double mu = uls ? g.between(0.0, 0.22) : g.between(0.0, 0.06);
            if (i == 2 || ((i == 1 || i == 3) && g.uniform() < 0.5)) mu = -mu;
            const double scale = uls ? w.fck / 1.5 : w.fck;
            r.EFFORT_M = r.EFFORT_CALCUL_M = 1000.0 * mu * scale * d * d;
            const double nu = w.normal_force ? g.between(0.0, 0.06) : 0.0;
            r.EFFORT_N = r.EFFORT_CALCUL_N = 1000.0 * nu * scale * w.e;
            r.EPAISSEUR_SECTION = w.e;
            r.LARGEUR_SECTION = 1.0;
            r.NUMERO = j + 1;
            out.push_back(r);
        }
    }
    return out;
}

}  // namespace

TEST_F(FerraillageGroupes, EveryCombinationIsCarriedByThePrintedSteel) {
    generator g{20261214};
    std::vector<wall> walls;
    for (const double e : {0.3, 0.4, 0.5, 0.6, 0.7, 0.8})
        for (const double fck : {25.0, 30.0, 35.0, 40.0, 45.0, 50.0})
            walls.push_back({e, fck, g.uniform() < 0.5, g.integer(2, 12), g.integer(2, 12)});
    constexpr int sections = 4;
    int groups = 0, combinations = 0;
    for (const wall& w : walls) {
        SCOPED_TRACE(fmt::format("e {} C{} N {} sls {} uls {}", w.e, w.fck, w.normal_force, w.n_sls, w.n_uls));
        KOB_CAL_FERRAILLAGE_RESET_ETAT();
        ASSERT_EQ(load({{"MATERIAUX/BETON/FCK", fmt::format("{}", w.fck)},
                        {"PARAMETRESAVANCES/FLEXIONCOMPOSEE", w.normal_force ? "true" : "false"}}),
                  0);
        double fyk = 0, phi = 0, c = 0, sigma_fat = 0, crack = 0, fck = 0, weight = 0, q = 0;
        KOB_AB_ACIER_PASSIF(fyk, phi, c, sigma_fat, crack);
        KOB_AB_BETON(fck, weight);
        int points = 0;
        double width = 0, abscissa = 0, water = 0;
        bool compressed = false, combined = false, flat_fatigue = false;
        KOB_AB_PARAMETRE_AVANCE_CALCUL(points, width, abscissa, water, q, compressed, combined, flat_fatigue);
        ASSERT_FALSE(compressed);
        ASSERT_EQ(combined, w.normal_force);

        std::vector<SEC> els = make_records(g, w, w.n_sls, false, sections);
        std::vector<SEC> elu = make_records(g, w, w.n_uls, true, sections);
        int ierr = -1;
        KOB_CAL_FERRAILLAGE(record_matrix_view<SEC>(els.data(), w.n_sls, sections),
                            record_matrix_view<SEC>(elu.data(), w.n_uls, sections), ierr);
        ASSERT_EQ(ierr, 0);
        ASSERT_TRUE(GLB_SECTIONS_FERRAILLABLES());

        test_support::check_materials mat{fck, fyk, c, phi, std::min({0.8 * fyk, sigma_fat, flat_fatigue ? 300.0 : 1e9}),
                                          1000.0 * crack, w.normal_force};
        const auto record = [&](bool uls, int j, int i) -> const SEC& {
            return (uls ? elu : els)[static_cast<std::size_t>((j - 1) * sections + i - 1)];
        };
        test_support::expect_records_carried(w.n_sls, w.n_uls, sections, record, mat, 0.001,
                                             fmt::format("e {} C{}", w.e, w.fck));
        groups += 2 * sections;
        combinations += (w.n_sls + w.n_uls) * sections;
    }
    EXPECT_GE(groups, 250);
    EXPECT_GE(combinations, 1000);
}

// A heavily reinforced service section governed by the concrete stress:
// steel on both faces never brings the stress under its limit (the
// compressed line takes its place out of the concrete), steel on the
// stretched face alone does, the concrete then just at its limit by the
// independent cracked section. Bars of 16 mm keep the compressed face's
// minimum small enough for the whole to stay within 0.04 Ac (32 mm bars at
// their largest spacing would pass it); the cover keeps the steel lines
// where 32 mm bars put them.
TEST_F(FerraillageGroupes, ServiceSectionReinforcedOnItsStretchedFaceAlone) {
    ASSERT_EQ(load({{"MATERIAUX/BETON/FCK", "25"},
                    {"PARAMETRESAVANCES/FLEXIONCOMPOSEE", "true"},
                    {"MATERIAUX/ACIERPASSIF/DIAMETREARMATURE", "0.016"},
                    {"MATERIAUX/ACIERPASSIF/ENROBAGE", "0.048"}}),
              0);
    std::vector<SEC> els{section_record(cara, 222.0, 0.3, 150.0)}, elu;
    int ierr = -1;
    KOB_CAL_FERRAILLAGE(record_matrix_view<SEC>(els.data(), 1, 1), record_matrix_view<SEC>(elu.data(), 0, 1), ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_TRUE(GLB_SECTIONS_FERRAILLABLES());
    const SEC& x = els[0];
    EXPECT_EQ(x.AS_CALCUL_AVAL_INF, 0.0);
    EXPECT_LE(x.SIGMA_BETON_AVAL_SUP, 15.0 * (1.0 + 1e-6));
    double fyk = 0, phi = 0, c = 0, sigma_fat = 0, crack = 0;
    KOB_AB_ACIER_PASSIF(fyk, phi, c, sigma_fat, crack);
    // The independent cracked section with the printed steel.
    test_support::sls_stresses st;
    const rc_section s{1.0, 0.3, c + phi / 2.0, x.AS_AMONT_SUP * 1e-4, x.AS_AVAL_INF * 1e-4};
    ASSERT_TRUE(test_support::sls_stresses_of(s, 22000.0 * std::pow(3.3, 0.3) / 3.0, 0.15, 0.222, st));
    EXPECT_LE(st.concrete, 15.0 * (1.0 + 1e-4));
    EXPECT_GT(st.concrete, 14.5);
    EXPECT_GT(st.steel, -300.0);
}

// Toe and heel (ranks 2 and 3) are slabs: max(0.26 fctm / fyk, 0.0013) b d,
// with fctm = 0.30 fck^(2/3); the stem keeps 0.001 Ac per face. Cover 5 cm,
// bars 16 mm, h 0.5 m: d = 0.442 m.
TEST_F(FerraillageGroupes, SlabMinimumForToeAndHeel) {
    struct minimum_case {
        double fck, expected;
    };
    for (const minimum_case& m : {minimum_case{25.0, 5.90}, minimum_case{40.0, 8.07}}) {
        SCOPED_TRACE(m.fck);
        KOB_CAL_FERRAILLAGE_RESET_ETAT();
        ASSERT_EQ(load({{"MATERIAUX/BETON/FCK", fmt::format("{}", m.fck)},
                        {"MATERIAUX/ACIERPASSIF/ENROBAGE", "0.05"},
                        {"MATERIAUX/ACIERPASSIF/DIAMETREARMATURE", "0.016"}}),
                  0);
        double fyk = 0, phi = 0, c = 0, sigma_fat = 0, crack = 0;
        KOB_AB_ACIER_PASSIF(fyk, phi, c, sigma_fat, crack);
        ASSERT_EQ(fyk, 500.0);
        const double fctm = 0.30 * std::pow(m.fck, 2.0 / 3.0);
        const double slab = std::max(0.26 * fctm / fyk, 0.0013) * 0.442 * 1e4;
        EXPECT_NEAR(slab, m.expected, 0.01);
        std::vector<SEC> els(4, section_record(cara, 10.0, 0.5)), elu;
        int ierr = -1;
        KOB_CAL_FERRAILLAGE(record_matrix_view<SEC>(els.data(), 1, 4), record_matrix_view<SEC>(elu.data(), 0, 4), ierr);
        ASSERT_EQ(ierr, 0);
        EXPECT_NEAR(els[0].AS_MIN_PLANCHER, 5.0, 1e-9);
        // fctm's 0.30 is the single-precision constant of the kernel.
        EXPECT_NEAR(els[1].AS_MIN_PLANCHER, slab, 1e-6 * slab);
        EXPECT_NEAR(els[2].AS_MIN_PLANCHER, slab, 1e-6 * slab);
        EXPECT_NEAR(els[3].AS_MIN_PLANCHER, 5.0, 1e-9);
    }
}

// Above C50 the parabola's exponent follows EN 1992-1-1 Table 3.1 (1.59 at
// C60, 1.4 at C90): the designed steel is the least steel of the exact law,
// which the independent resistance tells (carried, and not with 0.3 % less).
TEST_F(FerraillageGroupes, HighStrengthConcreteUsesTheTableExponent) {
    for (const double fck : {60.0, 90.0}) {
        SCOPED_TRACE(fck);
        KOB_CAL_FERRAILLAGE_RESET_ETAT();
        ASSERT_EQ(load({{"MATERIAUX/BETON/FCK", fmt::format("{}", fck)}}), 0);
        double fyk = 0, phi = 0, c = 0, sigma_fat = 0, crack = 0;
        KOB_AB_ACIER_PASSIF(fyk, phi, c, sigma_fat, crack);
        std::vector<SEC> els, elu{section_record(fond, 700.0, 0.5)};
        int ierr = -1;
        KOB_CAL_FERRAILLAGE(record_matrix_view<SEC>(els.data(), 0, 1), record_matrix_view<SEC>(elu.data(), 1, 1), ierr);
        ASSERT_EQ(ierr, 0);
        const double as = elu[0].AS_CALCUL_AMONT_SUP * 1e-4;
        const double q = std::pow((90.0 - fck) / 100.0, 4);
        const test_support::uls_concrete concrete{fck / 1.5,
                                                  (2.0 + 0.085 * std::pow(fck - 50.0, 0.53)) / 1000.0,
                                                  (2.6 + 35.0 * q) / 1000.0, 1.4 + 23.4 * q};
        EXPECT_NEAR(concrete.n, fck == 60.0 ? 1.5895 : 1.4, 1e-4);
        const rc_section carried{1.0, 0.5, c + phi / 2.0, as, 0.0};
        const rc_section less{1.0, 0.5, c + phi / 2.0, as * 0.997, 0.0};
        EXPECT_GE(test_support::uls_resistance(carried, concrete, fyk / 1.15, 0.0, 0.7), 0.7 * (1.0 - 1e-4));
        EXPECT_LT(test_support::uls_resistance(less, concrete, fyk / 1.15, 0.0, 0.7), 0.7);
    }
}

}  // namespace kob
