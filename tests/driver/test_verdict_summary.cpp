// The end-of-case summary of a failing wall and the general note's verdicts,
// checked against the criteria note a run prints: the test reads the note's
// tables (rows, computed and admissible values, state column) and recomputes
// each table's count and worst row itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "driver_state.h"
#include "error_family.h"
#include "kob_00_t_traduction.h"
#include "kob_aa_principal.h"
#include "kob_executer.h"
#include "test_files.h"
#include "text.h"
#include "unit_systems.h"
#include "utl_03_convertion_resu.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;
using namespace kob::literals;

const std::string examples = KOB_EXAMPLES_DIR;

// One row of a criteria table as printed.
struct printed_row {
    std::string numero, combinaison, calcul, admis, etat;
};

// One table of the criteria note: its title, the unit of its values (from
// the header of the computed value, blank when it has none), its rows.
struct printed_table {
    std::string title, unit;
    std::vector<printed_row> rows;
};

std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::vector<std::string> cells_of(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, '|');) cells.push_back(trimmed(cell));
    return cells;
}

// The tables of a criteria note (text): a title line, then a header of five
// cells, then rows of five cells whose last is the state. The seismic
// values table (eight cells, no state) is not a criteria table.
std::vector<printed_table> criteria_tables(const std::string& note) {
    std::vector<printed_table> tables;
    std::string title;
    std::stringstream in(note);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("    ") && !line.starts_with("     ") && line.find('|') == std::string::npos) {
            title = trimmed(line);
            continue;
        }
        const auto cells = cells_of(line);
        if (cells.size() != 5) continue;
        if (cells[0] == latin1<"N°"> || cells[0] == "No.") {
            static const std::regex unit(R"(\(([^()]*)\)\s*$)");
            std::smatch m;
            printed_table t{.title = title, .unit = "", .rows = {}};
            if (std::regex_search(cells[2], m, unit)) t.unit = m[1];
            tables.push_back(t);
            continue;
        }
        if (tables.empty() || cells[0].empty() || cells[0].find_first_not_of("0123456789") != std::string::npos)
            continue;
        tables.back().rows.push_back({cells[0], cells[1], cells[2], cells[3], cells[4]});
    }
    return tables;
}

// The words of the summary in each language; the note's state column reads
// INSTABLE in both.
struct words {
    std::string_view instables, worst, combination, computed, admissible, pire, unstable_state;
};
const words french{latin1<"critères INSTABLES :">, latin1<"Critère le plus défavorable :">, latin1<"combinaison n°">,
                   latin1<"valeur calculée">, "valeur admissible", latin1<"pire n°">, "INSTABLE"};
const words english{"UNSTABLE criteria :", "Worst criterion :", "combination No.", "computed value",
                    "admissible value", "worst No.", "INSTABLE"};

// The summary the console must show for a case whose note is NOTE: the count
// line, the start of the worst criterion's line, then one line per failing
// table; empty when no row reads INSTABLE. The worst row of a table is the
// INSTABLE row whose two printed values stand furthest apart by ratio (the
// larger over the smaller: a compressed width below its minimum fails too),
// the first on a tie; the worst criterion the worst of the tables' worst.
struct expected_summary {
    std::vector<std::string> lines;  // the family lines
    std::string count_line, worst_start, worst_end;
    int instables = 0, total = 0;
};

