// The action store: the determination of a combination, its caches, its
// per-combination tables and their checks.
#include <string>
#include <vector>

#include "stability_fixture.h"

namespace kob {
namespace {

using test_support::build_rect_wall;
using test_support::expect_triple;
using test_support::near_rel;
using test_support::read_resultant;
using test_support::rect_wall;
using test_support::set_combination;
using test_support::triple;

constexpr double THRUST_TOL = 2e-4;
constexpr double TOL = 1e-9;
constexpr bool ELU = true;
constexpr bool ELS = false;

// Weight of the rectangular wall: 24 x 1.5 x 3.2 at x 0.75.
constexpr double W = 115.2;
constexpr double M_W = -W * 0.75;

void set_counts(int elu, int els) {
    KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELU(elu);
    KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELS(els);
}

coeffs_comb thrust_factor(double f2) {
    coeffs_comb f;
    f.pouss = f2;
    return f;
}

using Store = test_support::StabilityTest;

// Unit factors give the plain sum of the Rankine thrust (-27 at a third of
// the facing) and the weight; gamma_S3 scales the whole resultant.
TEST_F(Store, ResultantsOfTheRectangularWall) {
    build_rect_wall({});
    set_counts(2, 1);
    set_combination(ELS, 1, 1.0, {});
    set_combination(ELU, 1, 1.0, thrust_factor(1.35));
    set_combination(ELU, 2, 1.125, thrust_factor(1.35));
    STABI_OK(KOB_STABI_GEOM_ETUDE(1, ierr));

    expect_triple(read_resultant(ELS, 1), {-27, -W, 27 + M_W}, THRUST_TOL);
    expect_triple(read_resultant(ELS, 1), {-27, -115.2, -59.4}, THRUST_TOL);
    const triple u1 = read_resultant(ELU, 1);
    expect_triple(u1, {-1.35 * 27, -W, 1.35 * 27 + M_W}, THRUST_TOL);
    expect_triple(u1, {-36.45, -115.2, -49.95}, THRUST_TOL);
    expect_triple(read_resultant(ELU, 2), {1.125 * u1.h, 1.125 * u1.v, 1.125 * u1.m}, 1e-15);

    triple t;
    STABI_OK(KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_SOL_AMONT("elu", 1, t.h, t.v, t.m, ierr));
    expect_triple(t, {-36.45, 0, 36.45}, THRUST_TOL);
    bool cancelled = false, computed = false;
    STABI_OK(KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_SOL_AVAL("els", 1, t.h, t.v, t.m, cancelled, computed, ierr));
    expect_triple(t, {0, 0, 0}, 0.0);
    EXPECT_TRUE(computed);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 0);
}

// The second combination reads the cached weight although the model
// changed, while the thrust follows the new unit weight (20: 30 kN).
TEST_F(Store, SecondCombinationReusesTheCaches) {
    build_rect_wall({});
    set_counts(0, 2);
    set_combination(ELS, 1, 1.0, {});
    set_combination(ELS, 2, 1.0, {});
    STABI_OK(KOB_STABI_GEOM_DETERMINATION_EFFORT_ELS(1, 1, ierr));
    STABI_OK(KOB_KOB_GEOM_CREER_POIDS_KOB(30.0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_NATURE(30, 0, 20, 20, 0, ierr));
    STABI_OK(KOB_STABI_GEOM_DETERMINATION_EFFORT_ELS(1, 2, ierr));
    expect_triple(read_resultant(ELS, 2), {-30, -W, 30 + M_W}, THRUST_TOL);
    int flag = 0;
    triple w;
    KOB_STABI_MATH_LECTURE_ACTION_POIDS_KOB(flag, w.h, w.v, w.m);
    EXPECT_EQ(flag, 1);
    expect_triple(w, {0, -W, M_W}, TOL);
}

// The ULS weighting (phi x 0.8, gamma x 1.1) acts on the thrust of the
// T-wall's 4 m facing (Rankine with phi 24, gamma 19.8), is undone after it,
// and the cached soil weight is that of the unweighted unit weights.
TEST_F(Store, UlsWeightingIsAppliedThenUndone) {
    test_support::t_wall w;
    w.ground = 2.0;
    test_support::build_t_wall(w);
    STABI_OK(KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(1, 0.0, 41, ierr));
    STABI_OK(KOB_SOLFOND_GEOM_CREER_NATURE(30, 0, 0, 1000, 1, 20, 0, ierr));
    STABI_OK(KOB_CALCUL_GEOM_CREER_ELU_POND_PHI_COHE_GAM(0.8, 1.0, 1.1, ierr));
    set_counts(1, 0);
    set_combination(ELU, 1, 1.0, {});
    STABI_OK(KOB_STABI_GEOM_DETERMINATION_EFFORT_ELU(1, 1, ierr));

    const double s = std::sin(24.0 * wall::PI / 180.0);
    const double p = 0.5 * (1 - s) / (1 + s) * 18.0 * 1.1 * 16.0;
    triple t;
    STABI_OK(KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_SOL_AMONT("elu", 1, t.h, t.v, t.m, ierr));
    expect_triple(t, {-p, 0, (1.0 + 4.0 / 3.0) * p}, THRUST_TOL);

    double phi = 0, c = 0, gamma = 0, gamma_d = 0, k = 0;
    STABI_OK(KOB_SOLAM_GEOM_LECTURE_NATURE(phi, c, gamma, gamma_d, k, ierr));
    EXPECT_TRUE(near_rel(phi, 30.0, 1e-12));
    EXPECT_TRUE(near_rel(gamma, 18.0, 1e-12));
    EXPECT_TRUE(near_rel(gamma_d, 20.0, 1e-12));

    triple s1, s2, c1, c2;
    int flag = 0;
    KOB_STABI_MATH_LECTURE_ACTION_POIDS_SOL_AMONT(flag, c1.h, c1.v, c1.m, c2.h, c2.v, c2.m);
    EXPECT_EQ(flag, 1);
    STABI_OK(KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AMONT(s1.h, s1.v, s1.m, s2.h, s2.v, s2.m, ierr));
    ASSERT_LT(s1.v, -1.0);
    expect_triple(c1, s1, 1e-12);
    expect_triple(c2, s2, 1e-12);
}

// A loading of index 0 loses its direct loads before the facing origin, not
// its head load.
TEST_F(Store, LoadingOfIndexZeroKeepsItsHeadLoad) {
    test_support::t_wall w;
    w.loads = true;
    w.ground = 2.0;
    test_support::build_t_wall(w);
    STABI_OK(KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(1, 0.0, 21, ierr));
    set_counts(0, 2);
    set_combination(ELS, 1, 1.0, {}, {1.0, 1.5, 2.0});
    set_combination(ELS, 2, 1.0, {}, {1.0, 1.5, 2.0});
    STABI_OK(KOB_STABI_GEOM_DETERMINATION_EFFORT_ELS(1, 1, ierr));
    STABI_OK(KOB_CHGMT_GEOM_CREER_INDICE_CHARGEMENT(2, 0, ierr));
    STABI_OK(KOB_CHGMT_GEOM_CREER_INDICE_CHARGEMENT(3, 0, ierr));
    STABI_OK(KOB_STABI_GEOM_DETERMINATION_EFFORT_ELS(1, 2, ierr));

    int flag = 0, nl = 0;
    stability::per_loading h, v, m;
    KOB_STABI_MATH_LECTURE_ACTION_CHARGE_AMONT(flag, nl, h, v, m);
    ASSERT_EQ(nl, 3);
    ASSERT_LT(v(2), -1.0);
    const triple r1 = read_resultant(ELS, 1), r2 = read_resultant(ELS, 2);
    expect_triple({r1.h - r2.h, r1.v - r2.v, r1.m - r2.m}, {1.5 * h(2), 1.5 * v(2), 1.5 * m(2)}, TOL);
    KOB_STABI_MATH_LECTURE_ACTION_CHARGE_KOBALLE(flag, nl, h, v, m);
    EXPECT_LT(v(3), -1.0);
}

// A cache reads zeros with flag 0 until written; the initialisation clears
// every cache and table but not the seismic-increment store.
TEST_F(Store, CachesAndInitialisation) {
    build_rect_wall({});
    STABI_OK(KOB_CHGMT_GEOM_CREER_CHARGE_KOBALLE(2, 5.0, 20.0, 1.0, 1, 0.5, 1.0, 0.0, ierr));
    int flag = -1, nl = -1;
    triple a{1, 1, 1}, b{1, 1, 1};
    KOB_STABI_MATH_LECTURE_ACTION_POIDS_SOL_AVAL(flag, a.h, a.v, a.m, b.h, b.v, b.m);
    EXPECT_EQ(flag, 0);
    expect_triple(a, {0, 0, 0}, 0.0);
    KOB_STABI_MATH_STOCKER_ACTION_POIDS_SOL_AVAL(1, 2, 3, 4, 5, 6);
    KOB_STABI_MATH_LECTURE_ACTION_POIDS_SOL_AVAL(flag, a.h, a.v, a.m, b.h, b.v, b.m);
    EXPECT_EQ(flag, 1);
    expect_triple(a, {1, 2, 3}, 0.0);
    expect_triple(b, {4, 5, 6}, 0.0);

    stability::per_loading h, v, m;
    h(1) = 7.0;
    h(2) = 8.0;
    KOB_STABI_MATH_STOCKER_ACTION_CHARGE_KOBALLE(2, h, v, m);
    stability::per_loading rh, rv, rm;
    KOB_STABI_MATH_LECTURE_ACTION_CHARGE_KOBALLE(flag, nl, rh, rv, rm);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(nl, 2);
    EXPECT_EQ(rh(2), 8.0);

    set_counts(1, 1);
    STABI_OK(KOB_STABI_MATH_STOCKER_EFFORT("els", 1, 1, 2, 3, ierr));
    COM_POUS_POUSSE_C1_STOCKER(-1, -2, -3);
    KOB_STABI_GEOM_INITIAL();
    KOB_STABI_MATH_LECTURE_ACTION_POIDS_SOL_AVAL(flag, a.h, a.v, a.m, b.h, b.v, b.m);
    EXPECT_EQ(flag, 0);
    expect_triple(b, {0, 0, 0}, 0.0);
    KOB_STABI_MATH_LECTURE_ACTION_CHARGE_KOBALLE(flag, nl, rh, rv, rm);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(rh(2), 0.0);
    expect_triple(read_resultant(ELS, 1), {0, 0, 0}, 0.0);
    COM_POUS_POUSSE_C1_LIRE(a.h, a.v, a.m);
    expect_triple(a, {-1, -2, -3}, 0.0);
}

// The combination checks: the determination returns its codes unrecorded,
// the readers and writers record theirs; none writes anything.
TEST_F(Store, CombinationChecks) {
    build_rect_wall({});
    set_counts(2, 150);
    set_combination(ELU, 1, 1.0, {});
    set_combination(ELU, 2, 1.0, {});
    struct determination_case {
        std::string ctype;
        int n;
        int code;
    };
    for (const auto& c : std::vector<determination_case>{{"elu", 0, 2300701},
                                                         {"elu", 3, 2300701},
                                                         {"els", 101, 2300701},
                                                         {"ELU", 1, 2300801},
                                                         {"el", 1, 2300801}}) {
        int ierr = -1;
        KOB_STABI_MATH_DETERMINATION_EFFORT(1, c.ctype, c.n, ierr);
        EXPECT_EQ(ierr, c.code) << c.ctype << " " << c.n;
        EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 0);
    }
    int ierr = -1;
    KOB_STABI_GEOM_DETERMINATION_EFFORT_ELU(1, 3, ierr);
    EXPECT_EQ(ierr, 2300701);

    // A combination not determined reads zeros, with no error.
    triple r{1, 1, 1};
    STABI_OK(KOB_STABI_MATH_LECTURE_ELU_EFFORT(2, r.h, r.v, r.m, ierr));
    expect_triple(r, {0, 0, 0}, 0.0);

    KOB_STABI_MATH_STOCKER_EFFORT("ELU", 1, 5, 5, 5, ierr);
    EXPECT_EQ(ierr, 2300801);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2300801);
    KOB1_ERR_RAZ_ERREUR();
    KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_SOL_AMONT("els", 101, 5, 5, 5, ierr);
    EXPECT_EQ(ierr, 2300701);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2300701);
    KOB1_ERR_RAZ_ERREUR();
    KOB_STABI_MATH_LECTURE_ELU_EFFORT(0, r.h, r.v, r.m, ierr);
    EXPECT_EQ(ierr, 2300701);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2300701);
    KOB1_ERR_RAZ_ERREUR();
    STABI_OK(KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_SOL_AMONT("elu", 1, r.h, r.v, r.m, ierr));
    expect_triple(r, {0, 0, 0}, 0.0);
}

