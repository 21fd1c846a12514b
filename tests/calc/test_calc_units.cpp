// Every shipped example rewritten in the other unit system (lengths kept;
// forces, pressures and unit weights / 10 from kN to tonnes; the concrete
// and steel strengths and fatigue stress from MPa to t/m2) gives the same results: every
// force and moment of the records / 10 (actions, resultants, internal
// forces at the sections), every criterion judged alike with the same
// ratio of applied to admissible.
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "test_files.h"
#include "unit_systems.h"

namespace kob {
namespace {

using test_support::in_tonnes;
using test_support::other_units;

using UnitSystems = test_support::CalcTest;

void expect_scaled(double kn, double t, double scale, const std::string& what) {
    EXPECT_LE(std::abs(kn - 10.0 * t), 1e-6 * scale) << what << ": " << kn << " kN, " << t << " t";
}

void expect_same_efforts(const KOB_00_TYPE_RESU_EFFORT& kn, const KOB_00_TYPE_RESU_EFFORT& t,
                         const std::string& limit) {
    ASSERT_EQ(kn.NB_COMB, t.NB_COMB);
    const auto table = [&](const auto& a, const auto& b, const std::string& name) {
        ASSERT_EQ(a.size(), b.size());
        double s = 0.0;
        for (std::size_t i = 1; i <= a.size(); ++i)
            s = std::max({s, std::abs(a(i).H), std::abs(a(i).V), std::abs(a(i).M), std::abs(a(i).M_O)});
        for (std::size_t i = 1; i <= a.size(); ++i) {
            const std::string what = limit + " " + name + " " + std::to_string(i);
            expect_scaled(a(i).H, b(i).H, s, what + " H");
            expect_scaled(a(i).V, b(i).V, s, what + " V");
            expect_scaled(a(i).M, b(i).M, s, what + " M");
            expect_scaled(a(i).M_O, b(i).M_O, s, what + " M_O");
        }
    };
    table(kn.POUSSEE_SOL_AMONT, t.POUSSEE_SOL_AMONT, "POUSSEE_SOL_AMONT");
    table(kn.POUSSEE_SOL_AVAL, t.POUSSEE_SOL_AVAL, "POUSSEE_SOL_AVAL");
    table(kn.POUSSEE_EAU_AMONT, t.POUSSEE_EAU_AMONT, "POUSSEE_EAU_AMONT");
    table(kn.POIDS_KOB, t.POIDS_KOB, "POIDS_KOB");
    table(kn.POIDS_SOL_TERRES_AMONT, t.POIDS_SOL_TERRES_AMONT, "POIDS_SOL_TERRES_AMONT");
    table(kn.SOLLICITATIONS, t.SOLLICITATIONS, "SOLLICITATIONS");
}

void expect_same_criteria(const KOB_00_TYPE_RESU_CRITERE& kn, const KOB_00_TYPE_RESU_CRITERE& t) {
    const auto table = [&](const auto& a, const auto& b, const std::string& name) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 1; i <= a.size(); ++i) {
            const std::string what = name + " " + std::to_string(i);
            EXPECT_EQ(a(i).VALIDE, b(i).VALIDE) << what;
            if (a(i).ADMIS != 0.0 && b(i).ADMIS != 0.0) {
                EXPECT_NEAR(a(i).CALCUL / a(i).ADMIS, b(i).CALCUL / b(i).ADMIS,
                            1e-6 * std::max(1.0, std::abs(a(i).CALCUL / a(i).ADMIS)))
                    << what;
            }
        }
    };
    table(kn.GLISSEMENT_ELU, t.GLISSEMENT_ELU, "GLISSEMENT_ELU");
    table(kn.POINCONNEMENT_ELS, t.POINCONNEMENT_ELS, "POINCONNEMENT_ELS");
    table(kn.POINCONNEMENT_ELU, t.POINCONNEMENT_ELU, "POINCONNEMENT_ELU");
    table(kn.RENVERSEMENT_ELS, t.RENVERSEMENT_ELS, "RENVERSEMENT_ELS");
    table(kn.RENVERSEMENT_ELU, t.RENVERSEMENT_ELU, "RENVERSEMENT_ELU");
    table(kn.POINCONNEMENT_ELU_SEISME, t.POINCONNEMENT_ELU_SEISME, "POINCONNEMENT_ELU_SEISME");
}