expected_summary summary_of(const std::string& case_name, const std::string& note, const words& w) {
    expected_summary e;
    double worst_ratio = 0.0;
    for (const printed_table& t : criteria_tables(note)) {
        int failing = 0;
        double ratio_here = 0.0;
        const printed_row* worst = nullptr;
        for (const printed_row& r : t.rows) {
            if (r.etat != w.unstable_state) continue;
            ++failing;
            const double c = std::strtod(r.calcul.c_str(), nullptr), a = std::strtod(r.admis.c_str(), nullptr);
            const double ratio = std::max(c, a) / std::min(c, a);
            if (ratio > ratio_here) ratio_here = ratio, worst = &r;
        }
        e.total += static_cast<int>(t.rows.size());
        e.instables += failing;
        if (!worst) continue;
        const std::string unit = t.unit.empty() ? "" : " " + t.unit;
        const bool below = std::strtod(worst->calcul.c_str(), nullptr) < std::strtod(worst->admis.c_str(), nullptr);
        e.lines.push_back(" " + t.title + " : " + std::to_string(failing) + " / " + std::to_string(t.rows.size()) +
                          ", " + std::string(w.pire) + " " + worst->numero + " : " + worst->calcul +
                          (below ? " < " : " > ") + worst->admis + unit);
        if (ratio_here > worst_ratio) {
            worst_ratio = ratio_here;
            e.worst_start = " " + std::string(w.worst) + " " + t.title + ", " + std::string(w.combination) + " " +
                            worst->numero + " (";
            e.worst_end = ") : " + std::string(w.computed) + " " + worst->calcul + unit + ", " +
                          std::string(w.admissible) + " " + worst->admis + unit;
        }
    }
    e.count_line = " " + case_name + ", " + std::string(w.instables) + " " + std::to_string(e.instables) + " / " +
                   std::to_string(e.total);
    return e;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The console's summary of a case: its count line and the lines that follow
// it up to the next line that is not part of it (the worst criterion's line
// and the tables' lines all start with a blank).
std::vector<std::string> console_summary(const std::string& console, const std::string& count_start) {
    const auto lines = lines_of(console);
    std::vector<std::string> block;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].starts_with(count_start)) continue;
        for (std::size_t j = i; j < lines.size() && lines[j].starts_with(" ") && !lines[j].starts_with("  "); ++j)
            block.push_back(lines[j]);
        break;
    }
    return block;
}

// The summary block of a case checked against its note; returns the count
// line and the worst line as the console shows them (empty for a stable case).
std::vector<std::string> check_case(const std::string& console, const std::string& case_name, const std::string& note,
                                    const words& w) {
    const expected_summary e = summary_of(case_name, note, w);
    EXPECT_GT(e.total, 0) << "no criteria table read";
    auto block = console_summary(console, " " + case_name + ", ");
    if (e.instables == 0) {
        EXPECT_TRUE(block.empty()) << console;
        return {};
    }
    // The next case's verdict may follow at once: keep this case's lines.
    block.resize(std::min(block.size(), 2 + e.lines.size()));
    EXPECT_EQ(block.size(), 2 + e.lines.size()) << console;
    if (block.size() != 2 + e.lines.size()) return {};
    EXPECT_EQ(block[0], e.count_line);
    EXPECT_TRUE(block[1].starts_with(e.worst_start)) << block[1] << "\n" << e.worst_start;
    EXPECT_TRUE(block[1].ends_with(e.worst_end)) << block[1] << "\n" << e.worst_end;
    EXPECT_EQ(std::vector<std::string>(block.begin() + 2, block.end()), e.lines);
    return {block[0], block[1]};
}

class VerdictSummary : public driver_run<> {
protected:
    // A full run of DATA as mur.kob in its own folder, in LANGUE; the console.
    std::string run(const std::string& folder, const std::string& data, int langue) {
        const fs::path d = dir.path() / folder;
        fs::create_directories(d / "mur_NDC_fichiers/svg");
        {
            std::ofstream out(d / "mur.kob", std::ios::binary);
            out << data;
        }
        fs::current_path(d);
        set_glb_code_langue(langue);
        testing::internal::CaptureStdout();
        const run_outcome outcome = KOB_AA_EXECUTER(d.string() + "/", "mur");
        const std::string console = testing::internal::GetCapturedStdout();
        EXPECT_EQ(outcome, run_outcome::ended_without_error) << console;
        folder_ = d;
        return console;
    }
    std::string note(const std::string& suffix) const {
        return read_file((folder_ / ("mur_NDC_fichiers/mur_NDC_Criteres" + suffix + ".txt")).string());
    }
    std::string general(const std::string& ext) const { return read_file((folder_ / ("mur_NDC." + ext)).string()); }

