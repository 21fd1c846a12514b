// The recall's behaviour on small data files: what it writes, what it leaves
// out, the seismic switch it leaves behind and where an error stops it.
#include <algorithm>

#include "recall_fixture.h"
#include "run_switches.h"

using namespace kob;
using namespace kob::test_support;

namespace {

const std::string amont = "CHARGEMENTS/REMBLAIAMONT";
const std::string tete = "CHARGEMENTS/TETEVOILE";

bool contains(const std::string& all, const std::string& part) { return all.find(part) != std::string::npos; }

int count_of(const std::string& all, const std::string& part) {
    int n = 0;
    for (auto at = all.find(part); at != std::string::npos; at = all.find(part, at + part.size())) ++n;
    return n;
}

// A stem-head loading of rank `rang` with the given number.
edits stem_head(int rang, int numero) {
    const std::string t = tete + "[" + std::to_string(rang) + "]/";
    return {{t + "NUMERO", std::to_string(numero)},
            {t + "TITRECHARGEMENT", "Garde-corps"},
            {t + "MOMENT", "1"},
            {t + "FORCEVERTICALE", "2"},
            {t + "FORCEHORIZONTALE", "3"},
            {t + "TANGENTEDIFFUSION", "0.5"}};
}

// An upstream loading of rank `rang` with one surcharge.
edits upstream(int rang, int numero) {
    const std::string a = amont + "[" + std::to_string(rang) + "]/";
    return {{a + "NUMERO", std::to_string(numero)},
            {a + "SURCHARGE/NUMERO", "1"},
            {a + "SURCHARGE/ABSCISSEDEBUT", "0"},
            {a + "SURCHARGE/ABSCISSEFIN", "2"},
            {a + "SURCHARGE/DENSITE", "5"},
            {a + "SURCHARGE/INCLINAISON", "0"}};
}

edits operator+(edits a, const edits& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The gravity wall of the data tests, with the backfill surface it lacks.
std::string gravity() {
    return edited(gravity_wall, {{"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI/LONGUEUR", "10"}});
}

const edits seismic_on = {{"SEISME/SEISME", "true"},
                          {"SEISME/COEFFICIENTSISMIQUEHORIZONTAL", "0.1"},
                          {"SEISME/COEFFICIENTSISMIQUEVERTICAL", "0.05"},
                          {"SEISME/PARAMETRESOL", "1.2"}};

using Recall = RecallTest;

}  // namespace

// Without the recall switch nothing is written and the seismic data are not
// read, so the switch keeps whatever it held.
TEST_F(Recall, SwitchedOffWritesNothingAndLeavesTheSeismicSwitch) {
    for (const bool before : {false, true}) {
        ASSERT_EQ(load(edits{{"EDITIONRESULTATS/SORTIRRAPPELDONNEE", "false"},
                             {"SEISME/SEISME", before ? "false" : "true"}}),
                  0);
        set_glb_seisme(before);
        EXPECT_EQ(recall(), 0);
        EXPECT_EQ(read_file(txt_path()), "");
        EXPECT_EQ(read_file(html_path()), "");
        EXPECT_EQ(glb_seisme(), before);
    }
}

TEST_F(Recall, HeaderModes) {
    struct header_case {
        int mode;
        bool chapter_title;  // the chapter block of the text document
        bool html_document;  // head and end of the HTML document
        bool link_back;      // button back to the general note
    };
    const header_case cases[] = {{0, false, true, false}, {1, true, true, true}, {2, false, false, false}};
    for (const header_case& c : cases) {
        ASSERT_EQ(load(), 0);
        ASSERT_EQ(recall(c.mode, {}, "Mur_A"), 0);
        const lines txt = text();
        const std::string html = html_all();
        EXPECT_EQ(has_line(txt, std::string(37, ' ') + "Rappel des données"), c.chapter_title) << c.mode;
        EXPECT_TRUE(has_line(txt, "  1. RAPPEL DES DONNÉES")) << c.mode;
        EXPECT_EQ(contains(html, "<head>"), c.html_document) << c.mode;
        EXPECT_EQ(contains(html, "</html>"), c.html_document) << c.mode;
        EXPECT_EQ(contains(html, "href=\"../Mur_A_NDC.html\""), c.link_back) << c.mode;
        // The last paragraph is written whatever the mode.
        EXPECT_TRUE(contains(html, "Tous les r&#233;sultats sont")) << c.mode;
    }
}

TEST_F(Recall, LanguageTagIsEnglishOnlyForEnglish) {
    const int codes[] = {code_langue::french, code_langue::english, code_langue::spanish, code_langue::italian,
                         code_langue::german};
    for (const int code : codes) {
        ASSERT_EQ(load(), 0);
        set_glb_code_langue(code);
        EXPECT_EQ(recall(), 0);
        EXPECT_EQ(UTL_02_OPTIONS().LANGUE, code == code_langue::english ? "en" : "fr") << code;
    }
}

TEST_F(Recall, OptimisedDimensionsOfATWall) {
    // Only the toe given: the optimisation shows it, the footing stays plain.
    ASSERT_EQ(load({{"ACCUEIL/OPTIMISATION", "PATIN"}}), 0);
    ASSERT_EQ(recall(1, {.patin = 1.1}), 0);
    lines txt = text();
    EXPECT_TRUE(contains(text_all(), "1.4. OPTIMISATION : Patin optimisé"));
    EXPECT_TRUE(has_line(txt, "  Largeur du patin optimisé (m)       :  1.100"));
    EXPECT_FALSE(contains(text_all(), "Largeur du talon optimisé"));
    EXPECT_TRUE(has_line(txt, "  Longueur du patin                          (m) :  0.800"));
    EXPECT_TRUE(contains(text_all(), "DESSIN DU KOB OPTIMISÉ :"));

    // All three: initial and optimised lengths, and the empty paragraph that
    // goes with the heel line.
    ASSERT_EQ(load({{"ACCUEIL/OPTIMISATION", "SEMELLE"}}), 0);
    ASSERT_EQ(recall(1, {.patin = 1.1, .talon = 2.2, .largeur_semelle = 3.65}), 0);
    txt = text();
    const lines expected = {"  Largeur de la semelle optimisée (m) :  3.650", "  Largeur du patin optimisé (m)       :  1.100",
                            "  Largeur du talon optimisé (m)       :  2.200", ""};
    const auto first = std::find(txt.begin(), txt.end(), expected[0]);
    ASSERT_NE(first, txt.end());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), first));
    for (const char* line : {"  Longueur du patin initial                  (m) :  0.800",
                             "  Longueur du patin optimisé                 (m) :  1.100",
                             "  Longueur du talon initial                  (m) :  1.800",
                             "  Longueur du talon optimisé                 (m) :  2.200",
                             "  Longueur de la semelle optimisée           (m) :  3.650"})
        EXPECT_TRUE(has_line(txt, line)) << line;

    // Without dimensions (the first recall of an optimised run): the heading alone.
    ASSERT_EQ(recall(1), 0);
    EXPECT_FALSE(contains(text_all(), "optimisé (m)"));
    EXPECT_TRUE(contains(text_all(), "DESSIN DU KOB :"));
}

