// The keyword text data file, and keyword-addressed access to the XML data
// file.
//
// The keyword file is a text file of keyword lines grouped in BLOC ... FIN
// blocks. It is checked and copied into memory once per run; the block
// readers then walk it through one cursor: the loaded block, its current line
// and the current term of that line. Every error goes to the run's error
// state (first error wins) and is reported with the number of the file line.
//
// Also here: the tests for the markers of values not given (0 for an integer
// or a keyword code, VALEUR_VIDE for a real).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

bool GEN_EST_I_NUL(int valeur);
// True only for exactly 2^60: a NaN is never the marker.
bool GEN_EST_VALEUR_VIDE(double valeur);
// Element i true when element i equals VALEUR_VIDE exactly.
std::vector<bool> GEN_SONT_VIDES(std::span<const double> tableau);

// ---------------------------------------------------------------------------
// Keyword text data file.

// The unit on which the data accessors open the keyword file.
inline constexpr int unite_fichier_mots_cles = 100;
// A line holds at most 200 characters (trailing blanks aside; a longer one
// ends the load); a quoted string keeps 100.
inline constexpr std::size_t largeur_ligne_mots_cles = 200;
inline constexpr std::size_t largeur_chaine_mots_cles = 100;
// Per line: 25 terms and 10 quoted strings; per block: 100 lines, BLOC and
// FIN included.
inline constexpr int max_termes_ligne = 25;
inline constexpr int max_chaines_ligne = 10;
inline constexpr int max_lignes_bloc = 100;

// Codes of the terms that are not keywords, and of the block bounds.
inline constexpr int CODE_CHAINE = 1010;
inline constexpr int CODE_NOMBRE = 1020;
inline constexpr int CODE_BLOC = 1030;
inline constexpr int CODE_FIN = 1040;

inline constexpr int err_ouverture_donnees = 1001010;
inline constexpr int err_allocation = 1003020;
inline constexpr int err_bloc_sans_fin = 1004010;
inline constexpr int err_mot_absent = 1004020;
inline constexpr int err_nombre_incorrect = 1004030;
inline constexpr int err_chaine_non_fermee = 1004040;
inline constexpr int err_caractere_incorrect = 1004050;
inline constexpr int err_trop_de_termes = 1004060;
inline constexpr int err_trop_de_chaines = 1004070;
inline constexpr int err_bloc_trop_long = 1004080;
inline constexpr int err_syntaxe = 1004100;
inline constexpr int err_bloc_non_charge = 1004120;
inline constexpr int err_ligne_trop_longue = 1004150;

// One decoded line. Term i (from 1) is entry i - 1: its code (a keyword code,
// CODE_CHAINE or CODE_NOMBRE; -1 past NB_TERMES) and its value (the number,
// VALEUR_VIDE when it has none, the string's index from 1 for a quoted
// string). CHAINES holds the line's quoted strings in order, each cut to 100
// characters, without trailing blanks.
namespace detail {
template <class T, std::size_t N>
constexpr std::array<T, N> filled(T value) {
    std::array<T, N> out{};
    out.fill(value);
    return out;
}
}  // namespace detail

struct LIGNE_DECODEE {
    int NB_TERMES = 0;
    std::array<int, max_termes_ligne> MOTS = detail::filled<int, max_termes_ligne>(-1);
    std::array<double, max_termes_ligne> VALEURS = detail::filled<double, max_termes_ligne>(VALEUR_VIDE);
    std::array<std::string, max_chaines_ligne> CHAINES{};
};

// Reads the keyword file open on unit 100 in the encoding its bytes give,
// through the XML data file's decoding (UTF-8, windows-1252 for a file not
// valid in it, UTF-16 with its mark): DECODAGE says how, counting the
// characters that the single bytes cannot hold outside comments and the
// letters that quoted strings turn into blanks (numbers and words keep them,
// to be refused as written). Its lines wait for DEC_DEC_LIRE_FICHIER. IERR: 0, or 1001010 (written) when the file
// cannot be read.
void DEC_DEC_DECODER_FICHIER(XML_DECODAGE& decodage, int& ierr);
// The line refusing a data file (of either format) that declares ENCODAGE
// (as written), with the encodings accepted.
std::string DEC_DEC_LIGNE_ENCODAGE_REFUSE(std::string_view encodage);
// The characters of a text read (single bytes) that a reader cannot see (a
// non-breaking space copied from a spreadsheet, a tab, a control
// character), each kind named once with its code and its first position:
// " : espace insécable (U+00A0) en position 4"; empty when there is none.
std::string invisible_characters_named(std::string_view valeur);

// Loads the keyword file open on unit 100 (decoded first unless
// DEC_DEC_DECODER_FICHIER has read it): builds the keyword table, checks
// every line (length, decoding, block bounds, block sizes; the first error is
// written with its line number and stops the load; an XML file is named as
// such), then keeps the file in memory and clears the cursor. IERR: 0, or the
// run's error code. A failed load leaves what a previous load kept.
void DEC_DEC_LIRE_FICHIER(int& ierr);

// Decodes one line (its first 200 characters). An error is recorded in the
// run's error state and ends the decoding; IERR receives the run's error
// code, TEXTE the offending text (empty when none).
void LOC_DECODE_LIGNE(std::string_view LIGNE, LIGNE_DECODEE& ligne, int* ierr = nullptr,
                      std::string* texte = nullptr);

// Number of blocks whose header names the code (second term).
int DEC_DEC_NBRE_BLOCS(int code);

struct DEC_DEC_CHARGER_BLOC_OPTIONS {
    bool* trouve = nullptr;
    std::optional<int> rang{};      // the rang-th block of the name
    std::optional<bool> suivant{};  // without a rank: search after the loaded block
};
// Loads a block of that name; its header becomes the current line, term 1 the
// current term. Not found: only the loaded block is cleared (the line cursor
// keeps designating the lines held before).
void DEC_DEC_CHARGER_BLOC(int code, const DEC_DEC_CHARGER_BLOC_OPTIONS& options = {});

