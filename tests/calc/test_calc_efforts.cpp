// The actions step of a design case and its result records, on a wall
// library loaded directly and the matching data file.
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "criteria_fixture.h"
#include "data_fixture.h"
#include "keyword_codes.h"
#include "kob_00_t_traduction.h"
#include "kob_cal_calculer.h"
#include "kob_cal_modele_interne.h"
#include "kob_err_cullman.h"
#include "text.h"

namespace kob {
namespace {

using namespace literals;
using test_support::edits;
using test_support::near_rel;

constexpr double THRUST_TOL = 2e-4;  // Culmann against Rankine
constexpr double TOL = 1e-12;
constexpr bool ELU = true;
constexpr bool ELS = false;

// Weight of the rectangular wall, 24 x 1.5 x 3.2 at x 0.75, and the Rankine
// thrust of 3 m of backfill (phi 30, gamma 18) at a third of its height.
constexpr double W = 115.2;
constexpr double THRUST = 27.0;

// The rectangular gravity wall with one SLS combination (every factor 1),
// one fundamental ULS combination and one seismic one.
const char* const rect_wall_data = R"(<affaire>
  <ACCUEIL><TYPEPROGRAMME>KOB_POIDS</TYPEPROGRAMME><SYSTEMEUNITE>METRE_KILONEWTON</SYSTEMEUNITE>
    <REGLEMENT>EUROCODES</REGLEMENT></ACCUEIL>
  <KOB>
    <VOILE><HAUTEUR>3.2</HAUTEUR><LONGUEURPLOT>1.0</LONGUEURPLOT>
      <EPAISSEUR><HAUT>1.5</HAUT><BAS>1.5</BAS></EPAISSEUR><FRUITAVANT>0</FRUITAVANT>
      <DENIVELEARRIERE>0</DENIVELEARRIERE></VOILE>
  </KOB>
  <SOLS>
    <COTETERRE><AVAL>0.2</AVAL><AMONT>3.0</AMONT></COTETERRE>
    <CARAFONDATION><PHI>30</PHI><CONTRAINTERUPTURE>600</CONTRAINTERUPTURE><GAMMA_RD>1.0</GAMMA_RD>
      <GAMMA_FONDATION>19</GAMMA_FONDATION></CARAFONDATION>
    <CARAREMBLAIS><PHI>30</PHI><GAMMA>18</GAMMA><GAMMAP>10</GAMMAP><GAMMAD>18</GAMMAD><DELTA0>0</DELTA0>
    </CARAREMBLAIS>
  </SOLS>
  <PONDERATION><ISPERSONNALISE>true</ISPERSONNALISE>
    <ELS><COMBINAISON><NUMERO>101</NUMERO><TYPECOMBINAISON>CARACTERISTIQUE</TYPECOMBINAISON>
      <TITRE>ELS unitaire</TITRE><GAMMAS3>1</GAMMAS3><GAMMAPOIDSKOB>1</GAMMAPOIDSKOB>
      <GAMMAPOIDSTERRE>1</GAMMAPOIDSTERRE><GAMMAPOUSSEETERRE>1</GAMMAPOUSSEETERRE><GAMMAEAU>1</GAMMAEAU>
      <GAMMACHARGEAVAL>1</GAMMACHARGEAVAL></COMBINAISON></ELS>
    <ELU><COMBINAISON><NUMERO>201</NUMERO><TYPECOMBINAISON>FONDAMENTALE</TYPECOMBINAISON>
      <TITRE>ELU poussée majorée</TITRE><GAMMAS3>1.125</GAMMAS3><GAMMAPOIDSKOB>0.9</GAMMAPOIDSKOB>
      <GAMMAPOIDSTERRE>1</GAMMAPOIDSTERRE><GAMMAPOUSSEETERRE>1.35</GAMMAPOUSSEETERRE><GAMMAEAU>1</GAMMAEAU>
      <GAMMACHARGEAVAL>0</GAMMACHARGEAVAL></COMBINAISON></ELU>
    <ELUSISMIQUE><COMBINAISON><NUMERO>301</NUMERO><TYPECOMBINAISON>ACCIDENTELLE</TYPECOMBINAISON>
      <TITRE>ELU sismique</TITRE><GAMMAS3>1</GAMMAS3><GAMMAPOIDSKOB>1</GAMMAPOIDSKOB>
      <GAMMAPOIDSTERRE>1</GAMMAPOIDSTERRE><GAMMAPOUSSEETERRE>1</GAMMAPOUSSEETERRE><GAMMAEAU>1</GAMMAEAU>
      <GAMMACHARGEAVAL>0</GAMMACHARGEAVAL></COMBINAISON></ELUSISMIQUE>
  </PONDERATION>
</affaire>
)";

// Factors of one combination, the same in the data and in the library.
struct factors {
    double s3 = 1.0;
    double thrust = 1.0;
    double wall = 1.0;
    double water = 1.0;
};

void set_library_combination(bool elu, int n, const factors& f) {
    coeffs_comb c;
    c.pouss = f.thrust;
    c.gam_kob = f.wall;
    c.gam_w_am = c.gam_w_av = f.water;
    test_support::set_combination(elu, n, f.s3, c);
}

// What the library holds for the rectangular wall: its combinations, their
// factors and the Eurocode checks. Water: the upstream water level, if any.
struct library_case {
    std::vector<factors> elu{{1.125, 1.35, 0.9, 1.0}};
    std::vector<factors> els{{}};
    std::optional<double> water{};
    bool seismic = false;
};

void load_library(const library_case& c) {
    test_support::build_rect_wall({});
    if (c.water) {
        STABI_OK(KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(*c.water, test_support::GAMMA_PRIME, 1, ierr));
        STABI_OK(KOB_SOLAM_GEOM_CREER_NATURE_EAU(test_support::GAMMA_W, 1, 1, ierr));
    }
    if (c.seismic) STABI_OK(KOB_CALCUL_GEOM_CREER_EFFET_SISMIQUE(0.05, 0.025, 0.5, 1.2, 0.0, 0, ierr));
    const int n_elu = static_cast<int>(c.elu.size());
    const int n_els = static_cast<int>(c.els.size());
    KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELU(n_elu);
    KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELS(n_els);
    for (int i = 1; i <= n_elu; ++i) set_library_combination(ELU, i, c.elu[static_cast<std::size_t>(i - 1)]);
    for (int i = 1; i <= n_els; ++i) set_library_combination(ELS, i, c.els[static_cast<std::size_t>(i - 1)]);
    test_support::set_eurocode(test_support::footing_ec(1.5), n_elu,
                               c.seismic ? stability::COMB_ACCI : stability::COMB_FOND, n_els);
}

// Edits that give the data's combination RANK of LIST the factors F.
edits data_combination(const std::string& list, int rank, const factors& f, const std::string& titre = "") {
    const std::string c = "PONDERATION/" + list + "/COMBINAISON[" + std::to_string(rank) + "]/";
    edits e{{c + "GAMMAS3", std::to_string(f.s3)},
            {c + "GAMMAPOUSSEETERRE", std::to_string(f.thrust)},
            {c + "GAMMAPOIDSKOB", std::to_string(f.wall)},
            {c + "GAMMAEAU", std::to_string(f.water)},
            {c + "NUMERO", std::to_string((list == "ELS" ? 100 : 200) + rank)},
            {c + "TYPECOMBINAISON", list == "ELS" ? "CARACTERISTIQUE" : "FONDAMENTALE"}};
    if (!titre.empty()) e.push_back({c + "TITRE", titre});
    return e;
}

edits operator+(edits a, const edits& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct records {
    KOB_00_TYPE_RESU_EFFORT els{};
    KOB_00_TYPE_RESU_EFFORT elu{};
    KOB_00_TYPE_RESU_CRITERE criteres{};
    int ierr = -1;
    std::string console{};
};

class CalcEfforts : public test_support::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        test_support::reset_criteria();
    }
    void TearDown() override {
        test_support::reset_criteria();
        DataTest::TearDown();
    }

