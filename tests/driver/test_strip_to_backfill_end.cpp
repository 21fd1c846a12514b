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

#include <cstdio>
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

// The shipped EXAMPLE on the backfill SEGMENTS under its first loading alone,
// that loading's first strip alone, of 50 kN/m2 (5 t/m2) from 1 m to END.
std::string example(const std::string& name, const std::vector<segment>& segments, const std::string& end,
                    bool other_system) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((examples + "/" + name + "/" + name + ".kob").c_str()));
    pugi::xml_node affaire = doc.child("affaire");
    pugi::xml_node backfill = affaire.child("SOLS").child("GEOMETRIEREMBLAIAMONT");
    while (backfill.child("SEGMENTREMBLAI")) backfill.remove_child("SEGMENTREMBLAI");
    for (const segment& s : segments) {
        pugi::xml_node n = backfill.append_child("SEGMENTREMBLAI");
        n.append_child("LONGUEUR").text().set(figure(s.length).c_str());
        n.append_child("HAUTEUR").text().set(figure(s.height).c_str());
    }
    pugi::xml_node loadings = affaire.child("CHARGEMENTS");
    pugi::xml_node loading = loadings.child("REMBLAIAMONT");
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
    run_result run(const std::string& folder, const std::string& data) {
        const fs::path d = dir_.path() / folder;
        fs::create_directories(d);
        write_file((d / "mur.kob").string(), data);
        run_result r;
        testing::internal::CaptureStdout();
        r.status = KOB_EXECUTER({(d / "mur.kob").string(), "fr"}, {.os = "LINUX"});
        testing::internal::GetCapturedStdout();
        reset_driver_state();
        r.log = read_file((d / "mur.LOG").string());
        const fs::path notes = d / "mur_NDC_fichiers";
        r.recall = read_file((notes / "mur_RAP.txt").string());
        for (const char* n : {"Efforts", "Criteres", "Sections"})
            r.notes += read_file((notes / ("mur_NDC_" + std::string(n) + ".txt")).string());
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

TEST_F(StripToBackfillEnd, TWallOnOneFlatSegment) {
    for (const double length : {1.5, 2.0, 3.0, 5.0}) expect_ends_at_the_end("mur_te", {{length, 0.0}});
}

// A backfill of two segments, whose length is their sum, in the static and
// the seismic cases; and a gravity wall, whose strip runs from its back.
TEST_F(StripToBackfillEnd, SeismicTWallAndGravityWall) {
    expect_ends_at_the_end("mur_te_sismique", {{1.2, 0.24}, {1.8, 0.0}});
    expect_ends_at_the_end("mur_poids_francais", {{3.0, 0.0}});
}

}  // namespace
}  // namespace kob::test_support
