// Store of the seismic thrust increment: the mean facing pressures of the
// static and seismic passes of the latest whole-wall seismic thrust, their
// difference (the uniform increment the section stage adds to the static
// pressures of every cut) and that thrust's static pass, weighted for the
// plot, which the notes print as the permanent component of the dynamic
// thrust. It outlives the action store's initialisation; its reset is the
// calculation driver's, at the start of every calculation.
#pragma once

namespace kob {

// Mean pressure P of pass 1 (static) or 2 (seismic); another pass number is
// ignored on store and reads 0.
void COM_POUS_POUSSE_MOYENNE_STOCKER(int passe, double p);
void COM_POUS_POUSSE_MOYENNE_LIRE(int passe, double& p);
// Increment = mean pressure of pass 2 - mean pressure of pass 1.
void COM_POUS_CALCUL_DELTA_POUSSEE_MOYENNE();
void COM_POUS_DELTA_POUSSEE_MOYENNE_LIRE(double& dp);
// Static-pass thrust (H, V, M) of the latest seismic thrust.
void COM_POUS_POUSSE_C1_STOCKER(double h, double v, double m);
void COM_POUS_POUSSE_C1_LIRE(double& h, double& v, double& m);

// Every value back to 0, the program-start state.
void COM_POUS_RESET_ETAT();

}  // namespace kob
