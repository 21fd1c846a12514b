// The upstream earth thrust as the result records hold it (the figures the
// forces note prints) against its closed form, in kN and in tonnes, at
// several densities of calculation points.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kob1_err.h"
#include "kob_00_err_erreurs.h"
#include "kob_ab_donnees.h"
#include "text.h"
#include "test_files.h"

#include "calc_fixture.h"

namespace kob {
namespace {

using test_support::edits;
using namespace kob::literals;

// A gravity wall 2 m high and 1.5 m thick with a vertical smooth back, a
// level backfill with its top, one combination per limit state with every factor 1.
std::string wall_data(const std::string& unites) {
    return R"(<affaire>
  <ACCUEIL><TYPEPROGRAMME>KOB_POIDS</TYPEPROGRAMME><SYSTEMEUNITE>)" +
           unites + R"(</SYSTEMEUNITE><REGLEMENT>EUROCODES</REGLEMENT></ACCUEIL>
  <KOB>
    <VOILE><HAUTEUR>2</HAUTEUR><LONGUEURPLOT>1.0</LONGUEURPLOT>
      <EPAISSEUR><HAUT>1.5</HAUT><BAS>1.5</BAS></EPAISSEUR><FRUITAVANT>0</FRUITAVANT>
      <DENIVELEARRIERE>0</DENIVELEARRIERE></VOILE>
  </KOB>
  <SOLS>
    <COTETERRE><AVAL>0.0</AVAL><AMONT>2</AMONT></COTETERRE>
    <GEOMETRIEREMBLAIAMONT><SEGMENTREMBLAI><LONGUEUR>10</LONGUEUR><HAUTEUR>0</HAUTEUR></SEGMENTREMBLAI>
    </GEOMETRIEREMBLAIAMONT>
    <CARAFONDATION><PHI>30</PHI><CONTRAINTERUPTURE>600</CONTRAINTERUPTURE><GAMMA_RD>1.0</GAMMA_RD>
      <GAMMA_FONDATION>19</GAMMA_FONDATION></CARAFONDATION>
    <CARAREMBLAIS><PHI>30</PHI><GAMMA>20</GAMMA><GAMMAP>10</GAMMAP><GAMMAD>18</GAMMAD><DELTA0>0</DELTA0>
    </CARAREMBLAIS>
  </SOLS>
  <PONDERATION><ISPERSONNALISE>true</ISPERSONNALISE>
    <ELS><COMBINAISON><NUMERO>101</NUMERO><TYPECOMBINAISON>CARACTERISTIQUE</TYPECOMBINAISON>
      <TITRE>ELS unitaire</TITRE><GAMMAS3>1</GAMMAS3><GAMMAPOIDSKOB>1</GAMMAPOIDSKOB>
      <GAMMAPOIDSTERRE>1</GAMMAPOIDSTERRE><GAMMAPOUSSEETERRE>1</GAMMAPOUSSEETERRE><GAMMAEAU>1</GAMMAEAU>
      <GAMMACHARGEAVAL>1</GAMMACHARGEAVAL><GAMMACHARGEMENTREMBLAIAMONT>1</GAMMACHARGEMENTREMBLAIAMONT>
      </COMBINAISON></ELS>
    <ELU><COMBINAISON><NUMERO>201</NUMERO><TYPECOMBINAISON>FONDAMENTALE</TYPECOMBINAISON>
      <TITRE>ELU unitaire</TITRE><GAMMAS3>1</GAMMAS3><GAMMAPOIDSKOB>1</GAMMAPOIDSKOB>
      <GAMMAPOIDSTERRE>1</GAMMAPOIDSTERRE><GAMMAPOUSSEETERRE>1</GAMMAPOUSSEETERRE><GAMMAEAU>1</GAMMAEAU>
      <GAMMACHARGEAVAL>1</GAMMACHARGEAVAL><GAMMACHARGEMENTREMBLAIAMONT>1</GAMMACHARGEMENTREMBLAIAMONT>
      </COMBINAISON></ELU>
  </PONDERATION>
</affaire>
)";
}

// A wall 2 m high, q 20 kPa from the back, phi 30, gamma 20, a
// smooth back: Ka (gamma H^2 / 2 + q H) at Ka (gamma H^3 / 6 + q H^2 / 2)
// above the base, whatever the units and the density of points.
using SurchargedWall = test_support::CalcTest;

