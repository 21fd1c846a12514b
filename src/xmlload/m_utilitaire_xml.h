// Access to the elements of an XML data file and typed readers of their texts.
//
// A child is looked up among the direct children of the current element only,
// by exact name, in document order; its value is the character data standing
// directly in it. The readers turn that text into a text (single bytes, see
// UTIL_XML_FORMATAGE_TEXTE), a real, a boolean, an integer
// or a vector of these. Every reader that fails records its code in the
// loader's error state (m_erreurs_xml.h) and hands the recorded code back in
// its status, which is written only on failure.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace kob {

// An integer that the data file does not give.
inline constexpr int ENTIER_VIDE = 1073741823;
// Capacity of the working text of the lookups and of the number and boolean
// readers: a longer element text is a failure, never a truncation.
inline constexpr std::size_t capacite_texte_xml = 1000;
// Capacities of the word of an enumeration element and of the free texts
// (administrative texts, titles of loadings and combinations).
inline constexpr std::size_t capacite_mot_xml = 100;
inline constexpr std::size_t capacite_titre_xml = 500;

// An owned array of the loaded tree: no value while not allocated; entry i,
// counted from 1 as the data file's occurrences are, is element [i - 1].
template <class T>
using TABLEAU = std::optional<std::vector<T>>;

// The parser's file object: the parsed document of one open data file and
// the current element, which bounds every lookup. Copying the object saves a
// reading position; copying it back restores it. A default object holds no
// document: every lookup on it fails.
struct XML_FILE {
    std::shared_ptr<const pugi::xml_document> document;
    pugi::xml_node_struct* courant = nullptr;  // null: the start of the file
    // Where a forward search by path resumes: just after this element's start
    // tag; null: just after the current element's (marking clears it).
    pugi::xml_node_struct* lecture = nullptr;
};

// Why a file could not be parsed: the line and column (from 1, 0 when the
// file could not be read) where the parser stopped, and the reason, a French
// text for the translation.
struct XML_ECHEC_LECTURE {
    int ligne = 0;
    int colonne = 0;
    std::string raison{};
    // The encoding the file declares, as written (blanks kept), when the
    // program does not read it (the line and column are then 0).
    std::string encodage_refuse{};
    // The text opens with something else than a markup: no XML at all (a
    // keyword data file, for one).
    bool sans_balise = false;
    // "UTF-16LE" or "UTF-16BE": a UTF-16 file without its byte-order mark.
    std::string utf16_sans_marque{};
};

// How the bytes of a data file were read. Each byte not valid in the
// encoding read (the declared one, UTF-8 when it declares none or opens with
// a UTF-8 mark) is read as windows-1252, so that no letter is lost:
// LIGNE_OCTET_INVALIDE names the first line holding one. A file read as
// UTF-8 whose sequences give no windows-1252 character may be read whole as
// windows-1252 (see decode_data_file). The characters of
// its texts that the program's single bytes cannot hold (no windows-1252
// byte, or, in a free text, a letter the letter table blanks) are counted,
// the first with its line and code point.
struct XML_DECODAGE {
    std::string encodage_declare{};  // as written; empty when the file declares none
    std::string encodage_lu{};       // the encoding the bytes were read in
    int ligne_octet_invalide = 0;    // 0: every byte valid in it
    int octets_invalides = 0;
    bool lu_en_windows_1252 = false; // read as windows-1252 in place of its encoding
    // Read as windows-1252 with every byte valid UTF-8: the line of the first
    // UTF-8 sequence outside windows-1252 that made it so; 0 otherwise.
    int ligne_sequence_etrangere = 0;
    // Only the invalid bytes were read as windows-1252, the rest in ENCODAGE_LU.
    bool octets_seuls_en_windows_1252 = false;
    // The XML declaration opening the file has no "?>": nothing is read.
    bool declaration_sans_fin = false;
    // "UTF-16LE" or "UTF-16BE": a UTF-16 file without its byte-order mark;
    // nothing is read.
    std::string utf16_sans_marque{};
    int caracteres_remplaces = 0;
    int ligne_caractere_remplace = 0;
    char32_t caractere_remplace = 0;
};

// Parses the named file (trailing blanks ignored) into FICHIER, positioned at
// its start, its bytes read in the encoding its byte-order mark or
// declaration gives: UTF-8 (also when none is given), ISO-8859-1,
// ISO-8859-15, windows-1252 (cp1252), US-ASCII, names in any letter case, or
// UTF-16 with its mark. IERR receives 0, or 11010 when the file cannot be
// read, is empty, declares another encoding, opens with a declaration
// without its "?>" or is not well-formed XML; nothing is recorded, ECHEC
// (when given) says where and why. DECODAGE (when given) says how the bytes
// were read; the letters blanked in free texts are added to it by
// UTIL_XML_LETTRES_BLANCHIES once they are read. No DTD is read and no entity
// other than the predefined ones and character references is replaced.
void UTIL_XML_LIRE_FICHIER(std::string_view nom_fichier, XML_FILE& fichier, int& ierr,
                           XML_ECHEC_LECTURE* echec = nullptr, XML_DECODAGE* decodage = nullptr);
