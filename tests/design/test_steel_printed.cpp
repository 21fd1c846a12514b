// The steel notes of two T-walls run end to end, read as printed and
// checked by the independent section calculation, in kN and in tonnes:
// - a wall designed in bending alone (no advanced parameters): its heel
//   carries the tension printed beside its moment;
// - a C60 seismic wall whose design counts the steel in compression: every
//   ultimate combination of its stem base is carried by the printed steel
//   with that steel counted in compression;
// - on every section of both whose printed normal forces are all
//   compressions (or dropped), a face that no moment stretches has no
//   calculated steel;
// - a 2 m wall whose thin stem's least steel passes 0.04 Ac: that stem is
//   named in every note, with the least steel of the rule as it prints.
// Figures are read at print precision (2 decimals): a section is carried
// when its resistance with the printed steel plus half a unit of its last
// digit reaches the printed moment less half a unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "driver_state.h"
#include "kob_aa_principal.h"
#include "kob_executer.h"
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
    std::string limit;  // the limit state as printed
};

// What the steel note of one design case prints, section by section (1 =
// stem base, 2 toe, 3 heel, then the stem sections).
struct printed_section {
    double thickness = 0.0;
    double as_upstream_lower = 0.0, as_downstream_upper = 0.0;  // adopted, cm2/m
    double calc_upstream_lower = 0.0, calc_downstream_upper = 0.0;
    double least_rule = 0.0;  // each face's least steel of the rules, cm2/m
    std::vector<force_row> forces;
};