    // Loads the data, then the library, and runs the actions step.
    records run(const library_case& library, const edits& changes = {}, int cas = 1, bool essai = false) {
        EXPECT_EQ(load(changes, rect_wall_data), 0);
        load_library(library);
        return run_loaded(cas, essai);
    }
    static records run_loaded(int cas, bool essai) {
        records r;
        ::testing::internal::CaptureStdout();
        KOB_CAL_EFFORTS(cas, essai, r.els, r.elu, r.criteres, r.ierr);
        r.console = ::testing::internal::GetCapturedStdout();
        return r;
    }
};

void expect_effort(const KOB_00_TYPE_EFFORT& e, double h, double v, double m, double m_o, double tol = TOL) {
    EXPECT_TRUE(near_rel(e.H, h, tol)) << "H";
    EXPECT_TRUE(near_rel(e.V, v, tol)) << "V";
    EXPECT_TRUE(near_rel(e.M, m, tol)) << "M";
    EXPECT_TRUE(near_rel(e.M_O, m_o, tol)) << "M_O";
}

void expect_empty(const KOB_00_TYPE_RESU_EFFORT& r) {
    EXPECT_EQ(r.NB_COMB, 0);
    EXPECT_EQ(r.POUSSEE_SOL_AMONT.size(), 0u);
    EXPECT_EQ(r.POIDS_KOB.size(), 0u);
    EXPECT_EQ(r.SOLLICITATIONS.size(), 0u);
    EXPECT_EQ(r.ACTION_CHGMT_REMBLAI_AMONT.rows(), 0u);
}

int recorded_code() {
    int code = 0;
    KOB_00_ERR_VALEUR(&code);
    return code;
}

// One SLS combination with every factor 1: the Rankine thrust, the wall
// weight and their sum, with their moments about O = (0.75, 0).
TEST_F(CalcEfforts, RectangularWallServiceabilityRecords) {
    const records r = run({});
    ASSERT_EQ(r.ierr, 0);
    EXPECT_EQ(recorded_code(), 0);
    ASSERT_EQ(r.els.NB_COMB, 1);
    expect_effort(r.els.POUSSEE_SOL_AMONT(1), -THRUST, 0, THRUST, THRUST, THRUST_TOL);
    expect_effort(r.els.POIDS_KOB(1), 0, -W, -W * 0.75, 0, TOL);
    expect_effort(r.els.POIDS_KOB(1), 0, -115.2, -86.4, 0, TOL);
    expect_effort(r.els.SOLLICITATIONS(1), -27, -115.2, -59.4, 27, THRUST_TOL);
    // K 0 downstream, no water, no surcharge, no loading.
    for (const auto* a : {&r.els.POUSSEE_SOL_AVAL, &r.els.POUSSEE_EAU_AMONT, &r.els.POUSSEE_EAU_SEMELLE,
                          &r.els.POIDS_SOL_TERRES_AMONT, &r.els.ACTION_CHARGE_AVAL})
        expect_effort((*a)(1), 0, 0, 0, 0);
    EXPECT_EQ(r.els.ACTION_CHGMT_REMBLAI_AMONT.rows(), 1u);
    EXPECT_EQ(r.els.ACTION_CHGMT_REMBLAI_AMONT.columns(), 0u);
    EXPECT_EQ(r.els.ACTION_CHGMT_TETE_VOILE.rows(), 1u);
    EXPECT_EQ(r.els.ACTION_CHGMT_TETE_VOILE.columns(), 0u);
    for (const auto* e : {&r.els.POUSSEE_SOL_AMONT(1), &r.els.POIDS_SOL_EAU_AVAL(1), &r.els.SOLLICITATIONS(1)}) {
        EXPECT_EQ(rtrim(e->TITRE), "ELS unitaire");
        EXPECT_EQ(e->TITRE.size(), largeur_titre);
        EXPECT_EQ(e->NUMERO, 101);
        EXPECT_EQ(e->TYPE, code_mot::CARA);
    }
}

