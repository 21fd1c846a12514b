// Whole runs of the shipped T-wall with its strip starting a little behind
// the stem: closer than 0.05 m it is applied from the stem, with the notes of
// the strip at 0 and one line saying so on the console, in the log and in
// the recall; from 0.05 m on the verdict is the same at every density.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <sstream>
#include <string>

#include "driver_state.h"
#include "kob_executer.h"
#include "test_files.h"
#include "unit_systems.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;

const std::string examples = KOB_EXAMPLES_DIR;

// The shipped EXAMPLE with its first strip starting at START (of density
// LOAD when given), in kN or tonnes, NOMBREPOINTSCULLMAN DENSITY (0: as shipped).
std::string example(const std::string& name, double start, bool tonnes, int density = 0, double load = -1.0) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((examples + "/" + name + "/" + name + ".kob").c_str()));
    pugi::xml_node affaire = doc.child("affaire");
    pugi::xml_node strip = affaire.child("CHARGEMENTS").child("REMBLAIAMONT").child("SURCHARGE");
    strip.child("ABSCISSEDEBUT").text().set(start);
    if (load >= 0.0) strip.child("DENSITE").text().set(load);
    if (density > 0) {
        pugi::xml_node p = affaire.child("PARAMETRESAVANCES");
        if (!p) p = affaire.append_child("PARAMETRESAVANCES");
        pugi::xml_node n = p.child("NOMBREPOINTSCULLMAN");
        if (!n) n = p.append_child("NOMBREPOINTSCULLMAN");
        n.text().set(density);
    }
    std::ostringstream out;
    doc.save(out);
    return tonnes ? other_units(out.str()) : out.str();
}

std::string mur_te(double start, bool tonnes, int density = 0) { return example("mur_te", start, tonnes, density); }

struct run_result {
    int status = -1;
    std::string console, log, recall;
    std::string notes;  // the partial notes, one after the other
};

class StripNearFace : public driver_run<> {
protected:
    run_result run(const std::string& folder, const std::string& data) {
        const fs::path d = dir_.path() / folder;
        fs::create_directories(d);
        write_file((d / "mur.kob").string(), data);
        run_result r;
        testing::internal::CaptureStdout();
        r.status = KOB_EXECUTER({(d / "mur.kob").string(), "fr"}, {.os = "LINUX"});
        r.console = testing::internal::GetCapturedStdout();
        reset_driver_state();
        r.log = read_file((d / "mur.LOG").string());
        const fs::path notes = d / "mur_NDC_fichiers";
        r.recall = read_file((notes / "mur_RAP.txt").string());
        for (const char* n : {"Efforts", "Criteres", "Sections"})
            r.notes += read_file((notes / ("mur_NDC_" + std::string(n) + ".txt")).string());
        return r;
    }

private:
    temp_dir dir_;
};

std::size_t count_of(const std::string& text, const std::string& needle) {
    std::size_t n = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

// TEXT without its lines holding NEEDLE.
std::string without_lines(const std::string& text, const std::string& needle) {
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line))
        if (line.find(needle) == std::string::npos) out += line + "\n";
    return out;
}

TEST_F(StripNearFace, CloserThanTheDistanceItIsAppliedFromTheStem) {
    for (const bool tonnes : {false, true}) {
        const run_result at_0 = run(tonnes ? "t0" : "k0", mur_te(0.0, tonnes));
        ASSERT_EQ(at_0.status, 0);
        ASSERT_FALSE(at_0.notes.empty());
        for (const double start : {0.00005, 0.01, 0.02}) {
            std::ostringstream name;
            name << (tonnes ? "t" : "k") << start;
            SCOPED_TRACE(name.str());
            const run_result r = run(name.str(), mur_te(start, tonnes));
            ASSERT_EQ(r.status, 0);
            std::ostringstream figure;
            figure << start;
            const std::string said = "chargement 1, surcharge 1, ABSCISSEDEBUT : " + figure.str() +
                                     " < 0.05 m : surcharge appliqu\xe9" "e depuis le parement";
            EXPECT_EQ(count_of(r.log, said), 1u) << r.log;
            // Under its loading, and again among the warnings that close the recall.
            EXPECT_EQ(count_of(r.recall, said), 2u);
            const std::size_t warnings = r.recall.find("AVERTISSEMENTS DE LA LECTURE DES DONN");
            ASSERT_NE(warnings, std::string::npos);
            EXPECT_EQ(count_of(r.recall.substr(warnings), said), 1u);
            // The console follows the terminal: the line is there once, accents aside.
            EXPECT_EQ(count_of(r.console, "ABSCISSEDEBUT : " + figure.str() + " < 0.05 m"), 1u) << r.console;
            EXPECT_EQ(r.notes, at_0.notes);
            // Up to the dotted line above the warnings' heading.
            const std::size_t heading = r.recall.rfind('\n', r.recall.rfind('\n', warnings) - 1);
            EXPECT_EQ(without_lines(r.recall.substr(0, heading + 1), said), at_0.recall);
        }
    }
}

// From 0.05 m on the strip stays where it is read, and the run's verdict is
// the same whatever the density of the points: mur_te's 10 kPa strip runs;
// the gravity wall (in tonnes) under a 7.75 t/m2 strip from 0.07 m stops on
// an unstable slip line from its back, the thrust above the bound.
TEST_F(StripNearFace, FromTheDistanceOnTheVerdictDoesNotDependOnTheDensity) {
    struct verdict_case {
        const char* name;
        double start, load;
        int status;
    };
    for (const verdict_case& c : {verdict_case{"mur_te", 0.05, -1.0, 0}, verdict_case{"mur_te", 0.1, -1.0, 0},
                                  verdict_case{"mur_te", 0.3, -1.0, 0},
                                  verdict_case{"mur_poids_francais", 0.07, 7.75, 1}}) {
        for (const int density : {2, 5, 10, 20}) {
            std::ostringstream name;
            name << c.name << c.start << "d" << density;
            SCOPED_TRACE(name.str());
            const run_result r = run(name.str(), example(c.name, c.start, false, density, c.load));
            EXPECT_EQ(count_of(r.log, "depuis le parement"), 0u);
            EXPECT_EQ(r.status, c.status) << r.console;
            if (c.status != 0) {
                EXPECT_EQ(count_of(r.log, " > borne "), 1u) << r.log;
            }
        }
    }
}

}  // namespace
}  // namespace kob::test_support
