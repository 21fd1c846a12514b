// Lines that print a division, a comparison or an equality hold for the
// figures they print, and name the element by its path with the value read
// and the bound: the key's refusal at the reading and its line before a
// footing search, the overall stability stop, the strip ends and the top
// width. Every row runs in kN and in tonnes, in French or English; each line
// is whole on the console, and its figures are parsed and checked here.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "refused_runs.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;

// A printed figure as a number; the test fails on anything else.
double figure(const std::string& text) {
    char* end = nullptr;
    const double x = std::strtod(text.c_str(), &end);
    EXPECT_TRUE(!text.empty() && *end == '\0') << "not a figure: " << text;
    return x;
}

// Half a unit of the last digit printed: the rounding a figure may carry.
double half_digit(const std::string& text) {
    const std::size_t point = text.find('.');
    const std::size_t e = text.find('e');
    if (e != std::string::npos) {
        const std::size_t digits = point == std::string::npos || point > e ? 0 : e - point - 1;
        return 0.5 * std::pow(10.0, std::atoi(text.c_str() + e + 1) - static_cast<double>(digits));
    }
    return point == std::string::npos ? 0.5 : 0.5 * std::pow(10.0, -static_cast<double>(text.size() - point - 1));
}

// Every comparison, division and equality of LINE, as printed.
void expect_true_as_printed(const std::string& line) {
    SCOPED_TRACE(line);
    const std::string num = R"(-?[0-9][0-9.]*(?:e[-+][0-9]+)?)";
    const auto all = [&](const std::string& pattern, auto check) {
        const std::regex re(pattern);
        for (auto it = std::sregex_iterator(line.begin(), line.end(), re); it != std::sregex_iterator(); ++it)
            check(*it);
    };
    // "a OP b m", and "e = a m > B/2 = b m".
    all("(" + num + ")(?: m)? (<=|>=|<|>) (?:B/2 = |Bmax = H \\+ hs = )?(" + num + ") m",
        [](const std::smatch& m) {
            const double a = figure(m[1]), b = figure(m[3]);
            const std::string op = m[2];
            if (op == "<") {
                EXPECT_LT(a, b);
            } else if (op == "<=") {
                EXPECT_LE(a, b);
            } else if (op == ">") {
                EXPECT_GT(a, b);
            } else {
                EXPECT_GE(a, b);
            }
        });
    // "a / b = c", the quotient to c's last digit; "= Bmax = ... = c" alike.
    all("(" + num + ") / (" + num + ") = (?:Bmax = H \\+ hs = )?(" + num + ")", [](const std::smatch& m) {
        EXPECT_NEAR(figure(m[1]) / figure(m[2]), figure(m[3]), half_digit(m[3]) * (1 + 1e-9));
    });
    // "r × (P a + B b + T c) = n m": a bound made of typed lengths.
    all("(" + num + ") × \\(\\S+ (" + num + ") \\+ \\S+ (" + num + ") \\+ \\S+ (" + num + ")\\) = (" + num + ") m",
        [](const std::smatch& m) {
            const double n = figure(m[1]) * (figure(m[2]) + figure(m[3]) + figure(m[4]));
            EXPECT_NEAR(n, figure(m[5]), half_digit(m[5]) * (1 + 1e-9));
        });
    // "n - t m (…) = b m": the bound less the reading's tolerance.
    all("^(" + num + ") - (" + num + ") m .* = (" + num + ") m$", [](const std::smatch& m) {
        EXPECT_NEAR(figure(m[1]) - figure(m[2]), figure(m[3]), half_digit(m[3]) * (1 + 1e-9));
    });
    // "… = n - t = b m": the same, inside a line.
    all("= (" + num + ") - (" + num + ") = (" + num + ") m", [](const std::smatch& m) {
        EXPECT_NEAR(figure(m[1]) - figure(m[2]), figure(m[3]), half_digit(m[3]) * (1 + 1e-9));
    });
}

const std::string beche_fr = "Hauteur de la bêche dans le sol de fondation trop elevee : ";
const std::string beche_en = "Spade height in the foundation soil is too high : ";
const std::string no_trial_fr = "Problème d'optimisation : Largeur maximale de la semelle atteinte : aucun essai";
const std::string no_trial_en = "Optimisation problem : Maximum base footing width reached : no trial";

