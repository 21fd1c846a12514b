#include "sc2_lois.h"

#include <array>
#include <cmath>
#include <vector>

#include "console.h"
#include "matrix_view.h"
#include "sc2_constantes.h"
#include "sc2_sections.h"
#include "spline_module.h"

namespace kob {
namespace {

using tableau_3 = std::array<double, 3>;

// Degree-n builders whose spline stays defined until their next call.
SPLINE_CUBIQUE spline_parabole_n;
SPLINE_CUBIQUE spline_parabole_n_bornes;

bool echec(const char* nom, SC2_STATUT& statut) {
    if (statut.code == 0) return false;
    ERR_TRAITER(nom, statut);
    return true;
}

bool refuser(SC2_STATUT erreur, const char* nom, SC2_STATUT& statut) {
    statut = erreur;
    ERR_TRAITER(nom, statut);
    return true;
}

bool LOC_OPTION_COMPRIMES(std::optional<bool> comprimes) { return comprimes.value_or(true); }
double LOC_OPTION_RESERVE(std::optional<double> r) { return r.value_or(0.0); }
int LOC_OPTION_AGE(std::optional<int> age) { return age.value_or(28); }

// Creates a law from its breakpoints and its pieces' coefficients (powers 0
// to deg, piece after piece).
void creer(int materiau, int etat_lim, std::span<const double> epsilons, std::span<const double> coeffs, int lignes,
           SC2_STATUT& statut) {
    SC2_CREER_LOI(materiau, etat_lim, epsilons,
                  matrix_view<const double>(coeffs, lignes, static_cast<int>(epsilons.size()), 0, 1), statut);
}

// The polynomial of a piece (coefficients from the power 0) at eps.
double polynome(std::span<const double> c, double eps) {
    double s = 0.0;
    for (std::size_t k = c.size(); k-- > 0;) s = s * eps + c[k];
    return s;
}

// Absolute coefficients of a cubic given in powers of (eps - x).
std::array<double, 4> reexpanser(const std::array<double, 4>& c, double x) {
    return {c[0] - c[1] * x + c[2] * x * x - c[3] * x * x * x, c[1] - 2.0 * c[2] * x + 3.0 * c[3] * x * x,
            c[2] - 3.0 * c[3] * x, c[3]};
}

// Coefficients, constant first, of the cubic through four points.
std::array<double, 4> LOC_COEFFS_CUBIQUE(const std::array<double, 4>& x, const std::array<double, 4>& y) {
    const double d21 = x[1] - x[0], d31 = x[2] - x[0], d41 = x[3] - x[0];
    const double d32 = x[2] - x[1], d42 = x[3] - x[1], d43 = x[3] - x[2];
    const double d = d21 * d31 * d41 * d32 * d42 * d43;
    const double p = (y[1] - y[0]) * d31 * d41 * d43;
    const double q = (y[2] - y[0]) * d41 * d21 * d42;
    const double r = (y[3] - y[0]) * d21 * d31 * d32;
    const double c3 = (p - q + r) / d;
    const double c2 = -(p * (x[0] + x[2] + x[3]) - q * (x[0] + x[1] + x[3]) + r * (x[0] + x[1] + x[2])) / d;
    const double r1 = y[0] - (c3 * x[0] + c2) * x[0] * x[0];
    const double r2 = y[1] - (c3 * x[1] + c2) * x[1] * x[1];
    return {(r1 * x[1] - r2 * x[0]) / d21, (r2 - r1) / d21, c2, c3};
}

// The spline through the samples with their slope conditions, read as the
// law's pieces 2.. (absolute coefficients appended to `coeffs`); false when
// the spline cannot be defined or read.
bool pieces_spline(SPLINE_CUBIQUE& spline, std::span<const double> x, std::span<const double> y,
                   std::span<const double> yp, bool locales, std::vector<double>& coeffs) {
    int code = 0;
    SPLINE_DEFINIR(spline, x, y, yp, code);
    if (code != 0) return false;
    for (int i = 1; i < static_cast<int>(x.size()); ++i) {
        std::array<double, 4> c{};
        if (locales) {
            SPLINE_COEFFICIENTS(spline, i, c, code);
            c = reexpanser(c, x[i - 1]);
        } else {
            SPLINE_COEFFICIENTS_ABS(spline, i, c, code);
        }
        if (code != 0) return false;
        coeffs.insert(coeffs.end(), c.begin(), c.end());
    }
    return true;
}

// Three laws of linear kinds, one per limit state.
void LOC_3_ETATS_LIM(int materiau, std::span<const int> etats, const std::array<int, 3>& types, const tableau_3& e,
                     std::optional<tableau_3> sigma_min, std::optional<tableau_3> sigma_max,
                     std::optional<std::array<int, 3>> trous, SC2_STATUT& statut) {
    statut = {};
    if (etats.size() != 3) return (void)refuser(ERR_DIM_TAB, "LOC_3_Etats_Lim", statut);
    const tableau_3 l_min = sigma_min.value_or(tableau_3{SC2_SANS_BORNE, SC2_SANS_BORNE, SC2_SANS_BORNE});
    const tableau_3 l_max = sigma_max.value_or(tableau_3{SC2_SANS_BORNE, SC2_SANS_BORNE, SC2_SANS_BORNE});
    const std::array<int, 3> l_trous = trous.value_or(std::array<int, 3>{2000, 2000, 2000});
    for (int i = 0; i < 3; ++i) {
        SC2_LOI_LIN_BILIN(materiau, etats[i], types[i], e[i], l_min[i], l_max[i], l_trous[i], statut);
        if (statut.code != 0) {
            statut.detail = i + 1;
            ERR_TRAITER("LOC_3_Etats_Lim", statut);
            return;
        }
    }
}

std::array<int, 3> trois(int v) { return {v, v, v}; }
tableau_3 trois(double v) { return {v, v, v}; }

}  // namespace

void SC2_LOI_MULTI_LIN(int materiau, int etat_lim, std::span<const double> tab_epsilons,
                       std::span<const double> tab_sigmas, std::optional<double> eps_min,
                       std::optional<double> eps_max, std::optional<int> type_trou, SC2_STATUT& statut) {
    constexpr const char* nom = "SC2_LOI_Multi_Lin";
    statut = {};
    const std::size_t n = tab_epsilons.empty() ? 0 : tab_epsilons.size() - 1;
    if (n == 0) return (void)refuser(ERR_NBRE_INT_LOI, nom, statut);
    if (tab_sigmas.size() != n + 1)
        return (void)refuser(with_detail(ERR_DIM_TAB, static_cast<int>(tab_sigmas.size())), nom, statut);
    std::size_t pire = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        const double pas = tab_epsilons[i] - tab_epsilons[i - 1];
        if (pas <= 0.0 && (pire == 0 || pas < tab_epsilons[pire] - tab_epsilons[pire - 1])) pire = i;
    }
    if (pire != 0) return (void)refuser(with_detail(ERR_DEF_LOI, static_cast<int>(pire)), nom, statut);
    std::vector<double> eps_deb(n), coeffs(2 * n);
    for (std::size_t i = 1; i <= n; ++i) {
        const double a = (tab_sigmas[i] - tab_sigmas[i - 1]) / (tab_epsilons[i] - tab_epsilons[i - 1]);
        eps_deb[i - 1] = tab_epsilons[i - 1];
        coeffs[2 * (i - 1)] = tab_sigmas[i - 1] - a * tab_epsilons[i - 1];
        coeffs[2 * (i - 1) + 1] = a;
    }
    creer(materiau, etat_lim, eps_deb, coeffs, 2, statut);
    if (echec(nom, statut)) return;
    if (type_trou) SC2_FIXER_TYPE_TROU(materiau, etat_lim, *type_trou, statut);
    if (statut.code == 0) SC2_FIXER_BORNES_LOI(materiau, etat_lim, eps_min, eps_max, statut);
    if (statut.code != 0) {
        SC2_STATUT suppression;
        SC2_SUPPRIMER_LOI(materiau, etat_lim, suppression);
        ERR_TRAITER(nom, statut);
    }
}

