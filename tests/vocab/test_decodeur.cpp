#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dec_dec_decodeur.h"
#include "dec_dex_utilitaires.h"
#include "dec_mot_mots_cles.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "test_files.h"
#include "text_units.h"

using namespace kob;

namespace {

constexpr int HAUTEUR = 2010;
constexpr int LONGUEUR = 2020;
constexpr int EPAISSEUR = 2040;
constexpr int PROJET = 3100;
constexpr int TITRE = 3110;
constexpr int VOILE = 4020;
constexpr int SEMELLE = 4050;
constexpr int SOLS = 5010;
constexpr int COHESION = 6030;
constexpr int PHI = 6080;
constexpr int CHARGEMENTS = 8010;

// The error state, the keyword table and the keyword file, fresh for each test.
class KeywordFile : public ::testing::Test {
protected:
    void SetUp() override {
        ::testing::internal::CaptureStdout();  // error lines echo on the console
        KOB_00_ERR_RESET_ETAT();
        set_glb_code_langue(code_langue::french);
        DEC_MOT_RESET_ETAT();
        DEC_DEC_RESET_ETAT();
        int status = 0;
        DEC_MOT_INITIALISER(status);
        ASSERT_EQ(status, 0);
    }
    void TearDown() override {
        ::testing::internal::GetCapturedStdout();
        units::close(unite_fichier_mots_cles);
        DEC_DEC_RESET_ETAT();
        DEC_MOT_RESET_ETAT();
        KOB_00_ERR_RESET_ETAT();
        reset_glb_code_langue();
    }

    // Writes CONTENT to a file, opens it on unit 100 and loads it.
    int load(const std::string& content, const std::string& name = "donnees.txt") {
        const std::string path = dir.file(name);
        test_support::write_file(path, content);
        EXPECT_TRUE(units::open_read(unite_fichier_mots_cles, path));
        int ierr = -1;
        DEC_DEC_LIRE_FICHIER(ierr);
        return ierr;
    }
    static int run_error() {
        int code = 0;
        KOB_00_ERR_VALEUR(&code);
        return code;
    }
    struct term {
        int code = 0;
        double value = 0;
        std::string text;
    };
    static term read_term() {
        term t{-2, 0, "not read"};
        DEC_DEC_VALEURS_TERME({.code = &t.code, .valeur = &t.value, .texte = &t.text});
        return t;
    }
    static term next_term() {
        term t{-2, 0, "not read"};
        DEC_DEC_POINTER_TERME_SUIVANT({.code = &t.code, .valeur = &t.value, .texte = &t.text});
        return t;
    }

