#include "dec_dec_decodeur.h"

namespace kob {

bool GEN_EST_I_NUL(int valeur) { return valeur == 0; }

bool GEN_EST_VALEUR_VIDE(double valeur) { return valeur == VALEUR_VIDE; }

std::vector<bool> GEN_SONT_VIDES(std::span<const double> tableau) {
    std::vector<bool> vides(tableau.size());
    for (std::size_t i = 0; i < tableau.size(); ++i) vides[i] = GEN_EST_VALEUR_VIDE(tableau[i]);
    return vides;
}

}  // namespace kob
