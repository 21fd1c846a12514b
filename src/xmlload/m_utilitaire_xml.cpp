#include "m_utilitaire_xml.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <new>
#include <pugixml.hpp>
#include <utility>

#include "data_file_encoding.h"
#include "m_erreurs_xml.h"
#include "real_text.h"
#include "text.h"
#include "valeur_vide.h"
#include "windows_1252.h"

namespace kob {
namespace {

using xml_detail::echec;
using xml_detail::utf8_sequence;
using namespace kob::literals;

constexpr int code_synchronisation = 11030;
constexpr int code_texte = 11040;
constexpr int code_reel = 11050;
constexpr int code_logique = 11060;
constexpr int code_entier = 11070;
constexpr int code_aucun_noeud = 11080;
constexpr int code_noeud = 11090;
constexpr int code_marquage = 11020;
constexpr int code_ouverture = 11010;
constexpr int code_negatif = 12010;
constexpr int code_trop_grand = 12020;

// Outcome of one lookup, as the streaming parser gave it.
enum class lookup { found, not_found, failed };

// How a text of the file becomes single bytes: a free text (title, name)
// takes the letter table's blanks; a value (number, logical, word, element
// name) keeps every letter, so that none vanishes from it.
enum class text_kind { free, value };

// Pugixml options: no DOCTYPE node and no entity of a DTD is ever expanded
// (an unknown reference stays as written); a text made only of blanks is kept
// when it is an element's whole content, so "<X> </X>" keeps its blank.
constexpr unsigned parse_options = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol |
                                   pugi::parse_ws_pcdata_single;

pugi::xml_node current(const XML_FILE& f) {
    if (f.courant) return pugi::xml_node(f.courant);
    return f.document ? static_cast<pugi::xml_node>(*f.document) : pugi::xml_node();
}

bool is_named(const pugi::xml_node& node, std::string_view name) {
    return node.type() == pugi::node_element && std::string_view(node.name()) == name;
}

// The name of an element of the file as the program's texts hold it.
std::string single_byte_name(const pugi::xml_node& node);

// NODE as one step of a path: its name, with its rank among its parent's
// children of that name where there are several.
std::string path_step(const pugi::xml_node& node) {
    int rank = 0, count = 0;
    for (auto sibling = node.parent().first_child(); sibling; sibling = sibling.next_sibling()) {
        if (!is_named(sibling, node.name())) continue;
        ++count;
        if (sibling == node) rank = count;
    }
    std::string step = single_byte_name(node);
    if (count > 1) step += "[" + std::to_string(rank) + "]";
    return step;
}

// The path of NODE below the root element ("SOLS/CARAFONDATION/PHI"): the
// same name stands in several sections, so a name alone does not say which.
std::string path_below_root(pugi::xml_node node) {
    std::string path;
    for (; node && node.parent().type() == pugi::node_element; node = node.parent()) {
        path = path.empty() ? path_step(node) : path_step(node) + "/" + path;
    }
    return path;
}

// Where a typed reader reads: the occurrence-th child NAME of PARENT's
// current element. Its path is built only for a refusal.
struct place {
    const XML_FILE& parent;
    std::string_view name;
    int occurrence = 1;
};

// The character data standing directly in NODE, nested elements left out.
// Line breaks that directly follow a tag are not part of it. False when it is
// longer than CAPACITY; the gathering then stops.
bool direct_text(const pugi::xml_node& node, std::size_t capacity, std::string& text) {
    text.clear();
    for (auto child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) continue;
        std::string_view chunk = child.value();
        chunk.remove_prefix(std::min(chunk.find_first_not_of('\n'), chunk.size()));
        if (text.size() + chunk.size() > capacity) return false;
        text += chunk;
    }
    return true;
}

// The n-th child NAME of the current element. With a capacity, the text of
// every occurrence passed on the way must fit it (the streaming parser read
// each into the caller's text), and TEXT receives that of the n-th.
lookup find_child(const XML_FILE& f, std::string_view name, int n, std::optional<std::size_t> capacity,
                  pugi::xml_node* found = nullptr, std::string* text = nullptr) {
    const pugi::xml_node parent = current(f);
    if (!parent) return lookup::failed;
    if (n < 1) return lookup::not_found;
    name = rtrim(name);
    std::string scratch;
    int seen = 0;
    for (auto child = parent.first_child(); child; child = child.next_sibling()) {
        if (!is_named(child, name)) continue;
        if (capacity && !direct_text(child, *capacity, text ? *text : scratch)) return lookup::failed;
        if (++seen == n) {
            if (found) *found = child;
            return lookup::found;
        }
    }
    if (text) text->clear();
    return lookup::not_found;
}

// How many bytes one "?" stands for at an ill-formed POS: the lead byte and
// the continuation bytes that follow it, up to the length the lead announces,
// so that a cut sequence is one "?" and the next character is kept.
std::size_t ill_formed_length(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t announced = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t n = 1;
    while (n < announced && pos + n < text.size() && (static_cast<unsigned char>(text[pos + n]) & 0xC0) == 0x80) ++n;
    return n;
}

// Whether the letter table blanks CODE. The table holds the two-byte forms
// led by 0xC3 of 54 letters only; the forms of the ten other characters from
// U+00C0 to U+00FF (Ã Ð × Ý Þ ß ð ÷ ý þ) become a blank in a free text.
bool blanked_letter(char32_t code) {
    constexpr char32_t blanked[] = {0xC3, 0xD0, 0xD7, 0xDD, 0xDE, 0xDF, 0xF0, 0xF7, 0xFD, 0xFE};
    return std::find(std::begin(blanked), std::end(blanked), code) != std::end(blanked);
}

// The single byte of a code point beyond ASCII: its windows-1252 byte, "?"
// where it has none, a blank for a letter the table blanks in a free text.
char single_byte(char32_t code, text_kind kind) {
    if (kind == text_kind::free && blanked_letter(code)) return ' ';
    const std::optional<unsigned char> byte = windows_1252::byte_of(code);
    return byte ? static_cast<char>(*byte) : '?';
}

// TEXT (UTF-8) in single bytes.
std::string single_bytes(std::string_view text, text_kind kind) {
    const std::size_t length = text.size();
    std::string out;
    out.reserve(length);
    std::size_t i = 0;
    while (i < length) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            // Control characters other than tab would break the documents.
            const bool control = (lead < 0x20 && lead != '\t') || lead == 0x7F;
            out += control ? ' ' : static_cast<char>(lead);
            ++i;
            continue;
        }
        char32_t code = 0;
        const std::size_t taken = utf8_sequence(text, i, code);
        out += taken == 0 ? '?' : single_byte(code, kind);
        i += taken == 0 ? ill_formed_length(text, i) : taken;
    }
    return out;
}