    test_support::temp_dir dir;
};

std::string repeated(const std::string& piece, int count, const std::string& separator = " ") {
    std::string out;
    for (int i = 1; i <= count; ++i) out += (i > 1 ? separator : "") + piece;
    return out;
}

std::string numbers(int from, int to) {
    std::string out;
    for (int i = from; i <= to; ++i) out += " " + std::to_string(i);
    return out;
}

// ---------------------------------------------------------------------------
// Line decoder.

struct expected_term {
    int code;
    double value = VALEUR_VIDE;
    std::string text{};
};

struct decode_case {
    std::string name;
    std::string line;
    std::vector<expected_term> terms;  // the first terms, all of them when no error
    int error = 0;
    std::string offending{};
    std::optional<int> nb_termes{};  // when it differs from terms.size()
};

void PrintTo(const decode_case& c, std::ostream* os) { *os << c.name; }

std::vector<decode_case> decode_cases() {
    const std::string long_keyword = "SORTIRRESULTATCHARGEMENTSEXTERIEURS";  // 35 characters
    constexpr int long_code = 14100;
    std::vector<expected_term> twenty_five{{HAUTEUR, 1}};
    for (int i = 2; i <= 25; ++i) twenty_five.push_back({CODE_NOMBRE, double(i)});
    std::vector<expected_term> ten_strings;
    std::string ten_strings_line;
    for (int i = 1; i <= 10; ++i) {
        ten_strings.push_back({CODE_CHAINE, VALEUR_VIDE, "s" + std::to_string(i)});
        ten_strings_line += " \"s" + std::to_string(i) + "\"";
    }
    return {
        {"EmptyLine", "", {}},
        {"BlankLine", std::string(250, ' '), {}},
        {"CommentLine", "   # BLOC HAUTEUR 2", {}},
        {"HashInsideString", "TITRE \"Mur # 1\" # note", {{TITRE}, {CODE_CHAINE, VALEUR_VIDE, "Mur # 1"}}},
        {"HashGluedToKeyword", "HAUTEUR# 2", {}, err_mot_absent, "HAUTEUR#"},
        {"LowerCaseBloc", "bloc sols", {{CODE_BLOC}, {SOLS}}},
        {"LowerCaseFin", "  fin", {{CODE_FIN}}},
        {"BlockIsNoKeyword", "BLOCK SOLS", {}, err_mot_absent, "BLOCK"},
        {"FinalIsNoKeyword", "FINAL", {}, err_mot_absent, "FINAL"},
        {"KeywordWithOneNumber", "HAUTEUR 2.5", {{HAUTEUR, 2.5}}},
        {"KeywordWithTwoNumbers", "HAUTEUR 2.5 -3", {{HAUTEUR, 2.5}, {CODE_NOMBRE, -3}}},
        {"TwoKeywordsWithNumbers", "HAUTEUR 2 LONGUEUR 3", {{HAUTEUR, 2}, {LONGUEUR, 3}}},
        {"OnlyANumber", "   42", {{CODE_NOMBRE, 42}}},
        {"NumberAfterString", "TITRE \"a\" 3", {{TITRE}, {CODE_CHAINE, VALEUR_VIDE, "a"}, {CODE_NOMBRE, 3}}},
        {"StringsGlued", "\"a\"\"b\"", {{CODE_CHAINE, VALEUR_VIDE, "a"}, {CODE_CHAINE, VALEUR_VIDE, "b"}}},
        {"EmptyString", "TITRE \"\"", {{TITRE}, {CODE_CHAINE, VALEUR_VIDE, ""}}},
        {"StringCutAt100", "\"" + std::string(150, 'x') + "\"", {{CODE_CHAINE, VALEUR_VIDE, std::string(100, 'x')}}},
        {"LineCutAt200", "HAUTEUR" + std::string(193, ' ') + "5", {{HAUTEUR}}},
        {"QuoteClosedPast200", "TITRE \"" + std::string(193, 'x') + "\"", {{TITRE}}, err_chaine_non_fermee,
         "\"" + std::string(193, 'x')},
        {"Comma", "HAUTEUR 2,5", {{HAUTEUR}}, err_nombre_incorrect, "2,5"},
        {"Fraction", "HAUTEUR 1/2", {{HAUTEUR}}, err_nombre_incorrect, "1/2"},
        {"LettersAfterDigits", "12abc", {{CODE_NOMBRE}}, err_nombre_incorrect, "12abc"},
        {"TabFirst", "\tHAUTEUR 2", {}, err_caractere_incorrect, "\t"},
        {"TabInsideKeyword", "HAUTEUR\t2", {}, err_mot_absent, "HAUTEUR\t2"},
        // A term led by a letter beyond ASCII is refused whole, as the word
        // or the number that follows the letter; "?" stands for a character
        // the single bytes cannot hold.
        {"AccentedFirstLetter", "HAUTEUR 2 \xC9PAISSEUR 3", {{HAUTEUR, 2}}, err_mot_absent, "\xC9PAISSEUR"},
        {"StrayLetterBeforeANumber", "HAUTEUR \xD7\xF7-4.0", {{HAUTEUR}}, err_nombre_incorrect, "\xD7\xF7-4.0"},
        {"UnheldCharacterBeforeANumber", "HAUTEUR ?4.0", {{HAUTEUR}}, err_nombre_incorrect, "?4.0"},
        {"StrayLettersAlone", "HAUTEUR 2 \xDF\xFE", {{HAUTEUR, 2}}, err_caractere_incorrect, "\xDF\xFE"},
        {"StrayLetterBeforeAQuote", "\xDF\"a\"", {}, err_caractere_incorrect, "\xDF\"a\""},
        {"UnclosedQuote", "TITRE \"Mur sans fin   ", {{TITRE}}, err_chaine_non_fermee, "\"Mur sans fin"},
        {"TwentyFiveTerms", "HAUTEUR" + numbers(1, 25), twenty_five},
        {"TwentySixTerms", "HAUTEUR" + numbers(1, 26), twenty_five, err_trop_de_termes},
        {"TwentySixthTermAKeyword", "HAUTEUR" + numbers(1, 25) + " LONGUEUR", twenty_five, err_trop_de_termes},
        {"TenStrings", ten_strings_line, ten_strings},
        {"ElevenStrings", repeated("\"s\"", 11), {}, err_trop_de_chaines, "", 11},
        {"KeywordOf35Characters", long_keyword + " 1", {{long_code, 1}}},
        {"KeywordPrefixOf36Characters", long_keyword + "X 1", {}, err_mot_absent, long_keyword + "X"},
    };
}

class DecodeLine : public KeywordFile, public ::testing::WithParamInterface<decode_case> {};

TEST_P(DecodeLine, TermsErrorAndOffendingText) {
    const decode_case& c = GetParam();
    LIGNE_DECODEE ligne;
    ligne.NB_TERMES = 99;
    int ierr = -1;
    std::string offending = "stale";
    LOC_DECODE_LIGNE(c.line, ligne, &ierr, &offending);

    EXPECT_EQ(ierr, c.error);
    EXPECT_EQ(run_error(), c.error);
    EXPECT_EQ(offending, c.offending);
    EXPECT_EQ(ligne.NB_TERMES, c.nb_termes.value_or(static_cast<int>(c.terms.size())));
    for (std::size_t i = 0; i < c.terms.size(); ++i) {
        SCOPED_TRACE("term " + std::to_string(i + 1));
        EXPECT_EQ(ligne.MOTS[i], c.terms[i].code);
        if (c.terms[i].code == CODE_CHAINE) {
            const auto index = static_cast<std::size_t>(ligne.VALEURS[i]);
            ASSERT_TRUE(index >= 1 && index <= 10);
            EXPECT_EQ(ligne.CHAINES[index - 1], c.terms[i].text);
        } else {
            EXPECT_EQ(ligne.VALEURS[i], c.terms[i].value);
        }
    }
    if (c.error == 0) {
        for (std::size_t i = c.terms.size(); i < ligne.MOTS.size(); ++i) {
            EXPECT_EQ(ligne.MOTS[i], -1);
            EXPECT_EQ(ligne.VALEURS[i], VALEUR_VIDE);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeLine, ::testing::ValuesIn(decode_cases()),
                         [](const ::testing::TestParamInfo<decode_case>& info) { return info.param.name; });

std::string number_reference_path() {
#ifdef KOB_NUMBER_REFERENCE_GENERATED
    if (std::filesystem::exists(KOB_NUMBER_REFERENCE_GENERATED)) return KOB_NUMBER_REFERENCE_GENERATED;
#endif
    return KOB_NUMBER_REFERENCE_COMMITTED;
}

// Every number the decoder accepts has the value that gfortran's
// list-directed read gives the same text, to the last bit.
TEST_F(KeywordFile, AcceptedNumbersAsTheFortranRuntimeReadsThem) {
    const auto lines = test_support::read_lines(number_reference_path());
    ASSERT_GE(lines.size(), 20u);
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const auto bar = line.find('|');
        ASSERT_NE(bar, std::string::npos);
        const std::string text = line.substr(0, bar);
        const std::string bits = line.substr(bar + 1);
        ASSERT_NE(bits, "error");
        LIGNE_DECODEE ligne;
        int ierr = -1;
        LOC_DECODE_LIGNE(text, ligne, &ierr);
        ASSERT_EQ(ierr, 0);
        ASSERT_EQ(ligne.NB_TERMES, 1);
        EXPECT_EQ(ligne.MOTS[0], CODE_NOMBRE);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ligne.VALEURS[0]), std::stoull(bits, nullptr, 16));
    }
}

