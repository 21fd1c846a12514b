// Whole runs with a strip ending near the end of the backfill. Within the
// resolution of the thrust engine (1e-4 m), on either side, the strip ends at
// the backfill's end and its load goes on beyond it, so the notes and the
// recall are those of the end typed exactly: a strip stopping a hair short
// would drop the load beyond the end, on a 3 m backfill of mur_te a quarter
// of the upstream thrust. Short of it by up to 0.01 m the strip is computed
// as typed, and a line on the console, in the log and in the recall says
// that the backfill beyond it is unloaded. Every run is made in both unit
// systems.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "driver_state.h"
#include "kob_executer.h"
#include "test_files.h"
#include "unit_systems.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;

const std::string examples = KOB_EXAMPLES_DIR;

std::string figure(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

struct segment {
    double length, height;
};

// A segment's figures as a user types them in full.
std::string typed(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", v);
    return text;
}

// The shipped EXAMPLE on the backfill SEGMENTS under its first loading alone,
// that loading's first strip alone, of 50 kN/m2 (5 t/m2) from 1 m to END; an
// empty END: no upstream loading. DRY: without its water table.
std::string example(const std::string& name, const std::vector<segment>& segments, const std::string& end,
                    bool other_system, bool dry = false) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((examples + "/" + name + "/" + name + ".kob").c_str()));
    pugi::xml_node affaire = doc.child("affaire");
    if (dry) affaire.child("SOLS").remove_child("COTEEAU");
    pugi::xml_node backfill = affaire.child("SOLS").child("GEOMETRIEREMBLAIAMONT");
    while (backfill.child("SEGMENTREMBLAI")) backfill.remove_child("SEGMENTREMBLAI");
    for (const segment& s : segments) {
        pugi::xml_node n = backfill.append_child("SEGMENTREMBLAI");
        n.append_child("LONGUEUR").text().set(typed(s.length).c_str());
        n.append_child("HAUTEUR").text().set(typed(s.height).c_str());
    }
    pugi::xml_node loadings = affaire.child("CHARGEMENTS");
    pugi::xml_node loading = loadings.child("REMBLAIAMONT");
    if (end.empty()) {
        while (loadings.child("REMBLAIAMONT")) loadings.remove_child("REMBLAIAMONT");
        std::ostringstream out;
        doc.save(out);
        return other_system ? other_units(out.str()) : out.str();
    }
    while (loading.next_sibling("REMBLAIAMONT")) loadings.remove_child(loading.next_sibling("REMBLAIAMONT"));
    pugi::xml_node strip = loading.child("SURCHARGE");
    while (strip.next_sibling("SURCHARGE")) loading.remove_child(strip.next_sibling("SURCHARGE"));
    strip.child("ABSCISSEDEBUT").text().set("1.0");
    strip.child("ABSCISSEFIN").text().set(end.c_str());
    strip.child("DENSITE").text().set(in_tonnes(doc) ? "5.0" : "50.0");
    std::ostringstream out;
    doc.save(out);
    return other_system ? other_units(out.str()) : out.str();
}

struct run_result {
    int status = -1;
    std::string log, recall;
    std::string notes;  // the partial notes, one after the other
};

class StripToBackfillEnd : public driver_run<> {
protected:
    run_result run(const std::string& folder, const std::string& data, const std::string& language = "fr") {
        const fs::path d = dir_.path() / folder;
        fs::create_directories(d);
        write_file((d / "mur.kob").string(), data);
        run_result r;
        testing::internal::CaptureStdout();
        r.status = KOB_EXECUTER({(d / "mur.kob").string(), language}, {.os = "LINUX"});
        testing::internal::GetCapturedStdout();
        reset_driver_state();
        r.log = read_file((d / "mur.LOG").string());
        const fs::path notes = d / "mur_NDC_fichiers";
        r.recall = read_file((notes / "mur_RAP.txt").string());
        for (const char* n : {"Efforts", "Criteres", "Sections", "Aciers"})
            for (const char* c : {"", "_Seisme_Asc", "_Seisme_Dsc"})
                if (fs::exists(notes / ("mur_NDC_" + std::string(n) + c + ".txt")))
                    r.notes += read_file((notes / ("mur_NDC_" + std::string(n) + c + ".txt")).string());
        return r;
    }

