// Stability settings (rule, parameters, coefficients, combination types,
// resultants under check), the criteria records and the water-table test.
#include <array>
#include <functional>
#include <string>

#include "criteria_fixture.h"

namespace kob {
namespace {

using test_support::CriteriaTable;
using test_support::CriteriaTest;
using test_support::footing_4m;

using Settings = CriteriaTest;

// Parameters whose X_SEMELLE is 0 still need Y_SEMELLE for a reading.
TEST_F(Settings, ParametersAreReadOnlyOnceTheFootingCornerIsGiven) {
    parametres_stabilite read;
    read.GAMMA = -5.0;
    int ierr = -1;
    KOB2_STABI_GEOM_LECTURE_PARAMETRE(read, ierr);
    EXPECT_EQ(ierr, stability::ERR_STABI_PARAMETRES_NON_SAISIS);
    EXPECT_EQ(read.GAMMA, -5.0);
    EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), stability::ERR_STABI_PARAMETRES_NON_SAISIS);

    parametres_stabilite zero_corner = footing_4m();
    zero_corner.X_SEMELLE = 0.0;
    STABI_OK(KOB2_STABI_GEOM_CREER_PARAMETRE(zero_corner, ierr));
    KOB2_STABI_GEOM_LECTURE_PARAMETRE(read, ierr);
    EXPECT_EQ(ierr, stability::ERR_STABI_PARAMETRES_NON_SAISIS);

    parametres_stabilite given = footing_4m();
    given.TYPE_SOL_FONDATION = 2;
    given.COTE_EAU_AVAL = -3.0;  // not tested
    given.ANGLE_GLISSEMENT = -7.0;
    STABI_OK(KOB2_STABI_GEOM_CREER_PARAMETRE(given, ierr));
    STABI_OK(KOB2_STABI_GEOM_LECTURE_PARAMETRE(read, ierr));
    EXPECT_EQ(read.TYPE_SOL_FONDATION, 2);
    EXPECT_EQ(read.COTE_EAU_AVAL, -3.0);
    EXPECT_EQ(read.ANGLE_GLISSEMENT, -7.0);
    EXPECT_EQ(read.X_SEMELLE, 4.0);
}

struct parameter_case {
    std::string name;
    double parametres_stabilite::* field;
    int code;
};

class ParameterChecks : public CriteriaTable<parameter_case> {};

TEST_P(ParameterChecks, ZeroIsAcceptedAndBelowToleranceRejectedLeavingTheStore) {
    const parameter_case& c = GetParam();
    parametres_stabilite p = footing_4m();
    p.*c.field = 0.0;
    STABI_OK(KOB2_STABI_GEOM_CREER_PARAMETRE(p, ierr));

    parametres_stabilite bad = footing_4m();
    bad.*c.field = -1e-6;
    int ierr = 0;
    KOB2_STABI_GEOM_CREER_PARAMETRE(bad, ierr);
    EXPECT_EQ(ierr, c.code);
    EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), c.code);
    parametres_stabilite read;
    STABI_OK(KOB2_STABI_GEOM_LECTURE_PARAMETRE(read, ierr));
    EXPECT_EQ(read.*c.field, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ParameterChecks,
    ::testing::Values(parameter_case{"gamma", &parametres_stabilite::GAMMA, 2400201},
                      parameter_case{"gamma_p", &parametres_stabilite::GAMMA_P, 2400201},
                      parameter_case{"gamma_d", &parametres_stabilite::GAMMA_D, 2400201},
                      parameter_case{"failure_pressure", &parametres_stabilite::CONTRAINTE_RUPTURE, 2400202},
                      parameter_case{"cohesion", &parametres_stabilite::COHESION, 2400203},
                      parameter_case{"undrained_cohesion", &parametres_stabilite::COHESION_NON_DRAINEE, 2400223},
                      parameter_case{"cyclic_strength", &parametres_stabilite::TAU_CYCLIQUE_NON_DRAINEE, 2400222},
                      parameter_case{"phi", &parametres_stabilite::PHI, 2400204},
                      parameter_case{"downstream_distance", &parametres_stabilite::DISTANCE_SURFACE_AVAL, 2400205},
                      parameter_case{"embedment", &parametres_stabilite::HAUTEUR_ENCASTREMENT, 2400206},
                      parameter_case{"plot_width", &parametres_stabilite::LARGEUR_PLOT, 2400219}),
    [](const auto& info) { return info.param.name; });

