#include "splx_x2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "test_files.h"

namespace kob {
namespace {

// A programme with its rows kept column by column, as the solver reads them.
struct programme {
    int m = 0;
    int n = 0;
    std::vector<double> aa;  // m x n, column-major
    std::vector<double> bb;
    std::vector<double> c;

    programme() = default;
    programme(const std::vector<std::vector<double>>& rows, std::vector<double> b, std::vector<double> cost)
        : m(static_cast<int>(rows.size())), n(static_cast<int>(cost.size())), bb(std::move(b)), c(std::move(cost)) {
        aa.assign(static_cast<std::size_t>(m * n), 0.0);
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < n; ++j) aa[static_cast<std::size_t>(j * m + i)] = rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    }
    matrix_view<const double> view() const { return matrix_view<const double>(std::span<const double>(aa), m, n); }
};

struct result {
    int code = -1;
    std::vector<double> x;
    double optimum = 99.0;
    std::vector<int> flags;
};

result solve(const programme& p, std::vector<int> flags = {}) {
    result r;
    r.x.assign(static_cast<std::size_t>(p.n), 99.0);
    r.flags = flags.empty() ? std::vector<int>(static_cast<std::size_t>(p.m), 0) : flags;
    SPLX_SOLVE(p.view(), p.bb, p.c, r.x, r.optimum, r.code, r.flags);
    return r;
}

struct splx_case {
    std::string name;
    programme p;
    std::vector<int> preferred;
    int code;
    std::vector<double> x;
    double optimum;
    std::vector<int> flags;  // empty: not checked
};

class SplxCases : public ::testing::TestWithParam<splx_case> {};

TEST_P(SplxCases, VertexOptimumAndFlags) {
    const auto& c = GetParam();
    const auto r = solve(c.p, c.preferred);
    EXPECT_EQ(r.code, c.code);
    ASSERT_EQ(r.x.size(), c.x.size());
    for (std::size_t j = 0; j < c.x.size(); ++j) EXPECT_NEAR(r.x[j], c.x[j], 1e-14) << "x" << j + 1;
    EXPECT_NEAR(r.optimum, c.optimum, 1e-14);
    if (!c.flags.empty()) {
        EXPECT_EQ(r.flags, c.flags);
    }
}

const programme corner({{-1, 0}, {0, -1}, {-1, -1}}, {0, 0, -1}, {1, 1});

INSTANTIATE_TEST_SUITE_P(
    Splx, SplxCases,
    ::testing::Values(
        // Both ratios are equal: the lowest position leaves.
        splx_case{"corner_tie_of_ratios", corner, {}, 0, {1, 0}, 1, {0, 1, 1}},
        // Preferred rows make the first basis, and the other end of the optimal edge is returned.
        splx_case{"corner_preferred_rows", corner, {1, 0, 1}, 0, {0, 1}, 1, {1, 0, 1}},
        splx_case{"one_variable", programme({{1}, {-1}}, {1, 2}, {1}), {}, 0, {-2}, -2, {0, 1}},
        splx_case{"one_variable_empty", programme({{1}, {-1}}, {1, -2}, {1}), {}, splx_err_empty, {0}, 0, {0, 1}},
        // Row 1 comes back at the artificial row's side; row 2 cannot replace the artificial row.
        splx_case{"square_unbounded", programme({{1, 0}, {0, 1}}, {1, 1}, {-1, 1}), {}, splx_err_unbounded, {0, 0}, 0, {1, 0}},
        splx_case{"square_bounded", programme({{1, 0}, {0, 1}}, {1, 2}, {-1, -3}), {}, 0, {1, 2}, -7, {1, 1}},
        // Rank below the number of variables: the flags stay as the choice left them.
        splx_case{"rows_all_parallel", programme({{1, 1}, {2, 2}, {-1, -1}}, {1, 2, 1}, {1, 0}), {}, splx_err_rank, {0, 0}, 0, {1, 0, 0}},
        splx_case{"rows_all_parallel_preferred", programme({{1, 1}, {2, 2}, {-1, -1}}, {1, 2, 1}, {1, 0}), {1, 1, 1},
                  splx_err_rank, {0, 0}, 0, {1, 2, 2}},
        // A row without coefficients never enters a basis; a negative bound empties the set.
        splx_case{"zero_row_negative_bound", programme({{1, 0}, {0, 1}, {-1, -1}, {0, 0}}, {1, 1, 0, -1}, {1, 1}), {},
                  splx_err_empty, {0, 0}, 0, {}},
        splx_case{"zero_row_positive_bound", programme({{0, 0}, {1, 0}, {-1, 0}, {0, -1}}, {2, 1, 0, 0}, {1, 1}), {1, 0, 0, 0},
                  0, {0, 0}, 0, {0, 0, 1, 1}}),
    [](const auto& info) { return info.param.name; });

// A cold start on a large programme needs about one exchange per variable:
// 150 variables between their bounds, the upper bound rows first, so that
// every variable has to leave its upper bound for its lower one (minimum
// sum of c_i l_i). A fixed cap of 100 exchanges stopped it ("Boucle infinie").
TEST(Splx, ColdStartOnALargeProgrammeIsNotCut) {
    constexpr int n = 150;
    std::vector<std::vector<double>> rows;
    std::vector<double> b, c(n), lower(n);
    for (int i = 0; i < n; ++i) {
        std::vector<double> row(n, 0.0);
        row[static_cast<std::size_t>(i)] = 1.0;
        rows.push_back(row);
        b.push_back(10.0 + i);
        c[static_cast<std::size_t>(i)] = 1.0 + i / 64.0;
        lower[static_cast<std::size_t>(i)] = i % 2 ? -1.0 - i / 32.0 : 2.0 + i / 16.0;
    }
    for (int i = 0; i < n; ++i) {
        std::vector<double> row(n, 0.0);
        row[static_cast<std::size_t>(i)] = -1.0;
        rows.push_back(row);
        b.push_back(-lower[static_cast<std::size_t>(i)]);
    }
    const programme p(rows, b, c);
    const auto r = solve(p);
    ASSERT_EQ(r.code, 0);
    double optimum = 0.0;
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(r.x[static_cast<std::size_t>(i)], lower[static_cast<std::size_t>(i)], 1e-12) << i;
        optimum += c[static_cast<std::size_t>(i)] * lower[static_cast<std::size_t>(i)];
    }
    EXPECT_NEAR(r.optimum, optimum, 1e-9 * std::abs(optimum));
}

