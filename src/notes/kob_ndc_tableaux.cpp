// Table builders of the notes. Every table is laid out the same way: a header
// block of translated labels, column blocks (numbers, titles, values, ...)
// joined side by side, the header over the body, the title and border style 1,
// then written with the number of leading columns that the writer repeats
// when it cuts a wide table. Cells and titles are never reformatted here:
// other tools read these tables cell by cell.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "console.h"
#include "error_family.h"
#include "keyword_codes.h"
#include "kob_cal_ferraillage.h"
#include "kob_ab_donnees.h"
#include "kob_ndc_ecrire.h"
#include "kob_ndc_interne.h"
#include "text.h"
#include "utl_02_ecriture_resu.h"
#include "utl_03_convertion_resu.h"

namespace kob {
namespace ndc {
namespace {

using namespace literals;

constexpr int contour_notes = 1;
constexpr int largeur_numero = 6;
constexpr const char* format_effort = "(F10.2)";

// Header cells from translated labels, one row per list; a blank label
// stays a blank cell.
UTL_01_TYPE_TABLEAU header_rows(const std::vector<std::vector<std::string_view>>& rows) {
    tableau_texte cells(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows.front().size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            cells(static_cast<int>(i) + 1, static_cast<int>(j) + 1) =
                is_blank(rows[i][j]) ? std::string() : tr(rows[i][j]);
    UTL_01_TYPE_TABLEAU header;
    UTL_01_SET_TABLEAU(header, {.tableau = cells});
    return header;
}

UTL_01_TYPE_TABLEAU header_block(const std::vector<std::string_view>& labels) { return header_rows({labels}); }

UTL_01_TYPE_TABLEAU block_of(const tableau_texte& cells) {
    UTL_01_TYPE_TABLEAU block;
    UTL_01_SET_TABLEAU(block, {.tableau = cells, .dim = std::array<int, 2>{cells.rows(), cells.cols()}});
    return block;
}

UTL_01_TYPE_TABLEAU joined_side(const UTL_01_TYPE_TABLEAU& left, const UTL_01_TYPE_TABLEAU& right) {
    UTL_01_TYPE_TABLEAU result;
    UTL_03_FUSION_LATERALE_TAB(left, right, result);
    return result;
}

// Header over body, then the call's title and border style 1.
built_table finished(const UTL_01_TYPE_TABLEAU& header, const UTL_01_TYPE_TABLEAU& body,
                     std::optional<std::string_view> titre, int repetees) {
    built_table out;
    UTL_03_FUSION_HORIZONTALE_TAB(header, body, out.table);
    UTL_01_SET_TABLEAU(out.table, {.titre = std::string(cut(titre.value_or(""), LONGUEUR_TITRE)),
                                   .contour = contour_notes});
    out.repetees = repetees;
    return out;
}

int row_count(std::size_t size) { return static_cast<int>(size); }

// Combination numbers and titles (titles keep their first 80 characters).
UTL_01_TYPE_TABLEAU numbers_and_titles(const tableau_2d<int>& numeros, const tableau_texte& titres) {
    tableau_texte number_cells;
    UTL_03_CONVERTIR_TABLEAU_I_TXT(numeros, number_cells, largeur_numero);
    tableau_texte title_cells(titres.rows(), 1);
    for (int i = 1; i <= titres.rows(); ++i) title_cells(i, 1) = std::string(rtrim(cut(titres(i, 1), LONGUEUR_CELLULE)));
    return joined_side(block_of(number_cells), block_of(title_cells));
}

// Value headers of the force table by unit system; blank for another code.
std::array<std::string_view, 4> force_headers(int unite) {
    if (unite == code_mot::METRE_KN)
        return {"Force Horizontale (kN)", "Force Verticale (kN)", "Moment en A (kN.m)", "Moment en O (kN.m)"};
    if (unite == code_mot::METRE_T)
        return {"Force Horizontale (t)", "Force Verticale (t)", "Moment en A (t.m)", "Moment en O (t.m)"};
    return {"", "", "", ""};
}

// Value headers of the criterion table (calculated, admissible); blank
// where the kind, rule or unit system is none of the valid ones.
std::array<std::string_view, 2> criterion_headers(int kind, int regle, int unite) {
    const bool kn = unite == code_mot::METRE_KN;
    const bool t = unite == code_mot::METRE_T;
    switch (kind) {
        case critere_glissement:
            if (kn) return {"Force horizontale calc (kN)", "Force horizontale adm (kN)"};
            if (t) return {"Force horizontale calc (t)", "Force horizontale adm (t)"};
            break;
        case critere_poinconnement:
            if (regle == code_mot::EUROCODES) {
                if (kn) return {"Charge vert. calc (kN)", "Portance sol (kN)"};
                if (t) return {"Charge vert. calc (t)", "Portance sol (t)"};
            } else if (regle == code_mot::FRANCAIS) {
                if (kn) return {"Contrainte sol calc (kN/m2)", "Contrainte sol adm (kN/m2)"};
                if (t) return {"Contrainte sol calc (t/m2)", "Contrainte sol adm (t/m2)"};
            }
            break;
        case critere_renversement:
            if (regle == code_mot::EUROCODES) return {"Excentrement effectif   (m)", "Excentrement admissible (m)"};
            if (regle == code_mot::FRANCAIS)
                return {latin1<"Largeur comprimée effectif   (m)">, latin1<"Largeur comprimée admissible (m)">};
            break;
        case critere_fonction: return {latin1<"Fonction critère">, "Limite admissible"};
        default: break;
    }
    return {"", ""};
}

// Force headers of the section tables (N, T, M); blank for another code.
std::array<std::string_view, 3> section_force_headers(int unite) {
    if (unite == code_mot::METRE_KN) return {"Effort N (kN)", "Effort T (kN)", "Effort M (kN.m)"};
    if (unite == code_mot::METRE_T) return {"Effort N (t)", "Effort T (t)", "Effort M (t.m)"};
    return {"", "", ""};
}

// Label of row I of a combination table: the fixed sections by name (the
// base of the wall, and for a T-wall the bases of the toe and heel), every
// further section by its position.
std::string section_label(int type_mur, int i) {
    if (type_mur == code_mot::KOB_TE) {
        if (i == 1) return tr("Base du voile");
        if (i == 2) return tr("Base du patin");
        if (i == 3) return tr("Base du talon");
    } else if (i == 1) {
        return tr("Base du kob");
    }
    return *format_value("(I6)", i);
}

// Label cells of the steel tables' sections: the bases of the stem, toe and
// heel by name, every further section by its position.
tableau_texte steel_labels(int n) {
    tableau_texte labels(n, 1);
    for (int i = 1; i <= n; ++i)
        labels(i, 1) = std::string(cut(section_label(code_mot::KOB_TE, i), LONGUEUR_CELLULE));
    return labels;
}

// Design-force headers (N, M) by unit system; blank for another code.
std::array<std::string_view, 2> design_force_headers(int unite) {
    if (unite == code_mot::METRE_KN) return {"Eff Calc N (kN)", "Eff Calc M (kN.m)"};
    if (unite == code_mot::METRE_T) return {"Eff Calc N (t)", "Eff Calc M (t.m)"};
    return {"", ""};
}

// Header of a table of design forces: FIRST, the combination, the limit state,
// then N and M in the run's units.
UTL_01_TYPE_TABLEAU design_force_header(std::string_view first) {
    int unite = 0;
    KOB_AB_SYSTEME_UNITE(unite);
    const auto forces = design_force_headers(unite);
    return header_block({first, "Combinaison", latin1<"État Limite">, forces[0], forces[1]});
}

// Limit-state label of a combination type; blank for an unknown code.
std::string_view limit_state_label(int type) {
    switch (type) {
        case code_mot::CARA: return "ELS Cara";
        case code_mot::FREQ: return "ELS Freq";
        case code_mot::QPERM: return "ELS Q-Perm";
        case code_mot::FOND: return "ELU Fond";
        case code_mot::ACCI: return "ELU Acc";
        default: return "";
    }
}

// Whether the design took the steel in bending alone (FLEXIONCOMPOSEE false).
bool bending_alone() {
    int points = 0;
    double largeur = 0, abscisse = 0, eau = 0, peau = 0;
    bool comprimes = false, composee = false, fatigue = false;
    KOB_AB_PARAMETRE_AVANCE_CALCUL(points, largeur, abscisse, eau, peau, comprimes, composee, fatigue);
    return !composee;
}

// The normal-force cells of design forces (column 1 of VALUES, the
// records' design N): the N the steel was designed with, "flexion simple"
// where bending alone dropped a compression.
tableau_texte design_n_cells(tableau_2d<double>& values) {
    const bool composee = !bending_alone();
    std::vector<bool> negligee(static_cast<std::size_t>(values.rows()) + 1, false);
    for (int i = 1; i <= values.rows(); ++i) {
        negligee[static_cast<std::size_t>(i)] = compression_negligee(values(i, 1), composee);
        values(i, 1) = effort_n_dimensionnement(values(i, 1), composee);
    }
    tableau_texte cells = value_cells_of(values, format_effort);
    for (int i = 1; i <= values.rows(); ++i) {
        if (!negligee[static_cast<std::size_t>(i)]) continue;
        const std::string mot = tr(latin1<"flexion simple">);
        const std::size_t large = cells(i, 1).size();
        cells(i, 1) = std::string(large > mot.size() ? large - mot.size() : 0, ' ') + mot;
    }
    return cells;
}

// Stresses stored in t/m2 under METRE_T are shown in MPa, as the stress
// table's title says.
constexpr double t_m2_par_mpa = 100.0;

// The widest fixed-point field a value may take; a value wider still goes to
// the exponent form, which holds any double in its 7 significant digits.
constexpr int largeur_fixe_max = 20;
constexpr int largeur_exposant = 14;
constexpr int chiffres_exposant = 7;

std::string fixed_code(int largeur, int decimales) {
    return "(F" + std::to_string(largeur) + "." + std::to_string(decimales) + ")";
}

std::string exponent_descriptor() {
    return "E" + std::to_string(largeur_exposant) + "." + std::to_string(chiffres_exposant);
}

// The narrowest width from LARGEUR up to the widest fixed field in which
// VALEUR prints without asterisks; 0 when none. A value that is no number
// is the writer's to report, whatever the width.
int fitting_width(double valeur, int largeur, int decimales) {
    if (!std::isfinite(valeur)) return largeur;
    for (int l = largeur; l <= std::max(largeur, largeur_fixe_max); ++l) {
        const auto text = format_value(fixed_code(l, decimales), valeur);
        if (text && text->find('*') == std::string::npos) return l;
    }
    return 0;
}

[[noreturn]] void invalid_code(std::string_view code) {
    console::write_line(" ERREUR PROGRAMMATION KOB_NDC : format invalide " + std::string(code));
    console::stop_program(1);
}

}  // namespace

std::string fixed_descriptor(double valeur, int largeur, int decimales) {
    const int l = fitting_width(valeur, largeur, decimales);
    if (l == 0) return exponent_descriptor();
    return "F" + std::to_string(l) + "." + std::to_string(decimales);
}

std::string integer_descriptor(int valeur, int largeur) {
    return "I" + std::to_string(std::max(largeur, static_cast<int>(std::to_string(valeur).size())));
}

tableau_texte value_cells_of(const tableau_2d<double>& values, std::string_view code) {
    char lettre = 0;
    int largeur = 0;
    int decimales = 0;
    if (std::sscanf(std::string(code).c_str(), "(%c%d.%d)", &lettre, &largeur, &decimales) != 3 ||
        (lettre != 'F' && lettre != 'f'))
        invalid_code(code);
    tableau_texte cells(values.rows(), values.cols());
    for (int j = 1; j <= values.cols(); ++j) {
        int widest = largeur;
        for (int i = 1; i <= values.rows() && widest > 0; ++i) {
            const int l = fitting_width(values(i, j), largeur, decimales);
            widest = l == 0 ? 0 : std::max(widest, l);
        }
        const std::string column_code = widest == 0 ? "(" + exponent_descriptor() + ")" : fixed_code(widest, decimales);
        tableau_2d<double> column(values.rows(), 1);
        for (int i = 1; i <= values.rows(); ++i) column(i, 1) = values(i, j);
        tableau_texte column_cells;
        UTL_03_CONVERTIR_TABLEAU_DP_TXT(column, column_cells, column_code);
        for (int i = 1; i <= values.rows(); ++i) cells(i, j) = column_cells(i, 1);
    }
    return cells;
}

double largest_stress(double cell, double value) { return std::fabs(value) > std::fabs(cell) ? value : cell; }

std::string criterion_format(const tableau_2d<double>& values) {
    // Starts below every value, so a NaN (never greater) is never the largest.
    double largest = -1.0;
    for (int i = 1; i <= values.rows(); ++i)
        for (int j = 1; j <= values.cols(); ++j)
            if (std::fabs(values(i, j)) > largest) largest = std::fabs(values(i, j));
    return largest >= 10.0 ? "(f10.2)" : "(f10.6)";
}

built_table build_force_table(strided_span<const KOB_00_TYPE_EFFORT> effort, std::optional<std::string_view> titre) {
    int unite = 0;
    KOB_AB_SYSTEME_UNITE(unite);
    const auto values = force_headers(unite);
    const UTL_01_TYPE_TABLEAU header = header_block({latin1<"N°">, "Combinaison", values[0], values[1], values[2], values[3]});

    const int n = row_count(effort.size());
    tableau_2d<double> value_dp(n, 4);
    tableau_2d<int> numeros(n, 1);
    tableau_texte titres(n, 1);
    for (int i = 1; i <= n; ++i) {
        KOB_00_OBJ_GET_EFFORT(effort[static_cast<std::size_t>(i - 1)],
                              {.OPT_H = &value_dp(i, 1), .OPT_V = &value_dp(i, 2), .OPT_M = &value_dp(i, 3),
                               .OPT_M_O = &value_dp(i, 4), .OPT_TITRE = &titres(i, 1), .OPT_NUMERO = &numeros(i, 1)});
    }
    const tableau_texte value_cells = value_cells_of(value_dp, format_effort);
    const UTL_01_TYPE_TABLEAU body = joined_side(numbers_and_titles(numeros, titres), block_of(value_cells));
    return finished(header, body, titre, 2);
}

namespace {
// The decimals of a criterion row: the table's, more where its two values
// would print alike against their verdict (99.514 | 99.506 INSTABLE). A
// Stable row that the check took as equal within its tolerance, on the far
// side of its bound, keeps the fewest decimals at which its values agree:
// printed apart it would read against its verdict (278.8658058 | 278.8658057).
int criterion_row_decimals(double calcul, double admis, int decimales, bool stable, bool au_moins) {
    const int apart = decimals_apart(calcul, admis, decimales);
    if (!stable) return apart;
    const double c = std::strtod(fixed_figure(calcul, apart).c_str(), nullptr);
    const double a = std::strtod(fixed_figure(admis, apart).c_str(), nullptr);
    if (au_moins ? c >= a : c <= a) return apart;
    const int alike = decimals_alike(calcul, admis, decimales);
    return alike >= 0 ? alike : apart;
}
}  // namespace

built_table build_criterion_table(strided_span<const KOB_00_TYPE_CRITERE> critere,
                                  std::optional<std::string_view> titre, std::optional<int> kind) {
    int unite = 0;
    int regle = 0;
    KOB_AB_SYSTEME_UNITE(unite);
    KOB_AB_REGLEMENT_VERIFICATION(regle);
    const auto values = criterion_headers(kind.value_or(critere_renversement), regle, unite);
    const UTL_01_TYPE_TABLEAU header = header_block({latin1<"N°">, "Combinaison", values[0], values[1], latin1<"État">});

    const int n = row_count(critere.size());
    tableau_2d<double> value_dp(n, 2);
    tableau_2d<int> numeros(n, 1);
    tableau_texte titres(n, 1);
    tableau_texte etats(n, 1);
    // The French compressed width, which must reach its admissible value.
    // French rules set none for the frequent combination: its row says so
    // rather than showing an admissible 0 as a verdict.
    const bool largeur_comprimee = regle == code_mot::FRANCAIS && kind.value_or(critere_renversement) == critere_renversement;
    std::vector<bool> non_verifie(static_cast<std::size_t>(n), false);
    std::vector<bool> stables(static_cast<std::size_t>(n), false);
    for (int i = 1; i <= n; ++i) {
        bool valide = false;
        int type = 0;
        KOB_00_OBJ_GET_CRITERE(critere[static_cast<std::size_t>(i - 1)],
                               {.OPT_CALCUL = &value_dp(i, 1), .OPT_ADMIS = &value_dp(i, 2), .OPT_VALIDE = &valide,
                                .OPT_TITRE = &titres(i, 1), .OPT_NUMERO = &numeros(i, 1), .OPT_TYPE = &type});
        non_verifie[static_cast<std::size_t>(i - 1)] = largeur_comprimee && type == code_mot::FREQ;
        etats(i, 1) = tr(valide ? "Stable" : "INSTABLE");
        stables[static_cast<std::size_t>(i - 1)] = valide;
    }
    const std::string code = criterion_format(value_dp);
    tableau_texte value_cells = value_cells_of(value_dp, code);
    const int decimales = code == "(f10.2)" ? 2 : 6;
    for (int i = 1; i <= n; ++i) {
        if (non_verifie[static_cast<std::size_t>(i - 1)]) {
            value_cells(i, 2) = tr(latin1<"non vérifiée">);
            etats(i, 1) = tr(latin1<"Non vérifié">);
            continue;
        }
        const int d = criterion_row_decimals(value_dp(i, 1), value_dp(i, 2), decimales,
                                             stables[static_cast<std::size_t>(i - 1)], largeur_comprimee);
        if (d == decimales) continue;
        for (const int j : {1, 2}) {
            const auto text = format_value("(" + fixed_descriptor(value_dp(i, j), 10, d) + ")", value_dp(i, j));
            if (text) value_cells(i, j) = *text;
        }
    }
    const UTL_01_TYPE_TABLEAU values_and_states = joined_side(block_of(value_cells), block_of(etats));
    const UTL_01_TYPE_TABLEAU body = joined_side(numbers_and_titles(numeros, titres), values_and_states);
    return finished(header, body, titre, 2);
}

built_table build_values_table(strided_span<const KOB_00_TYPE_CRITERE> critere, std::optional<std::string_view> titre) {
    // The bearing capacity over the block length is a force, in the data's unit.
    int unite = 0;
    KOB_AB_SYSTEME_UNITE(unite);
    const std::string_view capacite = unite == code_mot::METRE_T    ? "Nmax*Lplot (t)"
                                      : unite == code_mot::METRE_KN ? "Nmax*Lplot (kN)"
                                                                    : "";
    const UTL_01_TYPE_TABLEAU header = header_block({latin1<"N°">, capacite, "F", "N", "V", "M", "Fg", "Fd"});

    const int n = row_count(critere.size());
    tableau_2d<double> value_dp(n, 7);
    tableau_2d<int> numeros(n, 1);
    for (int i = 1; i <= n; ++i) {
        KOB_00_OBJ_GET_CRITERE(critere[static_cast<std::size_t>(i - 1)],
                               {.OPT_NUMERO = &numeros(i, 1), .OPT_CAPACITE_PORTANTE = &value_dp(i, 1),
                                .OPT_F_BARRE = &value_dp(i, 2), .OPT_N_BARRE = &value_dp(i, 3),
                                .OPT_V_BARRE = &value_dp(i, 4), .OPT_M_BARRE = &value_dp(i, 5),
                                .OPT_GAUCHE = &value_dp(i, 6), .OPT_DROITE = &value_dp(i, 7)});
    }
    // The bearing quantity with 2 decimals, the six ratios with 8.
    tableau_2d<double> quantite(n, 1);
    tableau_2d<double> rapports(n, 6);
    for (int i = 1; i <= n; ++i) {
        quantite(i, 1) = value_dp(i, 1);
        for (int j = 1; j <= 6; ++j) rapports(i, j) = value_dp(i, j + 1);
    }
    const tableau_texte quantite_cells = value_cells_of(quantite, format_effort);
    const tableau_texte rapport_cells = value_cells_of(rapports, "(F10.8)");
    tableau_texte value_cells(n, 7);
    for (int i = 1; i <= n; ++i) {
        value_cells(i, 1) = quantite_cells(i, 1);
        for (int j = 1; j <= 6; ++j) value_cells(i, j + 1) = rapport_cells(i, j);
    }
    tableau_texte number_cells;
    UTL_03_CONVERTIR_TABLEAU_I_TXT(numeros, number_cells, largeur_numero);
    const UTL_01_TYPE_TABLEAU body = joined_side(block_of(number_cells), block_of(value_cells));
    return finished(header, body, titre, 0);
}

built_table build_section_table(strided_span<const KOB_00_TYPE_SECTION> section,
                                std::optional<std::string_view> titre) {
    int unite = 0;
    KOB_AB_SYSTEME_UNITE(unite);
    const auto forces = section_force_headers(unite);
    const UTL_01_TYPE_TABLEAU header = header_block({latin1<"N°">, "Combinaison", forces[0], forces[1], forces[2]});

    const int n = row_count(section.size());
    tableau_2d<double> value_dp(n, 3);
    tableau_2d<int> numeros(n, 1);
    tableau_texte titres(n, 1);
    for (int i = 1; i <= n; ++i) {
        KOB_00_OBJ_GET_SECTION(section[static_cast<std::size_t>(i - 1)],
                               {.OPT_EFFORT_M = &value_dp(i, 3), .OPT_EFFORT_N = &value_dp(i, 1),
                                .OPT_EFFORT_T = &value_dp(i, 2), .OPT_TITRE = &titres(i, 1),
                                .OPT_NUMERO = &numeros(i, 1)});
    }
    const tableau_texte value_cells = value_cells_of(value_dp, format_effort);
    const UTL_01_TYPE_TABLEAU body = joined_side(numbers_and_titles(numeros, titres), block_of(value_cells));
    return finished(header, body, titre, 2);
}

built_table build_combination_table(strided_span<const KOB_00_TYPE_SECTION> section,
                                    std::optional<std::string_view> titre) {
    int type_mur = 0;
    KOB_AB_PROGRAMME_SEUL(type_mur);
    int unite = 0;
    KOB_AB_SYSTEME_UNITE(unite);
    const auto forces = section_force_headers(unite);
    const UTL_01_TYPE_TABLEAU header = header_block(
        {latin1<"N° Section">, latin1<"Côte (m)">, latin1<"Épaisseur (m)">, forces[0], forces[1], forces[2]});

    const int n = row_count(section.size());
    tableau_2d<double> value_dp(n, 5);
    tableau_texte labels(n, 1);
    for (int i = 1; i <= n; ++i) {
        KOB_00_OBJ_GET_SECTION(section[static_cast<std::size_t>(i - 1)],
                               {.OPT_EFFORT_M = &value_dp(i, 5), .OPT_EFFORT_N = &value_dp(i, 3),
                                .OPT_EFFORT_T = &value_dp(i, 4), .OPT_COTE_SECTION = &value_dp(i, 1),
                                .OPT_EPAISSEUR_SECTION = &value_dp(i, 2)});
        labels(i, 1) = std::string(cut(section_label(type_mur, i), LONGUEUR_CELLULE));
    }
    const tableau_texte value_cells = value_cells_of(value_dp, format_effort);
    const UTL_01_TYPE_TABLEAU body = joined_side(block_of(labels), block_of(value_cells));
    return finished(header, body, titre, 1);
}

// TEXT on lines of at most WIDTH characters, cut between words; a word
// longer than a line is cut so that nothing is lost.
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
    std::vector<std::string> out;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t fin = text.find(' ', i);
        if (fin == std::string_view::npos) fin = text.size();
        std::string_view word = text.substr(i, fin - i);
        i = fin;
        while (!word.empty()) {
            const std::size_t room = line.empty() ? width : (line.size() + 1 < width ? width - line.size() - 1 : 0);
            if (word.size() <= room) {
                if (!line.empty()) line += ' ';
                line += word;
                word = {};
            } else if (!line.empty()) {
                out.push_back(std::move(line));
                line.clear();
            } else {
                out.emplace_back(word.substr(0, width));
                word.remove_prefix(width);
            }
        }
    }
    if (!line.empty()) out.push_back(std::move(line));
    return out;
}

// Rows of CELLS moved to FIRST_ROWS of a table of ROWS rows, the others blank.
tableau_texte spread(const tableau_texte& cells, const std::vector<int>& first_rows, int rows) {
    tableau_texte out(rows, cells.cols());
    for (int i = 1; i <= cells.rows(); ++i)
        for (int j = 1; j <= cells.cols(); ++j)
            out(first_rows[static_cast<std::size_t>(i - 1)], j) = cells(i, j);
    return out;
}

built_table build_bar_table(record_matrix_view<const KOB_00_TYPE_SECTION> sections,
                            std::optional<std::string_view> titre,
                            std::initializer_list<record_matrix_view<const KOB_00_TYPE_SECTION>> others) {
    double fyk = 0, diametre = 0, enrobage = 0, fatigue = 0, ouverture = 0;
    KOB_AB_ACIER_PASSIF(fyk, diametre, enrobage, fatigue, ouverture);
    const std::vector<std::string_view> labels = {
        latin1<"N° Section">,           latin1<"Côte (m)">,   latin1<"Épaisseur (m)">,          "Diam HA (mm)", "Nb HA Amont/Inf",
        latin1<"As Amont/Inf (cm²/ml)">, "Nb HA Aval/Sup", latin1<"As Aval/Sup (cm²/ml)">, "Commentaire :"};

    const int n = static_cast<int>(sections.columns());
    const auto m = sections.rows();
    tableau_2d<double> value_dp(n, 7);
    // Each section's comments, each fact once.
    std::vector<std::vector<std::string>> faits(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const auto column = static_cast<std::size_t>(i - 1);
        auto& f = faits[column];
        auto note = [&f](const KOB_00_TYPE_SECTION& record) {
            std::string comment;
            KOB_00_OBJ_GET_SECTION(record, {.OPT_COMMENTAIRE = &comment});
            const std::string fait(rtrim(comment));
            if (!is_blank(fait) && std::find(f.begin(), f.end(), fait) == f.end()) f.push_back(fait);
        };
        for (std::size_t j = 0; j < m; ++j) note(sections(j, column));
        for (const auto& other : others)
            if (column < other.columns())
                for (std::size_t j = 0; j < other.rows(); ++j) note(other(j, column));
        // Bars and areas are the same under every combination: the first
        // one's record stands for the section; without any the row shows 0.
        // The record's first face is the upper one of the toe and heel: it
        // goes under Aval/Sup.
        const bool semelle = est_semelle(i);
        if (m > 0)
            KOB_00_OBJ_GET_SECTION(sections(0, column),
                                   {.OPT_COTE_SECTION = &value_dp(i, 1), .OPT_EPAISSEUR_SECTION = &value_dp(i, 2),
                                    .OPT_NB_HA_AMONT_SUP = &value_dp(i, semelle ? 6 : 4),
                                    .OPT_NB_HA_AVAL_INF = &value_dp(i, semelle ? 4 : 6),
                                    .OPT_AS_AMONT_SUP = &value_dp(i, semelle ? 7 : 5),
                                    .OPT_AS_AVAL_INF = &value_dp(i, semelle ? 5 : 7)});
        value_dp(i, 3) = 1000.0 * diametre;
    }
    const tableau_texte value_cells = value_cells_of(value_dp, format_effort);
    const UTL_01_TYPE_TABLEAU body = joined_side(block_of(steel_labels(n)), block_of(value_cells));
    // The comment column only when some section carries a comment.
    if (std::all_of(faits.begin(), faits.end(), [](const auto& f) { return f.empty(); }))
        return finished(header_block({labels.begin(), labels.end() - 1}), body, titre, 1);

    // A section's row, then continuation rows for its further comment lines:
    // in text each fact wrapped between words at the cell width, in HTML each
    // fact whole in its cell.
    tableau_texte steel_cells(n, 8);
    UTL_01_GET_TABLEAU(body, &steel_cells);
    auto layout = [&](bool html) {
        std::vector<int> first_rows;
        std::vector<std::string> lignes;
        for (const auto& f : faits) {
            first_rows.push_back(static_cast<int>(lignes.size()) + 1);
            const std::size_t avant = lignes.size();
            for (const std::string& fait : f) {
                if (html) {
                    lignes.push_back(fait);
                } else {
                    for (std::string& l : wrapped(fait, LONGUEUR_CELLULE)) lignes.push_back(std::move(l));
                }
            }
            if (lignes.size() == avant) lignes.emplace_back();
        }
        const int rows = static_cast<int>(lignes.size());
        tableau_texte comments(rows, 1);
        built_table out = finished(header_block(labels),
                                   joined_side(block_of(spread(steel_cells, first_rows, rows)), block_of(comments)),
                                   titre, 1);
        // Set past the block's cell width: the cell writers keep what they get.
        for (int r = 1; r <= rows; ++r) out.table.TABLEAU(r + 1, 9) = lignes[static_cast<std::size_t>(r - 1)];
        return out;
    };
    built_table out = layout(false);
    out.html = layout(true).table;
    return out;
}

built_table build_sls_stress_table(record_matrix_view<const KOB_00_TYPE_SECTION> sections,
                                   std::optional<std::string_view> titre) {
    int unite = 0;
    KOB_AB_SYSTEME_UNITE(unite);
    const double echelle = unite == code_mot::METRE_T ? 1.0 / t_m2_par_mpa : 1.0;
    const UTL_01_TYPE_TABLEAU header = header_rows({{"", "", latin1<"Béton">, latin1<"Béton">, "Acier", "Acier"},
                                                    {latin1<"N° Section">, "ELS", "Aval/Sup", "Amont/Inf", "Aval/Sup", "Amont/Inf"}});
    constexpr std::array<std::pair<int, std::string_view>, 3> types = {
        {{code_mot::CARA, "CARA "}, {code_mot::FREQ, "FREQ "}, {code_mot::QPERM, "QPERM"}}};

    const int n = static_cast<int>(sections.columns());
    tableau_2d<double> beton(3 * n, 2);
    tableau_2d<double> acier(3 * n, 2);
    tableau_texte labels(3 * n, 1);
    tableau_texte type_labels(3 * n, 1);
    const tableau_texte names = steel_labels(n);
    for (int i = 1; i <= n; ++i) {
        const auto column = static_cast<std::size_t>(i - 1);
        for (int t = 1; t <= 3; ++t) {
            const int r = 3 * (i - 1) + t;
            const auto& [code, label] = types[static_cast<std::size_t>(t - 1)];
            type_labels(r, 1) = tr(label);
            for (std::size_t j = 0; j < sections.rows(); ++j) {
                double v[4] = {};
                int type = 0;
                KOB_00_OBJ_GET_SECTION(sections(j, column),
                                       {.OPT_SIGMA_BETON_AVAL_SUP = &v[0], .OPT_SIGMA_BETON_AMONT_INF = &v[1],
                                        .OPT_SIGMA_ACIER_AVAL_SUP = &v[2], .OPT_SIGMA_ACIER_AMONT_INF = &v[3],
                                        .OPT_TYPE = &type});
                if (type != code) continue;
                beton(r, 1) = largest_stress(beton(r, 1), echelle * v[0]);
                beton(r, 2) = largest_stress(beton(r, 2), echelle * v[1]);
                acier(r, 1) = largest_stress(acier(r, 1), echelle * v[2]);
                acier(r, 2) = largest_stress(acier(r, 2), echelle * v[3]);
            }
            if (t == 1) labels(r, 1) = names(i, 1);
        }
    }
    const tableau_texte beton_cells = value_cells_of(beton, format_effort);
    const tableau_texte acier_cells = value_cells_of(acier, format_effort);
    const UTL_01_TYPE_TABLEAU body = joined_side(joined_side(block_of(labels), block_of(type_labels)),
                                                 joined_side(block_of(beton_cells), block_of(acier_cells)));
    return finished(header, body, titre, 1);
}

built_table build_minimum_steel_table(strided_span<const KOB_00_TYPE_SECTION> section,
                                      std::optional<std::string_view> titre) {
    // The last three reach the translation padded to 18 characters.
    const UTL_01_TYPE_TABLEAU header =
        header_block({latin1<"N° Section">, "As Calcul Amont/Inf", "As Calcul Aval/Sup", "As min Espacement ",
                      "As min Plancher   ", "As min Peau       "});
    const int n = row_count(section.size());
    tableau_2d<double> value_dp(n, 5);
    for (int i = 1; i <= n; ++i) {
        // As in the bar table, the upper face of the toe and heel under Aval/Sup.
        const bool semelle = est_semelle(i);
        KOB_00_OBJ_GET_SECTION(section[static_cast<std::size_t>(i - 1)],
                               {.OPT_AS_CALCUL_AMONT_SUP = &value_dp(i, semelle ? 2 : 1),
                                .OPT_AS_CALCUL_AVAL_INF = &value_dp(i, semelle ? 1 : 2),
                                .OPT_AS_MIN_ESPACEMENT = &value_dp(i, 3), .OPT_AS_MIN_PLANCHER = &value_dp(i, 4),
                                .OPT_AS_MIN_PEAU = &value_dp(i, 5)});
    }
    const tableau_texte value_cells = value_cells_of(value_dp, format_effort);
    return finished(header, joined_side(block_of(steel_labels(n)), block_of(value_cells)), titre, 1);
}

built_table build_design_force_table(strided_span<const KOB_00_TYPE_SECTION> section_els,
                                     strided_span<const KOB_00_TYPE_SECTION> section_elu,
                                     std::optional<std::string_view> titre) {
    const UTL_01_TYPE_TABLEAU header = design_force_header(latin1<"N°">);

    // SLS rows first, then ULS rows, numbered on from 1 across both.
    const int n_els = row_count(section_els.size());
    const int n = n_els + row_count(section_elu.size());
    tableau_2d<double> value_dp(n, 2);
    tableau_2d<int> rangs(n, 1);
    tableau_texte titres(n, 1);
    tableau_texte etats(n, 1);
    for (int i = 1; i <= n; ++i) {
        const KOB_00_TYPE_SECTION& record = i <= n_els ? section_els[static_cast<std::size_t>(i - 1)]
                                                       : section_elu[static_cast<std::size_t>(i - n_els - 1)];
        int type = 0;
        KOB_00_OBJ_GET_SECTION(record, {.OPT_EFFORT_CALCUL_N = &value_dp(i, 1),
                                        .OPT_EFFORT_CALCUL_M = &value_dp(i, 2),
                                        .OPT_TITRE = &titres(i, 1),
                                        .OPT_TYPE = &type});
        rangs(i, 1) = i;
        const std::string_view label = limit_state_label(type);
        etats(i, 1) = label.empty() ? std::string() : tr(label);
    }
    const tableau_texte value_cells = design_n_cells(value_dp);
    const UTL_01_TYPE_TABLEAU columns_13 = joined_side(numbers_and_titles(rangs, titres), block_of(etats));
    return finished(header, joined_side(columns_13, block_of(value_cells)), titre, 1);
}

bool compression_dropped(record_matrix_view<const KOB_00_TYPE_SECTION> sections_els,
                         record_matrix_view<const KOB_00_TYPE_SECTION> sections_elu) {
    const bool composee = !bending_alone();
    for (const auto* grid : {&sections_els, &sections_elu})
        for (std::size_t j = 0; j < grid->rows(); ++j)
            for (std::size_t i = 0; i < grid->columns(); ++i)
                if (compression_negligee((*grid)(j, i).EFFORT_CALCUL_N, composee)) return true;
    return false;
}

const KOB_00_TYPE_SECTION* unreinforceable_record(record_matrix_view<const KOB_00_TYPE_SECTION> sections_els,
                                                  record_matrix_view<const KOB_00_TYPE_SECTION> sections_elu,
                                                  int i) {
    const auto column = static_cast<std::size_t>(i - 1);
    for (const auto* grid : {&sections_els, &sections_elu}) {
        if (column >= grid->columns()) continue;
        for (std::size_t j = 0; j < grid->rows(); ++j) {
            bool marque = false;
            KOB_00_OBJ_GET_SECTION((*grid)(j, column), {.OPT_NON_FERRAILLABLE = &marque});
            if (marque) return &(*grid)(j, column);
        }
    }
    return nullptr;
}

built_table build_unreinforceable_table(record_matrix_view<const KOB_00_TYPE_SECTION> sections_els,
                                       record_matrix_view<const KOB_00_TYPE_SECTION> sections_elu,
                                       std::optional<std::string_view> titre) {
    const UTL_01_TYPE_TABLEAU header = design_force_header(latin1<"N° Section">);

    const int n = static_cast<int>(std::max(sections_els.columns(), sections_elu.columns()));
    std::vector<std::pair<int, const KOB_00_TYPE_SECTION*>> marked;
    for (int i = 1; i <= n; ++i)
        if (const auto* record = unreinforceable_record(sections_els, sections_elu, i)) marked.emplace_back(i, record);
    const int rows = row_count(marked.size());
    tableau_2d<double> value_dp(rows, 2);
    tableau_texte labels(rows, 1);
    tableau_texte titres(rows, 1);
    tableau_texte etats(rows, 1);
    for (int r = 1; r <= rows; ++r) {
        const auto& [i, record] = marked[static_cast<std::size_t>(r - 1)];
        std::string titre_combinaison;
        int type = 0;
        KOB_00_OBJ_GET_SECTION(*record, {.OPT_EFFORT_CALCUL_N = &value_dp(r, 1),
                                         .OPT_EFFORT_CALCUL_M = &value_dp(r, 2),
                                         .OPT_TITRE = &titre_combinaison,
                                         .OPT_TYPE = &type});
        labels(r, 1) = std::string(cut(section_label(code_mot::KOB_TE, i), LONGUEUR_CELLULE));
        titres(r, 1) = std::string(rtrim(cut(titre_combinaison, LONGUEUR_CELLULE)));
        const std::string_view label = limit_state_label(type);
        etats(r, 1) = label.empty() ? std::string() : tr(label);
    }
    const tableau_texte value_cells = design_n_cells(value_dp);
    const UTL_01_TYPE_TABLEAU columns_13 = joined_side(joined_side(block_of(labels), block_of(titres)), block_of(etats));
    return finished(header, joined_side(columns_13, block_of(value_cells)), titre, 1);
}

}  // namespace ndc

