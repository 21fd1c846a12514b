#include <gtest/gtest.h>

#include <string>

#include "m_erreurs_xml.h"
#include "test_files.h"
#include "text_units.h"

using namespace kob;

namespace {

class LoaderErrors : public ::testing::Test {
protected:
    void SetUp() override { M_ERR_RESET_ETAT(); }
    void TearDown() override {
        units::close_all();
        M_ERR_RESET_ETAT();
    }
};

}  // namespace

TEST_F(LoaderErrors, Catalogue) {
    const struct {
        int code;
        std::string message;
    } cases[] = {
        {0, "Aucune erreur detectee"},
        {11010, "Impossible d'ouvrir le fichier de donnees XML :"},
        {11020, "Impossible de marquer le noeud :"},
        {11030, "Erreur de synchronisation du fichier XML"},
        {11040, "Impossible de charger le texte :"},
        {11050, "Impossible de charger la valeur (DP) de :"},
        {11060, "Impossible de charger le logical :"},
        {11070, "Impossible de charger l'entier :"},
        {11080, "Aucun noeud trouve pour la variable :"},
        {11090, "Impossible de charger un noeud"},
        {12010, "Entier negatif : Impossible de l ecrire"},
        {12020, "Entier trop eleve pour l ecrire"},
        {11035, "Erreur non cataloguee : 11035"},
        {99, "Erreur non cataloguee : 99"},
        {-7, "Erreur non cataloguee : -7"},
    };
    for (const auto& c : cases) EXPECT_EQ(M_ERR_CH_MESSAGE(c.code), c.message) << c.code;
}

TEST_F(LoaderErrors, FirstErrorWinsAndEveryStatusReceivesIt) {
    int ierr = -1;
    M_ERR_ACTUALISER(-5, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_FALSE(M_ERR_EXISTE());

    M_ERR_ACTUALISER(11050, &ierr);
    int later = 0;
    M_ERR_ACTUALISER(11060, &later);
    EXPECT_EQ(ierr, 11050);
    EXPECT_EQ(later, 11050);
    int value = 0;
    M_ERR_VALEUR(&value);
    EXPECT_EQ(value, 11050);

    M_ERR_RAZ_ERREUR();
    EXPECT_FALSE(M_ERR_EXISTE());
}

TEST_F(LoaderErrors, OnlyTheFirstShownErrorWritesItsLine) {
    int first = 0;
    int second = 0;
    testing::internal::CaptureStdout();
    M_ERR_ACTU_EDIT(11040, &first, std::nullopt, "TITRE");
    M_ERR_ACTU_EDIT(11060, &second, std::nullopt, "SEISME");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERREUR : Impossible de charger le texte : TITRE\n");
    EXPECT_EQ(first, 11040);
    EXPECT_EQ(second, 11040);
}

TEST_F(LoaderErrors, LineForms) {
    test_support::temp_dir dir;
    const std::string path = dir.file("err.txt");
    ASSERT_TRUE(units::open_write(40, path));
    M_ERR_INITIALISER(40, false);

    testing::internal::CaptureStdout();
    M_ERR_EDIT_SEULEMENT(11090, {.num_ligne = 12});
    EXPECT_EQ(M_ERR_LIGNE(), "ERREUR LIGNE 12 : Impossible de charger un noeud");
    M_ERR_EDIT_SEULEMENT(11090, {.num_ligne = 0, .texte_1 = "A", .texte_2 = "B"});
    EXPECT_EQ(M_ERR_LIGNE(), "ERREUR : A B");
    // The message and what follows it, however long, are kept whole.
    M_ERR_EDIT_SEULEMENT(11050, {.texte_2 = std::string(200, 'X')});
    const std::string long_line = M_ERR_LIGNE();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // echo off

    EXPECT_EQ(long_line, "ERREUR : Impossible de charger la valeur (DP) de : " + std::string(200, 'X'));
    units::close(40);
    const auto lines = test_support::read_lines(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], long_line);
}
