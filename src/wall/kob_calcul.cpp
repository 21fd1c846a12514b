#include "kob_calcul.h"

#include <algorithm>

#include "kob_chgmt.h"
#include "kob_math.h"
#include "kob_solam.h"
#include "kob_solav.h"
#include "kob_solfond.h"
#include "kob_wall_interne.h"

namespace kob {
namespace {

using wall::EPS_GEOM;
using wall_detail::echec_kob1;

constexpr int ERR_KV = 2300703;
constexpr int ERR_POND_ELU = 2300704;
constexpr int ERR_AG = 2300705;
constexpr int ERR_S = 2300706;

constexpr int ERR_NUM_COMB = 2300701;
constexpr int ERR_COEFF = 2300702;
constexpr int ERR_NUM_CHGMT = 2300609;

constexpr double S_MIN = 1.0;
constexpr double S_MAX = 1.8;

// Settings of the calculation; nobody else reads or writes them.
struct COM_CAL1 {
    double GLB_CAL1_KH = 0.0;
    double GLB_CAL1_KV = 0.0;
    double GLB_CAL1_AG = 0.0;
    double GLB_CAL1_S = 1.0;
    double GLB_CAL1_NMAX = 0.0;
    int GLB_CAL1_ANNEXE_F = 0;
    double GLB_CAL1_POND_PHI_ELU = 1.0;
    double GLB_CAL1_POND_COHE_ELU = 1.0;
    double GLB_CAL1_POND_GAM_ELU = 1.0;
};

// Partial factors of the combinations of one limit state, indexed by
// combination - 1 (and loading - 1). Each combination carries its own
// gamma_S3: custom combinations give different ones.
struct facteurs_etat_limite {
    std::array<double, wall::NB_COMB_MAX> gamma_s3{};
    std::array<coeffs_comb, wall::NB_COMB_MAX> coeffs{};
    std::array<std::array<double, wall::NB_CHGMT_MAX>, wall::NB_COMB_MAX> chgmt{};
};

facteurs_etat_limite defaults(bool elu) {
    facteurs_etat_limite f;
    for (std::size_t c = 0; c < f.coeffs.size(); ++c) {
        f.gamma_s3[c] = elu ? 1.125 : 1.0;
        auto& k = f.coeffs[c];
        if (elu) {
            const double g = c % 2 == 1 ? 1.35 : 1.0;  // index c is combination c + 1
            k = {1.0, g, g, g, g, g, 1.18, 1.18, g};
        }
        f.chgmt[c].fill(0.0);
    }
    for (std::size_t k = 0; k < wall::NB_CHGMT_MAX; ++k) {
        f.chgmt[2 * k][k] = elu ? 1.6 : 1.2;
        f.chgmt[2 * k + 1][k] = elu ? 1.6 : 1.2;
    }
    return f;
}

// Settings and partial factors of the calculation; nobody else reads or
// writes them.
struct COM_CAL1_FACTEURS {
    facteurs_etat_limite elu = defaults(true);
    facteurs_etat_limite els = defaults(false);
};

COM_CAL1 settings;
COM_CAL1_FACTEURS facteurs;

// How many combinations of each limit state, from the first, may differ from
// the defaults: a reset puts back those only (a footing optimisation resets
// at every trial, and the factors are large).
std::size_t ecrites_elu = 0;
std::size_t ecrites_els = 0;

void noter_ecrite(bool elu, std::size_t combinaisons) {
    std::size_t& n = elu ? ecrites_elu : ecrites_els;
    n = std::max(n, combinaisons);
}

void remettre(facteurs_etat_limite& f, const facteurs_etat_limite& d, std::size_t& n) {
    std::copy_n(d.gamma_s3.begin(), n, f.gamma_s3.begin());
    std::copy_n(d.coeffs.begin(), n, f.coeffs.begin());
    std::copy_n(d.chgmt.begin(), n, f.chgmt.begin());
    n = 0;
}

bool above_tolerance(double v) { return v > -EPS_GEOM; }

bool coeffs_ok(double gamma_s3, const coeffs_comb& f) {
    for (const double v : {gamma_s3, f.pouss, f.gam_kob, f.gam_sol_sec_am, f.gam_sol_dej_am, f.gam_sol_sec_av,
                           f.gam_sol_dej_av, f.gam_w_am, f.gam_w_av, f.gam_q_av})
        if (!above_tolerance(v)) return false;
    return true;
}

int nb_comb(bool elu) {
    int n = 0;
    if (elu)
        KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_COMBINAISON_ELU(n);
    else
        KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_COMBINAISON_ELS(n);
    return n;
}

// The stored counts are not checked when stored: the capacity guards here.
bool combinaison_ok(int n, bool elu) { return n >= 1 && n <= nb_comb(elu) && n <= wall::NB_COMB_MAX; }

void creer_combi(bool elu, int n, double gamma_s3, const coeffs_comb& f, int m, std::span<const double> tcpchg,
                 int& ierr) {
    ierr = 0;
    int m_max = 0;
    KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_CHARGEMENT(m_max);
    if (!combinaison_ok(n, elu)) return echec_kob1(ERR_NUM_COMB, ierr);
    if (!coeffs_ok(gamma_s3, f)) return echec_kob1(ERR_COEFF, ierr);
    if (m > m_max || m > wall::NB_CHGMT_MAX || m < 0 || static_cast<std::size_t>(m) > tcpchg.size())
        return echec_kob1(ERR_NUM_CHGMT, ierr);
    for (int i = 0; i < m; ++i)
        if (!above_tolerance(tcpchg[static_cast<std::size_t>(i)])) return echec_kob1(ERR_COEFF, ierr);
    auto& fl = elu ? facteurs.elu : facteurs.els;
    const auto c = static_cast<std::size_t>(n - 1);
    noter_ecrite(elu, c + 1);
    fl.gamma_s3[c] = gamma_s3;
    fl.coeffs[c] = f;
    for (int i = 0; i < m; ++i) fl.chgmt[c][static_cast<std::size_t>(i)] = tcpchg[static_cast<std::size_t>(i)];
}

void lire_combi(bool elu, int n, double& gamma_s3, coeffs_comb& f, int& m,
                std::array<double, wall::NB_CHGMT_MAX>& tcpchg, int& ierr) {
    ierr = 0;
    KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_CHARGEMENT(m);
    if (!combinaison_ok(n, elu)) return echec_kob1(ERR_NUM_COMB, ierr);
    const auto& fl = elu ? facteurs.elu : facteurs.els;
    const auto c = static_cast<std::size_t>(n - 1);
    gamma_s3 = fl.gamma_s3[c];
    f = fl.coeffs[c];
    const int mm = m < wall::NB_CHGMT_MAX ? m : wall::NB_CHGMT_MAX;
    for (int i = 0; i < mm; ++i) tcpchg[static_cast<std::size_t>(i)] = fl.chgmt[c][static_cast<std::size_t>(i)];
}

// Combinations 2k (even) or 2k - 1 (odd), k = 1..NB_COMB_MAX / 2, built
// around loading k.
void creer_parite(bool elu, bool paire, double gamma_s3, const coeffs_comb& f, double own, double other,
                  int& ierr) {
    ierr = 0;
    if (!coeffs_ok(gamma_s3, f) || !above_tolerance(own) || !above_tolerance(other))
        return echec_kob1(ERR_COEFF, ierr);
    auto& fl = elu ? facteurs.elu : facteurs.els;
    noter_ecrite(elu, wall::NB_COMB_MAX);
    for (std::size_t k = 1; k <= wall::NB_COMB_MAX / 2; ++k) {
        const std::size_t c = paire ? 2 * k - 1 : 2 * k - 2;
        fl.gamma_s3[c] = gamma_s3;
        fl.coeffs[c] = f;
        for (std::size_t j = 1; j <= wall::NB_CHGMT_MAX; ++j) fl.chgmt[c][j - 1] = j == k ? own : other;
    }
}

bool factors_ok(double f_phi, double f_c, double f_gamma, int& ierr) {
    for (const double f : {f_phi, f_c, f_gamma})
        if (!(f >= EPS_GEOM)) {
            echec_kob1(ERR_POND_ELU, ierr);
            return false;
        }
    return true;
}

double factor_or_one(double f) { return f < EPS_GEOM ? 1.0 : f; }

}  // namespace

void KOB_CALCUL_MATH_INITIAL() {
    // The default factors are built once: every trial of an optimisation resets them.
    static const COM_CAL1_FACTEURS defaut;
    settings = COM_CAL1{};
    remettre(facteurs.elu, defaut.elu, ecrites_elu);
    remettre(facteurs.els, defaut.els, ecrites_els);
}

void KOB_CALCUL_MATH_CREER_ELU_COEFF_COMBI(int n, double gamma_s3, const coeffs_comb& f, int m,
                                           std::span<const double> tcpchg, int& ierr) {
    creer_combi(true, n, gamma_s3, f, m, tcpchg, ierr);
}
void KOB_CALCUL_MATH_CREER_ELS_COEFF_COMBI(int n, double gamma_s3, const coeffs_comb& f, int m,
                                           std::span<const double> tcpchg, int& ierr) {
    creer_combi(false, n, gamma_s3, f, m, tcpchg, ierr);
}
void KOB_CALCUL_MATH_LECTURE_ELU_COEFF_COMB(int n, double& gamma_s3, coeffs_comb& f, int& m,
                                            std::array<double, wall::NB_CHGMT_MAX>& tcpchg, int& ierr) {
    lire_combi(true, n, gamma_s3, f, m, tcpchg, ierr);
}
void KOB_CALCUL_MATH_LECTURE_ELS_COEFF_COMB(int n, double& gamma_s3, coeffs_comb& f, int& m,
                                            std::array<double, wall::NB_CHGMT_MAX>& tcpchg, int& ierr) {
    lire_combi(false, n, gamma_s3, f, m, tcpchg, ierr);
}
void KOB_CALCUL_MATH_CREER_ELU_COEFF_COMBI_PAIRE(double gamma_s3, const coeffs_comb& f, double own, double other,
                                                 int& ierr) {
    creer_parite(true, true, gamma_s3, f, own, other, ierr);
}
void KOB_CALCUL_MATH_CREER_ELU_COEFF_COMBI_IMPAIRE(double gamma_s3, const coeffs_comb& f, double own,
                                                   double other, int& ierr) {
    creer_parite(true, false, gamma_s3, f, own, other, ierr);
}
void KOB_CALCUL_MATH_CREER_ELS_COEFF_COMBI_PAIRE(double gamma_s3, const coeffs_comb& f, double own, double other,
                                                 int& ierr) {
    creer_parite(false, true, gamma_s3, f, own, other, ierr);
}
void KOB_CALCUL_MATH_CREER_ELS_COEFF_COMBI_IMPAIRE(double gamma_s3, const coeffs_comb& f, double own,
                                                   double other, int& ierr) {
    creer_parite(false, false, gamma_s3, f, own, other, ierr);
}

void KOB_CALCUL_MATH_CREER_EFFET_SISMIQUE(double kh, double kv, double ag, double s, double nmax, int annexe_f,
                                          int& ierr) {
    if (!(1.0 + kv >= EPS_GEOM)) return echec_kob1(ERR_KV, ierr);
    if (!(ag >= -EPS_GEOM)) return echec_kob1(ERR_AG, ierr);
    if (!(s >= S_MIN)) return echec_kob1(ERR_S, ierr);
    if (!(s <= S_MAX)) return echec_kob1(ERR_S, ierr);
    if (ierr > 0) return;
    settings.GLB_CAL1_KH = kh;
    settings.GLB_CAL1_KV = kv;
    settings.GLB_CAL1_AG = ag;
    settings.GLB_CAL1_S = s;
    settings.GLB_CAL1_NMAX = nmax;
    settings.GLB_CAL1_ANNEXE_F = annexe_f;
}

void KOB_CALCUL_MATH_LECTURE_EFFET_SISMIQUE(double& kh, double& kv, double& ag, double& s, double& nmax,
                                            int& annexe_f) {
    kh = settings.GLB_CAL1_KH;
    kv = settings.GLB_CAL1_KV;
    ag = settings.GLB_CAL1_AG;
    s = settings.GLB_CAL1_S;
    nmax = settings.GLB_CAL1_NMAX;
    annexe_f = settings.GLB_CAL1_ANNEXE_F;
}

void KOB_CALCUL_MATH_CREER_ELU_POND_PHI_COHE_GAM(double f_phi, double f_c, double f_gamma, int& ierr) {
    ierr = 0;
    if (!factors_ok(f_phi, f_c, f_gamma, ierr)) return;
    settings.GLB_CAL1_POND_PHI_ELU = f_phi;
    settings.GLB_CAL1_POND_COHE_ELU = f_c;
    settings.GLB_CAL1_POND_GAM_ELU = f_gamma;
}

void KOB_CALCUL_MATH_LECTURE_ELU_POND_PHI_COHE_GAM(double& f_phi, double& f_c, double& f_gamma) {
    f_phi = factor_or_one(settings.GLB_CAL1_POND_PHI_ELU);
    f_c = factor_or_one(settings.GLB_CAL1_POND_COHE_ELU);
    f_gamma = factor_or_one(settings.GLB_CAL1_POND_GAM_ELU);
}

void KOB_CALCUL_MATH_POND_ELU_PHI_COHE_GAM(double f_phi, double f_c, double f_gamma, int& ierr) {
    ierr = 0;
    if (!factors_ok(f_phi, f_c, f_gamma, ierr)) return;

    // Upstream soil.
    double phi = 0.0, c = 0.0, gamma = 0.0, gamma_d = 0.0, k = 0.0;
    KOB_SOLAM_MATH_LECTURE_NATURE(phi, c, gamma, gamma_d, k, ierr);
    if (ierr != 0) return;
    if (gamma > EPS_GEOM) {
        KOB_SOLAM_MATH_CREER_NATURE(phi * f_phi, c * f_c, gamma * f_gamma, gamma_d * f_gamma, k, ierr);
        if (ierr != 0) return;
    }
    double y_w = 0.0, gamma_prime = 0.0;
    int flag = 0;
    KOB_SOLAM_MATH_LECTURE_ZONE_HYDRO(y_w, gamma_prime, flag);
    if (gamma_prime > EPS_GEOM) {
        KOB_SOLAM_MATH_CREER_ZONE_HYDRO(y_w, gamma_prime * f_gamma, flag, ierr);
        if (ierr != 0) return;
    }

    // Downstream soil.
    double r3 = 0.0, y_inf = 0.0;
    KOB_SOLAV_MATH_LECTURE_NATURE(gamma, gamma_d, r3, y_inf, k, ierr);
    if (ierr != 0) return;
    if (gamma > EPS_GEOM) {
        KOB_SOLAV_MATH_CREER_NATURE(gamma * f_gamma, gamma_d, r3, y_inf, k, ierr);
        if (ierr != 0) return;
    }
    KOB_SOLAV_MATH_LECTURE_ZONE_HYDRO(y_w, gamma_prime);
    if (gamma_prime > EPS_GEOM) {
        KOB_SOLAV_MATH_CREER_ZONE_HYDRO(y_w, gamma_prime * f_gamma, ierr);
        if (ierr != 0) return;
    }

    // Foundation soil.
    double cu = 0.0, qu = 0.0, gamma_rd = 0.0, tau_cy_u = 0.0;
    KOB_SOLFOND_MATH_LECTURE_NATURE(phi, c, cu, qu, gamma_rd, gamma, tau_cy_u, ierr);
    if (ierr != 0) return;
    if (gamma > EPS_GEOM)
        KOB_SOLFOND_MATH_CREER_NATURE(phi * f_phi, c * f_c, cu * f_c, qu, gamma_rd, gamma, tau_cy_u * f_c, ierr);
}

void KOB_CALCUL_GEOM_INITIAL() { KOB_CALCUL_MATH_INITIAL(); }

void KOB_CALCUL_GEOM_CREER_EFFET_SISMIQUE(double kh, double kv, double ag, double s, double nmax, int annexe_f,
                                          int& ierr) {
    ierr = 0;
    KOB_CALCUL_MATH_CREER_EFFET_SISMIQUE(kh, kv, ag, s, nmax, annexe_f, ierr);
}

void KOB_CALCUL_GEOM_LECTURE_EFFET_SISMIQUE(double& kh, double& kv, double& ag, double& s, double& nmax,
                                            int& annexe_f) {
    KOB_CALCUL_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s, nmax, annexe_f);
}

