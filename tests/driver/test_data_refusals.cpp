// Refusals that the data alone decide stop the run before any design case or
// optimisation trial is computed: no case banner on the console, no note in
// the notes folder, and the lines name the backfill segment, the limit and
// how it is made, or the element's path. The figures are recomputed here from the closed forms
// (phi'd = atan(tan phi / 1.25), theta = atan(kh / (1 -+ kv) x r)); every row
// runs in kN and in tonnes and must print the same lines.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "refused_runs.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;

std::string angle(double value) { return f2(value) + "°"; }

// The HAUTEUR that brings a segment of length L within SLOPE (deg): whole
// centimetres, rounded down.
std::string fitting_height(double l, double slope) { return f2(std::floor(l * std::tan(slope / deg) * 100.0) / 100.0); }

// The water ratio as the seismic lines print it, to six digits.
std::string ratio_figure(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.5f", ratio);
    return text;
}

// mur_te_sismique: phik 32, kh 0.12, kv 0.06, water at 2.5 m in an impervious
// backfill of gamma' 11 under gamma_w 10; its first segment rises over 3 m.
const std::vector<edit> seismic_slope{{"GEOMETRIEREMBLAIAMONT", "HAUTEUR", "1.5"}};
std::vector<std::string> seismic_slope_lines(const std::string& catalogue, const std::string& rising,
                                             const std::string& holds, const char* kh_typed = "0.12") {
    // Ascending case: 1 - kv; under water theta takes (gamma' + gamma_w) / gamma'.
    const double kh = std::stod(kh_typed);
    const double ratio = (11.0 + 10.0) / 11.0;
    const double theta = std::atan(ratio * kh / (1.0 - 0.06)) * deg;
    const double beta = std::atan(1.5 / 3.0) * deg;
    return {catalogue, rising + " 1 : beta = " + angle(beta) + " > phi'd - theta = " + angle(phi_d(32) - theta),
            "phi'd = atan(tan 32.00°/1.25) = " + angle(phi_d(32)) + ", theta = atan(kh/(1-kv) x r) = " + angle(theta),
            "kh = " + std::string(kh_typed) + ", kv = 0.06, r = (gamma'+gamma_w)/gamma' = " + ratio_figure(ratio),
            "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[1]/HAUTEUR 1.50 m : " + holds + " " +
                fitting_height(3.0, phi_d(32) - theta) + " m"};
}

// mur_poids_optimisation (phi 30, level 10 m backfill) searching its batter,
// its backfill made of a level 2 m and a second segment rising HEIGHT over
// 8 m, and the earthquake of mur_te_sismique without water.
std::vector<edit> gravity_fruit_search(const std::string& height) {
    return {{"ACCUEIL", "OPTIMISATION", "FRUIT"},
    {"", "",
     "<LONGUEUR>2.0</LONGUEUR><HAUTEUR>0.0</HAUTEUR></SEGMENTREMBLAI>"
     "<SEGMENTREMBLAI><LONGUEUR>8.0</LONGUEUR><HAUTEUR>" + height + "</HAUTEUR>",
     "<LONGUEUR>10.0</LONGUEUR>\n        <HAUTEUR>0.0</HAUTEUR>"},
    {"", "",
     "<SEISME><SEISME>true</SEISME><COEFFICIENTSISMIQUEHORIZONTAL>0.12</COEFFICIENTSISMIQUEHORIZONTAL>"
     "<COEFFICIENTSISMIQUEVERTICAL>0.06</COEFFICIENTSISMIQUEVERTICAL><ACCELERATIONCALCUL>1.962"
     "</ACCELERATIONCALCUL><PARAMETRESOL>1.2</PARAMETRESOL></SEISME></affaire>",
     "</affaire>"}};
}

// mur_te_eurocodes: upstream ground at 5.6 m, its backfill rising 1.5 m then
// level over 2 m and 10 m; upstream water at 2.5 m.
const std::vector<edit> water_over_segment_end{
    {"", "", "<LONGUEUR>10.0</LONGUEUR><HAUTEUR>-5.0</HAUTEUR>", "<LONGUEUR>10.0</LONGUEUR>\n        <HAUTEUR>0.0</HAUTEUR>"}};
const std::vector<edit> water_at_level_ground{{"GEOMETRIEREMBLAIAMONT", "HAUTEUR", "0.0"}, {"COTEEAU", "AMONT", "5.6"}};
// The wall model refuses an upstream water level at or above the end of a
// backfill segment: the first such end, as the levels add up from the ground.
std::vector<std::string> water_lines(bool english, double water, const std::vector<double>& rises) {
    double y = 5.6;
    int g = 0;
    for (double h : rises) {
        ++g;
        y += h;
        if (water >= y) break;
    }
    const std::string n = std::to_string(g);
    if (english)
        return {"The upstream water table intersects the upstream backfill surface",
                "SOLS/COTEEAU/AMONT " + f2(water) + " m >= " + f2(y) + " m, end of backfill segment " + n,
                "lower the upstream water below " + f2(y) + " m or raise the end of segment " + n + " above " +
                    f2(water) + " m"};
    return {"La nappe hydrostatique amont est secante avec la surface du remblai amont",
            "SOLS/COTEEAU/AMONT " + f2(water) + " m >= " + f2(y) + " m, fin du segment de remblai " + n,
            "abaisser l'eau amont sous " + f2(y) + " m ou relever la fin du segment " + n + " au-dessus de " +
                f2(water) + " m"};
}

