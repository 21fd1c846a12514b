#include "utl_01_types.h"

#include "text.h"

namespace kob {
namespace {

std::string fixed_text(std::string_view text, std::size_t width) { return std::string(rtrim(cut(text, width))); }

}  // namespace

void UTL_01_SET_TABLEAU(UTL_01_TYPE_TABLEAU& table, const UTL_01_SET_TABLEAU_OPTIONS& o) {
    if (o.dim) table.DIM_TABLEAU = *o.dim;
    if (o.titre) table.TITRE_TABLEAU = fixed_text(*o.titre, LONGUEUR_TITRE);
    if (o.contour) table.CONTOUR_TABLEAU = *o.contour;
    if (o.tableau) {
        const tableau_texte& in = *o.tableau;
        tableau_texte cells(in.rows(), in.cols());
        for (int i = 1; i <= in.rows(); ++i)
            for (int j = 1; j <= in.cols(); ++j) cells(i, j) = fixed_text(in(i, j), LONGUEUR_CELLULE);
        table.TABLEAU = std::move(cells);
        table.DIM_TABLEAU = {table.TABLEAU.rows(), table.TABLEAU.cols()};
    }
}

void UTL_01_GET_TABLEAU(const UTL_01_TYPE_TABLEAU& table, tableau_texte* tableau, std::string* titre, int* contour,
                        std::array<int, 2>* dim) {
    if (tableau) {
        for (int i = 1; i <= tableau->rows(); ++i)
            for (int j = 1; j <= tableau->cols(); ++j)
                (*tableau)(i, j) = table.TABLEAU.contains(i, j) ? table.TABLEAU(i, j) : std::string();
    }
    if (titre) *titre = table.TITRE_TABLEAU;
    if (contour) *contour = table.CONTOUR_TABLEAU;
    if (dim) *dim = table.DIM_TABLEAU;
}

table_contents read_table(const UTL_01_TYPE_TABLEAU& table) {
    std::array<int, 2> dim{};
    UTL_01_GET_TABLEAU(table, nullptr, nullptr, nullptr, &dim);
    table_contents out;
    out.cells = tableau_texte(dim[0], dim[1]);
    UTL_01_GET_TABLEAU(table, &out.cells, &out.titre, &out.contour);
    return out;
}

void UTL_01_RECOPIER_TABLEAU(const UTL_01_TYPE_TABLEAU& source, UTL_01_TYPE_TABLEAU& destination) {
    table_contents t = read_table(source);  // read first: the two may be one record
    destination = UTL_01_TYPE_TABLEAU{};
    const std::array<int, 2> dim{t.cells.rows(), t.cells.cols()};
    UTL_01_SET_TABLEAU(destination, {.tableau = std::move(t.cells), .titre = t.titre, .contour = t.contour, .dim = dim});
}

void UTL_01_SET_SOMMAIRE(UTL_01_TYPE_SOMMAIRE& s, const UTL_01_SOMMAIRE_CHAMPS& c) {
    if (c.initialise) s.TAB_SOMMAIRE_INITIALISE = *c.initialise;
    if (c.taille) s.TAILLE_SOMMAIRE = *c.taille;
    if (c.profondeur) s.PROFONDEUR_SOMMAIRE = *c.profondeur;
    if (c.taille && c.profondeur) {
        s.TAB_HIERARCHIE_SOMMAIRE = {};
        s.TAB_LIB_SOMMAIRE.clear();
        s.TAB_NUMERO_SOMMAIRE = {};
    }
    if (c.hierarchie) s.TAB_HIERARCHIE_SOMMAIRE = *c.hierarchie;
    if (c.libelles) {
        s.TAB_LIB_SOMMAIRE.clear();
        for (const auto& label : *c.libelles) s.TAB_LIB_SOMMAIRE.push_back(fixed_text(label, LONGUEUR_TITRE));
    }
    if (c.numeros) {
        tableau_texte numbers(c.numeros->rows(), c.numeros->cols());
        for (int i = 1; i <= numbers.rows(); ++i)
            for (int j = 1; j <= numbers.cols(); ++j) numbers(i, j) = fixed_text((*c.numeros)(i, j), LONGUEUR_TITRE);
        s.TAB_NUMERO_SOMMAIRE = std::move(numbers);
    }
}

void UTL_01_GET_SOMMAIRE(const UTL_01_TYPE_SOMMAIRE& s, const UTL_01_SOMMAIRE_LECTURE& l) {
    if (l.taille) *l.taille = s.TAILLE_SOMMAIRE;
    if (l.profondeur) *l.profondeur = s.PROFONDEUR_SOMMAIRE;
    if (l.initialise) *l.initialise = s.TAB_SOMMAIRE_INITIALISE;
    // Positions beyond the stored arrays read as 0 or blank rather than
    // reading past them.
    if (l.hierarchie) {
        auto& out = *l.hierarchie;
        for (int i = 1; i <= out.rows(); ++i)
            for (int j = 1; j <= out.cols(); ++j)
                out(i, j) = s.TAB_HIERARCHIE_SOMMAIRE.contains(i, j) ? s.TAB_HIERARCHIE_SOMMAIRE(i, j) : 0;
    }
    if (l.libelles) {
        auto& out = *l.libelles;
        for (std::size_t k = 0; k < out.size(); ++k)
            out[k] = k < s.TAB_LIB_SOMMAIRE.size() ? s.TAB_LIB_SOMMAIRE[k] : std::string();
    }
    if (l.numeros) {
        auto& out = *l.numeros;
        for (int i = 1; i <= out.rows(); ++i)
            for (int j = 1; j <= out.cols(); ++j)
                out(i, j) = s.TAB_NUMERO_SOMMAIRE.contains(i, j) ? s.TAB_NUMERO_SOMMAIRE(i, j) : std::string();
    }
}

void UTL_01_INI_SOMMAIRE(UTL_01_TYPE_SOMMAIRE& s) {
    UTL_01_SET_SOMMAIRE(s, {.taille = 1,
                            .hierarchie = tableau_2d<int>(1, 1, 0),
                            .libelles = std::vector<std::string>{std::string()},
                            .profondeur = 1,
                            .numeros = tableau_texte(1, 1)});
    UTL_01_SET_SOMMAIRE(s, {.initialise = true});
}

}  // namespace kob
