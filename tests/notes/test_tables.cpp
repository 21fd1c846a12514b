// The table builders of the notes and their formatted lines: cells against
// what gfortran writes for the same format codes, headers by criterion kind,
// rule and unit system, and the layout every table shares.
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

#include "notes_fixture.h"
#include "notes_reference.h"

using namespace kob;
using namespace kob::test_support;

namespace {

// The cells of a table read whole (rows from 1, header first).
tableau_texte cells_of(const ndc::built_table& built) { return read_table(built.table).cells; }

class Tables : public NotesTest {
protected:
    void SetUp() override {
        NotesTest::SetUp();
        ASSERT_EQ(load(), 0);
    }
};

}  // namespace

#ifdef KOB_NOTES_FORMATS_GENERATED
TEST(NotesFormats, CommittedReferenceIsCurrent) {
    if (!std::filesystem::exists(KOB_NOTES_FORMATS_GENERATED)) GTEST_SKIP() << "no generated reference";
    EXPECT_EQ(read_file(KOB_NOTES_FORMATS_GENERATED), read_file(KOB_NOTES_FORMATS_COMMITTED));
}
#endif

// F10.2 values and I6 numbers of the force table, as gfortran writes them:
// rounding, the widest value; a negative zero shows no sign.
TEST_F(Tables, ForceCellsMatchGfortran) {
    const std::vector<double> h = {1234.567, 0.004, -0.004, 9999999.994};
    const std::vector<int> numeros = {7, 999999, 1234567, 1};
    std::vector<KOB_00_TYPE_EFFORT> records(h.size());
    for (std::size_t i = 0; i < h.size(); ++i)
        KOB_00_OBJ_SET_EFFORT(records[i], {.OPT_H = h[i], .OPT_NUMERO = numeros[i]});
    const auto cells = cells_of(ndc::build_force_table(records, "t"));
    ASSERT_EQ(cells.rows(), 5);
    lines expected = reference_lines("force_values");
    ASSERT_EQ(expected.size(), 4u);
    EXPECT_EQ(expected[2], "     -0.00");  // what the runtime writes
    expected[2] = expected[1];
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cells(i + 2, 3), expected[i]) << "value " << h[i];
    // Where gfortran writes asterisks the cell widens to the number.
    EXPECT_EQ(reference_lines("numbers")[2], "******");
    for (int i = 0; i < 2; ++i) EXPECT_EQ(cells(i + 2, 1), reference_lines("numbers")[i]) << "number " << numeros[i];
    EXPECT_EQ(cells(4, 1), "1234567");
}

// A column holding a value too wide for F10.2 takes the narrowest F field
// that holds it, every row alike; past F20.2 the exponent form E14.7. Each
// column is sized apart: V keeps F10.2.
TEST_F(Tables, ForceColumnsWidenInsteadOfAsterisks) {
    const struct {
        const char* reference;
        std::vector<double> h;
    } cases[] = {{"force_widened", {-999999.996, 1234.567, 12.0}}, {"force_exponent", {1.0e19, -2.5}}};
    for (const auto& c : cases) {
        std::vector<KOB_00_TYPE_EFFORT> records(c.h.size());
        for (std::size_t i = 0; i < c.h.size(); ++i)
            KOB_00_OBJ_SET_EFFORT(records[i], {.OPT_H = c.h[i], .OPT_V = 1.5, .OPT_NUMERO = 1});
        const auto cells = cells_of(ndc::build_force_table(records, "t"));
        const lines& expected = reference_lines(c.reference);
        ASSERT_EQ(expected.size(), c.h.size());
        for (std::size_t i = 0; i < c.h.size(); ++i) {
            EXPECT_EQ(cells(static_cast<int>(i) + 2, 3), expected[i]) << c.reference << " " << i;
            EXPECT_EQ(cells(static_cast<int>(i) + 2, 4), "      1.50");
        }
    }
}

// The largest absolute value of the whole table chooses f10.6 or f10.2.
struct format_case {
    const char* name;
    std::vector<std::pair<double, double>> rows;  // calculated, admissible
};

