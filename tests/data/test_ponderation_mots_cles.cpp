// Weighting and load combinations read from a keyword data file: generated
// from the rule, or the file's own; each checked against the accessors'
// generator reading the same wall written in XML.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dec_lec_lecture.h"
#include "keyword_codes.h"
#include "keyword_fixture.h"
#include "kob_ab_donnees.h"

using namespace kob;
using namespace kob::test_support;

namespace {

namespace m = code_mot;

// Two loadings on the upstream backfill and one at the stem head, of the
// kinds given, then the weighting blocks.
std::string wall(const std::string& ponderation, const char* kind1 = "VARIABLE", const char* kind2 = "PERMANENT",
                 const char* kind_head = "VARIABLE") {
    return std::string("BLOC PROGRAMME KOB_TE\nFIN\n") + "BLOC CHG_REMBLAI_AMONT 1 " + kind1 +
           " \"Q1\"\n SURCHARGE 1 ABSCISSEDEBUT 0 ABSCISSEFIN 5 DENSITE 10 INCLINAISON 0\nFIN\n" +
           "BLOC CHG_REMBLAI_AMONT 2 " + kind2 +
           " \"Q2\"\n SURCHARGE 1 ABSCISSEDEBUT 0 ABSCISSEFIN 5 DENSITE 5 INCLINAISON 0\nFIN\n" +
           "BLOC CHG_TETE_VOILE 3 " + kind_head +
           " \"T\"\n MOMENT 0 FORCEVERTICALE 5 FORCEHORIZONTALE 1\nFIN\n" + ponderation;
}

std::string xml_wall(const char* rule, const char* kind1, const char* kind2, const char* kind_head) {
    auto amont = [](int n, const char* kind) {
        return "<REMBLAIAMONT><NUMERO>" + std::to_string(n) + "</NUMERO><TYPECHARGEMENT>" + kind +
               "</TYPECHARGEMENT><TITRECHARGEMENT>Q</TITRECHARGEMENT><SURCHARGE><NUMERO>1</NUMERO>"
               "<ABSCISSEDEBUT>0</ABSCISSEDEBUT><ABSCISSEFIN>5</ABSCISSEFIN><DENSITE>10</DENSITE>"
               "<INCLINAISON>0</INCLINAISON></SURCHARGE></REMBLAIAMONT>";
    };
    return std::string("<affaire><ACCUEIL><TYPEPROGRAMME>KOB_TE</TYPEPROGRAMME><REGLEMENT>") + rule +
           "</REGLEMENT></ACCUEIL><CHARGEMENTS>" + amont(1, kind1) + amont(2, kind2) +
           "<TETEVOILE><NUMERO>3</NUMERO><TYPECHARGEMENT>" + kind_head +
           "</TYPECHARGEMENT><MOMENT>0</MOMENT><FORCEVERTICALE>5</FORCEVERTICALE>"
           "<FORCEHORIZONTALE>1</FORCEHORIZONTALE></TETEVOILE></CHARGEMENTS></affaire>";
}

struct facteurs {
    double s3 = 0, kob = 0, terres = 0, poussee = 0, eau = 0, aval = 0;
    std::array<double, max_chargements> tete{}, amont{};
    std::string shown() const { return shown_all(s3, kob, terres, poussee, eau, aval, tete, amont); }
};

facteurs gammas(bool els, int c, int* ierr = nullptr) {
    facteurs f;
    (els ? DEC_LEC_GAMMA_COMB_PONDERATION_ELS : DEC_LEC_GAMMA_COMB_PONDERATION_ELU)(
        c, f.s3, f.kob, f.terres, f.poussee, f.eau, f.aval, f.tete, f.amont, ierr);
    return f;
}

std::string num_titre(bool els, int c) {
    int numero = 0, type = 0;
    std::string titre;
    (els ? DEC_LEC_NUM_TITRE_COMB_ELS : DEC_LEC_NUM_TITRE_COMB_ELU)(c, numero, type, titre, nullptr);
    return shown_all(numero, type, titre);
}

TEST_F(KeywordData, GeneratedUnderEurocodes) {
    load(wall(""));
    int n = 0;
    DEC_LEC_NBRE_COMB_PONDERATION_ELS(n);
    EXPECT_EQ(n, 8);
    const std::vector<std::string> els = {
        "11010 2220 \"EC : ELS G\"",
        "11020 2200 \"EC : ELS Cara Q  1 Rmb_Amont\"",
        "11030 2200 \"EC : ELS Cara Q  2 Rmb_Amont\"",
        "11040 2200 \"EC : ELS Cara Q  1 Tete_Voile\"",
        "11050 2210 \"EC : ELS Freq Q  1 Rmb_Amont\"",
        "11060 2210 \"EC : ELS Freq Q  2 Rmb_Amont\"",
        "11070 2210 \"EC : ELS Freq Q  1 Tete_Voile\"",
        "11080 2200 \"EC : ELS Q aval\""};
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(num_titre(true, c), els[static_cast<std::size_t>(c - 1)]);
    int a = 0, b = 0, d = 0, e = 0;
    DEC_LEC_CALCUL_RANG_COMB_POND_ELS(a, b, d, e);
    EXPECT_EQ(shown_all(a, b, d, e), "2 4 5 7");

    DEC_LEC_NBRE_COMB_PONDERATION_ELU(n);
    EXPECT_EQ(n, 20);
    EXPECT_EQ(num_titre(false, 1), "12010 2230 \"EC : ELU Gmin (Wmin)\"");
    EXPECT_EQ(num_titre(false, 6), "12060 2230 \"EC : ELU Q  1 Rmb_Amont min (Wmax)\"");
    EXPECT_EQ(num_titre(false, 12), "12120 2230 \"EC : ELU Q  2 Rmb_Amont max (Wmax)\"");
    for (int c = 13; c <= 16; ++c) EXPECT_EQ(num_titre(false, c).substr(6, 4), "2240") << c;
    EXPECT_EQ(num_titre(false, 17), "12170 2230 \"EC : ELU Q aval min (Wmin)\"");
    EXPECT_EQ(run_error(), 0);

    // Frequent combination of the PERMANENT backfill loading 2: a permanent
    // action is not reduced, its own factor stays 1.
    const facteurs f = gammas(true, 6);
    EXPECT_EQ(f.amont[1], 1.0);
    EXPECT_EQ(gammas(true, 5).amont[1], 1.0);
    EXPECT_EQ(gammas(true, 7).tete[0], 0.75);
}

// French rules, ultimate rank 16 (stem-head loading, position 0).
TEST_F(KeywordData, FrenchUltimateStemHeadGroup) {
    for (const char* kind : {"PERMANENT", "VARIABLE"}) {
        SCOPED_TRACE(kind);
        load(wall("BLOC PONDERATION_ELU FRANCAIS\nFIN\n", "VARIABLE", "PERMANENT", kind));
        int regle = 0;
        DEC_LEC_REGLEMENT_PONDERATION_ELU(regle);
        EXPECT_EQ(regle, m::FRANCAIS);
        const facteurs f = gammas(false, 16);
        EXPECT_EQ(shown_all(f.s3, f.kob, f.terres, f.poussee, f.eau, f.aval), "1.125 1.2 1.2 1 1.05 0");
        EXPECT_EQ(f.tete[0], std::string(kind) == "PERMANENT" ? 1.2 : 1.33);
        EXPECT_EQ(f.amont[0], 0.0);  // VARIABLE
        EXPECT_EQ(f.amont[1], 1.2);  // PERMANENT
        EXPECT_EQ(num_titre(false, 16), "22160 2240 \"FR : ELU Q  1 Tete_Voile max (Wmax)\"");
        EXPECT_EQ(run_error(), 0);
    }
}

TEST_F(KeywordData, WeightingRuleHeader) {
    struct rule_case {
        const char* block;
        int rule;
        int error;
    };
    const rule_case cases[] = {
        {"", m::EUROCODES, 0},
        {"BLOC PONDERATION_ELU\nFIN\n", m::EUROCODES, 0},
        {"BLOC PONDERATION_ELU regles_fr\nFIN\n", m::FRANCAIS, 0},
        {"BLOC PONDERATION_ELU EUROCODES FRANCAIS\nFIN\n", m::EUROCODES, 1004110},
        {"BLOC PONDERATION_ELU VARIABLE\nFIN\n", m::EUROCODES, 1004100},
    };
    for (const rule_case& c : cases) {
        SCOPED_TRACE(c.block);
        load(wall(c.block));
        int regle = 0, ierr = -1;
        DEC_LEC_REGLEMENT_PONDERATION_ELU(regle, &ierr);
        EXPECT_EQ(regle, c.rule);
        EXPECT_EQ(ierr, c.error);
        // The other state keeps its own rule.
        DEC_LEC_REGLEMENT_PONDERATION_ELS(regle);
        EXPECT_EQ(regle, m::EUROCODES);
    }
}

// For the same wall and rule the keyword readers and the accessors' XML
// path give the same combinations, rank by rank.
struct twin_case {
    const char* rule;
    const char* kind;  // of backfill loading 1 and the stem-head loading
};

class KeywordCombinationTwins : public KeywordData, public ::testing::WithParamInterface<twin_case> {};

TEST_P(KeywordCombinationTwins, SameAsTheXmlPath) {
    const twin_case& p = GetParam();
    load(wall(std::string("BLOC PONDERATION_ELS ") + p.rule + "\nFIN\nBLOC PONDERATION_ELU " + p.rule + "\nFIN\n",
              p.kind, "PERMANENT", p.kind));
    load_xml(xml_wall(p.rule, p.kind, "PERMANENT", p.kind));
    for (bool els : {true, false}) {
        int n = 0, n_xml = 0;
        (els ? DEC_LEC_NBRE_COMB_PONDERATION_ELS : DEC_LEC_NBRE_COMB_PONDERATION_ELU)(n, nullptr);
        (els ? KOB_AB_NBRE_COMB_PONDERATION_ELS : KOB_AB_NBRE_COMB_PONDERATION_ELU)(n_xml, nullptr);
        ASSERT_EQ(n, n_xml);
        for (int c = 1; c <= n; ++c) {
            SCOPED_TRACE((els ? "ELS " : "ELU ") + std::to_string(c));
            int numero = 0, type = 0;
            std::string titre;
            (els ? KOB_AB_NUM_TITRE_COMB_ELS : KOB_AB_NUM_TITRE_COMB_ELU)(c, numero, type, titre, nullptr);
            EXPECT_EQ(num_titre(els, c), shown_all(numero, type, titre));
            GAMMAS_COMBINAISON g;
            (els ? KOB_AB_GAMMA_COMB_PONDERATION_ELS : KOB_AB_GAMMA_COMB_PONDERATION_ELU)(c, g, nullptr);
            EXPECT_EQ(gammas(els, c).shown(),
                      shown_all(g.GAMMAS3, g.GAMMAPOIDSKOB, g.GAMMAPOIDSTERRE, g.GAMMAPOUSSEETERRE, g.GAMMAEAU,
                                g.GAMMACHARGEAVAL, g.G_CHGMT_TETE_VOILE, g.G_CHGMT_RMB_AMONT));
            // Every row carries each PERMANENT loading whole: 1.0 at SLS, the
            // factor of the permanent weights at ULS.
            const double permanent = els ? 1.0 : g.GAMMAPOIDSKOB;
            const bool all_permanent = std::string(p.kind) == "PERMANENT";
            EXPECT_EQ(g.G_CHGMT_RMB_AMONT[1], permanent);
            if (all_permanent) {
                EXPECT_EQ(g.G_CHGMT_RMB_AMONT[0], permanent);
                EXPECT_EQ(g.G_CHGMT_TETE_VOILE[0], permanent);
            }
        }
    }
    EXPECT_EQ(run_error(), 0);
}

INSTANTIATE_TEST_SUITE_P(RulesAndKinds, KeywordCombinationTwins,
                         ::testing::Values(twin_case{"EUROCODES", "VARIABLE"}, twin_case{"EUROCODES", "PERMANENT"},
                                           twin_case{"FRANCAIS", "VARIABLE"}, twin_case{"FRANCAIS", "PERMANENT"}),
                         [](const ::testing::TestParamInfo<twin_case>& i) {
                             return std::string(i.param.rule) + "_" + i.param.kind;
                         });

TEST_F(KeywordData, GeneratedRankOutOfRange) {
    for (int c : {0, 21}) {
        load(wall(""));
        int numero = 0, type = -1, ierr = -1;
        std::string titre = "x";
        DEC_LEC_NUM_TITRE_COMB_ELU(c, numero, type, titre, &ierr);
        EXPECT_EQ(ierr, 1011240);
        EXPECT_EQ(shown_all(numero, type, titre), shown_all(12000 + 10 * c, 0, std::string()));
        load(wall(""));
        const facteurs f = gammas(false, c, &ierr);
        EXPECT_EQ(ierr, 1011240);
        EXPECT_EQ(shown_all(f.s3, f.poussee, f.aval, f.amont[1]), "1 1 0 0");
    }
    load(wall(""));
    int numero = 0, type = 0, ierr = 0;
    std::string titre;
    DEC_LEC_NUM_TITRE_COMB_ELS(9, numero, type, titre, &ierr);
    EXPECT_EQ(shown_all(ierr, numero, type), "1011240 11090 2200");
}

const char* const custom =
    "BLOC PONDERATION_ELS PERSONNALISE\n"
    " COMBINAISON 101 CARA \"Service\"\n"
    " GAMMACHARGEMENTREMBLAIAMONT 0.5 0.7\n"
    " COMB 102 QPERM \"Quasi\"\n"
    "FIN\n"
    "BLOC PONDERATION_ELU PERSONNALISE\n"
    " COMBINAISON 201 FOND \"Fondamentale\"\n"
    " GAMMAS3 1.1 GAMMAEAU 8\n"
    " GAMMAEAU 9\n"
    " GAMMACHARGEMENTREMBLAIAMONT 1.5 1.2\n"
    " COMBINAISON 202 ACCI \"Accidentelle\"\n"
    " GAMMACHARGEAVAL 1.35\n"
    "FIN\n";

TEST_F(KeywordData, CustomCombinations) {
    load(wall(custom, "VARIABLE", "PERMANENT", "PERMANENT"));
    int n = 0, regle = 0;
    DEC_LEC_REGLEMENT_PONDERATION_ELS(regle);
    EXPECT_EQ(regle, m::PERSONNALISE);
    DEC_LEC_NBRE_COMB_PONDERATION_ELS(n);
    EXPECT_EQ(n, 2);
    DEC_LEC_NBRE_COMB_PONDERATION_ELU(n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(num_titre(true, 2), "102 2220 \"Quasi\"");
    EXPECT_EQ(num_titre(false, 1), "201 2230 \"Fondamentale\"");

    // Only the backfill factors listed: in the ultimate combination every
    // other loading is 0 even when PERMANENT, in the serviceability one the
    // PERMANENT stem-head loading keeps 1.
    facteurs f = gammas(false, 1);
    EXPECT_EQ(shown_all(f.s3, f.kob, f.terres, f.poussee, f.eau, f.aval), "1.1 1 1 1 9 0");
    EXPECT_EQ(shown_all(f.amont[0], f.amont[1], f.amont[2], f.tete[0]), "1.5 1.2 0 0");
    f = gammas(true, 1);
    EXPECT_EQ(shown_all(f.amont[0], f.amont[1], f.tete[0], f.aval), "0.5 0.7 1 0");
    f = gammas(true, 2);
    EXPECT_EQ(shown_all(f.amont[0], f.amont[1], f.tete[0]), "0 1 1");
    f = gammas(false, 2);
    EXPECT_EQ(shown_all(f.aval, f.amont[1], f.tete[0]), "1.35 0 0");
    EXPECT_EQ(run_error(), 0);

    int cara = 0, b = 0, d = 0, e = 0, ierr = 0;
    DEC_LEC_CALCUL_RANG_COMB_POND_ELS(cara, b, d, e, &ierr);
    EXPECT_EQ(ierr, 1011250);
}

TEST_F(KeywordData, CustomCombinationErrors) {
    struct error_case {
        const char* name;
        const char* block;
        int rank;
        int error;
        const char* line;
        const char* factors;  // GAMMAEAU and the first two backfill factors
    };
    const error_case cases[] = {
        {"rank 0", custom, 0, 1003010, "ERREUR : rang de la combinaison ELU incorrect : 0", "- - -"},
        {"rank 3", custom, 3, 1003010, "ERREUR : rang de la combinaison ELU incorrect : 3", "- - -"},
        {"given twice",
         "BLOC PONDERATION_ELU PERSONNALISE\n COMBINAISON 1 FOND \"A\"\n GAMMAEAU 1.2\n GAMMAEAU 1.5\nFIN\n", 1,
         1004110, "ERREUR LIGNE 15 : Redefiniton de valeur", "1.2 0 0"},
        {"word in a list",
         "BLOC PONDERATION_ELU PERSONNALISE\n COMBINAISON 1 FOND \"A\"\n"
         " GAMMACHARGEMENTREMBLAIAMONT 1.1 \"x\" 1.3\n GAMMAEAU 2\nFIN\n",
         1, 1004100, "ERREUR LIGNE 14 : Erreur de syntaxe", "1 1.1 1.3"},
        {"other first term", "BLOC PONDERATION_ELU PERSONNALISE\n COMBINAISON 1 FOND \"A\"\n HAUTEUR 2\nFIN\n", 1,
         1004100, "ERREUR LIGNE 14 : Erreur de syntaxe", "- - -"},  // the count finds it first
    };
    for (const error_case& c : cases) {
        SCOPED_TRACE(c.name);
        load(wall(c.block));
        int ierr = -1;
        const facteurs f = gammas(false, c.rank, &ierr);
        EXPECT_EQ(ierr, c.error);
        EXPECT_EQ(KOB_00_ERR_LIGNE(), c.line);
        // An error of the rank check returns before any default.
        EXPECT_EQ(shown_all(f.eau, f.amont[0], f.amont[1]), c.factors);
    }
    // A combination line without a type word of the state.
    load(wall("BLOC PONDERATION_ELU PERSONNALISE\n COMBINAISON 7 CARA \"A\"\nFIN\n"));
    int numero = 0, type = 0, ierr = 0;
    std::string titre;
    DEC_LEC_NUM_TITRE_COMB_ELU(1, numero, type, titre, &ierr);
    EXPECT_EQ(shown_all(ierr, numero, type, titre), "1004100 7 0 \"A\"");
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR LIGNE 13 : Erreur de syntaxe");
}

// A list longer than the caller's array: an error at its line, nothing
// written past the array.
TEST_F(KeywordData, FactorListLongerThanItsArray) {
    load(wall("BLOC PONDERATION_ELS PERSONNALISE\n COMBINAISON 1 CARA \"A\"\n"
              " GAMMACHARGEMENTREMBLAIAMONT 0.1 0.2 0.3\nFIN\n"));
    std::array<double, 4> amont{9, 9, 9, 9};
    std::array<double, 1> tete{9};
    double s3 = 0, kob = 0, terres = 0, poussee = 0, eau = 0, aval = 0;
    int ierr = 0;
    DEC_LEC_GAMMA_COMB_PONDERATION_ELS(1, s3, kob, terres, poussee, eau, aval, tete,
                                       std::span<double>(amont).first(2), &ierr);
    EXPECT_EQ(ierr, 1004100);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR LIGNE 14 : Erreur de syntaxe");
    EXPECT_EQ(shown_all(amont, tete), "[0.1 0.2 9 9] [0]");
}

// Without any upstream-backfill loading the count records its error and the
// readers that depend on it stop there, their status untouched.
TEST_F(KeywordData, EarlyReturnsAfterACountError) {
    load("BLOC PROGRAMME KOB_TE\nFIN\nBLOC CHG_TETE_VOILE 1 VARIABLE \"T\"\n MOMENT 0 FORCEVERTICALE 1"
         " FORCEHORIZONTALE 1\nFIN\n");
    int n = -1, ierr = -7;
    DEC_LEC_NBRE_COMB_PONDERATION_ELU(n, &ierr);
    EXPECT_EQ(shown_all(n, ierr, run_error()), "0 -7 1009010");
    int a = -1, b = -1, c = -1, d = -1;
    DEC_LEC_CALCUL_RANG_COMB_POND_ELS(a, b, c, d, &ierr);
    EXPECT_EQ(shown_all(a, b, c, d, ierr), "0 0 0 0 -7");
    const facteurs f = gammas(true, 1, &ierr);
    EXPECT_EQ(shown_all(f.s3, f.amont[0], ierr), "- - -7");
    int numero = -1, type = -1;
    std::string titre;
    DEC_LEC_NUM_TITRE_COMB_ELS(1, numero, type, titre, &ierr);
    EXPECT_EQ(shown_all(numero, type, titre, ierr), "0 0 \"\" -7");
}

}  // namespace
