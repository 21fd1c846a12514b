// Reinforcement design of a section: the filling coefficients of its
// dimensionable zones for several load cases at once, by a sequence of
// linear programmes over the strain limits at the zones' critical points,
// with a bisection on a common lower bound of the steel as fallback.
//
// One design runs at a time: the work data are module-wide, set up at the
// start of a call and released before it returns, whatever the outcome.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "matrix_view.h"
#include "sc2_err_erreurs.h"
#include "sc2_gbd_loi.h"
#include "sc2_gbd_sect.h"
#include "sc2_gbd_zone.h"
#include "splx_x2.h"

namespace kob {

// Designs the coefficients of the section for the n load cases: case k is
// the forces TAB_EFFORTS(1..3, k) under the limit state TAB_NUM_ETAT_LIM(k)
// in the configuration of the saved state TAB_NUM_ETAT(k). The sizes are the
// caller's to check (TAB_EFFORTS is 3 x n, any index bases). The
// configuration at entry is saved under SC2_ETAT_DIM and recalled on the
// outcomes (0, 0), (0, 1), (0, 2) and 53020; the detail of a success tells
// the method: 1 the first, 2 the second, 0 nothing to optimise (every zone
// then gets 0.01). OPTION 1 or 2 chooses a preferred first basis of the
// programmes. No load case: (42000, 0) before anything changes.
void DIM_DIMENSIONNER(GBD_SECT& section, std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                      const matrix_view<const double>& tab_efforts, std::optional<int> option, SC2_STATUT& statut);

// Back to the program-start state (no work data, no observer).
void SC2_DIM_RESET_ETAT();

namespace sc2_dim_tests {

// One solved programme: minimise C.X under A X <= B, and what the solver
// returned.
struct programme_resolu {
    sparse_rows a;
    std::span<const double> b;
    std::span<const double> c;
    std::span<const double> x;
    double optimum = 0.0;
    int code = 0;
    std::span<const int> preferences;  // the row flags handed to the solver
};

// Called after every solve of a design (tests only: they dump the
// programmes for a reference solver). An empty function removes it.
void set_programme_observer(std::function<void(const programme_resolu&)> observer);

// The strain rows of one case of a section, as the design writes them, with
// the section's zones listed as the design lists them; rows go to A and B
// (resized to two per point of every zone); count is set only on success.
void inegalites(GBD_SECT& section, int etat_lim, int etat, std::vector<std::array<double, 3>>& a,
                std::vector<double>& b, int& count, SC2_STATUT& statut);

// The offered variant of the starting filling, which the design itself does
// not call: zones measured, then its shorter ladder climbed (tests only).
void init_c_remplissage(GBD_SECT& section, std::span<const int> etat_lim, std::span<const int> etat,
                        const matrix_view<const double>& efforts, SC2_STATUT& statut);

}  // namespace sc2_dim_tests

}  // namespace kob