// mur_te_optimisation (stem 4.0 m of 0.35 m at its base on a 0.5 m footing,
// Bmax = 4.50 m) with a 0.3 m wide key of HEIGHT, a toe P, a heel T and the
// search SEARCH.
std::vector<edit> key(const std::string& height, const std::string& p, const std::string& t,
                      const std::string& search) {
    return {{"ACCUEIL", "OPTIMISATION", search},
            {"SEMELLE", "PATIN", p},
            {"SEMELLE", "TALON", t},
            {"", "", "<BECHE><HAUTEUR>" + height + "</HAUTEUR><LARGEUR>0.3</LARGEUR></BECHE><SECTIONSCALCUL>",
             "<SECTIONSCALCUL>"}};
}
const std::string footing_fr = "0.15 × (KOB/SEMELLE/LONGUEUR/PATIN 1.20 + KOB/VOILE/EPAISSEUR/BAS 0.35 + "
                               "KOB/SEMELLE/LONGUEUR/TALON 2.30) = 0.5775 m";
const std::string wide_footing = "0.15 × (KOB/SEMELLE/LONGUEUR/PATIN 1.00 + KOB/VOILE/EPAISSEUR/BAS 0.35 + "
                                 "KOB/SEMELLE/LONGUEUR/TALON 2.50) = 0.5775 m";
// The same wall 0.5 m lower (Bmax = 3.5 + 0.5 = 4.00 m) on a 3.2 m footing
// (toe 1.0, heel 1.85) with a footing search and a key of HEIGHT.
std::vector<edit> low_key(const std::string& height, const std::string& search = "SEMELLE",
                          const std::string& t = "1.85") {
    std::vector<edit> e{{"VOILE", "HAUTEUR", "3.5"}, {"COTETERRE", "AMONT", "4.0"}};
    for (const edit& k : key(height, "1.0", t, search)) e.push_back(k);
    return e;
}
const std::string low_footing = "0.15 × (KOB/SEMELLE/LONGUEUR/PATIN 1.00 + KOB/VOILE/EPAISSEUR/BAS 0.35 + "
                                "KOB/SEMELLE/LONGUEUR/TALON 1.85) = 0.48 m";
// mur_poids_minimal on a 1.5 m base whose head is typed TOP m wide (50 for
// 0.50): the wall's own weight stands behind the base's rear edge.
std::vector<edit> wide_head(const std::string& top) { return {{"EPAISSEUR", "HAUT", top}, {"EPAISSEUR", "BAS", "1.5"}}; }
const std::string rear_fr = "Problème de stabilité générale du kob ! EC : ELU Gmin (Wmin) : résultante derrière "
                            "l'arrière de la semelle : ";
// mur_te_personnalise under a 400 kN/m² strip with a 0.2 m stem head: the
// resultant passes the footing's edge by 3 mm.
const std::vector<edit> overturned{{"SURCHARGE", "DENSITE", "400"}, {"EPAISSEUR", "HAUT", "0.2"}};

