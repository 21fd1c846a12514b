#include "kob2_sect_diffusion.h"

#include <algorithm>
#include <cmath>

#include "kob2_sect_etat.h"

namespace kob {

namespace {
using namespace sect;
using namespace sect_etat;
}  // namespace

// ---------------------------------------------------------------- head-load spreading

void KOB2_SECT_MATH_CALCUL_SURFACE_DIFFUSEE(double l, double y_cut, double y_load, double b0, double alpha,
                                            double& a, int& ierr) {
    if (b0 < -EPS) {
        signaler_objets(ERR_LARGEUR_IMPACT, ierr);
        return;
    }
    if (alpha < -EPS || alpha > 90.0) {
        signaler_objets(ERR_ANGLE_DIFFUSION, ierr);
        return;
    }
    a = 0.0;
    double x_i = 0.0, y_i = 0.0, x_j = 0.0, y_j = 0.0;
    int k_i = 0, k_j = 0;
    KOB2_SECT_MATH_LECTURE_COORDONNEE_IJ(x_i, y_i, k_i, x_j, y_j, k_j, ierr);
    if (ierr != 0) return;
    if (alpha >= 89.9999999) {
        a = (x_j - x_i) * l;
        return;
    }
    const double w = b0 + 2.0 * (y_load - y_cut) * std::tan(alpha * PI / 180.0);
    a = (x_j - x_i) * std::max(0.0, std::min(l, w));
}

void KOB2_SECT_GEOM_CALCUL_SURFACE_DIFFUSEE(double l, double y_cut, double y_load, double b0, double alpha,
                                            double& a, int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CALCUL_SURFACE_DIFFUSEE(l, y_cut, y_load, b0, alpha, a, ierr);
}

}  // namespace kob
