// The reinforcement stage of the T-wall on hand-made section records: the
// minimums, the ultimate design against the parabola-rectangle hand design
// and a brute-force search of the least steel, the serviceability design
// against the cracked elastic section, the check of the adopted steel, the
// tonne units, the messages and the failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "data_fixture.h"
#include "kob_00_ec2_utilitaires.h"
#include "kob_cal_ferraillage.h"
#include "sc2_sections.h"
#include "section_check.h"
#include "text.h"

namespace kob {
namespace {

using namespace literals;
using SEC = KOB_00_TYPE_SECTION;

constexpr int cara = 2200, qperm = 2220, fond = 2230;

// One combination of a section: limit state, design moment and normal force.
struct combi {
    int type;
    double m;
    double n = 0.0;
};

// Records of n sections (b x e each) for the given SLS and ULS combinations.
struct records {
    std::vector<SEC> els, elu;
    std::size_t n_els = 0, n_elu = 0, n_sec = 0;

    records(const std::vector<combi>& sls, const std::vector<combi>& uls, std::size_t sections = 1, double e = 0.5,
            double b = 1.0)
        : n_els(sls.size()), n_elu(uls.size()), n_sec(sections) {
        const auto fill = [&](const std::vector<combi>& from, std::vector<SEC>& to) {
            for (std::size_t j = 0; j < from.size(); ++j) {
                for (std::size_t i = 0; i < sections; ++i) {
                    SEC r;
                    r.EFFORT_M = r.EFFORT_CALCUL_M = from[j].m;
                    r.EFFORT_N = r.EFFORT_CALCUL_N = from[j].n;
                    r.EPAISSEUR_SECTION = e;
                    r.LARGEUR_SECTION = b;
                    r.NUMERO = static_cast<int>(j + 1);
                    r.TYPE = from[j].type;
                    to.push_back(r);
                }
            }
        };
        fill(sls, els);
        fill(uls, elu);
    }
    SEC& sls(std::size_t j, std::size_t i) { return els[(j - 1) * n_sec + (i - 1)]; }
    SEC& uls(std::size_t j, std::size_t i) { return elu[(j - 1) * n_sec + (i - 1)]; }
    int run() {
        int ierr = -1;
        KOB_CAL_FERRAILLAGE(record_matrix_view<SEC>(els.data(), n_els, n_sec),
                            record_matrix_view<SEC>(elu.data(), n_elu, n_sec), ierr);
        return ierr;
    }
};

std::string comment(const SEC& r) {
    std::string s = r.COMMENTAIRE;
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

bool steel_fields_zero(const SEC& r) {
    for (double v : {r.NB_HA_AMONT_SUP, r.NB_HA_AVAL_INF, r.AS_AMONT_SUP, r.AS_AVAL_INF, r.AS_CALCUL_AMONT_SUP,
                     r.AS_CALCUL_AVAL_INF, r.RESERVE, r.AS_MIN_ESPACEMENT, r.AS_MIN_PLANCHER, r.AS_MIN_PEAU,
                     r.SIGMA_BETON_AVAL_SUP, r.SIGMA_BETON_AMONT_INF, r.SIGMA_ACIER_AVAL_SUP, r.SIGMA_ACIER_AMONT_INF})
        if (v != 0.0) return false;
    return comment(r).empty();
}

// --- Independent references ------------------------------------------------

// Parabola-rectangle (fck <= 50): stress at strain eps.
double sigma_pr(double eps, double fcd) {
    if (eps <= 0.0) return 0.0;
    if (eps >= 0.002) return fcd;
    const double r = eps / 0.002;
    return fcd * (1.0 - (1.0 - r) * (1.0 - r));
}

// Hand design with the rectangular equivalent of the parabola-rectangle at
// eps_cu2 = 0.0035 and the steel on its plateau (cm2/m for b = 1).
double hand_uls(double m_mnm, double d_eff, double fck, double fyk) {
    const double alpha = 0.8095238, beta = 0.4159664, fcd = fck / 1.5, fyd = fyk / 1.15;
    // alpha fcd x (d - beta x) = M
    const double a = alpha * fcd * beta, bq = -alpha * fcd * d_eff;
    const double x = (-bq - std::sqrt(bq * bq - 4 * a * m_mnm)) / (2 * a);
    return alpha * fcd * x / fyd * 1e4;
}

// Least tension steel over every plane (top strain, neutral axis) that
// carries M: the concrete block integrated by Simpson's rule, the steel
// elastic up to fyd then on its plateau (cm2/m for b = 1).
double brute_force_uls(double m_mnm, double d_eff, double fck, double fyk) {
    const double fcd = fck / 1.5, fyd = fyk / 1.15, es = 200000.0;
    const auto block = [&](double eps_top, double x, double& c, double& arm) {
        constexpr int n = 400;
        double s0 = 0, s1 = 0;
        for (int k = 0; k <= n; ++k) {
            const double y = x * k / n;  // from the top face
            const double w = (k == 0 || k == n) ? 1 : (k % 2 ? 4 : 2);
            const double s = sigma_pr(eps_top * (x - y) / x, fcd);
            s0 += w * s;
            s1 += w * s * y;
        }
        c = s0 * x / (3 * n);
        arm = d_eff - (s1 * x / (3 * n)) / c;
    };
    double best = 1e9;
    for (int t = 1; t <= 350; ++t) {
        const double eps_top = 0.0035 * t / 350;
        double lo = 1e-6, hi = d_eff * 0.999, c = 0, arm = 0;
        block(eps_top, hi, c, arm);
        if (c * arm < m_mnm) continue;
        for (int it = 0; it < 80; ++it) {
            const double x = 0.5 * (lo + hi);
            block(eps_top, x, c, arm);
            (c * arm < m_mnm ? lo : hi) = x;
        }
        block(eps_top, hi, c, arm);
        const double eps_s = eps_top * (d_eff - hi) / hi;
        const double sigma_s = std::min(es * eps_s, fyd);
        best = std::min(best, c / sigma_s * 1e4);
    }
    return best;
}

// Cracked elastic section with the steel stress at its limit: the steel that
// carries M (cm2/m for b = 1), and the concrete stress it leaves.
void hand_sls(double m_mnm, double d_eff, double n, double sigma_s, double& as, double& sigma_c) {
    // x = n sigma_c d / (n sigma_c + sigma_s); M = 0.5 sigma_c x (d - x/3)
    double lo = 0.0, hi = 100.0;
    for (int it = 0; it < 200; ++it) {
        const double sc = 0.5 * (lo + hi);
        const double x = n * sc * d_eff / (n * sc + sigma_s);
        (0.5 * sc * x * (d_eff - x / 3) < m_mnm ? lo : hi) = sc;
    }
    sigma_c = hi;
    const double x = n * sigma_c * d_eff / (n * sigma_c + sigma_s);
    as = 0.5 * sigma_c * x / sigma_s * 1e4;
}

// Stresses of the cracked elastic section with tension steel As (m2/m) at
// depth d; the line of area a_hole at depth d_hole on the compressed side
// carries nothing but takes its place out of the concrete.
void elastic_check(double m_mnm, double d_eff, double n, double as, double a_hole, double d_hole, double& sigma_c,
                   double& sigma_s) {
    // Neutral axis: first moment 0.5 x^2 - a_hole (x - d_hole) = n As (d - x).
    double lo = d_hole, hi = d_eff;
    for (int it = 0; it < 200; ++it) {
        const double x = 0.5 * (lo + hi);
        (0.5 * x * x - a_hole * (x - d_hole) < n * as * (d_eff - x) ? lo : hi) = x;
    }
    const double x = lo;
    const double inertia = x * x * x / 3 - a_hole * (x - d_hole) * (x - d_hole) + n * as * (d_eff - x) * (d_eff - x);
    sigma_c = m_mnm * x / inertia;
    sigma_s = -n * m_mnm * (d_eff - x) / inertia;
}

class Ferraillage : public test_support::DataTest {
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
    static int recorded_error() {
        int code = -1;
        KOB_00_ERR_VALEUR(&code);
        return code;
    }
    // The library holds no law and no section any more.
    static bool library_released() {
        double lo = 0, hi = 0;
        SC2_STATUT st;
        SC2_LIRE_BORNES_LOI(10, cara, lo, hi, st);
        const bool no_law = st.code != 0;
        int nz = 0, np = 0, ns = 0;
        SC2_LIRE_SECTION(1, nz, np, ns, st);
        return no_law && st.code != 0;
    }
};

constexpr double tol = 1e-3;  // 0.1 %

void expect_rel(double value, double expected, const char* what) {
    EXPECT_NEAR(value, expected, std::abs(expected) * tol) << what;
}

}  // namespace

// Ultimate design alone (the seismic layout: no SLS row): face 10 takes the
// tension of a positive moment; the hand design and the brute-force search
// agree on the least steel, which the stage prints as it is: the printed
// steel is the steel of the model.
TEST_F(Ferraillage, UltimateDesignMatchesHandDesignAndLeastSteelSearch) {
    ASSERT_EQ(load(), 0);
    const double d_eff = 0.5 - 0.056;
    const double hand[] = {5.239, 10.603, 16.099};
    const double moment[] = {100.0, 200.0, 300.0};
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(moment[t]);
        KOB_CAL_FERRAILLAGE_RESET_ETAT();
        records r({}, {{fond, moment[t]}});
        ASSERT_EQ(r.run(), 0);
        const double closed = hand_uls(moment[t] / 1000, d_eff, 35, 500);
        expect_rel(closed, hand[t], "hand design");
        expect_rel(brute_force_uls(moment[t] / 1000, d_eff, 35, 500), closed, "least steel");
        expect_rel(r.uls(1, 1).AS_CALCUL_AMONT_SUP, closed, "designed steel, face 10");
        EXPECT_EQ(r.uls(1, 1).AS_CALCUL_AVAL_INF, 0.0);
    }
}

// The design and resistance case of the section library (phi 20 mm, C25,
// lines 0.05 m from the faces), each limit state alone: the printed steel
// is the hand design's.
TEST_F(Ferraillage, SectionLibraryCasePrintsTheSteelOfTheModel) {
    ASSERT_EQ(load({{"MATERIAUX/BETON/FCK", "25"}, {"MATERIAUX/ACIERPASSIF/DIAMETREARMATURE", "0.02"}}), 0);
    records uls({}, {{fond, 300.0}});
    ASSERT_EQ(uls.run(), 0);
    expect_rel(hand_uls(0.3, 0.45, 25, 500), 16.106, "hand design");
    expect_rel(uls.uls(1, 1).AS_CALCUL_AMONT_SUP, 16.106, "ULS M 300");

    records sls({{cara, 200.0}}, {});
    ASSERT_EQ(sls.run(), 0);
    double as = 0, sigma_c = 0;
    hand_sls(0.2, 0.45, 200000.0 / KOB_00_EC2_ECV_DE_FCK(25), 300.0, as, sigma_c);
    EXPECT_LT(sigma_c, 15.0);
    expect_rel(as, 16.526, "hand SLS");
    expect_rel(sls.sls(1, 1).AS_CALCUL_AMONT_SUP, 16.526, "SLS CARA M 200");
}

// Serviceability design alone: the steel stress limit (300 MPa) governs,
// the concrete stays below 0.6 fck.
TEST_F(Ferraillage, ServiceabilityDesignMatchesCrackedElasticSection) {
    ASSERT_EQ(load(), 0);
    records r({{cara, 150.0}}, {});
    ASSERT_EQ(r.run(), 0);
    double as = 0, sigma_c = 0;
    hand_sls(0.15, 0.444, 200000.0 / KOB_00_EC2_ECV_DE_FCK(35), 300.0, as, sigma_c);
    EXPECT_NEAR(sigma_c, 6.24, 0.005);
    expect_rel(as, 12.366, "hand SLS");
    expect_rel(r.sls(1, 1).AS_CALCUL_AMONT_SUP, as, "reported");
    EXPECT_EQ(r.sls(1, 1).AS_CALCUL_AVAL_INF, 0.0);
}

// The adopted steel (the largest spacing governs: 28.723 cm2/m on each
// face) checked under every combination, against the cracked elastic
// section with that steel; in tonnes the same steel and stresses 100 times
// larger.
TEST_F(Ferraillage, CheckAfterAdoptionInBothUnitSystems) {
    for (const bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "METRE_T" : "METRE_KN");
        KOB_CAL_FERRAILLAGE_RESET_ETAT();
        ASSERT_EQ(load(tonnes ? test_support::edits{{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"}}
                              : test_support::edits{}),
                  0);
        const double f = tonnes ? 0.1 : 1.0, s = tonnes ? 100.0 : 1.0;
        records r({{cara, 150.0 * f}}, {{fond, 200.0 * f}});
        ASSERT_EQ(r.run(), 0);
        double sigma_c = 0, sigma_s = 0;
        elastic_check(0.15, 0.444, 200000.0 / KOB_00_EC2_ECV_DE_FCK(35), 28.723e-4, 28.723e-4, 0.056, sigma_c,
                      sigma_s);
        expect_rel(sigma_c, 4.691, "hand concrete");
        expect_rel(sigma_s, -134.69, "hand steel");
        for (SEC* rec : {&r.sls(1, 1), &r.uls(1, 1)}) {
            expect_rel(rec->AS_AMONT_SUP, 28.723, "adopted 10");
            expect_rel(rec->AS_AVAL_INF, 28.723, "adopted 20");
            expect_rel(rec->NB_HA_AMONT_SUP, 3.5714, "bars");
            expect_rel(rec->AS_MIN_ESPACEMENT, 28.723, "spacing steel");
            expect_rel(rec->AS_MIN_PLANCHER, 5.0, "minimum");
            expect_rel(rec->AS_MIN_PEAU, 3.0, "skin");
            expect_rel(rec->AS_CALCUL_AMONT_SUP, 12.366, "designed: the SLS governs");
            EXPECT_EQ(rec->RESERVE, 0.0);
            EXPECT_EQ(comment(*rec), "");
        }
        const SEC& c = r.sls(1, 1);
        expect_rel(c.SIGMA_BETON_AVAL_SUP, sigma_c * s, "field 19");
        expect_rel(c.SIGMA_ACIER_AMONT_INF, sigma_s * s, "field 22");
        EXPECT_EQ(c.SIGMA_BETON_AMONT_INF, 0.0);
        EXPECT_EQ(c.SIGMA_ACIER_AVAL_SUP, 0.0);
    }
}

// The minimums of a section that needs no steel (phi 20 mm).
TEST_F(Ferraillage, MinimumsOfASectionWithoutForces) {
    ASSERT_EQ(load({{"MATERIAUX/ACIERPASSIF/DIAMETREARMATURE", "0.02"}}), 0);
    records r({{cara, 0.0}}, {});
    ASSERT_EQ(r.run(), 0);
    const SEC& x = r.sls(1, 1);
    expect_rel(x.AS_MIN_ESPACEMENT, 12.566, "largest spacing 0.25 m");
    expect_rel(x.AS_MIN_PLANCHER, 5.0, "0.002 Ac / 2");
    expect_rel(x.AS_MIN_PEAU, 3.0, "skin");
    expect_rel(x.AS_AMONT_SUP, 12.566, "adopted 10");
    expect_rel(x.AS_AVAL_INF, 12.566, "adopted 20");
    expect_rel(x.NB_HA_AMONT_SUP, 4.0, "bars 10");
    expect_rel(x.NB_HA_AVAL_INF, 4.0, "bars 20");
    EXPECT_EQ(comment(x), "");
}

// The spacing and over-reinforcement messages, for a stem section (rank 1)
// and the toe (rank 2). With phi 20 mm the bars at the smallest clear
// spacing give 62.832 cm2/m (their centres 0.05 m apart); 104.720 would
// count the clear spacing as the centres' one. Every message is kept: the
// records of a section (here the same combination six times) carry its
// messages one each, in the order they arose.
struct message_case {
    const char* name;
    bool compressed;
    std::vector<combi> sls;
    double e;
    std::vector<std::string_view> stem, toe;  // messages kept among the records
};

class FerraillageMessages : public Ferraillage, public ::testing::WithParamInterface<message_case> {};

TEST_P(FerraillageMessages, StoredComment) {
    const message_case& p = GetParam();
    test_support::edits edits = {{"MATERIAUX/BETON/FCK", "25"}, {"MATERIAUX/ACIERPASSIF/DIAMETREARMATURE", "0.02"}};
    if (p.compressed)
        edits.insert(edits.end(), {{"PARAMETRESAVANCES/ACIERSCOMPRIMES", "true"},
                                   {"PARAMETRESAVANCES/FATIGUEFORFAITAIRE", "true"}});
    ASSERT_EQ(load(edits), 0);
    records r(p.sls, {}, 2, p.e);
    ASSERT_EQ(r.run(), 0);
    for (const auto& [rang, expected] : {std::pair{std::size_t{1}, &p.stem}, std::pair{std::size_t{2}, &p.toe}}) {
        std::vector<std::string> kept;
        for (std::size_t j = 1; j <= p.sls.size(); ++j) {
            const std::string c = comment(r.sls(j, rang));
            if (!c.empty() && (kept.empty() || kept.back() != c)) kept.push_back(c);
        }
        if (expected->empty()) {
            EXPECT_TRUE(kept.empty());
        }
        for (const std::string_view message : *expected)
            EXPECT_NE(std::find(kept.begin(), kept.end(), message), kept.end()) << "section " << rang << ": " << message;
    }
}

const std::string_view amont = latin1<"Les aciers amont ne respectent pas l'espacement minimal. AUGMENTEZ le diamètre des armatures.">;
const std::string_view inferieurs =
    latin1<"Les aciers inférieurs ne respectent pas l'espacement minimal. AUGMENTEZ le diamètre des armatures.">;

INSTANTIATE_TEST_SUITE_P(
    Ferraillage, FerraillageMessages,
    ::testing::Values(
        message_case{"BelowTheFit", false, std::vector<combi>(6, {cara, 600.0}), 0.5, {}, {}},
        message_case{"FirstListedFaceBetweenTheTwoFits", false, std::vector<combi>(6, {cara, 650.0}), 0.5, {amont},
                     {inferieurs}},
        message_case{"BothFaces", true, std::vector<combi>(6, {qperm, 600.0}), 0.4,
                     {amont, latin1<"Les aciers aval ne respectent pas l'espacement minimal. AUGMENTEZ le diamètre des armatures.">},
                     {inferieurs,
                      latin1<"Les aciers supérieurs ne respectent pas l'espacement minimal. AUGMENTEZ le diamètre des armatures.">}},
        // Steel beyond 0.04 Ac is not built: the section is named instead.
        message_case{"OverReinforcementNamedUnreinforceable", true, std::vector<combi>(6, {qperm, 450.0}), 0.3,
                     {latin1<"L'acier nécessaire dépasse l'acier maximal de la section (0,04 Ac). AUGMENTEZ son épaisseur.">},
                     {latin1<"L'acier nécessaire dépasse l'acier maximal de la section (0,04 Ac). AUGMENTEZ son épaisseur.">}}),
    [](const ::testing::TestParamInfo<message_case>& info) { return std::string(info.param.name); });

// Steel adopted above what a design group needed: the face-20 line that
// the ULS group asks for takes its place out of the concrete compressed
// under the SLS case, whose strain would then pass its bound. The stage
// raises the stretched face's steel until the case holds again.
TEST_F(Ferraillage, AdoptedSteelThatBreaksABoundIsRaisedUntilTheCaseHolds) {
    ASSERT_EQ(load(), 0);
    records alone({{qperm, 500.0}}, {});
    ASSERT_EQ(alone.run(), 0);
    const double designed_alone = alone.sls(1, 1).AS_CALCUL_AMONT_SUP;
    KOB_CAL_FERRAILLAGE_RESET_ETAT();
    records r({{qperm, 500.0}}, {{fond, -900.0}});
    ASSERT_EQ(r.run(), 0);
    EXPECT_EQ(comment(r.sls(1, 1)), "");
    EXPECT_EQ(comment(r.uls(1, 1)), "");
    EXPECT_LE(r.sls(1, 1).SIGMA_BETON_AVAL_SUP, 0.45 * 35 * (1.0 + 1e-6));
    EXPECT_GT(r.sls(1, 1).SIGMA_BETON_AVAL_SUP, 0.45 * 35 * 0.99);
    EXPECT_GT(r.sls(1, 1).AS_CALCUL_AMONT_SUP, designed_alone * 1.001);
    EXPECT_GT(r.sls(1, 1).AS_CALCUL_AVAL_INF, 0.0);
    EXPECT_EQ(SC2_ERR_NBRE_MESSAGES(), 0);
    EXPECT_EQ(recorded_error(), 0);
}

// Steel adopted as designed meets the bounds within the library's strain
// tolerance: no message (the steel stress ends 0.04 % over its limit).
TEST_F(Ferraillage, SteelAdoptedAsDesignedIsVerified) {
    ASSERT_EQ(load({{"MATERIAUX/BETON/FCK", "25"}, {"MATERIAUX/ACIERPASSIF/DIAMETREARMATURE", "0.02"}}), 0);
    records r({{cara, 200.0}, {cara, 400.0}}, {});
    ASSERT_EQ(r.run(), 0);
    EXPECT_DOUBLE_EQ(r.sls(1, 1).AS_AMONT_SUP, r.sls(1, 1).AS_CALCUL_AMONT_SUP);
    EXPECT_NEAR(r.sls(2, 1).SIGMA_ACIER_AMONT_INF, -300.0, 0.5);
    EXPECT_EQ(comment(r.sls(2, 1)), "");
}

// Bending alone with the steel counted in compression: the steel was
// designed at N = 0, so it must hold there as well as at the real N (a
// compression of 28.49 kN that eases it). A 0.16 m stem of C30 whose steel
// limit is the fatigue stress, 250 MPa (20 mm bars under 3 cm of cover, the
// other face at its spacing minimum, 15.71 cm2/m): the stretched steel's
// stress at both N by the cracked elastic section of two steel lines.
TEST_F(Ferraillage, BendingAloneSteelHoldsAtZeroAndAtTheRealNormalForce) {
    ASSERT_EQ(load({{"MATERIAUX/BETON/FCK", "30"},
                    {"MATERIAUX/ACIERPASSIF/DIAMETREARMATURE", "0.02"},
                    {"MATERIAUX/ACIERPASSIF/ENROBAGE", "0.03"},
                    {"MATERIAUX/ACIERPASSIF/CRITEREFATIGUE", "250"},
                    {"PARAMETRESAVANCES/ACIERSCOMPRIMES", "true"},
                    {"PARAMETRESAVANCES/FLEXIONCOMPOSEE", "false"}}),
              0);
    records r({{cara, 48.52, 28.49}}, {}, 1, 0.16);
    ASSERT_EQ(r.run(), 0);
    const SEC& rec = r.sls(1, 1);
    EXPECT_EQ(comment(rec), "");
    expect_rel(rec.AS_AVAL_INF, 15.708, "the other face at its minimum");
    const double n_ratio = 200000.0 / KOB_00_EC2_ECV_DE_FCK(30);
    for (const double n : {0.0, 0.02849}) {
        test_support::two_line_stresses st;
        ASSERT_TRUE(test_support::cracked_first_moment(1.0, 0.16, 0.04, rec.AS_AMONT_SUP * 1e-4,
                                                       rec.AS_AVAL_INF * 1e-4, n_ratio, n, 0.04852, st));
        EXPECT_LE(st.far, 250.0 * (1.0 + 1e-5)) << "N " << n << " As " << rec.AS_AMONT_SUP;
        // No more steel than the least that holds at N = 0, within the
        // stage's 3 % margin.
        if (n == 0.0) {
            EXPECT_GE(st.far, 250.0 / 1.03);
        }
        std::printf("N %.5f MN: As %.2f / %.2f cm2/m, steel %.2f MPa\n", n, rec.AS_AMONT_SUP, rec.AS_AVAL_INF, st.far);
    }
}

// The largest k for which a b x e section carries k (N, M) when its concrete
// works in compression only, the face that M stretches holds a steel line as
// large as the section (As = b e, elastic, tension only) at distance d from
// its face, and the other line (phi thick, b - 2d long, at distance d from
// the compressed face) takes its place out of the concrete: the
// compression block alone limits it. Concrete law by limit state: the
// parabola-rectangle of fcd = fck / 1.5 up to 0.0035 (FOND), linear with
// the long-term modulus up to 0.6 fck (CARA) or 0.45 fck (QPERM); FREQ has
// no bound. N in MN, compression positive; M in MN.m; fck in MPa.
double compression_block_factor(int type, double n, double m, double b, double e, double d, double phi,
                                double fck) {
    if (type != fond && type != cara && type != qperm) return std::numeric_limits<double>::infinity();
    const double ec = KOB_00_EC2_ECV_DE_FCK(fck), es = 200000.0, as = b * e, ds = e - d;
    const double eps_top = type == fond ? 0.0035 : (type == cara ? 0.6 : 0.45) * fck / ec;
    const auto sigma = [&](double eps) {
        if (eps <= 0.0) return 0.0;
        return type == fond ? sigma_pr(eps, fck / 1.5) : ec * eps;
    };
    m = std::abs(m);
    // Forces of the plane through eps_top at the compressed face and the
    // steel stretched by eps_s; moment about the centre.
    const auto resultants = [&](double eps_s, double& nr, double& mr) {
        const auto eps_at = [&](double y) { return eps_top - (eps_top + eps_s) * y / ds; };
        constexpr int steps = 2000;
        nr = mr = 0.0;
        for (int k = 0; k <= steps; ++k) {
            const double y = e * k / steps;
            const double w = (k == 0 || k == steps) ? 1 : (k % 2 ? 4 : 2);
            const double f = w * sigma(eps_at(y)) * b * e / (3.0 * steps);
            nr += f;
            mr += f * (e / 2 - y);
        }
        const double hole = sigma(eps_at(d)) * phi * (b - 2 * d);
        nr -= hole;
        mr -= hole * (e / 2 - d);
        const double t = es * eps_s * as;
        nr -= t;
        mr += t * (ds - e / 2);
    };
    // The steel strain at which the resultant points along (N, M).
    double lo = 0.0, hi = 0.1;
    for (int it = 0; it < 200; ++it) {
        const double mid = 0.5 * (lo + hi);
        double nr = 0, mr = 0;
        resultants(mid, nr, mr);
        (nr * m - mr * n > 0.0 ? lo : hi) = mid;
    }
    double nr = 0, mr = 0;
    resultants(lo, nr, mr);
    return mr / m;
}

// Every section that cannot take its steel is named, not the first only:
// its records keep their forces, take the reason as comment, and the record
// of the combination it carries least of is marked; the other sections are
// designed; the flag stays cleared until the reset between runs, the
// library and its trace clear. Which sections and which combination:
// against the compression block of the section with unlimited tension
// steel computed here, in kN and in tonnes.
TEST_F(Ferraillage, EverySectionThatCannotBeReinforcedIsNamed) {
    const double b = 1.0, e = 0.25, c = 0.05, phi = 0.016, fck = 25.0;
    // Per section: (N kN, M kN.m) under CARA, QPERM then FOND.
    const std::array<std::array<double, 2>, 3> forces[] = {
        {{{20.0, 60.0}, {20.0, 50.0}, {27.0, 80.0}}},      // reinforced
        {{{40.0, 250.0}, {40.0, 200.0}, {54.0, 340.0}}},   // QPERM governs
        {{{40.0, 250.0}, {40.0, 150.0}, {54.0, 340.0}}},   // CARA governs
        {{{10.0, 40.0}, {10.0, 30.0}, {13.0, 50.0}}},      // reinforced, after them
    };
    const int types[] = {cara, qperm, fond};
    for (const bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "METRE_T" : "METRE_KN");
        KOB_CAL_FERRAILLAGE_RESET_ETAT();
        const double f = tonnes ? 0.1 : 1.0, s = tonnes ? 100.0 : 1.0;
        const auto str = [](double v) { return std::to_string(v); };
        ASSERT_EQ(load({{"ACCUEIL/SYSTEMEUNITE", tonnes ? "METRE_TONNE" : "METRE_KILONEWTON"},
                        {"MATERIAUX/BETON/FCK", str(fck * s)},
                        {"MATERIAUX/ACIERPASSIF/FYK", str(500.0 * s)},
                        {"MATERIAUX/ACIERPASSIF/ENROBAGE", str(c)},
                        {"MATERIAUX/ACIERPASSIF/DIAMETREARMATURE", str(phi)},
                        {"MATERIAUX/ACIERPASSIF/CRITEREFATIGUE", str(300.0 * s)},
                        {"PARAMETRESAVANCES/ACIERSCOMPRIMES", "false"},
                        {"PARAMETRESAVANCES/FLEXIONCOMPOSEE", "true"}}),
                  0);
        records r({{cara, 0.0}, {qperm, 0.0}}, {{fond, 0.0}}, 4, e, b);
        for (std::size_t i = 1; i <= 4; ++i) {
            for (std::size_t j = 1; j <= 3; ++j) {
                SEC& rec = j <= 2 ? r.sls(j, i) : r.uls(1, i);
                rec.EFFORT_M = rec.EFFORT_CALCUL_M = forces[i - 1][j - 1][1] * f;
                rec.EFFORT_N = rec.EFFORT_CALCUL_N = forces[i - 1][j - 1][0] * f;
            }
        }
        ::testing::internal::CaptureStdout();
        ASSERT_EQ(r.run(), 0);
        const std::string console = ::testing::internal::GetCapturedStdout();
        EXPECT_FALSE(GLB_SECTIONS_FERRAILLABLES());
        const std::string reason = "La zone comprimée dépasse la section sans aciers comprimés. AUGMENTEZ son épaisseur.";
        for (std::size_t i = 1; i <= 4; ++i) {
            SCOPED_TRACE("section " + std::to_string(i));
            double k_min = std::numeric_limits<double>::infinity();
            std::size_t governing = 0;
            for (std::size_t j = 1; j <= 3; ++j) {
                const auto& fc = forces[i - 1][j - 1];
                const double k = compression_block_factor(types[j - 1], fc[0] / 1000.0, fc[1] / 1000.0, b, e,
                                                          c + phi / 2, phi, fck);
                if (k < k_min) {
                    k_min = k;
                    governing = j;
                }
            }
            const bool reinforceable = i == 1 || i == 4;
            // The hand check agrees, with a clear margin either way.
            EXPECT_EQ(k_min > 1.1, reinforceable) << k_min;
            EXPECT_EQ(k_min < 0.9, !reinforceable) << k_min;
            for (std::size_t j = 1; j <= 3; ++j) {
                const SEC& rec = j <= 2 ? r.sls(j, i) : r.uls(1, i);
                SCOPED_TRACE("combination " + std::to_string(j));
                EXPECT_EQ(rec.EFFORT_CALCUL_M, forces[i - 1][j - 1][1] * f);
                if (reinforceable) {
                    EXPECT_GT(rec.AS_AMONT_SUP, 0.0);
                    EXPECT_FALSE(rec.NON_FERRAILLABLE);
                    continue;
                }
                EXPECT_EQ(latin1_to_utf8(comment(rec)), reason);
                SEC steel = rec;
                steel.COMMENTAIRE = SEC{}.COMMENTAIRE;
                EXPECT_TRUE(steel_fields_zero(steel));
                EXPECT_EQ(rec.NON_FERRAILLABLE, j == governing);
            }
        }
        EXPECT_NE(latin1_to_utf8(console).find(reason), std::string::npos);
        EXPECT_EQ(SC2_ERR_NBRE_MESSAGES(), 0);
        EXPECT_EQ(recorded_error(), 0);
        EXPECT_TRUE(library_released());
    }
    KOB_CAL_FERRAILLAGE_RESET_ETAT();
    EXPECT_TRUE(GLB_SECTIONS_FERRAILLABLES());
}

// Failures: recorded, the library released, nothing written.
TEST_F(Ferraillage, FailuresAreRecordedAndReleaseTheLibrary) {
    ASSERT_EQ(load(), 0);
    {
        // A combination whose limit state has no law.
        records r({{2250, 100.0}}, {});
        const int ierr = r.run();
        EXPECT_EQ(ierr, 43060);
        EXPECT_EQ(recorded_error(), ierr);
        EXPECT_TRUE(library_released());
        EXPECT_TRUE(steel_fields_zero(r.sls(1, 1)));
        EXPECT_TRUE(GLB_SECTIONS_FERRAILLABLES());
    }
    KOB_00_ERR_RAZ_ERREUR();
    {
        // Section counts that differ.
        records sls({{cara, 100.0}}, {}, 2), uls({}, {{fond, 100.0}}, 3);
        int ierr = -1;
        KOB_CAL_FERRAILLAGE(record_matrix_view<SEC>(sls.els.data(), 1, 2),
                            record_matrix_view<SEC>(uls.elu.data(), 1, 3), ierr);
        EXPECT_EQ(ierr, 1017040);
        EXPECT_EQ(recorded_error(), 1017040);
        EXPECT_TRUE(library_released());
        EXPECT_TRUE(steel_fields_zero(sls.els[0]));
    }
}

// A run that stopped with laws in the library: the reset between runs
// releases them, so that the next run can create its own.
TEST_F(Ferraillage, ResetBetweenRunsReleasesTheLibrary) {
    ASSERT_EQ(load(), 0);
    int ierr = -1;
    LOC_CREATION_MATERIAUX(35, 300, 300, KOB_00_EC2_ECV_DE_FCK(35), 0.002, 0.0035, 500, 200000, SC2_SANS_BORNE, 1,
                           0.3, true, ierr);
    ASSERT_EQ(ierr, 0);
    SET_GLB_SECTIONS_FERRAILLABLES(false);
    KOB_CAL_FERRAILLAGE_RESET_ETAT();
    EXPECT_TRUE(library_released());
    EXPECT_TRUE(GLB_SECTIONS_FERRAILLABLES());
    records r({}, {{fond, 100.0}});
    EXPECT_EQ(r.run(), 0);
}

// FLEXIONCOMPOSEE false designs in pure bending whatever the normal force;
// true lets a compression lower the steel.
TEST_F(Ferraillage, NormalForceOnlyWithCombinedBending) {
    double steel[3] = {};
    const std::pair<bool, double> runs[] = {{false, 0.0}, {false, 500.0}, {true, 500.0}};
    for (int k = 0; k < 3; ++k) {
        KOB_CAL_FERRAILLAGE_RESET_ETAT();
        ASSERT_EQ(load({{"PARAMETRESAVANCES/FLEXIONCOMPOSEE", runs[k].first ? "true" : "false"},
                        {"PARAMETRESAVANCES/FATIGUEFORFAITAIRE", "true"}}),
                  0);
        records r({}, {{fond, 200.0, runs[k].second}});
        ASSERT_EQ(r.run(), 0);
        steel[k] = r.uls(1, 1).AS_CALCUL_AMONT_SUP;
    }
    expect_rel(steel[0], 10.603, "pure bending");
    EXPECT_EQ(steel[1], steel[0]);
    EXPECT_LT(steel[2], steel[0] * 0.9);
}

// Fields 9 to 14 list the upstream face first for a stem section (ranks 1
// and 4) and the upper face first for the toe and heel (ranks 2 and 3). A
// positive moment stretches face 10, which is the upstream and the lower
// face.
TEST_F(Ferraillage, FaceOrderOfStemAndFootingSections) {
    ASSERT_EQ(load(), 0);
    records r({}, {{fond, 600.0}}, 4);
    ASSERT_EQ(r.run(), 0);
    for (std::size_t i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const SEC& x = r.uls(1, i);
        const bool stem = i == 1 || i == 4;
        const double designed = stem ? x.AS_CALCUL_AMONT_SUP : x.AS_CALCUL_AVAL_INF;
        const double adopted = stem ? x.AS_AMONT_SUP : x.AS_AVAL_INF;
        const double bars = stem ? x.NB_HA_AMONT_SUP : x.NB_HA_AVAL_INF;
        EXPECT_GT(designed, 28.723);
        EXPECT_EQ(stem ? x.AS_CALCUL_AVAL_INF : x.AS_CALCUL_AMONT_SUP, 0.0);
        EXPECT_EQ(adopted, designed);
        expect_rel(stem ? x.AS_AVAL_INF : x.AS_AMONT_SUP, 28.723, "other face at the minimum");
        expect_rel(bars, adopted / (std::numbers::pi * 0.016 * 0.016 * 1e4), "bars per metre");
        EXPECT_LT(x.SIGMA_ACIER_AMONT_INF, 0.0);  // field 22: face 10 in tension
        EXPECT_GT(x.SIGMA_BETON_AVAL_SUP, 0.0);   // field 19: z = +e/2 compressed
    }
}

}  // namespace kob