class CriterionFormat : public Tables, public ::testing::WithParamInterface<format_case> {};

TEST_P(CriterionFormat, CellsMatchGfortran) {
    const format_case& c = GetParam();
    std::vector<KOB_00_TYPE_CRITERE> records;
    for (std::size_t i = 0; i < c.rows.size(); ++i)
        records.push_back(critere_of(static_cast<int>(i) + 1, c.rows[i].first, c.rows[i].second, true));
    const auto cells = cells_of(ndc::build_criterion_table(records, "t", critere_fonction));
    const lines& expected = reference_lines(std::string("criteria_") + c.name);
    ASSERT_EQ(expected.size(), 2 * c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        EXPECT_EQ(cells(static_cast<int>(i) + 2, 3), expected[2 * i]) << "row " << i + 1;
        EXPECT_EQ(cells(static_cast<int>(i) + 2, 4), expected[2 * i + 1]) << "row " << i + 1;
    }
}

const double not_a_number = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Notes, CriterionFormat,
                         ::testing::Values(format_case{"below_ten", {{0.35, 1.0}, {0.42, 1.0}}},
                                           format_case{"one_ten", {{0.35, 1.0}, {0.42, 10.0}}},
                                           format_case{"negative", {{-12.0, 0.42}}},
                                           format_case{"just_below", {{9.9999999, -0.5}}},
                                           format_case{"large", {{12345678.9, -1234567.0}}},
                                           format_case{"nan", {{not_a_number, 0.42}, {0.35, 1.0}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A row whose two values print alike at the table's decimals, against its
// verdict, is printed at the decimals that tell them apart (both cells, in
// the text and HTML notes alike, which share the table); every other row,
// equal values included, keeps the table's decimals.
TEST_F(Tables, CriterionRowPrintsItsValuesApart) {
    const struct {
        double calcul, admis;
        bool valide;
        const char *calcul_text, *admis_text;
    } rows[] = {
        {99.514, 99.506, false, "99.514", "99.506"},
        {99.5104, 99.5096, false, "99.5104", "99.5096"},
        {99.5096, 99.5104, true, "99.5096", "99.5104"},
        {12.0, 40.0, true, "12.00", "40.00"},
        {99.51, 99.51, true, "99.51", "99.51"},
        {-0.001, 0.001, false, "-0.001", "0.001"},
    };
    std::vector<KOB_00_TYPE_CRITERE> records;
    for (const auto& r : rows)
        records.push_back(critere_of(static_cast<int>(records.size()) + 1, r.calcul, r.admis, r.valide));
    const auto cells = cells_of(ndc::build_criterion_table(records, "t", critere_glissement));
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        EXPECT_EQ(ltrim(cells(i + 2, 3)), rows[i].calcul_text) << "row " << i + 1;
        EXPECT_EQ(ltrim(cells(i + 2, 4)), rows[i].admis_text) << "row " << i + 1;
    }
    // A table of six decimals adds its own.
    const std::vector<KOB_00_TYPE_CRITERE> small = {critere_of(1, 0.12345649, 0.1234556, false)};
    const auto small_cells = cells_of(ndc::build_criterion_table(small, "t", critere_glissement));
    EXPECT_EQ(ltrim(small_cells(2, 3)), "0.1234565");
    EXPECT_EQ(ltrim(small_cells(2, 4)), "0.1234556");
}

// A Stable row that its check took as equal within its tolerance, on the far
// side of the bound, prints at the fewest decimals where its values agree,
// so that it reads true: at most (sliding) and at least (the French
// compressed width) alike. Every row, read back from its cells, satisfies
// its verdict; rows that read true apart keep their decimals.
TEST_F(NotesTest, CriterionRowAtItsVerdictsEdgeReadsTrue) {
    struct row {
        double calcul, admis;
        bool valide;
        const char *calcul_text, *admis_text;
    };
    const struct {
        const char* regle;
        int kind;
        bool au_moins;
        std::vector<row> rows;
    } tables[] = {
        {"EUROCODES",
         critere_glissement,
         false,
         {{278.8658058, 278.8658057, true, "278.87", "278.87"},
          {208.4731551, 208.473155, true, "208.47", "208.47"},
          // Apart at two decimals the wrong way round: agreed at three.
          {99.51500004, 99.51499998, true, "99.515", "99.515"},
          {99.5096, 99.5104, true, "99.5096", "99.5104"},
          {99.514, 99.506, false, "99.514", "99.506"},
          {12.0, 40.0, true, "12.00", "40.00"}}},
        {"FRANCAIS",
         critere_renversement,
         true,
         {{1.50089686, 1.50089688, true, "1.500897", "1.500897"},
          {1.50089686, 1.50089684, true, "1.5008969", "1.5008968"},
          {1.5008962, 1.5008968, false, "1.500896", "1.500897"},
          {1.2, 1.5, false, "1.200000", "1.500000"}}},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.regle);
        ASSERT_EQ(load({{"ACCUEIL/REGLEMENT", t.regle}, {"JUSTIFICATION/REGLEMENT", t.regle}}), 0);
        std::vector<KOB_00_TYPE_CRITERE> records;
        for (const row& r : t.rows) {
            // The characteristic combination: the French rules judge its width.
            records.push_back(critere_of(static_cast<int>(records.size()) + 1, r.calcul, r.admis, r.valide));
            KOB_00_OBJ_SET_CRITERE(records.back(), {.OPT_TYPE = 2200});
        }
        const auto cells = cells_of(ndc::build_criterion_table(records, "t", t.kind));
        for (int i = 0; i < static_cast<int>(t.rows.size()); ++i) {
            const row& r = t.rows[static_cast<std::size_t>(i)];
            const std::string calcul(ltrim(cells(i + 2, 3))), admis(ltrim(cells(i + 2, 4)));
            EXPECT_EQ(calcul, r.calcul_text) << "row " << i + 1;
            EXPECT_EQ(admis, r.admis_text) << "row " << i + 1;
            const double c = std::stod(calcul), a = std::stod(admis);
            const bool holds = t.au_moins ? c >= a : c <= a;
            EXPECT_EQ(holds, r.valide) << calcul << " | " << admis << " | " << cells(i + 2, 5);
        }
    }
}

TEST(CriterionFormatChoice, EmptyTableTakesSixDecimals) {
    EXPECT_EQ(ndc::criterion_format(tableau_2d<double>(0, 2)), "(f10.6)");
    EXPECT_EQ(ndc::criterion_format(tableau_2d<double>(1, 2, -10.0)), "(f10.2)");
}

// The seismic bearing values: the bearing quantity with F10.2, the six
// ratios with F10.8, whatever the verdict; a column whose values pass the
// field (Fg of 1234.5 here) is widened, decimals kept.
TEST_F(Tables, SeismicBearingValuesMatchGfortran) {
    const std::vector<KOB_00_TYPE_CRITERE> records = {
        critere_of(1, 0, 0, false, {1234.567, 0.5, -0.12345678, 9.99999999, 0.0, 1234.5, 0.5}),
        critere_of(2, 0, 0, true, {10000000.0, 0, 0, 0, 0, 10.0, 0}),
        critere_of(3, 0, 0, true, {0, 0, 0, 0, 0, -1.0, 0})};
    const auto built = ndc::build_values_table(records, "Valeurs");
    const auto cells = cells_of(built);
    ASSERT_EQ(cells.rows(), 4);
    ASSERT_EQ(cells.cols(), 8);
    EXPECT_EQ(cells(1, 2), "Nmax*Lplot (kN)");
    EXPECT_EQ(cells(2, 2), reference_lines("bearing_quantity")[0]);
    EXPECT_EQ(cells(3, 2), reference_lines("bearing_quantity")[1]);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(cells(2, k + 3), reference_lines("bearing_ratios")[k]) << "ratio " << k + 1;
    for (int r = 0; r < 3; ++r) EXPECT_EQ(cells(r + 2, 7), reference_lines("bearing_widened")[r]) << "Fg row " << r;
    EXPECT_EQ(cells(2, 8), reference_lines("bearing_ratios")[0]);  // Fd keeps F10.8
    EXPECT_EQ(cells(2, 1), "     1");
    EXPECT_EQ(built.repetees, 0);
    // The bearing capacity over the block length is a force.
    ASSERT_EQ(load({{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"}}), 0);
    EXPECT_EQ(cells_of(ndc::build_values_table(records, "Valeurs"))(1, 2), "Nmax*Lplot (t)");
}

// The formatted lines of the forces note: angles, the permanent component,
// loading headings and loading table titles. Each number takes its nominal
// field (F6.3, F9.3, I2) or, when it does not fit, the narrowest that holds it.
TEST(ComposedLines, MatchGfortran) {
    using items = std::vector<format_item>;
    const auto angle_code = [](double v) { return "(A,1X," + ndc::fixed_descriptor(v, 6, 3) + ",1X,A)"; };
    const auto angle = [](double v) { return items{std::string("Angle:"), v, std::string("deg")}; };
    const auto heading_code = [](int i) { return "(A,1X," + ndc::integer_descriptor(i, 2) + ",1X,A,1X,A)"; };
    const auto heading = [](int i) {
        return items{std::string("Chargement"), i, std::string(":"), std::string("Trafic")};
    };
    const double h = 12.5, v = -3.25, m = 1.0e6;
    const struct {
        const char* name;
        std::string code;
        items values;
    } cases[] = {
        {"angle_small", angle_code(5.5), angle(5.5)},
        {"angle_negative", angle_code(-9.9996), angle(-9.9996)},
        {"angle_too_wide", angle_code(100.0), angle(100.0)},
        {"angle_too_negative", angle_code(-10.0), angle(-10.0)},
        {"component",
         "(A,1X," + ndc::fixed_descriptor(h, 9, 3) + ",1X,A,1X," + ndc::fixed_descriptor(v, 9, 3) + ",1X,A,1X," +
             ndc::fixed_descriptor(m, 9, 3) + ",1X,A)",
         {std::string("H:"), h, std::string("(kN) - V:"), v, std::string("(kN) - M:"), m, std::string("(kN.m)")}},
        {"heading_1", heading_code(1), heading(1)},
        {"heading_10", heading_code(10), heading(10)},
        {"heading_100", heading_code(100), heading(100)},
        {"table_title", "(A,1X," + ndc::integer_descriptor(7, 2) + ",1X,A)",
         {std::string("Action"), 7, std::string("ELU")}},
    };
    for (const auto& c : cases) EXPECT_EQ(ndc::compose_line(c.code, c.values), reference_lines(c.name).at(0)) << c.name;
    // Past the widest fixed field, the exponent form.
    EXPECT_EQ(ndc::fixed_descriptor(1.0e30, 9, 3), "E14.7");
}

// Value headers by criterion kind, rule and unit system.
struct header_case {
    const char* name;
    const char* unite;
    const char* regle;
    std::optional<int> kind;
    const char* calcul;
    const char* admis;
};

class CriterionHeaders : public NotesTest, public ::testing::WithParamInterface<header_case> {};

TEST_P(CriterionHeaders, FollowKindRuleAndUnits) {
    const header_case& c = GetParam();
    ASSERT_EQ(load({{"ACCUEIL/SYSTEMEUNITE", c.unite}, {"ACCUEIL/REGLEMENT", c.regle}}), 0);
    const std::vector<KOB_00_TYPE_CRITERE> records = {critere_of(1, 1, 2, true), critere_of(2, 3, 2, false)};
    const auto cells = cells_of(ndc::build_criterion_table(records, std::nullopt, c.kind));
    ASSERT_EQ(cells.cols(), 5);
    EXPECT_EQ(latin1_to_utf8(cells(1, 1)), "N°");
    EXPECT_EQ(cells(1, 2), "Combinaison");
    EXPECT_EQ(latin1_to_utf8(cells(1, 3)), c.calcul);
    EXPECT_EQ(latin1_to_utf8(cells(1, 4)), c.admis);
    EXPECT_EQ(latin1_to_utf8(cells(1, 5)), "État");
    EXPECT_EQ(cells(2, 5), "Stable");
    EXPECT_EQ(cells(3, 5), "INSTABLE");
}

INSTANTIATE_TEST_SUITE_P(
    Notes, CriterionHeaders,
    ::testing::Values(
        header_case{"SlidingKn", "METRE_KILONEWTON", "EUROCODES", 1, "Force horizontale calc (kN)", "Force horizontale adm (kN)"},
        header_case{"SlidingT", "METRE_TONNE", "FRANCAIS", 1, "Force horizontale calc (t)", "Force horizontale adm (t)"},
        header_case{"BearingEcKn", "METRE_KILONEWTON", "EUROCODES", 2, "Charge vert. calc (kN)", "Portance sol (kN)"},
        header_case{"BearingEcT", "METRE_TONNE", "EUROCODES", 2, "Charge vert. calc (t)", "Portance sol (t)"},
        header_case{"BearingFrKn", "METRE_KILONEWTON", "FRANCAIS", 2, "Contrainte sol calc (kN/m2)",
                    "Contrainte sol adm (kN/m2)"},
        header_case{"BearingFrT", "METRE_TONNE", "FRANCAIS", 2, "Contrainte sol calc (t/m2)", "Contrainte sol adm (t/m2)"},
        header_case{"OverturningEcT", "METRE_TONNE", "EUROCODES", 3, "Excentrement effectif   (m)",
                    "Excentrement admissible (m)"},
        header_case{"OverturningFr", "METRE_KILONEWTON", "FRANCAIS", 3, "Largeur comprimée effectif   (m)",
                    "Largeur comprimée admissible (m)"},
        header_case{"FunctionT", "METRE_TONNE", "FRANCAIS", 4, "Fonction critère", "Limite admissible"},
        header_case{"KindAbsentIsOverturning", "METRE_KILONEWTON", "FRANCAIS", std::nullopt,
                    "Largeur comprimée effectif   (m)", "Largeur comprimée admissible (m)"},
        header_case{"UnknownKindBlank", "METRE_KILONEWTON", "EUROCODES", 5, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// French rules set no compressed width for the frequent combination: its
// "Soulèvement à l'ELS" row says it is not checked, in the run's language,
// where the characteristic row and every Eurocode row show their figures.
TEST_F(NotesTest, FrenchFrequentUpliftRowIsNotChecked) {
    using namespace kob::literals;
    const auto row = [](int comb, int type) {
        KOB_00_TYPE_CRITERE c = critere_of(comb, 1.2, 0.0, true);
        KOB_00_OBJ_SET_CRITERE(c, {.OPT_TYPE = type});
        return c;
    };
    const std::vector<KOB_00_TYPE_CRITERE> records = {row(1, 2200), row(2, 2210)};
    const struct {
        const char* regle;
        int language;
        std::optional<int> kind;
        std::array<const char*, 2> frequent;  // admissible cell and state of row 2
    } cases[] = {
        {"FRANCAIS", code_langue::french, 3, {"non vérifiée", "Non vérifié"}},
        {"FRANCAIS", code_langue::english, 3, {"not checked", "Not checked"}},
        {"FRANCAIS", code_langue::french, std::nullopt, {"non vérifiée", "Non vérifié"}},
        {"EUROCODES", code_langue::french, 3, {"0.000000", "Stable"}},
        {"FRANCAIS", code_langue::french, 2, {"0.000000", "Stable"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.regle) + (c.language == code_langue::english ? " en" : " fr"));
        ASSERT_EQ(load({{"ACCUEIL/REGLEMENT", c.regle}, {"JUSTIFICATION/REGLEMENT", c.regle}}), 0);
        set_glb_code_langue(c.language);
        const auto cells = cells_of(ndc::build_criterion_table(records, latin1<"Soulèvement à l'ELS">, c.kind));
        set_glb_code_langue(code_langue::french);
        ASSERT_EQ(cells.rows(), 3);
        // The characteristic row keeps its figures and verdict.
        EXPECT_EQ(rtrim(ltrim(cells(2, 4))), "0.000000");
        EXPECT_EQ(cells(2, 5), "Stable");
        EXPECT_EQ(rtrim(ltrim(cells(3, 3))), "1.200000");
        EXPECT_EQ(latin1_to_utf8(std::string(rtrim(ltrim(cells(3, 4))))), c.frequent[0]);
        EXPECT_EQ(latin1_to_utf8(cells(3, 5)), c.frequent[1]);
    }
}

TEST_F(NotesTest, ForceHeadersFollowTheUnitSystem) {
    const std::vector<KOB_00_TYPE_EFFORT> none;
    for (const auto& [unite, labels] : std::vector<std::pair<const char*, lines>>{
             {"METRE_KILONEWTON", {"Force Horizontale (kN)", "Force Verticale (kN)", "Moment en A (kN.m)", "Moment en O (kN.m)"}},
             {"METRE_TONNE", {"Force Horizontale (t)", "Force Verticale (t)", "Moment en A (t.m)", "Moment en O (t.m)"}}}) {
        ASSERT_EQ(load({{"ACCUEIL/SYSTEMEUNITE", unite}}), 0);
        const auto cells = cells_of(ndc::build_force_table(none, "Poids"));
        ASSERT_EQ(cells.rows(), 1);
        ASSERT_EQ(cells.cols(), 6);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(cells(1, j + 3), labels[static_cast<std::size_t>(j)]) << unite;
    }
}

// What every builder shares: header row alone for no record, the title cut
// at 130 (blank when absent), combination titles cut at 80, border style 1
// and the repeated leading columns.
TEST_F(Tables, CommonLayout) {
    const std::vector<KOB_00_TYPE_EFFORT> no_force;
    const std::vector<KOB_00_TYPE_CRITERE> no_criterion;
    for (const auto& built : {ndc::build_force_table(no_force, std::nullopt),
                              ndc::build_criterion_table(no_criterion, std::nullopt, std::nullopt),
                              ndc::build_values_table(no_criterion, std::nullopt)}) {
        const auto read = read_table(built.table);
        EXPECT_EQ(read.cells.rows(), 1);
        EXPECT_TRUE(read.titre.empty());
        EXPECT_EQ(read.contour, 1);
    }
    EXPECT_EQ(ndc::build_force_table(no_force, std::nullopt).repetees, 2);
    EXPECT_EQ(ndc::build_criterion_table(no_criterion, std::nullopt, 1).repetees, 2);

    const std::string long_title(120, 'x');
    std::vector<KOB_00_TYPE_EFFORT> forces(1);
    KOB_00_OBJ_SET_EFFORT(forces[0], {.OPT_TITRE = long_title, .OPT_NUMERO = 3});
    const auto built = ndc::build_force_table(forces, std::string(140, 'T'));
    const auto read = read_table(built.table);
    EXPECT_EQ(read.titre, std::string(130, 'T'));
    EXPECT_EQ(read.cells(2, 2), std::string(80, 'x'));
    EXPECT_EQ(read.cells(2, 1), "     3");
}

// A table wider than the page is cut into partial tables that all begin
// with the number and the combination.
TEST_F(Tables, WideTablesRepeatNumberAndCombination) {
    ASSERT_TRUE(units::open_write(13, dir.file("t.txt")));
    ASSERT_TRUE(units::open_write(23, dir.file("t.html")));
    UTL_02_INITIALISER({.unite_txt = 13, .unite_html = 23});
    std::vector<KOB_00_TYPE_EFFORT> forces(1);
    KOB_00_OBJ_SET_EFFORT(forces[0], {.OPT_H = 1.5, .OPT_TITRE = std::string(79, 'c') + "Z", .OPT_NUMERO = 1});
    KOB_NDC_ECRIRE_TABLEAU_EFFORT(forces, "Large");
    units::close(13);
    int parts_with_number = 0;
    for (const auto& line : read_lines(dir.file("t.txt")))
        if (line.find("Combinaison") != std::string::npos) {
            ++parts_with_number;
            EXPECT_NE(line.find("N"), std::string::npos);
        }
    EXPECT_GE(parts_with_number, 2);
}