// Adds to DECODAGE the letters that the free texts read so far from
// FICHIER's document turned into blanks (each text counted once): a number
// or a word keeps them and is refused, so only the texts read say whether one
// was lost.
void UTIL_XML_LETTRES_BLANCHIES(const XML_FILE& fichier, XML_DECODAGE& decodage);
// The bytes of the data file named (trailing blanks ignored), read as
// UTIL_XML_LIRE_FICHIER reads them, into UTF-8 TEXTE; DECODAGE says how, its
// replaced characters left to count (UTIL_XML_COMPTER_REMPLACES). False when
// the file cannot be read; true with an empty ENCODAGE_REFUSE when it declares
// an encoding the program reads (ENCODAGE_REFUSE holds the name as written
// otherwise), or with DECODAGE.DECLARATION_SANS_FIN and an empty TEXTE.
// MOTS_CLES: a keyword data file, whose comments open with "#".
bool UTIL_XML_DECODER_FICHIER(std::string_view nom_fichier, std::string& texte, XML_DECODAGE& decodage,
                              std::string& encodage_refuse, bool mots_cles = false);
// Counts into DECODAGE the characters of TEXTE (UTF-8, starting on file line
// LIGNE) that its cleaning loses: no single byte, or, in a free text
// (LIBRE), a letter the letter table blanks.
void UTIL_XML_COMPTER_REMPLACES(std::string_view texte, int ligne, XML_DECODAGE& decodage, bool libre);
// Name of the root element in single bytes; empty without a document.
std::string UTIL_XML_NOM_RACINE(const XML_FILE& fichier);

// Whether the current element has a child NOM. A child whose own text exceeds
// 1000 characters cannot be looked up: 11030 is recorded, the answer is false
// and IERR, when given, receives the recorded code; with a status given the
// line "Impossible de charger le texte : NOM" is written, since the failure
// then ends the load.
bool UTIL_XML_EXISTE(const XML_FILE& fichier, std::string_view nom, int* ierr = nullptr);

struct UTIL_XML_MARQUER_OPTIONS {
    std::optional<int> occurrence{};  // 1 when not given
    bool* trouve = nullptr;           // whether the element was there
    int* ierr = nullptr;
};
// Moves FICHIER onto the occurrence-th child NOM, which becomes the current
// element. An earlier occurrence that cannot be read records 11090.
void UTIL_XML_MARQUER_NOEUD(XML_FILE& fichier, std::string_view nom, const UTIL_XML_MARQUER_OPTIONS& options = {});

// NOMBRE receives the number of children NOM. The count stops before an
// occurrence whose own text exceeds 1000 characters; 11030 is then recorded
// as by UTIL_XML_EXISTE.
void UTIL_XML_NB_NOEUDS(const XML_FILE& fichier, std::string_view nom, int& nombre, int* ierr = nullptr);

// Brings the reading position into line with FICHIER; a file object without a
// document records 11030 when a status is given.
void UTIL_XML_SYNC(const XML_FILE& fichier, int* ierr = nullptr);

// Typed readers of the occurrence-th child NOM (the first when not given).
// FICHIER is never moved; a failing reader leaves its value unchanged.
//
// Text of at most CAPACITE characters, counted before the letters are
// cleaned; stored left-adjusted without trailing blanks. A free text: the
// letters the letter table blanks become blanks. Failure: 11040, recorded
// only when a status is given.
void UTIL_XML_CHARGER_CHARACTER(const XML_FILE& fichier, std::string_view nom, std::string& valeur,
                                std::size_t capacite, std::optional<int> occurrence = std::nullopt,
                                int* ierr = nullptr);
