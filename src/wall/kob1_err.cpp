#include "kob1_err.h"

#include <string_view>
#include <utility>

#include "error_family.h"
#include "kob2_err.h"
#include "kob_err_cullman.h"
#include "kob_wall_interne.h"
#include "text.h"

namespace kob {
namespace {

using namespace kob::literals;

constexpr std::pair<int, std::string_view> catalogue[] = {
    {0, "Aucune erreur detectee"},
    {2300101, "Intersection entre segments de kob"},
    {2300102, "Nombre de segments de kob trop eleve"},
    {2300103, "Numero de segment de kob incorrect"},
    {2300104, "Numero du segment extreme de la ligne de semelle incorrect"},
    {2300105, "Numero du segment extreme de la ligne de semelle non saisi"},
    {2300106, "Poids volumique du kob incorrect"},
    {2300107, "Poids volumique du kob non saisi"},
    {2300108, "L'obliquite de la poussee sur un segment de kob est incorrecte"},
    {2300109, "Trop de points de calcul de la pression par Cullman (250 au plus) : reduire NOMBREPOINTSCULLMAN, par metre de parement"},
    {2300110, "Nature d'un segment de kob non saisie"},
    {2300111, "L'abscisse curviligne relative d'un point est incorrect"},
    {2300112, "Profil du kob non saisi"},
    {2300113, "Largeur du plot de kob incorrecte"},
    {2300114, "Choix du programme non detecte dans le noyau"},
    {2300201, "Le numero d'un segment remblai sol amont est incorrect"},
    {2300202, "Le nombre de segments remblai sol amont est trop eleve"},
    {2300203, "L'abscisse d'un segment remblai sol amont est trop faible"},
    {2300204, "Le remblai amont est secant avec le kob en plusieurs points"},
    {2300205, "La longueur des segments remblai sol amont doit etre positive"},
    {2300206, "L'inclinaison d'un segment remblai sol amont est incorrecte"},
    {2300207, "La nappe hydrostatique amont est secante avec la surface du remblai amont"},
    {2300208, "Le poids volumique du materiau sol amont doit etre positif"},
    {2300209, "L'angle de frottement interne du materiau sol amont est incorrect"},
    {2300210, "La cohesion du materiau sol amont doit etre positive"},
    {2300211, "Nature du sol amont non saisie"},
    {2300212, "L'ordonnee origine du profil du sol amont n'a pas ete saisie"},
    {2300213, "L'ordonnee origine du profil du sol amont est incorrecte"},
    {2300214, "Le poids volumique de l'eau doit etre positif"},
    {2300215, "Indice de prise en compte d'effet sismique sur l'eau incorrect"},
    {2300217, "Indice de prise en compte de la situation de calcul incorrect"},
    {2300301, "Le numero d'un segment de parement est incorrect"},
    {2300302, "Le nombre de segments de parement est trop eleve"},
    {2300303, "L'ordonnee d'un segment de parement est trop elevee"},
    {2300304, "La longueur des segments de parement doit etre positive"},
    {2300305, "L'inclinaison d'un segment parement est incorrecte (<90 ; >-90)"},
    {2300306, "L'obliquite poussee-parement est incorrecte (<90 ; >-90)"},
    {2300307, "Le nb de pts de calcul pression sur les segments parement est incorrect"},
    {2300308, "L'origine du parement n'a pas ete saisie"},
    {2300309, "L'extremite du parement n'a pas ete saisie"},
    {2300310, "Le parement est secant avec le remblai amont"},
    {2300311, "Le parement est secant avec le kob"},
    {2300312, "La nature d'un segment de parement n'a pas ete saisie"},
    {2300313, "Le parement a deja ete saisi"},
    {2300314, "Abscisse trop faible"},
    {2300315, "Abscisse trop elevee"},
    {2300401, "La nappe hydrostatique aval est secante avec la surface du remblai aval"},
    {2300402, "Le poids volumique du materiau sol aval doit etre positif"},
    {2300403, "L'ordonnee inferieure du parement vertical aval est incorrect"},
    {2300404, "Le coefficient de poussee du sol aval doit etre positif"},
    {2300405, "Nature du sol aval non saisie"},
    {2300406, "L'ordonnee origine du profil du sol aval n'a pas ete saisie"},
    {2300407, "L'ordonnee origine du profil du sol aval est incorrecte"},
    {2300501, latin1<"Cohesion drainée du sol de fondation incorrecte">},
    {2300502, "Angle de frottement interne du sol de fondation incorrect"},
    {2300503, "La contrainte de rupture du sol de fondation doit etre positive"},
    {2300504, "La nature du sol de fondation n'a pas ete saisie"},
    {2300508, latin1<"Cohesion non drainée du sol de fondation incorrecte">},
    {2300601, "Le numero de charge est incorrect"},
    {2300602, "Densite de charge negative"},
    {2300603, "Le nombre de charges par segment de remblai est trop eleve"},
    {2300604, "Abscisse de charge trop faible"},
    {2300605, "Abscisse de charge trop elevee"},
    {2300606, "Le type de charge est incorrect"},
    {2300607, "Inclinaison de charge incorrecte"},
    {2300608, "Le nombre de charges par chargement est trop eleve"},
    {2300609, "Le numero de chargement est incorrect"},
    {2300610, "Largeur d'impact d'une charge kobale incorrecte"},
    {2300611, "Angle de diffusion d'une charge kobale incorrect"},
    {2300612, "Charge kobale deja saisie"},
    {2300613, "Charge aval deja saisie"},
    {2300614, "Indice de chargement incorrect"},
    {2300701, "Le numero d'une combinaison est incorrect"},
    {2300702, "Les coefficients de ponderation doivent etre positifs"},
    {2300703, "Le coefficient kv d'effet sismique est incorrect"},
    {2300704, "Les coeffs de ponderation de phi cohe et gam a l'elu doivent etre > 0"},
    {2300801, "Type de calcul (ELS ou ELU) incorrect"},
    // Codes raised by the objects that would otherwise read as unknown.
    {2300216, "La permeabilite du materiau sol amont doit etre positive"},
    {2300505, "Coefficient de modele gamma_Rd du sol de fondation incorrect"},
    {2300506, "Poids volumique du sol de fondation incorrect"},
    {2300507, "Resistance au cisaillement cyclique non drainee du sol de fondation incorrecte"},
    {2300705, "Acceleration de calcul ag incorrecte"},
    {2300706, "Parametre de sol S incorrect"},
};

first_error error_state;

}  // namespace

void KOB1_ERR_SIGNALER_ERREUR(int code) { error_state.record(code); }

void KOB1_ERR_SIGNALER_ERREUR(int code, std::string_view detail) { error_state.record(code, detail); }

void KOB1_ERR_NOMMER(std::string_view qui) { error_state.name(qui); }

std::string KOB1_ERR_DETAIL() { return error_state.exists() ? error_state.detail() : KOB_ERR_CULLMAN_DETAIL(); }

int KOB1_ERR_CODE_ERREUR() {
    return error_state.exists() ? error_state.code() : KOB_ERR_CULLMAN_CODE_ERREUR();
}

bool KOB1_ERR_UNE_ERREUR_EST_SIGNALEE() {
    return error_state.exists() || KOB_ERR_CULLMAN_UNE_ERREUR_EST_SIGNALEE();
}

void KOB1_ERR_RAZ_ERREUR() {
    error_state.clear();
    KOB_ERR_CULLMAN_RAZ_ERREUR();
}

std::string KOB1_ERR_MESSAGE(int code) {
    if (auto text = wall_detail::catalogue_text(catalogue, code)) return *text;
    return std::string(rtrim(cut(KOB_ERR_CULLMAN_MESSAGE(code), wall::LONGUEUR_MESSAGE)));
}

void KOB1_ERR_LECTURE_LIGNE_INSTABLE(int& etat, int& numero_1, double& abscisse_1, int& numero_2,
                                     double& abscisse_2) {
    KOB_ERR_CULLMAN_LECTURE_LIGNE_INSTABLE(etat, numero_1, abscisse_1, numero_2, abscisse_2);
}

void KOB1_ERR_RESET_ETAT() { error_state.clear(); }

}  // namespace kob
