// Every test of the wall library starts from the program-start state of the
// library and of the Culmann family behind it.
#pragma once

#include <gtest/gtest.h>

#include "kob1_err.h"
#include "kob2_err.h"
#include "kob2_sem.h"
#include "kob_err_crit.h"
#include "kob_err_cullman.h"
#include "kob_kob.h"

namespace kob::test_support {

inline void reset_wall_library() {
    KOB2_ERR_RESET_ETAT();
    KOB1_ERR_RESET_ETAT();
    KOB_ERR_CRIT_RESET_ETAT();
    KOB_ERR_CULLMAN_RESET_ETAT();
    KOB_KOB_RESET_ETAT();
    KOB2_SEM_RESET_ETAT();
}

class WallTest : public ::testing::Test {
protected:
    void SetUp() override { reset_wall_library(); }
    void TearDown() override { reset_wall_library(); }
};

}  // namespace kob::test_support