TEST_F(Recall, OptimisedDimensionsOfAGravityWall) {
    // T-wall dimensions on a gravity wall: no footing paragraph, nothing optimised.
    ASSERT_EQ(load({}, gravity()), 0);
    ASSERT_EQ(recall(0, {.patin = 1.0, .talon = 2.0, .largeur_semelle = 3.5}), 0);
    EXPECT_FALSE(contains(text_all(), "SEMELLE :"));
    EXPECT_TRUE(has_line(text(), "  Épaisseur haute du kob (m)              :  0.500"));
    EXPECT_FALSE(contains(text_all(), "initial"));

    // The batter alone, written by the body paragraph and the optimisation
    // paragraph called on their own.
    ASSERT_EQ(load({{"ACCUEIL/OPTIMISATION", "FRUIT"}}, gravity()), 0);
    ASSERT_EQ(paragraph_of([](int& e) {
                  KOB_RAP_OPTIMISATION(e, {.fruit = 7.5, .largeur_base = 1.8});
                  KOB_RAP_VOILE_KOB_POIDS(e, {.fruit = 7.5});
              }),
              0);
    const lines txt = text();
    const auto batter = std::find(txt.begin(), txt.end(), "  Fruit avant optimisé (pourcentage)    :  7.500");
    ASSERT_NE(batter, txt.end());
    EXPECT_NE(*(batter + 1), "") << "no empty paragraph without base width and top thickness";
    for (const char* line : {"  Épaisseur haute du kob (m)              :  0.500",
                             "  Épaisseur basse du kob (m)              :  1.600",
                             "  Fruit avant du kob initial  (pourcentage)   :  5.0",
                             "  Fruit avant du kob optimisé (pourcentage)   :  7.5", "  Semelle sans point intermédiaire"})
        EXPECT_TRUE(has_line(txt, line)) << line;
}

