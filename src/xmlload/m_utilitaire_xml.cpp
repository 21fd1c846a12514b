#include "m_utilitaire_xml.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <pugixml.hpp>
#include <utility>

#include "m_erreurs_xml.h"
#include "real_text.h"
#include "text.h"
#include "valeur_vide.h"

namespace kob {
namespace {

using xml_detail::echec;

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

// Cleans and left-adjusts a text read from the file.
std::string stored_text(std::string text) {
    UTIL_XML_FORMATAGE_TEXTE(text);
    return std::string(rtrim(ltrim(text)));
}

// The typed conversions of a text read from the file (READ false when it
// could not be read). TEXT is already cleaned and left-adjusted.
void to_double(bool read, const std::string& text, std::string_view name, double& value, int* ierr) {
    double v = value;
    if (!read || read_free_form_real(text, v) == free_form_real::invalid) {
        M_ERR_ACTU_EDIT(code_reel, ierr, std::nullopt, name);
        return;
    }
    value = v;
}

void to_logical(bool read, const std::string& text, std::string_view name, bool& value, int* ierr) {
    if (read && text == "true") {
        value = true;
    } else if (read && text == "false") {
        value = false;
    } else {
        M_ERR_ACTU_EDIT(code_logique, ierr, std::nullopt, name);
    }
}

void to_integer(bool read, const std::string& text, std::string_view name, int& value, int* ierr) {
    int own = 0;
    double real = value;  // a first item that is empty leaves the integer unchanged
    to_double(read, text, name, real, &own);
    const double whole = std::trunc(real);
    if (own != 0 || !(whole >= -2147483648.0 && whole <= 2147483647.0)) {
        M_ERR_ACTU_EDIT(code_entier, ierr, std::nullopt, name);
        return;
    }
    value = static_cast<int>(whole);
}

// The text reader records its failure only when a status is given.
void to_text(bool read, const std::string& text, std::string_view name, std::string& value, int* ierr) {
    if (read) {
        value = text;
    } else if (ierr) {
        M_ERR_ACTU_EDIT(code_texte, ierr, std::nullopt, name);
    }
}

// Reads, cleans and left-adjusts the text of the occurrence-th child NAME.
bool read_text(const XML_FILE& f, std::string_view name, std::optional<int> occurrence, std::size_t capacity,
               std::string& text) {
    if (find_child(f, name, occurrence.value_or(1), capacity, nullptr, &text) != lookup::found) return false;
    text = stored_text(std::move(text));
    return true;
}

// The vector readers: one pass over the children, each read as the reader of
// occurrence i would read it (once an occurrence's text does not fit, every
// later occurrence fails the same way).
template <class T, class Convert>
void read_vector(const XML_FILE& f, std::string_view name, TABLEAU<T>& values, std::size_t capacity, int* ierr,
                 Convert convert) {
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
        convert(!earlier_failed, earlier_failed ? text : stored_text(text), name, value, ierr);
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
    UTIL_XML_CHARGER_CHARACTER(f, name, text, capacite_texte_xml, occurrence, &own);
    convert(own == 0, text, rtrim(name), value, ierr);
}

void open_document(XML_FILE& f, int& ierr, const std::string& path) {
    f = XML_FILE{};
    try {
        auto document = std::make_shared<pugi::xml_document>();
        const pugi::xml_parse_result result = document->load_file(path.c_str(), parse_options);
        if (!result || !document->document_element()) {
            ierr = code_ouverture;
            return;
        }
        f.document = std::move(document);
        ierr = 0;
    } catch (const std::bad_alloc&) {
        ierr = code_ouverture;
    }
}

}  // namespace

void UTIL_XML_LIRE_FICHIER(std::string_view nom_fichier, XML_FILE& fichier, int& ierr) {
    open_document(fichier, ierr, std::string(rtrim(nom_fichier)));
}

bool UTIL_XML_EXISTE(const XML_FILE& fichier, std::string_view nom, int* ierr) {
    const lookup outcome = find_child(fichier, nom, 1, capacite_texte_xml);
    int sync = 0;
    UTIL_XML_SYNC(fichier, &sync);
    if (outcome == lookup::failed || sync != 0) M_ERR_ACTUALISER(code_synchronisation, ierr);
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
    if (failed || sync != 0) M_ERR_ACTUALISER(code_synchronisation, ierr);
}

void UTIL_XML_SYNC(const XML_FILE& fichier, int* ierr) {
    // The whole document is in memory: only a file object without one cannot
    // be brought back.
    if (!fichier.document && ierr) M_ERR_ACTUALISER(code_synchronisation, ierr);
}

void UTIL_XML_CHARGER_CHARACTER(const XML_FILE& fichier, std::string_view nom, std::string& valeur,
                                std::size_t capacite, std::optional<int> occurrence, int* ierr) {
    std::string text;
    const bool read = read_text(fichier, nom, occurrence, capacite, text);
    UTIL_XML_SYNC(fichier, ierr);
    to_text(read, text, rtrim(nom), valeur, ierr);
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
    read_vector(fichier, rtrim(nom), LESVAL, capacite, ierr, to_text);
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
    constexpr int max_passes = 501;
    std::size_t from = 0;
    for (int pass = 0; pass < max_passes; ++pass) {
        const std::size_t p = TEXTE.find('\xC3', from);
        if (p == std::string::npos) return;
        // A lead byte with nothing after it has no letter to give: a blank.
        const unsigned b = p + 1 < TEXTE.size() ? static_cast<unsigned char>(TEXTE[p + 1]) : 0u;
        const bool letter = b >= 0x80 && b <= 0xBF && b != 0x83 && b != 0x90 && b != 0x97 && b != 0x9D &&
                            b != 0x9E && b != 0x9F && b != 0xB0 && b != 0xB7 && b != 0xBD && b != 0xBE;
        TEXTE[p] = letter ? static_cast<char>(b + 0x40) : ' ';
        if (p + 1 < TEXTE.size()) {
            TEXTE.erase(p + 1, 1);
            TEXTE += ' ';
        }
        from = p + 1;
    }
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