// mur_te (phi 30) under phi 34, its backfill a first segment rising HEIGHT
// over 2 m, then level over 8 m.
std::vector<edit> steep_first_segment(const std::string& height) {
    return {{"", "", "<PHI>34.0</PHI>", "<PHI>30.0</PHI>"},
            {"", "",
             "<LONGUEUR>2.0</LONGUEUR><HAUTEUR>" + height +
                 "</HAUTEUR></SEGMENTREMBLAI><SEGMENTREMBLAI><LONGUEUR>8.0</LONGUEUR><HAUTEUR>0.0</HAUTEUR>",
             "<LONGUEUR>10.0</LONGUEUR>\n        <HAUTEUR>0.0</HAUTEUR>"}};
}

// mur_te_sismique's water levels removed.
const edit without_water{"", "", "", "<COTEEAU>\n      <AVAL>0.8</AVAL>\n      <AMONT>2.5</AMONT>\n    </COTEEAU>"};

// mur_te_sismique dry, its backfill phi 28 under kh 0.107: level over 1.30 m,
// then its last segment falling HEIGHT over 14 m. The static case compares
// the fall with phi, the seismic ones with phi'd = atan(tan 28 / 1.25) =
// 23.04: the height named is at phi'd, 14 tan phi'd = 5.955 -> -5.95.
std::vector<edit> seismic_falling_end(const std::string& height) {
    return {{"CARAREMBLAIS", "PHI", "28.0"},
            {"", "COEFFICIENTSISMIQUEHORIZONTAL", "0.107"},
            without_water,
            {"", "", "<LONGUEUR>1.30</LONGUEUR><HAUTEUR>0.0</HAUTEUR>",
             "<LONGUEUR>3.0</LONGUEUR>\n        <HAUTEUR>0.6</HAUTEUR>"},
            {"", "", "<LONGUEUR>14.0</LONGUEUR><HAUTEUR>" + height + "</HAUTEUR>",
             "<LONGUEUR>2.0</LONGUEUR>\n        <HAUTEUR>0.0</HAUTEUR>\n      </SEGMENTREMBLAI>\n      "
             "<SEGMENTREMBLAI>\n        <LONGUEUR>10.0</LONGUEUR>\n        <HAUTEUR>0.0</HAUTEUR>"}};
}

// The largest kh, to the thousandth, for which theta = atan(r kh / (1 - kv))
// stays within phi'd - beta (the ascending case, the tighter), beta the
// steepest rise of the backfill.
std::string largest_kh(double phi, double kv, double ratio, double beta = 0.0) {
    char text[16];
    std::snprintf(text, sizeof text, "%.3f",
                  std::floor(std::tan((phi_d(phi) - beta) / deg) * (1.0 - kv) / ratio * 1000.0) / 1000.0);
    return text;
}
// mur_te_sismique's first segment rises 0.6 m over 3 m.
const double shipped_rise = std::atan(0.6 / 3.0) * deg;

const std::string mononobe =
    "Inclinaison du remblai trop élevée (> Phi - Theta) non valable avec la formule de Mononobe Okabe";
const std::string tau_missing = "Sol frottant mais Tau_cy_u non défini pour le seisme";

// mur_te_eurocodes (5 m stem from 0.45 m at its base, on a 0.6 m footing,
// sections at 2.0 and 4.0 m; 5 cm cover): two layers of bars that do not fit
// in its thinnest computed section. A stem 0.12 m at its top with a section
// at 5.5 m: 0.45 + 4.9 x (0.12 - 0.45) / 5 = 0.1266 m there, less than
// 2 x (0.05 + 0.016) = 0.132 m.
const std::vector<edit> thin_stem_section{
    {"EPAISSEUR", "HAUT", "0.12"}, {"", "", "<ORDONNEE>5.5</ORDONNEE>", "<ORDONNEE>4.0</ORDONNEE>"},
    {"ACIERPASSIF", "DIAMETREARMATURE", "0.016"}};
// A 0.10 m footing (the stem 0.5 m higher, so that the wall's top stays at
// the backfill's) with 32 mm bars: even the least cover accepted (above
// 0.02 m) is too much, 0.05 - 0.032 = 0.018 m.
const std::vector<edit> thin_footing{{"VOILE", "HAUTEUR", "5.5"},
                                     {"SEMELLE", "SOUSVOILE", "0.10"},
                                     {"SEMELLE", "AVANTPATIN", "0.10"},
                                     {"SEMELLE", "ARRIERETALON", "0.10"},
                                     {"ACIERPASSIF", "DIAMETREARMATURE", "0.032"}};