// The texts of the open document that hold letters the table blanks, each
// with the line and code of its first one. Only those read as free texts
// lose them: UTIL_XML_LETTRES_BLANCHIES counts those once read.
struct blanked_text {
    const pugi::xml_node_struct* node = nullptr;
    int count = 0;
    int line = 0;
    char32_t code = 0;
    bool read = false;
};
struct blanked_texts {
    const pugi::xml_document* document = nullptr;
    std::vector<blanked_text> texts;
};
blanked_texts& blanked() {
    static blanked_texts state;
    return state;
}

// The texts standing directly in ELEMENT were read as a free text.
void mark_free_text_read(const pugi::xml_node& element) {
    blanked_texts& state = blanked();
    if (state.texts.empty()) return;
    for (auto child = element.first_child(); child; child = child.next_sibling()) {
        for (blanked_text& t : state.texts) {
            if (t.node == child.internal_object()) t.read = true;
        }
    }
}

void note_text_too_long(const pugi::xml_node& node, std::string_view name, std::size_t capacity);

// A child whose text is over the lookups' capacity cannot be looked up:
// 11030. When a status is given the failure ends the load, so the element is
// named with the length of its text.
void record_text_too_long(const pugi::xml_node& parent, std::string_view name, int* ierr) {
    for (auto child = parent.first_child(); ierr && child; child = child.next_sibling()) {
        if (is_named(child, name)) note_text_too_long(child, name, capacite_texte_xml);
    }
    if (ierr && M_ERR_MOT_REFUSE_NOTE()) {
        M_ERR_ACTUALISER(code_synchronisation, ierr);
    } else if (ierr) {
        M_ERR_ACTU_EDIT(code_synchronisation, ierr, M_ERR_CH_MESSAGE(code_texte), rtrim(name));
    } else {
        M_ERR_ACTUALISER(code_synchronisation);
    }
}

// Cleans and left-adjusts a text read from the file.
std::string stored_text(const std::string& text, text_kind kind = text_kind::value) {
    const std::string bytes = single_bytes(text, kind);
    return std::string(rtrim(ltrim(bytes)));
}

// The path a refusal at AT names.
std::string path_of(const place& at) { return xml_detail::chemin_enfant(at.parent, at.name, at.occurrence); }

// An element without text is refused without a line of the loader's own:
// it is noted with its path for the loader's caller, which names it.
void record_empty(const place& at, int code, int* ierr) {
    if (!M_ERR_EXISTE()) {
        M_ERR_NOTER_REFUS({.element = std::string(at.name),
                           .valeur = {},
                           .chemin = path_of(at),
                           .vide = true});
    }
    M_ERR_ACTUALISER(code, ierr);
}