const refusal_case cases[] = {
    // 0.15 x 3.85 rounds below 0.5775; the tolerance (1e-7 m) takes the
    // key as equal to it, and the line shows the bound so made.
    {"key at the tolerance of its bound", "mur_te_optimisation", key("0.5774999", "1.2", "2.3", "AUCUNE"),
     [] {
         return std::vector<std::string>{beche_fr + "KOB/BECHE/HAUTEUR : 0.5774999 >= 0.5774999 m", footing_fr,
                                         "0.5775 - 0.0000001 m (tolérance de lecture) = 0.5774999 m"};
     }},
    {"key at the tolerance of its bound, English", "mur_te_optimisation", key("0.5774999", "1.2", "2.3", "AUCUNE"),
     [] {
         return std::vector<std::string>{beche_en + "KOB/BECHE/HAUTEUR : 0.5774999 >= 0.5774999 m", footing_fr,
                                         "0.5775 - 0.0000001 m (reading tolerance) = 0.5774999 m"};
     },
     code_langue::english},
    // With a heel search the typed heel is only its start: the heel that
    // lets the key through, 0.6 / 0.15 - 1.0 - 0.35 = 2.65 m and a hair,
    // rounded up to the 0.1 mm.
    {"key before a heel search", "mur_te_optimisation", key("0.6", "1.0", "2.5", "TALON"),
     [] {
         return std::vector<std::string>{
             beche_fr + "KOB/BECHE/HAUTEUR : 0.60 >= 0.5775 m", wide_footing,
             "ACCUEIL/OPTIMISATION TALON : la semelle tapée n'est que le départ de la recherche",
             "la bêche passe la lecture avec KOB/SEMELLE/LONGUEUR/TALON >= 2.6501 m"};
     }},
    {"key before a toe search, English", "mur_te_optimisation", key("0.6", "1.0", "2.5", "PATIN"),
     [] {
         return std::vector<std::string>{beche_en + "KOB/BECHE/HAUTEUR : 0.60 >= 0.5775 m", wide_footing,
                                         "ACCUEIL/OPTIMISATION PATIN : the typed footing is only the search's start",
                                         "the key passes the reading with KOB/SEMELLE/LONGUEUR/PATIN >= 1.1501 m"};
     },
     code_langue::english},
    // The key as typed: 0.6751 / 0.15 = 4.50067.
    {"key beyond 0.15 Bmax before a toe search", "mur_te_optimisation", key("0.6751", "1.0", "3.2", "PATIN"),
     [] {
         return std::vector<std::string>{no_trial_fr,
                                         "KOB/BECHE/HAUTEUR 0.6751 / 0.15 = 4.501 m > Bmax = H + hs = 4.500 m : "
                                         "KOB/BECHE/HAUTEUR < 0.15 × Bmax = 0.675 m"};
     }},
    {"key at 0.15 Bmax before a toe search, English", "mur_te_optimisation", key("0.675", "1.0", "3.2", "PATIN"),
     [] {
         return std::vector<std::string>{no_trial_en,
                                         "KOB/BECHE/HAUTEUR 0.675 / 0.15 = Bmax = H + hs = 4.50 m : "
                                         "KOB/BECHE/HAUTEUR < 0.15 × Bmax = 0.675 m"};
     },
     code_langue::english},
    // A key at or above 0.15 Bmax before a footing search: no heel lets
    // the search keep it, so the key's bound is named, below the typed
    // footing's and Bmax's to the 0.1 mm.
    {"key beyond 0.15 Bmax before a footing search", "mur_te_optimisation", low_key("0.65"),
     [] {
         return std::vector<std::string>{
             beche_fr + "KOB/BECHE/HAUTEUR : 0.65 >= 0.48 m", low_footing,
             "ACCUEIL/OPTIMISATION SEMELLE : la semelle tapée n'est que le départ de la recherche",
             "KOB/BECHE/HAUTEUR 0.65 / 0.15 = 4.33 m > Bmax = H + hs = 4.00 m : KOB/BECHE/HAUTEUR < 0.15 × Bmax = "
             "0.60 m",
             "la bêche passe la lecture avec KOB/BECHE/HAUTEUR <= 0.4799 m"};
     }},
    {"key at 0.15 Bmax before a heel search, English", "mur_te_optimisation", low_key("0.6", "TALON"),
     [] {
         return std::vector<std::string>{
             beche_en + "KOB/BECHE/HAUTEUR : 0.60 >= 0.48 m", low_footing,
             "ACCUEIL/OPTIMISATION TALON : the typed footing is only the search's start",
             "KOB/BECHE/HAUTEUR 0.60 / 0.15 = Bmax = H + hs = 4.00 m : KOB/BECHE/HAUTEUR < 0.15 × Bmax = 0.60 m",
             "the key passes the reading with KOB/BECHE/HAUTEUR <= 0.4799 m"};
     },
     code_langue::english},
    // A typed footing wider than Bmax: Bmax's bound is the key's.
    {"key beyond 0.15 Bmax on a footing wider than Bmax", "mur_te_optimisation", low_key("0.75", "PATIN", "3.5"),
     [] {
         return std::vector<std::string>{
             "KOB/BECHE/HAUTEUR 0.75 / 0.15 = 5.00 m > Bmax = H + hs = 4.00 m : KOB/BECHE/HAUTEUR < 0.15 × Bmax = "
             "0.60 m",
             "la bêche passe la lecture avec KOB/BECHE/HAUTEUR <= 0.5999 m"};
     }},
    // A key a hair below 0.15 Bmax, taken as on it: the key as typed, its
    // quotient apart from Bmax, the bound less the tolerance.
    {"key within the tolerance of 0.15 Bmax before a toe search", "mur_te_optimisation",
     key("0.6749999325", "1.0", "3.65", "PATIN"),
     [] {
         return std::vector<std::string>{no_trial_fr,
                                         "KOB/BECHE/HAUTEUR 0.6749999325 / 0.15 = 4.49999955 m, Bmax = H + hs = "
                                         "4.50 m : KOB/BECHE/HAUTEUR < 0.15 × Bmax - tolérance de lecture = 0.675 - "
                                         "0.0000001 = 0.6749999 m"};
     }},
    // A resultant behind the rear edge: the combination, e against B/2
    // and the base and head that set them (the head typed in cm).
    {"resultant behind the rear edge, head 50", "mur_poids_minimal", wide_head("50"),
     [] {
         return std::vector<std::string>{rear_fr + "e = 15.93 m > B/2 = 0.75 m",
                                         "KOB/VOILE/EPAISSEUR/BAS 1.50 m, KOB/VOILE/EPAISSEUR/HAUT 50.00 m"};
     }},
    {"resultant behind the rear edge, head 10", "mur_poids_minimal", wide_head("10"),
     [] {
         return std::vector<std::string>{rear_fr + "e = 2.65 m > B/2 = 0.75 m",
                                         "KOB/VOILE/EPAISSEUR/BAS 1.50 m, KOB/VOILE/EPAISSEUR/HAUT 10.00 m"};
     }},
    {"resultant behind the rear edge, head 5, English", "mur_poids_minimal", wide_head("5"),
     [] {
         return std::vector<std::string>{"General stability problem of the wall ! EC : ULS Gmin (Wmin) : resultant "
                                         "behind the rear edge of the footing : e = 1.03 m > B/2 = 0.75 m",
                                         "KOB/VOILE/EPAISSEUR/BAS 1.50 m, KOB/VOILE/EPAISSEUR/HAUT 5.00 m"};
     },
     code_langue::english},
    // A toe search behind a typed heel of three decimals: the sum at the
    // decimals of its terms.
    {"toe search behind a heel as wide as Bmax", "mur_te_optimisation",
     {{"ACCUEIL", "OPTIMISATION", "PATIN"}, {"SEMELLE", "TALON", "4.155"}},
     [] {
         return std::vector<std::string>{no_trial_fr,
                                         "KOB/SEMELLE/LONGUEUR/TALON 4.155 + KOB/VOILE/EPAISSEUR/BAS 0.35 = 4.505 m >= "
                                         "Bmax = H + hs = 4.500 m"};
     }},
    {"overall stability stop", "mur_te_personnalise", overturned,
     [] {
         return std::vector<std::string>{"Problème de stabilité générale du kob ! ELU fondamental : poussée majorée : "
                                         "e = 1.478 m > B/2 = 1.475 m"};
     }},
    // The combination's name is the data's own.
    {"overall stability stop, English", "mur_te_personnalise", overturned,
     [] {
         return std::vector<std::string>{"General stability problem of the wall ! ELU fondamental : poussée majorée : "
                                         "e = 1.478 m > B/2 = 1.475 m"};
     },
     code_langue::english},
    // The same wall under a strip whose density sets the resultant within
    // the Eurocodes' no-solution band short of A (393.49280 to 393.49290 by
    // bisection): no longer a bare no-solution line, e and B/2 where they
    // agree.
    {"overall stability stop within the front edge's band", "mur_te_personnalise",
     {{"SURCHARGE", "DENSITE", "393.49285"}, {"EPAISSEUR", "HAUT", "0.2"}},
     [] {
         return std::vector<std::string>{"Problème de stabilité générale du kob ! ELU fondamental : poussée majorée : "
                                         "e = B/2 = 1.475 m"};
     }},
    // mur_te's strip on its 10 m backfill.
    {"strip end beyond the backfill", "mur_te", {{"SURCHARGE", "ABSCISSEFIN", "10.5"}},
     [] {
         return std::vector<std::string>{
             "Abscisse de fin de la surcharge trop eleve : chargement 1, surcharge 1, ABSCISSEFIN : 10.50 > fin du remblai 10.00 m",
             "fin du remblai 10.00 m : ABSCISSEFIN 10.00 la prolonge sans fin"};
     }},
    {"strip end beyond the backfill, English", "mur_te", {{"SURCHARGE", "ABSCISSEFIN", "10.5"}},
     [] {
         return std::vector<std::string>{
             "End abscissa of the surcharge is too high : loading 1, strip 1, ABSCISSEFIN : 10.50 > backfill's end 10.00 m",
             "backfill's end 10.00 m : ABSCISSEFIN 10.00 carries it on without end"};
     },
     code_langue::english},
    // The end's figure is the backfill's to the 0.1 mm, which is taken as it.
    {"strip end beyond a backfill of three decimals", "mur_te",
     {{"GEOMETRIEREMBLAIAMONT", "LONGUEUR", "9.995"}, {"SURCHARGE", "ABSCISSEFIN", "10"}},
     [] {
         return std::vector<std::string>{
             "Abscisse de fin de la surcharge trop eleve : chargement 1, surcharge 1, ABSCISSEFIN : 10.000 > fin du remblai 9.995 m",
             "fin du remblai 9.995 m : ABSCISSEFIN 9.995 la prolonge sans fin"};
     }},
    {"strip ends swapped", "mur_te", {{"SURCHARGE", "ABSCISSEDEBUT", "8"}, {"SURCHARGE", "ABSCISSEFIN", "5"}},
     [] {
         return std::vector<std::string>{
             "Abscisse de fin de la surcharge trop faible : chargement 1, surcharge 1, ABSCISSEFIN : 5.00 <= ABSCISSEDEBUT 8.00 m",
             "ABSCISSEDEBUT et ABSCISSEFIN semblent inversées"};
     }},
    {"strip ends swapped, English", "mur_te", {{"SURCHARGE", "ABSCISSEDEBUT", "8"}, {"SURCHARGE", "ABSCISSEFIN", "5"}},
     [] {
         return std::vector<std::string>{
             "End abscissa of the surcharge is too low : loading 1, strip 1, ABSCISSEFIN : 5.00 <= ABSCISSEDEBUT 8.00 m",
             "ABSCISSEDEBUT and ABSCISSEFIN look swapped"};
     },
     code_langue::english},
    {"top width below the wall model's", "mur_poids_minimal", {{"EPAISSEUR", "HAUT", "1e-9"}},
     [] {
         return std::vector<std::string>{
             "Epaisseur en haut du voile incorrecte : KOB/VOILE/EPAISSEUR/HAUT : 0.000000001 <= 0.0000001 m",
             "le modèle du mur confond les deux coins de la tête : donner plus de 0.0000001 m"};
     }},
    {"top width below the wall model's, T-wall, English", "mur_te", {{"EPAISSEUR", "HAUT", "1e-7"}},
     [] {
         return std::vector<std::string>{
             "Wrong thickness at the top of the wall : KOB/VOILE/EPAISSEUR/HAUT : 0.0000001 <= 0.0000001 m",
             "the wall model takes the head's two corners as one : give more than 0.0000001 m"};
     },
     code_langue::english},
};

