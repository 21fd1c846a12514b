// One wall written twice, as an XML data file and as a keyword data file:
// every keyword reader must give what its XML twin gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dec_lec_lecture.h"
#include "dec_lec_xml_lecture.h"
#include "keyword_fixture.h"

using namespace kob;
using namespace kob::test_support;

namespace {

// T-wall with a key, three backfill segments, two upstream loadings and one
// at the stem head. Two texts hold accented letters, written in UTF-8 in
// both files and handed out as single bytes by both readers.
const char* const t_wall_xml = R"(<affaire>
  <ACCUEIL><TYPEPROGRAMME>KOB_TE</TYPEPROGRAMME><SYSTEMEUNITE>METRE_KILONEWTON</SYSTEMEUNITE>
    <SITUATIONCALCUL>SOL_NON_DRAINE</SITUATIONCALCUL><OPTIMISATION>TALON</OPTIMISATION>
    <REGLEMENT>FRANCAIS</REGLEMENT></ACCUEIL>
  <ADMINISTRATIF>
    <PROGRAMME><VERSION>2.1</VERSION><CALCUL>Mur en T</CALCUL><SUFFIXE>A</SUFFIXE><DATE>14/12/2026</DATE>
      <HEURE>09:30</HEURE></PROGRAMME>
    <UTILISATEUR><SOCIETE>Bureau d'études</SOCIETE><RESPONSABLE>J. Martin</RESPONSABLE></UTILISATEUR>
    <PROJET><TITRE>Quai nord</TITRE><MAITREOEUVRE>Cabinet A</MAITREOEUVRE><MAITREOUVRAGE>Commune B</MAITREOUVRAGE>
    </PROJET>
  </ADMINISTRATIF>
  <KOB>
    <VOILE><HAUTEUR>4.0</HAUTEUR><LONGUEURPLOT>2.5</LONGUEURPLOT>
      <EPAISSEUR><HAUT>0.25</HAUT><BAS>0.35</BAS></EPAISSEUR><FRUITAVANT>2</FRUITAVANT></VOILE>
    <SEMELLE><LONGUEUR><PATIN>0.8</PATIN><TALON>1.8</TALON></LONGUEUR>
      <HAUTEUR><SOUSVOILE>0.5</SOUSVOILE><AVANTPATIN>0.4</AVANTPATIN><ARRIERETALON>0.45</ARRIERETALON></HAUTEUR>
    </SEMELLE>
    <BECHE><HAUTEUR>0.4</HAUTEUR><LARGEUR>0.3</LARGEUR></BECHE>
    <SECTIONSCALCUL><ORDONNEE>1.5</ORDONNEE><ORDONNEE>3</ORDONNEE></SECTIONSCALCUL>
  </KOB>
  <SOLS>
    <COTETERRE><AVAL>1.0</AVAL><AMONT>4.5</AMONT></COTETERRE>
    <COTEEAU><AVAL>0.5</AVAL><AMONT>2.0</AMONT></COTEEAU>
    <GEOMETRIEREMBLAIAMONT>
      <SEGMENTREMBLAI><LONGUEUR>2</LONGUEUR><HAUTEUR>1</HAUTEUR></SEGMENTREMBLAI>
      <SEGMENTREMBLAI><LONGUEUR>3</LONGUEUR><HAUTEUR>0.5</HAUTEUR></SEGMENTREMBLAI>
      <SEGMENTREMBLAI><LONGUEUR>10</LONGUEUR><HAUTEUR>0</HAUTEUR></SEGMENTREMBLAI>
    </GEOMETRIEREMBLAIAMONT>
    <CARAFONDATION><TYPESOLFONDATION>SOL_COHERENT_FROTTANT</TYPESOLFONDATION><PHI>35</PHI><COHESION>5</COHESION>
      <COHESION_NON_DRAINEE>40</COHESION_NON_DRAINEE><CONTRAINTERUPTURE>800</CONTRAINTERUPTURE>
      <GAMMA_RD>1.4</GAMMA_RD><GAMMA_FONDATION>20</GAMMA_FONDATION>
      <TAU_CYCLIQUE_NON_DRAINEE>12</TAU_CYCLIQUE_NON_DRAINEE><TYPEFONDATION>FOND_COULEE_PLACE</TYPEFONDATION>
    </CARAFONDATION>
    <CARAREMBLAIS><PHI>30</PHI><GAMMA>20</GAMMA><GAMMAP>10</GAMMAP><GAMMAD>18</GAMMAD><DELTA0>20</DELTA0>
      <COEFFICIENTBUTEE>0.5</COEFFICIENTBUTEE><PERMEABILITE>1E-5</PERMEABILITE></CARAREMBLAIS>
  </SOLS>
  <CHARGEMENTS>
    <REMBLAIAMONT><NUMERO>1</NUMERO><TYPECHARGEMENT>VARIABLE</TYPECHARGEMENT>
      <TITRECHARGEMENT>Exploitation</TITRECHARGEMENT>
      <SURCHARGE><NUMERO>1</NUMERO><ABSCISSEDEBUT>0</ABSCISSEDEBUT><ABSCISSEFIN>10</ABSCISSEFIN>
        <DENSITE>10</DENSITE><INCLINAISON>0</INCLINAISON></SURCHARGE>
      <SURCHARGE><NUMERO>2</NUMERO><ABSCISSEDEBUT>2</ABSCISSEDEBUT><ABSCISSEFIN>4</ABSCISSEFIN>
        <DENSITE>25</DENSITE><INCLINAISON>5</INCLINAISON></SURCHARGE>
    </REMBLAIAMONT>
    <REMBLAIAMONT><NUMERO>3</NUMERO><TYPECHARGEMENT>PERMANENT</TYPECHARGEMENT>
      <TITRECHARGEMENT>Dépôt</TITRECHARGEMENT>
      <SURCHARGE><NUMERO>1</NUMERO><ABSCISSEDEBUT>1</ABSCISSEDEBUT><ABSCISSEFIN>6</ABSCISSEFIN>
        <DENSITE>15</DENSITE><INCLINAISON>-3</INCLINAISON></SURCHARGE>
    </REMBLAIAMONT>
    <REMBLAIAVAL><DENSITE>5</DENSITE></REMBLAIAVAL>
    <TETEVOILE><NUMERO>2</NUMERO><TYPECHARGEMENT>PERMANENT</TYPECHARGEMENT><TITRECHARGEMENT>Garde-corps</TITRECHARGEMENT>
      <MOMENT>2</MOMENT><FORCEVERTICALE>5</FORCEVERTICALE><FORCEHORIZONTALE>1</FORCEHORIZONTALE>
      <TANGENTEDIFFUSION>0.5</TANGENTEDIFFUSION></TETEVOILE>
  </CHARGEMENTS>
</affaire>
)";

