// The merge of the design cases into the general note, after the note driver
// has written each case's notes under the names the principal driver gives
// them: the text half, the index entries and their links.
#include <algorithm>
#include <filesystem>

#include "notes_fixture.h"

using namespace kob;
using namespace kob::test_support;

namespace {

namespace fs = std::filesystem;

const std::string long_line = "Ligne longue " + std::string(180, '=') + " fin...";  // 200 characters

class Merge : public NotesTest {
protected:
    // The names of case CAS as the principal driver builds them, relative to
    // the data folder (the working folder here).
    KOB_00_TYPE_FICHIERS names_of(int cas) const {
        const std::string stem = base + "_NDC_fichiers/" + base;
        const std::string suffix = cas == 2 ? "_Seisme_Asc" : cas == 3 ? "_Seisme_Dsc" : "";
        const auto note = [&](const char* kind, const char* ext) { return stem + kind + suffix + ext; };
        KOB_00_TYPE_FICHIERS f;
        KOB_00_OBJ_SET_FICHIERS(f, {.OPT_FIC_RAP_TXT = stem + "_RAP.txt",
                                    .OPT_FIC_NDC_TXT = base + "_NDC.txt",
                                    .OPT_FIC_NDC_EFFORTS_TXT = note("_NDC_Efforts", ".txt"),
                                    .OPT_FIC_NDC_CRITERES_TXT = note("_NDC_Criteres", ".txt"),
                                    .OPT_FIC_NDC_SECTIONS_TXT = note("_NDC_Sections", ".txt"),
                                    .OPT_FIC_NDC_ACIERS_TXT = note("_NDC_Aciers", ".txt"),
                                    .OPT_FIC_RAP_HTML = stem + "_RAP.html",
                                    .OPT_FIC_NDC_HTML = base + "_NDC.html",
                                    .OPT_FIC_NDC_EFFORTS_HTML = note("_NDC_Efforts", ".html"),
                                    .OPT_FIC_NDC_CRITERES_HTML = note("_NDC_Criteres", ".html"),
                                    .OPT_FIC_NDC_SECTIONS_HTML = note("_NDC_Sections", ".html"),
                                    .OPT_FIC_NDC_ACIERS_HTML = note("_NDC_Aciers", ".html")});
        return f;
    }

    // A run of the design cases CASES as the principal driver makes it: a
    // hand-made recall, each case's notes, then the general note merging
    // them. Returns the merge's first non-zero code.
    int run(const std::vector<int>& cases, int nsections = 4) {
        fs::create_directories(base + "_NDC_fichiers");
        write_file(base + "_NDC_fichiers/" + base + "_RAP.txt",
                   "RAPPEL DES DONNEES\n   \n" + long_line + "   \nDerniere ligne du rappel\n");
        write_file(base + "_NDC_fichiers/" + base + "_RAP.html",
                   "<html><head><title>Rappel</title></head><body><p>Rappel</p></body></html>\n");
        EXPECT_TRUE(units::open_write(12, base + "_NDC.txt"));
        EXPECT_TRUE(units::open_write(22, base + "_NDC.html"));
        ::testing::internal::CaptureStdout();
        for (const int cas : cases) {
            const KOB_00_TYPE_FICHIERS f = names_of(cas);
            const std::string* txt[] = {&f.FIC_NDC_EFFORTS_TXT, &f.FIC_NDC_CRITERES_TXT, &f.FIC_NDC_SECTIONS_TXT,
                                        &f.FIC_NDC_ACIERS_TXT};
            const std::string* html[] = {&f.FIC_NDC_EFFORTS_HTML, &f.FIC_NDC_CRITERES_HTML, &f.FIC_NDC_SECTIONS_HTML,
                                         &f.FIC_NDC_ACIERS_HTML};
            for (int kind = 0; kind < 4; ++kind) {
                EXPECT_TRUE(units::open_write(run_units::note_unit(cas, kind, false), *txt[kind]));
                EXPECT_TRUE(units::open_write(run_units::note_unit(cas, kind, true), *html[kind]));
            }
            const case_records r = records_of(cas, 0, 0, nsections);
            KOB_NDC_ECRIRE_INITIALISATION_GLB(cas);
            int ierr = -1;
            KOB_NDC_EDITER(cas, base, r.els, r.elu, r.criteres, r.sections, 70.0, 10.0, ierr);
            EXPECT_EQ(ierr, 0);
        }
        ::testing::internal::GetCapturedStdout();

        UTL_02_INITIALISER({.unite_txt = 12, .unite_html = 22, .type_logiciel = 2});
        UTL_02_ECRIRE_ENTETE(0, {.titre = "Note de calcul", .sous_titre = "Logiciel KOB 3.10, VOSKARN"});
        int first = 0;
        for (const int cas : cases) {
            KOB_NDC_ECRIRE_INITIALISATION_GLB(cas);
            int ierr = -1;
            KOB_NDC_FUSION(cas, base, names_of(cas), ierr);
            if (first == 0) first = ierr;
        }
        UTL_02_FINALISER({.nom_base = base});
        units::close(12);
        units::close(22);
        return first;
    }

