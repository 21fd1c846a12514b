#pragma once
// Walls shared by the driver's tests of the ways out of a stop.

#include <string>
#include <vector>

#include "example_edits.h"
#include "test_files.h"

namespace kob::test_support {

// Whether THEN, a way's "puis" line, tells the first stop of a run's error
// LINES: its first line, or that line with the one after it (case, section
// or point), always so for a slip line, whose title alone would read as the
// stop the way follows.
inline bool told_as_then(const std::vector<std::string>& lines, const std::string& then) {
    if (lines.empty()) return false;
    const bool slip_line = lines.front().find("Ligne de glissement") != std::string::npos ||
                           lines.front().find("slip line") != std::string::npos;
    if (lines.size() > 1 && then == lines.front() + " : " + lines[1]) return true;
    // A first line that tells more than a title (the title, then ':').
    return (!slip_line || lines.front().find(':') != std::string::npos) && then == lines.front();
}

// A T-wall H 3.27 m (stem 0.20 / 0.30 m, footing 0.40 m thick, heel 1.44 m)
// under a backfill rising 14.8° (phi 26, DELTA0 17.33) loaded by 51.6 kPa
// from 0.44 to 2.03 m (Eurocode rules), whose toe search keeps patin 0.150,
// talon 1.440 m: a footing that stops on a slip line at the stem's base
// section.
inline std::string stem_stop_under_toe_search() {
    const std::string examples = KOB_EXAMPLES_DIR;
    return edited(read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob"),
                  {{"ACCUEIL", "OPTIMISATION", "PATIN"},
                   {"VOILE", "HAUTEUR", "3.27"},
                   {"EPAISSEUR", "HAUT", "0.20"},
                   {"EPAISSEUR", "BAS", "0.30"},
                   {"SEMELLE", "PATIN", "0.5"},
                   {"SEMELLE", "TALON", "1.44"},
                   {"SEMELLE", "SOUSVOILE", "0.4"},
                   {"SEMELLE", "AVANTPATIN", "0.4"},
                   {"SEMELLE", "ARRIERETALON", "0.4"},
                   {"", "", "", "<ORDONNEE>1.5</ORDONNEE>"},
                   {"", "", "", "<ORDONNEE>3.0</ORDONNEE>"},
                   {"COTETERRE", "AVAL", "0.4"},
                   {"COTETERRE", "AMONT", "3.67"},
                   {"SEGMENTREMBLAI", "LONGUEUR", "12.5"},
                   {"SEGMENTREMBLAI", "HAUTEUR", "3.303"},
                   {"CARAFONDATION", "CONTRAINTERUPTURE", "2000.0"},
                   {"CARAREMBLAIS", "PHI", "26.0"},
                   {"CARAREMBLAIS", "DELTA0", "17.33"},
                   {"SURCHARGE", "ABSCISSEDEBUT", "0.44"},
                   {"SURCHARGE", "ABSCISSEFIN", "2.03"},
                   {"SURCHARGE", "DENSITE", "51.6"}});
}

// mur_te_sismique under kh 0.3 with the upstream water at 4.5 m, its three
// segments falling 0.3, 0.2 and 0.584 m: the height that holds the slope
// sinks the third segment's end under the water.
inline std::vector<edit> seismic_slope_sunk_under_water() {
    return {{"", "COEFFICIENTSISMIQUEHORIZONTAL", "0.3"},
            {"COTEEAU", "AMONT", "4.5"},
            {"", "", "<LONGUEUR>3.0</LONGUEUR>\n        <HAUTEUR>-0.3</HAUTEUR>",
             "<LONGUEUR>3.0</LONGUEUR>\n        <HAUTEUR>0.6</HAUTEUR>"},
            {"", "", "<LONGUEUR>2.0</LONGUEUR>\n        <HAUTEUR>-0.2</HAUTEUR>",
             "<LONGUEUR>2.0</LONGUEUR>\n        <HAUTEUR>0.0</HAUTEUR>"},
            {"", "", "<LONGUEUR>10.0</LONGUEUR>\n        <HAUTEUR>-0.584</HAUTEUR>",
             "<LONGUEUR>10.0</LONGUEUR>\n        <HAUTEUR>0.0</HAUTEUR>"}};
}

}  // namespace kob::test_support
