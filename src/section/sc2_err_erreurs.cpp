#include "sc2_err_erreurs.h"

#include <algorithm>
#include <array>
#include <utility>

#include "text.h"

namespace kob {
namespace {

constexpr std::pair<int, std::string_view> SC2_CODES_ERREUR[] = {
    {40000, "ERR_INTERNE"},          {40010, "ERR_ALLOC"},
    {42000, "ERR_DIM_TAB"},          {42010, "ERR_DIM_DEFORM"},
    {42020, "ERR_DIM_EFFORT"},       {43000, "ERR_NBRE_INT_LOI"},
    {43010, "ERR_DEGRE_LOI"},        {43020, "ERR_DEF_LOI"},
    {43030, "ERR_TYPE_TROU"},        {43040, "ERR_BORNES_LOI"},
    {43050, "ERR_LOI_EXISTE"},       {43060, "ERR_NON_LOI"},
    {44000, "ERR_POINT_EXISTE"},     {44010, "ERR_NON_POINT"},
    {45000, "ERR_TYPE_ZONE"},        {45010, "ERR_DIM_LISTE_PTS"},
    {45020, "ERR_NUM_MERE"},         {45030, "ERR_MATIERE"},
    {45040, "ERR_ENCOMBREMENT"},     {45050, "ERR_REMPLISSAGE"},
    {45060, "ERR_TYPE_DEFORM"},      {45070, "ERR_ZONE_EXISTE"},
    {45080, "ERR_NON_ZONE"},         {45090, "ERR_FLUAGE"},
    {46000, "ERR_ETAT_EXISTE"},      {46010, "ERR_NON_ETAT"},
    {47000, "ERR_NON_MERE"},         {47010, "ERR_MERE_INACTIVE"},
    {47020, "ERR_HERITAGE"},         {47030, "ERR_SECT_EXISTE"},
    {47040, "ERR_NON_SECTION"},      {47050, "ERR_DIM_LISTE_ZONES"},
    {48000, "ERR_NON_EPSILON"},      {48010, "ERR_EPSILON_MIN"},
    {48020, "ERR_EPSILON_MAX"},      {49000, "ERR_TYPE_MERE"},
    {49010, "ERR_EPSILON_LIM"},      {49020, "ERR_EQUILIBRE"},
    {49030, "ERR_EQUILIBRE_FLUAGE"}, {50000, "ERR_NBRE_PTS_DGI"},
    {50010, "ERR_MAT_PLAN"},         {50020, "ERR_NON_POINT_INT"},
    {50030, "ERR_NON_POINT_EXT"},    {53000, "ERR_SURFACE_ZONE"},
    {53010, "ERR_DIM_ACIERS"},       {53020, "ERR_ECHEC_OPTIM"},
    {54000, "ERR_E_SX_NUL"},         {54010, "ERR_K_MIN"},
    {54020, "ERR_PTS_CABLE"},        {54030, "ERR_NON_LOI_CABLE"},
    {54040, "ERR_MODULE_CABLE"},     {54050, "ERR_NON_CABLE"},
    {54060, "ERR_CABLE_INACTIF"},    {55000, "ERR_MODULE"},
    {55010, "ERR_TYPE_LOI"},         {55020, "ERR_LIMITES_LOI"},
    {55030, "ERR_CONTRAINTE"},       {56000, "ERR_NON_AFF_BORNES"},
    {56010, "ERR_CALC_APPROX"},      {56020, "ERR_LOI_APPROX"},
    {56030, "ERR_INT_MAX_APPROX"},
};
static_assert(std::size(SC2_CODES_ERREUR) == 61);

// A routine name held without allocating, so that the trace takes an entry
// even when memory has run out.
struct nom_routine_fixe {
    std::array<char, largeur_nom_routine> caracteres{};
    std::size_t longueur = 0;
};

struct trace {
    std::array<nom_routine_fixe, nbre_max_messages> GLOB_TAB_NOMS_PROCS{};
    std::array<int, nbre_max_messages> GLOB_TAB_NUM_ERREURS{};
    int GLOB_NBRE_MESSAGES = 0;
};
trace etat;

}  // namespace

std::string SC2_ERR_NOM_ERREUR(int code) {
    const auto* it = std::find_if(std::begin(SC2_CODES_ERREUR), std::end(SC2_CODES_ERREUR),
                                  [code](const auto& entry) { return entry.first == code; });
    return std::string(it == std::end(SC2_CODES_ERREUR) ? "ERR_NON_CONNUE" : it->second);
}

void SC2_ERR_EFFACER() { etat.GLOB_NBRE_MESSAGES = 0; }

int SC2_ERR_NBRE_MESSAGES() { return etat.GLOB_NBRE_MESSAGES; }

void ERR_TRAITER(std::string_view nom_routine, SC2_STATUT& statut) {
    if (statut.code != 0 && etat.GLOB_NBRE_MESSAGES < nbre_max_messages) {
        const auto slot = static_cast<std::size_t>(etat.GLOB_NBRE_MESSAGES);
        const std::string_view nom = rtrim(cut(nom_routine, largeur_nom_routine));
        nom_routine_fixe& stocke = etat.GLOB_TAB_NOMS_PROCS[slot];
        std::copy(nom.begin(), nom.end(), stocke.caracteres.begin());
        stocke.longueur = nom.size();
        etat.GLOB_TAB_NUM_ERREURS[slot] = statut.code;
        ++etat.GLOB_NBRE_MESSAGES;
    }
    // Callers above the routine that met the failure see it as internal.
    if (statut.code == ERR_ALLOC.code || statut.code == code_extents_solveur) statut.code = ERR_INTERNE.code;
}

void SC2_ERR_CONSULTER(int index, std::string& nom_routine, std::string& nom_erreur, int* code) {
    if (index < 1 || index > nbre_max_messages) {
        nom_routine.clear();
        nom_erreur.clear();
        if (code) *code = 0;
        return;
    }
    const auto slot = static_cast<std::size_t>(index - 1);
    const nom_routine_fixe& stocke = etat.GLOB_TAB_NOMS_PROCS[slot];
    nom_routine.assign(stocke.caracteres.data(), stocke.longueur);
    nom_erreur = SC2_ERR_NOM_ERREUR(etat.GLOB_TAB_NUM_ERREURS[slot]);
    if (code) *code = etat.GLOB_TAB_NUM_ERREURS[slot];
}

void SC2_ERR_RESET_ETAT() { etat = trace{}; }

}  // namespace kob
