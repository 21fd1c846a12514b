// Tables in text and HTML, cut into partial tables when too wide for the page.
#include <algorithm>

#include "console.h"
#include "text.h"
#include "text_units.h"
#include "utl_02_ecriture_resu.h"
#include "utl_02_interne.h"

namespace kob {
namespace {

// Border styles with a meaning; any other gives blank gaps, no rules, BORDER=0.
constexpr int contour_max = 6;

int column_gap() { return std::clamp(LOC_SETTINGS().ESPACE_COLONNES, 0, ESPACE_COLONNES_MAX); }

// Repeated columns within the table's own columns.
int repeated_columns(std::optional<int> n, const tableau_texte& cells) {
    return std::clamp(n.value_or(0), 0, cells.cols());
}

bool rule_after(int contour, int row, int rows) {
    switch (contour) {
        case 1:
        case 4:
        case 5:
        case 6: return true;
        case 2: return row == 1;
        case 3: return row % 2 == 1 || row == rows;
        default: return false;
    }
}

std::string right_aligned(std::string_view text, int width) {
    const std::string_view t = rtrim(text);
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    return t.size() >= w ? std::string(t) : std::string(w - t.size(), ' ') + std::string(t);
}

// One cell element of an HTML table; the cell text is already escaped, the
// label and the file are written as given.
void LOC_CODE_TAB_HTML(int unit, std::string_view bal_colonne, std::string_view texte_tab, int kind,
                       std::string_view intit_ancre, const std::string* opt_nomfic) {
    if (kind != ANCRE_CIBLE && kind != ANCRE_LIEN) kind = ANCRE_AUCUNE;
    UTL_02_CODE_MOT_OPTIONS code;
    if (opt_nomfic) code.lien_fichier = *opt_nomfic;
    std::string balise;
    std::string mot;
    UTL_02_ECRIRE_CODE_MOT_HTML(texte_tab, kind, intit_ancre, balise, mot, code);
    const std::string tag(bal_colonne);
    if (kind == ANCRE_LIEN)
        units::write_line(unit, "<" + tag + "><" + balise + mot + "</" + balise + "></" + tag + ">");
    else
        units::write_line(unit, "<" + tag + mot + "</" + tag + ">");
}

template <class T>
bool same_shape(const tableau_2d<T>& a, const tableau_texte& cells) {
    return a.rows() == cells.rows() && a.cols() == cells.cols();
}

}  // namespace

std::vector<int> LOC_MAX_CAR(const tableau_texte& cellules) {
    std::vector<int> widths(static_cast<std::size_t>(cellules.cols()), 0);
    for (int j = 1; j <= cellules.cols(); ++j)
        for (int i = 1; i <= cellules.rows(); ++i)
            widths[static_cast<std::size_t>(j - 1)] =
                std::max(widths[static_cast<std::size_t>(j - 1)], static_cast<int>(rtrim(cellules(i, j)).size()));
    return widths;
}

// Columns are taken in order while the running width stays within the page
// less 4; the column that overflows opens the next part, whose width starts
// with the repeated columns. A column wider than the page alone forms a part
// of its own rather than an empty part.
tableaux_partiels LOC_CALCUL_NB_TABLEAUX_PARTIELS(const tableau_texte& cellules, int n_colonnes_repetees) {
    const int largeur_max = LOC_SETTINGS().LARGEUR_PAGE - 4;
    const int g = column_gap();
    const int nc = cellules.cols();
    const int rep = std::clamp(n_colonnes_repetees, 0, nc);
    const std::vector<int> max_car = LOC_MAX_CAR(cellules);
    auto width = [&](int k) { return max_car[static_cast<std::size_t>(k - 1)]; };
    int repeated_width = 0;
    for (int k = 1; k <= rep; ++k) repeated_width += width(k) + g;

    tableaux_partiels parts;
    auto close = [&](int own) {
        parts.TAB_NB_COLONNES.push_back(own);
        ++parts.N_TABLEAU_A_ECRIRE;
    };
    int w = 0;
    int m = 0;
    bool carried = false;  // the previous column opened the current part
    for (int k = 1; k <= nc; ++k) {
        if (carried) w = repeated_width + w + width(k - 1);
        carried = false;
        w += width(k) + g;
        ++m;
        if (k == nc && w <= largeur_max) {
            close(m);
            m = 0;
        } else if (w > largeur_max) {
            if (m > 1) {
                close(m - 1);
                w = 0;
                m = 1;
                carried = true;
                if (k == nc) close(1);
            } else {
                close(1);
                w = 0;
                m = 0;
            }
        }
    }
    return parts;
}

int LOC_RECUPERER_TABLEAU_PARTIEL(int i, const tableaux_partiels& parts, const tableau_texte& cellules,
                                  int n_colonnes_repetees, int& n_colonnes_prises, tableau_texte* partiel) {
    const int own = parts.TAB_NB_COLONNES[static_cast<std::size_t>(i - 1)];
    const int rep = i > 1 ? n_colonnes_repetees : 0;
    const int n_colonne_et_infos = own + rep;
    if (!partiel) return n_colonne_et_infos;
    const int first = n_colonnes_prises + 1;
    n_colonnes_prises += own;
    *partiel = tableau_texte(cellules.rows(), n_colonne_et_infos);
    for (int r = 1; r <= cellules.rows(); ++r) {
        for (int c = 1; c <= rep; ++c) (*partiel)(r, c) = cellules(r, c);
        for (int m = 1; m <= own; ++m) (*partiel)(r, rep + m) = cellules(r, first + m - 1);
    }
    return n_colonne_et_infos;
}

void UTL_02_RECUPERER_TABLEAU_PARTIEL_ANCRE(int i, int premiere_colonne, int n_colonnes_repetees,
                                            int n_colonne_et_infos, const tableau_2d<int>& tab_type_ancre,
                                            const tableau_texte& tab_intit_ancre,
                                            tableau_2d<int>& tab_type_ancre_partiel,
                                            tableau_texte& tab_intit_ancre_partiel,
                                            const tableau_texte* opt_tab_nom_fic,
                                            tableau_texte* opt_tab_fic_partiel) {
    const int rows = tab_type_ancre.rows();
    const int rep = i > 1 ? n_colonnes_repetees : 0;
    tab_type_ancre_partiel = tableau_2d<int>(rows, n_colonne_et_infos, ANCRE_AUCUNE);
    tab_intit_ancre_partiel = tableau_texte(rows, n_colonne_et_infos);
    const bool files = opt_tab_nom_fic && opt_tab_fic_partiel;
    if (files) *opt_tab_fic_partiel = tableau_texte(rows, n_colonne_et_infos);
    // The repeated columns keep kind 0 and blank texts: an anchor stands only
    // in the part that owns its column.
    for (int r = 1; r <= rows; ++r)
        for (int c = rep + 1; c <= n_colonne_et_infos; ++c) {
            const int source = premiere_colonne + c - rep - 1;
            if (!tab_type_ancre.contains(r, source)) continue;
            tab_type_ancre_partiel(r, c) = tab_type_ancre(r, source);
            if (tab_intit_ancre.contains(r, source)) tab_intit_ancre_partiel(r, c) = tab_intit_ancre(r, source);
            if (files && opt_tab_nom_fic->contains(r, source)) (*opt_tab_fic_partiel)(r, c) = (*opt_tab_nom_fic)(r, source);
        }
}

void UTL_02_ECRIRE_TABLEAU(const UTL_01_TYPE_TABLEAU& table, const UTL_02_TABLEAU_OPTIONS& o) {
    const auto& s = LOC_SETTINGS();
    if (s.ECRITURE_TXT) UTL_02_ECRIRE_TABLEAU_TXT(table, LOC_UNITE_TXT(o.unite_txt), o.n_colonnes_repetees);
    if (s.ECRITURE_HTML) {
        UTL_02_TABLEAU_HTML_OPTIONS html{.unite = LOC_UNITE_HTML(o.unite_html), .n_colonnes_repetees = o.n_colonnes_repetees};
        if (o.tab_type_ancre) {
            html.tab_type_ancre = o.tab_type_ancre;
            html.tab_intit_ancre = o.tab_intit_ancre;
            html.opt_tab_nom_fic = o.opt_tab_nom_fic;
        }
        UTL_02_ECRIRE_TABLEAU_HTML(table, html);
    }
}

void UTL_02_ECRIRE_TABLEAU_TXT(const UTL_01_TYPE_TABLEAU& table, std::optional<int> unite,
                               std::optional<int> n_colonnes_repetees) {
    const int unit = LOC_UNITE_TXT(unite);
    const table_contents t = read_table(table);
    LOC_NOTER_NON_FINI(t.titre);
    const int rep = repeated_columns(n_colonnes_repetees, t.cells);
    const int g = column_gap();
    const int contour = t.contour;

    // The gap text: blanks, and the style's separator at I_SEP.
    std::string espace(ESPACE_COLONNES_MAX, ' ');
    const int i_sep = g % 2 == 1 ? g / 2 + 1 : g / 2;
    const bool has_sep = i_sep >= 1;
    if (has_sep && contour >= 1 && contour <= contour_max) espace[static_cast<std::size_t>(i_sep - 1)] = '|';
    if (g < 3) std::fill(espace.begin(), espace.begin() + g, ' ');

    if (!is_blank(t.titre)) {
        LOC_ALINEA(unit, 2);
        units::write_line(unit, rtrim(t.titre));
        LOC_SAUT_LIGNE(unit, 1);
    }
    const tableaux_partiels parts = LOC_CALCUL_NB_TABLEAUX_PARTIELS(t.cells, rep);
    int prises = 0;
    for (int i = 1; i <= parts.N_TABLEAU_A_ECRIRE; ++i) {
        tableau_texte partiel;
        const int n = LOC_RECUPERER_TABLEAU_PARTIEL(i, parts, t.cells, rep, prises, &partiel);
        const std::vector<int> max_car = LOC_MAX_CAR(partiel);
        int largeur_tableau = g * n;
        for (const int w : max_car) largeur_tableau += w;
        for (int l = 1; l <= partiel.rows(); ++l) {
            LOC_ALINEA(unit, 1);
            std::string line;
            for (int k = 1; k < n; ++k) {
                if (contour == 2 && has_sep) espace[static_cast<std::size_t>(i_sep - 1)] = k == 1 ? '|' : ' ';
                line += right_aligned(partiel(l, k), max_car[static_cast<std::size_t>(k - 1)]);
                line += espace.substr(0, static_cast<std::size_t>(g));
            }
            line += right_aligned(partiel(l, n), max_car[static_cast<std::size_t>(n - 1)]);
            units::write_line(unit, line);
            if (rule_after(contour, l, partiel.rows())) {
                LOC_ALINEA(unit, 1);
                units::write_line(unit, std::string(static_cast<std::size_t>(std::max(largeur_tableau - 1, 1)), '-'));
            }
        }
        LOC_SAUT_LIGNE(unit, 1);
    }
}

// Rows of a table that printing keeps on one page.
constexpr int lignes_table_courte = 30;

void UTL_02_ECRIRE_TABLEAU_HTML(const UTL_01_TYPE_TABLEAU& table, const UTL_02_TABLEAU_HTML_OPTIONS& o) {
    const int unit = LOC_UNITE_HTML(o.unite);
    table_contents t = read_table(table);
    LOC_NOTER_NON_FINI(t.titre);

    const bool kinds = o.tab_type_ancre.has_value();
    const bool labels = kinds && o.tab_intit_ancre.has_value();
    const bool files = kinds && o.opt_tab_nom_fic.has_value();
    if ((kinds && !same_shape(*o.tab_type_ancre, t.cells)) || (labels && !same_shape(*o.tab_intit_ancre, t.cells)) ||
        (files && !same_shape(*o.opt_tab_nom_fic, t.cells))) {
        console::write_line(" Le tableau d'ancre est mal dimensionne");
        return;
    }
    const int rep = repeated_columns(o.n_colonnes_repetees, t.cells);

    // Cut from the texts as the reader sees them, as the text form is, then
    // each cell escaped and kept whole: the references must not widen a column.
    const tableaux_partiels parts = LOC_CALCUL_NB_TABLEAUX_PARTIELS(t.cells, rep);
    for (int i = 1; i <= t.cells.rows(); ++i)
        for (int j = 1; j <= t.cells.cols(); ++j) t.cells(i, j) = LOC_ECHAPPER(t.cells(i, j), LARGEUR_TRAVAIL_HTML);
    const std::string titre = LOC_ECHAPPER(t.titre, LONGUEUR_TITRE);
    const int border = t.contour >= 1 && t.contour <= contour_max ? 1 : 0;
    int prises = 0;
    for (int k = 1; k <= parts.N_TABLEAU_A_ECRIRE; ++k) {
        const int premiere_colonne = prises + 1;
        tableau_texte partiel;
        const int n = LOC_RECUPERER_TABLEAU_PARTIEL(k, parts, t.cells, rep, prises, &partiel);
        tableau_2d<int> kinds_part;
        tableau_texte labels_part;
        tableau_texte files_part;
        if (labels)
            UTL_02_RECUPERER_TABLEAU_PARTIEL_ANCRE(k, premiere_colonne, rep, n, *o.tab_type_ancre, *o.tab_intit_ancre,
                                                   kinds_part, labels_part, files ? &*o.opt_tab_nom_fic : nullptr,
                                                   files ? &files_part : nullptr);
        units::write_line(unit, "<br>");
        // A short table is printed whole on one page; a longer one repeats its
        // header row on each page it spans.
        const std::string classes = partiel.rows() <= lignes_table_courte ? "table_donnees table_courte" : "table_donnees";
        units::write_line(unit, "<center><TABLE class='" + classes + "' BORDER=" + std::to_string(border) + ">");
        if (!is_blank(titre)) {
            LOC_ALINEA(unit, 1);
            std::string caption = "<CAPTION> " + titre;
            if (parts.N_TABLEAU_A_ECRIRE > 1) caption += ", Partie : " + std::to_string(k);
            units::write_line(unit, caption + " </CAPTION>");
        }
        const bool header_row = t.contour >= 2 && t.contour <= 5;
        for (int i = 1; i <= partiel.rows(); ++i) {
            if (header_row && i == 1) units::write_line(unit, "<THEAD>");
            if (i == (header_row ? 2 : 1)) units::write_line(unit, "<TBODY>");
            LOC_ALINEA(unit, 1);
            units::write_line(unit, "<TR ALIGN=LEFT>");
            for (int j = 1; j <= n; ++j) {
                const bool header = (i == 1 && t.contour >= 2 && t.contour <= 5) ||
                                    (j == 1 && (t.contour == 5 || t.contour == 6));
                LOC_ALINEA(unit, 2);
                if (labels) {
                    LOC_CODE_TAB_HTML(unit, header ? "TH" : "TD", partiel(i, j), kinds_part(i, j), labels_part(i, j),
                                      files ? &files_part(i, j) : nullptr);
                } else {
                    LOC_CODE_TAB_HTML(unit, header ? "TH" : "TD", partiel(i, j), ANCRE_AUCUNE, partiel(i, j), nullptr);
                }
            }
            LOC_ALINEA(unit, 1);
            units::write_line(unit, "</TR>");
            if (header_row && i == 1) units::write_line(unit, "</THEAD>");
        }
        if (partiel.rows() >= (header_row ? 2 : 1)) units::write_line(unit, "</TBODY>");
        units::write_line(unit, "</TABLE></center>");
    }
}

}  // namespace kob