#ifdef KOB_NUMBER_REFERENCE_GENERATED
TEST(NumberReference, CommittedCopyIsUpToDate) {
    EXPECT_EQ(test_support::read_file(KOB_NUMBER_REFERENCE_GENERATED),
              test_support::read_file(KOB_NUMBER_REFERENCE_COMMITTED));
}
#endif

// Forms the decoder refuses, all with 1004030 and the term as offending text;
// gfortran reads the first four (1, 1, 1E5, +Infinity).
TEST_F(KeywordFile, RefusedNumbers) {
    for (const std::string text : {"1,5", "1/2", "1+5", "1e400", "12abc", "1e", "1e+", "1.2.3", "--1", "+-1", ".", "-",
                                   "1d5.5", "1e5e5", "0x10", "1_000"}) {
        SCOPED_TRACE(text);
        KOB_00_ERR_RESET_ETAT();
        LIGNE_DECODEE ligne;
        int ierr = -1;
        std::string offending;
        LOC_DECODE_LIGNE(text, ligne, &ierr, &offending);
        EXPECT_EQ(ierr, err_nombre_incorrect);
        EXPECT_EQ(offending, text);
    }
}

TEST_F(KeywordFile, DecoderKeepsTheFirstErrorOfTheRun) {
    LIGNE_DECODEE ligne;
    int ierr = 0;
    LOC_DECODE_LIGNE("PHY 30", ligne, &ierr);
    LOC_DECODE_LIGNE("HAUTEUR 2,5", ligne, &ierr);
    EXPECT_EQ(ierr, err_mot_absent);
    // A good line still carries the run's error in its status.
    LOC_DECODE_LIGNE("HAUTEUR 2", ligne, &ierr);
    EXPECT_EQ(ierr, err_mot_absent);
    EXPECT_EQ(ligne.NB_TERMES, 1);
}

// ---------------------------------------------------------------------------
// Loading: the checks and their error lines.

struct load_error_case {
    std::string name;
    std::string content;
    int error;
    std::string line;  // the error line written
};

void PrintTo(const load_error_case& c, std::ostream* os) { *os << c.name; }

std::string block_of(int lines) {
    std::string out = "BLOC SOLS\n";
    for (int i = 0; i < lines - 2; ++i) out += (i % 3 == 0 ? "\n" : i % 3 == 1 ? "# note\n" : "PHI 30\n");
    return out + "FIN\n";
}