TEST(Splx, SizeErrorsLeaveTheFlags) {
    const programme p({{1, 0}, {0, 1}, {-1, -1}}, {1, 1, 0}, {1, 1});
    struct size_case {
        const char* what;
        int rows_of_aa;
        int cols_of_aa;
        std::size_t m;
        std::size_t n;
        std::size_t x_size;
        std::size_t flag_size;
    };
    const size_case cases[] = {
        {"fewer rows than variables", 3, 2, 1, 2, 2, 1},
        {"one column too many", 3, 3, 3, 2, 2, 3},
        {"fewer matrix rows than bounds", 2, 2, 3, 2, 2, 3},
        {"X of the wrong size", 3, 2, 3, 2, 3, 3},
        {"flags of the wrong size", 3, 2, 3, 2, 2, 2},
        {"no variable", 3, 0, 3, 0, 0, 3},
    };
    for (const auto& c : cases) {
        std::vector<double> storage(static_cast<std::size_t>(c.rows_of_aa * c.cols_of_aa), 1.0);
        const matrix_view<const double> aa(std::span<const double>(storage), c.rows_of_aa, c.cols_of_aa);
        const std::vector<double> bb(c.m, 1.0), cost(c.n, 1.0);
        std::vector<double> x(c.x_size, 5.0);
        std::vector<int> flags(c.flag_size, 7);
        double optimum = 5.0;
        int code = -1;
        SPLX_SOLVE(aa, bb, cost, x, optimum, code, flags);
        EXPECT_EQ(code, splx_err_dimensions) << c.what;
        EXPECT_EQ(x, std::vector<double>(c.x_size, 0.0)) << c.what;
        EXPECT_EQ(optimum, 0.0) << c.what;
        EXPECT_EQ(flags, std::vector<int>(c.flag_size, 7)) << c.what;
    }
}

