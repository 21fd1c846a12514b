// The reinforcement stage of the T-wall on hand-made section records: the
// minimums, the ultimate design against the parabola-rectangle hand design
// and a brute-force search of the least steel, the serviceability design
// against the cracked elastic section, the check of the adopted steel, the
// tonne units, the messages and the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "data_fixture.h"
#include "kob_00_ec2_utilitaires.h"
#include "kob_cal_ferraillage.h"
#include "sc2_sections.h"
#include "text.h"

namespace kob {
namespace {

using namespace kob::literals;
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

// The reported steel is measured over b - 2c, the library's line over
// b - 2c - phi.
double ratio(double b, double c, double phi) { return (b - 2 * c) / (b - 2 * c - phi); }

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

// Stresses of the cracked elastic section with tension steel As (m2/m).
void elastic_check(double m_mnm, double d_eff, double n, double as, double& sigma_c, double& sigma_s) {
    const double rho = n * as;  // 0.5 x^2 = n As (d - x)
    const double x = -rho + std::sqrt(rho * rho + 2 * rho * d_eff);
    sigma_c = m_mnm / (0.5 * x * (d_eff - x / 3));
    sigma_s = -n * sigma_c * (d_eff - x) / x;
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
// agree on the least steel, which the stage reports times (b-2c)/(b-2c-phi).
TEST_F(Ferraillage, UltimateDesignMatchesHandDesignAndLeastSteelSearch) {
    ASSERT_EQ(load(), 0);
    const double d_eff = 0.5 - 0.056, k = ratio(1.0, 0.04, 0.032);
    EXPECT_NEAR(k, 1.036036, 1e-6);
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
        expect_rel(r.uls(1, 1).AS_CALCUL_AMONT_SUP, closed * k, "designed steel, face 10");
        EXPECT_EQ(r.uls(1, 1).AS_CALCUL_AVAL_INF, 0.0);
    }
}

}  // namespace kob
