#include "backfill_heights.h"

#include <cstddef>
#include <string>
#include <vector>

#include "error_family.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "kob_err_cullman.h"
#include "text.h"
#include "typed_run.h"

namespace kob::ways {
namespace {

// The engine's codes of an unstable slip line from the facing, and of one
// from the backfill's surface.
constexpr int ERR_LIGNE_INSTABLE = 2200403;
constexpr int ERR_REMBLAI_INSTABLE = 2200407;

}  // namespace

void write_backfill_heights(int nombre_cas, const KOB_CAL_DIMENSIONS& finales, bool recherche,
                            const std::string& mur) {
    int code = 0;
    KOB_00_ERR_VALEUR(&code);
    // A slip line from the back, from the actions step or a stem section (the
    // whole calculation tried with the heights meets both), or one of the
    // backfill alone.
    if (code != ERR_LIGNE_INSTABLE && code != ERR_REMBLAI_INSTABLE) return;
    int n = 0;
    KOB_AB_NBRE_SEGMENTS_REMBLAI(n);
    if (n < 1) return;
    const auto taille = static_cast<std::size_t>(n);
    std::vector<double> longueurs(taille), hauteurs(taille);
    KOB_AB_GEOM_REMBLAI(longueurs, hauteurs);
    // Every segment over the heel too: their run moves the virtual back's
    // top with the surface, which the whole run takes.
    std::vector<double> essai = hauteurs;
    std::string nommees;
    for (const calc::segment_at_limit_angle& s : calc::segments_past_limit_angle(longueurs, hauteurs)) {
        const std::size_t k = s.rang;
        essai[k] = s.hauteur;
        nommees += std::string(nommees.empty() ? "" : ", ") + "SEGMENTREMBLAI " + std::to_string(k + 1) + " HAUTEUR " +
                  refusal_figure(essai[k]) + " m";
    }
    if (nommees.empty()) return;
    KOB_00_ERR_RAZ_ERREUR();
    int arret = 0, cas_arret = 0;
    std::string suite;
    KOB_AB_HAUTEURS_REMBLAI_ESSAI(essai);
    const bool tient = holds_as_typed(nombre_cas, finales, recherche, arret, suite, cas_arret);
    KOB_AB_HAUTEURS_REMBLAI_ESSAI(std::nullopt);
    // The trial's own codes are forgotten; the stop's stays.
    KOB_ERR_CULLMAN_RAZ_ERREUR();
    KOB_00_ERR_RAZ_ERREUR();
    KOB_00_ERR_ACTUALISER(code);
    // The heights are named only past the stop: not where the trial stops
    // on the same line, nor on the backfill's own line, which an inclined
    // strip may still fail at the limit angle. Past it, the wall's next stop
    // is told with them, so that typing them brings no stop unsaid.
    if (!tient && (arret == code || arret == ERR_REMBLAI_INSTABLE)) return;
    using namespace kob::literals;
    std::string texte = std::string(rtrim(T_(latin1<"le remblai tient avec :">))) + " " + nommees;
    if (!tient) texte += mur + " " + std::string(rtrim(T_("; puis :"))) + " " + suite;
    KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = texte});
}

}  // namespace kob::ways
