// Design cases run on small data files (the data tests' walls, edited per
// test) from the program-start state of the wall library, and a listing of
// what the library holds afterwards, read back through its readers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "com_pous_moyenne_mod.h"
#include "criteria_fixture.h"
#include "data_fixture.h"
#include "design_cases.h"
#include "keyword_codes.h"
#include "kob2_sect.h"
#include "kob2_teta.h"
#include "kob_ab_donnees.h"
#include "kob_cal_calculer.h"
#include "sc2_err_erreurs.h"

namespace kob::test_support {

inline void reset_calculation() {
    reset_criteria();
    KOB2_TETA_RESET_ETAT();
    KOB2_SECT_RESET_ETAT();
    SC2_ERR_RESET_ETAT();
    COM_POUS_RESET_ETAT();
}

// The data tests' gravity wall with a level backfill of one 10 m segment.
inline std::string gravity() {
    return edited(gravity_wall, {{"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI/LONGUEUR", "10"},
                                 {"SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI/HAUTEUR", "0"}});
}

// atan(tan x / 1.25) in degrees, the seismic reduction of a friction angle.
inline double reduced(double degrees) {
    const double pi = std::acos(-1.0);
    return std::atan(std::tan(degrees * pi / 180.0) / 1.25) * 180.0 / pi;
}

// What one design case gives back.
struct case_result {
    int ierr = -1;
    double theta = -1.0;
    double delta = -1.0;
    KOB_00_TYPE_RESU_EFFORT els{};
    KOB_00_TYPE_RESU_EFFORT elu{};
    KOB_00_TYPE_RESU_CRITERE criteres{};
    KOB_00_TYPE_RESU_SECTION sections{};
};

inline case_result run_case(int cas, const KOB_CAL_DIMENSIONS& d = {}) {
    case_result r;
    KOB_CAL_CALCUL(cas, r.els, r.elu, r.criteres, r.sections, r.theta, r.delta, r.ierr, d);
    return r;
}

// The driver's steps that hand the model over (initialisation, geometry,
// loads), as a design case runs them before its actions step: the
// library's model as it then stands, which the section stage of a gravity
// wall replaces by the model of its last cut.
inline case_result hand_over(int cas, const KOB_CAL_DIMENSIONS& d = {}) {
    case_result r;
    r.ierr = 0;
    KOB_CAL_INIT();
    KOB_CAL_PROFIL_KOB_ET_TERRE(cas, r.ierr, d);
    if (r.ierr == 0) KOB_CAL_CHARGE_ET_PONDERATION(cas, r.theta, r.delta, r.ierr, d);
    return r;
}

// Values with 6 significant digits; -0 printed as 0.
class model_listing {
public:
    model_listing& operator<<(const std::string& s) {
        text_ += s;
        return *this;
    }
    model_listing& operator<<(const char* s) { return *this << std::string(s); }
    model_listing& operator<<(int v) { return *this << (" " + std::to_string(v)); }
    model_listing& operator<<(double v) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, " %.6g", v == 0.0 ? 0.0 : v);
        return *this << std::string(buffer);
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

class CalcTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        reset_calculation();
    }
    void TearDown() override {
        reset_calculation();
        DataTest::TearDown();
    }
};

template <class Case>
class CalcTable : public CalcTest, public ::testing::WithParamInterface<Case> {};

// The test name of a table row: its `name` member.
inline constexpr auto row_name = [](const auto& info) { return std::string(info.param.name); };

// Every result record of a case, each value to DIGITS significant digits,
// with the title, number and type of each combination.
std::string list_records(const case_result& r, int digits = 6);

// Every reader of the wall library in a fixed order. Readers of values never
// given answer with their not-given codes, which are listed and then cleared
// from the library's families.
std::string read_back_model(double theta, double delta);

}  // namespace kob::test_support
