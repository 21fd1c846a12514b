// The whole wall model built in the calculation driver's order, read back
// through the data-layer readers and rebuilt (facing origin before the
// loads), for the four wall configurations.
#include <array>
#include <string>
#include <vector>

#include "wall_fixture.h"

namespace kob {
namespace {

using wall::point;

struct configuration {
    std::string name;
    std::vector<point> outline;
    std::vector<int> nature_segments;
    int nsem;
    int type;
    int head_segment;
    double y_up;
    // Facing: origin on user segment (g, t), vertices, extremity.
    int g;
    double t;
    std::vector<point> facing;
    int ext_seg;
    double ext_t;
};

const std::vector<point> t_wall_without_key{{3.5, 0},  {3.5, 0.4}, {1.5, 0.6}, {1.38, 4.6},
                                            {1.08, 4.6}, {1, 0.6},   {0, 0.4},   {0, 0}};
const std::vector<configuration> configurations{
    {"tWallWithKey", test_support::t_wall_with_key, {4, 5, 6}, 3, 1, 7, 4.0, 2, 0.0102, {{3.5, 0.4}}, 4, 0.0},
    {"tWallWithoutKey", t_wall_without_key, {2, 3, 4}, 1, 1, 5, 4.0, 2, 0.0102, {{3.5, 0.4}}, 2, 0.0},
    {"gravityWithIntermediatePoint", {{2, 0}, {2, 0.5}, {0.6, 3}, {0.1, 3}, {0, 0}}, {3}, 2, 2, 4, 3.0, 1, 0.0, {},
     2, 1.0},
    {"gravityWithout", {{2, 0}, {0.6, 3}, {0.1, 3}, {0, 0}}, {2}, 1, 2, 3, 3.0, 1, 0.0, {}, 1, 1.0}};

void initial_all() {
    KOB_KOB_GEOM_INITIAL_KOB();
    KOB_KOB_MATH_INITIAL_TYPE_KOB();
    KOB_SOLAM_GEOM_INITIAL();
    KOB_PAREM_GEOM_INITIAL();
    KOB_SOLAV_GEOM_INITIAL();
    KOB_SOLFOND_GEOM_INITIAL();
    KOB_CHGMT_GEOM_INITIAL_CHARGE();
    KOB_CALCUL_GEOM_INITIAL();
    KOB2_SEM_GEOM_INITIAL();
}

#define OK(call)                 \
    do {                         \
        int ierr = -1;           \
        call;                    \
        ASSERT_EQ(ierr, 0) << #call; \
    } while (0)

void build_body(const configuration& c) {
    for (const auto& p : c.outline) OK(KOB_KOB_GEOM_CREER_SEGMENT_KOB(p.x, p.y, ierr));
    for (int s : c.nature_segments) OK(KOB_KOB_GEOM_CREER_NATURE_SEGMENT_KOB(s, 20.0, 10, ierr));
    std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    flags.fill(1);
    OK(KOB_KOB_GEOM_CREER_LIGNE_SEMELLE_KOB(c.nsem, flags, ierr));
    OK(KOB_KOB_GEOM_CREER_TYPE_KOB(c.type, ierr));
    OK(KOB_KOB_GEOM_CREER_POIDS_KOB(25.0, ierr));
    OK(KOB_KOB_GEOM_CREER_LARGEUR_KOB(1.0, ierr));
}

void build_soils(const configuration& c, double x0) {
    OK(KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(c.y_up, ierr));
    OK(KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(x0 + 2, c.y_up + 0.5, ierr));
    OK(KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(x0 + 12, c.y_up + 0.5, ierr));
    OK(KOB_SOLAM_GEOM_CREER_NATURE(30, 0, 18, 20, 1e-4, ierr));
    OK(KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(c.y_up - 2.5, 10, 1, ierr));
    OK(KOB_SOLAM_GEOM_CREER_NATURE_EAU(10, 1, 1, ierr));
    OK(KOB_SOLAV_GEOM_CREER_PROFIL(1.0, ierr));
    OK(KOB_SOLAV_GEOM_CREER_NATURE(18, 20, 0, 0, 2.5, ierr));
    OK(KOB_SOLFOND_GEOM_CREER_NATURE(30, 0, 0, 300, 1.4, 20, 0, ierr));
}

void build_loads(const configuration& c, double x0) {
    KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELU(2);
    KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELS(1);
    OK(KOB_CHGMT_GEOM_CREER_CHARGE_SURFACIQUE_UNIFORME(1, x0 + 1, x0 + 6, 10, 0, ierr));
    OK(KOB_CHGMT_GEOM_CREER_CHARGE(2, 3, x0 + 0.5, 5, x0 + 3, 15, 10, ierr));
    OK(KOB_CHGMT_GEOM_CREER_CHARGE_KOBALLE(3, 5, 20, 1, c.head_segment, 0.5, 0.3, 26.565, ierr));
    for (int k = 1; k <= 3; ++k) OK(KOB_CHGMT_GEOM_CREER_INDICE_CHARGEMENT(k, 1, ierr));
    OK(KOB_CHGMT_GEOM_CREER_CHARGE_AVAL(4, ierr));
}

void build_factors() {
    const std::vector<double> tc{1.5, 0, 1.5};
    OK(KOB_CALCUL_GEOM_CREER_ELU_COEFF_COMB(1, 1.125, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 3, tc, ierr));
    OK(KOB_CALCUL_GEOM_CREER_ELU_COEFF_COMB(2, 1.0, {1, 1.35, 1.35, 1.35, 1.35, 1.35, 1, 1, 1.5}, 3, tc, ierr));
    OK(KOB_CALCUL_GEOM_CREER_ELS_COEFF_COMB(1, 1.0, {}, 3, tc, ierr));
}

void build_facing_origin(const configuration& c) { OK(KOB_PAREM_GEOM_CREER_ORIGINE(c.g, c.t, ierr)); }

void build_facing_rest(const configuration& c) {
    for (const auto& p : c.facing) OK(KOB_PAREM_GEOM_CREER_CARTESIEN_SEGMENT(p.x, p.y, ierr));
    OK(KOB_PAREM_GEOM_CREER_EXTREMITE(c.ext_seg, c.ext_t, ierr));
    int nf = 0;
    KOB_PAREM_GEOM_LECTURE_NOMBRE_SEGMENT(nf);
    for (int i = 1; i <= nf; ++i) OK(KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(i, 20, 10, ierr));
}

double x0_of(const configuration& c) {
    return c.type == 1 ? test_support::X0_T_WALL : 0.6;
}

// The driver's order: body, soils, counts and loads, factors, facing.
void build_as_driver(const configuration& c) {
    initial_all();
    build_body(c);
    build_soils(c, x0_of(c));
    build_loads(c, x0_of(c));
    build_factors();
    build_facing_origin(c);
    build_facing_rest(c);
}

// Everything the readers give, in one comparable record.
struct model {
    std::vector<double> values;
    std::vector<int> ints;
    void add(double v) { values.push_back(v); }
    void add_int(int v) { ints.push_back(v); }
};

model read_model() {
    model m;
    int ierr = 0, n = 0;
    KOB_KOB_GEOM_LECTURE_NOMBRE_SEGMENT_KOB(n);
    m.add_int(n);
    for (int i = 1; i <= n; ++i) {
        double x, y;
        KOB_KOB_GEOM_LECTURE_SEGMENT_KOB(i, x, y, ierr);
        m.add(x);
        m.add(y);
    }
    for (const auto& v : test_support::backfill_vertices()) {
        m.add(v.x);
        m.add(v.y);
    }
    int nseg = 0;
    KOB_SOLAM_SEG_MATH_LECTURE_NOMBRE_SEGMENT_REMBLAI(nseg);
    m.add_int(nseg);
    for (int i = 1; i <= nseg; ++i) {
        pieces_segment p;
        KOB_CHGMT_MATH_LECTURE_CHARGE_SEGMENT_REMBLAI(i, p, ierr);
        m.add_int(p.n);
        for (int j = 0; j < p.n; ++j) {
            const auto s = static_cast<std::size_t>(j);
            m.add_int(p.chargement[s]);
            m.add_int(p.type[s]);
            m.add(p.p1[s]);
            m.add(p.p2[s]);
            m.add(p.incn[s]);
        }
    }
    int kf = 0, g = 0, nf = 0, iseg = 0;
    double t = 0;
    KOB_PAREM_SEG_MATH_LECTURE_ORIGINE(kf);
    KOB_PAREM_GEOM_LECTURE_ORIGINE(g, t);
    KOB_PAREM_GEOM_LECTURE_NOMBRE_SEGMENT(nf);
    KOB_PAREM_GEOM_LECTURE_EXTREMITE(iseg, t, ierr);
    m.add_int(kf);
    m.add_int(g);
    m.add_int(nf);
    m.add_int(iseg);
    m.add(t);
    for (int i = 1; i <= nf; ++i) {
        double x, y, d;
        int np;
        KOB_PAREM_GEOM_LECTURE_CARTESIEN_SEGMENT(i, x, y, ierr);
        KOB_PAREM_GEOM_LECTURE_NATURE_SEGMENT(i, d, np, ierr);
        m.add(x);
        m.add(y);
        m.add(d);
        m.add_int(np);
    }
    int nl = 0;
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_CHARGEMENT(nl);
    m.add_int(nl);
    for (int k = 1; k <= nl; ++k) {
        int nu = 0, idx = 0;
        KOB_CHGMT_GEOM_LECTURE_NOMBRE_CHARGE(k, nu, ierr);
        KOB_CHGMT_GEOM_LECTURE_INDICE_CHARGEMENT(k, idx, ierr);
        m.add_int(nu);
        m.add_int(idx);
        for (int j = 1; j <= nu; ++j) {
            int type;
            double x1, p1, x2, p2, a;
            KOB_CHGMT_GEOM_LECTURE_CHARGE(k, j, type, x1, p1, x2, p2, a, ierr);
            m.add_int(type);
            for (double v : {x1, p1, x2, p2, a}) m.add(v);
        }
        double h, v, mo, tt, l, a;
        int seg;
        KOB_CHGMT_GEOM_LECTURE_CHARGE_KOBALLE(k, h, v, mo, seg, tt, l, a, ierr);
        m.add_int(seg);
        for (double w : {h, v, mo, tt, l, a}) m.add(w);
    }
    double q = 0;
    KOB_CHGMT_GEOM_LECTURE_CHARGE_AVAL(q);
    m.add(q);
    int ne = 0, nels = 0;
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELU(ne);
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELS(nels);
    m.add_int(ne);
    m.add_int(nels);
    for (int c = 1; c <= ne + nels; ++c) {
        double gs3;
        coeffs_comb f;
        int mm;
        std::array<double, wall::NB_CHGMT_MAX> tc{};
        if (c <= ne)
            KOB_CALCUL_GEOM_LECTURE_ELU_COEFF_COMB(c, gs3, f, mm, tc, ierr);
        else
            KOB_CALCUL_GEOM_LECTURE_ELS_COEFF_COMB(c - ne, gs3, f, mm, tc, ierr);
        for (double v : {gs3, f.pouss, f.gam_kob, f.gam_sol_sec_am, f.gam_sol_dej_am, f.gam_sol_sec_av,
                         f.gam_sol_dej_av, f.gam_w_am, f.gam_w_av, f.gam_q_av})
            m.add(v);
        for (double v : tc) m.add(v);
    }
    double a1, x1, y1, a2, x2, y2;
    KOB_SOLAM_MATH_CALCUL_SECTION_CENTRE(a1, x1, y1, a2, x2, y2, ierr);
    m.add_int(ierr);
    for (double v : {a1, x1, y1, a2, x2, y2}) m.add(v);
    KOB_SOLAM_MATH_LECTURE_SECTION_CENTRE(a1, x1, y1, a2, x2, y2);
    m.add(a1);
    return m;
}

void expect_same(const model& a, const model& b) {
    ASSERT_EQ(a.ints, b.ints);
    ASSERT_EQ(a.values.size(), b.values.size());
    for (std::size_t i = 0; i < a.values.size(); ++i) EXPECT_NEAR(a.values[i], b.values[i], 1e-9) << i;
}

class WholeModel : public test_support::WallTest, public ::testing::WithParamInterface<configuration> {};

TEST_P(WholeModel, RebuiltWithTheFacingFirstReadsTheSame) {
    const auto& c = GetParam();
    build_as_driver(c);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(KOB1_ERR_UNE_ERREUR_EST_SIGNALEE());
    const model first = read_model();
    int nseg = 0, nf = 0;
    KOB_SOLAM_SEG_MATH_LECTURE_NOMBRE_SEGMENT_REMBLAI(nseg);
    KOB_PAREM_GEOM_LECTURE_NOMBRE_SEGMENT(nf);
    EXPECT_GE(nseg, 5);  // two user segments and the inserted vertices
    EXPECT_EQ(nf, static_cast<int>(c.facing.size()) + 1);

    // Rebuild from what the readers give: facing origin, then the loads.
    int g = 0;
    double t = 0;
    KOB_PAREM_GEOM_LECTURE_ORIGINE(g, t);
    initial_all();
    build_body(c);
    build_soils(c, x0_of(c));
    OK(KOB_PAREM_GEOM_CREER_ORIGINE(g, t, ierr));
    build_loads(c, x0_of(c));
    build_factors();
    build_facing_rest(c);
    if (HasFatalFailure()) return;
    expect_same(first, read_model());
}

TEST_P(WholeModel, SecondCalculationKeepsNoTraceOfTheFirst) {
    const auto& c = GetParam();
    std::size_t i = 0;
    while (configurations[i].name != c.name) ++i;
    const auto& other = configurations[(i + 1) % configurations.size()];
    build_as_driver(c);
    if (HasFatalFailure()) return;
    KOB_SOLAM_MATH_STOCKER_SECTION_CENTRE(1, 1, 1, 1, 1, 1);
    build_as_driver(other);
    if (HasFatalFailure()) return;
    const model after = read_model();
    test_support::reset_wall_library();
    build_as_driver(other);
    if (HasFatalFailure()) return;
    expect_same(read_model(), after);
}

INSTANTIATE_TEST_SUITE_P(Configurations, WholeModel, ::testing::ValuesIn(configurations),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kob
