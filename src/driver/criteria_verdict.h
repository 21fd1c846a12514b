// The verdict of one design case's stability criteria, told on the console
// and in the log, and recalled in the general note: a wall that fails a check
// must not read like one that passes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kob_00_obj_types.h"

namespace kob {

// The INSTABLE rows of one table of the criteria note, and the worst of them.
struct family_verdict {
    std::string_view title{};  // the table's title (French)
    int instables = 0;
    int total = 0;
    // The worst INSTABLE row: its combination, its two values as the
    // criteria note prints them and their unit.
    int numero = 0;
    std::string titre{};
    double calcul = 0.0;
    double admis = 0.0;
    int decimales = 2;
    std::string_view unite{};
    // The computed value must reach the admissible one (the French
    // compressed width) rather than stay below it.
    bool at_least = false;
};

// The criteria of a case that read INSTABLE, and the worst of them.
struct criteria_verdict {
    int instables = 0;
    int total = 0;
    // The table that holds the worst INSTABLE criterion, with that row.
    family_verdict pire{};
    // Every table of the note, in the note's order, failing or not.
    std::vector<family_verdict> familles{};
};

// A section of a T-wall design case that cannot be reinforced: its rank (1
// stem base, 2 toe, 3 heel, then the stem sections), the combination the
// reinforcement stage found governing and the reason it gave (already in the
// run's language).
struct section_verdict {
    int rang = 0;
    int numero = 0;
    std::string titre{};
    std::string raison{};
};

// The sections of SECTIONS marked unreinforceable, in rank order, each with
// its marked record (the SLS records are searched first, as the steel note
// does).
std::vector<section_verdict> unreinforceable_sections(const KOB_00_TYPE_RESU_SECTION& sections);

// The translated line that names section S of case CAS as unreinforceable:
// "Cas statique, section non ferraillable : Base du voile, combinaison n° 2
// (ELU 2) : <reason>".
std::string section_line(int cas, const section_verdict& s);

// Reads the criteria the criteria note of case CAS shows (static: bearing and
// uplift at SLS, bearing, overturning and sliding at ULS; seismic: Annex F
// bearing, overturning and sliding at ULS). The worst is the one that exceeds
// its admissible value by the largest ratio: computed / admissible, or
// admissible / computed for the French compressed width, which is a minimum
// (REGLES_FRANCAISES), and for a row failing below its admissible value (the
// shaken N-bar below 1e-7, printed "<"); on a tie the first in the note's order. UNITE_SYSTEME
// is the data's unit system code.
criteria_verdict verdict_of_case(int cas, const KOB_00_TYPE_RESU_CRITERE& criteres, bool regles_francaises,
                                 int unite_systeme);

// The translated lines that announce VERDICT for case CAS: the count, the
// worst criterion, then one line per table with an INSTABLE row ("Glissement
// à l'ELU : 10 / 16, pire n° 12050 : 120.40 > 98.70 kN"); none when every
// criterion reads Stable.
std::vector<std::string> verdict_lines(int cas, const criteria_verdict& verdict);

// The general note's line for case CAS: the count and the worst criterion,
// or that every criterion reads Stable, with their count.
std::string general_note_line(int cas, const criteria_verdict& verdict);

}  // namespace kob