std::vector<load_error_case> load_error_cases() {
    return {
        {"UnknownWord", "# essai\nBLOC SOLS\n  PHY 30\nFIN\n", err_mot_absent,
         "ERREUR LIGNE 3 : MOT ABSENT DU DICTIONNAIRE :PHY"},
        {"UnknownWordAfterABlock", "# essai\nBLOC SOLS\nFIN\n\nBLOCK VOILE\n", err_mot_absent,
         "ERREUR LIGNE 5 : MOT ABSENT DU DICTIONNAIRE :BLOCK"},
        {"AccentedLetterInTheFile", "BLOC VOILE\n  \xC3\x89PAISSEUR 0.3\nFIN\n", err_mot_absent,
         "ERREUR LIGNE 2 : MOT ABSENT DU DICTIONNAIRE :\xC9PAISSEUR"},
        // A letter that a quoted string turns into a blank stays in a number
        // or a word, which it makes unreadable.
        {"BlankedLetterBeforeANumber", "BLOC VOILE\n  HAUTEUR \xC3\x97" "4.0\nFIN\n", err_nombre_incorrect,
         "ERREUR LIGNE 2 : NOMBRE NON INTERPRETABLE :\xD7" "4.0"},
        {"BlankedLetterInAKeyword", "BLOC PROGRAMME KOB_TE\xC3\x9F\nFIN\n", err_mot_absent,
         "ERREUR LIGNE 1 : MOT ABSENT DU DICTIONNAIRE :KOB_TE\xDF"},
        {"BlankedLetterAlone", "BLOC VOILE\n  HAUTEUR 4.0 \xC3\xBE\nFIN\n", err_caractere_incorrect,
         "ERREUR LIGNE 2 : CARACTERE INCORRECT :\xFE"},
        {"UnclosedQuote", "TITRE \"Mur\nBLOC SOLS\nFIN\n", err_chaine_non_fermee,
         "ERREUR LIGNE 1 : CHAINE NON DELIMITEE :\"Mur"},
        {"NumberWithAComma", "BLOC VOILE\nHAUTEUR 2,5\nFIN\n", err_nombre_incorrect,
         "ERREUR LIGNE 2 : NOMBRE NON INTERPRETABLE :2,5"},
        {"TwentySixTerms", "HAUTEUR" + numbers(1, 26) + "\n", err_trop_de_termes,
         "ERREUR LIGNE 1 : Trop de termes dans la meme ligne"},
        {"ElevenStrings", "\n" + repeated("\"s\"", 11) + "\n", err_trop_de_chaines,
         "ERREUR LIGNE 2 : Trop de chaines dans la meme ligne"},
        {"FinBeforeBloc", "FIN\nBLOC SOLS\nFIN\n", err_bloc_sans_fin, "ERREUR LIGNE 1 : Il existe un bloc sans fin de bloc"},
        {"BlocInsideABlock", "BLOC SOLS\nBLOC VOILE\nFIN\nFIN\n", err_bloc_sans_fin,
         "ERREUR LIGNE 2 : Il existe un bloc sans fin de bloc"},
        {"LastFinMissing", "BLOC SOLS\nFIN\nBLOC VOILE\nHAUTEUR 3\n# la fin manque\n", err_bloc_sans_fin,
         "ERREUR LIGNE 5 : Il existe un bloc sans fin de bloc"},
        {"BlockOf101Lines", "\n\n" + block_of(101), err_bloc_trop_long, "ERREUR LIGNE 103 : Bloc comportant trop de lignes"},
        {"UnknownWordOutsideBlocks", "BLOC SOLS\nFIN\nrien\n", err_mot_absent,
         "ERREUR LIGNE 3 : MOT ABSENT DU DICTIONNAIRE :rien"},
        // A term starting at column 201 would be lost.
        {"LineLongerThan200", "BLOC SOLS\n  PHI 30" + std::string(192, ' ') + "COHESION 5\nFIN\n",
         err_ligne_trop_longue, "ERREUR LIGNE 2 : Ligne trop longue, caract\xe8res lus par ligne : 200"},
    };
}

class LoadError : public KeywordFile, public ::testing::WithParamInterface<load_error_case> {};

TEST_P(LoadError, StopsTheLoadWithItsLine) {
    const load_error_case& c = GetParam();
    EXPECT_EQ(load(c.content), c.error);
    EXPECT_EQ(run_error(), c.error);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), c.line);
    EXPECT_EQ(DEC_DEC_NBRE_BLOCS(SOLS), 0);  // nothing kept
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadError, ::testing::ValuesIn(load_error_cases()),
                         [](const ::testing::TestParamInfo<load_error_case>& info) { return info.param.name; });

TEST_F(KeywordFile, ErrorLineInEnglish) {
    set_glb_code_langue(code_langue::english);
    EXPECT_EQ(load("# essai\nBLOC SOLS\n  PHY 30\nFIN\n"), err_mot_absent);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERROR LINE 3 : WORD NOT IN THE DICTIONARY :PHY");
}

// Trailing blanks past column 200 lose nothing: such a line loads.
TEST_F(KeywordFile, LineOf200CharactersThenBlanksLoads) {
    ASSERT_EQ(load("BLOC SOLS\n  PHI" + std::string(193, ' ') + "30" + std::string(50, ' ') + "\nFIN\n"), 0);
    EXPECT_EQ(DEC_DEC_NBRE_BLOCS(SOLS), 1);
}

TEST_F(KeywordFile, BlockOf100LinesLoads) {
    ASSERT_EQ(load("# avant\n" + block_of(100) + "BLOC VOILE\nFIN\n"), 0);
    EXPECT_EQ(DEC_DEC_NBRE_BLOCS(SOLS), 1);
    bool found = false;
    DEC_DEC_CHARGER_BLOC(SOLS, {.trouve = &found});
    ASSERT_TRUE(found);
    EXPECT_EQ(DEC_DEC_NBRE_LIGNES(PHI), 32);
    DEC_DEC_POINTER_LIGNE(PHI, nullptr, 32);
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 98);
    // Past the last terms: the blank and comment lines before FIN are the
    // block's last lines, the last one (file line 100) stays current.
    bool end = false;
    DEC_DEC_LIGNE_SUIVANTE(end);
    EXPECT_TRUE(end);
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 100);
}