// gamma_S3 1.125 and a thrust factor 1.35: the library has applied 1.35
// to the thrust, the records add 1.125 only; the weight takes 1.125 x 0.9.
TEST_F(CalcEfforts, UltimateRecordsApplyGammaS3) {
    const records r = run({});
    ASSERT_EQ(r.ierr, 0);
    ASSERT_EQ(r.elu.NB_COMB, 1);
    const double t = 1.125 * 1.35 * THRUST;
    expect_effort(r.elu.POUSSEE_SOL_AMONT(1), -t, 0, t, t, THRUST_TOL);
    const double w = 1.125 * 0.9 * W;
    expect_effort(r.elu.POIDS_KOB(1), 0, -w, -0.75 * w, 0, TOL);
    // The resultant is the library's, gamma_S3 included, not weighted again.
    const test_support::triple s = test_support::read_resultant(ELU, 1);
    expect_effort(r.elu.SOLLICITATIONS(1), s.h, s.v, s.m, s.m - 0.75 * s.v, TOL);
    expect_effort(r.elu.SOLLICITATIONS(1), -t, -w, t - 0.75 * w, t, THRUST_TOL);
    EXPECT_EQ(rtrim(r.elu.POIDS_KOB(1).TITRE), latin1<"ELU poussée majorée">);
    EXPECT_EQ(r.elu.POIDS_KOB(1).NUMERO, 201);
    EXPECT_EQ(r.elu.POIDS_KOB(1).TYPE, code_mot::FOND);
}

// The criteria as the library verified them; in the static case the
// seismic bearing row is there with ADMIS 1 and nothing else.
TEST_F(CalcEfforts, CriteriaRecordsOfTheStaticCase) {
    const records r = run({});
    ASSERT_EQ(r.ierr, 0);
    const KOB_00_TYPE_RESU_CRITERE& c = r.criteres;
    ASSERT_EQ(c.NB_COMB_ELS, 1);
    ASSERT_EQ(c.NB_COMB_ELU, 1);

    valeurs_critere lib_els, lib_elu;
    valeurs_seisme lib_seisme;
    std::array<bool, 3> v_els{};
    std::array<bool, 4> v_elu{};
    KOB2_STABI_GEOM_LECTURE_CRITERE_ELS(1, lib_els, v_els);
    KOB2_STABI_GEOM_LECTURE_CRITERE_ELU(1, lib_elu, lib_seisme, v_elu);
    ASSERT_GT(lib_els.POINC_ADM, 0.0);
    ASSERT_GT(lib_elu.GLISS_ADM, 0.0);

    const auto expect_criterion = [](const KOB_00_TYPE_CRITERE& k, double calcul, double admis, bool valide,
                                     int numero) {
        EXPECT_EQ(k.CALCUL, calcul);
        EXPECT_EQ(k.ADMIS, admis);
        EXPECT_EQ(k.VALIDE, valide);
        EXPECT_EQ(k.NUMERO, numero);
    };
    expect_criterion(c.POINCONNEMENT_ELS(1), lib_els.POINC_CAL, lib_els.POINC_ADM, v_els[0], 101);
    expect_criterion(c.RENVERSEMENT_ELS(1), lib_els.RENVE_CAL, lib_els.RENVE_ADM, v_els[2], 101);
    expect_criterion(c.GLISSEMENT_ELU(1), lib_elu.GLISS_CAL, lib_elu.GLISS_ADM, v_elu[1], 201);
    expect_criterion(c.POINCONNEMENT_ELU(1), lib_elu.POINC_CAL, lib_elu.POINC_ADM, v_elu[0], 201);
    expect_criterion(c.RENVERSEMENT_ELU(1), lib_elu.RENVE_CAL, lib_elu.RENVE_ADM, v_elu[2], 201);
    EXPECT_EQ(c.RENVERSEMENT_ELU(1).TYPE, code_mot::FOND);
    EXPECT_EQ(rtrim(c.POINCONNEMENT_ELS(1).TITRE), "ELS unitaire");

    const KOB_00_TYPE_CRITERE& s = c.POINCONNEMENT_ELU_SEISME(1);
    expect_criterion(s, 0.0, 1.0, false, 201);
    for (const double x : {s.CAPACITE_PORTANTE, s.F_BARRE, s.N_BARRE, s.V_BARRE, s.M_BARRE, s.GAUCHE, s.DROITE})
        EXPECT_EQ(x, 0.0);
}

TEST_F(CalcEfforts, ConsoleLinesOutsideTrialModeOnly) {
    const records r = run({});
    ASSERT_EQ(r.ierr, 0);
    const std::string expected = std::string("COMBINAISONS ELU\n\n") + "Calcul ELU combinaison :   201   " +
                                 pad(latin1<"ELU poussée majorée">, 100) + "\n\nCOMBINAISONS ELS\n\n" +
                                 "Calcul ELS combinaison :   101   " + pad("ELS unitaire", 100) + "\n";
    EXPECT_EQ(r.console, expected);

    // Trial mode: the same records, nothing written.
    const records essai = run_loaded(1, true);
    ASSERT_EQ(essai.ierr, 0);
    EXPECT_EQ(essai.console, "");
    expect_effort(essai.elu.SOLLICITATIONS(1), r.elu.SOLLICITATIONS(1).H, r.elu.SOLLICITATIONS(1).V,
                  r.elu.SOLLICITATIONS(1).M, r.elu.SOLLICITATIONS(1).M_O, 0.0);
    EXPECT_EQ(essai.criteres.POINCONNEMENT_ELS(1).CALCUL, r.criteres.POINCONNEMENT_ELS(1).CALCUL);
}