void expect_same_sections(const KOB_00_TYPE_RESU_SECTION& kn, const KOB_00_TYPE_RESU_SECTION& t) {
    const auto table = [&](const auto& a, const auto& b, const std::string& name) {
        ASSERT_EQ(a.rows(), b.rows());
        ASSERT_EQ(a.columns(), b.columns());
        double s = 0.0;
        for (std::size_t i = 1; i <= a.rows(); ++i)
            for (std::size_t j = 1; j <= a.columns(); ++j)
                s = std::max({s, std::abs(a(i, j).EFFORT_M), std::abs(a(i, j).EFFORT_N), std::abs(a(i, j).EFFORT_T)});
        for (std::size_t i = 1; i <= a.rows(); ++i) {
            for (std::size_t j = 1; j <= a.columns(); ++j) {
                const auto& x = a(i, j);
                const auto& y = b(i, j);
                const std::string what = name + " " + std::to_string(i) + "," + std::to_string(j);
                expect_scaled(x.EFFORT_M, y.EFFORT_M, s, what + " M");
                expect_scaled(x.EFFORT_N, y.EFFORT_N, s, what + " N");
                expect_scaled(x.EFFORT_T, y.EFFORT_T, s, what + " T");
            }
        }
    };
    table(kn.SECTIONS_ELS, t.SECTIONS_ELS, "SECTIONS_ELS");
    table(kn.SECTIONS_ELU, t.SECTIONS_ELU, "SECTIONS_ELU");
}

TEST_F(UnitSystems, EveryExampleGivesTheSameResultsInKilonewtonsAndTonnes) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(KOB_EXAMPLES_DIR))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const std::string text =
            test_support::read_file(std::string(KOB_EXAMPLES_DIR) + "/" + name + "/" + name + ".kob");
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text.c_str()));
        const bool given_in_tonnes = in_tonnes(doc);
        const bool seismic = name.find("sismique") != std::string::npos;
        for (int cas = 1; cas <= (seismic ? 3 : 1); ++cas) {
            SCOPED_TRACE(name + ", design case " + std::to_string(cas));
            const auto run = [&](const std::string& data) {
                test_support::reset_calculation();
                EXPECT_EQ(load_text(data), 0);
                ::testing::internal::CaptureStdout();
                test_support::case_result r = test_support::run_case(cas);
                ::testing::internal::GetCapturedStdout();
                EXPECT_EQ(r.ierr, 0);
                return r;
            };
            const test_support::case_result given = run(text);
            const test_support::case_result other = run(other_units(text));
            const test_support::case_result& kn = given_in_tonnes ? other : given;
            const test_support::case_result& t = given_in_tonnes ? given : other;
            expect_same_efforts(kn.els, t.els, "ELS");
            expect_same_efforts(kn.elu, t.elu, "ELU");
            expect_same_criteria(kn.criteres, t.criteres);
            expect_same_sections(kn.sections, t.sections);
        }
    }
}


