#include "sc2_zones_communes.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>

#include "sc2_rdm.h"

namespace kob::zones_communes {

void remplir_zone(GBD_SECT& section, const GBD_ZONE& zone, int etat_lim, EFF_LOC_ZONE& rec, SC2_STATUT& statut,
                  avant_type_t avant_type, void* contexte) {
    statut = {};
    rec.NUM_ZONE = GBD_ZONE_NUM_ZONE(zone);
    rec.TYPE = GBD_ZONE_TYPE(zone);
    rec.NUM_MERE = GBD_ZONE_NUM_MERE(zone);
    const int p = std::max(0, GBD_ZONE_NBRE_POINTS(zone));
    try {
        rec.YZ_POINTS.assign(static_cast<std::size_t>(p), std::array<double, 2>{0.0, 0.0});
    } catch (const std::bad_alloc&) {
        statut = ERR_ALLOC;
        return;
    }
    GBD_SECT_YZ_ZONE_COURANT(section, zone, rec.YZ_POINTS, statut);
    if (statut.code != 0) return;
    GBD_ZONE* mere = nullptr;
    if (rec.NUM_MERE != SC2_SANS_MERE) {
        GBD_SECT_PT_ZONE_MERE(section, zone, mere, statut);
        if (statut.code != 0) return;
    }
    const int materiau = GBD_ZONE_NUM_MATERIAU(zone);
    if (materiau == SC2_SANS_MATERIAU) return;
    int trou = TROU_ZONE_IGNOREE;
    const GBD_LOI* loi = nullptr;
    if (etat_lim != SC2_ETAT_LIM_MECA) {
        GBD_LOI* trouvee = nullptr;
        GBD_LOI_LST_CHERCHER(materiau, etat_lim, &trouvee, statut);
        if (statut.code != 0) return;
        loi = trouvee;
        trou = GBD_LOI_TYPE_TROU(*loi);
    }
    if (avant_type) {
        avant_type(contexte, zone, loi, statut);
        if (statut.code != 0) return;
    }
    switch (rec.TYPE) {
        case ZONE_CONTOUR: break;
        case ZONE_CONTOUR_VARIABLE:
            rec.C_REMPLISSAGE = GBD_ZONE_C_REMPLISSAGE(zone);
            if (trou == TROU_ZONE_IGNOREE && mere && GBD_ZONE_NUM_MATERIAU(*mere) != SC2_SANS_MATERIAU)
                rec.C_REMPLISSAGE = 0.0;
            break;
        case ZONE_PROFIL:
        case ZONE_SEMIS:
            rec.P_MATIERE = GBD_ZONE_P_MATIERE(zone);
            rec.C_REMPLISSAGE = GBD_ZONE_C_REMPLISSAGE(zone);
            switch (trou) {
                case TROU_ENCOMBREMENT: rec.P_TROU = GBD_ZONE_P_ENCOMBREMENT(zone); break;
                case TROU_MATIERE: rec.P_TROU = rec.P_MATIERE; break;
                case TROU_AUCUN: rec.P_TROU = 0.0; break;
                case TROU_ZONE_IGNOREE:
                    rec.P_TROU = 0.0;
                    rec.C_REMPLISSAGE = 0.0;
                    break;
                default: statut = ERR_INTERNE; return;
            }
            break;
        default: statut = ERR_INTERNE; return;
    }
    if (!GBD_ZONE_EST_ACTIVE(zone)) return;
    rec.ACTIVE = true;
    if (mere && !GBD_ZONE_EST_ACTIVE(*mere)) {
        statut = with_detail(ERR_MERE_INACTIVE, rec.NUM_MERE);
        return;
    }
    rec.TYPE_DEFORM = GBD_ZONE_TYPE_DEFORM(zone);
    rec.DEFORMATION = GBD_SECT_DEFORM_ZONE(section, zone);
    if (etat_lim == SC2_ETAT_LIM_MECA) {
        GBD_LOI_MECA(rec.LOI);
        return;
    }
    int code = 0;
    GBD_LOI_COPIER(rec.LOI, *loi, code);
    if (code != 0) {
        statut = {code, 0};
        return;
    }
    if (GBD_ZONE_LOI_EST_MODIFIEE(zone)) RDM_MODIFIER_LOI(zone, rec.LOI);
    double m1, m2;
    GBD_ZONE_LIRE_EPSILON_M_Z(zone, m1, m2);
    rec.EPSILON_DECALAGE = m2;
}

bool fille_permise(const EFF_LOC_ZONE& mere, const EFF_LOC_ZONE& fille, SC2_STATUT& statut) {
    switch (mere.TYPE) {
        case ZONE_CONTOUR: return true;
        case ZONE_CONTOUR_VARIABLE:
            if (fille.TYPE == ZONE_CONTOUR_VARIABLE) return false;
            if (fille.TYPE == ZONE_PROFIL || fille.TYPE == ZONE_SEMIS)
                return mere.C_REMPLISSAGE == 0.0 || fille.C_REMPLISSAGE == 1.0;
            return true;
        case ZONE_PROFIL:
        case ZONE_SEMIS: return false;
        default: statut = ERR_INTERNE; return false;
    }
}

bool hors_bornes(std::span<const std::array<double, 2>> points, const GBD_LOI& loi, double decalage,
                 const std::array<double, 3>& d) {
    double eps_min, eps_max;
    GBD_LOI_LIRE_BORNES(loi, eps_min, eps_max);
    double plus_petite = DBL_MAX, plus_grande = -DBL_MAX;
    for (const auto& p : points) {
        const double e = d[0] + d[1] * p[1] - d[2] * p[0];
        plus_petite = std::min(plus_petite, e);
        plus_grande = std::max(plus_grande, e);
    }
    const bool bas = eps_min != SC2_SANS_BORNE && plus_petite < eps_min - decalage;
    const bool haut = eps_max != SC2_SANS_BORNE && plus_grande > eps_max - decalage;
    return bas || haut;
}

double param_surface(const EFF_LOC_ZONE& zone, bool propre) {
    switch (zone.TYPE) {
        case ZONE_CONTOUR:
        case ZONE_CONTOUR_VARIABLE: return 1.0;
        case ZONE_PROFIL:
        case ZONE_SEMIS: return propre ? zone.P_MATIERE : zone.P_TROU;
        default: return 0.0;
    }
}

double surface_zone(const EFF_LOC_ZONE& zone, bool propre) {
    const double w = param_surface(zone, propre);
    if (w == 0.0) return 0.0;
    const auto& p = zone.YZ_POINTS;
    const std::size_t n = p.size();
    switch (zone.TYPE) {
        case ZONE_CONTOUR:
        case ZONE_CONTOUR_VARIABLE: {
            double a = 0.0;
            for (std::size_t i = 0; i < n; ++i) {
                const auto& q = p[(i + 1) % n];
                a += (p[i][0] + q[0]) * (q[1] - p[i][1]);
            }
            return a / 2.0;
        }
        case ZONE_PROFIL: {
            double l = 0.0;
            for (std::size_t i = 1; i < n; ++i) l += std::hypot(p[i][0] - p[i - 1][0], p[i][1] - p[i - 1][1]);
            return w * l;
        }
        case ZONE_SEMIS: return w * static_cast<double>(n);
        default: return 0.0;
    }
}

}  // namespace kob::zones_communes