void SC2_LOI_LIN_BILIN(int materiau, int etat_lim, int type_loi, std::optional<double> e,
                       std::optional<double> sigma_min, std::optional<double> sigma_max, std::optional<int> type_trou,
                       SC2_STATUT& statut) {
    constexpr const char* nom = "SC2_LOI_Lin_Bilin";
    statut = {};
    const double module = e.value_or(0.0);
    const double s_min = sigma_min.value_or(SC2_SANS_BORNE);
    const double s_max = sigma_max.value_or(SC2_SANS_BORNE);
    const bool min_donnee = s_min != SC2_SANS_BORNE, max_donnee = s_max != SC2_SANS_BORNE;
    // A modulus that is not a number passes.
    if (type_loi == LOI_NULLE ? (module < 0.0 || module > 0.0) : module <= 0.0) return (void)refuser(ERR_MODULE, nom, statut);
    std::vector<double> eps, sig;
    switch (type_loi) {
        case LOI_NULLE:
            if (min_donnee || max_donnee) return (void)refuser(ERR_LIMITES_LOI, nom, statut);
            eps = {0, 1};
            sig = {0, 0};
            break;
        case LOI_LINEAIRE:
            eps = {0, 1};
            sig = {0, module};
            break;
        case LOI_LINEAIRE_COMPRESSION:
            if ((min_donnee && s_min < 0.0) || (max_donnee && s_max < 0.0))
                return (void)refuser(ERR_LIMITES_LOI, nom, statut);
            eps = {-1, 0, 1};
            sig = {0, 0, module};
            break;
        case LOI_LINEAIRE_TRACTION:
            if ((min_donnee && s_min > 0.0) || (max_donnee && s_max > 0.0))
                return (void)refuser(ERR_LIMITES_LOI, nom, statut);
            eps = {-1, 0, 1};
            sig = {-module, 0, 0};
            break;
        default: return (void)refuser(with_detail(ERR_TYPE_LOI, type_loi), nom, statut);
    }
    const double eps_min = min_donnee ? s_min / module : SC2_SANS_BORNE;
    const double eps_max = max_donnee ? s_max / module : SC2_SANS_BORNE;
    SC2_LOI_MULTI_LIN(materiau, etat_lim, eps, sig, eps_min, eps_max, type_trou, statut);
    echec(nom, statut);
}

