// Helpers shared by the accessor files of this folder only.
#pragma once

#include <string>
#include <string_view>

namespace kob::donnees_detail {

// The error argument rule: when given, IERR receives the run's current code.
void rendre(int* ierr);
// Records CODE when FAUTE holds (the first error of the run wins).
void si(bool faute, int code);
// Records CODE when FAUTE holds and writes its line at once: the catalogue
// text, then " : " and DETAIL (what was read against what is accepted).
void si(bool faute, int code, std::string_view detail);
// The detail of a refused value: "[QUI : ]VALEUR OP [NOM_LIMITE ]LIMITE
// UNITE", or "[QUI : ]valeur non définie" when the value was not given. QUI
// names the element where several share the catalogue text (the soil, the
// loading); NOM_LIMITE what LIMITE is, where another value of the data makes
// it (SOLS/COTETERRE/AVAL, 0.3 × KOB/VOILE/EPAISSEUR/BAS). The value prints
// as typed, the limit with the decimals that keep the comparison true.
// It is written only when the check fails: the checks run again at every trial
// of a footing optimisation. The views must outlive the call of `si`.
struct refus_detail {
    double valeur;
    std::string_view op;
    double limite;
    std::string_view unite;
    std::string_view qui;
    std::string_view nom_limite{};
    // The check refuses within the reading's tolerance of the bound
    // (above_limit, below_limit); else it compares the doubles as they are.
    bool tolere = false;
    std::string texte() const;
};
inline refus_detail refus(double valeur, std::string_view op, double limite, std::string_view unite,
                          std::string_view qui = {}, std::string_view nom_limite = {}) {
    return {valeur, op, limite, unite, qui, nom_limite};
}
// The refusal of a check that takes a value within the reading's tolerance
// of its bound as on it.
inline refus_detail refus_tolere(double valeur, std::string_view op, double limite, std::string_view unite,
                                 std::string_view qui = {}, std::string_view nom_limite = {}) {
    return {valeur, op, limite, unite, qui, nom_limite, true};
}
void si(bool faute, int code, const refus_detail& detail);
// A number as the refusals print it.
std::string chiffre(double valeur);
// A rank as the error lines show it: right-aligned in 8 characters.
std::string fmt_rang(int rang);

}  // namespace kob::donnees_detail
