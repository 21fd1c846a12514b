// The steel note of a T-wall and its four tables: the reinforcement stage's
// results on a hand-made section carried into the tables, cells against
// gfortran, the sign rule of the SLS stresses and their unit, the comment
// column, the labels of sections and limit states, and the layouts of the
// static and seismic cases.
// KOB_WRITE_GOLDEN=1 rewrites the reviewed documents; read the diff first.
#include <algorithm>
#include <functional>
#include <regex>
#include <tuple>

#include "notes_fixture.h"
#include "notes_reference.h"

using namespace kob;
using namespace kob::test_support;
using namespace kob::literals;

namespace {

using SEC = KOB_00_TYPE_SECTION;
using grid = record_matrix_view<const SEC>;

constexpr int cara = 2200, freq = 2210, qperm = 2220, fond = 2230, acci = 2240;

tableau_texte cells_of(const ndc::built_table& built) { return read_table(built.table).cells; }

// Row R of a table, UTF-8.
lines row_of(const tableau_texte& cells, int r) {
    lines out;
    for (int j = 1; j <= cells.cols(); ++j) out.push_back(latin1_to_utf8(cells(r, j)));
    return out;
}

// A record of one combination of a section.
SEC record(int type, double sigma_19 = 0.0, double sigma_22 = 0.0, const std::string& comment = "") {
    SEC s;
    KOB_00_OBJ_SET_SECTION(s, {.OPT_SIGMA_BETON_AVAL_SUP = sigma_19,
                               .OPT_SIGMA_ACIER_AMONT_INF = sigma_22,
                               .OPT_TITRE = "Combinaison",
                               .OPT_COMMENTAIRE = comment,
                               .OPT_TYPE = type});
    return s;
}

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

class SteelTables : public NotesTest {};

// The reinforcement stage's own check case: b 1, e 0.5, phi 32 mm, one CARA
// combination of 150 kN.m/m and one FOND of 200 kN.m/m. The stage adopts
// 28.72 cm2/m (3.57 bars) on each face; the note shows the designed 12.37
// (the cracked elastic section's steel at 300 MPa), the minimums, the
// stresses 4.69 and -134.69 MPa (that section under the adopted steel) and
// the design forces.
// Under METRE_T the same wall in tonnes (forces / 10, stresses stored x 100)
// shows the same stresses in MPa.
TEST_F(SteelTables, ReinforcementStageResultsCarriedIntoTheTables) {
    for (const bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "METRE_T" : "METRE_KN");
        KOB_CAL_FERRAILLAGE_RESET_ETAT();
        ASSERT_EQ(load(tonnes ? edits{{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"}} : edits{}), 0);
        const double f = tonnes ? 0.1 : 1.0;
        std::vector<SEC> els(1), elu(1);
        for (auto [r, type, m] : {std::tuple{&els[0], cara, 150.0 * f}, std::tuple{&elu[0], fond, 200.0 * f}}) {
            KOB_00_OBJ_SET_SECTION(*r, {.OPT_EFFORT_M = m, .OPT_EFFORT_CALCUL_N = 0.0, .OPT_EFFORT_CALCUL_M = m,
                                        .OPT_EPAISSEUR_SECTION = 0.5, .OPT_LARGEUR_SECTION = 1.0,
                                        .OPT_TITRE = type == cara ? "ELS Cara" : "ELU Fond", .OPT_NUMERO = 1,
                                        .OPT_TYPE = type});
        }
        int ierr = -1;
        ::testing::internal::CaptureStdout();
        KOB_CAL_FERRAILLAGE(record_matrix_view<SEC>(els.data(), 1, 1), record_matrix_view<SEC>(elu.data(), 1, 1),
                            ierr);
        ::testing::internal::GetCapturedStdout();
        ASSERT_EQ(ierr, 0);
        ASSERT_TRUE(GLB_SECTIONS_FERRAILLABLES());

        const auto bars = cells_of(ndc::build_bar_table(grid(els.data(), 1, 1), std::nullopt));
        EXPECT_EQ(row_of(bars, 2), (lines{"Base du voile", "      0.00", "      0.50", "     32.00", "      3.57",
                                          "     28.72", "      3.57", "     28.72"}));
        const auto minimum = cells_of(ndc::build_minimum_steel_table(els, std::nullopt));
        EXPECT_EQ(row_of(minimum, 2),
                  (lines{"Base du voile", "     12.37", "      0.00", "     28.72", "      5.00", "      3.00"}));
        const auto stresses = cells_of(ndc::build_sls_stress_table(grid(els.data(), 1, 1), std::nullopt));
        EXPECT_EQ(row_of(stresses, 3), (lines{"Base du voile", "CARA", "      4.69", "      0.00", "      0.00",
                                              "   -134.69"}));
        EXPECT_EQ(row_of(stresses, 4), (lines{"", "FREQ", "      0.00", "      0.00", "      0.00", "      0.00"}));
        EXPECT_EQ(row_of(stresses, 5), (lines{"", "QPERM", "      0.00", "      0.00", "      0.00", "      0.00"}));
        const auto forces = cells_of(ndc::build_design_force_table(els, elu, std::nullopt));
        const std::string m1 = tonnes ? "     15.00" : "    150.00";
        const std::string m2 = tonnes ? "     20.00" : "    200.00";
        EXPECT_EQ(row_of(forces, 2), (lines{"     1", "ELS Cara", "ELS Cara", "      0.00", m1}));
        EXPECT_EQ(row_of(forces, 3), (lines{"     2", "ELU Fond", "ELU Fond", "      0.00", m2}));
    }
}

// F10.2 cells of the bar table as gfortran writes them: the diameter in mm,
// bar counts, and a column widened past the field.
TEST_F(SteelTables, BarCellsMatchGfortran) {
    ASSERT_EQ(load(), 0);
    std::vector<SEC> row(2);
    KOB_00_OBJ_SET_SECTION(row[0], {.OPT_NB_HA_AMONT_SUP = 5.0, .OPT_NB_HA_AVAL_INF = 3.5714});
    KOB_00_OBJ_SET_SECTION(row[1], {.OPT_AS_AMONT_SUP = 123456789.0});
    const auto cells = cells_of(ndc::build_bar_table(grid(row.data(), 1, 2), std::nullopt));
    const lines expected = reference_lines("steel_values");
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(cells(2, 4), expected[0]);
    EXPECT_EQ(cells(3, 4), expected[0]);  // the same diameter on every row
    EXPECT_EQ(cells(2, 5), expected[1]);
    EXPECT_EQ(cells(2, 7), expected[2]);
    // The toe's first face is its upper one, under Aval/Sup; the column is
    // widened for it, no asterisks.
    const lines widened = reference_lines("steel_widened");
    EXPECT_EQ(cells(3, 8), widened[0]);
    EXPECT_EQ(cells(2, 8), widened[1]);
}

// The sign rule: the value of largest magnitude of its type, the first one
// met on a tie, 0 shown as positive; METRE_T stresses (t/m2) shown in MPa.
struct stress_case {
    const char* name;
    bool tonnes;
    std::vector<double> values;  // one CARA combination each, in order
    int reference;               // line of "stress_cells"
};

class StressSign : public SteelTables, public ::testing::WithParamInterface<stress_case> {};

TEST_P(StressSign, CellMatchesGfortran) {
    const stress_case& c = GetParam();
    ASSERT_EQ(load(c.tonnes ? edits{{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"}} : edits{}), 0);
    std::vector<SEC> column;
    for (const double v : c.values) column.push_back(record(cara, v, v));
    column.push_back(record(fond, 1.0e6, -1.0e6));  // another type: skipped
    const auto cells = cells_of(ndc::build_sls_stress_table(grid(column.data(), column.size(), 1), std::nullopt));
    const std::string expected = reference_lines("stress_cells")[static_cast<std::size_t>(c.reference)];
    EXPECT_EQ(cells(3, 3), expected);
    EXPECT_EQ(cells(3, 6), expected);
}

INSTANTIATE_TEST_SUITE_P(Notes, StressSign,
                         ::testing::Values(stress_case{"LargerNegativeWins", false, {-5.0, 1.0}, 0},
                                           stress_case{"TieKeepsTheFirst", false, {3.0, -3.0}, 1},
                                           stress_case{"ZeroIsPositive", false, {0.0, -0.0}, 2},
                                           stress_case{"TonnesShownInMegapascals", true, {2000.0}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three rows per section in the order CARA, FREQ, QPERM, the section named
// on the first; a type without combination shows zeros.
TEST_F(SteelTables, StressRowsPerSectionAndType) {
    ASSERT_EQ(load(), 0);
    // Two combinations (QPERM, CARA) of five sections.
    std::vector<SEC> records;
    for (const int type : {qperm, cara})
        for (int i = 1; i <= 5; ++i) records.push_back(record(type, type == cara ? 1.0 * i : -2.0 * i, 0.0));
    const auto cells = cells_of(ndc::build_sls_stress_table(grid(records.data(), 2, 5), "Contraintes"));
    ASSERT_EQ(cells.rows(), 2 + 15);
    ASSERT_EQ(cells.cols(), 6);
    EXPECT_EQ(row_of(cells, 1), (lines{"", "", "Béton", "Béton", "Acier", "Acier"}));
    EXPECT_EQ(row_of(cells, 2), (lines{"N° Section", "ELS", "Aval/Sup", "Amont/Inf", "Aval/Sup", "Amont/Inf"}));
    const lines names = {"Base du voile", "Base du patin", "Base du talon", "     4", "     5"};
    for (int i = 1; i <= 5; ++i) {
        const int r = 2 + 3 * (i - 1);
        EXPECT_EQ(cells(r + 1, 1), names[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(cells(r + 2, 1), "");
        EXPECT_EQ(cells(r + 3, 1), "");
        EXPECT_EQ(cells(r + 1, 2) + cells(r + 2, 2) + cells(r + 3, 2), "CARAFREQQPERM");
        EXPECT_EQ(cells(r + 1, 3), *format_value("(F10.2)", 1.0 * i));
        EXPECT_EQ(cells(r + 2, 3), "      0.00");
        EXPECT_EQ(cells(r + 3, 3), *format_value("(F10.2)", -2.0 * i));
    }
    const auto empty = read_table(ndc::build_sls_stress_table(grid(), std::nullopt).table);
    EXPECT_EQ(empty.cells.rows(), 2);
    EXPECT_EQ(empty.cells.cols(), 6);
}

// The comment column appears only when a section carries a comment: each
// section shows every comment of its combinations, each once, in combination
// order, then those of the other limit state; in text a long one continues on
// rows of its own, cut between words (a word longer than the cell is cut, not
// lost), in HTML each stays whole in its cell.
TEST_F(SteelTables, CommentColumn) {
    ASSERT_EQ(load(), 0);
    const std::string longue = "Les aciers amont ne respectent pas l'espacement minimal. AUGMENTEZ le diametre des "
                               "armatures.";
    const std::string mot = std::string(100, 'x');
    const struct {
        const char* name;
        std::vector<std::string> comments;  // (combination 1: sections 1 to 3), (combination 2: ...)
        std::vector<std::string> others;    // the other limit state, one combination
        lines names, text, html;            // column 1 and the comment column under the header
    } cases[] = {
        {"NoComment", {"", "", "", "", "", ""}, {}, {}, {}, {}},
        {"OneComment",
         {"", "", "", "", "Talon", ""},
         {},
         {"Base du voile", "Base du patin", "Base du talon"},
         {"", "Talon", ""},
         {"", "Talon", ""}},
        {"EveryFactOnce",
         {"", "Premier", "", "Second", "Autre", ""},
         {"Second", std::string(latin1<"Section trop ferraillée">), "Premier"},
         {"Base du voile", "Base du patin", "", "", "Base du talon"},
         {"Second", "Premier", "Autre", "Section trop ferraillée", "Premier"},
         {"Second", "Premier", "Autre", "Section trop ferraillée", "Premier"}},
        {"LongCommentWrapped",
         {longue, "", mot, "", "", ""},
         {},
         {"Base du voile", "", "Base du patin", "Base du talon", ""},
         {"Les aciers amont ne respectent pas l'espacement minimal. AUGMENTEZ le diametre", "des armatures.", "",
          std::string(80, 'x'), std::string(20, 'x')},
         {longue, "", mot}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SEC> records;
        for (const auto& comment : c.comments) records.push_back(record(cara, 0.0, 0.0, comment));
        std::vector<SEC> others;
        for (const auto& comment : c.others) others.push_back(record(fond, 0.0, 0.0, comment));
        const grid other = others.empty() ? grid() : grid(others.data(), 1, 3);
        const auto built = ndc::build_bar_table(grid(records.data(), 2, 3), std::nullopt, {other});
        const auto cells = cells_of(built);
        if (c.text.empty()) {
            EXPECT_EQ(cells.rows(), 4);
            EXPECT_EQ(cells.cols(), 8);
            EXPECT_EQ(latin1_to_utf8(cells(1, 8)), "As Aval/Sup (cm²/ml)");
            EXPECT_FALSE(built.html.has_value());
            continue;
        }
        ASSERT_TRUE(built.html.has_value());
        const auto html = read_table(*built.html).cells;
        for (const auto& [form, expected, names] :
             {std::tuple{&cells, &c.text, &c.names}, std::tuple{&html, &c.html, &c.html}}) {
            ASSERT_EQ(form->cols(), 9);
            EXPECT_EQ((*form)(1, 9), "Commentaire :");
            lines shown, first;
            for (int r = 2; r <= form->rows(); ++r) {
                shown.push_back(latin1_to_utf8((*form)(r, 9)));
                first.push_back((*form)(r, 1));
            }
            EXPECT_EQ(shown, *expected);
            if (form == &cells) {
                EXPECT_EQ(first, *names);
            }
        }
    }
}

// Sections beyond the three bases show their position; no record gives a
// table of its header alone; a section without any combination shows zeros.
TEST_F(SteelTables, BarAndMinimumRowsBySection) {
    ASSERT_EQ(load(), 0);
    const KOB_00_TYPE_RESU_SECTION resu = sections_of(5, 2, 0);
    std::vector<SEC> first;
    for (int i = 1; i <= 5; ++i) first.push_back(resu.SECTIONS_ELS(1, static_cast<std::size_t>(i)));
    const auto bars = ndc::build_bar_table(grid(first.data(), 1, 5), "Barres");
    const auto minimum = ndc::build_minimum_steel_table(first, "Minimum");
    const lines names = {"Base du voile", "Base du patin", "Base du talon", "     4", "     5"};
    for (const auto* built : {&bars, &minimum}) {
        const auto cells = cells_of(*built);
        ASSERT_EQ(cells.rows(), 6);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(cells(i + 1, 1), names[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(built->repetees, 1);
        EXPECT_EQ(read_table(built->table).contour, 1);
    }
    // Section 4 under combination 1: level 1.35, thickness 0.36, 5 bars.
    EXPECT_EQ(row_of(cells_of(bars), 5), (lines{"     4", "      1.35", "      0.36", "     32.00", "      5.00",
                                                "     40.21", "      4.00", "     32.17"}));
    EXPECT_EQ(row_of(cells_of(minimum), 1), (lines{"N° Section", "As Calcul Amont/Inf", "As Calcul Aval/Sup",
                                                   "As min Espacement", "As min Plancher", "As min Peau"}));
    EXPECT_EQ(row_of(cells_of(minimum), 5),
              (lines{"     4", "     14.00", "     10.00", "     28.72", "      3.60", "      3.00"}));

    const auto none = cells_of(ndc::build_bar_table(grid(), std::nullopt));
    EXPECT_EQ(none.rows(), 1);
    EXPECT_EQ(none.cols(), 8);
    EXPECT_EQ(cells_of(ndc::build_minimum_steel_table({}, std::nullopt)).rows(), 1);
    const auto no_combination = cells_of(ndc::build_bar_table(grid(nullptr, 0, 2), std::nullopt));
    ASSERT_EQ(no_combination.rows(), 3);
    EXPECT_EQ(row_of(no_combination, 3), (lines{"Base du patin", "      0.00", "      0.00", "     32.00", "      0.00",
                                                "      0.00", "      0.00", "      0.00"}));
}

// The design forces: SLS rows then ULS rows numbered on across both, the
// limit state by type code (blank for an unknown one), titles cut at 80,
// headers in the unit system.
TEST_F(SteelTables, DesignForceRows) {
    for (const bool tonnes : {false, true}) {
        ASSERT_EQ(load(tonnes ? edits{{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"}} : edits{}), 0);
        std::vector<SEC> els;
        for (const int type : {cara, freq, qperm, cara, freq, qperm}) els.push_back(record(type));
        std::vector<SEC> elu = {record(fond), record(acci), record(2250), record(cara)};
        KOB_00_OBJ_SET_SECTION(elu[0], {.OPT_EFFORT_CALCUL_N = -12.5, .OPT_EFFORT_CALCUL_M = 1234.567,
                                        .OPT_TITRE = std::string(90, 'x')});
        const auto built = ndc::build_design_force_table(els, elu, "Efforts");
        const auto cells = cells_of(built);
        ASSERT_EQ(cells.rows(), 11);
        ASSERT_EQ(cells.cols(), 5);
        EXPECT_EQ(row_of(cells, 1), (tonnes ? lines{"N°", "Combinaison", "État Limite", "Eff Calc N (t)",
                                                   "Eff Calc M (t.m)"}
                                            : lines{"N°", "Combinaison", "État Limite", "Eff Calc N (kN)",
                                                   "Eff Calc M (kN.m)"}));
        const lines states = {"ELS Cara", "ELS Freq", "ELS Q-Perm", "ELS Cara", "ELS Freq", "ELS Q-Perm",
                              "ELU Fond", "ELU Acc",  "",           "ELS Cara"};
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(cells(i + 1, 1), *format_value("(I6)", i));
            EXPECT_EQ(cells(i + 1, 3), states[static_cast<std::size_t>(i - 1)]) << "row " << i;
        }
        EXPECT_EQ(row_of(cells, 8), (lines{"     7", std::string(80, 'x'), "ELU Fond", "    -12.50", "   1234.57"}));
        EXPECT_EQ(read_table(built.table).titre, "Efforts");
        EXPECT_EQ(built.repetees, 1);
    }
    EXPECT_EQ(cells_of(ndc::build_design_force_table({}, {}, std::nullopt)).rows(), 1);
}

// In an English run the section names and the labels are translated, the
// numbers are not.
TEST_F(SteelTables, EnglishLabels) {
    ASSERT_EQ(load(), 0);
    set_glb_code_langue(code_langue::english);
    const std::vector<SEC> row = {record(cara), record(cara), record(cara), record(fond)};
    const auto minimum = cells_of(ndc::build_minimum_steel_table(row, std::nullopt));
    EXPECT_EQ(row_of(minimum, 1), (lines{"N° Section", "As Calc Upstream/Bottom", "As Calc Downstream/Top",
                                         "As min Spacing", "As min Slab", "As min Skin"}));
    EXPECT_EQ(minimum(2, 1) + "|" + minimum(3, 1) + "|" + minimum(4, 1) + "|" + minimum(5, 1),
              "Foot of the wall|Base of the toe|Base of the heel|     4");
    // Both steel tables name the face the same way: Sup is the stem's downstream face.
    const auto stresses = cells_of(ndc::build_sls_stress_table(grid(row.data(), 1, 4), std::nullopt));
    EXPECT_EQ(row_of(stresses, 2),
              (lines{"N° Section", "SLS", "Downstream/Top", "Upstream/Bottom", "Downstream/Top", "Upstream/Bottom"}));
    const auto bars = cells_of(ndc::build_bar_table(grid(row.data(), 1, 4), std::nullopt));
    EXPECT_EQ(latin1_to_utf8(bars(1, 5) + "|" + bars(1, 6) + "|" + bars(1, 7) + "|" + bars(1, 8)),
              "Bars Upstream/Bottom|As Upstream/Bottom (cm²/m)|Bars Downstream/Top|As Downstream/Top (cm²/m)");
    const auto forces = cells_of(ndc::build_design_force_table(row, {}, std::nullopt));
    EXPECT_EQ(forces(2, 3), "SLS Cara");
    EXPECT_EQ(forces(5, 3), "ULS Fond");
}

// ---------------------------------------------------------------- the note

class SteelNote : public NotesTest {
protected:
    std::string write(int cas, const KOB_00_TYPE_RESU_SECTION& resu) { return note_of(cas, aciers, resu); }
};

// The pieces of TEXT in the order of PIECES, each after the previous one.
void expect_in_order(const std::string& text, const lines& pieces) {
    std::size_t at = 0;
    for (const auto& p : pieces) {
        const auto found = text.find(p, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << p;
        at = found + p.size();
    }
}

TEST_F(SteelNote, StaticLayout) {
    ASSERT_EQ(load(switches(true)), 0);
    const std::string text = write(1, sections_of(4, 3, 2));
    expect_in_order(text, {"Quantité d'acier des sections",
                           "RÉSULTATS QUANTITÉ D'ACIER DANS LES SECTIONS - CAS STATIQUE",
                           "Sections Aciers Dimensionnées", "Quantité d'acier par section (barres/ml largeur)",
                           "Commentaire :", "Section 2 : commentaire",
                           "NB: As min Espacement (voir ci dessous) peut influencer fortement le dimensionnement",
                           "si necessaire, modifier diametre HA ou re-calculer ouvertures fissures en ignorant ce critere",
                           "Détails des sections règlementaires", "Quantités d'acier minimales (cm²/ml largeur)",
                           "Contraintes maximales aux ELS dans les sections", "Contraintes maximales aux ELS (MPa)",
                           "Détail des efforts de calcul", "Section à la base du voile :",
                           "Efforts de calcul à la base du voile", "Section à la base du patin :",
                           "Efforts de calcul à la base du patin", "Section à la base du talon :",
                           "Efforts de calcul à la base du talon", "Section  4 :",
                           "Efforts de calcul pour la section  4", "ELS Cara", "ELS Freq", "ELS Q-Perm", "ELU Fond",
                           "ELU Acc"});
    EXPECT_NE(console_.find("Note de calcul des quantites d'acier effectuee\n"), std::string::npos);
    EXPECT_EQ(html_complaints(note_path(1, aciers, true)), lines{});
    // The two notes are highlighted in HTML.
    EXPECT_NE(html_of(1, aciers).find("<span class=\"surlign\">NB: As min Espacement"), std::string::npos);
}

// A seismic case has no stress table; its bar and minimum-steel tables show
// the first ULS combination's records, its design-force tables ULS rows only.
TEST_F(SteelNote, SeismicLayout) {
    ASSERT_EQ(load(switches(true)), 0);
    KOB_00_TYPE_RESU_SECTION resu = sections_of(3, 0, 2);
    const std::string text = write(2, resu);
    EXPECT_TRUE(has(text, "RÉSULTATS QUANTITÉ D'ACIER DANS LES SECTIONS - SÉISME ASCENDANT"));
    EXPECT_FALSE(has(text, "Contraintes maximales"));
    EXPECT_FALSE(has(text, "ELS Cara"));
    EXPECT_TRUE(has(text, "ELU Acc"));
    // Section 3 under the first ULS combination: 4.75 bars, As calc 13.25
    // on its first face, the heel's upper one, shown under Aval/Sup.
    EXPECT_TRUE(has(text, "Base du talon |       0.90 |          0.37 |        32.00 |            4.00 |"));
    EXPECT_TRUE(has(text, "Base du talon |                7.50 |              13.25 |"));
    // The comment of section 2 is under the second combination.
    EXPECT_TRUE(has(text, "Section 2 : commentaire"));

    const std::string descending = write(3, sections_of(3, 0, 1));
    EXPECT_TRUE(has(descending, "SÉISME DESCENDANT"));
    EXPECT_FALSE(has(descending, "Commentaire :"));
}

// Sections from 100 on print two asterisks in the heading and the title.
TEST_F(SteelNote, SectionNumbersPastTwoDigits) {
    ASSERT_EQ(load(switches(true)), 0);
    const std::string text = write(1, sections_of(100, 1, 0));
    EXPECT_TRUE(has(text, reference_lines("steel_heading_4")[0]));
    EXPECT_TRUE(has(text, reference_lines("steel_title_12")[0]));
    EXPECT_TRUE(has(text, reference_lines("steel_heading_100")[0]));
    EXPECT_TRUE(has(text, reference_lines("steel_title_100")[0]));
}

// No SLS combination in the static case: the bar and minimum-steel rows show
// zeros, the stress table its three rows of zeros per section.
TEST_F(SteelNote, StaticCaseWithoutServiceCombination) {
    ASSERT_EQ(load(switches(true)), 0);
    const std::string text = write(1, sections_of(3, 0, 1));
    EXPECT_TRUE(has(text, "Base du talon |       0.00 |          0.00"));
    EXPECT_TRUE(has(text, "Contraintes maximales aux ELS (MPa)"));
    EXPECT_TRUE(has(text, "ELU Fond"));
    EXPECT_FALSE(has(text, "ELS Cara"));
}

// Section results where sections 1 and 4 cannot be reinforced: the design
// stage marked the record of the combination each carries least of (SLS 2
// and ULS 1) and gave every record of them the reason.
// Section results after a change of some of their records.
KOB_00_TYPE_RESU_SECTION changed(const KOB_00_TYPE_RESU_SECTION& base,
                                 const std::function<void(ndc::section_copies&)>& change) {
    ndc::section_copies c = ndc::copy_sections(base);
    change(c);
    KOB_00_TYPE_RESU_SECTION resu;
    const auto view = [](const ndc::section_copy& copy) { return copy.all(); };
    KOB_00_OBJ_SET_RESU_SECTION(resu, {.OPT_SECTIONS_ELS = view(c.els),
                                       .OPT_SECTIONS_ELU = view(c.elu),
                                       .OPT_NB_SECTIONS = c.els.nsections,
                                       .OPT_NB_COMB_ELS = c.els.ncomb,
                                       .OPT_NB_COMB_ELU = c.elu.ncomb});
    return resu;
}

// Record (j, i) of a copy, from 1.
SEC& at(ndc::section_copy& copy, int j, int i) {
    return copy.records[static_cast<std::size_t>((j - 1) * copy.nsections + (i - 1))];
}

KOB_00_TYPE_RESU_SECTION unreinforceable_sections() {
    return changed(sections_of(5, 3, 2), [](ndc::section_copies& c) {
        for (auto* copy : {&c.els, &c.elu})
            for (int j = 1; j <= copy->ncomb; ++j) {
                for (const int i : {1, 4}) KOB_00_OBJ_SET_SECTION(at(*copy, j, i), {.OPT_COMMENTAIRE = "Raison du plot"});
                for (int i = 1; i <= 5; ++i) KOB_00_OBJ_SET_SECTION(at(*copy, j, i), {.OPT_LARGEUR_SECTION = 2.5});
            }
        KOB_00_OBJ_SET_SECTION(at(c.els, 2, 1), {.OPT_NON_FERRAILLABLE = true});
        KOB_00_OBJ_SET_SECTION(at(c.elu, 1, 4), {.OPT_NON_FERRAILLABLE = true});
    });
}

// Sections that cannot be reinforced: the note names each, with the
// combination it carries least of, its design forces (a compression that
// bending alone dropped as "flexion simple", as in the design-force tables)
// and the reason, and the block length of the forces; a section that was
// reinforced is not named there, and the steel of every section follows as
// on any other wall.
TEST_F(SteelNote, SectionsThatCannotBeReinforced) {
    ASSERT_EQ(load(switches(true)), 0);
    SET_GLB_SECTIONS_FERRAILLABLES(false);
    const std::string text = write(1, unreinforceable_sections());
    expect_in_order(text, {"SECTIONS NON FERRAILLABLES", "SECTIONS NON FERRAILLABLES",
                           "Efforts de calcul pour un plot de longueur (m) : 2.50",
                           "Sections non ferraillables et combinaison déterminante",
                           "N° Section |         Combinaison | État Limite | Eff Calc N (kN) | Eff Calc M (kN.m)",
                           "Base du voile | Service 2 du calcul |    ELS Freq |  flexion simple |            126.00",
                           "            4 |  Ultime 1 du calcul |    ELU Fond |  flexion simple |            535.50",
                           "Motif : Raison du plot",
                           "Flexion simple : aciers dimensionnés sans la compression, vérifiés avec et sans elle ; béton vérifié avec elle.",
                           "RÉSULTATS QUANTITÉ", "Base du patin", "Les aciers sont donnés par mètre"});
    const std::string html = html_of(1, aciers);
    EXPECT_NE(html.find("SECTIONS NON FERRAILLABLES</h2>"), std::string::npos);
    for (const char* piece : {"Efforts de calcul pour un plot de longueur (m) : 2.50", "Service 2 du calcul",
                              "Ultime 1 du calcul", "535.50", "Motif : Raison du plot"})
        EXPECT_NE(html.find(piece), std::string::npos) << piece;
    EXPECT_EQ(html_complaints(note_path(1, aciers, true)), lines{});
    EXPECT_NE(console_.find("Note de calcul des quantites d'acier effectuee"), std::string::npos);
}

// A long comment and a message of the ULS records sit in the comment column
// of their section: the text continues the long one on a row of its own, cut
// between words, the HTML keeps it whole; nothing is left under the table.
TEST_F(SteelNote, LongCommentsInTheirSectionRow) {
    ASSERT_EQ(load(switches(true)), 0);
    const KOB_00_TYPE_RESU_SECTION resu = changed(sections_of(3, 1, 1), [](ndc::section_copies& c) {
        KOB_00_OBJ_SET_SECTION(at(c.els, 1, 1),
                               {.OPT_COMMENTAIRE = "Les aciers amont ne respectent pas l'espacement minimal. AUGMENTEZ "
                                                   "le diametre des armatures."});
        KOB_00_OBJ_SET_SECTION(at(c.elu, 1, 3), {.OPT_COMMENTAIRE = std::string(latin1<"Section trop ferraillée">)});
    });
    const std::string text = write(1, resu);
    expect_in_order(text, {"Commentaire :",
                           "  Base du voile |                32.17 | Les aciers amont ne respectent pas l'espacement "
                           "minimal. AUGMENTEZ le diametre\n",
                           "                |                      |                                                  "
                           "               des armatures.\n",
                           "  Base du talon |                36.19 |" + std::string(56, ' ') + "Section trop ferraillée\n",
                           "NB: As min Espacement"});
    EXPECT_FALSE(has(text, "Base du talon : "));
    const std::string html = html_of(1, aciers);
    expect_in_order(html, {"<TD>Base du voile</TD>",
                           "<TD>Les aciers amont ne respectent pas l&#39;espacement minimal. AUGMENTEZ le diametre "
                           "des armatures.</TD>",
                           "<TD>Base du talon</TD>", "<TD>Section trop ferraill&#233;e</TD>"});
    EXPECT_EQ(html_complaints(note_path(1, aciers, true)), lines{});
}

// Records that name no section (the flag cleared without a marked record):
// the heading and the block length, then the steel tables.
TEST_F(SteelNote, SectionsThatCannotBeReinforcedWithoutMarkedRecord) {
    ASSERT_EQ(load(switches(true)), 0);
    SET_GLB_SECTIONS_FERRAILLABLES(false);
    const std::string text = write(1, sections_of(3, 2, 2));
    EXPECT_TRUE(has(text, "SECTIONS NON FERRAILLABLES"));
    EXPECT_TRUE(has(text, "Efforts de calcul pour un plot de longueur (m) : 1.00"));
    EXPECT_FALSE(has(text, "Sections non ferraillables et combinaison"));
    EXPECT_FALSE(has(text, "Motif"));
    EXPECT_TRUE(has(text, "RÉSULTATS QUANTITÉ"));
}

// The forces of the design-force tables are those of one block, stated
// beside them; the steel is per metre.
TEST_F(SteelNote, BlockLengthBesideTheDesignForces) {
    ASSERT_EQ(load(switches(true)), 0);
    const std::string text = write(1, unreinforceable_sections());
    expect_in_order(text, {"Détail des efforts de calcul", "Efforts de calcul pour un plot de longueur (m) : 2.50",
                           "Les aciers sont donnés par mètre de largeur.", "Section à la base du voile :"});
}

// English: every fixed text of the note is a key of the table.
TEST_F(SteelNote, EnglishRunTranslatesEveryFixedText) {
    for (const int cas : {1, 2}) {
        for (const bool ferraillables : {true, false}) {
            ASSERT_EQ(load(joined(switches(true), {{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"},
                                                     // The backfill in tonnes: the forces note reads it.
                                                     {"SOLS/CARAREMBLAIS/GAMMA", "2.0"},
                                                     {"SOLS/CARAREMBLAIS/GAMMAP", "1.0"},
                                                     {"SOLS/CARAREMBLAIS/GAMMAD", "1.8"}})), 0);
            set_glb_code_langue(code_langue::english);
            SET_GLB_SECTIONS_FERRAILLABLES(ferraillables);
            std::vector<std::string> untranslated;
            attach_untranslated_log(&untranslated);
            const KOB_00_TYPE_RESU_SECTION resu =
                changed(sections_of(5, cas == 1 ? 3 : 0, 2), [&](ndc::section_copies& c) {
                    KOB_00_OBJ_SET_SECTION(at(c.elu, 2, 3), {.OPT_NON_FERRAILLABLE = !ferraillables});
                });
            const std::string text = write(cas, resu);
            attach_untranslated_log(nullptr);
            EXPECT_EQ(untranslated, lines{}) << "case " << cas;
            EXPECT_TRUE(has(text, "Calc Force M (t.m)"));
            EXPECT_TRUE(has(text, "Design forces for a stage of length (m) : 1.00"));
            EXPECT_TRUE(has(text, ferraillables ? "The reinforcement is given per metre of width."
                                                : "Sections that cannot be reinforced and governing combination"));
            if (!ferraillables) {
                EXPECT_TRUE(has(text, "REINFORCEMENT IMPOSSIBLE"));
            }
            // The French abbreviations of the metre run and of the bars stay French.
            for (const std::string word : {"ml", "HA"}) {
                const std::regex french("(^|[^A-Za-z])" + word + "([^A-Za-z]|$)");
                EXPECT_FALSE(std::regex_search(text, french)) << word;
            }
        }
    }
}

}  // namespace
