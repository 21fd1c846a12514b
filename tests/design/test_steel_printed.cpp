// The steel notes of two T-walls run end to end, read as printed and
// checked by the independent section calculation, in kN and in tonnes:
// - a wall designed in bending alone (no advanced parameters): its heel
//   carries the tension printed beside its moment;
// - a C60 seismic wall whose design counts the steel in compression: every
//   ultimate combination of its stem base is carried by the printed steel
//   with that steel counted in compression;
// - on every section of both whose printed normal forces are all
//   compressions (or dropped), a face that no moment stretches has no
//   calculated steel.
// Figures are read at print precision (2 decimals): a section is carried
// when its resistance with the printed steel plus half a unit of its last
// digit reaches the printed moment less half a unit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "driver_state.h"
#include "kob_aa_principal.h"
#include "section_check.h"
#include "test_files.h"
#include "unit_systems.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;

std::string utf8_of_latin1(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t bar = line.find('|'); bar != std::string::npos; bar = line.find('|', start)) {
        out.push_back(trimmed(line.substr(start, bar - start)));
        start = bar + 1;
    }
    out.push_back(trimmed(line.substr(start)));
    return out;
}

// One design force row as printed: limit state label, N (0 when the note
// says "flexion simple"), M, and whether the compression was dropped.
struct force_row {
    bool uls = false, accidental = false, simple_bending = false;
    double n = 0.0, m = 0.0;
};

// What the steel note of one design case prints, section by section (1 =
// stem base, 2 toe, 3 heel, then the stem sections).
struct printed_section {
    double thickness = 0.0;
    double as_upstream_lower = 0.0, as_downstream_upper = 0.0;  // adopted, cm2/m
    double calc_upstream_lower = 0.0, calc_downstream_upper = 0.0;
    std::vector<force_row> forces;
};

std::vector<printed_section> read_steel_note(const std::string& path) {
    const std::string text = utf8_of_latin1(read_file(path));
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    std::vector<printed_section> sections;
    std::map<std::string, std::size_t> rank;  // label -> index
    enum class table { none, bars, minimums, forces } in = table::none;
    int force_section = 0;
    for (const std::string& line : lines) {
        if (line.find("Quantité d'acier par section") != std::string::npos) in = table::bars;
        if (line.find("Quantités d'acier minimales") != std::string::npos) in = table::minimums;
        if (line.find("Contraintes maximales aux ELS (") != std::string::npos) in = table::none;
        if (line.find("    Efforts de calcul ") == 0) {
            in = table::forces;
            ++force_section;
        }
        const std::vector<std::string> c = cells(line);
        if (c.size() < 2 || c[0] == "N° Section" || c[0] == "N°" || c[0].empty()) continue;
        if (in == table::bars && c.size() >= 7) {
            rank[c[0]] = sections.size();
            printed_section s;
            s.thickness = std::stod(c[2]);
            s.as_upstream_lower = std::stod(c[5]);
            sections.push_back(s);
        } else if (in == table::bars && rank.contains(c[0])) {
            sections[rank[c[0]]].as_downstream_upper = std::stod(c[1]);
        } else if (in == table::minimums && rank.contains(c[0])) {
            sections[rank[c[0]]].calc_upstream_lower = std::stod(c[1]);
            sections[rank[c[0]]].calc_downstream_upper = std::stod(c[2]);
        } else if (in == table::forces && c.size() == 5 && force_section >= 1 &&
                   static_cast<std::size_t>(force_section) <= sections.size()) {
            force_row r;
            r.uls = c[2].find("ELU") == 0;
            r.accidental = c[2] == "ELU Acc";
            r.simple_bending = c[3] == "flexion simple";
            r.n = r.simple_bending ? 0.0 : std::stod(c[3]);
            r.m = std::stod(c[4]);
            sections[static_cast<std::size_t>(force_section - 1)].forces.push_back(r);
        }
    }
    return sections;
}

struct wall {
    const char* name;
    double fck, fyk;       // MPa
    double c, phi, block;  // m
    bool compressed;
};

