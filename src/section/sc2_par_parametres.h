// Tolerances, iteration limits and switches of the section library. The
// library never changes them; PAR_RENITIALISER, called when its state is
// released, puts them back to their start values.
#pragma once

namespace kob {

// True: adding a record whose key is held overwrites the held record; false:
// the addition fails with the list's code for an existing key.
bool PAR_REMPLACER();
double PAR_TOL_EFFORTS();       // relative force tolerance of an equilibrium
double PAR_TOL_DEFORMATION();   // strain tolerance
double PAR_NORME_MAX_DEFORM();  // largest squared norm of a strain plane
int PAR_NBRE_ITER_MAX();        // iteration limit of an equilibrium and of the design
double PAR_TOL_OPTIM();         // stop test of the design optimisation
double PAR_TOL_VARIABLES();     // relative threshold of the design's variables
double PAR_COEF_INEG_2();       // weight of the design's variables of kind 2
double PAR_COEF_INEG_3();       // weight of the design's variables of kind 3
bool PAR_OPTION_OPTIM();        // alternative branch of the design optimisation
double PAR_FACTEUR_REPRISE();   // a failed creep step restarts from the plane times this^k
int PAR_NBRE_REPRISES();        // largest k of those restarts

// Every parameter but the two creep restart values back to its start value.
void PAR_RENITIALISER();

// Back to the program-start values, the restart values included.
void SC2_PAR_RESET_ETAT();

// For tests only: the one way to reach the overwriting branches of the
// lists. PAR_RENITIALISER undoes it.
void set_par_remplacer_for_tests(bool value);

}  // namespace kob