void SC2_LOI_PASSIF_PALIER(int materiau, int etat_lim, double es, double fyd, std::optional<double> fud,
                           std::optional<double> eud, std::optional<bool> comprimes, SC2_STATUT& statut) {
    constexpr const char* nom = "SC2_LOI_Passif_Palier";
    statut = {};
    const double fu = fud.value_or(fyd);
    if (fyd <= 0.0 || fu < fyd) return (void)refuser(ERR_CONTRAINTE, nom, statut);
    if (es <= 0.0) return (void)refuser(ERR_MODULE, nom, statut);
    const double ey = fyd / es;
    const double eu = eud.value_or(0.01);
    std::vector<double> eps, sig;
    if (LOC_OPTION_COMPRIMES(comprimes)) {
        eps = {-eu, -ey, ey, eu};
        sig = {-fu, -fyd, fyd, fu};
    } else {
        eps = {-eu, -ey, 0.0, eu};
        sig = {-fu, -fyd, 0.0, 0.0};
    }
    SC2_LOI_MULTI_LIN(materiau, etat_lim, eps, sig, -eu, std::nullopt, TROU_AUCUN, statut);
    echec(nom, statut);
}

void SC2_LOI_ACTIF_PALIER(int materiau, int etat_lim, double ep, double fp0, std::optional<double> fpu,
                          std::optional<double> eud, SC2_STATUT& statut) {
    constexpr const char* nom = "SC2_LOI_Actif_Palier";
    statut = {};
    const double fu = fpu.value_or(fp0);
    if (fp0 <= 0.0 || fu < fp0) return (void)refuser(ERR_CONTRAINTE, nom, statut);
    if (ep <= 0.0) return (void)refuser(ERR_MODULE, nom, statut);
    const double ep0 = fp0 / ep;
    const double eu = eud.value_or(0.01);
    const std::vector<double> eps{-eu, -ep0, 0.0}, sig{-fu, -fp0, 0.0};
    SC2_LOI_MULTI_LIN(materiau, etat_lim, eps, sig, -eu, std::nullopt, std::nullopt, statut);
    echec(nom, statut);
}

void SC2_LOI_BETON_BILIN(int materiau, int etat_lim, double fc, double ec, double ecu, SC2_STATUT& statut) {
    constexpr const char* nom = "SC2_LOI_Beton_Bilin";
    statut = {};
    if (fc <= 0.0) return (void)refuser(ERR_CONTRAINTE, nom, statut);
    const std::vector<double> eps{-1.0, 0.0, ec, ecu}, sig{0.0, 0.0, fc, fc};
    SC2_LOI_MULTI_LIN(materiau, etat_lim, eps, sig, std::nullopt, ecu, std::nullopt, statut);
    echec(nom, statut);
}

void SC2_LOI_ELASTOPLASTIQUE_AVEC_BORNES(int materiau, int etat_lim, double eps_e, double sigma_e, double eps_u,
                                         double sigma_u, bool bornes, double sigma_min, double sigma_max,
                                         bool comprimes, std::optional<int> type_trou, SC2_STATUT& statut) {
    constexpr const char* nom = "SC2_LOI_Elastoplastique_avec_bornes";
    statut = {};
    if (sigma_e <= 0.0 || sigma_u < sigma_e) return (void)refuser(ERR_CONTRAINTE, nom, statut);
    std::vector<double> eps, sig;
    if (comprimes) {
        eps = {-eps_u, -eps_e, eps_e, eps_u};
        sig = {-sigma_u, -sigma_e, sigma_e, sigma_u};
    } else {
        eps = {-eps_u, -eps_e, 0.0, eps_u};
        sig = {-sigma_u, -sigma_e, 0.0, 0.0};
    }
    std::optional<double> e_min, e_max;
    if (bornes) {
        const double s = sigma_max;
        if (s < sigma_e)
            e_max = s * eps_e / sigma_e;
        else if (s < sigma_u)
            e_max = eps_e + (s - sigma_e) / (sigma_u - sigma_e) * (eps_u - eps_e);
        else if (s == sigma_u)
            e_max = eps_u;
        else
            e_max = SC2_SANS_BORNE;
        const double t = sigma_min;
        if (t > -sigma_e)
            e_min = t * eps_e / sigma_e;
        else if (t > -sigma_u)
            e_min = -eps_e + (t + sigma_e) / (sigma_u - sigma_e) * (eps_u - eps_e);
        else if (t == -sigma_u)
            e_min = -eps_u;
        else
            e_min = SC2_SANS_BORNE;
    }
    SC2_LOI_MULTI_LIN(materiau, etat_lim, eps, sig, e_min, e_max, type_trou, statut);
    echec(nom, statut);
}

void SC2_LOI_PASSIF_EC2_ELU(int materiau, int etat_lim, double es, double fyd, std::optional<double> fud,
                            std::optional<double> eud, std::optional<bool> comprimes, SC2_STATUT& statut) {
    SC2_LOI_PASSIF_PALIER(materiau, etat_lim, es, fyd, fud, eud, comprimes, statut);
}

void SC2_LOI_ACTIF_EC2_ELU(int materiau, int etat_lim, double ep, double fpk, std::optional<double> eud,
                           SC2_STATUT& statut) {
    SC2_LOI_ACTIF_PALIER(materiau, etat_lim, ep, 0.9 * fpk, fpk, eud, statut);
}

void SC2_LOI_BETON_BILIN_EC2_ELU(int materiau, int etat_lim, double fcd, double ec3, double ecu3,
                                 SC2_STATUT& statut) {
    SC2_LOI_BETON_BILIN(materiau, etat_lim, fcd, ec3, ecu3, statut);
}

