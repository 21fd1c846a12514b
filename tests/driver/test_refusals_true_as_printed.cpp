// Refusals read true as printed and name what they compare: a value typed
// with many digits prints as typed (never cut to two decimals, never with a
// last digit it was not typed with), its bound with the decimals that keep
// the comparison true, and every refusal names its element by its path and,
// where another value of the data makes the bound, that value by its path
// too. Every row runs in kN and in tonnes and must print the same lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "refused_runs.h"

namespace kob::test_support {
namespace {

// A stem batter that makes the least heel of mur_te (H 4, EPAISSEUR 0.25 at
// the head, 0.35 at the base) FRUITAVANT x 4 / 100 - 0.10.
std::vector<edit> heel_against_batter(const std::string& batter, const std::string& heel) {
    return {{"VOILE", "FRUITAVANT", batter}, {"SEMELLE", "TALON", heel}};
}

const refusal_case cases[] = {
    // 0.1 - 1.5e-7: beyond the reading's tolerance of 1e-7 m.
    {"heel typed with 17 digits", "mur_te", heel_against_batter("5.0", "0.09999985000000003"),
     [] {
         return std::vector<std::string>{
             "Longueur du talon trop faible : KOB/SEMELLE/LONGUEUR/TALON : 0.09999985000000003 < 0.10 m"};
     }},
    {"heel typed with 13 decimals", "mur_te", heel_against_batter("8.4375", "0.2374990000001"),
     [] {
         return std::vector<std::string>{
             "Longueur du talon trop faible : KOB/SEMELLE/LONGUEUR/TALON : 0.2374990000001 < 0.2375 m"};
     }},
    // The dimensions of the stem and the footing at 0, each named by its path.
    {"toe at 0", "mur_te", {{"SEMELLE", "PATIN", "0.0"}},
     [] {
         return std::vector<std::string>{
             "Longueur du patin trop faible : KOB/SEMELLE/LONGUEUR/PATIN : 0.00 <= 0.00 m"};
     }},
    {"heel below 0", "mur_te", {{"SEMELLE", "TALON", "-0.5"}},
     [] {
         return std::vector<std::string>{
             "Longueur du talon trop faible : KOB/SEMELLE/LONGUEUR/TALON : -0.50 <= 0.00 m"};
     }},
    {"footing under the stem at 0", "mur_te", {{"SEMELLE", "SOUSVOILE", "0"}},
     [] {
         return std::vector<std::string>{
             "Hauteur de la semelle sous le voile trop faible : KOB/SEMELLE/HAUTEUR/SOUSVOILE : 0.00 <= 0.00 m"};
     }},
    {"footing front at 0", "mur_te", {{"SEMELLE", "AVANTPATIN", "0"}},
     [] {
         return std::vector<std::string>{
             "Hauteur de la semelle a l'avant du patin trop faible : KOB/SEMELLE/HAUTEUR/AVANTPATIN : 0.00 <= 0.00 m"};
     }},
    {"footing front above the footing under the stem", "mur_te", {{"SEMELLE", "AVANTPATIN", "0.6"}},
     [] {
         return std::vector<std::string>{
             "Hauteur de la semelle a l'avant du patin trop elevee : KOB/SEMELLE/HAUTEUR/AVANTPATIN : 0.60 > "
             "KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.50 m"};
     }},
    {"heel below 0, English", "mur_te", {{"SEMELLE", "TALON", "-0.5"}},
     [] { return std::vector<std::string>{"Heel length is too low : KOB/SEMELLE/LONGUEUR/TALON : -0.50 <= 0.00 m"}; },
     code_langue::english},
    {"footing rear at 0", "mur_te", {{"SEMELLE", "ARRIERETALON", "0"}},
     [] {
         return std::vector<std::string>{
             "Hauteur de la semelle a l'arriere du talon trop faible : KOB/SEMELLE/HAUTEUR/ARRIERETALON : 0.00 <= 0.00 "
             "m"};
     }},
    {"stem head at 0", "mur_te", {{"EPAISSEUR", "HAUT", "0"}},
     [] {
         return std::vector<std::string>{
             "Epaisseur en haut du voile incorrecte : KOB/VOILE/EPAISSEUR/HAUT : 0.00 <= 0.00 m"};
     }},
    {"stem height at 0", "mur_te", {{"VOILE", "HAUTEUR", "0"}},
     [] { return std::vector<std::string>{"Hauteur du voile incorrecte : KOB/VOILE/HAUTEUR : 0.00 <= 0.00 m"}; }},
    {"stem length at 0", "mur_te", {{"VOILE", "LONGUEURPLOT", "0"}},
     [] {
         return std::vector<std::string>{"Largeur de plot incorrecte : KOB/VOILE/LONGUEURPLOT : 0.00 <= 0.00 m"};
     }},
    {"stem base at 0", "mur_te", {{"EPAISSEUR", "BAS", "0"}},
     [] {
         return std::vector<std::string>{
             "Epaisseur en bas du voile incorrecte : KOB/VOILE/EPAISSEUR/BAS : 0.00 <= 0.00 m"};
     }},
    // The bound another element makes is named by its path.
    {"upstream ground below the downstream one", "mur_te",
     {{"COTETERRE", "AVAL", "3.0"}, {"COTETERRE", "AMONT", "2.5"}},
     [] {
         return std::vector<std::string>{
             "Cote des terres amont trop faible : SOLS/COTETERRE/AMONT : 2.50 < SOLS/COTETERRE/AVAL 3.00 m"};
     }},
    {"upstream ground below the downstream one, English", "mur_te",
     {{"COTETERRE", "AVAL", "3.0"}, {"COTETERRE", "AMONT", "2.5"}},
     [] {
         return std::vector<std::string>{
             "Upstream ground level is too low : SOLS/COTETERRE/AMONT : 2.50 < SOLS/COTETERRE/AVAL 3.00 m"};
     },
     code_langue::english},
    {"upstream ground above the stem head", "mur_te", {{"COTETERRE", "AMONT", "4.7"}},
     [] {
         return std::vector<std::string>{
             "Cote des terres amont trop elevee : SOLS/COTETERRE/AMONT : 4.70 > KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.50 + "
             "KOB/VOILE/HAUTEUR 4.00 = 4.50 m"};
     }},
    {"thrust inclined beyond the friction angle", "mur_te", {{"CARAREMBLAIS", "DELTA0", "30.5"}},
     [] {
         return std::vector<std::string>{
             "Inclinaison de la poussee DELTA0 superieure a l'angle de frottement interne PHI du remblai : donner "
             "DELTA0 <= PHI : SOLS/CARAREMBLAIS/DELTA0 : 30.50 > SOLS/CARAREMBLAIS/PHI 30.00°"};
     }},
    // mur_poids_francais: a gravity stem of 3.5 m, a base 2 m wide; the
    // bound's making reads true at its own decimals (3.4999, never 3.50).
    {"gravity section above the head, English", "mur_poids_francais", {{"SECTIONSCALCUL", "ORDONNEE", "9.0"}},
     [] {
         return std::vector<std::string>{
             "Ordinate of a wall section is too high : KOB/SECTIONSCALCUL/ORDONNEE[1] : 9.00 > KOB/VOILE/HAUTEUR 3.50 "
             "- 0.0001 = 3.4999 m"};
     },
     code_langue::english},
    {"gravity base falling beyond 0.3 B", "mur_poids_francais", {{"VOILE", "DENIVELEARRIERE", "-0.9"}},
     [] {
         return std::vector<std::string>{
             "Denivele de l'arriere de la semelle trop faible : KOB/VOILE/DENIVELEARRIERE : -0.90 < -0.30 × "
             "KOB/VOILE/EPAISSEUR/BAS 2.00 = -0.60 m"};
     }},
    // 0.15 x Bmax = 0.15 x (4.0 + 0.5) = 0.675, passed by 1.5e-7 m: the key
    // as typed, not the 0.6750001500000004 that reads back as the same double.
    {"key typed with 16 digits", "mur_te_semelle_beche", {{"BECHE", "HAUTEUR", "0.6750001500000003"}},
     [] {
         return std::vector<std::string>{
             "Hauteur de la bêche dans le sol de fondation trop elevee : KOB/BECHE/HAUTEUR : 0.6750001500000003 >= "
             "0.3525 m",
             "0.15 × (KOB/SEMELLE/LONGUEUR/PATIN 0.80 + KOB/VOILE/EPAISSEUR/BAS 0.35 + KOB/SEMELLE/LONGUEUR/TALON "
             "1.20) = 0.3525 m",
             "ACCUEIL/OPTIMISATION SEMELLE : la semelle tapée n'est que le départ de la recherche",
             "KOB/BECHE/HAUTEUR 0.6750001500000003 / 0.15 = 4.500001 m > Bmax = H + hs = 4.500000 m : "
             "KOB/BECHE/HAUTEUR < 0.15 × Bmax = 0.675 m"};
     }},
    // Values typed with more digits than two decimals show, or below what
    // a fixed figure of three significant digits shows: each as typed, never
    // with an exponent the file did not use, its bound true to it.
    {"batter a hair below 0", "mur_te", {{"VOILE", "FRUITAVANT", "-0.0000000001"}},
     [] {
         return std::vector<std::string>{
             "Fruit avant du kob incorrecte (negatif) : KOB/VOILE/FRUITAVANT : -0.0000000001 < 0.00 %"};
     }},
    {"downstream ground a hair below 0", "mur_te", {{"COTETERRE", "AVAL", "-0.000000001"}},
     [] {
         return std::vector<std::string>{
             "Cote des terres aval trop faible : SOLS/COTETERRE/AVAL : -0.000000001 < 0.00 m"};
     }},
    {"strip of 50 micrometres", "mur_te", {{"SURCHARGE", "ABSCISSEFIN", "0.00005"}},
     [] {
         return std::vector<std::string>{
             "Abscisse de fin de la surcharge trop faible : chargement 1, surcharge 1, ABSCISSEFIN : 0.00005 < "
             "ABSCISSEDEBUT 0.00 + 0.0001 = 0.0001 m"};
     }},
    // Both print 2.00 at two decimals: the end as typed reads true against it.
    {"strip end a nanometre before its start", "mur_te",
     {{"SURCHARGE", "ABSCISSEDEBUT", "2"}, {"SURCHARGE", "ABSCISSEFIN", "1.999999999"}},
     [] {
         return std::vector<std::string>{
             "Abscisse de fin de la surcharge trop faible : chargement 1, surcharge 1, ABSCISSEFIN : 1.999999999 <= "
             "ABSCISSEDEBUT 2.00 m",
             "ABSCISSEDEBUT et ABSCISSEFIN semblent inversées"};
     }},
    // The same double as 0.15 x 2.35 = 0.3525, typed below it: refused as
    // the bound itself is, against the bound the tolerance makes.
    {"key typed as the bound's double", "mur_te_semelle_beche", {{"BECHE", "HAUTEUR", "0.35249999999999998"}},
     [] {
         return std::vector<std::string>{
             "Hauteur de la bêche dans le sol de fondation trop elevee : KOB/BECHE/HAUTEUR : 0.35249999999999998 >= "
             "0.3524999 m",
             "0.15 × (KOB/SEMELLE/LONGUEUR/PATIN 0.80 + KOB/VOILE/EPAISSEUR/BAS 0.35 + KOB/SEMELLE/LONGUEUR/TALON "
             "1.20) = 0.3525 m",
             "0.3525 - 0.0000001 m (tolérance de lecture) = 0.3524999 m"};
     }},
    // Brought onto the ground at 4.5 by the reading, at the end of the only
    // segment: refused with the level as typed.
    {"upstream water a hair above the backfill", "mur_te",
     {{"", "", "<COTEEAU>\n      <AMONT>4.500000001</AMONT>\n    </COTEEAU>\n    <COTETERRE>", "<COTETERRE>"}},
     [] {
         return std::vector<std::string>{
             "SOLS/COTEEAU/AMONT 4.500000001 m >= 4.50 m, fin du segment de remblai 1",
             "abaisser l'eau amont sous 4.50 m ou relever la fin du segment 1 au-dessus de 4.500000001 m"};
     }},
    // A strip's values named by their element, as its end is.
    {"strip start beyond the backfill", "mur_te", {{"SURCHARGE", "ABSCISSEDEBUT", "12"}},
     [] {
         return std::vector<std::string>{
             "Abscisse de debut de la surcharge trop eleve : chargement 1, surcharge 1, ABSCISSEDEBUT : 12.00 >= fin "
             "du remblai 10.00 m"};
     }},
    {"strip start below 0", "mur_te", {{"SURCHARGE", "ABSCISSEDEBUT", "-1"}},
     [] {
         return std::vector<std::string>{
             "Abscisse de debut de la surcharge trop faible : chargement 1, surcharge 1, ABSCISSEDEBUT : -1.00 < 0.00 "
             "m"};
     }},
    {"strip start not given", "mur_te", {{"", "", "", "<ABSCISSEDEBUT>0.0</ABSCISSEDEBUT>"}},
     [] {
         return std::vector<std::string>{
             "Abscisse de debut de la surcharge non defini : chargement 1, surcharge 1, ABSCISSEDEBUT"};
     }},
    // Refused as the backfill's end by the reading's tolerance, which the
    // bound shows.
    {"strip start a hair before the backfill's end", "mur_te", {{"SURCHARGE", "ABSCISSEDEBUT", "9.99999999"}},
     [] {
         return std::vector<std::string>{
             "Abscisse de debut de la surcharge trop eleve : chargement 1, surcharge 1, ABSCISSEDEBUT : 9.99999999 >= "
             "fin du remblai 10.00 - 0.000001 (tolérance de lecture) = 9.999999 m"};
     }},
    {"strip start a hair before the backfill's end, English", "mur_te",
     {{"SURCHARGE", "ABSCISSEDEBUT", "9.99999999"}},
     [] {
         return std::vector<std::string>{
             "Start abscissa of the surcharge is too high : loading 1, strip 1, ABSCISSEDEBUT : 9.99999999 >= "
             "backfill's end 10.00 - 0.000001 (reading tolerance) = 9.999999 m"};
     },
     code_langue::english},
    // The key against 0.15 x Bmax = 0.675, its quotient over 0.15 worked on
    // the decimals typed: at the digits that put it on its side of Bmax;
    // one typed below the bound's double, refused by the reading, says so.
    {"key a hair above 0.15 Bmax", "mur_te_semelle_beche", {{"BECHE", "HAUTEUR", "0.6750000001"}},
     [] {
         return std::vector<std::string>{
             "KOB/BECHE/HAUTEUR 0.6750000001 / 0.15 = 4.500000001 m > Bmax = H + hs = 4.500000000 m : "
             "KOB/BECHE/HAUTEUR < 0.15 × Bmax = 0.675 m"};
     }},
    {"key typed below 0.15 Bmax as its double", "mur_te_semelle_beche",
     {{"BECHE", "HAUTEUR", "0.67499999999999999"}},
     [] {
         return std::vector<std::string>{
             "KOB/BECHE/HAUTEUR 0.67499999999999999 / 0.15 = 4.499999999999999933 m, Bmax = H + hs = 4.50 m : "
             "KOB/BECHE/HAUTEUR < 0.15 × Bmax - tolérance de lecture = 0.675 - 0.0000001 = 0.6749999 m"};
     }},
    {"key 1e-13 above 0.15 Bmax", "mur_te_semelle_beche", {{"BECHE", "HAUTEUR", "0.6750000000001"}},
     [] {
         return std::vector<std::string>{
             "KOB/BECHE/HAUTEUR 0.6750000000001 / 0.15 = 4.500000000001 m > Bmax = H + hs = 4.500000000000 m : "
             "KOB/BECHE/HAUTEUR < 0.15 × Bmax = 0.675 m"};
     }},
    // A bound another element typed prints as typed: no exponent.
    {"footing under the stem of 50 nanometres", "mur_te",
     {{"SEMELLE", "SOUSVOILE", "0.00000005"}, {"SEMELLE", "AVANTPATIN", "0.0000001"}},
     [] {
         return std::vector<std::string>{
             "Hauteur de la semelle a l'avant du patin trop elevee : KOB/SEMELLE/HAUTEUR/AVANTPATIN : 0.0000001 > "
             "KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.00000005 m"};
     }},
    {"friction angle of a nanodegree", "mur_te", {{"CARAREMBLAIS", "PHI", "0.000000001"}},
     [] {
         return std::vector<std::string>{
             "Inclinaison de la poussee DELTA0 superieure a l'angle de frottement interne PHI du remblai : donner "
             "DELTA0 <= PHI : SOLS/CARAREMBLAIS/DELTA0 : 20.00 > SOLS/CARAREMBLAIS/PHI 0.000000001°"};
     }},
    // The key's width typed as another decimal of the heel's double: the
    // heel as typed, never 1.19999999999999996, and the reading's tolerance,
    // within which the check takes the width as on the heel.
    {"key width typed as the heel's double", "mur_te_semelle_beche", {{"BECHE", "LARGEUR", "1.19999999999999999"}},
     [] {
         return std::vector<std::string>{
             "Largeur de la bêche au contact du sol de fondation trop elevee : KOB/BECHE/LARGEUR : 1.19999999999999999 "
             ">= KOB/SEMELLE/LONGUEUR/TALON 1.20 - 0.00000012 (tolérance de lecture) = 1.19999988 m"};
     }},
    {"key width typed as the heel's double, English", "mur_te_semelle_beche",
     {{"BECHE", "LARGEUR", "1.19999999999999999"}},
     [] {
         return std::vector<std::string>{
             "Spade width in contact with the foundation soil is too high : KOB/BECHE/LARGEUR : 1.19999999999999999 "
             ">= KOB/SEMELLE/LONGUEUR/TALON 1.20 - 0.00000012 (reading tolerance) = 1.19999988 m"};
     },
     code_langue::english},
    // A width below 0 is refused as a width, never the height against it.
    {"intermediate point's width below 0", "mur_poids_francais", {{"POINTINTERMEDIAIRE", "LARGEUR", "-0.0001"}},
     [] {
         return std::vector<std::string>{
             "Abscisse du point intermediaire trop faible : KOB/POINTINTERMEDIAIRE/LARGEUR : -0.0001 < 0.10 × "
             "KOB/VOILE/EPAISSEUR/BAS 2.00 = 0.20 m"};
     }},
    // 0.30 times the width typed, in double: 0.0600000006, never the
    // 0.06000000298 of a single-precision 0.3.
    {"intermediate point's height against a width of many digits", "mur_poids_francais",
     {{"POINTINTERMEDIAIRE", "LARGEUR", "0.200000002"}},
     [] {
         return std::vector<std::string>{
             "Hauteur du point intermediaire trop elevee : KOB/POINTINTERMEDIAIRE/HAUTEUR : 0.20 > 0.30 × "
             "KOB/POINTINTERMEDIAIRE/LARGEUR 0.200000002 = 0.0600000006 m"};
     }},
    // Typed with an exponent: its digits, as a plain decimal.
    {"strip end typed with an exponent", "mur_te",
     {{"SURCHARGE", "ABSCISSEDEBUT", "2"}, {"SURCHARGE", "ABSCISSEFIN", "1.999999999E0"}},
     [] {
         return std::vector<std::string>{
             "Abscisse de fin de la surcharge trop faible : chargement 1, surcharge 1, ABSCISSEFIN : 1.999999999 <= "
             "ABSCISSEDEBUT 2.00 m"};
     }},
    // The same double as the segment's end 4.5, typed below it: refused
    // down to half the gap to the double below 4.5, which the bound shows.
    {"upstream water typed below the backfill as its double", "mur_te",
     {{"", "", "<COTEEAU>\n      <AMONT>4.4999999999999999</AMONT>\n    </COTEEAU>\n    <COTETERRE>", "<COTETERRE>"}},
     [] {
         return std::vector<std::string>{
             "SOLS/COTEEAU/AMONT 4.4999999999999999 m >= 4.50 - 0.0000000000000005 (tolérance de lecture) = "
             "4.4999999999999995 m, fin du segment de remblai 1",
             "abaisser l'eau amont sous 4.4999999999999995 m ou relever la fin du segment 1 au-dessus de "
             "4.4999999999999999 m"};
     }},
    {"upstream water typed below the backfill as its double, English", "mur_te",
     {{"", "", "<COTEEAU>\n      <AMONT>4.4999999999999999</AMONT>\n    </COTEEAU>\n    <COTETERRE>", "<COTETERRE>"}},
     [] {
         return std::vector<std::string>{
             "SOLS/COTEEAU/AMONT 4.4999999999999999 m >= 4.50 - 0.0000000000000005 (reading tolerance) = "
             "4.4999999999999995 m, end of backfill segment 1"};
     },
     code_langue::english},
    // The cover and the ordinate as typed; the sum of the two as typed,
    // exact.
    {"cover at a section typed near the head", "mur_te",
     {{"SECTIONSCALCUL", "ORDONNEE", "4.4995"}, {"ACIERPASSIF", "ENROBAGE", "0.09555"},
      {"ACIERPASSIF", "DIAMETREARMATURE", "0.032"}},
     [] {
         return std::vector<std::string>{
             "Enrobage trop eleve",
             "section du voile à l'ordonnée 4.4995 m (KOB/SECTIONSCALCUL/ORDONNEE[1]) : épaisseur 0.250 m",
             "2 x (ENROBAGE + DIAMETREARMATURE) = 2 x (0.09555 + 0.032) = 0.25510 m > 0.250 m",
             "DIAMETREARMATURE au plus 0.250/2 - 0.09555 = 0.029 m", "ou ENROBAGE au plus 0.250/2 - 0.032 = 0.093 m"};
     }},
    {"footing under the stem of a nanometre under the cover", "mur_te", {{"SEMELLE", "SOUSVOILE", "0.000000001"},
                                                                        {"SEMELLE", "AVANTPATIN", "0.000000001"},
                                                                        {"SEMELLE", "ARRIERETALON", "0.000000001"},
                                                                        {"COTETERRE", "AMONT", "4.0"}},
     [] {
         return std::vector<std::string>{
             "Enrobage trop eleve", "semelle sous le voile (KOB/SEMELLE/HAUTEUR/SOUSVOILE) : épaisseur 0.000000001 m",
             "2 x (ENROBAGE + DIAMETREARMATURE) = 2 x (0.05 + 0.016) = 0.132 m > 0.000000001 m"};
     }},
};

// A unit weight typed at its bound 100 kN/m3 (10 t/m3) with an exponent, or
// as a decimal of 17 digits whose double is the bound: the digits typed, the
// comparison true of them, decimal by decimal.
class UnitWeightsAsTyped : public driver_run<::testing::Test> {
protected:
    temp_dir dir;
};

TEST_F(UnitWeightsAsTyped, InTheirUnits) {
    struct row {
        const char* name;
        const char* kn;
        const char* t;
        const char* line_kn;
        const char* line_t;
    };
    const row rows[] = {
        {"exponent", "0.100000000001E3", "0.100000000001E2",
         "Poids specifique trop eleve : SOLS/CARAREMBLAIS/GAMMA : 100.000000001 >= 100.00 kN/m³",
         "Poids specifique trop eleve : SOLS/CARAREMBLAIS/GAMMA : 10.0000000001 >= 10.00 t/m³"},
        {"17 digits", "99.999999999999996", "9.9999999999999996",
         "Poids specifique trop eleve : SOLS/CARAREMBLAIS/GAMMA : 99.999999999999996 >= 100.00 - 0.000000000000008 "
         "(tolérance de lecture) = 99.999999999999992 kN/m³",
         "Poids specifique trop eleve : SOLS/CARAREMBLAIS/GAMMA : 9.9999999999999996 >= 10.00 - 0.0000000000000009 "
         "(tolérance de lecture) = 9.9999999999999991 t/m³"},
    };
    const std::string kn = read_file(std::string(KOB_EXAMPLES_DIR) + "/mur_te/mur_te.kob");
    int k = 0;
    for (const row& r : rows) {
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE(std::string(r.name) + (tonnes ? ", tonnes" : ", kN"));
            reset_driver_state();
            set_glb_code_langue(code_langue::french);
            // The value typed after the file is rewritten in tonnes, so that
            // its text is the one the row types.
            const std::string data =
                edited(tonnes ? other_units(kn) : kn, {{"CARAREMBLAIS", "GAMMA", tonnes ? r.t : r.kn}});
            const auto [outcome, console] = run_data_in(dir.path() / std::to_string(k++), data);
            EXPECT_EQ(outcome, run_outcome::ended_with_error);
            const std::string line = " ERREUR : " + std::string(tonnes ? r.line_t : r.line_kn) + "\n";
            EXPECT_NE(console.find(line), std::string::npos) << line << console;
            std::filesystem::current_path(dir.path());
        }
    }
}

class RefusalsTrueAsPrinted : public driver_run<::testing::TestWithParam<refusal_case>> {
protected:
    temp_dir dir;
};

TEST_P(RefusalsTrueAsPrinted, NameTheirElementAndReadTrue) {
    const refusal_case& c = GetParam();
    run_refused_in_both_units(dir.path(), c, [&](const refused_run& r) {
        // No figure with a digit it was not typed with.
        EXPECT_EQ(r.console.find("0.6750001500000004"), std::string::npos) << r.console;
    });
}

INSTANTIATE_TEST_SUITE_P(Data, RefusalsTrueAsPrinted, ::testing::ValuesIn(cases), refusal_test_name);

// A density below 0, in the data's unit (the value edited after the file is
// rewritten in tonnes): the upstream strip's and the downstream ground's,
// each named by its element.
class DensitiesNamed : public driver_run<::testing::Test> {
protected:
    temp_dir dir;
};

TEST_F(DensitiesNamed, InTheirUnits) {
    struct row {
        const char* name;
        bool tonnes;
        edit density;
        const char* line;
        int langue = code_langue::french;
    };
    const row rows[] = {
        {"strip, kN", false, {"SURCHARGE", "DENSITE", "-9.66"},
         "ERREUR : Densite de la surcharge trop faible : chargement 1, surcharge 1, DENSITE : -9.66 < 0.00 kN/m²"},
        {"strip, tonnes", true, {"SURCHARGE", "DENSITE", "-0.966"},
         "ERREUR : Densite de la surcharge trop faible : chargement 1, surcharge 1, DENSITE : -0.966 < 0.000 t/m²"},
        {"downstream, kN", false, {"REMBLAIAVAL", "DENSITE", "-5"},
         "ERREUR : Densite de la surcharge trop faible : CHARGEMENTS/REMBLAIAVAL/DENSITE : -5.00 < 0.00 kN/m²"},
        {"downstream, tonnes", true, {"REMBLAIAVAL", "DENSITE", "-0.5"},
         "ERREUR : Densite de la surcharge trop faible : CHARGEMENTS/REMBLAIAVAL/DENSITE : -0.50 < 0.00 t/m²"},
        {"downstream, English", false, {"REMBLAIAVAL", "DENSITE", "-5"},
         "ERROR : Surcharge value is too low : CHARGEMENTS/REMBLAIAVAL/DENSITE : -5.00 < 0.00 kN/m²",
         code_langue::english},
    };
    const std::string kn = read_file(std::string(KOB_EXAMPLES_DIR) + "/mur_te/mur_te.kob");
    int k = 0;
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        reset_driver_state();
        set_glb_code_langue(r.langue);
        const auto [outcome, console] =
            run_data_in(dir.path() / std::to_string(k++), edited(r.tonnes ? other_units(kn) : kn, {r.density}));
        EXPECT_EQ(outcome, run_outcome::ended_with_error);
        EXPECT_NE(console.find(" " + std::string(r.line) + "\n"), std::string::npos) << console;
        std::filesystem::current_path(dir.path());
    }
}