// Real: the whole text, blanks around it aside, is an optional sign, digits
// with or without a decimal point, and an optional exponent E or D. Failure
// (text missing, blank, not a number, out of the range of a double): 11050.
// The number, logical and word readers keep every letter (the letter table
// blanks none), so that "×4.0" is refused as written, never read as 4.0.
// A text that is not a number ("2,4", "2.4 m", "abc") and an element without
// text write no line: the element, its path and the text are noted
// (M_ERR_MOT_REFUSE_NOTE) for the caller of the load to name.
void UTIL_XML_CHARGER_DOUBLE(const XML_FILE& fichier, std::string_view nom, double& valeur,
                             std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
// Exactly "true" or "false"; anything else: 11060 (an element without text
// noted as for a real).
void UTIL_XML_CHARGER_LOGICAL(const XML_FILE& fichier, std::string_view nom, bool& valeur,
                              std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
// The real truncated toward zero. The real reader's failure stays the
// recorded error; a real outside the 32-bit range records 11070.
void UTIL_XML_CHARGER_INTEGER(const XML_FILE& fichier, std::string_view nom, int& valeur,
                              std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);

// One value per child NOM in document order, each read by the typed reader.
// No child, with a status given: 11080 and LESVAL not allocated.
void UTIL_XML_CHARGER_VECT_CHARACTER(const XML_FILE& fichier, std::string_view nom, TABLEAU<std::string>& LESVAL,
                                     std::size_t capacite, int* ierr = nullptr);
void UTIL_XML_CHARGER_VECT_DOUBLE(const XML_FILE& fichier, std::string_view nom, TABLEAU<double>& LESVAL,
                                  int* ierr = nullptr);
void UTIL_XML_CHARGER_VECT_INTEGER(const XML_FILE& fichier, std::string_view nom, TABLEAU<int>& LESVAL,
                                   int* ierr = nullptr);
void UTIL_XML_CHARGER_VECT_LOGICAL(const XML_FILE& fichier, std::string_view nom, TABLEAU<bool>& LESVAL,
                                   int* ierr = nullptr);

// Turns the UTF-8 text of the data file into single bytes, keeping its
// length (blanks fill the end): U+00A0 to U+00FF give their ISO 8859-1 byte,
// except the forms of Ã Ð × Ý Þ ß ð ÷ ý þ, which give a blank as the letter
// table always did; the other characters of windows-1252 (typographic quotes,
// dashes, euro sign, Œ œ Š š Ž ž Ÿ ...) give their bytes 0x80-0x9F; any
// other character and any ill-formed sequence give "?". Control characters
// other than tab become blanks.
void UTIL_XML_FORMATAGE_TEXTE(std::string& TEXTE);
// TEXTE (UTF-8) in single bytes as UTIL_XML_FORMATAGE_TEXTE turns it, without
// blanks filling the end. Not LIBRE (a number, a word): the letters the table
// blanks keep their bytes, so that such a value is refused as written.
std::string UTIL_XML_OCTETS_SIMPLES(std::string_view texte, bool libre);

// Tests of the values not given.
bool UTIL_XML_EST_VIDE_CHARACTER(std::string_view texte);
bool UTIL_XML_EST_VIDE_DOUBLE(double valeur);
bool UTIL_XML_EST_VIDE_INTEGER(int valeur);

// Writes a number from 0 to 999999999 into STR_NUM with as many digits as it
// has. Negative: IERR = 12010; ten digits or more: 12020; STR_NUM then stays.
void UTIL_XML_CONV_NUM_STRING(int nombre, std::string& STR_NUM, int& ierr);

namespace xml_detail {
// The text reader for a word of a list: the letters the letter table blanks
// are kept in their single bytes, so that no word loses one and matches.
void charger_mot(const XML_FILE& fichier, std::string_view nom, std::string& valeur, std::size_t capacite,
                 std::optional<int> occurrence, int* ierr);
// The first N children NOM of the current element, each as a file object
// whose current element is that child (the vector loaders walk them once).
std::vector<XML_FILE> enfants_nommes(const XML_FILE& fichier, std::string_view nom, int n);
// True when a status is given and holds an error.
inline bool echec(const int* ierr) { return ierr != nullptr && *ierr != 0; }

// What a loader knows of the name of a child element: nothing, a record
// (whose own loader looks at its children) or a value (which holds text only).
enum class enfant_connu { non, record, valeur };
// Notes with M_ERR_NOTER_ELEMENT_INCONNU every child element of the current
// element whose name CONNU does not know, and every element standing inside
// a known value child, each with the name of its parent. An unknown element
// is named alone, not its contents.
// NOMS_CONNUS lists the children the loader knows: an unknown element close
// to one of them that the file lacks is noted with it (its misspelling); so
// is one close to a child of NOMS_REPETES that the file gives, as a lost copy.
void noter_elements_inconnus(const XML_FILE& fichier, const std::function<enfant_connu(std::string_view)>& connu,
                             const std::vector<std::string_view>& noms_connus = {},
                             const std::vector<std::string_view>& noms_repetes = {});
// The path below the root of the occurrence-th child NOM of the current
// element, "SOLS/CARAFONDATION/PHI", a step of several siblings of one name
// with its rank ("REMBLAIAMONT[2]"): what a refusal names.
std::string chemin_enfant(const XML_FILE& fichier, std::string_view nom, std::optional<int> occurrence = std::nullopt);
// The same for the occurrence-th child NOM, a value element: every element
// inside it is unknown.
void noter_elements_dans_valeur(const XML_FILE& fichier, std::string_view nom, std::optional<int> occurrence);
// Notes with M_ERR_NOTER_ELEMENT_REPETE a child NOM of the current element,
// an element read once, when the file gives it more than once.
void noter_element_repete(const XML_FILE& fichier, std::string_view nom);
}  // namespace xml_detail

}  // namespace kob