namespace {
void write_built(const ndc::built_table& built) {
    if (!built.html) {
        UTL_02_ECRIRE_TABLEAU(built.table, {.n_colonnes_repetees = built.repetees});
        return;
    }
    if (UTL_02_OPTIONS().ECRITURE_TXT) UTL_02_ECRIRE_TABLEAU_TXT(built.table, std::nullopt, built.repetees);
    if (UTL_02_OPTIONS().ECRITURE_HTML)
        UTL_02_ECRIRE_TABLEAU_HTML(*built.html, {.n_colonnes_repetees = built.repetees});
}
}  // namespace

void KOB_NDC_ECRIRE_TABLEAU_EFFORT(strided_span<const KOB_00_TYPE_EFFORT> effort, std::optional<std::string_view> titre) {
    write_built(ndc::build_force_table(effort, titre));
}

void KOB_NDC_ECRIRE_TABLEAU_CRITERE(strided_span<const KOB_00_TYPE_CRITERE> critere,
                                    std::optional<std::string_view> titre, std::optional<int> kind) {
    write_built(ndc::build_criterion_table(critere, titre, kind));
}

void KOB_NDC_ECRIRE_TABLEAU_CRITERE_VALEURS(strided_span<const KOB_00_TYPE_CRITERE> critere,
                                            std::optional<std::string_view> titre) {
    write_built(ndc::build_values_table(critere, titre));
}

