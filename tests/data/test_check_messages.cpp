// The error line of a refused value: the catalogue text, the element where
// several share it, the value read and the accepted range or the limit the
// program computed, in the data's unit system.
#include "data_fixture.h"
#include "text.h"

namespace kob::test_support {
namespace {

const char* const tonnes = "ACCUEIL/SYSTEMEUNITE";
const std::string s1 = "CHARGEMENTS/REMBLAIAMONT/SURCHARGE[1]/";

void charge(int* e) {
    std::vector<int> numeros(4);
    std::vector<double> x0(4), x1(4), q(4), a(4);
    KOB_AB_CHARGE(1, numeros, x0, x1, q, a, e);
    // The strips' ends are judged after the reading, before the first case.
    if (*e == 0) KOB_AB_REFUS_SURCHARGES(*e);
}

void geometrie(int* e) {
    std::vector<double> longueurs(3), hauteurs(3);
    KOB_AB_GEOM_REMBLAI(longueurs, hauteurs, e);
}

void tete(int* e) {
    int type = 0;
    std::string titre;
    double m = 0, v = 0, h = 0, t = 0;
    KOB_AB_CHARGEMENT_TETE_VOILE(1, type, titre, m, v, h, t, e);
}

void sections(int* e) {
    int n = 0;
    KOB_AB_NBRE_SECTIONS_CALCUL(n);
    std::vector<double> o(static_cast<std::size_t>(n));
    KOB_AB_SECTIONS_CALCUL(o, e);
}

// Every segment of the backfill, however many the data give.
void geometrie_entiere(int* e) {
    int n = 0;
    KOB_AB_NBRE_SEGMENTS_REMBLAI(n);
    std::vector<double> longueurs(static_cast<std::size_t>(n)), hauteurs(longueurs.size());
    KOB_AB_GEOM_REMBLAI(longueurs, hauteurs, e);
}

edits sixty_one_segments() {
    edits e;
    for (int k = 1; k <= 61; ++k) {
        const std::string segment = "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[" + std::to_string(k) + "]/";
        e.push_back({segment + "LONGUEUR", "0.5"});
        e.push_back({segment + "HAUTEUR", "0"});
    }
    return e;
}

const std::string t1 = "CHARGEMENTS/TETEVOILE[1]/";
const std::string g2 = "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[2]/";

struct message_case {
    const char* name;
    edits changes;
    void (*accessor)(int*);
    std::string line;  // UTF-8
    int langue = code_langue::french;
    const char* base = t_wall;
};

void PrintTo(const message_case& c, std::ostream* os) { *os << c.name; }

// The base wall's stem head is at 4.5 m and its backfill 10 m long.
const message_case message_cases[] = {
    {"level above the stem head", {{"SOLS/COTETERRE/AMONT", "4.7"}}, call::cote_terre,
     "ERREUR : Cote des terres amont trop elevee : SOLS/COTETERRE/AMONT : 4.70 > KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.50 + KOB/VOILE/HAUTEUR 4.00 = 4.50 m"},
    {"water below -100", {{"SOLS/COTEEAU/AVAL", "-100.5"}}, call::cote_eau,
     "ERREUR : Cote de l'eau aval trop faible : SOLS/COTEEAU/AVAL : -100.50 < -100.00 m"},
    {"backfill friction angle", {{"SOLS/CARAREMBLAIS/PHI", "65"}}, call::remblai,
     "ERREUR : Angle de frottement interne trop eleve : SOLS/CARAREMBLAIS/PHI : 65.00 > 60.00°"},
    {"foundation friction angle", {{"SOLS/CARAFONDATION/PHI", "0"}}, call::sol,
     "ERREUR : Angle de frottement interne du sol de fondation trop faible : SOLS/CARAFONDATION/PHI : 0.00 <= 0.00°"},
    {"backfill weight kN", {{"SOLS/CARAREMBLAIS/GAMMA", "100"}}, call::remblai,
     "ERREUR : Poids specifique trop eleve : SOLS/CARAREMBLAIS/GAMMA : 100.00 >= 100.00 kN/m³"},
    {"backfill weight t", {{tonnes, "METRE_TONNE"}, {"SOLS/CARAREMBLAIS/GAMMA", "10"}}, call::remblai,
     "ERREUR : Poids specifique trop eleve : SOLS/CARAREMBLAIS/GAMMA : 10.00 >= 10.00 t/m³"},
    // A required value not given is named as such, with its element.
    {"model factor not given", {{"SOLS/CARAFONDATION/GAMMA_RD", std::nullopt}}, call::sol,
     "ERREUR : Coefficient partiel de modèle non defini : SOLS/CARAFONDATION/GAMMA_RD"},
    {"foundation phi not given", {{"SOLS/CARAFONDATION/PHI", std::nullopt}}, call::sol,
     "ERREUR : Angle de frottement interne du sol de fondation non defini : SOLS/CARAFONDATION/PHI"},
    {"backfill phi not given", {{"SOLS/CARAREMBLAIS/PHI", std::nullopt}}, call::remblai,
     "ERREUR : Angle de frottement interne non defini : SOLS/CARAREMBLAIS/PHI"},
    {"english submerged weight not given", {{"SOLS/CARAREMBLAIS/GAMMAP", std::nullopt}}, call::remblai,
     "ERROR : Effective weight density is not given : SOLS/CARAREMBLAIS/GAMMAP", code_langue::english},
    {"english foundation weight not given", {{"SOLS/CARAFONDATION/GAMMA_FONDATION", std::nullopt}}, call::sol,
     "ERROR : Unit weight of the foundation soil is not given : SOLS/CARAFONDATION/GAMMA_FONDATION",
     code_langue::english},
    {"model factor", {{"SOLS/CARAFONDATION/GAMMA_RD", "0.9"}}, call::sol,
     "ERREUR : Coefficient partiel de modèle trop faible : SOLS/CARAFONDATION/GAMMA_RD : 0.90 < 1.00"},
    {"cover", {{"MATERIAUX/ACIERPASSIF/ENROBAGE", "5"}}, call::acier,
     "ERREUR : Enrobage trop eleve : MATERIAUX/ACIERPASSIF/ENROBAGE : 5.00 >= 0.10 m"},
    {"bar diameter", {{"MATERIAUX/ACIERPASSIF/DIAMETREARMATURE", "0.004"}}, call::acier,
     "ERREUR : Diametre des armatures trop faible : MATERIAUX/ACIERPASSIF/DIAMETREARMATURE : 0.004 < 0.005 m"},
    {"fck kN", {{"MATERIAUX/BETON/FCK", "250"}}, call::beton,
     "ERREUR : Resistance caracteristique du beton a la compression trop elevee : MATERIAUX/BETON/FCK : 250.00 >= "
     "200.00 MPa"},
    {"fck t", {{tonnes, "METRE_TONNE"}, {"MATERIAUX/BETON/FCK", "25000"}}, call::beton,
     "ERREUR : Resistance caracteristique du beton a la compression trop elevee : MATERIAUX/BETON/FCK : 25000.00 >= "
     "20000.00 t/m²"},
    {"strip end past the backfill", {{s1 + "ABSCISSEFIN", "26"}}, charge,
     // The last of its lines: what to type.
     "ERREUR : fin du remblai 10.00 m : ABSCISSEFIN 10.00 la prolonge sans fin"},
    {"strip start not given", {{s1 + "ABSCISSEDEBUT", std::nullopt}}, charge,
     "ERREUR : Abscisse de debut de la surcharge non defini : chargement 1, surcharge 1, ABSCISSEDEBUT"},
    {"strip inclination", {{s1 + "INCLINAISON", "95"}}, charge,
     "ERREUR : Inclinaison de la surcharge trop elevee : chargement 1, surcharge 1, INCLINAISON : 95.00 >= 90.00° hors de "
     "l'intervalle ouvert ]-90 ; 90[ (degrés)"},
    {"strip density kN", {{s1 + "DENSITE", "-5"}}, charge,
     "ERREUR : Densite de la surcharge trop faible : chargement 1, surcharge 1, DENSITE : -5.00 < 0.00 kN/m²"},
    {"strip density t", {{tonnes, "METRE_TONNE"}, {s1 + "DENSITE", "-0.5"}}, charge,
     "ERREUR : Densite de la surcharge trop faible : chargement 1, surcharge 1, DENSITE : -0.50 < 0.00 t/m²"},
    {"safety factor", {{"JUSTIFICATION/COEFFSECURITEEC/GAMMAEXCENTREMENTELUFOND", "31"}}, call::coeff_ec,
     "ERREUR : Gamma EXC ELU fond trop eleve : JUSTIFICATION/COEFFSECURITEEC/GAMMAEXCENTREMENTELUFOND : 31.00 > 30.00"},
    {"key too deep", {{"KOB/BECHE/HAUTEUR", "0.45"}, {"KOB/BECHE/LARGEUR", "0.3"}}, call::beche_contre_semelle,
     // The last of its lines: how the bound is made.
     "ERREUR : 0.15 × (KOB/SEMELLE/LONGUEUR/PATIN 0.80 + KOB/VOILE/EPAISSEUR/BAS 0.35 + KOB/SEMELLE/LONGUEUR/TALON "
     "1.80) = 0.4425 m"},
    {"batter", {{"KOB/VOILE/FRUITAVANT", "120"}}, call::voile_te,
     "ERREUR : Fruit avant du kob incorrecte (> 100 %) : KOB/VOILE/FRUITAVANT : 120.00 > 100.00 %"},
    // Texts shared by several segments or loadings name theirs, by the
    // number the data give it.
    {"second segment's height not given", {{g2 + "LONGUEUR", "5"}}, geometrie,
     "ERREUR : Projection verticale du remblai non definie : " + g2 + "HAUTEUR"},
    {"second segment's length not given", {{g2 + "HAUTEUR", "1"}}, geometrie,
     "ERREUR : Projection horizontale du remblai non definie : " + g2 + "LONGUEUR"},
    {"stem-head moment not given",
     {{t1 + "NUMERO", "4"}, {t1 + "TYPECHARGEMENT", "VARIABLE"}, {t1 + "FORCEVERTICALE", "10"},
      {t1 + "FORCEHORIZONTALE", "5"}},
     tete, "ERREUR : Moment en tete de voile non defini : chargement 4, MOMENT"},
    // Pieces shorter than the thrust is resolved on. A section is named by
    // its path and compared with the highest level accepted.
    {"section a micrometre below the stem head", {{"KOB/SECTIONSCALCUL/ORDONNEE", "4.499999"}}, sections,
     "ERREUR : Ordonnee de section du voile trop elevee : KOB/SECTIONSCALCUL/ORDONNEE[1] : 4.499999 > KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.50 + KOB/VOILE/HAUTEUR 4.00 - 0.0001 = 4.499900 m"},
    // The figures show the value's decimals, never a rounding that reads as the head.
    {"section half a tenth of a millimetre below the stem head", {{"KOB/SECTIONSCALCUL/ORDONNEE", "4.49995"}},
     sections,
     "ERREUR : Ordonnee de section du voile trop elevee : KOB/SECTIONSCALCUL/ORDONNEE[1] : 4.49995 > KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.50 + KOB/VOILE/HAUTEUR 4.00 - 0.0001 = 4.49990 m"},
    {"section a nanometre below the stem head", {{"KOB/SECTIONSCALCUL/ORDONNEE", "4.499999999"}}, sections,
     "ERREUR : Ordonnee de section du voile trop elevee : KOB/SECTIONSCALCUL/ORDONNEE[1] : 4.499999999 > KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.50 + KOB/VOILE/HAUTEUR 4.00 - 0.0001 = 4.4999 m"},
    {"second section at the stem head", {{"KOB/SECTIONSCALCUL/ORDONNEE[1]", "2"}, {"KOB/SECTIONSCALCUL/ORDONNEE[2]", "4.5"}},
     sections,
     "ERREUR : Ordonnee de section du voile trop elevee : KOB/SECTIONSCALCUL/ORDONNEE[2] : 4.5000 > KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.50 + KOB/VOILE/HAUTEUR 4.00 - 0.0001 = 4.4999 m"},
    {"section in the footing", {{"KOB/SECTIONSCALCUL/ORDONNEE", "0.4"}}, sections,
     "ERREUR : Ordonnee de section du voile trop faible : KOB/SECTIONSCALCUL/ORDONNEE[1] : 0.40 < KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.50 m"},
    {"section a nanometre in the footing", {{"KOB/SECTIONSCALCUL/ORDONNEE", "0.499999999"}}, sections,
     "ERREUR : Ordonnee de section du voile trop faible : KOB/SECTIONSCALCUL/ORDONNEE[1] : 0.499999999 < KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.50 m"},
    {"gravity base rising to the rear", {{"KOB/VOILE/DENIVELEARRIERE", "0.1"}}, call::voile_poids,
     "ERREUR : Denivele de l'arriere de la semelle positif : le dessous de la semelle ne peut pas remonter vers "
     "l'arriere : KOB/VOILE/DENIVELEARRIERE : 0.10 > 0.00 m",
     code_langue::french, gravity_wall},
    {"english gravity base rising to the rear", {{"KOB/VOILE/DENIVELEARRIERE", "0.1"}}, call::voile_poids,
     "ERROR : Positive level difference at the back of the footing: the underside cannot rise towards the back : "
     "KOB/VOILE/DENIVELEARRIERE : 0.10 > 0.00 m",
     code_langue::english, gravity_wall},
    {"backfill segment of a micrometre", {{g2 + "LONGUEUR", "0.000001"}, {g2 + "HAUTEUR", "0"}}, geometrie,
     "ERREUR : Projection horizontale du remblai trop faible : " + g2 + "LONGUEUR : 0.000001 < 0.0001 m"},
    {"strip of ten micrometres", {{s1 + "ABSCISSEDEBUT", "3"}, {s1 + "ABSCISSEFIN", "3.00001"}}, charge,
     "ERREUR : Abscisse de fin de la surcharge trop faible : chargement 1, surcharge 1, ABSCISSEFIN : 3.00001 < ABSCISSEDEBUT 3.00 + 0.0001 = 3.00010 m"},
    {"english section a micrometre below the stem head", {{"KOB/SECTIONSCALCUL/ORDONNEE", "4.499999"}}, sections,
     "ERROR : Ordinate of a wall section is too high : KOB/SECTIONSCALCUL/ORDONNEE[1] : 4.499999 > KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.50 + KOB/VOILE/HAUTEUR 4.00 - 0.0001 = 4.499900 m",
     code_langue::english},
    {"english backfill segment of a micrometre", {{g2 + "LONGUEUR", "0.000001"}, {g2 + "HAUTEUR", "0"}}, geometrie,
     "ERROR : Horizontal projection of the backfill is too low : " + g2 + "LONGUEUR : 0.000001 < 0.0001 m", code_langue::english},
    {"english backfill friction angle", {{"SOLS/CARAREMBLAIS/PHI", "65"}}, call::remblai,
     "ERROR : Angle of shearing resistance is too high : SOLS/CARAREMBLAIS/PHI : 65.00 > 60.00°", code_langue::english},
    // Lengths the thrust engine cannot place are refused with their bound.
    {"backfill segment beyond the longest", {{g2 + "LONGUEUR", "3e11"}, {g2 + "HAUTEUR", "0"}}, geometrie,
     "ERREUR : Projection horizontale du remblai trop elevee : " + g2 +
         "LONGUEUR : 300000000000.00 > 99990.00 m (longueur du remblai au plus 100000.00 m)"},
    {"english backfill segment beyond the longest", {{g2 + "LONGUEUR", "3e11"}, {g2 + "HAUTEUR", "0"}}, geometrie,
     "ERROR : Horizontal projection of the backfill is too high : " + g2 +
         "LONGUEUR : 300000000000.00 > 99990.00 m (backfill length at most 100000.00 m)",
     code_langue::english},
    {"single backfill segment beyond the longest",
     {{"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI/LONGUEUR", "100000.5"}}, geometrie,
     "ERREUR : Projection horizontale du remblai trop elevee : SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI/LONGUEUR : "
     "100000.50 > 100000.00 m"},
    {"backfill of 61 segments", sixty_one_segments(), geometrie_entiere,
     "ERREUR : Nombre de segments de remblai trop eleve : SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI : 61 > 58 (mur en T)"},
    {"english backfill of 61 segments", sixty_one_segments(), geometrie_entiere,
     "ERROR : Number of backfill segments is too high : SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI : 61 > 58 (T-wall)",
     code_langue::english},
    {"english strip end", {{s1 + "ABSCISSEFIN", "26"}}, charge,
     "ERROR : backfill's end 10.00 m : ABSCISSEFIN 10.00 carries it on without end",
     code_langue::english},
};

// Thirty segments whose lengths, as typed, add up to the longest backfill:
// the sum is taken to the tolerance of a sum, so the backfill is accepted;
// 1.7 cm more is refused with figures that differ as printed.
TEST_F(DataTest, LengthsAddingUpToTheLongestBackfillAreAccepted) {
    const auto thirty = [](const char* last) {
        edits e;
        for (int k = 1; k <= 30; ++k) {
            const std::string segment = "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[" + std::to_string(k) + "]/";
            e.push_back({segment + "LONGUEUR", k < 30 ? "3333.333333" : last});
            e.push_back({segment + "HAUTEUR", "0"});
        }
        return e;
    };
    ASSERT_EQ(load(thirty("3333.333343")), 0);
    int ierr = 0;
    geometrie_entiere(&ierr);
    EXPECT_EQ(ierr, 0) << KOB_00_ERR_LIGNE();
    ASSERT_EQ(load(thirty("3333.35")), 0);
    geometrie_entiere(&ierr);
    EXPECT_EQ(ierr, 1006190);
    EXPECT_EQ(latin1_to_utf8(KOB_00_ERR_LIGNE()),
              "ERREUR : Projection horizontale du remblai trop elevee : SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[30]/"
              "LONGUEUR : 3333.35 > 3333.33 m (longueur du remblai au plus 100000.00 m)");
}

class CheckMessages : public DataTest, public ::testing::WithParamInterface<message_case> {};

TEST_P(CheckMessages, NameTheValueAndTheLimit) {
    const message_case& c = GetParam();
    ASSERT_EQ(load(c.changes, c.base), 0);
    set_glb_code_langue(c.langue);
    int ierr = 0;
    c.accessor(&ierr);
    EXPECT_NE(ierr, 0);
    EXPECT_EQ(latin1_to_utf8(KOB_00_ERR_LIGNE()), c.line);
    reset_glb_code_langue();
}

INSTANTIATE_TEST_SUITE_P(Accessors, CheckMessages, ::testing::ValuesIn(message_cases),
                         [](const ::testing::TestParamInfo<message_case>& info) {
                             std::string name = std::to_string(info.index) + "_" + info.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace kob::test_support
