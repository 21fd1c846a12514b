#include "kob_aa_principal.h"

#include <string>

#include "console.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "run_switches.h"
#include "text.h"
#include "text_units.h"

namespace kob {
namespace {

constexpr int log_unit = 99;

// End of a run that recorded an error: the message naming the error file goes
// to the log and the console, and the error state is cleared for the next run.
void end_with_error(int& ierr) {
    const std::string message = T_("Une erreur est survenue ! Consultez le fichier Erreur : xxx_ERR.html");
    units::write_line(log_unit, " " + message);
    console::write_line(" " + message);
    ierr = 0;
    KOB_00_ERR_RAZ_ERREUR();
}

}  // namespace

bool KOB_AA_EXECUTER(std::string_view repertoire, std::string_view nom_base, std::optional<int> /*type_exec*/) {
    int ierr = 0;
    reset_glb_seisme();

    const std::string data_file = std::string(rtrim(repertoire)) + std::string(rtrim(nom_base)) + ".kob";
    KOB_AB_INITIALISER(data_file, ierr);
    if (ierr != 0) KOB_00_ERR_EDIT_SEULEMENT(ierr);

    if (ierr != 0) {
        end_with_error(ierr);
        return true;
    }
    return false;
}

}  // namespace kob
