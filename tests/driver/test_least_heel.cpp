// A T-wall whose stem leans forward so far that the back of its head passes
// the vertical through the heel's end would count soil inside the concrete
// and beyond the virtual back. The heel is refused at reading below the
// least heel FRUITAVANT x HAUTEUR / 100 + EPAISSEUR/HAUT - EPAISSEUR/BAS, in
// the full run and the recall-only run; typed equal to it, or longer, the
// wall runs and the soil over the heel weighs the trapezoid between the
// stem's back, the heel and the heel end's vertical. No footing search tries
// or names a heel under it. In kN and in tonnes, one case in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "refused_runs.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;

// mur_te (Eurocode rules, level backfill) made a 3.0 m stem, 0.30 m at its
// foot and 0.25 m at its head, leaning forward by FRUIT %, on a 0.5 m
// footing with toe PATIN and heel TALON, the backfill at the stem's head
// (3.5 m) and weighing 19 kN/m3.
std::vector<edit> leaning_stem(const std::string& fruit, const std::string& patin, const std::string& talon) {
    return {{"VOILE", "HAUTEUR", "3.0"},
            {"EPAISSEUR", "HAUT", "0.25"},
            {"EPAISSEUR", "BAS", "0.30"},
            {"VOILE", "FRUITAVANT", fruit},
            {"SEMELLE", "PATIN", patin},
            {"SEMELLE", "TALON", talon},
            {"COTETERRE", "AMONT", "3.5"},
            {"CARAREMBLAIS", "GAMMA", "19.0"},
            {"SECTIONSCALCUL", "ORDONNEE", "1.0"},
            {"", "", "<ORDONNEE>2.0</ORDONNEE>", "<ORDONNEE>3.0</ORDONNEE>"}};
}

// The least heel of a stem of height H leaning by F %, E at its foot and e
// at its head: where the back of its head stands over the heel's end.
double least_heel(double f, double h, double e_top, double e_bottom) { return f * h / 100.0 + e_top - e_bottom; }