// The seismic switch after a whole recall, and the seismic table it decides.
TEST_F(Recall, SeismicSwitchFollowsTheRules) {
    struct rules_case {
        const char* ponderation;
        const char* verification;
        bool seismic_table;
        bool switch_after;
    };
    const rules_case cases[] = {{"EUROCODES", "EUROCODES", true, true},
                                {"FRANCAIS", "EUROCODES", false, false},
                                {"EUROCODES", "FRANCAIS", true, false}};
    for (const rules_case& c : cases) {
        ASSERT_EQ(load(seismic_on + edits{{"PONDERATION/REGLEMENT", c.ponderation},
                                          {"JUSTIFICATION/REGLEMENT", c.verification}}),
                  0);
        ASSERT_EQ(recall(), 0);
        const std::string all = text_all();
        EXPECT_EQ(contains(all, "PONDÉRATIONS DES COMBINAISONS À L'ELU SISMIQUE"), c.seismic_table) << c.ponderation;
        EXPECT_EQ(count_of(all, "PONDÉRATIONS DES COMBINAISONS À L'ELU :"), 1) << c.ponderation;
        EXPECT_EQ(glb_seisme(), c.switch_after) << c.ponderation << " " << c.verification;
        EXPECT_TRUE(contains(all, "DONNÉES LIÉES AU SÉISME :"));
    }
}

// Custom lists: the seismic table carries the ULS heading, its rows read ACCI
// whatever their type, and a type that a table does not know leaves its cell
// blank rather than repeating another row's.
TEST_F(Recall, CustomCombinationTables) {
    const std::string els = "PONDERATION/ELS/COMBINAISON";
    const std::string elu = "PONDERATION/ELU/COMBINAISON";
    const std::string sis = "PONDERATION/ELUSISMIQUE/COMBINAISON";
    ASSERT_EQ(load(seismic_on + edits{{"PONDERATION/ISPERSONNALISE", "true"},
                                      {els + "[1]/TYPECOMBINAISON", "CARACTERISTIQUE"},
                                      {els + "[1]/TITRE", "Service"},
                                      {els + "[2]/TYPECOMBINAISON", "FREQUENTE"},
                                      {els + "[2]/TITRE", "Mal typée"},
                                      {els + "[2]/GAMMAS3", "1.35"},
                                      {elu + "[1]/TYPECOMBINAISON", "FONDAMENTALE"},
                                      {elu + "[1]/TITRE", "Ultime"},
                                      {elu + "[1]/GAMMAS3", "1.35"},
                                      {sis + "[1]/TYPECOMBINAISON", "FONDAMENTALE"},
                                      {sis + "[1]/TITRE", "Séisme"}}),
              0);
    ASSERT_EQ(recall(), 0);
    const lines txt = text();
    const std::string all = text_all();
    EXPECT_EQ(count_of(all, "PONDÉRATIONS DES COMBINAISONS À L'ELU : Règles personnalisées"), 2);
    EXPECT_FALSE(contains(all, "SISMIQUE"));
    EXPECT_TRUE(has_line(txt, "       Service |        CARA       1.00        1.00           1.00             1.00       1.00                     0.00"));
    EXPECT_TRUE(has_line(txt, "     Mal typée |        FREQ       1.35        1.00           1.00             1.00       1.00                     0.00"));
    EXPECT_TRUE(has_line(txt, "        Ultime |        FOND      1.350       1.000          1.000            1.000      1.000                    0.000"));
    EXPECT_TRUE(has_line(txt, "        Séisme |        ACCI      1.000       1.000          1.000            1.000      1.000                    0.000"));
}

// A surcharge that reaches the end of the given backfill (0 to 10 m on a
// 10 m backfill) is said to continue beyond it; one that stops short is not.
TEST_F(Recall, SurchargeReachingTheEndOfTheBackfillIsSaidToContinue) {
    const std::string sentence =
        "Une surcharge qui atteint la fin du remblai saisi se poursuit au-delà du dernier segment de remblai.";
    ASSERT_EQ(load(), 0);
    ASSERT_EQ(recall(), 0);
    EXPECT_EQ(count_of(text_all(), sentence), 1);
    for (const auto& e : {edits{{amont + "/SURCHARGE/ABSCISSEFIN", "9.5"}},
                          edits{{"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI/LONGUEUR", "12"}}}) {
        ASSERT_EQ(load(e), 0);
        ASSERT_EQ(recall(), 0);
        EXPECT_EQ(count_of(text_all(), sentence), 0);
    }
}