// The stem tapering to 0.12 m with a section at 5.55 m, 0.45 + 4.95 x (0.12
// - 0.45) / 5 = 0.1233 m thick, under the default cover and bars (0.04 m,
// 32 mm): 2 x 0.072 = 0.144 m. The largest bar under that cover is 21 mm
// (0.06165 - 0.04), the largest cover around 32 mm bars 0.0296 m (0.02965,
// rounded down).
const std::vector<edit> tapered_stem_default_steel{
    {"EPAISSEUR", "HAUT", "0.12"},
    {"", "", "<ORDONNEE>5.55</ORDONNEE>", "<ORDONNEE>4.0</ORDONNEE>"},
    {"", "", "", "<ENROBAGE>0.05</ENROBAGE>"},
    {"", "", "", "<DIAMETREARMATURE>0.02</DIAMETREARMATURE>"}};
// A uniform stem of 0.13191 m with 16 mm bars under 5 cm: the largest cover
// is 0.049955 m, which three significant digits round up to 0.0500, the
// cover refused; rounded down it is 0.0499.
const std::vector<edit> stem_a_hair_too_thin{
    {"EPAISSEUR", "HAUT", "0.13191"}, {"EPAISSEUR", "BAS", "0.13191"}, {"ACIERPASSIF", "DIAMETREARMATURE", "0.016"}};

