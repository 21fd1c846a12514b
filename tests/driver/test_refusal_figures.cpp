// Refusals raised inside the calculation (the wall library, the Culmann
// engine, the Annex F check) give the figures that decided them after their
// catalogue text, as the run prints them: on the console and in the error
// files, on a second error line when one line would cut them. The
// figures are recomputed here from the closed forms of the checks; every row
// runs in kN and in tonnes and must print the same lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kob_executer.h"
#include "refused_runs.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;


// mur_te's single 10 m backfill segment rising 2 m (slope atan 0.2), under
// its strip of loading 3, strip 2, inclined at -85°.
const std::vector<edit> strip_against_slope{
    {"GEOMETRIEREMBLAIAMONT", "HAUTEUR", "2.0"},
    {"REMBLAIAMONT", "NUMERO", "3"},
    {"SURCHARGE", "NUMERO", "2"},
    {"SURCHARGE", "INCLINAISON", "-85"}};

// mur_te_sismique (phik 32 for the backfill and the foundation, kh 0.12,
// kv 0.06, water at 2.5 m in an impervious backfill of gamma' 11 under
// gamma_w 10, ag S = 1.962 x 1.2).
const refusal_case cases[] = {
    {"French sliding factor 0", "mur_poids_francais", {{"", "GAMMAGLISSEMENT1ELUFOND", "0"}},
     [] {
         return std::vector<std::string>{"Coefficient de securite incorrect : GAMMAGLISSEMENT1ELUFOND : 0.00 < 1e-07"};
     }},
    {"Eurocode eccentricity factor below 1e-7, English", "mur_te", {{"", "GAMMAEXCENTREMENTELUFOND", "5e-8"}},
     [] { return std::vector<std::string>{"Incorrect safety factor : GAMMAEXCENTREMENTELUFOND : 5e-08 < 1e-07"}; },
     code_langue::english},
    {"strip inclined against the backfill slope", "mur_te", strip_against_slope,
     [] {
         const double slope = std::atan(0.2) * deg;
         // Too wide for the text error file's page: the figures on a line of their own.
         return std::vector<std::string>{"Inclinaison de charge incorrecte",
                                         "chargement 3, surcharge 2 : |-85.00 - " + f2(slope) + "| = " +
                                             f2(85.0 + slope) + " >= 90.00° (inclinaison - pente du remblai)"};
     }},
    // F = ag / (g tan phi'd) does not depend on the width. The first line
    // advises a wider footing only where the second says one may do; the
    // second names phi, which alone makes F, and the phi that brings F
    // below 1/m: tan phi > 1.25 m ag / g, rounded up.
    {"Annex F soil inertia beyond 1/m", "mur_te_sismique", {{"", "ACCELERATIONCALCUL", "6"}},
     [] {
         const double f = 6.0 / (9.81 * std::tan(phi_d(32) / deg));
         const double phi_min = std::ceil(std::atan(1.25 * 0.96 * 6.0 / 9.81) * deg * 100.0) / 100.0;
         return std::vector<std::string>{
             "Poinconnement non verifiable : (1-mF^k)^k_prime-N<0",
             "aucune largeur de semelle ne convient : F = ag/(g.tan phi'd) = " + f2(f) + " >= 1/m = " + f2(1 / 0.96),
             "SOLS/CARAFONDATION/PHI 32.00° (phi'd = " + f2(phi_d(32)) + "°) : F < 1/m avec PHI > " + f2(phi_min) +
                 "°"};
     }},
    // N_max from the formula (N_MAX removed): the load reaches the bound. A
    // drained sand's capacity rests on phi (N_gamma, and F through tan phi'd)
    // and the width, not on a cohesion.
    {"Annex F load at the bound", "mur_te_sismique",
     {{"", "ACCELERATIONCALCUL", "5"}, {"", "", "", "<N_MAX>900.0</N_MAX>"}},
     [] {
         const double f = 5.0 / (9.81 * std::tan(phi_d(32) / deg));
         return std::vector<std::string>{
             "Poinconnement non verifiable : (1-mF^k)^k_prime-N<0 : verifier phi du sol de fondation ou augmenter "
             "largeur semelle",
             "une semelle plus large peut convenir : N = 0.29 >= (1-mF^k)^k' = " +
                 f2(std::pow(1.0 - 0.96 * f, 0.39))};
     }},
    {"Annex F load at the bound, English", "mur_te_sismique",
     {{"", "ACCELERATIONCALCUL", "5"}, {"", "", "", "<N_MAX>900.0</N_MAX>"}},
     [] {
         return std::vector<std::string>{
             "Bearing not checkable: (1-mF^k)^k_prime-N<0: check the foundation soil's phi or widen the footing",
             "a wider footing may do : N = 0.29 >= (1-mF^k)^k' = 0.22"};
     },
     code_langue::english},
    // A cohesive soil's capacity rests on cu.
    {"Annex F load at the bound on a cohesive soil", "mur_te_sismique",
     {{"", "ACCELERATIONCALCUL", "5"},
      {"", "", "", "<N_MAX>900.0</N_MAX>"},
      {"", "TYPESOLFONDATION", "SOL_COHERENT"},
      {"", "COHESION_NON_DRAINEE", "20.0"}},
     [] {
         return std::vector<std::string>{
             "Poinconnement non verifiable : (1-mF^k)^k_prime-N<0 : verifier cohesion c-Cu ou augmenter largeur "
             "semelle",
             "une semelle plus large peut convenir : N = 1.24 >= (1-mF^k)^k' = 1.00"};
     }},
    // An undrained sand's on its cyclic strength tau_cy,u.
    {"Annex F load at the bound on an undrained sand", "mur_te_sismique",
     {{"", "ACCELERATIONCALCUL", "3"},
      {"", "", "", "<N_MAX>900.0</N_MAX>"},
      {"", "SITUATIONCALCUL", "SOL_NON_DRAINE"},
      {"", "COHESION_NON_DRAINEE", "50.0"},
      {"", "TAU_CYCLIQUE_NON_DRAINEE", "30.0"}},
     [] {
         return std::vector<std::string>{
             "Poinconnement non verifiable : (1-mF^k)^k_prime-N<0 : verifier Tau_cy_u ou augmenter largeur semelle",
             "une semelle plus large peut convenir : N = 0.74 >= (1-mF^k)^k' = 0.40"};
     }},
    {"Annex F load at the bound of a given N_MAX", "mur_te_sismique", {{"", "N_MAX", "100.0"}},
     [] {
         const double f = 1.962 / (9.81 * std::tan(phi_d(32) / deg));
         return std::vector<std::string>{
             "Poinconnement non verifiable : (1-mF^k)^k_prime-N<0",
             "aucune semelle plus large ne convient, N_MAX est donné : N = 3.49 >= (1-mF^k)^k' = " +
                 f2(std::pow(1.0 - 0.96 * f, 0.39))};
     }},
    {"Annex F load at the bound of a given N_MAX, English", "mur_te_sismique", {{"", "N_MAX", "100.0"}},
     [] {
         const double f = 1.962 / (9.81 * std::tan(phi_d(32) / deg));
         return std::vector<std::string>{
             "Bearing not checkable: (1-mF^k)^k_prime-N<0 : no wider footing will do, N_MAX is given : N = 3.49 >= "
             "(1-mF^k)^k' = " +
             f2(std::pow(1.0 - 0.96 * f, 0.39))};
     },
     code_langue::english},
    // No unit weight under a drained sand: a capacity of 0 at every width.
    {"Annex F capacity of 0", "mur_te_sismique",
     {{"", "GAMMA_FONDATION", "0.0"}, {"", "", "", "<N_MAX>900.0</N_MAX>"}},
     [] {
         return std::vector<std::string>{
             "Poinconnement non verifiable : (1-mF^k)^k_prime-N<0",
             "aucune largeur de semelle ne convient : capacité portante N_max nulle, GAMMA_FONDATION = 0.00"};
     }},
};

class RefusalFigures : public driver_run<::testing::TestWithParam<refusal_case>> {
protected:
    temp_dir dir;
};

TEST_P(RefusalFigures, PrintTheFiguresThatDecided) {
    const refusal_case& c = GetParam();
    run_refused_in_both_units(dir.path(), c, [&](const refused_run& r) {
        // Every line whole, and in the text error file too.
        for (const std::string& line : c.lines()) EXPECT_LE(r.debut.size() + line.size(), 150u) << line;
        const std::string err = latin1_to_utf8(read_file((r.folder / "mur_NDC_fichiers/mur_ERR.txt").string()));
        EXPECT_NE(squeezed(err).find(squeezed(r.expected)), std::string::npos) << err;
        // Each line unbroken in the file: a name stays with its figure.
        for (const std::string& line : c.lines())
            EXPECT_NE(("\n" + err).find("\n" + r.debut + line + "\n"), std::string::npos) << line << "\n" << err;
    });
}

INSTANTIATE_TEST_SUITE_P(Calculation, RefusalFigures, ::testing::ValuesIn(cases), refusal_test_name);

}  // namespace
}  // namespace kob::test_support
