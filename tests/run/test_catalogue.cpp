#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "text.h"

using namespace kob;
using namespace kob::literals;

namespace {

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override { set_glb_code_langue(code_langue::french); }
    void TearDown() override { reset_glb_code_langue(); }
};

}  // namespace

TEST_F(Catalogue, KernelMessages) {
    const struct {
        int code;
        std::string_view message;
    } cases[] = {
        {0, "Aucune erreur detectee"},
        {1001010, "Impossible d'ouvrir le fichier de donnees :"},
        {1001160, "Impossible d'ouvrir le fichier de note de calculs des aciers .html :"},
        {1002060, "Mot non trouve dans le dictionnaire"},
        {1003070, latin1<"Problème de chargement des classes">},
        {1003080, latin1<"Problème de stabilité générale du kob !">},
        {1004110, "Redefiniton de valeur"},
        {1005040, "Hauteur du voile incorrecte"},
        {1005270, latin1<"Hauteur de la bêche dans le sol de fondation trop faible">},
        {1009190, "Nombre de chargements superieur a 20"},
        {1011280, latin1<"Combinaison ELU non valide au règlement français pour le calcul au séisme">},
        {1014350, "Gamma RH  ELU fond trop faible"},
        {1016140, "Erreur : calcul de la charge amont non effectue dans KOB_ZZ"},
        {1017040, "Erreur SECTION : Nombre de sections ELS et ELU differentes"},
        {1018070, latin1<"Capacité portante ultime Nmax négative">},
    };
    for (const auto& c : cases) EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(c.code), c.message) << c.code;
}

TEST_F(Catalogue, CodesOutsideEveryCatalogue) {
    // The seismic notes' opening codes have no message of their own.
    for (const int code : {1001170, 1001320, 1001330, 1019010, 99, -5})
        EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(code), "ERR_NON_CONNUE") << code;
}

TEST_F(Catalogue, LoaderCodesGiveTheLoadersFrenchMessageInEveryLanguage) {
    const struct {
        int code;
        std::string_view message;
    } cases[] = {
        {11010, "Impossible d'ouvrir le fichier de donnees XML :"},
        {11030, "Erreur de synchronisation du fichier XML"},
        {11090, "Impossible de charger un noeud"},
        {12020, "Entier trop eleve pour l ecrire"},
    };
    for (const auto language : {code_langue::french, code_langue::english, code_langue::german}) {
        set_glb_code_langue(language);
        for (const auto& c : cases) EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(c.code), c.message) << c.code;
        // Next to the family: not the loader's, so the chain's last answer.
        EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(11035), "ERR_NON_CONNUE");
    }
}

TEST_F(Catalogue, EveryKernelCodeHasAMessage) {
    // 295 codes of the form 10TTNNN, NNN counting by tens from 010: the
    // system's 282, 1010070, which the keyword readers raise, 1004150, the
    // keyword line too long to be read whole, 1008180, the wall friction
    // angle above the backfill's, the two footing-underside checks of a
    // gravity wall, 1005420 and 1005430, the upstream ground at the
    // base, 1006180, the backfill too long and of too many segments,
    // 1006190 and 1006200, and the soil values not given, 1007140 to
    // 1007160 and 1008190 to 1008220, and 1001400, a file that could not
    // be written whole.
    int found = 0;
    for (int topic = 1; topic <= 18; ++topic) {
        for (int n = 10; n <= 990; n += 10) {
            const int code = 1000000 + topic * 1000 + n;
            const std::string message = KOB_00_ERR_CH_MESSAGE(code);
            ASSERT_FALSE(is_blank(message));
            if (message != "ERR_NON_CONNUE") ++found;
        }
    }
    EXPECT_EQ(found, 299);
    EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(1010070), "Aucune valeur pour le chargement en tete de voile");
}

