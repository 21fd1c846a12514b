#include "dec_dex_utilitaires.h"

#include <cmath>

#include "dec_mot_mots_cles.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "text.h"

namespace kob {
namespace {

// Every element still VALEUR_VIDE := valeur; true when some element was given.
bool fill_not_given(double valeur, std::span<double> cible) {
    const std::vector<bool> vides = GEN_SONT_VIDES(cible);
    bool any_given = false;
    for (std::size_t i = 0; i < cible.size(); ++i) {
        if (vides[i]) {
            cible[i] = valeur;
        } else {
            any_given = true;
        }
    }
    return any_given;
}

}  // namespace

void GEN_ALLOC_M_M(int valeur, int& cible) {
    if (GEN_EST_I_NUL(cible)) {
        cible = valeur;
    } else {
        KOB_00_ERR_ACTUALISER(err_value_given_twice);
    }
}

void GEN_ALLOC_D_D(double valeur, double& cible) {
    if (GEN_EST_VALEUR_VIDE(cible)) {
        cible = valeur;
    } else {
        KOB_00_ERR_ACTUALISER(err_value_given_twice);
    }
}

void GEN_ALLOC_L_L(bool valeur, bool& cible) {
    if (cible) {
        cible = valeur;
    } else {
        KOB_00_ERR_ACTUALISER(err_value_given_twice);
    }
}

void GEN_ALLOC_D_I(double valeur, int& cible) {
    if (!GEN_EST_I_NUL(cible)) {
        KOB_00_ERR_ACTUALISER(err_value_given_twice);
        return;
    }
    // Converting a real beyond the integer range is undefined: refuse it.
    const double truncated = std::trunc(valeur);
    if (!(truncated >= -2147483648.0 && truncated <= 2147483647.0)) {
        KOB_00_ERR_ACTUALISER(err_bad_number);
        return;
    }
    cible = static_cast<int>(truncated);
}

void GEN_ALLOC_D_TAB_D(double valeur, std::span<double> cible) {
    if (fill_not_given(valeur, cible)) KOB_00_ERR_ACTUALISER(err_value_given_twice);
}

void GEN_DEFAUT_M_M(int valeur, int& cible) {
    if (GEN_EST_I_NUL(cible)) cible = valeur;
}

void GEN_DEFAUT_D_D(double valeur, double& cible) {
    if (GEN_EST_VALEUR_VIDE(cible)) cible = valeur;
}

void GEN_DEFAUT_L_L(bool valeur, bool& cible) {
    if (cible) cible = valeur;
}

void GEN_DEFAUT_D_TAB_D(double valeur, std::span<double> cible) { fill_not_given(valeur, cible); }

namespace {

// The header's number: the value of its term 2, truncated.
bool numero_entete(int numero) {
    double valeur = VALEUR_VIDE;
    DEC_DEC_POINTER_TERME(2, {.valeur = &valeur});
    return std::trunc(valeur) == static_cast<double>(numero);
}

}  // namespace

void DEC_DEX_SORTIR_CHAINE(std::string& texte) {
    if (!is_blank(texte)) KOB_00_ERR_ACTUALISER(err_value_given_twice);
    int code = -1;
    DEC_DEC_POINTER_TERME_SUIVANT({.code = &code, .texte = &texte});
    if (code != CODE_CHAINE) KOB_00_ERR_ACTUALISER(err_syntaxe);
}

void DEC_DEX_RETOUR_ERREUR(int* ierr) {
    int code = 0;
    KOB_00_ERR_VALEUR(&code);
    // The first reader to meet the error reports it, at its own line.
    if (code != 0 && !KOB_00_ERR_LIGNE_ECRITE()) DEC_DEC_EDIT_ERR(code);
    if (ierr) *ierr = code;
}

void DEC_DEX_SYNTAXE() { KOB_00_ERR_ACTUALISER(err_syntaxe); }

void DEC_DEX_VERIFIER_FIN_LIGNE() {
    int code = -1;
    DEC_DEC_POINTER_TERME_SUIVANT({.code = &code});
    if (code != -1) DEC_DEX_SYNTAXE();
}

void DEC_DEX_VERIFIER_BLOC(int code, bool& trouve, int* ierr) {
    bool entete = false;
    DEC_DEC_POINTER_LIGNE(CODE_BLOC, &entete);
    int nom = -1;
    if (entete) DEC_DEC_POINTER_TERME(2, {.code = &nom});
    trouve = entete && nom == code;
    if (!ierr) return;
    if (!trouve) {
        KOB_00_ERR_ACTUALISER(err_bloc_non_charge);
        const std::string texte =
            std::string(rtrim(T_("PROGRAMMATION, BLOC ATTENDU NON CHARGE :"))) + std::string(rtrim(DEC_MOT_LIBELLE(code)));
        DEC_DEC_EDIT_ERR(err_bloc_non_charge, texte, 0);
    }
    KOB_00_ERR_VALEUR(ierr);
}

void DEC_DEX_BLOC_NOM(int code, bool& ok, bool* present, std::string* titre) {
    bool trouve = false;
    DEC_DEC_CHARGER_BLOC(code, {.trouve = &trouve});
    if (present) *present = trouve;
    if (titre) titre->clear();
    if (!trouve) {
        ok = false;
        return;
    }
    int terme = -1;
    std::string texte;
    DEC_DEC_POINTER_TERME(3, {.code = &terme, .texte = &texte});
    if (terme != -1) {
        if (terme == CODE_CHAINE && titre) {
            *titre = std::move(texte);
            DEC_DEX_VERIFIER_FIN_LIGNE();
        } else {
            DEC_DEX_SYNTAXE();
        }
    }
    ok = !KOB_00_ERR_EXISTE();
}

void DEC_DEX_BLOC_NUMERO(int code, int numero, int code_erreur, int* ierr) {
    bool trouve = false;
    DEC_DEX_VERIFIER_BLOC(code, trouve);
    if (!(trouve && numero_entete(numero))) {
        DEC_DEC_CHARGER_BLOC(code, {.trouve = &trouve});
        while (trouve && !numero_entete(numero)) DEC_DEC_CHARGER_BLOC(code, {.trouve = &trouve, .suivant = true});
        if (!trouve) KOB_00_ERR_ACTUALISER(code_erreur);
    }
    DEC_DEX_RETOUR_ERREUR(ierr);
}

}  // namespace kob
