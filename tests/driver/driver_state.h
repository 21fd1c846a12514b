// The process state that a test of the driver starts and ends with.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "dec_mot_mots_cles.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_sys_system.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "run_switches.h"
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
