#include "utl_03_convertion_resu.h"

#include <algorithm>
#include <numeric>

#include "console.h"
#include "format_codes.h"
#include "text.h"

namespace kob {
namespace {

// The 80 single-byte codes written as numeric references.
constexpr std::array<bool, 256> make_escaped() {
    std::array<bool, 256> escaped{};
    for (int c : {34, 38, 39, 60, 62, 96, 145, 146, 161, 162, 163, 165, 167, 169, 171, 174, 177,
                  180, 181, 182, 183, 187, 191, 255})
        escaped[c] = true;
    for (int c = 192; c <= 207; ++c) escaped[c] = true;
    for (int c = 209; c <= 214; ++c) escaped[c] = true;
    for (int c = 216; c <= 220; ++c) escaped[c] = true;
    for (int c = 223; c <= 239; ++c) escaped[c] = true;
    for (int c = 241; c <= 252; ++c) escaped[c] = true;
    return escaped;
}

constexpr auto escaped_codes = make_escaped();

// Width of the format text of the real conversion.
constexpr std::size_t longueur_format_dp = 8;

// Widest field of an integer cell: every 32-bit integer fits.
constexpr int largeur_entier_max = 11;

// A value that rounds to zero is shown without its sign: a table never
// reads "-0.00".
std::string without_negative_zero(std::string cell) {
    const std::size_t first = cell.find_first_not_of(' ');
    if (first != std::string::npos && cell[first] == '-' && cell.find('0') != std::string::npos &&
        cell.find_first_of("123456789") == std::string::npos)
        cell[first] = ' ';
    return cell;
}

std::string cell_or_blank(const tableau_texte& cells, int i, int j) {
    return cells.contains(i, j) ? cells(i, j) : std::string();
}

// Joins two tables; `lateral` puts the second on the right, else below. The
// inputs are read before the output is reset, so the output may be one of them.
void join(const UTL_01_TYPE_TABLEAU& tab_1, const UTL_01_TYPE_TABLEAU& tab_2, UTL_01_TYPE_TABLEAU& fusion,
          bool lateral, std::optional<int> opt_contour, const std::optional<std::string>& opt_titre) {
    const table_contents a = read_table(tab_1);
    const table_contents b = read_table(tab_2);
    fusion = UTL_01_TYPE_TABLEAU{};
    const int r1 = a.cells.rows();
    const int c1 = a.cells.cols();
    tableau_texte cells = lateral ? tableau_texte(r1, c1 + b.cells.cols()) : tableau_texte(r1 + b.cells.rows(), c1);
    for (int i = 1; i <= cells.rows(); ++i)
        for (int j = 1; j <= cells.cols(); ++j) {
            if (i <= r1 && j <= c1) cells(i, j) = a.cells(i, j);
            else cells(i, j) = lateral ? cell_or_blank(b.cells, i, j - c1) : cell_or_blank(b.cells, i - r1, j);
        }
    const std::string titre =
        opt_titre ? *opt_titre : std::string(cut(std::string(rtrim(a.titre)) + std::string(rtrim(b.titre)), LONGUEUR_TITRE));
    const int contour = opt_contour ? *opt_contour : std::max(a.contour, b.contour);
    const std::array<int, 2> dim{cells.rows(), cells.cols()};
    UTL_01_SET_TABLEAU(fusion, {.tableau = std::move(cells), .titre = titre, .contour = contour, .dim = dim});
}

// A misuse of the table operations: the message, then a wait for the user.
void misuse(std::string_view message) {
    console::write_line(message);
    console::wait_for_enter();
}

constexpr std::string_view message_dimen = "Erreur : Dimen doit necessairement valoir 1 ou 2";

}  // namespace

void UTL_03_CARACTERE_INTERDIT_HTML(std::string& texte) {
    const std::string_view source = rtrim(texte);
    std::string out;
    out.reserve(source.size() * 2);
    for (const char ch : source) {
        const auto c = static_cast<unsigned char>(ch);
        if (escaped_codes[c]) {
            out += "&#";
            out += std::to_string(c);
            out += ';';
        } else {
            out += ch;
        }
    }
    texte = std::move(out);
}

std::string url_encoded(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

void UTL_03_CONVERTIR_TABLEAU_I_TXT(const tableau_2d<int>& tableau_i, tableau_texte& tableau_txt,
                                    std::optional<int> i_longueur) {
    const int width = i_longueur.value_or(10);
    const std::string code = "(I" + std::to_string(width) + ")";
    tableau_txt = tableau_texte(tableau_i.rows(), tableau_i.cols());
    for (int j = 1; j <= tableau_i.cols(); ++j)
        for (int i = 1; i <= tableau_i.rows(); ++i) {
            auto text = format_value(code, tableau_i(i, j));
            if (!text) {
                console::write_line(" ERREUR PROGRAMMATION UTL_03 : largeur de colonne invalide " + std::to_string(width));
                console::stop_program(1);
            }
            // A number wider than its column (a combination numbered 1000000)
            // widens its cell rather than print as asterisks.
            for (int w = width + 1; text->find('*') != std::string::npos && w <= largeur_entier_max; ++w)
                text = format_value("(I" + std::to_string(w) + ")", tableau_i(i, j));
            tableau_txt(i, j) = without_negative_zero(std::string(cut(*text, LONGUEUR_CELLULE)));
        }
}

void UTL_03_CONVERTIR_TABLEAU_DP_TXT(const tableau_2d<double>& tableau_dp, tableau_texte& tableau_txt,
                                     std::optional<std::string> opt_format, std::optional<int> opt_code_format) {
    std::string code = "(E10.3)";
    if (opt_format) {
        code = std::string(cut(rtrim(*opt_format), longueur_format_dp));
    } else if (opt_code_format) {
        switch (*opt_code_format) {
            case 2: code = "(F10.3)"; break;
            case 3: code = "(F8.2)"; break;
            case 4: code = "(F6.1)"; break;
            default: code = "(E10.3)"; break;
        }
    }
    tableau_txt = tableau_texte(tableau_dp.rows(), tableau_dp.cols());
    for (int j = 1; j <= tableau_dp.cols(); ++j)
        for (int i = 1; i <= tableau_dp.rows(); ++i) {
            const auto text = format_value(code, tableau_dp(i, j));
            if (!text) {
                console::write_line(" ERREUR PROGRAMMATION UTL_03 : format invalide " + code);
                console::stop_program(1);
            }
            tableau_txt(i, j) = without_negative_zero(std::string(cut(*text, LONGUEUR_CELLULE)));
        }
}

void UTL_03_FUSION_LATERALE_TAB(const UTL_01_TYPE_TABLEAU& tab_1, const UTL_01_TYPE_TABLEAU& tab_2,
                                UTL_01_TYPE_TABLEAU& fusion, std::optional<int> opt_contour,
                                std::optional<std::string> opt_titre) {
    join(tab_1, tab_2, fusion, true, opt_contour, opt_titre);
}

void UTL_03_FUSION_HORIZONTALE_TAB(const UTL_01_TYPE_TABLEAU& tab_1, const UTL_01_TYPE_TABLEAU& tab_2,
                                   UTL_01_TYPE_TABLEAU& fusion, std::optional<int> opt_contour,
                                   std::optional<std::string> opt_titre) {
    join(tab_1, tab_2, fusion, false, opt_contour, opt_titre);
}

void UTL_03_FUSION_MULTIPLE(const std::vector<UTL_01_TYPE_TABLEAU>& tab_obj_tab, int dimen,
                            UTL_01_TYPE_TABLEAU& fusion, std::optional<int> opt_contour,
                            std::optional<std::string> opt_titre) {
    const std::vector<UTL_01_TYPE_TABLEAU> list = tab_obj_tab;  // the output may be one of the list
    fusion = UTL_01_TYPE_TABLEAU{};
    for (std::size_t k = 1; k < list.size(); ++k) {
        UTL_01_TYPE_TABLEAU left;
        UTL_01_RECOPIER_TABLEAU(k == 1 ? list[0] : fusion, left);
        if (dimen == 1) {
            UTL_03_FUSION_HORIZONTALE_TAB(left, list[k], fusion, opt_contour);
        } else if (dimen == 2) {
            UTL_03_FUSION_LATERALE_TAB(left, list[k], fusion, opt_contour);
        } else {
            misuse(message_dimen);
            fusion = UTL_01_TYPE_TABLEAU{};
            return;
        }
    }
    if (opt_titre) UTL_01_SET_TABLEAU(fusion, {.titre = std::string(rtrim(*opt_titre))});
}

void UTL_03_INSERER_SAUTS(const UTL_01_TYPE_TABLEAU& tab_1, const std::vector<int>& tab_taille_blocs, int dimen,
                          UTL_01_TYPE_TABLEAU& resultat, std::optional<int> opt_contour) {
    const table_contents in = read_table(tab_1);
    resultat = UTL_01_TYPE_TABLEAU{};
    if (dimen != 1 && dimen != 2) return misuse(message_dimen);
    const int extent = dimen == 1 ? in.cells.rows() : in.cells.cols();
    const int nb = static_cast<int>(tab_taille_blocs.size());
    if (nb > extent)
        return misuse("Erreur : Nombre de blocs necessairement inferieur au nombre de lignes (ou colonnes)");
    const bool negative = std::any_of(tab_taille_blocs.begin(), tab_taille_blocs.end(), [](int s) { return s < 0; });
    if (negative || std::accumulate(tab_taille_blocs.begin(), tab_taille_blocs.end(), 0) != extent)
        return misuse(
            "Erreur : Cumul des lignes (ou colonnes) de chaque blocs necessairement egal au nombre de lignes (ou "
            "colonnes) du tableau d'entree.");

    const int grown = extent + std::max(nb - 1, 0);
    tableau_texte cells = dimen == 1 ? tableau_texte(grown, in.cells.cols()) : tableau_texte(in.cells.rows(), grown);
    int source = 0;    // rows (or columns) of the input already placed
    int position = 0;  // rows (or columns) of the result already filled
    for (const int size : tab_taille_blocs) {
        for (int s = 1; s <= size; ++s) {
            if (dimen == 1)
                for (int j = 1; j <= cells.cols(); ++j) cells(position + s, j) = in.cells(source + s, j);
            else
                for (int i = 1; i <= cells.rows(); ++i) cells(i, position + s) = in.cells(i, source + s);
        }
        source += size;
        position += size + 1;
    }
    const std::array<int, 2> dim{cells.rows(), cells.cols()};
    UTL_01_SET_TABLEAU(resultat, {.tableau = std::move(cells),
                                  .titre = in.titre,
                                  .contour = opt_contour.value_or(in.contour),
                                  .dim = dim});
}

void UTL_03_CREATION_TAB_INTEGER_POUR_FUSION(const tableau_texte& tab_char, tableau_2d<int>& tab_int,
                                             std::optional<std::string> marqueur) {
    const std::string marker = marqueur ? std::string(rtrim(cut(*marqueur, 100))) : std::string();
    const int r = tab_char.rows();
    const int c = tab_char.cols();
    tab_int = tableau_2d<int>(r, c, 0);
    auto is_marker = [&](int i, int j) { return same_text(tab_char(i, j), marker); };
    int g = 1;
    for (int i = 1; i <= r; ++i)
        for (int j = 1; j <= c; ++j) {
            if (tab_int(i, j) != 0) continue;
            tab_int(i, j) = g;
            for (int d = 1; i + d <= r && is_marker(i + d, j); ++d) tab_int(i + d, j) = g;
            for (int d = 1; j + d <= c && is_marker(i, j + d); ++d) tab_int(i, j + d) = g;
            if (i < r && j < c && tab_int(i, j + 1) != 0 && tab_int(i, j + 1) == tab_int(i + 1, j))
                tab_int(i + 1, j + 1) = g;
            ++g;
        }
}

void UTL_03_RECHERCHE_FUSION(const tableau_2d<int>& t, std::array<int, 2> position, bool* fusion_droite,
                             bool* fusion_bas) {
    const int i = position[0];
    const int j = position[1];
    if (fusion_droite) *fusion_droite = t.contains(i, j) && t.contains(i, j + 1) && t(i, j) == t(i, j + 1);
    if (fusion_bas) *fusion_bas = t.contains(i, j) && t.contains(i + 1, j) && t(i, j) == t(i + 1, j);
}

}  // namespace kob
