// Conversion module of the writer library: HTML escaping, numbers turned into
// table cells, tables joined side by side or one under the other, blank rows
// or columns inserted between blocks, and the numbering of merged cells.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utl_01_types.h"

namespace kob {

// Replaces, in place, each character of the escaping table (HTML's reserved
// characters and a fixed set of Latin-1 and Windows-1252 letters and signs) by
// its numeric character reference "&#<code>;"; other bytes are copied and the
// trailing blanks dropped. The whole escaped text is kept: callers cut their
// input to its work length before, so no reference is ever cut in two.
void UTL_03_CARACTERE_INTERDIT_HTML(std::string& texte);

// The text with every byte outside the unreserved characters of a URI
// (letters, digits and "-._~") written as %XX: a file name that a link names
// can then hold quotes, ampersands or blanks without breaking the document.
std::string url_encoded(std::string_view text);

// Integers to cells, each right-justified in a field of `i_longueur` (default
// 10) characters, asterisks when a value does not fit.
void UTL_03_CONVERTIR_TABLEAU_I_TXT(const tableau_2d<int>& tableau_i, tableau_texte& tableau_txt,
                                    std::optional<int> i_longueur = std::nullopt);

// Reals to cells with a format code such as "(F10.2)" or "(E10.3)" (its first 8
// characters), else with the code numbered `opt_code_format` (1 "(E10.3)",
// 2 "(F10.3)", 3 "(F8.2)", 4 "(F6.1)", any other "(E10.3)"), else "(E10.3)".
// A value that rounds to zero shows no minus sign. A format that is not one of
// these forms is a programming error: the program stops with a message.
void UTL_03_CONVERTIR_TABLEAU_DP_TXT(const tableau_2d<double>& tableau_dp, tableau_texte& tableau_txt,
                                     std::optional<std::string> opt_format = std::nullopt,
                                     std::optional<int> opt_code_format = std::nullopt);

// `fusion` receives `tab_1` with the columns of `tab_2` on its right (rows of
// `tab_1`; a missing cell of `tab_2` reads blank). Title: `opt_titre`, else
// both titles joined; style: `opt_contour`, else the larger of the two.
void UTL_03_FUSION_LATERALE_TAB(const UTL_01_TYPE_TABLEAU& tab_1, const UTL_01_TYPE_TABLEAU& tab_2,
                                UTL_01_TYPE_TABLEAU& fusion, std::optional<int> opt_contour = std::nullopt,
                                std::optional<std::string> opt_titre = std::nullopt);
// The same with the rows of `tab_2` below those of `tab_1`.
void UTL_03_FUSION_HORIZONTALE_TAB(const UTL_01_TYPE_TABLEAU& tab_1, const UTL_01_TYPE_TABLEAU& tab_2,
                                   UTL_01_TYPE_TABLEAU& fusion, std::optional<int> opt_contour = std::nullopt,
                                   std::optional<std::string> opt_titre = std::nullopt);

// Joins the list in order, one under the other (`dimen` 1) or side by side (2).
void UTL_03_FUSION_MULTIPLE(const std::vector<UTL_01_TYPE_TABLEAU>& tab_obj_tab, int dimen,
                            UTL_01_TYPE_TABLEAU& fusion, std::optional<int> opt_contour = std::nullopt,
                            std::optional<std::string> opt_titre = std::nullopt);

// `resultat` receives `tab_1` with one blank row (`dimen` 1) or column (2)
// between the consecutive blocks whose sizes are listed.
void UTL_03_INSERER_SAUTS(const UTL_01_TYPE_TABLEAU& tab_1, const std::vector<int>& tab_taille_blocs, int dimen,
                          UTL_01_TYPE_TABLEAU& resultat, std::optional<int> opt_contour = std::nullopt);

// Numbers the groups of cells to be shown merged: a cell equal to the marker
// (blank by default) joins the group of the cell above it or to its left.
void UTL_03_CREATION_TAB_INTEGER_POUR_FUSION(const tableau_texte& tab_char, tableau_2d<int>& tab_int,
                                             std::optional<std::string> marqueur = std::nullopt);

// Whether the cell at (row, column) shares its group with its right neighbour
// and with the cell below. A position outside the table joins nothing.
void UTL_03_RECHERCHE_FUSION(const tableau_2d<int>& tableau_integer, std::array<int, 2> position,
                             bool* fusion_droite = nullptr, bool* fusion_bas = nullptr);

}  // namespace kob