std::string fixed(double value, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::vector<std::string> refusal_lines(bool english, const std::string& typed, const std::string& fruit,
                                       const std::string& bound) {
    const std::string formula = "KOB/VOILE : FRUITAVANT " + fruit + " × HAUTEUR 3.00 / 100 + EPAISSEUR/HAUT 0.25 - "
                                "EPAISSEUR/BAS 0.30 = " + bound + " m";
    if (english)
        return {"Heel length is too low : KOB/SEMELLE/LONGUEUR/TALON : " + typed + " < " + bound + " m",
                "least heel, the back of the stem's head on the vertical through the heel's end :", formula};
    return {"Longueur du talon trop faible : KOB/SEMELLE/LONGUEUR/TALON : " + typed + " < " + bound + " m",
            "talon minimal, le dos du voile en tête sur la verticale de l'extrémité du talon :", formula};
}

const refusal_case cases[] = {
    // The back of the head at 1.6 + 0.6 + 0.25 = 2.45 m, the heel's end at
    // 1.6 + 0.3 + 0.4 = 2.30 m.
    {"stem head beyond the heel's end", "mur_te", leaning_stem("20", "1.6", "0.4"),
     [] { return refusal_lines(false, "0.40", "20.00", fixed(least_heel(20, 3.0, 0.25, 0.30), 2)); }},
    {"stem head beyond the heel's end, English", "mur_te", leaning_stem("20", "1.6", "0.4"),
     [] { return refusal_lines(true, "0.40", "20.00", fixed(least_heel(20, 3.0, 0.25, 0.30), 2)); },
     code_langue::english},
    // A tenth of a millimetre short: the figures as typed and exact.
    {"a heel a tenth of a millimetre short", "mur_te", leaning_stem("20", "1.6", "0.5499"),
     [] { return refusal_lines(false, "0.5499", "20.00", "0.55"); }},
    // 2.5 % of 3.0 m: 0.075 + 0.25 - 0.30 = 0.025 m, at its three decimals.
    {"a slight batter", "mur_te", leaning_stem("2.5", "1.6", "0.02"),
     [] { return refusal_lines(false, "0.02", "2.50", fixed(least_heel(2.5, 3.0, 0.25, 0.30), 3)); }},
    // A search that grows the heel starts from the footing typed: said so.
    {"a heel under a TALON search", "mur_te",
     [] {
         std::vector<edit> e = leaning_stem("20", "1.6", "0.4");
         e.push_back({"ACCUEIL", "OPTIMISATION", "TALON"});
         return e;
     }(),
     [] {
         std::vector<std::string> lines = refusal_lines(false, "0.40", "20.00", "0.55");
         lines.push_back("ACCUEIL/OPTIMISATION TALON : la semelle tapée n'est que le départ de la recherche");
         return lines;
     }},
    // The heel a footing search once named at FRUITAVANT 100 (2.95 m least).
    {"the heel a search named at a batter of 100 %", "mur_te", leaning_stem("100", "0.6", "2.5"),
     [] { return refusal_lines(false, "2.50", "100.00", fixed(least_heel(100, 3.0, 0.25, 0.30), 2)); }},
};

class LeastHeelRefusals : public driver_run<::testing::TestWithParam<refusal_case>> {
protected:
    temp_dir dir;
};

TEST_P(LeastHeelRefusals, StopTheRunBeforeAnyCase) {
    const refusal_case& c = GetParam();
    run_refused_in_both_units(dir.path(), c, [&](const refused_run& r) {
        EXPECT_EQ(r.console.find(c.langue == code_langue::english ? "Calculation situation" : "Situation de calcul"),
                  std::string::npos)
            << r.console;
        EXPECT_EQ(r.console.find("Itération"), std::string::npos) << r.console;
        const std::string err = latin1_to_utf8(read_file((r.folder / "mur_NDC_fichiers" / "mur_ERR.txt").string()));
        for (const std::string& line : c.lines()) {
            EXPECT_LE(r.debut.size() + line.size(), 128u) << line;
            EXPECT_NE(("\n" + err).find("\n" + r.debut + line + "\n"), std::string::npos) << line << "\n" << err;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Data, LeastHeelRefusals, ::testing::ValuesIn(cases), refusal_test_name);

class LeastHeel : public driver_run<::testing::Test> {
protected:
    temp_dir dir;
    int runs = 0;

    // DATA run as mur.kob in a folder of its own, in full (TYPE_EXEC 1) or
    // recall only (0): the outcome, the console (UTF-8) and the folder.
    struct result {
        run_outcome outcome;
        std::string console;
        fs::path folder;
    };
    result run(const std::string& data, int type_exec = 1) {
        const fs::path d = dir.path() / ("run" + std::to_string(runs++));
        fs::create_directories(d / "mur_NDC_fichiers/svg");
        write_file((d / "mur.kob").string(), data);
        fs::current_path(d);
        testing::internal::CaptureStdout();
        const run_outcome outcome = KOB_AA_EXECUTER(d.string() + "/", "mur", type_exec);
        const std::string console = latin1_to_utf8(testing::internal::GetCapturedStdout());
        fs::current_path(dir.path());
        reset_driver_state();
        return {outcome, console, d};
    }
};

// The vertical force of the first row of "Poids du sol amont à l'ELS" (the
// permanent loads' SLS combination, factor 1), as printed in the efforts note.
double printed_soil_weight(const fs::path& folder) {
    const std::string note =
        latin1_to_utf8(read_file((folder / "mur_NDC_fichiers" / "mur_NDC_Efforts.txt").string()));
    const std::size_t at = note.find("Poids du sol amont à l'ELS");
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) return NAN;
    static const std::regex row(R"(\n\s+[0-9]+ \|[^|]*\|\s*(-?[0-9.]+) \|\s*(-?[0-9.]+) \|)");
    std::smatch m;
    const std::string rest = note.substr(at);
    EXPECT_TRUE(std::regex_search(rest, m, row)) << rest.substr(0, 800);
    return m.empty() ? NAN : std::stod(m[2].str());
}

// The least heel typed, or the 0.6 m heel of the issue's wall, runs through
// its notes; the soil over the heel weighs the trapezoid between the stem's
// back (leaning 0.55 m in from the foot over 3.0 m), the heel and the heel
// end's vertical: 3.0 x (T + (T - Tmin)) / 2 x 19 (15.675 kN at the least
// heel, a triangle; 18.525 kN with 0.6 m). The tonnes twin prints a tenth.
// A hair either side of the least heel, within the reading's tolerance,
// computes as it does. Each figure to half its last printed digit.
TEST_F(LeastHeel, TypedRunsWithTheTrapezoidOfSoil) {
    const std::string shipped = read_file(std::string(KOB_EXAMPLES_DIR) + "/mur_te/mur_te.kob");
    const double t_min = least_heel(20, 3.0, 0.25, 0.30);
    for (const char* talon : {"0.55", "0.6", "0.5500000001", "0.54999999995"}) {
        const std::string kn = edited(shipped, leaning_stem("20", "1.6", talon));
        const double t = std::stod(talon);
        const double weight = 3.0 * (t + (t - t_min)) / 2.0 * 19.0;
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "TALON " << talon << (tonnes ? ", tonnes" : ", kN"));
            const result r = run(tonnes ? other_units(kn) : kn);
            EXPECT_EQ(r.outcome, run_outcome::ended_without_error) << r.console;
            EXPECT_EQ(r.console.find("Longueur du talon"), std::string::npos) << r.console;
            const double printed = printed_soil_weight(r.folder);
            EXPECT_NEAR(-printed, weight / (tonnes ? 10.0 : 1.0), 0.005 + 1e-9) << r.console;
        }
    }
}

// The recall-only run refuses the heel with the full run's lines; the least
// heel typed passes it.
TEST_F(LeastHeel, RecallOnlyRunRefusesToo) {
    const std::string shipped = read_file(std::string(KOB_EXAMPLES_DIR) + "/mur_te/mur_te.kob");
    const std::string refused = edited(shipped, leaning_stem("20", "1.6", "0.4"));
    const std::string least = edited(shipped, leaning_stem("20", "1.6", "0.55"));
    for (const bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "tonnes" : "kN");
        const result r = run(tonnes ? other_units(refused) : refused, 0);
        EXPECT_EQ(r.outcome, run_outcome::ended_with_error);
        for (const std::string& line : refusal_lines(false, "0.40", "20.00", "0.55"))
            EXPECT_NE(r.console.find(" ERREUR : " + line + "\n"), std::string::npos) << line << "\n" << r.console;
        const result ok = run(tonnes ? other_units(least) : least, 0);
        EXPECT_EQ(ok.outcome, run_outcome::ended_without_error) << ok.console;
    }
}