    temp_dir dir;
    fs::path folder_;
};

std::string example(const std::string& name) { return read_file(examples + "/" + name + "/" + name + ".kob"); }

// The numbers of a line, in order.
std::vector<double> numbers_of(const std::string& line) {
    static const std::regex number(R"(-?\d+\.\d+)");
    std::vector<double> out;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod(it->str()));
    return out;
}

// A T-wall failing its SLS and ULS bearing (20 of 76 criteria), in French,
// in English and in tonnes: each failing table's line is the note's count and
// worst row, and the tonne twin prints the kN figures / 10 with the same
// counts and rows.
TEST_F(VerdictSummary, FailingWallNamesEveryFailingTable) {
    const std::string kn = example("mur_te_eurocodes");
    const std::string fr_console = run("kn", kn, code_langue::french);
    const std::string fr_note = note("");
    const auto fr = check_case(fr_console, "Cas statique", fr_note, french);
    ASSERT_EQ(fr.size(), 2u);
    EXPECT_EQ(fr[0], latin1<" Cas statique, critères INSTABLES : 20 / 76">);
    const auto fr_block = console_summary(fr_console, " Cas statique, ");
    // Two tables fail: the SLS and the ULS bearing.
    ASSERT_EQ(fr_block.size(), 4u);
    EXPECT_TRUE(fr_block[2].starts_with(latin1<" Poinçonnement à l'ELS : 8 / 8, pire n° ">)) << fr_block[2];
    EXPECT_TRUE(fr_block[3].starts_with(latin1<" Poinçonnement à l'ELU : 12 / 20, pire n° 12060 : ">)) << fr_block[3];
    // The general note opens with the case's verdict, linked to its note.
    const std::string fr_line = fr[0].substr(1) + ". " + fr[1].substr(1);
    EXPECT_NE(squeezed(general("txt")).find(squeezed(fr_line)), std::string::npos);
    std::string escaped = fr_line;
    UTL_03_CARACTERE_INTERDIT_HTML(escaped);
    EXPECT_NE(general("html").find("<p><a href='mur_NDC_fichiers/mur_NDC_Criteres.html'>" + escaped + "</a></p>"),
              std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(folder_ / "mur_NDC_fichiers/mur_NDC_Criteres.html"));

    const std::string en_console = run("en", kn, code_langue::english);
    const auto en = check_case(en_console, "Static case", note(""), english);
    ASSERT_EQ(en.size(), 2u);
    EXPECT_EQ(en[0], " Static case, UNSTABLE criteria : 20 / 76");
    EXPECT_EQ(en_console.find("INSTABLE criteria"), std::string::npos);

    const std::string t_console = run("t", other_units(kn), code_langue::french);
    const auto t = check_case(t_console, "Cas statique", note(""), french);
    ASSERT_EQ(t.size(), 2u);
    const auto t_block = console_summary(t_console, " Cas statique, ");
    ASSERT_EQ(t_block.size(), fr_block.size());
    for (std::size_t i = 0; i < t_block.size(); ++i) {
        SCOPED_TRACE(t_block[i]);
        // Same words, numbers and rows; forces in tonnes (kN / 10), the
        // counts, the combination numbers and the ratio unchanged.
        const auto in_kn = numbers_of(fr_block[i]);
        const auto in_t = numbers_of(t_block[i]);
        ASSERT_EQ(in_kn.size(), in_t.size());
        for (std::size_t k = 0; k < in_kn.size(); ++k) EXPECT_NEAR(in_t[k], in_kn[k] / 10, 0.006 + 1e-6 * in_kn[k]);
        EXPECT_EQ(std::regex_replace(t_block[i], std::regex(R"(-?\d+\.\d+| t\b| kN\b)"), "#"),
                  std::regex_replace(fr_block[i], std::regex(R"(-?\d+\.\d+| t\b| kN\b)"), "#"));
    }
}

