// Result records and the file-name record of a design case.
//
// A calculation hands its forces, criteria and sections to the calculation
// notes through these records and containers; the principal driver hands the
// fifteen file names of a design case to the notes. Records are reached through
// their set and get operations, which copy: nothing is shared between a
// container and its callers.
//
// Optional arguments: scalars and texts to store are std::optional members of
// an options struct; receivers are pointers (nullptr = absent); arrays are
// views over the caller's records (strided_span for one index, record_matrix_view for
// two), present when the std::optional holds one, also when it is empty.
//
// None of the operations reports an error. Running out of memory while a
// component is sized stops the program with a message on the console.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record_arrays.h"

namespace kob {

// Width of the combination title and of the reinforcement remark. The
// remark of a section that cannot be reinforced is also its reason in the
// end-of-case lines: it holds the longest reason with its figures and its
// way out, in either language.
inline constexpr std::size_t largeur_titre = 100;
inline constexpr std::size_t largeur_commentaire = 160;

// An optional array argument: present when it holds a view, also an empty one.
template <class T>
using array_arg = std::optional<strided_span<T>>;
template <class T>
using matrix_arg = std::optional<record_matrix_view<T>>;

// ---------------------------------------------------------------- file names

// The fifteen file names of a design case. Names are kept whole, not cut.
struct KOB_00_TYPE_FICHIERS {
    std::string FIC_DONNEES{};
    std::string FIC_ERR_TXT{};
    std::string FIC_RAP_TXT{};
    std::string FIC_NDC_TXT{};
    std::string FIC_NDC_EFFORTS_TXT{};
    std::string FIC_NDC_CRITERES_TXT{};
    std::string FIC_NDC_SECTIONS_TXT{};
    std::string FIC_NDC_ACIERS_TXT{};
    std::string FIC_ERR_HTML{};
    std::string FIC_RAP_HTML{};
    std::string FIC_NDC_HTML{};
    std::string FIC_NDC_EFFORTS_HTML{};
    std::string FIC_NDC_CRITERES_HTML{};
    std::string FIC_NDC_SECTIONS_HTML{};
    std::string FIC_NDC_ACIERS_HTML{};
};

struct KOB_00_OBJ_SET_FICHIERS_OPTIONS {
    std::optional<std::string_view> OPT_FIC_DONNEES{};
    std::optional<std::string_view> OPT_FIC_ERR_TXT{};
    std::optional<std::string_view> OPT_FIC_RAP_TXT{};
    std::optional<std::string_view> OPT_FIC_NDC_TXT{};
    std::optional<std::string_view> OPT_FIC_NDC_EFFORTS_TXT{};
    std::optional<std::string_view> OPT_FIC_NDC_CRITERES_TXT{};
    std::optional<std::string_view> OPT_FIC_NDC_SECTIONS_TXT{};
    std::optional<std::string_view> OPT_FIC_NDC_ACIERS_TXT{};
    std::optional<std::string_view> OPT_FIC_ERR_HTML{};
    std::optional<std::string_view> OPT_FIC_RAP_HTML{};
    std::optional<std::string_view> OPT_FIC_NDC_HTML{};
    std::optional<std::string_view> OPT_FIC_NDC_EFFORTS_HTML{};
    std::optional<std::string_view> OPT_FIC_NDC_CRITERES_HTML{};
    std::optional<std::string_view> OPT_FIC_NDC_SECTIONS_HTML{};
    std::optional<std::string_view> OPT_FIC_NDC_ACIERS_HTML{};
};

struct KOB_00_OBJ_GET_FICHIERS_OPTIONS {
    std::string* OPT_FIC_DONNEES = nullptr;
    std::string* OPT_FIC_ERR_TXT = nullptr;
    std::string* OPT_FIC_RAP_TXT = nullptr;
    std::string* OPT_FIC_NDC_TXT = nullptr;
    std::string* OPT_FIC_NDC_EFFORTS_TXT = nullptr;
    std::string* OPT_FIC_NDC_CRITERES_TXT = nullptr;
    std::string* OPT_FIC_NDC_SECTIONS_TXT = nullptr;
    std::string* OPT_FIC_NDC_ACIERS_TXT = nullptr;
    std::string* OPT_FIC_ERR_HTML = nullptr;
    std::string* OPT_FIC_RAP_HTML = nullptr;
    std::string* OPT_FIC_NDC_HTML = nullptr;
    std::string* OPT_FIC_NDC_EFFORTS_HTML = nullptr;
    std::string* OPT_FIC_NDC_CRITERES_HTML = nullptr;
    std::string* OPT_FIC_NDC_SECTIONS_HTML = nullptr;
    std::string* OPT_FIC_NDC_ACIERS_HTML = nullptr;
};

// Each name given replaces its field, whole; the others stay.
void KOB_00_OBJ_SET_FICHIERS(KOB_00_TYPE_FICHIERS& fichiers, const KOB_00_OBJ_SET_FICHIERS_OPTIONS& options = {});
// Each receiver given receives its field, whole.
void KOB_00_OBJ_GET_FICHIERS(const KOB_00_TYPE_FICHIERS& fichiers, const KOB_00_OBJ_GET_FICHIERS_OPTIONS& options = {});

// ---------------------------------------------------------------- forces

// One force resultant of one action in one combination. Frame of the wall
// outline; M about point A (the origin), M_O about point O.
struct KOB_00_TYPE_EFFORT {
    double H = 0.0;
    double V = 0.0;
    double M = 0.0;
    double M_O = 0.0;
    std::string TITRE = std::string(largeur_titre, ' ');  // always 100 characters
    int NUMERO = 0;
    int TYPE = 0;
};

struct KOB_00_OBJ_SET_EFFORT_OPTIONS {
    std::optional<double> OPT_H{};
    std::optional<double> OPT_V{};
    std::optional<double> OPT_M{};
    std::optional<double> OPT_M_O{};
    std::optional<std::string_view> OPT_TITRE{};
    std::optional<int> OPT_NUMERO{};
    std::optional<int> OPT_TYPE{};
};

struct KOB_00_OBJ_GET_EFFORT_OPTIONS {
    double* OPT_H = nullptr;
    double* OPT_V = nullptr;
    double* OPT_M = nullptr;
    double* OPT_M_O = nullptr;
    std::string* OPT_TITRE = nullptr;
    int* OPT_NUMERO = nullptr;
    int* OPT_TYPE = nullptr;
};

// Each value given replaces its field. A title is stored as its first 100
// characters, blank-padded when shorter.
void KOB_00_OBJ_SET_EFFORT(KOB_00_TYPE_EFFORT& effort, const KOB_00_OBJ_SET_EFFORT_OPTIONS& options = {});
// Each receiver given receives its field. The title goes into the first 100
// characters of its receiver, which keeps any further characters and is
// lengthened to 100 when shorter.
void KOB_00_OBJ_GET_EFFORT(const KOB_00_TYPE_EFFORT& effort, const KOB_00_OBJ_GET_EFFORT_OPTIONS& options = {});

// The forces of one limit state of one design case: one record per action and
// combination, (combination, loading) for the two loading components.
struct KOB_00_TYPE_RESU_EFFORT {
    one_based_array<KOB_00_TYPE_EFFORT> POUSSEE_SOL_AMONT{};
    one_based_array<KOB_00_TYPE_EFFORT> POUSSEE_SOL_AVAL{};
    one_based_array<KOB_00_TYPE_EFFORT> POUSSEE_EAU_AMONT{};
    one_based_array<KOB_00_TYPE_EFFORT> POUSSEE_EAU_AVAL{};
    one_based_array<KOB_00_TYPE_EFFORT> POUSSEE_EAU_SEMELLE{};
    one_based_array<KOB_00_TYPE_EFFORT> POIDS_SOL_TERRES_AMONT{};
    one_based_array<KOB_00_TYPE_EFFORT> POIDS_SOL_TERRES_AVAL{};
    one_based_array<KOB_00_TYPE_EFFORT> POIDS_SOL_EAU_AMONT{};
    one_based_array<KOB_00_TYPE_EFFORT> POIDS_SOL_EAU_AVAL{};
    one_based_array<KOB_00_TYPE_EFFORT> POIDS_KOB{};
    one_based_matrix<KOB_00_TYPE_EFFORT> ACTION_CHGMT_REMBLAI_AMONT{};
    one_based_matrix<KOB_00_TYPE_EFFORT> ACTION_CHGMT_TETE_VOILE{};
    one_based_array<KOB_00_TYPE_EFFORT> ACTION_CHARGE_AVAL{};
    one_based_array<KOB_00_TYPE_EFFORT> SOLLICITATIONS{};
    int NB_COMB = 0;
};

struct KOB_00_OBJ_SET_RESU_EFFORT_OPTIONS {
    array_arg<const KOB_00_TYPE_EFFORT> OPT_POUSSEE_SOL_AMONT{};
    array_arg<const KOB_00_TYPE_EFFORT> OPT_POUSSEE_SOL_AVAL{};
    array_arg<const KOB_00_TYPE_EFFORT> OPT_POUSSEE_EAU_AMONT{};
    array_arg<const KOB_00_TYPE_EFFORT> OPT_POUSSEE_EAU_AVAL{};
    array_arg<const KOB_00_TYPE_EFFORT> OPT_POUSSEE_EAU_SEMELLE{};
    array_arg<const KOB_00_TYPE_EFFORT> OPT_POIDS_SOL_TERRES_AMONT{};
    array_arg<const KOB_00_TYPE_EFFORT> OPT_POIDS_SOL_TERRES_AVAL{};
    array_arg<const KOB_00_TYPE_EFFORT> OPT_POIDS_SOL_EAU_AMONT{};
    array_arg<const KOB_00_TYPE_EFFORT> OPT_POIDS_SOL_EAU_AVAL{};
    array_arg<const KOB_00_TYPE_EFFORT> OPT_POIDS_KOB{};
    matrix_arg<const KOB_00_TYPE_EFFORT> OPT_ACTION_CHGMT_REMBLAI_AMONT{};
    matrix_arg<const KOB_00_TYPE_EFFORT> OPT_ACTION_CHGMT_TETE_VOILE{};
    array_arg<const KOB_00_TYPE_EFFORT> OPT_ACTION_CHARGE_AVAL{};
    array_arg<const KOB_00_TYPE_EFFORT> OPT_SOLLICITATIONS{};
    std::optional<int> OPT_NB_COMB{};
};

struct KOB_00_OBJ_GET_RESU_EFFORT_OPTIONS {
    array_arg<KOB_00_TYPE_EFFORT> OPT_POUSSEE_SOL_AMONT{};
    array_arg<KOB_00_TYPE_EFFORT> OPT_POUSSEE_SOL_AVAL{};
    array_arg<KOB_00_TYPE_EFFORT> OPT_POUSSEE_EAU_AMONT{};
    array_arg<KOB_00_TYPE_EFFORT> OPT_POUSSEE_EAU_AVAL{};
    array_arg<KOB_00_TYPE_EFFORT> OPT_POUSSEE_EAU_SEMELLE{};
    array_arg<KOB_00_TYPE_EFFORT> OPT_POIDS_SOL_TERRES_AMONT{};
    array_arg<KOB_00_TYPE_EFFORT> OPT_POIDS_SOL_TERRES_AVAL{};
    array_arg<KOB_00_TYPE_EFFORT> OPT_POIDS_SOL_EAU_AMONT{};
    array_arg<KOB_00_TYPE_EFFORT> OPT_POIDS_SOL_EAU_AVAL{};
    array_arg<KOB_00_TYPE_EFFORT> OPT_POIDS_KOB{};
    matrix_arg<KOB_00_TYPE_EFFORT> OPT_ACTION_CHGMT_REMBLAI_AMONT{};
    matrix_arg<KOB_00_TYPE_EFFORT> OPT_ACTION_CHGMT_TETE_VOILE{};
    array_arg<KOB_00_TYPE_EFFORT> OPT_ACTION_CHARGE_AVAL{};
    array_arg<KOB_00_TYPE_EFFORT> OPT_SOLLICITATIONS{};
    int* OPT_NB_COMB = nullptr;
};

// OPT_NB_COMB given is stored. Each array given replaces its component wholly:
// the component takes the array's extents, numbered from 1, and a copy of its
// records in order. Components not given keep their records. No check of the
// count against the extents.
void KOB_00_OBJ_SET_RESU_EFFORT(KOB_00_TYPE_RESU_EFFORT& resu, const KOB_00_OBJ_SET_RESU_EFFORT_OPTIONS& options = {});
// Every array given is first reset to default records over its whole extent,
// then receives the records of its component from its first element on. An
// array smaller than its component receives what fits; nothing is written
// beyond it. The container is not changed.
void KOB_00_OBJ_GET_RESU_EFFORT(const KOB_00_TYPE_RESU_EFFORT& resu,
                                const KOB_00_OBJ_GET_RESU_EFFORT_OPTIONS& options = {});

// ---------------------------------------------------------------- criteria

// One stability criterion under one combination; fields 7 to 13 are the
// seismic bearing check (EN 1998-5 Annex F) and stay 0.0 elsewhere.
struct KOB_00_TYPE_CRITERE {
    double CALCUL = 0.0;
    double ADMIS = 0.0;
    bool VALIDE = false;
    std::string TITRE = std::string(largeur_titre, ' ');  // always 100 characters
    int NUMERO = 0;
    int TYPE = 0;
    double CAPACITE_PORTANTE = 0.0;
    double F_BARRE = 0.0;
    double N_BARRE = 0.0;
    double V_BARRE = 0.0;
    double M_BARRE = 0.0;
    double GAUCHE = 0.0;
    double DROITE = 0.0;
};

struct KOB_00_OBJ_SET_CRITERE_OPTIONS {
    std::optional<double> OPT_CALCUL{};
    std::optional<double> OPT_ADMIS{};
    std::optional<bool> OPT_VALIDE{};
    std::optional<std::string_view> OPT_TITRE{};
    std::optional<int> OPT_NUMERO{};
    std::optional<int> OPT_TYPE{};
    std::optional<double> OPT_CAPACITE_PORTANTE{};
    std::optional<double> OPT_F_BARRE{};
    std::optional<double> OPT_N_BARRE{};
    std::optional<double> OPT_V_BARRE{};
    std::optional<double> OPT_M_BARRE{};
    std::optional<double> OPT_GAUCHE{};
    std::optional<double> OPT_DROITE{};
};

struct KOB_00_OBJ_GET_CRITERE_OPTIONS {
    double* OPT_CALCUL = nullptr;
    double* OPT_ADMIS = nullptr;
    bool* OPT_VALIDE = nullptr;
    std::string* OPT_TITRE = nullptr;
    int* OPT_NUMERO = nullptr;
    int* OPT_TYPE = nullptr;
    double* OPT_CAPACITE_PORTANTE = nullptr;
    double* OPT_F_BARRE = nullptr;
    double* OPT_N_BARRE = nullptr;
    double* OPT_V_BARRE = nullptr;
    double* OPT_M_BARRE = nullptr;
    double* OPT_GAUCHE = nullptr;
    double* OPT_DROITE = nullptr;
};

// Same rules as the force record.
void KOB_00_OBJ_SET_CRITERE(KOB_00_TYPE_CRITERE& critere, const KOB_00_OBJ_SET_CRITERE_OPTIONS& options = {});
void KOB_00_OBJ_GET_CRITERE(const KOB_00_TYPE_CRITERE& critere, const KOB_00_OBJ_GET_CRITERE_OPTIONS& options = {});

// The stability criteria of one design case: one record per combination.
struct KOB_00_TYPE_RESU_CRITERE {
    one_based_array<KOB_00_TYPE_CRITERE> GLISSEMENT_ELU{};
    one_based_array<KOB_00_TYPE_CRITERE> POINCONNEMENT_ELS{};
    one_based_array<KOB_00_TYPE_CRITERE> POINCONNEMENT_ELU{};
    one_based_array<KOB_00_TYPE_CRITERE> POINCONNEMENT_ELU_SEISME{};
    one_based_array<KOB_00_TYPE_CRITERE> RENVERSEMENT_ELS{};
    one_based_array<KOB_00_TYPE_CRITERE> RENVERSEMENT_ELU{};
    int NB_COMB_ELS = 0;
    int NB_COMB_ELU = 0;
};

// Argument order, not the container's: the seismic bearing array comes last.
struct KOB_00_OBJ_SET_RESU_CRITERE_OPTIONS {
    array_arg<const KOB_00_TYPE_CRITERE> OPT_GLISSEMENT_ELU{};
    array_arg<const KOB_00_TYPE_CRITERE> OPT_POINCONNEMENT_ELS{};
    array_arg<const KOB_00_TYPE_CRITERE> OPT_POINCONNEMENT_ELU{};
    array_arg<const KOB_00_TYPE_CRITERE> OPT_RENVERSEMENT_ELS{};
    array_arg<const KOB_00_TYPE_CRITERE> OPT_RENVERSEMENT_ELU{};
    array_arg<const KOB_00_TYPE_CRITERE> OPT_POINCONNEMENT_ELU_SEISME{};
    std::optional<int> OPT_NB_COMB_ELS{};
    std::optional<int> OPT_NB_COMB_ELU{};
};

struct KOB_00_OBJ_GET_RESU_CRITERE_OPTIONS {
    array_arg<KOB_00_TYPE_CRITERE> OPT_GLISSEMENT_ELU{};
    array_arg<KOB_00_TYPE_CRITERE> OPT_POINCONNEMENT_ELS{};
    array_arg<KOB_00_TYPE_CRITERE> OPT_POINCONNEMENT_ELU{};
    array_arg<KOB_00_TYPE_CRITERE> OPT_RENVERSEMENT_ELS{};
    array_arg<KOB_00_TYPE_CRITERE> OPT_RENVERSEMENT_ELU{};
    array_arg<KOB_00_TYPE_CRITERE> OPT_POINCONNEMENT_ELU_SEISME{};
    int* OPT_NB_COMB_ELS = nullptr;
    int* OPT_NB_COMB_ELU = nullptr;
};

// As for the forces; only POINCONNEMENT_ELU_SEISME carries fields 7 to 13,
// the other components take and give fields 1 to 6.
void KOB_00_OBJ_SET_RESU_CRITERE(KOB_00_TYPE_RESU_CRITERE& resu,
                                 const KOB_00_OBJ_SET_RESU_CRITERE_OPTIONS& options = {});
void KOB_00_OBJ_GET_RESU_CRITERE(const KOB_00_TYPE_RESU_CRITERE& resu,
                                 const KOB_00_OBJ_GET_RESU_CRITERE_OPTIONS& options = {});

// Every criterion of a case, one entry per combination: the SLS arrays hold
// NB_COMB_ELS entries, the ULS ones NB_COMB_ELU (none when not counted).
struct criteres_du_cas {
    std::vector<KOB_00_TYPE_CRITERE> glissement_elu, poinconnement_els, poinconnement_elu, renversement_els,
        renversement_elu, poinconnement_elu_seisme;
};
criteres_du_cas KOB_00_OBJ_LIRE_CRITERES(const KOB_00_TYPE_RESU_CRITERE& resu);

// ---------------------------------------------------------------- sections

// One calculation section under one combination. Faces: upstream/top and
// downstream/bottom (stem / toe and heel). RESERVE is never set by the system.
// NON_FERRAILLABLE marks the combination under which a section that cannot
// be reinforced carries the least of its forces (one per such section).
struct KOB_00_TYPE_SECTION {
    double EFFORT_M = 0.0;
    double EFFORT_N = 0.0;
    double EFFORT_T = 0.0;
    double EFFORT_CALCUL_N = 0.0;
    double EFFORT_CALCUL_M = 0.0;
    double COTE_SECTION = 0.0;
    double EPAISSEUR_SECTION = 0.0;
    double LARGEUR_SECTION = 0.0;
    double NB_HA_AMONT_SUP = 0.0;
    double NB_HA_AVAL_INF = 0.0;
    double AS_AMONT_SUP = 0.0;
    double AS_AVAL_INF = 0.0;
    double AS_CALCUL_AMONT_SUP = 0.0;
    double AS_CALCUL_AVAL_INF = 0.0;
    double RESERVE = 0.0;
    double AS_MIN_ESPACEMENT = 0.0;
    double AS_MIN_PLANCHER = 0.0;
    double AS_MIN_PEAU = 0.0;
    double SIGMA_BETON_AVAL_SUP = 0.0;
    double SIGMA_BETON_AMONT_INF = 0.0;
    double SIGMA_ACIER_AVAL_SUP = 0.0;
    double SIGMA_ACIER_AMONT_INF = 0.0;
    std::string TITRE = std::string(largeur_titre, ' ');              // always 100 characters
    std::string COMMENTAIRE = std::string(largeur_commentaire, ' ');  // always 160 characters
    int NUMERO = 0;
    int TYPE = 0;
    bool NON_FERRAILLABLE = false;
};

struct KOB_00_OBJ_SET_SECTION_OPTIONS {
    std::optional<double> OPT_EFFORT_M{};
    std::optional<double> OPT_EFFORT_N{};
    std::optional<double> OPT_EFFORT_T{};
    std::optional<double> OPT_EFFORT_CALCUL_N{};
    std::optional<double> OPT_EFFORT_CALCUL_M{};
    std::optional<double> OPT_COTE_SECTION{};
    std::optional<double> OPT_EPAISSEUR_SECTION{};
    std::optional<double> OPT_LARGEUR_SECTION{};
    std::optional<double> OPT_NB_HA_AMONT_SUP{};
    std::optional<double> OPT_NB_HA_AVAL_INF{};
    std::optional<double> OPT_AS_AMONT_SUP{};
    std::optional<double> OPT_AS_AVAL_INF{};
    std::optional<double> OPT_AS_CALCUL_AMONT_SUP{};
    std::optional<double> OPT_AS_CALCUL_AVAL_INF{};
    std::optional<double> OPT_RESERVE{};
    std::optional<double> OPT_AS_MIN_ESPACEMENT{};
    std::optional<double> OPT_AS_MIN_PLANCHER{};
    std::optional<double> OPT_AS_MIN_PEAU{};
    std::optional<double> OPT_SIGMA_BETON_AVAL_SUP{};
    std::optional<double> OPT_SIGMA_BETON_AMONT_INF{};
    std::optional<double> OPT_SIGMA_ACIER_AVAL_SUP{};
    std::optional<double> OPT_SIGMA_ACIER_AMONT_INF{};
    std::optional<std::string_view> OPT_TITRE{};
    std::optional<std::string_view> OPT_COMMENTAIRE{};
    std::optional<int> OPT_NUMERO{};
    std::optional<int> OPT_TYPE{};
    std::optional<bool> OPT_NON_FERRAILLABLE{};
};

struct KOB_00_OBJ_GET_SECTION_OPTIONS {
    double* OPT_EFFORT_M = nullptr;
    double* OPT_EFFORT_N = nullptr;
    double* OPT_EFFORT_T = nullptr;
    double* OPT_EFFORT_CALCUL_N = nullptr;
    double* OPT_EFFORT_CALCUL_M = nullptr;
    double* OPT_COTE_SECTION = nullptr;
    double* OPT_EPAISSEUR_SECTION = nullptr;
    double* OPT_LARGEUR_SECTION = nullptr;
    double* OPT_NB_HA_AMONT_SUP = nullptr;
    double* OPT_NB_HA_AVAL_INF = nullptr;
    double* OPT_AS_AMONT_SUP = nullptr;
    double* OPT_AS_AVAL_INF = nullptr;
    double* OPT_AS_CALCUL_AMONT_SUP = nullptr;
    double* OPT_AS_CALCUL_AVAL_INF = nullptr;
    double* OPT_RESERVE = nullptr;
    double* OPT_AS_MIN_ESPACEMENT = nullptr;
    double* OPT_AS_MIN_PLANCHER = nullptr;
    double* OPT_AS_MIN_PEAU = nullptr;
    double* OPT_SIGMA_BETON_AVAL_SUP = nullptr;
    double* OPT_SIGMA_BETON_AMONT_INF = nullptr;
    double* OPT_SIGMA_ACIER_AVAL_SUP = nullptr;
    double* OPT_SIGMA_ACIER_AMONT_INF = nullptr;
    std::string* OPT_TITRE = nullptr;
    std::string* OPT_COMMENTAIRE = nullptr;
    int* OPT_NUMERO = nullptr;
    int* OPT_TYPE = nullptr;
    bool* OPT_NON_FERRAILLABLE = nullptr;
};

// Same rules as the force record; the title is 100 characters wide, the
// remark 160.
void KOB_00_OBJ_SET_SECTION(KOB_00_TYPE_SECTION& section, const KOB_00_OBJ_SET_SECTION_OPTIONS& options = {});
void KOB_00_OBJ_GET_SECTION(const KOB_00_TYPE_SECTION& section, const KOB_00_OBJ_GET_SECTION_OPTIONS& options = {});

// The section results of one design case: (combination, section) records per
// limit state and three counts.
struct KOB_00_TYPE_RESU_SECTION {
    one_based_matrix<KOB_00_TYPE_SECTION> SECTIONS_ELS{};
    one_based_matrix<KOB_00_TYPE_SECTION> SECTIONS_ELU{};
    int NB_SECTIONS = 0;
    int NB_COMB_ELS = 0;
    int NB_COMB_ELU = 0;
};

struct KOB_00_OBJ_SET_RESU_SECTION_OPTIONS {
    matrix_arg<const KOB_00_TYPE_SECTION> OPT_SECTIONS_ELS{};
    matrix_arg<const KOB_00_TYPE_SECTION> OPT_SECTIONS_ELU{};
    std::optional<int> OPT_NB_SECTIONS{};
    std::optional<int> OPT_NB_COMB_ELS{};
    std::optional<int> OPT_NB_COMB_ELU{};
};

struct KOB_00_OBJ_GET_RESU_SECTION_OPTIONS {
    matrix_arg<KOB_00_TYPE_SECTION> OPT_SECTIONS_ELS{};
    matrix_arg<KOB_00_TYPE_SECTION> OPT_SECTIONS_ELU{};
    int* OPT_NB_SECTIONS = nullptr;
    int* OPT_NB_COMB_ELS = nullptr;
    int* OPT_NB_COMB_ELU = nullptr;
};

// As for the forces, with every field copied.
void KOB_00_OBJ_SET_RESU_SECTION(KOB_00_TYPE_RESU_SECTION& resu,
                                 const KOB_00_OBJ_SET_RESU_SECTION_OPTIONS& options = {});
void KOB_00_OBJ_GET_RESU_SECTION(const KOB_00_TYPE_RESU_SECTION& resu,
                                 const KOB_00_OBJ_GET_RESU_SECTION_OPTIONS& options = {});

}  // namespace kob
