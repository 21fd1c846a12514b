// Whole runs of the shipped Eurocode T-wall with strips whose edges fall close
// together. Edges of two strips closer than the shortest piece the thrust is
// resolved on (0.0001 m), without falling on each other, are refused by name
// before any calculation; strips that abut at that width or start together
// compute, with the notes of the data written with the summed strip.
#include <gtest/gtest.h>
#include <pugixml.hpp>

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

struct strip {
    const char* start;
    const char* end;  // "15.0" is the backfill's end
    double load;      // kN/m2
};

// mur_te_eurocodes with STRIPS as its first loading (and the start of the
// second loading's strip, when given), in kN or tonnes.
std::string with_strips(const std::vector<strip>& strips, bool tonnes, const char* second_start = nullptr) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((examples + "/mur_te_eurocodes/mur_te_eurocodes.kob").c_str()));
    pugi::xml_node loading = doc.child("affaire").child("CHARGEMENTS").child("REMBLAIAMONT");
    while (loading.child("SURCHARGE")) loading.remove_child("SURCHARGE");
    int number = 0;
    for (const strip& s : strips) {
        pugi::xml_node n = loading.append_child("SURCHARGE");
        n.append_child("NUMERO").text().set(++number);
        n.append_child("ABSCISSEDEBUT").text().set(s.start);
        n.append_child("ABSCISSEFIN").text().set(s.end);
        n.append_child("DENSITE").text().set(s.load);
        n.append_child("INCLINAISON").text().set("0.0");
    }
    if (second_start != nullptr)
        loading.next_sibling("REMBLAIAMONT").child("SURCHARGE").child("ABSCISSEDEBUT").text().set(second_start);
    std::ostringstream out;
    doc.save(out);
    return tonnes ? other_units(out.str()) : out.str();
}

struct run_result {
    int status = -1;
    std::string log;
    std::string notes;  // the partial notes, one after the other
};

class CloseStrips : public driver_run<> {
protected:
    run_result run(const std::string& folder, const std::string& data, const char* language = "fr") {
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
        for (const char* n : {"Efforts", "Criteres", "Sections", "Aciers"}) {
            const fs::path f = notes / ("mur_NDC_" + std::string(n) + ".txt");
            if (fs::exists(f)) r.notes += read_file(f.string());
        }
        return r;
    }

private:
    temp_dir dir_;
};

struct refused_case {
    const char* name;
    std::vector<strip> strips;
    const char* second_start;
    const char* french;  // the detail after the catalogue text
    const char* english;
};

const refused_case refused_cases[] = {
    {"TwoStartsAMicrometreApart",
     {{"1.0", "15.0", 5}, {"1.000001", "15.0", 5}},
     nullptr,
     "chargement 1, surcharge 2, ABSCISSEDEBUT 1.000001 et surcharge 1, ABSCISSEDEBUT 1 : 1e-06 < 0.0001 m",
     "loading 1, strip 2, ABSCISSEDEBUT 1.000001 and strip 1, ABSCISSEDEBUT 1 : 1e-06 < 0.0001 m"},
    {"SixStartsAMicrometreApart",
     {{"1.0", "15.0", 5},
      {"1.000001", "15.0", 5},
      {"1.000002", "15.0", 5},
      {"1.000003", "15.0", 5},
      {"1.000004", "15.0", 5},
      {"1.000005", "15.0", 5}},
     nullptr,
     "chargement 1, surcharge 2, ABSCISSEDEBUT 1.000001 et surcharge 1, ABSCISSEDEBUT 1 : 1e-06 < 0.0001 m",
     "loading 1, strip 2, ABSCISSEDEBUT 1.000001 and strip 1, ABSCISSEDEBUT 1 : 1e-06 < 0.0001 m"},
    {"AStripEndingAMicrometreBeforeTheNext",
     {{"1.0", "2.0", 5}, {"2.000001", "15.0", 5}},
     nullptr,
     "chargement 1, surcharge 2, ABSCISSEDEBUT 2.000001 et surcharge 1, ABSCISSEFIN 2 : 1e-06 < 0.0001 m",
     "loading 1, strip 2, ABSCISSEDEBUT 2.000001 and strip 1, ABSCISSEFIN 2 : 1e-06 < 0.0001 m"},
    {"EdgesOfTwoLoadings",
     {{"1.0", "6.00005", 5}},
     "6.0",
     "chargement 2, surcharge 1, ABSCISSEDEBUT 6 et chargement 1, surcharge 1, ABSCISSEFIN 6.00005 : 5e-05 < 0.0001 m",
     "loading 2, strip 1, ABSCISSEDEBUT 6 and loading 1, strip 1, ABSCISSEFIN 6.00005 : 5e-05 < 0.0001 m"},
};

