#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "text.h"
#include "wall_fixture.h"

using namespace kob;
using namespace kob::literals;

namespace {

using Families = test_support::WallTest;

// Codes of a range that a message function knows.
int known_codes(std::string (*message)(int), int first, int last) {
    int found = 0;
    for (int code = first; code <= last; ++code)
        if (!message(code).empty()) ++found;
    return found;
}

}  // namespace

TEST_F(Families, DataObjectsKeepTheFirstCodeAndFallBackOnTheCulmannFamily) {
    KOB1_ERR_SIGNALER_ERREUR(0);
    KOB1_ERR_SIGNALER_ERREUR(-5);
    EXPECT_FALSE(KOB1_ERR_UNE_ERREUR_EST_SIGNALEE());
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 0);

    KOB_ERR_CULLMAN_SIGNALER_ERREUR(2200403);
    EXPECT_TRUE(KOB1_ERR_UNE_ERREUR_EST_SIGNALEE());
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2200403);

    KOB1_ERR_SIGNALER_ERREUR(2300201);
    KOB1_ERR_SIGNALER_ERREUR(2300202);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2300201);

    KOB1_ERR_RAZ_ERREUR();
    EXPECT_FALSE(KOB1_ERR_UNE_ERREUR_EST_SIGNALEE());
    EXPECT_FALSE(KOB_ERR_CULLMAN_UNE_ERREUR_EST_SIGNALEE());
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 0);
}

TEST_F(Families, CriteriaFamilyRecordsAnewAfterItsReset) {
    KOB_ERR_CRIT_SIGNALER_ERREUR(2100005);
    KOB_ERR_CRIT_SIGNALER_ERREUR(2100006);
    EXPECT_EQ(KOB_ERR_CRIT_CODE_ERREUR(), 2100005);
    KOB_ERR_CRIT_RAZ_ERREUR();
    EXPECT_FALSE(KOB_ERR_CRIT_UNE_ERREUR_EXISTE());
    EXPECT_EQ(KOB_ERR_CRIT_CODE_ERREUR(), 0);
    KOB_ERR_CRIT_SIGNALER_ERREUR(2100013);
    EXPECT_EQ(KOB_ERR_CRIT_CODE_ERREUR(), 2100013);
}

TEST_F(Families, CombinedCodeFollowsThePriorityNotTheTime) {
    // Each row signals, in this order: own family, Culmann, data objects, criteria.
    const struct {
        const char* name;
        int own, culmann, data, criteria;
        int expected;
    } cases[] = {
        {"nothing", 0, 0, 0, 0, 0},
        {"own only", 2400218, 0, 0, 0, 2400218},
        {"Culmann before own", 2400218, 2200406, 0, 0, 2200406},
        {"data objects before Culmann", 2400218, 2200406, 2300101, 0, 2300101},
        {"criteria before all", 2400218, 2200406, 2300101, 2100005, 2100005},
        {"criteria alone", 0, 0, 0, 2100041, 2100041},
    };
    for (const auto& c : cases) {
        test_support::reset_wall_library();
        KOB2_ERR_SIGNALER_ERREUR(c.own);
        KOB_ERR_CULLMAN_SIGNALER_ERREUR(c.culmann);
        KOB1_ERR_SIGNALER_ERREUR(c.data);
        KOB_ERR_CRIT_SIGNALER_ERREUR(c.criteria);
        EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), c.expected) << c.name;
        EXPECT_EQ(KOB2_ERR_UNE_ERREUR_EXISTE(), c.expected != 0) << c.name;

        KOB2_ERR_RAZ_ERREUR();
        EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), 0) << c.name;
        EXPECT_FALSE(KOB2_ERR_UNE_ERREUR_EXISTE()) << c.name;
        EXPECT_FALSE(KOB_ERR_CULLMAN_UNE_ERREUR_EST_SIGNALEE()) << c.name;
    }
}

