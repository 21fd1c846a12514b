#include "kob2_sem.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "kob2_err.h"
#include "kob_math.h"
#include "kob_wall_interne.h"

namespace kob {
namespace {

using wall::EPS_GEOM;
using wall::NB_SEGS_SEM_MAX;
using wall_detail::echec_kob2;

constexpr int ERR_NB_SEGS = 2400101;
constexpr int ERR_NB_SEGS_NON_SAISI = 2400102;
constexpr int ERR_SEGMENT_1 = 2400103;
constexpr int ERR_SEGMENT_2 = 2400104;
constexpr int ERR_SEGMENT_3 = 2400105;
constexpr int ERR_BECHE = 2400106;
constexpr int ERR_RATIO = 2400107;
constexpr int ERR_POINTS_NON_SAISIS = 2400108;

struct COM_SEM1 {
    int nombre = 0;  // 0: not given
    std::array<double, NB_SEGS_SEM_MAX> GLB_SEM1_TAB_X_SEGS_SEM{};
    std::array<double, NB_SEGS_SEM_MAX> GLB_SEM1_TAB_Y_SEGS_SEM{};
};
COM_SEM1 underside;

// The first failed check of the underside's shape, 0 when none. Points are
// numbered from 1 as on the drawing.
int shape_fault(int count, std::span<const double, NB_SEGS_SEM_MAX> x, std::span<const double, NB_SEGS_SEM_MAX> y) {
    const double x1 = x[0], y1 = y[0], x2 = x[1], y2 = y[1], x3 = x[2], y3 = y[2];
    // The limits are slopes: -0.3 for a plain underside, -0.15 for one with a key.
    const auto first_segment_ok = [&](double lowest_slope) {
        if (!(x1 > EPS_GEOM)) return false;
        const double s1 = y1 / x1;
        return lowest_slope <= s1 && s1 <= EPS_GEOM;
    };
    switch (count) {
        case 0:
            return ERR_NB_SEGS_NON_SAISI;
        case 1:
            return first_segment_ok(-0.3) ? 0 : ERR_SEGMENT_1;
        case 2: {
            if (!first_segment_ok(-0.3)) return ERR_SEGMENT_1;
            if (!(x2 >= EPS_GEOM)) return ERR_SEGMENT_2;
            if (!(x1 / x2 >= 0.1)) return ERR_RATIO;
            if (!(x2 - x1 > EPS_GEOM)) return ERR_SEGMENT_2;
            // Not steeper than the first segment, and not rising.
            const double s1 = y1 / x1;
            const double s2 = (y2 - y1) / (x2 - x1);
            return (s1 - EPS_GEOM <= s2 && s2 <= EPS_GEOM) ? 0 : ERR_SEGMENT_2;
        }
        default: {
            if (!(x3 - x1 >= EPS_GEOM)) return ERR_NB_SEGS;
            if (!first_segment_ok(-0.15)) return ERR_SEGMENT_1;
            if (!(std::abs(x2 - x1) <= EPS_GEOM)) return ERR_SEGMENT_2;  // side of the key vertical
            if (!(std::abs(y3 - y2) <= EPS_GEOM)) return ERR_SEGMENT_3;  // bottom of the key horizontal
            if (!(x3 > EPS_GEOM)) return ERR_SEGMENT_3;
            // The key's bottom end no lower than the slope -0.15 through the origin.
            const double ratio = y3 / x3;
            return (-0.15 <= ratio && ratio <= EPS_GEOM) ? 0 : ERR_BECHE;
        }
    }
}

}  // namespace

void KOB2_SEM_MATH_INITIAL() { underside = COM_SEM1{}; }

void KOB2_SEM_MATH_CREER_NBSEGS(int n, int& ierr) {
    ierr = 0;
    if (n < 1 || n > NB_SEGS_SEM_MAX) return echec_kob2(ERR_NB_SEGS, ierr);
    underside.nombre = n;
}

void KOB2_SEM_MATH_CREER_COORD(std::span<const double, NB_SEGS_SEM_MAX> x, std::span<const double, NB_SEGS_SEM_MAX> y,
                               int& ierr) {
    ierr = 0;
    if (const int code = shape_fault(underside.nombre, x, y)) return echec_kob2(code, ierr);
    // Kept only once checked, so that the reader gives a valid underside.
    for (std::size_t i = 0; i < NB_SEGS_SEM_MAX; ++i) {
        const bool used = static_cast<int>(i) < underside.nombre;
        underside.GLB_SEM1_TAB_X_SEGS_SEM[i] = used ? x[i] : 0.0;
        underside.GLB_SEM1_TAB_Y_SEGS_SEM[i] = used ? y[i] : 0.0;
    }
}

void KOB2_SEM_MATH_LECTURE_NBSEGS(int& n, int& ierr) {
    ierr = 0;
    if (underside.nombre == 0) return echec_kob2(ERR_NB_SEGS_NON_SAISI, ierr);
    n = underside.nombre;
}

void KOB2_SEM_MATH_LECTURE_COORD(std::span<double, NB_SEGS_SEM_MAX> txsegs, std::span<double, NB_SEGS_SEM_MAX> tysegs,
                                 int& ierr) {
    ierr = 0;
    const auto& u = underside;
    if (std::abs(u.GLB_SEM1_TAB_X_SEGS_SEM[0]) <= EPS_GEOM && std::abs(u.GLB_SEM1_TAB_Y_SEGS_SEM[0]) <= EPS_GEOM)
        return echec_kob2(ERR_POINTS_NON_SAISIS, ierr);
    for (std::size_t i = 0; i < NB_SEGS_SEM_MAX; ++i) {
        txsegs[i] = u.GLB_SEM1_TAB_X_SEGS_SEM[i];
        tysegs[i] = u.GLB_SEM1_TAB_Y_SEGS_SEM[i];
    }
}

void KOB2_SEM_GEOM_INITIAL() { KOB2_SEM_MATH_INITIAL(); }

void KOB2_SEM_GEOM_CREER_NBSEGS(int n, int& ierr) {
    ierr = 0;
    KOB2_SEM_MATH_CREER_NBSEGS(n, ierr);
}

void KOB2_SEM_GEOM_CREER_COORD(std::span<const double, NB_SEGS_SEM_MAX> x, std::span<const double, NB_SEGS_SEM_MAX> y,
                               int& ierr) {
    ierr = 0;
    KOB2_SEM_MATH_CREER_COORD(x, y, ierr);
}

void KOB2_SEM_GEOM_LECTURE_NBSEGS(int& n, int& ierr) {
    ierr = 0;
    KOB2_SEM_MATH_LECTURE_NBSEGS(n, ierr);
}

void KOB2_SEM_GEOM_LECTURE_COORD(std::span<double, NB_SEGS_SEM_MAX> txsegs, std::span<double, NB_SEGS_SEM_MAX> tysegs,
                                 int& ierr) {
    ierr = 0;
    KOB2_SEM_MATH_LECTURE_COORD(txsegs, tysegs, ierr);
}

void KOB2_SEM_RESET_ETAT() { KOB2_SEM_MATH_INITIAL(); }

}  // namespace kob