// The typed conversions of a text read from the file (READ false when it
// could not be read). TEXT is already cleaned and left-adjusted.
void to_double(bool read, const std::string& text, const place& at, double& value, int* ierr) {
    double v = value;
    const whole_real outcome = read ? read_whole_real(text, v) : whole_real::blank;
    if (outcome == whole_real::invalid) {
        // A text that does not read whole ("2,4", "2.4 m") is refused, never
        // cut to its first digits. The loader's caller writes the line that
        // names the element and the text.
        if (!M_ERR_EXISTE()) {
            M_ERR_NOTER_REFUS({.element = std::string(at.name),
                               .valeur = text,
                               .nombre = true,
                               .chemin = path_of(at)});
        }
        M_ERR_ACTUALISER(code_reel, ierr);
        return;
    }
    if (outcome == whole_real::blank) {
        if (read) {
            record_empty(at, code_reel, ierr);
        } else {
            M_ERR_ACTU_EDIT(code_reel, ierr, std::nullopt, at.name);
        }
        return;
    }
    name_typed_real(v, rtrim(ltrim(text)), [&] { return path_of(at); });
    value = v;
}

void to_logical(bool read, const std::string& text, const place& at, bool& value, int* ierr) {
    if (read && text == "true") {
        value = true;
    } else if (read && text == "false") {
        value = false;
    } else if (read && text.empty()) {
        record_empty(at, code_logique, ierr);
    } else if (read && !is_blank(text)) {
        // Named with its text and path by the loader's caller, as a refused
        // number is.
        if (!M_ERR_EXISTE()) {
            M_ERR_NOTER_REFUS({.element = std::string(at.name),
                               .valeur = text,
                               .chemin = path_of(at),
                               .raison = std::string(latin1<"valeurs acceptées : true, false">)});
        }
        M_ERR_ACTUALISER(code_logique, ierr);
    } else {
        M_ERR_ACTU_EDIT(code_logique, ierr, std::nullopt, at.name);
    }
}

// A whole number in the range of an integer; a fraction (20.5, 0.99999) is
// refused, never cut to its integer part.
void to_integer(bool read, const std::string& text, const place& at, int& value, int* ierr) {
    int own = 0;
    double real = 0.0;
    // A text that is no number is refused as an integer, one with a comma
    // too: a decimal point would give a fraction, refused as well.
    if (double ignored = 0.0; read && read_whole_real(text, ignored) == whole_real::invalid && !M_ERR_EXISTE()) {
        M_ERR_NOTER_REFUS({.element = std::string(at.name),
                           .valeur = text,
                           .chemin = path_of(at),
                           .raison = std::string("nombre entier attendu")});
    }
    to_double(read, text, at, real, &own);
    if (own != 0) {
        M_ERR_ACTU_EDIT(code_entier, ierr, std::nullopt, at.name);
        return;
    }
    const bool whole = std::trunc(real) == real;
    if (!whole || !(real >= -2147483648.0 && real <= 2147483647.0)) {
        if (!M_ERR_EXISTE()) {
            M_ERR_NOTER_REFUS({.element = std::string(at.name),
                               .valeur = text,
                               .chemin = path_of(at),
                               .raison = whole ? std::string(latin1<"entier attendu de -2147483648 à 2147483647">)
                                               : std::string("nombre entier attendu")});
        }
        M_ERR_ACTUALISER(code_entier, ierr);
        return;
    }
    value = static_cast<int>(real);
}

// A text longer than CAPACITY bytes is refused with its length: its first
// characters name it.
void note_text_too_long(const pugi::xml_node& node, std::string_view name, std::size_t capacity) {
    std::string text;
    direct_text(node, std::numeric_limits<std::size_t>::max(), text);
    if (M_ERR_EXISTE() || text.size() <= capacity) return;
    constexpr std::size_t shown = 30;
    std::string start = stored_text(text.substr(0, shown));
    M_ERR_NOTER_REFUS({.element = std::string(name),
                       .valeur = start + "...",
                       .chemin = path_below_root(node),
                       .raison = "texte trop long (octets) :",
                       .precision = std::to_string(text.size()) + " > " + std::to_string(capacity)});
}

// The text reader records its failure only when a status is given.
void to_text(bool read, const std::string& text, const place& at, std::string& value, int* ierr) {
    if (read) {
        value = text;
    } else if (ierr && M_ERR_MOT_REFUSE_NOTE()) {
        M_ERR_ACTUALISER(code_texte, ierr);  // named with its length by the caller
    } else if (ierr) {
        M_ERR_ACTU_EDIT(code_texte, ierr, std::nullopt, at.name);
    }
}

