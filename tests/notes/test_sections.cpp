// The sections note and its two tables written from hand-made section
// records: a reviewed document, the names and numbers of the sections, the
// headings of the combinations, the seismic layout and the gravity wall.
// KOB_WRITE_GOLDEN=1 rewrites the reviewed documents; read the diff first.
#include "notes_fixture.h"

using namespace kob;
using namespace kob::test_support;

namespace {

// Two upstream-backfill loadings and one at the head of the stem: the
// Eurocode SLS combinations then number 8.
const edits three_loadings = {
    {"CHARGEMENTS/REMBLAIAMONT[2]/NUMERO", "2"},
    {"CHARGEMENTS/REMBLAIAMONT[2]/TYPECHARGEMENT", "PERMANENT"},
    {"CHARGEMENTS/TETEVOILE/NUMERO", "1"},
    {"CHARGEMENTS/TETEVOILE/TYPECHARGEMENT", "VARIABLE"},
    {"CHARGEMENTS/TETEVOILE/MOMENT", "5"},
    {"CHARGEMENTS/TETEVOILE/FORCEVERTICALE", "2"},
    {"CHARGEMENTS/TETEVOILE/FORCEHORIZONTALE", "5"},
    {"CHARGEMENTS/TETEVOILE/TANGENTEDIFFUSION", "1"},
};

class SectionsNote : public NotesTest {
protected:
    std::string write(int cas, const KOB_00_TYPE_RESU_SECTION& resu) { return note_of(cas, sections, resu); }
};

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

}  // namespace

TEST_F(SectionsNote, TWallMatchesReviewedDocuments) {
    ASSERT_EQ(load(switches(true)), 0);
    write(1, sections_of(5, 2, 2));
    const std::string golden = std::string(KOB_GOLDEN_DIR) + "/te_statique_NDC_Sections";
    expect_reviewed(note_path(1, sections, false), golden + ".txt");
    expect_reviewed(note_path(1, sections, true), golden + ".html");
    EXPECT_EQ(html_complaints(note_path(1, sections, true)), lines{});
    EXPECT_NE(console_.find("Note de calcul des sections effectuee\n"), std::string::npos);
}