TEST_F(Families, UmbrellaMessageReachesEveryCatalogue) {
    const struct {
        int code;
        std::string_view message;
    } cases[] = {
        {0, "Aucune erreur detectee"},
        {2400101, "Nombre de segments de semelle incorrect"},
        {2400203, latin1<"Cohesion drainée du sol de fondation negative">},
        {2400209, "Ratio utlise pour le critere de non poinconnement incorrect"},
        {2400501, "Valeur de delta incorrecte"},
        {2100028, "Situation non definie"},  // recorded in the umbrella family, worded by the criteria
        {2100041,
         "Poinconnement non verifiable : (1-mF^k)^k_prime-N<0 : verifier cohesion c-Cu ou augmenter largeur semelle"},
        {2100016, latin1<"Coeff. sécurité sur la portance à l'ELS cara negatif">},
        {2300314, "Abscisse trop faible"},
        {2300610, "Largeur d'impact d'une charge kobale incorrecte"},
        {2300501, latin1<"Cohesion drainée du sol de fondation incorrecte">},
        {2200406, "Obliquite incorrecte: non respect de la courbe intrinseque d'une interface sol-kob"},
        // Raised by the objects; worded so that a real fault never reads as unknown.
        {2300216, "La permeabilite du materiau sol amont doit etre positive"},
        {2300505, "Coefficient de modele gamma_Rd du sol de fondation incorrect"},
        {2300506, "Poids volumique du sol de fondation incorrect"},
        {2300507, "Resistance au cisaillement cyclique non drainee du sol de fondation incorrecte"},
        {2300705, "Acceleration de calcul ag incorrecte"},
        {2300706, "Parametre de sol S incorrect"},
        // Known to none.
        {2400211, ""},
        {2300999, ""},
        {2100030, ""},
        {1005040, ""},
        {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(KOB2_ERR_MESSAGE(c.code), c.message) << c.code;
}

TEST_F(Families, EachCatalogueAnswersOnlyForItsOwnCodes) {
    EXPECT_EQ(KOB1_ERR_MESSAGE(2200403), "Ligne de glissement parement-remblai instable");
    EXPECT_EQ(KOB1_ERR_MESSAGE(2100001), "");
    EXPECT_EQ(KOB1_ERR_MESSAGE(2400101), "");
    EXPECT_EQ(KOB1_ERR_MESSAGE(0), "Aucune erreur detectee");
    EXPECT_EQ(KOB_ERR_CRIT_MESSAGE(2300101), "");
    EXPECT_EQ(KOB_ERR_CRIT_MESSAGE(0), "Aucune erreur detectee");
    // Sizes of the catalogues: 46 own texts, 76 + 6 for the data objects, 38 criteria.
    EXPECT_EQ(known_codes(KOB2_ERR_MESSAGE, 2400001, 2400999), 46);
    EXPECT_EQ(known_codes(KOB1_ERR_MESSAGE, 2300001, 2300999), 82);
    EXPECT_EQ(known_codes(KOB_ERR_CRIT_MESSAGE, 2100001, 2100099), 38);
    for (int code = 2100001; code <= 2100099; ++code)
        EXPECT_EQ(KOB2_ERR_MESSAGE(code), KOB_ERR_CRIT_MESSAGE(code)) << code;
    for (int code = 2300001; code <= 2300999; ++code)
        EXPECT_EQ(KOB2_ERR_MESSAGE(code), KOB1_ERR_MESSAGE(code)) << code;
}

TEST_F(Families, SlipLineRecordIsReadThroughTheDataObjectsAndSurvivesTheResets) {
    KOB_ERR_CULLMAN_SIGNALER_LIGNE_INSTABLE(1, 3, 0.25, 4, 0.75);
    KOB2_ERR_RAZ_ERREUR();
    int etat = 0, n1 = 0, n2 = 0;
    double a1 = 0.0, a2 = 0.0;
    KOB1_ERR_LECTURE_LIGNE_INSTABLE(etat, n1, a1, n2, a2);
    EXPECT_EQ(etat, 1);
    EXPECT_EQ(n1, 3);
    EXPECT_EQ(a1, 0.25);
    EXPECT_EQ(n2, 4);
    EXPECT_EQ(a2, 0.75);
}