// A seismic wall: three design cases, its static case stable, both seismic
// ones failing their Annex F bearing and their sliding; the general note
// gives the three verdicts in order, each linked to its criteria note.
TEST_F(VerdictSummary, SeismicRunGivesEveryCaseItsVerdict) {
    const std::string console = run("seismic", example("mur_te_sismique"), code_langue::french);
    std::vector<std::string> expected_lines;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Cas statique", ""},
        {std::string(latin1<"Séisme ascendant">), "_Seisme_Asc"},
        {std::string(latin1<"Séisme descendant">), "_Seisme_Dsc"}};
    for (const auto& [name, suffix] : cases) {
        SCOPED_TRACE(name);
        const std::string n = note(suffix);
        const auto shown = check_case(console, name, n, french);
        const expected_summary e = summary_of(name, n, french);
        expected_lines.push_back(e.instables == 0 ? name + std::string(latin1<", tous les critères sont stables : ">) +
                                                        std::to_string(e.total)
                                                  : shown.at(0).substr(1) + ". " + shown.at(1).substr(1));
    }
    EXPECT_TRUE(expected_lines[0].ends_with("stables : 76")) << expected_lines[0];
    const std::string txt = squeezed(general("txt"));
    const std::string html = general("html");
    std::size_t at_txt = 0, at_html = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(expected_lines[i]);
        const std::size_t found_txt = txt.find(squeezed(expected_lines[i]), at_txt);
        ASSERT_NE(found_txt, std::string::npos);
        at_txt = found_txt;
        std::string escaped = expected_lines[i];
        UTL_03_CARACTERE_INTERDIT_HTML(escaped);
        const std::string target = "mur_NDC_fichiers/mur_NDC_Criteres" + cases[i].second + ".html";
        const std::size_t found_html = html.find("<p><a href='" + target + "'>" + escaped + "</a></p>", at_html);
        ASSERT_NE(found_html, std::string::npos);
        at_html = found_html;
        EXPECT_GT(fs::file_size(folder_ / target), 0u);
    }
    // The verdicts stand before the merged documents.
    EXPECT_LT(at_html, html.find("<li type='square'>"));
    EXPECT_LT(at_txt, txt.find(squeezed(std::string(latin1<"RAPPEL DES DONNÉES">))));
}

// A run whose data leave the criteria note out: the verdict stays, with no
// link to an empty note.
TEST_F(VerdictSummary, NoLinkToACriteriaNoteNotWritten) {
    std::string data = example("mur_te_eurocodes");
    const std::string end = "</affaire>";
    data.insert(data.rfind(end), "<EDITIONRESULTATS><SORTIRRESULTATSOLLICITATION>true</SORTIRRESULTATSOLLICITATION>"
                                 "</EDITIONRESULTATS>\n");
    const std::string console = run("no_criteria", data, code_langue::french);
    EXPECT_EQ(fs::file_size(folder_ / "mur_NDC_fichiers/mur_NDC_Criteres.html"), 0u);
    const std::string html = general("html");
    EXPECT_NE(html.find("<p>Cas statique, crit&#232;res INSTABLES : 20 / 76. "), std::string::npos) << html;
    EXPECT_EQ(html.find("mur_NDC_Criteres"), std::string::npos);
}