class LinesAsPrinted : public driver_run<::testing::TestWithParam<refusal_case>> {
protected:
    temp_dir dir;
};

TEST_P(LinesAsPrinted, NameTheElementAndHoldForTheirFigures) {
    const refusal_case& c = GetParam();
    run_refused_in_both_units(dir.path(), c, [&](const refused_run&) {});
    for (const std::string& line : c.lines()) expect_true_as_printed(line);
}

INSTANTIATE_TEST_SUITE_P(Data, LinesAsPrinted, ::testing::ValuesIn(cases), refusal_test_name);

// The parser catches the lines it is meant to: a false one fails.
TEST(TrueAsPrinted, CatchesFalseFigures) {
    for (const char* line : {"KOB/BECHE/HAUTEUR 0.68 / 0.15 = 4.501 m > Bmax = H + hs = 4.500 m",
                             "KOB/BECHE/HAUTEUR 0.67 / 0.15 = Bmax = H + hs = 4.50 m", "x = 0.675 - 0.0000001 = 0.6750000 m",
                             "e = 1.48 m > B/2 = 1.48 m", "KOB/BECHE/HAUTEUR : 0.5774999 >= 0.5775000 m",
                             "0.15 × (A 1.20 + B 0.35 + C 2.30) = 0.5774 m"}) {
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            expect_true_as_printed(line);
        }
        EXPECT_GT(failures.size(), 0) << line;
    }
}

