#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kob1_err.h"
#include "kob2_err.h"
#include "kob_00_err_erreurs.h"
#include "kob_err_crit.h"
#include "kob_err_cullman.h"
#include "kob_00_t_traduction.h"
#include "sc2_err_erreurs.h"
#include "test_files.h"
#include "text.h"
#include "text_units.h"
#include "utl_02_ecriture_resu.h"

using namespace kob;
using lines = std::vector<std::string>;

namespace {

class ErrorState : public ::testing::Test {
protected:
    void SetUp() override {
        KOB_00_ERR_RESET_ETAT();
        set_glb_code_langue(code_langue::french);
    }
    void TearDown() override {
        units::close_all();
        KOB_00_ERR_RESET_ETAT();
        reset_glb_code_langue();
    }
    // Opens the error files, the general note and the log on their units and
    // gives the error state the units of the driver's second call.
    void open_all_units(bool echo = true) {
        for (const auto& [unit, name] : files) ASSERT_TRUE(units::open_write(unit, dir.file(name)));
        KOB_00_ERR_INITIALISER(11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26, echo);
    }
    lines written(int unit) {
        units::close(unit);
        for (const auto& [u, name] : files)
            if (u == unit) return test_support::read_lines(dir.file(name));
        return {};
    }
    test_support::temp_dir dir;
    const std::vector<std::pair<int, std::string>> files{
        {11, "e.txt"}, {12, "n.txt"}, {21, "e.html"}, {22, "n.html"}, {99, "r.LOG"}, {13, "efforts.txt"}};
};

}  // namespace

TEST_F(ErrorState, FirstErrorWins) {
    int ierr = -1;
    KOB_00_ERR_ACTUALISER(0, &ierr);
    EXPECT_EQ(ierr, 0);
    KOB_00_ERR_ACTUALISER(-5, &ierr);
    EXPECT_FALSE(KOB_00_ERR_EXISTE());
    KOB_00_ERR_ACTUALISER(1005040, &ierr);
    EXPECT_EQ(ierr, 1005040);
    EXPECT_TRUE(KOB_00_ERR_EXISTE());
    KOB_00_ERR_ACTUALISER(1005060, &ierr);
    EXPECT_EQ(ierr, 1005040);
    int same = 1007020;  // the callee's code handed on in the same variable
    KOB_00_ERR_ACTUALISER(same, &same);
    EXPECT_EQ(same, 1005040);
    int value = 0;
    KOB_00_ERR_VALEUR(&value);
    EXPECT_EQ(value, 1005040);
    KOB_00_ERR_VALEUR(nullptr);

    SC2_STATUT section_failure{47040, 3};
    ERR_TRAITER("SC2_Lire_Section", section_failure);
    KOB_00_ERR_RAZ_ERREUR();
    EXPECT_FALSE(KOB_00_ERR_EXISTE());
    EXPECT_EQ(SC2_ERR_NBRE_MESSAGES(), 0);  // the section library's trace goes too
    KOB_00_ERR_ACTUALISER(1005060);
    KOB_00_ERR_INITIALISER(11, 0, 0, 0, 0, 0, 21, 0, 0, 0, 0, 0, true);
    EXPECT_FALSE(KOB_00_ERR_EXISTE());
}

TEST_F(ErrorState, LineGoesToErrorFilesGeneralNoteLogAndConsole) {
    open_all_units();
    ::testing::internal::CaptureStdout();
    int ierr = 0;
    KOB_00_ERR_ACTU_EDIT(1001020, &ierr, std::nullopt, "dossier/ouvrage.kob");
    const std::string console = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(ierr, 1001020);
    const std::string line = "ERREUR : Impossible d'ouvrir le fichier de donnees XML : dossier/ouvrage.kob";
    EXPECT_EQ(console, " " + line + "\n");
    EXPECT_EQ(written(11), lines{line});
    EXPECT_EQ(written(12), lines{line});
    EXPECT_EQ(written(21),
              lines{"<p>ERREUR : Impossible d&#39;ouvrir le fichier de donnees XML : dossier/ouvrage.kob</p>"});
    EXPECT_EQ(written(22), written(21));
    EXPECT_EQ(written(99), lines{line});
    EXPECT_EQ(written(13), lines{});  // the partial notes never receive the line
}