    // Every end L + f 1e-4, L the backfill's length, gives the run of the
    // end typed L, in the example's units and in the other system. An end
    // 0.005 m short is computed as typed, with the line; 0.02 m short, as
    // typed without it.
    void expect_ends_at_the_end(const std::string& name, const std::vector<segment>& segments) {
        double length = 0.0;
        for (const segment& s : segments) length += s.length;
        for (const bool other : {false, true}) {
            const std::string base = name + "_" + figure(length) + (other ? "_other_units" : "");
            const run_result exact = run(base, example(name, segments, figure(length), other));
            ASSERT_EQ(exact.status, 0) << exact.log;
            ASSERT_FALSE(exact.notes.empty());
            EXPECT_EQ(exact.log.find("ABSCISSEFIN"), std::string::npos) << exact.log;
            for (const double f : {-0.9, -0.5, 0.5, 0.9}) {
                const std::string end = figure(length + f * 1e-4);
                SCOPED_TRACE(base + ", end " + end);
                ASSERT_NE(end, figure(length));
                const run_result near = run(base + "_" + end, example(name, segments, end, other));
                ASSERT_EQ(near.status, 0) << near.log;
                EXPECT_EQ(near.notes, exact.notes);
                EXPECT_EQ(near.recall, exact.recall);
            }
            const std::string said = "remblai non charg\xe9 au-del\xe0 de la surcharge ; ABSCISSEFIN ";
            const run_result short_end = run(base + "_short", example(name, segments, figure(length - 0.005), other));
            ASSERT_EQ(short_end.status, 0) << short_end.log;
            SCOPED_TRACE(base + ", end 0.005 m short");
            // Up to 3 m the wedges reach beyond the end, and the load beyond counts.
            if (length <= 3.0) {
                EXPECT_TRUE(short_end.notes != exact.notes);
            }
            EXPECT_NE(short_end.log.find("chargement 1, surcharge 1, ABSCISSEFIN : " + figure(length - 0.005)),
                      std::string::npos)
                << short_end.log;
            EXPECT_NE(short_end.log.find(said), std::string::npos) << short_end.log;
            EXPECT_NE(short_end.recall.find(said), std::string::npos);
            const run_result far_end = run(base + "_far", example(name, segments, figure(length - 0.02), other));
            ASSERT_EQ(far_end.status, 0) << far_end.log;
            EXPECT_EQ(far_end.log.find("la prolonge sans fin"), std::string::npos) << far_end.log;
        }
    }

private:
    temp_dir dir_;
};

using LongSlopeEnd = StripToBackfillEnd;

TEST_F(StripToBackfillEnd, TWallOnOneFlatSegment) {
    for (const double length : {1.5, 2.0, 3.0, 5.0}) expect_ends_at_the_end("mur_te", {{length, 0.0}});
}

// A backfill of two segments, whose length is their sum, in the static and
// the seismic cases; and a gravity wall, whose strip runs from its back.
TEST_F(StripToBackfillEnd, SeismicTWallAndGravityWall) {
    expect_ends_at_the_end("mur_te_sismique", {{1.2, 0.24}, {1.8, 0.0}});
    expect_ends_at_the_end("mur_poids_francais", {{3.0, 0.0}});
}