// The lines of a text note, read from its single bytes as UTF-8.
std::vector<std::string> lines_of(const std::string& path) {
    const std::string text = utf8_of_latin1(read_file(path));
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

std::vector<printed_section> read_steel_note(const std::string& path) {
    const std::vector<std::string> lines = lines_of(path);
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
            if (c.size() >= 6)
                sections[rank[c[0]]].least_rule = std::max({std::stod(c[3]), std::stod(c[4]), std::stod(c[5])});
        } else if (in == table::forces && c.size() == 5 && force_section >= 1 &&
                   static_cast<std::size_t>(force_section) <= sections.size()) {
            force_row r;
            r.uls = c[2].find("ELU") == 0;
            r.accidental = c[2] == "ELU Acc";
            r.limit = c[2];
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

// Runs the data TEXT as NAME.kob in the data folder of DIR, with the
// console captured into CONSOLE.
run_outcome run_in(const temp_dir& dir, const std::string& text, const std::string& name, std::string& console) {
    const fs::path d = dir.path() / "data";
    fs::create_directories(d / (name + "_NDC_fichiers/svg"));
    write_file((d / (name + ".kob")).string(), text);
    const fs::path saved = fs::current_path();
    fs::current_path(d);
    reset_driver_state();
    testing::internal::CaptureStdout();
    const run_outcome outcome = KOB_AA_EXECUTER(d.string() + "/", name);
    console = testing::internal::GetCapturedStdout();
    fs::current_path(saved);
    reset_driver_state();
    return outcome;
}

// The steel notes of every design case of WALL's data TEXT, run in a
// folder of its own.
std::vector<std::vector<printed_section>> run_wall(const std::string& text, const std::string& name) {
    temp_dir dir;
    const fs::path d = dir.path() / "data";
    std::string console;
    const run_outcome outcome = run_in(dir, text, name, console);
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

// ---------------------------------------------------------------------------
// A stem at the limit of what steel can carry: the 8 m wall of
// mur_te_8m_voile.kob, default options (bending alone), its stem thickness,
// bar and concrete varied. Every run ends without error and writes its steel
// note; each section is either named in the unreinforceable table, and then
// the textbook section with the most steel allowed (0.04 Ac) fails its
// governing combination, or it carries every combination with its printed
// steel: the steel at the N it was designed with (0 where a compression was
// dropped), the concrete at the real N. No printed steel passes 0.04 Ac; kN
// and tonnes print the same steel.

// TEXT, a data file, with FROM (which it must hold) replaced by TO.
void put(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

struct limit_wall {
    double fck, phi, e;
};

std::string limit_wall_text(const limit_wall& w) {
    std::string text = read_file(std::string(KOB_DESIGN_DATA_DIR) + "/mur_te_8m_voile.kob");
    char v[32];
    std::snprintf(v, sizeof v, "%.2f", w.e);
    put(text, "<HAUT>0.40</HAUT>", std::string("<HAUT>") + v + "</HAUT>");
    put(text, "<BAS>0.40</BAS>", std::string("<BAS>") + v + "</BAS>");
    std::snprintf(v, sizeof v, "%.3f", w.phi);
    put(text, "<DIAMETREARMATURE>0.016<", std::string("<DIAMETREARMATURE>") + v + "<");
    std::snprintf(v, sizeof v, "%.1f", w.fck);
    put(text, "<FCK>25.0<", std::string("<FCK>") + v + "<");
    return text;
}

// What a run prints beyond the steel tables: the sections named
// unreinforceable (label -> governing row), the real normal force of every
// combination of every section (SLS then ULS, from the sections note), and
// the largest SLS concrete stress per section and limit state.
struct limit_run {
    std::vector<printed_section> steel;
    std::vector<std::string> labels;  // of the bar table, section order
    std::map<std::string, force_row> named;
    std::map<std::string, std::string> named_title;
    std::vector<std::vector<double>> real_n;
    std::map<std::pair<std::string, std::string>, double> sigma_c;  // (label, CARA/FREQ/QPERM)
};

// The real N of every combination of every section, from a sections note:
// section by section, the SLS combinations then the ULS ones.
std::vector<std::vector<double>> real_normal_forces(const std::string& path) {
    std::vector<std::vector<double>> sls, uls, real_n;
    std::vector<std::vector<double>>* table = nullptr;
    for (const std::string& line : lines_of(path)) {
        // Section by section only; the tables by combination follow them.
        if (line.find("    Effort interne à l'ELS") == 0) table = &sls, sls.emplace_back();
        if (line.find("    Effort interne à l'ELU") == 0) table = &uls, uls.emplace_back();
        if (line.find("pour la combi") != std::string::npos) {
            table->pop_back();
            table = nullptr;
        }
        const std::vector<std::string> c = cells(line);
        if (table != nullptr && c.size() == 5 && !c[0].empty() && std::isdigit(static_cast<unsigned char>(c[0][0])))
            table->back().push_back(std::stod(c[2]));
    }
    for (std::size_t i = 0; i < std::max(sls.size(), uls.size()); ++i) {
        std::vector<double> all = i < sls.size() ? sls[i] : std::vector<double>{};
        if (i < uls.size()) all.insert(all.end(), uls[i].begin(), uls[i].end());
        real_n.push_back(all);
    }
    return real_n;
}

limit_run run_limit_wall(const std::string& text, bool& ran) {
    const std::string name = "mur_te_8m_voile";
    temp_dir dir;
    const fs::path d = dir.path() / "data";
    std::string console;
    const run_outcome outcome = run_in(dir, text, name, console);
    ran = outcome == run_outcome::ended_without_error;
    EXPECT_TRUE(ran) << console;
    limit_run out;
    const fs::path folder = d / (name + "_NDC_fichiers");
    const fs::path steel = folder / (name + "_NDC_Aciers.txt");
    EXPECT_TRUE(fs::exists(steel));
    if (!fs::exists(steel)) {
        ran = false;
        return out;
    }
    out.steel = read_steel_note(steel.string());
    bool in_named = false, in_bars = false, in_stress = false;
    std::string stress_label;
    for (const std::string& line : lines_of(steel.string())) {
        if (line.find("Sections non ferraillables et") != std::string::npos) in_named = true;
        if (line.find("Quantité d'acier par section") != std::string::npos) in_bars = true, in_named = false;
        if (line.find("Contraintes maximales aux ELS (") != std::string::npos) in_stress = true, in_bars = false;
        if (line.find("    Efforts de calcul ") == 0) in_stress = false;
        const std::vector<std::string> c = cells(line);
        if (c.size() < 2 || c[0] == "N° Section" || c[0] == "N°") continue;
        if (in_named && c.size() == 5) {
            force_row r;
            r.uls = c[2].find("ELU") == 0;
            r.accidental = c[2] == "ELU Acc";
            r.simple_bending = c[3] == "flexion simple";
            r.n = r.simple_bending ? 0.0 : std::stod(c[3]);
            r.m = std::stod(c[4]);
            r.limit = c[2];
            out.named[c[0]] = r;
            out.named_title[c[0]] = c[1];
        } else if (in_bars && c.size() >= 7 && !c[0].empty()) {
            out.labels.push_back(c[0]);
        } else if (in_stress && c.size() == 6 && (c[1] == "CARA" || c[1] == "FREQ" || c[1] == "QPERM")) {
            if (!c[0].empty()) stress_label = c[0];
            out.sigma_c[{stress_label, c[1]}] = std::max(std::abs(std::stod(c[2])), std::abs(std::stod(c[3])));
        }
    }
    out.real_n = real_normal_forces((folder / (name + "_NDC_Sections.txt")).string());
    return out;
}

struct limit_materials {
    double fck, fyk = 500.0, c = 0.05, phi, block = 1.0;
    double sigma_s1 = 300.0, sigma_w = 300.0;  // fatigue lump sum, 0.3 mm cracks
};

double ec_long_term(double fck) { return 22000.0 * std::pow((fck + 8.0) / 10.0, 0.3) / 3.0; }

uls_concrete uls_law(double fck, bool accidental) { return {fck / (accidental ? 1.2 : 1.5), 0.002, 0.0035, 2.0}; }

// Whether the section RC carries the row (forces in MN, N in compression
// positive): ULS by the parabola-rectangle resistance, SLS by the cracked
// elastic stresses against the caps of its limit state, passed by no more
// than the relative TOLERANCE. The steel is read at N_STEEL, the concrete at
// N_CONCRETE.
bool carries(const rc_section& rc, const limit_materials& w, const force_row& r, bool sls_cara, bool sls_qperm,
             double n_steel, double n_concrete, double m, double tolerance, std::string& why) {
    if (r.uls) {
        const uls_concrete law = uls_law(w.fck, r.accidental);
        const double fyd = w.fyk / (r.accidental ? 1.0 : 1.15);
        for (const double n : {n_steel, n_concrete}) {
            const double resistance = uls_resistance(rc, law, fyd, n, m);
            if (resistance < std::abs(m) * (1.0 - tolerance)) {
                why = "ULS resistance " + std::to_string(resistance) + " < " + std::to_string(std::abs(m)) + " at N " +
                      std::to_string(n);
                return false;
            }
        }
        return true;
    }
    const double ec = ec_long_term(w.fck);
    sls_stresses concrete, steel;
    if (!sls_stresses_of(rc, ec, n_concrete, m, concrete) || !sls_stresses_of(rc, ec, n_steel, m, steel)) {
        why = "no SLS equilibrium";
        return false;
    }
    const double cap_c = sls_cara ? 0.6 * w.fck : (sls_qperm ? 0.45 * w.fck : 1e30);
    const double cap_s = sls_cara ? w.sigma_s1 : (sls_qperm ? 1e30 : w.sigma_w);
    if (concrete.concrete > cap_c * (1.0 + tolerance) || steel.steel < -cap_s * (1.0 + tolerance)) {
        why = "SLS stresses concrete " + std::to_string(concrete.concrete) + " steel " + std::to_string(steel.steel);
        return false;
    }
    return true;
}

class SteelAtTheLimit : public ::testing::TestWithParam<std::pair<double, double>> {};

TEST_P(SteelAtTheLimit, EveryStemThicknessNamedOrCarried) {
    const auto [fck, phi] = GetParam();
    const limit_materials mat{fck, 500.0, 0.05, phi};
    int named = 0, carried = 0;
    for (const double e : {0.30, 0.36, 0.40, 0.42, 0.44, 0.50}) {
        SCOPED_TRACE("fck " + std::to_string(fck) + " phi " + std::to_string(phi) + " e " + std::to_string(e));
        const std::string text = limit_wall_text({fck, phi, e});
        bool ran_kn = false, ran_t = false;
        const limit_run kn = run_limit_wall(text, ran_kn);
        const limit_run t = run_limit_wall(other_units(text), ran_t);
        ASSERT_TRUE(ran_kn && ran_t);
        // The same steel, the same sections named, in both unit systems.
        ASSERT_EQ(kn.steel.size(), t.steel.size());
        for (std::size_t i = 0; i < kn.steel.size(); ++i) {
            EXPECT_EQ(kn.steel[i].as_upstream_lower, t.steel[i].as_upstream_lower);
            EXPECT_EQ(kn.steel[i].as_downstream_upper, t.steel[i].as_downstream_upper);
        }
        ASSERT_EQ(kn.named.size(), t.named.size());
        for (const auto& [label, row] : kn.named) {
            ASSERT_TRUE(t.named.contains(label)) << label;
            EXPECT_EQ(kn.named_title.at(label), t.named_title.at(label));
        }

        ASSERT_EQ(kn.labels.size(), kn.steel.size());
        ASSERT_EQ(kn.real_n.size(), kn.steel.size());
        for (std::size_t i = 0; i < kn.steel.size(); ++i) {
            const std::string& label = kn.labels[i];
            SCOPED_TRACE("section " + label);
            const printed_section& s = kn.steel[i];
            const double b = mat.block, depth = mat.c + mat.phi / 2.0;
            const double bound_cm2 = 0.04 * s.thickness * 1e4;  // both faces, per metre
            const std::vector<double>& real_n = kn.real_n[i];
            ASSERT_EQ(real_n.size(), s.forces.size());
            const bool stem = label != "Base du patin" && label != "Base du talon";
            if (kn.named.contains(label)) {
                ++named;
                EXPECT_EQ(s.as_upstream_lower + s.as_downstream_upper, 0.0);
                // The governing row, found among the section's design forces
                // by its limit state and moment: its real N.
                const force_row& g = kn.named.at(label);
                double n_real = 0.0;
                bool found = false;
                for (std::size_t k = 0; k < s.forces.size() && !found; ++k) {
                    found = s.forces[k].uls == g.uls && s.forces[k].m == g.m;
                    if (found) n_real = real_n[k];
                }
                ASSERT_TRUE(found);
                // The most steel allowed, all of it on the stretched face but
                // the other face's minimum (bars at the largest spacing, 0.1 %
                // of the concrete, 3 cm2/m of skin steel): the governing
                // combination still fails.
                const double spacing = std::min({3.0 * s.thickness, 0.4, 5.0 * depth});
                const double other = std::max({b / spacing * std::numbers::pi * mat.phi * mat.phi / 4.0,
                                               0.001 * b * s.thickness, 3e-4 * b});
                const double stretched = bound_cm2 * 1e-4 * b - other;
                const rc_section rc{b, s.thickness, depth, g.m > 0.0 ? stretched : other,
                                    g.m > 0.0 ? other : stretched};
                const bool cara = g.limit == "ELS Cara", qperm = g.limit == "ELS Q-Perm";
                std::string why;
                EXPECT_FALSE(carries(rc, mat, g, cara, qperm, g.n * 1e-3, n_real * 1e-3, g.m * 1e-3, 0.0, why));
                continue;
            }
            ++carried;
            EXPECT_LE(s.as_upstream_lower + s.as_downstream_upper, bound_cm2 + 0.01);
            const double half = 0.005;
            const rc_section rc{b, s.thickness, depth, (s.as_upstream_lower + half) * 1e-4 * b,
                                (s.as_downstream_upper + half) * 1e-4 * b};
            std::map<std::string, double> sigma_max;
            for (std::size_t k = 0; k < s.forces.size(); ++k) {
                const force_row& r = s.forces[k];
                SCOPED_TRACE("row " + std::to_string(k + 1));
                const double m = (std::abs(r.m) - half) * 1e-3 * (r.m < 0.0 ? -1.0 : 1.0);
                if (std::abs(r.m) <= half) continue;
                std::string why;
                const bool is_cara = !r.uls && r.limit == "ELS Cara";
                const bool is_qperm = !r.uls && r.limit == "ELS Q-Perm";
                EXPECT_TRUE(carries(rc, mat, r, is_cara, is_qperm, r.n * 1e-3, real_n[k] * 1e-3, m, 1e-3, why)) << why;
                if (stem && !r.uls) {
                    sls_stresses st;
                    if (sls_stresses_of(rc, ec_long_term(fck), real_n[k] * 1e-3, r.m * 1e-3, st)) {
                        const std::string key = is_cara ? "CARA" : (is_qperm ? "QPERM" : "FREQ");
                        sigma_max[key] = std::max(sigma_max[key], st.concrete);
                    }
                }
            }
            // The printed SLS concrete stress is that of the real N.
            for (const auto& [key, sigma] : sigma_max) {
                ASSERT_TRUE(kn.sigma_c.contains({label, key})) << key;
                EXPECT_NEAR(kn.sigma_c.at({label, key}), sigma, 0.01 + 2e-3 * sigma) << key;
            }
        }
    }
    // The table crosses the limit: some stems named, the thick ones designed.
    EXPECT_GT(named, 0);
    EXPECT_GT(carried, 0);
}

INSTANTIATE_TEST_SUITE_P(ConcreteAndBar, SteelAtTheLimit,
                         ::testing::Values(std::pair{25.0, 0.016}, std::pair{25.0, 0.025}, std::pair{30.0, 0.016},
                                           std::pair{30.0, 0.025}),
                         [](const auto& info) {
                             return "C" + std::to_string(static_cast<int>(info.param.first)) + "_phi" +
                                    std::to_string(static_cast<int>(info.param.second * 1000.0 + 0.5));
                         });


// ---------------------------------------------------------------------------
// An 8 m stem near its limit in a seismic case (C25, 2.5 m blocks, bending
// alone: designed at N = 0, checked at the real N): a sweep of stem
// thicknesses across the limit. In the descending-earthquake steel note no
// section is printed as designed while its check fails ("non vérifié"), and
// every designed section carries every combination at its real N (sections
// note)
// with its printed steel, by the closed-form parabola-rectangle section
// written here: the compressed fibre at eps_cu2, the block's force
// (1 - eps_c2 / (3 eps_cu2)) fcd b x and its depth from the fibre, the
// stretched steel elastic then at fyd; shortened steel not counted.

// The resisting moment about the centre of a b x h section whose stretched
// line of area AS lies at depth DS, at the normal force N (compression
// positive); -1 when the block over the whole depth cannot reach N.
double closed_form_resistance(double b, double h, double ds, double as, double n, double fcd, double fyd) {
    constexpr double es = 200000.0, eps_cu2 = 0.0035, eps_c2 = 0.002;
    // Rectangle over x (1 - eps_c2/eps_cu2) from the fibre, parabola below.
    const auto block = [&](double x, double& force, double& depth) {
        const double rect = x * (1.0 - eps_c2 / eps_cu2), para = x - rect;
        const double f_rect = fcd * b * rect, f_para = 2.0 / 3.0 * fcd * b * para;
        force = f_rect + f_para;
        depth = (f_rect * rect / 2.0 + f_para * (x - 5.0 / 8.0 * para)) / force;
    };
    const auto axial = [&](double x, double& steel) {
        steel = std::min(es * eps_cu2 * (ds - x) / x, fyd);
        double force = 0.0, depth = 0.0;
        block(x, force, depth);
        return force - as * steel;
    };
    double steel = 0.0;
    if (axial(h, steel) < n) return -1.0;
    double lo = 1e-9 * h, hi = h;
    for (int it = 0; it < 200; ++it) {
        const double x = 0.5 * (lo + hi);
        (axial(x, steel) < n ? lo : hi) = x;
    }
    const double x = 0.5 * (lo + hi);
    axial(x, steel);
    double force = 0.0, depth = 0.0;
    block(x, force, depth);
    return force * (h / 2.0 - depth) + as * steel * (ds - h / 2.0);
}

std::string seismic_limit_text(double e) {
    std::string text = read_file(std::string(KOB_DESIGN_DATA_DIR) + "/mur_te_8m_sismique.kob");
    char v[32];
    std::snprintf(v, sizeof v, "%.3f", e);
    for (const std::string tag : {"HAUT", "BAS"}) {
        const std::string from = "<" + tag + ">0.500</" + tag + ">";
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), "<" + tag + ">" + v + "</" + tag + ">");
    }
    return text;
}

class SeismicStemNearItsLimit : public ::testing::TestWithParam<bool> {};

TEST_P(SeismicStemNearItsLimit, NoUnverifiedSectionAndEveryDesignedOneCarried) {
    const bool tonnes = GetParam();
    const double to_mn = tonnes ? 0.01 : 0.001;
    constexpr double block = 2.5, fck = 25.0, fyk = 500.0, cover = 0.05, phi = 0.016;
    int named = 0, designed = 0;
    double least_margin = 1e30;
    for (const double e : {0.36, 0.38, 0.39, 0.40, 0.41, 0.42}) {
        SCOPED_TRACE("stem " + std::to_string(e) + " m");
        std::string text = seismic_limit_text(e);
        if (tonnes) text = other_units(text);
        temp_dir dir;
        std::string console;
        ASSERT_EQ(run_in(dir, text, "mur", console), run_outcome::ended_without_error) << console;
        const fs::path note = dir.path() / "data/mur_NDC_fichiers/mur_NDC_Aciers_Seisme_Dsc.txt";
        ASSERT_TRUE(fs::exists(note));
        const std::string printed = utf8_of_latin1(read_file(note.string()));
        EXPECT_EQ(printed.find("non vérifié"), std::string::npos);
        EXPECT_EQ(printed.find("dépassée"), std::string::npos);
        const auto sections = read_steel_note(note.string());
        ASSERT_FALSE(sections.empty());
        const auto real_n =
            real_normal_forces((dir.path() / "data/mur_NDC_fichiers/mur_NDC_Sections_Seisme_Dsc.txt").string());
        ASSERT_EQ(real_n.size(), sections.size());
        const printed_section& base = sections[0];
        // Printed to 2 decimals.
        ASSERT_NEAR(base.thickness, e, 0.0051);
        const bool unreinforceable = printed.find("Sections non ferraillables et") != std::string::npos &&
                                     base.as_upstream_lower + base.as_downstream_upper == 0.0;
        if (unreinforceable) {
            ++named;
            continue;
        }
        ++designed;
        for (std::size_t k = 0; k < sections.size(); ++k) {
            const printed_section& s = sections[k];
            // The stem's own thickness, the toe's and heel's as printed.
            const double h = k == 1 || k == 2 ? s.thickness : e;
            ASSERT_EQ(real_n[k].size(), s.forces.size());
            for (std::size_t row = 0; row < s.forces.size(); ++row) {
                const force_row& r = s.forces[row];
                const double n_real = real_n[k][row];
                ASSERT_TRUE(r.uls && r.accidental) << r.limit;
                if (r.m == 0.0) continue;
                // A positive moment stretches face 10, upstream on the stem.
                const double as = (r.m > 0.0 ? s.as_upstream_lower : s.as_downstream_upper) * 1e-4 * block;
                const double resistance = closed_form_resistance(block, h, h - cover - phi / 2.0,
                                                                 as, n_real * to_mn, fck / 1.2, fyk / 1.0);
                const double margin = resistance / (std::abs(r.m) * to_mn);
                least_margin = std::min(least_margin, margin);
                EXPECT_GE(margin, 1.0 - 1e-3) << "N " << n_real << " M " << r.m << " As " << as * 1e4 << " cm2";
            }
        }
    }
    std::printf("seismic stem sweep (%s): %d designed, %d named, least resistance / moment %.4f\n",
                tonnes ? "t" : "kN", designed, named, least_margin);
    // The sweep crosses the limit.
    EXPECT_GT(designed, 0);
    EXPECT_GT(named, 0);
}

INSTANTIATE_TEST_SUITE_P(Units, SeismicStemNearItsLimit, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tonnes" : "Kilonewtons"; });

// ---------------------------------------------------------------------------
// A French-rules keyed wall whose 0.18 m stem base cannot be reinforced,
// steel counted in compression: the combination named is one that fails
// with 0.04 Ac of steel however it is shared between the faces (its SLS
// concrete stress by the cracked elastic section written here, both steel
// lines elastic, a shortened line taking its area out of the concrete), and
// every ultimate combination of the section holds with 0.04 Ac shared
// 70 / 30 (so none of them may be named).

// The compressed-fibre concrete stress and the stretched steel's stress
// (MPa, tension positive) of a cracked b x h section under (N, M), N
// positive in compression; steel elastic in both signs.
std::pair<double, double> cracked_stresses(double b, double h, double dp, double as, double asp, double ec, double n,
                                           double m) {
    constexpr double es = 200000.0;
    const double d = h - dp;
    // Forces of the plane of unit curvature whose neutral axis is at depth x.
    const auto forces = [&](double x, double& nu, double& mu) {
        const double t = std::min(x, h);
        nu = ec * b * (x * t - t * t / 2.0);
        mu = ec * b * (x * t * h / 2.0 - (x + h / 2.0) * t * t / 2.0 + t * t * t / 3.0);
        for (const auto& [a, y] : {std::pair{as, d}, std::pair{asp, dp}}) {
            const double sigma = (es - (x > y ? ec : 0.0)) * (x - y);
            nu += a * sigma;
            mu += a * sigma * (h / 2.0 - y);
        }
    };
    const auto gap = [&](double x) {
        double nu = 0.0, mu = 0.0;
        forces(x, nu, mu);
        return nu * std::abs(m) - mu * n;
    };
    // The neutral axis where N / M of the plane equals the case's.
    double lo = 1e-4 * h, hi = h;
    EXPECT_LT(gap(lo) * gap(hi), 0.0);
    for (int it = 0; it < 200; ++it) {
        const double x = 0.5 * (lo + hi);
        ((gap(x) > 0.0) == (gap(lo) > 0.0) ? lo : hi) = x;
    }
    const double x = 0.5 * (lo + hi);
    double nu = 0.0, mu = 0.0;
    forces(x, nu, mu);
    const double k = std::abs(m) / mu;
    return {ec * k * x, es * k * (d - x)};
}

TEST(FrenchKeyedWall, CombinationNamedFailsAtTheMaximumSteel) {
    for (const bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "t" : "kN");
        std::string text = read_file(std::string(KOB_DESIGN_DATA_DIR) + "/mur_te_beche_francais.kob");
        if (tonnes) text = other_units(text);
        const double to_mn = tonnes ? 0.01 : 0.001;
        temp_dir dir;
        std::string console;
        ASSERT_EQ(run_in(dir, text, "mur", console), run_outcome::ended_without_error) << console;
        const fs::path steel = dir.path() / "data/mur_NDC_fichiers/mur_NDC_Aciers.txt";
        std::vector<std::string> named;
        bool in_named = false;
        for (const std::string& line : lines_of(steel.string())) {
            if (line.find("Sections non ferraillables et") != std::string::npos) in_named = true;
            if (line.find("Motif :") == 0) in_named = false;
            const std::vector<std::string> c = cells(line);
            if (in_named && c.size() == 5 && c[0] != "N° Section") named = c;
        }
        ASSERT_EQ(named.size(), 5u);
        EXPECT_EQ(named[0], "Base du voile");
        EXPECT_EQ(named[1], "FR : ELS Cara Q  1 Rmb_Amont");
        EXPECT_EQ(named[2], "ELS Cara");
        const auto sections = read_steel_note(steel.string());
        ASSERT_FALSE(sections.empty());
        const printed_section& base = sections[0];
        constexpr double b = 1.0, h = 0.18, fck = 25.0, dp = 0.05 + 0.016 / 2.0;
        const double ec = 22000.0 * std::pow((fck + 8.0) / 10.0, 0.3) / 3.0, total = 0.04 * b * h;
        const double n = std::stod(named[3]) * to_mn, m = std::stod(named[4]) * to_mn;
        double least = 1e30;
        for (const double share : {0.5, 0.6, 0.7, 0.8, 0.9, 1.0}) {
            const auto [sigma_c, sigma_s] = cracked_stresses(b, h, dp, share * total, (1.0 - share) * total, ec, n, m);
            // The characteristic caps: 0.6 fck, and 300 MPa for the steel.
            least = std::min(least, std::max(sigma_c / (0.6 * fck), sigma_s / 300.0));
        }
        std::printf("keyed wall (%s): named %s, N %s M %s, least stress / cap at 0.04 Ac %.3f\n", tonnes ? "t" : "kN",
                    named[1].c_str(), named[3].c_str(), named[4].c_str(), least);
        EXPECT_GT(least, 1.0);
        // Every ultimate combination holds at 0.04 Ac, 70 % on the stretched face.
        const uls_concrete concrete{fck / 1.5, 0.002, 0.0035, 2.0};
        int uls_rows = 0;
        for (const force_row& r : base.forces) {
            if (!r.uls) continue;
            ++uls_rows;
            rc_section rc{b, h, dp, (r.m > 0.0 ? 0.7 : 0.3) * total, (r.m > 0.0 ? 0.3 : 0.7) * total};
            rc.compressed = true;
            const double resistance = uls_resistance(rc, concrete, 500.0 / 1.15, r.n * to_mn, r.m * to_mn);
            EXPECT_GT(resistance, std::abs(r.m) * to_mn) << r.limit << " N " << r.n << " M " << r.m;
        }
        EXPECT_GT(uls_rows, 0);
    }
}

// ---------------------------------------------------------------------------
// The C60 seismic wall whose stem base needs about 0.04 Ac with the steel
// counted in compression, at stems 0.30 and 0.33 m, kN and tonnes. In every
// design case no steel note prints As Amont + As Aval above 0.04 Ac, and a
// designed section carries its ultimate rows with its printed steel; each
// section named in a note has its end-of-case line on the console, in the
// log and in the general note; and the combination named fails at 0.04 Ac
// however that steel is shared between the faces (each keeping its least
// steel), for want of equilibrium only if no share gives it one (the
// plastic section, strains unbounded), by the sections written here: the parabola-rectangle of C60 at
// the ultimate state, the cracked elastic section in service, both with the
// shortened steel counted.

// The service stresses of a cracked b x h section whose two steel lines,
// of areas AS (stretched) and ASP (the other), are elastic in both signs, a
// shortened line taking its area out of the concrete, under (N, M), N
// positive in compression (MN, m, MPa): the concrete's at the compressed
// fibre, each line's (compression positive). False without equilibrium.
struct cracked_state {
    double concrete = 0.0, stretched = 0.0, other = 0.0;
};

bool cracked_two_lines(double b, double h, double dp, double as, double asp, double ec, double n, double m,
                       cracked_state& out) {
    constexpr double es = 200000.0;
    const double d = h - dp;
    const auto unit = [&](double x, double& nu, double& mu) {
        const double t = std::min(x, h);
        nu = ec * b * (x * t - t * t / 2.0);
        mu = ec * b * (x * t * h / 2.0 - (x + h / 2.0) * t * t / 2.0 + t * t * t / 3.0);
        for (const auto& [a, y] : {std::pair{as, d}, std::pair{asp, dp}}) {
            const double sigma = (es - (x > y ? ec : 0.0)) * (x - y);
            nu += a * sigma;
            mu += a * sigma * (h / 2.0 - y);
        }
    };
    const double mm = std::abs(m);
    // Scan the neutral axis depth outwards from the compressed fibre for
    // the plane whose N / M is the case's.
    double prev_x = 0.0, prev_f = 0.0;
    for (int k = 0; k <= 4000; ++k) {
        const double x = h * 1e-6 * std::pow(1e10, k / 4000.0);
        double nu = 0.0, mu = 0.0;
        unit(x, nu, mu);
        const double f = nu * mm - mu * n;
        if (k > 0 && mu > 0.0 && (f > 0.0) != (prev_f > 0.0)) {
            double lo = prev_x, hi = x;
            for (int it = 0; it < 200; ++it) {
                const double mid = 0.5 * (lo + hi);
                unit(mid, nu, mu);
                ((nu * mm - mu * n > 0.0) == (prev_f > 0.0) ? lo : hi) = mid;
            }
            const double xr = 0.5 * (lo + hi);
            unit(xr, nu, mu);
            const double kappa = mm / mu;
            out = {ec * kappa * xr, es * kappa * (xr - d), es * kappa * (xr - dp)};
            return true;
        }
        prev_x = x;
        prev_f = f;
    }
    return false;
}

// The most moment of the sign of M that a b x h section carries at the
// normal force N when strains are unbounded: the concrete at fcd over the
// whole compressed depth x, each steel line at +-fyd (a shortened one
// taking its area out of the concrete). Beyond it no plane carries the
// forces: the section has no equilibrium. -infinity when no x reaches N.
double plastic_moment(double b, double h, double dp, double as, double asp, double fcd, double fyd, double n) {
    const auto forces = [&](double x, double& nx, double& mx) {
        nx = fcd * b * x;
        mx = fcd * b * x * (h / 2.0 - x / 2.0);
        for (const auto& [a, y] : {std::pair{as, h - dp}, std::pair{asp, dp}}) {
            // A line on the neutral axis takes the stress that balances N:
            // a steep ramp through it in place of the jump.
            const double r = std::clamp((x - y) / (1e-9 * h), -1.0, 1.0);
            const double sigma = r * fyd - std::max(r, 0.0) * fcd;
            nx += a * sigma;
            mx += a * sigma * (h / 2.0 - y);
        }
    };
    double lo = 0.0, hi = h, nx = 0.0, mx = 0.0;
    forces(lo, nx, mx);
    if (nx > n) return -std::numeric_limits<double>::infinity();
    forces(hi, nx, mx);
    if (nx < n) return -std::numeric_limits<double>::infinity();
    for (int it = 0; it < 200; ++it) {
        const double x = 0.5 * (lo + hi);
        forces(x, nx, mx);
        (nx < n ? lo : hi) = x;
    }
    forces(0.5 * (lo + hi), nx, mx);
    return mx;
}

struct c60_case {
    double e, kh, q;
};

std::string c60_text(const c60_case& w) {
    std::string text = read_file(std::string(KOB_DESIGN_DATA_DIR) + "/mur_te_8m_c60_sismique.kob");
    char v[64];
    std::snprintf(v, sizeof v, "<HAUT>%.3f</HAUT>", w.e);
    put(text, "<HAUT>0.300</HAUT>", v);
    std::snprintf(v, sizeof v, "<BAS>%.3f</BAS>", w.e);
    put(text, "<BAS>0.300</BAS>", v);
    std::snprintf(v, sizeof v, "HORIZONTAL>%.2f<", w.kh);
    put(text, "HORIZONTAL>0.12<", v);
    std::snprintf(v, sizeof v, "VERTICAL>%.2f<", w.kh / 2.0);
    put(text, "VERTICAL>0.06<", v);
    std::snprintf(v, sizeof v, "<DENSITE>%.1f</DENSITE>", w.q);
    put(text, "<DENSITE>15.0</DENSITE>", v);
    return text;
}

// One row of the wall's section of thickness E under 0.04 Ac of a 2.5 m
// block, face 10 taking the share t (0: its least steel, 1: all but the
// other face's least steel). Forces in MN. `figure` is, at the ultimate
// state, the resistance / |M| (the row holds from 1 up), in service the
// largest stress / cap (it holds up to 1); `plastic` the plastic moment /
// |M| (ultimate state only).
struct share_check {
    static constexpr double b = 2.5, fck = 60.0, fyk = 500.0, cover = 0.05, phi = 0.025;
    double e, n, m;
    std::string limit;

    bool uls() const { return limit.find("ELU") == 0; }
    bool accidental() const { return limit == "ELU Acc"; }
    double dp() const { return cover + phi / 2.0; }
    double total() const { return 0.04 * b * e; }
    // Each face keeps its least steel: bars at the largest spacing, 0.1 % Ac.
    double least() const {
        const double spacing = std::min({3.0 * e, 0.4, 5.0 * dp()});
        return std::max(b / spacing * std::numbers::pi * phi * phi / 4.0, 0.001 * b * e);
    }
    double face_10(double t) const { return least() + (total() - 2.0 * least()) * t; }
    double fcd() const { return fck / (accidental() ? 1.2 : 1.5); }
    double fyd() const { return fyk / (accidental() ? 1.0 : 1.15); }

    double figure(double t) const {
        const double a10 = face_10(t), a20 = total() - a10;
        if (uls()) {
            const double q = std::pow((90.0 - fck) / 100.0, 4);
            const uls_concrete concrete{fcd(), (2.0 + 0.085 * std::pow(fck - 50.0, 0.53)) / 1000.0,
                                        (2.6 + 35.0 * q) / 1000.0, 1.4 + 23.4 * q};
            rc_section rc{b, e, dp(), a10, a20};
            rc.compressed = true;
            return uls_resistance(rc, concrete, fyd(), n, m) / std::abs(m);
        }
        const double cap_c = limit == "ELS Cara" ? 0.6 * fck : (limit == "ELS Q-Perm" ? 0.45 * fck : 1e30);
        const double cap_s = limit == "ELS Q-Perm" ? 1e30 : 300.0;  // fatigue lump sum, 0.3 mm cracks
        // A positive moment stretches face 10.
        cracked_state st;
        return cracked_two_lines(b, e, dp(), m > 0.0 ? a10 : a20, m > 0.0 ? a20 : a10, ec_long_term(fck), n, m, st)
                   ? std::max({st.concrete / cap_c, std::abs(st.stretched) / cap_s, std::abs(st.other) / cap_s})
                   : 1e30;
    }
    bool holds(double f) const { return uls() ? f >= 1.0 : f <= 1.0; }
    double plastic(double t) const {
        const double a10 = face_10(t), a20 = total() - a10;
        return plastic_moment(b, e, dp(), m > 0.0 ? a10 : a20, m > 0.0 ? a20 : a10, fcd(), fyd(), n) / std::abs(m);
    }
};

// The best of F over the shares (the largest if `largest`): 100 steps, then
// twice 20 steps around the best found; `at` the share.
template <class F>
double sweep_shares(const F& f, bool largest, double& at) {
    double best = largest ? -1e300 : 1e300, lo = 0.0, hi = 1.0;
    for (const int steps : {100, 20, 20}) {
        for (int k = 0; k <= steps; ++k) {
            const double t = lo + (hi - lo) * k / steps, v = f(t);
            if (largest ? v > best : v < best) {
                best = v;
                at = t;
            }
        }
        const double step = (hi - lo) / steps;
        lo = std::max(0.0, at - step);
        hi = std::min(1.0, at + step);
    }
    return best;
}

TEST(C60WallAtTheMaximumSteel, NoSteelAboveTheMaximumAndTheNamedCombinationFails) {
    const std::vector<c60_case> walls = {{0.30, 0.12, 15.0}, {0.30, 0.12, 30.0}, {0.33, 0.16, 30.0}, {0.28, 0.12, 10.0}};
    const char* case_names[] = {"Cas statique", "Séisme ascendant", "Séisme descendant"};
    int named_rows = 0, conflicts = 0;
    for (const c60_case& w : walls) {
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE("stem " + std::to_string(w.e) + " kh " + std::to_string(w.kh) + " q " +
                         std::to_string(w.q) + (tonnes ? " t" : " kN"));
            std::string text = c60_text(w);
            if (tonnes) text = other_units(text);
            const double to_mn = tonnes ? 0.01 : 0.001;
            // The whole program, which writes the log.
            temp_dir dir;
            const fs::path d = dir.path() / "data";
            fs::create_directories(d);
            write_file((d / "mur.kob").string(), text);
            reset_driver_state();
            testing::internal::CaptureStdout();
            const int status = KOB_EXECUTER({(d / "mur.kob").string(), "fr"}, {.os = "LINUX"});
            const std::string console = testing::internal::GetCapturedStdout();
            reset_driver_state();
            ASSERT_EQ(status, exit_success) << console;
            const auto flat = [](const std::vector<std::string>& lines) {
                std::string all;
                for (const std::string& l : lines) all += l + " ";
                return all;
            };
            const std::string log = flat(lines_of((d / "mur.LOG").string()));
            const std::string general = flat(lines_of((d / "mur_NDC.txt").string()));
            const std::string screen = utf8_of_latin1(console);
            int k = 0;
            for (const char* suffix : {"", "_Seisme_Asc", "_Seisme_Dsc"}) {
                const std::string case_name = case_names[k++];
                SCOPED_TRACE(case_name);
                const fs::path note = d / "mur_NDC_fichiers" / ("mur_NDC_Aciers" + std::string(suffix) + ".txt");
                ASSERT_TRUE(fs::exists(note));
                const std::vector<std::string> lines = lines_of(note.string());
                const auto sections = read_steel_note(note.string());
                ASSERT_FALSE(sections.empty());
                // Designed: within the maximum, every ultimate row carried.
                const wall c60{"", 60.0, 500.0, 0.05, 0.025, 2.5, true};
                for (const printed_section& s : sections) {
                    if (s.as_upstream_lower + s.as_downstream_upper == 0.0) continue;
                    EXPECT_LE(s.as_upstream_lower + s.as_downstream_upper, 0.04 * s.thickness * 1e4 + 0.01);
                    EXPECT_GE(least_uls_margin(c60, s, to_mn), 1.0);
                }
                bool in_named = false;
                for (const std::string& line : lines) {
                    if (line.find("Sections non ferraillables et") != std::string::npos) in_named = true;
                    if (line.find("Motif :") == 0) in_named = false;
                    const std::vector<std::string> c = cells(line);
                    if (!in_named || c.size() != 5 || c[0] == "N° Section") continue;
                    ++named_rows;
                    // Its end-of-case line, wherever the verdicts are written.
                    const bool numbered = std::isdigit(static_cast<unsigned char>(c[0][0])) != 0;
                    const std::string verdict = case_name + ", section non ferraillable : " +
                                                (numbered ? "Section " : "") + c[0] + ", combinaison n° ";
                    const std::string title = "(" + c[1] + ")";
                    std::string reason;
                    for (const std::string* where : {&screen, &log, &general}) {
                        const auto at = where->find(verdict);
                        ASSERT_NE(at, std::string::npos)
                            << verdict << (where == &screen ? " console" : where == &log ? " log" : " general note");
                        const auto after = where->find(title + " : ", at);
                        ASSERT_NE(after, std::string::npos) << title;
                        if (where == &log) reason = where->substr(after + title.size() + 3, 40);
                    }
                    const std::size_t index = numbered ? static_cast<std::size_t>(std::stoi(c[0]) - 1)
                                              : c[0] == "Base du voile" ? 0
                                              : c[0] == "Base du patin" ? 1
                                                                        : 2;
                    ASSERT_LT(index, sections.size());
                    const double e = index == 1 || index == 2 ? sections[index].thickness : w.e;
                    const share_check named{e, std::stod(c[3]) * to_mn, std::stod(c[4]) * to_mn, c[2]};
                    double at = 0.0, plastic_at = 0.0;
                    const double best = sweep_shares([&](double t) { return named.figure(t); }, named.uls(), at);
                    const double plastic =
                        named.uls() ? sweep_shares([&](double t) { return named.plastic(t); }, true, plastic_at) : 1e30;
                    std::printf("C60 wall e %.2f kh %.2f q %.0f (%s), %s: named %s %s N %s M %s, best share %.3f: "
                                "%.4f, plastic %.4g, %s\n",
                                w.e, w.kh, w.q, tonnes ? "t" : "kN", case_name.c_str(), c[1].c_str(), c[2].c_str(),
                                c[3].c_str(), c[4].c_str(), at, best, plastic, reason.c_str());
                    // "No equilibrium" only for a combination that no share
                    // carries even with unbounded strains, and the reverse.
                    if (reason.find("Aucun équilibre") == 0) {
                        EXPECT_LT(plastic, 1.0 + 1e-3) << reason;
                    } else if (named.uls()) {
                        EXPECT_GT(plastic, 1.0 - 1e-3) << reason;
                    }
                    if (!named.holds(best)) continue;
                    // Held at its own best share: the combinations of the
                    // section need shares that exclude each other, and at
                    // every share some row of the section fails.
                    const std::vector<force_row>& rows = sections[index].forces;
                    ASSERT_FALSE(rows.empty());
                    for (int k = 0; k <= 400; ++k) {
                        const double t = k / 400.0;
                        const bool some_fails = std::any_of(rows.begin(), rows.end(), [&](const force_row& r) {
                            if (r.m == 0.0) return false;
                            const share_check row{e, r.n * to_mn, r.m * to_mn, r.limit};
                            return !row.holds(row.figure(t));
                        });
                        EXPECT_TRUE(some_fails) << "every row of " << c[0] << " holds at share " << t;
                    }
                    ++conflicts;
                }
            }
        }
    }
    // The walls cross the limit in some design case, one of them with rows
    // that need shares excluding each other.
    EXPECT_GT(named_rows, 0);
    EXPECT_GT(conflicts, 0);
}

// ---------------------------------------------------------------------------
// The 2 m T-wall of mur_te_2m_voile_mince.kob (32 mm bars, seismic), its
// stem thickness varied under a 21 mm cover, the least that lets two layers
// of these bars fit in 0.11 m. Where the least steel of both faces
// passes 0.04 Ac no note prints a stem section as designed: each is named,
// with its end-of-case line on the console, in the log and in the general
// note, and the reason prints that least steel and the maximum as the rule
// gives them here: per face the most of the bars at the largest spacing
// min(3 e, 0.40 m, 5 (c + phi / 2)), 0.1 % of Ac and the skin steel. Where
// it fits (0.22 m) the stem is designed within the maximum and carries at
// least that steel. kN and tonnes; one English run.

struct thin_stem_case {
    double e, phi, c, skin;  // m, m, m, cm2/m per face
    bool tonnes, english;
};

// Both faces' least steel of a 1 m wide stem section, cm2/m.
double least_steel_both_faces(const thin_stem_case& w) {
    const double spacing = std::min({3.0 * w.e, 0.40, 5.0 * (w.c + w.phi / 2.0)});
    const double bars = std::numbers::pi * w.phi * w.phi / 4.0 / spacing * 1e4;
    return 2.0 * std::max({bars, 0.001 * w.e * 1e4, w.skin});
}

std::string thin_stem_text(const thin_stem_case& w) {
    std::string text = read_file(std::string(KOB_DESIGN_DATA_DIR) + "/mur_te_2m_voile_mince.kob");
    char v[96];
    std::snprintf(v, sizeof v, "<HAUT>%.3f</HAUT>", w.e);
    put(text, "<HAUT>0.100</HAUT>", v);
    std::snprintf(v, sizeof v, "<BAS>%.3f</BAS>", w.e);
    put(text, "<BAS>0.100</BAS>", v);
    std::snprintf(v, sizeof v, "<DIAMETREARMATURE>%.3f</DIAMETREARMATURE>", w.phi);
    put(text, "<DIAMETREARMATURE>0.032</DIAMETREARMATURE>", v);
    std::snprintf(v, sizeof v, "<ENROBAGE>%.4f</ENROBAGE>", w.c);
    put(text, "<ENROBAGE>0.05</ENROBAGE>", v);
    std::snprintf(v, sizeof v, "<PARAMETRESAVANCES><FERRAILLAGEPEAU>%.1f</FERRAILLAGEPEAU></PARAMETRESAVANCES></affaire>",
                  w.skin);
    put(text, "</affaire>", v);
    return w.tonnes ? other_units(text) : text;
}

TEST(ThinStemLeastSteel, NamedWhereTheLeastSteelPassesTheMaximumDesignedWhereItFits) {
    const std::vector<thin_stem_case> walls = {
        {0.11, 0.032, 0.021, 3.0, false, false}, {0.11, 0.032, 0.021, 3.0, true, false},
        {0.12, 0.032, 0.021, 3.0, false, false}, {0.12, 0.032, 0.021, 3.0, true, false},
        {0.22, 0.032, 0.021, 3.0, false, false}, {0.22, 0.032, 0.021, 3.0, true, false},
        {0.11, 0.032, 0.021, 3.0, false, true}};
    const char* case_names[] = {"Cas statique", "Séisme ascendant", "Séisme descendant"};
    const char* stem_labels[] = {"Base du voile", "4", "5"};
    for (const thin_stem_case& w : walls) {
        const double least = least_steel_both_faces(w), maximum = 0.04 * w.e * 1e4;
        const bool named = least > maximum;
        SCOPED_TRACE("stem " + std::to_string(w.e) + (w.tonnes ? " t" : " kN") + (w.english ? " en" : " fr") +
                     ", least " + std::to_string(least) + " maximum " + std::to_string(maximum));
        temp_dir dir;
        const fs::path d = dir.path() / "data";
        fs::create_directories(d);
        write_file((d / "mur.kob").string(), thin_stem_text(w));
        reset_driver_state();
        testing::internal::CaptureStdout();
        const int status = KOB_EXECUTER({(d / "mur.kob").string(), w.english ? "en" : "fr"}, {.os = "LINUX"});
        const std::string screen = utf8_of_latin1(testing::internal::GetCapturedStdout());
        reset_driver_state();
        ASSERT_EQ(status, exit_success) << screen;
        // The general note wraps its lines: read as one text.
        const auto flat = [](const std::vector<std::string>& lines, const char* join) {
            std::string all;
            for (const std::string& l : lines) all += l + join;
            return all;
        };
        const std::string log = flat(lines_of((d / "mur.LOG").string()), "\n");
        const std::string general = flat(lines_of((d / "mur_NDC.txt").string()), " ");
        const std::string lever = w.skin > least_steel_both_faces({w.e, w.phi, w.c, 0.0, false, false}) / 2.0
                                      ? (w.english ? "reduce the skin reinforcement." : "réduisez le ferraillage de peau.")
                                      : (w.english ? "reduce the bar diameter." : "réduisez le diamètre des barres.");
        const std::string reason_head = w.english
                                            ? "The minimum steel exceeds the maximum steel of the section (0.04 Ac) : "
                                            : "L'acier minimal dépasse l'acier maximal de la section (0,04 Ac) : ";
        // The reason's two figures against the closed form, to print precision.
        int reasons = 0;
        for (std::size_t at = log.find(reason_head); at != std::string::npos; at = log.find(reason_head, at + 1)) {
            ++reasons;
            double printed_least = 0.0, printed_max = 0.0;
            ASSERT_EQ(std::sscanf(log.c_str() + at + reason_head.size(), "%lf > %lf", &printed_least, &printed_max), 2);
            EXPECT_NEAR(printed_least, least, 0.005 + 1e-9);
            EXPECT_NEAR(printed_max, maximum, 0.005 + 1e-9);
            const std::string line = log.substr(at, log.find('\n', at) - at);
            EXPECT_NE(line.find(" cm²/m. "), std::string::npos) << line;
            EXPECT_TRUE(line.ends_with(lever)) << line;
        }
        // Three stem sections in each of the three design cases.
        EXPECT_EQ(reasons, named ? 9 : 0) << log;
        if (w.english) continue;
        int k = 0;
        for (const char* suffix : {"", "_Seisme_Asc", "_Seisme_Dsc"}) {
            const std::string case_name = case_names[k++];
            SCOPED_TRACE(case_name);
            const fs::path note = d / "mur_NDC_fichiers" / ("mur_NDC_Aciers" + std::string(suffix) + ".txt");
            ASSERT_TRUE(fs::exists(note));
            const auto sections = read_steel_note(note.string());
            ASSERT_EQ(sections.size(), 5u);
            for (const printed_section& s : sections)
                EXPECT_LE(s.as_upstream_lower + s.as_downstream_upper, 0.04 * s.thickness * 1e4 + 0.01);
            std::vector<std::string> named_rows;
            bool in_named = false;
            for (const std::string& line : lines_of(note.string())) {
                if (line.find("Sections non ferraillables et") != std::string::npos) in_named = true;
                if (line.find("Motif :") != std::string::npos) in_named = false;
                const std::vector<std::string> c = cells(line);
                if (in_named && c.size() == 5 && c[0] != "N° Section") named_rows.push_back(c[0]);
            }
            for (const std::size_t index : {std::size_t{0}, std::size_t{3}, std::size_t{4}}) {
                const printed_section& s = sections[index];
                const std::string label = stem_labels[index == 0 ? 0 : index - 2];
                const bool in_table = std::find(named_rows.begin(), named_rows.end(), label) != named_rows.end();
                EXPECT_EQ(in_table, named) << label;
                if (!named) {
                    // Designed: each face at least its least steel (printed to 2 decimals).
                    EXPECT_GE(s.as_upstream_lower, least / 2.0 - 0.005) << label;
                    EXPECT_GE(s.as_downstream_upper, least / 2.0 - 0.005) << label;
                    continue;
                }
                EXPECT_EQ(s.as_upstream_lower + s.as_downstream_upper, 0.0) << label;
                const std::string verdict = case_name + ", section non ferraillable : " +
                                            (index == 0 ? "" : "Section ") + label + ", combinaison n° ";
                for (const std::string* where : {&screen, &log, &general}) {
                    const auto at = where->find(verdict);
                    ASSERT_NE(at, std::string::npos)
                        << verdict << (where == &screen ? " console" : where == &log ? " log" : " general note");
                    // Up to the next section's line.
                    const auto next = where->find(", section non ferraillable", at + verdict.size());
                    const std::string line = where->substr(at, next == std::string::npos ? next : next - at);
                    EXPECT_NE(line.find(") : " + reason_head), std::string::npos) << line;
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Two layers of bars, each at its cover plus one bar from its face, placed
// in the 2 m wall's stem (5 cm cover): where 2 (c + phi) passes the
// thickness the run is refused at reading, before any case, by the cover,
// the bar, the stem base and its thickness, the largest bar that fits under
// the cover (e / 2 - c, whole millimetres) and the largest cover that fits
// (e / 2 - phi); at the bound itself the stem is designed. French and
// English, kN and tonnes.

struct bars_in_stem {
    double e, phi;
    bool tonnes, english;
    std::vector<std::string> lines;  // empty: designed
};

TEST(BarsInTheStem, RefusedAtReadingWhereTwoLayersDoNotFitDesignedAtTheBound) {
    const std::vector<bars_in_stem> walls = {
        {0.11, 0.012, false, false,
         {"ERREUR : Enrobage trop eleve", "ERREUR : base du voile (KOB/VOILE/EPAISSEUR/BAS) : épaisseur 0.110 m",
          "ERREUR : 2 x (ENROBAGE + DIAMETREARMATURE) = 2 x (0.05 + 0.012) = 0.124 m > 0.110 m",
          "ERREUR : DIAMETREARMATURE au plus 0.110/2 - 0.05 = 0.005 m",
          "ERREUR : ou ENROBAGE au plus 0.110/2 - 0.012 = 0.043 m"}},
        {0.11, 0.012, true, true,
         {"ERROR : Cover is too high", "ERROR : stem base (KOB/VOILE/EPAISSEUR/BAS) : thickness 0.110 m",
          "ERROR : 2 x (ENROBAGE + DIAMETREARMATURE) = 2 x (0.05 + 0.012) = 0.124 m > 0.110 m",
          "ERROR : DIAMETREARMATURE at most 0.110/2 - 0.05 = 0.005 m",
          "ERROR : or ENROBAGE at most 0.110/2 - 0.012 = 0.043 m"}},
        {0.124, 0.012, false, false, {}},
        {0.124, 0.012, true, false, {}},
        {0.12, 0.016, true, false,
         {"ERREUR : Enrobage trop eleve", "ERREUR : base du voile (KOB/VOILE/EPAISSEUR/BAS) : épaisseur 0.120 m",
          "ERREUR : 2 x (ENROBAGE + DIAMETREARMATURE) = 2 x (0.05 + 0.016) = 0.132 m > 0.120 m",
          "ERREUR : DIAMETREARMATURE au plus 0.120/2 - 0.05 = 0.010 m",
          "ERREUR : ou ENROBAGE au plus 0.120/2 - 0.016 = 0.044 m"}},
        {0.132, 0.016, false, false, {}},
    };
    for (const bars_in_stem& w : walls) {
        SCOPED_TRACE("stem " + std::to_string(w.e) + " phi " + std::to_string(w.phi) + (w.tonnes ? " t" : " kN") +
                     (w.english ? " en" : " fr"));
        temp_dir dir;
        const fs::path d = dir.path() / "data";
        fs::create_directories(d);
        write_file((d / "mur.kob").string(), thin_stem_text({w.e, w.phi, 0.05, 3.0, w.tonnes, false}));
        reset_driver_state();
        testing::internal::CaptureStdout();
        const int status = KOB_EXECUTER({(d / "mur.kob").string(), w.english ? "en" : "fr"}, {.os = "LINUX"});
        const std::string screen = utf8_of_latin1(testing::internal::GetCapturedStdout());
        reset_driver_state();
        const fs::path steel = d / "mur_NDC_fichiers/mur_NDC_Aciers.txt";
        if (!w.lines.empty()) {
            EXPECT_NE(status, exit_success);
            std::string expected;
            for (const std::string& line : w.lines) expected += " " + line + "\n";
            EXPECT_NE(screen.find(expected), std::string::npos) << screen;
            const std::string errors = utf8_of_latin1(read_file((d / "mur_NDC_fichiers/mur_ERR.txt").string()));
            for (const std::string& line : w.lines) EXPECT_NE(errors.find(line + "\n"), std::string::npos) << line;
            // Refused before any case: no note at all.
            EXPECT_FALSE(fs::exists(steel));
            continue;
        }
        ASSERT_EQ(status, exit_success) << screen;
        ASSERT_TRUE(fs::exists(steel));
        const auto sections = read_steel_note(steel.string());
        ASSERT_FALSE(sections.empty());
        EXPECT_GT(sections[0].as_upstream_lower, 0.0);
        EXPECT_EQ(utf8_of_latin1(read_file(steel.string())).find("Sections non ferraillables et"), std::string::npos);
    }
}

// ---------------------------------------------------------------------------
// The calculated steel printed is the least that holds: on each face whose
// calculated steel passes the least steel of the rules, the least area that
// still carries every combination of the note, the other face as adopted,
// found by bisection with the independent section check (parabola-rectangle
// at the ultimate state, cracked elastic in service; the steel at the N of
// the design, the concrete at the real N of the sections note; steel counted
// in compression where the wall counts it, whose notes are then checked in
// their seismic, ultimate-only cases). The printed steel is within 3 % of
// that least steel, or of the rules' least steel when that carries them.
// Thin stems of the 2 m wall (12 mm bars, 5 cm cover, 3 cm2/m of skin
// steel) and the 8 m seismic stem of 0.41 m, with and without compressed
// steel.

struct least_case {
    const char* what;
    double e;
    bool eight_metre, compressed, tonnes;
};

std::string least_case_text(const least_case& w) {
    if (!w.eight_metre) return thin_stem_text({w.e, 0.012, 0.05, 3.0, w.tonnes, false});
    std::string text = seismic_limit_text(w.e);
    if (w.compressed) put(text, "</affaire>", "<PARAMETRESAVANCES><ACIERSCOMPRIMES>true</ACIERSCOMPRIMES></PARAMETRESAVANCES></affaire>");
    return w.tonnes ? other_units(text) : text;
}

void PrintTo(const least_case& w, std::ostream* os) { *os << w.what; }

class LeastSteelThatHolds : public ::testing::TestWithParam<least_case> {};

TEST_P(LeastSteelThatHolds, PrintedSteelWithinThreePerCentOfTheLeast) {
    const least_case& w = GetParam();
    const double to_mn = w.tonnes ? 0.01 : 0.001;
    const limit_materials mat{w.eight_metre ? 25.0 : 30.0, 500.0, 0.05, w.eight_metre ? 0.016 : 0.012,
                              w.eight_metre ? 2.5 : 1.0};
    temp_dir dir;
    std::string console;
    ASSERT_EQ(run_in(dir, least_case_text(w), "mur", console), run_outcome::ended_without_error) << console;
    const fs::path folder = dir.path() / "data/mur_NDC_fichiers";
    int faces = 0;
    double worst = 0.0;
    for (const std::string suffix : {"", "_Seisme_Asc", "_Seisme_Dsc"}) {
        // Compressed steel is counted here at the ultimate state only.
        if (w.compressed && suffix.empty()) continue;
        SCOPED_TRACE("note" + suffix);
        const fs::path note = folder / ("mur_NDC_Aciers" + suffix + ".txt");
        ASSERT_TRUE(fs::exists(note));
        const auto sections = read_steel_note(note.string());
        const auto real_n = real_normal_forces((folder / ("mur_NDC_Sections" + suffix + ".txt")).string());
        ASSERT_EQ(real_n.size(), sections.size());
        for (std::size_t k = 0; k < sections.size(); ++k) {
            const printed_section& s = sections[k];
            SCOPED_TRACE("section " + std::to_string(k + 1));
            ASSERT_EQ(real_n[k].size(), s.forces.size());
            const double h = k == 1 || k == 2 ? s.thickness : w.e;
            for (const bool face_10 : {true, false}) {
                const double calc = face_10 ? s.calc_upstream_lower : s.calc_downstream_upper;
                if (calc == 0.0) continue;
                ++faces;
                const double other = face_10 ? s.as_downstream_upper : s.as_upstream_lower;
                // Whether A cm2/m on this face carries every row, to a
                // thousandth: the two models integrate the block apart.
                const auto holds = [&](double a) {
                    rc_section rc{mat.block, h, mat.c + mat.phi / 2.0, (face_10 ? a : other) * 1e-4 * mat.block,
                                  (face_10 ? other : a) * 1e-4 * mat.block};
                    rc.compressed = w.compressed;
                    for (std::size_t row = 0; row < s.forces.size(); ++row) {
                        const force_row& r = s.forces[row];
                        if (r.m == 0.0) continue;
                        std::string why;
                        if (!carries(rc, mat, r, !r.uls && r.limit == "ELS Cara", !r.uls && r.limit == "ELS Q-Perm",
                                     r.n * to_mn, real_n[k][row] * to_mn, r.m * to_mn, 1e-3, why))
                            return false;
                    }
                    return true;
                };
                // The printed steel holds, to print precision.
                const double printed = (face_10 ? s.as_upstream_lower : s.as_downstream_upper) + 0.005;
                ASSERT_TRUE(holds(printed)) << "face " << (face_10 ? 10 : 20) << " " << printed;
                // At or near the rules' least steel nothing more to find.
                if (calc <= 1.03 * s.least_rule + 0.005) continue;
                double lo = 0.0, hi = printed;
                for (int it = 0; it < 24; ++it) {
                    const double mid = 0.5 * (lo + hi);
                    (holds(mid) ? hi : lo) = mid;
                }
                const double reference = std::max(hi, s.least_rule);
                worst = std::max(worst, calc / reference);
                EXPECT_LE(calc, 1.03 * reference + 0.005)
                    << "face " << (face_10 ? 10 : 20) << ": printed " << calc << ", least that holds " << hi
                    << ", least of the rules " << s.least_rule;
            }
        }
    }
    std::printf("%s: %d faces with calculated steel, largest printed / least %.4f\n", w.what, faces,
                worst);
    EXPECT_GT(faces, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, LeastSteelThatHolds,
    ::testing::Values(least_case{"stem_013", 0.13, false, false, false}, least_case{"stem_014", 0.14, false, false, false},
                      least_case{"stem_015", 0.15, false, false, false}, least_case{"stem_018", 0.18, false, false, false},
                      least_case{"stem_014_tonnes", 0.14, false, false, true},
                      least_case{"seismic_041", 0.41, true, false, false},
                      least_case{"seismic_041_compressed", 0.41, true, true, false},
                      least_case{"seismic_041_compressed_tonnes", 0.41, true, true, true}),
    [](const auto& info) { return std::string(info.param.what); });

// ---------------------------------------------------------------------------
// A 3.5 m T-wall whose thin stem (0.16 m, C30, 20 mm bars under 3 cm of
// cover) counts its steel in compression, in bending alone: the steel is
// designed at N = 0, the concrete checked at the real N. Every section of
// the steel note holds the service steel limits (250 MPa characteristic,
// from the fatigue stress; 300 MPa frequent, from 0.3 mm cracks) with its
// printed steel both at N = 0 and at the real N of the sections note, by
// the cracked elastic section of two steel lines solved from its first
// moment (section_check.h). Figures are read at print precision, each
// rounded in the section's favour.

class ThinStemCompressedSteel : public ::testing::TestWithParam<bool> {};

TEST_P(ThinStemCompressedSteel, PrintedSteelHoldsAtZeroAndAtTheRealNormalForce) {
    const bool tonnes = GetParam();
    const double to_mn = tonnes ? 0.01 : 0.001;
    constexpr double fck = 30.0, cover = 0.03, phi = 0.02, block = 1.0;
    const double n_ratio = 200000.0 / ec_long_term(fck);
    std::string text = read_file(std::string(KOB_DESIGN_DATA_DIR) + "/mur_te_voile_mince_aciers_comprimes.kob");
    if (tonnes) text = other_units(text);
    temp_dir dir;
    std::string console;
    ASSERT_EQ(run_in(dir, text, "mur", console), run_outcome::ended_without_error) << console;
    const fs::path folder = dir.path() / "data/mur_NDC_fichiers";
    const auto sections = read_steel_note((folder / "mur_NDC_Aciers.txt").string());
    const auto real_n = real_normal_forces((folder / "mur_NDC_Sections.txt").string());
    ASSERT_EQ(sections.size(), 5u);
    ASSERT_EQ(real_n.size(), sections.size());
    // Half a unit of the printed figures (cm2/m, kN or t).
    const double half = 0.005;
    int rows_at_zero = 0;
    double worst = 0.0;
    for (std::size_t k = 0; k < sections.size(); ++k) {
        const printed_section& s = sections[k];
        SCOPED_TRACE("section " + std::to_string(k + 1));
        ASSERT_EQ(real_n[k].size(), s.forces.size());
        for (std::size_t row = 0; row < s.forces.size(); ++row) {
            const force_row& r = s.forces[row];
            // The steel limits of service: none under the quasi-permanent
            // combinations.
            const double limit = r.limit == "ELS Cara" ? 250.0 : (r.limit == "ELS Freq" ? 300.0 : 0.0);
            if (r.uls || limit == 0.0 || std::abs(r.m) <= half) continue;
            // A positive moment stretches face 10 (Amont/Inf).
            const double a_far = (r.m > 0.0 ? s.as_upstream_lower : s.as_downstream_upper) + half;
            const double a_near = (r.m > 0.0 ? s.as_downstream_upper : s.as_upstream_lower) + half;
            const double m = (std::abs(r.m) - half) * to_mn;
            std::vector<double> normal_forces{(real_n[k][row] + half) * to_mn};
            if (r.simple_bending) {
                normal_forces.push_back(0.0);
                ++rows_at_zero;
            }
            for (const double n : normal_forces) {
                two_line_stresses st;
                ASSERT_TRUE(cracked_first_moment(block, s.thickness, cover + phi / 2.0, a_far * 1e-4 * block,
                                                 a_near * 1e-4 * block, n_ratio, n, m, st))
                    << "row " << row + 1 << " N " << n;
                const double ratio = std::max(st.far, std::abs(st.near)) / limit;
                worst = std::max(worst, ratio);
                EXPECT_LE(ratio, 1.0 + 1e-4) << "row " << row + 1 << " (" << r.limit << ") N " << n / to_mn << " M "
                                              << r.m << ": steel " << st.far << " / " << st.near << " MPa, As "
                                              << a_far << " / " << a_near << " cm2/m";
            }
        }
    }
    std::printf("thin stem, steel in compression (%s): %d rows checked at N = 0, largest steel stress / limit %.4f\n",
                tonnes ? "t" : "kN", rows_at_zero, worst);
    // The stem's compressions were dropped: their rows were checked at both N.
    EXPECT_GE(rows_at_zero, 10);
}

// The table of the largest service stresses prints, in bending alone, each
// steel line at the N it was set by: its stress of larger size at N = 0 and
// at the real N (the stretched line at N = 0, the shortened one at the real
// N), and the concrete at the real N alone. Each printed figure is the
// largest of its section and kind of combination, recomputed from the
// printed steel and forces by the cracked section; the table's signs:
// tension negative.
TEST_P(ThinStemCompressedSteel, StressTablePrintsTheStressesTheSteelIsSetBy) {
    const bool tonnes = GetParam();
    const double to_mn = tonnes ? 0.01 : 0.001;
    constexpr double fck = 30.0, cover = 0.03, phi = 0.02, block = 1.0, steel_limit = 250.0;
    const double n_ratio = 200000.0 / ec_long_term(fck);
    std::string text = read_file(std::string(KOB_DESIGN_DATA_DIR) + "/mur_te_voile_mince_aciers_comprimes.kob");
    if (tonnes) text = other_units(text);
    temp_dir dir;
    std::string console;
    ASSERT_EQ(run_in(dir, text, "mur", console), run_outcome::ended_without_error) << console;
    const fs::path folder = dir.path() / "data/mur_NDC_fichiers";
    const fs::path note = folder / "mur_NDC_Aciers.txt";
    const auto sections = read_steel_note(note.string());
    const auto real_n = real_normal_forces((folder / "mur_NDC_Sections.txt").string());
    ASSERT_EQ(real_n.size(), sections.size());

    // Printed: section rank, kind -> concrete Aval/Sup, Amont/Inf, steel
    // Aval/Sup, Amont/Inf.
    std::map<std::pair<std::size_t, std::string>, std::array<double, 4>> printed;
    bool in_table = false;
    std::size_t rank = 0;
    for (const std::string& line : lines_of(note.string())) {
        if (line.find("Contraintes maximales aux ELS (") != std::string::npos) in_table = true;
        if (line.find("    Efforts de calcul ") == 0) in_table = false;
        const std::vector<std::string> c = cells(line);
        if (!in_table || c.size() != 6 || (c[1] != "CARA" && c[1] != "FREQ" && c[1] != "QPERM")) continue;
        if (!c[0].empty()) ++rank;
        printed[{rank - 1, c[1]}] = {std::stod(c[2]), std::stod(c[3]), std::stod(c[4]), std::stod(c[5])};
    }
    ASSERT_EQ(printed.size(), 3 * sections.size());

    const std::map<std::string, std::string> kind = {
        {"ELS Cara", "CARA"}, {"ELS Freq", "FREQ"}, {"ELS Q-Perm", "QPERM"}};
    const auto larger = [](double a, double b) { return std::abs(b) > std::abs(a) ? b : a; };
    int rows_at_zero = 0;
    double worst = 0.0;
    for (std::size_t k = 0; k < sections.size(); ++k) {
        const printed_section& s = sections[k];
        std::map<std::string, std::array<double, 4>> reference;
        for (std::size_t row = 0; row < s.forces.size(); ++row) {
            const force_row& r = s.forces[row];
            if (r.uls) continue;
            ASSERT_TRUE(kind.contains(r.limit)) << r.limit;
            std::array<double, 4>& ref = reference[kind.at(r.limit)];
            if (r.m == 0.0) continue;
            // A positive moment stretches face 10 (Amont/Inf), the far line.
            const bool face_10 = r.m > 0.0;
            const double a_far = (face_10 ? s.as_upstream_lower : s.as_downstream_upper) * 1e-4 * block;
            const double a_near = (face_10 ? s.as_downstream_upper : s.as_upstream_lower) * 1e-4 * block;
            const double d = cover + phi / 2.0, h = s.thickness;
            const auto at = [&](double n, double& concrete, double& far, double& near) {
                two_line_stresses st;
                ASSERT_TRUE(cracked_first_moment(block, h, d, a_far, a_near, n_ratio, n * to_mn,
                                                 std::abs(r.m) * to_mn, st));
                // The fibre's stress from the two lines' (linear strain).
                const double slope = (st.far - st.near) / (n_ratio * (h - 2.0 * d));
                concrete = slope * (h - d) - st.far / n_ratio;
                far = -st.far;  // printed tension negative
                near = -st.near;
            };
            double concrete = 0.0, far = 0.0, near = 0.0;
            at(real_n[k][row], concrete, far, near);
            if (r.simple_bending) {
                ++rows_at_zero;
                double c0 = 0.0, far0 = 0.0, near0 = 0.0;
                at(0.0, c0, far0, near0);
                far = larger(far, far0);
                near = larger(near, near0);
            }
            ref[face_10 ? 0 : 1] = larger(ref[face_10 ? 0 : 1], concrete);
            ref[face_10 ? 3 : 2] = larger(ref[face_10 ? 3 : 2], far);
            ref[face_10 ? 2 : 3] = larger(ref[face_10 ? 2 : 3], near);
        }
        for (const auto& [type, ref] : reference) {
            SCOPED_TRACE("section " + std::to_string(k + 1) + " " + type);
            const std::array<double, 4>& p = printed.at({k, type});
            // The printed steel and forces are rounded to 0.01.
            for (std::size_t col = 0; col < 4; ++col) {
                EXPECT_NEAR(p[col], ref[col], 2e-3 * steel_limit) << "column " << col + 1;
                worst = std::max(worst, std::abs(p[col] - ref[col]));
            }
        }
    }
    std::printf("thin stem stress table (%s): largest gap to the cracked section %.4f MPa\n", tonnes ? "t" : "kN",
                worst);
    EXPECT_GE(rows_at_zero, 10);
    // The stem base's stretched steel is set at its limit at N = 0.
    EXPECT_NEAR(printed.at({0, "CARA"})[3], -steel_limit, 2e-4 * steel_limit);
}

INSTANTIATE_TEST_SUITE_P(Units, ThinStemCompressedSteel, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tonnes" : "Kilonewtons"; });

}  // namespace
}  // namespace kob::test_support