// An English error line holds no French: every message the kernel's
// catalogue writes is a key of the translation table.
TEST_F(Catalogue, EveryKernelMessageHasItsEnglish) {
    std::vector<int> codes = {0};
    for (int topic = 1; topic <= 18; ++topic)
        for (int n = 10; n <= 990; n += 10) codes.push_back(1000000 + topic * 1000 + n);
    for (const int code : codes) {
        std::string message = KOB_00_ERR_CH_MESSAGE(code);
        if (message == "ERR_NON_CONNUE") continue;
        if (code == 1009190) message.erase(message.rfind(" 20"));  // the number is added after translation
        EXPECT_NE(english_of(message), nullptr) << code << " " << latin1_to_utf8(message);
    }
}

TEST_F(Catalogue, MessagesFollowTheLanguage) {
    set_glb_code_langue(code_langue::italian);
    EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(1005040), "TESTO SCONOSCIUTO");
    EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(1009190), "TESTO SCONOSCIUTO 20");
    EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(0), "TESTO SCONOSCIUTO");
    EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(99), "ERR_NON_CONNUE");  // never translated
}

TEST_F(Catalogue, SectionLibraryNamesEndTheChain) {
    const struct {
        int code;
        std::string_view message;
    } cases[] = {
        {53010, "ERR_DIM_ACIERS"},
        {45090, "ERR_FLUAGE"},
        {49030, "ERR_EQUILIBRE_FLUAGE"},
        {40020, "ERR_NON_CONNUE"},  // a code the section library does not name either
    };
    for (const auto language : {code_langue::french, code_langue::english}) {
        set_glb_code_langue(language);
        for (const auto& c : cases) EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(c.code), c.message) << c.code;
    }
    // The families before it keep their answers.
    set_glb_code_langue(code_langue::french);
    EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(11010), "Impossible d'ouvrir le fichier de donnees XML :");
    EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(1005040), "Hauteur du voile incorrecte");
}

TEST_F(Catalogue, WallLibraryCodesGiveTheirMessageInFrenchOrEnglish) {
    const struct {
        int code;
        std::string_view message;
    } cases[] = {
        {2400218, "Il n'existe pas de solution au probleme"},
        {2400501, "Valeur de delta incorrecte"},
        {2100016, latin1<"Coeff. sécurité sur la portance à l'ELS cara negatif">},
        {2300314, "Abscisse trop faible"},
        {2200406, "Obliquite incorrecte: non respect de la courbe intrinseque d'une interface sol-kob"},
        {2300705, "Acceleration de calcul ag incorrecte"},
    };
    for (const auto language : {code_langue::french, code_langue::english}) {
        set_glb_code_langue(language);
        for (const auto& c : cases) {
            // An English run reads the English row of the wall library's text.
            const auto* english = english_of(c.message);
            const bool translated = language == code_langue::english && english != nullptr;
            EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(c.code), translated ? std::string(*english) : std::string(c.message))
                << c.code;
        }
        // Known to no library: the chain goes on to its end.
        EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(2300999), "ERR_NON_CONNUE");
        EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(11010), "Impossible d'ouvrir le fichier de donnees XML :");
    }
}

// The wall model's and the Culmann engine's messages read in English in an
// English run, each from its row; a detail added after the message (the
// value and its range) follows the English text.
TEST_F(Catalogue, EveryWallModelAndCullmanMessageHasItsEnglish) {
    int found = 0;
    for (const int family : {2200000, 2300000}) {
        for (int code = family + 100; code < family + 1000; ++code) {
            set_glb_code_langue(code_langue::french);
            const std::string french = KOB_00_ERR_CH_MESSAGE(code);
            if (french == "ERR_NON_CONNUE") continue;
            ++found;
            const auto* english = english_of(french);
            ASSERT_NE(english, nullptr) << code << " " << latin1_to_utf8(french);
            set_glb_code_langue(code_langue::english);
            EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(code), *english) << code;
        }
    }
    // The two catalogues, the code 0 of each left out.
    EXPECT_EQ(found, 82 + 48);

    set_glb_code_langue(code_langue::english);
    KOB_00_ERR_RESET_ETAT();
    KOB_00_ERR_ACTU_EDIT(2300607, nullptr, std::nullopt, ": 95.00 > 90.00 (degrees)");
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERROR : Incorrect load inclination : 95.00 > 90.00 (degrees)");
    KOB_00_ERR_RESET_ETAT();
}