// Moves to the next line of the block that holds a term; FIN true when there
// is none (the current line then stays the block's last). The current term
// becomes 1.
void DEC_DEC_LIGNE_SUIVANTE(bool& fin);

// Outputs of a term read: code -1, VALEUR_VIDE and an empty text when the
// line holds no such term; a quoted string gives its text and VALEUR_VIDE.
struct DEC_DEC_SORTIES_TERME {
    int* code = nullptr;
    double* valeur = nullptr;
    std::string* texte = nullptr;
};
void DEC_DEC_POINTER_TERME(int n, const DEC_DEC_SORTIES_TERME& sorties = {});
void DEC_DEC_POINTER_TERME_SUIVANT(const DEC_DEC_SORTIES_TERME& sorties = {});
void DEC_DEC_VALEURS_TERME(const DEC_DEC_SORTIES_TERME& sorties = {});

// Number of lines of the loaded block (header included) whose first term has
// the code.
int DEC_DEC_NBRE_LIGNES(int code);
// Number of lines whose first term has CODE_LIGNE in the first block named
// CODE_BLOC (-1 when there is no such block); the cursor stays where it is.
int DEC_DEC_NBRE_LIGNES_BLOC(int code_bloc, int code_ligne);
// Makes current the rang-th (default first) such line, term 1.
void DEC_DEC_POINTER_LIGNE(int code, bool* trouve = nullptr, std::optional<int> rang = std::nullopt);

// File line number of the current line; 0 when no block is loaded or no line
// is current.
int DEC_DEC_LIGNE_FICHIER();
// Writes one error line: "ERREUR LIGNE n :" (the current file line when no
// line is given) or "ERREUR :" for line 0, then TEXTE or the code's message.
void DEC_DEC_EDIT_ERR(int code, std::optional<std::string_view> texte = std::nullopt,
                      std::optional<int> num_ligne = std::nullopt);

// ---------------------------------------------------------------------------
// Keyword-addressed access to the XML data file.
//
// A path "/a/b/c" names elements by exact name from the root; a path without
// a leading "/" is taken below the marked element; empty and "." steps are
// skipped. A search finds the next element in document order, after the
// reading position held in the file object, whose path matches; it moves
// that position onto the element found, so that the next search finds the
// next match. Copying the object saves the position. Texts come back with
// their UTF-8 letters as single bytes, left-adjusted, without trailing
// blanks. Nothing is recorded in any error state.

// Statuses: 0 found; no element (or attribute) found; an element text longer
// than the text it is read into; a text that is not a number; no document.
inline constexpr int statut_xml_absent = -1;
inline constexpr int statut_xml_texte_trop_long = 11040;
inline constexpr int statut_xml_pas_un_nombre = 11050;
inline constexpr int statut_xml_sans_document = 11030;

// The data file's object, which the operations below read and move.
XML_FILE& DEC_DEC_FICHIER_XML();

struct DEC_DEC_XML_OPTIONS {
    std::optional<std::string_view> chemin{};  // default: the label of the code
    int* ierr = nullptr;
    std::size_t capacite = capacite_texte_xml;  // longest element text accepted
};
// The element's text; empty when not found or blank.
void DEC_DEC_GET_VAL_CHAINE(int code, std::string& texte, const DEC_DEC_XML_OPTIONS& options = {});
// The element's text read as a real: the whole text is one number, so "2,5"
// is no number. VALEUR is left as it was when the element is missing, blank
// or not a number (status 11050).
void DEC_DEC_GET_VAL_DOUBLE(int code, double& valeur, const DEC_DEC_XML_OPTIONS& options = {});
// The value of the attribute named ATTRIBUT of the element; left as it was
// when the element or the attribute is missing.
void DEC_DEC_GET_VAL_CHAINE_ATTRIBUT(int code, std::string_view attribut, std::string& valeur,
                                     const DEC_DEC_XML_OPTIONS& options = {});

// 1 to 999999 as digits; anything else the translated "Erreur" (6 characters
// at most, no padding).
std::string DEC_DEC_CONV_NUM_STRING(int n);

// Saves the data file's object into SAUVEGARDE, or the module's save slot.
void DEC_DEC_SAUVER_XML(XML_FILE* sauvegarde = nullptr);
// Puts a saved object back (SAUVEGARDE, or the save slot). A saved object
// without a document is not put back: status 11030.
void DEC_DEC_RECHARGER_XML(const XML_FILE* sauvegarde = nullptr, int* ierr = nullptr);

struct DEC_DEC_NOEUD_OPTIONS {
    std::optional<std::string_view> attribut{};  // both given: the element's
    std::optional<std::string_view> valeur{};    // attribute must have the value
    bool* trouve = nullptr;
};
// Marks the next element of the path: NOM_NOEUD below the marked element when
// it starts with "/", else below the root element. An empty name finds
// nothing.
void DEC_DEC_MARQUER_NOEUD(XML_FILE& fichier, std::string_view NOM_NOEUD, const DEC_DEC_NOEUD_OPTIONS& options = {});
// Counts the elements of the path found one after the other in the data
// file's object, which is left after the last one: NOM_NOEUD as the path when
// it starts with ".", else below the root element.
void DEC_DEC_NB_NOEUDS(std::string_view NOM_NOEUD, int& nombre, const DEC_DEC_NOEUD_OPTIONS& options = {});

// Back to the load state: no file, no block, no cursor, no XML object, save
// slot or attributes (driver between runs, tests).
void DEC_DEC_RESET_ETAT();

}  // namespace kob
