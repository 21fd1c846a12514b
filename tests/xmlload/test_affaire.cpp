#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "m_affaire.h"
#include "m_erreurs_xml.h"
#include "text.h"
#include "valeur_vide.h"
#include "xml_fixture.h"

using namespace kob;
using namespace kob::literals;
using kob::test_support::XmlTest;

namespace {

class WholeFile : public XmlTest {
protected:
    // Loads the data file at PATH as the data readers do; IERR is the status
    // of the opening, then of the load.
    AFFAIRE load_path(const std::string& path, int& ierr) {
        AFFAIRE affaire;
        XML_FILE f;
        UTIL_XML_LIRE_FICHIER(path, f, ierr);
        if (ierr != 0) return affaire;
        CHARGER_AFFAIRE(f, "affaire", affaire, std::nullopt, &ierr);
        return affaire;
    }
    AFFAIRE load_text(const std::string& content, int& ierr) {
        const std::string path = dir.file("whole" + std::to_string(++files) + ".kob");
        test_support::write_file(path, content);
        return load_path(path, ierr);
    }
};

}  // namespace

TEST_F(WholeFile, GravityWallLoadsEveryValue) {
    int ierr = -1;
    const AFFAIRE a = load_path(KOB_XMLLOAD_FIXTURES_DIR "/mur_poids.kob", ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_FALSE(a.ABSENT);

    EXPECT_EQ(a.ACCUEIL.TYPEPROGRAMME.VALEUR, "KOB_POIDS");
    EXPECT_EQ(a.ACCUEIL.SYSTEMEUNITE.VALEUR, "METRE_TONNE");
    EXPECT_EQ(a.ACCUEIL.SITUATIONCALCUL.VALEUR, "SOL_NON_DRAINE");
    EXPECT_EQ(a.ACCUEIL.OPTIMISATION.VALEUR, "BASE");
    EXPECT_EQ(a.ACCUEIL.REGLEMENT.VALEUR, "FRANCAIS");

    const auto& adm = a.ADMINISTRATIF;
    EXPECT_EQ(adm.PROGRAMME.VERSION, "2.1");
    EXPECT_EQ(adm.PROGRAMME.CALCUL, "Mur poids");
    EXPECT_EQ(adm.PROGRAMME.SUFFIXE, "B");
    EXPECT_EQ(adm.PROGRAMME.DATE, "02/09/2025");
    EXPECT_EQ(adm.PROGRAMME.HEURE, "16:45");
    EXPECT_EQ(adm.UTILISATEUR.SOCIETE, latin1<"Société Générale d'Études">);
    EXPECT_EQ(adm.UTILISATEUR.RESPONSABLE, latin1<"Zoé Müller">);
    EXPECT_EQ(adm.PROJET.TITRE, "Mur poids - quai & rampe");
    EXPECT_EQ(adm.PROJET.MAITREOEUVRE, latin1<"Cabinet Ôrée">);
    EXPECT_EQ(adm.PROJET.MAITREOUVRAGE, latin1<"Département">);

    const auto& voile = a.KOB.VOILE;
    EXPECT_EQ(voile.HAUTEUR, 3.2);
    EXPECT_EQ(voile.LONGUEURPLOT, 5.0);
    EXPECT_EQ(voile.EPAISSEUR.HAUT, 0.6);
    EXPECT_EQ(voile.EPAISSEUR.BAS, 1.8);
    EXPECT_EQ(voile.FRUITAVANT, 10.0);
    EXPECT_EQ(voile.DENIVELEARRIERE, 0.15);
    EXPECT_TRUE(a.KOB.SEMELLE.ABSENT);
    EXPECT_TRUE(a.KOB.BECHE.ABSENT);
    EXPECT_EQ(a.KOB.POINTINTERMEDIAIRE.HAUTEUR, 0.1);
    EXPECT_EQ(a.KOB.POINTINTERMEDIAIRE.LARGEUR, 0.9);
    EXPECT_EQ(a.KOB.SECTIONSCALCUL.ORDONNEE, (std::vector<double>{1.6}));

    const auto& sols = a.SOLS;
    EXPECT_EQ(sols.COTETERRE.AVAL, 0.6);
    EXPECT_EQ(sols.COTETERRE.AMONT, 3.2);
    EXPECT_EQ(sols.COTEEAU.AVAL, 0.2);
    EXPECT_EQ(sols.COTEEAU.AMONT, 1.4);
    ASSERT_EQ(sols.GEOMETRIEREMBLAIAMONT.SEGMENTREMBLAI->size(), 2u);
    EXPECT_EQ((*sols.GEOMETRIEREMBLAIAMONT.SEGMENTREMBLAI)[0].LONGUEUR, 2.0);
    EXPECT_EQ((*sols.GEOMETRIEREMBLAIAMONT.SEGMENTREMBLAI)[0].HAUTEUR, 0.5);
    EXPECT_EQ((*sols.GEOMETRIEREMBLAIAMONT.SEGMENTREMBLAI)[1].LONGUEUR, 8.0);
    EXPECT_EQ((*sols.GEOMETRIEREMBLAIAMONT.SEGMENTREMBLAI)[1].HAUTEUR, 0.0);
    const auto& fond = sols.CARAFONDATION;
    EXPECT_EQ(fond.TYPESOLFONDATION.VALEUR, "SOL_COHERENT_FROTTANT");
    EXPECT_EQ(fond.PHI, 28.0);
    EXPECT_EQ(fond.COHESION, 0.5);
    EXPECT_EQ(fond.COHESION_NON_DRAINEE, 2.5);
    EXPECT_EQ(fond.TAU_CYCLIQUE_NON_DRAINEE, 1.5);
    EXPECT_EQ(fond.CONTRAINTERUPTURE, 45.0);
    EXPECT_EQ(fond.GAMMA_RD, 1.4);
    EXPECT_EQ(fond.GAMMA_FONDATION, 2.0);
    EXPECT_EQ(fond.TYPEFONDATION.VALEUR, "FOND_PREFA");
    const auto& remblai = sols.CARAREMBLAIS;
    EXPECT_EQ(remblai.PHI, 32.0);
    EXPECT_EQ(remblai.GAMMA, 1.9);
    EXPECT_EQ(remblai.GAMMAP, 1.0);
    EXPECT_EQ(remblai.GAMMAD, 1.7);
    EXPECT_EQ(remblai.DELTA0, 21.33);
    EXPECT_EQ(remblai.COEFFICIENTBUTEE, 0.5);
    EXPECT_EQ(remblai.PERMEABILITE, 1E-5);

    const auto& ch = a.CHARGEMENTS;
    ASSERT_EQ(ch.REMBLAIAMONT->size(), 1u);
    const auto& amont = (*ch.REMBLAIAMONT)[0];
    EXPECT_EQ(amont.NUMERO, 1);
    EXPECT_EQ(amont.TYPECHARGEMENT.VALEUR, "VARIABLE");
    EXPECT_EQ(amont.TITRECHARGEMENT, "Circulation");
    ASSERT_EQ(amont.SURCHARGE->size(), 1u);
    const auto& surcharge = (*amont.SURCHARGE)[0];
    EXPECT_EQ(surcharge.NUMERO, 1);
    EXPECT_EQ(surcharge.ABSCISSEDEBUT, 0.5);
    EXPECT_EQ(surcharge.ABSCISSEFIN, 3.5);
    EXPECT_EQ(surcharge.DENSITE, 1.0);
    EXPECT_EQ(surcharge.INCLINAISON, 5.0);
    EXPECT_EQ(ch.REMBLAIAVAL.DENSITE, 0.25);
    ASSERT_EQ(ch.TETEVOILE->size(), 1u);
    const auto& tete = (*ch.TETEVOILE)[0];
    EXPECT_EQ(tete.NUMERO, 1);
    EXPECT_EQ(tete.TYPECHARGEMENT.VALEUR, "PERMANENT");
    EXPECT_EQ(tete.TITRECHARGEMENT, "Garde-corps");
    EXPECT_EQ(tete.MOMENT, 0.2);
    EXPECT_EQ(tete.FORCEVERTICALE, 0.5);
    EXPECT_EQ(tete.FORCEHORIZONTALE, 0.1);
    EXPECT_EQ(tete.TANGENTEDIFFUSION, 0.5);

    const auto& pond = a.PONDERATION;
    EXPECT_EQ(pond.REGLEMENT.VALEUR, "FRANCAIS");
    EXPECT_TRUE(pond.ISPERSONNALISE);
    const struct {
        const COEFFPONDERATION& list;
        int numero;
        const char* type;
        std::string titre;
        double s3, kob, terre, poussee, eau, aval, amont, tete;
    } lists[] = {
        {pond.ELS, 1, "CARACTERISTIQUE", std::string(latin1<"ELS caractéristique">), 1, 1, 1, 1, 1, 0, 1, 1},
        {pond.ELU, 2, "FONDAMENTALE", "ELU fondamental", 1.125, 1.35, 1.35, 1.35, 1.2, 0, 1.5, 1.35},
        {pond.ELUSISMIQUE, 3, "ACCIDENTELLE", std::string(latin1<"Séisme">), 1, 1, 1, 1, 1, 0, 0.2, 1},
    };
    for (const auto& l : lists) {
        ASSERT_EQ(l.list.COMBINAISON->size(), 1u);
        const COMBINAISON& c = (*l.list.COMBINAISON)[0];
        EXPECT_EQ(c.NUMERO, l.numero);
        EXPECT_EQ(c.TYPECOMBINAISON.VALEUR, l.type);
        EXPECT_EQ(c.TITRE, l.titre);
        EXPECT_EQ(c.GAMMAS3, l.s3);
        EXPECT_EQ(c.GAMMAPOIDSKOB, l.kob);
        EXPECT_EQ(c.GAMMAPOIDSTERRE, l.terre);
        EXPECT_EQ(c.GAMMAPOUSSEETERRE, l.poussee);
        EXPECT_EQ(c.GAMMAEAU, l.eau);
        EXPECT_EQ(c.GAMMACHARGEAVAL, l.aval);
        EXPECT_EQ(c.GAMMACHARGEMENTREMBLAIAMONT, (std::vector<double>{l.amont}));
        EXPECT_EQ(c.GAMMACHARGEMENTTETEVOILE, (std::vector<double>{l.tete}));
    }

    EXPECT_EQ(a.MATERIAUX.BETON.FCK, 2000.0);
    EXPECT_EQ(a.MATERIAUX.BETON.POIDSVOLUMIQUE, 2.3);
    EXPECT_TRUE(a.MATERIAUX.ACIERPASSIF.ABSENT);
    EXPECT_EQ(a.MATERIAUX.ACIERPASSIF.FYK, VALEUR_VIDE);

    const auto& fr = a.JUSTIFICATION.COEFFSECURITEFR;
    EXPECT_EQ(a.JUSTIFICATION.REGLEMENT.VALEUR, "FRANCAIS");
    EXPECT_EQ(fr.GAMMAPOINCONNEMENTVELSCARA, 3.0);
    EXPECT_EQ(fr.GAMMAPOINCONNEMENTHELSCARA, 3.1);
    EXPECT_EQ(fr.RHODECOMPRESSIONELSQPERM, 1.0);
    EXPECT_EQ(fr.RHODECOMPRESSIONELSCARA, 0.75);
    EXPECT_EQ(fr.GAMMAPOINCONNEMENTVELUFOND, 2.0);
    EXPECT_EQ(fr.GAMMAPOINCONNEMENTHELUFOND, 2.1);
    EXPECT_EQ(fr.GAMMAGLISSEMENT1ELUFOND, 1.2);
    EXPECT_EQ(fr.GAMMAGLISSEMENT2ELUFOND, 1.5);
    EXPECT_EQ(fr.RHORENVERSEMENTELUFOND, 0.1);
    EXPECT_TRUE(a.JUSTIFICATION.COEFFSECURITEEC.ABSENT);

    const auto& ed = a.EDITIONRESULTATS;
    EXPECT_TRUE(ed.SORTIRRAPPELDONNEE);
    EXPECT_TRUE(ed.SORTIRRESULTATCULLMAN);
    EXPECT_FALSE(ed.SORTIRRESULTATTHETA);
    EXPECT_FALSE(ed.SORTIRPAGEGARDE);

    const auto& s = a.SEISME;
    EXPECT_TRUE(s.SEISME);
    EXPECT_EQ(s.COEFFICIENTSISMIQUEHORIZONTAL, 0.1);
    EXPECT_EQ(s.COEFFICIENTSISMIQUEVERTICAL, 0.05);
    EXPECT_EQ(s.ACCELERATIONCALCUL, 1.6);
    EXPECT_EQ(s.PARAMETRESOL, 1.35);
    EXPECT_EQ(s.N_MAX, 120.0);
    EXPECT_TRUE(s.ANNEXE_F);

    const auto& p = a.PARAMETRESAVANCES;
    EXPECT_EQ(p.NOMBREPOINTSCULLMAN, 20);
    EXPECT_EQ(p.LARGEURIMPACT, 0.3);
    EXPECT_EQ(p.ABCISSECURVILIGNEIMPACT, 1.2);
    EXPECT_EQ(p.POIDSVOLUMIQUEEAU, 1.0);
    EXPECT_TRUE(p.ACIERSCOMPRIMES);
    EXPECT_FALSE(p.FLEXIONCOMPOSEE);
    EXPECT_TRUE(p.FATIGUEFORFAITAIRE);
    EXPECT_EQ(p.FERRAILLAGEPEAU, 2.5);
}

TEST_F(WholeFile, ShippedTWallExampleLoads) {
    int ierr = -1;
    const AFFAIRE a = load_path(KOB_EXAMPLES_DIR "/mur_te/mur_te.kob", ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(a.ACCUEIL.TYPEPROGRAMME.VALEUR, "KOB_TE");
    EXPECT_EQ(a.ACCUEIL.SYSTEMEUNITE.VALEUR, "METRE_KILONEWTON");
    EXPECT_EQ(a.ACCUEIL.OPTIMISATION.VALEUR, "AUCUNE");
    EXPECT_EQ(a.ADMINISTRATIF.UTILISATEUR.SOCIETE, latin1<"Bureau d'études Exemple">);
    EXPECT_EQ(a.ADMINISTRATIF.PROJET.TITRE, latin1<"Mur de soutènement en T - hauteur 4,50 m">);
    EXPECT_EQ(a.KOB.VOILE.HAUTEUR, 4.0);
    EXPECT_EQ(a.KOB.VOILE.EPAISSEUR.HAUT, 0.25);
    EXPECT_EQ(a.KOB.VOILE.EPAISSEUR.BAS, 0.35);
    EXPECT_EQ(a.KOB.VOILE.DENIVELEARRIERE, VALEUR_VIDE);
    EXPECT_EQ(a.KOB.SEMELLE.LONGUEUR.PATIN, 0.8);
    EXPECT_EQ(a.KOB.SEMELLE.LONGUEUR.TALON, 1.8);
    EXPECT_EQ(a.KOB.SEMELLE.HAUTEUR.SOUSVOILE, 0.5);
    EXPECT_EQ(a.KOB.SEMELLE.HAUTEUR.ARRIERETALON, 0.5);
    EXPECT_TRUE(a.KOB.BECHE.ABSENT);
    EXPECT_EQ(a.KOB.SECTIONSCALCUL.ORDONNEE, (std::vector<double>{1.5, 3.0}));
    EXPECT_EQ(a.SOLS.COTETERRE.AMONT, 4.5);
    EXPECT_TRUE(a.SOLS.COTEEAU.ABSENT);
    EXPECT_EQ(a.SOLS.GEOMETRIEREMBLAIAMONT.SEGMENTREMBLAI->size(), 1u);
    EXPECT_EQ(a.SOLS.CARAFONDATION.TYPESOLFONDATION.VALEUR, "SOL_FROTTANT");
    EXPECT_EQ(a.SOLS.CARAFONDATION.CONTRAINTERUPTURE, 800.0);
    EXPECT_EQ(a.SOLS.CARAREMBLAIS.DELTA0, 20.0);
    EXPECT_EQ((*(*a.CHARGEMENTS.REMBLAIAMONT)[0].SURCHARGE)[0].DENSITE, 10.0);
    EXPECT_FALSE(a.CHARGEMENTS.TETEVOILE.has_value());
    EXPECT_FALSE(a.PONDERATION.ISPERSONNALISE);
    EXPECT_EQ(a.PONDERATION.REGLEMENT.VALEUR, "EUROCODES");
    EXPECT_EQ(a.MATERIAUX.ACIERPASSIF.DIAMETREARMATURE, 0.016);
    EXPECT_EQ(a.JUSTIFICATION.COEFFSECURITEEC.GAMMAEXCENTREMENTELUFOND, 15.0);
    EXPECT_TRUE(a.JUSTIFICATION.COEFFSECURITEFR.ABSENT);
    EXPECT_TRUE(a.EDITIONRESULTATS.SORTIRRESULTATTHETA);
    EXPECT_FALSE(a.SEISME.SEISME);
    EXPECT_EQ(a.PARAMETRESAVANCES.NOMBREPOINTSCULLMAN, 10);
    EXPECT_EQ(a.PARAMETRESAVANCES.FERRAILLAGEPEAU, 3.0);
}

TEST_F(WholeFile, RootRules) {
    int ierr = -1;
    AFFAIRE a = load_text("<affaire/>", ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_FALSE(a.ABSENT);
    EXPECT_TRUE(a.SOLS.ABSENT);

    for (const char* root : {"AFFAIRE", "Affaire"}) {
        a = load_text(std::string("<") + root + "><ACCUEIL><TYPEPROGRAMME>KOB_TE</TYPEPROGRAMME></ACCUEIL></" + root +
                          ">",
                      ierr);
        EXPECT_EQ(ierr, 0) << root;
        EXPECT_TRUE(a.ABSENT) << root;
        EXPECT_TRUE(a.ACCUEIL.ABSENT) << root;
    }

    a = load_text("<affaire><MATERIAUX><BETON><FCK>20</FCK></BETON></MATERIAUX><AUTRE/>"
                  "<SOLS><COTEEAU><AVAL>1</AVAL></COTEEAU></SOLS><SOLS><COTETERRE><AVAL>2</AVAL></COTETERRE></SOLS>"
                  "</affaire>",
                  ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(a.MATERIAUX.BETON.FCK, 20.0);
    EXPECT_EQ(a.SOLS.COTEEAU.AVAL, 1.0);
    EXPECT_TRUE(a.SOLS.COTETERRE.ABSENT);  // in the second SOLS, never read

    // An error in the third section leaves the later ones unread.
    a = load_text("<affaire><SOLS><COTEEAU><AVAL>1</AVAL></COTEEAU></SOLS><KOB><VOILE><HAUTEUR/></VOILE></KOB>"
                  "<ACCUEIL><TYPEPROGRAMME>KOB_TE</TYPEPROGRAMME></ACCUEIL></affaire>",
                  ierr);
    EXPECT_EQ(ierr, 11050);
    EXPECT_EQ(a.ACCUEIL.TYPEPROGRAMME.VALEUR, "KOB_TE");
    EXPECT_TRUE(a.SOLS.ABSENT);
}

TEST_F(WholeFile, EachFileStartsWithAClearLoaderErrorState) {
    int ierr = 0;
    testing::internal::CaptureStdout();
    load_text("<affaire><KOB><VOILE><HAUTEUR/></VOILE></KOB></affaire>", ierr);
    EXPECT_EQ(ierr, 11050);
    M_ERR_OUBLIER_MOT_REFUSE();
    load_text("<affaire><SEISME><SEISME>oui</SEISME></SEISME></affaire>", ierr);
    EXPECT_EQ(ierr, 11060);
    // Neither file writes a line of the loader's own: the empty element and
    // the refused logical are noted for the caller, who names them; the
    // second is noted only if the first file's error was cleared.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_TRUE(M_ERR_MOT_REFUSE_NOTE().has_value());
    EXPECT_EQ(M_ERR_MOT_REFUSE_NOTE()->element, "SEISME");
    EXPECT_EQ(M_ERR_MOT_REFUSE_NOTE()->chemin, "SEISME/SEISME");
    EXPECT_EQ(M_ERR_MOT_REFUSE_NOTE()->valeur, "oui");
    EXPECT_FALSE(M_ERR_MOT_REFUSE_NOTE()->vide);
}

TEST_F(WholeFile, LatinOneFileGivesSingleByteLetters) {
    int ierr = -1;
    const AFFAIRE a = load_text("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                "<affaire><ADMINISTRATIF><PROJET><TITRE>Mur \xE0 redents \xB0</TITRE></PROJET>"
                                "</ADMINISTRATIF></affaire>",
                                ierr);
    EXPECT_EQ(ierr, 0);
    // Letters and the degree sign become single bytes.
    EXPECT_EQ(a.ADMINISTRATIF.PROJET.TITRE, "Mur \xE0 redents \xB0");
}

TEST_F(WholeFile, TitlesWrittenByAnEditorBecomeSingleBytes) {
    int ierr = -1;
    const AFFAIRE a = load_text("<affaire><ADMINISTRATIF><PROJET>"
                                "<TITRE>Mur \xC2\xAB Quai \xC2\xBB n\xC2\xB0 2 \xE2\x80\x93 "
                                "l\xE2\x80\x99" "acc\xC3\xA8s"
                                "\xE2\x80\xA6 5 \xE2\x82\xAC \xC2\xBD m\xC2\xB2</TITRE>"
                                "<MAITREOEUVRE>Page&#12;suivante&#1;\x02</MAITREOEUVRE>"
                                "</PROJET></ADMINISTRATIF></affaire>",
                                ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(a.ADMINISTRATIF.PROJET.TITRE, "Mur \xAB Quai \xBB n\xB0 2 \x96 l\x92" "acc\xE8s\x85 5 \x80 \xBD m\xB2");
    // Control characters become blanks.
    EXPECT_EQ(a.ADMINISTRATIF.PROJET.MAITREOEUVRE, "Page suivante");
    // Bytes that are not UTF-8 in a file declaring no encoding: the file is
    // read as windows-1252, its letters kept.
    const AFFAIRE b = load_text("<affaire><ADMINISTRATIF><PROJET><MAITREOUVRAGE>\xE9t\xE9 \x96 \x80</MAITREOUVRAGE>"
                                "</PROJET></ADMINISTRATIF></affaire>",
                                ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(b.ADMINISTRATIF.PROJET.MAITREOUVRAGE, "\xE9t\xE9 \x96 \x80");
}

TEST_F(WholeFile, TextOverTheLookupCapacityNamesItsElement) {
    // Over the title's 500 characters the text reader fails; over the
    // lookups' 1000 the failure comes earlier: either is noted with the
    // element, the length and the capacity, for the load's caller to name.
    for (const std::size_t length : {600u, 1200u}) {
        SCOPED_TRACE(length);
        int ierr = -1;
        M_ERR_OUBLIER_MOT_REFUSE();
        testing::internal::CaptureStdout();
        load_text("<affaire><ADMINISTRATIF><PROJET><TITRE>" + std::string(length, 't') +
                      "</TITRE></PROJET></ADMINISTRATIF></affaire>",
                  ierr);
        EXPECT_EQ(ierr, length == 600 ? 11040 : 11030);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        ASSERT_TRUE(M_ERR_MOT_REFUSE_NOTE().has_value());
        EXPECT_EQ(M_ERR_MOT_REFUSE_NOTE()->element, "TITRE");
        EXPECT_EQ(M_ERR_MOT_REFUSE_NOTE()->precision, length == 600 ? "600 > 500" : "1200 > 1000");
    }
    // Counting the occurrences of a vector fails the same way.
    int ierr = -1;
    M_ERR_OUBLIER_MOT_REFUSE();
    testing::internal::CaptureStdout();
    load_text("<affaire><SOLS><GEOMETRIEREMBLAIAMONT><SEGMENTREMBLAI><LONGUEUR>1</LONGUEUR></SEGMENTREMBLAI>"
                  "<SEGMENTREMBLAI>" + std::string(1001, ' ') +
                  "</SEGMENTREMBLAI></GEOMETRIEREMBLAIAMONT></SOLS></affaire>",
              ierr);
    EXPECT_EQ(ierr, 11030);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_TRUE(M_ERR_MOT_REFUSE_NOTE().has_value());
    EXPECT_EQ(M_ERR_MOT_REFUSE_NOTE()->element, "SEGMENTREMBLAI");
    EXPECT_EQ(M_ERR_MOT_REFUSE_NOTE()->precision, "1001 > 1000");
}

TEST_F(WholeFile, MalformedInputEndsInTheLoadersCodes) {
    const std::string secret_path = dir.file("secret.txt");
    test_support::write_file(secret_path, "SECRET-CONTENT\n");
    const std::string example = test_support::read_file(KOB_EXAMPLES_DIR "/mur_te/mur_te.kob");

    std::string garbage(4096, '\0');
    std::mt19937 random(7);
    for (auto& c : garbage) c = static_cast<char>(random());

    std::string big_title = "<affaire><ADMINISTRATIF><PROJET><TITRE>";
    big_title.append(10u << 20, 'x');
    big_title += "</TITRE></PROJET></ADMINISTRATIF></affaire>";

    std::string many_segments = "<affaire><SOLS><GEOMETRIEREMBLAIAMONT>";
    const std::string segment = "<SEGMENTREMBLAI><LONGUEUR>1</LONGUEUR><HAUTEUR>0</HAUTEUR></SEGMENTREMBLAI>\n";
    while (many_segments.size() < (10u << 20)) many_segments += segment;
    many_segments += "</GEOMETRIEREMBLAIAMONT></SOLS></affaire>";

    std::string deep = "<affaire><KOB>";
    constexpr int depth = 100000;
    for (int i = 0; i < depth; ++i) deep += "<N>";
    for (int i = 0; i < depth; ++i) deep += "</N>";
    deep += "<VOILE><HAUTEUR>2</HAUTEUR></VOILE></KOB></affaire>";

    const std::string laughs =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE affaire [\n<!ENTITY lol \"lol\">\n"
        "<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
        "<!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">\n"
        "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n]>\n"
        "<affaire><ADMINISTRATIF><PROJET><TITRE>&lol3;</TITRE></PROJET></ADMINISTRATIF>"
        "<KOB><VOILE><HAUTEUR>&lol3;</HAUTEUR></VOILE></KOB></affaire>";
    const std::string external = "<?xml version=\"1.0\"?>\n<!DOCTYPE affaire [\n<!ENTITY xxe SYSTEM \"file://" +
                                 secret_path +
                                 "\">\n]>\n<affaire><ADMINISTRATIF><PROJET><TITRE>&xxe;</TITRE></PROJET>"
                                 "</ADMINISTRATIF><MATERIAUX><BETON><FCK>&xxe;</FCK></BETON></MATERIAUX></affaire>";

    const struct {
        const char* name;
        std::string content;
        int ierr;
    } cases[] = {
        {"truncated", example.substr(0, example.size() / 2), 11010},
        {"empty", "", 11010},
        {"garbage", garbage, 11010},
        {"wrong root", "<AFFAIRE><KOB/></AFFAIRE>", 0},
        {"10 MB text", big_title, 11030},
        {"10 MB of segments", many_segments, 0},
        {"deep nesting", deep, 0},
        {"nested entities", laughs, 11050},
        {"external entity", external, 11050},
    };
    for (const auto& c : cases) {
        M_ERR_RESET_ETAT();
        const auto start = std::chrono::steady_clock::now();
        int ierr = -1;
        testing::internal::CaptureStdout();
        const AFFAIRE a = load_text(c.content, ierr);
        const std::string console = testing::internal::GetCapturedStdout();
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(ierr, c.ierr) << c.name;
        EXPECT_LT(seconds, 20.0) << c.name;
        EXPECT_EQ(console.find("SECRET"), std::string::npos) << c.name;
        EXPECT_EQ(a.ADMINISTRATIF.PROJET.TITRE.find("SECRET"), std::string::npos) << c.name;
        EXPECT_EQ(a.ADMINISTRATIF.PROJET.TITRE.find("lollol"), std::string::npos) << c.name;
    }

    int ierr = -1;
    AFFAIRE a = load_path(dir.file("missing.kob"), ierr);
    EXPECT_EQ(ierr, 11010);
    a = load_text(external, ierr);
    EXPECT_EQ(a.ADMINISTRATIF.PROJET.TITRE, "&xxe;");  // left as written, never resolved
    a = load_text(many_segments, ierr);
    EXPECT_GT(a.SOLS.GEOMETRIEREMBLAIAMONT.SEGMENTREMBLAI->size(), 100000u);
    a = load_text(deep, ierr);
    EXPECT_EQ(a.KOB.VOILE.HAUTEUR, 2.0);
}

// (element, parent, the absent known child it misspells)
using Unknown = std::vector<std::tuple<std::string, std::string, std::string>>;

Unknown unknown_elements() {
    Unknown out;
    for (const auto& u : M_ERR_ELEMENTS_INCONNUS()) out.emplace_back(u.element, u.parent, u.proche);
    return out;
}

// Every element no loader reads is noted with its parent, at every level: a
// whole section, an optional element of a section, a misspelt value, an
// element inside a value, an enumeration or one occurrence of a vector. The
// load goes on and reads what it knows; an unknown element's own contents are
// not named, and a pair met again is noted once.
TEST_F(WholeFile, UnknownElementsAreNotedWithTheirParentAndIgnored) {
    int ierr = -1;
    const AFFAIRE a = load_text(
        "<affaire>"
        "<ACCUEIL><TYPEPROGRAMME>KOB_TE</TYPEPROGRAMME><REGLEMENT>EUROCODES<NOTE/></REGLEMENT></ACCUEIL>"
        "<KOB><VOILE><HAUTEUR>4.0</HAUTEUR>"
        "<EPAISSEUR><HAUT>0.25<UNITE>m</UNITE></HAUT><BAS>0.35</BAS><MILIEU>0.3</MILIEU></EPAISSEUR></VOILE>"
        "<SECTIONSCALCUL><ORDONNEE>1.5</ORDONNEE><ORDONNEE>3<X/></ORDONNEE></SECTIONSCALCUL></KOB>"
        "<SOLS><COTEAU><AMONT>2.0</AMONT></COTEAU><COTETERRE><AVAL>1.0</AVAL><AMONTT>4.5</AMONTT></COTETERRE>"
        "<GEOMETRIEREMBLAIAMONT><SEGMENTREMBLAI><LONGUEUR>3</LONGUEUR><PENTE>1</PENTE></SEGMENTREMBLAI>"
        "<SEGMENTREMBLAI><LONGUEUR>4</LONGUEUR><PENTE>2</PENTE></SEGMENTREMBLAI></GEOMETRIEREMBLAIAMONT></SOLS>"
        "<MATERIAU><BETON><FCK>30</FCK></BETON></MATERIAU>"
        "<!-- a comment --><?instruction?>"
        "</affaire>",
        ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(unknown_elements(), (Unknown{{"MATERIAU", "affaire", "MATERIAUX"},
                                           {"NOTE", "REGLEMENT", ""},
                                           {"UNITE", "HAUT", ""},
                                           {"MILIEU", "EPAISSEUR", ""},
                                           {"X", "ORDONNEE", ""},
                                           {"COTEAU", "SOLS", "COTEEAU"},
                                           {"AMONTT", "COTETERRE", "AMONT"},
                                           {"PENTE", "SEGMENTREMBLAI", ""}}));
    EXPECT_EQ(a.ACCUEIL.REGLEMENT.VALEUR.substr(0, 9), "EUROCODES");
    EXPECT_EQ(a.KOB.VOILE.EPAISSEUR.HAUT, 0.25);
    EXPECT_EQ(a.KOB.SECTIONSCALCUL.ORDONNEE, (std::vector<double>{1.5, 3.0}));
    EXPECT_TRUE(a.SOLS.COTEEAU.ABSENT);
    EXPECT_EQ(a.SOLS.COTETERRE.AVAL, 1.0);
    EXPECT_EQ(a.SOLS.COTETERRE.AMONT, VALEUR_VIDE);
    EXPECT_EQ(a.SOLS.GEOMETRIEREMBLAIAMONT.SEGMENTREMBLAI->size(), 2u);
    EXPECT_TRUE(a.MATERIAUX.ABSENT);

    // Names written in UTF-8 are held as single bytes; a failed load keeps
    // what it met before the failure; the next file starts with none.
    load_text("<affaire><SÉISME/><KOB><VOILE><HAUTEUR>4,5</HAUTEUR></VOILE></KOB></affaire>", ierr);
    EXPECT_EQ(ierr, 11050);
    EXPECT_EQ(unknown_elements(), (Unknown{{"S\xC9ISME", "affaire", "SEISME"}}));
    load_text("<affaire><KOB/></affaire>", ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(unknown_elements(), Unknown{});
}

// An unknown element is taken for the misspelling of a known child only when
// that child is missing from the file and it alone lies within one edit per
// four letters of its name, letter case aside.
TEST_F(WholeFile, UnknownElementsAreMatchedToTheChildTheyMisspell) {
    const struct {
        const char* sections;
        const char* unknown;
        const char* parent;
        const char* misspelt;
    } cases[] = {
        {"<SEISMES><SEISME>true</SEISME></SEISMES>", "SEISMES", "affaire", "SEISME"},
        {"<Seisme/>", "Seisme", "affaire", "SEISME"},
        {"<SEISME/><SEISMES/>", "SEISMES", "affaire", ""},  // SEISME is there
        {"<SEISME><SEISMEE>true</SEISMEE></SEISME>", "SEISMEE", "SEISME", "SEISME"},
        {"<SOLS><COTEAU/></SOLS>", "COTEAU", "SOLS", "COTEEAU"},
        {"<SOLS><COTEE/></SOLS>", "COTEE", "SOLS", ""},  // two edits from COTEEAU: too far
        {"<CHARGEMENT/>", "CHARGEMENT", "affaire", "CHARGEMENTS"},
        {"<CHARGEMENTS><TETEVOILLE/></CHARGEMENTS>", "TETEVOILLE", "CHARGEMENTS", "TETEVOILE"},
        {"<MATERIAUX><BETONN/></MATERIAUX>", "BETONN", "MATERIAUX", "BETON"},
        {"<PARAMETRES/>", "PARAMETRES", "affaire", ""},  // too far from PARAMETRESAVANCES
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sections);
        int ierr = -1;
        load_text(std::string("<affaire>") + c.sections + "</affaire>", ierr);
        EXPECT_EQ(ierr, 0);
        EXPECT_EQ(unknown_elements(), (Unknown{{c.unknown, c.parent, c.misspelt}}));
    }
}

// An element that may repeat is matched even where the file gives it: the
// unknown one is then a lost copy of it. An element read once that the file
// gives is not (the SEISMES row above). The parent's parent is kept.
TEST_F(WholeFile, MisspeltCopiesOfRepeatedElementsAreMatched) {
    const struct {
        const char* sections;
        const char* unknown;
        const char* misspelt;
        bool copie;
        const char* grand_parent;
    } cases[] = {
        {"<SOLS><GEOMETRIEREMBLAIAMONT><SEGMENTREMBLAIS/><SEGMENTREMBLAI/></GEOMETRIEREMBLAIAMONT></SOLS>",
         "SEGMENTREMBLAIS", "SEGMENTREMBLAI", true, "SOLS"},
        {"<SOLS><GEOMETRIEREMBLAIAMONT><SEGMENTREMBLAIS/></GEOMETRIEREMBLAIAMONT></SOLS>", "SEGMENTREMBLAIS",
         "SEGMENTREMBLAI", false, "SOLS"},
        {"<KOB><SECTIONSCALCUL><ORDONNEE>1</ORDONNEE><ORDONNE>2</ORDONNE></SECTIONSCALCUL></KOB>", "ORDONNE",
         "ORDONNEE", true, "KOB"},
        {"<CHARGEMENTS><REMBLAIAMONT/><REMBLAIAMONTS/></CHARGEMENTS>", "REMBLAIAMONTS", "REMBLAIAMONT", true,
         "affaire"},
        {"<PONDERATION><ELU><COMBINAISON><GAMMAEAUX>1</GAMMAEAUX></COMBINAISON></ELU></PONDERATION>", "GAMMAEAUX",
         "GAMMAEAU", false, "ELU"},
        {"<PONDERATION><ELS><COMBINAISON><GAMMACHARGEMENTTETEVOILE>1</GAMMACHARGEMENTTETEVOILE>"
         "<GAMMACHARGEMENTTETEVOIL>1</GAMMACHARGEMENTTETEVOIL></COMBINAISON></ELS></PONDERATION>",
         "GAMMACHARGEMENTTETEVOIL", "GAMMACHARGEMENTTETEVOILE", true, "ELS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sections);
        int ierr = -1;
        load_text(std::string("<affaire>") + c.sections + "</affaire>", ierr);
        EXPECT_EQ(ierr, 0);
        ASSERT_EQ(M_ERR_ELEMENTS_INCONNUS().size(), 1u);
        const M_ERR_ELEMENT_INCONNU& u = M_ERR_ELEMENTS_INCONNUS().front();
        EXPECT_EQ(u.element, c.unknown);
        EXPECT_EQ(u.proche, c.misspelt);
        EXPECT_EQ(u.copie, c.copie);
        EXPECT_EQ(u.grand_parent, c.grand_parent);
    }
}

// The shipped examples and the data files of the tests hold no element that
// the loader does not know.
TEST_F(WholeFile, ShippedAndTestDataFilesHoldNoUnknownElement) {
    int checked = 0;
    for (const char* root : {KOB_EXAMPLES_DIR, KOB_TESTS_DIR}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".kob") continue;
            XML_FILE f;
            int ierr = 0;
            UTIL_XML_LIRE_FICHIER(entry.path().string(), f, ierr);
            if (ierr != 0) continue;  // a keyword data file
            SCOPED_TRACE(entry.path().string());
            AFFAIRE a;
            CHARGER_AFFAIRE(f, "affaire", a, std::nullopt, &ierr);
            EXPECT_EQ(ierr, 0);
            EXPECT_EQ(unknown_elements(), Unknown{});
            ++checked;
        }
    }
    EXPECT_GE(checked, 16);
}
