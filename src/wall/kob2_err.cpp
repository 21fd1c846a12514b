#include "kob2_err.h"

#include <string_view>
#include <utility>

#include "error_family.h"
#include "kob1_err.h"
#include "kob_err_crit.h"
#include "kob_wall_interne.h"
#include "text.h"

namespace kob {
namespace {

using namespace kob::literals;

// Its own texts; 2100028 and 2100039, recorded here too, take their text from
// the criteria catalogue.
constexpr std::pair<int, std::string_view> catalogue[] = {
    {0, "Aucune erreur detectee"},
    {2400101, "Nombre de segments de semelle incorrect"},
    {2400102, "Nombre de segments de semelle non saisi"},
    {2400103, "Mauvaise inclinaison du segment 1"},
    {2400104, "Mauvaise inclinaison du segment 2"},
    {2400105, "Mauvaise inclinaison du segment 3"},
    {2400106, "Hauteur de beche incorrecte"},
    {2400107, "Mauvais ratio entre abscisse du segment 2 et 1"},
    {2400108, "Coordonnees des points extremes des segments non saisies"},
    {2400201, "Poids volumique incorrect"},
    {2400202, "Contrainte de rupture negative"},
    {2400203, latin1<"Cohesion drainée du sol de fondation negative">},
    {2400204, "Angle de frottement negatif"},
    {2400205, "Distance surface avale-origine de semelle negative"},
    {2400206, "Hauteur d'encastrement negative"},
    {2400207, "Parametres de stabilite non saisis"},
    {2400208, "Coefficient de securite incorrect"},
    {2400209, "Ratio utlise pour le critere de non poinconnement incorrect"},
    {2400210, "Coefficient de stabilite non saisis"},
    {2400212, "Nombre de combinaisons maximales incorrect"},
    {2400213, "Type de combi ELS incorrect"},
    {2400214, "Type de combi ELU incorrect"},
    {2400215, "Type de combi ELS non saisis"},
    {2400216, "Type de combi ELU non saisis"},
    {2400217, "Nombre de combinaisons incorrect ou non saisi"},
    {2400218, "Il n'existe pas de solution au probleme"},
    {2400219, "Largeur de plot de kob negative"},
    {2400220, "Effort resultant projete sur la ligne de glissement >0"},
    {2400221, "Reglement de verification non saisi"},
    {2400222, "Resistance au cisaillement cyclique non drainee negative"},
    {2400223, latin1<"Cohesion non drainée du sol de fondation negative">},
    {2400301, "Les points definissant l'origine du voile sont incorrects"},
    {2400302, "Points definissant l'origine du voile non saisis"},
    {2400303, "L'ordonnee d'une section du voile est incorrecte"},
    {2400304, "Ordonnee de la section de coupe non saisie"},
    {2400305, "Numero de combinaison incorrect"},
    {2400306, "Le point E ne peut etre defini sur le segment 1 de la semelle"},
    {2400307, "Le point F ne peut etre defini sur le segment 1 de la semelle"},
    {2400308, "Ecart entre les ordonnees de c et d trop important"},
    {2400309, "Les points E et F ne sont pas definis"},
    {2400310, "La longueur comprimee sous la direction de semelle est incorrecte"},
    {2400311, "La reaction du sol sous la semelle n'est pas determinee"},
    {2400312, "La longueur de semelle projetee sur la direction de glissement est incorrecte"},
    {2400313, "La longueur comprimee sous la direction de glissement est incorrecte"},
    {2400401, "Valeur de theta incorrecte"},
    {2400402, "Recherche impossible d'un point d'intersection entre deux droites"},
    {2400501, "Valeur de delta incorrecte"},
};

first_error error_state;

}  // namespace

void KOB2_ERR_SIGNALER_ERREUR(int code) { error_state.record(code); }

void KOB2_ERR_SIGNALER_ERREUR(int code, std::string_view detail) { error_state.record(code, detail); }

std::string KOB2_ERR_DETAIL(int code) {
    if (code == 0) return {};
    if (KOB_ERR_CRIT_CODE_ERREUR() == code) return KOB_ERR_CRIT_DETAIL();
    if (KOB1_ERR_CODE_ERREUR() == code) return KOB1_ERR_DETAIL();
    if (error_state.code() == code) return error_state.detail();
    return {};
}

int KOB2_ERR_CODE_ERREUR() {
    if (KOB_ERR_CRIT_UNE_ERREUR_EXISTE()) return KOB_ERR_CRIT_CODE_ERREUR();
    if (KOB1_ERR_UNE_ERREUR_EST_SIGNALEE()) return KOB1_ERR_CODE_ERREUR();
    return error_state.code();
}

bool KOB2_ERR_UNE_ERREUR_EXISTE() {
    return error_state.exists() || KOB1_ERR_UNE_ERREUR_EST_SIGNALEE() || KOB_ERR_CRIT_UNE_ERREUR_EXISTE();
}

void KOB2_ERR_RAZ_ERREUR() {
    error_state.clear();
    KOB1_ERR_RAZ_ERREUR();
    KOB_ERR_CRIT_RAZ_ERREUR();
}

std::string KOB2_ERR_MESSAGE(int code) {
    if (auto text = wall_detail::catalogue_text(catalogue, code)) return *text;
    std::string message = KOB_ERR_CRIT_MESSAGE(code);
    if (is_blank(message)) message = KOB1_ERR_MESSAGE(code);
    return message;
}

void KOB2_ERR_RESET_ETAT() { error_state.clear(); }

}  // namespace kob