// Letters are single bytes before the line and the strings are cut.
TEST_F(KeywordFile, QuotedStringsKeepTheirAccentedLetters) {
    std::string letters;
    for (int i = 0; i < 100; ++i) letters += "\xC3\xA9";
    ASSERT_EQ(load("BLOC PROJET \"Mur \xC3\xA0 redans\"\n  TITRE \"" + letters + "\"\nFIN\n"), 0);
    bool ok = false;
    std::string title;
    DEC_DEX_BLOC_NOM(PROJET, ok, nullptr, &title);
    ASSERT_TRUE(ok);
    EXPECT_EQ(title, "Mur \xE0 redans");
    bool end = true;
    DEC_DEC_LIGNE_SUIVANTE(end);
    title.clear();
    DEC_DEX_SORTIR_CHAINE(title);
    EXPECT_EQ(title, std::string(100, '\xE9'));
    EXPECT_FALSE(KOB_00_ERR_EXISTE());
}

// Little-endian UTF-16 with its mark, from single bytes.
std::string utf16le(std::string_view latin1_text) {
    std::string out = "\xFF\xFE";
    for (char c : latin1_text) {
        out += c;
        out += '\0';
    }
    return out;
}

// The bytes are read as those of an XML file without declaration: a
// windows-1252 file keeps its letters, with the line of its first byte not
// valid in UTF-8, also where a capital and the sign after it form a UTF-8
// sequence; a character outside windows-1252 is counted in a string, not in
// a comment; a UTF-16 file reads through its mark.
TEST_F(KeywordFile, BytesDecodedAsTheXmlDataFile) {
    const struct {
        const char* name;
        std::string bytes;
        int invalid_line;
        int replaced, replaced_line;
        const char* title;
        int foreign_line = 0;  // read as windows-1252 without an invalid byte
    } cases[] = {
        {"windows-1252", "# mur\nBLOC PROJET \"Fa\xE7" "ade \x80 5\"\nFIN\n", 2, 0, 0, "Fa\xE7" "ade \x80 5"},
        // É and a non-breaking space: C9 A0, U+0260 in UTF-8.
        {"windows-1252, MUR C\xD4T\xC9 : AMONT", "BLOC PROJET \"MUR C\xD4T\xC9\xA0: AMONT\"\nFIN\n", 1, 0, 0,
         "MUR C\xD4T\xC9\xA0: AMONT"},
        {"windows-1252, guillemets", "# x\nBLOC PROJET \"\xAB\xA0" "C\xD4T\xC9\xA0\xBB\"\nFIN\n", 2, 0, 0,
         "\xAB\xA0" "C\xD4T\xC9\xA0\xBB"},
        {"windows-1252 without an invalid byte", "# x\nBLOC PROJET \"RUE DU PR\xC9\xA0: MUR\"\nFIN\n", 0, 0, 0,
         "RUE DU PR\xC9\xA0: MUR", 2},
        {"UTF-8, check marks in a comment and a string",
         "# \xE2\x9C\x93\nBLOC PROJET \"a \xE2\x9C\x93 b \xE2\x9C\x93\" # \xE2\x9C\x93\nFIN\n", 0, 2, 2, "a ? b ?"},
        {"UTF-16 with its mark", utf16le("BLOC PROJET \"\xE9\"\nFIN\n"), 0, 0, 0, "\xE9"},
        // A comment decides nothing: λ (CE BB, the bytes of Î») there leaves
        // the file as its strings say.
        {"a \xCE\xBB in a comment", "# \xCE\xBB\nBLOC PROJET \"Mur\" # \xCE\xBB\nFIN\n", 0, 0, 0, "Mur"},
        {"RUE DU PR\xC9 : MUR, a \xCF\x86 in a comment", "# \xCF\x86\nBLOC PROJET \"RUE DU PR\xC9\xA0: MUR\"\nFIN\n", 0,
         0, 0, "RUE DU PR\xC9\xA0: MUR", 2},
        {"a Greek letter in a string", "BLOC PROJET \"\xCF\x86=30\"\nFIN\n", 0, 1, 1, "?=30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DEC_DEC_RESET_ETAT();
        const std::string path = dir.file("octets.txt");
        test_support::write_file(path, c.bytes);
        ASSERT_TRUE(units::open_read(unite_fichier_mots_cles, path));
        XML_DECODAGE decodage;
        int ierr = -1;
        DEC_DEC_DECODER_FICHIER(decodage, ierr);
        ASSERT_EQ(ierr, 0);
        EXPECT_EQ(decodage.ligne_octet_invalide, c.invalid_line);
        EXPECT_EQ(decodage.ligne_sequence_etrangere, c.foreign_line);
        EXPECT_EQ(decodage.lu_en_windows_1252, c.invalid_line != 0 || c.foreign_line != 0);
        EXPECT_EQ(decodage.caracteres_remplaces, c.replaced);
        EXPECT_EQ(decodage.ligne_caractere_remplace, c.replaced_line);
        DEC_DEC_LIRE_FICHIER(ierr);
        ASSERT_EQ(ierr, 0);
        bool ok = false;
        std::string title;
        DEC_DEX_BLOC_NOM(PROJET, ok, nullptr, &title);
        EXPECT_EQ(title, c.title);
        units::close(unite_fichier_mots_cles);
    }
}

// Each letter that a quoted string turns into a blank (counted, with its
// line and code point) is kept in a number after it, which is refused as
// written and not counted; in a comment it is neither.
TEST_F(KeywordFile, BlankedLettersOnlyInQuotedStrings) {
    for (const char32_t letter : {0xC3, 0xD0, 0xD7, 0xDD, 0xDE, 0xDF, 0xF0, 0xF7, 0xFD, 0xFE}) {
        const std::string utf8{static_cast<char>(0xC0 | (letter >> 6)), static_cast<char>(0x80 | (letter & 0x3F))};
        const std::string byte(1, static_cast<char>(letter));
        SCOPED_TRACE(static_cast<unsigned>(letter));
        KOB_00_ERR_RESET_ETAT();
        DEC_DEC_RESET_ETAT();
        const std::string path = dir.file("lettres.txt");
        test_support::write_file(path, "# " + utf8 + "\nBLOC PROJET \"a" + utf8 + "b\" # " + utf8 +
                                           "\n  HAUTEUR 4.0" + utf8 + "\nFIN\n");
        ASSERT_TRUE(units::open_read(unite_fichier_mots_cles, path));
        XML_DECODAGE decodage;
        int ierr = -1;
        DEC_DEC_DECODER_FICHIER(decodage, ierr);
        ASSERT_EQ(ierr, 0);
        EXPECT_EQ(decodage.caracteres_remplaces, 1);
        EXPECT_EQ(decodage.ligne_caractere_remplace, 2);
        EXPECT_EQ(decodage.caractere_remplace, letter);
        DEC_DEC_LIRE_FICHIER(ierr);
        EXPECT_EQ(ierr, err_nombre_incorrect);
        EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR LIGNE 3 : NOMBRE NON INTERPRETABLE :4.0" + byte);
        units::close(unite_fichier_mots_cles);
    }
}

// The string's blank itself: the text read holds it where the letter stood.
TEST_F(KeywordFile, BlankedLetterInAQuotedStringReadsAsABlank) {
    ASSERT_EQ(load("BLOC PROJET \"Stra\xC3\x9F" "e 4\"\nFIN\n"), 0);
    bool ok = false;
    std::string title;
    DEC_DEX_BLOC_NOM(PROJET, ok, nullptr, &title);
    ASSERT_TRUE(ok);
    EXPECT_EQ(title, "Stra e 4");
}

// An XML file is named as such at its first markup, blank lines before it
// or not; a "<" after a term is a character like any other.
TEST_F(KeywordFile, XmlFileNamedAsSuch) {
    const std::string xml = "ERREUR LIGNE 2 : Fichier au format XML : ce programme lit les mots-cl\xE9s ; le XML se lit "
                            "avec la construction par d\xE9" "faut";
    EXPECT_EQ(load("\n<?xml version=\"1.0\"?>\n<affaire/>\n"), err_caractere_incorrect);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), xml);
    KOB_00_ERR_RESET_ETAT();
    EXPECT_EQ(load("# mur\n<affaire>\n"), err_caractere_incorrect);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), xml);
    KOB_00_ERR_RESET_ETAT();
    EXPECT_EQ(load("BLOC VOILE\n<HAUTEUR>\nFIN\n"), err_caractere_incorrect);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR LIGNE 2 : CARACTERE INCORRECT :<");
}