// Loading headings show the data's numbers; drawings follow the ranks.
TEST_F(Recall, LoadingsNumberedByDataDrawnByRank) {
    ASSERT_EQ(load(upstream(1, 5) + upstream(2, 7) + stem_head(1, 9) +
                   edits{{tete + "[1]/TANGENTEDIFFUSION", std::nullopt}, {"CHARGEMENTS/REMBLAIAVAL", std::nullopt}}),
              0);
    ASSERT_EQ(recall(), 0);
    const std::string all = text_all();
    const std::string html = html_all();
    EXPECT_TRUE(contains(all, "  Chargement variable    5 : Exploitation"));
    EXPECT_TRUE(contains(all, "  Chargement variable    7 : Titre chargement sur remblai amont non renseigne."));
    EXPECT_TRUE(contains(all, "  Chargement variable    9 : Garde-corps"));
    for (const char* drawing : {"'svg/Chgmt_Rmb_Amont_1.svg'", "'svg/Chgmt_Rmb_Amont_2.svg'",
                                "'svg/Chgmt_Tete_Voile_1.svg'", "'svg/Geometrie.svg'"})
        EXPECT_TRUE(contains(html, drawing)) << drawing;
    EXPECT_FALSE(contains(html, "Chgmt_Rmb_Amont_5"));
    // A tangent not given is said in words with the angle the calculation takes.
    EXPECT_TRUE(has_line(text(), "  Tangente de l'angle de diffusion transversale : non donnee (angle de 90 degres)"));
    EXPECT_TRUE(has_line(text(), "  Densité de la surcharge sur le remblai aval (kPa) :    0.000"));
}

// Twenty loadings in all are recalled, with 28 columns in the factor tables.
TEST_F(Recall, TwentyLoadingsFillTheFactorTables) {
    edits changes;
    for (int i = 2; i <= 12; ++i) changes = changes + upstream(i, i);
    for (int i = 1; i <= 8; ++i) changes = changes + stem_head(i, i);
    ASSERT_EQ(load(changes), 0);
    ASSERT_EQ(recall(), 0);
    const std::string all = text_all();
    EXPECT_TRUE(contains(all, "Chgmt Remblai Amont 12"));
    EXPECT_TRUE(contains(all, "Chgmt Voile  8"));
    EXPECT_FALSE(contains(all, "Chgmt Voile  9"));
    EXPECT_EQ(count_of(html_all(), "<TH>Chgmt Remblai Amont 12</TH>"), 2);
    EXPECT_TRUE(contains(all, "PARAMÈTRES AVANCÉS DE CALCUL :"));
}

// A factor out of range ends the recall after the heading of its table: no
// table, no later paragraph, and the HTML document is not closed.
TEST_F(Recall, AnAccessorErrorStopsTheRecall) {
    const std::string els = "PONDERATION/ELS/COMBINAISON";
    ASSERT_EQ(load(edits{{"PONDERATION/ISPERSONNALISE", "true"},
                         {els + "[1]/TYPECOMBINAISON", "CARACTERISTIQUE"},
                         {els + "[1]/GAMMAS3", "10.5"}}),
              0);
    EXPECT_EQ(recall(), 1011090);
    const std::string all = text_all();
    EXPECT_TRUE(contains(all, "PONDÉRATIONS DES COMBINAISONS À L'ELS : Règles personnalisées"));
    EXPECT_FALSE(contains(all, "Gamma ELS"));
    EXPECT_FALSE(contains(all, "L'ELU"));
    EXPECT_FALSE(contains(html_all(), "</html>"));
}

