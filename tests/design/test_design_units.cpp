// Every shipped T-wall rewritten in the other unit system, and two random
// walls with their tonne twins as the random-walls script writes them (whose
// design programmes once started at a far vertex and ended apart in the two
// unit systems), get the same steel: the adopted steel areas, bar counts and
// minimums (cm2/m, which carry no force unit) alike, and the same stresses
// once the tonnes run's t/m2 are read in MPa. And the shipped wall given in
// tonnes gets the section forces of a free body.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "calc_fixture.h"
#include "kob_cal_ferraillage.h"
#include "test_files.h"
#include "unit_systems.h"

namespace kob::test_support {
namespace {

// Data files of the T-walls: the shipped examples, then the random walls.
std::vector<std::string> t_walls() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(KOB_EXAMPLES_DIR)) {
        const std::string path = entry.path().string() + "/" + entry.path().filename().string() + ".kob";
        pugi::xml_document doc;
        doc.load_string(read_file(path).c_str());
        if (std::string(doc.child("affaire").child("ACCUEIL").child("TYPEPROGRAMME").text().as_string()) == "KOB_TE")
            paths.push_back(path);
    }
    std::sort(paths.begin(), paths.end());
    for (const char* name : {"mur_aleatoire_452", "mur_aleatoire_1215"})
        paths.push_back(std::string(KOB_DESIGN_DATA_DIR) + "/" + name + ".kob");
    return paths;
}

using SteelInBothUnitSystems = CalcTable<std::string>;

struct steel_run {
    case_result r;
    bool ferraillables = false;
};

// Largest magnitude of a field over both tables of a run.
template <class Field>
double largest(const KOB_00_TYPE_RESU_SECTION& s, Field f) {
    double m = 0.0;
    for (const auto* t : {&s.SECTIONS_ELS, &s.SECTIONS_ELU})
        for (std::size_t i = 1; i <= t->rows(); ++i)
            for (std::size_t j = 1; j <= t->columns(); ++j) m = std::max(m, std::abs(f((*t)(i, j))));
    return m;
}

TEST_P(SteelInBothUnitSystems, SameSteelAndStresses) {
    const std::filesystem::path path = GetParam();
    const std::string text = read_file(path.string());
    std::filesystem::path twin = path;
    twin.replace_filename(path.stem().string() + "_t.kob");
    const std::string tonnes = std::filesystem::exists(twin) ? read_file(twin.string()) : other_units(text);
    ASSERT_EQ(load_text(text), 0);
    for (const int cas : design_cases()) {
        SCOPED_TRACE("design case " + std::to_string(cas));
        const auto run = [&](const std::string& data) {
            steel_run s;
            reset_calculation();
            KOB_CAL_FERRAILLAGE_RESET_ETAT();
            EXPECT_EQ(load_text(data), 0);
            ::testing::internal::CaptureStdout();
            s.r = run_case(cas);
            ::testing::internal::GetCapturedStdout();
            s.ferraillables = GLB_SECTIONS_FERRAILLABLES();
            EXPECT_EQ(s.r.ierr, 0);
            return s;
        };
        const steel_run kn = run(text), t = run(tonnes);
        EXPECT_TRUE(kn.ferraillables);
        EXPECT_TRUE(t.ferraillables);
        const auto& a = kn.r.sections;
        const auto& b = t.r.sections;
        // Scales of the case: the largest adopted steel and stress.
        const double as = largest(a, [](const KOB_00_TYPE_SECTION& r) { return std::max(r.AS_AMONT_SUP, r.AS_AVAL_INF); });
        const double sigma = largest(a, [](const KOB_00_TYPE_SECTION& r) {
            return std::max({std::abs(r.SIGMA_BETON_AVAL_SUP), std::abs(r.SIGMA_BETON_AMONT_INF),
                             std::abs(r.SIGMA_ACIER_AVAL_SUP), std::abs(r.SIGMA_ACIER_AMONT_INF)});
        });
        ASSERT_GT(as, 0.0);
        ASSERT_GT(sigma, 0.0);
        const double tol_as = 1e-6 * as, tol_sigma = 1e-6 * sigma;
        for (const auto& [x, y, limit] : {std::tuple{&a.SECTIONS_ELS, &b.SECTIONS_ELS, "ELS"},
                                          std::tuple{&a.SECTIONS_ELU, &b.SECTIONS_ELU, "ELU"}}) {
            ASSERT_EQ(x->rows(), y->rows());
            ASSERT_EQ(x->columns(), y->columns());
            for (std::size_t i = 1; i <= x->rows(); ++i) {
                for (std::size_t j = 1; j <= x->columns(); ++j) {
                    const KOB_00_TYPE_SECTION& p = (*x)(i, j);
                    const KOB_00_TYPE_SECTION& q = (*y)(i, j);
                    SCOPED_TRACE(std::string(limit) + " combination " + std::to_string(i) + ", section " +
                                 std::to_string(j));
                    EXPECT_NEAR(p.AS_AMONT_SUP, q.AS_AMONT_SUP, tol_as);
                    EXPECT_NEAR(p.AS_AVAL_INF, q.AS_AVAL_INF, tol_as);
                    EXPECT_NEAR(p.NB_HA_AMONT_SUP, q.NB_HA_AMONT_SUP, 1e-6 * std::max(1.0, p.NB_HA_AMONT_SUP));
                    EXPECT_NEAR(p.NB_HA_AVAL_INF, q.NB_HA_AVAL_INF, 1e-6 * std::max(1.0, p.NB_HA_AVAL_INF));
                    EXPECT_NEAR(p.AS_MIN_ESPACEMENT, q.AS_MIN_ESPACEMENT, tol_as);
                    EXPECT_NEAR(p.AS_MIN_PLANCHER, q.AS_MIN_PLANCHER, tol_as);
                    EXPECT_NEAR(p.AS_MIN_PEAU, q.AS_MIN_PEAU, tol_as);
                    // The calculated steel, printed even under a minimum.
                    EXPECT_NEAR(p.AS_CALCUL_AMONT_SUP, q.AS_CALCUL_AMONT_SUP, tol_as);
                    EXPECT_NEAR(p.AS_CALCUL_AVAL_INF, q.AS_CALCUL_AVAL_INF, tol_as);
                    EXPECT_NEAR(p.SIGMA_BETON_AVAL_SUP, q.SIGMA_BETON_AVAL_SUP / 100.0, tol_sigma);
                    EXPECT_NEAR(p.SIGMA_BETON_AMONT_INF, q.SIGMA_BETON_AMONT_INF / 100.0, tol_sigma);
                    EXPECT_NEAR(p.SIGMA_ACIER_AVAL_SUP, q.SIGMA_ACIER_AVAL_SUP / 100.0, tol_sigma);
                    EXPECT_NEAR(p.SIGMA_ACIER_AMONT_INF, q.SIGMA_ACIER_AMONT_INF / 100.0, tol_sigma);
                }
            }
        }
    }
}