TEST_F(KeywordFile, EmptyFileLoadsWithoutBlocks) {
    EXPECT_EQ(load(""), 0);
    EXPECT_EQ(DEC_DEC_NBRE_BLOCS(SOLS), 0);
}

TEST_F(KeywordFile, ReadFailureGivesTheOpeningErrorWithTheFileName) {
    // Unit 100 open for writing only: it cannot be read.
    const std::string path = dir.file("ecrit.txt");
    ASSERT_TRUE(units::open_write(unite_fichier_mots_cles, path));
    int ierr = -1;
    DEC_DEC_LIRE_FICHIER(ierr);
    EXPECT_EQ(ierr, err_ouverture_donnees);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR : Impossible d'ouvrir le fichier de donnees : " + path);
}

TEST_F(KeywordFile, BatchSeesOnlyTheBlocksOfItsOwnFile) {
    ASSERT_EQ(load("BLOC SOLS 1\nPHI 30\nFIN\nBLOC SOLS 2\nFIN\n", "premier.txt"), 0);
    DEC_DEC_CHARGER_BLOC(SOLS, {.rang = 2});
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 4);

    ASSERT_EQ(load("BLOC VOILE\nHAUTEUR 3\nFIN\n", "second.txt"), 0);
    EXPECT_EQ(DEC_DEC_NBRE_BLOCS(SOLS), 0);
    EXPECT_EQ(DEC_DEC_NBRE_BLOCS(VOILE), 1);
    // The cursor of the first file is gone.
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 0);
    EXPECT_EQ(read_term().code, -1);
    EXPECT_EQ(DEC_DEC_NBRE_LIGNES(PHI), 0);
    bool end = false;
    DEC_DEC_LIGNE_SUIVANTE(end);
    EXPECT_TRUE(end);
}

// ---------------------------------------------------------------------------
// Cursor and block checks over one file.

constexpr const char* fixture_file =
    "# keyword file of the cursor tests\n"   // 1
    "BLOC PROJET \"Mur de quai\"\n"         // 2
    "  TITRE \"Mur # 1\"\n"                 // 3
    "\n"                                     // 4
    "  # a comment line\n"                   // 5
    "  HAUTEUR 4.5 6\n"                      // 6
    "FIN\n"                                  // 7
    "BLOC SOLS 1\n"                          // 8
    "  PHI 30\n"                             // 9
    "  COHESION 0\n"                         // 10
    "FIN\n"                                  // 11
    "bloc sols 2\n"                          // 12
    "  PHI 35\n"                             // 13
    "fin\n"                                  // 14
    "BLOC VOILE\n"                           // 15
    "  HAUTEUR 3\n"                          // 16
    "  EPAISSEUR 0.3\n"                      // 17
    "FIN\n"                                  // 18
    "BLOC SEMELLE \"Semelle\" 2\n"          // 19
    "FIN\n";                                 // 20