TEST(Splx, RowsBeyondTheBoundsAreIgnoredAndAnyIndexBaseServes) {
    // Four rows of storage, three bounds: the fourth row would cut the optimum off.
    std::vector<double> storage{-1, 0, -1, 1, 0, -1, -1, 1};
    const matrix_view<const double> aa(std::span<const double>(storage), 4, 2, 0, 0);
    const std::vector<double> bb{0, 0, -1}, cost{1, 1};
    std::vector<double> x(2);
    std::vector<int> flags(3, 0);
    double optimum = 0;
    int code = -1;
    SPLX_SOLVE(aa, bb, cost, x, optimum, code, flags);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(x, (std::vector<double>{1, 0}));
    EXPECT_EQ(optimum, 1.0);
}

TEST(Splx, RowGivenTwiceIsNeverTwiceInTheBasis) {
    // x1 + x2 <= 4 given as is and doubled; the minimum is on that row.
    const programme p({{1, 1}, {2, 2}, {-1, 0}, {0, -1}}, {4, 8, 0, 0}, {-1, -2});
    for (const std::vector<int>& preferred : {std::vector<int>{}, std::vector<int>{1, 1, 0, 0}}) {
        const auto r = solve(p, preferred);
        ASSERT_EQ(r.code, 0);
        EXPECT_NEAR(r.optimum, -8.0, 1e-14);
        EXPECT_FALSE(r.flags[0] == 1 && r.flags[1] == 1);
    }
}

TEST(Splx, WarmStartFromTheFinalBasis) {
    const auto first = solve(corner);
    ASSERT_EQ(first.code, 0);
    const auto again = solve(corner, first.flags);
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(again.flags, first.flags);
    EXPECT_EQ(again.x, first.x);
}

TEST(Splx, Messages) {
    const std::map<int, std::string> texts{
        {0, "Aucune erreur detectee"},
        {3110010, "Dimensions des tableaux d'appel incorrectes"},
        {3110020, "Echec d'allocation dynamique"},
        {3110030, "Rang de la matrice A plus petit que n"},
        {3110040, "Pas de solution, ensemble (AX <= B) vide"},
        {3110050, "Solution infinie ou ensemble (AX <= B) vide"},
        {3110060, "Boucle infinie"},
    };
    for (const auto& [code, text] : texts) {
        const std::string expected = text + " (SPLX_)";
        EXPECT_EQ(SPLX_ERR_MESSAGE(code), expected + std::string(80 - expected.size(), ' '));
    }
    EXPECT_EQ(SPLX_ERR_MESSAGE(1), std::string(80, ' '));
    EXPECT_EQ(SPLX_ERR_MESSAGE(3110070), std::string(80, ' '));
}

// Programmes in the LP text format that glpsol reads, written with one row
// per line: " rI: c1 x1 c2 x2 ... <= b".
programme read_programme(const std::string& path) {
    std::vector<std::vector<double>> rows;
    std::vector<double> b, cost;
    for (const auto& line : test_support::read_lines(path)) {
        std::istringstream in(line);
        std::string label;
        in >> label;
        if (label == "obj:" || (label.size() > 2 && label[0] == 'r' && label.back() == ':')) {
            std::vector<double> coeffs;
            for (std::string coef, var; in >> coef && coef != "<=";) {
                in >> var;
                coeffs.push_back(std::stod(coef));
            }
            if (label == "obj:") {
                cost = coeffs;
            } else {
                std::string bound;
                in >> bound;
                rows.push_back(coeffs);
                b.push_back(std::stod(bound));
            }
        }
    }
    return programme(rows, b, cost);
}

