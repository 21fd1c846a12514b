// The French-to-English table: its shape, the rules its English follows, and
// what an English run gets through T_.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kob_00_t_traduction.h"
#include "text.h"

using namespace kob;
using namespace kob::literals;

namespace {

// The data file itself, read as the table's rows (row n at index n - 1).
constexpr std::pair<std::string_view, std::string_view> rows[] = {
#include "kob_00_t_table_en.inc"
};

std::string_view key_of(int row) { return rows[row - 1].first; }
std::string_view english_row(int row) { return rows[row - 1].second; }
std::string show(std::string_view text) { return latin1_to_utf8(text); }

class EnglishRun : public ::testing::Test {
protected:
    void SetUp() override { set_glb_code_langue(code_langue::english); }
    void TearDown() override { reset_glb_code_langue(); }
};

// ISO 8859-1 letters: A-Z and 0xC0-0xDE (but 0xD7) are upper case,
// a-z and 0xDF-0xFF (but 0xF7) lower case.
bool is_upper_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }
bool is_lower_letter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7); }

// True when the text holds letters and none of them is lower case.
bool is_upper_case_text(std::string_view text) {
    bool any_letter = false;
    for (const unsigned char c : text) {
        if (is_lower_letter(c)) return false;
        any_letter = any_letter || is_upper_letter(c);
    }
    return any_letter;
}

bool ends_with(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Words of the key that carry a digit or an underscore: numbers, units such as
// m3, codes and routine names. The English must keep them.
std::vector<std::string_view> numbers_and_codes(std::string_view text) {
    const auto is_word = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    };
    std::vector<std::string_view> found;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = i;
        while (j < text.size() && is_word(text[j])) ++j;
        const auto word = text.substr(i, j - i);
        if (word.find_first_of("0123456789_") != std::string_view::npos) found.push_back(word);
        i = std::max(j, i + 1);
    }
    return found;
}

}  // namespace

TEST(TableEn, HoldsUniqueKeysEachWithItsEnglish) {
    ASSERT_EQ(std::size(rows), 1537u);
    std::set<std::string_view> keys;
    for (int row = 1; row <= static_cast<int>(std::size(rows)); ++row) {
        SCOPED_TRACE("row " + std::to_string(row) + ": " + show(key_of(row)));
        EXPECT_TRUE(keys.insert(rtrim(key_of(row))).second) << "key seen before";
        // Only row 15 is blank, on both sides.
        EXPECT_EQ(is_blank(key_of(row)), row == 15);
        EXPECT_EQ(is_blank(english_row(row)), row == 15);
        EXPECT_LE(rtrim(english_row(row)).size(), texte_traduit_width);
        // The longest key (the wall library's message on the number of Cullman
        // points) and English text of the table; the lookup itself has no
        // limit below the 180 characters of a library's message.
        EXPECT_LE(rtrim(key_of(row)).size(), 118u);
        EXPECT_LE(rtrim(english_row(row)).size(), 105u);
        // Every byte is a letter of the documents' character set.
        for (const unsigned char c : std::string(key_of(row)) + std::string(english_row(row))) {
            EXPECT_TRUE(c >= 0x20 && c != 0x7F && (c < 0x80 || c >= 0xA0)) << "byte " << int(c);
        }
        // The lookup finds this very row, trailing blanks or not.
        if (row != 15) {
            const auto* english = english_of(key_of(row));
            ASSERT_NE(english, nullptr);
            EXPECT_EQ(*english, english_row(row));
            EXPECT_EQ(english_of(std::string(key_of(row)) + "     "), english);
        }
    }
}

// The glossary's rules that a program can check. Rows listed as exceptions are
// rows whose English is given as it stands and departs from the rule.
TEST(TableEn, EnglishFollowsTheGlossaryRules) {
    const std::set<int> colon_dropped = {25,  435, 454, 456, 457, 460, 461, 750, 751, 809, 811,
                                         812, 813, 816, 817, 818, 819, 820, 830, 905, 906, 907,
                                         908, 909, 910, 911, 912, 913, 925, 926, 933, 934, 935,
                                         936, 937, 948, 950, 952, 954, 958, 961, 964, 968};
    const std::set<int> leading_blanks_changed = {729, 730, 875, 970, 971};
    const std::set<int> case_changed = {72, 585};
    const std::set<int> code_reworded = {71};
    // Codes that the glossary itself renders in English.
    const std::map<std::string_view, std::string_view> renamed_codes = {
        {"Rmb_Amont", "Bckf_Upstream"}, {"Tete_Voile", "Top_wall"}, {"X_debut", "X_beg"}, {"X_fin", "X_end"}};

    for (int row = 1; row <= static_cast<int>(std::size(rows)); ++row) {
        const auto key = rtrim(key_of(row));
        const auto english = rtrim(english_row(row));
        SCOPED_TRACE("row " + std::to_string(row) + ": " + show(key) + " -> " + show(english));
        if (ends_with(key, " :") && !colon_dropped.count(row)) {
            EXPECT_TRUE(ends_with(english, " :"));
        }
        if (!leading_blanks_changed.count(row)) {
            EXPECT_EQ(key.starts_with(' '), english.starts_with(' '));
        }
        if (is_upper_case_text(key) && !case_changed.count(row)) {
            EXPECT_TRUE(is_upper_case_text(english));
        }
        if (!code_reworded.count(row)) {
            for (const auto word : numbers_and_codes(key)) {
                const auto it = renamed_codes.find(word);
                const auto expected = it == renamed_codes.end() ? word : it->second;
                EXPECT_NE(english.find(expected), std::string_view::npos) << "missing " << expected;
            }
        }
        // A title centred in the 76-character banner width stays centred, the
        // odd blank on the left.
        const auto centred_margin = [](std::string_view text) {
            const auto body = ltrim(text).size();
            return body < 76 ? (76 - body + 1) / 2 : 0;
        };
        const auto margin = key.size() - ltrim(key).size();
        if (margin > 8 && margin == centred_margin(key)) {
            EXPECT_EQ(english.size() - ltrim(english).size(), centred_margin(english));
        }
    }
}