TEST_F(Recall, GeometryWarnings) {
    struct warning_case {
        const char* name;
        edits changes;
        const char* base;
        int banners;         // 0 none, 1 single warning, 2 both
        const char* height;  // the height line of the two-warning block
    };
    const std::string voile = "KOB/VOILE/HAUTEUR";
    const std::string sous_voile = "KOB/SEMELLE/HAUTEUR/SOUSVOILE";
    const warning_case cases[] = {
        {"9.0 m", {{voile, "8.5"}, {sous_voile, "0.5"}}, t_wall, 0, nullptr},
        {"9.1 m", {{voile, "8.5"}, {sous_voile, "0.6"}}, t_wall, 1, nullptr},
        {"12 m static", {{voile, "12"}}, gravity_wall, 1, nullptr},
        {"12 m seismic", edits{{voile, "12"}} + seismic_on, gravity_wall, 2, "  La hauteur du kob est de : 12.000 m."},
        {"10 m seismic", edits{{voile, "10"}} + seismic_on, gravity_wall, 1, nullptr},
        {"100 m seismic", edits{{voile, "100"}} + seismic_on, gravity_wall, 2, "  La hauteur du kob est de : 100.000 m."},
    };
    for (const warning_case& c : cases) {
        ASSERT_EQ(load(c.changes, c.base), 0) << c.name;
        int type = 0;
        KOB_AB_PROGRAMME_SEUL(type);
        set_glb_seisme(false);
        ASSERT_EQ(paragraph_of([type](int& e) { KOB_RAP_AVERTISSEMENT_GEOMETRIE(type, e); }), 0) << c.name;
        const lines txt = text();
        const std::string all = text_all();
        EXPECT_EQ(has_line(txt, "===== AVERTISSEMENT ====="), c.banners == 1) << c.name;
        EXPECT_EQ(has_line(txt, "===== AVERTISSEMENTS ===="), c.banners == 2) << c.name;
        EXPECT_EQ(contains(all, "les effets du second ordre"), c.banners > 0) << c.name;
        EXPECT_EQ(contains(all, "7.3.2.2"), c.banners == 2) << c.name;
        EXPECT_EQ(contains(all, "La hauteur du kob"), c.height != nullptr) << c.name;
        if (c.height) {
            EXPECT_TRUE(has_line(txt, c.height)) << c.name;
        }
        EXPECT_EQ(count_of(read_file(html_path()), "<br>"), c.banners > 0 ? 2 : 0) << c.name;
        // Reading the seismic data sets the switch.
        EXPECT_EQ(glb_seisme(), contains(c.name, "seismic")) << c.name;
    }
}

