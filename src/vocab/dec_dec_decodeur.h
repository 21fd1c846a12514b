// Tests for the markers of values not given: 0 for an integer or a keyword
// code, VALEUR_VIDE (2^60, compared exactly) for a real.
#pragma once

#include <span>
#include <vector>

#include "valeur_vide.h"

namespace kob {

bool GEN_EST_I_NUL(int valeur);
// True only for exactly 2^60: a NaN is never the marker.
bool GEN_EST_VALEUR_VIDE(double valeur);
// Element i true when element i equals VALEUR_VIDE exactly.
std::vector<bool> GEN_SONT_VIDES(std::span<const double> tableau);

}  // namespace kob