TEST_F(ErrorState, ActuEditWritesOnlyTheFirstError) {
    open_all_units(false);
    int ierr = 0;
    KOB_00_ERR_ACTU_EDIT(1005040, &ierr);
    KOB_00_ERR_ACTU_EDIT(1005060, &ierr, "ignored");
    EXPECT_EQ(ierr, 1005040);
    EXPECT_EQ(written(11), lines{"ERREUR : Hauteur du voile incorrecte"});
    EXPECT_EQ(written(99), lines{});  // echo off
}

TEST_F(ErrorState, LineForms) {
    open_all_units(false);
    // A code of 0 with no error recorded records nothing but writes the line.
    KOB_00_ERR_ACTU_EDIT(0, nullptr);
    EXPECT_FALSE(KOB_00_ERR_EXISTE());
    KOB_00_ERR_EDIT_SEULEMENT(1005040, {.num_ligne = 7});
    KOB_00_ERR_EDIT_SEULEMENT(1005040, {.num_ligne = 0});
    KOB_00_ERR_EDIT_SEULEMENT(1005040, {.texte_1 = "   ", .texte_2 = "suite"});
    KOB_00_ERR_EDIT_SEULEMENT(1005040, {.texte_1 = "   "});
    KOB_00_ERR_EDIT_SEULEMENT(1005040, {.texte_1 = "Combinaison ELU 3 :", .texte_2 = "detail"});
    EXPECT_FALSE(KOB_00_ERR_EXISTE());
    EXPECT_EQ(written(11), (lines{
                               "ERREUR : Aucune erreur detectee",
                               "ERREUR LIGNE 7 : Hauteur du voile incorrecte",
                               "ERREUR : Hauteur du voile incorrecte",
                               "ERREUR : suite",
                               "ERREUR :",
                               "ERREUR : Combinaison ELU 3 : detail",
                           }));
}

// A line of any length keeps all it says: whole on the console, in the log
// and in the HTML files; wrapped at the text files' page, at a blank that
// parts no figure from its name or unit.
TEST_F(ErrorState, LongLineIsKeptWholeAndWrappedInTheTextFiles) {
    open_all_units();
    const std::string valeur(600, 'n');
    const std::string detail = "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[12]/LONGUEUR : " + valeur +
                               " ; chargement 2, surcharge 1, ABSCISSEDEBUT 5.000044 : 4.4e-05 < 0.001 m";
    ::testing::internal::CaptureStdout();
    KOB_00_ERR_EDIT_SEULEMENT(1001020, {.texte_2 = detail});
    const std::string console = ::testing::internal::GetCapturedStdout();
    const std::string line = "ERREUR : Impossible d'ouvrir le fichier de donnees XML : " + detail;
    EXPECT_EQ(KOB_00_ERR_LIGNE(), line);
    EXPECT_EQ(console, " " + line + "\n");
    EXPECT_EQ(written(99), lines{line});
    const lines html = written(21);
    ASSERT_EQ(html.size(), 1u);
    EXPECT_NE(html[0].find(valeur + " ; chargement 2, surcharge 1, ABSCISSEDEBUT 5.000044 : 4.4e-05 &#60; 0.001 m</p>"),
              std::string::npos);
    const lines text = written(11);
    EXPECT_EQ(text, (lines{"  ERREUR : Impossible d'ouvrir le fichier de donnees XML : "
                           "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[12]/LONGUEUR :",
                           valeur.substr(0, 128),
                           valeur.substr(128, 128), valeur.substr(256, 128), valeur.substr(384, 128),
                           valeur.substr(512) + " ; chargement 2, surcharge 1,",
                           "ABSCISSEDEBUT 5.000044 : 4.4e-05 < 0.001 m"}));
}

