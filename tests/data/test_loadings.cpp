// Loadings: counts and numbers, rank addressing, titles, stem-head values and
// the strip surcharges of an upstream loading.
#include "data_fixture.h"
#include "valeur_vide.h"

namespace kob::test_support {
namespace {

const std::string amont = "CHARGEMENTS/REMBLAIAMONT";
const std::string tete = "CHARGEMENTS/TETEVOILE";
const std::string s1 = amont + "/SURCHARGE[1]/";

TEST_F(DataTest, LoadingCountsAndNumbers) {
    struct count_case {
        edits changes;
        int n_amont, n_tete, expected;
    } const cases[] = {
        {{}, 1, 0, 0},
        {{{"CHARGEMENTS", std::nullopt}}, 0, 0, 0},
        {{{amont + "[2]/NUMERO", "3"}, {tete + "[1]/NUMERO", "1"}}, 2, 1, 0},
        {{{amont + "[2]/NUMERO", "0"}}, 2, 0, 1009030},
        {{{amont + "[2]/NUMERO", std::nullopt}}, 2, 0, 1009030},
        {{{amont + "[2]/NUMERO", "1"}}, 2, 0, 1009040},
        {{{tete + "[1]/NUMERO", "2"}, {tete + "[2]/NUMERO", "2"}}, 1, 2, 1009040},
    };
    for (const count_case& c : cases) {
        ASSERT_EQ(load(c.changes), 0);
        int na = -1, nt = -1, ierr = -1;
        KOB_AB_NBRE_CHARGEMENT_REMBLAI_AMONT(na, &ierr);
        KOB_AB_NBRE_CHARGEMENT_TETE_VOILE(nt, &ierr);
        EXPECT_EQ(na, c.n_amont);
        EXPECT_EQ(nt, c.n_tete);
        EXPECT_EQ(ierr, c.expected);
    }
}

TEST_F(DataTest, LoadingsAreAddressedByRankNotNumber) {
    ASSERT_EQ(load({{amont + "[1]/NUMERO", "7"},
                    {amont + "[2]/NUMERO", "2"},
                    {amont + "[2]/TYPECHARGEMENT", "PERMANENT"},
                    {amont + "[2]/TITRECHARGEMENT", "  "},
                    {tete + "[1]/NUMERO", "5"}}),
              0);
    int numero = 0, type = 0, ierr = -1;
    std::string titre;
    KOB_AB_NUM_CHARGEMENT_REMBLAI_AMONT(1, numero);
    EXPECT_EQ(numero, 7);
    KOB_AB_NUM_CHARGEMENT_REMBLAI_AMONT(2, numero);
    EXPECT_EQ(numero, 2);
    KOB_AB_NUM_CHARGEMENT_TETE_VOILE(1, numero);
    EXPECT_EQ(numero, 5);
    KOB_AB_CHARGEMENT_REMBLAI_AMONT(1, type, titre);
    EXPECT_EQ(type, 2120);
    EXPECT_EQ(titre, "Exploitation");
    KOB_AB_CHARGEMENT_REMBLAI_AMONT(2, type, titre, &ierr);
    EXPECT_EQ(type, 2130);
    EXPECT_EQ(titre, "Titre chargement sur remblai amont non renseigne.");
    EXPECT_EQ(ierr, 0);

    KOB_AB_NUM_CHARGEMENT_REMBLAI_AMONT(3, numero, &ierr);
    EXPECT_EQ(ierr, 1003010);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR : rang de chargement sur remblai amont incorrect :        3");
    KOB_00_ERR_RESET_ETAT();
    KOB_AB_NUM_CHARGEMENT_TETE_VOILE(0, numero, &ierr);
    EXPECT_EQ(ierr, 1003010);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR : rang de chargement en tete de voile incorrect :        0");
}

TEST_F(DataTest, NothingIsReadForTheNotesAfterAnEarlierError) {
    ASSERT_EQ(load({{tete + "/NUMERO", "1"}, {tete + "/MOMENT", "5"}, {tete + "/FORCEVERTICALE", "20"},
                    {tete + "/FORCEHORIZONTALE", "3"}, {tete + "/TITRECHARGEMENT", "Garde-corps"}}),
              0);
    KOB_00_ERR_ACTUALISER(1005040);
    int type = -1;
    std::string titre;
    double m, v, h, t;
    KOB_AB_CHARGEMENT_REMBLAI_AMONT(1, type, titre);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(titre, "Titre chargement sur remblai amont non renseigne.");
    KOB_AB_CHARGEMENT_TETE_VOILE(1, type, titre, m, v, h, t);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(titre, "Titre chargement en tete de voile non renseigne.");
    EXPECT_EQ(m, VALEUR_VIDE);
    EXPECT_EQ(t, VALEUR_VIDE);

    KOB_00_ERR_RESET_ETAT();
    KOB_AB_CHARGEMENT_TETE_VOILE(1, type, titre, m, v, h, t);
    EXPECT_EQ(type, 2120);
    EXPECT_EQ(titre, "Garde-corps");
    EXPECT_EQ(m, 5.0);
    EXPECT_EQ(v, 20.0);
    EXPECT_EQ(h, 3.0);
    // A tangent not given: a spreading angle of 90 degrees.
    EXPECT_EQ(t, 1.234578e66);
    EXPECT_FALSE(KOB_00_ERR_EXISTE());
}

TEST_F(DataTest, StemHeadLoadingChecks) {
    struct head_case {
        const char* element;
        std::optional<std::string> value;
        int expected;
        const char* largeur_impact = "0";
    } const cases[] = {
        {"MOMENT", std::nullopt, 1010020},
        {"FORCEVERTICALE", std::nullopt, 1010030},
        {"FORCEHORIZONTALE", std::nullopt, 1010040},
        {"TANGENTEDIFFUSION", "-0.01", 1010060},
        // No spread over no width: the load would stand on no area.
        {"TANGENTEDIFFUSION", "0", 1010060},
        {"TANGENTEDIFFUSION", "0", 0, "0.2"},
        {"TANGENTEDIFFUSION", "0.001", 0},
    };
    for (const head_case& c : cases) {
        edits changes{{tete + "/NUMERO", "1"}, {tete + "/MOMENT", "0"}, {tete + "/FORCEVERTICALE", "0"},
                      {tete + "/FORCEHORIZONTALE", "0"}, {"PARAMETRESAVANCES/LARGEURIMPACT", c.largeur_impact}};
        changes.push_back({tete + "/" + c.element, c.value});
        ASSERT_EQ(load(changes), 0);
        int type, ierr = -1;
        std::string titre;
        double m, v, h, t;
        KOB_AB_CHARGEMENT_TETE_VOILE(1, type, titre, m, v, h, t, &ierr);
        EXPECT_EQ(ierr, c.expected) << c.element << " " << c.largeur_impact;
    }
}

TEST_F(DataTest, SurchargeCountAndNumbers) {
    struct count_case {
        edits changes;
        int rang, m, expected;
    } const cases[] = {
        {{}, 1, 1, 0},
        {{{amont + "/SURCHARGE", std::nullopt}}, 1, 0, 1009050},
        {{{s1 + "NUMERO", "-1"}}, 1, 1, 1009060},
        {{{amont + "/SURCHARGE[2]/NUMERO", "1"}}, 1, 2, 1009070},
        {{}, 2, 0, 1003010},
    };
    for (const count_case& c : cases) {
        ASSERT_EQ(load(c.changes), 0);
        int m = -1, ierr = -1;
        KOB_AB_NBRE_CHARGES(c.rang, m, &ierr);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(ierr, c.expected);
    }
}

// The strips of loading 1 read, then their ends judged as the checks before
// the first case judge them: the first code.
int read_and_judged(std::span<double> x1) {
    std::vector<int> numeros(x1.size());
    std::vector<double> x0(x1.size()), q(x1.size()), a(x1.size());
    int ierr = -1;
    KOB_AB_CHARGE(1, numeros, x0, x1, q, a, &ierr);
    if (ierr == 0) KOB_AB_REFUS_SURCHARGES(ierr);
    return ierr;
}

// The backfill of the base wall is 10 m long: surcharges lie within it.
TEST_F(DataTest, SurchargeChecksInOrder) {
    struct surcharge_case {
        edits changes;
        int expected;
    } const cases[] = {
        {{{s1 + "NUMERO", "0"}}, 1009050},
        {{{s1 + "NUMERO", "-2"}}, 1009060},
        {{{s1 + "ABSCISSEDEBUT", std::nullopt}}, 1009080},
        {{{s1 + "ABSCISSEDEBUT", "-0.01"}}, 1009090},
        {{{s1 + "ABSCISSEDEBUT", "10"}}, 1009100},
        {{{s1 + "ABSCISSEFIN", std::nullopt}}, 1009110},
        {{{s1 + "ABSCISSEDEBUT", "2"}, {s1 + "ABSCISSEFIN", "2"}}, 1009120},
        {{{s1 + "ABSCISSEFIN", "10.01"}}, 1009130},
        {{{s1 + "DENSITE", std::nullopt}}, 1009140},
        {{{s1 + "DENSITE", "-1"}}, 1009150},
        {{{s1 + "INCLINAISON", std::nullopt}}, 1009160},
        // The range is open: a vertical load is refused.
        {{{s1 + "INCLINAISON", "-89.99"}}, 0},
        {{{s1 + "INCLINAISON", "-90"}}, 1009170},
        {{{s1 + "INCLINAISON", "-90.1"}}, 1009170},
        {{{s1 + "INCLINAISON", "89.99"}}, 0},
        {{{s1 + "INCLINAISON", "90"}}, 1009180},
        {{{s1 + "INCLINAISON", "90.1"}}, 1009180},
        // The total runs over every segment.
        {{{"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[2]/LONGUEUR", "5"},
          {"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[2]/HAUTEUR", "0"},
          {s1 + "ABSCISSEFIN", "15"}},
         0},
        // The second strip's start not given stops the reading before the
        // first strip's end is judged.
        {{{s1 + "ABSCISSEFIN", "11"}, {amont + "/SURCHARGE[2]/NUMERO", "2"}}, 1009080},
        // Judged after the reading, the first strip's end wins over the
        // second's.
        {{{s1 + "ABSCISSEFIN", "11"},
          {amont + "/SURCHARGE[2]/NUMERO", "2"},
          {amont + "/SURCHARGE[2]/ABSCISSEDEBUT", "12"},
          {amont + "/SURCHARGE[2]/ABSCISSEFIN", "13"},
          {amont + "/SURCHARGE[2]/DENSITE", "5"},
          {amont + "/SURCHARGE[2]/INCLINAISON", "0"}},
         1009130},
    };
    for (const surcharge_case& c : cases) {
        ASSERT_EQ(load(c.changes), 0);
        // Arrays larger than the count are allowed.
        std::vector<double> x1(4);
        EXPECT_EQ(read_and_judged(x1), c.expected) << (c.changes.empty() ? "" : c.changes[0].path);
    }
}

// An end within the engine's resolution (1e-4 m) of the 10 m backfill's end,
// on either side, is given as that end; one beyond it below is kept as
// typed, above refused.
TEST_F(DataTest, SurchargeEndNearTheBackfillEnd) {
    struct end_case {
        std::string typed;
        double given;
        int expected;
    } const cases[] = {
        {"10", 10.0, 0},         {"9.99991", 10.0, 0},        {"10.00009", 10.0, 0},
        {"9.9995", 9.9995, 0},   {"10.0002", 0.0, 1009130},
    };
    for (const end_case& c : cases) {
        ASSERT_EQ(load({{s1 + "ABSCISSEFIN", c.typed}}), 0);
        std::vector<double> x1(2);
        EXPECT_EQ(read_and_judged(x1), c.expected) << c.typed;
        if (c.expected == 0) {
            EXPECT_EQ(x1[0], c.given) << c.typed;
        }
    }
}

TEST_F(DataTest, SurchargeValuesInFileOrder) {
    ASSERT_EQ(load({{amont + "/SURCHARGE[2]/NUMERO", "9"},
                    {amont + "/SURCHARGE[2]/ABSCISSEDEBUT", "2.5"},
                    {amont + "/SURCHARGE[2]/ABSCISSEFIN", "4"},
                    {amont + "/SURCHARGE[2]/DENSITE", "50"},
                    {amont + "/SURCHARGE[2]/INCLINAISON", "-30"}}),
              0);
    std::vector<int> numeros(2);
    std::vector<double> x0(2), x1(2), q(2), a(2);
    int ierr = -1;
    KOB_AB_CHARGE(1, numeros, x0, x1, q, a, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(numeros, (std::vector<int>{1, 9}));
    EXPECT_EQ(x0, (std::vector<double>{0, 2.5}));
    EXPECT_EQ(x1, (std::vector<double>{10, 4}));
    EXPECT_EQ(q, (std::vector<double>{10, 50}));
    EXPECT_EQ(a, (std::vector<double>{0, -30}));

    std::vector<double> one(1);
    KOB_AB_CHARGE(1, numeros, x0, one, q, a, &ierr);
    EXPECT_EQ(ierr, 1003030);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR : (DEC_LEC_XML_Charge)");
}

}  // namespace
}  // namespace kob::test_support
