// Segment access to the upstream soil's surface (kob_solam.h), by internal
// segment (calculation layer) or by user segment (data layer), and the
// insertion of a vertex into an internal segment. No data of its own.
//
// An operation with an error argument clears it on entry, stops at the first
// failed check with the code in it, signals the code to the data objects'
// family and changes nothing.
#pragma once

namespace kob {

// Internal segments.

void KOB_SOLAM_SEG_MATH_LECTURE_NOMBRE_SEGMENT_REMBLAI(int& n);
// End point of internal segment I; 2300201 outside 1..n.
void KOB_SOLAM_SEG_MATH_LECTURE_CARTESIEN_SEGMENT_REMBLAI(int i, double& x, double& y, int& ierr);
// Start (the origin for I = 1) and end of internal segment I; 2300201.
void KOB_SOLAM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT_REMBLAI(int i, double& x1, double& y1, double& x2, double& y2,
                                                          int& ierr);
// Length and inclination (deg) of internal segment I; 2300201.
void KOB_SOLAM_SEG_MATH_LECTURE_POLAIRE_SEGMENT_REMBLAI(int i, double& l, double& beta, int& ierr);
// Origin and the wall segment it lies on; 2300212 when not given.
void KOB_SOLAM_SEG_MATH_LECTURE_ORIGINE_PROFIL(double& x0, double& y0, int& iseg, int& ierr);
// Splits internal segment I at abscissa X: 2300201, 2300202 (no room),
// 2300314 (X before its start by more than 1e-7), 2300315 (X beyond its end
// by more than 1e-7). Both parts keep the inclination; the segments after I
// are numbered one higher.
void KOB_SOLAM_SEG_MATH_MODIFICATION_SEGMENT_REMBLAI(int i, double x, int& ierr);

// User segments.

void KOB_SOLAM_SEG_GEOM_LECTURE_NOMBRE_SEGMENT_REMBLAI(int& nu);
// First internal segment of user segment K; 2300201 outside 1..user count.
void KOB_SOLAM_SEG_GEOM_LECTURE_NUMERO_SEGMENT_REMBLAI(int k, int& i, int& ierr);
// Start and end of user segment K; 2300201, 2300212 (K = 1 without origin).
void KOB_SOLAM_SEG_GEOM_LECTURE_EXTREMITE_SEGMENT_REMBLAI(int k, double& x1, double& y1, double& x2, double& y2,
                                                          int& ierr);
// Records that user segment K has gained one internal segment; 2300201.
void KOB_SOLAM_SEG_GEOM_MODIFICATION_SEGMENT_REMBLAI(int k, int& ierr);

}  // namespace kob