// Seismic design cases: the seismic ULS combinations with their own
// factors, no SLS row anywhere, no SLS console line.
TEST_F(CalcEfforts, SeismicCaseHasNoServiceabilityRows) {
    for (const int cas : {2, 3}) {
        SCOPED_TRACE(cas);
        test_support::reset_criteria();
        const records r = run({.elu = {{}}, .els = {}, .seismic = true}, {}, cas);
        ASSERT_EQ(r.ierr, 0);
        expect_empty(r.els);
        EXPECT_EQ(r.els.ACTION_CHGMT_TETE_VOILE.rows(), 0u);
        EXPECT_EQ(r.criteres.NB_COMB_ELS, 0);
        EXPECT_EQ(r.criteres.POINCONNEMENT_ELS.size(), 0u);
        EXPECT_EQ(r.criteres.RENVERSEMENT_ELS.size(), 0u);
        ASSERT_EQ(r.elu.NB_COMB, 1);
        ASSERT_EQ(r.criteres.NB_COMB_ELU, 1);
        EXPECT_EQ(r.elu.POIDS_KOB(1).NUMERO, 301);
        EXPECT_EQ(r.elu.POIDS_KOB(1).TYPE, code_mot::ACCI);
        // The seismic combination's wall factor 1, not the fundamental 0.9,
        // on the weight with its inertia (kh 0.05, kv 0.025).
        expect_effort(r.elu.POIDS_KOB(1), -0.05 * W, -1.025 * W, -1.025 * W * 0.75 + 0.05 * W * 1.6,
                      0.05 * W * 1.6, 1e-9);
        valeurs_critere lib;
        valeurs_seisme seisme;
        std::array<bool, 4> v{};
        KOB2_STABI_GEOM_LECTURE_CRITERE_ELU(1, lib, seisme, v);
        const KOB_00_TYPE_CRITERE& s = r.criteres.POINCONNEMENT_ELU_SEISME(1);
        EXPECT_EQ(s.CALCUL, seisme.FONCTION);
        EXPECT_EQ(s.ADMIS, 1.0);
        EXPECT_EQ(s.VALIDE, v[3]);
        EXPECT_EQ(s.CAPACITE_PORTANTE, seisme.CAPACITE_PORTANTE);
        EXPECT_EQ(s.DROITE, seisme.DROITE);
        EXPECT_GT(s.CAPACITE_PORTANTE, 0.0);
        EXPECT_EQ(r.console.find("ELS"), std::string::npos);
        EXPECT_NE(r.console.find("Calcul ELU combinaison :   301   ELU sismique"), std::string::npos);
    }
}

// The overall stability check: a positive resultant moment about A stops
// the calculation outside trial mode. In trial mode, and with a moment of
// 0 exactly, the calculation goes on to the library's checks, which then
// refuse a resultant outside the base or without normal force.
struct stability_case {
    std::string name;
    std::vector<factors> elu;
    std::vector<factors> els;
    bool essai;
    int code;
    std::string titre;  // on the error line, with the deciding figures
};

class OverallStability : public CalcEfforts, public ::testing::WithParamInterface<stability_case> {};

TEST_P(OverallStability, PositiveMomentAboutA) {
    const stability_case& c = GetParam();
    edits e;
    for (std::size_t i = 0; i < c.elu.size(); ++i)
        e = e + data_combination("ELU", static_cast<int>(i) + 1, c.elu[i], "Combinaison ELU " + std::to_string(i + 1));
    for (std::size_t i = 0; i < c.els.size(); ++i)
        e = e + data_combination("ELS", static_cast<int>(i) + 1, c.els[i], "Combinaison ELS " + std::to_string(i + 1));
    const records r = run({.elu = c.elu, .els = c.els}, e, 1, c.essai);
    EXPECT_EQ(r.ierr, c.code);
    EXPECT_EQ(recorded_code(), c.code);
    if (c.code == 1003080)
        EXPECT_EQ(KOB_00_ERR_LIGNE(), std::string(latin1<"ERREUR : Problème de stabilité générale du kob ! ">) + c.titre);
    else
        EXPECT_EQ(KOB_00_ERR_LIGNE(), "");
    expect_empty(r.els);
    expect_empty(r.elu);
    EXPECT_EQ(r.criteres.NB_COMB_ELU, 0);
}

// Thrust factor 5: M = 5 x 27 - 86.4 = 48.6 > 0 with N 115.2, so the
// resultant crosses the 1.5 m base at e = 0.75 + 48.6 / 115.2 = 1.171875
// from its middle.
const factors overturning{1.0, 5.0, 1.0, 1.0};
const factors stable{};
const factors nothing{0.0, 1.0, 1.0, 1.0};  // gamma_S3 0: a zero resultant
// No wall weight: the horizontal thrust alone, M 27 about A and no normal
// force on the base, which the error line gives.
const factors weightless{1.0, 1.0, 0.0, 1.0};

INSTANTIATE_TEST_SUITE_P(
    CalcEfforts, OverallStability,
    ::testing::Values(stability_case{"SecondUltimateStops", {stable, overturning}, {stable}, false, 1003080,
                                     "Combinaison ELU 2 : e = 1.17 m > B/2 = 0.75 m"},
                      stability_case{"ServiceabilityStops", {stable}, {stable, overturning}, false, 1003080,
                                     "Combinaison ELS 2 : e = 1.17 m > B/2 = 0.75 m"},
                      stability_case{"NoNormalForceStops", {weightless}, {stable}, false, 1003080,
                                     "Combinaison ELU 1 : N = 0.00 kN"},
                      stability_case{"TrialModeGoesOn", {stable, overturning}, {stable}, true,
                                     stability::ERR_STABI_PAS_DE_SOLUTION, ""},
                      stability_case{"ZeroMomentPasses", {stable}, {nothing}, false,
                                     stability::ERR_STABI_PAS_DE_SOLUTION, ""}),
    test_support::case_name<stability_case>);