    lines general_text() const { return read_lines(base + "_NDC.txt"); }
    std::string general_html_path() const { return (fs::current_path() / (base + "_NDC.html")).string(); }

    // The links of the index, one list per case heading.
    std::vector<lines> index_links() const {
        std::vector<lines> out;
        for (const std::string& line : read_lines(base + "_NDC.html")) {
            if (line.rfind("<h2", 0) == 0) out.emplace_back();
            const auto at = line.find("<a href='");
            if (at != std::string::npos && !out.empty()) {
                const auto start = at + 9;
                out.back().push_back(line.substr(start, line.find('\'', start) - start));
            }
        }
        return out;
    }

    std::string base = "mur";
};

// The path a link names, its %XX sequences decoded.
std::string decoded(const std::string& href) {
    std::string out;
    for (std::size_t i = 0; i < href.size(); ++i) {
        if (href[i] == '%' && i + 2 < href.size()) {
            out += static_cast<char>(std::stoi(href.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += href[i];
        }
    }
    return out;
}

std::size_t form_feeds(const lines& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), "\f")); }

struct merge_case {
    const char* name;
    const char* wall;
    edits changes;
    std::vector<int> cases;
    std::size_t form_feeds;  // written by the merge
    std::vector<lines> links;  // per case heading, after "mur_NDC_fichiers/mur"
};

class MergeCases : public Merge, public ::testing::WithParamInterface<merge_case> {};

}  // namespace

TEST_P(MergeCases, TextHalfAndIndex) {
    const merge_case& c = GetParam();
    ASSERT_EQ(load(c.changes, c.wall), 0);
    ASSERT_EQ(run(c.cases), 0);
    // Text half: per case the recall and the notes, whole, each followed by
    // a form-feed line of the merge; a steel note for a T-wall only.
    const lines text = general_text();
    lines expected;
    std::size_t inner_feeds = 0;
    const bool te = std::string(c.wall) == t_wall;
    for (const int cas : c.cases) {
        const KOB_00_TYPE_FICHIERS f = names_of(cas);
        for (const std::string* doc : {&f.FIC_RAP_TXT, &f.FIC_NDC_EFFORTS_TXT, &f.FIC_NDC_CRITERES_TXT,
                                       &f.FIC_NDC_SECTIONS_TXT, &f.FIC_NDC_ACIERS_TXT}) {
            if (doc == &f.FIC_NDC_ACIERS_TXT && !te) break;
            for (const std::string& line : read_lines(*doc)) expected.emplace_back(rtrim(line));
            inner_feeds += form_feeds(read_lines(*doc));
            expected.emplace_back("\f");
        }
        EXPECT_EQ(fs::exists(f.FIC_NDC_ACIERS_TXT), te);
        EXPECT_EQ(fs::exists(f.FIC_NDC_ACIERS_HTML), te);
    }
    EXPECT_NE(std::search(text.begin(), text.end(), expected.begin(), expected.end()), text.end());
    EXPECT_EQ(form_feeds(text) - inner_feeds, c.form_feeds);
    const std::vector<lines> links = index_links();
    ASSERT_EQ(links.size(), c.links.size());
    for (std::size_t k = 0; k < links.size(); ++k) {
        lines expected;
        for (const auto& tail : c.links[k]) expected.push_back("mur_NDC_fichiers/mur" + tail);
        EXPECT_EQ(links[k], expected) << "case heading " << k + 1;
        for (const auto& href : links[k]) EXPECT_TRUE(fs::exists(decoded(href))) << href;
    }
    EXPECT_EQ(html_complaints(general_html_path()), lines{});
}