// Reads, cleans and left-adjusts the text of the occurrence-th child NAME.
bool read_text(const XML_FILE& f, std::string_view name, std::optional<int> occurrence, std::size_t capacity,
               std::string& text, text_kind kind) {
    pugi::xml_node found;
    if (find_child(f, name, occurrence.value_or(1), capacity, &found, &text) != lookup::found) return false;
    text = stored_text(text, kind);
    if (kind == text_kind::free) mark_free_text_read(found);
    return true;
}

// The text reader of a free text or a value.
void load_text(const XML_FILE& fichier, std::string_view nom, std::string& valeur, std::size_t capacite,
               std::optional<int> occurrence, int* ierr, text_kind kind) {
    std::string text;
    const bool read = read_text(fichier, nom, occurrence, capacite, text, kind);
    pugi::xml_node node;
    if (!read && ierr && find_child(fichier, nom, occurrence.value_or(1), std::nullopt, &node) == lookup::found) {
        note_text_too_long(node, rtrim(nom), capacite);
    }
    UTIL_XML_SYNC(fichier, ierr);
    to_text(read, text, place{fichier, rtrim(nom), occurrence.value_or(1)}, valeur, ierr);
}

// The vector readers: one pass over the children, each read as the reader of
// occurrence i would read it (once an occurrence's text does not fit, every
// later occurrence fails the same way).
template <class T, class Convert>
void read_vector(const XML_FILE& f, std::string_view name, TABLEAU<T>& values, std::size_t capacity, int* ierr,
                 Convert convert, text_kind kind = text_kind::value) {
    values.reset();
    int count = 0;
    UTIL_XML_NB_NOEUDS(f, name, count, ierr);
    if (echec(ierr)) return;
    if (count == 0 && ierr) {
        M_ERR_ACTU_EDIT(code_aucun_noeud, ierr, std::nullopt, name);
        return;
    }
    values.emplace(static_cast<std::size_t>(count), T{});
    const auto children = xml_detail::enfants_nommes(f, name, count);
    bool earlier_failed = false;
    std::string text;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!earlier_failed && !direct_text(pugi::xml_node(children[i].courant), capacity, text)) {
            earlier_failed = true;
        }
        T value = (*values)[i];  // a local copy: std::vector<bool> has no element to bind
        const place at{f, name, static_cast<int>(i) + 1};
        if (!earlier_failed && kind == text_kind::free) mark_free_text_read(pugi::xml_node(children[i].courant));
        convert(!earlier_failed, earlier_failed ? text : stored_text(text, kind), at, value, ierr);
        (*values)[i] = value;
    }
    UTIL_XML_SYNC(f, ierr);
}

// The number and boolean readers: the text into 1000 characters, with a
// status of their own, then the conversion.
template <class T, class Convert>
void read_scalar(const XML_FILE& f, std::string_view name, T& value, std::optional<int> occurrence, int* ierr,
                 Convert convert) {
    int own = 0;
    std::string text;
    load_text(f, name, text, capacite_texte_xml, occurrence, &own, text_kind::value);
    convert(own == 0, text, place{f, rtrim(name), occurrence.value_or(1)}, value, ierr);
}

// Why the parser refused a document, in the loader's words.
std::string_view reason_of(pugi::xml_parse_status status) {
    switch (status) {
        case pugi::status_no_document_element: return latin1<"aucun élément racine">;
        case pugi::status_unrecognized_tag:
        case pugi::status_bad_start_element: return "balise ouvrante incorrecte";
        case pugi::status_bad_attribute: return "attribut incorrect";
        case pugi::status_bad_end_element: return "balise fermante incorrecte";
        case pugi::status_end_element_mismatch: return latin1<"élément non fermé ou balise fermante sans balise ouvrante">;
        default: return "syntaxe XML incorrecte";
    }
}

// Line and column (from 1, counted in characters) of byte OFFSET of TEXT.
void place_of(std::string_view text, std::ptrdiff_t offset, XML_ECHEC_LECTURE& echec) {
    const auto end = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text)));
    const std::string_view before = text.substr(0, end);
    echec.ligne = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t debut = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    // UTF-8 continuation bytes do not start a character.
    echec.colonne = 1 + static_cast<int>(std::count_if(before.begin() + static_cast<std::ptrdiff_t>(debut),
                                                       before.end(), [](char c) {
                                                           return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                                                       }));
}

