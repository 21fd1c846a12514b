// Sentinel numbers and type codes shared by the records of the section
// library. Sentinels are compared exactly.
#pragma once

namespace kob {

inline constexpr int SC2_INDEFINI = -33554432;       // every number of an empty record
inline constexpr int SC2_SANS_MERE = -33554430;      // a zone without mother
inline constexpr int SC2_SANS_MATERIAU = -33554428;  // a zone that carries no law
inline constexpr int SC2_ETAT_DIM = -33554424;       // the state saved by the design
inline constexpr int SC2_ETAT_LIM_MECA = -33554416;  // the limit state of the identity law
inline constexpr double SC2_SANS_BORNE = 33554432.0; // an absent strain bound

inline constexpr int ZONE_SANS_TYPE = 1000;
inline constexpr int ZONE_CONTOUR = 1001;
inline constexpr int ZONE_CONTOUR_VARIABLE = 1002;
inline constexpr int ZONE_PROFIL = 1003;
inline constexpr int ZONE_SEMIS = 1004;

inline constexpr int DEFORM_AJOUTEE = -1328;
inline constexpr int DEFORM_IMPOSEE = 1328;

inline constexpr int TROU_ENCOMBREMENT = 2000;
inline constexpr int TROU_MATIERE = 2001;
inline constexpr int TROU_AUCUN = 2002;
inline constexpr int TROU_ZONE_IGNOREE = 2003;

}  // namespace kob
