#include <string>
#include <string_view>
#include <utility>

#include "culmann_fixture.h"
#include "text.h"

using namespace kob;
using namespace kob::literals;
using culmann_test::Culmann;

namespace {

// The family's messages as the engine stores them.
constexpr std::pair<int, std::string_view> expected_messages[] = {
    {0, "Aucune erreur detectee"},
    {2200101, "Le numero d'un segment remblai est incorrect"},
    {2200102, "Le nombre de segments remblai est trop eleve"},
    {2200103, "L'abscisse d'un segment remblai est trop faible"},
    {2200104, "Le remblai est secant avec le parement en plusieurs points"},
    {2200105, "La longueur des segments de remblai doit etre positive"},
    {2200106, "L'inclinaison d'un segment remblai est incorrecte"},
    {2200107, "La nappe hydrostatique est secante avec la surface du remblai"},
    {2200108, "Le poids volumique du materiau remblai doit etre positif"},
    {2200109, "L'angle de frottement interne du materiau remblai est incorrect"},
    {2200110, "La cohesion du materiau remblai doit etre positive"},
    {2200111, "Nature du remblai non saisie"},
    {2200112, "L'abscisse curviligne d'un point est hors segment"},
    {2200113, "inclinaison incorrecte du dernier segment de remblai ( > Phi)"},
    {2200114, "Erreur reconstruction remblai : nombre de segments trop eleve"},
    {2200115, "Erreur reconstruction remblai : abscisse d'un segment remblai trop faible"},
    {2200116, "Erreur reconstruction remblai : remblai secant avec parement en plusieurs points"},
    {2200117, "Erreur reconstruction remblai : nappe hydrostatique secante avec surface du remblai"},
    {2200118, "Echec  reconstruction remblai : inclinaison d'un segment remblai incorrecte"},
    {2200119, "Echec  reconstruction remblai : tableaux (x,y) de tailles differentes"},
    {2200120, "Indice de prise en compte d'effet sismique sur l'eau incorrect"},
    {2200121, "Indice de prise en compte de la situation de calcul incorrect"},
    {2200122, "Le poids volumique de l'eau doit etre positif"},
    {2200123, latin1<"Inclinaison du remblai trop élevée (> Phi - Theta) non valable avec la formule de Mononobe Okabe">},
    {2200201, "Le numero d'un segment parement est incorrect"},
    {2200202, "Le nombre de segments parement est trop eleve"},
    {2200203, "L'ordonnee d'un segment parement est trop elevee"},
    {2200204, "La longueur des segments parement doit etre positive"},
    {2200205, "L'inclinaison d'un segment parement est incorrecte (<90 ; >-90)"},
    {2200206, "L'obliquite poussee-parement est incorrecte (<90 ; >-90)"},
    {2200207, "Le nombre de pas de decoupage des segments parement est trop eleve"},
    {2200208, "Un indice de pas sur un segment parement est incorrect"},
    {2200301, "Le numero de charge est incorrect"},
    {2200302, "Densite de charge negative"},
    {2200303, "Le nombre de charges est trop eleve"},
    {2200304, "Abscisse de charge trop faible"},
    {2200305, "Abscisse de charge trop elevee"},
    {2200306, "Le type de charge est incorrect"},
    {2200307, "Inclinaison de charge incorrecte"},
    {2200401, "Le decoupage en pas des segments parement n'a pas ete fait"},
    {2200402, "Droites parallele, pas d'intersection"},
    {2200403, "Ligne de glissement parement-remblai instable"},
    {2200404, "Degre de polynome incorrect"},
    {2200405, "Type de point incorrect (= 0 zone seche, = 1 zone humide)"},
    {2200406, "Obliquite incorrecte: non respect de la courbe intrinseque d'une interface sol-kob"},
    {2200407, "Ligne de glissement remblai-remblai instable"},
    {2200408, "Recherche de poussee interrompue : trop de pas le long du remblai"},
};

struct slip_line {
    int etat = -9;
    int numero_1 = -9;
    double abscisse_1 = -9.0;
    int numero_2 = -9;
    double abscisse_2 = -9.0;
};

slip_line read_slip_line() {
    slip_line r;
    KOB_ERR_CULLMAN_LECTURE_LIGNE_INSTABLE(r.etat, r.numero_1, r.abscisse_1, r.numero_2, r.abscisse_2);
    return r;
}

void expect_nothing_recorded(const slip_line& r) {
    EXPECT_EQ(r.etat, -1);
    EXPECT_EQ(r.numero_1, 0);
    EXPECT_EQ(r.abscisse_1, 0.0);
    EXPECT_EQ(r.numero_2, 0);
    EXPECT_EQ(r.abscisse_2, 0.0);
}

}  // namespace

TEST_F(Culmann, EveryMessageByteForByte) {
    for (const auto& [code, text] : expected_messages) {
        SCOPED_TRACE(code);
        EXPECT_EQ(KOB_ERR_CULLMAN_MESSAGE(code), text);
        EXPECT_LE(text.size(), cullman::LONGUEUR_MESSAGE);
    }
    EXPECT_EQ(KOB_ERR_CULLMAN_MESSAGE(2200118).substr(0, 7), "Echec  ");
    EXPECT_EQ(KOB_ERR_CULLMAN_MESSAGE(2200113).front(), 'i');
}