// A T-wall whose 0.15 m stem cannot be reinforced while every criterion
// holds: the run still ends with status 0, and the section is named at the
// end of the case on the console and in the log, and in the general note
// under the criteria line (linked to the steel note), in French and in
// English. The combination named is the steel note's governing row.
TEST_F(VerdictSummary, UnreinforceableSectionIsNamedWhereverTheVerdictIsRead) {
    std::string data = example("mur_te");
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"<HAUT>0.25</HAUT>", "<HAUT>0.15</HAUT>"},
                                   {"<BAS>0.35</BAS>", "<BAS>0.15</BAS>"}}) {
        const auto at = data.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        data.replace(at, from.size(), to);
    }
    struct language_case {
        const char* word;
        std::string criteria;
        std::vector<std::string> sections;
        std::string steel_title, combination_cell;
    };
    const std::vector<language_case> cases = {
        {"fr",
         std::string(latin1<"Cas statique, tous les critères sont stables : 44">),
         {std::string(latin1<"Cas statique, section non ferraillable : Base du voile, combinaison n° 11020 (EC : ELS Cara Q  1 "
                 "Rmb_Amont) : La zone comprimée dépasse la section sans aciers comprimés. AUGMENTEZ son épaisseur.">),
          std::string(latin1<"Cas statique, section non ferraillable : Section 4, combinaison n° 11020 (EC : ELS Cara Q  1 "
                 "Rmb_Amont) : L'acier nécessaire dépasse l'acier maximal de la section (0,04 Ac). AUGMENTEZ son "
                 "épaisseur.">)},
         std::string(latin1<"Sections non ferraillables et combinaison déterminante">),
         "EC : ELS Cara Q  1 Rmb_Amont"},
        {"en",
         "Static case, all criteria are stable : 44",
         {"Static case, section that cannot be reinforced : Foot of the wall, combination No. 11020 (EC : SLS Cara Q  "
          "1 Bckf_Upstream) : The compression zone exceeds the section without compressed steel. INCREASE its "
          "thickness.",
          "Static case, section that cannot be reinforced : Section 4, combination No. 11020 (EC : SLS Cara Q  1 "
          "Bckf_Upstream) : The steel needed exceeds the maximum steel of the section (0.04 Ac). INCREASE its "
          "thickness."},
         "Sections that cannot be reinforced and governing combination",
         "EC : SLS Cara Q  1 Bckf_Upstream"},
    };
    for (const language_case& lc : cases) {
        SCOPED_TRACE(lc.word);
        const fs::path d = dir.path() / lc.word;
        fs::create_directories(d);
        write_file((d / "mur.kob").string(), data);
        testing::internal::CaptureStdout();
        const int status = KOB_EXECUTER({(d / "mur.kob").string(), lc.word}, {.os = "LINUX"});
        const std::string console = testing::internal::GetCapturedStdout();
        // A section that cannot be reinforced is a result, not an error.
        EXPECT_EQ(status, exit_success) << console;
        folder_ = d;
        // The two sections' lines end the case on the console (after the
        // note-writing lines, before the merge) and in the log.
        std::vector<std::string> expected;
        for (const std::string& line : lc.sections) expected.push_back(" " + line);
        const auto console_lines = lines_of(console);
        const auto at = std::search(console_lines.begin(), console_lines.end(), expected.begin(), expected.end());
        ASSERT_NE(at, console_lines.end()) << console;
        EXPECT_EQ(std::count(console_lines.begin(), console_lines.end(), expected[0]), 1);
        // The log ends with them (a line about the style sheets may come first).
        const auto log_lines = lines_of(read_file((d / "mur.LOG").string()));
        ASSERT_GE(log_lines.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(log_lines.end() - static_cast<std::ptrdiff_t>(expected.size()), log_lines.end()),
                  expected);
        // The general note: the criteria line, then each section's, the
        // sections linked to the steel note.
        const std::string txt = squeezed(general("txt"));
        std::size_t next = txt.find(squeezed(lc.criteria));
        ASSERT_NE(next, std::string::npos) << txt.substr(0, 2000);
        next += squeezed(lc.criteria).size();
        const std::string html = general("html");
        for (const std::string& line : lc.sections) {
            EXPECT_EQ(txt.find(squeezed(line), next), next) << txt.substr(0, 2000);
            next = txt.find(squeezed(line), next) + squeezed(line).size();
            std::string escaped = line;
            UTL_03_CARACTERE_INTERDIT_HTML(escaped);
            EXPECT_NE(html.find("<p><a href='mur_NDC_fichiers/mur_NDC_Aciers.html'>" + escaped + "</a></p>"),
                      std::string::npos);
        }
        // The steel note's table names the same governing combination.
        const std::string steel = read_file((d / "mur_NDC_fichiers/mur_NDC_Aciers.txt").string());
        const std::size_t table = steel.find(lc.steel_title);
        ASSERT_NE(table, std::string::npos);
        EXPECT_NE(steel.find("| " + lc.combination_cell + " |", table), std::string::npos);
    }
}

