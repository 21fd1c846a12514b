#include "kob_err_crit.h"

#include <string_view>
#include <utility>

#include "error_family.h"
#include "kob2_err.h"
#include "kob_wall_interne.h"
#include "text.h"

namespace kob {
namespace {

using namespace kob::literals;

constexpr std::pair<int, std::string_view> catalogue[] = {
    {0, "Aucune erreur detectee"},
    {2100001, "Poids volumique incorrect"},
    {2100002, "Distance entre surface des terres aval et orgine de semelle negative"},
    {2100003, "Angle absolu delta negatif"},
    {2100004, "Hauteur d'encastrement negative"},
    {2100005, "Largeur de semelle negative"},
    {2100006, "Cohesion du sol de fondation negative"},
    {2100007, "Coefficient de securite a l'ELS negatif"},
    {2100008, "Coefficient de securite a l'ELU negatif"},
    {2100009, "Largeur de semelle comprimee negative"},
    {2100010, "Angle de frottement du remblai negatif"},
    {2100011, "Mauvaises valeurs des coefficients G_qV et G_qH a l'ELS"},
    {2100012, "Mauvaises valeurs des coefficients G_qV et G_qH a l'ELU"},
    {2100013, "Largeur du plot negative"},
    {2100014, "Surface effective de la fondation negative"},
    {2100015, "Contrainte de rupture du sol de fondation negative"},
    {2100016, latin1<"Coeff. sécurité sur la portance à l'ELS cara negatif">},
    {2100017, latin1<"Coeff. sécurité sur la méthode de calcul de la portance du sol ELS negatif">},
    {2100018, latin1<"Coeff. sécurité sur la portance à l'ELU Fond negatif">},
    {2100019, latin1<"Coeff. sécurité sur la méthode de calcul de la portance du sol ELU Fond negatif">},
    {2100020, latin1<"Coeff. sécurité sur la portance à l'ELU Acci negatif">},
    {2100021, latin1<"Coeff. sécurité sur l'excentrement à l'ELS cara negatif">},
    {2100022, latin1<"Coeff. sécurité sur l'excentrement à l'ELU fond negatif">},
    {2100023, "Charge totale verticale transmise par la fondation superficielle negative"},
    {2100024, latin1<"Cohesion non drainée du terrain d'assise de la fondation negative">},
    {2100025, "Angle de frottement entre la fondation et le terrain negatif"},
    {2100026, latin1<"Coeff. sécurité sur le glissement à l'ELU Fond negatif">},
    {2100027, latin1<"Coeff. sécurité sur la méthode d'estimation du glissement ELU Fond negatif">},
    {2100028, "Situation non definie"},
    {2100039, "Reglement de verification non defini"},
    {2100040, "Angle de frottement du sol de fondation negatif"},
    {2100041, "Poinconnement non verifiable : (1-mF^k)^k_prime-N<0 : verifier cohesion c-Cu ou augmenter largeur semelle"},
    {2100042, latin1<"Poinconnement non verifiable : force d'inertie du sol négative">},
    {2100043, latin1<"Poinconnement non verifiable : capacité portante ultime de la fondation négative">},
    {2100044, latin1<"Sol frottant mais Tau_cy_u non défini pour le seisme">},
    {2100045, latin1<"Glissement non drainé mais Cu non défini">},
    {2100046, "Poinconnement non verifiable : (1-mF^k)^k_prime-N<0"},
    {2100047, "Poinconnement non verifiable : (1-mF^k)^k_prime-N<0 : verifier phi du sol de fondation ou augmenter largeur semelle"},
    {2100048, "Poinconnement non verifiable : (1-mF^k)^k_prime-N<0 : verifier Tau_cy_u ou augmenter largeur semelle"},
};

first_error error_state;
// The figures of the recorded code, where it is one figure past its bound.
std::optional<chiffres_arret> chiffres_gardes;

}  // namespace

void KOB_ERR_CRIT_SIGNALER_ERREUR(int code) { error_state.record(code); }

void KOB_ERR_CRIT_PRECISER(int code, std::string_view detail) { error_state.complete(code, detail); }

void KOB_ERR_CRIT_CHIFFRER(const chiffres_arret& chiffres) {
    if (!chiffres_gardes && error_state.code() == chiffres.code) chiffres_gardes = chiffres;
}

std::optional<chiffres_arret> KOB_ERR_CRIT_CHIFFRES(int code) {
    if (chiffres_gardes && error_state.code() == code && chiffres_gardes->code == code) return chiffres_gardes;
    return std::nullopt;
}

std::string KOB_ERR_CRIT_DETAIL() { return error_state.detail(); }

int KOB_ERR_CRIT_CODE_ERREUR() { return error_state.code(); }

bool KOB_ERR_CRIT_UNE_ERREUR_EXISTE() { return error_state.exists(); }

void KOB_ERR_CRIT_RAZ_ERREUR() {
    error_state.clear();
    chiffres_gardes.reset();
}

std::string KOB_ERR_CRIT_MESSAGE(int code) {
    if (auto text = wall_detail::catalogue_text(catalogue, code)) return *text;
    return {};
}

void KOB_ERR_CRIT_RESET_ETAT() {
    error_state.clear();
    chiffres_gardes.reset();
}

}  // namespace kob
