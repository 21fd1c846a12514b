// Toe, heel and stem-base sections of a T-wall footing: points E and F,
// the actions on the toe and on the block under the stem, the soil
// reaction and the stores of the forces at the three sections.
#pragma once

#include <string_view>

#include "kob2_sect.h"

namespace kob {

// Points E and F of the footing underside below D and C: 2400306, 2400307,
// 2400308 (stem-origin vertices more than 10 % apart in height); nothing is
// stored when their heights sum to 0. The reader gives 2400309 until stored.
void KOB2_SECT_MATH_CALCUL_COORD_E_F(int& ierr);
void KOB2_SECT_GEOM_CALCUL_COORD_E_F(int& ierr);
void KOB2_SECT_MATH_LECTURE_COORD_E_F(double& x_e, double& y_e, double& x_f, double& y_f, int& ierr);
void KOB2_SECT_GEOM_LECTURE_COORD_E_F(double& x_e, double& y_e, double& x_f, double& y_f, int& ierr);

// Weight of the toe concrete (E, D and the outline after D) and of the block
// under the stem (E, F, C, D) with the seismic inertia, per plot, about O.
void KOB2_SECT_MATH_CALCUL_ACTION_POIDS_PATIN(double& h, double& v, double& m, int& ierr);
void KOB2_SECT_MATH_CALCUL_ACTION_POIDS_C_D_E_F(double& h, double& v, double& m, int& ierr);

// Soil reaction from the footing pressures PAG, PBG of one record along the
// base line of inclination ALPHA (deg), base width B and record width BPG:
// under the toe (A to E') and under the block (E' to F'), per plot, about O.
// 2400311 when both pressures vanish, 2400310 when BPG does. Under the French
// rules BPG is the base's own compressed width (the record's width is the one
// along the sliding line), over which the linear distribution runs; a wholly
// compressed base interpolates over B.
void KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_FR(double pag, double pbg, double alpha, double b, double bpg,
                                                        double& h, double& v, double& m, int& ierr);
void KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_EC(double pag, double pbg, double alpha, double b, double bpg,
                                                        double& h, double& v, double& m, int& ierr);
void KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_FR(double pag, double pbg, double alpha, double b, double bpg,
                                                      double& h, double& v, double& m, int& ierr);
void KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_EC(double pag, double pbg, double alpha, double b, double bpg,
                                                      double& h, double& v, double& m, int& ierr);
// Share of the signed driving force HGP spread along the sliding line
// (inclination BETA, base width B_BETA, compressed width BPG) under the toe
// and under the block, acting along the base's underside (inclination
// ALPHA); not multiplied by the plot width. 2400312, 2400313, 2400311.
void KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_PATIN(double beta, double alpha, double b_beta, double bpg,
                                                         double pagp, double pbgp, double hgp, double& h, double& v,
                                                         double& m, int& ierr);
void KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_E_F(double beta, double alpha, double b_beta, double bpg,
                                                       double pagp, double pbgp, double hgp, double& h, double& v,
                                                       double& m, int& ierr);

// Stores of the toe (moment about the middle of the toe section), of the
// stem base (about the middle of the stem base) and of the heel (about the
// middle of the heel section), per limit state "elu"/"els" and combination.
// Readers: 2300801, then 2300701 against the snapshot's counts.
void KOB2_SECT_MATH_INITIAL_EFFORT_PATIN();
void KOB2_SECT_GEOM_INITIAL_EFFORT_PATIN();
void KOB2_SECT_MATH_STOCKER_EFFORT_PATIN(int n, std::string_view ctype, double h, double v, double m);
void KOB2_SECT_MATH_LECTURE_EFFORT_PATIN(int n, std::string_view ctype, double& h, double& v, double& m, int& ierr);
void KOB2_SECT_GEOM_LECTURE_EFFORT_PATIN(int n, std::string_view ctype, double& h, double& v, double& m, int& ierr);
void KOB2_SECT_MATH_INITIAL_EFFORT_BASE_VOILE();
void KOB2_SECT_GEOM_INITIAL_EFFORT_BASE_VOILE();
// Copies all the forces at the centre of the current cut.
void KOB2_SECT_MATH_TRANSFERT_EFFORT_BASE_VOILE();
void KOB2_SECT_GEOM_TRANSFERT_EFFORT_BASE_VOILE();
void KOB2_SECT_MATH_LECTURE_EFFORT_BASE_VOILE(int n, std::string_view ctype, double& h, double& v, double& m,
                                              int& ierr);
void KOB2_SECT_GEOM_LECTURE_EFFORT_BASE_VOILE(int n, std::string_view ctype, double& h, double& v, double& m,
                                              int& ierr);
void KOB2_SECT_MATH_INITIAL_EFFORT_TALON();
void KOB2_SECT_GEOM_INITIAL_EFFORT_TALON();
void KOB2_SECT_MATH_STOCKER_EFFORT_TALON(int n, std::string_view ctype, double h, double v, double m);
void KOB2_SECT_MATH_LECTURE_EFFORT_TALON(int n, std::string_view ctype, double& h, double& v, double& m, int& ierr);
void KOB2_SECT_GEOM_LECTURE_EFFORT_TALON(int n, std::string_view ctype, double& h, double& v, double& m, int& ierr);
// What the heel's balance of combination N was made of, per plot, about O:
// the ground's reaction and shear under the toe, the block's own actions
// (weighted) and the ground's under the block. Stored and cleared with the
// toe's and the heel's forces; the same codes as their readers.
void KOB2_SECT_MATH_LECTURE_EFFORT_SOL_PATIN(int n, std::string_view ctype, double& h, double& v, double& m,
                                            int& ierr);
void KOB2_SECT_MATH_LECTURE_EFFORT_BLOC(int n, std::string_view ctype, double& h_propre, double& v_propre,
                                       double& m_propre, double& h_sol, double& v_sol, double& m_sol, int& ierr);

// Actions on the toe and on the block under the stem, per plot, about O.
// Downstream earth resistance on the wall front below (toe) or above (block)
// the stem-origin level, with the inertia of the downstream soil on that
// side; nothing when the whole-wall resistance of the combination is
// cancelled. Codes of the downstream soil readers (2300406, 2300405) and of
// the action store pass through.
void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL_PATIN(std::string_view ctype, int n, double kh, double kv,
                                                         double f6, double f7, double f10, double& h, double& v,
                                                         double& m, int& ierr);
void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL_TALON(std::string_view ctype, int n, double kh, double kv,
                                                         double f6, double f7, double f10, double& h, double& v,
                                                         double& m, int& ierr);
// Downstream water on the wall front below / above the stem-origin level,
// unweighted.
void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL_PATIN(double& h, double& v, double& m, int& ierr);
void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL_TALON(double& h, double& v, double& m, int& ierr);
// Uplift under O-E (toe) and E-F (block), F8 and F9 inside; KV is not used.
void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_PATIN(double kh, double kv, double f8, double f9, double& h, double& v,
                                                    double& m, int& ierr);
void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_E_F(double kh, double kv, double f8, double f9, double& h, double& v,
                                                  double& m, int& ierr);

// Forces at the toe section (moment about its middle) and at the heel
// section (moment about its middle) of combination N of a limit state,
// returned and stored. 2300801, 2300701 against the snapshot's counts, then
// the codes of the actions. A failed toe leaves the outputs as they were, a
// failed heel returns zeros; neither stores anything. The toe weights the
// soil data for a ULS combination while it runs. Both leave the resultant
// under check set to that of combination N and, under the French rules, the
// current base pressures to its own.
void KOB2_SECT_MATH_CALCUL_ACTION_EFFORT_PATIN(int n, std::string_view ctype, double& h, double& v, double& m,
                                               int& ierr);
void KOB2_SECT_GEOM_CALCUL_ACTION_EFFORT_PATIN(int n, std::string_view ctype, double& h, double& v, double& m,
                                               int& ierr);
void KOB2_SECT_MATH_CALCUL_ACTION_EFFORT_TALON(int n, std::string_view ctype, double& h, double& v, double& m,
                                               int& ierr);
void KOB2_SECT_GEOM_CALCUL_ACTION_EFFORT_TALON(int n, std::string_view ctype, double& h, double& v, double& m,
                                               int& ierr);
// Every ULS combination, then every SLS one, stopping at the first error.
void KOB2_SECT_MATH_CALCUL_EFFORT_PATIN(int& ierr);
void KOB2_SECT_GEOM_CALCUL_EFFORT_PATIN(int& ierr);
void KOB2_SECT_MATH_CALCUL_EFFORT_TALON(int& ierr);
void KOB2_SECT_GEOM_CALCUL_EFFORT_TALON(int& ierr);

}  // namespace kob
