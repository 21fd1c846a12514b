#include "sc2_gbd_point.h"

#include "sc2_gbd_liste.h"
#include "sc2_par_parametres.h"

namespace kob {

GBD_POINT GBD_POINT_VIDE(int numero) { return GBD_POINT{.NUMERO = numero}; }

GBD_POINT GBD_POINT_NOUVEAU(int numero, const std::array<double, 2>& yz) {
    return GBD_POINT{.NUMERO = numero, .YZ = yz};
}

int GBD_POINT_NUM_POINT(const GBD_POINT& point) { return point.NUMERO; }
std::array<double, 2> GBD_POINT_YZ_POINT(const GBD_POINT& point) { return point.YZ; }

void GBD_POINT_COPIER(GBD_POINT& destination, const GBD_POINT& source, int& code) {
    destination = source;
    code = 0;
}

int GBD_POINT_COMPARER(const GBD_POINT& a, const GBD_POINT& b) {
    return comparer_numeros(a.NUMERO, b.NUMERO);
}

int list_compare(const GBD_POINT& a, const GBD_POINT& b) { return GBD_POINT_COMPARER(a, b); }
int list_copy(GBD_POINT& destination, const GBD_POINT& source) {
    int code = 0;
    GBD_POINT_COPIER(destination, source, code);
    return code;
}

void GBD_POINT_LST_AJOUTER(GBD_POINT_LISTE& liste, const GBD_POINT& point, SC2_STATUT& statut) {
    statut = ajouter_element(liste, point, PAR_REMPLACER(), with_detail(ERR_POINT_EXISTE, point.NUMERO));
    if (statut.code != 0) ERR_TRAITER("GBD_POINT_LST_Ajouter", statut);
}

void GBD_POINT_LST_CHERCHER(GBD_POINT_LISTE& liste, int numero, GBD_POINT** adresse, SC2_STATUT& statut) {
    bool found = false;
    GBD_POINT* held = liste.find(GBD_POINT_VIDE(numero), found);
    if (adresse) *adresse = held;
    statut = {};
    if (!found) {
        statut = with_detail(ERR_NON_POINT, numero);
        ERR_TRAITER("GBD_POINT_LST_Chercher", statut);
    }
}

void GBD_POINT_LST_SUPPRIMER(GBD_POINT_LISTE& liste, int numero, SC2_STATUT& statut) {
    GBD_POINT_LST_CHERCHER(liste, numero, nullptr, statut);
    if (statut.code != 0) {
        ERR_TRAITER("GBD_POINT_LST_Supprimer", statut);
        return;
    }
    liste.remove_current();
}

}  // namespace kob