const refusal_case cases[] = {
    {"bars that do not fit in a stem section", "mur_te_eurocodes", thin_stem_section,
     [] {
         return std::vector<std::string>{
             "Enrobage trop eleve",
             "section du voile à l'ordonnée 5.50 m (KOB/SECTIONSCALCUL/ORDONNEE[2]) : épaisseur 0.127 m",
             "2 x (ENROBAGE + DIAMETREARMATURE) = 2 x (0.05 + 0.016) = 0.132 m > 0.127 m",
             "DIAMETREARMATURE au plus 0.127/2 - 0.05 = 0.013 m", "ou ENROBAGE au plus 0.127/2 - 0.016 = 0.0473 m"};
     }},
    {"bars that do not fit in a stem section, English", "mur_te_eurocodes", thin_stem_section,
     [] {
         return std::vector<std::string>{"Cover is too high",
                                         "stem section at ordinate 5.50 m (KOB/SECTIONSCALCUL/ORDONNEE[2]) : thickness "
                                         "0.127 m",
                                         "2 x (ENROBAGE + DIAMETREARMATURE) = 2 x (0.05 + 0.016) = 0.132 m > 0.127 m",
                                         "DIAMETREARMATURE at most 0.127/2 - 0.05 = 0.013 m",
                                         "or ENROBAGE at most 0.127/2 - 0.016 = 0.0473 m"};
     },
     code_langue::english},
    {"default cover and bars in a tapered stem", "mur_te_eurocodes", tapered_stem_default_steel,
     [] {
         return std::vector<std::string>{
             "Enrobage trop eleve",
             "section du voile à l'ordonnée 5.55 m (KOB/SECTIONSCALCUL/ORDONNEE[2]) : épaisseur 0.123 m",
             "2 x (ENROBAGE + DIAMETREARMATURE) = 2 x (0.04 + 0.032) = 0.144 m > 0.123 m",
             "DIAMETREARMATURE au plus 0.123/2 - 0.04 = 0.021 m", "ou ENROBAGE au plus 0.123/2 - 0.032 = 0.0296 m"};
     }},
    {"a largest cover that rounds up to the cover typed", "mur_te_eurocodes", stem_a_hair_too_thin,
     [] {
         return std::vector<std::string>{
             "Enrobage trop eleve", "base du voile (KOB/VOILE/EPAISSEUR/BAS) : épaisseur 0.1319 m",
             "2 x (ENROBAGE + DIAMETREARMATURE) = 2 x (0.05 + 0.016) = 0.1320 m > 0.1319 m",
             "DIAMETREARMATURE au plus 0.1319/2 - 0.05 = 0.015 m", "ou ENROBAGE au plus 0.1319/2 - 0.016 = 0.0499 m"};
     }},
    {"bars that do not fit in the footing", "mur_te_eurocodes", thin_footing,
     [] {
         return std::vector<std::string>{
             "Enrobage trop eleve", "semelle sous le voile (KOB/SEMELLE/HAUTEUR/SOUSVOILE) : épaisseur 0.100 m",
             "2 x (ENROBAGE + DIAMETREARMATURE) = 2 x (0.05 + 0.032) = 0.164 m > 0.100 m",
             "ENROBAGE au plus 0.100/2 - 0.032 = 0.018 m, sous son minimum : épaissir la section ou réduire "
             "DIAMETREARMATURE"};
     }},
    // Each slope refusal ends on the HAUTEUR of every segment beyond the
    // limit, as read, and the one that brings it within the limit.
    {"seismic slope of a T-wall", "mur_te_sismique", seismic_slope,
     [] { return seismic_slope_lines(mononobe, "Séisme ascendant, segment de remblai", "le remblai tient avec"); }},
    {"seismic slope of a T-wall, English", "mur_te_sismique", seismic_slope,
     [] {
         return seismic_slope_lines(
             "Backfill inclination too high (> Phi - Theta), not valid with the Mononobe Okabe formula",
             "Rising earthquake, backfill segment", "the backfill holds with");
     },
     code_langue::english},
    // kh printed as typed, not rounded: theta and the limit follow from it.
    {"seismic coefficient of three decimals", "mur_te_sismique",
     {{"GEOMETRIEREMBLAIAMONT", "HAUTEUR", "1.5"}, {"", "COEFFICIENTSISMIQUEHORIZONTAL", "0.162"}},
     [] {
         return seismic_slope_lines(mononobe, "Séisme ascendant, segment de remblai", "le remblai tient avec",
                                    "0.162");
     }},
    {"seismic slope of a gravity wall before its batter search", "mur_poids_optimisation", gravity_fruit_search("2.9"),
     [] {
         const double theta = std::atan(0.12 / (1.0 - 0.06)) * deg;
         return std::vector<std::string>{
             mononobe,
             "Séisme ascendant, segment de remblai 2 : beta = " + angle(std::atan(2.9 / 8.0) * deg) +
                 " > phi'd - theta = " + angle(phi_d(30) - theta),
             "phi'd = atan(tan 30.00°/1.25) = " + angle(phi_d(30)) + ", theta = atan(kh/(1-kv)) = " + angle(theta),
             "kh = 0.12, kv = 0.06",
             "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[2]/HAUTEUR 2.90 m : le remblai tient avec " +
                 fitting_height(8.0, phi_d(30) - theta) + " m"};
     }},
    // Steeper than phi itself: the static case refuses it first, and names
    // the height at the least limit of the run, the seismic phi'd - theta.
    {"static slope above phi", "mur_poids_optimisation",
     gravity_fruit_search("5.0"),
     [] {
         const double theta = std::atan(0.12 / (1.0 - 0.06)) * deg;
         return std::vector<std::string>{
             "Pente d'un segment de remblai supérieure à Phi : la réduire au plus à l'angle de frottement interne du "
             "remblai",
             "segment de remblai 2 : beta = " + angle(std::atan(5.0 / 8.0) * deg) + " > phi = 30.00°",
             "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[2]/HAUTEUR 5.00 m : le remblai tient avec " +
                 fitting_height(8.0, phi_d(30) - theta) + " m (phi'd - theta = " + angle(phi_d(30) - theta) + ")"};
     }},
    // A first segment 1.5 m high over 2 m under phi 34: 2 tan 34 = 1.349.
    {"static slope of a T-wall above phi, English", "mur_te", steep_first_segment("1.5"),
     [] {
         return std::vector<std::string>{
             "Slope of a backfill segment above Phi : reduce it at most to the backfill's internal friction angle",
             "backfill segment 1 : beta = " + angle(std::atan(1.5 / 2.0) * deg) + " > phi = 34.00°",
             "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[1]/HAUTEUR 1.50 m : the backfill holds with 1.34 m"};
     },
     code_langue::english},
    // A last segment going down without end, steeper than phi'd: brought
    // within -phi'd, rounded towards level.
    {"descending last segment beyond phi'd", "mur_poids_optimisation",
     gravity_fruit_search("-4.0"),
     [] {
         return std::vector<std::string>{"inclinaison incorrecte du dernier segment de remblai ( > Phi)",
                                         "Séisme ascendant, segment de remblai 2 : |beta| = " +
                                             angle(std::atan(4.0 / 8.0) * deg) + " > phi'd = " + angle(phi_d(30)),
                                         "phi'd = atan(tan 30.00°/1.25) = " + angle(phi_d(30)),
                                         "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[2]/HAUTEUR -4.00 m : le remblai "
                                         "tient avec -" + fitting_height(8.0, phi_d(30)) + " m"};
     }},
    // Even a level surface is beyond the limit: theta > phi'd whatever the
    // segments, and kh is named by its path against the largest that holds.
    {"seismic coefficient beyond phi'd", "mur_te_sismique", {{"", "COEFFICIENTSISMIQUEHORIZONTAL", "0.5"}},
     [] {
         const double ratio = (11.0 + 10.0) / 11.0;
         const double theta = std::atan(ratio * 0.5 / (1.0 - 0.06)) * deg;
         return std::vector<std::string>{
             "Coefficient sismique trop élevé (Theta > Phi'd) : réduire kh pour appliquer la formule de Mononobe Okabe",
             "Séisme ascendant : theta = " + angle(theta) + " > phi'd = " + angle(phi_d(32)),
             "phi'd = atan(tan 32.00°/1.25) = " + angle(phi_d(32)) + ", theta = atan(kh/(1-kv) x r) = " + angle(theta),
             "kh = 0.50, kv = 0.06, r = (gamma'+gamma_w)/gamma' = " + ratio_figure(ratio),
             "segment de remblai 1 : beta = " + angle(shipped_rise),
             "SEISME/COEFFICIENTSISMIQUEHORIZONTAL : kh = 0.50 > " + largest_kh(32, 0.06, ratio, shipped_rise) +
                 " (theta = phi'd - beta)"};
     }},
    // kh typed as a percentage: said to be a ratio.
    {"seismic coefficient typed as a percentage", "mur_te_sismique",
     {{"", "COEFFICIENTSISMIQUEHORIZONTAL", "12"}, without_water},
     [] {
         const double theta = std::atan(12.0 / (1.0 - 0.06)) * deg;
         return std::vector<std::string>{
             "Séisme ascendant : theta = " + angle(theta) + " > phi'd = " + angle(phi_d(32)),
             "phi'd = atan(tan 32.00°/1.25) = " + angle(phi_d(32)) + ", theta = atan(kh/(1-kv)) = " + angle(theta),
             "kh = 12.00, kv = 0.06", "segment de remblai 1 : beta = " + angle(shipped_rise),
             "SEISME/COEFFICIENTSISMIQUEHORIZONTAL : kh = 12.00 > " + largest_kh(32, 0.06, 1.0, shipped_rise) +
                 " (theta = phi'd - beta) : kh est un rapport : 12 % = 0.12"};
     }},
    {"seismic coefficient typed as a percentage, English", "mur_te_sismique",
     {{"", "COEFFICIENTSISMIQUEHORIZONTAL", "12"}, without_water},
     [] {
         const double theta = std::atan(12.0 / (1.0 - 0.06)) * deg;
         return std::vector<std::string>{
             "Seismic coefficient too high (Theta > Phi'd) : reduce kh to apply the Mononobe Okabe formula",
             "Rising earthquake : theta = " + angle(theta) + " > phi'd = " + angle(phi_d(32)),
             "phi'd = atan(tan 32.00°/1.25) = " + angle(phi_d(32)) + ", theta = atan(kh/(1-kv)) = " + angle(theta),
             "kh = 12.00, kv = 0.06", "backfill segment 1 : beta = " + angle(shipped_rise),
             "SEISME/COEFFICIENTSISMIQUEHORIZONTAL : kh = 12.00 > " + largest_kh(32, 0.06, 1.0, shipped_rise) +
                 " (theta = phi'd - beta) : kh is a ratio : 12 % = 0.12"};
     },
     code_langue::english},
    // The static case refuses the seismic wall's falling end beyond phi; the
    // height named is at phi'd, which the seismic cases compare with.
    {"falling end of a seismic wall beyond phi", "mur_te_sismique", seismic_falling_end("-7.532"),
     [] {
         return std::vector<std::string>{
             "inclinaison incorrecte du dernier segment de remblai ( > Phi) : segment de remblai 2 : |beta| = " +
                 angle(std::atan(7.532 / 14.0) * deg) + " > phi = 28.00°",
             "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[2]/HAUTEUR -7.532 m : le remblai tient avec -" +
                 fitting_height(14.0, phi_d(28)) + " m (phi'd = " + angle(phi_d(28)) + ")"};
     }},
    {"falling end of a seismic wall beyond phi, English", "mur_te_sismique", seismic_falling_end("-7.532"),
     [] {
         return std::vector<std::string>{
             "incorrect inclination of the last backfill segment ( > Phi) : backfill segment 2 : |beta| = " +
                 angle(std::atan(7.532 / 14.0) * deg) + " > phi = 28.00°",
             "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[2]/HAUTEUR -7.532 m : the backfill holds with -" +
                 fitting_height(14.0, phi_d(28)) + " m (phi'd = " + angle(phi_d(28)) + ")"};
     },
     code_langue::english},
    // An undrained strength the criteria would take as 0: named by its path,
    // the value read against the bound, and why it is needed.
    {"no tau_cy,u under the water table", "mur_te_sismique", {{"", "TAU_CYCLIQUE_NON_DRAINEE", "0.0"}},
     [] {
         return std::vector<std::string>{
             tau_missing,
             "SOLS/CARAFONDATION/TAU_CYCLIQUE_NON_DRAINEE : 0.00 <= 0.00 : donner une valeur supérieure à 0",
             "fondation sous la nappe en cas sismique : glissement vérifié non drainé"};
     }},
    {"no tau_cy,u under the water table, English", "mur_te_sismique",
     {{"", "", "", "<TAU_CYCLIQUE_NON_DRAINEE>60.0</TAU_CYCLIQUE_NON_DRAINEE>"}},
     [] {
         return std::vector<std::string>{
             "Frictional soil but Tau_cy_u not defined for the earthquake",
             "SOLS/CARAFONDATION/TAU_CYCLIQUE_NON_DRAINEE : 0.00 <= 0.00 : give a value above 0",
             "footing in the water table in a seismic case : sliding checked undrained"};
     },
     code_langue::english},
    // An undrained situation: the seismic bearing capacity needs it too.
    {"no tau_cy,u in an undrained situation", "mur_te_sismique",
     {{"", "TAU_CYCLIQUE_NON_DRAINEE", "0.0"}, {"ACCUEIL", "SITUATIONCALCUL", "SOL_NON_DRAINE"},
      {"", "COHESION_NON_DRAINEE", "50.0"}},
     [] {
         return std::vector<std::string>{
             tau_missing,
             "SOLS/CARAFONDATION/TAU_CYCLIQUE_NON_DRAINEE : 0.00 <= 0.00 : donner une valeur supérieure à 0",
             "sol de fondation non drainé"};
     }},
    // The Eurocode static sliding of an undrained situation reads cu, for a
    // frictional soil too.
    {"no cu in an undrained static situation", "mur_te", {{"ACCUEIL", "SITUATIONCALCUL", "SOL_NON_DRAINE"}},
     [] {
         return std::vector<std::string>{
             "Glissement non drainé mais Cu non défini",
             "SOLS/CARAFONDATION/COHESION_NON_DRAINEE : 0.00 <= 0.00 : donner une valeur supérieure à 0",
             "sol de fondation non drainé : glissement vérifié non drainé"};
     }},
    {"no cu in an undrained static situation, English", "mur_te", {{"ACCUEIL", "SITUATIONCALCUL", "SOL_NON_DRAINE"}},
     [] {
         return std::vector<std::string>{
             // Short enough to share the catalogue's line.
             "Undrained sliding but Cu not defined : SOLS/CARAFONDATION/COHESION_NON_DRAINEE : 0.00 <= 0.00 : give a "
             "value above 0",
             "undrained foundation soil : sliding checked undrained"};
     },
     code_langue::english},
    {"upstream water above the end of a descending segment", "mur_te_eurocodes", water_over_segment_end,
     [] { return water_lines(false, 2.5, {1.5, 0.0, -5.0}); }},
    {"upstream water above the end of a descending segment, English", "mur_te_eurocodes", water_over_segment_end,
     [] { return water_lines(true, 2.5, {1.5, 0.0, -5.0}); }, code_langue::english},
    // Water at the level of a level backfill: the model's bound, inclusive.
    {"upstream water at the level of a level backfill", "mur_te_eurocodes", water_at_level_ground,
     [] { return water_lines(false, 5.6, {0.0, 0.0, 0.0}); }},
    // A loading without its surcharges is named by its path.
    {"loading without surcharge", "mur_te_eurocodes",
     {{"", "", "<REMBLAIAMONT><NUMERO>3</NUMERO></REMBLAIAMONT><REMBLAIAVAL>", "<REMBLAIAVAL>"}},
     [] { return std::vector<std::string>{"Aucune charge pour un chargement : CHARGEMENTS/REMBLAIAMONT[3]/SURCHARGE"}; }},
    {"loading without surcharge, English", "mur_te_eurocodes",
     {{"", "", "<REMBLAIAMONT><NUMERO>3</NUMERO></REMBLAIAMONT><REMBLAIAVAL>", "<REMBLAIAVAL>"}},
     [] { return std::vector<std::string>{"No load for a loading : CHARGEMENTS/REMBLAIAMONT[3]/SURCHARGE"}; },
     code_langue::english},
};

