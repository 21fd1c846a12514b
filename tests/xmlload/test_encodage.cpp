// The data file's bytes read in the encoding it declares; the expected texts
// and the files themselves are made by the C library's converter.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <string>

#include "data_file_encoding.h"
#include "m_erreurs_xml.h"
#include "m_utilitaire_xml.h"
#include "windows_1252.h"
#include "xml_fixture.h"

using namespace kob;
using kob::test_support::XmlTest;

namespace {

// TEXT (UTF-8) in ENCODING, by the C library; fails the test when it cannot.
std::string encoded(const std::string& text, const char* encoding) {
    iconv_t cd = iconv_open(encoding, "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << encoding;
    std::string in = text;
    std::string out(text.size() * 4 + 8, '\0');
    char* in_ptr = in.data();
    char* out_ptr = out.data();
    std::size_t in_left = in.size();
    std::size_t out_left = out.size();
    EXPECT_NE(iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left), static_cast<std::size_t>(-1)) << encoding;
    iconv_close(cd);
    out.resize(out.size() - out_left);
    return out;
}

// Whether TEXT (UTF-8) has a windows-1252 form, by the C library.
bool in_windows_1252(const std::string& text) {
    iconv_t cd = iconv_open("WINDOWS-1252", "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string in = text;
    std::string out(8, '\0');
    char* in_ptr = in.data();
    char* out_ptr = out.data();
    std::size_t in_left = in.size();
    std::size_t out_left = out.size();
    const bool converted = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    return converted;
}

// Line of the first byte of BYTES for which BAD holds; 0 when none.
template <class Bad>
int first_line(const std::string& bytes, Bad bad) {
    const auto at = std::find_if(bytes.begin(), bytes.end(), [&](char c) { return bad(static_cast<unsigned char>(c)); });
    return at == bytes.end() ? 0 : 1 + static_cast<int>(std::count(bytes.begin(), at, '\n'));
}

// The same outside comments, which decide nothing of the encoding.
template <class Bad>
int first_text_line(std::string bytes, Bad bad) {
    for (std::size_t at = bytes.find("<!--"); at != std::string::npos; at = bytes.find("<!--", at)) {
        const std::size_t end = std::min(bytes.find("-->", at + 4), bytes.size());
        std::replace_if(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(end),
                        [](char c) { return c != '\n'; }, ' ');
    }
    return first_line(bytes, bad);
}

const std::string titre = "Mur poids – soutènement côté rivière";
const std::string note = "Maître d’œuvre : 12 € « HT »";
const std::string latin9_note = "Maître d'œuvre : 12 € Œ Š š Ž ž Ÿ";
const std::string latin1_note = "Côté aval, 30° et 2 m³";

// A data file whose texts are TITRE and NOTE, with a comment and the
// declaration of ENCODING (none when empty), as UTF-8.
std::string data_file(const std::string& declared, const std::string& first, const std::string& second) {
    std::string text;
    if (!declared.empty()) text += "<?xml version=\"1.0\" encoding=\"" + declared + "\"?>\n";
    return text + "<r>\n  <!-- " + first + " : commentaire -->\n  <TITRE>" + first + "</TITRE>\n  <NOTE>" + second +
           "</NOTE>\n</r>\n";
}

class Encodings : public XmlTest {
protected:
    XML_FILE read(const std::string& bytes, XML_DECODAGE& decodage, int& ierr, XML_ECHEC_LECTURE* echec = nullptr) {
        const std::string path = dir.file("enc" + std::to_string(++files) + ".kob");
        test_support::write_file(path, bytes);
        XML_FILE f;
        UTIL_XML_LIRE_FICHIER(path, f, ierr, echec, &decodage);
        return f;
    }
    std::string text_of(XML_FILE f, const char* name) {
        bool found = false;
        UTIL_XML_MARQUER_NOEUD(f, "r", {.trouve = &found});
        EXPECT_TRUE(found);
        std::string value;
        UTIL_XML_CHARGER_CHARACTER(f, name, value, 500);
        return value;
    }
};

}  // namespace

TEST_F(Encodings, SameTextsWhateverTheEncoding) {
    const auto c1 = [](unsigned char b) { return b >= 0x80 && b < 0xA0; };
    const auto high = [](unsigned char b) { return b >= 0x80; };
    const std::string utf8 = data_file("UTF-8", titre, note);
    const std::string cp1252 = encoded(data_file("windows-1252", titre, note), "WINDOWS-1252");
    const std::string cp1252_undeclared = encoded(data_file("", titre, note), "WINDOWS-1252");
    const std::string cp1252_as_latin1 = encoded(data_file("ISO-8859-1", titre, note), "WINDOWS-1252");
    const std::string latin9 = encoded(data_file("iso-8859-15", "soutènement côté rivière", latin9_note), "ISO-8859-15");
    const std::string latin1 = encoded(data_file("Latin1", "soutènement côté rivière", latin1_note), "ISO-8859-1");
    const std::string utf16 = "\xFF\xFE" + encoded(data_file("UTF-16", titre, note), "UTF-16LE");
    const struct {
        const char* name;
        std::string bytes;
        std::string first, second;  // the texts written, UTF-8
        std::string declared;
        int invalid_line;  // where the file turns to windows-1252; 0: read as declared
        bool fallback;
    } cases[] = {
        {"UTF-8 declared", utf8, titre, note, "UTF-8", 0, false},
        {"UTF-8 undeclared", data_file("", titre, note), titre, note, "", 0, false},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + data_file("utf-8", titre, note), titre, note, "utf-8", 0, false},
        {"windows-1252 declared", cp1252, titre, note, "windows-1252", 0, false},
        {"cp1252 in upper case", encoded(data_file("CP1252", titre, note), "WINDOWS-1252"), titre, note, "CP1252", 0,
         false},
        {"windows-1252 undeclared", cp1252_undeclared, titre, note, "", first_text_line(cp1252_undeclared, high),
         true},
        {"windows-1252 bytes declared ISO-8859-1", cp1252_as_latin1, titre, note, "ISO-8859-1",
         first_text_line(cp1252_as_latin1, c1), true},
        {"ISO-8859-15", latin9, "soutènement côté rivière", latin9_note, "iso-8859-15", 0, false},
        {"ISO-8859-1", latin1, "soutènement côté rivière", latin1_note, "Latin1", 0, false},
        {"UTF-16 with its mark", utf16, titre, note, "UTF-16", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XML_DECODAGE decodage;
        int ierr = -1;
        const XML_FILE f = read(c.bytes, decodage, ierr);
        ASSERT_EQ(ierr, 0);
        EXPECT_EQ(decodage.encodage_declare, c.declared);
        EXPECT_EQ(decodage.ligne_octet_invalide, c.invalid_line);
        EXPECT_EQ(decodage.lu_en_windows_1252, c.fallback);
        EXPECT_EQ(decodage.caracteres_remplaces, 0);
        // The single bytes of the program are the windows-1252 bytes.
        EXPECT_EQ(text_of(f, "TITRE"), encoded(c.first, "WINDOWS-1252"));
        EXPECT_EQ(text_of(f, "NOTE"), encoded(c.second, "WINDOWS-1252"));
    }
    // The first such byte stands in the comment, the line named after it.
    EXPECT_EQ(first_line(cp1252_undeclared, high), 2);
    EXPECT_EQ(first_text_line(cp1252_undeclared, high), 3);
}

// Each invalid byte is read as its windows-1252 character and every valid
// sequence in the encoding read, which the decoder names.
TEST_F(Encodings, InvalidBytesAreNamedByTheirLine) {
    const struct {
        const char* name;
        std::string bytes;
        std::string read_as;
        int line, count;
        bool fallback, bytes_alone;
        std::string titre;  // as read
    } cases[] = {
        // UTF-8 letters, then stray Latin-1 bytes: the letters stay.
        {"UTF-8 with stray bytes", "<r>\n<TITRE>caf\xC3\xA9</TITRE>\n\n<NOTE>\xE9t\xE9</NOTE>\n</r>", "UTF-8", 4, 2, false,
         true, "caf\xE9"},
        {"cut sequence at the end", "<r><TITRE>a\xE2\x80</TITRE></r>", "UTF-8", 1, 2, true, false, "a\xE2\x80"},
        {"ASCII declared", "<?xml version='1.0' encoding='US-ASCII'?>\n<r><TITRE>\xE9</TITRE></r>", "US-ASCII", 2, 1,
         true, false, "\xE9"},
        // The euro sign of ISO-8859-15 (A4) stays beside a windows-1252 dash.
        {"ISO-8859-15 with a windows-1252 byte",
         "<?xml version='1.0' encoding='latin9'?>\n<r><TITRE>\xA4 \x96 \xBD</TITRE></r>", "latin9", 2, 1, false, true,
         "\x80 \x96 \x9C"},
        // The mark says UTF-8, whatever the declaration: the byte is named
        // invalid in UTF-8, not in the valid ISO-8859-1 it would be.
        {"UTF-8 mark declaring ISO-8859-1",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<r>\n<TITRE>\xE9t\xE9</TITRE></r>", "UTF-8", 3, 2,
         true, false, "\xE9t\xE9"},
        // Bytes that windows-1252 leaves undefined: "?", still named.
        {"undefined windows-1252 byte", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<r>\n<TITRE>a\x81z</TITRE></r>",
         "windows-1252", 3, 1, false, false, "a?z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XML_DECODAGE decodage;
        int ierr = -1;
        const XML_FILE f = read(c.bytes, decodage, ierr);
        ASSERT_EQ(ierr, 0);
        EXPECT_EQ(decodage.encodage_lu, c.read_as);
        EXPECT_EQ(decodage.ligne_octet_invalide, c.line);
        EXPECT_EQ(decodage.octets_invalides, c.count);
        EXPECT_EQ(decodage.lu_en_windows_1252, c.fallback);
        EXPECT_EQ(decodage.octets_seuls_en_windows_1252, c.bytes_alone);
        EXPECT_EQ(text_of(f, "TITRE"), c.titre);
    }
}

// A line of an old windows-1252 file pasted into a UTF-8 one: its stray
// bytes, one in a comment and one in the title, change nothing else.
TEST_F(Encodings, StrayBytesInAUtf8FileChangeThemselvesOnly) {
    const std::string title = "Façade été : mur côté rivière à 5 € – l’œuvre";
    const std::string intended = data_file("UTF-8", title, note);
    // The first "é" of the comment (line 3) and of the title (line 4) typed
    // in windows-1252.
    std::string bytes = intended;
    const std::string e_utf8 = "\xC3\xA9";
    for (const std::string& after : {std::string("<!-- "), std::string("<TITRE>")}) {
        const std::size_t at = bytes.find(e_utf8, bytes.find(after));
        bytes.replace(at, 2, encoded("é", "WINDOWS-1252"));
    }
    ASSERT_EQ(std::count(bytes.begin(), bytes.end(), '\xE9'), 2);
    EXPECT_EQ(xml_detail::decode_data_file(bytes).text, intended);

    XML_DECODAGE decodage;
    int ierr = -1;
    const XML_FILE f = read(bytes, decodage, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(text_of(f, "TITRE"), encoded(title, "WINDOWS-1252"));
    EXPECT_EQ(text_of(f, "NOTE"), encoded(note, "WINDOWS-1252"));
    EXPECT_EQ(decodage.ligne_octet_invalide, 3);
    EXPECT_EQ(decodage.octets_invalides, 2);
    EXPECT_FALSE(decodage.lu_en_windows_1252);
    EXPECT_TRUE(decodage.octets_seuls_en_windows_1252);
    EXPECT_EQ(decodage.caracteres_remplaces, 0);
}

// A windows-1252 file whose accented capital and the sign after it (a
// non-breaking space, a guillemet) happen to form a UTF-8 sequence is read
// whole as windows-1252 when no sequence of it gives a windows-1252
// character; a UTF-8 file keeps its sequences, a stray byte changing itself
// only.
TEST_F(Encodings, AFileWithoutWindows1252SequencesIsReadWhole) {
    const std::string nbsp = "\xC2\xA0";
    const std::string cote = "MUR CÔTÉ" + nbsp + ": AMONT";                     // É NBSP: C9 A0, U+0260
    const std::string guillemets = "«" + nbsp + "CÔTÉ" + nbsp + "»";            // É NBSP again
    const std::string pre = "RUE DU PRÉ" + nbsp + ": MUR";                     // no invalid byte at all
    const std::string a_guillemet = "jusqu’à" + nbsp + "« 3 m" + nbsp + "»";  // à NBSP «: E0 A0 AB, U+082B
    const auto cp1252 = [](const std::string& text) { return encoded(text, "WINDOWS-1252"); };
    // TEXT as the title of an ASCII file declaring ENCODING (none when empty),
    // on line 2 or 3.
    const auto titled = [](const std::string& declared, const std::string& text) {
        const std::string head = declared.empty() ? "" : "<?xml version=\"1.0\" encoding=\"" + declared + "\"?>\n";
        return head + "<r>\n<TITRE>" + text + "</TITRE>\n</r>\n";
    };
    const struct {
        const char* name;
        std::string bytes;
        std::string titre;  // as read, in the program's single bytes
        std::string read_as;
        int invalid_line, foreign_line;
        bool fallback, bytes_alone;
    } cases[] = {
        {"MUR CÔTÉ : AMONT, undeclared", titled("", cp1252(cote)), cp1252(cote), "UTF-8", 2, 0, true, false},
        {"« CÔTÉ », undeclared", titled("", cp1252(guillemets)), cp1252(guillemets), "UTF-8", 2, 0, true, false},
        {"MUR CÔTÉ : AMONT, declared UTF-8", titled("UTF-8", cp1252(cote)), cp1252(cote), "UTF-8", 3, 0, true,
         false},
        {"a three-byte sequence", titled("", cp1252(a_guillemet)), cp1252(a_guillemet), "UTF-8", 2, 0, true, false},
        // Every byte valid UTF-8, each sequence two windows-1252 characters.
        {"RUE DU PRÉ : MUR, undeclared", titled("", cp1252(pre)), cp1252(pre), "UTF-8", 0, 2, true, false},
        {"RUE DU PRÉ : MUR, declared utf-8", titled("utf-8", cp1252(pre)), cp1252(pre), "utf-8", 0, 3, true, false},
        // A UTF-16 declaration without its mark is read, and named, as UTF-8.
        {"declared UTF-16 without its mark", titled("UTF-16", cp1252(cote)), cp1252(cote), "UTF-8", 3, 0, true,
         false},
        {"UTF-16 declared, a stray byte", titled("utf-16", "c\xC3\xB4t\xE9"), "c\xF4t\xE9", "UTF-8", 3, 0, false,
         true},
        // The mark says UTF-8 and no byte says otherwise.
        {"RUE DU PRÉ : MUR after a UTF-8 mark", "\xEF\xBB\xBF" + titled("", cp1252(pre)), "RUE DU PR?: MUR", "UTF-8",
         0, 0, false, false},
        // A symbol typed in UTF-8 is three bytes, a Latin letter beyond
        // windows-1252 holds a byte windows-1252 leaves undefined (ā: C4 81).
        {"a check mark", titled("", "ok \xE2\x9C\x93"), "ok ?", "UTF-8", 0, 0, false, false},
        {"ā", titled("", "\xC4\x81"), "?", "UTF-8", 0, 0, false, false},
        {"RUE DU PRÉ : MUR and a check mark", titled("", cp1252(pre) + " \xE2\x9C\x93"), "RUE DU PR?: MUR ?", "UTF-8",
         0, 0, false, false},
        // One letter of UTF-8 keeps the file UTF-8: a pasted windows-1252
        // byte changes itself only, a pasted pair reads as its sequence.
        {"UTF-8 with one pasted byte", titled("", "c\xC3\xB4t\xE9"), "c\xF4t\xE9", "UTF-8", 2, 0, false, true},
        {"UTF-8 with a pasted pair", titled("", "c\xC3\xB4t\xE9 " + cp1252(pre)), "c\xF4t\xE9 RUE DU PR?: MUR",
         "UTF-8", 2, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XML_DECODAGE decodage;
        int ierr = -1;
        const XML_FILE f = read(c.bytes, decodage, ierr);
        ASSERT_EQ(ierr, 0);
        EXPECT_EQ(text_of(f, "TITRE"), c.titre);
        EXPECT_EQ(decodage.encodage_lu, c.read_as);
        EXPECT_EQ(decodage.ligne_octet_invalide, c.invalid_line);
        EXPECT_EQ(decodage.ligne_sequence_etrangere, c.foreign_line);
        EXPECT_EQ(decodage.lu_en_windows_1252, c.fallback);
        EXPECT_EQ(decodage.octets_seuls_en_windows_1252, c.bytes_alone);
        // Read whole as windows-1252, nothing is lost.
        if (c.fallback) {
            EXPECT_EQ(decodage.caracteres_remplaces, 0);
        }
    }
}

// Every two-byte UTF-8 sequence as the only letter of a title: the file is
// windows-1252 only when the sequence, outside windows-1252, is an accented
// capital followed by a sign that follows one in French text.
TEST(Windows1252Pairs, OnlyAnAccentedCapitalAndASignMakeAWindows1252File) {
    // The capitals that decompose into a letter and an accent, and the signs.
    const std::string capitals = encoded("ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝ", "WINDOWS-1252");
    const std::string signs = encoded("\u00A0«»°’–", "WINDOWS-1252");
    int pairs = 0;
    for (unsigned lead = 0xC2; lead <= 0xDF; ++lead) {
        for (unsigned next = 0x80; next <= 0xBF; ++next) {
            const std::string sequence{static_cast<char>(lead), static_cast<char>(next)};
            const bool pair = !in_windows_1252(sequence) && capitals.find(sequence[0]) != std::string::npos &&
                              signs.find(sequence[1]) != std::string::npos;
            pairs += pair ? 1 : 0;
            const auto decoded = xml_detail::decode_data_file("<r>\n<TITRE>" + sequence + "</TITRE>\n</r>\n");
            SCOPED_TRACE(std::to_string(lead) + " " + std::to_string(next));
            EXPECT_EQ(decoded.fallback, pair);
            EXPECT_EQ(decoded.foreign_line, pair ? 2 : 0);
            const std::size_t from = decoded.text.find("<TITRE>") + 7;
            EXPECT_EQ(decoded.text.substr(from, decoded.text.find("</TITRE>") - from),
                      pair ? windows_1252::to_utf8(sequence) : sequence);
        }
    }
    // 22 capitals leading a sequence outside windows-1252 (Ä-Å, Ç-Ï, Ñ-Ö,
    // Ù-Ý) by 6 signs, less Š and Œ, plus the C1 controls Â’ and Â–.
    EXPECT_EQ(pairs, 22 * 6 - 2 + 2);
}

// A letter typed in UTF-8 outside windows-1252 keeps the file UTF-8, and is
// read as "?" named by its code point; a comment decides nothing.
TEST_F(Encodings, LettersBeyondWindows1252KeepTheFileUtf8) {
    const std::string nbsp = "\xC2\xA0";
    const auto cp1252 = [](const std::string& text) { return encoded(text, "WINDOWS-1252"); };
    const std::string pre = cp1252("RUE DU PRÉ" + nbsp + ": MUR");  // C9 A0: U+0260
    // A comment on line 2 or 3, the title on the next line.
    const auto titled = [](const std::string& declared, const std::string& comment, const std::string& text) {
        const std::string head = declared.empty() ? "" : "<?xml version=\"1.0\" encoding=\"" + declared + "\"?>\n";
        return head + "<r>\n<!-- " + comment + " -->\n<TITRE>" + text + "</TITRE>\n</r>\n";
    };
    const struct {
        const char* name;
        std::string bytes;
        std::string titre;  // as read, in the program's single bytes
        int foreign_line, invalid_line;
        bool fallback;
        int replaced;           // characters read as "?"
        char32_t first_replaced;
    } cases[] = {
        {"Greek, declared", titled("UTF-8", "x", "Remblai φ=30 δ=20"), "Remblai ?=30 ?=20", 0, 0, false, 2, U'φ'},
        {"Greek, undeclared", titled("", "x", "Remblai φ=30 δ=20"), "Remblai ?=30 ?=20", 0, 0, false, 2, U'φ'},
        {"Polish, declared", titled("utf-8", "x", "Wrocław"), "Wroc?aw", 0, 0, false, 1, U'ł'},
        {"Polish, undeclared", titled("", "x", "Wrocław, żółć"), "Wroc?aw, ?\xF3??", 0, 0, false, 4, U'ł'},
        {"Romanian and Turkish", titled("", "x", "Timișoara, Şişli"), "Timi?oara, ?i?li", 0, 0, false, 3, U'ș'},
        // Î» is no French text: the rule cannot tell λ alone from it.
        {"λ alone", titled("", "x", "λ"), cp1252("Î»"), 3, 0, true, 0, 0},
        {"λ beside φ", titled("", "x", "λ φ"), "? ?", 0, 0, false, 2, U'λ'},
        // The pairs that stay windows-1252: the title decides.
        {"PRÉ :", titled("", "x", pre), pre, 3, 0, true, 0, 0},
        {"PRÉ :, a φ in the comment", titled("", "φ", pre), pre, 3, 0, true, 0, 0},
        {"PRÉ :, a UTF-8 é in the comment", titled("UTF-8", "été", pre), pre, 4, 0, true, 0, 0},
        {"PRÉ :, a windows-1252 é in the comment", titled("", cp1252("été"), pre), pre, 3, 0, true, 0, 0},
        {"« CÔTÉ », a φ in the comment", titled("", "φ", cp1252("«" + nbsp + "CÔTÉ" + nbsp + "»")),
         cp1252("«" + nbsp + "CÔTÉ" + nbsp + "»"), 0, 3, true, 0, 0},
        // A φ or a λ in a comment leaves an ASCII file as it is.
        {"φ in a comment", titled("", "φ = 30°", "Mur"), "Mur", 0, 0, false, 0, 0},
        {"λ in a comment", titled("", "λ", "Mur"), "Mur", 0, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XML_DECODAGE decodage;
        int ierr = -1;
        const XML_FILE f = read(c.bytes, decodage, ierr);
        ASSERT_EQ(ierr, 0);
        EXPECT_EQ(text_of(f, "TITRE"), c.titre);
        EXPECT_EQ(decodage.ligne_sequence_etrangere, c.foreign_line);
        EXPECT_EQ(decodage.ligne_octet_invalide, c.invalid_line);
        EXPECT_EQ(decodage.lu_en_windows_1252, c.fallback);
        EXPECT_EQ(decodage.caracteres_remplaces, c.replaced);
        if (c.replaced > 0) {
            EXPECT_EQ(decodage.caractere_remplace, c.first_replaced);
            EXPECT_EQ(decodage.ligne_caractere_remplace, c.bytes.starts_with("<?xml") ? 4 : 3);
        }
    }
}

// The comments of either syntax, and only they, are passed over.
TEST(CommentsDecideNothing, EitherSyntax) {
    using xml_detail::data_file_syntax;
    const std::string lambda = "\xCE\xBB";  // Î» in windows-1252
    const struct {
        const char* name;
        std::string bytes;
        data_file_syntax syntax;
        int foreign_line;  // 0: read as UTF-8
    } cases[] = {
        {"XML comment", "<r>\n<!-- " + lambda + " -->\n</r>\n", data_file_syntax::xml, 0},
        {"XML text after a comment", "<r><!-- a -->\n<T>" + lambda + "</T></r>", data_file_syntax::xml, 2},
        {"dashes shared with the opening", "<r><!--->\n<T>" + lambda + "</T> --></r>", data_file_syntax::xml, 0},
        {"a comment's opening in a CDATA section", "<r><![CDATA[<!--]]>\n<T>" + lambda + "</T></r>",
         data_file_syntax::xml, 2},
        // The parser reads an instruction or an attribute value holding
        // "<!--" as such: what follows is no comment.
        {"a comment's opening in an instruction", "<r><?note voir <!-- ancien mur ?>\n<T>" + lambda + "</T></r>",
         data_file_syntax::xml, 2},
        {"a comment after an instruction", "<?xml version=\"1.0\"?><r><?a b?><!-- " + lambda + " --></r>",
         data_file_syntax::xml, 0},
        {"a comment's opening in an attribute", "<r a=\"<!--\" b='>'>\n<T>" + lambda + "</T></r>",
         data_file_syntax::xml, 2},
        {"a comment after an attribute", "<r a='\"'>\n<!-- " + lambda + " --></r>", data_file_syntax::xml, 0},
        // A DOCTYPE's quoted values likewise: an entity value, a system or
        // public literal; its internal subset's own comments are comments.
        {"a comment's opening in an entity value", "<!DOCTYPE r [<!ENTITY e \"<!--\">]>\n<r><T>" + lambda + "</T></r>",
         data_file_syntax::xml, 2},
        {"a comment's opening in a single-quoted entity value",
         "<!DOCTYPE r [\n<!ENTITY e '<!-- -- \"'>\n]>\n<r><T>" + lambda + "</T></r>", data_file_syntax::xml, 4},
        {"a comment's opening in a system literal", "<!DOCTYPE r SYSTEM \"a<!--b.dtd\">\n<r><T>" + lambda + "</T></r>",
         data_file_syntax::xml, 2},
        {"a comment's opening in a public literal",
         "<!DOCTYPE r PUBLIC \"-//x<!--//EN\" 'y.dtd'>\n<r><T>" + lambda + "</T></r>", data_file_syntax::xml, 2},
        {"a comment in the internal subset", "<!DOCTYPE r [<!-- " + lambda + " -->]>\n<r/>", data_file_syntax::xml, 0},
        {"\"]>\" in an entity value, a comment after the DOCTYPE",
         "<!DOCTYPE r [<!ENTITY e \"]>\">]>\n<r><!-- " + lambda + " --></r>", data_file_syntax::xml, 0},
        {"\"]>\" in an entity value, text after the DOCTYPE",
         "<!DOCTYPE r [<!ENTITY e ']>'><?p <!-- ?>]>\n<r><T>" + lambda + "</T></r>", data_file_syntax::xml, 2},
        {"keyword comment", "BLOC A\n  HAUTEUR 5.0 # " + lambda + "\nFIN\n", data_file_syntax::keyword, 0},
        {"keyword comment after a string", "TITRE \"a\"#" + lambda + "\n", data_file_syntax::keyword, 0},
        {"keyword string", "TITRE \"# " + lambda + "\"\n", data_file_syntax::keyword, 1},
        {"# inside a keyword word", "A#" + lambda + "\n", data_file_syntax::keyword, 1},
        {"keyword line after a comment", "# a\nTITRE \"" + lambda + "\"\n", data_file_syntax::keyword, 2},
        {"<!-- in a keyword file", "TITRE \"<!--\"\n\"" + lambda + "\" -->\n", data_file_syntax::keyword, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = xml_detail::decode_data_file(c.bytes, c.syntax);
        EXPECT_EQ(decoded.foreign_line, c.foreign_line);
        EXPECT_EQ(decoded.fallback, c.foreign_line > 0);
    }
}

TEST_F(Encodings, LostCharactersAreCountedFromTheirFirstLine) {
    // A check mark has no byte; the letter table blanks ß, in a free text
    // only, so only a text read counts it; a comment and an element name are
    // no text of the program.
    const std::string bytes =
        "<r>\n<!-- \xE2\x9C\x93 -->\n<TITRE>ok \xC3\x9E</TITRE>\n<NOTE>a\n\n b\xE2\x9C\x93 &#x101; stra\xC3\x9F" "e</NOTE>\n"
        "<AUTRE><![CDATA[\xF0\x9F\x98\x80]]></AUTRE><MOT>\xC3\x9F</MOT></r>";
    XML_DECODAGE decodage;
    int ierr = -1;
    const XML_FILE f = read(bytes, decodage, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(decodage.ligne_octet_invalide, 0);
    EXPECT_EQ(decodage.caracteres_remplaces, 3);
    EXPECT_EQ(decodage.ligne_caractere_remplace, 6);
    EXPECT_EQ(decodage.caractere_remplace, U'\u2713');
    EXPECT_EQ(text_of(f, "NOTE"), "a   b? ? stra e");
    EXPECT_EQ(text_of(f, "NOTE"), "a   b? ? stra e");  // read twice, counted once
    UTIL_XML_LETTRES_BLANCHIES(f, decodage);
    EXPECT_EQ(decodage.caracteres_remplaces, 4);
    EXPECT_EQ(decodage.ligne_caractere_remplace, 6);
    // The title's Þ stands on an earlier line: it becomes the first.
    EXPECT_EQ(text_of(f, "TITRE"), "ok");
    UTIL_XML_LETTRES_BLANCHIES(f, decodage);
    EXPECT_EQ(decodage.caracteres_remplaces, 6);
    EXPECT_EQ(decodage.ligne_caractere_remplace, 3);
    EXPECT_EQ(decodage.caractere_remplace, U'\u00DE');
}

TEST_F(Encodings, AnEncodingNotReadIsRefusedByName) {
    const struct {
        const char* name;
        std::string bytes;
        std::string refused;  // as written
        int line = 0;         // of a declaration without its end
    } cases[] = {
        {"ISO-8859-2", "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\n<r/>", "ISO-8859-2"},
        {"Shift_JIS, single quotes", "<?xml version='1.0' encoding = 'Shift_JIS' ?><r/>", "Shift_JIS"},
        {"UTF-32 mark", std::string("\xFF\xFE\0\0<\0\0\0", 8), "UTF-32"},
        // XML names hold no blank: the name is refused as written.
        {"blanks around UTF-8", "<?xml version=\"1.0\" encoding=\" utf-8 \"?>\n<r/>", " utf-8 "},
        {"a letter the table blanks", "<?xml version=\"1.0\" encoding=\"utf-\xC3\x9F\"?>\n<r/>", "utf-\xDF"},
        // Without its "?>", a declaration would take a later one's name.
        {"declaration without its end",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"\n<r><!-- encoding=\"ISO-8859-2\" ?> --></r>", "", 1},
        {"declaration without its end, UTF-16",
         "\xFF\xFE" + encoded("<?xml version=\"1.0\"\n<r/>", "UTF-16LE"), "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XML_DECODAGE decodage;
        XML_ECHEC_LECTURE echec;
        int ierr = -1;
        read(c.bytes, decodage, ierr, &echec);
        EXPECT_EQ(ierr, 11010);
        EXPECT_EQ(echec.encodage_refuse, c.refused);
        EXPECT_EQ(echec.ligne, c.line);
        if (c.line > 0) {
            EXPECT_EQ(echec.raison, "d\xE9" "claration XML sans sa fin \xAB ?> \xBB");
        }
    }
}

// A UTF-16 file that lost its mark is told so by its byte order, whatever
// it opens with; with its mark it reads, and a file of single bytes, a stray
// zero byte after its markup included, is never taken for one.
TEST_F(Encodings, Utf16WithoutItsMarkIsNamed) {
    const std::string data = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<r><T>\xCF\x86=30</T></r>\n";
    const struct {
        const char* name;
        std::string bytes;
        std::string order;  // empty: read
    } cases[] = {
        {"little-endian", encoded(data, "UTF-16LE"), "UTF-16LE"},
        {"big-endian", encoded(data, "UTF-16BE"), "UTF-16BE"},
        {"without declaration, after blanks", encoded("\n \t<r/>", "UTF-16LE"), "UTF-16LE"},
        {"big-endian, root first", encoded("<r/>", "UTF-16BE"), "UTF-16BE"},
        {"with its mark", "\xFF\xFE" + encoded(data, "UTF-16LE"), ""},
        {"UTF-8", data, ""},
        {"a lone \"<\" and a zero byte", std::string("<\0", 2), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xml_detail::decode_data_file(c.bytes).utf16_without_mark, c.order);
        XML_DECODAGE decodage;
        XML_ECHEC_LECTURE echec;
        int ierr = -1;
        read(c.bytes, decodage, ierr, &echec);
        EXPECT_EQ(echec.utf16_sans_marque, c.order);
        if (!c.order.empty()) {
            EXPECT_EQ(ierr, 11010);
        }
    }
    // A keyword file has no markup to tell it by.
    EXPECT_EQ(xml_detail::decode_data_file(encoded("<r/>", "UTF-16LE"), xml_detail::data_file_syntax::keyword)
                  .utf16_without_mark,
              "");
}