const char* const t_wall_keywords =
    "# Mur en T\n"
    "BLOC PROGRAMME KOB_TE\n"
    "  VERSION \"2.1\" CALCUL \"Mur en T\"\n"
    "  SUFFIXE \"A\" DATE \"14/12/2026\" HEURE \"09:30\"\n"
    "FIN\n"
    "BLOC UTILISATEUR\n"
    "  SOCIETE \"Bureau d'études\"\n"
    "  RESPONSABLE \"J. Martin\"\n"
    "FIN\n"
    "BLOC PROJET \"Quai nord\"\n"
    "  MAITREOEUVRE \"Cabinet A\" MAITREOUVRAGE \"Commune B\"\n"
    "FIN\n"
    "BLOC SYSTEMEUNITE METRE_KN\nFIN\n"
    "BLOC SITUATIONCALCUL SOL_NON_DRAINE\nFIN\n"
    "BLOC OPTIMISATION TALON\nFIN\n"
    "BLOC VERIFICATION FRANCAIS\nFIN\n"
    "BLOC VOILE\n"
    "  HAUTEUR 4.0 LONGUEURPLOT 2.5\n"
    "  EPAISSEUR HAUT 0.25 BAS 0.35\n"
    "  FRUITAVANT 2\n"
    "FIN\n"
    "BLOC SEMELLE\n"
    "  LONGUEUR PATIN 0.8 TALON 1.8\n"
    "  HAUTEUR SOUSVOILE 0.5 AVANTPATIN 0.4 ARRIERETALON 0.45\n"
    "FIN\n"
    "BLOC BECHE\n  HAUTEUR 0.4\n  LARGEUR 0.3\nFIN\n"
    "BLOC SECTIONSCALCUL\n  ORDONNEE 1.5\n  ORDONNEE 3\nFIN\n"
    "BLOC COTETERRE\n  AVAL 1.0 AMONT 4.5\nFIN\n"
    "BLOC COTEEAU\n  AMONT 2.0\n  AVAL 0.5\nFIN\n"
    "BLOC GEOMETRIEREMBLAIAMONT\n"
    "  LONGUEUR 2 HAUTEUR 1\n"
    "  LONGUEUR 3 HAUTEUR 0.5\n"
    "  HAUTEUR 0 LONGUEUR 10\n"
    "FIN\n"
    "BLOC TYPESOLFONDATION SOL_COHERENT_FROTTANT FOND_COULEE_PLACE\n"
    "  PHI_FONDATION 35 COHESION 5 COHESION_NON_DRAINEE 40\n"
    "  CONTRAINTERUPTURE 800 GAMMA_RD 1.4 GAMMA_FONDATION 20\n"
    "  TAU_CYCLIQUE_NON_DRAINEE 12\n"
    "FIN\n"
    "BLOC CARAREMBLAIS\n"
    "  PHI_REMBLAIS 30\n  GAMMA 20 GAMMAP 10 GAMMAD 18\n  DELTA0 20\n"
    "  COEFFICIENTBUTEE 0.5 PERMEABILITE 1E-5\n"
    "FIN\n"
    "BLOC CHG_REMBLAI_AMONT 1 VARIABLE \"Exploitation\"\n"
    "  SURCHARGE 1 ABSCISSEDEBUT 0 ABSCISSEFIN 10 DENSITE 10 INCLINAISON 0\n"
    "  SURCHARGE 2 ABSCISSEDEBUT 2 ABSCISSEFIN 4 DENSITE 25 INCLINAISON 5\n"
    "FIN\n"
    "BLOC CHG_REMBLAI_AMONT 3 PERMANENT \"Dépôt\"\n"
    "  SURCHARGE 1 ABSCISSEDEBUT 1 ABSCISSEFIN 6 DENSITE 15 INCLINAISON -3\n"
    "FIN\n"
    "BLOC CHG_REMBLAI_AVAL\n  DENSITE 5\nFIN\n"
    "BLOC CHG_TETE_VOILE 2 PERMANENT \"Garde-corps\"\n"
    "  MOMENT 2 FORCEVERTICALE 5\n  FORCEHORIZONTALE 1 TANGENTEDIFFUSION 0.5\n"
    "FIN\n";