namespace {

// The parabola-rectangle family: checks, then the law; `ft` and `e` given
// for the uncracked variant. Returns false after a failure (traced).
bool creer_parabole_rectangle(const char* nom, int materiau, int etat_lim, double fc, double ec2, double ecu2,
                              bool sigma_controle, double sigma_max, const double* ft, const double* e,
                              SC2_STATUT& statut) {
    statut = {};
    if (fc <= 0.0 || (sigma_controle && sigma_max < 0.0)) return !refuser(ERR_CONTRAINTE, nom, statut);
    if (ft && *ft <= 0.0) return !refuser(ERR_CONTRAINTE, nom, statut);
    // A zero or negative modulus would make -ft/E meaningless.
    if (e && *e <= 0.0) return !refuser(ERR_MODULE, nom, statut);
    if (ec2 <= 0.0 || ecu2 < ec2) return !refuser(ERR_DEF_LOI, nom, statut);
    const std::array<double, 3> parabole{0.0, 2.0 * fc / ec2, -fc / (ec2 * ec2)};
    const std::array<double, 3> plateau{fc, 0.0, 0.0};
    std::vector<double> eps, coeffs;
    if (ft) {
        const double et = -*ft / *e;
        eps = {2.0 * et, et, 0.0, ec2};
        coeffs = {0, 0, 0, 0, *e, 0};
    } else {
        eps = {-1.0, 0.0, ec2};
        coeffs = {0, 0, 0};
    }
    coeffs.insert(coeffs.end(), parabole.begin(), parabole.end());
    coeffs.insert(coeffs.end(), plateau.begin(), plateau.end());
    creer(materiau, etat_lim, eps, coeffs, 3, statut);
    return !echec(nom, statut);
}

double borne_parabole(double fc, double ec2, double ecu2, bool bornes, double sigma_max) {
    if (!(bornes && sigma_max < fc)) return ecu2;
    const double a = fc / (ec2 * ec2), b = 2.0 * fc / ec2;
    return (b - std::sqrt(b * b - 4.0 * a * sigma_max)) / (2.0 * a);
}

}  // namespace

void SC2_LOI_PARABOLE_RECTANGLE(int materiau, int etat_lim, double fc, double ec2, double ecu2, SC2_STATUT& statut) {
    if (!creer_parabole_rectangle("SC2_LOI_Parabole_Rectangle", materiau, etat_lim, fc, ec2, ecu2, false, 0.0,
                                  nullptr, nullptr, statut))
        return;
    SC2_FIXER_BORNES_LOI(materiau, etat_lim, std::nullopt, ecu2, statut);
}

void SC2_LOI_PARABOLE_RECTANGLE_AVEC_BORNES(int materiau, int etat_lim, double fc, double ec2, double ecu2,
                                            bool bornes, double sigma_max, SC2_STATUT& statut) {
    if (!creer_parabole_rectangle("SC2_LOI_Parabole_Rectangle_avec_bornes", materiau, etat_lim, fc, ec2, ecu2, true,
                                  sigma_max, nullptr, nullptr, statut))
        return;
    SC2_FIXER_BORNES_LOI(materiau, etat_lim, std::nullopt, borne_parabole(fc, ec2, ecu2, bornes, sigma_max), statut);
}

void SC2_LOI_PARABOLE_RECTANGLE_NF_AVEC_BORNES(int materiau, int etat_lim, double fc, double ec2, double ecu2,
                                               bool bornes, double sigma_max, double ft, double e,
                                               SC2_STATUT& statut) {
    if (!creer_parabole_rectangle("SC2_LOI_Parabole_Rectangle_avec_bornes", materiau, etat_lim, fc, ec2, ecu2, true,
                                  sigma_max, &ft, &e, statut))
        return;
    SC2_FIXER_BORNES_LOI(materiau, etat_lim, -ft / e, borne_parabole(fc, ec2, ecu2, bornes, sigma_max), statut);
}

void SC2_LOI_BETON_EC2_ELU(int materiau, int etat_lim, double fcd, double ec2, double ecu2, SC2_STATUT& statut) {
    SC2_LOI_PARABOLE_RECTANGLE(materiau, etat_lim, fcd, ec2, ecu2, statut);
}

namespace {

// The degree-n family. `t` are the sample fractions of ec2, `pente_0` the
// slope condition of the first sample. Builds breakpoints and coefficients;
// false after a failure (traced).
bool parabole_degre_n(const char* nom, SPLINE_CUBIQUE& spline, bool locales, int materiau, int etat_lim,
                      double f, double n, double ec2, double ecu2, const std::array<double, 4>& t, double pente_0,
                      bool sigma_controle, double sigma_max, bool message, std::vector<double>& eps,
                      std::vector<double>& coeffs, SC2_STATUT& statut) {
    statut = {};
    if (f <= 0.0 || (sigma_controle && sigma_max < 0.0)) return !refuser(ERR_CONTRAINTE, nom, statut);
    if (n < 1.4 || n > 2.0) return !refuser(ERR_DEGRE_LOI, nom, statut);
    if (ec2 <= 0.0 || ecu2 < ec2) {
        if (message) console::write_line("erreur def loi ");
        return !refuser(ERR_DEF_LOI, nom, statut);
    }
    std::array<double, 4> x, y;
    for (int i = 0; i < 4; ++i) {
        x[i] = t[i] * ec2;
        y[i] = f * (1.0 - std::pow(1.0 - t[i], n));
    }
    const std::array<double, 4> yp{pente_0, SPLINE_PENTE_LIBRE, SPLINE_PENTE_LIBRE, 0.0};
    eps = {-1.0, x[0], x[1], x[2], x[3]};
    coeffs.assign(4, 0.0);
    const bool defini = pieces_spline(spline, x, y, yp, locales, coeffs);
    if (!locales) SPLINE_VIDER(spline);
    if (!defini) return !refuser(ERR_DEF_LOI, nom, statut);
    coeffs.insert(coeffs.end(), {f, 0.0, 0.0, 0.0});
    creer(materiau, etat_lim, eps, coeffs, 4, statut);
    return !echec(nom, statut);
}

}  // namespace

