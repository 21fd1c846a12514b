#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "m_accueil.h"
#include "m_administratif.h"
#include "m_chargements.h"
#include "m_editionresultats.h"
#include "m_justification.h"
#include "m_kob.h"
#include "m_materiaux.h"
#include "m_parametresavances.h"
#include "m_ponderation.h"
#include "m_seisme.h"
#include "m_sols.h"
#include "valeur_vide.h"
#include "xml_fixture.h"

using namespace kob;
using kob::test_support::XmlTest;

namespace {

const std::string no_word(100, '\0');

class Sections : public XmlTest {
protected:
    // Loads the element NAME written inside a parent element with LOADER.
    template <class T>
    T load(const std::string& xml, std::string_view name,
           void (*loader)(const XML_FILE&, std::string_view, T&, std::optional<int>, int*), int& ierr) {
        M_ERR_RESET_ETAT();
        const XML_FILE f = in_parent(xml);
        T record{};
        ierr = 0;
        loader(f, name, record, std::nullopt, &ierr);
        return record;
    }
    template <class T>
    T load_ok(const std::string& xml, std::string_view name,
              void (*loader)(const XML_FILE&, std::string_view, T&, std::optional<int>, int*)) {
        int ierr = 0;
        T record = load(xml, name, loader, ierr);
        EXPECT_EQ(ierr, 0) << xml;
        return record;
    }
};

}  // namespace

TEST_F(Sections, EveryEnumerationAcceptsItsWordsOnly) {
    struct enumeration {
        const char* element;
        std::vector<std::string> words;
        std::function<bool(const XML_FILE&, std::string&, int*)> load;  // true when present
    };
    auto via = [](auto loader, auto record) {
        return [loader, record](const XML_FILE& f, std::string& value, int* ierr) mutable {
            loader(f, "E", record, std::nullopt, ierr);
            value = record.VALEUR;
            return !record.ABSENT;
        };
    };
    const enumeration cases[] = {
        {"TYPEPROGRAMME", {"KOB_TE", "KOB_POIDS"}, via(CHARGER_TYPEPROGRAMME, TYPEPROGRAMME{})},
        {"SYSTEMEUNITE", {"METRE_KILONEWTON", "METRE_TONNE"}, via(CHARGER_SYSTEMEUNITE, SYSTEMEUNITE{})},
        {"SITUATIONCALCUL", {"SOL_DRAINE", "SOL_NON_DRAINE"}, via(CHARGER_SITUATIONCALCUL, SITUATIONCALCUL{})},
        {"OPTIMISATION",
         {"AUCUNE", "SEMELLE", "PATIN", "TALON", "BASE", "FRUIT"},
         via(CHARGER_OPTIMISATION, OPTIMISATION{})},
        {"REGLEMENT", {"EUROCODES", "FRANCAIS"}, via(CHARGER_REGLEMENT, REGLEMENT{})},
        {"TYPESOLFONDATION",
         {"SOL_FROTTANT", "SOL_COHERENT", "SOL_COHERENT_FROTTANT"},
         via(CHARGER_TYPESOLFONDATION, TYPESOLFONDATION{})},
        {"TYPEFONDATION", {"FOND_COULEE_PLACE", "FOND_PREFA"}, via(CHARGER_TYPEFONDATION, TYPEFONDATION{})},
        {"TYPECHARGEMENT", {"VARIABLE", "PERMANENT"}, via(CHARGER_TYPECHARGEMENT, TYPECHARGEMENT{})},
        {"TYPECOMBINAISON",
         {"CARACTERISTIQUE", "FREQUENTE", "QUASI-PERMANENT", "FONDAMENTALE", "ACCIDENTELLE"},
         via(CHARGER_TYPECOMBINAISON, TYPECOMBINAISON{})},
    };
    for (const auto& c : cases) {
        for (const auto& word : c.words) {
            M_ERR_RESET_ETAT();
            std::string value;
            int ierr = 0;
            EXPECT_TRUE(c.load(in_parent("<E>  " + word + "  </E>"), value, &ierr)) << word;
            EXPECT_EQ(ierr, 0) << word;
            EXPECT_EQ(value, word);
        }
        // Lower case, a longer word, a word of another list, a blank text.
        const std::string refused[] = {c.words[0] + "S", "QUASI_PERMANENT", "PERSONNALISE", "METRE_KN", "  "};
        std::string lower = c.words[1];
        for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        for (const auto& word : {lower, refused[0], refused[1], refused[2], refused[3], refused[4]}) {
            M_ERR_RESET_ETAT();
            std::string value;
            int ierr = 0;
            testing::internal::CaptureStdout();
            EXPECT_FALSE(c.load(in_parent("<E>" + word + "</E>"), value, &ierr)) << c.element << " " << word;
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // recorded silently
            EXPECT_EQ(ierr, 11030) << c.element << " " << word;
            EXPECT_EQ(value, no_word);
        }
    }
}