// The neighbours of the bounds the lines name pass the reading: a key a
// hair lower, the heel the search line names, a top width just above the
// model's; and a recall-only run refuses what the full run refuses. In kN
// and in tonnes.
class BoundsAsNamed : public driver_run<::testing::Test> {
protected:
    temp_dir dir;
};

TEST_F(BoundsAsNamed, TheNeighbourPassesAndTheRecallRefusesToo) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const auto shipped = [&](const std::string& name) { return read_file(examples + "/" + name + "/" + name + ".kob"); };
    const struct {
        const char* name;
        std::string data;
        const char* refusal;
    } passing[] = {
        {"key 1e-7 m lower", edited(shipped("mur_te_optimisation"), key("0.577499", "1.2", "2.3", "AUCUNE")),
         "Hauteur de la b"},
        {"heel the search line names", edited(shipped("mur_te_optimisation"), key("0.6", "1.0", "2.6501", "TALON")),
         "Hauteur de la b"},
        // The key bounds the refusals name beside a footing search, the
        // search kept: below the typed footing's and below Bmax's.
        {"key bound below the typed footing", edited(shipped("mur_te_optimisation"), low_key("0.4799")),
         "Hauteur de la b"},
        {"key bound below Bmax", edited(shipped("mur_te_optimisation"), low_key("0.5999", "SEMELLE", "3.5")),
         "Hauteur de la b"},
        {"gravity top width above the model's", edited(shipped("mur_poids_minimal"), {{"EPAISSEUR", "HAUT", "1.01e-7"}}),
         "Epaisseur en haut"},
    };
    int n = 0;
    for (const auto& row : passing) {
        for (const std::string& data : {row.data, other_units(row.data)}) {
            SCOPED_TRACE(::testing::Message() << row.name << (data == row.data ? ", kN" : ", tonnes"));
            reset_driver_state();
            const std::string console = run_data_in(dir.path() / std::to_string(n++), data).console;
            fs::current_path(dir.path());
            EXPECT_EQ(console.find(row.refusal), std::string::npos) << console;
            EXPECT_EQ(console.find("Intersection"), std::string::npos) << console;
            EXPECT_NE(console.find("Situation de calcul"), std::string::npos) << console;
        }
    }
    // The top width refused by the recall-only run as by the full one.
    const std::string thin = edited(shipped("mur_poids_minimal"), {{"EPAISSEUR", "HAUT", "1e-9"}});
    for (const std::string& data : {thin, other_units(thin)}) {
        reset_driver_state();
        const fs::path d = dir.path() / std::to_string(n++);
        fs::create_directories(d / "mur_NDC_fichiers/svg");
        write_file((d / "mur.kob").string(), data);
        fs::current_path(d);
        testing::internal::CaptureStdout();
        const run_outcome outcome = KOB_AA_EXECUTER(d.string() + "/", "mur", 0);
        const std::string console = latin1_to_utf8(testing::internal::GetCapturedStdout());
        fs::current_path(dir.path());
        EXPECT_EQ(outcome, run_outcome::ended_with_error);
        EXPECT_NE(console.find(" ERREUR : Epaisseur en haut du voile incorrecte : KOB/VOILE/EPAISSEUR/HAUT : "
                               "0.000000001 <= 0.0000001 m\n"),
                  std::string::npos)
            << console;
    }
}