// The seismic example on a cohesive foundation (cu 50 kPa, kh 0.22, kv 0,
// water upstream at 4.5 m, a level backfill), with N_MAX set: there the
// overturning row holds 1e-7 <= N-bar <= 1 and V-bar <= 1 against the bound 1.
std::string cohesive_seismic(const std::string& n_max) {
    std::string data = example("mur_te_sismique");
    const std::pair<std::string, std::string> edits[] = {
        {"<TYPESOLFONDATION>SOL_FROTTANT<", "<TYPESOLFONDATION>SOL_COHERENT<"},
        {"<COHESION_NON_DRAINEE>0.0<", "<COHESION_NON_DRAINEE>50.0<"},
        {"<COEFFICIENTSISMIQUEHORIZONTAL>0.12<", "<COEFFICIENTSISMIQUEHORIZONTAL>0.22<"},
        {"<COEFFICIENTSISMIQUEVERTICAL>0.06<", "<COEFFICIENTSISMIQUEVERTICAL>0.0<"},
        {"<AMONT>2.5</AMONT>", "<AMONT>4.5</AMONT>"},
        {"<N_MAX>900.0<", "<N_MAX>" + n_max + "<"}};
    for (const auto& [from, to] : edits) {
        const auto at = data.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) data.replace(at, from.size(), to);
    }
    const auto from = data.find("<GEOMETRIEREMBLAIAMONT>");
    const auto to = data.find("</GEOMETRIEREMBLAIAMONT>");
    EXPECT_TRUE(from != std::string::npos && to != std::string::npos);
    return data.substr(0, from) +
           "<GEOMETRIEREMBLAIAMONT><SEGMENTREMBLAI><LONGUEUR>15.0</LONGUEUR><HAUTEUR>0.0</HAUTEUR>"
           "</SEGMENTREMBLAI>" +
           data.substr(to);
}

// The N-bar and V-bar cells of row NUMERO of the note's Annex F values table.
std::pair<std::string, std::string> n_v_bar(const std::string& note, const std::string& numero) {
    std::stringstream in(note);
    for (std::string line; std::getline(in, line);) {
        const auto cells = cells_of(line);
        if (cells.size() == 8 && cells[0] == numero) return {cells[3], cells[4]};
    }
    return {};
}