// The steel notes of every design case of WALL's data TEXT, run in a
// folder of its own.
std::vector<std::vector<printed_section>> run_wall(const std::string& text, const std::string& name) {
    temp_dir dir;
    const fs::path d = dir.path() / "data";
    fs::create_directories(d / (name + "_NDC_fichiers/svg"));
    write_file((d / (name + ".kob")).string(), text);
    const fs::path saved = fs::current_path();
    fs::current_path(d);
    reset_driver_state();
    testing::internal::CaptureStdout();
    const run_outcome outcome = KOB_AA_EXECUTER(d.string() + "/", name);
    const std::string console = testing::internal::GetCapturedStdout();
    fs::current_path(saved);
    reset_driver_state();
    EXPECT_EQ(outcome, run_outcome::ended_without_error) << console;
    std::vector<std::vector<printed_section>> notes;
    for (const char* suffix : {"", "_Seisme_Asc", "_Seisme_Dsc"}) {
        const fs::path note = d / (name + "_NDC_fichiers") / (name + "_NDC_Aciers" + std::string(suffix) + ".txt");
        if (fs::exists(note)) notes.push_back(read_steel_note(note.string()));
    }
    return notes;
}

const wall bending_alone{"mur_te_flexion_simple", 35.0, 400.0, 0.05, 0.02, 2.5, false};
const wall compressed_c60{"mur_te_c60_aciers_comprimes", 60.0, 400.0, 0.05, 0.02, 1.0, true};

// The least ratio resistance / |M| over the ultimate rows of section i of
// a note, read at print precision; forces in MN once multiplied by to_mn.
double least_uls_margin(const wall& w, const printed_section& s, double to_mn) {
    const double half = 0.005;  // half a unit of the printed figures
    // Amont/Inf is face 10 (upstream of the stem, lower of the footing),
    // which a positive moment stretches; Aval/Sup is face 20.
    rc_section rc{w.block, s.thickness, w.c + w.phi / 2.0, (s.as_upstream_lower + half) * 1e-4 * w.block,
                  (s.as_downstream_upper + half) * 1e-4 * w.block};
    rc.compressed = w.compressed;
    const double q = std::pow((90.0 - w.fck) / 100.0, 4);
    const bool high = w.fck > 50.0;
    double least = 1e30;
    for (const force_row& r : s.forces) {
        if (!r.uls) continue;
        const uls_concrete concrete{w.fck / (r.accidental ? 1.2 : 1.5),
                                    high ? (2.0 + 0.085 * std::pow(w.fck - 50.0, 0.53)) / 1000.0 : 0.002,
                                    high ? (2.6 + 35.0 * q) / 1000.0 : 0.0035, high ? 1.4 + 23.4 * q : 2.0};
        const double m = (std::abs(r.m) - half) * to_mn;
        if (m <= 0.0) continue;
        const double resistance =
            uls_resistance(rc, concrete, w.fyk / (r.accidental ? 1.0 : 1.15), r.n * to_mn, r.m > 0.0 ? m : -m);
        least = std::min(least, resistance / m);
    }
    return least;
}

class SteelAsPrinted : public ::testing::TestWithParam<bool> {
protected:
    // The notes of W in kN, or in tonnes when the parameter says so, and the
    // factor that turns their forces into MN.
    std::vector<std::vector<printed_section>> notes(const wall& w, double& to_mn) {
        std::string text = read_file(std::string(KOB_DESIGN_DATA_DIR) + "/" + w.name + ".kob");
        if (GetParam()) text = other_units(text);
        to_mn = GetParam() ? 0.01 : 0.001;
        return run_wall(text, w.name);
    }
};