class Cursor : public KeywordFile {
protected:
    void SetUp() override {
        KeywordFile::SetUp();
        ASSERT_EQ(load(fixture_file), 0);
    }
};

TEST_F(Cursor, BlocksByRankNextAndFirst) {
    EXPECT_EQ(DEC_DEC_NBRE_BLOCS(SOLS), 2);
    EXPECT_EQ(DEC_DEC_NBRE_BLOCS(PROJET), 1);
    EXPECT_EQ(DEC_DEC_NBRE_BLOCS(CHARGEMENTS), 0);
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 0);  // nothing loaded yet

    bool found = false;
    DEC_DEC_CHARGER_BLOC(SOLS, {.trouve = &found, .rang = 2});
    ASSERT_TRUE(found);
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 12);
    // The header is the current line, the block's name its term 2.
    EXPECT_EQ(read_term().code, CODE_BLOC);
    const term name = next_term();
    EXPECT_EQ(name.code, SOLS);
    EXPECT_EQ(name.value, 2);

    DEC_DEC_CHARGER_BLOC(SOLS, {.trouve = &found});
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 8);
    DEC_DEC_CHARGER_BLOC(SOLS, {.trouve = &found, .suivant = true});
    ASSERT_TRUE(found);
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 12);
    // A rank beats the next flag; rank 3 and rank 0 find nothing.
    DEC_DEC_CHARGER_BLOC(SOLS, {.trouve = &found, .rang = 1, .suivant = true});
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 8);
    DEC_DEC_CHARGER_BLOC(SOLS, {.trouve = &found, .rang = 3});
    EXPECT_FALSE(found);
    DEC_DEC_CHARGER_BLOC(SOLS, {.trouve = &found, .rang = 0});
    EXPECT_FALSE(found);
}

TEST_F(Cursor, FailedSearchClearsOnlyTheLoadedBlock) {
    bool found = false;
    DEC_DEC_CHARGER_BLOC(SOLS, {.rang = 2});
    bool end = true;
    DEC_DEC_LIGNE_SUIVANTE(end);
    ASSERT_FALSE(end);
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 13);

    DEC_DEC_CHARGER_BLOC(SOLS, {.trouve = &found, .suivant = true});
    EXPECT_FALSE(found);
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 0);
    // The line cursor still reads the lines of the block loaded before.
    const term t = read_term();
    EXPECT_EQ(t.code, PHI);
    EXPECT_EQ(t.value, 35);
    EXPECT_EQ(DEC_DEC_NBRE_LIGNES(PHI), 1);

    // With no block loaded, the next flag starts again from the first block.
    DEC_DEC_CHARGER_BLOC(SOLS, {.trouve = &found, .suivant = true});
    EXPECT_TRUE(found);
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 8);
}

TEST_F(Cursor, NextLineSkipsEmptyLinesAndTermsEndWithMinusOne) {
    DEC_DEC_CHARGER_BLOC(PROJET);
    bool end = true;
    DEC_DEC_LIGNE_SUIVANTE(end);
    ASSERT_FALSE(end);
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 3);
    EXPECT_EQ(read_term().code, TITRE);
    const term title = next_term();
    EXPECT_EQ(title.code, CODE_CHAINE);
    EXPECT_EQ(title.value, VALEUR_VIDE);
    EXPECT_EQ(title.text, "Mur # 1");

    DEC_DEC_LIGNE_SUIVANTE(end);  // over the blank and the comment line
    ASSERT_FALSE(end);
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 6);
    term t = read_term();
    EXPECT_EQ(t.code, HAUTEUR);
    EXPECT_EQ(t.value, 4.5);
    t = next_term();
    EXPECT_EQ(t.code, CODE_NOMBRE);
    EXPECT_EQ(t.value, 6);
    t = next_term();  // past the last term
    EXPECT_EQ(t.code, -1);
    EXPECT_EQ(t.value, VALEUR_VIDE);
    EXPECT_EQ(t.text, "");
    DEC_DEC_POINTER_TERME(25, {.code = &t.code});
    EXPECT_EQ(t.code, -1);
    DEC_DEC_POINTER_TERME(1, {.code = &t.code});
    EXPECT_EQ(t.code, HAUTEUR);

    DEC_DEC_LIGNE_SUIVANTE(end);
    EXPECT_TRUE(end);
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 6);  // stays on the last line
    EXPECT_EQ(read_term().code, HAUTEUR);
}

