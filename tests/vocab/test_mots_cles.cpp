#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dec_mot_mots_cles.h"
#include "dec_mot_table.h"
#include "kob_00_err_erreurs.h"
#include "keyword_codes.h"
#include "kob_00_t_traduction.h"

using namespace kob;

namespace {

int code_of(std::string_view text) {
    int code = -1;
    DEC_MOT_CHERCHER(text, code);
    return code;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& ch : out) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return out;
}

class KeywordTable : public ::testing::Test {
protected:
    void SetUp() override {
        ::testing::internal::CaptureStdout();  // error lines echo on the console
        KOB_00_ERR_RESET_ETAT();
        set_glb_code_langue(code_langue::french);
        DEC_MOT_RESET_ETAT();
    }
    void TearDown() override {
        ::testing::internal::GetCapturedStdout();
        DEC_MOT_RESET_ETAT();
        KOB_00_ERR_RESET_ETAT();
        reset_glb_code_langue();
    }
    void initialise() {
        int status = -1;
        DEC_MOT_INITIALISER(status);
        ASSERT_EQ(status, 0);
        ASSERT_FALSE(KOB_00_ERR_EXISTE());
    }
    int run_error() {
        int code = 0;
        KOB_00_ERR_VALEUR(&code);
        return code;
    }
};

}  // namespace

TEST_F(KeywordTable, EveryWordOfEveryRowGivesItsCode) {
    initialise();
    std::set<int> codes;
    std::set<std::string> words;
    for (const keyword_row& row : keyword_rows()) {
        EXPECT_TRUE(codes.insert(row.code).second) << row.code;
        EXPECT_EQ(row.code % 10, 0) << row.code;
        EXPECT_EQ(DEC_MOT_LIBELLE(row.code), row.given().front());
        for (const std::string_view word : row.given()) {
            EXPECT_TRUE(words.emplace(word).second) << word;
            EXPECT_LE(word.size(), 35u) << word;
            EXPECT_EQ(code_of(word), row.code) << word;
            EXPECT_EQ(code_of(lower(word)), row.code) << word;
        }
    }
    EXPECT_EQ(codes.size(), 186u);
    EXPECT_EQ(words.size(), 374u);
}

// The nine enumerations of the data, written out here from the keyword
// rows, with some of the synonyms the XML data uses.
TEST_F(KeywordTable, EnumerationsGiveTheirMembers) {
    initialise();
    struct member {
        const char* word;
        int code;
    };
    const std::vector<std::pair<const char*, std::vector<member>>> enumerations = {
        {"TYPEPROGRAMME", {{"KOB_TE", 2100}, {"KOB_EN_TE", 2100}, {"KOB_POIDS", 2110}, {"KOB_MASSIF", 2110}}},
        {"TYPECHARGEMENT", {{"VARIABLE", 2120}, {"PERMANENT", 2130}, {"PERMANENTE", 2130}}},
        {"REGLEMENT",
         {{"EUROCODES", 2150}, {"REGLES_EUROCODES", 2150}, {"FRANCAIS", 2160}, {"REGLES_FRANCAISES", 2160},
          {"PERSONNALISE", 2170}, {"PERSONNALISEES", 2170}}},
        {"TYPECOMBINAISON",
         {{"CARA", 2200}, {"CARACTERISTIQUE", 2200}, {"FREQ", 2210}, {"FREQUENTE", 2210}, {"QPERM", 2220},
          {"QUASI-PERMANENT", 2220}, {"QUASI_PERMANENT", 2220}, {"FOND", 2230}, {"FONDAMENTALE", 2230},
          {"ACCI", 2240}, {"ACCIDENTELLE", 2240}}},
        {"SYSTEMEUNITE", {{"METRE_KN", 3180}, {"METRE_KILONEWTON", 3180}, {"METRE_T", 3190}, {"METRE_TONNE", 3190}}},
        {"SITUATIONCALCUL",
         {{"SOL_DRAINE", 3210}, {"LONG_TERME", 3210}, {"SOL_NON_DRAINE", 3220}, {"COURT_TERME", 3220}}},
        {"TYPESOLFONDATION", {{"SOL_FROTTANT", 6050}, {"SOL_COHERENT", 6060}, {"SOL_COHERENT_FROTTANT", 6110}}},
        {"TYPEFONDATION", {{"FOND_COULEE_PLACE", 6120}, {"FOND_PREFA", 6130}}},
        {"OPTIMISATION",
         {{"NON", 12020}, {"SANS", 12020}, {"SEMELLE", 4050}, {"PATIN", 4060}, {"DU_PATIN", 4060}, {"TALON", 4070},
          {"BASE", 12030}, {"FRUIT", 12040}}},
    };
    const int enumeration_codes[] = {3020, 8020, 2140, 10050, 3170, 3200, 6010, 6140, 12010};
    int i = 0;
    for (const auto& [name, members] : enumerations) {
        EXPECT_EQ(code_of(name), enumeration_codes[i++]) << name;
        for (const member& m : members) EXPECT_EQ(code_of(m.word), m.code) << name << ": " << m.word;
    }
}