// Counts the characters of the document's texts that the single bytes lose
// in every text (no windows-1252 byte), the first with its line, and notes
// the texts holding letters that only a free text blanks (TEXT is the buffer
// the document was parsed from).
void count_replaced_characters(pugi::xml_document& document, std::string_view text, XML_DECODAGE& decodage) {
    struct walker : pugi::xml_tree_walker {
        std::string_view text;
        XML_DECODAGE* out = nullptr;
        std::vector<blanked_text>* blanks = nullptr;
        // The texts come in document order: their lines are counted on from
        // the previous one's start, once over the whole file.
        std::size_t counted = 0;
        int line = 1;
        bool for_each(pugi::xml_node& node) override {
            if (node.type() != pugi::node_pcdata && node.type() != pugi::node_cdata) return true;
            const std::string_view value = node.value();
            const auto start = static_cast<std::size_t>(
                std::clamp<std::ptrdiff_t>(node.offset_debug(), 0, static_cast<std::ptrdiff_t>(text.size())));
            if (start > counted) {
                line += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(counted),
                                                    text.begin() + static_cast<std::ptrdiff_t>(start), '\n'));
                counted = start;
            }
            const auto line_at = [&](std::size_t i) {
                return line + static_cast<int>(std::count(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(i), '\n'));
            };
            for (std::size_t i = 0; i < value.size();) {
                char32_t code = 0;
                const std::size_t taken = static_cast<unsigned char>(value[i]) < 0x80 ? 0 : utf8_sequence(value, i, code);
                if (taken != 0 && blanked_letter(code)) {
                    if (blanks->empty() || blanks->back().node != node.internal_object()) {
                        blanks->push_back({node.internal_object(), 0, line_at(i), code, false});
                    }
                    ++blanks->back().count;
                } else if (taken != 0 && single_byte(code, text_kind::value) == '?' &&
                           out->caracteres_remplaces++ == 0) {
                    out->ligne_caractere_remplace = line_at(i);
                    out->caractere_remplace = code;
                }
                i += taken == 0 ? 1 : taken;
            }
            return true;
        }
    } scan;
    scan.text = text;
    scan.out = &decodage;
    blanked_texts& state = blanked();
    state.document = &document;
    scan.blanks = &state.texts;
    document.traverse(scan);
}

// A name of the file in single bytes, exactly as written.
std::string as_written(std::string_view name) { return single_bytes(name, text_kind::value); }

// Whether TEXT opens, after blanks, with something else than a markup.
bool opens_without_markup(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] != '<';
}

void open_document(XML_FILE& f, int& ierr, std::string_view path, XML_ECHEC_LECTURE* echec,
                   XML_DECODAGE* decodage) {
    f = XML_FILE{};
    ierr = code_ouverture;
    blanked() = blanked_texts{};
    try {
        std::string text;
        XML_DECODAGE read;
        std::string refused;
        if (!UTIL_XML_DECODER_FICHIER(path, text, read, refused)) {
            if (echec) *echec = {0, 0, "fichier illisible"};
            return;
        }
        if (read.declaration_sans_fin) {
            // The declaration opens the file: its line is the first.
            if (echec) *echec = {1, 1, std::string(latin1<"déclaration XML sans sa fin « ?> »">)};
            return;
        }
        if (!read.utf16_sans_marque.empty()) {
            if (echec) {
                *echec = {};
                echec->utf16_sans_marque = read.utf16_sans_marque;
            }
            return;
        }
        if (!refused.empty()) {
            // The name exactly as written, blanks included.
            if (echec) *echec = {0, 0, "encodage non pris en charge", refused};
            return;
        }
        auto document = std::make_shared<pugi::xml_document>();
        const pugi::xml_parse_result result =
            document->load_buffer(text.data(), text.size(), parse_options, pugi::encoding_utf8);
        if (!result || !document->document_element()) {
            if (echec) {
                *echec = {0, 0, std::string(reason_of(result ? pugi::status_no_document_element : result.status))};
                place_of(text, result.offset, *echec);
                echec->sans_balise = opens_without_markup(text);
            }
            return;
        }
        if (decodage) {
            *decodage = std::move(read);
            count_replaced_characters(*document, text, *decodage);
        }
        f.document = std::move(document);
        ierr = 0;
    } catch (const std::bad_alloc&) {
        if (echec) *echec = {0, 0, "fichier illisible"};
    }
}

}  // namespace

void UTIL_XML_LIRE_FICHIER(std::string_view nom_fichier, XML_FILE& fichier, int& ierr, XML_ECHEC_LECTURE* echec,
                           XML_DECODAGE* decodage) {
    open_document(fichier, ierr, nom_fichier, echec, decodage);
}

