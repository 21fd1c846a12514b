// Marker of a real value that the data does not give: 2 to the power 60,
// compared exactly (a NaN is never the marker). Defined once for the loader,
// the vocabulary and the data readers.
#pragma once

namespace kob {

inline constexpr double VALEUR_VIDE = 1152921504606846976.0;

}  // namespace kob