// The generated constants carry the code the table gives their keyword and
// its synonyms: first and last rows, and every code the program tells apart.
TEST_F(KeywordTable, GeneratedConstantsAreTheTablesCodes) {
    initialise();
    const std::pair<int, const char*> cases[] = {
        {code_mot::BLOC, "BLOC"}, {code_mot::KOB_TE, "KOB_EN_TE"}, {code_mot::KOB_POIDS, "KOB_MASSIF"},
        {code_mot::VARIABLE, "VARIABLE"}, {code_mot::PERMANENT, "PERMANENTE"}, {code_mot::EUROCODES, "REGLES_EC"},
        {code_mot::FRANCAIS, "REGLES_FR"}, {code_mot::PERSONNALISE, "PERSONNALISEE"},
        {code_mot::CARA, "CARACTERISTIQUE"}, {code_mot::FREQ, "FREQUENTE"}, {code_mot::QPERM, "QUASI-PERMANENT"},
        {code_mot::FOND, "FONDAMENTALE"}, {code_mot::ACCI, "ACCIDENTELLE"}, {code_mot::METRE_KN, "METRE_KILONEWTON"},
        {code_mot::METRE_T, "METRE_TONNE"}, {code_mot::SOL_DRAINE, "LONG_TERME"},
        {code_mot::SOL_NON_DRAINE, "COURT_TERME"}, {code_mot::SOL_FROTTANT, "SOL_FROTTANT"},
        {code_mot::SOL_COHERENT, "SOL_COHERENT"}, {code_mot::SOL_COHERENT_FROTTANT, "SOL_COHERENT_FROTTANT"},
        {code_mot::FOND_COULEE_PLACE, "FOND_COULEE_PLACE"}, {code_mot::FOND_PREFA, "FOND_PREFA"},
        {code_mot::SEMELLE, "SEMELLE"}, {code_mot::PATIN, "DU_PATIN"}, {code_mot::TALON, "TALON"},
        {code_mot::NON, "SANS"}, {code_mot::BASE, "BASE"}, {code_mot::FRUIT, "FRUIT"},
        {code_mot::FERRAILLAGE_PEAU, "Q_PEAU"},
    };
    for (const auto& [constant, word] : cases) EXPECT_EQ(code_of(word), constant) << word;
}

// Words from every group of the table, written out here, near neighbours
// included (GAMMA_RD and GAMMA_RD_ELU_FOND name different codes).
TEST_F(KeywordTable, WordsAcrossTheGroups) {
    initialise();
    const std::pair<const char*, int> cases[] = {
        {"BLOC", 1030},
        {"REGLEMENT_EC", 2150},
        {"MAITRE_D_OEUVRE", 3120},
        {"A_L'ARRIERE_DU_TALON", 4100},
        {"GEOM_REMBLAI", 5040},
        {"Q_P_U", 6040},
        {"GAMMA_RD", 6090},
        {"COEFFICIENT_DE_BUTEE", 7060},
        {"CHARGEMENT_REMBLAI_AVAL", 8080},
        {"TAN_DIFFUSION", 9050},
        {"GAMMA_CHGMT_REMBLAI_AMONT", 10130},
        {"ACIER", 11030},
        {"FPEG", 11060},
        {"GAMMA_RD_ELU_FOND", 13220},
        {"SORTIR_RES_THETA_NDC", 14140},
        {"Q_PEAU", 15090},
    };
    for (const auto& [word, code] : cases) EXPECT_EQ(code_of(word), code) << word;
}

TEST_F(KeywordTable, LookupFoldsAsciiCaseAndOuterBlanksOnly) {
    initialise();
    const std::string nuls(5, '\0');
    const std::string longest = "SORTIRRESULTATCHARGEMENTSEXTERIEURS";
    struct case_ {
        std::string text;
        int code;
    } cases[] = {
        {"kob_te", 2100},
        {"Kob_Te", 2100},
        {"   KOB_TE   ", 2100},
        {"kob_en_te", 2100},
        {"QUASI PERMANENT", 0},
        {"AUCUNE", 0},
        {"", 0},
        {"      ", 0},
        {"PERMEABILITE", 7080},
        {"k", 7080},
        {"SOL", 5010},
        {"sol", 5010},
        {"A_L'AVANT_DU_PATIN", 4090},
        {"fran\xE7"
         "ais",
         0},  // the c cedilla is not upper-cased
        {"\xE9paisseur", 0},
        {nuls, 0},
        {"KOB_\tTE", 0},
        {longest, 14100},
        {lower(longest), 14100},
        {longest + "XYZ", 14100},  // only the first 35 characters count
        {"  " + longest + "XYZ", 14100},
        {"BAS", 2080},
        {"BASE", 12030},
    };
    for (const auto& c : cases) EXPECT_EQ(code_of(c.text), c.code) << c.text;
}

