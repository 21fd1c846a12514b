#include "sc2_gbd_loi.h"

#include <cmath>
#include <limits>
#include <new>

#include "sc2_gbd_liste.h"
#include "sc2_par_parametres.h"

namespace kob {
namespace {

GBD_LOI_LISTE liste_lois;

constexpr int degre_max = 3;

}  // namespace

void GBD_LOI_VIDE(GBD_LOI& loi, std::optional<int> materiau, std::optional<int> etat_lim) {
    loi = GBD_LOI{};
    if (materiau) loi.NUM_MATERIAU = *materiau;
    if (etat_lim) loi.NUM_ETAT_LIM = *etat_lim;
}

void GBD_LOI_FIXER_NUMEROS(GBD_LOI& loi, int materiau, int etat_lim) {
    loi.NUM_MATERIAU = materiau;
    loi.NUM_ETAT_LIM = etat_lim;
}

void GBD_LOI_CREER(int materiau, int etat_lim, std::span<const double> epsilons,
                   const matrix_view<const double>& coeffs, GBD_LOI& loi, SC2_STATUT& statut) {
    GBD_LOI_VIDE(loi);
    statut = {};
    const std::size_t n = epsilons.size();
    const int degre = coeffs.rows() == 0 ? 0 : coeffs.rows() - 1;
    if (n == 0) {
        statut = ERR_NBRE_INT_LOI;
    } else if (degre > degre_max) {
        statut = with_detail(ERR_DEGRE_LOI, degre);
    } else if (static_cast<std::size_t>(coeffs.cols()) != n) {
        statut = with_detail(ERR_DIM_TAB, static_cast<int>(n));
    } else if (coeffs.rows() == 0) {
        // No row to copy from: refused rather than a law of invented values.
        statut = ERR_DIM_TAB;
    } else if (n > 2) {
        // Steps from EPSILONS(2) on; a NaN step counts as positive.
        std::size_t plus_petit = 0;
        double pas_min = 0.0;
        for (std::size_t i = 1; i + 1 < n; ++i) {
            const double ecart = epsilons[i + 1] - epsilons[i];
            const double pas = std::isnan(ecart) ? std::numeric_limits<double>::infinity() : ecart;
            if (i == 1 || pas < pas_min) {
                pas_min = pas;
                plus_petit = i;
            }
        }
        if (pas_min <= 0.0) statut = with_detail(ERR_DEF_LOI, static_cast<int>(plus_petit));
    }
    if (statut.code == 0) {
        try {
            loi.EPSILONS.assign(epsilons.begin(), epsilons.end());
            loi.COEFFS.resize(static_cast<std::size_t>(coeffs.rows()) * n);
        } catch (const std::bad_alloc&) {
            GBD_LOI_VIDE(loi);
            statut = ERR_ALLOC;
        }
    }
    if (statut.code != 0) {
        ERR_TRAITER("GBD_LOI_Creer", statut);
        return;
    }
    loi.NUM_MATERIAU = materiau;
    loi.NUM_ETAT_LIM = etat_lim;
    loi.DEGRE = degre;
    const matrix_view<double> stored = GBD_LOI_PT_COEFFS(loi);
    for (int i = 1; i <= stored.cols(); ++i)
        for (int k = 0; k <= degre; ++k) stored(k, i) = coeffs(coeffs.row_base() + k, coeffs.col_base() + i - 1);
}

void GBD_LOI_MECA(GBD_LOI& loi) {
    GBD_LOI_VIDE(loi);
    loi.EPSILONS = {0.0};
    loi.DEGRE = 1;
    loi.COEFFS = {0.0, 1.0};
}

int GBD_LOI_NUM_MATERIAU(const GBD_LOI& loi) { return loi.NUM_MATERIAU; }
int GBD_LOI_NUM_ETAT_LIM(const GBD_LOI& loi) { return loi.NUM_ETAT_LIM; }
int GBD_LOI_NBRE_INTERV(const GBD_LOI& loi) { return static_cast<int>(loi.EPSILONS.size()); }
int GBD_LOI_DEGRE(const GBD_LOI& loi) { return loi.EPSILONS.empty() ? -1 : loi.DEGRE; }

std::span<double> GBD_LOI_PT_EPSILONS(GBD_LOI& loi) { return loi.EPSILONS; }
std::span<const double> GBD_LOI_PT_EPSILONS(const GBD_LOI& loi) { return loi.EPSILONS; }

matrix_view<double> GBD_LOI_PT_COEFFS(GBD_LOI& loi) {
    const int lignes = loi.EPSILONS.empty() ? 0 : loi.DEGRE + 1;
    return matrix_view<double>(loi.COEFFS, lignes, GBD_LOI_NBRE_INTERV(loi), 0, 1);
}

matrix_view<const double> GBD_LOI_PT_COEFFS(const GBD_LOI& loi) {
    const int lignes = loi.EPSILONS.empty() ? 0 : loi.DEGRE + 1;
    return matrix_view<const double>(loi.COEFFS, lignes, GBD_LOI_NBRE_INTERV(loi), 0, 1);
}

void GBD_LOI_FIXER_TYPE_TROU(GBD_LOI& loi, int type_trou, SC2_STATUT& statut) {
    statut = {};
    if (type_trou < TROU_ENCOMBREMENT || type_trou > TROU_ZONE_IGNOREE) {
        statut = with_detail(ERR_TYPE_TROU, type_trou);
        ERR_TRAITER("GBD_LOI_Fixer_Type_Trou", statut);
        return;
    }
    loi.TYPE_TROU = type_trou;
}

int GBD_LOI_TYPE_TROU(const GBD_LOI& loi) { return loi.TYPE_TROU; }

void GBD_LOI_FIXER_BORNES(GBD_LOI& loi, std::optional<double> eps_min, std::optional<double> eps_max,
                          SC2_STATUT& statut) {
    const double bas = eps_min.value_or(SC2_SANS_BORNE);
    const double haut = eps_max.value_or(SC2_SANS_BORNE);
    statut = {};
    if (bas != SC2_SANS_BORNE && haut != SC2_SANS_BORNE && bas >= haut) {
        statut = ERR_BORNES_LOI;
        ERR_TRAITER("GBD_LOI_Fixer_Bornes", statut);
        return;
    }
    loi.EPS_MIN = bas;
    loi.EPS_MAX = haut;
}

void GBD_LOI_LIRE_BORNES(const GBD_LOI& loi, double& eps_min, double& eps_max) {
    eps_min = loi.EPS_MIN;
    eps_max = loi.EPS_MAX;
}

void GBD_LOI_COPIER(GBD_LOI& destination, const GBD_LOI& source, int& code) {
    code = 0;
    if (&destination == &source) return;
    destination.NUM_MATERIAU = source.NUM_MATERIAU;
    destination.NUM_ETAT_LIM = source.NUM_ETAT_LIM;
    std::vector<double>().swap(destination.EPSILONS);
    std::vector<double>().swap(destination.COEFFS);
    destination.DEGRE = -1;
    try {
        std::vector<double> epsilons(source.EPSILONS);
        std::vector<double> coeffs(source.COEFFS);
        destination.EPSILONS.swap(epsilons);
        destination.COEFFS.swap(coeffs);
        destination.DEGRE = source.DEGRE;
    } catch (const std::bad_alloc&) {
        SC2_STATUT statut = ERR_ALLOC;
        ERR_TRAITER("GBD_LOI_Copier", statut);
        code = statut.code;
        return;
    }
    destination.TYPE_TROU = source.TYPE_TROU;
    destination.EPS_MIN = source.EPS_MIN;
    destination.EPS_MAX = source.EPS_MAX;
}

int GBD_LOI_COMPARER(const GBD_LOI& a, const GBD_LOI& b) {
    const int c = comparer_numeros(a.NUM_ETAT_LIM, b.NUM_ETAT_LIM);
    return c != 0 ? c : comparer_numeros(a.NUM_MATERIAU, b.NUM_MATERIAU);
}

int list_compare(const GBD_LOI& a, const GBD_LOI& b) { return GBD_LOI_COMPARER(a, b); }
int list_copy(GBD_LOI& destination, const GBD_LOI& source) {
    int code = 0;
    GBD_LOI_COPIER(destination, source, code);
    return code;
}

int GBD_LOI_LST_NBRE() { return liste_lois.length(); }
GBD_LOI* GBD_LOI_LST_PREMIERE() { return liste_lois.go_first(); }
GBD_LOI* GBD_LOI_LST_SUIVANTE() { return liste_lois.go_next(); }

void GBD_LOI_LST_AJOUTER(const GBD_LOI& loi, SC2_STATUT& statut) {
    statut = ajouter_element(liste_lois, loi, PAR_REMPLACER(), with_detail(ERR_LOI_EXISTE, loi.NUM_MATERIAU));
    if (statut.code != 0) ERR_TRAITER("GBD_LOI_LST_Ajouter", statut);
}

void GBD_LOI_LST_CHERCHER(int materiau, int etat_lim, GBD_LOI** adresse, SC2_STATUT& statut) {
    GBD_LOI cle;
    GBD_LOI_VIDE(cle, materiau, etat_lim);
    bool found = false;
    GBD_LOI* held = liste_lois.find(cle, found);
    if (adresse) *adresse = held;
    statut = {};
    if (!found) {
        statut = with_detail(ERR_NON_LOI, materiau);
        ERR_TRAITER("GBD_LOI_LST_Chercher", statut);
    }
}

void GBD_LOI_LST_SUPPRIMER(int materiau, int etat_lim, SC2_STATUT& statut) {
    GBD_LOI_LST_CHERCHER(materiau, etat_lim, nullptr, statut);
    if (statut.code != 0) {
        ERR_TRAITER("GBD_LOI_LST_Supprimer", statut);
        return;
    }
    const GBD_LOI vide;
    int code = 0;
    liste_lois.replace(vide, nullptr, &code);
    liste_lois.remove_current();
}

void GBD_LOI_LST_QUITTER() {
    liste_lois.clear();
    const GBD_LOI vide;
    int code = 0;
    GBD_LOI_LISTE::release_pool(&vide, &code);
}

}  // namespace kob