// The decimals of a figure printed in fixed notation.
int decimals_of(const std::string& figure) {
    const std::size_t point = figure.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(figure.size() - point - 1);
}

// A figure printed with D decimals lies within half a unit of its last
// decimal of the value it stands for.
void expect_rounded_from(const std::string& figure, double value) {
    const double half_unit = 0.5 * std::pow(10.0, -decimals_of(figure)) * (1.0 + 1e-9);
    EXPECT_LE(std::abs(std::strtod(figure.c_str(), nullptr) - value), half_unit) << figure << " for " << value;
}

// mur_te_sismique's third segment 7e-7° steeper than phi'd = atan(tan 32° /
// 1.25), its HAUTEUR typed with 17 digits, under a kh for which theta passes
// phi'd: no kh holds that slope. Its line compares it with phi'd at the
// digits that tell them apart, true as printed.
class SlopeAHairBeyondPhiD : public driver_run<::testing::Test> {
protected:
    temp_dir dir;
};

TEST_F(SlopeAHairBeyondPhiD, ReadsTrueAsPrinted) {
    const double phi_design = phi_d(32);
    const std::string typed = "4.9989549679781629";
    const double beta = std::atan2(std::strtod(typed.c_str(), nullptr), 10.0) * deg;
    ASSERT_NEAR(beta - phi_design, 7e-7, 1e-9);
    const refusal_case c{"slope", "mur_te_sismique",
                         {{"", "", "<LONGUEUR>10.0</LONGUEUR>\n        <HAUTEUR>" + typed + "</HAUTEUR>",
                           "<LONGUEUR>10.0</LONGUEUR>\n        <HAUTEUR>0.0</HAUTEUR>"},
                          {"SEISME", "COEFFICIENTSISMIQUEHORIZONTAL", "0.5"}},
                         [] { return std::vector<std::string>{}; }};
    run_refused_in_both_units(dir.path(), c, [&](const refused_run& r) {
        std::smatch m;
        const std::regex line("segment de remblai 3 : beta = ([0-9.]+)° > phi'd = ([0-9.]+)°");
        ASSERT_TRUE(std::regex_search(r.console, m, line)) << r.console;
        const std::string b = m[1], p = m[2];
        EXPECT_GT(std::strtod(b.c_str(), nullptr), std::strtod(p.c_str(), nullptr)) << b << " > " << p;
        EXPECT_LE(decimals_of(b), 8);
        expect_rounded_from(b, beta);
        expect_rounded_from(p, phi_design);
    });
}

}  // namespace
}  // namespace kob::test_support