// A 1 km backfill rising at 15 degrees. A strip end or a vertex a few
// millimetres before its end left a last piece that the engine's grid
// (2^-30 m on coordinates of 1 km) turned by up to 3.6e-5 degree, and the
// surface without end with it: a slip line from the facing's top met the
// surface kilometres out, and the run stopped on thrusts of 1e-8 kN. Each
// run prints the notes of the slope without the cut, in both unit systems,
// static and seismic (the seismic example without its water table, whose
// limit slope is below 15 degrees).
TEST_F(LongSlopeEnd, AStripEndOrAVertexMillimetresBeforeTheEndComputesAsTheSlope) {
    const double rise = 267.9491924;  // 1000 tan 15
    for (const bool other : {false, true}) {
        SCOPED_TRACE(other ? "other units" : "example's units");
        const std::string units = other ? "_other_units" : "";
        for (const std::string name : {"mur_te", "mur_te_sismique"}) {
            const bool dry = name == "mur_te_sismique";
            const run_result to_end = run(name + "_to_end" + units, example(name, {{1000.0, rise}}, "1000", other, dry));
            ASSERT_EQ(to_end.status, 0) << to_end.log;
            ASSERT_FALSE(to_end.notes.empty());
            for (const std::string end : {"999.997", "999.995", "999.99"}) {
                SCOPED_TRACE(name + ", strip to " + end);
                const run_result cut = run(name + "_" + end + units, example(name, {{1000.0, rise}}, end, other, dry));
                ASSERT_EQ(cut.status, 0) << cut.log;
                EXPECT_EQ(cut.notes, to_end.notes);
            }
        }
        // Two collinear segments, 999.997 m and 0.003 m, unloaded: the one segment's notes.
        const run_result one = run("one" + units, example("mur_te", {{1000.0, rise}}, "", other));
        ASSERT_EQ(one.status, 0) << one.log;
        const run_result two =
            run("two" + units, example("mur_te", {{999.997, 267.9483885524}, {0.003, 0.0008038476}}, "", other));
        ASSERT_EQ(two.status, 0) << two.log;
        EXPECT_EQ(two.notes, one.notes);
        // The last segment typed 1e-5 degree steeper, over 3 m: a line a hair
        // off the surface for kilometres carries a wedge of no weight, whose
        // thrust and bound are numerical zeros.
        const double steeper = 3.0 * std::tan((15.0 + 1e-5) * std::numbers::pi / 180.0);
        const run_result kinked =
            run("kinked" + units, example("mur_te", {{997.0, 997.0 * rise / 1000.0}, {3.0, steeper}}, "", other));
        ASSERT_EQ(kinked.status, 0) << kinked.log;
        EXPECT_EQ(kinked.notes, one.notes);
    }
}

}  // namespace
}  // namespace kob::test_support

namespace kob::test_support {
namespace {

// A long slope whose last piece is a hair steeper: the surface without end
// then rises ever further above the slope's own line, and the slip lines
// that meet it kilometres out carry thrusts and bounds that are numerical
// zeros. The run prints the notes of the straight slope, in both unit
// systems: the stop "trop de pas le long du remblai" it once met, walking
// the last piece for ever, is gone.
TEST_F(LongSlopeEnd, ALastPieceAHairSteeperThanALongSlopeComputesAsTheSlope) {
    const double t15 = std::tan(15.0 * std::numbers::pi / 180.0);
    const struct {
        const char* file;
        double length;
    } cases[] = {
        {"talus_long_coude", 10000.0},         // 3 mm 0.01 degree steeper
        {"talus_tres_long_coude", 99990.0},    // 3 m 6.3e-5 degree steeper
    };
    for (const auto& c : cases) {
        const std::string kinked = read_file(std::string(KOB_TEST_DATA_DIR) + "/" + c.file + ".kob");
        ASSERT_FALSE(kinked.empty()) << c.file;
        const std::size_t from = kinked.find("<GEOMETRIEREMBLAIAMONT>");
        const std::size_t to = kinked.find("</GEOMETRIEREMBLAIAMONT>");
        ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
        const std::string straight = kinked.substr(0, from) + "<GEOMETRIEREMBLAIAMONT><SEGMENTREMBLAI><LONGUEUR>" +
                                     typed(c.length) + "</LONGUEUR><HAUTEUR>" + typed(c.length * t15) +
                                     "</HAUTEUR></SEGMENTREMBLAI>" + kinked.substr(to);
        for (const bool other : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + (other ? ", other units" : ""));
            const std::string units = other ? "_other_units" : "";
            const run_result slope = run(c.file + std::string("_straight") + units,
                                         other ? other_units(straight) : straight);
            ASSERT_EQ(slope.status, 0) << slope.log;
            ASSERT_FALSE(slope.notes.empty());
            const run_result run_kinked = run(c.file + units, other ? other_units(kinked) : kinked);
            ASSERT_EQ(run_kinked.status, 0) << run_kinked.log;
            EXPECT_EQ(run_kinked.notes, slope.notes);
        }
    }
}

}  // namespace
}  // namespace kob::test_support