TEST_F(SurchargedWall, RecordedThrustIsTheClosedFormInEveryUnitAndDensity) {
    const double h = 2.0, q = 20.0, gamma = 20.0, ka = 1.0 / 3.0;
    const double thrust = ka * (gamma * h * h / 2.0 + q * h);
    const double moment = ka * (gamma * h * h * h / 6.0 + q * h * h / 2.0);
    ASSERT_NEAR(thrust, 26.6667, 1e-4);
    ASSERT_NEAR(moment, 22.2222, 1e-4);
    for (const bool tonnes : {false, true}) {
        for (const int density : {2, 10, 20}) {
            SCOPED_TRACE(::testing::Message() << (tonnes ? "tonnes, " : "kN, ") << density << " points per metre");
            test_support::reset_calculation();
            const double f = tonnes ? 10.0 : 1.0;
            const auto num = [](double v) { return std::to_string(v); };
            const std::string s = "CHARGEMENTS/REMBLAIAMONT/";
            const edits e{{"SOLS/CARAREMBLAIS/GAMMA", num(gamma / f)},
                          {"SOLS/CARAREMBLAIS/GAMMAD", num(18.0 / f)},
                          {"SOLS/CARAREMBLAIS/GAMMAP", num(10.0 / f)},
                          {"SOLS/CARAFONDATION/CONTRAINTERUPTURE", num(600.0 / f)},
                          {"SOLS/CARAFONDATION/GAMMA_FONDATION", num(19.0 / f)},
                          {"MATERIAUX/BETON/POIDSVOLUMIQUE", num(24.0 / f)},
                          {"PARAMETRESAVANCES/NOMBREPOINTSCULLMAN", std::to_string(density)},
                          {s + "NUMERO", "1"},
                          {s + "TYPECHARGEMENT", "PERMANENT"},
                          {s + "TITRECHARGEMENT", "q"},
                          {s + "SURCHARGE/NUMERO", "1"},
                          {s + "SURCHARGE/ABSCISSEDEBUT", "0"},
                          {s + "SURCHARGE/ABSCISSEFIN", "10"},
                          {s + "SURCHARGE/DENSITE", num(q / f)},
                          {s + "SURCHARGE/INCLINAISON", "0"}};
            ASSERT_EQ(load(e, wall_data(tonnes ? "METRE_TONNE" : "METRE_KILONEWTON")), 0);
            ::testing::internal::CaptureStdout();
            const test_support::case_result r = test_support::run_case(1);
            ::testing::internal::GetCapturedStdout();
            ASSERT_EQ(r.ierr, 0);
            ASSERT_GE(r.els.NB_COMB, 1);
            const KOB_00_TYPE_EFFORT& t = r.els.POUSSEE_SOL_AMONT(1);
            EXPECT_NEAR(t.H * f / -thrust, 1.0, 1e-6);
            EXPECT_NEAR(t.V * f, 0.0, 1e-9);
            EXPECT_NEAR(t.M * f / moment, 1.0, 1e-6);
        }
    }
}

// Every upstream thrust record of design case 1 of the loaded data.
std::vector<KOB_00_TYPE_EFFORT> thrust_records() {
    ::testing::internal::CaptureStdout();
    const test_support::case_result r = test_support::run_case(1);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(r.ierr, 0);
    std::vector<KOB_00_TYPE_EFFORT> all;
    for (int i = 1; i <= r.els.NB_COMB; ++i) all.push_back(r.els.POUSSEE_SOL_AMONT(i));
    for (int i = 1; i <= r.elu.NB_COMB; ++i) all.push_back(r.elu.POUSSEE_SOL_AMONT(i));
    return all;
}

void expect_same_thrusts(const std::vector<KOB_00_TYPE_EFFORT>& a, const std::vector<KOB_00_TYPE_EFFORT>& b,
                         double tol) {
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_TRUE(test_support::near_rel(a[i].H, b[i].H, tol)) << i << ": " << a[i].H << " " << b[i].H;
        EXPECT_TRUE(test_support::near_rel(a[i].M, b[i].M, tol)) << i << ": " << a[i].M << " " << b[i].M;
    }
}

// A level unloaded backfill is stable however long it is given, and its
// thrust is that of 10 m.
using LongBackfill = test_support::CalcTest;