std::string reference_path() {
#ifdef KOB_GLPSOL_REFERENCE_GENERATED
    if (std::filesystem::exists(KOB_GLPSOL_REFERENCE_GENERATED)) return KOB_GLPSOL_REFERENCE_GENERATED;
#endif
    return KOB_GLPSOL_REFERENCE_COMMITTED;
}

// Optimum and feasibility agree with glpsol; the vertex may differ where the
// minimum is not unique.
TEST(Splx, AgreesWithGlpsol) {
    int optimal = 0, without_minimum = 0;
    for (const auto& line : test_support::read_lines(reference_path())) {
        std::istringstream in(line);
        std::string name, status;
        in >> name >> status;
        SCOPED_TRACE(name);
        const programme p = read_programme(std::string(KOB_PROGRAMMES_DIR) + "/" + name + ".lp");
        ASSERT_EQ(static_cast<int>(p.bb.size()), p.m);
        const auto r = solve(p);
        if (status == "optimal") {
            double reference = 0.0;
            in >> reference;
            ASSERT_EQ(r.code, 0);
            EXPECT_NEAR(r.optimum, reference, 1e-9 * std::max(1.0, std::fabs(reference)));
            double cx = 0.0;
            for (int j = 0; j < p.n; ++j) cx += p.c[static_cast<std::size_t>(j)] * r.x[static_cast<std::size_t>(j)];
            EXPECT_NEAR(cx, r.optimum, 1e-9 * std::max(1.0, std::fabs(reference)));
            int in_basis = 0;
            for (int i = 0; i < p.m; ++i) {
                double lhs = 0.0, norm = 0.0;
                for (int j = 0; j < p.n; ++j) {
                    const double a = p.aa[static_cast<std::size_t>(j * p.m + i)];
                    lhs += a * r.x[static_cast<std::size_t>(j)];
                    norm += a * a;
                }
                EXPECT_LE(lhs - p.bb[static_cast<std::size_t>(i)], 2e-8 * std::max(1.0, std::sqrt(norm))) << "row " << i + 1;
                in_basis += r.flags[static_cast<std::size_t>(i)];
            }
            EXPECT_EQ(in_basis, p.n);
            // The same programme started from its final basis ends where it started.
            const auto again = solve(p, r.flags);
            EXPECT_EQ(again.code, 0);
            EXPECT_NEAR(again.optimum, r.optimum, 1e-9 * std::max(1.0, std::fabs(reference)));
            ++optimal;
        } else {
            EXPECT_TRUE(r.code == splx_err_rank || r.code == splx_err_empty || r.code == splx_err_unbounded)
                << status << " gave " << r.code;
            EXPECT_EQ(r.optimum, 0.0);
            ++without_minimum;
        }
    }
    EXPECT_GT(optimal, 20);
    EXPECT_GT(without_minimum, 5);
}

// Programmes of the reinforcement design as it handed them to the solver
// (design_programmes.txt: name, costs, preferred rows, then the non-zero
// entries of each row), with the rows the design preferred.
struct design_programme {
    std::string name;
    programme p;
    std::vector<int> preferred;
};