// Which headings and titles a note shows, by wall, case and sections.
struct heading_case {
    const char* name;
    const char* base;
    edits changes;
    int cas;
    int nsections;
    int n_els;
    int n_elu;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

class SectionHeadings : public SectionsNote, public ::testing::WithParamInterface<heading_case> {};

TEST_P(SectionHeadings, FollowWallCaseAndRanks) {
    const heading_case& c = GetParam();
    ASSERT_EQ(load(c.changes, c.base), 0);
    const std::string text = write(c.cas, sections_of(c.nsections, c.n_els, c.n_elu));
    for (const auto& p : c.present) EXPECT_TRUE(has(text, p)) << "missing: " << p;
    for (const auto& a : c.absent) EXPECT_FALSE(has(text, a)) << "unexpected: " << a;
}

INSTANTIATE_TEST_SUITE_P(
    Notes, SectionHeadings,
    ::testing::Values(
        heading_case{"TWallNamesThreeSections",
                     t_wall,
                     switches(true),
                     1,
                     5,
                     1,
                     1,
                     {"RÉSULTATS EFFORTS INTERNES DANS LES SECTIONS - CAS STATIQUE",
                      "Section à la base du voile :", "Section à la base du patin :", "Section à la base du talon :",
                      "Section  4 :", "Section  5 :", "Effort interne à l'ELS à la base du talon",
                      "Effort interne à l'ELU à la base du patin", "Effort interne à l'ELU pour la section  5",
                      "Efforts internes à l'État Limite de Service (ELS)"},
                     {"Section  3 :", "base du kob"}},
        heading_case{"GravityWallNamesItsBase",
                     gravity_wall,
                     switches(true),
                     1,
                     3,
                     1,
                     1,
                     {"Section à la base du kob :", "Effort interne à l'ELS à la base du kob", "Section  2 :",
                      "Section  3 :", "Effort interne à l'ELS pour la section  2",
                      "Effort interne à l'ELU pour la section  3"},
                     {"voile", "patin", "talon"}},
        // Ranks, never combination numbers, in headings and titles.
        heading_case{"RankSevenHeading",
                     t_wall,
                     joined(switches(true), three_loadings),
                     1,
                     3,
                     8,
                     1,
                     {"Combinaison ELS  7 : EC : ELS Freq Q  1 Tete_Voile",
                      "Effort interne à l'ELS pour la combi  7", "Combinaison ELU  1 : EC : ELU Gmin (Wmin)"},
                     {"Combinaison ELS  9"}},
        heading_case{"SeismicCaseHasNoSlsBlock",
                     t_wall,
                     joined(switches(true), three_loadings),
                     2,
                     4,
                     0,
                     2,
                     {"RÉSULTATS EFFORTS INTERNES DANS LES SECTIONS - SÉISME ASCENDANT",
                      "Combinaison ELU  2 : EC : ELU Q  1 Rmb_Amont Sismique",
                      "Effort interne à l'ELU à la base du voile"},
                     {"(ELS)", "Combinaison ELS", "l'ELS", "CAS STATIQUE"}},
        heading_case{"DescendingCaseTitle",
                     gravity_wall,
                     switches(true),
                     3,
                     2,
                     0,
                     1,
                     {"RÉSULTATS EFFORTS INTERNES DANS LES SECTIONS - SÉISME DESCENDANT",
                      "Combinaison ELU  1 : EC : ELU G Sismique"},
                     {"(ELS)"}},
        // No combination: the section tables keep their header and the
        // combination part stays empty.
        heading_case{"NoCombination",
                     t_wall,
                     switches(true),
                     1,
                     4,
                     0,
                     0,
                     {"Section  4 :", "Résultat combinaison par combinaison"},
                     {"Combinaison EL"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A gravity wall whose only section is its base gets a note without body.
TEST_F(SectionsNote, GravityWallWithOneSectionWritesNoBody) {
    ASSERT_EQ(load(switches(true), gravity_wall), 0);
    const std::string text = write(1, sections_of(1, 2, 2));
    EXPECT_FALSE(has(text, "RÉSULTATS EFFORTS INTERNES"));
    EXPECT_FALSE(has(text, "Section"));
    EXPECT_NE(html_of(1, sections).find("</html>"), std::string::npos);
    EXPECT_NE(console_.find("Note de calcul des sections effectuee"), std::string::npos);
}

TEST_F(SectionsNote, SwitchedOffNoteIsClosedEmpty) {
    ASSERT_EQ(load(switches(true, {"SORTIRRESULTATSECTIONS"})), 0);
    EXPECT_TRUE(write(1, sections_of(5, 2, 2)).empty());
    EXPECT_TRUE(html_of(1, sections).empty());
    EXPECT_EQ(console_.find("sections"), std::string::npos);
}

// English: every fixed text of the note is a key of the table.
TEST_F(SectionsNote, EnglishRunTranslatesEveryFixedText) {
    const struct {
        const char* base;
        int cas;
    } runs[] = {{t_wall, 1}, {gravity_wall, 1}, {t_wall, 2}, {gravity_wall, 3}};
    for (const auto& run : runs) {
        ASSERT_EQ(load(joined(switches(true), {{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"},
                                                     // The backfill in tonnes: the forces note reads it.
                                                     {"SOLS/CARAREMBLAIS/GAMMA", "2.0"},
                                                     {"SOLS/CARAREMBLAIS/GAMMAP", "1.0"},
                                                     {"SOLS/CARAREMBLAIS/GAMMAD", "1.8"}}), run.base), 0);
        set_glb_code_langue(code_langue::english);
        std::vector<std::string> untranslated;
        attach_untranslated_log(&untranslated);
        const bool seisme = run.cas != 1;
        const std::string text = write(run.cas, sections_of(5, seisme ? 0 : 2, 2));
        attach_untranslated_log(nullptr);
        EXPECT_EQ(untranslated, lines{}) << "case " << run.cas;
        EXPECT_TRUE(has(text, "Force M (t.m)"));
        EXPECT_TRUE(has(text, "Section  4 :"));
    }
}

// The section table: one row per combination, its number (not its rank),
// its title cut at 80, then N, T and M.
TEST_F(SectionsNote, SectionTableCells) {
    ASSERT_EQ(load(), 0);
    const KOB_00_TYPE_RESU_SECTION resu = sections_of(2, 0, 2);
    std::vector<KOB_00_TYPE_SECTION> column = {resu.SECTIONS_ELU(1, 2), resu.SECTIONS_ELU(2, 2)};
    KOB_00_OBJ_SET_SECTION(column[1], {.OPT_EFFORT_N = -1234.567, .OPT_TITRE = std::string(85, 't')});
    const auto built = ndc::build_section_table(column, "Section 2");
    const auto read = read_table(built.table);
    const tableau_texte& cells = read.cells;
    ASSERT_EQ(cells.rows(), 3);
    ASSERT_EQ(cells.cols(), 5);
    EXPECT_EQ(latin1_to_utf8(cells(1, 1)), "N°");
    EXPECT_EQ(cells(1, 3), "Effort N (kN)");
    EXPECT_EQ(cells(1, 4), "Effort T (kN)");
    EXPECT_EQ(cells(1, 5), "Effort M (kN.m)");
    EXPECT_EQ(cells(2, 1), " 12010");
    EXPECT_EQ(cells(3, 1), " 12020");
    EXPECT_EQ(cells(2, 2), "Ultime 1 du calcul");
    EXPECT_EQ(cells(3, 2), std::string(80, 't'));
    EXPECT_EQ(cells(2, 3), "     21.25");  // N = 10 i + j + 0.25
    EXPECT_EQ(cells(2, 4), "     -2.50");  // T = -(i + j / 2)
    EXPECT_EQ(cells(2, 5), "    196.67");  // M = 100 i - 3.333 j
    EXPECT_EQ(cells(3, 3), "  -1234.57");
    EXPECT_EQ(read.titre, "Section 2");
    EXPECT_EQ(read.contour, 1);
    EXPECT_EQ(built.repetees, 2);
}

// The combination table: the sections named or numbered by their position,
// level, thickness, then N, T and M; headers in the unit system.
TEST_F(SectionsNote, CombinationTableLabelsAndCells) {
    const struct {
        const char* base;
        const char* unite;
        int nsections;
        std::vector<std::string> labels;
        std::vector<std::string> force_headers;
    } cases[] = {
        {t_wall, "METRE_KILONEWTON", 5, {"Base du voile", "Base du patin", "Base du talon", "     4", "     5"},
         {"Effort N (kN)", "Effort T (kN)", "Effort M (kN.m)"}},
        {gravity_wall, "METRE_TONNE", 3, {"Base du kob", "     2", "     3"},
         {"Effort N (t)", "Effort T (t)", "Effort M (t.m)"}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(load({{"ACCUEIL/SYSTEMEUNITE", c.unite}}, c.base), 0);
        const KOB_00_TYPE_RESU_SECTION resu = sections_of(c.nsections, 1, 0);
        std::vector<KOB_00_TYPE_SECTION> row;
        for (int i = 1; i <= c.nsections; ++i) row.push_back(resu.SECTIONS_ELS(1, static_cast<std::size_t>(i)));
        const auto built = ndc::build_combination_table(row, std::nullopt);
        const auto cells = read_table(built.table).cells;
        ASSERT_EQ(cells.rows(), c.nsections + 1);
        ASSERT_EQ(cells.cols(), 6);
        const lines header = {"N° Section", "Côte (m)", "Épaisseur (m)", c.force_headers[0], c.force_headers[1],
                              c.force_headers[2]};
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(latin1_to_utf8(cells(1, j)), header[static_cast<std::size_t>(j - 1)]);
        for (int i = 1; i <= c.nsections; ++i)
            EXPECT_EQ(cells(i + 1, 1), c.labels[static_cast<std::size_t>(i - 1)]) << c.unite << " row " << i;
        EXPECT_EQ(cells(2, 2), "      0.50");
        EXPECT_EQ(cells(3, 2), "      0.45");  // level of section 2
        EXPECT_EQ(cells(3, 3), "      0.38");  // thickness 0.4 - 0.01 i
        EXPECT_EQ(cells(3, 4), "     21.25");
        EXPECT_EQ(built.repetees, 1);
    }
}

// No record: the title and the header row alone.
TEST_F(SectionsNote, EmptyTablesKeepTheirHeader) {
    ASSERT_EQ(load(), 0);
    const std::vector<KOB_00_TYPE_SECTION> none;
    const auto section = read_table(ndc::build_section_table(none, std::nullopt).table);
    const auto combination = read_table(ndc::build_combination_table(none, "Combi").table);
    EXPECT_EQ(section.cells.rows(), 1);
    EXPECT_EQ(section.cells.cols(), 5);
    EXPECT_TRUE(section.titre.empty());
    EXPECT_EQ(combination.cells.rows(), 1);
    EXPECT_EQ(combination.cells.cols(), 6);
    EXPECT_EQ(combination.titre, "Combi");
}