// The shipped gravity wall, given in tonnes: the forces on its top section
// (level 2.0 m, 1.5 m of wall above) under the permanent loads against the
// free body of that part: its weight (2.3 t/m3), and the Coulomb thrust of
// the backfill (phi 30 degrees, 2.0 t/m3) on its back face, which leans
// 1.15 m over 3.75 m, inclined delta = 20 degrees to the face's normal and
// applied at a third of the height. Moment about the section's centre,
// x towards the backfill.
using ShippedGravityWall = CalcTest;

TEST_F(ShippedGravityWall, InTonnesTopSectionClosesWithCoulomb) {
    ASSERT_EQ(load_text(read_file(std::string(KOB_EXAMPLES_DIR) + "/mur_poids_francais/mur_poids_francais.kob")), 0);
    ::testing::internal::CaptureStdout();
    const case_result r = run_case(1);
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(r.ierr, 0);
    const auto back = [](double y) { return 2.0 - 1.15 * (y + 0.25) / 3.75; };
    const auto front = [](double y) { return 0.1 * y; };
    const double y0 = 2.0, y1 = 3.5, h = y1 - y0;
    // The part above as a polygon: its area and centroid.
    const std::array<std::array<double, 2>, 4> p = {{{front(y0), y0}, {back(y0), y0}, {back(y1), y1}, {front(y1), y1}}};
    double area = 0.0, moment_x = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& [xa, ya] = p[i];
        const auto& [xb, yb] = p[(i + 1) % p.size()];
        const double c = xa * yb - xb * ya;
        area += c / 2.0;
        moment_x += (xa + xb) * c / 6.0;
    }
    const double weight = 2.3 * area, x_weight = moment_x / area;
    const double pi = std::numbers::pi;
    const double theta = std::atan(1.15 / 3.75), delta = 20.0 * pi / 180.0, phi = 30.0 * pi / 180.0;
    const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi) / (std::cos(delta + theta) * std::cos(theta)));
    const double ka = std::pow(std::cos(phi - theta), 2) /
                      (std::pow(std::cos(theta), 2) * std::cos(delta + theta) * std::pow(1.0 + root, 2));
    const double thrust = 0.5 * 2.0 * h * h * ka;
    const double h_thrust = thrust * std::cos(delta + theta), v_thrust = thrust * std::sin(delta + theta);
    const double centre = (front(y0) + back(y0)) / 2.0;
    const double n = weight + v_thrust;
    const double m = h_thrust * h / 3.0 - weight * (x_weight - centre) - v_thrust * (back(y0 + h / 3.0) - centre);
    const KOB_00_TYPE_SECTION& s = r.sections.SECTIONS_ELS(1, 3);
    // The thrust comes from a search over trial wedges: 1e-4 of the normal force.
    const double tol = 1e-4 * n;
    EXPECT_NEAR(s.EFFORT_N, n, tol);
    EXPECT_NEAR(s.EFFORT_T, -h_thrust, tol);
    EXPECT_NEAR(s.EFFORT_M, m, tol * h);
}

INSTANTIATE_TEST_SUITE_P(Examples, SteelInBothUnitSystems, ::testing::ValuesIn(t_walls()),
                         [](const auto& info) { return std::filesystem::path(info.param).stem().string(); });

}  // namespace
}  // namespace kob::test_support