TEST_F(ErrorState, UnitsNotOpenAreSkipped) {
    // Units set before their files exist: the line reaches the log alone.
    ASSERT_TRUE(units::open_write(99, dir.file("r.LOG")));
    KOB_00_ERR_INITIALISER(11, 12, 0, 0, 0, 0, 21, 22, 0, 0, 0, 0, true);
    ::testing::internal::CaptureStdout();
    KOB_00_ERR_ACTU_EDIT(1001040, nullptr, std::nullopt, "x_ERR.txt");
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(written(99), lines{"ERREUR : Impossible d'ouvrir le fichier de rappel des erreurs .txt : x_ERR.txt"});
}

TEST_F(ErrorState, LineInAnotherLanguage) {
    open_all_units(false);
    set_glb_code_langue(code_langue::german);
    KOB_00_ERR_EDIT_SEULEMENT(1005040);
    EXPECT_EQ(written(11), lines{"UNBEKANNTER TEXT UNBEKANNTER TEXT"});
}

// A line kept back, written again under another code: its text only, in
// either language, whatever the message; a line of an input text keeps its
// own head.
TEST_F(ErrorState, LineKeptBackLosesItsHeadOnly) {
    for (const auto langue : {code_langue::french, code_langue::english}) {
        set_glb_code_langue(langue);
        lines kept;
        std::vector<std::string>* before = KOB_00_ERR_RETENIR(&kept);
        KOB_00_ERR_EDIT_SEULEMENT(1005040, {.texte_1 = "poussée 26.47 kN > borne 26.38 kN"});
        KOB_00_ERR_EDIT_SEULEMENT(1005040, {.texte_1 = "  indented : x"});
        KOB_00_ERR_EDIT_SEULEMENT(1005040, {.texte_1 = ""});
        KOB_00_ERR_EDIT_SEULEMENT(1005040, {.num_ligne = 12, .texte_1 = "texte"});
        KOB_00_ERR_RETENIR(before);
        ASSERT_EQ(kept.size(), 4u);
        EXPECT_EQ(error_line_without_head(kept[0]), "poussée 26.47 kN > borne 26.38 kN");
        EXPECT_EQ(error_line_without_head(kept[1]), "  indented : x");
        EXPECT_EQ(error_line_without_head(kept[2]), "");
        EXPECT_EQ(error_line_without_head(kept[3]), kept[3]);
    }
    EXPECT_EQ(error_line_without_head("no head"), "no head");
}

TEST_F(ErrorState, ResetClearsEveryFamilyOfTheWallLibrary) {
    KOB_ERR_CULLMAN_SIGNALER_LIGNE_INSTABLE(0, 2, 0.5, 3, 0.125);
    KOB_00_ERR_ACTUALISER(1005040);
    KOB2_ERR_SIGNALER_ERREUR(2400101);
    KOB1_ERR_SIGNALER_ERREUR(2300101);
    KOB_ERR_CULLMAN_SIGNALER_ERREUR(2200403);
    KOB_ERR_CRIT_SIGNALER_ERREUR(2100005);
    ASSERT_EQ(KOB2_ERR_CODE_ERREUR(), 2100005);

    KOB_00_ERR_RAZ_ERREUR();
    EXPECT_FALSE(KOB_00_ERR_EXISTE());
    EXPECT_FALSE(KOB2_ERR_UNE_ERREUR_EXISTE());
    EXPECT_FALSE(KOB1_ERR_UNE_ERREUR_EST_SIGNALEE());
    EXPECT_FALSE(KOB_ERR_CULLMAN_UNE_ERREUR_EST_SIGNALEE());
    EXPECT_FALSE(KOB_ERR_CRIT_UNE_ERREUR_EXISTE());
    EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), 0);
    // Each family records anew after the reset.
    KOB2_ERR_SIGNALER_ERREUR(2400102);
    EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), 2400102);
    KOB2_ERR_RAZ_ERREUR();

    // The record of the last unstable slip line is no error state: it stays.
    int etat = -9, n1 = 0, n2 = 0;
    double a1 = 0, a2 = 0;
    KOB_ERR_CULLMAN_LECTURE_LIGNE_INSTABLE(etat, n1, a1, n2, a2);
    EXPECT_EQ(etat, 0);
    EXPECT_EQ(n1, 2);
    EXPECT_EQ(a2, 0.125);
    KOB_ERR_CULLMAN_RESET_ETAT();
}
