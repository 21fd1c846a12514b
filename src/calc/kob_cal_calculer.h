#pragma once
// Calculation of one design case: the data handed to the wall library, the
// actions and criteria of every combination, the result records and the
// internal forces of the calculation sections.

#include <optional>

// ---- Driver and model hand-over ------------------------------------------
#include <array>
#include <cassert>

#include "kob_00_obj_types.h"

namespace kob {

// Trial (ESSAI) and final (FINAL) dimensions of the optimisation; each one
// present replaces the data's value where the wall outline is built. Lengths
// in m, batters in %.
struct KOB_CAL_DIMENSIONS {
    std::optional<double> PATIN_ESSAI{};
    std::optional<double> TALON_ESSAI{};
    std::optional<double> LARGEUR_SEMELLE_ESSAI{};
    std::optional<double> FRUIT_ESSAI{};
    std::optional<double> BASE_ESSAI{};
    std::optional<double> EPAISSEUR_HAUT_ESSAI{};
    std::optional<double> PATIN_FINAL{};
    std::optional<double> TALON_FINAL{};
    std::optional<double> FRUIT_FINAL{};
    std::optional<double> BASE_FINAL{};
    std::optional<double> EPAISSEUR_HAUT_FINAL{};
};

// The T-wall's and the gravity wall's share of those dimensions.
struct KOB_CAL_DIMENSIONS_KOB_TE {
    std::optional<double> PATIN_ESSAI{};
    std::optional<double> TALON_ESSAI{};
    std::optional<double> LARGEUR_SEMELLE_ESSAI{};
    std::optional<double> PATIN_FINAL{};
    std::optional<double> TALON_FINAL{};
};
struct KOB_CAL_DIMENSIONS_KOB_POIDS {
    std::optional<double> FRUIT_ESSAI{};
    std::optional<double> BASE_ESSAI{};
    std::optional<double> EPAISSEUR_HAUT_ESSAI{};
    std::optional<double> FRUIT_FINAL{};
    std::optional<double> BASE_FINAL{};
    std::optional<double> EPAISSEUR_HAUT_FINAL{};
};

// One coordinate of the wall outline's corner points, numbered 1 to 10 (m,
// wall frame: origin at the front bottom corner, x towards the backfill).
class KOB_CAL_POINTS {
public:
    static constexpr int NB_POINTS = 10;
    double& operator()(int i) {
        assert(i >= 1 && i <= NB_POINTS);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    double operator()(int i) const {
        assert(i >= 1 && i <= NB_POINTS);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    // Point I and the ones after it, for operations taking a run of points.
    const double* a_partir_de(int i) const {
        assert(i >= 1 && i <= NB_POINTS);
        return v_.data() + (i - 1);
    }

private:
    std::array<double, NB_POINTS> v_{};
};

// One design case CAS_CALCUL (1 static, 2 seismic with ascending vertical
// acceleration, 3 descending; any other value is static), from a
// re-initialised wall library to the four result records, reset on entry.
// THETA and DELTA receive the angles of the virtual back (deg). IERR ends as
// 0 or the code that ended the case: a code left in the kernel's error
// state, the wall library's families or the section library's trace ends the
// case, recorded. Given while the data ask for an optimisation, trial
// dimensions make it a trial, which stops after the stability criteria.
void KOB_CAL_CALCUL(int CAS_CALCUL, KOB_00_TYPE_RESU_EFFORT& efforts_els, KOB_00_TYPE_RESU_EFFORT& efforts_elu,
                    KOB_00_TYPE_RESU_CRITERE& criteres, KOB_00_TYPE_RESU_SECTION& sections, double& THETA,
                    double& DELTA, int& ierr, const KOB_CAL_DIMENSIONS& dimensions = {});

// Every object of the wall library back to its initial state, the store of
// the seismic thrust increment included. Never fails.
void KOB_CAL_INIT();

// Outline of a T-wall from the data and the dimensions given: points 1 to 10
// (front top of the key, front bottom of the key, rear bottom of the heel or
// key, rear top of the heel, back of the stem's foot and top, front of the
// stem's top and foot, front top of the toe, origin). IERR is cleared, or
// 1013020 (not recorded, points untouched) when a trial footing width is
// not toe + stem bottom thickness + heel within 1e-7.
void KOB_CAL_COORDONNEES_KOB_TE(KOB_CAL_POINTS& X, KOB_CAL_POINTS& Y, int& ierr,
                                const KOB_CAL_DIMENSIONS_KOB_TE& dimensions = {});
// Outline of a gravity wall: points 1 to 5 (intermediate base point, rear
// bottom, rear top, front top, origin), points 6 to 10 at (0, 0).
void KOB_CAL_COORDONNEES_KOB_POIDS(KOB_CAL_POINTS& X, KOB_CAL_POINTS& Y,
                                   const KOB_CAL_DIMENSIONS_KOB_POIDS& dimensions = {});

// The wall, its footing, the soils and the water given to the wall library.
// IERR is not cleared on entry; it receives the first failing library code
// (recorded), 1016010 for an unknown wall type (recorded) or 1013020 (not
// recorded).
void KOB_CAL_PROFIL_KOB_ET_TERRE(int CAS_CALCUL, int& ierr, const KOB_CAL_DIMENSIONS& dimensions = {});

// The loads, combinations and partial factors, the stability parameters,
// safety factors and seismic effect, then the virtual back (T-wall) or the
// facing (gravity wall), whose angles go to THETA and DELTA (kept when the
// operation ends earlier). IERR is cleared on entry; codes as above, plus
// 1011260 and 1011270 (recorded) for a combination type that does not fit
// its limit state.
void KOB_CAL_CHARGE_ET_PONDERATION(int CAS_CALCUL, double& THETA, double& DELTA, int& ierr,
                                   const KOB_CAL_DIMENSIONS& dimensions = {});

}  // namespace kob


// ---- Actions, criteria and result records --------------------------------

// ---- Calculation sections -------------------------------------------------