// The uplift is kept by the library times the water factor of each
// combination: the first non-zero factor, ULS then SLS, recovers it.
// Water 1 m deep at the heel: the triangle 10 x 1 / 2 over 1.5 m, 7.5 kN
// at x 1 (moment 7.5 about A, 7.5 - 0.75 x 7.5 about O).
struct uplift_case {
    std::string name;
    double water_elu;
    double water_els;
};

class Uplift : public CalcEfforts, public ::testing::WithParamInterface<uplift_case> {};

TEST_P(Uplift, UnweightedByTheFirstNonZeroWaterFactor) {
    const uplift_case& c = GetParam();
    const factors elu{1.125, 1.35, 0.9, c.water_elu};
    const factors els{1.0, 1.0, 1.0, c.water_els};
    const records r = run({.elu = {elu}, .els = {els}, .water = 1.0},
                          data_combination("ELU", 1, elu) + data_combination("ELS", 1, els));
    ASSERT_EQ(r.ierr, 0);
    EXPECT_EQ(recorded_code(), 0);
    const double u = 7.5;
    const double f_els = c.water_els, f_elu = 1.125 * c.water_elu;
    expect_effort(r.els.POUSSEE_EAU_SEMELLE(1), 0, f_els * u, f_els * u, f_els * (u - 0.75 * u), 1e-9);
    expect_effort(r.elu.POUSSEE_EAU_SEMELLE(1), 0, f_elu * u, f_elu * u, f_elu * (u - 0.75 * u), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(CalcEfforts, Uplift,
                         ::testing::Values(uplift_case{"UltimateFactor", 1.5, 1.0},
                                           uplift_case{"FirstServiceabilityFactorWhenUltimateAreZero", 0.0, 2.0},
                                           uplift_case{"NoWaterFactorNoUpliftNoError", 0.0, 0.0}),
                         test_support::case_name<uplift_case>);

TEST_F(CalcEfforts, LibraryErrorsAndMissingActions) {
    // The data list two ULS combinations, the library only one: 2300701,
    // kept in the error argument and recorded; the records stay reset.
    records r = run({}, data_combination("ELU", 2, {}));
    EXPECT_EQ(r.ierr, stability::ERR_NUMERO_COMBINAISON);
    EXPECT_EQ(recorded_code(), stability::ERR_NUMERO_COMBINAISON);
    expect_empty(r.elu);
    expect_empty(r.els);

    // No combination at all: the library has computed no action. A missing
    // action is recorded without the error argument, after the data's own
    // code for the empty lists, which stays the first.
    test_support::reset_criteria();
    r = run({.elu = {}, .els = {}},
            {{"PONDERATION/ELU", std::nullopt}, {"PONDERATION/ELS", std::nullopt}});
    EXPECT_EQ(r.ierr, 0);
    EXPECT_EQ(recorded_code(), 1011050);
    expect_empty(r.elu);
    EXPECT_EQ(r.criteres.NB_COMB_ELU, 0);
}

// A T-wall with water on both sides, a downstream surcharge, two loadings
// on the backfill (loadings 1 and 2) and one at the stem head (loading 3):
// with the same factors in the data and the library, the records of the
// actions of a combination add up to its resultant, moments about A and O
// included.
TEST_F(CalcEfforts, TWallActionsAddUpToTheResultant) {
    const std::string els = "PONDERATION/ELS/COMBINAISON/", elu = "PONDERATION/ELU/COMBINAISON/";
    struct factor_set {
        double s3, thrust, wall, soil, water, surcharge;
        std::vector<double> loadings;
    };
    const factor_set f_els{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, {1.0, 0.0, 0.6}};
    const factor_set f_elu{1.125, 1.35, 1.1, 1.2, 1.05, 1.5, {1.5, 0.5, 1.2}};
    edits e{{"PONDERATION/ISPERSONNALISE", "true"},
            {"CHARGEMENTS/REMBLAIAMONT[2]/NUMERO", "2"},
            {"CHARGEMENTS/TETEVOILE/NUMERO", "1"},
            {"CHARGEMENTS/TETEVOILE/TYPECHARGEMENT", "VARIABLE"},
            {"CHARGEMENTS/TETEVOILE/FORCEVERTICALE", "20"}};
    for (const auto& [c, f, numero] : {std::tuple{els, f_els, 101}, std::tuple{elu, f_elu, 201}}) {
        e = e + edits{{c + "NUMERO", std::to_string(numero)},
                      {c + "TYPECOMBINAISON", numero == 101 ? "CARACTERISTIQUE" : "FONDAMENTALE"},
                      {c + "GAMMAS3", std::to_string(f.s3)},
                      {c + "GAMMAPOUSSEETERRE", std::to_string(f.thrust)},
                      {c + "GAMMAPOIDSKOB", std::to_string(f.wall)},
                      {c + "GAMMAPOIDSTERRE", std::to_string(f.soil)},
                      {c + "GAMMAEAU", std::to_string(f.water)},
                      {c + "GAMMACHARGEAVAL", std::to_string(f.surcharge)},
                      {c + "GAMMACHARGEMENTREMBLAIAMONT[1]", std::to_string(f.loadings[0])},
                      {c + "GAMMACHARGEMENTREMBLAIAMONT[2]", std::to_string(f.loadings[1])},
                      {c + "GAMMACHARGEMENTTETEVOILE", std::to_string(f.loadings[2])}};
    }
    ASSERT_EQ(load(e), 0);

    struct test_support::t_wall t;  // the library's T-wall, not the data's
    t.loads = true;
    t.ground = 2.0;
    t.surcharge = 4.0;
    t.upstream = test_support::water{3.0, 1};
    t.downstream = test_support::water{1.5, 0};
    test_support::build_t_wall(t);
    STABI_OK(KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(1, 10.0, 41, ierr));
    KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELU(1);
    KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELS(1);
    for (const auto& [elu, f] : {std::pair{ELS, f_els}, std::pair{ELU, f_elu}}) {
        const coeffs_comb c{f.thrust, f.wall, f.soil, f.soil, f.soil, f.soil, f.water, f.water, f.surcharge};
        test_support::set_combination(elu, 1, f.s3, c, f.loadings);
    }
    test_support::set_eurocode(test_support::footing_ec(3.0), 1, stability::COMB_FOND, 1);

    const records r = run_loaded(1, false);
    ASSERT_EQ(r.ierr, 0);
    EXPECT_EQ(recorded_code(), 0);
    for (const KOB_00_TYPE_RESU_EFFORT* x : {&r.els, &r.elu}) {
        SCOPED_TRACE(x == &r.els ? "ELS" : "ELU");
        ASSERT_EQ(x->NB_COMB, 1);
        ASSERT_EQ(x->ACTION_CHGMT_REMBLAI_AMONT.columns(), 2u);
        ASSERT_EQ(x->ACTION_CHGMT_TETE_VOILE.columns(), 1u);
        std::vector<const KOB_00_TYPE_EFFORT*> parts{
            &x->POUSSEE_SOL_AMONT(1),      &x->POUSSEE_SOL_AVAL(1),       &x->POUSSEE_EAU_AMONT(1),
            &x->POUSSEE_EAU_AVAL(1),       &x->POUSSEE_EAU_SEMELLE(1),    &x->POIDS_SOL_TERRES_AMONT(1),
            &x->POIDS_SOL_TERRES_AVAL(1),  &x->POIDS_SOL_EAU_AMONT(1),    &x->POIDS_SOL_EAU_AVAL(1),
            &x->POIDS_KOB(1),              &x->ACTION_CHGMT_REMBLAI_AMONT(1, 1),
            &x->ACTION_CHGMT_REMBLAI_AMONT(1, 2), &x->ACTION_CHGMT_TETE_VOILE(1, 1), &x->ACTION_CHARGE_AVAL(1)};
        KOB_00_TYPE_EFFORT sum;
        for (const auto* p : parts) {
            sum.H += p->H;
            sum.V += p->V;
            sum.M += p->M;
            sum.M_O += p->M_O;
            // Every action is there, but loading 2 under its SLS factor 0.
            if (p != &r.els.ACTION_CHGMT_REMBLAI_AMONT(1, 2)) {
                EXPECT_NE(std::abs(p->H) + std::abs(p->V), 0.0);
            }
        }
        const KOB_00_TYPE_EFFORT& s = x->SOLLICITATIONS(1);
        expect_effort(sum, s.H, s.V, s.M, s.M_O, 1e-9);
        // O at the middle of the data's footing, 0.8 + 0.35 + 1.8 wide.
        EXPECT_TRUE(near_rel(s.M_O, s.M - 1.475 * s.V, 1e-12));
    }
    const KOB_00_TYPE_EFFORT& zero = r.els.ACTION_CHGMT_REMBLAI_AMONT(1, 2);
    expect_effort(zero, 0, 0, 0, 0);
    EXPECT_EQ(zero.NUMERO, 101);
    EXPECT_EQ(zero.TYPE, code_mot::CARA);
}

// Point O and the moments about it: (B/2, 0) for a T-wall, B = toe + stem
// bottom + heel; the middle of the base chord for a gravity wall. A force
// (-10, -20) with a moment 5 about A is checked against each O.
struct point_o_case {
    std::string name;
    bool t_wall;
    edits data;
    KOB_CAL_DIMENSIONS dimensions;
    int code;
    double x, y, m_o;
};

class PointO : public CalcEfforts, public ::testing::WithParamInterface<point_o_case> {};

TEST_P(PointO, MiddleOfTheBase) {
    const point_o_case& c = GetParam();
    ASSERT_EQ(load(c.data, c.t_wall ? test_support::t_wall : test_support::gravity_wall), 0);
    calc::point_o o{-1.0, -1.0};
    EXPECT_EQ(calc::base_point_o(c.dimensions, o), c.code);
    EXPECT_EQ(recorded_code(), 0);
    if (c.code != 0) return;
    EXPECT_TRUE(near_rel(o.x, c.x, TOL));
    EXPECT_TRUE(near_rel(o.y, c.y, TOL));
    EXPECT_TRUE(near_rel(calc::moment_about_o(o, -10.0, -20.0, 5.0), c.m_o, TOL));
}

const edits rear_below{{"KOB/VOILE/EPAISSEUR/BAS", "2.0"}, {"KOB/VOILE/DENIVELEARRIERE", "-0.2"}};

INSTANTIATE_TEST_SUITE_P(
    CalcEfforts, PointO,
    ::testing::Values(
        // Toe 0.8, stem bottom 0.35, heel 1.8.
        point_o_case{"TWallData", true, {}, {}, 0, 1.475, 0, 34.5},
        point_o_case{"TWallTrial", true, {}, {.PATIN_ESSAI = 1.0, .TALON_ESSAI = 2.0, .LARGEUR_SEMELLE_ESSAI = 3.35},
                     0, 1.675, 0, 38.5},
        point_o_case{"TWallTrialWidthOfTheData", true, {}, {.LARGEUR_SEMELLE_ESSAI = 2.95}, 0, 1.475, 0, 34.5},
        point_o_case{"TWallTrialWidthMismatch", true, {}, {.PATIN_ESSAI = 1.0, .LARGEUR_SEMELLE_ESSAI = 3.0},
                     1013020, 0, 0, 0},
        point_o_case{"TWallFinal", true, {}, {.PATIN_FINAL = 1.0, .TALON_FINAL = 2.0}, 0, 1.675, 0, 38.5},
        // A trial set takes the data's heel, never the final one.
        point_o_case{"TWallTrialSetWins", true, {}, {.PATIN_ESSAI = 1.0, .PATIN_FINAL = 2.0, .TALON_FINAL = 3.0},
                     0, 1.575, 0, 36.5},
        // Base 1.6 m, rear corner on y = 0.
        point_o_case{"GravityData", false, {}, {}, 0, 0.8, 0, 21},
        // Rear corner (2, -0.2): 5 + 20 + 1.
        point_o_case{"GravityRearCornerBelow", false, rear_below, {}, 0, 1.0, -0.1, 26},
        // Point (1, -0.2): rear corner (2, -0.4), 5 + 20 + 2.
        point_o_case{"GravityIntermediatePoint", false,
                     rear_below + edits{{"KOB/POINTINTERMEDIAIRE/HAUTEUR", "0.2"},
                                        {"KOB/POINTINTERMEDIAIRE/LARGEUR", "1.0"}},
                     {}, 0, 1.0, -0.2, 27},
        point_o_case{"GravityTrialBase", false, {}, {.BASE_ESSAI = 1.8, .BASE_FINAL = 1.7}, 0, 0.9, 0, 23},
        point_o_case{"GravityFinalBase", false, {}, {.BASE_FINAL = 1.7}, 0, 0.85, 0, 22},
        point_o_case{"GravityTrialSetWithoutBase", false, {}, {.FRUIT_ESSAI = 5.0, .BASE_FINAL = 1.7}, 0, 0.8, 0,
                     21}),
    test_support::case_name<point_o_case>);

// The packing alone, on actions set by hand: factors and loading numbers.
// Data: one upstream loading and one stem-head loading, one SLS
// combination with gamma_S3 1.5, water factor 0 and loading factors 0.5
// (upstream) and 2 (stem head).
class Packing : public CalcEfforts {
protected:
    static calc::situation_results actions(int n_amont, int n_tete) {
        calc::situation_results s;
        s.n_amont = n_amont;
        s.n_tete = n_tete;
        s.els = calc::combination_results(1);
        s.els.numero[0] = 7;
        s.els.type[0] = 2200;
        s.els.titre[0] = "Sept";
        s.els.resultante[0] = {1, 2, 3, 4};
        s.els.poussee_sol_amont[0] = {-10, 1, 10, 11};
        s.poussee_eau_amont = {-5, 0, 2, 2};
        s.poussee_eau_semelle = {0, 3, 3, 1};
        s.poids_sol_eau_aval = {0, -1, -1, -1};
        s.poids_kob = {0, -8, -4, 0};
        for (int k = 1; k <= max_chargements; ++k)
            s.chgmt_rmb_amont[static_cast<std::size_t>(k - 1)] = s.chgmt_tete_voile[static_cast<std::size_t>(k - 1)] =
                {double(k), 10.0 * k, 100.0 * k, 1000.0 * k};
        return s;
    }
    static edits data(bool upstream_loading) {
        edits e = data_combination("ELS", 1, {1.5, 1.0, 1.0, 0.0}, "Sept") +
                  edits{{"PONDERATION/ELS/COMBINAISON/GAMMACHARGEMENTREMBLAIAMONT", "0.5"},
                        {"PONDERATION/ELS/COMBINAISON/GAMMACHARGEMENTTETEVOILE", "2"},
                        {"PONDERATION/ISPERSONNALISE", "true"},
                        {"CHARGEMENTS/TETEVOILE/NUMERO", "1"},
                        {"CHARGEMENTS/TETEVOILE/TYPECHARGEMENT", "VARIABLE"},
                        {"CHARGEMENTS/TETEVOILE/FORCEHORIZONTALE", "5"}};
        if (!upstream_loading) e.push_back({"CHARGEMENTS/REMBLAIAMONT", std::nullopt});
        return e;
    }
};

TEST_F(Packing, FactorsAndLoadingNumbers) {
    ASSERT_EQ(load(data(true)), 0);
    records r;
    calc::pack_result_records(actions(1, 1), r.els, r.elu, r.criteres);
    EXPECT_EQ(recorded_code(), 0);
    ASSERT_EQ(r.els.NB_COMB, 1);
    // The thrust times gamma_S3 only; the resultant as it is.
    expect_effort(r.els.POUSSEE_SOL_AMONT(1), -15, 1.5, 15, 16.5);
    expect_effort(r.els.SOLLICITATIONS(1), 1, 2, 3, 4);
    expect_effort(r.els.POIDS_KOB(1), 0, -12, -6, 0);
    // Water factor 0: no water whatever the actions.
    expect_effort(r.els.POUSSEE_EAU_AMONT(1), 0, 0, 0, 0);
    expect_effort(r.els.POUSSEE_EAU_SEMELLE(1), 0, 0, 0, 0);
    expect_effort(r.els.POIDS_SOL_EAU_AVAL(1), 0, 0, 0, 0);
    // Loading 1 upstream, 0.5; the stem-head loading is loading number 2.
    ASSERT_EQ(r.els.ACTION_CHGMT_REMBLAI_AMONT.columns(), 1u);
    ASSERT_EQ(r.els.ACTION_CHGMT_TETE_VOILE.columns(), 1u);
    expect_effort(r.els.ACTION_CHGMT_REMBLAI_AMONT(1, 1), 0.75, 7.5, 75, 750);
    expect_effort(r.els.ACTION_CHGMT_TETE_VOILE(1, 1), 6, 60, 600, 6000);
    for (const auto* e : {&r.els.ACTION_CHGMT_TETE_VOILE(1, 1), &r.els.POUSSEE_EAU_SEMELLE(1)}) {
        EXPECT_EQ(rtrim(e->TITRE), "Sept");
        EXPECT_EQ(e->NUMERO, 7);
        EXPECT_EQ(e->TYPE, 2200);
    }
    // No ULS combination: every component without rows.
    expect_empty(r.elu);
    EXPECT_EQ(r.criteres.NB_COMB_ELS, 1);
    EXPECT_EQ(r.criteres.POINCONNEMENT_ELU_SEISME.size(), 0u);
}

TEST_F(Packing, StemHeadLoadingsWithoutUpstreamOnes) {
    ASSERT_EQ(load(data(false)), 0);
    records r;
    calc::pack_result_records(actions(0, 1), r.els, r.elu, r.criteres);
    EXPECT_EQ(recorded_code(), 0);
    EXPECT_EQ(r.els.ACTION_CHGMT_REMBLAI_AMONT.rows(), 1u);
    EXPECT_EQ(r.els.ACTION_CHGMT_REMBLAI_AMONT.columns(), 0u);
    ASSERT_EQ(r.els.ACTION_CHGMT_TETE_VOILE.columns(), 1u);
    expect_effort(r.els.ACTION_CHGMT_TETE_VOILE(1, 1), 3, 30, 300, 3000);
}

// A stop without the engine's slip line (none recorded, or its geometry
// unreadable) still names the case, the combination and the section, and
// the three things that can be changed, in French and in English.
TEST(UnstableLineDetail, WithoutTheEnginesLineNamesWhereAndWhatToChange) {
    KOB_ERR_CULLMAN_RESET_ETAT();
    struct language_case {
        int langue;
        const char* detail;
    };
    const language_case cases[] = {
        {code_langue::french,
         "Séisme ascendant, combinaison n° 12010 (EC : ELU G Sismique), section 04\n"
         "réduire DELTA0, la pente du remblai ou sa charge"},
        {code_langue::english,
         "Rising earthquake, combination No. 12010 (EC : ELU G Sismique), section 04\n"
         "lower DELTA0, the backfill slope or its load"},
    };
    for (const language_case& c : cases) {
        set_glb_code_langue(c.langue);
        EXPECT_EQ(latin1_to_utf8(cal_detail::unstable_line_detail(2, 12010, "EC : ELU G Sismique   ", "section 04")),
                  c.detail);
    }
    reset_glb_code_langue();
}

// The point's ways told again with those that hold past the stop only: a
// strip's two starts together, one when the other goes; lowering DELTA0 is
// advised only while a DELTA0 is named; with none left, what the stop says
// when none holds.
TEST(UnstableLineDetail, WaysToldAgainWithThoseThatHold) {
    calc::point_ways_found f;
    f.avant = "A\n";
    f.delta_au_dela = " : 19.60\xb0 > 18.00\xb0\n";
    f.sinon = "aucun";
    calc::point_way d0, d1, delta0, pente;
    d0.genre = d1.genre = calc::point_way::kind::debut;
    d0.rang = d1.rang = 1;
    d0.chargement = d1.chargement = 2;
    d0.surcharge = d1.surcharge = 3;
    d1.valeur = 0.2;
    delta0.genre = calc::point_way::kind::delta0;
    delta0.valeur = 6.0;
    pente.texte = "SEGMENTREMBLAI 2 HAUTEUR 0.40 m";
    struct ways_case {
        std::vector<calc::point_way> ways;
        const char* detail;
    };
    const ways_case cases[] = {
        {{d0, d1, delta0, pente},
         "A\nréduire DELTA0 (delta > 2/3 phi) : 19.60° > 18.00°\nle point tient avec : ABSCISSEDEBUT 0.00 ou 0.20 m "
         "(chargement 2, surcharge 3), ou DELTA0 6.00°, ou SEGMENTREMBLAI 2 HAUTEUR 0.40 m"},
        {{d1, pente},
         "A\ndelta > 2/3 phi : 19.60° > 18.00°\nle point tient avec : ABSCISSEDEBUT 0.20 m (chargement 2, surcharge 3), "
         "ou SEGMENTREMBLAI 2 HAUTEUR 0.40 m"},
        {{}, "A\ndelta > 2/3 phi : 19.60° > 18.00°\naucun"},
    };
    set_glb_code_langue(code_langue::french);
    for (const ways_case& c : cases) EXPECT_EQ(latin1_to_utf8(calc::point_ways_detail(f, c.ways)), c.detail);
    reset_glb_code_langue();
}

// Thrust and bound print with the decimals that tell them apart, both
// alike, the thrust above: two decimals when they differ there, more where
// they round alike (308.13 kN against 308.13 kN), up to ten; small figures
// in tonnes with three significant digits and more.
TEST(UnstableLineDetail, ThrustAndBoundPrintWithTheDigitsThatTellThemApart) {
    struct figures_case {
        double thrust, bound;
        const char *printed_thrust, *printed_bound;
    };
    const figures_case cases[] = {
        {102.38, 79.36, "102.38", "79.36"},
        {308.1304, 308.1296, "308.1304", "308.1296"},
        {308.1304, 308.1261, "308.130", "308.126"},
        {308.1300004, 308.1300001, "308.1300004", "308.1300001"},
        {0.0684, 0.0683, "0.0684", "0.0683"},
        {0.06841, 0.06839, "0.06841", "0.06839"},
        {5.0 + 1e-11, 5.0, "5.0000000000", "5.0000000000"},
    };
    for (const figures_case& c : cases) {
        const auto [thrust, bound] = cal_detail::poussee_et_borne(c.thrust, c.bound);
        EXPECT_EQ(thrust, c.printed_thrust) << c.thrust;
        EXPECT_EQ(bound, c.printed_bound) << c.bound;
    }
}

}  // namespace
}  // namespace kob