TEST_F(Settings, SeveralBadParametersReportTheFirstInTheOrderOfTheChecks) {
    parametres_stabilite p = footing_4m();
    p.LARGEUR_PLOT = -1.0;
    p.PHI = -1.0;
    p.COHESION_NON_DRAINEE = -1.0;
    int ierr = 0;
    KOB2_STABI_GEOM_CREER_PARAMETRE(p, ierr);
    EXPECT_EQ(ierr, 2400223);
}

TEST_F(Settings, FrenchCoefficientsChecksAndRule) {
    int ierr = 0;
    int regle = 9;
    int situation = 9;
    coeff_fr read;
    read.RATIO_QREF = -9.0;
    KOB2_STABI_GEOM_LECTURE_COEFF_FR(regle, read, ierr);  // rule never given
    EXPECT_EQ(ierr, 2400210);
    EXPECT_EQ(read.RATIO_QREF, -9.0);

    coeff_fr c;
    c.GAMMA_G1_ELS = 0.0;
    KOB2_STABI_GEOM_CREER_COEFF_FR(5, c, ierr);
    EXPECT_EQ(ierr, 2400208);  // before the rule
    KOB2_STABI_GEOM_CREER_COEFF_FR(5, coeff_fr{}, ierr);
    EXPECT_EQ(ierr, 2100039);
    c = coeff_fr{};
    c.RATIO_QREF = -0.5;
    KOB2_STABI_GEOM_CREER_COEFF_FR(0, c, ierr);
    EXPECT_EQ(ierr, 2400209);
    KOB2_STABI_GEOM_LECTURE_REGLE_VERIF(regle, situation, ierr);
    EXPECT_EQ(ierr, 2400221);  // nothing stored

    // A bearing factor of 0 would make the admissible pressure infinite.
    for (double coeff_fr::*bearing : {&coeff_fr::GAMMA_QV_ELS, &coeff_fr::GAMMA_QH_ELS, &coeff_fr::GAMMA_QV_ELU,
                                      &coeff_fr::GAMMA_QH_ELU}) {
        c = coeff_fr{};
        c.*bearing = 0.0;
        KOB2_STABI_GEOM_CREER_COEFF_FR(0, c, ierr);
        EXPECT_EQ(ierr, 2400208);
        c.*bearing = 1e-7;
        KOB2_STABI_GEOM_CREER_COEFF_FR(0, c, ierr);
        EXPECT_EQ(ierr, 0);
    }

    c = coeff_fr{};
    c.RATIO_QREF = 0.0;
    c.GAMMA_QV_ELS = 2.5;
    STABI_OK(KOB2_STABI_GEOM_CREER_COEFF_FR(0, c, ierr));
    STABI_OK(KOB2_STABI_GEOM_LECTURE_REGLE_VERIF(regle, situation, ierr));
    EXPECT_EQ(regle, 0);
    EXPECT_EQ(situation, -1);
    STABI_OK(KOB2_STABI_GEOM_LECTURE_COEFF_FR(regle, read, ierr));
    EXPECT_EQ(read.RATIO_QREF, 0.0);
    EXPECT_EQ(read.GAMMA_QV_ELS, 2.5);
    EXPECT_EQ(read.RHO_ELU, 0.1);

    // Rule 1 keeps the situation, still not given.
    STABI_OK(KOB2_STABI_GEOM_CREER_COEFF_FR(1, coeff_fr{}, ierr));
    KOB2_STABI_GEOM_LECTURE_REGLE_VERIF(regle, situation, ierr);
    EXPECT_EQ(ierr, 2400221);
    EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), 2400210);  // the first code of the family
}

