// Stops and refusals that name what to change: a facing too long for the
// Culmann points names the count against the cap and the dimension that
// lengthens it, a soil inertia past 1/m names the foundation's phi with the
// phi that brings it below, a strip whose start lies at the backfill's end
// tells its end refused too. Each line is rebuilt from the data's figures,
// in kN and in tonnes (one row in English), and read back: the element and
// its value as typed, the relation true, the change it names curing it.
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

// Culmann points of a segment at 1 point per metre: its whole metres, 2 at
// least.
double points_at_one(double length) { return std::max(2.0, std::floor(length)); }

// mur_te's facing at 1 point per metre: the heel's rear face (ARRIERETALON
// 0.5), the heel, the stem's back (H, leaning in by the 0.10 the stem
// thins), and 2 points for each of the outline's 5 other segments.
double mur_te_points(double heel, double stem) {
    return 10.0 + points_at_one(0.5) + points_at_one(heel) + points_at_one(std::hypot(stem, 0.10));
}

std::string whole(double x) { return std::to_string(static_cast<long long>(x)); }

// The phi past which F = ag / (g tan phi'd) falls below 1/m (m = 0.96 for a
// drained cohesionless soil, tan phi'd = tan phi / 1.25): tan phi > 1.25 m
// ag / g, rounded up to the hundredth.
double least_phi(double ag) { return std::ceil(std::atan(1.25 * 0.96 * ag / 9.81) * deg * 100.0) / 100.0; }

// The way a row's line names, typed into its data, and what must be gone
// from the run's console then.
struct cure {
    std::vector<edit> typed;
    std::string gone;
};

struct stop_case {
    refusal_case refused;
    std::function<void(const std::string& console)> read_back;
    cure way;
};

void PrintTo(const stop_case& c, std::ostream* os) { *os << c.refused.name; }

const double ag_sismique = 1.962;  // mur_te_sismique's ACCELERATIONCALCUL