std::vector<design_programme> read_design_programmes(const std::string& path) {
    std::vector<design_programme> all;
    design_programme d;
    int row = 0;
    for (const auto& line : test_support::read_lines(path)) {
        std::istringstream in(line);
        std::string tag;
        in >> tag;
        if (tag == "programme") {
            d = {};
            row = 0;
            in >> d.name >> d.p.m >> d.p.n;
            d.p.aa.assign(static_cast<std::size_t>(d.p.m * d.p.n), 0.0);
            d.p.bb.assign(static_cast<std::size_t>(d.p.m), 0.0);
            d.preferred.assign(static_cast<std::size_t>(d.p.m), 0);
        } else if (tag == "c") {
            for (std::string v; in >> v;) d.p.c.push_back(std::stod(v));
        } else if (tag == "p") {
            for (int i; in >> i;) d.preferred[static_cast<std::size_t>(i - 1)] = 1;
        } else if (tag == "r") {
            std::string v;
            in >> v;
            d.p.bb[static_cast<std::size_t>(row)] = std::stod(v);
            while (in >> v) {
                const auto colon = v.find(':');
                const int j = std::stoi(v.substr(0, colon));
                d.p.aa[static_cast<std::size_t>((j - 1) * d.p.m + row)] = std::stod(v.substr(colon + 1));
            }
            ++row;
        } else if (tag == "end") {
            all.push_back(d);
        }
    }
    return all;
}

// Largest excess of the rows at X, each as a distance: (a.x - b) / |a|.
double largest_excess(const programme& p, const std::vector<double>& x) {
    double excess = 0.0;
    for (int i = 0; i < p.m; ++i) {
        double lhs = 0.0, norm = 0.0;
        for (int j = 0; j < p.n; ++j) {
            const double a = p.aa[static_cast<std::size_t>(j * p.m + i)];
            lhs += a * x[static_cast<std::size_t>(j)];
            norm += a * a;
        }
        if (norm > 0.0) excess = std::max(excess, (lhs - p.bb[static_cast<std::size_t>(i)]) / std::sqrt(norm));
    }
    return excess;
}

// The design's programmes of every shipped T-wall, in kN and in tonnes,
// against glpsol in exact arithmetic (design_reference.py writes the table):
// the status exactly, the optimum (a steel area in m2 in both unit systems)
// to 1e-7 (1 + |optimum|), a tenth of the last printed digit of a steel area
// (0.01 cm2), and nearly all to 1e-9; the vertex violates no row by more than
// the solver's tolerance. Each is solved from the rows the design preferred
// and from nothing. Among them, every programme that an equality row's
// mirror, in excess by rounding drift alone, once made the solver declare
// empty, and those of three random walls that a vertex drifting from a far
// start once ended at a point violating rows (by up to 1e41) or on a false
// empty.
TEST(Splx, DesignProgrammesAgreeWithExactGlpsol) {
    std::map<std::string, std::pair<std::string, double>> reference;
    for (const auto& line : test_support::read_lines(KOB_DESIGN_REFERENCE)) {
        std::istringstream in(line);
        std::string name, status;
        double optimum = 0.0;
        in >> name >> status >> optimum;
        reference[name] = {status, optimum};
    }
    const auto programmes = read_design_programmes(KOB_DESIGN_PROGRAMMES);
    ASSERT_EQ(programmes.size(), reference.size());
    int optimal = 0, empty = 0, to_1e9 = 0;
    for (const auto& d : programmes) {
        SCOPED_TRACE(d.name);
        ASSERT_EQ(reference.count(d.name), 1u);
        const auto& [status, optimum] = reference[d.name];
        ASSERT_TRUE(status == "optimal" || status == "infeasible") << status;
        for (const bool warm : {true, false}) {
            SCOPED_TRACE(warm ? "from the preferred rows" : "from nothing");
            const auto r = solve(d.p, warm ? d.preferred : std::vector<int>{});
            if (status == "optimal") {
                ASSERT_EQ(r.code, 0);
                const double scale = 1.0 + std::fabs(optimum);
                EXPECT_NEAR(r.optimum, optimum, 1e-7 * scale);
                EXPECT_LE(largest_excess(d.p, r.x), 2e-8);
                to_1e9 += std::fabs(r.optimum - optimum) <= 1e-9 * scale;
                ++optimal;
            } else {
                EXPECT_EQ(r.code, splx_err_empty);
                ++empty;
            }
        }
    }
    EXPECT_GT(optimal, 300);
    EXPECT_GT(empty, 10);
    EXPECT_GE(to_1e9, optimal - optimal / 50);
}