// Gravity wall with an intermediate point, tonnes.
const char* const gravity_wall_xml = R"(<affaire>
  <ACCUEIL><TYPEPROGRAMME>KOB_POIDS</TYPEPROGRAMME><SYSTEMEUNITE>METRE_TONNE</SYSTEMEUNITE>
    <OPTIMISATION>FRUIT</OPTIMISATION></ACCUEIL>
  <KOB>
    <VOILE><HAUTEUR>3.2</HAUTEUR><LONGUEURPLOT>5</LONGUEURPLOT>
      <EPAISSEUR><HAUT>0.6</HAUT><BAS>1.8</BAS></EPAISSEUR><FRUITAVANT>10</FRUITAVANT>
      <DENIVELEARRIERE>0.15</DENIVELEARRIERE></VOILE>
    <POINTINTERMEDIAIRE><HAUTEUR>0.1</HAUTEUR><LARGEUR>0.9</LARGEUR></POINTINTERMEDIAIRE>
    <SECTIONSCALCUL><ORDONNEE>1.6</ORDONNEE></SECTIONSCALCUL>
  </KOB>
  <SOLS>
    <COTETERRE><AVAL>0.6</AVAL><AMONT>3.2</AMONT></COTETERRE>
    <COTEEAU><AVAL>0.2</AVAL><AMONT>1.4</AMONT></COTEEAU>
    <GEOMETRIEREMBLAIAMONT>
      <SEGMENTREMBLAI><LONGUEUR>2.0</LONGUEUR><HAUTEUR>0.5</HAUTEUR></SEGMENTREMBLAI>
      <SEGMENTREMBLAI><LONGUEUR>1.0</LONGUEUR><HAUTEUR>-0.2</HAUTEUR></SEGMENTREMBLAI>
      <SEGMENTREMBLAI><LONGUEUR>8.0</LONGUEUR><HAUTEUR>0</HAUTEUR></SEGMENTREMBLAI>
    </GEOMETRIEREMBLAIAMONT>
    <CARAFONDATION><PHI>28</PHI><CONTRAINTERUPTURE>45</CONTRAINTERUPTURE><GAMMA_RD>1.4</GAMMA_RD>
      <GAMMA_FONDATION>2.0</GAMMA_FONDATION></CARAFONDATION>
    <CARAREMBLAIS><PHI>32</PHI><GAMMA>1.9</GAMMA><GAMMAP>1.0</GAMMAP><GAMMAD>1.7</GAMMAD><DELTA0>21.33</DELTA0>
    </CARAREMBLAIS>
  </SOLS>
