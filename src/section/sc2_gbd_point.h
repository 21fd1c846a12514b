// A numbered vertex of a section, in the section's own axes, and the point
// list that every section owns (ascending number, one point per number).
#pragma once

#include <array>

#include "sc2_constantes.h"
#include "sc2_err_erreurs.h"
#include "sorted_list.h"

namespace kob {

struct GBD_POINT {
    int NUMERO = SC2_INDEFINI;
    std::array<double, 2> YZ{0.0, 0.0};  // (y, z)
};

GBD_POINT GBD_POINT_VIDE(int numero);
GBD_POINT GBD_POINT_NOUVEAU(int numero, const std::array<double, 2>& yz);
int GBD_POINT_NUM_POINT(const GBD_POINT& point);
std::array<double, 2> GBD_POINT_YZ_POINT(const GBD_POINT& point);
// Cannot fail: the code is always 0.
void GBD_POINT_COPIER(GBD_POINT& destination, const GBD_POINT& source, int& code);
int GBD_POINT_COMPARER(const GBD_POINT& a, const GBD_POINT& b);

int list_compare(const GBD_POINT& a, const GBD_POINT& b);
int list_copy(GBD_POINT& destination, const GBD_POINT& source);

using GBD_POINT_LISTE = sorted_list<GBD_POINT>;

// Existing number: (44000, number) unless PAR_REMPLACER, which overwrites.
void GBD_POINT_LST_AJOUTER(GBD_POINT_LISTE& liste, const GBD_POINT& point, SC2_STATUT& statut);
// Absent number: (44010, number) and no address.
void GBD_POINT_LST_CHERCHER(GBD_POINT_LISTE& liste, int numero, GBD_POINT** adresse, SC2_STATUT& statut);
void GBD_POINT_LST_SUPPRIMER(GBD_POINT_LISTE& liste, int numero, SC2_STATUT& statut);

}  // namespace kob
