// Shared set-up of the Culmann engine tests: every test starts from the
// program-start state, and builds its backfill and facing from vertex lists.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "kob_charg.h"
#include "kob_cullman1.h"
#include "kob_cullman_math.h"
#include "kob_err_cullman.h"
#include "kob_parmnt.h"
#include "kob_parmnt_seg.h"
#include "kob_remblai.h"
#include "kob_remblai_seg.h"

namespace culmann_test {

constexpr double PI = 3.141592653589793;
inline double rad(double v) { return v * PI / 180.0; }

using vertices = std::initializer_list<std::pair<double, double>>;

inline void reset_engine() {
    kob::KOB_ERR_CULLMAN_RESET_ETAT();
    kob::KOB_REMBLAI_RESET_ETAT();
    kob::KOB_PARMNT_RESET_ETAT();
    kob::KOB_CHARG_RESET_ETAT();
    kob::KOB_CULL1_RESET_ETAT();
}

// Appends backfill segments ending at each vertex; the first failure's code.
inline int add_backfill(vertices ends) {
    for (const auto& [x, y] : ends) {
        int ierr = -1;
        kob::KOB_REMBLAI_MATH_CREER_CARTESIEN_SEGMENT(x, y, ierr);
        if (ierr != 0) return ierr;
    }
    return 0;
}

// The same through the data layer: one user segment per vertex.
inline int add_user_backfill(vertices ends) {
    for (const auto& [x, y] : ends) {
        int ierr = -1;
        kob::KOB_REMBLAI_GEOM_CREER_CARTESIEN_SEGMENT(x, y, ierr);
        if (ierr != 0) return ierr;
    }
    return 0;
}

// Number of internal backfill segments.
inline int internal_backfill_count() {
    int n = -1;
    kob::KOB_REMBLAI_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n);
    return n;
}

// Appends facing segments ending at each vertex; the first failure's code.
inline int add_facing(vertices ends) {
    for (const auto& [x, y] : ends) {
        int ierr = -1;
        kob::KOB_PARMNT_MATH_CREER_CARTESIEN_SEGMENT(x, y, ierr);
        if (ierr != 0) return ierr;
    }
    return 0;
}

inline int set_nature(double phi, double c = 0.0, double gamma = 20.0, double gamma_d = 18.0) {
    int ierr = -1;
    kob::KOB_REMBLAI_MATH_CREER_NATURE(phi, c, gamma, gamma_d, ierr);
    return ierr;
}

inline int check_infinite_segment() {
    int ierr = -1;
    kob::KOB_REMBLAI_MATH_VERIFICATION_SEGMENT_INFINI(ierr);
    return ierr;
}

// Coefficients, constant term first, of the monic polynomial with these roots.
inline std::vector<double> polynomial_from_roots(const std::vector<double>& zeros) {
    std::vector<double> c{1.0};
    for (double z : zeros) {
        std::vector<double> next(c.size() + 1, 0.0);
        for (std::size_t k = 0; k < c.size(); ++k) {
            next[k + 1] += c[k];
            next[k] -= z * c[k];
        }
        c = next;
    }
    return c;
}

class Culmann : public ::testing::Test {
protected:
    void SetUp() override { reset_engine(); }
    void TearDown() override { reset_engine(); }
};

}  // namespace culmann_test