void SC2_LOI_BETON_DEGRE_N_EC2(int materiau, int etat_lim, double fcd, double n, double ec2, double ecu2,
                               SC2_STATUT& statut) {
    SPLINE_CUBIQUE spline;
    std::vector<double> eps, coeffs;
    if (!parabole_degre_n("SC2_LOI_Beton_Degre_n_EC2", spline, false, materiau, etat_lim, fcd, n, ec2, ecu2,
                          {0.0, 0.5, 0.9, 1.0}, n * fcd / ec2, false, 0.0, false, eps, coeffs, statut))
        return;
    SC2_FIXER_BORNES_LOI(materiau, etat_lim, std::nullopt, ecu2, statut);
}

void SC2_LOI_PARABOLE_DEGRE_N(int materiau, int etat_lim, double n, double fc, double ec2, double ecu2,
                              SC2_STATUT& statut) {
    std::vector<double> eps, coeffs;
    if (!parabole_degre_n("SC2_LOI_Parabole_Degre_n", spline_parabole_n, true, materiau, etat_lim, fc, n, ec2, ecu2,
                          {0.0, 0.2, 0.9, 1.0}, SPLINE_PENTE_LIBRE, false, 0.0, true, eps, coeffs, statut))
        return;
    SC2_FIXER_BORNES_LOI(materiau, etat_lim, std::nullopt, ecu2, statut);
}

void SC2_LOI_PARABOLE_DEGRE_N_AVEC_BORNES(int materiau, int etat_lim, double n, double fc, double ec2, double ecu2,
                                          bool bornes, double sigma_max, SC2_STATUT& statut) {
    std::vector<double> eps, coeffs;
    if (!parabole_degre_n("SC2_LOI_Parabole_Degre_n_avec_bornes", spline_parabole_n_bornes, true, materiau, etat_lim,
                          fc, n, ec2, ecu2, {0.0, 0.2, 0.9, 1.0}, SPLINE_PENTE_LIBRE, bornes, sigma_max, true, eps,
                          coeffs, statut))
        return;
    double borne = ecu2;
    if (bornes && sigma_max < fc) {
        const int m = static_cast<int>(eps.size());
        const auto piece = [&](int l) { return std::span<const double>(coeffs).subspan(4 * (l - 1), 4); };
        if (sigma_max == 0.0) {
            // The law is zero below 0: the first strain that reaches 0.
            borne = 0.0;
        } else {
            int l = 1;
            while (l < m - 1 && sigma_max > polynome(piece(l), eps[l])) ++l;
            double lo = eps[l - 1], hi = eps[l];
            const double tolerance = static_cast<double>(1e-10f);
            for (;;) {
                const double mid = (lo + hi) / 2.0;
                const double s = polynome(piece(l), mid);
                // Stop also when the bracket cannot be halved any more.
                if (std::abs(s - sigma_max) <= tolerance || mid == lo || mid == hi || !(s == s)) {
                    borne = mid;
                    break;
                }
                if (s >= sigma_max)
                    hi = mid;
                else
                    lo = mid;
            }
        }
    }
    SC2_FIXER_BORNES_LOI(materiau, etat_lim, std::nullopt, borne, statut);
}

void SC2_LOI_SARGIN_EC2_ELU(int materiau, int etat_lim, double fcm, double ec1, double ecu1, double k,
                            SC2_STATUT& statut) {
    constexpr const char* nom = "SC2_LOI_Sargin_EC2";
    statut = {};
    if (fcm <= 0.0) return (void)refuser(ERR_CONTRAINTE, nom, statut);
    if (k <= 0.0) return (void)refuser(ERR_MODULE, nom, statut);
    if (ec1 <= 0.0 || ecu1 < ec1) return (void)refuser(ERR_DEF_LOI, nom, statut);
    const double rho = ecu1 / ec1;
    std::array<double, 5> eta;
    int pic;
    if (rho < static_cast<double>(1.001f)) {
        eta = {0.0, 0.5, 0.8, 0.9, 1.0};
        pic = 4;
    } else if (rho < static_cast<double>(1.05f)) {
        eta = {0.0, 0.5, 0.9, 1.0, rho};
        pic = 3;
    } else {
        eta = {0.0, 0.5, 1.0, (1.0 + rho) / 2.0, rho};
        pic = 2;
    }
    std::array<double, 5> x, y, yp;
    for (int i = 0; i < 5; ++i) {
        x[i] = eta[i] * ec1;
        y[i] = fcm * eta[i] * (k - eta[i]) / (1.0 + (k - 2.0) * eta[i]);
        yp[i] = SPLINE_PENTE_LIBRE;
    }
    yp[0] = k * fcm / ec1;
    yp[pic] = 0.0;
    if (pic != 4) {
        const double q = (k - 2.0) * rho + 1.0;
        yp[4] = fcm / ec1 * (1.0 - rho) * (k + (k - 2.0) * rho) / (q * q);
    }
    SPLINE_CUBIQUE spline;
    std::vector<double> coeffs(4, 0.0);
    const bool defini = pieces_spline(spline, x, y, yp, false, coeffs);
    SPLINE_VIDER(spline);
    if (!defini) return (void)refuser(ERR_DEF_LOI, nom, statut);
    const std::vector<double> eps{-1.0, x[0], x[1], x[2], x[3]};
    creer(materiau, etat_lim, eps, coeffs, 4, statut);
    if (echec(nom, statut)) return;
    SC2_FIXER_BORNES_LOI(materiau, etat_lim, std::nullopt, ecu1, statut);
}