bool UTIL_XML_DECODER_FICHIER(std::string_view nom_fichier, std::string& texte, XML_DECODAGE& decodage,
                              std::string& encodage_refuse, bool mots_cles) {
    texte.clear();
    decodage = XML_DECODAGE{};
    encodage_refuse.clear();
    std::ifstream in(std::string(rtrim(nom_fichier)), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) return false;
    xml_detail::decoded_data_file decoded = xml_detail::decode_data_file(
        bytes, mots_cles ? xml_detail::data_file_syntax::keyword : xml_detail::data_file_syntax::xml);
    bytes = std::string();
    if (decoded.unterminated_declaration) {
        decodage.declaration_sans_fin = true;
        return true;
    }
    if (!decoded.utf16_without_mark.empty()) {
        decodage.utf16_sans_marque = decoded.utf16_without_mark;
        return true;
    }
    if (decoded.unsupported) {
        encodage_refuse = as_written(decoded.declared);
        return true;
    }
    texte = std::move(decoded.text);
    decodage.encodage_declare = as_written(decoded.declared);
    decodage.encodage_lu = as_written(decoded.read_as);
    decodage.ligne_octet_invalide = decoded.invalid_line;
    decodage.octets_invalides = decoded.invalid_bytes;
    decodage.lu_en_windows_1252 = decoded.fallback;
    decodage.ligne_sequence_etrangere = decoded.foreign_line;
    decodage.octets_seuls_en_windows_1252 = decoded.bytes_alone;
    return true;
}

void UTIL_XML_COMPTER_REMPLACES(std::string_view texte, int ligne, XML_DECODAGE& decodage, bool libre) {
    const text_kind kind = libre ? text_kind::free : text_kind::value;
    for (std::size_t i = 0; i < texte.size();) {
        char32_t code = 0;
        const std::size_t taken = static_cast<unsigned char>(texte[i]) < 0x80 ? 0 : utf8_sequence(texte, i, code);
        const char byte = taken == 0 ? '\0' : single_byte(code, kind);
        if ((byte == '?' || byte == ' ') && decodage.caracteres_remplaces++ == 0) {
            decodage.ligne_caractere_remplace =
                ligne + static_cast<int>(std::count(texte.begin(), texte.begin() + static_cast<std::ptrdiff_t>(i), '\n'));
            decodage.caractere_remplace = code;
        }
        i += taken == 0 ? 1 : taken;
    }
}

std::string UTIL_XML_NOM_RACINE(const XML_FILE& fichier) {
    return fichier.document ? stored_text(fichier.document->document_element().name()) : std::string();
}

bool UTIL_XML_EXISTE(const XML_FILE& fichier, std::string_view nom, int* ierr) {
    const lookup outcome = find_child(fichier, nom, 1, capacite_texte_xml);
    int sync = 0;
    UTIL_XML_SYNC(fichier, &sync);
    if (outcome == lookup::failed && current(fichier)) {
        record_text_too_long(current(fichier), rtrim(nom), ierr);
    } else if (outcome == lookup::failed || sync != 0) {
        M_ERR_ACTUALISER(code_synchronisation, ierr);
    }
    return outcome == lookup::found;
}

void UTIL_XML_MARQUER_NOEUD(XML_FILE& fichier, std::string_view nom, const UTIL_XML_MARQUER_OPTIONS& o) {
    const int n = o.occurrence.value_or(1);
    if (n > 1 && find_child(fichier, nom, n - 1, capacite_texte_xml) != lookup::found) {
        M_ERR_ACTUALISER(code_noeud, o.ierr);
        return;
    }
    pugi::xml_node found;
    switch (find_child(fichier, nom, n, std::nullopt, &found)) {
        case lookup::found:
            fichier.courant = found.internal_object();
            fichier.lecture = nullptr;
            if (o.trouve) *o.trouve = true;
            break;
        case lookup::not_found:
            if (o.trouve) *o.trouve = false;
            break;
        case lookup::failed:
            M_ERR_ACTU_EDIT(code_marquage, o.ierr, std::nullopt, rtrim(nom));
            return;
    }
    UTIL_XML_SYNC(fichier, o.ierr);
}

void UTIL_XML_NB_NOEUDS(const XML_FILE& fichier, std::string_view nom, int& nombre, int* ierr) {
    nombre = 0;
    const pugi::xml_node parent = current(fichier);
    const std::string_view name = rtrim(nom);
    std::string text;
    bool failed = !parent;
    for (auto child = parent.first_child(); child && !failed; child = child.next_sibling()) {
        if (!is_named(child, name)) continue;
        if (!direct_text(child, capacite_texte_xml, text)) {
            failed = true;
        } else {
            ++nombre;
        }
    }
    int sync = 0;
    UTIL_XML_SYNC(fichier, &sync);
    if (failed && parent) {
        record_text_too_long(parent, name, ierr);
    } else if (failed || sync != 0) {
        M_ERR_ACTUALISER(code_synchronisation, ierr);
    }
}

void UTIL_XML_SYNC(const XML_FILE& fichier, int* ierr) {
    // The whole document is in memory: only a file object without one cannot
    // be brought back.
    if (!fichier.document && ierr) M_ERR_ACTUALISER(code_synchronisation, ierr);
}

