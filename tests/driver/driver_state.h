// The process state that a test of the driver starts and ends with.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dec_mot_mots_cles.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_sys_system.h"
#include "kob_00_t_traduction.h"
#include "kob_aa_principal.h"
#include "kob_ab_donnees.h"
#include "run_switches.h"
#include "test_files.h"
#include "text.h"
#include "text_units.h"

namespace kob::test_support {

inline void reset_driver_state() {
    units::close_all();
    KOB_00_ERR_RESET_ETAT();
    KOB_AB_RESET_ETAT();
    DEC_MOT_RESET_ETAT();
    reset_glb_seisme();
    reset_glb_code_langue();
    set_glb_code_langue(code_langue::french);
    set_glb_code_os(code_os::linux_system);
}

// The full run of DATA written as FOLDER/mur.kob, from that folder (where it
// leaves the working folder): its outcome and its console in UTF-8.
struct folder_run {
    run_outcome outcome;
    std::string console;
};

inline folder_run run_data_in(const std::filesystem::path& folder, const std::string& data) {
    std::filesystem::create_directories(folder / "mur_NDC_fichiers/svg");
    write_file((folder / "mur.kob").string(), data);
    std::filesystem::current_path(folder);
    testing::internal::CaptureStdout();
    const run_outcome outcome = KOB_AA_EXECUTER(folder.string() + "/", "mur");
    return {outcome, latin1_to_utf8(testing::internal::GetCapturedStdout())};
}

// A test that runs the driver: it starts and ends with that state, and gives
// back the working folder it found (the driver moves into the data's folder).
template <class Base = ::testing::Test>
class driver_run : public Base {
protected:
    void SetUp() override {
        reset_driver_state();
        saved_ = std::filesystem::current_path();
    }
    void TearDown() override {
        std::filesystem::current_path(saved_);
        reset_driver_state();
    }

private:
    std::filesystem::path saved_;
};

}  // namespace kob::test_support