// N_MAX 349.3 puts V-bar of combination 12020 just above 1 (1.00683) with
// N-bar at 0.985: the overturning row failed on V-bar while it printed N-bar,
// 0.985146 | 1.000000 beside INSTABLE. It now prints V-bar against its bound,
// and the summary's line reads 1.006828 > 1.000000. At N_MAX 354 V-bar is
// 0.9935 and the row, N-bar's, is Stable. In kN, in tonnes and in English,
// every overturning row reads its state as printed.
TEST_F(VerdictSummary, SeismicOverturningRowShowsTheVBarItFailsOn) {
    const struct {
        const char* n_max;
        bool fails;
    } cases[] = {{"349.3", true}, {"354.0", false}};
    for (const auto& c : cases) {
        for (const auto& [folder, tonnes, langue] : {std::tuple{"kn", false, code_langue::french},
                                                     std::tuple{"t", true, code_langue::french},
                                                     std::tuple{"en", false, code_langue::english}}) {
            SCOPED_TRACE(std::string("N_MAX ") + c.n_max + ", " + folder);
            const std::string data = cohesive_seismic(c.n_max);
            const std::string console =
                run(std::string(folder) + "_" + c.n_max, tonnes ? other_units(data) : data, langue);
            const std::string asc = note("_Seisme_Asc");
            const auto [n_bar, v_bar] = n_v_bar(asc, "12020");
            ASSERT_FALSE(v_bar.empty()) << asc;
            EXPECT_LE(std::stod(n_bar), 1.0);
            EXPECT_NEAR(std::stod(v_bar), c.fails ? 1.0068 : 0.9935, 5e-4);
            // The row's computed value: V-bar where it fails on it, else N-bar.
            char shown[32];
            std::snprintf(shown, sizeof shown, "%.6f", std::stod(c.fails ? v_bar : n_bar));
            const auto tables = criteria_tables(asc);
            ASSERT_EQ(tables.size(), 3u) << asc;  // Annex F bearing, overturning, sliding
            bool seen = false;
            for (const printed_row& r : tables[1].rows) {
                SCOPED_TRACE(r.numero + " | " + r.calcul + " | " + r.admis + " | " + r.etat);
                EXPECT_EQ(r.etat == "INSTABLE", std::stod(r.calcul) > std::stod(r.admis));
                if (r.numero != "12020") continue;
                seen = true;
                EXPECT_EQ(r.calcul, shown);
                EXPECT_EQ(r.admis, "1.000000");
                EXPECT_EQ(r.etat == "INSTABLE", c.fails);
            }
            EXPECT_TRUE(seen);
            if (langue == code_langue::french)
                check_case(console, std::string(latin1<"Séisme ascendant">), asc, french);
            else
                check_case(console, "Rising earthquake", asc, english);
        }
    }
}

// N_MAX typed 1e12 (some 5e9 times N): N-bar falls below its lower bound
// 1e-7 in every combination, and the row printed 0.000000 | 1.000000 beside
// INSTABLE, the summary "0.000000 > 1.000000", both false as printed. Each
// row now shows N-bar against that lower bound at the digits that tell them
// apart, and the summary reads "<": in kN, in tonnes and in English.
TEST_F(VerdictSummary, SeismicOverturningRowShowsNBarBelowItsLowerBound) {
    for (const auto& [folder, tonnes, langue] : {std::tuple{"kn", false, code_langue::french},
                                                 std::tuple{"t", true, code_langue::french},
                                                 std::tuple{"en", false, code_langue::english}}) {
        SCOPED_TRACE(folder);
        const std::string data = cohesive_seismic("1000000000000");
        const std::string console = run(std::string(folder) + "_nmax", tonnes ? other_units(data) : data, langue);
        const std::string asc = note("_Seisme_Asc");
        const auto tables = criteria_tables(asc);
        ASSERT_EQ(tables.size(), 3u) << asc;
        int instables = 0;
        for (const printed_row& r : tables[1].rows) {
            SCOPED_TRACE(r.numero + " | " + r.calcul + " | " + r.admis + " | " + r.etat);
            const auto [n_bar, v_bar] = n_v_bar(asc, r.numero);
            ASSERT_FALSE(n_bar.empty());
            EXPECT_LT(std::stod(n_bar), 1e-7);
            EXPECT_EQ(r.etat, "INSTABLE");
            EXPECT_EQ(r.admis, "0.0000001");
            EXPECT_LT(std::stod(r.calcul), std::stod(r.admis));
            EXPECT_LT(compare_decimals(r.calcul, r.admis), 0);
            ++instables;
        }
        EXPECT_GT(instables, 0);
        const std::vector<std::string> shown =
            langue == code_langue::french ? check_case(console, std::string(latin1<"Séisme ascendant">), asc, french)
                                          : check_case(console, "Rising earthquake", asc, english);
        ASSERT_EQ(shown.size(), 2u) << console;
        const std::regex family(" : [0-9]+ / [0-9]+, [^\n]* : 0\\.0000000 < 0\\.0000001\n");
        EXPECT_TRUE(std::regex_search(console, family)) << console;
    }
}

}  // namespace
}  // namespace kob::test_support
