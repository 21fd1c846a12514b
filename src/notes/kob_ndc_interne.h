// Private pieces of the notes module, shared by its files and its tests.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format_codes.h"
#include "kob_00_obj_types.h"
#include "kob_ndc_ecrire.h"
#include "utl_01_types.h"

namespace kob::ndc {

// Failure to obtain storage for the copies of a record.
inline constexpr int err_allocation = 1003020;
inline constexpr int err_nombre_incorrect = 1004030;  // a number of a note is not finite

inline bool is_seismic(int cas) { return cas == cas_seisme_ascendant || cas == cas_seisme_descendant; }

// The SLS or the ULS form of a text.
inline std::string_view pick(bool elu, std::string_view els_text, std::string_view elu_text) {
    return elu ? elu_text : els_text;
}

// Width of the work text into which a formatted line is composed.
inline constexpr std::size_t longueur_ligne = 400;

// The translation of a French text, trailing blanks removed (T_ gives it so).
std::string tr(std::string_view francais);

// A line composed with a format code into the 400-character work text, kept
// without its trailing blanks. A code that cannot render the items is a
// programming error: the program stops with a message.
std::string compose_line(std::string_view code, const std::vector<format_item>& items);

// The table records that the builders hand to the writer, with the repeat
// count to write them with.
struct built_table {
    UTL_01_TYPE_TABLEAU table;
    int repetees = 0;
    // The HTML form where it differs from the text one (cells kept whole).
    std::optional<UTL_01_TYPE_TABLEAU> html{};
};
built_table build_force_table(strided_span<const KOB_00_TYPE_EFFORT> effort, std::optional<std::string_view> titre);
built_table build_criterion_table(strided_span<const KOB_00_TYPE_CRITERE> critere,
                                  std::optional<std::string_view> titre, std::optional<int> kind);
built_table build_values_table(strided_span<const KOB_00_TYPE_CRITERE> critere, std::optional<std::string_view> titre);
built_table build_section_table(strided_span<const KOB_00_TYPE_SECTION> section,
                                std::optional<std::string_view> titre);
built_table build_combination_table(strided_span<const KOB_00_TYPE_SECTION> section,
                                    std::optional<std::string_view> titre);

// The comments of a section are those of SECTIONS, then those of OTHERS
// not already shown, one per fact.
built_table build_bar_table(record_matrix_view<const KOB_00_TYPE_SECTION> sections,
                            std::optional<std::string_view> titre,
                            std::initializer_list<record_matrix_view<const KOB_00_TYPE_SECTION>> others = {});
built_table build_sls_stress_table(record_matrix_view<const KOB_00_TYPE_SECTION> sections,
                                   std::optional<std::string_view> titre);
built_table build_minimum_steel_table(strided_span<const KOB_00_TYPE_SECTION> section,
                                      std::optional<std::string_view> titre);
built_table build_design_force_table(strided_span<const KOB_00_TYPE_SECTION> section_els,
                                     strided_span<const KOB_00_TYPE_SECTION> section_elu,
                                     std::optional<std::string_view> titre);
built_table build_unreinforceable_table(record_matrix_view<const KOB_00_TYPE_SECTION> sections_els,
                                       record_matrix_view<const KOB_00_TYPE_SECTION> sections_elu,
                                       std::optional<std::string_view> titre);

// Whether bending alone dropped the compression of some record: the steel
// was then designed without it, the concrete checked with it.
bool compression_dropped(record_matrix_view<const KOB_00_TYPE_SECTION> sections_els,
                         record_matrix_view<const KOB_00_TYPE_SECTION> sections_elu);

// The record of section `i` (from 1) marked NON_FERRAILLABLE, SLS records
// first; none when the section was reinforced.
const KOB_00_TYPE_SECTION* unreinforceable_record(record_matrix_view<const KOB_00_TYPE_SECTION> sections_els,
                                                  record_matrix_view<const KOB_00_TYPE_SECTION> sections_elu,
                                                  int i);

// A stress cell of the SLS stress table after one more record of its type:
// the value of larger magnitude, the cell kept on a tie (so the first value
// met wins); a zero cell shows as positive.
double largest_stress(double cell, double value);

// One limit state's copy of the section results: rows the combinations,
// columns the sections, row after row.
struct section_copy {
    int ncomb = 0;
    int nsections = 0;
    std::vector<KOB_00_TYPE_SECTION> records;

    // The records of section `i` (from 1) under every combination.
    strided_span<const KOB_00_TYPE_SECTION> section(int i) const {
        if (ncomb == 0) return {};
        return {records.data() + (i - 1), static_cast<std::size_t>(ncomb), nsections};
    }
    // The records of every section under combination `j` (from 1).
    strided_span<const KOB_00_TYPE_SECTION> combination(int j) const {
        if (nsections == 0) return {};
        return {records.data() + static_cast<std::ptrdiff_t>(j - 1) * nsections, static_cast<std::size_t>(nsections)};
    }
    record_matrix_view<const KOB_00_TYPE_SECTION> all() const {
        return {records.data(), static_cast<std::size_t>(ncomb), static_cast<std::size_t>(nsections)};
    }
};

// The SLS and ULS copies of a case's section results, every count below 0
// taken as 0. Throws std::bad_alloc when the copies cannot be made.
struct section_copies {
    section_copy els;
    section_copy elu;
};
section_copies copy_sections(const KOB_00_TYPE_RESU_SECTION& resu);

// The heading of a calculation section named by its rank: "Section", the
// rank in 2 characters, ":".
std::string numbered_section_heading(int rang);

// Fields that grow to fit. A number never prints as asterisks in a note:
// a fixed-point field "(Fw.d)" keeps its decimals and takes the narrowest
// width from w up that holds the value; past the widest fixed field a
// column goes to an exponent form. The descriptors come without brackets,
// to be spliced into a line's code ("F9.3", "I2").
std::string fixed_descriptor(double valeur, int largeur, int decimales);
std::string integer_descriptor(int valeur, int largeur);
// The cells of a block of values written with the code "(Fw.d)": each column
// in the field that holds its widest value.
tableau_texte value_cells_of(const tableau_2d<double>& values, std::string_view code);

// The format code of the values of a criterion table: "(f10.2)" when the
// largest absolute value is 10 or more, else "(f10.6)"; a NaN never counts.
std::string criterion_format(const tableau_2d<double>& values);

// The static part of the seismic earth thrust (horizontal force, vertical
// force, moment about A) of the last seismic calculation, as the stability
// calculation's thrust store keeps it; zero before any.
struct poussee_permanente {
    double h = 0.0;
    double v = 0.0;
    double m = 0.0;
};
poussee_permanente permanent_component();

// One partial note: what the driver needs to write it around its chapter.
struct note_spec {
    int numero_module = 0;
    std::string_view titre;    // French title of the note
    int unite_txt = 0;
    int unite_html = 0;
    std::string_view console;  // French console line
    // A failing chapter still gets its note finalised and closed (no console
    // line then).
    bool finalise_on_error = false;
};
using chapter_writer = std::function<void(int& ierr)>;

// Initialises the writer on the note's units, writes the header, runs the
// chapter and, when it returns 0, finalises the HTML document, closes both
// files and writes the console line. A chapter code is returned in IERR with
// the note left as it stands, unless the note asks to be finalised anyway.
void write_note(const note_spec& note, std::string_view nom_base, const chapter_writer& chapter, int& ierr);

}  // namespace kob::ndc
