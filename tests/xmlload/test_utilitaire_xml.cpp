#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "m_erreurs_xml.h"
#include "m_utilitaire_xml.h"
#include "text.h"
#include "valeur_vide.h"
#include "xml_fixture.h"

using namespace kob;
using namespace kob::literals;
using kob::test_support::XmlTest;

namespace {

class Readers : public XmlTest {
protected:
    // Reads <X>TEXT</X> as a real; IERR receives the status.
    double real_of(const std::string& element, int& ierr, double start = -1.0) {
        M_ERR_RESET_ETAT();
        const XML_FILE f = in_parent(element);
        double value = start;
        ierr = 0;
        UTIL_XML_CHARGER_DOUBLE(f, "X", value, std::nullopt, &ierr);
        return value;
    }
};

}  // namespace

TEST_F(Readers, RealForms) {
    const struct {
        const char* element;
        double value;  // -1 (the starting value) when left unchanged
        int ierr;
    } cases[] = {
        {"<X>2.5</X>", 2.5, 0},
        {"<X>  2.5E0  </X>", 2.5, 0},
        {"<X>25e-1</X>", 2.5, 0},
        {"<X>1.5D2</X>", 150.0, 0},
        {"<X>1.5d3</X>", 1500.0, 0},
        {"<X>3</X>", 3.0, 0},
        {"<X>+.5</X>", 0.5, 0},
        {"<X>\n4.0\n</X>", 4.0, 0},
        {"<X>\t-4.0 \r\n</X>", -4.0, 0},
        // A number must read whole: never cut at a comma, a slash or a blank.
        {"<X>2,5</X>", -1.0, 11050},
        {"<X>-0.5 m</X>", -1.0, 11050},
        {"<X>7/</X>", -1.0, 11050},
        {"<X>1.5 2.5</X>", -1.0, 11050},
        {"<X>,</X>", -1.0, 11050},
        {"<X>/</X>", -1.0, 11050},
        {"<X></X>", -1.0, 11050},
        {"<X/>", -1.0, 11050},
        {"<X>   </X>", -1.0, 11050},
        {"<X>abc</X>", -1.0, 11050},
        {"<X>1.2.3</X>", -1.0, 11050},
        {"<X>2.5kN</X>", -1.0, 11050},
        {"<X>1E</X>", -1.0, 11050},
        {"<X>.</X>", -1.0, 11050},
        {"<X>1E400</X>", -1.0, 11050},
        {"<X>nan</X>", -1.0, 11050},
        {"<Y>1</Y>", -1.0, 11040},  // missing: the text reader fails first
    };
    for (const auto& c : cases) {
        int ierr = 0;
        EXPECT_EQ(real_of(c.element, ierr), c.value) << c.element;
        EXPECT_EQ(ierr, c.ierr) << c.element;
    }
}

