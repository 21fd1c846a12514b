// Saved states of a section: the load axes, a plane chosen by the caller and
// the state of every zone at saving. A section owns its state list (ascending
// state number); each state owns its zone-state list (ascending zone number).
#pragma once

#include <array>
#include <optional>

#include "sc2_constantes.h"
#include "sc2_err_erreurs.h"
#include "sc2_gbd_zone.h"
#include "sorted_list.h"

namespace kob {

using GBD_ZONE_ETAT_LISTE = sorted_list<GBD_ZONE_ETAT>;

// Load axes as stored by a section: y0, z0, a, cos a, sin a.
using repere_solls = std::array<double, 5>;
inline constexpr repere_solls repere_propre{0.0, 0.0, 0.0, 1.0, 0.0};

struct GBD_SECT_ETAT {
    int NUMERO = SC2_INDEFINI;
    repere_solls REPERE = repere_propre;
    std::array<double, 3> PLAN{0.0, 0.0, 0.0};  // stored and returned, never read
    GBD_ZONE_ETAT_LISTE ZONES_ETATS;
};

GBD_SECT_ETAT GBD_SECT_ETAT_VIDE(std::optional<int> numero = std::nullopt);
// A new state holding a copy of the zone states; the plane is (0, 0, 0) when
// none is given.
void GBD_SECT_ETAT_CREER(int numero, const repere_solls& repere, const std::array<double, 3>* plan,
                         const GBD_ZONE_ETAT_LISTE& zones_etats, GBD_SECT_ETAT& etat, SC2_STATUT& statut);
int GBD_SECT_ETAT_NUMERO(const GBD_SECT_ETAT& etat);
// The out list's content is replaced by a copy of the saved zone states; on
// failure nothing else is written.
void GBD_SECT_ETAT_LIRE(const GBD_SECT_ETAT& etat, repere_solls& repere, std::array<double, 3>* plan,
                        GBD_ZONE_ETAT_LISTE& zones_etats, SC2_STATUT& statut);
void GBD_SECT_ETAT_SUPPRIMER_ZONE(GBD_SECT_ETAT& etat, int num_zone);
void GBD_SECT_ETAT_COPIER(GBD_SECT_ETAT& destination, const GBD_SECT_ETAT& source, int& code);
int GBD_SECT_ETAT_COMPARER(const GBD_SECT_ETAT& a, const GBD_SECT_ETAT& b);

int list_compare(const GBD_SECT_ETAT& a, const GBD_SECT_ETAT& b);
int list_copy(GBD_SECT_ETAT& destination, const GBD_SECT_ETAT& source);

using GBD_SECT_ETAT_LISTE = sorted_list<GBD_SECT_ETAT>;

// Existing number: (46000, number), unless PAR_REMPLACER or the number is
// SC2_ETAT_DIM, which overwrite.
void GBD_SECT_ETAT_LST_AJOUTER(GBD_SECT_ETAT_LISTE& liste, const GBD_SECT_ETAT& etat, SC2_STATUT& statut);
void GBD_SECT_ETAT_LST_CHERCHER(GBD_SECT_ETAT_LISTE& liste, int numero, GBD_SECT_ETAT** adresse,
                                SC2_STATUT& statut);
void GBD_SECT_ETAT_LST_SUPPRIMER(GBD_SECT_ETAT_LISTE& liste, int numero, SC2_STATUT& statut);
// Frees the spare state links, their zone-state lists first.
void GBD_SECT_ETAT_LST_QUITTER();

// An entry of the same number is overwritten: a zone-state list never reports
// a duplicate.
void GBD_ZONE_ETAT_LST_AJOUTER(GBD_ZONE_ETAT_LISTE& liste, const GBD_ZONE_ETAT& zone_etat, SC2_STATUT& statut);
void GBD_ZONE_ETAT_LST_CHERCHER(GBD_ZONE_ETAT_LISTE& liste, int num_zone, GBD_ZONE_ETAT** adresse, bool& trouve);
void GBD_ZONE_ETAT_LST_SUPPRIMER(GBD_ZONE_ETAT_LISTE& liste, int num_zone);

}  // namespace kob
