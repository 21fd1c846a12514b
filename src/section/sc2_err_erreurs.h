// Status of the section library and the trace of the routines a failure went
// through.
//
// Every routine of the library ends with a status (code, detail): code 0 is
// success, any other code one of the library's error codes below, and the
// detail the number, size or value concerned. A routine that fails records
// its own name and the code in the trace (ERR_TRAITER) and returns; the trace
// reads from the innermost routine outward. The library writes no message.
#pragma once

#include <string>
#include <string_view>

namespace kob {

struct SC2_STATUT {
    int code = 0;
    int detail = 0;
    friend bool operator==(const SC2_STATUT&, const SC2_STATUT&) = default;
};

// Each error name is the pair (code, 0); a routine raising it stores its
// detail afterwards.
inline constexpr SC2_STATUT ERR_INTERNE{40000, 0};
inline constexpr SC2_STATUT ERR_ALLOC{40010, 0};
inline constexpr SC2_STATUT ERR_DIM_TAB{42000, 0};
inline constexpr SC2_STATUT ERR_DIM_DEFORM{42010, 0};
inline constexpr SC2_STATUT ERR_DIM_EFFORT{42020, 0};
inline constexpr SC2_STATUT ERR_NBRE_INT_LOI{43000, 0};
inline constexpr SC2_STATUT ERR_DEGRE_LOI{43010, 0};
inline constexpr SC2_STATUT ERR_DEF_LOI{43020, 0};
inline constexpr SC2_STATUT ERR_TYPE_TROU{43030, 0};
inline constexpr SC2_STATUT ERR_BORNES_LOI{43040, 0};
inline constexpr SC2_STATUT ERR_LOI_EXISTE{43050, 0};
inline constexpr SC2_STATUT ERR_NON_LOI{43060, 0};
inline constexpr SC2_STATUT ERR_POINT_EXISTE{44000, 0};
inline constexpr SC2_STATUT ERR_NON_POINT{44010, 0};
inline constexpr SC2_STATUT ERR_TYPE_ZONE{45000, 0};
inline constexpr SC2_STATUT ERR_DIM_LISTE_PTS{45010, 0};
inline constexpr SC2_STATUT ERR_NUM_MERE{45020, 0};
inline constexpr SC2_STATUT ERR_MATIERE{45030, 0};
inline constexpr SC2_STATUT ERR_ENCOMBREMENT{45040, 0};
inline constexpr SC2_STATUT ERR_REMPLISSAGE{45050, 0};
inline constexpr SC2_STATUT ERR_TYPE_DEFORM{45060, 0};
inline constexpr SC2_STATUT ERR_ZONE_EXISTE{45070, 0};
inline constexpr SC2_STATUT ERR_NON_ZONE{45080, 0};
inline constexpr SC2_STATUT ERR_FLUAGE{45090, 0};
inline constexpr SC2_STATUT ERR_ETAT_EXISTE{46000, 0};
inline constexpr SC2_STATUT ERR_NON_ETAT{46010, 0};
inline constexpr SC2_STATUT ERR_NON_MERE{47000, 0};
inline constexpr SC2_STATUT ERR_MERE_INACTIVE{47010, 0};
inline constexpr SC2_STATUT ERR_HERITAGE{47020, 0};
inline constexpr SC2_STATUT ERR_SECT_EXISTE{47030, 0};
inline constexpr SC2_STATUT ERR_NON_SECTION{47040, 0};
inline constexpr SC2_STATUT ERR_DIM_LISTE_ZONES{47050, 0};
inline constexpr SC2_STATUT ERR_NON_EPSILON{48000, 0};
inline constexpr SC2_STATUT ERR_EPSILON_MIN{48010, 0};
inline constexpr SC2_STATUT ERR_EPSILON_MAX{48020, 0};
inline constexpr SC2_STATUT ERR_TYPE_MERE{49000, 0};
inline constexpr SC2_STATUT ERR_EPSILON_LIM{49010, 0};
inline constexpr SC2_STATUT ERR_EQUILIBRE{49020, 0};
inline constexpr SC2_STATUT ERR_EQUILIBRE_FLUAGE{49030, 0};
inline constexpr SC2_STATUT ERR_NBRE_PTS_DGI{50000, 0};
inline constexpr SC2_STATUT ERR_MAT_PLAN{50010, 0};
inline constexpr SC2_STATUT ERR_NON_POINT_INT{50020, 0};
inline constexpr SC2_STATUT ERR_NON_POINT_EXT{50030, 0};
inline constexpr SC2_STATUT ERR_SURFACE_ZONE{53000, 0};
inline constexpr SC2_STATUT ERR_DIM_ACIERS{53010, 0};
inline constexpr SC2_STATUT ERR_ECHEC_OPTIM{53020, 0};
inline constexpr SC2_STATUT ERR_E_SX_NUL{54000, 0};
inline constexpr SC2_STATUT ERR_K_MIN{54010, 0};
inline constexpr SC2_STATUT ERR_PTS_CABLE{54020, 0};
inline constexpr SC2_STATUT ERR_NON_LOI_CABLE{54030, 0};
inline constexpr SC2_STATUT ERR_MODULE_CABLE{54040, 0};
inline constexpr SC2_STATUT ERR_NON_CABLE{54050, 0};
inline constexpr SC2_STATUT ERR_CABLE_INACTIF{54060, 0};
inline constexpr SC2_STATUT ERR_MODULE{55000, 0};
inline constexpr SC2_STATUT ERR_TYPE_LOI{55010, 0};
inline constexpr SC2_STATUT ERR_LIMITES_LOI{55020, 0};
inline constexpr SC2_STATUT ERR_CONTRAINTE{55030, 0};
inline constexpr SC2_STATUT ERR_NON_AFF_BORNES{56000, 0};
inline constexpr SC2_STATUT ERR_CALC_APPROX{56010, 0};
inline constexpr SC2_STATUT ERR_LOI_APPROX{56020, 0};
inline constexpr SC2_STATUT ERR_INT_MAX_APPROX{56030, 0};

// The solver's refusal of its array extents inside the design: no name of
// its own, handed on as ERR_INTERNE like ERR_ALLOC.
inline constexpr int code_extents_solveur = 40020;

// The error pair with its detail.
constexpr SC2_STATUT with_detail(SC2_STATUT error, int detail) {
    error.detail = detail;
    return error;
}

// Capacity of the trace and width of a stored routine name.
inline constexpr int nbre_max_messages = 50;
inline constexpr std::size_t largeur_nom_routine = 31;

// The name of a library code ("ERR_FLUAGE" for 45090); every other code, 0
// and 40020 included, is "ERR_NON_CONNUE". Unpadded: callers apply their width.
std::string SC2_ERR_NOM_ERREUR(int code);

// Empties the trace: the count becomes 0, the slots keep what they held.
void SC2_ERR_EFFACER();
int SC2_ERR_NBRE_MESSAGES();

// With a non-zero code and fewer than 50 entries, appends (name cut to 31
// characters, code as received); then, stored or not, turns 40010 and 40020
// into 40000. The detail is never changed.
void ERR_TRAITER(std::string_view nom_routine, SC2_STATUT& statut);

// Entry `index` (1 to 50, not compared with the count): the routine name, the
// name of its code and, when asked, the code. Outside 1 to 50: blank texts
// and code 0.
void SC2_ERR_CONSULTER(int index, std::string& nom_routine, std::string& nom_erreur, int* code = nullptr);

// Back to the program-start trace: count 0, every slot blank and 0.
void SC2_ERR_RESET_ETAT();

}  // namespace kob