// A T-wall on a broken backfill with water behind, whose trial backs meet a
// slip line with a numerator root and a pole at the start of the first
// backfill segment: the computed root falls a hair before or after that
// start depending on the rounding of the forces, and each unit system must
// still walk the segment alike and keep the same critical back.
const char* const root_on_segment_start = R"(<affaire>
  <ACCUEIL><TYPEPROGRAMME>KOB_TE</TYPEPROGRAMME><SYSTEMEUNITE>METRE_KILONEWTON</SYSTEMEUNITE>
    <SITUATIONCALCUL>SOL_DRAINE</SITUATIONCALCUL><OPTIMISATION>AUCUNE</OPTIMISATION><REGLEMENT>FRANCAIS</REGLEMENT></ACCUEIL>
  <ADMINISTRATIF><PROGRAMME><VERSION>1.0</VERSION><CALCUL>Racine au debut du segment</CALCUL><SUFFIXE>R</SUFFIXE></PROGRAMME></ADMINISTRATIF>
  <KOB>
    <VOILE><HAUTEUR>4.52</HAUTEUR><LONGUEURPLOT>1.8</LONGUEURPLOT><EPAISSEUR><HAUT>0.41</HAUT><BAS>0.6</BAS></EPAISSEUR>
      <FRUITAVANT>3.7</FRUITAVANT></VOILE>
    <SEMELLE><LONGUEUR><PATIN>0.8</PATIN><TALON>2.7</TALON></LONGUEUR>
      <HAUTEUR><SOUSVOILE>0.34</SOUSVOILE><AVANTPATIN>0.29</AVANTPATIN><ARRIERETALON>0.28</ARRIERETALON></HAUTEUR></SEMELLE>
  </KOB>
  <SOLS>
    <COTETERRE><AVAL>0.93</AVAL><AMONT>4.06</AMONT></COTETERRE>
    <COTEEAU><AMONT>0.88</AMONT></COTEEAU>
    <GEOMETRIEREMBLAIAMONT>
      <SEGMENTREMBLAI><LONGUEUR>1.07</LONGUEUR><HAUTEUR>-0.01</HAUTEUR></SEGMENTREMBLAI>
      <SEGMENTREMBLAI><LONGUEUR>1.76</LONGUEUR><HAUTEUR>0.0</HAUTEUR></SEGMENTREMBLAI>
      <SEGMENTREMBLAI><LONGUEUR>2.15</LONGUEUR><HAUTEUR>0.03</HAUTEUR></SEGMENTREMBLAI>
      <SEGMENTREMBLAI><LONGUEUR>1.94</LONGUEUR><HAUTEUR>0.0</HAUTEUR></SEGMENTREMBLAI>
    </GEOMETRIEREMBLAIAMONT>
    <CARAFONDATION><TYPESOLFONDATION>SOL_COHERENT</TYPESOLFONDATION><PHI>33.8</PHI><COHESION>13.5</COHESION>
      <COHESION_NON_DRAINEE>75.2</COHESION_NON_DRAINEE><TAU_CYCLIQUE_NON_DRAINEE>9.7</TAU_CYCLIQUE_NON_DRAINEE>
      <CONTRAINTERUPTURE>1194.0</CONTRAINTERUPTURE><GAMMA_RD>1.15</GAMMA_RD><GAMMA_FONDATION>17.5</GAMMA_FONDATION>
      <TYPEFONDATION>FOND_COULEE_PLACE</TYPEFONDATION></CARAFONDATION>
    <CARAREMBLAIS><PHI>28.8</PHI><GAMMA>21.5</GAMMA><GAMMAP>9.0</GAMMAP><GAMMAD>18.7</GAMMAD><DELTA0>9.4</DELTA0>
      <COEFFICIENTBUTEE>1.35</COEFFICIENTBUTEE><PERMEABILITE>784.0</PERMEABILITE></CARAREMBLAIS>
  </SOLS>
  <PONDERATION><REGLEMENT>FRANCAIS</REGLEMENT><ISPERSONNALISE>false</ISPERSONNALISE></PONDERATION>
  <MATERIAUX>
    <BETON><FCK>25.0</FCK><POIDSVOLUMIQUE>23.9</POIDSVOLUMIQUE></BETON>
    <ACIERPASSIF><FYK>400.0</FYK><ENROBAGE>0.041</ENROBAGE><DIAMETREARMATURE>0.016</DIAMETREARMATURE>
      <CRITEREFATIGUE>243.0</CRITEREFATIGUE><OUVERTUREFISSURE>0.35</OUVERTUREFISSURE></ACIERPASSIF>
  </MATERIAUX>
  <JUSTIFICATION><REGLEMENT>FRANCAIS</REGLEMENT></JUSTIFICATION>
  <PARAMETRESAVANCES><NOMBREPOINTSCULLMAN>10</NOMBREPOINTSCULLMAN><POIDSVOLUMIQUEEAU>10.0</POIDSVOLUMIQUEEAU></PARAMETRESAVANCES>
</affaire>
)";

TEST_F(UnitSystems, ARootOnASegmentStartGivesTheSameBackInBothUnitSystems) {
    const auto back = [&](const std::string& data) {
        test_support::reset_calculation();
        EXPECT_EQ(load_text(data), 0);
        ::testing::internal::CaptureStdout();
        test_support::case_result r = test_support::run_case(1);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(r.ierr, 0);
        return r;
    };
    const test_support::case_result kn = back(root_on_segment_start);
    const test_support::case_result t = back(other_units(root_on_segment_start));
    EXPECT_NEAR(kn.theta, t.theta, 1e-9 * std::abs(kn.theta));
    EXPECT_NEAR(kn.delta, t.delta, 1e-9 * std::max(1.0, std::abs(kn.delta)));
    for (const auto* limit : {&kn.els, &kn.elu}) {
        const auto& other = limit == &kn.els ? t.els : t.elu;
        ASSERT_EQ(limit->POUSSEE_SOL_AMONT.size(), other.POUSSEE_SOL_AMONT.size());
        for (std::size_t i = 1; i <= limit->POUSSEE_SOL_AMONT.size(); ++i) {
            const KOB_00_TYPE_EFFORT& a = limit->POUSSEE_SOL_AMONT(i);
            const KOB_00_TYPE_EFFORT& b = other.POUSSEE_SOL_AMONT(i);
            const double scale = std::abs(a.H) + std::abs(a.V);
            ASSERT_GT(scale, 0.0);
            EXPECT_NEAR(a.H, 10.0 * b.H, 1e-9 * scale) << i;
            EXPECT_NEAR(a.V, 10.0 * b.V, 1e-9 * scale) << i;
        }
    }
    expect_same_efforts(kn.els, t.els, "ELS");
    expect_same_efforts(kn.elu, t.elu, "ELU");
    expect_same_criteria(kn.criteres, t.criteres);
}

}  // namespace
}  // namespace kob