// The rear-edge stop's e against the wall's own weight, a trapezoid of base
// b and head t on a vertical front, behind a backfill made all but
// weightless so that it neither pushes nor weighs: its centroid lies
// (b² + bt + t²) / 3(b + t) behind the front, e = that - b/2 behind the
// middle. No soil-reaction failure without figures follows, and no base is
// named, none holding. In kN and in tonnes.
class RearEdge : public driver_run<::testing::Test> {
protected:
    temp_dir dir;
};

TEST_F(RearEdge, EccentricityOfTheOverhangingHead) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string shipped = read_file(examples + "/mur_poids_minimal/mur_poids_minimal.kob");
    const double b = 1.5;
    int n = 0;
    for (const double t : {50.0, 10.0, 5.0}) {
        std::vector<edit> edits = wide_head(f2(t));
        for (const char* gamma : {"GAMMA", "GAMMAP", "GAMMAD"}) edits.push_back({"CARAREMBLAIS", gamma, "0.01"});
        const std::string kn = edited(shipped, edits);
        const double e = (b * b + b * t + t * t) / (3 * (b + t)) - b / 2;
        for (const std::string& data : {kn, other_units(kn)}) {
            SCOPED_TRACE(::testing::Message() << "head " << t << (data == kn ? ", kN" : ", tonnes"));
            reset_driver_state();
            const auto [outcome, console] = run_data_in(dir.path() / std::to_string(n++), data);
            fs::current_path(dir.path());
            EXPECT_EQ(outcome, run_outcome::ended_with_error);
            std::smatch m;
            ASSERT_TRUE(std::regex_search(console, m, std::regex("semelle : e = ([0-9.]+) m > B/2 = ([0-9.]+) m\n")))
                << console;
            EXPECT_NEAR(figure(m[1]), e, half_digit(m[1])) << console;
            EXPECT_EQ(m[2], "0.75");
            EXPECT_EQ(console.find("Il n'existe pas de solution"), std::string::npos) << console;
            EXPECT_EQ(console.find("BASE trouve"), std::string::npos) << console;
        }
    }
}