const stop_case cases[] = {
    // TALON typed in centimetres: the heel makes the facing, 371 points.
    {{"heel in centimetres", "mur_te", {{"SEMELLE", "TALON", "355"}},
      [] {
          return std::vector<std::string>{
              "Trop de points de pression par Cullman (250 au plus) : parement trop long, meme a 1 point par metre",
              whole(mur_te_points(355, 4)) + " points > 250 : KOB/SEMELLE/LONGUEUR/TALON 355.00 m"};
      }},
     [](const std::string&) { EXPECT_GT(mur_te_points(355, 4), 250); },
     {{{"SEMELLE", "TALON", "3.55"}}, "parement trop long"}},
    {{"heel in centimetres, English", "mur_te", {{"SEMELLE", "TALON", "355"}},
      [] {
          return std::vector<std::string>{
              "Too many Culmann pressure points (250 at most): facing too long, even at 1 point per metre",
              whole(mur_te_points(355, 4)) + " points > 250 : KOB/SEMELLE/LONGUEUR/TALON 355.00 m"};
      },
      code_langue::english},
     [](const std::string&) {},
     {{{"SEMELLE", "TALON", "3.55"}}, "facing too long"}},
    // A stem of 300 m: the stem is named, the short heel is not.
    {{"stem too tall", "mur_te", {{"VOILE", "HAUTEUR", "300"}},
      [] {
          return std::vector<std::string>{
              "Trop de points de pression par Cullman (250 au plus) : parement trop long, meme a 1 point par metre",
              whole(mur_te_points(1.8, 300)) + " points > 250 : KOB/VOILE/HAUTEUR 300.00 m"};
      }},
     [](const std::string& console) { EXPECT_EQ(console.find("TALON 1.80"), std::string::npos) << console; },
     {{{"VOILE", "HAUTEUR", "4.0"}}, "parement trop long"}},
    // Heel and stem both long: the heel alone, shortened to its 2 points,
    // brings the count within 250 (150 + 150 + 12 - 148 < 250): it is named.
    {{"heel and stem long", "mur_te", {{"SEMELLE", "TALON", "150"}, {"VOILE", "HAUTEUR", "150.5"}},
      [] {
          return std::vector<std::string>{
              whole(mur_te_points(150, 150.5)) + " points > 250 : KOB/SEMELLE/LONGUEUR/TALON 150.00 m"};
      }},
     [](const std::string&) { EXPECT_LE(mur_te_points(150, 150.5) - points_at_one(150) + 2, 250); },
     {{{"SEMELLE", "TALON", "1.8"}}, "parement trop long"}},
    // A backfill rising 280 m over 200 m above a heel of 180.3 m: the outline
    // fits at 1 point per metre (196 points), the virtual back through the
    // heel end does not. It rises from the heel (ARRIERETALON 0.5) to the
    // surface over the heel end, 4.5 + 180.3 x 280 / 200 up, then the heel's
    // rear face: named by the ground, the rising segment and the heel.
    {{"virtual back under a steep slope", "mur_te",
      {{"SEMELLE", "TALON", "180.3"},
       {"", "", "<LONGUEUR>200.0</LONGUEUR>\n        <HAUTEUR>280.0</HAUTEUR>",
        "<LONGUEUR>10.0</LONGUEUR>\n        <HAUTEUR>0.0</HAUTEUR>"},
       {"CARAREMBLAIS", "PHI", "60.0"},
       {"", "", "", "<NOMBREPOINTSCULLMAN>10</NOMBREPOINTSCULLMAN>"}},
      [] {
          const double back = 4.5 + 180.3 * 280.0 / 200.0 - 0.5;
          return std::vector<std::string>{
              "Trop de points de pression par Cullman (250 au plus) : parement trop long, meme a 1 point par metre",
              whole(points_at_one(back) + points_at_one(0.5)) +
                  " points > 250 : SOLS/COTETERRE/AMONT 4.50 m, SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[1]/HAUTEUR "
                  "280.00 m, KOB/SEMELLE/LONGUEUR/TALON 180.30 m"};
      }},
     [](const std::string&) { EXPECT_LE(mur_te_points(180.3, 4), 250); },
     {{{"SEMELLE", "TALON", "1.8"}}, "parement trop long"}},
    // The foundation's phi typed in radians: F past 1/m names phi as typed,
    // phi'd, the least phi that passes, and the radians it may be.
    {{"foundation phi in radians", "mur_te_sismique", {{"CARAFONDATION", "PHI", "0.61"}},
      [] {
          const double f = ag_sismique / (9.81 * std::tan(phi_d(0.61) / deg));
          return std::vector<std::string>{
              "Poinconnement non verifiable : (1-mF^k)^k_prime-N<0",
              "aucune largeur de semelle ne convient : F = ag/(g.tan phi'd) = " + f2(f) + " >= 1/m = " + f2(1 / 0.96),
              "SOLS/CARAFONDATION/PHI 0.61° (phi'd = " + f2(phi_d(0.61)) + "°) : F < 1/m avec PHI > " +
                  f2(least_phi(ag_sismique)) + "° ; PHI est en degrés : 0.61 rad = " + f2(0.61 * deg) + "°"};
      }},
     [](const std::string&) {
         // The relation as printed: F >= 1/m, and the phi named past the bound.
         EXPECT_GE(ag_sismique / (9.81 * std::tan(phi_d(0.61) / deg)), 1 / 0.96);
         EXPECT_GT(std::tan(least_phi(ag_sismique) / deg) / 1.25, 0.96 * ag_sismique / 9.81);
     },
     {{{"CARAFONDATION", "PHI", f2(least_phi(ag_sismique))}}, "F = ag/(g.tan phi'd)"}},
    {{"foundation phi in radians, English", "mur_te_sismique", {{"CARAFONDATION", "PHI", "0.61"}},
      [] {
          return std::vector<std::string>{"SOLS/CARAFONDATION/PHI 0.61° (phi'd = " + f2(phi_d(0.61)) +
                                          "°) : F < 1/m with PHI > " + f2(least_phi(ag_sismique)) +
                                          "° ; PHI is in degrees : 0.61 rad = " + f2(0.61 * deg) + "°"};
      },
      code_langue::english},
     [](const std::string&) {},
     {{{"CARAFONDATION", "PHI", "34.95"}}, "F = ag/(g.tan phi'd)"}},
    // An acceleration no phi within the data's 60 degrees holds.
    {{"acceleration past every phi", "mur_te_sismique", {{"", "ACCELERATIONCALCUL", "20"}},
      [] {
          return std::vector<std::string>{"SOLS/CARAFONDATION/PHI 32.00° (phi'd = " + f2(phi_d(32)) +
                                          "°) : aucun PHI jusqu'à 60° ne donne F < 1/m"};
      }},
     [](const std::string&) { EXPECT_GT(least_phi(20), 60.0); },
     {{{"", "ACCELERATIONCALCUL", "1.962"}}, "F = ag/(g.tan phi'd)"}},
    // A strip typed the wrong way round, its start at the backfill's end:
    // both ends refused, and the swap said.
    {{"strip ends swapped from the backfill's end", "mur_te",
      {{"SURCHARGE", "ABSCISSEDEBUT", "10"}, {"SURCHARGE", "ABSCISSEFIN", "1.0"}},
      [] {
          return std::vector<std::string>{
              "Abscisse de debut de la surcharge trop eleve : chargement 1, surcharge 1, ABSCISSEDEBUT : 10.00 >= "
              "fin du remblai 10.00 m",
              "Abscisse de fin de la surcharge trop faible : chargement 1, surcharge 1, ABSCISSEFIN : 1.00 <= "
              "ABSCISSEDEBUT 10.00 m",
              "ABSCISSEDEBUT et ABSCISSEFIN semblent inversées"};
      }},
     [](const std::string&) {},
     {{{"SURCHARGE", "ABSCISSEDEBUT", "1.0"}, {"SURCHARGE", "ABSCISSEFIN", "10"}}, "surcharge 1, ABSCISSE"}},
    {{"strip ends swapped from the backfill's end, English", "mur_te",
      {{"SURCHARGE", "ABSCISSEDEBUT", "10"}, {"SURCHARGE", "ABSCISSEFIN", "1.0"}},
      [] {
          return std::vector<std::string>{
              "Start abscissa of the surcharge is too high : loading 1, strip 1, ABSCISSEDEBUT : 10.00 >= "
              "backfill's end 10.00 m",
              "End abscissa of the surcharge is too low : loading 1, strip 1, ABSCISSEFIN : 1.00 <= ABSCISSEDEBUT "
              "10.00 m",
              "ABSCISSEDEBUT and ABSCISSEFIN look swapped"};
      },
      code_langue::english},
     [](const std::string&) {},
     {{{"SURCHARGE", "ABSCISSEDEBUT", "1.0"}, {"SURCHARGE", "ABSCISSEFIN", "10"}}, "strip 1, ABSCISSE"}},
    // Past the backfill's end, the end after its start: the end's own
    // refusal, without the way of typing the backfill's end, which the
    // start refuses.
    {{"strip wholly past the backfill", "mur_te",
      {{"SURCHARGE", "ABSCISSEDEBUT", "12"}, {"SURCHARGE", "ABSCISSEFIN", "14.5"}},
      [] {
          return std::vector<std::string>{
              "Abscisse de debut de la surcharge trop eleve : chargement 1, surcharge 1, ABSCISSEDEBUT : 12.00 >= "
              "fin du remblai 10.00 m",
              "Abscisse de fin de la surcharge trop eleve : chargement 1, surcharge 1, ABSCISSEFIN : 14.50 > fin du "
              "remblai 10.00 m"};
      }},
     [](const std::string& console) { EXPECT_EQ(console.find("la prolonge sans fin"), std::string::npos) << console; },
     {{{"SURCHARGE", "ABSCISSEDEBUT", "0.0"}, {"SURCHARGE", "ABSCISSEFIN", "10.0"}}, "surcharge 1, ABSCISSE"}},
};

