// State and routines shared by the files of the writer module; not for
// callers of the library.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utl_01_types.h"
#include "utl_02_ecriture_resu.h"

namespace kob {

// Work length of the texts of paragraphs, notes, bullets, links, objects,
// warnings and table cells before escaping.
inline constexpr std::size_t LARGEUR_TRAVAIL_HTML = 500;
// Blanks written between two blocks of a header or a template line buffer.
inline constexpr char SAUT_PAGE = '\f';
// Largest gap between the columns of a text table.
inline constexpr int ESPACE_COLONNES_MAX = 30;

// The module state, writable by the module's own files.
OPTIONS_ECRITURE& LOC_SETTINGS();
UTL_02_ETAT_PUCE& LOC_BULLETS();
UTL_01_TYPE_SOMMAIRE& LOC_SOMMAIRE();
// Number of the last recorded entry, the id of the headings; blank until a
// title is recorded.
std::string& LOC_NUMERO_LIEN();
void LOC_RESET_TITRES();

int LOC_UNITE_TXT(std::optional<int> unite);
int LOC_UNITE_HTML(std::optional<int> unite);

// The link options a dispatcher hands to its HTML half: an id excludes the
// link, a link file goes only with its anchor, and the style tag takes the
// range along (no range given is (-1, -1)).
template <class Half>
void LOC_PASSER_LIEN(const std::optional<std::string>& id, const std::optional<std::string>& ancre,
                     const std::optional<std::string>& fichier, Half& half) {
    if (id) {
        half.id = id;
    } else if (ancre) {
        half.lien_ancre = ancre;
        half.lien_fichier = fichier;
    }
}
template <class Half>
void LOC_PASSER_STYLE(const std::optional<char>& style, const std::optional<UTL_02_PLAGE>& plage, Half& half) {
    if (!style) return;
    half.opt_style_html = style;
    half.plage = plage.value_or(UTL_02_PLAGE{-1, -1});
}

// Link kind of an HTML element and its label (without trailing blanks): an
// id gives kind 1, an anchor kind 2, the anchor winning over the id.
struct lien_html {
    int kind = ANCRE_AUCUNE;
    std::string label;
};
lien_html LOC_LIEN_HTML(const std::optional<std::string>& id, const std::optional<std::string>& ancre);

// The text cut to `longueur` characters, then escaped for HTML.
std::string LOC_ECHAPPER(std::string_view texte, std::size_t longueur);

// Starts the current line with 2 x count blanks and leaves it open; a count of
// 0 or above 128 writes nothing.
void LOC_ALINEA(int unite, int count);
// Writes `count` empty lines; 0 or less writes nothing.
void LOC_SAUT_LIGNE(int unite, int count);
// Lines of a wrapped text of `largeur` characters: each ends at the last
// blank of its window that does not join a figure to its unit ("167.067
// kN/m2" stays whole), the rest is the last line once it fits; a word longer
// than the line is cut at the line width.
std::vector<std::string_view> LOC_LIGNES_COUPEES(std::string_view texte, std::size_t largeur);

// Called as a table is written: a number that is not finite rendered since
// the last table belongs to this one.
void LOC_NOTER_NON_FINI(std::string_view titre);

// Programming error of a caller: the message on the console, then the stop.
[[noreturn]] void LOC_ERREUR_PROGRAMMATION(std::string_view message);

// Copies a file found by `candidats` (the first that exists) line by line on
// `unite`, each line cut to LARGEUR_PAGE and without trailing blanks, through
// the reading unit `unite_lecture`. False when no candidate exists.
bool LOC_COPIER_FICHIER(const std::vector<std::string>& candidats, int unite_lecture, int unite);

// Cutting of a table into partial tables.
struct tableaux_partiels {
    int N_TABLEAU_A_ECRIRE = 0;
    std::vector<int> TAB_NB_COLONNES;  // own columns of each part
};
// Width of each column: its longest cell without trailing blanks.
std::vector<int> LOC_MAX_CAR(const tableau_texte& cellules);
tableaux_partiels LOC_CALCUL_NB_TABLEAUX_PARTIELS(const tableau_texte& cellules, int n_colonnes_repetees);
// Column count of part `i` (from 1); with `partiel`, fills it and advances
// `n_colonnes_prises` by the part's own columns.
int LOC_RECUPERER_TABLEAU_PARTIEL(int i, const tableaux_partiels& parts, const tableau_texte& cellules,
                                  int n_colonnes_repetees, int& n_colonnes_prises,
                                  tableau_texte* partiel = nullptr);

// Tables of contents, written by the HTML end of a document.
void LOC_ECRIRE_SOMMAIRE_HTML(std::optional<int> unite = std::nullopt);
void LOC_ECRIRE_SOMMAIRE_DYNAMIQUE_HTML(std::optional<int> unite = std::nullopt,
                                        std::optional<std::string> nom_base = std::nullopt);

}  // namespace kob
