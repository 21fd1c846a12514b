#include "kob_cullman1.h"

#include <algorithm>
#include <cmath>

#include "kob_cullman_interne.h"
#include "kob_cullman_math.h"
#include "kob_parmnt_seg.h"
#include "kob_remblai_seg.h"

namespace kob {

using namespace cullman_detail;

namespace {

// COM_CU1: the result store.
COM_CU1 store;

// Storage place of point (I, J) after the checks of I and J; 0 on failure.
int place(int i, int j, int& ierr) {
    int n_i = 0;
    KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(i, n_i, ierr);
    if (ierr != 0) return 0;
    if (j < 0 || j > n_i) {
        echec(ERR_INDICE_PAS, ierr);
        return 0;
    }
    const int p = j + 1 + places_avant_segment(i, ierr);
    if (ierr != 0) return 0;
    // The step rules of the facing keep every place within the store.
    if (p > cullman::NB_PTS_MAX) {
        echec(ERR_NB_PAS, ierr);
        return 0;
    }
    return p;
}

tab1<double, cullman::NB_PTS_MAX>* pass_array(int passe) {
    switch (passe) {
        case 1: return &store.GLB_CU1_PRESSION_C1;
        case 2: return &store.GLB_CU1_PRESSION_C2;
        case 3: return &store.GLB_CU1_PRESSION_C3;
        default: return nullptr;
    }
}

}  // namespace

namespace cullman_detail {

COM_CU1& com_cu1() { return store; }

int places_avant_segment(int i, int& ierr) {
    int places = 0;
    for (int m = 1; m < i; ++m) {
        int n_m = 0;
        KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(m, n_m, ierr);
        if (ierr != 0) return 0;
        places += n_m + 1;
    }
    return places;
}

}  // namespace cullman_detail

void KOB_CULL1_MATH_INITIAL() {
    store.GLB_CU1_POUSSEE.fill(0.0);
    store.GLB_CU1_NUM_SEGR.fill(0);
    store.GLB_CU1_ABSC_C.fill(0.0);
    store.GLB_CU1_PRESSION.fill(0.0);
}

void KOB_CULL1_MATH_INITIAL_CALCUL_SISMIQUE() {
    store.GLB_CU1_PRESSION_C1.fill(0.0);
    store.GLB_CU1_PRESSION_C2.fill(0.0);
    store.GLB_CU1_PRESSION_C3.fill(0.0);
}

void KOB_CULL1_MATH_STOCKER_POUSSEE(int i, int j, double p, int k, double t, int& ierr) {
    ierr = 0;
    const int at = place(i, j, ierr);
    if (ierr != 0) return;
    int nb_segr = 0;
    KOB_REMBLAI_SEG_MATH_LECTURE_NOMBRE_SEGMENT(nb_segr);
    if (k == nb_segr + 1) {
        double l = 0, beta = 0;
        KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(nb_segr, l, beta, ierr);
        if (ierr != 0) return;
        k = nb_segr;
        t += l;
    }
    store.GLB_CU1_POUSSEE(at) = p;
    store.GLB_CU1_NUM_SEGR(at) = k;
    store.GLB_CU1_ABSC_C(at) = t;
}

void KOB_CULL1_MATH_STOCKER_PRESSION_LOCALE(int i, int j, double p, int& ierr) {
    ierr = 0;
    const int at = place(i, j, ierr);
    if (ierr != 0) return;
    store.GLB_CU1_PRESSION(at) = p;
}

void KOB_CULL1_MATH_STOCKER_PRESSION_LOCALE_CALCUL_SISMIQUE(int i, int j, double p, int passe, int& ierr) {
    ierr = 0;
    const int at = place(i, j, ierr);
    if (ierr != 0) return;
    if (auto* pressures = pass_array(passe)) (*pressures)(at) = p;
}

void KOB_CULL1_MATH_LECTURE_POUSSEE(int i, int j, double& p, int& ierr) {
    ierr = 0;
    const int at = place(i, j, ierr);
    if (ierr != 0) return;
    p = store.GLB_CU1_POUSSEE(at);
}

void KOB_CULL1_MATH_LECTURE_PRESSION_LOCALE_POINT_PAREMENT(int i, int j, double& p, int& ierr) {
    ierr = 0;
    const int at = place(i, j, ierr);
    if (ierr != 0) return;
    p = store.GLB_CU1_PRESSION(at);
}

void KOB_CULL1_MATH_LECTURE_PRESSION_LOC_PT_PAREMT_CALC_SISMIQUE(int i, int j, double& p, int passe, int& ierr) {
    ierr = 0;
    const int at = place(i, j, ierr);
    if (ierr != 0) return;
    if (const auto* pressures = pass_array(passe)) p = (*pressures)(at);
}

void KOB_CULL1_MATH_LECTURE_PRESSION_MOYENNE_POINT_PAREMENT(int i, int j, double& p, int& ierr) {
    ierr = 0;
    int n_i = 0;
    KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(i, n_i, ierr);
    if (ierr != 0) return;
    if (j < 1 || j > n_i) return echec(ERR_INDICE_PAS, ierr);
    double l = 0, alpha = 0;
    KOB_PARMNT_MATH_LECTURE_POLAIRE_SEGMENT(i, l, alpha, ierr);
    if (ierr != 0) return;
    double p_before = 0, p_after = 0, t = 0;
    int k = 0;
    KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(i, j - 1, p_before, k, t, ierr);
    if (ierr != 0) return;
    KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(i, j, p_after, k, t, ierr);
    if (ierr != 0) return;
    p = std::max(0.0, (p_after - p_before) / (l / n_i));
}

void KOB_CULL1_MATH_LECTURE_CARTESIEN_POUSSEE_POINT_PAREMENT(int i, int j, double& p, double& x, double& y,
                                                            int& ierr) {
    ierr = 0;
    place(i, j, ierr);
    if (ierr != 0) return;
    if (i == 1 && j == 0) {
        p = x = y = 0.0;
        return;
    }
    double thrust = 0, t = 0, px = 0, py = 0;
    int k = 0;
    KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(i, j, thrust, k, t, ierr);
    if (ierr != 0) return;
    if (k != 0) {
        KOB_REMBLAI_MATH_COORDONNEE_POINT_SEGMENT(k, t, px, py, ierr);
    } else if (j == 0) {
        double xe = 0, ye = 0;
        KOB_PARMNT_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(i, px, py, xe, ye, ierr);
    } else {
        KOB_PARMNT_MATH_COORDONNEE_POINT_SEGMENT(i, j, px, py, ierr);
    }
    if (ierr != 0) return;
    p = thrust;
    x = px;
    y = py;
}

void KOB_CULL1_MATH_LECTURE_POUSSEE_GLOBALE_PAREMENT(int m, double& ex, double& ey, int& ierr) {
    ierr = 0;
    int nb_segp = 0;
    KOB_PARMNT_SEG_MATH_LECTURE_NOMBRE_SEGMENT(nb_segp);
    if (m < 1 || m > nb_segp) return echec(ERR_NUM_SEGP, ierr);
    double sum_x = 0.0;
    double sum_y = 0.0;
    for (int i = 1; i <= m; ++i) {
        int n_i = 0, k = 0;
        double l = 0, inclination = 0, delta = 0, thrust = 0, t = 0;
        KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(i, n_i, ierr);
        if (ierr != 0) return;
        KOB_PARMNT_MATH_LECTURE_POLAIRE_SEGMENT(i, l, inclination, ierr);
        if (ierr != 0) return;
        KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(i, delta, ierr);
        if (ierr != 0) return;
        KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(i, n_i, thrust, k, t, ierr);
        if (ierr != 0) return;
        // Along the force of the facing on the soil.
        const double a = (delta + inclination) * PI / 180.0;
        sum_x += thrust * std::cos(a);
        sum_y += thrust * std::sin(a);
    }
    ex = sum_x;
    ey = sum_y;
}

void KOB_CULL1_LECTURE_OBLIQUITE_INCORRECTE(int& numero_segp, double& obliquite) {
    numero_segp = 0;
    obliquite = 0.0;
    const COM_CULL_ERR2& record = com_cull_err2();
    if (record.etat != 2) return;
    numero_segp = record.numero_1;
    int ierr = 0;
    // A failed read leaves the obliquity at 0.
    KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(numero_segp, obliquite, ierr);
}

void KOB_CULL1_RESET_ETAT() {
    KOB_CULL1_MATH_INITIAL();
    KOB_CULL1_MATH_INITIAL_CALCUL_SISMIQUE();
}

}  // namespace kob
