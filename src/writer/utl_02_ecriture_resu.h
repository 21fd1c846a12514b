// The result writer: every document of the system is written through it, in
// plain text and in HTML at once, on units that the callers opened.
//
// One set of settings serves one document at a time: a caller initialises the
// settings, writes its document through the dispatchers (which run the text
// half when text output is on and the HTML half when HTML output is on), and
// closes its units. The halves can be called directly with explicit units,
// which is how the error line reaches the error files.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "utl_01_types.h"

namespace kob {

// Deepest contents level (PROFONDEUR_MAX_SOMMAIRE).
inline constexpr int PROFONDEUR_MAX_SOMMAIRE = 5;

// The writer settings (OPTIONS_ECRITURE).
struct OPTIONS_ECRITURE {
    int UNITE_TXT = 0;
    int UNITE_HTML = 0;
    bool ECRITURE_TXT = true;
    bool ECRITURE_HTML = true;
    int ESPACE_COLONNES = 3;
    int TYPE_LOGICIEL = 0;
    int LARGEUR_PAGE = 130;
    bool NUMEROTATION_TITRES = false;
    bool SOMMAIRE_STATIQUE = false;
    bool SOMMAIRE_DYNAMIQUE = false;
    bool SOMMAIRE_ACTIF = false;
    int SOMMAIRE_PROFONDEUR = 0;  // 0 until the first initialisation
    std::string LANGUE = "fr";
};

// The settings as they stand (read-only view).
const OPTIONS_ECRITURE& UTL_02_OPTIONS();
// Bullet state of the module.
struct UTL_02_ETAT_PUCE {
    std::string GLB_Tiret = "  ";
    int GLB_Espace_Puce = 0;
};
const UTL_02_ETAT_PUCE& UTL_02_PUCE();

struct UTL_02_INITIALISER_OPTIONS {
    std::optional<int> unite_txt{};
    std::optional<int> unite_html{};
    std::optional<bool> ecriture_txt{};
    std::optional<bool> ecriture_html{};
    std::optional<int> espace_colonnes{};
    std::optional<int> type_logiciel{};
    std::optional<int> largeur_page{};
    std::optional<bool> numerotation_titres{};
    std::optional<bool> sommaire_statique{};
    std::optional<bool> sommaire_dynamique{};
    std::optional<int> sommaire_profondeur{};
    std::optional<std::string> langue{};  // two characters
};

// Resets every setting to its default, then applies the arguments given.
void UTL_02_INITIALISER(const UTL_02_INITIALISER_OPTIONS& options = {});
// Back to the load state (tests and the driver between runs).
void UTL_02_RESET();

// A number that is not finite given to a number field of the document begun
// by the last UTL_02_INITIALISER: the title of the first table written with
// one (blank when the table has none, or when no table followed the number);
// nothing when every number was finite. The document's writer then ends the
// run with an error: no NaN or infinity is ever left in a document.
std::optional<std::string> UTL_02_NOMBRE_NON_FINI();

// Character range (first character, number of characters) in an escaped text;
// (-1, -1) stands for no range.
using UTL_02_PLAGE = std::array<int, 2>;

// Wrapped plain-text paragraph on `unite` (default UNITE_TXT): one line when the
// text fits within LARGEUR_PAGE - 2 characters, else lines broken at blanks,
// the first one indented by two blanks.
void UTL_02_ECRIRE_TEXTE_TXT(std::string_view texte, std::optional<int> unite = std::nullopt);

struct UTL_02_TEXTE_HTML_OPTIONS {
    std::optional<int> unite{};                   // default UNITE_HTML
    std::optional<std::string> id{};              // element id
    std::optional<std::string> lien_ancre{};      // link anchor
    std::optional<std::string> lien_fichier{};    // link file
    std::optional<char> opt_style_html{};         // one-letter style element
    std::optional<UTL_02_PLAGE> plage{};          // character range
    bool entier = false;                          // whole text, never cut (a message)
};
// One HTML paragraph line (or one link line), the text escaped.
void UTL_02_ECRIRE_TEXTE_HTML(std::string_view texte, const UTL_02_TEXTE_HTML_OPTIONS& options = {});

struct UTL_02_TEXTE_OPTIONS {
    std::optional<int> unite_txt{};
    std::optional<int> unite_html{};
    std::optional<std::string> id{};
    std::optional<std::string> lien_ancre{};
    std::optional<std::string> lien_fichier{};
    std::optional<char> opt_style{};
    std::optional<UTL_02_PLAGE> plage{};
};
// Paragraph dispatcher: the text half when ECRITURE_TXT, the HTML half when
// ECRITURE_HTML.
void UTL_02_ECRIRE_TEXTE(std::string_view texte, const UTL_02_TEXTE_OPTIONS& options = {});

struct UTL_02_CODE_MOT_OPTIONS {
    std::optional<std::string> lien_fichier{};
    std::optional<char> opt_style_html{};
    std::optional<UTL_02_PLAGE> plage{};
};
// Builds the inside of an HTML element from an already escaped text: the
// optional style tag around a range (or the whole text), then the closing
// bracket of the opening tag with an id (kind 1) or a link (kind 2, which
// sets `balise` to "a"). Nothing is cut, so no reference or tag is broken.
void UTL_02_ECRIRE_CODE_MOT_HTML(std::string_view texte_html, int type_ancre, std::string_view label,
                                 std::string& balise, std::string& mot_texte,
                                 const UTL_02_CODE_MOT_OPTIONS& options = {});

// Link kinds of an HTML element or table cell (TYPE_ANCRE).
inline constexpr int ANCRE_AUCUNE = 0;
inline constexpr int ANCRE_CIBLE = 1;
inline constexpr int ANCRE_LIEN = 2;

// ---- Highlighted note, line break, cleaner block ----

struct UTL_02_UNITES {
    std::optional<int> unite_txt{};
    std::optional<int> unite_html{};
};
// A note: an ordinary text paragraph, and in HTML one highlighted line.
void UTL_02_ECRIRE_NOTE(std::string_view texte, const UTL_02_UNITES& unites = {});
void UTL_02_ECRIRE_NOTE_HTML(std::string_view texte, std::optional<int> unite = std::nullopt);
// The line "<br>", whatever the output switches.
void UTL_02_ECRIRE_PASSAGE_LIGNE_HTML(std::optional<int> unite = std::nullopt);
// The cleaner block line, whatever the output switches.
void UTL_02_ECRIRE_CLEANER_HTML(std::optional<int> unite = std::nullopt);

// ---- Document header and end ----

// Address of the maker's web site from which the HTML documents take their
// logos (without a final slash). Blank by default: no address is set, so the
// logos are looked up in "Images_Source_UTL/" beside the document and the
// footer has no link to the site.
void UTL_02_FIXER_ADRESSE_SITE_WEB(std::string_view adresse);
const std::string& UTL_02_ADRESSE_SITE_WEB();

// The documents are written in single bytes; windows-1252 holds ISO 8859-1
// and the typographic characters that the loader keeps.
inline constexpr std::string_view UTL_02_META_CHARSET = "<meta charset=\"windows-1252\">";

// Copies the two logos that the HTML header of TYPE_LOGICIEL shows into
// DOSSIER + "Images_Source_UTL/", from "Images_Source_UTL/" of the shipped
// folder (shipped_files.h) or else of the working folder, the folder made
// new (units::make_folder). A logo found nowhere is skipped: the header then
// shows its text. A folder that cannot be made, or a copy not made whole, is
// recorded for the run to tell (units::write_failures).
void UTL_02_COPIER_LOGOS(std::string_view dossier, int type_logiciel);

// True when the style sheets, the script and the title-page template (English
// when ENGLISH) that the headers copy are all found where the headers look
// for them; without them a document is written unstyled and without menu.
bool shipped_files_found(bool english);

// Product name (10 characters at most) of a program-type code.
std::string NOM_LOGICIEL(int type_logiciel);

struct UTL_02_ENTETE_OPTIONS {
    std::optional<int> unite_txt{};
    std::optional<int> unite_html{};
    std::optional<std::string> titre{};
    std::optional<std::string> sous_titre{};  // used only with a title
    // Folder, relative to the HTML document and with its final slash, in which
    // the logos were copied (UTL_02_COPIER_LOGOS); beside the document when
    // absent. Not used with a web address.
    std::optional<std::string> dossier_logos{};
};
struct UTL_02_ENTETE_DEMI_OPTIONS {
    std::optional<int> unite{};
    std::optional<std::string> titre{};
    std::optional<std::string> sous_titre{};
    std::optional<std::string> dossier_logos{};
};
// Document header: module 0 is a whole document (title page), any other
// number a chapter.
void UTL_02_ECRIRE_ENTETE(int numero_module, const UTL_02_ENTETE_OPTIONS& options = {});
void UTL_02_ECRIRE_ENTETE_TXT(int numero_module, const UTL_02_ENTETE_DEMI_OPTIONS& options = {});
void UTL_02_ECRIRE_ENTETE_HTML(int numero_module, const UTL_02_ENTETE_DEMI_OPTIONS& options = {});
// The line that closes the block "content" opened by the header.
void UTL_02_FERMER_CONTENT_HTML(std::optional<int> unite = std::nullopt);
// The foreword block.
void UTL_02_ECRIRE_AVANT_PROPOS_HTML(std::optional<int> unite = std::nullopt);

struct UTL_02_FINALISER_OPTIONS {
    std::optional<std::string> nom_base{};
    std::optional<int> unite_txt{};
    std::optional<int> unite_html{};
};
// End of a document. The text half first checks that every bullet level was
// closed (else the program stops), then writes the end banner.
void UTL_02_FINALISER(const UTL_02_FINALISER_OPTIONS& options = {});
void UTL_02_FINALISER_TXT(std::optional<int> unite = std::nullopt);
void UTL_02_FINALISER_HTML(std::optional<std::string> nom_base = std::nullopt, std::optional<int> unite = std::nullopt);

// ---- Warnings and the default units' files ----

struct UTL_02_LIEN_OPTIONS {
    std::optional<int> unite_txt{};
    std::optional<int> unite_html{};
    std::optional<std::string> id{};
    std::optional<std::string> lien_ancre{};
    std::optional<std::string> lien_fichier{};
};
struct UTL_02_LIEN_DEMI_OPTIONS {
    std::optional<int> unite{};
    std::optional<std::string> id{};
    std::optional<std::string> lien_ancre{};
    std::optional<std::string> lien_fichier{};
};
void UTL_02_ECRIRE_AVERTISSEMENT(std::string_view texte, const UTL_02_LIEN_OPTIONS& options = {});
void UTL_02_ECRIRE_AVERTISSEMENT_TXT(std::string_view texte, std::optional<int> unite = std::nullopt);
void UTL_02_ECRIRE_AVERTISSEMENT_HTML(std::string_view texte, const UTL_02_LIEN_DEMI_OPTIONS& options = {});

struct UTL_02_OUVRIR_OPTIONS {
    std::optional<std::string> nom_html{};
    std::optional<std::string> statut{};  // "OLD", "NEW", "REPLACE" or "UNKNOWN" (the default)
};
// Opens the default units on the named files; `iostat` is 0 when every
// opening asked for succeeded, else the code of the first that failed (1 when
// HTML output is on and no HTML file is named).
void UTL_02_OUVRIR_FICHIER(std::string_view nom_txt, const UTL_02_OUVRIR_OPTIONS& options, int& iostat);
// Closes the default units of the forms switched on, keeping the files.
void UTL_02_FERMER_FICHIER();

// ---- Tables ----

struct UTL_02_TABLEAU_OPTIONS {
    std::optional<int> unite_txt{};
    std::optional<int> unite_html{};
    std::optional<int> n_colonnes_repetees{};
    std::optional<tableau_2d<int>> tab_type_ancre{};
    std::optional<tableau_texte> tab_intit_ancre{};
    std::optional<tableau_texte> opt_tab_nom_fic{};
};
struct UTL_02_TABLEAU_HTML_OPTIONS {
    std::optional<int> unite{};
    std::optional<int> n_colonnes_repetees{};
    std::optional<tableau_2d<int>> tab_type_ancre{};
    std::optional<tableau_texte> tab_intit_ancre{};  // read only with the kinds
    std::optional<tableau_texte> opt_tab_nom_fic{};
};
// A table in both forms. A table wider than the page is cut into partial
// tables that repeat the first `n_colonnes_repetees` columns.
void UTL_02_ECRIRE_TABLEAU(const UTL_01_TYPE_TABLEAU& table, const UTL_02_TABLEAU_OPTIONS& options = {});
void UTL_02_ECRIRE_TABLEAU_TXT(const UTL_01_TYPE_TABLEAU& table, std::optional<int> unite = std::nullopt,
                               std::optional<int> n_colonnes_repetees = std::nullopt);
void UTL_02_ECRIRE_TABLEAU_HTML(const UTL_01_TYPE_TABLEAU& table, const UTL_02_TABLEAU_HTML_OPTIONS& options = {});

// Anchor arrays of partial table `i`: the part's own columns from
// `premiere_colonne` on, after the repeated columns (kind 0, blank label and
// file) in every part but the first. The partial arrays are made here.
void UTL_02_RECUPERER_TABLEAU_PARTIEL_ANCRE(int i, int premiere_colonne, int n_colonnes_repetees,
                                            int n_colonne_et_infos, const tableau_2d<int>& tab_type_ancre,
                                            const tableau_texte& tab_intit_ancre,
                                            tableau_2d<int>& tab_type_ancre_partiel,
                                            tableau_texte& tab_intit_ancre_partiel,
                                            const tableau_texte* opt_tab_nom_fic = nullptr,
                                            tableau_texte* opt_tab_fic_partiel = nullptr);

// ---- Titles ----

// A heading at `niveau`: recorded in the contents and numbered when the
// settings ask, then written in both forms.
void UTL_02_ECRIRE_TITRE(std::string_view titre, int niveau, const UTL_02_LIEN_OPTIONS& options = {});
void UTL_02_ECRIRE_TITRE_TXT(std::string_view titre, int niveau, std::optional<int> unite = std::nullopt);
void UTL_02_ECRIRE_TITRE_HTML(std::string_view titre, int niveau, const UTL_02_LIEN_DEMI_OPTIONS& options = {});
// The contents record of the current document (read-only view).
const UTL_01_TYPE_SOMMAIRE& UTL_02_SOMMAIRE_DOCUMENT();

// ---- Bullet lists ----

void UTL_02_DEBUT_PUCE(const UTL_02_UNITES& unites = {});
void UTL_02_DEBUT_PUCE_TXT(std::optional<int> unite = std::nullopt);
void UTL_02_DEBUT_PUCE_HTML(std::optional<int> unite = std::nullopt);
void UTL_02_FIN_PUCE(const UTL_02_UNITES& unites = {});
void UTL_02_FIN_PUCE_TXT(std::optional<int> unite = std::nullopt);
void UTL_02_FIN_PUCE_HTML(std::optional<int> unite = std::nullopt);

struct UTL_02_PUCE_HTML_OPTIONS {
    std::optional<int> unite{};
    std::optional<std::string> id{};
    std::optional<std::string> lien_ancre{};
    std::optional<std::string> lien_fichier{};
    std::optional<int> numero_entree{};
    std::optional<char> opt_style_html{};
    std::optional<UTL_02_PLAGE> plage{};
};
// Item dispatcher: the same optional arguments as a paragraph.
void UTL_02_ECRIRE_PUCE(std::string_view texte, const UTL_02_TEXTE_OPTIONS& options = {});
void UTL_02_ECRIRE_PUCE_TXT(std::string_view texte, std::optional<int> unite = std::nullopt);
void UTL_02_ECRIRE_PUCE_HTML(std::string_view texte, const UTL_02_PUCE_HTML_OPTIONS& options = {});
// Item with the expander of the collapsible contents.
void UTL_02_ECRIRE_PUCE_HTML_DYNAM(std::string_view texte, const UTL_02_PUCE_HTML_OPTIONS& options = {});

// ---- Hyperlinks, embedded objects, page breaks ----

void UTL_02_ECRIRE_LIEN_HYPERTEXTE(std::string_view cible, std::string_view texte, const UTL_02_UNITES& unites = {});
void UTL_02_ECRIRE_LIEN_HYPERTEXTE_TXT(std::string_view cible, std::string_view texte,
                                       std::optional<int> unite = std::nullopt);
void UTL_02_ECRIRE_LIEN_HYPERTEXTE_HTML(std::string_view cible, std::string_view texte,
                                        std::optional<int> unite = std::nullopt);
void UTL_02_ECRIRE_SAUT_PAGE(const UTL_02_UNITES& unites = {});
void UTL_02_ECRIRE_SAUT_PAGE_TXT(std::optional<int> unite = std::nullopt);
void UTL_02_ECRIRE_SAUT_PAGE_HTML(std::optional<int> unite = std::nullopt);
// Embeds a file (an SVG drawing) of `taille` pixels (width, height; default
// 10 x 10), whatever the output switches.
void UTL_02_ECRIRE_INCLUSION_OBJET_HTML(std::string_view fichier,
                                        std::optional<std::array<int, 2>> taille = std::nullopt,
                                        std::optional<int> unite = std::nullopt);

}  // namespace kob