TEST_F(LongBackfill, RunsAndGivesTheThrustOfTenMetres) {
    const auto with_length = [&](const std::string& l) {
        test_support::reset_calculation();
        EXPECT_EQ(load({{"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI/LONGUEUR", l}}, wall_data("METRE_KILONEWTON")),
                  0);
        return thrust_records();
    };
    const auto ten = with_length("10");
    for (const char* l : {"100", "10000", "20000", "100000"}) {
        SCOPED_TRACE(l);
        expect_same_thrusts(with_length(l), ten, 1e-9);
    }
}

// A surcharge ending 2 micrometres before a backfill vertex leaves a
// sliver segment there: the backfill stays stable, and the thrust is that of
// the same backfill with the vertex where the surcharge ends.
TEST_F(LongBackfill, SliverSegmentLeftByASurchargeRuns) {
    const std::string base = test_support::read_file(std::string(KOB_EXAMPLES_DIR) + "/mur_te/mur_te.kob");
    const auto with_middle = [&](const std::string& middle) {
        test_support::reset_calculation();
        const std::string g = "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI";
        EXPECT_EQ(load({{g + "[1]/LONGUEUR", "5.0"},
                        {g + "[1]/HAUTEUR", "0.05"},
                        {g + "[2]/LONGUEUR", middle},
                        {g + "[2]/HAUTEUR", "-0.05"},
                        {g + "[3]/LONGUEUR", "10.0"},
                        {g + "[3]/HAUTEUR", "0.0"}},
                       base),
                  0);
        return thrust_records();
    };
    const auto sliver = with_middle("5.000002");
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 0);
    expect_same_thrusts(sliver, with_middle("5.0"), 1e-6);
}

// The backfill's slope at phi: Coulomb's thrust there, 1/2 gamma H^2
// cos^2 phi / cos delta on a 10 m vertical back; 1e-6 degree steeper the data
// are refused with the message saying what to change. A wall friction angle
// equal to phi runs too; one beyond phi is refused when the data are checked.
using LimitSlope = test_support::CalcTest;

TEST_F(LimitSlope, SlopeAtPhiRunsAndBeyondIsRefused) {
    const auto run = [&](double beta, const std::string& delta0) {
        test_support::reset_calculation();
        const double pi = std::acos(-1.0);
        char hauteur[32];
        std::snprintf(hauteur, sizeof hauteur, "%.17g", 10.0 * std::tan(beta * pi / 180.0));
        EXPECT_EQ(load({{"KOB/VOILE/HAUTEUR", "10"},
                        {"KOB/VOILE/EPAISSEUR/HAUT", "8"},
                        {"KOB/VOILE/EPAISSEUR/BAS", "8"},
                        {"SOLS/COTETERRE/AMONT", "10"},
                        {"SOLS/CARAREMBLAIS/DELTA0", delta0},
                        {"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI/HAUTEUR", hauteur}},
                       wall_data("METRE_KILONEWTON")),
                  0);
        ::testing::internal::CaptureStdout();
        const test_support::case_result r = test_support::run_case(1);
        ::testing::internal::GetCapturedStdout();
        return r;
    };
    const test_support::case_result at_phi = run(30.0, "20");
    ASSERT_EQ(at_phi.ierr, 0);
    const KOB_00_TYPE_EFFORT& t = at_phi.els.POUSSEE_SOL_AMONT(1);
    EXPECT_NEAR(std::hypot(t.H, t.V), 798.1333, 5e-5);
    const double pi = std::acos(-1.0);
    EXPECT_TRUE(test_support::near_rel(std::hypot(t.H, t.V),
                                       0.5 * 20.0 * 100.0 * std::pow(std::cos(pi / 6.0), 2) / std::cos(pi / 9.0), 1e-6));

    // 1e-6 degree steeper, followed by a level segment.
    test_support::reset_calculation();
    const std::string g = "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI";
    char steeper[32];
    std::snprintf(steeper, sizeof steeper, "%.17g", 10.0 * std::tan(30.000001 * pi / 180.0));
    ASSERT_EQ(load({{g + "[1]/HAUTEUR", steeper},
                    {g + "[2]/LONGUEUR", "10"},
                    {g + "[2]/HAUTEUR", "0"}},
                   wall_data("METRE_KILONEWTON")),
              0);
    ::testing::internal::CaptureStdout();
    const test_support::case_result beyond = test_support::run_case(1);
    ::testing::internal::GetCapturedStdout();
    EXPECT_NE(beyond.ierr, 0);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2200125);
    EXPECT_EQ(rtrim(KOB_00_ERR_CH_MESSAGE(2200125)),
              latin1<"Pente d'un segment de remblai supérieure à Phi : la réduire au plus à l'angle de frottement interne "
                     "du remblai">);

    // delta0 = phi runs; beyond phi the data check refuses it.
    EXPECT_EQ(run(0.0, "30").ierr, 0);
    test_support::reset_calculation();
    EXPECT_EQ(load({{"SOLS/CARAREMBLAIS/DELTA0", "30.5"}}, wall_data("METRE_KILONEWTON")), 0);
    int ierr = -1;
    double phi, gamma, gamma_p, gamma_d, delta0, kp, k;
    KOB_AB_CARA_REMBLAIS(phi, gamma, gamma_p, gamma_d, delta0, kp, k, &ierr);
    EXPECT_EQ(ierr, 1008180);
}