const lines gravity_links = {"_RAP.html", "_NDC_Efforts.html", "_NDC_Criteres.html", "_NDC_Sections.html"};
const lines static_links = {"_RAP.html", "_NDC_Efforts.html", "_NDC_Criteres.html", "_NDC_Sections.html",
                            "_NDC_Aciers.html"};

INSTANTIATE_TEST_SUITE_P(
    Notes, MergeCases,
    ::testing::Values(
        // Recall, forces, criteria, sections and steel.
        merge_case{"StaticTWall", t_wall, switches(true), {1}, 5, {static_links}},
        merge_case{"SeismicTWall",
                   t_wall,
                   switches(true),
                   {1, 2, 3},
                   15,
                   {static_links,
                    {"_NDC_Efforts_Seisme_Asc.html", "_NDC_Criteres_Seisme_Asc.html", "_NDC_Sections_Seisme_Asc.html",
                     "_NDC_Aciers_Seisme_Asc.html"},
                    {"_NDC_Efforts_Seisme_Dsc.html", "_NDC_Criteres_Seisme_Dsc.html", "_NDC_Sections_Seisme_Dsc.html",
                     "_NDC_Aciers_Seisme_Dsc.html"}}},
        // No steel note for a gravity wall.
        merge_case{"GravityWall", gravity_wall, switches(true), {1}, 4, {gravity_links}},
        merge_case{"SeismicGravityWall",
                   gravity_wall,
                   switches(true),
                   {1, 2},
                   8,
                   {gravity_links,
                    {"_NDC_Efforts_Seisme_Asc.html", "_NDC_Criteres_Seisme_Asc.html",
                     "_NDC_Sections_Seisme_Asc.html"}}},
        // A note switched off keeps its empty file: a form feed in the text
        // half, no entry in the index.
        merge_case{"ForcesSwitchedOff",
                   t_wall,
                   switches(true, {"SORTIRRESULTATSOLLICITATION"}),
                   {1},
                   5,
                   {{"_RAP.html", "_NDC_Criteres.html", "_NDC_Sections.html", "_NDC_Aciers.html"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines are copied whole, trailing blanks dropped, each document followed by
// a form-feed line; the recall heads each case's block.
TEST_F(Merge, TextHalfCopiesEveryLineWhole) {
    ASSERT_EQ(load(switches(true)), 0);
    ASSERT_EQ(run({1, 2}), 0);
    const lines text = general_text();
    const auto first = std::find(text.begin(), text.end(), "RAPPEL DES DONNEES");
    ASSERT_NE(first, text.end());
    EXPECT_EQ(*(first + 1), "");
    EXPECT_EQ(*(first + 2), long_line);
    EXPECT_EQ(*(first + 3), "Derniere ligne du rappel");
    EXPECT_EQ(*(first + 4), "\f");
    EXPECT_EQ(std::count(text.begin(), text.end(), long_line), 2);
    // The forces note of the ascending case, whole and in its place.
    const lines forces = read_lines(names_of(2).FIC_NDC_EFFORTS_TXT);
    const auto second = std::find(first + 1, text.end(), "RAPPEL DES DONNEES");
    ASSERT_NE(second, text.end());
    const auto at = second + 5;
    ASSERT_LE(forces.size(), static_cast<std::size_t>(text.end() - at));
    for (std::size_t i = 0; i < forces.size(); ++i)
        EXPECT_EQ(at[static_cast<std::ptrdiff_t>(i)], std::string(rtrim(forces[i]))) << "line " << i + 1;
}

// A quote, an ampersand and a blank in the base name give links that
// xmllint accepts and that name the files.
TEST_F(Merge, BaseNameIsEncodedInTheLinks) {
    base = "mur d'O&M";
    ASSERT_EQ(load(switches(true)), 0);
    ASSERT_EQ(run({1}), 0);
    const std::vector<lines> links = index_links();
    ASSERT_EQ(links.size(), 1u);
    ASSERT_EQ(links[0].size(), 5u);
    EXPECT_EQ(links[0][1], "mur%20d%27O%26M_NDC_fichiers/mur%20d%27O%26M_NDC_Efforts.html");
    for (const auto& href : links[0]) EXPECT_TRUE(fs::exists(decoded(href))) << href;
    // The general note and the notes' links back to it, all valid.
    EXPECT_EQ(html_complaints(general_html_path()), lines{});
    const KOB_00_TYPE_FICHIERS f = names_of(1);
    for (const std::string* note :
         {&f.FIC_NDC_EFFORTS_HTML, &f.FIC_NDC_CRITERES_HTML, &f.FIC_NDC_SECTIONS_HTML, &f.FIC_NDC_ACIERS_HTML}) {
        EXPECT_EQ(html_complaints(*note), lines{}) << *note;
        EXPECT_NE(read_file(*note).find("<a href=\"../mur%20d%27O%26M_NDC.html\">"), std::string::npos) << *note;
    }
    EXPECT_NE(read_file(base + "_NDC.html").find("\nmur%20d%27O%26M\n_NDC.html\">Retour Accueil"), std::string::npos);
}

// Labels and headings in the run's language, escaped; the links unchanged.
TEST_F(Merge, EnglishIndex) {
    ASSERT_EQ(load(switches(true)), 0);
    set_glb_code_langue(code_langue::english);
    ASSERT_EQ(run({1, 2}), 0);
    const std::string html = read_file(base + "_NDC.html");
    for (const char* piece : {">Static case</h2>", ">Rising earthquake</h2>", "      WALL DATA SUMMARY\n",
                              "      STABILITY FORCES RESULTS\n", "      SECTION INTERNAL FORCES RESULTS\n",
                              "      SECTION REINFORCEMENT QUANTITY\n",
                              "mur_NDC_fichiers/mur_NDC_Criteres_Seisme_Asc.html"})
        EXPECT_NE(html.find(piece), std::string::npos) << piece;
    EXPECT_EQ(html_complaints(general_html_path()), lines{});
}

// The steel entry's label follows the reinforceable flag as the last case
// left it; the steel note itself is then only its title and one heading.
TEST_F(Merge, SteelEntryOfSectionsThatCannotBeReinforced) {
    ASSERT_EQ(load(switches(true)), 0);
    SET_GLB_SECTIONS_FERRAILLABLES(false);
    ASSERT_EQ(run({1}), 0);
    const std::string html = latin1_to_utf8(read_file(base + "_NDC.html"));
    EXPECT_NE(html.find("_NDC_Aciers.html'>\n      SECTIONS NON FERRAILLABLES\n"), std::string::npos);
    EXPECT_EQ(html.find("QUANTITÉ D'ACIER"), std::string::npos);
    lines steel;
    for (const std::string& line : read_lines(names_of(1).FIC_NDC_ACIERS_TXT)) steel.emplace_back(rtrim(line));
    const lines text = general_text();
    EXPECT_NE(std::search(text.begin(), text.end(), steel.begin(), steel.end()), text.end());
    EXPECT_EQ(std::count_if(steel.begin(), steel.end(),
                            [](const std::string& l) { return l.find("SECTIONS NON FERRAILLABLES") != std::string::npos; }),
              2);  // the title and the heading
    EXPECT_EQ(html_complaints(names_of(1).FIC_NDC_ACIERS_HTML), lines{});
}

// A document that exists but cannot be read stops the merge with its
// opening code, recorded in the run's error state.
TEST_F(Merge, UnreadableDocumentIsReported) {
    ASSERT_EQ(load(switches(true)), 0);
    fs::create_directories(base + "_NDC_fichiers/" + base + "_NDC_Criteres.txt");
    const KOB_00_TYPE_FICHIERS f = names_of(1);
    ASSERT_TRUE(units::open_write(12, base + "_NDC.txt"));
    ASSERT_TRUE(units::open_write(22, base + "_NDC.html"));
    write_file(f.FIC_NDC_EFFORTS_TXT, "Efforts\n");
    int ierr = -1;
    KOB_NDC_FUSION(1, base, f, ierr);
    EXPECT_EQ(ierr, 1001070);
    int recorded = 0;
    KOB_00_ERR_VALEUR(&recorded);
    EXPECT_EQ(recorded, 1001070);
    units::close(12);
    EXPECT_EQ(general_text(), (lines{"Efforts", "\f"}));
}