TEST_F(Cursor, LinesByTheirFirstTerm) {
    DEC_DEC_CHARGER_BLOC(SOLS);
    EXPECT_EQ(DEC_DEC_NBRE_LIGNES(PHI), 1);
    EXPECT_EQ(DEC_DEC_NBRE_LIGNES(CODE_BLOC), 1);
    EXPECT_EQ(DEC_DEC_NBRE_LIGNES(CODE_FIN), 0);  // FIN is not part of the block
    bool found = false;
    DEC_DEC_POINTER_LIGNE(COHESION, &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 10);
    EXPECT_EQ(read_term().value, 0);

    DEC_DEC_EDIT_ERR(err_syntaxe);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR LIGNE 10 : Erreur de syntaxe");
    EXPECT_FALSE(KOB_00_ERR_EXISTE());  // written, not recorded

    DEC_DEC_POINTER_LIGNE(HAUTEUR, &found);
    EXPECT_FALSE(found);
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 0);
    EXPECT_EQ(read_term().code, -1);
    DEC_DEC_EDIT_ERR(err_syntaxe, "texte");
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR : texte");
}

TEST_F(Cursor, BlockByNameAndTitle) {
    bool ok = false;
    bool present = false;
    std::string title = "ancien";
    DEC_DEX_BLOC_NOM(PROJET, ok, &present, &title);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(present);
    EXPECT_EQ(title, "Mur de quai");
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 2);

    DEC_DEX_BLOC_NOM(VOILE, ok, &present, &title);  // no title: accepted
    EXPECT_TRUE(ok);
    EXPECT_EQ(title, "");
    DEC_DEX_BLOC_NOM(SOLS, ok);  // a number on the name is no term 3
    EXPECT_TRUE(ok);

    DEC_DEX_BLOC_NOM(CHARGEMENTS, ok, &present, &title);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(present);
    EXPECT_FALSE(KOB_00_ERR_EXISTE());
}

TEST_F(Cursor, BlockHeaderSyntaxErrors) {
    bool ok = true;
    DEC_DEX_BLOC_NOM(PROJET, ok);  // a title that nobody asked for
    EXPECT_FALSE(ok);
    EXPECT_EQ(run_error(), err_syntaxe);

    KOB_00_ERR_RESET_ETAT();
    std::string title;
    DEC_DEX_BLOC_NOM(SEMELLE, ok, nullptr, &title);  // something after the title
    EXPECT_FALSE(ok);
    EXPECT_EQ(title, "Semelle");
    EXPECT_EQ(run_error(), err_syntaxe);
    int ierr = 0;
    DEC_DEX_RETOUR_ERREUR(&ierr);
    EXPECT_EQ(ierr, err_syntaxe);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR LIGNE 19 : Erreur de syntaxe");
}

TEST_F(Cursor, BlockByNumber) {
    int ierr = -1;
    DEC_DEX_BLOC_NUMERO(SOLS, 2, err_syntaxe, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 12);
    DEC_DEX_BLOC_NUMERO(SOLS, 2, err_syntaxe, &ierr);  // already current
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 12);
    DEC_DEX_BLOC_NUMERO(SOLS, 1, err_syntaxe, &ierr);
    EXPECT_EQ(DEC_DEC_LIGNE_FICHIER(), 8);

    DEC_DEX_BLOC_NUMERO(SOLS, 3, err_bloc_non_charge, &ierr);
    EXPECT_EQ(ierr, err_bloc_non_charge);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR : Bloc attendu non charge");

    // A block without a number on its name never matches.
    KOB_00_ERR_RESET_ETAT();
    DEC_DEX_BLOC_NUMERO(VOILE, 0, err_syntaxe, &ierr);
    EXPECT_EQ(ierr, err_syntaxe);
}

TEST_F(Cursor, LoadedBlockCheckedByName) {
    DEC_DEC_CHARGER_BLOC(SOLS);
    bool found = false;
    DEC_DEX_VERIFIER_BLOC(SOLS, found);
    EXPECT_TRUE(found);
    int ierr = -1;
    DEC_DEX_VERIFIER_BLOC(VOILE, found, &ierr);
    EXPECT_FALSE(found);
    EXPECT_EQ(ierr, err_bloc_non_charge);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR : PROGRAMMATION, BLOC ATTENDU NON CHARGE :VOILE");
}

TEST_F(Cursor, StringsAndEndOfLineChecks) {
    DEC_DEC_CHARGER_BLOC(PROJET);
    bool end = true;
    DEC_DEC_LIGNE_SUIVANTE(end);
    std::string title;
    DEC_DEX_SORTIR_CHAINE(title);
    EXPECT_EQ(title, "Mur # 1");
    DEC_DEX_VERIFIER_FIN_LIGNE();
    EXPECT_FALSE(KOB_00_ERR_EXISTE());

    // Given twice: recorded, and the string read again.
    DEC_DEC_POINTER_TERME(1);
    DEC_DEX_SORTIR_CHAINE(title);
    EXPECT_EQ(run_error(), err_value_given_twice);
    int ierr = 0;
    DEC_DEX_RETOUR_ERREUR(&ierr);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR LIGNE 3 : Redefiniton de valeur");

    KOB_00_ERR_RESET_ETAT();
    DEC_DEC_LIGNE_SUIVANTE(end);  // HAUTEUR 4.5 6: the next term is a number
    std::string text;
    DEC_DEX_SORTIR_CHAINE(text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(run_error(), err_syntaxe);

    KOB_00_ERR_RESET_ETAT();
    DEC_DEC_POINTER_TERME(1);
    DEC_DEX_VERIFIER_FIN_LIGNE();
    EXPECT_EQ(run_error(), err_syntaxe);
    DEC_DEX_RETOUR_ERREUR();
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR LIGNE 6 : Erreur de syntaxe");
}

}  // namespace