void SC2_LOI_SARGIN(int materiau, int etat_lim, double fc, double ec1, double ecu, double k, double k_prime,
                    SC2_STATUT& statut) {
    constexpr const char* nom = "SC2_LOI_Sargin";
    statut = {};
    if (fc <= 0.0) return (void)refuser(ERR_CONTRAINTE, nom, statut);
    if (k <= 0.0) return (void)refuser(ERR_MODULE, nom, statut);
    if (ec1 <= 0.0 || ecu < ec1) return (void)refuser(ERR_DEF_LOI, nom, statut);
    constexpr std::array<double, 13> etas{0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.5, 1.8, 2.1, 2.6, 3.1, 3.6};
    std::array<double, 13> x, y;
    for (int i = 0; i < 13; ++i) {
        const double eta = etas[i];
        y[i] = fc * eta * (k + (k_prime - 1.0) * eta) / (1.0 + (k - 2.0) * eta + k_prime * eta * eta);
        x[i] = eta * ec1;
    }
    std::vector<double> eps{-1.0}, coeffs(4, 0.0);
    for (int run = 0; run < 4; ++run) {
        const int a = 3 * run;
        eps.push_back(x[a]);
        const auto c = LOC_COEFFS_CUBIQUE({x[a], x[a + 1], x[a + 2], x[a + 3]}, {y[a], y[a + 1], y[a + 2], y[a + 3]});
        coeffs.insert(coeffs.end(), c.begin(), c.end());
    }
    creer(materiau, etat_lim, eps, coeffs, 4, statut);
    if (echec(nom, statut)) return;
    SC2_FIXER_BORNES_LOI(materiau, etat_lim, std::nullopt, ecu, statut);
}

void SC2_LOI_TORONS_BPEL_ELU(int materiau, int etat_lim, double ep, double fprg, SC2_STATUT& statut) {
    constexpr const char* nom = "SC2_LOI_Torons_BPEL_ELU";
    statut = {};
    if (fprg <= 0.0) return (void)refuser(ERR_CONTRAINTE, nom, statut);
    if (ep <= 0.0) return (void)refuser(ERR_MODULE, nom, statut);
    constexpr std::array<double, 10> ratios{1.06, 1.05, 1.03, 1.01, 1.0, 0.98, 0.96, 0.94, 0.92, 0.9};
    std::array<double, 10> x, y;
    for (int i = 0; i < 10; ++i) {
        const double r = ratios[i];
        const double u = r - 0.9;
        x[i] = -(r * fprg / ep + 100.0 * (u * u * u * u * u));
        y[i] = -r * fprg;
    }
    std::vector<double> eps, coeffs;
    for (int run = 0; run < 3; ++run) {
        const int a = 3 * run;
        eps.push_back(x[a]);
        const auto c = LOC_COEFFS_CUBIQUE({x[a], x[a + 1], x[a + 2], x[a + 3]}, {y[a], y[a + 1], y[a + 2], y[a + 3]});
        coeffs.insert(coeffs.end(), c.begin(), c.end());
    }
    eps.push_back(-0.9 * fprg / ep);
    coeffs.insert(coeffs.end(), {0.0, ep, 0.0, 0.0});
    creer(materiau, etat_lim, eps, coeffs, 4, statut);
    if (echec(nom, statut)) return;
    SC2_FIXER_BORNES_LOI(materiau, etat_lim, -0.01, std::nullopt, statut);
}

void SC2_LOI_BETON_MECA(int materiau, std::span<const int> etats, SC2_STATUT& statut) {
    LOC_3_ETATS_LIM(materiau, etats, trois(LOI_LINEAIRE), trois(1.0), std::nullopt, std::nullopt,
                    std::array<int, 3>{TROU_ZONE_IGNOREE, TROU_ENCOMBREMENT, TROU_ENCOMBREMENT}, statut);
}

void SC2_LOI_PASSIF_MECA(int materiau, std::span<const int> etats, double n, SC2_STATUT& statut) {
    LOC_3_ETATS_LIM(materiau, etats, {LOI_LINEAIRE, LOI_NULLE, LOI_LINEAIRE}, {1.0, 0.0, n}, std::nullopt,
                    std::nullopt, std::array<int, 3>{TROU_ZONE_IGNOREE, TROU_AUCUN, TROU_AUCUN}, statut);
}

void SC2_LOI_ACTIF_MECA(int materiau, std::span<const int> etats, double n, SC2_STATUT& statut) {
    LOC_3_ETATS_LIM(materiau, etats, {LOI_LINEAIRE, LOI_NULLE, LOI_LINEAIRE}, {1.0, 0.0, n}, std::nullopt,
                    std::nullopt, std::array<int, 3>{TROU_ZONE_IGNOREE, TROU_ENCOMBREMENT, TROU_ENCOMBREMENT},
                    statut);
}