// The band where the resultant on mur_poids_minimal's 1.5 m base, under a
// head TOP m wide and an all but weightless backfill, reaches the rear edge
// (found by bisection on the head): below 4.0981034164 m the wall runs; in
// the Eurocodes' no-solution band up to 4.0981034702 m, where the base's
// effective width B - 2e falls under the library's least width, it stopped
// with a bare no-solution line; past it, e short of B/2 by less than the
// stop's tolerance printed "e = 0.74999999 m > B/2 = 0.75000000 m". Both
// stop as the rear edge, e and B/2 at the decimals where they agree.
TEST_F(RearEdge, AcrossItsBandAStopWithFigures) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string shipped = read_file(examples + "/mur_poids_minimal/mur_poids_minimal.kob");
    const struct {
        const char* top;
        bool stops;
        int langue;
    } walls[] = {{"4.0981034", false, code_langue::french},
                 {"4.09810344", true, code_langue::french},
                 {"4.0981035", true, code_langue::french},
                 {"4.09810344", true, code_langue::english}};
    int n = 0;
    for (const auto& w : walls) {
        std::vector<edit> edits = wide_head(w.top);
        for (const char* gamma : {"GAMMA", "GAMMAP", "GAMMAD"}) edits.push_back({"CARAREMBLAIS", gamma, "0.01"});
        const std::string kn = edited(shipped, edits);
        for (const std::string& data : {kn, other_units(kn)}) {
            SCOPED_TRACE(::testing::Message() << "head " << w.top << (data == kn ? ", kN" : ", tonnes"));
            reset_driver_state();
            set_glb_code_langue(w.langue);
            const auto [outcome, console] = run_data_in(dir.path() / std::to_string(n++), data);
            fs::current_path(dir.path());
            EXPECT_EQ(outcome == run_outcome::ended_with_error, w.stops) << console;
            EXPECT_EQ(console.find(w.langue == code_langue::english ? "has no solution" : "Il n'existe pas"),
                      std::string::npos)
                << console;
            if (!w.stops) continue;
            const std::string line = w.langue == code_langue::english
                                         ? "behind the rear edge of the footing : e = B/2 = 0.75 m\n"
                                         : "derrière l'arrière de la semelle : e = B/2 = 0.75 m\n";
            EXPECT_NE(console.find(line), std::string::npos) << console;
        }
    }
}

// mur_te_optimisation without its search, on a 3.95 m toe and a 0.20 m heel
// under a 400 kN/m² strip, on a foundation of phi 15: the load of the
// characteristic SLS combination leans beyond 45 degrees on a shallow
// embedment, where the inclination factor's formula falls below zero. The
// bearing capacity printed is 0, never negative, and the verdict INSTABLE;
// in kN and in tonnes.
class NoBearingBelowZero : public driver_run<::testing::Test> {
protected:
    temp_dir dir;
};

TEST_F(NoBearingBelowZero, CapacityZeroAndUnstable) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string kn = edited(read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob"),
                                  {{"ACCUEIL", "OPTIMISATION", "AUCUNE"},
                                   {"SEMELLE", "PATIN", "3.95"},
                                   {"SEMELLE", "TALON", "0.20"},
                                   {"SURCHARGE", "DENSITE", "400"},
                                   {"CARAFONDATION", "PHI", "15"}});
    int n = 0;
    for (const std::string& data : {kn, other_units(kn)}) {
        SCOPED_TRACE(data == kn ? "kN" : "tonnes");
        reset_driver_state();
        const fs::path d = dir.path() / std::to_string(n++);
        run_data_in(d, data);
        fs::current_path(dir.path());
        const std::string note = latin1_to_utf8(read_file((d / "mur_NDC_fichiers/mur_NDC_Criteres.txt").string()));
        // The rows of every bearing table: number | combination | load | capacity | verdict.
        int rows = 0;
        bool zero_unstable = false;
        std::size_t at = 0;
        while ((at = note.find("Portance sol", at)) != std::string::npos) {
            std::size_t line = note.find('\n', at) + 1;
            for (std::size_t end; (end = note.find('\n', line)) != std::string::npos && end > line; line = end + 1) {
                const std::string row = note.substr(line, end - line);
                std::vector<std::string> fields;
                for (std::size_t from = 0, bar;; from = bar + 1) {
                    bar = row.find('|', from);
                    fields.push_back(row.substr(from, bar == std::string::npos ? bar : bar - from));
                    if (bar == std::string::npos) break;
                }
                if (fields.size() != 5) continue;
                ++rows;
                const double capacity = std::stod(fields[3]);
                EXPECT_GE(capacity, 0.0) << row;
                if (fields[0].find("11020") != std::string::npos) {
                    EXPECT_EQ(capacity, 0.0) << row;
                    EXPECT_NE(fields[4].find("INSTABLE"), std::string::npos) << row;
                    zero_unstable = true;
                }
            }
            at = line;
        }
        EXPECT_GT(rows, 8);
        EXPECT_TRUE(zero_unstable) << note;
    }
}