</affaire>
)";

const char* const gravity_wall_keywords =
    "BLOC PROGRAMME KOB_POIDS\nFIN\n"
    "BLOC SYSTEMEUNITE METRE_T\nFIN\n"
    "BLOC OPTIMISATION FRUIT\nFIN\n"
    "BLOC VOILE\n"
    "  HAUTEUR 3.2 LONGUEURPLOT 5\n"
    "  EPAISSEUR HAUT 0.6\n  EPAISSEUR BAS 1.8\n"
    "  FRUITAVANT 10 DENIVELEARRIERE 0.15\n"
    "FIN\n"
    "BLOC POINTINTERMEDIAIRE\n  LARGEUR 0.9\n  HAUTEUR 0.1\nFIN\n"
    "BLOC SECTIONSCALCUL\n  ORDONNEE 1.6\nFIN\n"
    "BLOC COTETERRE\n  AVAL 0.6 AMONT 3.2\nFIN\n"
    "BLOC COTEEAU\n  AVAL 0.2 AMONT 1.4\nFIN\n"
    "BLOC GEOMETRIEREMBLAIAMONT\n"
    "  LONGUEUR 2.0 HAUTEUR 0.5\n  LONGUEUR 1.0 HAUTEUR -0.2\n  LONGUEUR 8.0 HAUTEUR 0\n"
    "FIN\n"
    "BLOC TYPESOLFONDATION\n  PHI_FONDATION 28 CONTRAINTERUPTURE 45\n  GAMMA_RD 1.4 GAMMA_FONDATION 2.0\nFIN\n"
    "BLOC CARAREMBLAIS\n  PHI_REMBLAIS 32\n  GAMMA 1.9 GAMMAP 1.0 GAMMAD 1.7 DELTA0 21.33\nFIN\n";

enum wall { t_wall = 1, gravity_wall = 2, both_walls = 3 };

struct twin_case {
    std::string name;
    std::function<std::string()> keyword;
    std::function<std::string()> xml;
    int walls = both_walls;
};