void SC2_LOI_BETON_BAEL_ELS(int materiau, std::span<const int> etats, double e, double fc, SC2_STATUT& statut) {
    statut = {};
    if (fc <= 0.0) return (void)refuser(ERR_CONTRAINTE, "SC2_LOI_Beton_BAEL_ELS", statut);
    LOC_3_ETATS_LIM(materiau, etats, trois(LOI_LINEAIRE_COMPRESSION), trois(e), std::nullopt, trois(0.6 * fc),
                    std::nullopt, statut);
}

void SC2_LOI_PASSIF_BAEL_ELS(int materiau, std::span<const int> etats, double e, double m, double fe,
                             double sigma_2, double sigma_3, std::optional<bool> comprimes, SC2_STATUT& statut) {
    statut = {};
    if (fe <= 0.0 || sigma_2 >= 0.0 || sigma_3 >= 0.0)
        return (void)refuser(ERR_CONTRAINTE, "SC2_LOI_Passif_BAEL_ELS", statut);
    const int type = LOC_OPTION_COMPRIMES(comprimes) ? LOI_LINEAIRE : LOI_LINEAIRE_TRACTION;
    LOC_3_ETATS_LIM(materiau, etats, trois(type), trois(m * e), tableau_3{-fe, sigma_2, sigma_3}, std::nullopt,
                    trois(TROU_AUCUN), statut);
}

void SC2_LOI_BETON_BAEL_ELU(int materiau, int etat_lim, double fbu, double ec2, double ecu2, SC2_STATUT& statut) {
    SC2_LOI_PARABOLE_RECTANGLE(materiau, etat_lim, fbu, ec2, ecu2, statut);
}

void SC2_LOI_SARGIN_BAEL(int materiau, int etat_lim, double fc, double ec1, double ecu, double k, double k_prime,
                         SC2_STATUT& statut) {
    SC2_LOI_SARGIN(materiau, etat_lim, fc, ec1, ecu, k, k_prime, statut);
}

void SC2_LOI_PASSIF_BAEL_ELU(int materiau, int etat_lim, double es, double fe, std::optional<double> eud,
                             std::optional<bool> comprimes, SC2_STATUT& statut) {
    SC2_LOI_PASSIF_PALIER(materiau, etat_lim, es, fe, std::nullopt, eud, comprimes, statut);
}

namespace {

// Concrete of classes I and II from their tension factors.
void beton_bpel(const char* nom, int materiau, std::span<const int> etats, double e, double fcj, double ftj,
                const tableau_3& kt, std::optional<double> r, std::optional<int> age, SC2_STATUT& statut) {
    statut = {};
    if (fcj <= 0.0 || ftj > 0.0) return (void)refuser(ERR_CONTRAINTE, nom, statut);
    const double reserve = LOC_OPTION_RESERVE(r);
    const tableau_3 kc = LOC_OPTION_AGE(age) > 3 ? tableau_3{0.5, 0.6, 0.6} : tableau_3{0.5, 0.55, 0.55};
    tableau_3 s_min, s_max;
    for (int i = 0; i < 3; ++i) {
        s_min[i] = kt[i] * ftj + reserve * fcj;
        s_max[i] = (kc[i] - reserve) * fcj;
    }
    LOC_3_ETATS_LIM(materiau, etats, trois(LOI_LINEAIRE), trois(e), s_min, s_max, std::nullopt, statut);
}

}  // namespace

void SC2_LOI_BETON_BPEL_ELS_I(int materiau, std::span<const int> etats, double e, double fcj, double ftj,
                              bool drapeau, std::optional<double> r, std::optional<int> age, SC2_STATUT& statut) {
    beton_bpel("SC2_LOI_Beton_BPEL_ELS_I", materiau, etats, e, fcj, ftj, trois(drapeau ? 0.0 : 0.7), r, age, statut);
}

void SC2_LOI_BETON_BPEL_ELS_II(int materiau, std::span<const int> etats, double e, double fcj, double ftj,
                               bool drapeau_1, bool drapeau_2, std::optional<double> r, std::optional<int> age,
                               SC2_STATUT& statut) {
    const tableau_3 kt = !drapeau_1 ? trois(1.5) : drapeau_2 ? tableau_3{0.0, 0.0, 1.0} : trois(0.7);
    beton_bpel("SC2_LOI_Beton_BPEL_ELS_II", materiau, etats, e, fcj, ftj, kt, r, age, statut);
}

void SC2_LOI_BETON_BPEL_ELS_III(int materiau, std::span<const int> etats, double e, double fcj, bool drapeau_1,
                                bool drapeau_2, SC2_STATUT& statut) {
    statut = {};
    if (fcj <= 0.0) return (void)refuser(ERR_CONTRAINTE, "SC2_LOI_Beton_BPEL_ELS_III", statut);
    const tableau_3 s_min = drapeau_1 && drapeau_2 ? tableau_3{0.0, SC2_SANS_BORNE, SC2_SANS_BORNE}
                                                   : trois(SC2_SANS_BORNE);
    LOC_3_ETATS_LIM(materiau, etats, trois(LOI_LINEAIRE_COMPRESSION), trois(e), s_min,
                    tableau_3{0.5 * fcj, 0.6 * fcj, 0.6 * fcj}, std::nullopt, statut);
}

