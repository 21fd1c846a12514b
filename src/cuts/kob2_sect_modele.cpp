#include "kob2_sect_modele.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "kob1_err.h"
#include "kob2_err.h"
#include "kob2_sem.h"
#include "kob_math.h"
#include "kob_parem_seg.h"
#include "kob_solam_seg.h"
#include "kob_solav.h"
#include "kob_stabi.h"

#include "kob2_sect_etat.h"

namespace kob {

namespace {
using namespace sect;
using namespace sect_etat;
}  // namespace

// ---------------------------------------------------------------- model above the cut

namespace {

void creer_kob(bool math, int& ierr) {
    ierr = 0;
    if (math)
        KOB_KOB_MATH_CREER_LARGEUR_KOB(g_mem.largeur, ierr);
    else
        KOB_KOB_GEOM_CREER_LARGEUR_KOB(g_mem.largeur, ierr);
    if (ierr != 0) return;
    double x_i = 0.0, y = 0.0, x_j = 0.0, y_j = 0.0;
    int k_i = 0, k_j = 0;
    KOB2_SECT_MATH_LECTURE_COORDONNEE_IJ(x_i, y, k_i, x_j, y_j, k_j, ierr);
    if (ierr != 0) return;
    const auto sommet = [&](double x, double yy) {
        if (math)
            KOB_KOB_MATH_CREER_SEGMENT_KOB(x, yy, ierr);
        else
            KOB_KOB_GEOM_CREER_SEGMENT_KOB(x, yy, ierr);
        return ierr == 0;
    };
    // The cut itself, then the outline above it, back to I.
    if (!sommet(x_j - x_i, 0.0)) return;
    for (int m = k_j; m <= k_i - 1; ++m)
        if (!sommet(xv(m) - x_i, yv(m) - y)) return;
    if (!sommet(0.0, 0.0)) return;
    const std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    if (math) {
        KOB_KOB_MATH_CREER_POIDS_KOB(g_mem.poids, ierr);
        if (ierr != 0) return;
        KOB2_SEM_MATH_CREER_NBSEGS(1, ierr);
        if (ierr != 0) return;
        KOB_KOB_MATH_CREER_LIGNE_SEMELLE_KOB(1, flags, ierr);
    } else {
        KOB_KOB_GEOM_CREER_POIDS_KOB(g_mem.poids, ierr);
        if (ierr != 0) return;
        KOB2_SEM_GEOM_CREER_NBSEGS(1, ierr);
        if (ierr != 0) return;
        KOB_KOB_GEOM_CREER_LIGNE_SEMELLE_KOB(1, flags, ierr);
    }
}

void creer_sol_amont(bool math, int& ierr) {
    ierr = 0;
    double x_i = 0.0, y = 0.0, x_j = 0.0, y_j = 0.0;
    int k_i = 0, k_j = 0;
    KOB2_SECT_MATH_LECTURE_COORDONNEE_IJ(x_i, y, k_i, x_j, y_j, k_j, ierr);
    if (ierr != 0) return;
    const double h = std::max(0.0, g_mem.y_origine_segr - y);
    if (h <= EPS) return;
    if (math)
        KOB_SOLAM_MATH_CREER_ORIGINE_PROFIL(h, ierr);
    else
        KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(h, ierr);
    if (ierr != 0) return;
    for (int i = 1; i <= g_mem.nb_segr; ++i) {
        const double x = g_mem.x_segr[ix(i)] - x_i, yy = g_mem.y_segr[ix(i)] - y;
        if (math)
            KOB_SOLAM_MATH_CREER_CARTESIEN_SEGMENT_REMBLAI(x, yy, ierr);
        else
            KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(x, yy, ierr);
        if (ierr != 0) return;
    }
    if (math)
        KOB_SOLAM_MATH_CREER_NATURE(g_mem.phi, g_mem.cohesion, g_mem.gamma, g_mem.gamma_d, g_mem.permeabilite, ierr);
    else
        KOB_SOLAM_GEOM_CREER_NATURE(g_mem.phi, g_mem.cohesion, g_mem.gamma, g_mem.gamma_d, g_mem.permeabilite, ierr);
    if (ierr != 0) return;
    if (g_mem.gamma_dej <= -EPS) return;
    // The level may lie below the cut: the zone is still created.
    if (math) {
        KOB_SOLAM_MATH_CREER_ZONE_HYDRO(g_mem.cote_eau - y, std::max(0.0, g_mem.gamma_dej), g_mem.ind_zone_hydro,
                                        ierr);
        if (ierr != 0) return;
        KOB_SOLAM_MATH_CREER_NATURE_EAU(g_mem.gamma_w, g_mem.ind_effet_eau, g_mem.ind_situation, ierr);
    } else {
        KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(g_mem.cote_eau - y, g_mem.gamma_dej, g_mem.ind_zone_hydro, ierr);
        if (ierr != 0) return;
        KOB_SOLAM_GEOM_CREER_NATURE_EAU(g_mem.gamma_w, g_mem.ind_effet_eau, g_mem.ind_situation, ierr);
    }
}

void creer_parement_amont(bool math, int& ierr) {
    ierr = 0;
    double y = 0.0;
    KOB2_SECT_MATH_LECTURE_ORDONNEE(y, ierr);
    if (ierr != 0) return;
    if (!remblai_au_dessus(y)) return;
    // From the backfill origin down the upstream face to J.
    if (math)
        KOB_PAREM_MATH_CREER_ORIGINE(1, ierr);
    else
        KOB_PAREM_GEOM_CREER_ORIGINE(1, 0.0, ierr);
    if (ierr != 0) return;
    double x0 = 0.0, y0 = 0.0;
    int s = 0;
    if (math)
        KOB_SOLAM_SEG_MATH_LECTURE_ORIGINE_PROFIL(x0, y0, s, ierr);
    else
        KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(x0, y0, s, ierr);
    if (ierr != 0) return;
    // A backfill level with the top of the stem puts the origin on the start
    // vertex of the top segment: the face below it holds the origin, or the
    // facing would start with a segment of zero length.
    if (s > 2) {
        double xs = 0.0, ys = 0.0;
        if (math)
            KOB_KOB_MATH_LECTURE_SEGMENT_KOB(s - 1, xs, ys, ierr);
        else
            KOB_KOB_GEOM_LECTURE_SEGMENT_KOB(s - 1, xs, ys, ierr);
        if (ierr != 0) return;
        if (std::hypot(xs - x0, ys - y0) <= EPS) --s;
    }
    for (int i = 1; i <= s - 2; ++i) {
        double x = 0.0, yy = 0.0;
        if (math)
            KOB_KOB_MATH_LECTURE_SEGMENT_KOB(s - i, x, yy, ierr);
        else
            KOB_KOB_GEOM_LECTURE_SEGMENT_KOB(s - i, x, yy, ierr);
        if (ierr != 0) return;
        if (math)
            KOB_PAREM_MATH_CREER_CARTESIEN_SEGMENT(x, yy, ierr);
        else
            KOB_PAREM_GEOM_CREER_CARTESIEN_SEGMENT(x, yy, ierr);
        if (ierr != 0) return;
    }
    if (math)
        KOB_PAREM_MATH_CREER_EXTREMITE(2, 0.0, ierr);
    else
        KOB_PAREM_GEOM_CREER_EXTREMITE(2, 0.0, ierr);
    if (ierr != 0) return;
    // Each facing segment takes the thrust data of the whole-wall segment it
    // lies on.
    int k0 = g_mem.nsegm_origine_segr;
    // The same tie in the whole model: its origin on the start vertex of k0.
    if (k0 > 1 && std::abs(yv(k0 - 1) - g_mem.y_origine_segr) <= EPS) --k0;
    for (int i = 1; i <= s - 1; ++i) {
        const int m = k0 - i + 1;
        const bool dans = m >= 1 && m <= NB_SEGM_MAX;
        const double delta = dans ? g_mem.delta_segm[ix(m)] : 0.0;
        const int npts = dans ? static_cast<int>(g_mem.nb_pts_segm[ix(m)]) : 0;
        if (math)
            KOB_PAREM_MATH_CREER_NATURE_SEGMENT(i, delta, npts, ierr);
        else
            KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(i, delta, npts, ierr);
        if (ierr != 0) return;
    }
}

// The head load of loading K carried over to the rebuilt outline, or a zero
// load on the cut when its point lies below the cut.
void creer_charge_tete(bool math, int k, double x_i, double y, int k_i, double x_j, int k_j, int& ierr) {
    const auto longueur = [](int n) { return std::hypot(xv(n) - xv(n - 1), yv(n) - yv(n - 1)); };
    const int n = g_mem.nsegm_cha_kob[ix(k)];
    const double t = g_mem.abscm_cha_kob[ix(k)];
    bool reportee = false;
    int segment = 1;
    double abscisse = 0.0;
    if (n == k_j) {
        const double r = std::hypot(x_j - xv(n - 1), y - yv(n - 1)) / longueur(n);
        if (t >= r - EPS) {
            reportee = true;
            segment = 2;
            abscisse = 1.0 - r <= EPS ? 1.0 : (t - r) / (1.0 - r);
        }
    } else if (n == k_i) {
        const double r = std::hypot(x_i - xv(n - 1), y - yv(n - 1)) / longueur(n);
        if (t <= r + EPS) {
            reportee = true;
            segment = k_i - k_j + 2;
            abscisse = t / r;
        }
    } else if (n > k_j && n < k_i) {
        reportee = true;
        segment = n - k_j + 2;
        abscisse = t;
    }
    const double largeur = g_mem.l_impact_cha_kob[ix(k)];
    if (largeur <= -EPS) return;
    const double h = reportee ? g_mem.h_cha_kob[ix(k)] : 0.0;
    const double v = reportee ? g_mem.v_cha_kob[ix(k)] : 0.0;
    const double m = reportee ? g_mem.m_cha_kob[ix(k)] : 0.0;
    if (math)
        KOB_CHGMT_MATH_CREER_CHARGE_KOBALLE(k, h, v, m, segment, abscisse, largeur, g_mem.alpha_cha_kob[ix(k)], ierr);
    else
        KOB_CHGMT_GEOM_CREER_CHARGE_KOBALLE(k, h, v, m, segment, abscisse, largeur, g_mem.alpha_cha_kob[ix(k)], ierr);
}

}  // namespace

void KOB2_SECT_GEOM_CREER_KOB(int& ierr) { creer_kob(false, ierr); }
void KOB2_SECT_MATH_CREER_KOB(int& ierr) { creer_kob(true, ierr); }
void KOB2_SECT_GEOM_CREER_SOL_AMONT(int& ierr) { creer_sol_amont(false, ierr); }
void KOB2_SECT_MATH_CREER_SOL_AMONT(int& ierr) { creer_sol_amont(true, ierr); }
void KOB2_SECT_GEOM_CREER_PAREMENT_AMONT(int& ierr) { creer_parement_amont(false, ierr); }
void KOB2_SECT_MATH_CREER_PAREMENT_AMONT(int& ierr) { creer_parement_amont(true, ierr); }

void KOB2_SECT_MATH_CREER_SOL_AVAL(int& ierr) {
    // A soil without weight or resistance, so that the model is complete.
    KOB_SOLAV_MATH_CREER_PROFIL(0.0, ierr);
    if (ierr != 0) return;
    KOB_SOLAV_MATH_CREER_NATURE(0.0, 0.0, 0.0, 0.0, 0.0, ierr);
}

void KOB2_SECT_GEOM_CREER_SOL_AVAL(int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CREER_SOL_AVAL(ierr);
}

void KOB2_SECT_GEOM_CREER_CHARGE(int& ierr) {
    ierr = 0;
    double x_i = 0.0, y = 0.0, x_j = 0.0, y_j = 0.0;
    int k_i = 0, k_j = 0;
    KOB2_SECT_MATH_LECTURE_COORDONNEE_IJ(x_i, y, k_i, x_j, y_j, k_j, ierr);
    if (ierr != 0) return;
    for (int k = 1; k <= std::min(g_mem.num_max_chgmt, NB_CHGMT_MAX); ++k) {
        KOB_CHGMT_GEOM_CREER_INDICE_CHARGEMENT(k, 1, ierr);
        if (ierr != 0) return;
        creer_charge_tete(false, k, x_i, y, k_i, x_j, k_j, ierr);
        if (ierr != 0) return;
        if (!remblai_au_dessus(y)) continue;
        // Only the abscissas move: the creator positions each load again.
        for (int j = 1; j <= std::min(g_mem.nb_cha[ix(k)], NB_CHA_CHGMT_MAX); ++j) {
            KOB_CHGMT_GEOM_CREER_CHARGE(k, g_mem.type_cha[ix(k)][ix(j)], g_mem.x1[ix(k)][ix(j)] - x_i,
                                        g_mem.p1[ix(k)][ix(j)], g_mem.x2[ix(k)][ix(j)] - x_i,
                                        g_mem.p2[ix(k)][ix(j)], g_mem.incv[ix(k)][ix(j)], ierr);
            if (ierr != 0) return;
        }
    }
    KOB_CHGMT_GEOM_CREER_CHARGE_AVAL(0.0, ierr);
    if (ierr != 0) return;
    // The re-initialisation of the loads cleared them.
    KOB_CHGMT_MATH_CREER_NUMERO_MAX_COMBINAISON_ELS(g_mem.nb_comb_els);
    KOB_CHGMT_MATH_CREER_NUMERO_MAX_COMBINAISON_ELU(g_mem.nb_comb_elu);
}

void KOB2_SECT_MATH_CREER_CHARGE(int& ierr) {
    ierr = 0;
    double x_i = 0.0, y = 0.0, x_j = 0.0, y_j = 0.0;
    int k_i = 0, k_j = 0;
    KOB2_SECT_MATH_LECTURE_COORDONNEE_IJ(x_i, y, k_i, x_j, y_j, k_j, ierr);
    if (ierr != 0) return;
    for (int k = 1; k <= std::min(g_mem.num_max_chgmt, NB_CHGMT_MAX); ++k) {
        KOB_CHGMT_MATH_CREER_INDICE_CHARGEMENT(k, 1, ierr);
        if (ierr != 0) return;
        creer_charge_tete(true, k, x_i, y, k_i, x_j, k_j, ierr);
        if (ierr != 0) return;
    }
    if (remblai_au_dessus(y)) {
        for (int i = 1; i <= g_mem.nb_segr; ++i) {
            for (int j = 1; j <= g_mem.nb_cha_segr[ix(i)]; ++j) {
                const int k = g_mem.n_chgmt_piece[ix(i)][ix(j)];
                const double p1 = g_mem.p1_piece[ix(i)][ix(j)], inc = g_mem.incn_piece[ix(i)][ix(j)];
                switch (g_mem.type_piece[ix(i)][ix(j)]) {
                    case wall::CHARGE_COUTEAU:
                        KOB_CHGMT_MATH_CREER_CHARGE_COUTEAU(i, k, p1, inc, ierr);
                        break;
                    case wall::CHARGE_UNIFORME:
                        KOB_CHGMT_MATH_CREER_CHARGE_SURFACIQUE_UNIFORME(i, k, p1, inc, ierr);
                        break;
                    case wall::CHARGE_TRAPEZOIDALE:
                        KOB_CHGMT_MATH_CREER_CHARGE_SURFACIQUE_TRAPEZOIDALE(i, k, p1, g_mem.p2_piece[ix(i)][ix(j)],
                                                                            inc, ierr);
                        break;
                    default:
                        break;
                }
                if (ierr != 0) return;
            }
        }
    }
    KOB_CHGMT_MATH_CREER_CHARGE_AVAL(0.0, ierr);
}

}  // namespace kob
