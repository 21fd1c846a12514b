// The least heel of a T-wall. The soil the heel carries is taken between the
// stem's back, the heel's top and the vertical through the heel's end, the
// virtual back of the thrust: a stem leaning forward so far that the back of
// its head passes that vertical would count soil that lies inside the
// concrete or beyond the virtual back, where the thrust's wedge weighs it
// again. Such a heel is refused by the data check, and no footing search
// tries one.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>

#include "dec_mot_mots_cles.h"
#include "error_family.h"
#include "keyword_codes.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "kob_cal_calculer.h"
#include "text.h"

namespace kob {

namespace {

using namespace kob::literals;

constexpr int ERR_TALON_FAIBLE = 1005180;  // the data's: heel too short

// A figure of the data as typed, every decimal of it, two at least.
std::string tape(double x) { return typed_figure(x); }

}  // namespace

KOB_CAL_TALON_MINIMAL_T KOB_CAL_TALON_MINIMAL() {
    KOB_CAL_TALON_MINIMAL_T t;
    double h = 0, plot = 0, e_haut = 0, e_bas = 0, fruit = 0;
    KOB_AB_VOILE_KOB_TE(h, plot, e_haut, e_bas, fruit);
    // The outline puts the stem's head back at P + FRUITAVANT x H / 100 +
    // EPAISSEUR/HAUT and the heel's end at P + EPAISSEUR/BAS + TALON.
    t.valeur = fruit * h / 100.0 + e_haut - e_bas;
    const std::string f = tape(fruit), hh = tape(h), eh = tape(e_haut), eb = tape(e_bas);
    // The sum at the decimals of its exact value from the figures printed,
    // so that it reads true; a computed figure of many digits caps them.
    const int decimales = std::clamp(std::max({figure_decimals(f) + figure_decimals(hh) + 2, figure_decimals(eh),
                                               figure_decimals(eb)}),
                                     2, 12);
    t.figure = trimmed_fixed(t.valeur, decimales);
    t.calcul = "KOB/VOILE : FRUITAVANT " + f + std::string(latin1<" × HAUTEUR ">) + hh + " / 100 + EPAISSEUR/HAUT " +
               eh + " - EPAISSEUR/BAS " + eb + " = " + t.figure + " m";
    return t;
}

void KOB_CAL_REFUS_TALON(int& ierr) {
    int type = 0;
    KOB_AB_PROGRAMME_SEUL(type);
    if (type != code_mot::KOB_TE) return;
    double patin = 0, talon = 0, h_s = 0, h_patin = 0, h_talon = 0;
    KOB_AB_SEMELLE(patin, talon, h_s, h_patin, h_talon);
    const KOB_CAL_TALON_MINIMAL_T minimal = KOB_CAL_TALON_MINIMAL();
    KOB_00_ERR_VALEUR(&ierr);
    if (ierr != 0) return;
    // Typed equal to the least heel, whatever the rounding of the sum, it is
    // accepted: the head's back then stands on the heel end's vertical.
    if (!bornes_donnees::below_limit(talon, minimal.valeur)) return;
    // The heel as typed; the least heel as its line makes it, at more
    // decimals where the comparison would not read true.
    std::string valeur = tape(talon), borne = minimal.figure;
    if (!printed_comparison_holds(valeur, "<", borne)) std::tie(valeur, borne) = compared_figures(talon, "<", minimal.valeur);
    KOB_00_ERR_ACTUALISER(ERR_TALON_FAIBLE, &ierr);
    KOB_00_ERR_EDIT_SEULEMENT(ERR_TALON_FAIBLE,
                              {.texte_2 = T_(":") + " KOB/SEMELLE/LONGUEUR/TALON " + T_(":") + " " + valeur + " < " +
                                          borne + " m"});
    KOB_00_ERR_EDIT_SEULEMENT(ERR_TALON_FAIBLE,
                              {.texte_1 = T_(latin1<"talon minimal, le dos du voile en tête sur la verticale de "
                                                    "l'extrémité du talon :">)});
    KOB_00_ERR_EDIT_SEULEMENT(ERR_TALON_FAIBLE, {.texte_1 = minimal.calcul});
    // A search that grows the heel starts from the footing typed.
    int recherche = 0;
    KOB_AB_OPTIMISATION(recherche);
    if (recherche == code_mot::TALON || recherche == code_mot::SEMELLE)
        KOB_00_ERR_EDIT_SEULEMENT(ERR_TALON_FAIBLE,
                                  {.texte_1 = "ACCUEIL/OPTIMISATION " + DEC_MOT_LIBELLE(recherche) + " " + T_(":") +
                                              " " + T_(latin1<"la semelle tapée n'est que le départ de la recherche">)});
    KOB_00_ERR_VALEUR(&ierr);
}

}  // namespace kob