void SC2_LOI_PASSIF_BPEL_ELS_I(int materiau, std::span<const int> etats, double e, double m,
                               std::optional<bool> comprimes, SC2_STATUT& statut) {
    const int type = LOC_OPTION_COMPRIMES(comprimes) ? LOI_LINEAIRE : LOI_LINEAIRE_TRACTION;
    LOC_3_ETATS_LIM(materiau, etats, trois(type), trois(m * e), std::nullopt, std::nullopt, trois(TROU_AUCUN),
                    statut);
}

void SC2_LOI_PASSIF_BPEL_ELS_II(int materiau, std::span<const int> etats, double e, double m,
                                std::optional<bool> comprimes, SC2_STATUT& statut) {
    SC2_LOI_PASSIF_BPEL_ELS_I(materiau, etats, e, m, comprimes, statut);
}

void SC2_LOI_PASSIF_BPEL_ELS_III(int materiau, std::span<const int> etats, double e, double m, double fe,
                                 double sigma_s, std::optional<bool> comprimes, bool drapeau, SC2_STATUT& statut) {
    statut = {};
    if (fe <= 0.0 || sigma_s >= 0.0) return (void)refuser(ERR_CONTRAINTE, "SC2_LOI_Passif_BPEL_ELS_III", statut);
    const int type = LOC_OPTION_COMPRIMES(comprimes) ? LOI_LINEAIRE : LOI_LINEAIRE_TRACTION;
    const tableau_3 s_min = drapeau ? tableau_3{-0.35 * fe, -0.35 * fe, sigma_s} : trois(sigma_s);
    LOC_3_ETATS_LIM(materiau, etats, trois(type), trois(m * e), s_min, std::nullopt, trois(TROU_AUCUN), statut);
}

void SC2_LOI_ACTIF_BPEL_ELS_I(int materiau, std::span<const int> etats, double e, double m, SC2_STATUT& statut) {
    LOC_3_ETATS_LIM(materiau, etats, trois(LOI_LINEAIRE), trois(m * e), std::nullopt, std::nullopt, std::nullopt,
                    statut);
}

void SC2_LOI_ACTIF_BPEL_ELS_II(int materiau, std::span<const int> etats, double e, double m, SC2_STATUT& statut) {
    SC2_LOI_ACTIF_BPEL_ELS_I(materiau, etats, e, m, statut);
}

void SC2_LOI_ACTIF_BPEL_ELS_III(int materiau, std::span<const int> etats, double e, double m, double sigma_1,
                                double sigma_2, bool drapeau, SC2_STATUT& statut) {
    statut = {};
    if (sigma_1 >= 0.0 || sigma_2 >= 0.0) return (void)refuser(ERR_CONTRAINTE, "SC2_LOI_Actif_BPEL_ELS_III", statut);
    const tableau_3 s_min = drapeau ? tableau_3{SC2_SANS_BORNE, sigma_1, sigma_2}
                                    : tableau_3{SC2_SANS_BORNE, sigma_2, sigma_2};
    LOC_3_ETATS_LIM(materiau, etats, trois(LOI_LINEAIRE), trois(m * e), s_min, std::nullopt, std::nullopt, statut);
}

void SC2_LOI_BETON_BPEL_ELU(int materiau, int etat_lim, double fbu, double ec2, double ecu2, SC2_STATUT& statut) {
    SC2_LOI_PARABOLE_RECTANGLE(materiau, etat_lim, fbu, ec2, ecu2, statut);
}

void SC2_LOI_PASSIF_BPEL_ELU(int materiau, int etat_lim, double es, double fe, std::optional<double> eud,
                             std::optional<bool> comprimes, SC2_STATUT& statut) {
    SC2_LOI_PASSIF_BAEL_ELU(materiau, etat_lim, es, fe, eud, comprimes, statut);
}

void SC2_LOI_ACTIF_BPEL_ELU(int materiau, int etat_lim, double ep, double fp, std::optional<double> eud,
                            SC2_STATUT& statut) {
    SC2_LOI_ACTIF_PALIER(materiau, etat_lim, ep, fp, std::nullopt, eud, statut);
}

namespace {

void etat_perm(const char* nom, int section, int zone, bool drapeau, double ep, double a, double k, double s,
               double b, bool ultime, SC2_STATUT& statut) {
    statut = {};
    if (ep <= 0.0) return (void)refuser(ERR_MODULE, nom, statut);
    const double d = (s - a * b) / ep;
    const double e1 = drapeau ? s / ep : 0.0;
    const double m2 = ultime ? 0.0 : -a * b / ep;
    SC2_FIXER_MODIF_LOIS_ZONE(section, zone, k, d, e1, d, s / ep, m2, statut);
    echec(nom, statut);
}

}  // namespace

void SC2_LOI_ETAT_PERM_BPEL_III(int section, int zone, bool drapeau, double ep, double a, double k, double s,
                                double b, SC2_STATUT& statut) {
    etat_perm("SC2_LOI_Etat_Perm_Bpel_III", section, zone, drapeau, ep, a, k, s, b, false, statut);
}

void SC2_LOI_ETAT_PERM_BPEL_ELU(int section, int zone, bool drapeau, double ep, double a, double s, double b,
                                SC2_STATUT& statut) {
    etat_perm("SC2_LOI_Etat_Perm_Bpel_ELU", section, zone, drapeau, ep, a, 1.0, s, b, true, statut);
}

void SC2_LOIS_RESET_ETAT() {
    SPLINE_VIDER(spline_parabole_n);
    SPLINE_VIDER(spline_parabole_n_bornes);
}

}  // namespace kob
