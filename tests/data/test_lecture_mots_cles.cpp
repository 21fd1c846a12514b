// The readers of the keyword data file: values, defaults, checks and the
// error line each one writes, as tables of small files.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dec_lec_lecture.h"
#include "keyword_fixture.h"

using namespace kob;
using namespace kob::test_support;

namespace {

// One call of a reader: its outputs printed, its status into IERR.
using reader_call = std::function<std::string(int* ierr)>;

std::string programme(int* e) {
    int type = -1;
    std::string v, c, s, d, h;
    DEC_LEC_PROGRAMME(type, v, c, s, d, h, e);
    return shown_all(type, v, c, s, d, h);
}
std::string programme_seul(int* e) {
    int type = -1;
    DEC_LEC_PROGRAMME_SEUL(type, e);
    return shown_all(type);
}
std::string utilisateur(int* e) {
    std::string s = "x", r = "x";
    DEC_LEC_UTILISATEUR(s, r, e);
    return shown_all(s, r);
}
std::string projet(int* e) {
    std::string t = "x", a = "x", b = "x";
    DEC_LEC_PROJET(t, a, b, e);
    return shown_all(t, a, b);
}
std::string systeme_unite(int* e) {
    int code = -1;
    DEC_LEC_SYSTEME_UNITE(code, e);
    return shown_all(code);
}
std::string situation(int* e) {
    int code = -1;
    DEC_LEC_SITUATION(code, e);
    return shown_all(code);
}
std::string voile_te(int* e) {
    bool p = false;
    double h = 0, l = 0, eh = 0, eb = 0, f = 0;
    DEC_LEC_VOILE_KOB_TE(p, h, l, eh, eb, f, e);
    return shown_all(p, h, l, eh, eb, f);
}
std::string voile_poids(int* e) {
    bool p = false;
    double h = 0, l = 0, eh = 0, eb = 0, d = 0, f = 0;
    DEC_LEC_VOILE_KOB_POIDS(p, h, l, eh, eb, d, f, e);
    return shown_all(p, h, l, eh, eb, d, f);
}
std::string semelle(int* e) {
    bool p = false;
    double a = 0, b = 0, c = 0, d = 0, f = 0;
    DEC_LEC_SEMELLE(p, a, b, c, d, f, e);
    return shown_all(p, a, b, c, d, f);
}
std::string beche(int* e) {
    bool p = false;
    double h = 0, l = 0;
    DEC_LEC_BECHE(p, h, l, e);
    return shown_all(p, h, l);
}
std::string point(int* e) {
    bool p = false;
    double h = 0, l = 0;
    DEC_LEC_POINT_INTERMEDIAIRE(p, h, l, e);
    return shown_all(p, h, l);
}
std::string nbre_sections(int* e) {
    int n = -1;
    DEC_LEC_NBRE_SECTIONS_CALCUL(n, e);
    return shown_all(n);
}
reader_call sections(std::size_t size) {
    return [size](int* e) {
        std::vector<double> ord(size, 7.0);
        DEC_LEC_SECTIONS_CALCUL(ord, e);
        return shown_all(ord);
    };
}
std::string cote_terre(int* e) {
    bool p = false;
    double av = 0, am = 0;
    DEC_LEC_COTE_TERRE(p, av, am, e);
    return shown_all(p, av, am);
}
std::string cote_eau(int* e) {
    bool pav = false, pam = false;
    double av = 0, am = 0;
    DEC_LEC_COTE_EAU(pav, pam, av, am, e);
    return shown_all(pav, pam, av, am);
}
std::string nbre_segments(int* e) {
    int n = -1;
    DEC_LEC_NBRE_SEGMENTS_REMBLAI(n, e);
    return shown_all(n);
}
reader_call geom_remblai(std::size_t size_l, std::size_t size_h) {
    return [size_l, size_h](int* e) {
        std::vector<double> l(size_l, 7.0), h(size_h, 7.0);
        DEC_LEC_GEOM_REMBLAI(l, h, e);
        return shown_all(l, h);
    };
}
std::string sol_fondation(int* e) {
    int ts = -1, tf = -1;
    double a = 0, b = 0, c = 0, d = 0, f = 0, g = 0, t = 0;
    DEC_LEC_SOL_FONDATION(ts, tf, a, b, c, d, f, g, t, e);
    return shown_all(ts, tf, a, b, c, d, f, g, t);
}
std::string cara_remblais(int* e) {
    bool p = false;
    double a = 0, b = 0, c = 0, d = 0, f = 0, g = 0, t = 0;
    DEC_LEC_CARA_REMBLAIS(p, a, b, c, d, f, g, t, e);
    return shown_all(p, a, b, c, d, f, g, t);
}
std::string nbre_amont(int* e) {
    int n = -1;
    DEC_LEC_NBRE_CHARGEMENT_REMBLAI_AMONT(n, e);
    return shown_all(n);
}
reader_call num_amont(int k) {
    return [k](int* e) {
        int n = -1;
        DEC_LEC_NUM_CHARGEMENT_REMBLAI_AMONT(k, n, e);
        return shown_all(n);
    };
}
reader_call chargement_amont(int k) {
    return [k](int* e) {
        int type = -1;
        std::string titre = "x";
        DEC_LEC_CHARGEMENT_REMBLAI_AMONT(k, type, titre, e);
        return shown_all(type, titre);
    };
}
reader_call nbre_charges(int k) {
    return [k](int* e) {
        int n = -1;
        DEC_LEC_NBRE_CHARGES(k, n, e);
        return shown_all(n);
    };
}
reader_call charge(int k, std::size_t size, std::size_t size_alpha) {
    return [k, size, size_alpha](int* e) {
        std::vector<int> num(size, 7);
        std::vector<double> xd(size, 7.0), xf(size, 7.0), q(size, 7.0), a(size_alpha, 7.0);
        DEC_LEC_CHARGE(k, num, xd, xf, q, a, e);
        return shown_all(num, xd, xf, q, a);
    };
}
std::string chargement_aval(int* e) {
    bool p = false;
    double d = 0;
    DEC_LEC_CHARGEMENT_REMBLAI_AVAL(p, d, e);
    return shown_all(p, d);
}
std::string nbre_tete(int* e) {
    int n = -1;
    DEC_LEC_NBRE_CHARGEMENT_TETE_VOILE(n, e);
    return shown_all(n);
}
reader_call num_tete(int k) {
    return [k](int* e) {
        int n = -1;
        DEC_LEC_NUM_CHARGEMENT_TETE_VOILE(k, n, e);
        return shown_all(n);
    };
}
reader_call chargement_tete(int k) {
    return [k](int* e) {
        int type = -1;
        std::string titre = "x";
        double m = 0, fv = 0, fh = 0, t = 0;
        DEC_LEC_CHARGEMENT_TETE_VOILE(k, type, titre, m, fv, fh, t, e);
        return shown_all(type, titre, m, fv, fh, t);
    };
}
std::string beton(int* e) {
    bool p = false;
    double fck = 0, pv = 0;
    DEC_LEC_BETON(p, fck, pv, e);
    return shown_all(p, fck, pv);
}
std::string acier(int* e) {
    bool p = false;
    double a = 0, b = 0, c = 0, d = 0, f = 0;
    DEC_LEC_ACIER_PASSIF(p, a, b, c, d, f, e);
    return shown_all(p, a, b, c, d, f);
}
std::string optimisation(int* e) {
    int code = -1;
    DEC_LEC_OPTIMISATION(code, e);
    return shown_all(code);
}
std::string verification(int* e) {
    int code = -1;
    DEC_LEC_REGLEMENT_VERIFICATION(code, e);
    return shown_all(code);
}
std::string coeff_fr(int* e) {
    std::array<double, nombre_coeff_fr> c{};
    DEC_LEC_COEFF_SECURITE_FR(c, e);
    return shown_all(c);
}
std::string coeff_ec(int* e) {
    std::array<double, nombre_coeff_ec> c{};
    DEC_LEC_COEFF_SECURITE_EC(c, e);
    return shown_all(c);
}
std::string ndc(int* e) {
    SORTIES_NDC s;
    s.rdm_els = false;  // every switch starts over
    DEC_LEC_PARAMETRE_AVANCE_NDC(s, e);
    return shown_all(s.rappel_donnees, s.page_garde, s.sollicitations, s.glissement, s.renversement,
                     s.poinconnement, s.cullman, s.eau, s.chargements_exterieurs, s.sections, s.rdm_els, s.rdm_elu,
                     s.theta);
}
std::string avance_calcul(int* e) {
    int n = -1;
    double l = 0, a = 0, w = 0, f = 0;
    bool c = false, x = false, g = false;
    DEC_LEC_PARAMETRE_AVANCE_CALCUL(n, l, a, w, f, c, x, g, e);
    return shown_all(n, l, a, w, f, c, x, g);
}
std::string seisme(int* e) {
    bool p = true;
    double kh = 9, kv = 9, ag = 9, s = 9;
    DEC_LEC_SEISME(p, kh, kv, ag, s, e);
    return shown_all(p, kh, kv, ag, s);
}

struct reader_case {
    std::string name;
    std::string file;
    reader_call read;
    std::string outputs;
    int error = 0;           // the run's error afterwards
    std::string line{};      // the last error line written
    std::optional<int> status{};  // when it is not the run's error
};

void PrintTo(const reader_case& c, std::ostream* os) { *os << c.name; }

const std::string t_wall_header = "BLOC PROGRAMME KOB_TE\nFIN\n";        // lines 1-2
const std::string gravity_header = "BLOC PROGRAMME KOB_POIDS\nFIN\n";    // lines 1-2
const std::string two_loadings =
    "BLOC CHG_REMBLAI_AMONT 1 VARIABLE \"Trafic\"\n"  // 1
    "  SURCHARGE 1 ABSCISSEDEBUT 0 ABSCISSEFIN 10 DENSITE 10\n"
    "FIN\n"
    "BLOC CHG_REMBLAI_AMONT 4 PERMANENT \"Stock\"\n"  // 4
    "  SURCHARGE 1 ABSCISSEDEBUT 1 ABSCISSEFIN 2 DENSITE 20 INCLINAISON 5\n"
    "  SURCHARGE 2 ABSCISSEDEBUT 3 ABSCISSEFIN 4 DENSITE 30\n"
    "  # la troisieme\n"
    "  SURCHARGE 3\n"
    "  INCLINAISON -2 ABSCISSEDEBUT 5\n"  // 9: first term is no SURCHARGE
    "FIN\n";

std::vector<reader_case> programme_and_wall_cases() {
    return {
        // Programme and administration.
        {"ProgrammeWithTexts",
         "BLOC PROGRAMME KOB_POIDS VERSION \"2.1\"\n CALCUL \"Mur\" SUFFIXE \"B\"\n DATE \"01/02\" HEURE \"10:00\"\nFIN\n",
         programme, "2110 \"2.1\" \"Mur\" \"B\" \"01/02\" \"10:00\""},
        {"ProgrammeTypeOnALaterLine", "BLOC PROGRAMME\n KOB_TE\nFIN\n", programme, "2100 \"\" \"\" \"\" \"\" \"\""},
        {"ProgrammeSeulReadsTheHeaderOnly", "BLOC PROGRAMME\n KOB_TE\nFIN\n", programme_seul, "0", 1004130,
         "ERREUR LIGNE 1 : Bloc programme non defini"},
        {"ProgrammeTwoTypes", "BLOC PROGRAMME KOB_TE KOB_POIDS\nFIN\n", programme_seul, "2100", 1004110,
         "ERREUR LIGNE 1 : Redefiniton de valeur"},
        {"ProgrammeAbsent", "BLOC VOILE\nFIN\n", programme_seul, "0", 1004130, "ERREUR : Bloc programme non defini"},
        {"Utilisateur", "BLOC UTILISATEUR\n SOCIETE \"BET\" RESPONSABLE \"Ana\"\nFIN\n", utilisateur,
         "\"BET\" \"Ana\""},
        {"UtilisateurTextWithoutString", "BLOC UTILISATEUR\n SOCIETE \"BET\"\n RESPONSABLE 3\nFIN\n", utilisateur,
         "\"BET\" \"\"", 1004100, "ERREUR LIGNE 3 : Erreur de syntaxe"},
        {"UtilisateurWrongFirstTerm", "BLOC UTILISATEUR\n\n HAUTEUR 3 SOCIETE \"BET\"\nFIN\n", utilisateur,
         "\"\" \"\"", 1004100, "ERREUR LIGNE 3 : Erreur de syntaxe"},
        {"ProjetWithTitle", "BLOC PROJET \"Quai\"\n MAITREOUVRAGE \"Ville\" MAITREOEUVRE \"BET\"\nFIN\n", projet,
         "\"Quai\" \"BET\" \"Ville\""},
        {"ProjetTermAfterTitle", "BLOC PROJET \"Quai\" MAITREOEUVRE\n MAITREOUVRAGE \"Ville\"\nFIN\n", projet,
         "\"Quai\" \"\" \"\"", 1004100, "ERREUR LIGNE 1 : Erreur de syntaxe"},
        {"ProjetTextTwice", "BLOC PROJET\n MAITREOEUVRE \"A\"\n MAITREOEUVRE \"B\"\nFIN\n", projet, "\"\" \"B\" \"\"",
         1004110, "ERREUR LIGNE 3 : Redefiniton de valeur"},
        {"SystemeUniteAbsent", "BLOC VOILE\nFIN\n", systeme_unite, "3180"},
        {"SystemeUniteTonne", "BLOC SYSTEMEUNITE METRE_TONNE\nFIN\n", systeme_unite, "3190"},
        {"SystemeUniteNoWord", "BLOC SYSTEMEUNITE\nFIN\n", systeme_unite, "3180"},
        {"SystemeUniteWrongWord", "BLOC SYSTEMEUNITE HAUTEUR METRE_T\nFIN\n", systeme_unite, "3190", 1004100,
         "ERREUR LIGNE 1 : Erreur de syntaxe"},
        {"SituationAbsent", "BLOC VOILE\nFIN\n", situation, "3210"},
        {"SituationNonDraine", "BLOC SITUATIONCALCUL SOL_NON_DRAINE\nFIN\n", situation, "3220"},

        // Stem.
        {"VoileAbsent", "BLOC SEMELLE\nFIN\n", voile_te, "false - - - - -"},
        {"VoileValues", "BLOC VOILE\n HAUTEUR 4 LONGUEURPLOT 2.5\n EPAISSEUR HAUT 0.3 BAS 0.5\n FRUITAVANT 2\nFIN\n",
         voile_te, "true 4 2.5 0.3 0.5 2"},
        {"HauteurWithoutNumber", "BLOC VOILE\n HAUTEUR\n FRUITAVANT 2\nFIN\n", voile_te, "true - - - - 2"},
        {"HauteurWithTwoNumbers", "BLOC VOILE\n HAUTEUR 3 4\n FRUITAVANT 2\nFIN\n", voile_te, "true 3 - - - -",
         1004100, "ERREUR LIGNE 2 : Erreur de syntaxe"},
        {"HauteurOnTwoLines", "BLOC VOILE\n HAUTEUR 3\n\n HAUTEUR 4\nFIN\n", voile_te, "true 3 - - - -", 1004110,
         "ERREUR LIGNE 4 : Redefiniton de valeur"},
        {"HauteurTwiceOnALine", "BLOC VOILE\n HAUTEUR 3 HAUTEUR 4\nFIN\n", voile_te, "true 3 - - - -", 1004110,
         "ERREUR LIGNE 2 : Redefiniton de valeur"},
        {"EpaisseurOverTwoLines", "BLOC VOILE\n EPAISSEUR BAS 0.5\n EPAISSEUR HAUT 0.3\nFIN\n", voile_te,
         "true - - 0.3 0.5 -"},
        {"NumberAfterEpaisseurIgnored", "BLOC VOILE\n EPAISSEUR 9 HAUT 0.3 BAS 0.5\nFIN\n", voile_te,
         "true - - 0.3 0.5 -"},
        {"EpaisseurTakesOnlyItsSubKeywords", "BLOC VOILE\n EPAISSEUR HAUT 0.3 HAUTEUR 4\nFIN\n", voile_te,
         "true - - 0.3 - -", 1004100, "ERREUR LIGNE 2 : Erreur de syntaxe"},
        {"HautWithoutEpaisseur", "BLOC VOILE\n HAUT 0.3\nFIN\n", voile_te, "true - - - - -", 1004100,
         "ERREUR LIGNE 2 : Erreur de syntaxe"},
        {"VoileWithATitle", "BLOC VOILE \"Voile\"\n HAUTEUR 4\nFIN\n", voile_te, "true - - - - -", 1004100,
         "ERREUR LIGNE 1 : Erreur de syntaxe"},
        {"SecondVoileNeverRead", "BLOC VOILE\n HAUTEUR 4\nFIN\nBLOC VOILE\n HAUTEUR 5\n LONGUEURPLOT 1\nFIN\n",
         voile_te, "true 4 - - - -"},
        {"WalkStopsAfterTheErrorLine", "BLOC VOILE\n HAUTEUR 4 9\n HAUTEUR 5\n FRUITAVANT 1\nFIN\n", voile_te,
         "true 4 - - - -", 1004100, "ERREUR LIGNE 2 : Erreur de syntaxe"},
        {"GravityVoile",
         "BLOC VOILE\n HAUTEUR 3 LONGUEURPLOT 1\n EPAISSEUR HAUT 0.5 BAS 1.6\n DENIVELEARRIERE 0.2 FRUITAVANT 5\nFIN\n",
         voile_poids, "true 3 1 0.5 1.6 0.2 5"},
        {"GravityVoileWithoutDenivele", "BLOC VOILE\n HAUTEUR 3\n EPAISSEUR BAS 1.6\n\nFIN\n", voile_poids,
         "true 3 - - 1.6 - -", 1005360, "ERREUR LIGNE 4 : Denivele de l'arriere de la semelle trop eleve"},
        {"GravityVoileAbsent", "BLOC SEMELLE\nFIN\n", voile_poids, "false - - - - - -", 1005360,
         "ERREUR : Denivele de l'arriere de la semelle trop eleve"},

        // Footing and key.
        {"Semelle", "BLOC SEMELLE\n LONGUEUR 9 PATIN 0.8 TALON 1.8\n HAUTEUR SOUSVOILE 0.5 AVANTPATIN 0.4 "
                    "ARRIERETALON 0.45\nFIN\n",
         semelle, "true 0.8 1.8 0.5 0.4 0.45"},
        {"SemelleGroupsDoNotMix", "BLOC SEMELLE\n LONGUEUR PATIN 0.8 SOUSVOILE 0.5\nFIN\n", semelle,
         "true 0.8 - - - -", 1004100, "ERREUR LIGNE 2 : Erreur de syntaxe"},
        {"SemelleLineBeginsWithPatin", "BLOC SEMELLE\n PATIN 0.8\nFIN\n", semelle, "true - - - - -", 1004100,
         "ERREUR LIGNE 2 : Erreur de syntaxe"},
        {"BecheGiven", "BLOC BECHE\n HAUTEUR 0.4\n LARGEUR 0.3\nFIN\n", beche, "true 0.4 0.3"},
        {"BecheZeroAndZeroIsNoKey", "BLOC BECHE\n HAUTEUR 0 LARGEUR 0\nFIN\n", beche, "false 0 0"},
        {"BecheWithoutValues", "BLOC BECHE\nFIN\n", beche, "true 0 0"},
        {"BecheOneValue", "BLOC BECHE\n LARGEUR 0.3\nFIN\n", beche, "true 0 0.3"},
        {"BecheAbsent", "BLOC VOILE\nFIN\n", beche, "false 0 0"},

        // Calculation sections.
        {"SectionsTWall", t_wall_header + "BLOC SECTIONSCALCUL\n ORDONNEE 1.5\n ORDONNEE 3\nFIN\n", nbre_sections, "5"},
        {"SectionsGravityWall", gravity_header + "BLOC SECTIONSCALCUL\n ORDONNEE 1.5\nFIN\n", nbre_sections, "2"},
        {"SectionsWithoutBlock", t_wall_header, nbre_sections, "3"},
        {"SectionsCountGoesOnAfterAWrongLine",
         t_wall_header + "BLOC SECTIONSCALCUL\n ORDONNEE 1.5\n HAUTEUR 3\n ORDONNEE 2\nFIN\n", nbre_sections, "5",
         1004100, "ERREUR LIGNE 6 : Erreur de syntaxe"},
        {"SectionsWithoutWallType", "BLOC SECTIONSCALCUL\n ORDONNEE 1.5\nFIN\n", nbre_sections, "0", 1004130,
         "ERREUR : Bloc programme non defini"},
        {"OrdinatesTWall",
         t_wall_header + "BLOC SEMELLE\n HAUTEUR SOUSVOILE 0.6\nFIN\nBLOC SECTIONSCALCUL\n ORDONNEE 1.5\n ORDONNEE 3\nFIN\n",
         sections(5), "[0.6 0.3 0.3 1.5 3]"},
        {"OrdinatesTWallWithoutFooting", t_wall_header, sections(3), "[- - -]"},
        {"OrdinatesGravityWall", gravity_header + "BLOC SECTIONSCALCUL\n ORDONNEE 1.5\nFIN\n", sections(2), "[0 1.5]"},
        {"OrdinateTwiceOnALine", gravity_header + "BLOC SECTIONSCALCUL\n ORDONNEE 1.5 ORDONNEE 2\nFIN\n",
         sections(2), "[0 1.5]", 1004110, "ERREUR LIGNE 4 : Redefiniton de valeur"},
        {"OrdinatesArrayOfAnotherSize", gravity_header + "BLOC SECTIONSCALCUL\n ORDONNEE 1.5\nFIN\n", sections(3),
         "[- - -]", 1003030, "ERREUR : (DEC_LEC_Sections_Calcul)"},
    };
}

std::vector<reader_case> soil_and_loading_cases() {
    return {
        // Levels and backfill surface.
        {"CoteTerre", "BLOC COTETERRE\n AVAL 1 AMONT 4.5\nFIN\n", cote_terre, "true 1 4.5"},
        {"CoteTerreAbsent", "BLOC VOILE\nFIN\n", cote_terre, "false - -"},
        {"CoteEauBoth", "BLOC COTEEAU\n AMONT 2\n AVAL 0.5\nFIN\n", cote_eau, "true true 0.5 2"},
        {"CoteEauUpstreamOnly", "BLOC COTEEAU\n AMONT 2\nFIN\n", cote_eau, "false true 0 2"},
        {"CoteEauAbsent", "BLOC VOILE\nFIN\n", cote_eau, "false false 0 0"},
        {"Segments", "BLOC GEOMETRIEREMBLAIAMONT\n LONGUEUR 2 HAUTEUR 1\n HAUTEUR 0.5 LONGUEUR 3\nFIN\n",
         nbre_segments, "2"},
        {"SegmentsAbsent", "BLOC VOILE\nFIN\n", nbre_segments, "0"},
        {"SegmentsWrongLine", "BLOC GEOMETRIEREMBLAIAMONT\n LONGUEUR 2\n DENSITE 1\n LONGUEUR 3\nFIN\n",
         nbre_segments, "1", 1004100, "ERREUR LIGNE 3 : Erreur de syntaxe"},
        {"Geometry", "BLOC GEOMETRIEREMBLAIAMONT\n LONGUEUR 2 HAUTEUR 1\n HAUTEUR 0.5 LONGUEUR 3\nFIN\n",
         geom_remblai(2, 2), "[2 3] [1 0.5]"},
        {"GeometryAbsentTakesOneSegment", "BLOC VOILE\nFIN\n", geom_remblai(1, 1), "[-] [-]"},
        {"GeometryArraysOfAnotherSize", "BLOC GEOMETRIEREMBLAIAMONT\n LONGUEUR 2 HAUTEUR 1\nFIN\n",
         geom_remblai(1, 2), "[-] [- -]", 1003030, "ERREUR : (DEC_LEC_Geom_Remblai)"},
        {"GeometryValueTwice", "BLOC GEOMETRIEREMBLAIAMONT\n LONGUEUR 2 HAUTEUR 1 LONGUEUR 3\nFIN\n",
         geom_remblai(1, 1), "[2] [1]", 1004110, "ERREUR LIGNE 2 : Redefiniton de valeur"},

        // Soils.
        {"SolFondation",
         "BLOC TYPESOLFONDATION SOL_COHERENT FOND_COULEE_PLACE PHI_FONDATION 30\n COHESION 5 "
         "CONTRAINTERUPTURE 800\n GAMMA_RD 1.4 GAMMA_FONDATION 20\nFIN\n",
         sol_fondation, "6060 6120 30 5 0 800 1.4 20 0"},
        {"SolFondationAbsent", "BLOC VOILE\nFIN\n", sol_fondation, "6050 6130 - 0 0 - - - 0"},
        {"SolFondationTwoSoilTypes", "BLOC TYPESOLFONDATION SOL_COHERENT SOL_FROTTANT\n PHI_FONDATION 30\nFIN\n",
         sol_fondation, "6060 6130 - 0 0 - - - 0", 1004110, "ERREUR LIGNE 1 : Redefiniton de valeur"},
        {"CaraRemblais",
         "BLOC CARAREMBLAIS\n PHI_REMBLAIS 30 GAMMA 20\n GAMMAP 10 GAMMAD 18 DELTA0 20\n COEFFICIENTBUTEE 0.5 "
         "PERMEABILITE 1E-5\nFIN\n",
         cara_remblais, "true 30 20 10 18 20 0.5 1e-05"},
        {"CaraRemblaisAbsent", "BLOC VOILE\nFIN\n", cara_remblais, "false 0 - - - - 0 0"},

        // Loadings on the upstream backfill.
        {"LoadingsCounted", two_loadings, nbre_amont, "2", 0},
        {"LoadingsNone", "BLOC VOILE\nFIN\n", nbre_amont, "0", 1009010,
         "ERREUR : Bloc CHARGEMENT_REMBLAI_AMONT non defini", -1},
        {"LoadingsNumberedTwice",
         "BLOC CHG_REMBLAI_AMONT 1 VARIABLE \"A\"\nFIN\n\nBLOC CHG_REMBLAI_AMONT 1 VARIABLE \"B\"\nFIN\n", nbre_amont,
         "2", 1009040, "ERREUR LIGNE 4 : Numero de chargement defini deux fois"},
        {"LoadingNumberZero", "BLOC CHG_REMBLAI_AMONT 0 VARIABLE \"A\"\nFIN\nBLOC CHG_REMBLAI_AMONT 1\nFIN\n",
         nbre_amont, "2", 1009030, "ERREUR LIGNE 3 : Numero de chargement inferieur a 1"},
        {"LoadingNumberMissing", "BLOC CHG_REMBLAI_AMONT VARIABLE \"A\"\nFIN\n", nbre_amont, "1", 1009030,
         "ERREUR LIGNE 1 : Numero de chargement inferieur a 1"},
        {"LoadingNumberBeyondIntegers", "BLOC CHG_REMBLAI_AMONT 1E12 VARIABLE \"A\"\nFIN\n", nbre_amont, "1", 1004030,
         "ERREUR LIGNE 1 : Nombre incorrect"},
        {"LoadingNumberByRank", two_loadings, num_amont(2), "4"},
        {"LoadingRankTooHigh", two_loadings, num_amont(3), "0", 1003010,
         "ERREUR : rang de chargement sur remblai amont incorrect : 3"},
        {"LoadingRankZero", two_loadings, chargement_amont(0), "0 \"\"", 1003010,
         "ERREUR : rang de chargement sur remblai amont incorrect : 0"},
        {"LoadingTypeAndTitle", two_loadings, chargement_amont(2), "2130 \"Stock\""},
        {"LoadingWithoutTitle", "BLOC CHG_REMBLAI_AMONT 1 PERMANENT\n SURCHARGE 1\nFIN\n", chargement_amont(1),
         "2130 \"\"", 1004100, "ERREUR LIGNE 1 : Erreur de syntaxe"},
        {"LoadingWithoutTypeNorTitle", "BLOC CHG_REMBLAI_AMONT 1\nFIN\n", chargement_amont(1), "2120 \"\"", 1004100,
         "ERREUR LIGNE 1 : Erreur de syntaxe"},
        {"LoadingWithAnotherType", "BLOC CHG_REMBLAI_AMONT 1 FAUX \"A\"\nFIN\n", chargement_amont(1), "0 \"A\"",
         1004100, "ERREUR LIGNE 1 : Erreur de syntaxe"},
        {"SurchargesCounted", two_loadings.substr(0, two_loadings.find("  INCLINAISON")) + "FIN\n",
         nbre_charges(2), "3"},
        {"SurchargeCountEndsAtAWrongLine", two_loadings, nbre_charges(2), "3", 1004100,
         "ERREUR LIGNE 9 : Erreur de syntaxe"},
        {"LoadingWithoutSurcharge", "BLOC CHG_REMBLAI_AMONT 1 VARIABLE \"A\"\n\nFIN\n", nbre_charges(1), "0", 1009050,
         "ERREUR LIGNE 2 : Aucune charge pour un chargement"},
        {"ThreeSurcharges", two_loadings.substr(0, two_loadings.find("  INCLINAISON")) + "FIN\n", charge(2, 3, 3),
         "[1 2 3] [1 3 -] [2 4 -] [20 30 -] [5 0 0]"},
        {"SurchargeArraysLarger", two_loadings.substr(0, two_loadings.find("  INCLINAISON")) + "FIN\n",
         charge(1, 2, 2), "[1 0] [0 -] [10 -] [10 -] [0 0]"},
        {"SurchargeArraysTooSmall", two_loadings.substr(0, two_loadings.find("  INCLINAISON")) + "FIN\n",
         charge(2, 3, 2), "[0 0 0] [- - -] [- - -] [- - -] [- -]", 1003030, "ERREUR : (DEC_LEC_Charge)"},
        {"SurchargeUnknownTerm", "BLOC CHG_REMBLAI_AMONT 1 VARIABLE \"A\"\n SURCHARGE 1 DENSITE 5 HAUTEUR 2\nFIN\n",
         charge(1, 1, 1), "[1] [-] [-] [5] [0]", 1004100, "ERREUR LIGNE 2 : Erreur de syntaxe"},
        {"SurchargeWithoutNumber", "BLOC CHG_REMBLAI_AMONT 1 VARIABLE \"A\"\n SURCHARGE DENSITE 5\nFIN\n",
         charge(1, 1, 1), "[-2147483648] [-] [-] [5] [0]"},
        {"Downstream", "BLOC CHG_REMBLAI_AVAL\n DENSITE 5 HAUTEUR 3\nFIN\n", chargement_aval, "true 5"},
        {"DownstreamWrongFirstTerm", "BLOC CHG_REMBLAI_AVAL\n HAUTEUR 3 DENSITE 5\nFIN\n", chargement_aval,
         "true -", 1004100, "ERREUR LIGNE 2 : Erreur de syntaxe"},
        {"DownstreamAbsent", "BLOC VOILE\nFIN\n", chargement_aval, "false -"},

        // Loadings at the stem head.
        {"StemHeadNone", "BLOC VOILE\nFIN\n", nbre_tete, "0", 1010010,
         "ERREUR : Bloc CHARGEMENT_TETE_VOILE non defini", -1},
        {"StemHeadNumbers", "BLOC CHG_TETE_VOILE 2 \"A\"\nFIN\nBLOC CHG_TETE_VOILE 2\nFIN\n", nbre_tete, "2", 1009040,
         "ERREUR LIGNE 3 : Numero de chargement defini deux fois"},
        {"StemHeadNumberByRank", "BLOC CHG_TETE_VOILE 7 VARIABLE \"A\"\n MOMENT 1\nFIN\n", num_tete(1), "7"},
        {"StemHeadRank", "BLOC CHG_TETE_VOILE 7 VARIABLE \"A\"\n MOMENT 1\nFIN\n", num_tete(2), "0", 1003010,
         "ERREUR : rang de chargement en tete de voile incorrect : 2"},
        {"StemHeadValues",
         "BLOC CHG_TETE_VOILE 1 PERMANENT \"Garde-corps\"\n MOMENT 2 FORCEVERTICALE 5\n FORCEHORIZONTALE 1\nFIN\n",
         chargement_tete(1), "2130 \"Garde-corps\" 2 5 1 1.234578e+66"},
        {"StemHeadWithoutLines", "BLOC CHG_TETE_VOILE 1 VARIABLE \"A\"\n # rien\nFIN\n", chargement_tete(1),
         "2120 \"A\" - - - -", 1010070, "ERREUR LIGNE 1 : Aucune valeur pour le chargement en tete de voile"},
        {"StemHeadValueTwice", "BLOC CHG_TETE_VOILE 1 VARIABLE \"A\"\n MOMENT 2\n MOMENT 3 FORCEVERTICALE 1\nFIN\n",
         chargement_tete(1), "2120 \"A\" 2 1 - 1.234578e+66", 1004110, "ERREUR LIGNE 3 : Redefiniton de valeur"},
    };
}

std::vector<reader_case> settings_cases() {
    return {
        {"BetonOneLine", "BLOC BETON\n FCK 30 POIDSVOLUMIQUE 24\nFIN\n", beton, "true 30 24"},
        {"BetonAbsentInTonnes", "BLOC SYSTEMEUNITE METRE_T\nFIN\n", beton, "false - 2.5"},
        {"BetonWrongTerm", "BLOC BETON\n FCK 30 FYK 500\nFIN\n", beton, "true 30 25", 1004100,
         "ERREUR LIGNE 2 : Erreur de syntaxe"},
        {"AcierOneLine", "BLOC ACIERPASSIF\n FYK 400 ENROBAGE 0.05\nFIN\n", acier, "true 400 0.032 0.05 300 0.3"},
        {"AcierFykTwice", "BLOC ACIERPASSIF\n FYK 400 ENROBAGE 0.05\n FYK 450\nFIN\n", acier,
         "true 400 0.032 0.05 300 0.3", 1004110, "ERREUR LIGNE 3 : Redefiniton de valeur"},
        {"OptimisationTWall", t_wall_header + "BLOC OPTIMISATION TALON\nFIN\n", optimisation, "4070"},
        {"OptimisationBaseOnATWall", t_wall_header + "BLOC OPTIMISATION BASE\nFIN\n", optimisation, "0", 1004100,
         "ERREUR LIGNE 3 : Erreur de syntaxe"},
        {"OptimisationFruitOnAGravityWall", gravity_header + "BLOC OPTIMISATION FRUIT\nFIN\n", optimisation, "12040"},
        {"OptimisationSemelleOnAGravityWall", gravity_header + "BLOC OPTIMISATION SEMELLE\nFIN\n", optimisation, "0",
         1004100, "ERREUR LIGNE 3 : Erreur de syntaxe"},
        {"OptimisationTwoWords", gravity_header + "BLOC OPTIMISATION BASE NON\nFIN\n", optimisation, "12030", 1004110,
         "ERREUR LIGNE 3 : Redefiniton de valeur"},
        {"OptimisationAbsent", gravity_header, optimisation, "12020"},
        {"OptimisationNamingNone", t_wall_header + "BLOC OPTIMISATION\n TALON\nFIN\n", optimisation, "0"},
        {"OptimisationWithoutWallType", "BLOC OPTIMISATION NON\nFIN\n", optimisation, "0", 1004130,
         "ERREUR : Bloc programme non defini"},
        {"VerificationAbsent", "BLOC VOILE\nFIN\n", verification, "2150"},
        {"VerificationFrancais", "BLOC VERIFICATION FRANCAIS\nFIN\n", verification, "2160"},
        {"VerificationPersonnalise", "BLOC VERIFICATION PERSONNALISE\nFIN\n", verification, "2150", 1004100,
         "ERREUR LIGNE 1 : Erreur de syntaxe"},
        {"CoeffFrGiven",
         "BLOC COEFFSECURITEFR\n GAMMAGLISSEMENT1ELUFOND 1.3 RHORENVERSEMENTELUFOND 0.2\n RHORENVERSEMENTELUFOND 0.2\nFIN\n",
         coeff_fr, "[3 2 0.75 0.75 2 1.5 1.3 1.5 0.2]"},
        {"CoeffFrTwice", "BLOC COEFFSECURITEFR\n RHORENVERSEMENTELUFOND 0.2\n RHORENVERSEMENTELUFOND 0.3\n"
                         " GAMMAGLISSEMENT1ELUFOND 1.3\nFIN\n",
         coeff_fr, "[3 2 0.75 0.75 2 1.5 1.2 1.5 0.2]", 1004110, "ERREUR LIGNE 3 : Redefiniton de valeur"},
        {"CoeffEcGiven", "BLOC COEFFSECURITEEC\n GAMMAGLISSEMENTRDELUFOND 1.0\nFIN\n", coeff_ec,
         "[2.3 1 2 1.4 1.2 1 15 1.1 1 1]"},
        {"CoeffEcWrongFirstTerm", "BLOC COEFFSECURITEEC\n FCK 1\n GAMMAGLISSEMENTRDELUFOND 1.0\nFIN\n", coeff_ec,
         "[2.3 1 2 1.4 1.2 1 15 1.1 0.9 1]", 1004100, "ERREUR LIGNE 2 : Erreur de syntaxe"},
        {"SwitchFalse", "BLOC EDITIONRESULTATS\n SORTIRRESULTATRDMELS FAUX\nFIN\n", ndc,
         "true true true true true true true true true true false true true"},
        {"SwitchGivenTwiceTakesTheLater",
         "BLOC EDITIONRESULTATS\n SORTIRRESULTATRDMELS FAUX\n SORTIRRESULTATRDMELS VRAI SORTIRPAGEGARDE FAUX\nFIN\n",
         ndc, "true true true true true true true true true true true true true"},
        {"SwitchWithoutWord", "BLOC EDITIONRESULTATS\n SORTIRPAGEGARDE FAUX\n SORTIRRESULTATTHETA 0\nFIN\n", ndc,
         "true false true true true true true true true true true true true", 1004100,
         "ERREUR LIGNE 3 : Erreur de syntaxe"},
        {"SwitchesEmptyBlock", "BLOC EDITIONRESULTATS\nFIN\n", ndc,
         "true true true true true true true true true true true true true"},
        {"CullmanPointsTruncated", "BLOC PARAMETRESAVANCES\n NOMBREPOINTSCULLMAN 12.7\n FLEXION_COMPOSEE FAUX\nFIN\n",
         avance_calcul, "12 0 0.5 10 3 true false true"},
        {"CullmanPointsWithoutNumber", "BLOC PARAMETRESAVANCES\n NOMBREPOINTSCULLMAN\nFIN\n", avance_calcul,
         "-2147483648 0 0.5 10 3 true true true"},
        {"CullmanPointsTwice", "BLOC PARAMETRESAVANCES\n NOMBREPOINTSCULLMAN 12\n NOMBREPOINTSCULLMAN 14\nFIN\n",
         avance_calcul, "12 0 0.5 10 3 true true true", 1004110, "ERREUR LIGNE 3 : Redefiniton de valeur"},
        {"AdvancedValues",
         "BLOC SYSTEMEUNITE METRE_T\nFIN\nBLOC PARAMETRESAVANCES\n LARGEURIMPACT 1.2\n ABCISSECURVILIGNEIMPACT 0.25\n"
         " POIDSVOLUMIQUEEAU 1.02\n FERRAILLAGE_PEAU 5\n ACIERS_COMPRIMES FAUX\n FATIGUE_FORFAITAIRE FAUX\nFIN\n",
         avance_calcul, "10 1.2 0.25 1.02 5 false true false"},
        {"AdvancedSwitchWithoutWord", "BLOC PARAMETRESAVANCES\n ACIERS_COMPRIMES LARGEURIMPACT 3\nFIN\n", avance_calcul,
         "10 0 0.5 10 3 true true true", 1004100, "ERREUR LIGNE 2 : Erreur de syntaxe"},
        {"AdvancedWrongFirstTerm", "BLOC PARAMETRESAVANCES\n\n\n FCK 3\nFIN\n", avance_calcul,
         "10 0 0.5 10 3 true true true", 1004100, "ERREUR LIGNE 4 : Erreur de syntaxe"},
        {"SeismeNeverInAKeywordFile", "BLOC VOILE\nFIN\n", seisme, "false 0 0 0 1"},
    };
}

class KeywordReader : public KeywordData, public ::testing::WithParamInterface<reader_case> {};

TEST_P(KeywordReader, GivesItsOutputsAndReportsItsLine) {
    const reader_case& c = GetParam();
    load(c.file);
    int ierr = -1;
    EXPECT_EQ(c.read(&ierr), c.outputs);
    EXPECT_EQ(run_error(), c.error);
    EXPECT_EQ(ierr, c.status.value_or(c.error));
    EXPECT_EQ(KOB_00_ERR_LIGNE(), c.line);
}

auto case_name = [](const ::testing::TestParamInfo<reader_case>& info) { return info.param.name; };
INSTANTIATE_TEST_SUITE_P(ProgrammeAndWall, KeywordReader, ::testing::ValuesIn(programme_and_wall_cases()), case_name);
INSTANTIATE_TEST_SUITE_P(SoilsAndLoadings, KeywordReader, ::testing::ValuesIn(soil_and_loading_cases()), case_name);
INSTANTIATE_TEST_SUITE_P(Settings, KeywordReader, ::testing::ValuesIn(settings_cases()), case_name);

// ---------------------------------------------------------------------------
// The defaults that depend on the unit system.

TEST_F(KeywordData, DefaultsUnderBothUnitSystems) {
    const struct {
        const char* system;
        std::string beton, acier, avance;
    } cases[] = {
        {"", "false - 25", "false 500 0.032 0.04 300 0.3", "10 0 0.5 10 3 true true true"},
        {"METRE_KN", "false - 25", "false 500 0.032 0.04 300 0.3", "10 0 0.5 10 3 true true true"},
        {"METRE_T", "false - 2.5", "false 50000 0.032 0.04 30000 0.3", "10 0 0.5 1 3 true true true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        load(std::string("BLOC SYSTEMEUNITE ") + c.system + "\nFIN\n");
        EXPECT_EQ(beton(nullptr), c.beton);
        EXPECT_EQ(acier(nullptr), c.acier);
        EXPECT_EQ(avance_calcul(nullptr), c.avance);
        EXPECT_EQ(coeff_fr(nullptr), "[3 2 0.75 0.75 2 1.5 1.2 1.5 0.1]");
        EXPECT_EQ(coeff_ec(nullptr), "[2.3 1 2 1.4 1.2 1 15 1.1 0.9 1]");
        EXPECT_EQ(run_error(), 0);
    }
}

// ---------------------------------------------------------------------------
// The bounds of the checks, taken in single precision: just inside passes,
// the next double outside fails.

std::string exact(double x) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

TEST_F(KeywordData, CheckBoundsInSinglePrecision) {
    const double b = 1.0;
    const double tenth = static_cast<double>(0.1F) * b;
    const double nine_tenths = static_cast<double>(0.9F) * b;
    const double three_tenths_of_half = static_cast<double>(0.3F) * 0.5;
    EXPECT_EQ(exact(static_cast<double>(0.3F)), "0.30000001192092896");
    EXPECT_EQ(exact(tenth), "0.10000000149011612");
    EXPECT_EQ(exact(nine_tenths), "0.89999997615814209");
    const std::string voile = "BLOC PROGRAMME KOB_POIDS\nFIN\nBLOC VOILE\n EPAISSEUR BAS 1\n DENIVELEARRIERE ";
    const struct {
        std::string name;
        std::string file;
        reader_call read;
        int error;
    } cases[] = {
        {"DeniveleAtTheBound", voile + exact(0.3F) + "\nFIN\n", voile_poids, 0},
        // Past the bound within the geometric tolerance: taken as at it.
        {"DeniveleJustAbove", voile + exact(std::nextafter(static_cast<double>(0.3F), 1.0)) + "\nFIN\n", voile_poids,
         0},
        {"DeniveleOneMillimetreAbove", voile + "0.301\nFIN\n", voile_poids, 1005360},
        {"DeniveleAtThreeTenthsInDouble", voile + "0.3\nFIN\n", voile_poids, 0},
        {"AbscissaAtTenth", voile + "0\nFIN\nBLOC POINTINTERMEDIAIRE\n LARGEUR " + exact(tenth) + "\nFIN\n", point, 0},
        {"AbscissaJustBelowTenth",
         voile + "0\nFIN\nBLOC POINTINTERMEDIAIRE\n LARGEUR " + exact(std::nextafter(tenth, 0.0)) + "\nFIN\n", point,
         0},
        {"AbscissaOneMillimetreBelowTenth", voile + "0\nFIN\nBLOC POINTINTERMEDIAIRE\n LARGEUR 0.099\nFIN\n", point,
         1005390},
        {"AbscissaAtNineTenths", voile + "0\nFIN\nBLOC POINTINTERMEDIAIRE\n LARGEUR " + exact(nine_tenths) + "\nFIN\n",
         point, 0},
        {"AbscissaJustAboveNineTenths",
         voile + "0\nFIN\nBLOC POINTINTERMEDIAIRE\n LARGEUR " + exact(std::nextafter(nine_tenths, 1.0)) + "\nFIN\n",
         point, 0},
        {"AbscissaOneMillimetreAboveNineTenths", voile + "0\nFIN\nBLOC POINTINTERMEDIAIRE\n LARGEUR 0.901\nFIN\n",
         point, 1005400},
        {"HeightAtThreeTenthsOfAbscissa",
         voile + "0\nFIN\nBLOC POINTINTERMEDIAIRE\n LARGEUR 0.5 HAUTEUR " + exact(three_tenths_of_half) + "\nFIN\n",
         point, 0},
        {"HeightJustAbove",
         voile + "0\nFIN\nBLOC POINTINTERMEDIAIRE\n LARGEUR 0.5 HAUTEUR " +
             exact(std::nextafter(three_tenths_of_half, 1.0)) + "\nFIN\n",
         point, 0},
        {"HeightOneMillimetreAbove", voile + "0\nFIN\nBLOC POINTINTERMEDIAIRE\n LARGEUR 0.5 HAUTEUR 0.151\nFIN\n",
         point, 1005380},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.file);
        c.read(nullptr);
        EXPECT_EQ(run_error(), c.error);
    }
}

// ---------------------------------------------------------------------------
// The intermediate point of a gravity wall, bottom thickness 1.6.

TEST_F(KeywordData, IntermediatePoint) {
    const std::string wall = "BLOC VOILE\n HAUTEUR 3\n EPAISSEUR HAUT 0.5 BAS 1.6\n DENIVELEARRIERE 0\nFIN\n";  // 1-5
    const struct {
        std::string name;
        std::string block;  // from line 6
        std::string outputs;
        int error;
        std::string line;
    } cases[] = {
        {"HeightFirst", "BLOC POINTINTERMEDIAIRE\n HAUTEUR 0.1\n LARGEUR 0.5\nFIN\n", "true 0.1 0.5", 0, ""},
        {"AbscissaFirst", "BLOC POINTINTERMEDIAIRE\n LARGEUR 0.5\n HAUTEUR 0.1\nFIN\n", "true 0.1 0.5", 0, ""},
        {"TooHighAfterBoth", "BLOC POINTINTERMEDIAIRE\n LARGEUR 0.5\n HAUTEUR 0.2\n HAUTEUR 9\nFIN\n",
         "true 0.2 0.5", 1005380, "ERREUR LIGNE 8 : Hauteur du point intermediaire trop elevee"},
        {"HeightAlone", "BLOC POINTINTERMEDIAIRE\n HAUTEUR 0.2\nFIN\n", "true 0.2 0", 0, ""},
        {"NegativeHeight", "BLOC POINTINTERMEDIAIRE\n LARGEUR 0.5 HAUTEUR -0.1\nFIN\n", "true 0 0.5", 1005370,
         "ERREUR LIGNE 7 : Hauteur du point intermediaire trop faible"},
        {"AbscissaTooSmall", "BLOC POINTINTERMEDIAIRE\n HAUTEUR 0\n LARGEUR 0.1\nFIN\n", "false 0 0", 1005390,
         "ERREUR LIGNE 8 : Abscisse du point intermediaire trop faible"},
        {"AbscissaTooLarge", "BLOC POINTINTERMEDIAIRE\n LARGEUR 1.5\nFIN\n", "false 0 0", 1005400,
         "ERREUR LIGNE 7 : Abscisse du point intermediaire trop elevee"},
        {"ZeroAndZeroIsNoPoint", "BLOC POINTINTERMEDIAIRE\n HAUTEUR 0\nFIN\n", "false 0 0", 0, ""},
        {"Absent", "", "false 0 0", 0, ""},
        {"WrongFirstTerm", "BLOC POINTINTERMEDIAIRE\n DENSITE 1 LARGEUR 0.5\nFIN\n", "false 0 0", 1004100,
         "ERREUR LIGNE 7 : Erreur de syntaxe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(wall + c.block);
        int ierr = -1;
        EXPECT_EQ(point(&ierr), c.outputs);
        EXPECT_EQ(run_error(), c.error);
        EXPECT_EQ(ierr, c.error);
        EXPECT_EQ(KOB_00_ERR_LIGNE(), c.line);
    }
    // A stem that fails its own check stops the reader before its block.
    load("BLOC POINTINTERMEDIAIRE\n HAUTEUR 0.1\n LARGEUR 0.5\nFIN\n");
    int ierr = -1;
    EXPECT_EQ(point(&ierr), "true - -");
    EXPECT_EQ(ierr, 1005360);
}

// A reader called while an error is recorded gives that error and leaves
// its walk; the error keeps the one line that reported it, at its own line.
TEST_F(KeywordData, EarlierErrorIsReportedOnce) {
    load("BLOC VOILE\n HAUTEUR 4 5\nFIN\nBLOC COTETERRE\n AVAL 1\nFIN\n");
    EXPECT_EQ(voile_te(nullptr), "true 4 - - - -");
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR LIGNE 2 : Erreur de syntaxe");
    KOB_00_ERR_RESET_ETAT();  // forgets the line, keeps nothing recorded
    KOB_00_ERR_ACTUALISER(1004100);
    EXPECT_FALSE(KOB_00_ERR_LIGNE_ECRITE());
    int ierr = -1;
    EXPECT_EQ(cote_terre(&ierr), "true - -");
    EXPECT_EQ(ierr, 1004100);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR LIGNE 4 : Erreur de syntaxe");
    // Once written, later readers report nothing more.
    EXPECT_TRUE(KOB_00_ERR_LIGNE_ECRITE());
    EXPECT_EQ(voile_te(&ierr), "true - - - - -");
    EXPECT_EQ(ierr, 1004100);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR LIGNE 4 : Erreur de syntaxe");
}

}  // namespace