class StopsNameWhatToChange : public driver_run<::testing::TestWithParam<stop_case>> {
protected:
    temp_dir dir;
};

TEST_P(StopsNameWhatToChange, LinesReadTrueAndTheirWayCures) {
    const stop_case& c = GetParam();
    run_refused_in_both_units(dir.path(), c.refused, [&](const refused_run& r) { c.read_back(r.console); });
    // The change named, typed in both unit systems: its stop is gone.
    const std::string kn = edited(
        edited(read_file(std::string(KOB_EXAMPLES_DIR) + "/" + c.refused.example + "/" + c.refused.example + ".kob"),
               c.refused.edits),
        c.way.typed);
    for (const std::string& data : {kn, other_units(kn)}) {
        SCOPED_TRACE(data == kn ? "way, kN" : "way, tonnes");
        reset_driver_state();
        set_glb_code_langue(c.refused.langue);
        const auto [outcome, console] = run_data_in(dir.path() / (data == kn ? "way_kN" : "way_tonnes"), data);
        EXPECT_EQ(console.find(c.way.gone), std::string::npos) << console;
        fs::current_path(dir.path());
    }
}

std::string stop_test_name(const ::testing::TestParamInfo<stop_case>& info) {
    return refusal_test_name({info.param.refused, info.index});
}

INSTANTIATE_TEST_SUITE_P(Data, StopsNameWhatToChange, ::testing::ValuesIn(cases), stop_test_name);

}  // namespace
}  // namespace kob::test_support