namespace kob::test_support {
namespace {

// The shipped mur_te, its strip as shipped, on the backfill SEGMENTS.
std::string mur_te_on(const std::vector<segment>& segments) {
    const std::string text = read_file(examples + "/mur_te/mur_te.kob");
    const std::size_t from = text.find("<GEOMETRIEREMBLAIAMONT>");
    const std::size_t to = text.find("</GEOMETRIEREMBLAIAMONT>");
    if (from == std::string::npos || to == std::string::npos) return "";
    std::string backfill = "<GEOMETRIEREMBLAIAMONT>";
    for (const segment& s : segments)
        backfill += "<SEGMENTREMBLAI><LONGUEUR>" + typed(s.length) + "</LONGUEUR><HAUTEUR>" + typed(s.height) +
                    "</HAUTEUR></SEGMENTREMBLAI>";
    return text.substr(0, from) + backfill + text.substr(to);
}

// The horizontal force, vertical force and moment about A of the first
// service combination of the upstream earth thrust that NOTES print (French
// or English); empty when not found.
std::vector<double> thrust_at_service(const std::string& notes) {
    const bool french = notes.find("Pouss\xe9" "e du sol amont \xe0 l'ELS") != std::string::npos;
    std::size_t at = notes.find(french ? "Pouss\xe9" "e du sol amont \xe0 l'ELS" : "SLS upstream active earth pressure");
    if (at != std::string::npos) at = notes.find(french ? "ELS G |" : "SLS G |", at);
    if (at == std::string::npos) return {};
    std::istringstream row(notes.substr(at + 7, notes.find('\n', at) - at - 7));
    std::vector<double> figures;
    for (std::string cell; figures.size() < 3 && std::getline(row, cell, '|');) figures.push_back(std::stod(cell));
    return figures;
}

// A slope kilometres long whose last 3 m are a hair steeper: from the facing
// points just under the top (above the line of the surface without end) that
// last piece and the surface beyond lie behind the vertex before them, and
// every line to them leaves the soil before its end, its wedge's area through
// zero and its bound about 0 kN. Such lines are no slip lines: the wall
// computes as on the straight slope, whose notes it prints, in kN and in
// tonnes (the tonne run printing the kN figures / 10), and in English. The
// runs stopped on "Ligne de glissement parement-remblai instable", lines
// reaching hundreds of kilometres out.
TEST_F(LongSlopeEnd, ALastPieceBehindTheVertexBeforeItComputesAsTheStraightSlope) {
    const struct {
        double slope, length, steeper;  // deg, m (in all, the last 3 m included), deg
        const char* language;
    } cases[] = {
        {15.0, 10000.0, 6.3e-7, "fr"}, {15.0, 10000.0, 6.3e-6, "en"}, {0.0, 99990.0, 6.3e-5, "fr"},
        {20.0, 99990.0, 6.3e-5, "fr"}, {15.0, 99997.0, 6.3e-5, "fr"},
    };
    const auto tan_deg = [](double d) { return std::tan(d * std::numbers::pi / 180.0); };
    for (const auto& c : cases) {
        const std::string name = "slope_" + figure(c.slope) + "_" + figure(c.length) + "_" + figure(c.steeper);
        const double first = c.length - 3.0;
        const std::string straight = mur_te_on({{c.length, c.length * tan_deg(c.slope)}});
        const std::string kinked =
            mur_te_on({{first, first * tan_deg(c.slope)}, {3.0, 3.0 * tan_deg(c.slope + c.steeper)}});
        ASSERT_FALSE(straight.empty());
        std::vector<double> figures[2];  // kN, tonnes
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE(name + (tonnes ? ", in tonnes" : ", in kN") + ", " + c.language);
            const std::string units = tonnes ? "_t" : "";
            const run_result slope =
                run(name + "_straight" + units, tonnes ? other_units(straight) : straight, c.language);
            ASSERT_EQ(slope.status, 0) << slope.log;
            ASSERT_FALSE(slope.notes.empty());
            const run_result run_kinked = run(name + units, tonnes ? other_units(kinked) : kinked, c.language);
            ASSERT_EQ(run_kinked.status, 0) << run_kinked.log;
            EXPECT_EQ(run_kinked.notes, slope.notes);
            // The tonnes print the kN figures / 10, to their last decimal.
            figures[tonnes] = thrust_at_service(run_kinked.notes);
            ASSERT_EQ(figures[tonnes].size(), 3u);
        }
        for (std::size_t f = 0; f < 3; ++f) EXPECT_NEAR(figures[1][f] * 10.0, figures[0][f], 0.055) << f;
    }
}

}  // namespace
}  // namespace kob::test_support