TEST(TableEn, ColonAlignedGroupsLineUpAgain) {
    // Labels written one under the other keep one colon column in English.
    const std::vector<std::vector<int>> groups = {
        {656, 657, 658, 659, 660, 661, 662},
        {664, 665},
        {689, 690, 691, 692, 693, 694, 695, 696, 697, 698},
        {699, 700},
        {706, 707, 708, 709, 710, 711, 712, 713, 714, 717},
        {718, 719},
        {869, 870},
    };
    for (const auto& group : groups) {
        for (const int row : group) {
            SCOPED_TRACE("row " + std::to_string(row));
            EXPECT_EQ(rtrim(key_of(row)).size(), rtrim(key_of(group[0])).size()) << "not a group of the keys";
            EXPECT_EQ(rtrim(english_row(row)).size(), rtrim(english_row(group[0])).size());
        }
    }
}

TEST_F(EnglishRun, PinnedRowsGiveTheirEnglish) {
    const struct {
        std::string_view french;
        std::string_view english;
    } cases[] = {
        {latin1<"Béton">, "Concrete"},
        {"Longueur du patin trop faible", "Toe length is too low"},
        {"Largeur d'impact negative", "Negative impact width"},
        {"Saisie de la semelle :", "Base footing input :"},
        {latin1<"Résultats détaillés à l'ELS">, "SLS detailled results"},
        {latin1<"Poids du sol amont à l'ELU">, "ULS upstream soil weight"},
        {latin1<"Vérification au poinçonnement :">, "Punching checking :"},
        {"Effort N (kN)", "Force N (kN)"},
        {"Base du kob", "Foot of the retaining wall"},
        {latin1<"Semelle sans bêche">, "Footing without spade"},
        {latin1<"Erreur du Sytème d'exploitation">, "Operating system error"},
        {"ERREUR : Premier argument du programme invalide", "ERROR : First program argument invalid"},
        // The given English of this row named a width.
        {latin1<"Épaisseur (m)">, "Thickness (m)"},
        // Built from the key: the rest after "Logiciel" unchanged.
        {"Logiciel KOB 2.07, VOSKARN", "Software KOB 2.07, VOSKARN"},
        {"Logiciel KOB 3.10, VOSKARN", "Software KOB 3.10, VOSKARN"},
        {"Rmb_Amont Sismique", "Bckf_Upstream - Earthquake"},
        {"EC : ELS G", "EC : SLS G"},
        {"Aval/Sup", "Downstream/Top"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(T_(c.french), c.english) << show(c.french);
    }
}

TEST_F(EnglishRun, LookupIsExactButForTrailingBlanks) {
    const std::string beton(latin1<" Béton">);
    const struct {
        std::string french;
        std::string expected;
    } cases[] = {
        {beton.substr(1) + std::string(500, ' '), "Concrete"},
        {beton, beton},
        {std::string(latin1<"BÉTON">), std::string(latin1<"BÉTON">)},
        {std::string(latin1<"béton">), std::string(latin1<"béton">)},
        {"Beton", "Beton"},
        {"  Initialisation", "  Initialisation"},
        {std::string(31, ' ') + "Initialisation", std::string(31, ' ') + "Initialisation"},
        {"Initialisation", "Initialisation"},
        {"Rmb_Amont  Sismique", "Rmb_Amont  Sismique"},
        {"", ""},
        {"      ", ""},
        {std::string(410, 'z'), std::string(400, 'z')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(T_(c.french), c.expected) << show(c.french);
    }
}

TEST_F(EnglishRun, MessagesAndBannersOfARunAreEnglish) {
    // The error line, a catalogue text, the start-up banner and a centred banner.
    EXPECT_EQ(T_("ERREUR :") + " " + T_("Impossible d'ouvrir le fichier de donnees XML :"),
              "ERROR : Unable to open the XML data file :");
    EXPECT_EQ(T_("Une erreur est survenue ! Consultez le fichier Erreur : xxx_ERR.html"),
              "An error occurred ! Please visit the error file : xxx_ERR.html");
    EXPECT_EQ(T_("FICHIER :"), "FILE :");
    EXPECT_EQ(T_("==> EXECUTION ABANDONNEE"), "==> RUN ABORTED");
    EXPECT_EQ(T_("                             Calcul des efforts"), "                              Force calculation");
}

TEST_F(EnglishRun, SpanishRunMarksTableKeysToo) {
    set_glb_code_langue(code_langue::spanish);
    EXPECT_EQ(T_(latin1<"Béton">), "TEXTO DESCONOCIDO");
    EXPECT_EQ(T_("ERREUR :"), "TEXTO DESCONOCIDO");
    EXPECT_EQ(T_(" "), "");
}
