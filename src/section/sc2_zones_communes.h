// What the zone records of the plain integration and of the integration with
// creep share: filling a record from its zone, the daughter lists with their
// type rules, the net areas and the bound test. The record types derive from
// EFF_LOC_ZONE, so the routines over a whole array are templates.
#pragma once

#include <array>
#include <span>

#include "sc2_efforts.h"

namespace kob::zones_communes {

// Called once the law of the zone is known (null under SC2_ETAT_LIM_MECA),
// before the zone's type is read; a failure ends the filling.
using avant_type_t = void (*)(void* contexte, const GBD_ZONE& zone, const GBD_LOI* loi, SC2_STATUT& statut);

// Fills a record from its zone for the limit state. Records no trace: the
// caller traces under its own name.
void remplir_zone(GBD_SECT& section, const GBD_ZONE& zone, int etat_lim, EFF_LOC_ZONE& rec, SC2_STATUT& statut,
                  avant_type_t avant_type = nullptr, void* contexte = nullptr);

// Mother/daughter type rule of a mother record and one daughter; false is a
// refusal; a mother of unknown type gives (40000, 0).
bool fille_permise(const EFF_LOC_ZONE& mere, const EFF_LOC_ZONE& fille, SC2_STATUT& statut);

// Some point beyond the law's bounds (moved by the offset) under the plane;
// strict tests, an absent bound never crossed.
bool hors_bornes(std::span<const std::array<double, 2>> points, const GBD_LOI& loi, double decalage,
                 const std::array<double, 3>& d);

// 1 for a polygon; P_MATIERE (own) or P_TROU of a profile or cloud; 0 else.
double param_surface(const EFF_LOC_ZONE& zone, bool propre);
// Signed polygon area, weighted profile length or weighted point count.
double surface_zone(const EFF_LOC_ZONE& zone, bool propre = false);

// Ranks (from 1) of the records whose mother is `rec`, then the type rules
// (49000 with the first refused daughter). No trace.
template <class R>
void liste_filles(std::span<const R> recs, R& rec, SC2_STATUT& statut) {
    statut = {};
    rec.TAB_RANGS_FILLES.clear();
    for (std::size_t r = 0; r < recs.size(); ++r)
        if (recs[r].NUM_MERE == rec.NUM_ZONE) rec.TAB_RANGS_FILLES.push_back(static_cast<int>(r + 1));
    for (const int r : rec.TAB_RANGS_FILLES) {
        const R& fille = recs[static_cast<std::size_t>(r - 1)];
        if (!fille_permise(rec, fille, statut)) {
            if (statut.code == 0) statut = with_detail(ERR_TYPE_MERE, fille.NUM_ZONE);
            return;
        }
    }
}

template <class R>
double surface_petites_filles(std::span<const R> recs, const R& zone) {
    double s = 0.0;
    for (const int r : zone.TAB_RANGS_FILLES) s += surface_zone(recs[static_cast<std::size_t>(r - 1)]);
    return s;
}

// What the daughters take out of a record, active or not; two generations.
template <class R>
double surface_filles(std::span<const R> recs, const R& zone) {
    double s = 0.0;
    for (const int r : zone.TAB_RANGS_FILLES) {
        const R& d = recs[static_cast<std::size_t>(r - 1)];
        switch (d.TYPE) {
            case ZONE_CONTOUR: s += surface_zone(d); break;
            case ZONE_CONTOUR_VARIABLE: {
                const double g = surface_petites_filles(recs, d);
                s += g + d.C_REMPLISSAGE * (surface_zone(d) - g);
                break;
            }
            case ZONE_PROFIL:
            case ZONE_SEMIS: s += d.C_REMPLISSAGE * surface_zone(d); break;
            default: break;
        }
    }
    return s;
}

// Net area of the record of rank `rang`; 0 when inactive or outside the array.
template <class R>
double surface_rang(std::span<const R> recs, int rang) {
    if (rang < 1 || rang > static_cast<int>(recs.size())) return 0.0;
    const R& zone = recs[static_cast<std::size_t>(rang - 1)];
    if (!zone.ACTIVE) return 0.0;
    return surface_zone(zone, true) - surface_filles(recs, zone);
}

template <class R>
double surface_numero(std::span<const R> recs, int numero) {
    for (std::size_t r = 0; r < recs.size(); ++r)
        if (recs[r].NUM_ZONE == numero) return surface_rang(recs, static_cast<int>(r + 1));
    return 0.0;
}

}  // namespace kob::zones_communes