// A programme's rows in sparse form: its non-zero entries, and explicit
// zeros at the columns `zeros` says (a design's fixed pattern holds some).
struct sparse_programme {
    std::vector<int> start{0}, column;
    std::vector<double> value;
    int cols = 0;
    sparse_rows rows() const { return {cols, start, column, value}; }
};

sparse_programme sparse_of(const programme& p, bool (*zeros)(int i, int j)) {
    sparse_programme s;
    s.cols = p.n;
    for (int i = 0; i < p.m; ++i) {
        for (int j = 0; j < p.n; ++j) {
            const double a = p.aa[static_cast<std::size_t>(j * p.m + i)];
            if (a == 0.0 && !zeros(i, j)) continue;
            s.column.push_back(j);
            s.value.push_back(a);
        }
        s.start.push_back(static_cast<int>(s.column.size()));
    }
    return s;
}

result solve_sparse(const sparse_rows& rows, const programme& p, std::vector<int> flags = {}) {
    result r;
    r.x.assign(static_cast<std::size_t>(p.n), 99.0);
    r.flags = flags.empty() ? std::vector<int>(static_cast<std::size_t>(p.m), 0) : flags;
    SPLX_SOLVE(rows, p.bb, p.c, r.x, r.optimum, r.code, r.flags);
    return r;
}

// The sparse rows give the dense results bit for bit, explicit zeros or
// not, on every programme of the tables, warm and cold.
TEST(Splx, SparseRowsGiveTheDenseResultsExactly) {
    std::vector<std::pair<std::string, design_programme>> all;
    for (const auto& d : read_design_programmes(KOB_DESIGN_PROGRAMMES)) all.emplace_back(d.name, d);
    for (const auto& line : test_support::read_lines(reference_path())) {
        std::istringstream in(line);
        std::string name;
        in >> name;
        design_programme d{name, read_programme(std::string(KOB_PROGRAMMES_DIR) + "/" + name + ".lp"), {}};
        d.preferred.assign(static_cast<std::size_t>(d.p.m), 0);
        all.emplace_back(name, d);
    }
    ASSERT_GT(all.size(), 250u);
    const auto none = [](int, int) { return false; };
    const auto every_third = [](int i, int j) { return (i + j) % 3 == 0; };
    for (const auto& [name, d] : all) {
        SCOPED_TRACE(name);
        for (const bool warm : {true, false}) {
            const std::vector<int> flags = warm ? d.preferred : std::vector<int>{};
            const auto dense = solve(d.p, flags);
            for (const auto zeros : {+none, +every_third}) {
                const auto r = solve_sparse(sparse_of(d.p, zeros).rows(), d.p, flags);
                EXPECT_EQ(r.code, dense.code);
                EXPECT_EQ(r.x, dense.x);
                EXPECT_EQ(r.optimum, dense.optimum);
                EXPECT_EQ(r.flags, dense.flags);
            }
        }
    }
}