TEST_F(Settings, EurocodeCoefficientsAndRuleCreation) {
    coeff_ec c{1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9};
    int ierr = 0;
    KOB2_STABI_GEOM_CREER_COEFF_EC(0, -1, c, ierr);
    EXPECT_EQ(ierr, 2100028);  // whatever the rule
    KOB2_STABI_GEOM_CREER_COEFF_EC(2, 1, c, ierr);
    EXPECT_EQ(ierr, 2100039);
    coeff_ec bad = c;
    bad.GAMMA_RH_ELU_ACCI = 0.0;
    KOB2_STABI_GEOM_CREER_COEFF_EC(1, 1, bad, ierr);
    EXPECT_EQ(ierr, 2400208);
    EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), 2100028);

    STABI_OK(KOB2_STABI_GEOM_CREER_COEFF_EC(1, 0, c, ierr));
    int regle = -1, situation = -1;
    coeff_ec read;
    STABI_OK(KOB2_STABI_GEOM_LECTURE_COEFF_EC(regle, situation, read, ierr));
    EXPECT_EQ(regle, 1);
    EXPECT_EQ(situation, 0);
    EXPECT_EQ(read.GAMMA_RD_ELU_FOND, 1.8);

    // The initialisation clears them: nothing of a previous data file stays.
    KOB2_STABI_GEOM_INITIAL();
    STABI_OK(KOB2_STABI_GEOM_CREER_REGLE_VERIF(1, 1, ierr));
    KOB2_STABI_GEOM_LECTURE_COEFF_EC(regle, situation, read, ierr);
    EXPECT_EQ(ierr, 2400210);

    KOB2_STABI_GEOM_CREER_REGLE_VERIF(1, 2, ierr);
    EXPECT_EQ(ierr, 2100028);
    STABI_OK(KOB2_STABI_GEOM_CREER_REGLE_VERIF(0, 7, ierr));  // the situation is free under rule 0
    STABI_OK(KOB2_STABI_GEOM_LECTURE_REGLE_VERIF(regle, situation, ierr));
    EXPECT_EQ(situation, 7);
}

TEST_F(Settings, CombinationTypes) {
    int ierr = 0;
    int nombre = -5;
    types_comb types{};
    KOB2_STABI_GEOM_LECTURE_TYPE_COMBI_ELS(nombre, types, ierr);
    EXPECT_EQ(ierr, 2400217);
    EXPECT_EQ(nombre, -5);

    types_comb given{};
    given.fill(1);
    for (int count : {101, -1}) {
        KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELS(count, given, ierr);
        EXPECT_EQ(ierr, 2400212) << count;
    }
    given[0] = 0;
    given[1] = 2;
    given[2] = 3;
    KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELS(3, given, ierr);
    EXPECT_EQ(ierr, 2400213);
    KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELU(2, given, ierr);
    EXPECT_EQ(ierr, 2400214);  // 2 is no ULS type

    // A shorter creation keeps the types stored beyond its count.
    given = {0, 2, 1, 2, 0};
    STABI_OK(KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELS(5, given, ierr));
    given[0] = 1;
    given[1] = 1;
    STABI_OK(KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELS(2, given, ierr));
    STABI_OK(KOB2_STABI_GEOM_LECTURE_TYPE_COMBI_ELS(nombre, types, ierr));
    EXPECT_EQ(nombre, 2);
    EXPECT_EQ((std::array{types[0], types[1], types[2], types[3], types[4], types[5]}),
              (std::array{1, 1, 1, 2, 0, -1}));

    KOB2_STABI_GEOM_LECTURE_TYPE_COMBI_ELU(nombre, types, ierr);
    EXPECT_EQ(ierr, 2400217);
}

