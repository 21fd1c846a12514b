#include "kob_remblai.h"

#include <cmath>

#include "kob_cullman_interne.h"
#include "kob_parmnt.h"
#include "kob_parmnt_seg.h"
#include "kob_remblai_seg.h"

namespace kob {

using namespace cullman_detail;

namespace {

// COM_RMB2: the backfill of the engine.
COM_RMB2 backfill;

constexpr double no_water_table = 1e33;

// Facing-crossing test of a new backfill segment from (x0, y0) to (x1, y1):
// the facing must not stand above the segment's start or end, and no facing
// vertex below the one spanning the start may lie above the segment's line.
// True when the segment fails; IERR receives a failed read's code.
bool crosses_facing(double x0, double y0, double x1, double y1, int& ierr) {
    int nb_segp = 0;
    KOB_PARMNT_SEG_MATH_LECTURE_NOMBRE_SEGMENT(nb_segp);
    int i_start = 0;
    for (int i = 1; i <= nb_segp; ++i) {
        double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
        KOB_PARMNT_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(i, a1, b1, a2, b2, ierr);
        if (ierr != 0) return false;
        bool spans_end = false;
        if (a1 <= x0 && a2 - x0 > EPS_GEOM) {
            i_start = i;
            if (b1 + (x0 - a1) * (b2 - b1) / (a2 - a1) - y0 > EPS_GEOM) return true;
        }
        if (a1 - x1 < -EPS_GEOM && a2 >= x1) {
            spans_end = true;
            if (b1 + (x1 - a1) * (b2 - b1) / (a2 - a1) - y1 > EPS_GEOM) return true;
        }
        if (i_start != 0 && i > i_start) {
            if (b1 - (y0 + (a1 - x0) * (y1 - y0) / (x1 - x0)) > EPS_GEOM) return true;
        }
        if (spans_end) break;
    }
    return false;
}

void last_vertex(double& x, double& y) {
    const int n = backfill.GLB_RMB2_NB_SEGR;
    x = n == 0 ? 0.0 : backfill.GLB_RMB2_TAB_X_SEGR(n);
    y = n == 0 ? 0.0 : backfill.GLB_RMB2_TAB_Y_SEGR(n);
}

bool has_water_zone() { return backfill.gamma_prime != -1.0; }

void append(double x, double y, double l, double beta) {
    const int n = ++backfill.GLB_RMB2_NB_SEGR;
    backfill.GLB_RMB2_TAB_X_SEGR(n) = x;
    backfill.GLB_RMB2_TAB_Y_SEGR(n) = y;
    backfill.GLB_RMB2_TAB_L_SEGR(n) = l;
    backfill.GLB_RMB2_TAB_BETA_SEGR(n) = beta;
}

}  // namespace

namespace cullman_detail {
COM_RMB2& com_rmb2() { return backfill; }
}  // namespace cullman_detail

void KOB_REMBLAI_MATH_INITIAL() {
    backfill = COM_RMB2{};
    KOB_PARMNT_MATH_INITIAL();
}

void KOB_REMBLAI_MATH_CREER_CARTESIEN_SEGMENT(double x, double y, int& ierr, std::optional<bool> reconstruction) {
    ierr = 0;
    const bool rebuilding = reconstruction.value_or(false);
    if (backfill.GLB_RMB2_NB_SEGR >= cullman::NB_SEGR_MAX) return echec(rebuilding ? 2200114 : 2200102, ierr);
    double x0 = 0, y0 = 0;
    last_vertex(x0, y0);
    if (x - x0 <= EPS_GEOM) return echec(rebuilding ? 2200115 : 2200103, ierr);
    if (has_water_zone() && y <= backfill.cote_nappe) return echec(rebuilding ? 2200117 : 2200107, ierr);
    const bool crossing = crosses_facing(x0, y0, x, y, ierr);
    if (ierr != 0) return;
    if (crossing) return echec(rebuilding ? 2200116 : ERR_REMBLAI_SECANT, ierr);
    const double dx = x - x0;
    const double dy = y - y0;
    append(x, y, std::sqrt(dx * dx + dy * dy), std::atan(dy / dx) * 180.0 / PI);
}

void KOB_REMBLAI_MATH_CREER_POLAIRE_SEGMENT(double l, double beta, int& ierr) {
    ierr = 0;
    if (backfill.GLB_RMB2_NB_SEGR >= cullman::NB_SEGR_MAX) return echec(2200102, ierr);
    if (l < EPS_GEOM) return echec(2200105, ierr);
    if (std::abs(beta) >= 90.0) return echec(2200106, ierr);
    double x0 = 0, y0 = 0;
    last_vertex(x0, y0);
    const double b = beta * PI / 180.0;
    const double x = x0 + l * std::cos(b);
    const double y = y0 + l * std::sin(b);
    if (has_water_zone() && y <= backfill.cote_nappe) return echec(2200107, ierr);
    const bool crossing = crosses_facing(x0, y0, x, y, ierr);
    if (ierr != 0) return;
    if (crossing) return echec(ERR_REMBLAI_SECANT, ierr);
    append(x, y, l, beta);
}

void KOB_REMBLAI_MATH_CREER_NATURE(double phi, double c, double gamma, double gamma_d, int& ierr) {
    ierr = 0;
    if (phi < 0.0 || phi > 90.0) return echec(2200109, ierr);
    if (gamma < 0.0) return echec(2200108, ierr);
    if (gamma_d < 0.0) return echec(2200108, ierr);
    if (c < 0.0) return echec(2200110, ierr);
    backfill.phi = phi;
    backfill.c = c;
    backfill.gamma = gamma;
    backfill.gamma_d = gamma_d;
}

void KOB_REMBLAI_MATH_CREER_NATURE_EAU(double gamma_w, int i_eau, int i_situation, int& ierr) {
    ierr = 0;
    if (i_eau != 0 && i_eau != 1) return echec(2200120, ierr);
    if (i_situation != 0 && i_situation != 1) return echec(2200121, ierr);
    if (gamma_w < -EPS_GEOM) return echec(2200122, ierr);
    backfill.gamma_w = gamma_w;
    backfill.i_eau = i_eau;
    backfill.i_situation = i_situation;
}

void KOB_REMBLAI_MATH_CREER_ZONE_HYDROSTATIQUE(double cote, double gamma_prime, int indicateur, int& ierr) {
    ierr = 0;
    for (int i = 1; i <= backfill.GLB_RMB2_NB_SEGR; ++i)
        if (cote >= backfill.GLB_RMB2_TAB_Y_SEGR(i)) return echec(2200107, ierr);
    if (gamma_prime < 0.0) return echec(2200108, ierr);
    backfill.cote_nappe = cote;
    backfill.gamma_prime = gamma_prime;
    backfill.indicateur_eau = indicateur;
}

void KOB_REMBLAI_MATH_CREER_EFFET_SISMIQUE(double kh, double kv, double ag, double s) {
    backfill.kh = kh;
    backfill.kv = kv;
    backfill.ag = ag;
    backfill.S = s;
}

void KOB_REMBLAI_MATH_STOCKER_LIMITE_INFINIE(double limite) { backfill.limite_infinie = limite; }

void KOB_REMBLAI_MATH_LECTURE_CARTESIEN_SEGMENT(int i, double& x, double& y, int& ierr) {
    ierr = 0;
    if (i < 1 || i > backfill.GLB_RMB2_NB_SEGR) return echec(ERR_NUM_SEGR, ierr);
    x = backfill.GLB_RMB2_TAB_X_SEGR(i);
    y = backfill.GLB_RMB2_TAB_Y_SEGR(i);
}

void KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(int i, double& l, double& beta, int& ierr) {
    ierr = 0;
    if (i < 1 || i > backfill.GLB_RMB2_NB_SEGR) return echec(ERR_NUM_SEGR, ierr);
    l = backfill.GLB_RMB2_TAB_L_SEGR(i);
    beta = backfill.GLB_RMB2_TAB_BETA_SEGR(i);
}

void KOB_REMBLAI_MATH_LECTURE_NATURE(double& phi, double& c, double& gamma, double& gamma_d, int& ierr) {
    if (backfill.gamma == -1.0) {
        phi = c = gamma = gamma_d = 0.0;
        return echec(2200111, ierr);
    }
    phi = backfill.phi;
    c = backfill.c;
    gamma = backfill.gamma;
    gamma_d = backfill.gamma_d;
}

void KOB_REMBLAI_MATH_LECTURE_NATURE_EAU(double& gamma_w, int& i_eau, int& i_situation) {
    gamma_w = backfill.gamma_w;
    i_eau = backfill.i_eau;
    i_situation = backfill.i_situation;
}

void KOB_REMBLAI_MATH_LECTURE_ZONE_HYDROSTATIQUE(double& cote, double& gamma_prime, int& indicateur) {
    cote = backfill.cote_nappe;
    gamma_prime = backfill.gamma_prime;
    indicateur = backfill.indicateur_eau;
}

void KOB_REMBLAI_MATH_LECTURE_EFFET_SISMIQUE(double& kh, double& kv, double& ag, double& s) {
    kh = backfill.kh;
    kv = backfill.kv;
    ag = backfill.ag;
    s = backfill.S;
}

void KOB_REMBLAI_MATH_LECTURE_LIMITE_INFINIE(double& limite) { limite = backfill.limite_infinie; }

void KOB_REMBLAI_MATH_COORDONNEE_POINT_SEGMENT(int i, double s, double& x, double& y, int& ierr) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    KOB_REMBLAI_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(i, x1, y1, x2, y2, ierr);
    if (ierr != 0) return;
    const double l = backfill.GLB_RMB2_TAB_L_SEGR(i);
    x = x1 + s * (x2 - x1) / l;
    y = y1 + s * (y2 - y1) / l;
}

