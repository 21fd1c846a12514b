// Virtual back of a T-wall: the search of the back through the heel end and
// the facing built along a line through it. The independent reference is
// Rankine's infinite slope: the force across a vertical is parallel to the
// surface, and the slip line through the heel end carries it exactly.
#include <cmath>
#include <string>
#include <vector>

#include "kob2_teta.h"
#include "stability_fixture.h"

namespace kob {
namespace {

using test_support::near_rel;

constexpr double PHI = 30.0;
constexpr double GAMMA = 18.0;
constexpr double GAMMA_D = 20.0;
constexpr double DELTA_W = 20.0;

double rad(double deg) { return deg * wall::PI / 180.0; }
double deg(double r) { return r * 180.0 / wall::PI; }

#define TETA_OK(call)                \
    do {                             \
        int ierr = -1;               \
        call;                        \
        ASSERT_EQ(ierr, 0) << #call; \
    } while (0)

// A T-wall with a flat heel top from the stem back (x_stem, y_heel) to the
// heel end H = (x_stem + heel, y_heel); footing 0..x_stem+heel, stem 0.5 m
// thick from x_stem - 0.5, 8 m above the footing top. Every wall segment
// carries the obliquity DELTA_W.
struct t_wall {
    double heel = 3.0;
    double x_stem = 1.0;
    double y_heel = 0.5;
    double drop = 0.0;  // of the heel top from H down to the stem back
};

void build_outline(const t_wall& w) {
    const double x_h = w.x_stem + w.heel;
    const std::vector<wall::point> outline{{x_h, 0},
                                           {x_h, w.y_heel},
                                           {w.x_stem, w.y_heel - w.drop},
                                           {w.x_stem, w.y_heel + 8.0},
                                           {w.x_stem - 0.5, w.y_heel + 8.0},
                                           {w.x_stem - 0.5, w.y_heel},
                                           {0, w.y_heel},
                                           {0, 0}};
    test_support::make_outline(outline);
    test_support::set_footing_line(1);
    for (int i = 1; i <= static_cast<int>(outline.size()); ++i)
        TETA_OK(KOB_KOB_GEOM_CREER_NATURE_SEGMENT_KOB(i, DELTA_W, 2, ierr));
    TETA_OK(KOB_KOB_GEOM_CREER_TYPE_KOB(1, ierr));
    TETA_OK(KOB_KOB_GEOM_CREER_POIDS_KOB(25.0, ierr));
    test_support::set_seismic(0.0, 0.0);
}

// Backfill from level Y0 through the user vertices POINTS.
void build_backfill(double y0, const std::vector<wall::point>& points, double phi = PHI) {
    TETA_OK(KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(y0, ierr));
    for (const auto& p : points) TETA_OK(KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(p.x, p.y, ierr));
    TETA_OK(KOB_SOLAM_GEOM_CREER_NATURE(phi, 0, GAMMA, GAMMA_D, 0, ierr));
}

struct search_result {
    int ierr = -1;
    double theta = 0.0;
    double delta = 0.0;
};

search_result search() {
    search_result r;
    KOB2_TETA_GEOM_CALCUL(r.ierr);
    if (r.ierr != 0) return r;
    int ierr = -1;
    KOB2_TETA_GEOM_LECTURE(r.theta, ierr);
    EXPECT_EQ(ierr, 0);
    KOB2_TETA_GEOM_LECTURE_DELTA(r.delta, ierr);
    EXPECT_EQ(ierr, 0);
    return r;
}

void reset_all() {
    test_support::reset_stability();
    KOB2_TETA_RESET_ETAT();
}

class VirtualBack : public ::testing::Test {
protected:
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

template <class Case>
class VirtualBackTable : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

// Rankine's infinite slope beta over a cohesionless soil.
struct rankine_case {
    std::string name;
    double beta;
    double theta_r;  // listed
};
void PrintTo(const rankine_case& c, std::ostream* os) { *os << c.name; }

double rankine_slip_angle(double phi, double beta) {
    const double eps = deg(std::asin(std::sin(rad(beta)) / std::sin(rad(phi))));
    return 45.0 + phi / 2.0 + (eps - beta) / 2.0;
}

using RankineSlope = VirtualBackTable<rankine_case>;

TEST_P(RankineSlope, BackAlongTheSlipLineCarriesTheSlopeParallelForce) {
    const auto& c = GetParam();
    const double theta_r = rankine_slip_angle(PHI, c.beta);
    EXPECT_NEAR(theta_r, c.theta_r, 5e-5);

    // Heel 3 m, origin 4.4 m above the heel top on the stem back, one
    // segment of slope beta well beyond the vertical through H.
    const t_wall w{};
    build_outline(w);
    const double y0 = w.y_heel + 4.4;
    const double run = 20.0;
    build_backfill(y0, {{w.x_stem + run, y0 + run * std::tan(rad(c.beta))}});

    const search_result r = search();
    ASSERT_EQ(r.ierr, 0);
    EXPECT_NEAR(r.theta, theta_r, 1.0);
    EXPECT_NEAR(r.delta, c.beta, 0.02);
    // Whole degrees from the flat heel top.
    EXPECT_DOUBLE_EQ(r.theta, std::round(r.theta));
    EXPECT_FALSE(KOB2_ERR_UNE_ERREUR_EXISTE());
}

INSTANTIATE_TEST_SUITE_P(Table, RankineSlope,
                         ::testing::Values(rankine_case{"level", 0.0, 60.0}, rankine_case{"slope10", 10.0, 65.1610},
                                           rankine_case{"slope20", 20.0, 71.5801}),
                         test_support::case_name<rankine_case>);

}  // namespace
}  // namespace kob
