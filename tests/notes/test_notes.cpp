// The note driver and the forces and criteria notes written from hand-made
// records: reviewed documents, the switches, the units of each design case,
// the console and a failing chapter.
// KOB_WRITE_GOLDEN=1 rewrites the reviewed documents; read the diff first.
#include <cmath>

#include "kob_00_err_erreurs.h"
#include "notes_fixture.h"
#include "utl_03_convertion_resu.h"

using namespace kob;
using namespace kob::test_support;

namespace {

// Two upstream-backfill loadings (the second permanent) and one at the head
// of the stem.
const edits loadings = {
    {"CHARGEMENTS/REMBLAIAMONT[2]/NUMERO", "2"},
    {"CHARGEMENTS/REMBLAIAMONT[2]/TYPECHARGEMENT", "PERMANENT"},
    {"CHARGEMENTS/REMBLAIAMONT[2]/TITRECHARGEMENT", "Stockage de matériaux"},
    {"CHARGEMENTS/TETEVOILE/NUMERO", "1"},
    {"CHARGEMENTS/TETEVOILE/TYPECHARGEMENT", "VARIABLE"},
    {"CHARGEMENTS/TETEVOILE/TITRECHARGEMENT", "Barrière de sécurité"},
    {"CHARGEMENTS/TETEVOILE/MOMENT", "5"},
    {"CHARGEMENTS/TETEVOILE/FORCEVERTICALE", "2"},
    {"CHARGEMENTS/TETEVOILE/FORCEHORIZONTALE", "5"},
    {"CHARGEMENTS/TETEVOILE/TANGENTEDIFFUSION", "1"},
};

// Static part of a seismic thrust, as a seismic calculation would leave it.
constexpr ndc::poussee_permanente thrust_store{123.456, -45.678, 234.5};

struct golden_case {
    const char* name;
    const char* base;  // data wall
    edits changes;
    int cas;
    int n_amont;
    int n_tete;
    bool forces_written;
    bool criteres_written;
    bool steel_written;  // a gravity wall has no steel files
};

const golden_case golden_cases[] = {
    {"te_statique", t_wall, joined(switches(true), loadings), 1, 2, 1, true, true, true},
    {"te_seisme_asc", t_wall, joined(switches(true), loadings), 2, 2, 1, true, true, true},
    {"poids_statique", gravity_wall,
     joined(switches(true), {{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"}, {"ACCUEIL/REGLEMENT", "FRANCAIS"}}), 1, 0, 0,
     true, true, false},
    {"seulement_glissement", t_wall, switches(false, {"SORTIRRESULTATGLISSEMENT"}), 1, 1, 0, false, true, false},
};

class Golden : public NotesTest, public ::testing::WithParamInterface<golden_case> {};

}  // namespace

TEST_P(Golden, NotesMatchReviewedDocuments) {
    const golden_case& c = GetParam();
    ASSERT_EQ(load(c.changes, c.base), 0);
    COM_POUS_POUSSE_C1_STOCKER(thrust_store.h, thrust_store.v, thrust_store.m);
    open_notes(c.cas);
    ASSERT_EQ(edit(c.cas, records_of(c.cas, c.n_amont, c.n_tete, 5)), 0);

    const bool te = std::string(c.base) == t_wall;
    for (const auto& [kind, written, stem] : {std::tuple{forces, c.forces_written, "_NDC_Efforts"},
                                              std::tuple{criteres, c.criteres_written, "_NDC_Criteres"},
                                              std::tuple{aciers, c.steel_written, "_NDC_Aciers"}}) {
        if (kind == aciers && !te) {
            expect_no_steel_files(c.cas);
            continue;
        }
        // Every note is closed, written or not; one not written is empty.
        EXPECT_FALSE(units::is_open(run_units::note_unit(c.cas, kind, false))) << stem;
        EXPECT_FALSE(units::is_open(run_units::note_unit(c.cas, kind, true))) << stem;
        if (!written) {
            EXPECT_TRUE(read_file(note_path(c.cas, kind, false)).empty()) << stem;
            EXPECT_TRUE(read_file(note_path(c.cas, kind, true)).empty()) << stem;
            continue;
        }
        const std::string golden = std::string(KOB_GOLDEN_DIR) + "/" + c.name + stem;
        expect_reviewed(note_path(c.cas, kind, false), golden + ".txt");
        expect_reviewed(note_path(c.cas, kind, true), golden + ".html");
        EXPECT_EQ(html_complaints(note_path(c.cas, kind, true)), lines{}) << stem;
    }
}

INSTANTIATE_TEST_SUITE_P(Notes, Golden, ::testing::ValuesIn(golden_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The units of the notes of each design case; any case but 2 and 3 takes
// the static case's, and the set-up starts there.
TEST_F(NotesTest, UnitsOfEachDesignCase) {
    EXPECT_EQ(KOB_NDC_ECRIRE_UNITES().efforts_txt, 13);
    const struct {
        int cas;
        KOB_NDC_UNITES expected;
    } cases[] = {
        {1, {12, 22, 13, 23, 14, 24, 15, 25, 16, 26}}, {2, {12, 22, 33, 43, 34, 44, 35, 45, 36, 46}},
        {3, {12, 22, 53, 63, 54, 64, 55, 65, 56, 66}}, {0, {12, 22, 13, 23, 14, 24, 15, 25, 16, 26}},
        {7, {12, 22, 13, 23, 14, 24, 15, 25, 16, 26}},
    };
    for (const auto& c : cases) {
        KOB_NDC_ECRIRE_INITIALISATION_GLB(c.cas);
        const KOB_NDC_UNITES& u = KOB_NDC_ECRIRE_UNITES();
        const std::array<int, 10> got = {u.ndc_txt,       u.ndc_html,      u.efforts_txt,  u.efforts_html,
                                         u.criteres_txt,  u.criteres_html, u.sections_txt, u.sections_html,
                                         u.aciers_txt,    u.aciers_html};
        const KOB_NDC_UNITES& e = c.expected;
        const std::array<int, 10> want = {e.ndc_txt,      e.ndc_html,      e.efforts_txt,  e.efforts_html,
                                          e.criteres_txt, e.criteres_html, e.sections_txt, e.sections_html,
                                          e.aciers_txt,   e.aciers_html};
        EXPECT_EQ(got, want) << "case " << c.cas;
    }
}

const std::string banner = " " + std::string(76, '-') + "\n" + std::string(24, ' ') +
                           "Ecriture des notes de calcul :\n " + std::string(76, '-') + "\n \n";

TEST_F(NotesTest, ConsoleGetsTheBannerAndOneLinePerNote) {
    ASSERT_EQ(load(switches(true)), 0);
    open_notes(1);
    ASSERT_EQ(edit(1, records_of(1, 1, 0)), 0);
    EXPECT_EQ(console_, banner + "Note de calcul des efforts effectuee\n\nNote de calcul des criteres effectuee\n\n"
                                 "Note de calcul des sections effectuee\n\n"
                                 "Note de calcul des quantites d'acier effectuee\n\n");
    ASSERT_EQ(load(switches(true), gravity_wall), 0);
    open_notes(1);
    ASSERT_EQ(edit(1, records_of(1, 1, 0)), 0);
    EXPECT_EQ(console_.find("acier"), std::string::npos);
}

// Notes switched off are closed empty, ready for the merge, the steel note
// of a T-wall too; a gravity wall's steel files go whatever the switches.
TEST_F(NotesTest, AllSwitchesOffWritesTheBannerOnly) {
    for (const char* wall : {t_wall, gravity_wall}) {
        ASSERT_EQ(load(switches(false), wall), 0);
        open_notes(1);
        ASSERT_EQ(edit(1, records_of(1, 1, 0)), 0);
        EXPECT_EQ(console_, banner);
        const bool te = wall == t_wall;
        for (const int kind : {forces, criteres, sections, aciers}) {
            if (kind == aciers && !te) break;
            for (const bool html : {false, true}) {
                EXPECT_FALSE(units::is_open(run_units::note_unit(1, kind, html)));
                EXPECT_TRUE(read_file(note_path(1, kind, html)).empty());
            }
        }
        if (!te) expect_no_steel_files(1);
    }
}

// A seismic run: each case closes its notes on its own units.
TEST_F(NotesTest, EachCaseClosesItsOwnUnits) {
    ASSERT_EQ(load(switches(true)), 0);
    std::string console;
    for (int cas = 1; cas <= 3; ++cas) {
        open_notes(cas);
        ASSERT_EQ(edit(cas, records_of(cas, 1, 0)), 0);
        console += console_;
        for (int k = 0; k < 4; ++k) {
            EXPECT_FALSE(units::is_open(run_units::note_unit(cas, k, false))) << cas << " " << k;
            EXPECT_FALSE(units::is_open(run_units::note_unit(cas, k, true))) << cas << " " << k;
        }
    }
    std::size_t banners = 0;
    for (std::size_t at = console.find("Ecriture des notes"); at != std::string::npos;
         at = console.find("Ecriture des notes", at + 1))
        ++banners;
    EXPECT_EQ(banners, 3u);
    EXPECT_NE(text_of(3, forces).find("SÉISME DESCENDANT"), std::string::npos);
    EXPECT_NE(text_of(2, criteres).find("SÉISME ASCENDANT"), std::string::npos);
    EXPECT_NE(text_of(3, aciers).find("RÉSULTATS QUANTITÉ D'ACIER DANS LES SECTIONS - SÉISME DESCENDANT"),
              std::string::npos);
}

// Which paragraph each switch, design case and wall type lets through.
struct paragraph_case {
    const char* name;
    const char* base;
    edits changes;
    int cas;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

class Paragraphs : public NotesTest, public ::testing::WithParamInterface<paragraph_case> {};

TEST_P(Paragraphs, FollowSwitchesCaseAndWall) {
    const paragraph_case& c = GetParam();
    ASSERT_EQ(load(c.changes, c.base), 0);
    COM_POUS_POUSSE_C1_STOCKER(thrust_store.h, thrust_store.v, thrust_store.m);
    open_notes(c.cas);
    ASSERT_EQ(edit(c.cas, records_of(c.cas, 0, 0)), 0);
    const std::string text = text_of(c.cas, forces) + text_of(c.cas, criteres);
    for (const auto& p : c.present) EXPECT_NE(text.find(p), std::string::npos) << "missing: " << p;
    for (const auto& a : c.absent) EXPECT_EQ(text.find(a), std::string::npos) << "unexpected: " << a;
}

const std::string angle = "Angle de Poussée";
const std::string component = "Composante permanente";

INSTANTIATE_TEST_SUITE_P(
    Notes, Paragraphs,
    ::testing::Values(
        // The static part of a seismic thrust is never shown in a static note.
        paragraph_case{"StaticCaseHasNoPermanentComponent", t_wall, switches(true), 1, {angle}, {component, "123.456"}},
        paragraph_case{"SeismicComponentInTonnes",
                       t_wall,
                       joined(switches(true), {{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"}}),
                       3,
                       {component, "Force Horizontale:   123.456 (t) - Force Verticale:   -45.678 (t) - Moment en A:"
                                   "   234.500 (t.m)",
                        "Poussée globale de l'eau amont à l'ELU", "Fonction critère"},
                       {"(kN)", "à l'ELS", "Poussée hydrostatique", "Soulèvement"}},
        paragraph_case{"ThetaOffHidesAnglesAndComponent",
                       t_wall,
                       switches(true, {"SORTIRRESULTATTHETA"}),
                       2,
                       {"Poussée du sol amont à l'ELU"},
                       {angle, component}},
        paragraph_case{"CullmanOffHidesThrustsAndAngles",
                       t_wall,
                       switches(true, {"SORTIRRESULTATCULLMAN"}),
                       2,
                       {"Poussée globale de l'eau amont :"},
                       {angle, component, "Poussée du sol amont", "butée"}},
        paragraph_case{"GravityWallHasNoAngleLine", gravity_wall, switches(true), 2, {"Poussée du sol amont"},
                       {angle, "coin solidaire", component}},
        paragraph_case{"BlocksFollowTheirSwitches",
                       t_wall,
                       switches(true, {"SORTIRRESULTATRDMELU", "SORTIRRESULTATEAU", "SORTIRRESULTATPOINCONNEMENT"}),
                       1,
                       {"Sollicitations à l'ELS", "Action de la charge sur remblai aval à l'ELS",
                        "Vérification au soulèvement", "Renversement à l'ELU", "Glissement à l'ELU"},
                       {"Sollicitations à l'ELU", "hydrostatique", "Poinçonnement"}},
        paragraph_case{"SeismicCaseHasNoSlsBlock", t_wall, switches(true), 2,
                       {"Valeurs significatives", "Poinçonnement à l'ELU sismique"},
                       {"(ELS)", "Vérification au poinçonnement :"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every number of every note fits its field: forces, moments, criterion
// values and the seismic ratios far past their nominal fields, angles below
// -10 degrees, 100 combinations; no field prints as asterisks, and the
// values come out as given.
TEST_F(NotesTest, EveryNumberFitsItsField) {
    const auto big_criteria = [](int n_els, int n_elu) {
        std::vector<KOB_00_TYPE_CRITERE> els, elu, ps;
        for (int i = 1; i <= n_els; ++i) els.push_back(critere_of(i, -1.5e9 * i, 2.5e8, false));
        for (int i = 1; i <= n_elu; ++i) {
            elu.push_back(critere_of(i, 1.0e12 * i, -3.0e9, true));
            ps.push_back(critere_of(i, 1.0e3, 1.0, false, {4.5e9, 1.0e3, -50.0, 1.0e4, 2.0e6, 1.0e20, 12.0}));
        }
        KOB_00_TYPE_RESU_CRITERE resu;
        KOB_00_OBJ_SET_RESU_CRITERE(resu, {.OPT_GLISSEMENT_ELU = elu,
                                           .OPT_POINCONNEMENT_ELS = els,
                                           .OPT_POINCONNEMENT_ELU = elu,
                                           .OPT_RENVERSEMENT_ELS = els,
                                           .OPT_RENVERSEMENT_ELU = elu,
                                           .OPT_POINCONNEMENT_ELU_SEISME = ps,
                                           .OPT_NB_COMB_ELS = n_els,
                                           .OPT_NB_COMB_ELU = n_elu});
        return resu;
    };
    // Section forces, levels, areas and stresses a million times the usual.
    const auto big_sections = [](int n_els, int n_elu) {
        ndc::section_copies c = ndc::copy_sections(sections_of(5, n_els, n_elu));
        for (auto* copy : {&c.els, &c.elu})
            for (KOB_00_TYPE_SECTION& r : copy->records) {
                r.EFFORT_M *= -1.0e9;
                r.EFFORT_N *= 1.0e9;
                r.EFFORT_CALCUL_M *= 1.0e9;
                r.AS_AMONT_SUP *= 1.0e7;
                r.AS_CALCUL_AVAL_INF *= 1.0e7;
                r.SIGMA_BETON_AVAL_SUP *= 1.0e8;
                r.SIGMA_ACIER_AMONT_INF *= -1.0e8;
            }
        const auto view = [](ndc::section_copy& copy) {
            return record_matrix_view<const KOB_00_TYPE_SECTION>(
                copy.records.data(), static_cast<std::size_t>(copy.ncomb), static_cast<std::size_t>(copy.nsections));
        };
        KOB_00_TYPE_RESU_SECTION resu;
        KOB_00_OBJ_SET_RESU_SECTION(resu, {.OPT_SECTIONS_ELS = view(c.els),
                                           .OPT_SECTIONS_ELU = view(c.elu),
                                           .OPT_NB_SECTIONS = 5,
                                           .OPT_NB_COMB_ELS = n_els,
                                           .OPT_NB_COMB_ELU = n_elu});
        return resu;
    };
    for (const int cas : {1, 2}) {
        SCOPED_TRACE("case " + std::to_string(cas));
        ASSERT_EQ(load(joined(switches(true), loadings)), 0);
        COM_POUS_POUSSE_C1_STOCKER(2.5e8, -1.0e6, 1.0e12);
        open_notes(cas);
        const bool seisme = cas == 2;
        const case_records r{efforts_of(seisme ? 0 : 100, 2, 1, 1.0e7), efforts_of(100, 2, 1, -1.0e7),
                             big_criteria(seisme ? 0 : 100, 100), big_sections(seisme ? 0 : 3, 100)};
        ASSERT_EQ(edit(cas, r, -89.9996, -45.5), 0);
        std::string all;
        for (const int kind : {forces, criteres, sections, aciers}) {
            const std::string html = html_of(cas, kind);
            EXPECT_EQ(html.find("**"), std::string::npos) << "note " << kind << " holds asterisks";
            all += text_of(cas, kind);
        }
        // A criterion value in F16.2, the angle -89.9996 in F7.3, a
        // combination number in I3.
        for (const char* shown : {"1000000000000.00", ": -90.000 ", "Combinaison ELU 100 :"})
            EXPECT_NE(all.find(shown), std::string::npos) << shown;
        if (seisme) {
            EXPECT_NE(all.find("1000000000000.000"), std::string::npos);  // the permanent moment in F17.3
            // The seismic ratios keep their 8 decimals; Fg of 1e20 goes to the exponent form.
            EXPECT_NE(all.find("10000.00000000"), std::string::npos);
            EXPECT_NE(all.find("0.1000000E+21"), std::string::npos);
            EXPECT_NE(all.find("4500000000.00"), std::string::npos);
        }
    }
}

// English: every fixed text is a key of the table and the HTML notes are
// tagged "en"; Spanish keeps the tag "fr".
TEST_F(NotesTest, LanguageOfTheNotes) {
    // Every fixed text of both notes, in both unit systems and layouts.
    const struct {
        const char* base;
        edits changes;
        int cas;
    } runs[] = {
        {t_wall, joined(switches(true), loadings), 1},
        {t_wall, joined(switches(true), {{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"}}), 2},
        {gravity_wall, joined(switches(true), {{"ACCUEIL/REGLEMENT", "FRANCAIS"}}), 1},
    };
    for (const auto& run : runs) {
        ASSERT_EQ(load(run.changes, run.base), 0);
        set_glb_code_langue(code_langue::english);
        std::vector<std::string> untranslated;
        attach_untranslated_log(&untranslated);
        open_notes(run.cas);
        const int ierr = edit(run.cas, records_of(run.cas, 2, 1, 5));
        attach_untranslated_log(nullptr);
        ASSERT_EQ(ierr, 0);
        EXPECT_EQ(untranslated, lines{}) << "case " << run.cas;
        EXPECT_EQ(UTL_02_OPTIONS().LANGUE, "en");
    }
    const std::string text = text_of(2, forces);
    EXPECT_NE(text.find("(t) - Vertical Force:"), std::string::npos);
    EXPECT_NE(text.find("Horizontal Force (t)"), std::string::npos);
    EXPECT_NE(console_.find("Writing the calculation notes:"), std::string::npos);

    ASSERT_EQ(load(joined(switches(true), loadings)), 0);
    set_glb_code_langue(code_langue::english);
    open_notes(1);
    ASSERT_EQ(edit(1, records_of(1, 2, 1)), 0);
    EXPECT_NE(text_of(1, forces).find("Loading  2 : Stockage de matériaux"), std::string::npos);  // data titles stay

    reset_glb_code_langue();
    set_glb_code_langue(code_langue::spanish);
    open_notes(1);
    ASSERT_EQ(edit(1, records_of(1, 0, 0)), 0);
    EXPECT_EQ(UTL_02_OPTIONS().LANGUE, "fr");
}

// A chapter that fails ends the note where it stands: no finalisation, both
// files left open, no console line.
TEST_F(NotesTest, FailingChapterLeavesItsNoteOpen) {
    ASSERT_EQ(load(), 0);
    open_notes(1);
    int ierr = -1;
    bool chapter_ran = false;
    ::testing::internal::CaptureStdout();
    ndc::write_note({3, "Résultat des critères de stabilité", 14, 24, "Note de calcul des criteres effectuee"}, "mur",
                    [&](int& e) {
                        chapter_ran = true;
                        e = 2400010;
                    },
                    ierr);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(chapter_ran);
    EXPECT_EQ(ierr, 2400010);
    EXPECT_TRUE(units::is_open(14));
    EXPECT_TRUE(units::is_open(24));
    EXPECT_EQ(html_of(1, criteres).find("</html>"), std::string::npos);

    open_notes(1);
    ndc::write_note({3, "Résultat des critères de stabilité", 14, 24, "Note de calcul des criteres effectuee"}, "mur",
                    [](int& e) { e = 0; }, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_FALSE(units::is_open(14));
    EXPECT_NE(html_of(1, criteres).find("</html>"), std::string::npos);
}

// A number that is not finite in a table ends the note with an error naming
// the note and the table, and both files of the note are deleted.
TEST_F(NotesTest, NonFiniteNumberEndsTheNoteNamingItsTable) {
    using namespace kob::literals;
    ASSERT_EQ(load(), 0);
    open_notes(1);
    KOB_00_ERR_RAZ_ERREUR();
    int ierr = -1;
    ::testing::internal::CaptureStdout();
    ndc::write_note({3, latin1<"Résultat des critères de stabilité">, 14, 24, "Note de calcul des criteres effectuee"}, "mur",
                    [](int& e) {
                        tableau_2d<double> values(1, 2, 1.0);
                        values(1, 2) = std::nan("");
                        tableau_texte cells;
                        UTL_03_CONVERTIR_TABLEAU_DP_TXT(values, cells, std::string("(F10.2)"));
                        UTL_01_TYPE_TABLEAU table;
                        UTL_01_SET_TABLEAU(table, {.tableau = cells, .titre = std::string(latin1<"Glissement à l'ELU">), .contour = 1});
                        UTL_02_ECRIRE_TABLEAU(table);
                        e = 0;
                    },
                    ierr);
    const std::string console = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(ierr, 1004030);
    EXPECT_EQ(latin1_to_utf8(KOB_00_ERR_LIGNE()),
              "ERREUR : Nombre incorrect : Résultat des critères de stabilité, Glissement à l'ELU");
    EXPECT_EQ(console.find("Note de calcul des criteres effectuee"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(note_path(1, criteres, false)));
    EXPECT_FALSE(std::filesystem::exists(note_path(1, criteres, true)));
    KOB_00_ERR_RAZ_ERREUR();
}