void KOB_CALCUL_GEOM_CREER_ELU_POND_PHI_COHE_GAM(double f_phi, double f_c, double f_gamma, int& ierr) {
    ierr = 0;
    KOB_CALCUL_MATH_CREER_ELU_POND_PHI_COHE_GAM(f_phi, f_c, f_gamma, ierr);
}

void KOB_CALCUL_GEOM_LECTURE_ELU_POND_PHI_COHE_GAM(double& f_phi, double& f_c, double& f_gamma) {
    KOB_CALCUL_MATH_LECTURE_ELU_POND_PHI_COHE_GAM(f_phi, f_c, f_gamma);
}

void KOB_CALCUL_GEOM_CREER_ELU_COEFF_COMB(int n, double gamma_s3, const coeffs_comb& f, int m,
                                          std::span<const double> tcpchg, int& ierr) {
    ierr = 0;
    KOB_CALCUL_MATH_CREER_ELU_COEFF_COMBI(n, gamma_s3, f, m, tcpchg, ierr);
}
void KOB_CALCUL_GEOM_CREER_ELS_COEFF_COMB(int n, double gamma_s3, const coeffs_comb& f, int m,
                                          std::span<const double> tcpchg, int& ierr) {
    ierr = 0;
    KOB_CALCUL_MATH_CREER_ELS_COEFF_COMBI(n, gamma_s3, f, m, tcpchg, ierr);
}
void KOB_CALCUL_GEOM_LECTURE_ELU_COEFF_COMB(int n, double& gamma_s3, coeffs_comb& f, int& m,
                                            std::array<double, wall::NB_CHGMT_MAX>& tcpchg, int& ierr) {
    ierr = 0;
    KOB_CALCUL_MATH_LECTURE_ELU_COEFF_COMB(n, gamma_s3, f, m, tcpchg, ierr);
}
void KOB_CALCUL_GEOM_LECTURE_ELS_COEFF_COMB(int n, double& gamma_s3, coeffs_comb& f, int& m,
                                            std::array<double, wall::NB_CHGMT_MAX>& tcpchg, int& ierr) {
    ierr = 0;
    KOB_CALCUL_MATH_LECTURE_ELS_COEFF_COMB(n, gamma_s3, f, m, tcpchg, ierr);
}
void KOB_CALCUL_GEOM_CREER_ELU_COEFF_COMB_PAIRE(double gamma_s3, const coeffs_comb& f, double own, double other,
                                                int& ierr) {
    ierr = 0;
    KOB_CALCUL_MATH_CREER_ELU_COEFF_COMBI_PAIRE(gamma_s3, f, own, other, ierr);
}
void KOB_CALCUL_GEOM_CREER_ELU_COEFF_COMB_IMPAIRE(double gamma_s3, const coeffs_comb& f, double own, double other,
                                                  int& ierr) {
    ierr = 0;
    KOB_CALCUL_MATH_CREER_ELU_COEFF_COMBI_IMPAIRE(gamma_s3, f, own, other, ierr);
}
void KOB_CALCUL_GEOM_CREER_ELS_COEFF_COMB_PAIRE(double gamma_s3, const coeffs_comb& f, double own, double other,
                                                int& ierr) {
    ierr = 0;
    KOB_CALCUL_MATH_CREER_ELS_COEFF_COMBI_PAIRE(gamma_s3, f, own, other, ierr);
}
void KOB_CALCUL_GEOM_CREER_ELS_COEFF_COMB_IMPAIRE(double gamma_s3, const coeffs_comb& f, double own, double other,
                                                  int& ierr) {
    ierr = 0;
    KOB_CALCUL_MATH_CREER_ELS_COEFF_COMBI_IMPAIRE(gamma_s3, f, own, other, ierr);
}

void KOB_CALCUL_RESET_ETAT() {
    settings = COM_CAL1{};
    facteurs = COM_CAL1_FACTEURS{};
    ecrites_elu = 0;
    ecrites_els = 0;
}

}  // namespace kob