// One work store handed to a run of solves, the programmes growing and
// shrinking and a refused call among them, gives each call's own results,
// bit for bit: nothing of a solve carries over to the next.
TEST(Splx, OneWorkStoreGivesTheResultsOfSeparateCalls) {
    std::vector<design_programme> all = read_design_programmes(KOB_DESIGN_PROGRAMMES);
    ASSERT_GT(all.size(), 200u);
    const std::size_t n = all.size();
    for (std::size_t k = 0; k < n; ++k) all.push_back(all[n - 1 - k]);
    splx_memoire store;
    const auto none = [](int, int) { return false; };
    int solved = 0;
    for (std::size_t k = 0; k < all.size(); ++k) {
        const auto& d = all[k];
        SCOPED_TRACE(d.name);
        const sparse_programme rows = sparse_of(d.p, none);
        for (const bool warm : {true, false}) {
            const std::vector<int> flags = warm && !d.preferred.empty() ? d.preferred : std::vector<int>(static_cast<std::size_t>(d.p.m), 0);
            const auto alone = solve(d.p, flags);
            result r;
            r.x.assign(static_cast<std::size_t>(d.p.n), 99.0);
            r.flags = flags;
            SPLX_SOLVE(rows.rows(), d.p.bb, d.p.c, r.x, r.optimum, r.code, r.flags, store);
            EXPECT_EQ(r.code, alone.code);
            EXPECT_EQ(r.x, alone.x);
            EXPECT_EQ(r.optimum, alone.optimum);
            EXPECT_EQ(r.flags, alone.flags);
            solved += r.code == 0;
        }
        if (k % 50 == 0) {
            // A refused call leaves the store as good as before.
            std::vector<double> x(static_cast<std::size_t>(d.p.n) + 1);
            std::vector<int> flags(static_cast<std::size_t>(d.p.m), 0);
            double optimum = 0.0;
            int code = -1;
            SPLX_SOLVE(rows.rows(), d.p.bb, d.p.c, x, optimum, code, flags, store);
            EXPECT_EQ(code, splx_err_dimensions);
        }
    }
    EXPECT_GT(solved, 600) << solved;
}

// Sparse rows that do not describe the programme: a size error, the flags
// left as they were.
TEST(Splx, MalformedSparseRowsAreSizeErrors) {
    const programme p({{1, 0}, {0, 1}, {-1, -1}}, {1, 1, 0}, {1, 1});
    const sparse_programme good = sparse_of(p, [](int, int) { return false; });
    ASSERT_EQ(solve_sparse(good.rows(), p).code, 0);
    struct bad_case {
        const char* what;
        void (*spoil)(sparse_programme&);
    };
    const bad_case cases[] = {
        {"columns out of order", [](sparse_programme& s) { std::swap(s.column[2], s.column[3]); }},
        {"a column given twice", [](sparse_programme& s) { s.column[3] = s.column[2]; }},
        {"a column past the last", [](sparse_programme& s) { s.column[0] = 2; }},
        {"a negative column", [](sparse_programme& s) { s.column[0] = -1; }},
        {"row starts going down", [](sparse_programme& s) { std::swap(s.start[1], s.start[2]); }},
        {"entries past the arrays", [](sparse_programme& s) { s.start.back() += 1; }},
        {"fewer rows than bounds", [](sparse_programme& s) { s.start.pop_back(); }},
        {"one column too many", [](sparse_programme& s) { s.cols = 3; }},
    };
    for (const auto& c : cases) {
        sparse_programme s = good;
        c.spoil(s);
        const auto r = solve_sparse(s.rows(), p, {7, 7, 7});
        EXPECT_EQ(r.code, splx_err_dimensions) << c.what;
        EXPECT_EQ(r.x, std::vector<double>(2, 0.0)) << c.what;
        EXPECT_EQ(r.optimum, 0.0) << c.what;
        EXPECT_EQ(r.flags, (std::vector<int>{7, 7, 7})) << c.what;
    }
}

#ifdef KOB_GLPSOL_REFERENCE_GENERATED
// The committed table is the one the build regenerates.
TEST(Splx, CommittedGlpsolTableIsCurrent) {
    if (!std::filesystem::exists(KOB_GLPSOL_REFERENCE_GENERATED)) GTEST_SKIP() << "no generated table";
    EXPECT_EQ(test_support::read_file(KOB_GLPSOL_REFERENCE_GENERATED),
              test_support::read_file(KOB_GLPSOL_REFERENCE_COMMITTED));
}
#endif

}  // namespace
}  // namespace kob
