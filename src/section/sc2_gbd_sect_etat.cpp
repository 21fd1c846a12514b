#include "sc2_gbd_sect_etat.h"

#include "sc2_gbd_liste.h"
#include "sc2_par_parametres.h"

namespace kob {
namespace {

// A failed list copy inside a state operation: traced under its name, the
// caller sees 40000.
void echec_copie(const char* nom, SC2_STATUT& statut) {
    statut = ERR_ALLOC;
    ERR_TRAITER(nom, statut);
}

}  // namespace

GBD_SECT_ETAT GBD_SECT_ETAT_VIDE(std::optional<int> numero) {
    return GBD_SECT_ETAT{
        .NUMERO = numero.value_or(SC2_INDEFINI), .REPERE = repere_propre, .PLAN = {0.0, 0.0, 0.0}, .ZONES_ETATS = {}};
}

void GBD_SECT_ETAT_CREER(int numero, const repere_solls& repere, const std::array<double, 3>* plan,
                         const GBD_ZONE_ETAT_LISTE& zones_etats, GBD_SECT_ETAT& etat, SC2_STATUT& statut) {
    etat.NUMERO = SC2_INDEFINI;
    etat.REPERE = repere_propre;
    etat.PLAN = {0.0, 0.0, 0.0};
    int code = 0;
    etat.ZONES_ETATS.copy_from(zones_etats, &code);
    if (code != 0) return echec_copie("GBD_SECT_ETAT_Creer", statut);
    statut = {};
    etat.NUMERO = numero;
    etat.REPERE = repere;
    if (plan) etat.PLAN = *plan;
}

int GBD_SECT_ETAT_NUMERO(const GBD_SECT_ETAT& etat) { return etat.NUMERO; }

void GBD_SECT_ETAT_LIRE(const GBD_SECT_ETAT& etat, repere_solls& repere, std::array<double, 3>* plan,
                        GBD_ZONE_ETAT_LISTE& zones_etats, SC2_STATUT& statut) {
    int code = 0;
    zones_etats.copy_from(etat.ZONES_ETATS, &code);
    if (code != 0) return echec_copie("GBD_SECT_ETAT_Lire", statut);
    statut = {};
    repere = etat.REPERE;
    if (plan) *plan = etat.PLAN;
}

void GBD_SECT_ETAT_SUPPRIMER_ZONE(GBD_SECT_ETAT& etat, int num_zone) {
    GBD_ZONE_ETAT_LST_SUPPRIMER(etat.ZONES_ETATS, num_zone);
}

void GBD_SECT_ETAT_COPIER(GBD_SECT_ETAT& destination, const GBD_SECT_ETAT& source, int& code) {
    code = 0;
    if (&destination == &source) return;
    destination.ZONES_ETATS.copy_from(source.ZONES_ETATS, &code);
    if (code != 0) {
        SC2_STATUT statut;
        echec_copie("GBD_SECT_ETAT_Copier", statut);
        code = statut.code;
        return;
    }
    destination.NUMERO = source.NUMERO;
    destination.REPERE = source.REPERE;
    destination.PLAN = source.PLAN;
}

int GBD_SECT_ETAT_COMPARER(const GBD_SECT_ETAT& a, const GBD_SECT_ETAT& b) {
    return comparer_numeros(a.NUMERO, b.NUMERO);
}

int list_compare(const GBD_SECT_ETAT& a, const GBD_SECT_ETAT& b) { return GBD_SECT_ETAT_COMPARER(a, b); }
int list_copy(GBD_SECT_ETAT& destination, const GBD_SECT_ETAT& source) {
    int code = 0;
    GBD_SECT_ETAT_COPIER(destination, source, code);
    return code;
}

void GBD_SECT_ETAT_LST_AJOUTER(GBD_SECT_ETAT_LISTE& liste, const GBD_SECT_ETAT& etat, SC2_STATUT& statut) {
    // The design's own state is replaced at every saving.
    statut = ajouter_element(liste, etat, PAR_REMPLACER() || etat.NUMERO == SC2_ETAT_DIM,
                             with_detail(ERR_ETAT_EXISTE, etat.NUMERO));
    if (statut.code != 0) ERR_TRAITER("GBD_SECT_ETAT_LST_Ajouter", statut);
}

void GBD_SECT_ETAT_LST_CHERCHER(GBD_SECT_ETAT_LISTE& liste, int numero, GBD_SECT_ETAT** adresse,
                                SC2_STATUT& statut) {
    bool found = false;
    GBD_SECT_ETAT* held = liste.find(GBD_SECT_ETAT_VIDE(numero), found);
    if (adresse) *adresse = held;
    statut = {};
    if (!found) {
        statut = with_detail(ERR_NON_ETAT, numero);
        ERR_TRAITER("GBD_SECT_ETAT_LST_Chercher", statut);
    }
}

void GBD_SECT_ETAT_LST_SUPPRIMER(GBD_SECT_ETAT_LISTE& liste, int numero, SC2_STATUT& statut) {
    GBD_SECT_ETAT_LST_CHERCHER(liste, numero, nullptr, statut);
    if (statut.code != 0) {
        ERR_TRAITER("GBD_SECT_ETAT_LST_Supprimer", statut);
        return;
    }
    const GBD_SECT_ETAT vide = GBD_SECT_ETAT_VIDE();
    int code = 0;
    liste.replace(vide, nullptr, &code);
    liste.remove_current();
}

void GBD_SECT_ETAT_LST_QUITTER() {
    const GBD_SECT_ETAT vide = GBD_SECT_ETAT_VIDE();
    int code = 0;
    GBD_SECT_ETAT_LISTE::release_pool(&vide, &code);
}

void GBD_ZONE_ETAT_LST_AJOUTER(GBD_ZONE_ETAT_LISTE& liste, const GBD_ZONE_ETAT& zone_etat, SC2_STATUT& statut) {
    statut = ajouter_element(liste, zone_etat, true, SC2_STATUT{});
    if (statut.code != 0) ERR_TRAITER("GBD_ZONE_ETAT_LST_Ajouter", statut);
}

void GBD_ZONE_ETAT_LST_CHERCHER(GBD_ZONE_ETAT_LISTE& liste, int num_zone, GBD_ZONE_ETAT** adresse, bool& trouve) {
    GBD_ZONE_ETAT* held = liste.find(GBD_ZONE_ETAT_VIDE(num_zone), trouve);
    if (adresse) *adresse = held;
}

void GBD_ZONE_ETAT_LST_SUPPRIMER(GBD_ZONE_ETAT_LISTE& liste, int num_zone) {
    bool trouve = false;
    GBD_ZONE_ETAT_LST_CHERCHER(liste, num_zone, nullptr, trouve);
    if (trouve) liste.remove_current();
}

}  // namespace kob
