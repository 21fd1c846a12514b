#include <gtest/gtest.h>

#include <string>

#include "dec_dec_decodeur.h"
#include "dec_mot_mots_cles.h"
#include "kob_00_t_traduction.h"
#include "m_utilitaire_xml.h"

using namespace kob;

namespace {

constexpr int HAUTEUR = 2010;
constexpr const char* titre = "/affaire/ADMINISTRATIF/PROJET/TITRE";

// The fixture document open as the data file's object, with the keyword
// table built.
class XmlAccess : public ::testing::Test {
protected:
    void SetUp() override {
        set_glb_code_langue(code_langue::french);
        DEC_MOT_RESET_ETAT();
        DEC_DEC_RESET_ETAT();
        int status = 0;
        DEC_MOT_INITIALISER(status);
        ASSERT_EQ(status, 0);
        UTIL_XML_LIRE_FICHIER(KOB_VOCAB_FIXTURES "/acces.xml", DEC_DEC_FICHIER_XML(), status);
        ASSERT_EQ(status, 0);
    }
    void TearDown() override {
        DEC_DEC_RESET_ETAT();
        DEC_MOT_RESET_ETAT();
        reset_glb_code_langue();
    }
    static std::string text_of(std::string_view path, int* status = nullptr) {
        std::string text = "stale";
        DEC_DEC_GET_VAL_CHAINE(0, text, {.chemin = path, .ierr = status});
        return text;
    }
};

TEST_F(XmlAccess, TextsAreLeftAdjustedAndSingleByte) {
    DEC_DEC_SAUVER_XML();
    int status = -9;
    EXPECT_EQ(text_of(titre, &status), "Mur de quai");
    EXPECT_EQ(status, 0);
    // The search went on past the title: a second one finds no further match.
    EXPECT_EQ(text_of(titre, &status), "");
    EXPECT_EQ(status, statut_xml_absent);

    DEC_DEC_RECHARGER_XML(nullptr, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text_of(titre), "Mur de quai");
    EXPECT_EQ(text_of("/affaire/ADMINISTRATIF/PROJET/COMMENTAIRE", &status), "");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text_of("/affaire/VOILE/EPAISSEUR"), "\xE9paisse");
    EXPECT_EQ(text_of("/affaire/VOILE/LONGUEUR", &status), "");
    EXPECT_EQ(status, statut_xml_absent);
}

TEST_F(XmlAccess, TextLongerThanItsCapacityFails) {
    std::string text = "stale";
    int status = 0;
    DEC_DEC_GET_VAL_CHAINE(0, text, {.chemin = titre, .ierr = &status, .capacite = 13});
    EXPECT_EQ(status, statut_xml_texte_trop_long);
    EXPECT_EQ(text, "");
}

TEST_F(XmlAccess, RealsEmptyTextsAndTextsThatAreNoNumber) {
    XML_FILE start;
    DEC_DEC_SAUVER_XML(&start);
    double value = -1;
    int status = -9;
    DEC_DEC_GET_VAL_DOUBLE(0, value, {.chemin = "/affaire/VOILE/HAUTEUR", .ierr = &status});
    EXPECT_EQ(value, 4.5);
    EXPECT_EQ(status, 0);

    const struct {
        const char* path;
        int status;
    } unchanged[] = {
        {"/affaire/ADMINISTRATIF/PROJET/COMMENTAIRE", 0},
        {"/affaire/VOILE/EPAISSEUR", statut_xml_pas_un_nombre},
        // A number must read whole: no decimal comma, nothing after it.
        {"/affaire/VOILE/FRUITAVANT", statut_xml_pas_un_nombre},
        {"/affaire/VOILE/DENIVELEARRIERE", statut_xml_pas_un_nombre},
        {"/affaire/VOILE/LONGUEUR", statut_xml_absent},
        {"", statut_xml_absent},
    };
    for (const auto& c : unchanged) {
        SCOPED_TRACE(c.path);
        DEC_DEC_RECHARGER_XML(&start);
        value = -1;
        DEC_DEC_GET_VAL_DOUBLE(0, value, {.chemin = c.path, .ierr = &status});
        EXPECT_EQ(value, -1);
        EXPECT_EQ(status, c.status);
    }
}

// Without a path the element is the keyword's label, below the marked
// element; the default paths start from the document's own root name.
TEST_F(XmlAccess, KeywordLabelBelowTheMarkedElement) {
    bool found = false;
    DEC_DEC_MARQUER_NOEUD(DEC_DEC_FICHIER_XML(), "VOILE", {.trouve = &found});
    ASSERT_TRUE(found);
    double value = 0;
    int status = -9;
    DEC_DEC_GET_VAL_DOUBLE(HAUTEUR, value, {.ierr = &status});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, 4.5);
}