// The criterion rows of a note (N° | combination | calculated | admissible |
// verdict), each with whether its table asks "at least" (the French
// compressed width).
struct criterion_row {
    std::string text;
    std::string calcul, admis, etat;
    bool at_least;
};

std::vector<criterion_row> criterion_rows(const std::string& note) {
    std::vector<criterion_row> rows;
    bool at_least = false;
    std::istringstream in(note);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        for (std::size_t from = 0, bar;; from = bar + 1) {
            bar = line.find('|', from);
            fields.push_back(line.substr(from, bar == std::string::npos ? bar : bar - from));
            if (bar == std::string::npos) break;
        }
        if (fields.size() != 5) continue;
        const auto trimmed = [](const std::string& f) {
            const std::size_t a = f.find_first_not_of(' '), b = f.find_last_not_of(' ');
            return a == std::string::npos ? std::string() : f.substr(a, b - a + 1);
        };
        const std::string etat = trimmed(fields[4]);
        if (etat != "Stable" && etat != "INSTABLE") {
            at_least = line.find("Largeur comprim") != std::string::npos ||
                       line.find("compressed width") != std::string::npos;
            continue;
        }
        rows.push_back({line, trimmed(fields[2]), trimmed(fields[3]), etat, at_least});
    }
    return rows;
}

// Walls at a verdict's edge, each found by bisection on one figure: the last
// one whose every criterion is Stable, so that one check takes its
// calculated value as its admissible one within the checks' tolerance, on
// the far side of the bound (245.9312345 | 245.9312344 | Stable read false
// at the decimals that told them apart). Every row of the criteria note
// reads true as printed, in kN and in tonnes, and one in English; the edge
// rows print their two values alike.
class EdgeRows : public driver_run<::testing::Test> {
protected:
    temp_dir dir;
};

TEST_F(EdgeRows, ReadTrueAsPrinted) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const auto shipped = [&](const std::string& name) { return read_file(examples + "/" + name + "/" + name + ".kob"); };
    const std::string french = "<TYPEPROGRAMME>KOB_POIDS</TYPEPROGRAMME>";
    const struct {
        const char* name;
        std::string data;
        int langue;
    } walls[] = {
        // An ELU row of mur_te under its strip's density.
        {"T-wall, strip density", edited(shipped("mur_te"), {{"SURCHARGE", "DENSITE", "38.344504815244363"}}),
         code_langue::french},
        {"T-wall, strip density, English", edited(shipped("mur_te"), {{"SURCHARGE", "DENSITE", "38.344504815244363"}}),
         code_langue::english},
        // The SLS bearing of mur_poids_minimal under French rules, on its base.
        {"gravity wall, French rules, base",
         edited(shipped("mur_poids_minimal"),
                {{"", "", french + "<REGLEMENT>FRANCAIS</REGLEMENT>", french}, {"EPAISSEUR", "BAS", "1.6412765231438247"}}),
         code_langue::french},
    };
    int n = 0;
    for (const auto& w : walls) {
        for (const std::string& data : {w.data, other_units(w.data)}) {
            SCOPED_TRACE(::testing::Message() << w.name << (data == w.data ? ", kN" : ", tonnes"));
            reset_driver_state();
            set_glb_code_langue(w.langue);
            const fs::path d = dir.path() / std::to_string(n++);
            const auto [outcome, console] = run_data_in(d, data);
            fs::current_path(dir.path());
            EXPECT_EQ(outcome, run_outcome::ended_without_error) << console;
            const std::string note = latin1_to_utf8(read_file((d / "mur_NDC_fichiers/mur_NDC_Criteres.txt").string()));
            const std::vector<criterion_row> rows = criterion_rows(note);
            EXPECT_GT(rows.size(), 10u);
            int alike = 0;
            for (const criterion_row& r : rows) {
                SCOPED_TRACE(r.text);
                EXPECT_EQ(r.etat, "Stable");
                const double c = figure(r.calcul), a = figure(r.admis);
                EXPECT_TRUE(r.at_least ? c >= a : c <= a);
                if (r.calcul == r.admis) ++alike;
            }
            EXPECT_GT(alike, 0) << note;
        }
    }
}

}  // namespace
}  // namespace kob::test_support