void KOB_REMBLAI_MATH_CALCUL_BETA_LIM(double kh, double kv, bool eau, double gamma_w, double gamma_prime,
                                      double gamma_d, int i_eau, int i_situation, double phi, double& beta_lim) {
    // The ratio of the unit weights that the seismic angle sees under water.
    double numerator = 1.0;
    double denominator = 1.0;
    if (eau && i_situation == 0 && i_eau == 1) {
        numerator = gamma_prime + gamma_w;
        denominator = gamma_prime;
    } else if (eau && i_situation == 0 && i_eau == 0) {
        numerator = gamma_d;
        denominator = gamma_prime;
    }
    const double tan_theta = kh / (1.0 + kv);
    double theta = 0.0;
    if (denominator < EPS_GEOM) {
        // No buoyant weight: the ratio grows without bound, theta tends to
        // +-90 (0 without horizontal acceleration). The check of the
        // infinite segment refuses this case before it gets here.
        theta = tan_theta > 0.0 ? 90.0 : tan_theta < 0.0 ? -90.0 : 0.0;
    } else {
        theta = std::atan(tan_theta * numerator / denominator) / DEG_RAD;
    }
    beta_lim = phi - theta;
}

void KOB_REMBLAI_MATH_VERIFICATION_SEGMENT_INFINI(int& ierr) {
    ierr = 0;
    int n = 0;
    KOB_REMBLAI_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n);
    double l_n = 0, beta_n = 0;
    KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(n, l_n, beta_n, ierr);
    if (ierr != 0) return;
    double phi = 0, c = 0, gamma = 0, gamma_d = 0;
    KOB_REMBLAI_MATH_LECTURE_NATURE(phi, c, gamma, gamma_d, ierr);
    if (ierr != 0) return;

    // Neither the last segment nor the infinite one may be steeper than phi.
    if (std::abs(beta_n) - phi > EPS_GEOM) return echec(2200113, ierr);

    double kh = 0, kv = 0, ag = 0, s = 0;
    KOB_REMBLAI_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s);
    double cote = 0, gamma_prime = 0, gamma_w = 0;
    int indicateur = 0, i_eau = 0, i_situation = 0;
    KOB_REMBLAI_MATH_LECTURE_ZONE_HYDROSTATIQUE(cote, gamma_prime, indicateur);
    KOB_REMBLAI_MATH_LECTURE_NATURE_EAU(gamma_w, i_eau, i_situation);
    const bool eau = indicateur == 1;
    // The water ratio of the limit slope divides by gamma' when the
    // situation is not 1.
    if (eau && i_situation == 0 && gamma_prime < EPS_GEOM) return echec(2200108, ierr);
    double beta_lim = 0;
    KOB_REMBLAI_MATH_CALCUL_BETA_LIM(kh, kv, eau, gamma_w, gamma_prime, gamma_d, i_eau, i_situation, phi, beta_lim);

    // Mononobe-Okabe holds only up to the limit slope (strict, no tolerance).
    for (int i = 1; i <= n; ++i) {
        double l = 0, beta = 0;
        KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(i, l, beta, ierr);
        if (ierr != 0) return;
        if (beta > beta_lim) return echec(2200123, ierr);
    }

    KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(n, l_n, beta_n, ierr);
    if (ierr != 0) return;
    if (beta_n >= -EPS_GEOM) return;

    // A descending infinite segment must pass under every facing vertex it
    // comes level with.
    double x_n = 0, y_n = 0;
    KOB_REMBLAI_MATH_LECTURE_CARTESIEN_SEGMENT(n, x_n, y_n, ierr);
    if (ierr != 0) return;
    const double t = std::tan(beta_n * PI / 180.0);
    int nb_segp = 0;
    KOB_PARMNT_SEG_MATH_LECTURE_NOMBRE_SEGMENT(nb_segp);
    for (int j = 1; j <= nb_segp; ++j) {
        double a = 0, b = 0;
        KOB_PARMNT_SEG_MATH_LECTURE_CARTESIEN_SEGMENT(j, a, b, ierr);
        if (ierr != 0) return;
        if (y_n >= b && a >= x_n + (b - y_n) / t) {
            echec(ERR_REMBLAI_SECANT, ierr);
            break;
        }
    }

    KOB_REMBLAI_MATH_LECTURE_ZONE_HYDROSTATIQUE(cote, gamma_prime, indicateur);
    if (ierr != 0 || cote == no_water_table) return;
    KOB_REMBLAI_MATH_STOCKER_LIMITE_INFINIE((cote - y_n) / std::sin(beta_n * PI / 180.0));
}

void KOB_REMBLAI_RESET_ETAT() { backfill = COM_RMB2{}; }

}  // namespace kob