TEST_F(XmlAccess, AttributesOfSuccessiveElements) {
    std::string value;
    int status = -9;
    DEC_DEC_GET_VAL_CHAINE_ATTRIBUT(0, "nom", value, {.chemin = "/affaire/SOLS/SOL", .ierr = &status});
    EXPECT_EQ(value, "remblai");
    EXPECT_EQ(status, 0);
    DEC_DEC_GET_VAL_CHAINE_ATTRIBUT(0, "nom  ", value, {.chemin = "/affaire/SOLS/SOL", .ierr = &status});
    EXPECT_EQ(value, "fondation");
    DEC_DEC_GET_VAL_CHAINE_ATTRIBUT(0, "nom", value, {.chemin = "/affaire/SOLS/SOL", .ierr = &status});
    EXPECT_EQ(value, "argile drain\xE9" "e");

    value = "kept";
    DEC_DEC_GET_VAL_CHAINE_ATTRIBUT(0, "nom", value, {.chemin = "/affaire/SOLS/SOL", .ierr = &status});
    EXPECT_EQ(status, statut_xml_absent);  // no fourth soil
    EXPECT_EQ(value, "kept");
    DEC_DEC_GET_VAL_CHAINE_ATTRIBUT(0, "couleur", value, {.chemin = "/affaire/SOLS", .ierr = &status});
    EXPECT_EQ(status, statut_xml_absent);  // the element has no such attribute
    EXPECT_EQ(value, "kept");
}

TEST_F(XmlAccess, CountsLeaveTheObjectAfterTheLastElement) {
    DEC_DEC_SAUVER_XML();
    int count = -1;
    DEC_DEC_NB_NOEUDS("SOLS/SOL", count);
    EXPECT_EQ(count, 3);
    DEC_DEC_NB_NOEUDS("SOLS/SOL", count);
    EXPECT_EQ(count, 0);

    DEC_DEC_RECHARGER_XML();
    DEC_DEC_NB_NOEUDS("SOLS/SOL", count, {.attribut = "numero", .valeur = "2 "});
    EXPECT_EQ(count, 1);
    DEC_DEC_RECHARGER_XML();
    DEC_DEC_NB_NOEUDS("SOLS/SOL", count, {.attribut = "numero"});  // a name without a value filters nothing
    EXPECT_EQ(count, 3);

    for (const char* nothing : {"SOLS/ROCHE", "SOL", "", "   "}) {
        DEC_DEC_RECHARGER_XML();
        DEC_DEC_NB_NOEUDS(nothing, count);
        EXPECT_EQ(count, 0) << nothing;
    }

    // A name starting with "." is the path itself, here below the marked
    // element.
    DEC_DEC_RECHARGER_XML();
    DEC_DEC_MARQUER_NOEUD(DEC_DEC_FICHIER_XML(), "SOLS");
    DEC_DEC_NB_NOEUDS("./SOL", count);
    EXPECT_EQ(count, 3);
}

TEST_F(XmlAccess, MarkingMovesOnlyTheObjectGiven) {
    XML_FILE f = DEC_DEC_FICHIER_XML();
    bool found = false;
    DEC_DEC_MARQUER_NOEUD(f, "SOLS", {.trouve = &found});
    ASSERT_TRUE(found);
    // "/SOL" is taken below the marked element.
    DEC_DEC_MARQUER_NOEUD(f, "/SOL", {.attribut = "numero", .valeur = "3", .trouve = &found});
    ASSERT_TRUE(found);
    // The loader's readers work below the element marked here.
    double phi = 0;
    UTIL_XML_CHARGER_DOUBLE(f, "PHI", phi);
    EXPECT_EQ(phi, 20);

    DEC_DEC_MARQUER_NOEUD(f, "/SOL", {.trouve = &found});  // nothing below a soil
    EXPECT_FALSE(found);
    DEC_DEC_MARQUER_NOEUD(f, "", {.trouve = &found});
    EXPECT_FALSE(found);

    // The data file's object did not move.
    EXPECT_EQ(text_of(titre), "Mur de quai");
}

TEST_F(XmlAccess, RestoringWhatHoldsNoDocumentIsRefused) {
    DEC_DEC_RESET_ETAT();
    int status = 0;
    XML_FILE empty;
    DEC_DEC_RECHARGER_XML(&empty, &status);
    EXPECT_EQ(status, statut_xml_sans_document);
    EXPECT_EQ(text_of(titre, &status), "");
    EXPECT_EQ(status, statut_xml_sans_document);

    UTIL_XML_LIRE_FICHIER(KOB_VOCAB_FIXTURES "/acces.xml", DEC_DEC_FICHIER_XML(), status);
    DEC_DEC_RECHARGER_XML(nullptr, &status);  // the save slot is empty
    EXPECT_EQ(status, statut_xml_sans_document);
    EXPECT_EQ(text_of(titre), "Mur de quai");
}

TEST(NumberText, DigitsOrTheTranslatedError) {
    set_glb_code_langue(code_langue::french);
    EXPECT_EQ(DEC_DEC_CONV_NUM_STRING(7), "7");
    EXPECT_EQ(DEC_DEC_CONV_NUM_STRING(10), "10");
    EXPECT_EQ(DEC_DEC_CONV_NUM_STRING(999999), "999999");
    for (int n : {0, -3, 1000000, -2147483647 - 1}) EXPECT_EQ(DEC_DEC_CONV_NUM_STRING(n), "Erreur") << n;
    set_glb_code_langue(code_langue::english);
    EXPECT_EQ(DEC_DEC_CONV_NUM_STRING(0), "Error");
    reset_glb_code_langue();
}

}  // namespace
