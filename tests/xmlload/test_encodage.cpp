// The data file's bytes read in the encoding it declares; the expected texts
// and the files themselves are made by the C library's converter.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <string>

#include "m_erreurs_xml.h"
#include "m_utilitaire_xml.h"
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

// Line of the first byte of BYTES for which BAD holds; 0 when none.
template <class Bad>
int first_line(const std::string& bytes, Bad bad) {
    const auto at = std::find_if(bytes.begin(), bytes.end(), [&](char c) { return bad(static_cast<unsigned char>(c)); });
    return at == bytes.end() ? 0 : 1 + static_cast<int>(std::count(bytes.begin(), at, '\n'));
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
        {"windows-1252 undeclared", cp1252_undeclared, titre, note, "", first_line(cp1252_undeclared, high), true},
        {"windows-1252 bytes declared ISO-8859-1", cp1252_as_latin1, titre, note, "ISO-8859-1",
         first_line(cp1252_as_latin1, c1), true},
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
    EXPECT_GT(first_line(cp1252_undeclared, high), 1);
}

TEST_F(Encodings, InvalidBytesAreNamedByTheirLine) {
    const struct {
        const char* name;
        std::string bytes;
        int line;
        bool fallback;
        std::string titre;  // as read
    } cases[] = {
        // UTF-8 letters, then one stray Latin-1 byte: the whole file is read as
        // windows-1252, so the UTF-8 letters turn to pairs of bytes.
        {"UTF-8 with a stray byte", "<r>\n<TITRE>caf\xC3\xA9</TITRE>\n\n<NOTE>\xE9t\xE9</NOTE>\n</r>", 4, true,
         "caf \xA9"},
        {"cut sequence at the end", "<r><TITRE>a\xE2\x80</TITRE></r>", 1, true, "a\xE2\x80"},
        {"ASCII declared", "<?xml version='1.0' encoding='US-ASCII'?>\n<r><TITRE>\xE9</TITRE></r>", 2, true, "\xE9"},
        // Bytes that windows-1252 leaves undefined: "?", still named.
        {"undefined windows-1252 byte", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<r>\n<TITRE>a\x81z</TITRE></r>",
         3, false, "a?z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XML_DECODAGE decodage;
        int ierr = -1;
        const XML_FILE f = read(c.bytes, decodage, ierr);
        ASSERT_EQ(ierr, 0);
        EXPECT_EQ(decodage.ligne_octet_invalide, c.line);
        EXPECT_EQ(decodage.lu_en_windows_1252, c.fallback);
        EXPECT_EQ(text_of(f, "TITRE"), c.titre);
    }
}

TEST_F(Encodings, LostCharactersAreCountedFromTheirFirstLine) {
    // A check mark has no byte; the letter table blanks ß; a comment and an
    // element name are no text of the program.
    const std::string bytes =
        "<r>\n<!-- \xE2\x9C\x93 -->\n<TITRE>ok</TITRE>\n<NOTE>a\n\n b\xE2\x9C\x93 &#x101; stra\xC3\x9F" "e</NOTE>\n"
        "<AUTRE><![CDATA[\xF0\x9F\x98\x80]]></AUTRE></r>";
    XML_DECODAGE decodage;
    int ierr = -1;
    const XML_FILE f = read(bytes, decodage, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(decodage.ligne_octet_invalide, 0);
    EXPECT_EQ(decodage.caracteres_remplaces, 4);
    EXPECT_EQ(decodage.ligne_caractere_remplace, 6);
    EXPECT_EQ(decodage.caractere_remplace, U'\u2713');
    EXPECT_EQ(text_of(f, "NOTE"), "a   b? ? stra e");
}

TEST_F(Encodings, AnEncodingNotReadIsRefusedByName) {
    const struct {
        const char* name;
        std::string bytes;
        std::string refused;
    } cases[] = {
        {"ISO-8859-2", "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\n<r/>", "ISO-8859-2"},
        {"Shift_JIS, single quotes", "<?xml version='1.0' encoding = 'Shift_JIS' ?><r/>", "Shift_JIS"},
        {"UTF-32 mark", std::string("\xFF\xFE\0\0<\0\0\0", 8), "UTF-32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XML_DECODAGE decodage;
        XML_ECHEC_LECTURE echec;
        int ierr = -1;
        read(c.bytes, decodage, ierr, &echec);
        EXPECT_EQ(ierr, 11010);
        EXPECT_EQ(echec.encodage_refuse, c.refused);
    }
}
