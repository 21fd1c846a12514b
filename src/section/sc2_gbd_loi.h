// Stress-strain law of one material at one limit state: a piecewise
// polynomial of degree at most 3 in the strain, a hole type and an optional
// strain range; and the one law list of the library, ordered by limit state
// then material, one law per pair.
//
// Interval i (1..n) starts at EPSILONS(i) and holds sigma = sum over k of
// COEFFS(k, i) eps^k. The law is evaluated on interval 1 below EPSILONS(2)
// and on interval n from EPSILONS(n) up; EPSILONS(1) bounds nothing.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "matrix_view.h"
#include "sc2_constantes.h"
#include "sc2_err_erreurs.h"
#include "sorted_list.h"

namespace kob {

struct GBD_LOI {
    int NUM_MATERIAU = SC2_INDEFINI;
    int NUM_ETAT_LIM = SC2_INDEFINI;
    std::vector<double> EPSILONS;  // n start strains; empty: a law without arrays
    int DEGRE = -1;                // upper bound of the first index of COEFFS; -1 without arrays
    std::vector<double> COEFFS;    // (DEGRE + 1) x n, interval after interval
    int TYPE_TROU = TROU_ENCOMBREMENT;
    double EPS_MIN = SC2_SANS_BORNE;
    double EPS_MAX = SC2_SANS_BORNE;
};

void GBD_LOI_VIDE(GBD_LOI& loi, std::optional<int> materiau = std::nullopt,
                  std::optional<int> etat_lim = std::nullopt);
void GBD_LOI_FIXER_NUMEROS(GBD_LOI& loi, int materiau, int etat_lim);
// COEFFS has deg + 1 rows (powers) and n columns (intervals), read from its
// own first row and column whatever their bases. Checks
// in order: n = 0 (43000, 0); deg > 3 (43010, deg); columns other than n
// (42000, n); no row (42000, 0); from EPSILONS(2) on, a step not above 0
// (43020, index of the smallest step, the first on a tie).
void GBD_LOI_CREER(int materiau, int etat_lim, std::span<const double> epsilons,
                   const matrix_view<const double>& coeffs, GBD_LOI& loi, SC2_STATUT& statut);
// The identity law sigma = eps, both numbers SC2_INDEFINI.
void GBD_LOI_MECA(GBD_LOI& loi);
int GBD_LOI_NUM_MATERIAU(const GBD_LOI& loi);
int GBD_LOI_NUM_ETAT_LIM(const GBD_LOI& loi);
int GBD_LOI_NBRE_INTERV(const GBD_LOI& loi);
int GBD_LOI_DEGRE(const GBD_LOI& loi);
// Views of the law's own arrays: COEFFS(k, i), k from 0 and i from 1, is the
// coefficient of eps^k on interval i (an empty view for a law without arrays).
std::span<double> GBD_LOI_PT_EPSILONS(GBD_LOI& loi);
std::span<const double> GBD_LOI_PT_EPSILONS(const GBD_LOI& loi);
matrix_view<double> GBD_LOI_PT_COEFFS(GBD_LOI& loi);
matrix_view<const double> GBD_LOI_PT_COEFFS(const GBD_LOI& loi);
// Outside 2000..2003: (43030, value), law unchanged.
void GBD_LOI_FIXER_TYPE_TROU(GBD_LOI& loi, int type_trou, SC2_STATUT& statut);
int GBD_LOI_TYPE_TROU(const GBD_LOI& loi);
// An absent bound becomes no bound; both present and min >= max: (43040, 0),
// law unchanged. Only 33554432.0 exactly means no bound.
void GBD_LOI_FIXER_BORNES(GBD_LOI& loi, std::optional<double> eps_min, std::optional<double> eps_max,
                          SC2_STATUT& statut);
void GBD_LOI_LIRE_BORNES(const GBD_LOI& loi, double& eps_min, double& eps_max);
// Deep copy; an allocation failure gives code 40000 (40010 in the trace) and
// leaves the destination without arrays.
void GBD_LOI_COPIER(GBD_LOI& destination, const GBD_LOI& source, int& code);
int GBD_LOI_COMPARER(const GBD_LOI& a, const GBD_LOI& b);

int list_compare(const GBD_LOI& a, const GBD_LOI& b);
int list_copy(GBD_LOI& destination, const GBD_LOI& source);

using GBD_LOI_LISTE = sorted_list<GBD_LOI>;

int GBD_LOI_LST_NBRE();
GBD_LOI* GBD_LOI_LST_PREMIERE();
// At the end the cursor stays and the last law comes again.
GBD_LOI* GBD_LOI_LST_SUIVANTE();
// Existing pair: (43050, material) unless PAR_REMPLACER, which overwrites.
void GBD_LOI_LST_AJOUTER(const GBD_LOI& loi, SC2_STATUT& statut);
// Absent pair: (43060, material) and no address.
void GBD_LOI_LST_CHERCHER(int materiau, int etat_lim, GBD_LOI** adresse, SC2_STATUT& statut);
void GBD_LOI_LST_SUPPRIMER(int materiau, int etat_lim, SC2_STATUT& statut);
// Empties the list and frees every spare law link.
void GBD_LOI_LST_QUITTER();

}  // namespace kob
