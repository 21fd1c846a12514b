// State shared by the stem and footing section modules: the model
// snapshot, the stem origin with points E and F, the current cut and the
// forces at its centre. Private to this folder.
#pragma once

#include <cstddef>

#include "kob1_err.h"
#include "kob2_err.h"
#include "kob2_sect.h"

namespace kob::sect_etat {

inline constexpr double EPS = 1e-7;
inline constexpr double PI = 3.141592653589793;

struct origine_voile {
    int p = 0;
    int q = 0;
    double x_d = 0.0, y_d = 0.0, x_c = 0.0, y_c = 0.0;
    // Points E and F of the toe and heel sections share this record.
    double x_e = 0.0, y_e = 0.0, x_f = 0.0, y_f = 0.0;
};

struct coupe {
    double y_i = 0.0, y_j = 0.0, x_i = 0.0, x_j = 0.0;
    int k_i = 0, k_j = 0;
};

struct efforts_o {
    sect::tab<double, sect::NB_COMB_MAX> h{}, v{}, m{};
};

extern sect::memoire g_mem;
extern origine_voile g_origine;
extern coupe g_coupe;
extern efforts_o g_elu_o;
extern efforts_o g_els_o;

inline void signaler(int code, int& ierr) {
    ierr = code;
    KOB2_ERR_SIGNALER_ERREUR(code);
}

inline void signaler_objets(int code, int& ierr) {
    ierr = code;
    KOB1_ERR_SIGNALER_ERREUR(code);
}

// Vertex I of the snapshot's outline, vertex 0 the origin.
inline double xv(int i) { return i >= 1 && i <= sect::NB_SEGM_MAX ? g_mem.x_segm[static_cast<std::size_t>(i)] : 0.0; }
inline double yv(int i) { return i >= 1 && i <= sect::NB_SEGM_MAX ? g_mem.y_segm[static_cast<std::size_t>(i)] : 0.0; }

// True while the backfill stands above ordinate Y.
inline bool remblai_au_dessus(double y) { return g_mem.y_origine_segr - y > EPS; }

inline std::size_t ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace kob::sect_etat