TEST_F(Settings, ResultantsUnderCheckAreReturnedAsStored) {
    double h = 1, v = 1, m = 1;
    KOB2_STABI_GEOM_LECTURE_CONTRAINTE_ELU(h, v, m);
    EXPECT_EQ((std::array{h, v, m}), (std::array{0.0, 0.0, 0.0}));
    KOB2_STABI_GEOM_CREER_CONTRAINTE_ELS(-3.5, 1e-30, 7.0);
    KOB2_STABI_GEOM_CREER_CONTRAINTE_ELU(1.0, 2.0, 3.0);
    KOB2_STABI_GEOM_LECTURE_CONTRAINTE_ELS(h, v, m);
    EXPECT_EQ((std::array{h, v, m}), (std::array{-3.5, 1e-30, 7.0}));
    KOB2_STABI_GEOM_LECTURE_CONTRAINTE_ELU(h, v, m);
    EXPECT_EQ((std::array{h, v, m}), (std::array{1.0, 2.0, 3.0}));
}

using Records = CriteriaTest;

TEST_F(Records, UnreachedCombinationReadsZerosAndFalseVerdicts) {
    valeurs_critere c{1, 1, 1, 1, 1, 1};
    valeurs_seisme s{1, 1, 1, 1, 1, 1, 1, 1};
    std::array<bool, 4> tv{true, true, true, true};
    KOB2_STABI_GEOM_LECTURE_CRITERE_ELU(100, c, s, tv);
    EXPECT_EQ(c.POINC_CAL, 0.0);
    EXPECT_EQ(c.RENVE_ADM, 0.0);
    EXPECT_EQ(s.DROITE, 0.0);
    EXPECT_EQ(tv, (std::array{false, false, false, false}));
}

TEST_F(Records, VerdictArraysOfThreeTouchOnlyTheFirstThreeColumns) {
    const valeurs_critere given{1, 2, 3, 4, 5, 6};
    KOB2_STABI_GEOM_STOCKER_CRITERE_ELU(7, given, std::array{true, true, true, true});
    KOB2_STABI_GEOM_STOCKER_CRITERE_ELU(7, given, std::array{false, true, false});

    valeurs_critere c;
    valeurs_seisme s;
    std::array<bool, 3> three{true, false, true};
    KOB2_STABI_GEOM_LECTURE_CRITERE_ELU(7, c, s, three);
    EXPECT_EQ(three, (std::array{false, true, false}));
    std::array<bool, 4> four{};
    KOB2_STABI_GEOM_LECTURE_CRITERE_ELU(7, c, s, four);
    EXPECT_EQ(four, (std::array{false, true, false, true}));
    EXPECT_EQ(c.GLISS_ADM, 4.0);

    KOB2_STABI_GEOM_STOCKER_CRITERE_ELS(7, valeurs_critere{6, 5, 4, 3, 2, 1}, std::array{true, false, true});
    KOB2_STABI_GEOM_LECTURE_CRITERE_ELS(7, c, three);
    EXPECT_EQ(c.POINC_CAL, 6.0);
    EXPECT_EQ(three, (std::array{true, false, true}));
    KOB2_STABI_GEOM_LECTURE_CRITERE_ELU(7, c, s, four);  // the other limit state is apart
    EXPECT_EQ(c.POINC_CAL, 1.0);
}

TEST_F(Records, FootingPressureRecordKeepsTheLaterWidth) {
    KOB2_STABI_GEOM_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELS(3, 10.0, 20.0, 1.5, 30.0, 40.0, 2.0);
    double pag = 0, pbg = 0, bpg = 0, pagp = 0, pbgp = 0, bpg2 = 0;
    KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELS(3, pag, pbg, bpg, pagp, pbgp, bpg2);
    EXPECT_EQ((std::array{pag, pbg, bpg, pagp, pbgp, bpg2}), (std::array{10.0, 20.0, 2.0, 30.0, 40.0, 2.0}));
    KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELU(3, pag, pbg, bpg, pagp, pbgp, bpg2);
    EXPECT_EQ(pag, 0.0);
}

struct bad_number_case {
    std::string name;
    std::function<void(int)> call;
};

class RecordNumbers : public CriteriaTable<bad_number_case> {};