TEST_F(Sections, Accueil) {
    int ierr = 0;
    ACCUEIL a = load("<ACCUEIL/>", "ACCUEIL", CHARGER_ACCUEIL, ierr);
    EXPECT_FALSE(a.ABSENT);
    EXPECT_TRUE(a.TYPEPROGRAMME.ABSENT);
    EXPECT_EQ(a.REGLEMENT.VALEUR, no_word);

    a = load("<X/>", "ACCUEIL", CHARGER_ACCUEIL, ierr);
    EXPECT_TRUE(a.ABSENT);
    EXPECT_TRUE(a.OPTIMISATION.ABSENT);

    // Line breaks after the start tag do not count; one before the end tag is
    // a blank, trimmed with the others.
    a = load_ok("<ACCUEIL><TYPEPROGRAMME>\nKOB_POIDS\n</TYPEPROGRAMME><OPTIMISATION>BASE</OPTIMISATION>"
                "<TYPEPROGRAMME>faux</TYPEPROGRAMME></ACCUEIL>",
                "ACCUEIL", CHARGER_ACCUEIL);
    EXPECT_EQ(a.TYPEPROGRAMME.VALEUR, "KOB_POIDS");  // the second one is never looked at
    EXPECT_EQ(a.OPTIMISATION.VALEUR, "BASE");

    a = load("<ACCUEIL><REGLEMENT>EUROCODES</REGLEMENT><SITUATIONCALCUL>SOL_DRAINE</SITUATIONCALCUL>"
             "<SYSTEMEUNITE>METRE KILONEWTON</SYSTEMEUNITE><TYPEPROGRAMME>KOB_TE</TYPEPROGRAMME></ACCUEIL>",
             "ACCUEIL", CHARGER_ACCUEIL, ierr);
    EXPECT_EQ(ierr, 11030);
    EXPECT_EQ(a.TYPEPROGRAMME.VALEUR, "KOB_TE");  // read before the refused word
    EXPECT_TRUE(a.SYSTEMEUNITE.ABSENT);
    EXPECT_TRUE(a.SITUATIONCALCUL.ABSENT);  // not read after it
    EXPECT_TRUE(a.REGLEMENT.ABSENT);

    // A word longer than 100 characters: the text reader's error is the one.
    a = load("<ACCUEIL><TYPEPROGRAMME>KOB_TE" + std::string(95, ' ') + "</TYPEPROGRAMME></ACCUEIL>", "ACCUEIL",
             CHARGER_ACCUEIL, ierr);
    EXPECT_EQ(ierr, 11040);
    EXPECT_TRUE(a.TYPEPROGRAMME.ABSENT);
}