TEST_F(Recall, SoilLines) {
    struct soil_case {
        edits changes;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const std::string perm = "SOLS/CARAREMBLAIS/PERMEABILITE";
    const soil_case cases[] = {
        {{{perm, "500"}}, {"  Perméabilité (10^(-6) m/s) :  500.000 ; Sol situé sous nappe imperméable dans des conditions "
                            "dynamiques"}, {}},
        {{{perm, "500.001"}}, {"  Perméabilité (10^(-6) m/s) :  500.001 ; Sol situé sous nappe (très) perméable dans des "
                                "conditions dynamiques"}, {}},
        // The cyclic strength belongs to a frictional soil only.
        {{{"SOLS/CARAFONDATION/TYPESOLFONDATION", "SOL_COHERENT"}},
         {"  Type de sol   : Sol cohérent"},
         {"  Résistance au cisaillement cyclique non drainée (kPa) :    0.000"}},
        {{{"SOLS/CARAFONDATION/TYPESOLFONDATION", "SOL_FROTTANT"}},
         {"  Résistance au cisaillement cyclique non drainée (kPa) :    0.000"}, {}},
        // The foundation soil's unit weight is a weight per volume.
        {{{"SOLS/CARAFONDATION/GAMMA_FONDATION", "19"}},
         {"  Poids volumique du sol de fondation (kN/m3) :   19.000"}, {}},
        // Tonnes: the labels of their own, and the wider strength fields.
        {{{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"}, {"SOLS/CARAFONDATION/COHESION_NON_DRAINEE", "2.5"},
          {"SOLS/CARAFONDATION/CONTRAINTERUPTURE", "80"}, {"SOLS/CARAFONDATION/GAMMA_FONDATION", "2"},
          {"SOLS/CARAREMBLAIS/GAMMA", "2"}, {"SOLS/CARAREMBLAIS/GAMMAP", "1"}, {"SOLS/CARAREMBLAIS/GAMMAD", "1.8"}},
         {"  Cohésion non drainée (t/m2)         :    2.500", "  Contrainte de rupture (t/m2)        :  80.000",
          "  Poids spécifique du sol sec (t/m3)  :   1.800",
          "  Poids volumique du sol de fondation (t/m3) :   2.000",
          "  Résistance caractéristique à la compression (t/m2) :   3500.000",
          "  Limite élastique garantie (t/m2)                           :  50000.000",
          "  Contrainte admissible ELS Cara (t/m2) (Critère de fatigue) :  30000.000"},
         {}},
    };
    for (const soil_case& c : cases) {
        ASSERT_EQ(load(c.changes), 0) << c.changes[0].path;
        ASSERT_EQ(recall(), 0) << c.changes[0].path;
        const lines txt = text();
        for (const auto& line : c.present) EXPECT_TRUE(has_line(txt, line)) << line;
        for (const auto& line : c.absent) EXPECT_FALSE(has_line(txt, line)) << line;
    }
}

// The steel's characteristic cap that the design applies is stated beside
// the fatigue criterion when it is another: 300 MPa under the lump-sum
// fatigue rule, 0.8 fyk when that is lower.
TEST_F(Recall, SteelCapAppliedBesideTheFatigueCriterion) {
    struct cap_case {
        edits changes;
        std::string cap;  // the line's value; empty when no line
    };
    const std::string criterion = "MATERIAUX/ACIERPASSIF/CRITEREFATIGUE", lump = "PARAMETRESAVANCES/FATIGUEFORFAITAIRE";
    const cap_case cases[] = {
        {{{criterion, "350"}, {lump, "true"}}, "Contrainte de l'acier retenue aux ELS Cara (MPa)           :  300.000"},
        {{{criterion, "350"}, {lump, "false"}}, ""},
        {{{criterion, "450"}, {lump, "false"}, {"MATERIAUX/ACIERPASSIF/FYK", "500"}},
         "Contrainte de l'acier retenue aux ELS Cara (MPa)           :  400.000"},
        {{{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"}, {"MATERIAUX/ACIERPASSIF/FYK", "50000"}, {criterion, "35000"},
          {lump, "true"}, {"SOLS/CARAFONDATION/COHESION_NON_DRAINEE", "2.5"},
          {"SOLS/CARAFONDATION/CONTRAINTERUPTURE", "80"}, {"SOLS/CARAFONDATION/GAMMA_FONDATION", "2"},
          {"SOLS/CARAREMBLAIS/GAMMA", "2"}, {"SOLS/CARAREMBLAIS/GAMMAP", "1"}, {"SOLS/CARAREMBLAIS/GAMMAD", "1.8"}},
         "Contrainte de l'acier retenue aux ELS Cara (t/m2)          :  30000.000"},
    };
    for (const cap_case& c : cases) {
        SCOPED_TRACE(c.changes[0].path + " " + c.changes[0].value.value_or("") + " " + c.changes[1].value.value_or(""));
        ASSERT_EQ(load(c.changes), 0);
        ASSERT_EQ(recall(), 0);
        if (c.cap.empty()) {
            EXPECT_FALSE(contains(text_all(), "retenue aux ELS Cara"));
        } else {
            EXPECT_TRUE(has_line(text(), "  " + c.cap)) << c.cap;
        }
    }
}

// The seismic data are recalled as typed; the bearing capacity's label
// follows the unit system, and seismic cases asked for and not calculated
// say so and why, in the run's language.
TEST_F(Recall, SeismicDataAndCasesNotCalculated) {
    const std::string french_rules =
        "Cas sismiques demandés non calculés : le séisme n'est pas traité avec les règles françaises";
    const std::string soil_rule =
        "Cas sismiques demandés non calculés : le séisme n'est pas traité sur un sol de fondation cohérent et frottant";
    const std::string kh = "  Coefficient sismique horizontal :    0.100";
    const struct {
        const char* name;
        edits changes;
        int language;
        std::vector<std::string> present, absent;
    } cases[] = {
        {"Eurocodes, kN", seismic_on + edits{{"SEISME/N_MAX", "500"}}, code_langue::french,
         {kh, "  Capacité portante ultime sous charge centrée (kN) :  500.000"}, {french_rules, soil_rule}},
        {"Eurocodes, tonnes", seismic_on + edits{{"SEISME/N_MAX", "50"}, {"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"}},
         code_langue::french,
         {kh, "  Capacité portante ultime sous charge centrée (t)  :   50.000"},
         {"  Capacité portante ultime sous charge centrée (kN) :   50.000", french_rules}},
        {"Eurocodes, tonnes, English", seismic_on + edits{{"SEISME/N_MAX", "50"}, {"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"}},
         code_langue::english, {"  Ultimate bearing capacity under a centered load (t) :   50.000"}, {}},
        {"French weighting and checks", seismic_on + edits{{"PONDERATION/REGLEMENT", "FRANCAIS"},
                                                           {"JUSTIFICATION/REGLEMENT", "FRANCAIS"}},
         code_langue::french, {kh, french_rules}, {soil_rule}},
        {"French checks only", seismic_on + edits{{"JUSTIFICATION/REGLEMENT", "FRANCAIS"}}, code_langue::french,
         {kh, french_rules}, {}},
        {"French rules, English", seismic_on + edits{{"JUSTIFICATION/REGLEMENT", "FRANCAIS"}}, code_langue::english,
         {"Seismic cases asked for, not calculated : earthquakes are not treated under the French rules"}, {}},
        {"cohesive-frictional soil", seismic_on + edits{{"SOLS/CARAFONDATION/TYPESOLFONDATION", "SOL_COHERENT_FROTTANT"}},
         code_langue::french, {kh, soil_rule}, {french_rules}},
        {"no seismic case asked for", {{"PONDERATION/REGLEMENT", "FRANCAIS"}, {"JUSTIFICATION/REGLEMENT", "FRANCAIS"}},
         code_langue::french, {}, {"  Coefficient sismique horizontal :", french_rules}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(load(c.changes), 0);
        set_glb_code_langue(c.language);
        ASSERT_EQ(paragraph_of([](int& e) { KOB_RAP_SEISME(e); }), 0);
        const lines txt = text();
        for (const auto& line : c.present) EXPECT_TRUE(has_line(txt, line)) << line << "\n" << text_all();
        for (const auto& line : c.absent) EXPECT_FALSE(has_line(txt, line)) << line;
        set_glb_code_langue(code_langue::french);
    }
    // Asking why leaves the seismic switch as the run decided it.
    ASSERT_EQ(load(seismic_on + edits{{"JUSTIFICATION/REGLEMENT", "FRANCAIS"}}), 0);
    set_glb_seisme(false);
    EXPECT_EQ(latin1_to_utf8(std::string(seismic_cases_not_calculated())), french_rules);
    EXPECT_FALSE(glb_seisme());
}

// Switched-off parts of the note, in the data's order; the eleventh switch
// carries the text of the ULS results.
TEST_F(Recall, NoteOptions) {
    edits changes;
    for (const char* name : {"SORTIRRAPPELDONNEE", "SORTIRPAGEGARDE", "SORTIRRESULTATSOLLICITATION",
                             "SORTIRRESULTATGLISSEMENT", "SORTIRRESULTATRENVERSEMENT", "SORTIRRESULTATPOINCONNEMENT",
                             "SORTIRRESULTATCULLMAN", "SORTIRRESULTATEAU", "SORTIRRESULTATCHARGEMENTSEXTERIEURS",
                             "SORTIRRESULTATSECTIONS", "SORTIRRESULTATRDMELS", "SORTIRRESULTATRDMELU",
                             "SORTIRRESULTATTHETA"})
        changes.push_back({std::string("EDITIONRESULTATS/") + name, "true"});
    for (const char* name : {"SORTIRPAGEGARDE", "SORTIRRESULTATRDMELS", "SORTIRRESULTATTHETA"})
        changes.push_back({std::string("EDITIONRESULTATS/") + name, "false"});
    ASSERT_EQ(load(changes), 0);
    ASSERT_EQ(paragraph_of([](int& e) { KOB_RAP_PARAMETRE_AVANCE_NDC(e); }), 0);
    const lines txt = text();
    const lines expected = {"NDC sans la page de garde", "NDC sans les résultats RDM à l'ELU",
                            "NDC sans les résultats de l'inclinaison du parement fictif", ""};
    ASSERT_GE(txt.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), txt.end() - 4));
    EXPECT_FALSE(contains(text_all(), "Tous les résultats"));
}

// The documented extremes are wider than their usual fields: the fields grow
// and no asterisk is printed.
TEST_F(Recall, DocumentedExtremesWidenTheirFields) {
    ASSERT_EQ(load({{"KOB/VOILE/FRUITAVANT", "100"}}), 0);
    ASSERT_EQ(paragraph_of([](int& e) { KOB_RAP_VOILE_KOB_TE(e); }), 0);
    EXPECT_TRUE(has_line(text(), "  Fruit avant du voile (pourcentage) : 100.0"));

    ASSERT_EQ(load({{"SOLS/COTEEAU/AVAL", "-100"}, {"SOLS/COTEEAU/AMONT", "-10"}}), 0);
    ASSERT_EQ(paragraph_of([](int& e) { KOB_RAP_COTE_TERRE_ET_EAU(e); }), 0);
    EXPECT_TRUE(has_line(text(), "  Côte de l'eau aval (m)            : -100.000"));
    EXPECT_TRUE(has_line(text(), "  Côte de l'eau amont (talus) (m)   : -10.000"));
}

// Every fixed text that the recall hands to the translation is a key of the
// English table, so an English recall holds no French: the shipped examples
// in both header modes, and the branches they do not reach (tonnes, soils,
// switched-off note parts, optimised dimensions, warnings, custom lists).
TEST_F(Recall, EveryFixedTextHasItsEnglish) {
    struct english_case {
        const char* name;
        std::string data;  // a data file's text
        KOB_RAP_DIMENSIONS dimensions;
    };
    std::vector<english_case> cases;
    for (const auto& folder : std::filesystem::directory_iterator(KOB_EXAMPLES_DIR)) {
        const auto file = folder.path() / (folder.path().filename().string() + ".kob");
        cases.push_back({"example", read_file(file.string()), {.patin = 0.8, .talon = 2.75, .largeur_semelle = 3.9}});
    }
    edits switches_off;
    for (const char* name : {"SORTIRPAGEGARDE", "SORTIRRESULTATSOLLICITATION", "SORTIRRESULTATGLISSEMENT",
                             "SORTIRRESULTATRENVERSEMENT", "SORTIRRESULTATPOINCONNEMENT", "SORTIRRESULTATCULLMAN",
                             "SORTIRRESULTATEAU", "SORTIRRESULTATCHARGEMENTSEXTERIEURS", "SORTIRRESULTATSECTIONS",
                             "SORTIRRESULTATRDMELS", "SORTIRRESULTATRDMELU", "SORTIRRESULTATTHETA"})
        switches_off.push_back({std::string("EDITIONRESULTATS/") + name, "false"});
    const std::string sol = "SOLS/CARAFONDATION/TYPESOLFONDATION";
    const auto wall = [](const edits& e, const std::string& base = t_wall) { return edited(base, e); };
    cases.push_back({"tonnes, frictional soil", wall({{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"},
                                                      {"SOLS/CARAFONDATION/CONTRAINTERUPTURE", "80"},
                                                      {"SOLS/CARAFONDATION/GAMMA_FONDATION", "2"},
                                                      {"SOLS/CARAREMBLAIS/GAMMA", "2"},
                                                      {"SOLS/CARAREMBLAIS/GAMMAP", "1"},
                                                      {"SOLS/CARAREMBLAIS/GAMMAD", "1.8"},
                                                      {sol, "SOL_FROTTANT"}}), {}});
    cases.push_back({"cohesive soil", wall({{sol, "SOL_COHERENT"}}), {}});
    cases.push_back({"note parts off", wall(switches_off), {}});
    cases.push_back({"footing optimised", wall({{"ACCUEIL/OPTIMISATION", "SEMELLE"}}),
                     {.patin = 1.1, .talon = 2.2, .largeur_semelle = 3.65}});
    cases.push_back({"batter optimised", edited(gravity(), {{"ACCUEIL/OPTIMISATION", "FRUIT"}}),
                     {.fruit = 7.5, .largeur_base = 1.8, .epaisseur_haut = 0.4}});
    cases.push_back({"12 m seismic gravity wall", edited(gravity(), edits{{"KOB/VOILE/HAUTEUR", "12"}} + seismic_on), {}});
    cases.push_back({"French rules", wall(seismic_on + edits{{"PONDERATION/REGLEMENT", "FRANCAIS"},
                                                             {"JUSTIFICATION/REGLEMENT", "FRANCAIS"}}), {}});

    std::vector<std::string> untranslated;
    attach_untranslated_log(&untranslated);
    for (const auto& c : cases) {
        for (const int mode : {0, 1}) {
            ASSERT_EQ(load_text(c.data), 0) << c.name;
            set_glb_code_langue(code_langue::english);
            untranslated.clear();
            EXPECT_EQ(recall(mode, c.dimensions), 0) << c.name;
            for (const auto& text : untranslated) ADD_FAILURE() << c.name << ": no English for " << latin1_to_utf8(text);
        }
    }
    attach_untranslated_log(nullptr);
}
