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
// sets `balise` to "a"). `mot_texte` holds at most `longueur` characters.
void UTL_02_ECRIRE_CODE_MOT_HTML(std::string_view texte_html, int type_ancre, std::string_view label,
                                 std::string& balise, std::string& mot_texte, std::size_t longueur,
                                 const UTL_02_CODE_MOT_OPTIONS& options = {});

}  // namespace kob
