#include "point_ways.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "kob_err_cullman.h"
#include "text.h"
#include "typed_run.h"

namespace kob::ways {
namespace {

// The engine's code of an unstable slip line from the facing.
constexpr int ERR_LIGNE_INSTABLE = 2200403;

// The data's backfill heights with segment RANG (from 1) at HAUTEUR.
std::vector<double> with_segment_height(int rang, double hauteur) {
    int n = 0;
    KOB_AB_NBRE_SEGMENTS_REMBLAI(n);
    const auto taille = static_cast<std::size_t>(std::max(n, 0));
    std::vector<double> longueurs(taille), hauteurs(taille);
    if (n > 0) KOB_AB_GEOM_REMBLAI(longueurs, hauteurs);
    if (rang >= 1 && rang <= n) hauteurs[static_cast<std::size_t>(rang - 1)] = hauteur;
    return hauteurs;
}

}  // namespace

bool retell_with_point_ways(int nombre_cas, const KOB_CAL_DIMENSIONS& finales, bool recherche,
                            const std::string& mur) {
    int code = 0;
    KOB_00_ERR_VALEUR(&code);
    if (code != ERR_LIGNE_INSTABLE) return false;
    const calc::point_ways_found f = calc::last_point_ways();
    const std::string detail = KOB_ERR_CULLMAN_DETAIL();
    // Only the stop whose ways were found, as they were told.
    if (KOB_ERR_CULLMAN_CODE_ERREUR() != code || detail != f.detail) return false;
    const KOB_ERR_CULLMAN_LIGNE ligne = KOB_ERR_CULLMAN_LIGNE_ENREGISTREE();
    using calc::point_way;
    std::vector<point_way> gardees;
    std::vector<std::string> puis;
    bool essayee = false;
    // Where the stop happened: its detail's first line.
    const std::string ou_elle = f.avant.substr(0, f.avant.find('\n'));
    for (const point_way& w : f.issues) {
        if (w.genre == point_way::kind::autre) {
            gardees.push_back(w);
            continue;
        }
        essayee = true;
        if (w.genre == point_way::kind::debut)
            KOB_AB_DEBUT_BANDE_ESSAI(KOB_AB_DEBUT_BANDE{.rang = w.rang, .surcharge = w.surcharge, .debut = w.valeur});
        else if (w.genre == point_way::kind::delta0)
            KOB_AB_DELTA0_ESSAI(w.valeur);
        else
            KOB_AB_HAUTEURS_REMBLAI_ESSAI(with_segment_height(w.rang, w.valeur));
        KOB_ERR_CULLMAN_RAZ_ERREUR();
        KOB_00_ERR_RAZ_ERREUR();
        int arret = 0, cas_arret = 0;
        std::string premiere;
        const bool tient = holds_as_typed(nombre_cas, finales, recherche, arret, premiere, cas_arret);
        KOB_AB_DEBUT_BANDE_ESSAI(std::nullopt);
        KOB_AB_DELTA0_ESSAI(std::nullopt);
        KOB_AB_HAUTEURS_REMBLAI_ESSAI(std::nullopt);
        // Stopped again by a facing-backfill line in the stop's own case
        // (by a search's trial: its own combination, told alike): the way
        // does not hold there, whatever the engine judged at the one
        // failing point.
        if (!tient && arret == ERR_LIGNE_INSTABLE && (cas_arret == f.cas || premiere.ends_with(" : " + ou_elle)))
            continue;
        gardees.push_back(w);
        using namespace kob::literals;
        if (!tient)
            puis.push_back(calc::point_way_text(w) + mur + " " + std::string(rtrim(T_("; puis :"))) + " " + premiere);
    }
    if (!essayee) return false;
    // The trials' codes are forgotten; the stop's stays, told with the ways
    // that go past it, each followed by the stop it then meets.
    std::string texte = calc::point_ways_detail(f, gardees);
    for (const std::string& p : puis) texte += "\n" + p;
    KOB_ERR_CULLMAN_RAZ_ERREUR();
    KOB_00_ERR_RAZ_ERREUR();
    KOB_ERR_CULLMAN_SIGNALER_ERREUR(code, texte);
    KOB_ERR_CULLMAN_REMETTRE_LIGNE(ligne);
    KOB_00_ERR_ACTUALISER(code);
    return true;
}

void try_point_ways(int nombre_cas, const KOB_CAL_DIMENSIONS& finales, bool recherche) {
    if (!KOB_00_ERR_LIGNE_ECRITE()) retell_with_point_ways(nombre_cas, finales, recherche);
}

}  // namespace kob::ways