// Whole-wall determinations of every combination, each resultant against the
// actions computed one by one and weighted by hand.
struct wall_case {
    std::string name;
    bool t_wall;
    int situation;
    double kh, kv;
};
void PrintTo(const wall_case& c, std::ostream* os) { *os << c.name; }

using EveryCombination = test_support::StabilityTable<wall_case>;

struct combination {
    bool elu;
    int n;
    double gamma_s3;
    coeffs_comb f;
    std::vector<double> loadings;
};

triple weigh(double f, const triple& a) { return {f * a.h, f * a.v, f * a.m}; }
void add(triple& s, const triple& a) {
    s.h += a.h;
    s.v += a.v;
    s.m += a.m;
}

triple by_hand(const wall_case& w, const combination& c) {
    stability::per_loading tc;
    for (std::size_t i = 0; i < c.loadings.size(); ++i) tc(static_cast<int>(i) + 1) = c.loadings[i];
    triple s, a, b;
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_POIDS_KOB(a.h, a.v, a.m, ierr);
    add(s, weigh(c.f.gam_kob, a));
    KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AMONT(a.h, a.v, a.m, b.h, b.v, b.m, ierr);
    add(s, weigh(c.f.gam_sol_sec_am, a));
    add(s, weigh(c.f.gam_sol_dej_am, b));
    KOB_STABI_MATH_CALCUL_ACTION_POIDS_EAU_AMONT(a.h, a.v, a.m, ierr);
    add(s, weigh(c.f.gam_w_am, a));
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AMONT(a.h, a.v, a.m, ierr);
    add(s, weigh(c.f.gam_w_am, a));
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AMONT(w.situation, stability::MODE_ENSEMBLE, w.kh, w.kv, c.f.pouss,
                                                   c.f.gam_sol_sec_am, c.f.gam_sol_dej_am, tc, a.h, a.v, a.m, 1.0,
                                                   0.0, ierr);
    EXPECT_EQ(ierr, 0);
    add(s, a);
    KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AVAL(a.h, a.v, a.m, b.h, b.v, b.m, ierr);
    add(s, weigh(c.f.gam_sol_sec_av, a));
    add(s, weigh(c.f.gam_sol_dej_av, b));
    KOB_STABI_MATH_CALCUL_ACTION_POIDS_EAU_AVAL(a.h, a.v, a.m, ierr);
    add(s, weigh(c.f.gam_w_av, a));
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL(a.h, a.v, a.m, ierr);
    add(s, weigh(c.f.gam_w_av, a));
    bool cancelled = false, computed = false;
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL(w.kh, w.kv, c.f.gam_sol_sec_av, c.f.gam_sol_dej_av, c.f.gam_q_av,
                                                  a.h, a.v, a.m, cancelled, computed, ierr);
    add(s, a);
    int nl = 0;
    stability::per_loading h, v, m;
    KOB_STABI_MATH_CALCUL_ACTION_CHARGE_KOBALLE(nl, h, v, m, ierr);
    for (int i = 1; i <= nl; ++i) add(s, weigh(tc(i), {h(i), v(i), m(i)}));
    KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AMONT(nl, h, v, m, ierr);
    for (int i = 1; i <= nl; ++i) add(s, weigh(tc(i), {h(i), v(i), m(i)}));
    KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AVAL(a.h, a.v, a.m, ierr);
    add(s, weigh(c.f.gam_q_av, a));
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_SEMELLE(w.kh, w.kv, c.f.gam_w_am, c.f.gam_w_av, a.h, a.v, a.m, ierr);
    add(s, a);
    EXPECT_EQ(ierr, 0);
    return weigh(c.gamma_s3, s);
}

