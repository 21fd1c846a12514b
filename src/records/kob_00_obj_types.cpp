#include "kob_00_obj_types.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <new>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "console.h"
#include "text.h"

namespace kob {

using namespace kob::literals;

namespace {

// Memory for result records is not expected to run out; when it does, the
// calculation cannot go on and the operations have no error argument.
[[noreturn]] void out_of_memory() {
    console::write_line(latin1<" Mémoire insuffisante pour les résultats du calcul : arrêt du programme.">);
    console::stop_program(1);
}

// Runs one operation; no exception leaves the module.
template <class Operation>
void within_module(Operation&& operation) noexcept {
    try {
        std::forward<Operation>(operation)();
    } catch (const std::bad_alloc&) {
        out_of_memory();
    } catch (const std::length_error&) {
        out_of_memory();
    }
}

template <class T>
void set_value(T& field, const std::optional<T>& value) {
    if (value) field = *value;
}

template <class T>
void get_value(T* receiver, const T& field) {
    if (receiver) *receiver = field;
}

// A fixed-width text field: the first `width` characters, blank-padded.
// Written in place, so that a field keeps its memory (records are packed at
// every trial of an optimisation); assign copes with a value within the field.
void set_text(std::string& field, const std::optional<std::string_view>& value, std::size_t width) {
    if (!value) return;
    field.assign(cut(*value, width));
    field.resize(width, ' ');
}

// The field goes into the first `width` characters of the receiver; a
// receiver shorter than that is lengthened so that nothing is lost.
void get_text(std::string* receiver, const std::string& field, std::size_t width) {
    if (!receiver) return;
    if (receiver->size() < width) receiver->resize(width, ' ');
    receiver->replace(0, width, pad(field, width));
}

// Number of records of a rows x columns array; an extent that cannot be held
// counts as memory running out.
std::size_t area(std::size_t rows, std::size_t columns) {
    if (columns != 0 && rows > std::numeric_limits<std::size_t>::max() / columns)
        throw std::length_error("records array too large");
    return rows * columns;
}

// Replaces a component by a copy of the argument. The new records are built
// before the old ones go, so an argument over the component itself is safe.
// Whether a record given lies in the component's own storage: such an
// argument is copied out before the component is rewritten.
template <class T>
bool within(const T* first, std::size_t n, const T& record) {
    const std::less<const T*> before;
    return n != 0 && !before(&record, first) && before(&record, first + n);
}

// COPY writes every field of the stored record: the component's records are
// rewritten in place.
template <class T, class Copy>
void store(one_based_array<T>& component, const strided_span<const T>& argument, Copy copy) {
    for (std::size_t p = 0; p < argument.size(); ++p) {
        if (within(component.data(), component.size(), argument[p])) {
            std::vector<T> records(argument.size());
            for (std::size_t q = 0; q < argument.size(); ++q) copy(records[q], argument[q]);
            component = one_based_array<T>(std::move(records));
            return;
        }
    }
    const std::span<T> records = component.overwrite(argument.size());
    for (std::size_t p = 0; p < argument.size(); ++p) copy(records[p], argument[p]);
}

template <class T, class Copy>
void store(one_based_matrix<T>& component, const record_matrix_view<const T>& argument, Copy copy) {
    const std::size_t n = area(argument.rows(), argument.columns());
    for (std::size_t r = 0; r < argument.rows(); ++r) {
        for (std::size_t c = 0; c < argument.columns(); ++c) {
            if (within(component.data(), component.area(), argument(r, c))) {
                std::vector<T> records(n);
                std::size_t p = 0;
                for (std::size_t i = 0; i < argument.rows(); ++i)
                    for (std::size_t j = 0; j < argument.columns(); ++j) copy(records[p++], argument(i, j));
                component = one_based_matrix<T>(argument.rows(), argument.columns(), std::move(records));
                return;
            }
        }
    }
    const std::span<T> records = component.overwrite(argument.rows(), argument.columns(), n);
    std::size_t p = 0;
    for (std::size_t r = 0; r < argument.rows(); ++r)
        for (std::size_t c = 0; c < argument.columns(); ++c) copy(records[p++], argument(r, c));
}

// Copied from one default record: the outputs' texts keep their storage.
template <class T>
void reset(const strided_span<T>& output) {
    static const T defaut{};
    for (std::size_t p = 0; p < output.size(); ++p) output[p] = defaut;
}

template <class T>
void reset(const record_matrix_view<T>& output) {
    static const T defaut{};
    for (std::size_t r = 0; r < output.rows(); ++r)
        for (std::size_t c = 0; c < output.columns(); ++c) output(r, c) = defaut;
}

// Copies the component into the output up to the smaller extent in each index.
template <class T, class Copy>
void read(const one_based_array<T>& component, const strided_span<T>& output, Copy copy) {
    const std::size_t n = std::min(component.size(), output.size());
    for (std::size_t i = 1; i <= n; ++i) copy(output[i - 1], component(i));
}

template <class T, class Copy>
void read(const one_based_matrix<T>& component, const record_matrix_view<T>& output, Copy copy) {
    const std::size_t rows = std::min(component.rows(), output.rows());
    const std::size_t columns = std::min(component.columns(), output.columns());
    for (std::size_t i = 1; i <= rows; ++i)
        for (std::size_t j = 1; j <= columns; ++j) copy(output(i - 1, j - 1), component(i, j));
}

// One component of a container with its argument in the set and get options.
template <class Resu, class Component, class SetOptions, class SetArg, class GetOptions, class GetArg>
struct slot {
    Component Resu::*component;
    SetArg SetOptions::*input;
    GetArg GetOptions::*output;
};

// Reading runs in three passes: every output reset, the counts, the copies.
template <class Slots, class GetOptions>
void reset_outputs(const Slots& slots, const GetOptions& options) {
    for (const auto& s : slots)
        if (const auto& output = options.*(s.output)) reset(*output);
}

// A double field of a record with its two optional arguments.
template <class Record, class SetOptions, class GetOptions>
struct real_field {
    double Record::*field;
    std::optional<double> SetOptions::*input;
    double* GetOptions::*output;
};

template <class Fields, class Record, class SetOptions>
void set_reals(const Fields& fields, Record& record, const SetOptions& options) {
    for (const auto& f : fields) set_value(record.*(f.field), options.*(f.input));
}

template <class Fields, class Record, class GetOptions>
void get_reals(const Fields& fields, const Record& record, const GetOptions& options) {
    for (const auto& f : fields) get_value(options.*(f.output), record.*(f.field));
}

// ---------------------------------------------------------------- file names

using FIC = KOB_00_TYPE_FICHIERS;
using FIC_SET = KOB_00_OBJ_SET_FICHIERS_OPTIONS;
using FIC_GET = KOB_00_OBJ_GET_FICHIERS_OPTIONS;

struct name_field {
    std::string FIC::*field;
    std::optional<std::string_view> FIC_SET::*input;
    std::string* FIC_GET::*output;
};

constexpr name_field name_fields[] = {
    {&FIC::FIC_DONNEES, &FIC_SET::OPT_FIC_DONNEES, &FIC_GET::OPT_FIC_DONNEES},
    {&FIC::FIC_ERR_TXT, &FIC_SET::OPT_FIC_ERR_TXT, &FIC_GET::OPT_FIC_ERR_TXT},
    {&FIC::FIC_RAP_TXT, &FIC_SET::OPT_FIC_RAP_TXT, &FIC_GET::OPT_FIC_RAP_TXT},
    {&FIC::FIC_NDC_TXT, &FIC_SET::OPT_FIC_NDC_TXT, &FIC_GET::OPT_FIC_NDC_TXT},
    {&FIC::FIC_NDC_EFFORTS_TXT, &FIC_SET::OPT_FIC_NDC_EFFORTS_TXT, &FIC_GET::OPT_FIC_NDC_EFFORTS_TXT},
    {&FIC::FIC_NDC_CRITERES_TXT, &FIC_SET::OPT_FIC_NDC_CRITERES_TXT, &FIC_GET::OPT_FIC_NDC_CRITERES_TXT},
    {&FIC::FIC_NDC_SECTIONS_TXT, &FIC_SET::OPT_FIC_NDC_SECTIONS_TXT, &FIC_GET::OPT_FIC_NDC_SECTIONS_TXT},
    {&FIC::FIC_NDC_ACIERS_TXT, &FIC_SET::OPT_FIC_NDC_ACIERS_TXT, &FIC_GET::OPT_FIC_NDC_ACIERS_TXT},
    {&FIC::FIC_ERR_HTML, &FIC_SET::OPT_FIC_ERR_HTML, &FIC_GET::OPT_FIC_ERR_HTML},
    {&FIC::FIC_RAP_HTML, &FIC_SET::OPT_FIC_RAP_HTML, &FIC_GET::OPT_FIC_RAP_HTML},
    {&FIC::FIC_NDC_HTML, &FIC_SET::OPT_FIC_NDC_HTML, &FIC_GET::OPT_FIC_NDC_HTML},
    {&FIC::FIC_NDC_EFFORTS_HTML, &FIC_SET::OPT_FIC_NDC_EFFORTS_HTML, &FIC_GET::OPT_FIC_NDC_EFFORTS_HTML},
    {&FIC::FIC_NDC_CRITERES_HTML, &FIC_SET::OPT_FIC_NDC_CRITERES_HTML, &FIC_GET::OPT_FIC_NDC_CRITERES_HTML},
    {&FIC::FIC_NDC_SECTIONS_HTML, &FIC_SET::OPT_FIC_NDC_SECTIONS_HTML, &FIC_GET::OPT_FIC_NDC_SECTIONS_HTML},
    {&FIC::FIC_NDC_ACIERS_HTML, &FIC_SET::OPT_FIC_NDC_ACIERS_HTML, &FIC_GET::OPT_FIC_NDC_ACIERS_HTML},
};

// ---------------------------------------------------------------- forces

using EFF = KOB_00_TYPE_EFFORT;
using EFF_SET = KOB_00_OBJ_SET_EFFORT_OPTIONS;
using EFF_GET = KOB_00_OBJ_GET_EFFORT_OPTIONS;

constexpr real_field<EFF, EFF_SET, EFF_GET> effort_reals[] = {
    {&EFF::H, &EFF_SET::OPT_H, &EFF_GET::OPT_H},
    {&EFF::V, &EFF_SET::OPT_V, &EFF_GET::OPT_V},
    {&EFF::M, &EFF_SET::OPT_M, &EFF_GET::OPT_M},
    {&EFF::M_O, &EFF_SET::OPT_M_O, &EFF_GET::OPT_M_O},
};

// Record into a container: all seven fields through the set operation.
void store_effort(EFF& stored, const EFF& given) {
    KOB_00_OBJ_SET_EFFORT(stored, {.OPT_H = given.H,
                                   .OPT_V = given.V,
                                   .OPT_M = given.M,
                                   .OPT_M_O = given.M_O,
                                   .OPT_TITRE = given.TITRE,
                                   .OPT_NUMERO = given.NUMERO,
                                   .OPT_TYPE = given.TYPE});
}

// Record out of a container: all seven fields through the get operation.
void read_effort(EFF& output, const EFF& stored) {
    KOB_00_OBJ_GET_EFFORT(stored, {.OPT_H = &output.H,
                                   .OPT_V = &output.V,
                                   .OPT_M = &output.M,
                                   .OPT_M_O = &output.M_O,
                                   .OPT_TITRE = &output.TITRE,
                                   .OPT_NUMERO = &output.NUMERO,
                                   .OPT_TYPE = &output.TYPE});
}

using RE = KOB_00_TYPE_RESU_EFFORT;
using RE_SET = KOB_00_OBJ_SET_RESU_EFFORT_OPTIONS;
using RE_GET = KOB_00_OBJ_GET_RESU_EFFORT_OPTIONS;
using effort_array_slot = slot<RE, one_based_array<EFF>, RE_SET, array_arg<const EFF>, RE_GET, array_arg<EFF>>;
using effort_matrix_slot = slot<RE, one_based_matrix<EFF>, RE_SET, matrix_arg<const EFF>, RE_GET, matrix_arg<EFF>>;

constexpr effort_array_slot effort_arrays[] = {
    {&RE::POUSSEE_SOL_AMONT, &RE_SET::OPT_POUSSEE_SOL_AMONT, &RE_GET::OPT_POUSSEE_SOL_AMONT},
    {&RE::POUSSEE_SOL_AVAL, &RE_SET::OPT_POUSSEE_SOL_AVAL, &RE_GET::OPT_POUSSEE_SOL_AVAL},
    {&RE::POUSSEE_EAU_AMONT, &RE_SET::OPT_POUSSEE_EAU_AMONT, &RE_GET::OPT_POUSSEE_EAU_AMONT},
    {&RE::POUSSEE_EAU_AVAL, &RE_SET::OPT_POUSSEE_EAU_AVAL, &RE_GET::OPT_POUSSEE_EAU_AVAL},
    {&RE::POUSSEE_EAU_SEMELLE, &RE_SET::OPT_POUSSEE_EAU_SEMELLE, &RE_GET::OPT_POUSSEE_EAU_SEMELLE},
    {&RE::POIDS_SOL_TERRES_AMONT, &RE_SET::OPT_POIDS_SOL_TERRES_AMONT, &RE_GET::OPT_POIDS_SOL_TERRES_AMONT},
    {&RE::POIDS_SOL_TERRES_AVAL, &RE_SET::OPT_POIDS_SOL_TERRES_AVAL, &RE_GET::OPT_POIDS_SOL_TERRES_AVAL},
    {&RE::POIDS_SOL_EAU_AMONT, &RE_SET::OPT_POIDS_SOL_EAU_AMONT, &RE_GET::OPT_POIDS_SOL_EAU_AMONT},
    {&RE::POIDS_SOL_EAU_AVAL, &RE_SET::OPT_POIDS_SOL_EAU_AVAL, &RE_GET::OPT_POIDS_SOL_EAU_AVAL},
    {&RE::POIDS_KOB, &RE_SET::OPT_POIDS_KOB, &RE_GET::OPT_POIDS_KOB},
    {&RE::ACTION_CHARGE_AVAL, &RE_SET::OPT_ACTION_CHARGE_AVAL, &RE_GET::OPT_ACTION_CHARGE_AVAL},
    {&RE::SOLLICITATIONS, &RE_SET::OPT_SOLLICITATIONS, &RE_GET::OPT_SOLLICITATIONS},
};

constexpr effort_matrix_slot effort_matrices[] = {
    {&RE::ACTION_CHGMT_REMBLAI_AMONT, &RE_SET::OPT_ACTION_CHGMT_REMBLAI_AMONT,
     &RE_GET::OPT_ACTION_CHGMT_REMBLAI_AMONT},
    {&RE::ACTION_CHGMT_TETE_VOILE, &RE_SET::OPT_ACTION_CHGMT_TETE_VOILE, &RE_GET::OPT_ACTION_CHGMT_TETE_VOILE},
};

// ---------------------------------------------------------------- criteria

using CRI = KOB_00_TYPE_CRITERE;
using CRI_SET = KOB_00_OBJ_SET_CRITERE_OPTIONS;
using CRI_GET = KOB_00_OBJ_GET_CRITERE_OPTIONS;

constexpr real_field<CRI, CRI_SET, CRI_GET> critere_reals[] = {
    {&CRI::CALCUL, &CRI_SET::OPT_CALCUL, &CRI_GET::OPT_CALCUL},
    {&CRI::ADMIS, &CRI_SET::OPT_ADMIS, &CRI_GET::OPT_ADMIS},
    {&CRI::CAPACITE_PORTANTE, &CRI_SET::OPT_CAPACITE_PORTANTE, &CRI_GET::OPT_CAPACITE_PORTANTE},
    {&CRI::F_BARRE, &CRI_SET::OPT_F_BARRE, &CRI_GET::OPT_F_BARRE},
    {&CRI::N_BARRE, &CRI_SET::OPT_N_BARRE, &CRI_GET::OPT_N_BARRE},
    {&CRI::V_BARRE, &CRI_SET::OPT_V_BARRE, &CRI_GET::OPT_V_BARRE},
    {&CRI::M_BARRE, &CRI_SET::OPT_M_BARRE, &CRI_GET::OPT_M_BARRE},
    {&CRI::GAUCHE, &CRI_SET::OPT_GAUCHE, &CRI_GET::OPT_GAUCHE},
    {&CRI::DROITE, &CRI_SET::OPT_DROITE, &CRI_GET::OPT_DROITE},
};

// Fields 1 to 6 into a container; the seismic bearing component also takes
// the seven Annex F values.
void store_critere(CRI& stored, const CRI& given, bool annex_f) {
    CRI_SET options{.OPT_CALCUL = given.CALCUL,
                    .OPT_ADMIS = given.ADMIS,
                    .OPT_VALIDE = given.VALIDE,
                    .OPT_TITRE = given.TITRE,
                    .OPT_NUMERO = given.NUMERO,
                    .OPT_TYPE = given.TYPE};
    // Outside the seismic bearing check the seven fields keep the default
    // record's values, whatever the record rewritten held.
    static const CRI defaut{};
    const CRI& a = annex_f ? given : defaut;
    options.OPT_CAPACITE_PORTANTE = a.CAPACITE_PORTANTE;
    options.OPT_F_BARRE = a.F_BARRE;
    options.OPT_N_BARRE = a.N_BARRE;
    options.OPT_V_BARRE = a.V_BARRE;
    options.OPT_M_BARRE = a.M_BARRE;
    options.OPT_GAUCHE = a.GAUCHE;
    options.OPT_DROITE = a.DROITE;
    KOB_00_OBJ_SET_CRITERE(stored, options);
}

void read_critere(CRI& output, const CRI& stored, bool annex_f) {
    CRI_GET options{.OPT_CALCUL = &output.CALCUL,
                    .OPT_ADMIS = &output.ADMIS,
                    .OPT_VALIDE = &output.VALIDE,
                    .OPT_TITRE = &output.TITRE,
                    .OPT_NUMERO = &output.NUMERO,
                    .OPT_TYPE = &output.TYPE};
    if (annex_f) {
        options.OPT_CAPACITE_PORTANTE = &output.CAPACITE_PORTANTE;
        options.OPT_F_BARRE = &output.F_BARRE;
        options.OPT_N_BARRE = &output.N_BARRE;
        options.OPT_V_BARRE = &output.V_BARRE;
        options.OPT_M_BARRE = &output.M_BARRE;
        options.OPT_GAUCHE = &output.GAUCHE;
        options.OPT_DROITE = &output.DROITE;
    }
    KOB_00_OBJ_GET_CRITERE(stored, options);
}

using RC = KOB_00_TYPE_RESU_CRITERE;
using RC_SET = KOB_00_OBJ_SET_RESU_CRITERE_OPTIONS;
using RC_GET = KOB_00_OBJ_GET_RESU_CRITERE_OPTIONS;

struct critere_slot : slot<RC, one_based_array<CRI>, RC_SET, array_arg<const CRI>, RC_GET, array_arg<CRI>> {
    bool annex_f;
};

// In argument order.
constexpr critere_slot critere_arrays[] = {
    {{&RC::GLISSEMENT_ELU, &RC_SET::OPT_GLISSEMENT_ELU, &RC_GET::OPT_GLISSEMENT_ELU}, false},
    {{&RC::POINCONNEMENT_ELS, &RC_SET::OPT_POINCONNEMENT_ELS, &RC_GET::OPT_POINCONNEMENT_ELS}, false},
    {{&RC::POINCONNEMENT_ELU, &RC_SET::OPT_POINCONNEMENT_ELU, &RC_GET::OPT_POINCONNEMENT_ELU}, false},
    {{&RC::RENVERSEMENT_ELS, &RC_SET::OPT_RENVERSEMENT_ELS, &RC_GET::OPT_RENVERSEMENT_ELS}, false},
    {{&RC::RENVERSEMENT_ELU, &RC_SET::OPT_RENVERSEMENT_ELU, &RC_GET::OPT_RENVERSEMENT_ELU}, false},
    {{&RC::POINCONNEMENT_ELU_SEISME, &RC_SET::OPT_POINCONNEMENT_ELU_SEISME, &RC_GET::OPT_POINCONNEMENT_ELU_SEISME},
     true},
};

// ---------------------------------------------------------------- sections

using SEC = KOB_00_TYPE_SECTION;
using SEC_SET = KOB_00_OBJ_SET_SECTION_OPTIONS;
using SEC_GET = KOB_00_OBJ_GET_SECTION_OPTIONS;

constexpr real_field<SEC, SEC_SET, SEC_GET> section_reals[] = {
    {&SEC::EFFORT_M, &SEC_SET::OPT_EFFORT_M, &SEC_GET::OPT_EFFORT_M},
    {&SEC::EFFORT_N, &SEC_SET::OPT_EFFORT_N, &SEC_GET::OPT_EFFORT_N},
    {&SEC::EFFORT_T, &SEC_SET::OPT_EFFORT_T, &SEC_GET::OPT_EFFORT_T},
    {&SEC::EFFORT_CALCUL_N, &SEC_SET::OPT_EFFORT_CALCUL_N, &SEC_GET::OPT_EFFORT_CALCUL_N},
    {&SEC::EFFORT_CALCUL_M, &SEC_SET::OPT_EFFORT_CALCUL_M, &SEC_GET::OPT_EFFORT_CALCUL_M},
    {&SEC::COTE_SECTION, &SEC_SET::OPT_COTE_SECTION, &SEC_GET::OPT_COTE_SECTION},
    {&SEC::EPAISSEUR_SECTION, &SEC_SET::OPT_EPAISSEUR_SECTION, &SEC_GET::OPT_EPAISSEUR_SECTION},
    {&SEC::LARGEUR_SECTION, &SEC_SET::OPT_LARGEUR_SECTION, &SEC_GET::OPT_LARGEUR_SECTION},
    {&SEC::NB_HA_AMONT_SUP, &SEC_SET::OPT_NB_HA_AMONT_SUP, &SEC_GET::OPT_NB_HA_AMONT_SUP},
    {&SEC::NB_HA_AVAL_INF, &SEC_SET::OPT_NB_HA_AVAL_INF, &SEC_GET::OPT_NB_HA_AVAL_INF},
    {&SEC::AS_AMONT_SUP, &SEC_SET::OPT_AS_AMONT_SUP, &SEC_GET::OPT_AS_AMONT_SUP},
    {&SEC::AS_AVAL_INF, &SEC_SET::OPT_AS_AVAL_INF, &SEC_GET::OPT_AS_AVAL_INF},
    {&SEC::AS_CALCUL_AMONT_SUP, &SEC_SET::OPT_AS_CALCUL_AMONT_SUP, &SEC_GET::OPT_AS_CALCUL_AMONT_SUP},
    {&SEC::AS_CALCUL_AVAL_INF, &SEC_SET::OPT_AS_CALCUL_AVAL_INF, &SEC_GET::OPT_AS_CALCUL_AVAL_INF},
    {&SEC::RESERVE, &SEC_SET::OPT_RESERVE, &SEC_GET::OPT_RESERVE},
    {&SEC::AS_MIN_ESPACEMENT, &SEC_SET::OPT_AS_MIN_ESPACEMENT, &SEC_GET::OPT_AS_MIN_ESPACEMENT},
    {&SEC::AS_MIN_PLANCHER, &SEC_SET::OPT_AS_MIN_PLANCHER, &SEC_GET::OPT_AS_MIN_PLANCHER},
    {&SEC::AS_MIN_PEAU, &SEC_SET::OPT_AS_MIN_PEAU, &SEC_GET::OPT_AS_MIN_PEAU},
    {&SEC::SIGMA_BETON_AVAL_SUP, &SEC_SET::OPT_SIGMA_BETON_AVAL_SUP, &SEC_GET::OPT_SIGMA_BETON_AVAL_SUP},
    {&SEC::SIGMA_BETON_AMONT_INF, &SEC_SET::OPT_SIGMA_BETON_AMONT_INF, &SEC_GET::OPT_SIGMA_BETON_AMONT_INF},
    {&SEC::SIGMA_ACIER_AVAL_SUP, &SEC_SET::OPT_SIGMA_ACIER_AVAL_SUP, &SEC_GET::OPT_SIGMA_ACIER_AVAL_SUP},
    {&SEC::SIGMA_ACIER_AMONT_INF, &SEC_SET::OPT_SIGMA_ACIER_AMONT_INF, &SEC_GET::OPT_SIGMA_ACIER_AMONT_INF},
};

// Every field into a container, RESERVE, the remark and the flag included.
void store_section(SEC& stored, const SEC& given) {
    SEC_SET options{.OPT_TITRE = given.TITRE,
                    .OPT_COMMENTAIRE = given.COMMENTAIRE,
                    .OPT_NUMERO = given.NUMERO,
                    .OPT_TYPE = given.TYPE,
                    .OPT_NON_FERRAILLABLE = given.NON_FERRAILLABLE};
    for (const auto& f : section_reals) options.*(f.input) = given.*(f.field);
    KOB_00_OBJ_SET_SECTION(stored, options);
}

void read_section(SEC& output, const SEC& stored) {
    SEC_GET options{.OPT_TITRE = &output.TITRE,
                    .OPT_COMMENTAIRE = &output.COMMENTAIRE,
                    .OPT_NUMERO = &output.NUMERO,
                    .OPT_TYPE = &output.TYPE,
                    .OPT_NON_FERRAILLABLE = &output.NON_FERRAILLABLE};
    for (const auto& f : section_reals) options.*(f.output) = &(output.*(f.field));
    KOB_00_OBJ_GET_SECTION(stored, options);
}

using RS = KOB_00_TYPE_RESU_SECTION;
using RS_SET = KOB_00_OBJ_SET_RESU_SECTION_OPTIONS;
using RS_GET = KOB_00_OBJ_GET_RESU_SECTION_OPTIONS;
using section_slot = slot<RS, one_based_matrix<SEC>, RS_SET, matrix_arg<const SEC>, RS_GET, matrix_arg<SEC>>;

constexpr section_slot section_matrices[] = {
    {&RS::SECTIONS_ELS, &RS_SET::OPT_SECTIONS_ELS, &RS_GET::OPT_SECTIONS_ELS},
    {&RS::SECTIONS_ELU, &RS_SET::OPT_SECTIONS_ELU, &RS_GET::OPT_SECTIONS_ELU},
};

}  // namespace

// ---------------------------------------------------------------- file names

void KOB_00_OBJ_SET_FICHIERS(KOB_00_TYPE_FICHIERS& fichiers, const KOB_00_OBJ_SET_FICHIERS_OPTIONS& options) {
    within_module([&] {
        for (const auto& f : name_fields)
            if (const auto& name = options.*(f.input)) fichiers.*(f.field) = *name;
    });
}

void KOB_00_OBJ_GET_FICHIERS(const KOB_00_TYPE_FICHIERS& fichiers, const KOB_00_OBJ_GET_FICHIERS_OPTIONS& options) {
    within_module([&] {
        for (const auto& f : name_fields) get_value(options.*(f.output), fichiers.*(f.field));
    });
}

// ---------------------------------------------------------------- forces

void KOB_00_OBJ_SET_EFFORT(KOB_00_TYPE_EFFORT& effort, const KOB_00_OBJ_SET_EFFORT_OPTIONS& options) {
    within_module([&] {
        set_reals(effort_reals, effort, options);
        set_text(effort.TITRE, options.OPT_TITRE, largeur_titre);
        set_value(effort.NUMERO, options.OPT_NUMERO);
        set_value(effort.TYPE, options.OPT_TYPE);
    });
}

void KOB_00_OBJ_GET_EFFORT(const KOB_00_TYPE_EFFORT& effort, const KOB_00_OBJ_GET_EFFORT_OPTIONS& options) {
    within_module([&] {
        get_reals(effort_reals, effort, options);
        get_text(options.OPT_TITRE, effort.TITRE, largeur_titre);
        get_value(options.OPT_NUMERO, effort.NUMERO);
        get_value(options.OPT_TYPE, effort.TYPE);
    });
}

void KOB_00_OBJ_SET_RESU_EFFORT(KOB_00_TYPE_RESU_EFFORT& resu, const KOB_00_OBJ_SET_RESU_EFFORT_OPTIONS& options) {
    within_module([&] {
        set_value(resu.NB_COMB, options.OPT_NB_COMB);
        for (const auto& s : effort_arrays)
            if (const auto& given = options.*(s.input)) store(resu.*(s.component), *given, store_effort);
        for (const auto& s : effort_matrices)
            if (const auto& given = options.*(s.input)) store(resu.*(s.component), *given, store_effort);
    });
}

void KOB_00_OBJ_GET_RESU_EFFORT(const KOB_00_TYPE_RESU_EFFORT& resu,
                                const KOB_00_OBJ_GET_RESU_EFFORT_OPTIONS& options) {
    within_module([&] {
        reset_outputs(effort_arrays, options);
        reset_outputs(effort_matrices, options);
        get_value(options.OPT_NB_COMB, resu.NB_COMB);
        for (const auto& s : effort_arrays)
            if (const auto& output = options.*(s.output)) read(resu.*(s.component), *output, read_effort);
        for (const auto& s : effort_matrices)
            if (const auto& output = options.*(s.output)) read(resu.*(s.component), *output, read_effort);
    });
}

// ---------------------------------------------------------------- criteria

void KOB_00_OBJ_SET_CRITERE(KOB_00_TYPE_CRITERE& critere, const KOB_00_OBJ_SET_CRITERE_OPTIONS& options) {
    within_module([&] {
        set_reals(critere_reals, critere, options);
        set_value(critere.VALIDE, options.OPT_VALIDE);
        set_text(critere.TITRE, options.OPT_TITRE, largeur_titre);
        set_value(critere.NUMERO, options.OPT_NUMERO);
        set_value(critere.TYPE, options.OPT_TYPE);
    });
}

void KOB_00_OBJ_GET_CRITERE(const KOB_00_TYPE_CRITERE& critere, const KOB_00_OBJ_GET_CRITERE_OPTIONS& options) {
    within_module([&] {
        get_reals(critere_reals, critere, options);
        get_value(options.OPT_VALIDE, critere.VALIDE);
        get_text(options.OPT_TITRE, critere.TITRE, largeur_titre);
        get_value(options.OPT_NUMERO, critere.NUMERO);
        get_value(options.OPT_TYPE, critere.TYPE);
    });
}

void KOB_00_OBJ_SET_RESU_CRITERE(KOB_00_TYPE_RESU_CRITERE& resu,
                                 const KOB_00_OBJ_SET_RESU_CRITERE_OPTIONS& options) {
    within_module([&] {
        set_value(resu.NB_COMB_ELS, options.OPT_NB_COMB_ELS);
        set_value(resu.NB_COMB_ELU, options.OPT_NB_COMB_ELU);
        for (const auto& s : critere_arrays) {
            if (const auto& given = options.*(s.input)) {
                const bool annex_f = s.annex_f;
                store(resu.*(s.component), *given,
                      [annex_f](CRI& stored, const CRI& record) { store_critere(stored, record, annex_f); });
            }
        }
    });
}

void KOB_00_OBJ_GET_RESU_CRITERE(const KOB_00_TYPE_RESU_CRITERE& resu,
                                 const KOB_00_OBJ_GET_RESU_CRITERE_OPTIONS& options) {
    within_module([&] {
        reset_outputs(critere_arrays, options);
        get_value(options.OPT_NB_COMB_ELS, resu.NB_COMB_ELS);
        get_value(options.OPT_NB_COMB_ELU, resu.NB_COMB_ELU);
        for (const auto& s : critere_arrays) {
            if (const auto& output = options.*(s.output)) {
                const bool annex_f = s.annex_f;
                read(resu.*(s.component), *output,
                     [annex_f](CRI& out, const CRI& stored) { read_critere(out, stored, annex_f); });
            }
        }
    });
}

criteres_du_cas KOB_00_OBJ_LIRE_CRITERES(const KOB_00_TYPE_RESU_CRITERE& resu) {
    int n_els = 0;
    int n_elu = 0;
    KOB_00_OBJ_GET_RESU_CRITERE(resu, {.OPT_NB_COMB_ELS = &n_els, .OPT_NB_COMB_ELU = &n_elu});
    const auto els = static_cast<std::size_t>(std::max(n_els, 0));
    const auto elu = static_cast<std::size_t>(std::max(n_elu, 0));
    criteres_du_cas c{.glissement_elu = std::vector<KOB_00_TYPE_CRITERE>(elu),
                      .poinconnement_els = std::vector<KOB_00_TYPE_CRITERE>(els),
                      .poinconnement_elu = std::vector<KOB_00_TYPE_CRITERE>(elu),
                      .renversement_els = std::vector<KOB_00_TYPE_CRITERE>(els),
                      .renversement_elu = std::vector<KOB_00_TYPE_CRITERE>(elu),
                      .poinconnement_elu_seisme = std::vector<KOB_00_TYPE_CRITERE>(elu)};
    KOB_00_OBJ_GET_RESU_CRITERE(resu, {.OPT_GLISSEMENT_ELU = c.glissement_elu,
                                       .OPT_POINCONNEMENT_ELS = c.poinconnement_els,
                                       .OPT_POINCONNEMENT_ELU = c.poinconnement_elu,
                                       .OPT_RENVERSEMENT_ELS = c.renversement_els,
                                       .OPT_RENVERSEMENT_ELU = c.renversement_elu,
                                       .OPT_POINCONNEMENT_ELU_SEISME = c.poinconnement_elu_seisme});
    return c;
}

// ---------------------------------------------------------------- sections

void KOB_00_OBJ_SET_SECTION(KOB_00_TYPE_SECTION& section, const KOB_00_OBJ_SET_SECTION_OPTIONS& options) {
    within_module([&] {
        set_reals(section_reals, section, options);
        set_text(section.TITRE, options.OPT_TITRE, largeur_titre);
        set_text(section.COMMENTAIRE, options.OPT_COMMENTAIRE, largeur_commentaire);
        set_value(section.NUMERO, options.OPT_NUMERO);
        set_value(section.TYPE, options.OPT_TYPE);
        set_value(section.NON_FERRAILLABLE, options.OPT_NON_FERRAILLABLE);
    });
}

void KOB_00_OBJ_GET_SECTION(const KOB_00_TYPE_SECTION& section, const KOB_00_OBJ_GET_SECTION_OPTIONS& options) {
    within_module([&] {
        get_reals(section_reals, section, options);
        get_text(options.OPT_TITRE, section.TITRE, largeur_titre);
        get_text(options.OPT_COMMENTAIRE, section.COMMENTAIRE, largeur_commentaire);
        get_value(options.OPT_NUMERO, section.NUMERO);
        get_value(options.OPT_TYPE, section.TYPE);
        get_value(options.OPT_NON_FERRAILLABLE, section.NON_FERRAILLABLE);
    });
}

void KOB_00_OBJ_SET_RESU_SECTION(KOB_00_TYPE_RESU_SECTION& resu,
                                 const KOB_00_OBJ_SET_RESU_SECTION_OPTIONS& options) {
    within_module([&] {
        set_value(resu.NB_SECTIONS, options.OPT_NB_SECTIONS);
        set_value(resu.NB_COMB_ELS, options.OPT_NB_COMB_ELS);
        set_value(resu.NB_COMB_ELU, options.OPT_NB_COMB_ELU);
        for (const auto& s : section_matrices)
            if (const auto& given = options.*(s.input)) store(resu.*(s.component), *given, store_section);
    });
}

void KOB_00_OBJ_GET_RESU_SECTION(const KOB_00_TYPE_RESU_SECTION& resu,
                                 const KOB_00_OBJ_GET_RESU_SECTION_OPTIONS& options) {
    within_module([&] {
        reset_outputs(section_matrices, options);
        get_value(options.OPT_NB_SECTIONS, resu.NB_SECTIONS);
        get_value(options.OPT_NB_COMB_ELS, resu.NB_COMB_ELS);
        get_value(options.OPT_NB_COMB_ELU, resu.NB_COMB_ELU);
        for (const auto& s : section_matrices)
            if (const auto& output = options.*(s.output)) read(resu.*(s.component), *output, read_section);
    });
}

}  // namespace kob