TEST_F(Sections, Administratif) {
    ADMINISTRATIF a = load_ok("<ADMINISTRATIF><PROGRAMME><DATE> 14/05/2024 </DATE></PROGRAMME></ADMINISTRATIF>",
                              "ADMINISTRATIF", CHARGER_ADMINISTRATIF);
    EXPECT_FALSE(a.PROGRAMME.ABSENT);
    EXPECT_EQ(a.PROGRAMME.DATE, "14/05/2024");
    EXPECT_EQ(a.PROGRAMME.VERSION, "");
    EXPECT_TRUE(a.PROJET.ABSENT);

    int ierr = 0;
    testing::internal::CaptureStdout();
    a = load("<ADMINISTRATIF><PROJET><TITRE>" + std::string(501, 't') +
                 "</TITRE><MAITREOEUVRE>M</MAITREOEUVRE></PROJET></ADMINISTRATIF>",
             "ADMINISTRATIF", CHARGER_ADMINISTRATIF, ierr);
    // Named by the load's caller with its length and the capacity.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(ierr, 11040);
    ASSERT_TRUE(M_ERR_MOT_REFUSE_NOTE().has_value());
    EXPECT_EQ(M_ERR_MOT_REFUSE_NOTE()->element, "TITRE");
    EXPECT_EQ(M_ERR_MOT_REFUSE_NOTE()->precision, "501 > 500");
    EXPECT_EQ(a.PROJET.MAITREOEUVRE, "");
}

