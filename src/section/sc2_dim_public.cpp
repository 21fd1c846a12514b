// The public design operation of the section library.
#include "sc2_dim.h"
#include "sc2_sections.h"
#include "sc2_sections_interne.h"

namespace kob {

using namespace sections_interne;

void SC2_DIMENSIONNER(int section, std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                      const matrix_view<const double>& tab_efforts, SC2_STATUT& statut, std::optional<int> option) {
    SC2_ERR_EFFACER();
    GBD_SECT* sect = chercher_section(section, statut);
    if (sect) {
        const std::size_t n = tab_num_etat_lim.size();
        if (tab_num_etat.size() != n || static_cast<std::size_t>(tab_efforts.cols()) != n) {
            statut = ERR_DIM_TAB;
        } else if (tab_efforts.rows() != 3) {
            statut = with_detail(ERR_DIM_EFFORT, tab_efforts.rows());
        } else if (n == 0) {
            // No first case to choose the variables by: refused before the
            // section changes.
            statut = ERR_DIM_TAB;
        } else {
            DIM_DIMENSIONNER(*sect, tab_num_etat_lim, tab_num_etat, tab_efforts, option, statut);
        }
    }
    echec("SC2_Dimensionner", statut);
}

}  // namespace kob