// Bending alone keeps the heel's tension: the printed N is a tension, the
// printed steel carries it with its moment, and the stem base, whose
// compression is dropped, says "flexion simple".
TEST_P(SteelAsPrinted, BendingAloneHeelCarriesItsPrintedTension) {
    double to_mn = 0.0;
    const auto all = notes(bending_alone, to_mn);
    ASSERT_EQ(all.size(), 1u);
    const auto& note = all[0];
    ASSERT_GE(note.size(), 3u);
    const printed_section& heel = note[2];
    ASSERT_FALSE(heel.forces.empty());
    for (const force_row& r : heel.forces) {
        EXPECT_FALSE(r.simple_bending);
        EXPECT_LT(r.n, 0.0);
    }
    EXPECT_GE(least_uls_margin(bending_alone, heel, to_mn), 1.0);
    for (const force_row& r : note[0].forces) EXPECT_TRUE(r.simple_bending);
}

// Compressed steel counted: every ultimate combination of the stem base, in
// every design case, carried with the steel counted in compression.
TEST_P(SteelAsPrinted, CompressedSteelStemBaseCarriesEveryCombination) {
    double to_mn = 0.0;
    const auto all = notes(compressed_c60, to_mn);
    ASSERT_EQ(all.size(), 3u);
    for (std::size_t k = 0; k < all.size(); ++k) {
        SCOPED_TRACE("design case " + std::to_string(k + 1));
        ASSERT_FALSE(all[k].empty());
        EXPECT_GE(least_uls_margin(compressed_c60, all[k][0], to_mn), 1.0);
    }
}

// Where every printed normal force is a compression (or dropped), a face
// that no printed moment stretches gets no calculated steel; a positive
// moment stretches the upstream face of the stem and the lower face of the
// footing, both printed under Amont/Inf.
TEST_P(SteelAsPrinted, NoCalculatedSteelOnAFaceNoCombinationStretches) {
    int sections_seen = 0;
    for (const wall* w : {&bending_alone, &compressed_c60}) {
        double to_mn = 0.0;
        const auto all = notes(*w, to_mn);
        for (std::size_t k = 0; k < all.size(); ++k) {
            for (std::size_t i = 0; i < all[k].size(); ++i) {
                SCOPED_TRACE(std::string(w->name) + " case " + std::to_string(k + 1) + " section " +
                             std::to_string(i + 1));
                const printed_section& s = all[k][i];
                bool tension = false, positive = false, negative = false;
                for (const force_row& r : s.forces) {
                    tension = tension || r.n < 0.0;
                    positive = positive || r.m > 0.0;
                    negative = negative || r.m < 0.0;
                }
                if (tension) continue;
                ++sections_seen;
                // Face 10 (Amont/Inf) is stretched by a positive moment.
                if (!positive) {
                    EXPECT_EQ(s.calc_upstream_lower, 0.0);
                }
                if (!negative) {
                    EXPECT_EQ(s.calc_downstream_upper, 0.0);
                }
            }
        }
    }
    EXPECT_GE(sections_seen, 10);
}

// The same walls print the same steel in kN and in tonnes.
TEST(SteelAsPrintedUnits, SameSteelInBothUnitSystems) {
    for (const wall* w : {&bending_alone, &compressed_c60}) {
        SCOPED_TRACE(w->name);
        const std::string text = read_file(std::string(KOB_DESIGN_DATA_DIR) + "/" + w->name + ".kob");
        const auto kn = run_wall(text, w->name);
        const auto t = run_wall(other_units(text), w->name);
        ASSERT_EQ(kn.size(), t.size());
        for (std::size_t k = 0; k < kn.size(); ++k) {
            ASSERT_EQ(kn[k].size(), t[k].size());
            for (std::size_t i = 0; i < kn[k].size(); ++i) {
                SCOPED_TRACE("case " + std::to_string(k + 1) + " section " + std::to_string(i + 1));
                EXPECT_EQ(kn[k][i].as_upstream_lower, t[k][i].as_upstream_lower);
                EXPECT_EQ(kn[k][i].as_downstream_upper, t[k][i].as_downstream_upper);
                EXPECT_EQ(kn[k][i].calc_upstream_lower, t[k][i].calc_upstream_lower);
                EXPECT_EQ(kn[k][i].calc_downstream_upper, t[k][i].calc_downstream_upper);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Units, SteelAsPrinted, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tonnes" : "Kilonewtons"; });

}  // namespace
}  // namespace kob::test_support