TEST_F(Sections, Kob) {
    const std::string xml =
        "<KOB><HAUTEUR>99</HAUTEUR>"
        "<VOILE><EPAISSEUR><BAS>0.35</BAS><HAUTEUR>88</HAUTEUR></EPAISSEUR><HAUTEUR>-4</HAUTEUR>"
        "<HAUTEUR>77</HAUTEUR><LONGUEUR>66</LONGUEUR></VOILE>"
        "<VOILE><HAUTEUR>55</HAUTEUR></VOILE>"
        "<SEMELLE><HAUTEUR><SOUSVOILE>0.5</SOUSVOILE></HAUTEUR></SEMELLE>"
        "<POINTINTERMEDIAIRE><LARGEUR>1.2</LARGEUR><HAUTEUR>0.3</HAUTEUR></POINTINTERMEDIAIRE>"
        "<BECHE><HAUTEUR>0</HAUTEUR><LARGEUR>0</LARGEUR></BECHE>"
        "<SECTIONSCALCUL><ORDONNEE>1.5</ORDONNEE><ORDONNEE>0.5</ORDONNEE><X/><ORDONNEE>1.5</ORDONNEE>"
        "</SECTIONSCALCUL></KOB>";
    KOB k = load_ok(xml, "KOB", CHARGER_KOB);
    EXPECT_FALSE(k.VOILE.ABSENT);
    EXPECT_EQ(k.VOILE.HAUTEUR, -4.0);  // its own first child, no range check
    EXPECT_EQ(k.VOILE.LONGUEURPLOT, VALEUR_VIDE);
    EXPECT_EQ(k.VOILE.FRUITAVANT, VALEUR_VIDE);
    EXPECT_FALSE(k.VOILE.EPAISSEUR.ABSENT);
    EXPECT_EQ(k.VOILE.EPAISSEUR.BAS, 0.35);
    EXPECT_EQ(k.VOILE.EPAISSEUR.HAUT, VALEUR_VIDE);
    EXPECT_TRUE(k.SEMELLE.LONGUEUR.ABSENT);
    EXPECT_EQ(k.SEMELLE.HAUTEUR.SOUSVOILE, 0.5);
    EXPECT_EQ(k.SEMELLE.HAUTEUR.AVANTPATIN, VALEUR_VIDE);
    EXPECT_FALSE(k.BECHE.ABSENT);
    EXPECT_EQ(k.BECHE.HAUTEUR, 0.0);
    EXPECT_EQ(k.POINTINTERMEDIAIRE.HAUTEUR, 0.3);
    EXPECT_EQ(k.POINTINTERMEDIAIRE.LARGEUR, 1.2);
    EXPECT_EQ(k.SECTIONSCALCUL.ORDONNEE, (std::vector<double>{1.5, 0.5, 1.5}));

    // A record handed again loses its array.
    int ierr = 0;
    const XML_FILE f = in_parent("<KOB><SECTIONSCALCUL/></KOB>");
    CHARGER_KOB(f, "KOB", k, std::nullopt, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_FALSE(k.SECTIONSCALCUL.ABSENT);
    EXPECT_FALSE(k.SECTIONSCALCUL.ORDONNEE.has_value());
    EXPECT_TRUE(k.VOILE.ABSENT);

    // An error in VOILE ends the section: later groups keep their defaults.
    k = load("<KOB><SEMELLE><LONGUEUR><PATIN>1</PATIN></LONGUEUR></SEMELLE>"
             "<VOILE><HAUTEUR>3</HAUTEUR><FRUITAVANT/></VOILE></KOB>",
             "KOB", CHARGER_KOB, ierr);
    EXPECT_EQ(ierr, 11050);
    EXPECT_EQ(k.VOILE.HAUTEUR, 3.0);
    EXPECT_TRUE(k.SEMELLE.ABSENT);
}

TEST_F(Sections, Sols) {
    SOLS s = load_ok(
        "<SOLS><COTEEAU><AMONT>2.5</AMONT></COTEEAU><COTETERRE><AVAL>1</AVAL></COTETERRE>"
        "<COTETERRE><AVAL>9</AVAL><AMONT>9</AMONT></COTETERRE>"
        "<GEOMETRIEREMBLAIAMONT><SEGMENTREMBLAI><LONGUEUR>2</LONGUEUR><HAUTEUR>1</HAUTEUR></SEGMENTREMBLAI>"
        "<SEGMENTREMBLAI><LONGUEUR>3</LONGUEUR></SEGMENTREMBLAI>"
        "<SEGMENTREMBLAI><HAUTEUR>-1</HAUTEUR><LONGUEUR>4</LONGUEUR></SEGMENTREMBLAI></GEOMETRIEREMBLAIAMONT>"
        "<CARAFONDATION><TYPESOLFONDATION> SOL_COHERENT </TYPESOLFONDATION></CARAFONDATION>"
        "<CARAREMBLAI><PHI>30</PHI></CARAREMBLAI></SOLS>",
        "SOLS", CHARGER_SOLS);
    EXPECT_EQ(s.COTEEAU.AMONT, 2.5);
    EXPECT_EQ(s.COTEEAU.AVAL, VALEUR_VIDE);
    EXPECT_EQ(s.COTETERRE.AVAL, 1.0);
    EXPECT_EQ(s.COTETERRE.AMONT, VALEUR_VIDE);  // the second COTETERRE is ignored
    const auto& segments = s.GEOMETRIEREMBLAIAMONT.SEGMENTREMBLAI;
    ASSERT_TRUE(segments.has_value());
    ASSERT_EQ(segments->size(), 3u);
    EXPECT_EQ((*segments)[0].HAUTEUR, 1.0);
    EXPECT_FALSE((*segments)[1].ABSENT);
    EXPECT_EQ((*segments)[1].LONGUEUR, 3.0);
    EXPECT_EQ((*segments)[1].HAUTEUR, VALEUR_VIDE);
    EXPECT_EQ((*segments)[2].HAUTEUR, -1.0);
    EXPECT_EQ(s.CARAFONDATION.TYPESOLFONDATION.VALEUR, "SOL_COHERENT");
    EXPECT_TRUE(s.CARAFONDATION.TYPEFONDATION.ABSENT);
    EXPECT_TRUE(s.CARAREMBLAIS.ABSENT);  // "CARAREMBLAI" is not the element's name

    s = load_ok("<SOLS><GEOMETRIEREMBLAIAMONT/></SOLS>", "SOLS", CHARGER_SOLS);
    EXPECT_FALSE(s.GEOMETRIEREMBLAIAMONT.ABSENT);
    EXPECT_FALSE(s.GEOMETRIEREMBLAIAMONT.SEGMENTREMBLAI.has_value());

    int ierr = 0;
    s = load("<SOLS><CARAFONDATION><PHI>30</PHI><TYPESOLFONDATION>sol_coherent</TYPESOLFONDATION>"
             "</CARAFONDATION><CARAREMBLAIS><PHI>30</PHI></CARAREMBLAIS></SOLS>",
             "SOLS", CHARGER_SOLS, ierr);
    EXPECT_EQ(ierr, 11030);
    EXPECT_EQ(s.CARAFONDATION.PHI, VALEUR_VIDE);
    EXPECT_TRUE(s.CARAREMBLAIS.ABSENT);
}

TEST_F(Sections, Chargements) {
    CHARGEMENTS c = load_ok(
        "<CHARGEMENTS>"
        "<REMBLAIAMONT><NUMERO>5</NUMERO><TYPECHARGEMENT>PERMANENT</TYPECHARGEMENT>"
        "<SURCHARGE><NUMERO>1</NUMERO><DENSITE>10</DENSITE></SURCHARGE><SURCHARGE><NUMERO>-1</NUMERO></SURCHARGE>"
        "</REMBLAIAMONT>"
        "<TETEVOILE><MOMENT>3</MOMENT><TITRECHARGEMENT> Tête </TITRECHARGEMENT></TETEVOILE>"
        "<REMBLAIAMONT><NUMERO>2</NUMERO><SURCHARGE/><SURCHARGE/><SURCHARGE><NUMERO>0</NUMERO></SURCHARGE>"
        "</REMBLAIAMONT>"
        "<REMBLAIAMONT><SURCHARGE><NUMERO>8</NUMERO></SURCHARGE></REMBLAIAMONT>"
        "<REMBLAIAMONT/></CHARGEMENTS>",
        "CHARGEMENTS", CHARGER_CHARGEMENTS);
    ASSERT_TRUE(c.REMBLAIAMONT.has_value());
    const auto& loadings = *c.REMBLAIAMONT;
    ASSERT_EQ(loadings.size(), 4u);
    EXPECT_EQ(loadings[0].NUMERO, 5);
    EXPECT_EQ(loadings[1].NUMERO, 2);
    EXPECT_EQ(loadings[2].NUMERO, ENTIER_VIDE);  // its surcharge's number is not its own
    EXPECT_EQ(loadings[0].TYPECHARGEMENT.VALEUR, "PERMANENT");
    EXPECT_TRUE(loadings[1].TYPECHARGEMENT.ABSENT);
    ASSERT_EQ(loadings[0].SURCHARGE->size(), 2u);
    EXPECT_EQ((*loadings[0].SURCHARGE)[0].DENSITE, 10.0);
    EXPECT_EQ((*loadings[0].SURCHARGE)[1].NUMERO, -1);
    ASSERT_EQ(loadings[1].SURCHARGE->size(), 3u);
    EXPECT_EQ((*loadings[1].SURCHARGE)[2].NUMERO, 0);
    EXPECT_FALSE(loadings[3].SURCHARGE.has_value());
    EXPECT_TRUE(c.REMBLAIAVAL.ABSENT);
    EXPECT_EQ(c.REMBLAIAVAL.DENSITE, VALEUR_VIDE);
    ASSERT_EQ(c.TETEVOILE->size(), 1u);
    EXPECT_EQ((*c.TETEVOILE)[0].TITRECHARGEMENT, "T\xEAte");
    EXPECT_TRUE((*c.TETEVOILE)[0].TYPECHARGEMENT.ABSENT);
    EXPECT_EQ((*c.TETEVOILE)[0].TYPECHARGEMENT.VALEUR, no_word);

    // A failure in the second surcharge of the first loading stops everything after it.
    int ierr = 0;
    c = load("<CHARGEMENTS><REMBLAIAMONT><SURCHARGE><DENSITE>1</DENSITE></SURCHARGE>"
             "<SURCHARGE><ABSCISSEDEBUT>2</ABSCISSEDEBUT><ABSCISSEFIN>x</ABSCISSEFIN><DENSITE>3</DENSITE></SURCHARGE>"
             "<SURCHARGE><DENSITE>4</DENSITE></SURCHARGE></REMBLAIAMONT>"
             "<REMBLAIAMONT><NUMERO>2</NUMERO></REMBLAIAMONT><REMBLAIAVAL><DENSITE>5</DENSITE></REMBLAIAVAL>"
             "<TETEVOILE/></CHARGEMENTS>",
             "CHARGEMENTS", CHARGER_CHARGEMENTS, ierr);
    EXPECT_EQ(ierr, 11050);
    const auto& first = (*c.REMBLAIAMONT)[0];
    EXPECT_EQ((*first.SURCHARGE)[1].ABSCISSEDEBUT, 2.0);
    EXPECT_EQ((*first.SURCHARGE)[1].DENSITE, VALEUR_VIDE);
    EXPECT_TRUE((*first.SURCHARGE)[2].ABSENT);
    EXPECT_TRUE((*c.REMBLAIAMONT)[1].ABSENT);
    EXPECT_TRUE(c.REMBLAIAVAL.ABSENT);
    EXPECT_FALSE(c.TETEVOILE.has_value());
}

TEST_F(Sections, Ponderation) {
    PONDERATION p = load_ok("<PONDERATION><ISPERSONNALISE>true</ISPERSONNALISE></PONDERATION>", "PONDERATION",
                            CHARGER_PONDERATION);
    EXPECT_TRUE(p.ISPERSONNALISE);
    EXPECT_TRUE(p.ELS.ABSENT);
    EXPECT_FALSE(p.ELS.COMBINAISON.has_value());

    p = load_ok(
        "<PONDERATION><ELUSISMIQUE/><ELS/>"
        "<ELU><COMBINAISON><GAMMACHARGEMENTTETEVOILE>1.5</GAMMACHARGEMENTTETEVOILE><NUMERO>5</NUMERO>"
        "<TYPECOMBINAISON> FREQUENTE </TYPECOMBINAISON><GAMMACHARGEMENTTETEVOILE>0</GAMMACHARGEMENTTETEVOILE>"
        "<X><GAMMAEAU>1</GAMMAEAU></X></COMBINAISON>"
        "<G><COMBINAISON><NUMERO>7</NUMERO></COMBINAISON></G>"
        "<COMBINAISON><NUMERO>2</NUMERO><GAMMACHARGEMENTREMBLAIAMONT>1.35</GAMMACHARGEMENTREMBLAIAMONT>"
        "</COMBINAISON></ELU>"
        "<REGLEMENT>FRANCAIS</REGLEMENT></PONDERATION>",
        "PONDERATION", CHARGER_PONDERATION);
    EXPECT_EQ(p.REGLEMENT.VALEUR, "FRANCAIS");
    EXPECT_FALSE(p.ISPERSONNALISE);
    EXPECT_FALSE(p.ELS.ABSENT);
    EXPECT_FALSE(p.ELS.COMBINAISON.has_value());
    EXPECT_FALSE(p.ELUSISMIQUE.ABSENT);
    ASSERT_EQ(p.ELU.COMBINAISON->size(), 2u);
    const auto& first = (*p.ELU.COMBINAISON)[0];
    EXPECT_EQ(first.NUMERO, 5);
    EXPECT_EQ(first.TYPECOMBINAISON.VALEUR, "FREQUENTE");
    EXPECT_EQ(first.GAMMACHARGEMENTTETEVOILE, (std::vector<double>{1.5, 0.0}));
    EXPECT_FALSE(first.GAMMACHARGEMENTREMBLAIAMONT.has_value());
    EXPECT_EQ(first.GAMMAEAU, VALEUR_VIDE);
    EXPECT_EQ(first.TITRE, "");
    const auto& second = (*p.ELU.COMBINAISON)[1];
    EXPECT_EQ(second.NUMERO, 2);
    EXPECT_EQ(second.GAMMACHARGEMENTREMBLAIAMONT, (std::vector<double>{1.35}));

    int ierr = 0;
    p = load("<PONDERATION><ELS><COMBINAISON><NUMERO>1</NUMERO></COMBINAISON>"
             "<COMBINAISON><NUMERO>2</NUMERO><GAMMAEAU></GAMMAEAU></COMBINAISON></ELS>"
             "<ELU><COMBINAISON/></ELU><ISPERSONNALISE>true</ISPERSONNALISE></PONDERATION>",
             "PONDERATION", CHARGER_PONDERATION, ierr);
    EXPECT_EQ(ierr, 11050);
    EXPECT_EQ((*p.ELS.COMBINAISON)[0].NUMERO, 1);
    EXPECT_EQ((*p.ELS.COMBINAISON)[1].NUMERO, 2);
    EXPECT_TRUE(p.ELU.ABSENT);
    EXPECT_FALSE(p.ISPERSONNALISE);
}

TEST_F(Sections, Materiaux) {
    MATERIAUX m = load_ok(
        "<MATERIAUX><FCK>1</FCK><ACIERPASSIF><OUVERTUREFISSURE>0.3</OUVERTUREFISSURE><FYK>500</FYK></ACIERPASSIF>"
        "<BETON><FCK>-25</FCK><FCK>pas un nombre</FCK></BETON></MATERIAUX>",
        "MATERIAUX", CHARGER_MATERIAUX);
    EXPECT_EQ(m.BETON.FCK, -25.0);
    EXPECT_EQ(m.BETON.POIDSVOLUMIQUE, VALEUR_VIDE);
    EXPECT_EQ(m.ACIERPASSIF.FYK, 500.0);
    EXPECT_EQ(m.ACIERPASSIF.OUVERTUREFISSURE, 0.3);
    EXPECT_EQ(m.ACIERPASSIF.ENROBAGE, VALEUR_VIDE);

    int ierr = 0;
    m = load("<MATERIAUX><ACIERPASSIF><FYK>500</FYK><ENROBAGE>?</ENROBAGE><DIAMETREARMATURE>0.016</DIAMETREARMATURE>"
             "</ACIERPASSIF></MATERIAUX>",
             "MATERIAUX", CHARGER_MATERIAUX, ierr);
    EXPECT_EQ(ierr, 11050);
    EXPECT_EQ(m.ACIERPASSIF.FYK, 500.0);
    EXPECT_EQ(m.ACIERPASSIF.DIAMETREARMATURE, VALEUR_VIDE);
}

TEST_F(Sections, Justification) {
    JUSTIFICATION j = load_ok(
        "<JUSTIFICATION><GAMMAGLISSEMENTRHELUFOND>1</GAMMAGLISSEMENTRHELUFOND>"
        "<COEFFSECURITEFR><RHORENVERSEMENTELUFOND>12</RHORENVERSEMENTELUFOND></COEFFSECURITEFR></JUSTIFICATION>",
        "JUSTIFICATION", CHARGER_JUSTIFICATION);
    EXPECT_FALSE(j.COEFFSECURITEFR.ABSENT);
    EXPECT_EQ(j.COEFFSECURITEFR.RHORENVERSEMENTELUFOND, 12.0);
    EXPECT_EQ(j.COEFFSECURITEFR.GAMMAPOINCONNEMENTVELSCARA, VALEUR_VIDE);
    EXPECT_TRUE(j.COEFFSECURITEEC.ABSENT);
    EXPECT_EQ(j.COEFFSECURITEEC.GAMMAGLISSEMENTRHELUFOND, VALEUR_VIDE);
    EXPECT_TRUE(j.REGLEMENT.ABSENT);

    int ierr = 0;
    j = load("<JUSTIFICATION><COEFFSECURITEEC><GAMMAEXCENTREMENTELSCARA>2</GAMMAEXCENTREMENTELSCARA>"
             "</COEFFSECURITEEC><REGLEMENT>PERSONNALISE</REGLEMENT></JUSTIFICATION>",
             "JUSTIFICATION", CHARGER_JUSTIFICATION, ierr);
    EXPECT_EQ(ierr, 11030);
    EXPECT_TRUE(j.COEFFSECURITEEC.ABSENT);  // read after REGLEMENT
}

TEST_F(Sections, OutputSeismicAndAdvanced) {
    const EDITIONRESULTATS e =
        load_ok("<EDITIONRESULTATS><SORTIRPAGEGARDE>true</SORTIRPAGEGARDE></EDITIONRESULTATS>", "EDITIONRESULTATS",
                CHARGER_EDITIONRESULTATS);
    EXPECT_FALSE(e.ABSENT);
    EXPECT_TRUE(e.SORTIRPAGEGARDE);
    EXPECT_FALSE(e.SORTIRRAPPELDONNEE);
    EXPECT_FALSE(e.SORTIRRESULTATTHETA);

    int ierr = 0;
    load("<EDITIONRESULTATS><SORTIRRESULTATEAU>TRUE</SORTIRRESULTATEAU></EDITIONRESULTATS>", "EDITIONRESULTATS",
         CHARGER_EDITIONRESULTATS, ierr);
    EXPECT_EQ(ierr, 11060);

    const SEISME s = load_ok("<SEISME><ANNEXE_F>true</ANNEXE_F><ACCELERATIONCALCUL>0</ACCELERATIONCALCUL></SEISME>",
                             "SEISME", CHARGER_SEISME);
    EXPECT_FALSE(s.ABSENT);
    EXPECT_FALSE(s.SEISME);
    EXPECT_TRUE(s.ANNEXE_F);
    EXPECT_EQ(s.ACCELERATIONCALCUL, 0.0);
    EXPECT_EQ(s.N_MAX, VALEUR_VIDE);
    EXPECT_TRUE(load_ok("<SEISME><SEISME>true</SEISME></SEISME>", "SEISME", CHARGER_SEISME).SEISME);

    PARAMETRESAVANCES p = load_ok("<PARAMETRESAVANCES><NOMBREPOINTSCULLMAN>12.0</NOMBREPOINTSCULLMAN>"
                                  "<FLEXIONCOMPOSEE>true</FLEXIONCOMPOSEE></PARAMETRESAVANCES>",
                                  "PARAMETRESAVANCES", CHARGER_PARAMETRESAVANCES);
    EXPECT_EQ(p.NOMBREPOINTSCULLMAN, 12);
    EXPECT_TRUE(p.FLEXIONCOMPOSEE);
    EXPECT_EQ(p.POIDSVOLUMIQUEEAU, VALEUR_VIDE);
    p = load_ok("<PARAMETRESAVANCES/>", "PARAMETRESAVANCES", CHARGER_PARAMETRESAVANCES);
    EXPECT_EQ(p.NOMBREPOINTSCULLMAN, ENTIER_VIDE);
    p = load("<PARAMETRESAVANCES><NOMBREPOINTSCULLMAN/></PARAMETRESAVANCES>", "PARAMETRESAVANCES",
             CHARGER_PARAMETRESAVANCES, ierr);
    EXPECT_EQ(ierr, 11050);
}

TEST_F(Sections, VectorLoadersOfferedForEveryType) {
    const XML_FILE f = in_parent("<BETON><FCK>20</FCK></BETON><X/><BETON><FCK>30</FCK></BETON>"
                                 "<TYPECHARGEMENT>VARIABLE</TYPECHARGEMENT><TYPECHARGEMENT> PERMANENT</TYPECHARGEMENT>");
    TABLEAU<BETON> concretes;
    TABLEAU<TYPECHARGEMENT> kinds;
    TABLEAU<SOLS> none;
    int ierr = 0;
    CHARGER_VECT_BETON(f, "BETON", concretes, &ierr);
    CHARGER_VECT_TYPECHARGEMENT(f, "TYPECHARGEMENT", kinds, &ierr);
    CHARGER_VECT_SOLS(f, "SOLS", none, &ierr);
    EXPECT_EQ(ierr, 0);
    ASSERT_EQ(concretes->size(), 2u);
    EXPECT_EQ((*concretes)[1].FCK, 30.0);
    ASSERT_EQ(kinds->size(), 2u);
    EXPECT_EQ((*kinds)[1].VALEUR, "PERMANENT");
    ASSERT_TRUE(none.has_value());  // a count of 0: an empty array, no error
    EXPECT_TRUE(none->empty());

    BETON second;
    CHARGER_BETON(f, "BETON", second, 2, &ierr);
    EXPECT_EQ(second.FCK, 30.0);
    CHARGER_BETON(f, "BETON", second, 3, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_TRUE(second.ABSENT);
}