namespace kob::test_support {
namespace {

// The gravity wall mur_poids_minimal on a slope of 99,987 m rising at about
// 15 degrees whose last 3 m are 1.2e-3 degree steeper, the two typed so that,
// in the engine's coordinates (on their grid, 2^-23 m here), the line of the
// last piece passes 8.7e-14 of its length under the facing's point at
// 1.995 m: that point sits on the line within the rounding. A slip line from
// it to the surface without end meets that surface no steeper than the
// surface itself and carries no thrust; it is no slip line, and the wall
// computes as on the straight slope (the first segment carried on for the
// last 3 m), in kN, in tonnes and in English. Kept, such lines reached
// hundreds of kilometres out.
TEST_F(LongSlopeEnd, AFacingPointOnTheLineOfTheLastPieceComputesAsTheStraightSlope) {
    const segment first{99987.0000025034, 26791.4341663737};
    const std::vector<segment> kinked = {first, {3.0, 0.803909439335434}};
    const double length = first.length + 3.0;
    const std::vector<segment> straight = {{length, first.height * length / first.length}};
    for (const auto& [tonnes, language] : {std::pair{false, "fr"}, std::pair{true, "fr"}, std::pair{false, "en"}}) {
        SCOPED_TRACE(std::string(tonnes ? "tonnes, " : "kN, ") + language);
        const std::string units = std::string(tonnes ? "_t_" : "_kn_") + language;
        const run_result slope =
            run("straight" + units, example("mur_poids_minimal", straight, "", tonnes), language);
        ASSERT_EQ(slope.status, 0) << slope.log;
        ASSERT_FALSE(slope.notes.empty());
        const run_result run_kinked =
            run("kinked" + units, example("mur_poids_minimal", kinked, "", tonnes), language);
        ASSERT_EQ(run_kinked.status, 0) << run_kinked.log;
        EXPECT_EQ(run_kinked.notes, slope.notes);
    }
}

}  // namespace
}  // namespace kob::test_support