TEST_P(EveryCombination, EqualsTheWeightedSumOfTheActions) {
    const auto& w = GetParam();
    if (w.t_wall) {
        test_support::t_wall t;
        t.loads = true;
        t.ground = 2.0;
        t.surcharge = 4.0;
        t.upstream = test_support::water{3.0, 1};
        t.downstream = test_support::water{1.5, 0};
        test_support::build_t_wall(t);
        STABI_OK(KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(1, 10.0, 41, ierr));
        STABI_OK(KOB_SOLFOND_GEOM_CREER_NATURE(30, 0, 0, 1000, 1, 20, 0, ierr));
    } else {
        build_rect_wall({.delta = 15.0});
    }
    test_support::set_seismic(w.kh, w.kv);
    const std::vector<double> loadings = w.t_wall ? std::vector<double>{1.5, 0.0, 1.2} : std::vector<double>{};
    const std::vector<double> unit = w.t_wall ? std::vector<double>{1.0, 1.0, 1.0} : std::vector<double>{};
    const std::vector<combination> combinations{
        {ELU, 1, 1.125, {1.35, 1.1, 1.2, 1.3, 1.05, 1.15, 1.25, 1.4, 1.5}, loadings},
        {ELU, 2, 1.0, {1.0, 1.35, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, unit},
        {ELS, 1, 1.0, {}, loadings},
        {ELS, 2, 1.0, {1.2, 0.9, 0.8, 1.1, 1.3, 0.7, 1.6, 0.6, 2.0}, loadings}};
    set_counts(2, 2);
    for (const auto& c : combinations) set_combination(c.elu, c.n, c.gamma_s3, c.f, c.loadings);
    STABI_OK(KOB_STABI_GEOM_ETUDE(w.situation, ierr));
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 0);

    for (const auto& c : combinations) {
        const triple r = read_resultant(c.elu, c.n);
        EXPECT_LT(r.v, -1.0);
        expect_triple(r, by_hand(w, c), TOL);

    }
}

INSTANTIATE_TEST_SUITE_P(Table, EveryCombination,
                         ::testing::Values(wall_case{"gravityStatic", false, 1, 0.0, 0.0},
                                           wall_case{"gravitySeismic", false, 2, 0.1, -0.05},
                                           wall_case{"tWallStatic", true, 1, 0.0, 0.0},
                                           wall_case{"tWallSeismic", true, 3, 0.1, 0.05}),
                         test_support::case_name<wall_case>);

}  // namespace
}  // namespace kob