std::vector<twin_case> twin_cases() {
    std::vector<twin_case> cases = {
        {"Programme",
         [] {
             int t = 0;
             std::string v, c, s, d, h;
             DEC_LEC_PROGRAMME(t, v, c, s, d, h);
             return shown_all(t, v, c, s, d, h);
         },
         [] {
             int t = 0;
             std::string v, c, s, d, h;
             DEC_LEC_XML_PROGRAMME(t, v, c, s, d, h);
             return shown_all(t, v, c, s, d, h);
         },
         t_wall},
        {"ProgrammeSeul",
         [] {
             int t = 0;
             DEC_LEC_PROGRAMME_SEUL(t);
             return shown_all(t);
         },
         [] {
             int t = 0;
             DEC_LEC_XML_PROGRAMME_SEUL(t);
             return shown_all(t);
         }},
        {"Utilisateur",
         [] {
             std::string s, r;
             DEC_LEC_UTILISATEUR(s, r);
             return shown_all(s, r);
         },
         [] {
             std::string s, r;
             DEC_LEC_XML_UTILISATEUR(s, r);
             return shown_all(s, r);
         },
         t_wall},
        {"Projet",
         [] {
             std::string t, a, b;
             DEC_LEC_PROJET(t, a, b);
             return shown_all(t, a, b);
         },
         [] {
             std::string t, a, b;
             DEC_LEC_XML_PROJET(t, a, b);
             return shown_all(t, a, b);
         },
         t_wall},
        {"SystemeUnite",
         [] {
             int c = 0;
             DEC_LEC_SYSTEME_UNITE(c);
             return shown_all(c);
         },
         [] {
             int c = 0;
             DEC_LEC_XML_SYSTEME_UNITE(c);
             return shown_all(c);
         }},
        {"Situation",
         [] {
             int c = 0;
             DEC_LEC_SITUATION(c);
             return shown_all(c);
         },
         [] {
             int c = 0;
             DEC_LEC_XML_SITUATION(c);
             return shown_all(c);
         }},
        {"Optimisation",
         [] {
             int c = 0;
             DEC_LEC_OPTIMISATION(c);
             return shown_all(c);
         },
         [] {
             int c = 0;
             DEC_LEC_XML_OPTIMISATION(c);
             return shown_all(c);
         }},
        {"ReglementVerification",
         [] {
             int c = 0;
             DEC_LEC_REGLEMENT_VERIFICATION(c);
             return shown_all(c);
         },
         [] {
             int c = 0;
             DEC_LEC_XML_REGLEMENT_VERIFICATION(c);
             return shown_all(c);
         }},
        {"VoileTWall",
         [] {
             bool p = false;
             double h, l, eh, eb, f;
             DEC_LEC_VOILE_KOB_TE(p, h, l, eh, eb, f);
             return shown_all(p, h, l, eh, eb, f);
         },
         [] {
             bool p = false;
             double h, l, eh, eb, d, f;
             DEC_LEC_XML_VOILE(p, h, l, eh, eb, d, f);
             return shown_all(p, h, l, eh, eb, f);
         },
         t_wall},
        {"VoileGravityWall",
         [] {
             bool p = false;
             double h, l, eh, eb, d, f;
             DEC_LEC_VOILE_KOB_POIDS(p, h, l, eh, eb, d, f);
             return shown_all(p, h, l, eh, eb, d, f);
         },
         [] {
             bool p = false;
             double h, l, eh, eb, d, f;
             DEC_LEC_XML_VOILE(p, h, l, eh, eb, d, f);
             return shown_all(p, h, l, eh, eb, d, f);
         },
         gravity_wall},
        {"Semelle",
         [] {
             bool p = false;
             double a, b, c, d, e;
             DEC_LEC_SEMELLE(p, a, b, c, d, e);
             return shown_all(p, a, b, c, d, e);
         },
         [] {
             bool p = false;
             double a, b, c, d, e;
             DEC_LEC_XML_SEMELLE(p, a, b, c, d, e);
             return shown_all(p, a, b, c, d, e);
         }},
        {"Beche",
         [] {
             bool p = false;
             double h, l;
             DEC_LEC_BECHE(p, h, l);
             return shown_all(p, h, l);
         },
         [] {
             bool p = false;
             double h, l;
             DEC_LEC_XML_BECHE(p, h, l);
             return shown_all(p, h, l);
         }},
        {"PointIntermediaire",
         [] {
             bool p = false;
             double h, l;
             DEC_LEC_POINT_INTERMEDIAIRE(p, h, l);
             return shown_all(p, h, l);
         },
         [] {
             bool p = false;
             double h, l;
             DEC_LEC_XML_POINT_INTERMEDIAIRE(p, h, l);
             return shown_all(p, h, l);
         },
         gravity_wall},
        {"SectionsOfTheData",
         [] {
             int n = 0;
             DEC_LEC_NBRE_SECTIONS_CALCUL(n);
             std::vector<double> ord(static_cast<std::size_t>(n));
             DEC_LEC_SECTIONS_CALCUL(ord);
             int type = 0;
             DEC_LEC_PROGRAMME_SEUL(type);
             const std::size_t fixed = type == code_mot::KOB_TE ? 3 : 1;
             return shown_all(std::vector<double>(ord.begin() + static_cast<long>(fixed), ord.end()));
         },
         [] {
             std::vector<double> ord;
             DEC_LEC_XML_SECTIONS_CALCUL(ord);
             return shown_all(ord);
         }},
        {"CoteTerre",
         [] {
             bool p = false;
             double av, am;
             DEC_LEC_COTE_TERRE(p, av, am);
             return shown_all(av, am);
         },
         [] {
             double av, am;
             DEC_LEC_XML_COTE_TERRE(av, am);
             return shown_all(av, am);
         }},
        {"CoteEau",
         [] {
             bool pav = false, pam = false;
             double av, am;
             DEC_LEC_COTE_EAU(pav, pam, av, am);
             return shown_all(av, am);
         },
         [] {
             double av, am;
             DEC_LEC_XML_COTE_EAU(av, am);
             return shown_all(av, am);
         }},
        {"GeomRemblai",
         [] {
             int n = 0;
             DEC_LEC_NBRE_SEGMENTS_REMBLAI(n);
             std::vector<double> l(static_cast<std::size_t>(n)), h(static_cast<std::size_t>(n));
             DEC_LEC_GEOM_REMBLAI(l, h);
             return shown_all(l, h);
         },
         [] {
             bool p = false;
             std::vector<double> l, h;
             DEC_LEC_XML_GEOM_REMBLAI(p, l, h);
             return shown_all(l, h);
         }},
        {"SolFondation",
         [] {
             int ts, tf;
             double a, b, c, d, e, f, g;
             DEC_LEC_SOL_FONDATION(ts, tf, a, b, c, d, e, f, g);
             return shown_all(ts, tf, a, b, c, d, e, f, g);
         },
         [] {
             int ts, tf;
             double a, b, c, d, e, f, g;
             DEC_LEC_XML_SOL_FONDATION(ts, tf, a, b, c, d, e, f, g);
             return shown_all(ts, tf, a, b, c, d, e, f, g);
         }},
        {"CaraRemblais",
         [] {
             bool p = false;
             double a, b, c, d, e, f, g;
             DEC_LEC_CARA_REMBLAIS(p, a, b, c, d, e, f, g);
             return shown_all(a, b, c, d, e, f, g);
         },
         [] {
             double a, b, c, d, e, f, g;
             DEC_LEC_XML_CARA_REMBLAIS(a, b, c, d, e, f, g);
             return shown_all(a, b, c, d, e, f, g);
         }},
        {"ChargementRemblaiAval",
         [] {
             bool p = false;
             double d;
             DEC_LEC_CHARGEMENT_REMBLAI_AVAL(p, d);
             return shown_all(d);
         },
         [] {
             double d;
             DEC_LEC_XML_CHARGEMENT_REMBLAI_AVAL(d);
             return shown_all(d);
         },
         t_wall},
        {"NombreChargementsRemblaiAmont",
         [] {
             int n = 0;
             DEC_LEC_NBRE_CHARGEMENT_REMBLAI_AMONT(n);
             return shown_all(n);
         },
         [] { return shown_all(DEC_LEC_XML_NBRE_CHARGEMENT_REMBLAI_AMONT()); }, t_wall},
        {"NombreChargementsTeteVoile",
         [] {
             int n = 0;
             DEC_LEC_NBRE_CHARGEMENT_TETE_VOILE(n);
             return shown_all(n);
         },
         [] { return shown_all(DEC_LEC_XML_NBRE_CHARGEMENT_TETE_VOILE()); }, t_wall},
        {"ChargementTeteVoile",
         [] {
             int num = 0, type = 0;
             std::string titre;
             double m, fv, fh, t;
             DEC_LEC_NUM_CHARGEMENT_TETE_VOILE(1, num);
             DEC_LEC_CHARGEMENT_TETE_VOILE(1, type, titre, m, fv, fh, t);
             return shown_all(num, type, titre, m, fv, fh, t);
         },
         [] {
             const TETEVOILE* c = DEC_LEC_XML_CHARGEMENT_TETE_VOILE(1);
             return shown_all(entier_donnees(c->NUMERO), type_chargement(c->TYPECHARGEMENT),
                              texte_donnees(c->TITRECHARGEMENT), c->MOMENT, c->FORCEVERTICALE, c->FORCEHORIZONTALE,
                              c->TANGENTEDIFFUSION);
         },
         t_wall},
    };
    for (int k = 1; k <= 2; ++k) {
        cases.push_back(
            {"ChargementRemblaiAmont" + std::to_string(k),
             [k] {
                 int num = 0, type = 0, m = 0;
                 std::string titre;
                 DEC_LEC_NUM_CHARGEMENT_REMBLAI_AMONT(k, num);
                 DEC_LEC_CHARGEMENT_REMBLAI_AMONT(k, type, titre);
                 DEC_LEC_NBRE_CHARGES(k, m);
                 const auto size = static_cast<std::size_t>(m);
                 std::vector<int> n(size);
                 std::vector<double> xd(size), xf(size), q(size), a(size);
                 DEC_LEC_CHARGE(k, n, xd, xf, q, a);
                 return shown_all(num, type, titre, n, xd, xf, q, a);
             },
             [k] {
                 const REMBLAIAMONT* c = DEC_LEC_XML_CHARGEMENT_REMBLAI_AMONT(k);
                 std::vector<int> n;
                 std::vector<double> xd, xf, q, a;
                 for (const SURCHARGE& s : *c->SURCHARGE) {
                     n.push_back(entier_donnees(s.NUMERO));
                     xd.push_back(s.ABSCISSEDEBUT);
                     xf.push_back(s.ABSCISSEFIN);
                     q.push_back(s.DENSITE);
                     a.push_back(s.INCLINAISON);
                 }
                 return shown_all(entier_donnees(c->NUMERO), type_chargement(c->TYPECHARGEMENT),
                                  texte_donnees(c->TITRECHARGEMENT), n, xd, xf, q, a);
             },
             t_wall});
    }
    return cases;
}