TEST_F(KeywordTable, LabelsAreTheFirstWords) {
    initialise();
    EXPECT_EQ(DEC_MOT_LIBELLE(2150), "EUROCODES");
    EXPECT_EQ(DEC_MOT_LIBELLE(14100), "SORTIRRESULTATCHARGEMENTSEXTERIEURS");
    EXPECT_EQ(DEC_MOT_LIBELLE(7080), "PERMEABILITE");
    EXPECT_EQ(DEC_MOT_LIBELLE(16010), "");
    EXPECT_EQ(DEC_MOT_LIBELLE(0), "");
}

TEST_F(KeywordTable, NothingBeforeInitialisationAndSameTableAfterASecondOne) {
    EXPECT_EQ(code_of("KOB_TE"), 0);
    EXPECT_EQ(DEC_MOT_LIBELLE(2100), "");
    initialise();
    initialise();  // rebuilt from scratch: no duplicate reported
    EXPECT_EQ(code_of("KOB_TE"), 2100);
    EXPECT_EQ(code_of("FIN"), 1040);
    EXPECT_EQ(DEC_MOT_LIBELLE(1030), "BLOC");
}

TEST_F(KeywordTable, RegistrationErrorsWriteTheirLineAndTheFirstWins) {
    const std::string long_word(36, 'W');
    struct case_ {
        keyword_row row;
        int code;
        std::string line;
    } cases[] = {
        {{.code = 90010, .words = {"   "}, .count = 1}, 1002010, "ERREUR : DEC_MOT_MOTS_CLES : MOT VIDE"},
        {{.code = 90010, .words = {}, .count = 0}, 1002010, "ERREUR : DEC_MOT_MOTS_CLES : MOT VIDE"},
        {{.code = 90010, .words = {"NEUF", long_word}, .count = 2},
         1002020,
         "ERREUR : DEC_MOT_MOTS_CLES : MOT TROP LONG : " + long_word},
        {{.code = 90010, .words = {"NEUF", "kob_te"}, .count = 2}, 0, ""},  // not an upper-case duplicate
        {{.code = 90010, .words = {"NEUF", "KOB_TE  "}, .count = 2},
         1002030,
         "ERREUR : DEC_MOT_MOTS_CLES : MOT AJOUTE 2 FOIS : KOB_TE"},
        {{.code = 2100, .words = {"NEUF"}, .count = 1},
         1002050,
         "ERREUR : DEC_MOT_MOTS_CLES : CODE DICTIONNAIRE EN DOUBLE : 2100"},
    };
    for (const auto& c : cases) {
        KOB_00_ERR_RESET_ETAT();
        initialise();
        ADD(c.row);
        EXPECT_EQ(run_error(), c.code) << c.line;
        if (c.code != 0) {
            EXPECT_EQ(KOB_00_ERR_LIGNE(), c.line);
        }
    }

    // A word already held keeps its first code; a row refused for its code
    // still registers its words.
    KOB_00_ERR_RESET_ETAT();
    initialise();
    ADD(2260, "DOUBLON", "VRAI");
    EXPECT_EQ(code_of("VRAI"), 2250);
    EXPECT_EQ(code_of("DOUBLON"), 2260);
    EXPECT_EQ(DEC_MOT_LIBELLE(2260), "FAUX");
    EXPECT_EQ(run_error(), 1002030);  // the first error of the row wins
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR : DEC_MOT_MOTS_CLES : MOT AJOUTE 2 FOIS : VRAI");

    // A new table starts clean even though the run holds an error.
    int status = -1;
    DEC_MOT_INITIALISER(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(code_of("DOUBLON"), 0);
}

TEST_F(KeywordTable, LabelTableHoldsTwoThousandCodes) {
    initialise();
    const int rows = static_cast<int>(keyword_rows().size());
    for (int i = 0; i < max_keyword_codes - rows; ++i) {
        const std::string w = "W" + std::to_string(i);
        ADD(100000 + 10 * i, w);
    }
    EXPECT_FALSE(KOB_00_ERR_EXISTE());
    EXPECT_EQ(DEC_MOT_LIBELLE(100000), "W0");
    ADD(900000, "DE_TROP");
    EXPECT_EQ(run_error(), 1002040);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR : DEC_MOT_MOTS_CLES : TABLE DES LIBELLES SATUREE");
    EXPECT_EQ(DEC_MOT_LIBELLE(900000), "");
    EXPECT_EQ(code_of("de_trop"), 900000);
}