TEST_F(CloseStrips, EdgesCloserThanTheShortestPieceAreRefusedByName) {
    for (const refused_case& c : refused_cases) {
        for (const bool tonnes : {false, true}) {
            const std::string name = std::string(c.name) + (tonnes ? "_t" : "_kN");
            SCOPED_TRACE(name);
            const std::string data = with_strips(c.strips, tonnes, c.second_start);
            const run_result fr = run(name + "_fr", data);
            EXPECT_EQ(fr.status, 1);
            EXPECT_NE(fr.log.find("ERREUR : Surcharges trop proches : " + std::string(c.french) + "\n"),
                      std::string::npos)
                << fr.log;
            EXPECT_EQ(fr.log.find("Droites"), std::string::npos);
            const run_result en = run(name + "_en", data, "en");
            EXPECT_EQ(en.status, 1);
            EXPECT_NE(en.log.find("ERROR : Strips too close together : " + std::string(c.english) + "\n"),
                      std::string::npos)
                << en.log;
        }
    }
}

struct summed_case {
    const char* name;
    std::vector<strip> strips, summed;
};

// Six adjacent strips from 0.3 m, five of them 0.0001 m wide, stopped on
// parallel lines of the slip-line geometry before it took collinear pieces
// of one slope as collinear.
const summed_case summed_cases[] = {
    {"SixAdjacentStripsATenthOfAMillimetreWide",
     {{"0.3", "0.3001", 5},
      {"0.3001", "0.3002", 5},
      {"0.3002", "0.3003", 5},
      {"0.3003", "0.3004", 5},
      {"0.3004", "0.3005", 5},
      {"0.3005", "15.0", 5}},
     {{"0.3", "15.0", 5}}},
    {"FourStripsFromOneStart",
     {{"1.0", "15.0", 5}, {"1.0", "15.0", 5}, {"1.0", "15.0", 5}, {"1.0", "15.0", 5}},
     {{"1.0", "15.0", 20}}},
    {"TwoStartsWithinTheTolerance", {{"1.0", "15.0", 5}, {"1.00000001", "15.0", 5}}, {{"1.0", "15.0", 10}}},
};

TEST_F(CloseStrips, StripsAbuttingOrStartingTogetherComputeAsTheSummedStrip) {
    for (const summed_case& c : summed_cases) {
        for (const bool tonnes : {false, true}) {
            const std::string name = std::string(c.name) + (tonnes ? "_t" : "_kN");
            SCOPED_TRACE(name);
            const run_result strips = run(name, with_strips(c.strips, tonnes));
            const run_result summed = run(name + "_summed", with_strips(c.summed, tonnes));
            ASSERT_EQ(strips.status, 0) << strips.log;
            ASSERT_EQ(summed.status, 0) << summed.log;
            ASSERT_NE(summed.notes.find(tonnes ? " t" : " kN"), std::string::npos);
            EXPECT_EQ(strips.notes, summed.notes);
        }
    }
}

}  // namespace
}  // namespace kob::test_support