class TwinFiles : public KeywordData {
protected:
    void compare(int which, const char* xml, const char* keywords) {
        load_xml(xml);
        load(keywords);
        for (const twin_case& c : twin_cases()) {
            if ((c.walls & which) == 0) continue;
            SCOPED_TRACE(c.name);
            const std::string from_keywords = c.keyword();
            EXPECT_EQ(run_error(), 0) << KOB_00_ERR_LIGNE();
            EXPECT_EQ(from_keywords, c.xml());
        }
    }
};

TEST_F(TwinFiles, TWallReadsAlikeFromBothFiles) { compare(t_wall, t_wall_xml, t_wall_keywords); }

TEST_F(TwinFiles, GravityWallReadsAlikeFromBothFiles) {
    compare(gravity_wall, gravity_wall_xml, gravity_wall_keywords);
}

// Sanity of the comparison itself: the fixtures carry the values written.
TEST_F(TwinFiles, FixturesHoldTheirValues) {
    load(t_wall_keywords);
    bool p = false;
    double h = 0, l = 0;
    DEC_LEC_BECHE(p, h, l);
    EXPECT_EQ(shown_all(p, h, l), "true 0.4 0.3");
    std::string s, r;
    DEC_LEC_UTILISATEUR(s, r);
    EXPECT_EQ(s, "Bureau d'\xE9tudes");
    std::vector<double> ord(5);
    DEC_LEC_SECTIONS_CALCUL(ord);
    EXPECT_EQ(shown_all(ord), "[0.5 0.25 0.25 1.5 3]");
    EXPECT_EQ(run_error(), 0);
}