void UTIL_XML_LETTRES_BLANCHIES(const XML_FILE& fichier, XML_DECODAGE& decodage) {
    const blanked_texts& state = blanked();
    if (!fichier.document || fichier.document.get() != state.document) return;
    for (const blanked_text& t : state.texts) {
        if (!t.read) continue;
        if (decodage.caracteres_remplaces == 0 || t.line < decodage.ligne_caractere_remplace) {
            decodage.ligne_caractere_remplace = t.line;
            decodage.caractere_remplace = t.code;
        }
        decodage.caracteres_remplaces += t.count;
    }
}

void UTIL_XML_CHARGER_CHARACTER(const XML_FILE& fichier, std::string_view nom, std::string& valeur,
                                std::size_t capacite, std::optional<int> occurrence, int* ierr) {
    load_text(fichier, nom, valeur, capacite, occurrence, ierr, text_kind::free);
}

void xml_detail::charger_mot(const XML_FILE& fichier, std::string_view nom, std::string& valeur,
                             std::size_t capacite, std::optional<int> occurrence, int* ierr) {
    load_text(fichier, nom, valeur, capacite, occurrence, ierr, text_kind::value);
}

void UTIL_XML_CHARGER_DOUBLE(const XML_FILE& fichier, std::string_view nom, double& valeur,
                             std::optional<int> occurrence, int* ierr) {
    read_scalar(fichier, nom, valeur, occurrence, ierr, to_double);
}

void UTIL_XML_CHARGER_LOGICAL(const XML_FILE& fichier, std::string_view nom, bool& valeur,
                              std::optional<int> occurrence, int* ierr) {
    read_scalar(fichier, nom, valeur, occurrence, ierr, to_logical);
}

void UTIL_XML_CHARGER_INTEGER(const XML_FILE& fichier, std::string_view nom, int& valeur,
                              std::optional<int> occurrence, int* ierr) {
    read_scalar(fichier, nom, valeur, occurrence, ierr, to_integer);
}

void UTIL_XML_CHARGER_VECT_CHARACTER(const XML_FILE& fichier, std::string_view nom, TABLEAU<std::string>& LESVAL,
                                     std::size_t capacite, int* ierr) {
    read_vector(fichier, rtrim(nom), LESVAL, capacite, ierr, to_text, text_kind::free);
}

void UTIL_XML_CHARGER_VECT_DOUBLE(const XML_FILE& fichier, std::string_view nom, TABLEAU<double>& LESVAL,
                                  int* ierr) {
    read_vector(fichier, rtrim(nom), LESVAL, capacite_texte_xml, ierr, to_double);
}

void UTIL_XML_CHARGER_VECT_INTEGER(const XML_FILE& fichier, std::string_view nom, TABLEAU<int>& LESVAL, int* ierr) {
    read_vector(fichier, rtrim(nom), LESVAL, capacite_texte_xml, ierr, to_integer);
}

void UTIL_XML_CHARGER_VECT_LOGICAL(const XML_FILE& fichier, std::string_view nom, TABLEAU<bool>& LESVAL,
                                   int* ierr) {
    read_vector(fichier, rtrim(nom), LESVAL, capacite_texte_xml, ierr, to_logical);
}

void UTIL_XML_FORMATAGE_TEXTE(std::string& TEXTE) {
    const std::size_t length = TEXTE.size();
    TEXTE = single_bytes(TEXTE, text_kind::free);
    TEXTE.append(length - TEXTE.size(), ' ');
}

std::string UTIL_XML_OCTETS_SIMPLES(std::string_view texte, bool libre) {
    return single_bytes(texte, libre ? text_kind::free : text_kind::value);
}

bool UTIL_XML_EST_VIDE_CHARACTER(std::string_view texte) { return is_blank(texte); }
bool UTIL_XML_EST_VIDE_DOUBLE(double valeur) { return valeur == VALEUR_VIDE; }
bool UTIL_XML_EST_VIDE_INTEGER(int valeur) { return valeur == ENTIER_VIDE; }

void UTIL_XML_CONV_NUM_STRING(int nombre, std::string& STR_NUM, int& ierr) {
    if (nombre < 0) {
        ierr = code_negatif;
    } else if (nombre > 999999999) {
        ierr = code_trop_grand;
    } else {
        STR_NUM = std::to_string(nombre);
    }
}

namespace {

std::string single_byte_name(const pugi::xml_node& node) { return stored_text(node.name()); }

// Every element inside VALUE, an element that holds text only.
void note_elements_inside_value(const pugi::xml_node& value) {
    for (auto child = value.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            M_ERR_NOTER_ELEMENT_INCONNU(single_byte_name(child), single_byte_name(value));
        }
    }
}

