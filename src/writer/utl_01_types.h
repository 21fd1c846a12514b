// Records of the writer library: the table record that every table of a
// document passes through, and the contents record in which the title writer
// keeps the headings of the document being written.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kob {

// A rows x columns array indexed from 1, as the documents number rows and
// columns. Storage is owned; copies are deep.
template <class T>
class tableau_2d {
public:
    tableau_2d() = default;
    tableau_2d(int rows, int cols, const T& value = T{})
        : rows_(rows > 0 ? rows : 0), cols_(cols > 0 ? cols : 0),
          data_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), value) {}

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool contains(int i, int j) const { return i >= 1 && i <= rows_ && j >= 1 && j <= cols_; }
    T& operator()(int i, int j) { return data_[index(i, j)]; }
    const T& operator()(int i, int j) const { return data_[index(i, j)]; }
    bool operator==(const tableau_2d&) const = default;

private:
    std::size_t index(int i, int j) const {
        return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(j - 1);
    }
    int rows_ = 0;
    int cols_ = 0;
    std::vector<T> data_;
};

using tableau_texte = tableau_2d<std::string>;

// Widths of the fixed texts of the records.
inline constexpr std::size_t LONGUEUR_CELLULE = 80;
inline constexpr std::size_t LONGUEUR_TITRE = 130;

// Table record (UTL_01_TYPE_TABLEAU). Cells are kept cut to 80 characters and
// without trailing blanks; the title likewise in 130.
struct UTL_01_TYPE_TABLEAU {
    tableau_texte TABLEAU{};
    std::string TITRE_TABLEAU{};
    int CONTOUR_TABLEAU = 0;
    std::array<int, 2> DIM_TABLEAU{0, 0};  // rows, columns
};

struct UTL_01_SET_TABLEAU_OPTIONS {
    std::optional<tableau_texte> tableau{};
    std::optional<std::string> titre{};
    std::optional<int> contour{};
    std::optional<std::array<int, 2>> dim{};
};
// Stores what is given: dimensions, title, border style, then the cells, whose
// shape becomes the dimensions.
void UTL_01_SET_TABLEAU(UTL_01_TYPE_TABLEAU& table, const UTL_01_SET_TABLEAU_OPTIONS& options);

// Reads what is asked. The cells are copied over the caller's own shape; a
// position outside the stored cells reads as blank.
void UTL_01_GET_TABLEAU(const UTL_01_TYPE_TABLEAU& table, tableau_texte* tableau = nullptr,
                        std::string* titre = nullptr, int* contour = nullptr,
                        std::array<int, 2>* dim = nullptr);

// A table read whole: the cells through a buffer of its dimensions, the
// title and the border style.
struct table_contents {
    tableau_texte cells;
    std::string titre;
    int contour = 0;
};
table_contents read_table(const UTL_01_TYPE_TABLEAU& table);

// Makes `destination` an independent copy of `source`.
void UTL_01_RECOPIER_TABLEAU(const UTL_01_TYPE_TABLEAU& source, UTL_01_TYPE_TABLEAU& destination);

// Contents record (UTL_01_TYPE_SOMMAIRE): one column of the level matrix per
// entry, -1 in the row of the entry's level and 0 elsewhere.
struct UTL_01_TYPE_SOMMAIRE {
    int TAILLE_SOMMAIRE = 0;
    int PROFONDEUR_SOMMAIRE = 0;
    tableau_2d<int> TAB_HIERARCHIE_SOMMAIRE{};
    std::vector<std::string> TAB_LIB_SOMMAIRE{};
    tableau_texte TAB_NUMERO_SOMMAIRE{};
    bool TAB_SOMMAIRE_INITIALISE = true;
};

struct UTL_01_SOMMAIRE_CHAMPS {
    std::optional<int> taille{};
    std::optional<tableau_2d<int>> hierarchie{};
    std::optional<std::vector<std::string>> libelles{};
    std::optional<int> profondeur{};
    std::optional<bool> initialise{};
    std::optional<tableau_texte> numeros{};
};
// Stores the fields given; when both sizes are given the three arrays are
// released first, so an array not given in the same call is left empty.
void UTL_01_SET_SOMMAIRE(UTL_01_TYPE_SOMMAIRE& sommaire, const UTL_01_SOMMAIRE_CHAMPS& champs);

struct UTL_01_SOMMAIRE_LECTURE {
    int* taille = nullptr;
    tableau_2d<int>* hierarchie = nullptr;
    std::vector<std::string>* libelles = nullptr;
    int* profondeur = nullptr;
    bool* initialise = nullptr;
    tableau_texte* numeros = nullptr;
};
// Copies the fields asked for; arrays are filled over their own extents.
void UTL_01_GET_SOMMAIRE(const UTL_01_TYPE_SOMMAIRE& sommaire, const UTL_01_SOMMAIRE_LECTURE& lecture);

// Empties the record: one placeholder entry at no level, flag true.
void UTL_01_INI_SOMMAIRE(UTL_01_TYPE_SOMMAIRE& sommaire);

}  // namespace kob