TEST_F(Culmann, CatalogueHoldsExactlyItsCodes) {
    int known = 0;
    for (int code = 2200000; code <= 2209999; ++code)
        if (!KOB_ERR_CULLMAN_MESSAGE(code).empty()) ++known;
    EXPECT_EQ(known, 48);
    for (int code : {2200124, 2200100, 2200000, 1001010, 2300101, -2200101}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(KOB_ERR_CULLMAN_MESSAGE(code), "");
    }
}

TEST_F(Culmann, FirstCodeWinsUntilReset) {
    EXPECT_FALSE(KOB_ERR_CULLMAN_UNE_ERREUR_EST_SIGNALEE());
    EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), 0);
    KOB_ERR_CULLMAN_SIGNALER_ERREUR(0);
    KOB_ERR_CULLMAN_SIGNALER_ERREUR(-2200403);
    EXPECT_FALSE(KOB_ERR_CULLMAN_UNE_ERREUR_EST_SIGNALEE());

    KOB_ERR_CULLMAN_SIGNALER_ERREUR(2200101);
    KOB_ERR_CULLMAN_SIGNALER_ERREUR(2200403);
    EXPECT_TRUE(KOB_ERR_CULLMAN_UNE_ERREUR_EST_SIGNALEE());
    EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), 2200101);

    KOB_ERR_CULLMAN_RAZ_ERREUR();
    EXPECT_FALSE(KOB_ERR_CULLMAN_UNE_ERREUR_EST_SIGNALEE());
    EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), 0);
    KOB_ERR_CULLMAN_SIGNALER_ERREUR(2200403);
    EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), 2200403);
}

// The caller that knows the case and combination names them in front of the
// point the engine recorded, and only when something is recorded.
TEST_F(Culmann, CallerNamesItsCaseInFrontOfTheFigures) {
    KOB_ERR_CULLMAN_NOMMER("Cas statique");
    EXPECT_EQ(KOB_ERR_CULLMAN_DETAIL(), "");
    KOB_ERR_CULLMAN_SIGNALER_ERREUR(2200408, "parement 2, s = 1.0000 m -> remblai 3, t = 1.1e+09 m");
    KOB_ERR_CULLMAN_NOMMER("Cas statique, combinaison n 11010");
    EXPECT_EQ(KOB_ERR_CULLMAN_DETAIL(),
              "Cas statique, combinaison n 11010 : parement 2, s = 1.0000 m -> remblai 3, t = 1.1e+09 m");
}

TEST_F(Culmann, SlipLineRecordKeepsTheLastLineAndSurvivesTheErrorReset) {
    expect_nothing_recorded(read_slip_line());

    KOB_ERR_CULLMAN_SIGNALER_LIGNE_INSTABLE(1, 2, 0.5, 3, 1.25);
    KOB_ERR_CULLMAN_SIGNALER_LIGNE_INSTABLE(0, 4, 2.5, 6, 7.75);
    KOB_ERR_CULLMAN_SIGNALER_ERREUR(2200407);
    KOB_ERR_CULLMAN_RAZ_ERREUR();
    const slip_line r = read_slip_line();
    EXPECT_EQ(r.etat, 0);
    EXPECT_EQ(r.numero_1, 4);
    EXPECT_EQ(r.abscisse_1, 2.5);
    EXPECT_EQ(r.numero_2, 6);
    EXPECT_EQ(r.abscisse_2, 7.75);

    // A recorded line is never replaced by an incorrect obliquity.
    KOB_ERR_CULLMAN_SIGNALER_OBLIQUITE_INCORRECTE(2);
    EXPECT_EQ(read_slip_line().etat, 0);
    int segment = -1;
    double obliquity = -1.0;
    KOB_CULL1_LECTURE_OBLIQUITE_INCORRECTE(segment, obliquity);
    EXPECT_EQ(segment, 0);
    EXPECT_EQ(obliquity, 0.0);

    KOB_ERR_CULLMAN_RESET_ETAT();
    expect_nothing_recorded(read_slip_line());
}

TEST_F(Culmann, IncorrectObliquityLocksTheRecord) {
    ASSERT_EQ(culmann_test::add_facing({{0, -2}, {1, -4}}), 0);
    int ierr = -1;
    KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(2, 17.5, ierr);
    ASSERT_EQ(ierr, 0);

    int segment = -1;
    double obliquity = -1.0;
    KOB_CULL1_LECTURE_OBLIQUITE_INCORRECTE(segment, obliquity);
    EXPECT_EQ(segment, 0);
    EXPECT_EQ(obliquity, 0.0);

    KOB_ERR_CULLMAN_SIGNALER_OBLIQUITE_INCORRECTE(2);
    expect_nothing_recorded(read_slip_line());
    KOB_CULL1_LECTURE_OBLIQUITE_INCORRECTE(segment, obliquity);
    EXPECT_EQ(segment, 2);
    EXPECT_EQ(obliquity, 17.5);

    KOB_ERR_CULLMAN_SIGNALER_LIGNE_INSTABLE(1, 1, 0.5, 1, 2.0);
    expect_nothing_recorded(read_slip_line());
    KOB_CULL1_LECTURE_OBLIQUITE_INCORRECTE(segment, obliquity);
    EXPECT_EQ(segment, 2);
}