// Edit distance (insertions, deletions, substitutions) between two names,
// letter case aside.
std::size_t name_distance(std::string_view a, std::string_view b) {
    const auto same = [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    };
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The known child of PARENT that NAME most likely misspells: within one edit
// per four letters of its name (at least one), the only one that close, and
// absent from PARENT unless it may repeat (the element is then a lost copy
// of it, COPIE set). Empty when there is none.
std::string_view misspelt_child(const pugi::xml_node& parent, std::string_view name,
                                const std::vector<std::string_view>& known,
                                const std::vector<std::string_view>& repeated, bool& copie) {
    std::string_view best;
    std::size_t best_distance = 0;
    bool tie = false;
    bool best_present = false;
    for (const std::string_view candidate : known) {
        const bool present = static_cast<bool>(parent.child(std::string(candidate).c_str()));
        if (present && std::find(repeated.begin(), repeated.end(), candidate) == repeated.end()) continue;
        const std::size_t d = name_distance(name, candidate);
        if (d > std::max<std::size_t>(1, candidate.size() / 4)) continue;
        if (best.empty() || d < best_distance) {
            best = candidate;
            best_distance = d;
            best_present = present;
            tie = false;
        } else if (d == best_distance) {
            tie = true;
        }
    }
    copie = !tie && best_present;
    return tie ? std::string_view{} : best;
}

}  // namespace

std::string xml_detail::chemin_enfant(const XML_FILE& fichier, std::string_view nom, std::optional<int> occurrence) {
    pugi::xml_node found;
    if (find_child(fichier, nom, occurrence.value_or(1), std::nullopt, &found) == lookup::found) {
        return path_below_root(found);
    }
    const std::string parent = path_below_root(current(fichier));
    const std::string name = stored_text(std::string(rtrim(nom)));
    return parent.empty() ? name : parent + "/" + name;
}

void xml_detail::noter_elements_inconnus(const XML_FILE& fichier,
                                         const std::function<enfant_connu(std::string_view)>& connu,
                                         const std::vector<std::string_view>& noms_connus,
                                         const std::vector<std::string_view>& noms_repetes) {
    const pugi::xml_node parent = current(fichier);
    if (!parent) return;
    // Copies of each child that may repeat met so far, read or lost: a lost
    // copy's rank among them.
    std::vector<int> copies(noms_repetes.size(), 0);
    const auto compter = [&](std::string_view nom) {
        const auto it = std::find(noms_repetes.begin(), noms_repetes.end(), nom);
        return it == noms_repetes.end() ? 0 : ++copies[static_cast<std::size_t>(it - noms_repetes.begin())];
    };
    for (auto child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const enfant_connu genre = connu(child.name());
        if (genre != enfant_connu::non) compter(child.name());
        switch (genre) {
            case enfant_connu::non: {
                bool copie = false;
                const std::string_view proche =
                    misspelt_child(parent, single_byte_name(child), noms_connus, noms_repetes, copie);
                const int rang = copie ? compter(proche) : 0;
                const pugi::xml_node grand_parent = parent.parent();
                M_ERR_NOTER_ELEMENT_INCONNU(single_byte_name(child), single_byte_name(parent), proche, copie,
                                            grand_parent.type() == pugi::node_element ? single_byte_name(grand_parent)
                                                                                      : std::string(),
                                            rang);
                break;
            }
            case enfant_connu::valeur: note_elements_inside_value(child); break;
            case enfant_connu::record: break;
        }
    }
}

void xml_detail::noter_elements_dans_valeur(const XML_FILE& fichier, std::string_view nom,
                                            std::optional<int> occurrence) {
    pugi::xml_node found;
    if (find_child(fichier, nom, occurrence.value_or(1), std::nullopt, &found) == lookup::found) {
        note_elements_inside_value(found);
    }
}

void xml_detail::noter_element_repete(const XML_FILE& fichier, std::string_view nom) {
    const pugi::xml_node parent = current(fichier);
    int seen = 0;
    for (auto child = parent.first_child(); child; child = child.next_sibling()) {
        if (is_named(child, nom) && ++seen == 2) {
            M_ERR_NOTER_ELEMENT_REPETE(single_byte_name(child), single_byte_name(parent));
            return;
        }
    }
}

std::vector<XML_FILE> xml_detail::enfants_nommes(const XML_FILE& fichier, std::string_view nom, int n) {
    std::vector<XML_FILE> out;
    const std::string_view name = rtrim(nom);
    for (auto child = current(fichier).first_child(); child && static_cast<int>(out.size()) < n;
         child = child.next_sibling()) {
        if (is_named(child, name)) out.push_back(XML_FILE{fichier.document, child.internal_object()});
    }
    return out;
}

}  // namespace kob
