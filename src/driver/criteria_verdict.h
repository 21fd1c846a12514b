// The verdict of one design case's stability criteria, told on the console
// and in the log: a wall that fails a check must not read like one that passes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kob_00_obj_types.h"

namespace kob {

// The criteria of a case that read INSTABLE, and the worst of them.
struct criteria_verdict {
    int instables = 0;
    int total = 0;
    // The worst INSTABLE criterion: its table title (French), its combination,
    // its two values as the criteria note prints them and their unit.
    std::string_view criterion{};
    int numero = 0;
    std::string titre{};
    double calcul = 0.0;
    double admis = 0.0;
    int decimales = 2;
    std::string_view unite{};
};

// Reads the criteria the criteria note of case CAS shows (static: bearing and
// uplift at SLS, bearing, overturning and sliding at ULS; seismic: Annex F
// bearing, overturning and sliding at ULS). The worst is the one that exceeds
// its admissible value by the largest ratio: computed / admissible, or
// admissible / computed for the French compressed width, which is a minimum
// (REGLES_FRANCAISES). UNITE_SYSTEME is the data's unit system code.
criteria_verdict verdict_of_case(int cas, const KOB_00_TYPE_RESU_CRITERE& criteres, bool regles_francaises,
                                 int unite_systeme);

// The translated lines that announce VERDICT for case CAS; none when every
// criterion reads Stable.
std::vector<std::string> verdict_lines(int cas, const criteria_verdict& verdict);

}  // namespace kob