// Where the data leaves values out, the two paths part: the keyword readers
// apply defaults that the XML readers leave to the accessors, and the
// reverse. Each difference is pinned here so that a change to either side is
// seen.
TEST_F(TwinFiles, DifferencesWhereValuesAreMissing) {
    load_xml(R"(<affaire><ACCUEIL><TYPEPROGRAMME>KOB_TE</TYPEPROGRAMME></ACCUEIL>
      <SOLS><COTEEAU/></SOLS>
      <CHARGEMENTS><REMBLAIAMONT><NUMERO>1</NUMERO><TITRECHARGEMENT>A</TITRECHARGEMENT>
        <SURCHARGE><NUMERO>1</NUMERO><DENSITE>10</DENSITE></SURCHARGE></REMBLAIAMONT>
        <REMBLAIAVAL/>
        <TETEVOILE><NUMERO>1</NUMERO><TITRECHARGEMENT>B</TITRECHARGEMENT><MOMENT>1</MOMENT></TETEVOILE>
      </CHARGEMENTS></affaire>)");
    load("BLOC PROGRAMME KOB_TE\nFIN\nBLOC COTEEAU\nFIN\n"
         "BLOC CHG_REMBLAI_AMONT 1 VARIABLE \"A\"\n SURCHARGE 1 DENSITE 10\nFIN\n"
         "BLOC CHG_REMBLAI_AVAL\nFIN\n"
         "BLOC CHG_TETE_VOILE 1 VARIABLE \"B\"\n MOMENT 1\nFIN\n");
    int code = 0;
    DEC_LEC_SYSTEME_UNITE(code);
    int xml_code = 0;
    DEC_LEC_XML_SYSTEME_UNITE(xml_code);
    EXPECT_EQ(shown_all(code, xml_code), "3180 0");

    bool pav = true, pam = true;
    double av = 0, am = 0, xav = 0, xam = 0;
    DEC_LEC_COTE_EAU(pav, pam, av, am);
    DEC_LEC_XML_COTE_EAU(xav, xam);
    EXPECT_EQ(shown_all(av, am, xav, xam), "0 0 - -");

    bool p = false;
    double densite = 0, xml_densite = 0;
    DEC_LEC_CHARGEMENT_REMBLAI_AVAL(p, densite);
    DEC_LEC_XML_CHARGEMENT_REMBLAI_AVAL(xml_densite);
    EXPECT_EQ(shown_all(densite, xml_densite), "- 0");

    std::vector<int> n(1);
    std::vector<double> xd(1), xf(1), q(1), a(1);
    DEC_LEC_CHARGE(1, n, xd, xf, q, a);
    const SURCHARGE& s = (*DEC_LEC_XML_CHARGEMENT_REMBLAI_AMONT(1)->SURCHARGE)[0];
    EXPECT_EQ(shown_all(a[0], s.INCLINAISON), "0 -");

    int type = 0;
    std::string titre;
    double m, fv, fh, t;
    DEC_LEC_CHARGEMENT_TETE_VOILE(1, type, titre, m, fv, fh, t);
    EXPECT_EQ(shown_all(t, DEC_LEC_XML_CHARGEMENT_TETE_VOILE(1)->TANGENTEDIFFUSION), "1.234578e+66 -");
    EXPECT_EQ(run_error(), 0);
}

}  // namespace