// A 30 m wall has more points at the default 10 per metre than the wall
// takes: without a density in the data it runs at a lower one and its thrust
// is Rankine's; a density given too large stops with the largest that fits.
using TallWall = test_support::CalcTest;

TEST_F(TallWall, DefaultDensityIsLoweredAndAGivenOneIsNamed) {
    const edits tall{{"KOB/VOILE/HAUTEUR", "30"},
                     {"KOB/VOILE/EPAISSEUR/HAUT", "20"},
                     {"KOB/VOILE/EPAISSEUR/BAS", "20"},
                     {"SOLS/COTETERRE/AMONT", "30"}};
    ASSERT_EQ(load(tall, wall_data("METRE_KILONEWTON")), 0);
    ::testing::internal::CaptureStdout();
    const test_support::case_result r = test_support::run_case(1);
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(r.ierr, 0);
    // Ka = 1/3 on a smooth vertical back: 1/2 Ka gamma H^2, lever H/3.
    const double h = 30.0, gamma = 20.0, ka = 1.0 / 3.0;
    const KOB_00_TYPE_EFFORT& t = r.els.POUSSEE_SOL_AMONT(1);
    EXPECT_TRUE(test_support::near_rel(-t.H, ka * gamma * h * h / 2.0, 1e-6)) << t.H;
    EXPECT_TRUE(test_support::near_rel(t.M, ka * gamma * h * h * h / 6.0, 1e-6)) << t.M;

    // 20 per metre: the back's 30 m take at most 8 per metre with the
    // outline's three other segments at 2 points each (8 x 30 + 6 = 246).
    test_support::reset_calculation();
    edits dense = tall;
    dense.push_back({"PARAMETRESAVANCES/NOMBREPOINTSCULLMAN", "20"});
    ASSERT_EQ(load(dense, wall_data("METRE_KILONEWTON")), 0);
    ::testing::internal::CaptureStdout();
    const test_support::case_result refused = test_support::run_case(1);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(refused.ierr, 2300109);
    EXPECT_EQ(rtrim(KOB_00_ERR_LIGNE()),
              "ERREUR : Trop de points de pression par Cullman (250 au plus) : donner NOMBREPOINTSCULLMAN au plus 8");
    // The stop keeps its count at the density given against the cap: past
    // it, as a scan comparing trials reads it.
    const std::optional<chiffres_arret> figures = KOB_00_ERR_CHIFFRES(2300109);
    ASSERT_TRUE(figures.has_value());
    EXPECT_EQ(figures->borne, 250.0);
    EXPECT_GT(figures->calcule, 250.0);
    EXPECT_FALSE(KOB_00_ERR_CHIFFRES(2100046).has_value());
    KOB_00_ERR_RAZ_ERREUR();
    EXPECT_FALSE(KOB_00_ERR_CHIFFRES(2300109).has_value());

    // The density named runs; 0 reads as not given and runs at the lowered default.
    for (const char* density : {"8", "0"}) {
        SCOPED_TRACE(density);
        test_support::reset_calculation();
        dense.back().value = density;
        ASSERT_EQ(load(dense, wall_data("METRE_KILONEWTON")), 0);
        ::testing::internal::CaptureStdout();
        const int ierr = test_support::run_case(1).ierr;
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(ierr, 0);
    }
}

}  // namespace
}  // namespace kob
