// The drawings of a run: the wall geometry ("Geometrie.svg"), one drawing per
// upstream-backfill loading ("Chgmt_Rmb_Amont_<n>.svg") and one per stem-head
// loading ("Chgmt_Tete_Voile_<n>.svg"), 800 x 400 pixels, each showing the
// wall at equal scales. Every value comes from the data accessors, read again
// for each drawing; the optimised dimensions, when given, replace the data's.
//
// Errors: an accessor records its code in the run's error state and the
// routine returns it; a wall type other than 2100 and 2110 gives 1004130 and a
// drawing file that cannot be opened 1003010, neither recorded. A drawing that
// fails is still ended and closed, so every file written is a whole SVG file.
// A drawing whose window or coordinates are not finite (a huge dimension that
// the data checks let through) records 1004030 with the drawing's file name
// and is deleted.
#pragma once

#include <string_view>

#include "wall_frame.h"

namespace kob {

inline constexpr int KOB_DES_UNITE_GEOMETRIE = 4000;
inline constexpr int KOB_DES_UNITE_REMBLAI = 4100;
inline constexpr int KOB_DES_UNITE_TETE_VOILE = 4200;

// Writes every drawing into the folder PATH_SVG (trailing blanks ignored,
// ending with its separator). IERR: 0, or the first error met, which ends the
// drawings at once.
void KOB_DES_DESSINER_UTL(std::string_view path_svg, int& ierr, const KOB_DES_DIMENSIONS_OPTIONS& dimensions = {});

// The drawing routines, drawing into the drawing that the caller set up on
// the window of KOB_DES_FENETRE.
void KOB_DES_GEOM_KOB_UTL(const KOB_DES_DIMENSIONS_OPTIONS& dimensions, int& ierr);
void KOB_DES_CHARGEMENTS_REMBLAI_UTL(int rang, const KOB_DES_DIMENSIONS_OPTIONS& dimensions, int& ierr);
void KOB_DES_CHARGEMENTS_TETE_VOILE_UTL(int rang, const KOB_DES_DIMENSIONS_OPTIONS& dimensions, int& ierr);

// The window of the last drawing.
const drawing_window& KOB_DES_FENETRE();
// Back to the window of program start (tests, driver between runs).
void KOB_DES_RESET_ETAT();

}  // namespace kob