namespace kob::test_support {
namespace {

// mur_te under phi 32, its backfill a valley falling at VALLEY degrees from
// the stem, then a slope at SLOPE degrees to its end, LENGTH m from the stem,
// whose line passes GAP m under the wall's foot (the heel's back corner, 1.9
// m behind the stem's head and 4.5 m under it); its strip of 10 kN/m2 (1
// t/m2) from 0.5 m to the end, leaning 0.5 degree towards the wall.
std::string slope_under_leaning_strip(double valley, double slope, double length, double gap, bool tonnes) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((examples + "/mur_te/mur_te.kob").c_str()));
    pugi::xml_node sols = doc.child("affaire").child("SOLS");
    sols.child("CARAREMBLAIS").child("PHI").text().set("32.0");
    const auto tan_deg = [](double d) { return std::tan(d * std::numbers::pi / 180.0); };
    const double down = tan_deg(valley), up = tan_deg(slope);
    const double bottom = (4.5 + gap + 1.9 * up) / (down + up);
    pugi::xml_node backfill = sols.child("GEOMETRIEREMBLAIAMONT");
    backfill.remove_child("SEGMENTREMBLAI");
    for (const segment& s : {segment{bottom, -bottom * down}, segment{length - bottom, (length - bottom) * up}}) {
        pugi::xml_node n = backfill.append_child("SEGMENTREMBLAI");
        n.append_child("LONGUEUR").text().set(typed(s.length).c_str());
        n.append_child("HAUTEUR").text().set(typed(s.height).c_str());
    }
    pugi::xml_node strip = doc.child("affaire").child("CHARGEMENTS").child("REMBLAIAMONT").child("SURCHARGE");
    strip.child("ABSCISSEDEBUT").text().set("0.5");
    strip.child("ABSCISSEFIN").text().set(typed(length).c_str());
    strip.child("INCLINAISON").text().set("-0.5");
    std::ostringstream out;
    doc.save(out);
    return tonnes ? other_units(out.str()) : out.str();
}

// The lines of the stop in a log.
std::string stop_lines(const std::string& log) {
    std::istringstream in(log);
    std::string lines;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("ERREUR")) lines += line + "\n";
    return lines;
}

// The slope at 31.9 degrees under phi 32 with a strip leaning 0.5 degree
// towards the wall slides by itself (the strip's load lies 32.4 degrees off
// the surface's normal: see the engine's closed form of the slope without
// end). It stopped the run at 1 km, and ran through from 30 km on, the
// backfill's own check judging the strip's push against the weight of a
// wedge as deep as its line is long. At 1 km and 99.9 km, after a valley
// of 30 or 25 degrees, the wall's foot a micrometre under the slope's line,
// on it or a micrometre above it, in kN and in tonnes: the same stop.
TEST_F(LongSlopeEnd, AStripLeaningTowardsTheWallSlidesTheSlopeWhateverItsLength) {
    for (const double valley : {30.0, 25.0}) {
        std::string first;
        for (const double length : {1000.0, 99900.0}) {
            for (const double gap : {-1e-6, 0.0, 1e-6}) {
                for (const bool tonnes : {false, true}) {
                    const std::string name = "valley_" + figure(valley) + "_" + figure(length) + "_" +
                                             figure(gap) + (tonnes ? "_t" : "_kn");
                    SCOPED_TRACE(name);
                    const run_result r = run(name, slope_under_leaning_strip(valley, 31.9, length, gap, tonnes));
                    EXPECT_NE(r.status, 0);
                    const std::string stop = stop_lines(r.log);
                    EXPECT_NE(stop.find("Ligne de glissement remblai-remblai instable : Cas statique"),
                              std::string::npos)
                        << r.log;
                    EXPECT_NE(stop.find("SEGMENTREMBLAI 2 : pente 31.90\xb0, phi 32.00\xb0"), std::string::npos)
                        << r.log;
                    if (first.empty()) first = stop;
                    EXPECT_EQ(stop, first);
                }
            }
        }
    }
    // At 25 degrees the strip's load lies 25.5 degrees off the normal: the
    // slope holds, and the wall prints the same notes at 1 km and 99.9 km.
    for (const bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "slope 25, in tonnes" : "slope 25, in kN");
        const std::string units = tonnes ? "_t" : "_kn";
        const run_result near =
            run("slope_25_1000" + units, slope_under_leaning_strip(30.0, 25.0, 1000.0, 0.0, tonnes));
        ASSERT_EQ(near.status, 0) << near.log;
        ASSERT_FALSE(near.notes.empty());
        const run_result far =
            run("slope_25_99900" + units, slope_under_leaning_strip(30.0, 25.0, 99900.0, 0.0, tonnes));
        ASSERT_EQ(far.status, 0) << far.log;
        EXPECT_EQ(far.notes, near.notes);
    }
}

}  // namespace
}  // namespace kob::test_support