// An element without text writes no line of the loader's own: it is noted
// with its path for the caller of the load, which names it.
TEST_F(Readers, EmptyElementIsNotedWithItsPath) {
    const XML_FILE f = in_parent("<HAUTEUR></HAUTEUR>");
    double value = 1.0;
    int ierr = 0;
    testing::internal::CaptureStdout();
    UTIL_XML_CHARGER_DOUBLE(f, "HAUTEUR", value, std::nullopt, &ierr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(ierr, 11050);
    EXPECT_EQ(value, 1.0);
    ASSERT_TRUE(M_ERR_MOT_REFUSE_NOTE().has_value());
    EXPECT_TRUE(M_ERR_MOT_REFUSE_NOTE()->vide);
    EXPECT_EQ(M_ERR_MOT_REFUSE_NOTE()->chemin, "HAUTEUR");  // below the root "r"
}

// A refused value is named by its path below the root, each step of several
// siblings of one name with its rank.
TEST_F(Readers, RefusedValuesCarryTheirPath) {
    const XML_FILE f = open(
        "<affaire><CHARGEMENTS><REMBLAIAMONT><NUMERO>1</NUMERO></REMBLAIAMONT>"
        "<REMBLAIAMONT><NUMERO>2</NUMERO><SURCHARGE><DENSITE>1,5</DENSITE></SURCHARGE></REMBLAIAMONT>"
        "</CHARGEMENTS><SOLS><CARAFONDATION><PHI>30</PHI></CARAFONDATION>"
        "<CARAREMBLAIS><PHI/></CARAREMBLAIS></SOLS></affaire>");
    // Walks down to the named element's parent as the loaders do.
    const auto parent_of = [&](std::initializer_list<std::pair<const char*, int>> steps) {
        XML_FILE at = f;
        for (const auto& [name, occurrence] : steps) {
            bool found = false;
            UTIL_XML_MARQUER_NOEUD(at, name, {.occurrence = occurrence, .trouve = &found});
            EXPECT_TRUE(found) << name;
        }
        return at;
    };
    const XML_FILE surcharge = parent_of({{"affaire", 1}, {"CHARGEMENTS", 1}, {"REMBLAIAMONT", 2}, {"SURCHARGE", 1}});
    double value = 0.0;
    int ierr = 0;
    UTIL_XML_CHARGER_DOUBLE(surcharge, "DENSITE", value, std::nullopt, &ierr);
    ASSERT_TRUE(M_ERR_MOT_REFUSE_NOTE().has_value());
    EXPECT_EQ(M_ERR_MOT_REFUSE_NOTE()->chemin, "CHARGEMENTS/REMBLAIAMONT[2]/SURCHARGE/DENSITE");
    EXPECT_TRUE(M_ERR_MOT_REFUSE_NOTE()->nombre);

    M_ERR_RESET_ETAT();
    ierr = 0;
    const XML_FILE remblai = parent_of({{"affaire", 1}, {"SOLS", 1}, {"CARAREMBLAIS", 1}});
    UTIL_XML_CHARGER_DOUBLE(remblai, "PHI", value, std::nullopt, &ierr);
    ASSERT_TRUE(M_ERR_MOT_REFUSE_NOTE().has_value());
    EXPECT_EQ(M_ERR_MOT_REFUSE_NOTE()->chemin, "SOLS/CARAREMBLAIS/PHI");
    EXPECT_TRUE(M_ERR_MOT_REFUSE_NOTE()->vide);
    EXPECT_EQ(xml_detail::chemin_enfant(remblai, "GAMMA"), "SOLS/CARAREMBLAIS/GAMMA");  // not in the file
}

// A text that is no number, or no text at all, is refused without a line of
// the loader's own: the element and the text are noted for the caller of the
// load, which names them.
TEST_F(Readers, NumberTextsThatDoNotReadWholeAreNotedWithTheirElement) {
    const struct {
        const char* element;
        const char* name;
        const char* noted;  // "": noted as empty
        bool integer;
    } cases[] = {
        {"<TALON>2,4</TALON>", "TALON", "2,4", false},
        {"<HAUTEUR> 4,5 </HAUTEUR>", "HAUTEUR", "4,5", false},
        {"<DENSITE>10 kN/m2</DENSITE>", "DENSITE", "10 kN/m2", false},
        {"<NUMERO>1,0</NUMERO>", "NUMERO", "1,0", true},
        {"<HAUTEUR>  </HAUTEUR>", "HAUTEUR", "", false},
        {"<NUMERO/>", "NUMERO", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        M_ERR_RESET_ETAT();
        const XML_FILE f = in_parent(c.element);
        int ierr = 0;
        testing::internal::CaptureStdout();
        if (c.integer) {
            int value = 5;
            UTIL_XML_CHARGER_INTEGER(f, c.name, value, std::nullopt, &ierr);
            EXPECT_EQ(value, 5);
        } else {
            double value = 5.0;
            UTIL_XML_CHARGER_DOUBLE(f, c.name, value, std::nullopt, &ierr);
            EXPECT_EQ(value, 5.0);
        }
        const std::string console = testing::internal::GetCapturedStdout();
        EXPECT_EQ(ierr, 11050);
        const auto& note = M_ERR_MOT_REFUSE_NOTE();
        EXPECT_EQ(console, "");
        ASSERT_TRUE(note.has_value());
        EXPECT_EQ(note->element, c.name);
        EXPECT_EQ(note->chemin, c.name);
        EXPECT_EQ(note->valeur, c.noted);
        EXPECT_EQ(note->vide, std::string(c.noted).empty());
        // An integer's text, a comma in it or not, is noted as no whole
        // number; a real's as no number.
        EXPECT_EQ(note->nombre, !note->vide && !c.integer);
        if (c.integer && !note->vide) {
            EXPECT_EQ(note->raison, "nombre entier attendu");
        }
    }
    // In a vector the first refused text is the one noted.
    M_ERR_RESET_ETAT();
    const XML_FILE f = in_parent("<O>1.5</O><O>2,5</O><O>3,5</O>");
    TABLEAU<double> values;
    int ierr = 0;
    UTIL_XML_CHARGER_VECT_DOUBLE(f, "O", values, &ierr);
    EXPECT_EQ(ierr, 11050);
    ASSERT_TRUE(M_ERR_MOT_REFUSE_NOTE().has_value());
    EXPECT_EQ(M_ERR_MOT_REFUSE_NOTE()->valeur, "2,5");
    EXPECT_EQ(M_ERR_MOT_REFUSE_NOTE()->chemin, "O[2]");
}

TEST_F(Readers, Integers) {
    const struct {
        const char* element;
        int value;  // 5 (the starting value) when left unchanged
        int ierr;
    } cases[] = {
        // A fraction is refused, never cut to its integer part.
        {"<X>3.9</X>", 5, 11070},
        {"<X>-3.9</X>", 5, 11070},
        {"<X>0.99999</X>", 5, 11070},
        {"<X>3.0</X>", 3, 0},
        {"<X>1E3</X>", 1000, 0},
        {"<X>2147483647.5</X>", 5, 11070},
        {"<X>2147483647</X>", 2147483647, 0},
        {"<X>-2147483648</X>", std::numeric_limits<int>::min(), 0},
        {"<X>,</X>", 5, 11050},
        {"<X>2,0</X>", 5, 11050},
        {"<X>3 4</X>", 5, 11050},
        {"<X></X>", 5, 11050},  // the real reader's error comes first
        {"<X>2147483648</X>", 5, 11070},
        {"<X>-1E10</X>", 5, 11070},
    };
    for (const auto& c : cases) {
        M_ERR_RESET_ETAT();
        const XML_FILE f = in_parent(c.element);
        int value = 5;
        int ierr = 0;
        testing::internal::CaptureStdout();
        UTIL_XML_CHARGER_INTEGER(f, "X", value, std::nullopt, &ierr);
        const std::string console = testing::internal::GetCapturedStdout();
        EXPECT_EQ(value, c.value) << c.element;
        EXPECT_EQ(ierr, c.ierr) << c.element;
        // A number that reads but is no integer is named by the load's
        // caller, with its text: the loader itself writes nothing.
        if (c.ierr == 11070) {
            ASSERT_TRUE(M_ERR_MOT_REFUSE_NOTE().has_value()) << c.element;
            EXPECT_FALSE(M_ERR_MOT_REFUSE_NOTE()->raison.empty());
            EXPECT_EQ(console, "") << c.element;
        }
    }
}

TEST_F(Readers, Booleans) {
    const struct {
        const char* element;
        bool accepted;
        bool value;
    } cases[] = {
        {"<X>true</X>", true, true},   {"<X>  false  </X>", true, false}, {"<X>\nfalse</X>", true, false},
        {"<X>TRUE</X>", false, false}, {"<X>True</X>", false, false},      {"<X>1</X>", false, false},
        {"<X></X>", false, false},     {"<X>false\n</X>", true, false},
    };
    for (const auto& c : cases) {
        M_ERR_RESET_ETAT();
        const XML_FILE f = in_parent(c.element);
        bool value = !c.value;
        int ierr = 0;
        UTIL_XML_CHARGER_LOGICAL(f, "X", value, std::nullopt, &ierr);
        EXPECT_EQ(ierr, c.accepted ? 0 : 11060) << c.element;
        if (c.accepted) {
            EXPECT_EQ(value, c.value) << c.element;
        }
    }
}

TEST_F(Readers, TextCapacityIsCountedBeforeTheLettersAreCleaned) {
    const std::string fits(500, 'a');
    const XML_FILE f = in_parent("<A>" + fits + "</A><B>" + fits + "b</B><C>" + std::string(498, 'c') +
                                 "\xC3\xA9</C><D>" + std::string(499, 'd') + "\xC3\xA9</D>");
    std::string text;
    int ierr = 0;
    UTIL_XML_CHARGER_CHARACTER(f, "A", text, 500, std::nullopt, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(text, fits);
    UTIL_XML_CHARGER_CHARACTER(f, "C", text, 500, std::nullopt, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(text, std::string(498, 'c') + "\xE9");
    UTIL_XML_CHARGER_CHARACTER(f, "D", text, 500, std::nullopt, &ierr);
    EXPECT_EQ(ierr, 11040);
    M_ERR_RESET_ETAT();
    ierr = 0;
    UTIL_XML_CHARGER_CHARACTER(f, "B", text, 500, std::nullopt, &ierr);
    EXPECT_EQ(ierr, 11040);
}

TEST_F(Readers, TextIsCleanedAndLeftAdjusted) {
    const XML_FILE f = in_parent("<T>  Mur de soutènement élevé  </T><U>\n  à la ligne</U><V>KOB_TE\n</V>"
                                 "<W>&lt;a&amp;b&gt; &#233;</W>");
    std::string text;
    UTIL_XML_CHARGER_CHARACTER(f, "T", text, 500);
    EXPECT_EQ(text, latin1<"Mur de soutènement élevé">);
    UTIL_XML_CHARGER_CHARACTER(f, "U", text, 500);
    EXPECT_EQ(text, latin1<"à la ligne">);
    UTIL_XML_CHARGER_CHARACTER(f, "V", text, 500);
    EXPECT_EQ(text, "KOB_TE");  // a line break is a control character: a blank, trimmed
    UTIL_XML_CHARGER_CHARACTER(f, "W", text, 500);
    EXPECT_EQ(text, "<a&b> \xE9");
}

TEST_F(Readers, LetterCleaningTable) {
    // Every second byte after 0xC3: a letter of ISO 8859-1 (byte + 0x40), or a
    // blank for the forms that are not letters; outside 0x80..0xBF the pair is
    // ill-formed and its lead byte alone becomes "?".
    const std::string blanks = "\x83\x90\x97\x9D\x9E\x9F\xB0\xB7\xBD\xBE";
    for (int b = 0x20; b <= 0xFF; ++b) {
        std::string text = "\xC3";
        text += static_cast<char>(b);
        text += "z";
        UTIL_XML_FORMATAGE_TEXTE(text);
        std::string expected;
        if (b >= 0x80 && b <= 0xBF) {
            const bool letter = blanks.find(static_cast<char>(b)) == std::string::npos;
            expected = letter ? std::string(1, static_cast<char>(b + 0x40)) : " ";
            expected += "z ";
        } else if (b >= 0xC0) {
            expected = "??z";  // the second lead byte has no continuation either
        } else {
            expected = "?" + std::string(1, b == 0x7F ? ' ' : static_cast<char>(b)) + "z";
        }
        EXPECT_EQ(text, expected) << std::hex << b;
    }
    // No limit on the number of pairs.
    std::string many;
    for (int i = 0; i < 502; ++i) many += "\xC3\xA9";
    UTIL_XML_FORMATAGE_TEXTE(many);
    EXPECT_EQ(many, std::string(502, '\xE9') + std::string(502, ' '));
}

TEST_F(Readers, EveryUtf8SequenceBecomesOneByte) {
    const struct {
        const char* name;
        std::string in;
        std::string out;  // before the blanks that keep the length
    } cases[] = {
        {"degree", "\xC2\xB0", "\xB0"},
        {"guillemets", "\xC2\xAB x \xC2\xBB", "\xAB x \xBB"},
        {"half and square", "\xC2\xBD \xC2\xB2", "\xBD \xB2"},
        {"no-break space", "\xC2\xA0", "\xA0"},
        {"single quotes", "\xE2\x80\x98\xE2\x80\x99", "\x91\x92"},
        {"double quotes", "\xE2\x80\x9C\xE2\x80\x9D", "\x93\x94"},
        {"bullet and dashes", "\xE2\x80\xA2\xE2\x80\x93\xE2\x80\x94", "\x95\x96\x97"},
        {"ellipsis", "\xE2\x80\xA6", "\x85"},
        {"euro", "5 \xE2\x82\xAC", "5 \x80"},
        {"windows-1252 letters", "c\xC5\x93ur \xC5\x92 \xC5\xA0 \xC5\xB8 \xE2\x84\xA2", "c\x9Cur \x8C \x8A \x9F \x99"},
        {"outside windows-1252", "\xC4\x81 \xE2\x9C\x93", "? ?"},
        {"C1 control", "\xC2\x85", "?"},
        {"four bytes", "\xF0\x9F\x98\x80!", "?!"},
        {"lone lead at the end", "a\xC3", "a?"},
        {"cut three-byte form", "\xE2\x80z", "?z"},
        {"stray continuation", "\x80\xBF", "??"},
        {"overlong", "\xC0\xAF", "?"},
        {"surrogate", "\xED\xA0\x80", "?"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "?"},
        {"invalid bytes", "\xFE\xFF", "??"},
        {"controls", "a\x0C" "b\tc\x01\x7F\r\nd", "a b\tc    d"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        UTIL_XML_FORMATAGE_TEXTE(text);
        EXPECT_EQ(text, c.out + std::string(c.in.size() - c.out.size(), ' ')) << c.name;
    }
}

TEST_F(Readers, ChildLookupRule) {
    const XML_FILE f = in_parent(
        "<B>2</B><NID><C>9</C></NID><A>1</A><A>3</A>"
        "<ORDONNEE>1</ORDONNEE><AUTRE/><ORDONNEE>2</ORDONNEE><G><ORDONNEE>7</ORDONNEE></G>");
    double a = 0;
    double b = 0;
    UTIL_XML_CHARGER_DOUBLE(f, "A", a);
    UTIL_XML_CHARGER_DOUBLE(f, "B", b);
    EXPECT_EQ(a, 1.0);  // any order, the first occurrence
    EXPECT_EQ(b, 2.0);
    UTIL_XML_CHARGER_DOUBLE(f, "A  ", a, 2);  // trailing blanks of a name ignored
    EXPECT_EQ(a, 3.0);
    EXPECT_TRUE(UTIL_XML_EXISTE(f, "A"));
    EXPECT_FALSE(UTIL_XML_EXISTE(f, "C"));  // a grandchild
    EXPECT_FALSE(UTIL_XML_EXISTE(f, "a"));  // names are case-sensitive
    int count = -1;
    UTIL_XML_NB_NOEUDS(f, "ORDONNEE", count);
    EXPECT_EQ(count, 2);
    UTIL_XML_NB_NOEUDS(f, "ABSENT", count);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(M_ERR_EXISTE());

    // Occurrence 3 does not exist: the marking skips two, then finds nothing.
    XML_FILE g = f;
    bool found = true;
    int ierr = 0;
    UTIL_XML_MARQUER_NOEUD(g, "A", {.occurrence = 3, .trouve = &found, .ierr = &ierr});
    EXPECT_FALSE(found);
    EXPECT_EQ(ierr, 0);
    UTIL_XML_MARQUER_NOEUD(g, "A", {.occurrence = 0, .trouve = &found, .ierr = &ierr});
    EXPECT_FALSE(found);  // no occurrence before the first
    UTIL_XML_MARQUER_NOEUD(g, "A", {.occurrence = 4, .trouve = &found, .ierr = &ierr});
    EXPECT_EQ(ierr, 11090);
}

TEST_F(Readers, ChildOfALaterParentIsNotFound) {
    XML_FILE f = open("<affaire><SOLS><A>1</A></SOLS><SOLS><B>2</B></SOLS></affaire>");
    bool found = false;
    UTIL_XML_MARQUER_NOEUD(f, "AFFAIRE", {.trouve = &found});
    EXPECT_FALSE(found);
    UTIL_XML_MARQUER_NOEUD(f, "affaire", {.trouve = &found});
    ASSERT_TRUE(found);
    UTIL_XML_MARQUER_NOEUD(f, "SOLS", {.trouve = &found});
    ASSERT_TRUE(found);
    EXPECT_TRUE(UTIL_XML_EXISTE(f, "A"));
    EXPECT_FALSE(UTIL_XML_EXISTE(f, "B"));
}

TEST_F(Readers, TooLongChildTextFailsLookupAndCount) {
    // The lookups read a child's text into 1000 characters.
    const std::string long_text(1001, '1');
    const XML_FILE f = in_parent("<P>1</P><P>" + long_text + "</P><Q>" + long_text + "</Q>");
    int ierr = 0;
    int count = -1;
    UTIL_XML_NB_NOEUDS(f, "P", count, &ierr);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ierr, 11030);
    M_ERR_RESET_ETAT();
    ierr = 0;
    EXPECT_FALSE(UTIL_XML_EXISTE(f, "Q", &ierr));
    EXPECT_EQ(ierr, 11030);
}

TEST_F(Readers, VectorReaders) {
    const XML_FILE f = in_parent("<V>1.5</V><W/><V>0.5</V><V>1.5</V><L>true</L><L>false</L><S> a </S><S>b</S>");
    TABLEAU<double> reals;
    TABLEAU<bool> flags;
    TABLEAU<std::string> texts;
    TABLEAU<int> none = std::vector<int>{1};
    int ierr = 0;
    UTIL_XML_CHARGER_VECT_DOUBLE(f, "V", reals, &ierr);
    UTIL_XML_CHARGER_VECT_LOGICAL(f, "L", flags, &ierr);
    UTIL_XML_CHARGER_VECT_CHARACTER(f, "S", texts, 10, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(reals, (std::vector<double>{1.5, 0.5, 1.5}));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b"}));

    UTIL_XML_CHARGER_VECT_INTEGER(f, "N", none, &ierr);
    EXPECT_EQ(ierr, 11080);
    EXPECT_FALSE(none.has_value());
}

TEST_F(Readers, VectorReaderReadsEveryOccurrenceAfterAFailure) {
    const XML_FILE f = in_parent("<V>1</V><V>x</V><V>3</V>");
    TABLEAU<double> reals;
    int ierr = 0;
    UTIL_XML_CHARGER_VECT_DOUBLE(f, "V", reals, &ierr);
    EXPECT_EQ(ierr, 11050);
    ASSERT_TRUE(reals.has_value());
    EXPECT_EQ((*reals)[0], 1.0);
    EXPECT_EQ((*reals)[2], 3.0);
}

TEST_F(Readers, EmptyValueMarkersAndNumberText) {
    EXPECT_TRUE(UTIL_XML_EST_VIDE_DOUBLE(VALEUR_VIDE));
    EXPECT_FALSE(UTIL_XML_EST_VIDE_DOUBLE(0.0));
    EXPECT_TRUE(UTIL_XML_EST_VIDE_INTEGER(1073741823));
    EXPECT_TRUE(UTIL_XML_EST_VIDE_CHARACTER("   "));
    EXPECT_FALSE(UTIL_XML_EST_VIDE_CHARACTER(" a"));

    const struct {
        int number;
        const char* text;
        int ierr;
    } cases[] = {{0, "0", 0}, {42, "42", 0}, {123456789, "123456789", 0}, {999999999, "999999999", 0},
                 {-1, "old", 12010}, {1000000000, "old", 12020}};
    for (const auto& c : cases) {
        std::string text = "old";
        int ierr = 0;
        UTIL_XML_CONV_NUM_STRING(c.number, text, ierr);
        EXPECT_EQ(text, c.text) << c.number;
        EXPECT_EQ(ierr, c.ierr) << c.number;
    }
}

TEST_F(Readers, FileObjectWithoutDocument) {
    XML_FILE none;
    int ierr = 0;
    UTIL_XML_SYNC(none, &ierr);
    EXPECT_EQ(ierr, 11030);
}

// A file that is not well-formed XML says where the parser stopped, line and
// column from 1, the column counted in characters (é is one), and why: at
// the mismatched end tag, at the last character of a file cut short or of a
// comment never closed.
TEST_F(Readers, IllFormedFileSaysWhereAndWhy) {
    const struct {
        const char* content;
        int ligne;
        int colonne;
        std::string_view raison;
    } cases[] = {
        {"", 1, 1, latin1<"aucun élément racine">},
        {"<affaire>\n  <A>é</B>\n</affaire>", 2, 9, latin1<"élément non fermé ou balise fermante sans balise ouvrante">},
        {"<affaire>\n  <A>1</A>\n  <B>2</B>\n", 3, 11, latin1<"élément non fermé ou balise fermante sans balise ouvrante">},
        {"<affaire>\n<A x=1/>\n</affaire>", 2, 6, "attribut incorrect"},
        {"<affaire>\n<!-- note\n</affaire>", 3, 10, "syntaxe XML incorrecte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        const std::string path = dir.file("bad" + std::to_string(c.ligne) + std::to_string(c.colonne) + ".kob");
        test_support::write_file(path, c.content);
        XML_FILE f;
        int ierr = 0;
        XML_ECHEC_LECTURE echec;
        UTIL_XML_LIRE_FICHIER(path, f, ierr, &echec);
        EXPECT_EQ(ierr, 11010);
        EXPECT_EQ(echec.ligne, c.ligne);
        EXPECT_EQ(echec.colonne, c.colonne);
        EXPECT_EQ(echec.raison, c.raison);
    }
    XML_FILE f;
    int ierr = 0;
    XML_ECHEC_LECTURE echec;
    UTIL_XML_LIRE_FICHIER(dir.file("absent.kob"), f, ierr, &echec);
    EXPECT_EQ(ierr, 11010);
    EXPECT_EQ(echec.ligne, 0);
    EXPECT_EQ(echec.raison, "fichier illisible");
}
