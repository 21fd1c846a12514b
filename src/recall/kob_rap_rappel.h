// The recall of the input data: the document that restates the data of a run,
// paragraph by paragraph, in plain text (unit 101) and HTML (unit 102).
#pragma once

#include <optional>
#include <string_view>

namespace kob {

// Dimensions retained by an optimisation, each given on its own.
struct KOB_RAP_DIMENSIONS {
    std::optional<double> patin{};             // T-wall toe length (m)
    std::optional<double> talon{};             // T-wall heel length (m)
    std::optional<double> largeur_semelle{};   // T-wall footing width (m)
    std::optional<double> fruit{};             // gravity-wall front batter (%)
    std::optional<double> largeur_base{};      // gravity-wall base width (m)
    std::optional<double> epaisseur_haut{};    // gravity-wall top thickness (m)
};

// Writes the recall on units 101 and 102, which the caller opened and closes.
// Header mode 1: chapter of the general note; 0: document of its own; other:
// no header. Writes nothing when the data switch the recall off. IERR is 0 or
// the first error met.
void KOB_RAP_RAPPELLER(std::string_view nom_base, int mode_entete, int& ierr,
                       const KOB_RAP_DIMENSIONS& dimensions = {});

}  // namespace kob