// Every heel a run prints: each trial's "Longueur de talon testée", and each
// footing a line names ("talon 2.950"): none under the least heel.
std::vector<double> printed_heels(const std::string& console) {
    static const std::regex trial(R"(Longueur de talon testée\s+\(m\) :\s+([0-9.]+))");
    static const std::regex named(R"(talon ([0-9]+\.[0-9]+)[,]? )");
    std::vector<double> heels;
    for (const std::regex* re : {&trial, &named})
        for (std::sregex_iterator it(console.begin(), console.end(), *re), end; it != end; ++it)
            heels.push_back(std::stod((*it)[1].str()));
    return heels;
}

// The wall leaning by 100 %: the least heel is 2.95 m, on a 0.4 m footing
// (Bmax = H + hs = 3.40 m), its typed heel 3.0 m. The TALON search from the
// 0.60 m toe has no footing within Bmax that reaches it, and says so without
// a trial; the SEMELLE search from the smallest toe tries the least heel
// first; under a 100 kPa strip no search holds and the footings at Bmax are
// scanned from the toe 0.01 m to 3.40 - 0.30 - 2.95 = 0.15 m only. Every heel
// printed, tried or named, is at least the least heel.
TEST_F(LeastHeel, SearchesKeepTheirHeelsAtLeastTheLeastHeel) {
    const std::string shipped = read_file(std::string(KOB_EXAMPLES_DIR) + "/mur_te/mur_te.kob");
    std::vector<edit> wall = leaning_stem("100", "0.6", "3.0");
    for (const char* tag : {"SOUSVOILE", "AVANTPATIN", "ARRIERETALON"}) wall.push_back({"SEMELLE", tag, "0.4"});
    wall.push_back({"COTETERRE", "AMONT", "3.4"});
    const double t_min = least_heel(100, 3.0, 0.25, 0.30);
    const struct {
        const char* search;
        const char* strip;  // kPa
        std::string console_has;
    } rows[] = {
        {"TALON", "10.0",
         "KOB/SEMELLE/LONGUEUR/PATIN 0.60 + KOB/VOILE/EPAISSEUR/BAS 0.30 + talon minimal 2.95 = 3.85 m > Bmax = H + "
         "hs = 3.40 m\n"},
        {"SEMELLE", "10.0", "Longueur de talon testée   (m) :   2.95"},
        {"PATIN", "10.0", "Solution retenue : patin "},
        {"SEMELLE", "100.0", "patins de 0.01 à 0.15 m"},
    };
    for (const auto& row : rows) {
        std::vector<edit> edits = wall;
        edits.push_back({"ACCUEIL", "OPTIMISATION", row.search});
        edits.push_back({"SURCHARGE", "DENSITE", row.strip});
        const std::string kn = edited(shipped, edits);
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE(::testing::Message() << row.search << ", strip " << row.strip << (tonnes ? ", tonnes" : ", kN"));
            const result r = run(tonnes ? other_units(kn) : kn);
            const std::vector<double> heels = printed_heels(r.console);
            ASSERT_FALSE(heels.empty()) << r.console;
            EXPECT_GE(*std::min_element(heels.begin(), heels.end()), t_min - 1e-9) << r.console;
            EXPECT_NE(r.console.find(row.console_has), std::string::npos) << r.console;
        }
    }
}

}  // namespace
}  // namespace kob::test_support
