// Weighted forces on the part above the current stem cut, per combination,
// about I and at the centre O of the cut.
#pragma once

#include <string_view>

#include "kob2_sect.h"

namespace kob {

// Forces on the part above the cut. The resultant about I of combination N
// goes to the action store; 2300801, 2300701 and the action codes.
void KOB2_SECT_MATH_CALCUL_EFFORT_I(int situation, std::string_view ctype, int n, int& ierr);
void KOB2_SECT_MATH_ELU_CALCUL_EFFORT_I(int situation, int n, int& ierr);
void KOB2_SECT_MATH_ELS_CALCUL_EFFORT_I(int situation, int n, int& ierr);
void KOB2_SECT_GEOM_ELU_CALCUL_EFFORT_I(int situation, int n, int& ierr);
void KOB2_SECT_GEOM_ELS_CALCUL_EFFORT_I(int situation, int n, int& ierr);
// Every combination: ELS then ELU, stopping at the first error.
void KOB2_SECT_MATH_CALCUL_ELU_EFFORT_I(int situation, int& ierr);
void KOB2_SECT_MATH_CALCUL_ELS_EFFORT_I(int situation, int& ierr);
void KOB2_SECT_MATH_ETUDE_EFFORT_I(int situation, int& ierr);
void KOB2_SECT_GEOM_ETUDE_EFFORT_I(int situation, int& ierr);
// Forces at the centre O of the cut; 2400305 outside 1..count.
void KOB2_SECT_MATH_CALCUL_ELU_EFFORT_O(int n, int& ierr);
void KOB2_SECT_MATH_CALCUL_ELS_EFFORT_O(int n, int& ierr);
void KOB2_SECT_GEOM_CALCUL_ELU_EFFORT_O(int n, int& ierr);
void KOB2_SECT_GEOM_CALCUL_ELS_EFFORT_O(int n, int& ierr);
void KOB2_SECT_MATH_STOCKER_ELU_EFFORT_O(int n, double h, double v, double m, int& ierr);
void KOB2_SECT_MATH_STOCKER_ELS_EFFORT_O(int n, double h, double v, double m, int& ierr);
void KOB2_SECT_MATH_LECTURE_ELU_EFFORT_O(int n, double& h, double& v, double& m, int& ierr);
void KOB2_SECT_MATH_LECTURE_ELS_EFFORT_O(int n, double& h, double& v, double& m, int& ierr);
void KOB2_SECT_GEOM_LECTURE_ELU_EFFORT_O(int n, double& h, double& v, double& m, int& ierr);
void KOB2_SECT_GEOM_LECTURE_ELS_EFFORT_O(int n, double& h, double& v, double& m, int& ierr);

}  // namespace kob