void KOB_NDC_ECRIRE_TABLEAU_SECTION(strided_span<const KOB_00_TYPE_SECTION> section,
                                    std::optional<std::string_view> titre) {
    write_built(ndc::build_section_table(section, titre));
}

void KOB_NDC_ECRIRE_TABLEAU_SECTION_COMBI(strided_span<const KOB_00_TYPE_SECTION> section,
                                          std::optional<std::string_view> titre) {
    write_built(ndc::build_combination_table(section, titre));
}

void KOB_NDC_ECRIRE_TABLEAU_AS(record_matrix_view<const KOB_00_TYPE_SECTION> sections_el,
                               std::optional<std::string_view> titre,
                               std::initializer_list<record_matrix_view<const KOB_00_TYPE_SECTION>> others) {
    write_built(ndc::build_bar_table(sections_el, titre, others));
}

void KOB_NDC_ECRIRE_TABLEAU_SIGMA_ELS(record_matrix_view<const KOB_00_TYPE_SECTION> sections,
                                     std::optional<std::string_view> titre) {
    write_built(ndc::build_sls_stress_table(sections, titre));
}

void KOB_NDC_ECRIRE_TABLEAU_AS_REGLEMENTAIRE(strided_span<const KOB_00_TYPE_SECTION> section,
                                             std::optional<std::string_view> titre) {
    write_built(ndc::build_minimum_steel_table(section, titre));
}

void KOB_NDC_ECRIRE_TABLEAU_NON_FERRAILLABLES(record_matrix_view<const KOB_00_TYPE_SECTION> sections_els,
                                              record_matrix_view<const KOB_00_TYPE_SECTION> sections_elu,
                                              std::optional<std::string_view> titre) {
    write_built(ndc::build_unreinforceable_table(sections_els, sections_elu, titre));
}

void KOB_NDC_ECRIRE_TABLEAU_EFFORT_CALCUL_DETAIL(strided_span<const KOB_00_TYPE_SECTION> section_els,
                                                 strided_span<const KOB_00_TYPE_SECTION> section_elu,
                                                 std::optional<std::string_view> titre) {
    write_built(ndc::build_design_force_table(section_els, section_elu, titre));
}

}  // namespace kob