class DataRefusals : public driver_run<::testing::TestWithParam<refusal_case>> {
protected:
    temp_dir dir;
};

TEST_P(DataRefusals, StopTheRunBeforeAnyCaseWithTheirFigures) {
    const refusal_case& c = GetParam();
    run_refused_in_both_units(dir.path(), c, [&](const refused_run& r) {
        // Neither a design case nor a trial started: each opens on its banner.
        EXPECT_EQ(r.console.find(c.langue == code_langue::english ? "Calculation situation" : "Situation de calcul"),
                  std::string::npos)
            << r.console;
        const fs::path notes = r.folder / "mur_NDC_fichiers";
        for (const auto& entry : fs::directory_iterator(notes))
            EXPECT_FALSE(entry.path().filename().string().starts_with("mur_NDC_")) << entry.path();
        const std::string err = latin1_to_utf8(read_file((notes / "mur_ERR.txt").string()));
        for (const std::string& line : c.lines()) {
            EXPECT_LE(r.debut.size() + line.size(), 128u) << line;
            EXPECT_NE(("\n" + err).find("\n" + r.debut + line + "\n"), std::string::npos) << line << "\n" << err;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Data, DataRefusals, ::testing::ValuesIn(cases), refusal_test_name);

// The cover refusal's two ways out taken, each in turn: the bar it names
// under the cover typed, or the cover it names around the bars typed, lets
// the run past the data check into its first case; one millimetre more bar,
// or 0.1 mm more cover, is refused again. The figures are the largest whole
// millimetre and the largest cover of three significant digits within half
// the section, counted here in micrometres. In kN and in tonnes.
class CoverRefusalAdvice : public driver_run<::testing::Test> {
protected:
    temp_dir dir;
};

TEST_F(CoverRefusalAdvice, AdvisedBarOrCoverPassesTheDataCheck) {
    const struct {
        const char* name;
        std::vector<edit> data;
        double e, cover, bar;
    } rows[] = {
        {"tapered stem", tapered_stem_default_steel, 0.45 + 4.95 * (0.12 - 0.45) / 5.0, 0.04, 0.032},
        {"stem of 0.13191 m", stem_a_hair_too_thin, 0.13191, 0.05, 0.016},
    };
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string shipped = read_file(examples + "/mur_te_eurocodes/mur_te_eurocodes.kob");
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Half the section less the cover or the bar, in micrometres.
        const long long bar_room = std::llround((row.e / 2.0 - row.cover) * 1e6);
        const long long cover_room = std::llround((row.e / 2.0 - row.bar) * 1e6);
        char bar[16], cover[16], bar_up[16], cover_up[16];
        std::snprintf(bar, sizeof bar, "%.3f", static_cast<double>(bar_room / 1000) / 1e3);
        std::snprintf(bar_up, sizeof bar_up, "%.3f", static_cast<double>(bar_room / 1000 + 1) / 1e3);
        // Covers between 0.01 and 0.1 m: three significant digits are tenths of a millimetre.
        ASSERT_GE(cover_room, 10000);
        std::snprintf(cover, sizeof cover, "%.4f", static_cast<double>(cover_room / 100) / 1e4);
        std::snprintf(cover_up, sizeof cover_up, "%.4f", static_cast<double>(cover_room / 100 + 1) / 1e4);

        const std::string refused = edited(shipped, row.data);
        reset_driver_state();
        const auto [outcome, console] = run_data_in(dir.path() / std::to_string(n++), refused);
        fs::current_path(dir.path());
        EXPECT_EQ(outcome, run_outcome::ended_with_error);
        EXPECT_NE(console.find("DIAMETREARMATURE au plus "), std::string::npos) << console;
        EXPECT_NE(console.find(std::string(" = ") + bar + " m\n"), std::string::npos) << bar << "\n" << console;
        // The cover line prints no trailing zero.
        std::string printed_cover = cover;
        while (printed_cover.back() == '0') printed_cover.pop_back();
        EXPECT_NE(console.find(" = " + printed_cover + " m\n"), std::string::npos) << cover << "\n" << console;

        // Tags typed or, for the defaults, added to ACIERPASSIF.
        const auto with = [&](const char* tag, const char* value) {
            const std::string open = std::string("<") + tag + ">";
            if (refused.find(open) != std::string::npos) return edited(refused, {{"ACIERPASSIF", tag, value}});
            return edited(refused, {{"", "", "<ACIERPASSIF>" + open + value + "</" + tag + ">", "<ACIERPASSIF>"}});
        };
        const struct {
            std::string data;
            bool fits;
        } runs[] = {{with("DIAMETREARMATURE", bar), true},
                    {with("ENROBAGE", cover), true},
                    {with("DIAMETREARMATURE", bar_up), false},
                    {with("ENROBAGE", cover_up), false}};
        for (const auto& run : runs) {
            for (const std::string& data : {run.data, other_units(run.data)}) {
                SCOPED_TRACE(::testing::Message() << (run.fits ? "advised" : "one digit up")
                                                  << (data == run.data ? ", kN" : ", tonnes"));
                reset_driver_state();
                const std::string text = run_data_in(dir.path() / std::to_string(n++), data).console;
                fs::current_path(dir.path());
                EXPECT_EQ(text.find("Enrobage trop eleve") == std::string::npos, run.fits) << text;
                EXPECT_EQ(text.find("Situation de calcul") != std::string::npos, run.fits) << text;
            }
        }
    }
}

// The HAUTEUR a slope refusal names, typed in its place, lets the run past
// the data check into its first case; one centimetre more is refused again.
// In kN and in tonnes.
class SlopeRefusalAdvice : public driver_run<::testing::Test> {
protected:
    temp_dir dir;
};

TEST_F(SlopeRefusalAdvice, AdvisedHeightPassesTheDataCheck) {
    const double theta = std::atan((11.0 + 10.0) / 11.0 * 0.12 / (1.0 - 0.06)) * deg;
    const struct {
        const char* name;
        std::string example;
        std::function<std::vector<edit>(const std::string&)> data;
        double length, limit;
        const char* refusal;
        double sign = 1.0;  // -1 for a falling segment
    } rows[] = {
        {"static, phi 34", "mur_te", steep_first_segment, 2.0, 34.0, "Pente d'un segment de remblai"},
        {"seismic, phi'd - theta", "mur_te_sismique",
         [](const std::string& h) { return std::vector<edit>{{"GEOMETRIEREMBLAIAMONT", "HAUTEUR", h}}; }, 3.0,
         phi_d(32) - theta, "Inclinaison du remblai"},
        // Refused by the static case at phi, named at phi'd: one centimetre
        // steeper the seismic case refuses it.
        {"falling end of a seismic wall", "mur_te_sismique", seismic_falling_end, 14.0, phi_d(28),
         "inclinaison incorrecte du dernier segment", -1.0},
    };
    const std::string examples = KOB_EXAMPLES_DIR;
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string shipped = read_file(examples + "/" + row.example + "/" + row.example + ".kob");
        const double advised = row.sign * std::floor(row.length * std::tan(row.limit / deg) * 100.0) / 100.0;
        for (const double h : {advised, advised + row.sign * 0.01}) {
            const std::string kn = edited(shipped, row.data(f2(h)));
            for (const std::string& data : {kn, other_units(kn)}) {
                SCOPED_TRACE(::testing::Message() << "HAUTEUR " << f2(h) << (data == kn ? ", kN" : ", tonnes"));
                reset_driver_state();
                const std::string text = run_data_in(dir.path() / std::to_string(n++), data).console;
                fs::current_path(dir.path());
                const bool fits = h == advised;
                EXPECT_EQ(text.find(row.refusal) == std::string::npos, fits) << text;
                EXPECT_EQ(text.find("Situation de calcul") != std::string::npos, fits) << text;
            }
        }
    }
}

class SlopeAtTheSeismicBound : public driver_run<::testing::Test> {
protected:
    temp_dir dir;
};

// mur_te_sismique's first segment (3 m) at the ascending case's limit slope
// phi'd - theta, and a little off it. The data check and the engine use one
// tolerance: each slope is either refused before any case, with figures that
// differ as the inequality does, or computed through the static case and both
// seismic ones; beyond the tolerance (1e-7 degree) it is refused. In kN and
// in tonnes.
TEST_F(SlopeAtTheSeismicBound, IsRefusedAtReadingOrComputedThroughEveryCase) {
    const double theta = std::atan((11.0 + 10.0) / 11.0 * 0.12 / (1.0 - 0.06)) * deg;
    const double bound = phi_d(32) - theta;
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string shipped = read_file(examples + "/mur_te_sismique/mur_te_sismique.kob");
    // Relative offsets; 7.75e-9 is 0.9969e-7 degree over, the case that passed
    // the data check and stopped the ascending case.
    const double offsets[] = {-1e-6, -1e-9, -1e-12, 0.0, 1e-12, 1e-9, 7.75e-9, 7.8e-9, 1e-6};
    int n = 0;
    for (const double offset : offsets) {
        const double beta = bound * (1.0 + offset);
        char height[40];
        std::snprintf(height, sizeof height, "%.17g", 3.0 * std::tan(beta / deg));
        const std::string kn = edited(shipped, {{"GEOMETRIEREMBLAIAMONT", "HAUTEUR", height}});
        const bool beyond = beta - bound > 1e-7;
        for (const std::string& data : {kn, other_units(kn)}) {
            SCOPED_TRACE(::testing::Message() << "offset " << offset << (data == kn ? ", kN" : ", tonnes"));
            reset_driver_state();
            const fs::path d = dir.path() / std::to_string(n++);
            const auto [outcome, console] = run_data_in(d, data);
            const fs::path notes = d / "mur_NDC_fichiers";
            if (!beyond) {
                EXPECT_EQ(outcome, run_outcome::ended_without_error) << console;
                for (const char* note : {"Efforts", "Efforts_Seisme_Asc", "Efforts_Seisme_Dsc"})
                    EXPECT_GT(fs::file_size(notes / ("mur_NDC_" + std::string(note) + ".txt")), 0u) << note;
                continue;
            }
            // Refused before the static case, the two figures apart.
            EXPECT_EQ(outcome, run_outcome::ended_with_error);
            EXPECT_EQ(console.find("Situation de calcul"), std::string::npos) << console;
            const std::string head = "Séisme ascendant, segment de remblai 1 : beta = ";
            const std::size_t at = console.find(head);
            ASSERT_NE(at, std::string::npos) << console;
            const std::string line = console.substr(at + head.size(), console.find('\n', at) - at - head.size());
            const std::size_t sep = line.find("° > phi'd - theta = ");
            ASSERT_NE(sep, std::string::npos) << line;
            const std::string printed_beta = line.substr(0, sep);
            const std::string printed_bound = line.substr(sep + std::string("° > phi'd - theta = ").size());
            EXPECT_NE(printed_beta + "°", printed_bound) << line;
            EXPECT_GT(std::stod(printed_beta), std::stod(printed_bound)) << line;
            // Each to half its last printed digit.
            const auto half_digit = [](const std::string& figure) {
                return 0.5 * std::pow(10.0, -static_cast<double>(figure.size() - figure.find('.') - 1));
            };
            EXPECT_NEAR(std::stod(printed_beta), beta, half_digit(printed_beta));
            EXPECT_NEAR(std::stod(printed_bound), bound, half_digit(printed_beta));
            fs::current_path(dir.path());
        }
        fs::current_path(dir.path());
    }
}

}  // namespace
}  // namespace kob::test_support