// Outside 1..100 a record operation signals 2400305 and touches nothing.
TEST_P(RecordNumbers, OutsideTheStoreNothingIsReadOrWritten) {
    for (int n : {0, 101, -1}) {
        GetParam().call(n);
        EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), stability::ERR_STABI_NUMERO_COMBINAISON) << n;
        KOB2_ERR_RAZ_ERREUR();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, RecordNumbers,
    ::testing::Values(
        bad_number_case{"read_criteria_elu",
                        [](int n) {
                            valeurs_critere c{9, 9, 9, 9, 9, 9};
                            valeurs_seisme s{9, 9, 9, 9, 9, 9, 9, 9};
                            std::array<bool, 4> tv{true, true, true, true};
                            KOB2_STABI_GEOM_LECTURE_CRITERE_ELU(n, c, s, tv);
                            EXPECT_EQ(c.POINC_CAL, 9.0);
                            EXPECT_EQ(s.GAUCHE, 9.0);
                            EXPECT_TRUE(tv[0]);
                        }},
        bad_number_case{"read_criteria_els",
                        [](int n) {
                            valeurs_critere c{9, 9, 9, 9, 9, 9};
                            std::array<bool, 3> tv{true, true, true};
                            KOB2_STABI_GEOM_LECTURE_CRITERE_ELS(n, c, tv);
                            EXPECT_EQ(c.RENVE_CAL, 9.0);
                            EXPECT_TRUE(tv[2]);
                        }},
        bad_number_case{"store_criteria",
                        [](int n) {
                            KOB2_STABI_GEOM_STOCKER_CRITERE_ELS(n, valeurs_critere{9, 9, 9, 9, 9, 9},
                                                                std::array{true, true, true});
                            KOB2_STABI_GEOM_STOCKER_CRITERE_ELU(n, valeurs_critere{9, 9, 9, 9, 9, 9},
                                                                std::array{true, true, true, true});
                            valeurs_critere c;
                            valeurs_seisme s;
                            std::array<bool, 4> tv{};
                            for (int k : {1, 100}) {
                                KOB2_STABI_GEOM_LECTURE_CRITERE_ELU(k, c, s, tv);
                                EXPECT_EQ(c.POINC_CAL, 0.0);
                            }
                        }},
        bad_number_case{"footing_record",
                        [](int n) {
                            double v[6] = {9, 9, 9, 9, 9, 9};
                            KOB2_STABI_GEOM_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELU(n, 1, 1, 1, 1, 1, 1);
                            KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELU(n, v[0], v[1], v[2], v[3], v[4],
                                                                                 v[5]);
                            EXPECT_EQ(v[5], 9.0);
                        }}),
    [](const auto& info) { return info.param.name; });

struct water_case {
    std::string name;
    bool t_wall_with_key;
    double downstream_level;  // none below -1e30
    int expected;
};

class WaterTable : public CriteriaTable<water_case> {};

TEST_P(WaterTable, FootingInTheWaterWhenALevelReachesTheLowestVertex) {
    const water_case& c = GetParam();
    if (c.t_wall_with_key)
        ASSERT_EQ(test_support::build_outline(test_support::t_wall_with_key), 0);
    else
        test_support::make_outline(test_support::gravity_outline);
    STABI_OK(KOB_SOLAV_GEOM_CREER_PROFIL(0.3, ierr));
    if (c.downstream_level > -1e30) STABI_OK(KOB_SOLAV_GEOM_CREER_ZONE_HYDRO(c.downstream_level, 8.0, ierr));
    int position = 0;
    int ierr = 0;
    KOB2_STABI_GEOM_LECTURE_POSITION_SEMELLE_PAR_RAPPORT_NAPPE(position, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(position, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Records, WaterTable,
                         ::testing::Values(water_case{"no_water", false, -2e30, 1},
                                           water_case{"at_lowest_vertex", false, 0.0, 2},
                                           water_case{"just_below", false, -1e-6, 1},
                                           water_case{"within_tolerance", false, -0.5e-7, 2},
                                           water_case{"between_key_and_underside", true, -0.2, 2},
                                           water_case{"below_key", true, -0.6, 1}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kob
