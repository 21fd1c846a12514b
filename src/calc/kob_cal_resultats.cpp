// The result records of a design case: the forces of every SLS and ULS
// combination, weighted by that combination's factors, and the stability
// criteria, each record with its combination's title, number and type.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "kob_00_obj_types.h"
#include "kob_cal_calculer.h"

namespace kob::calc {

namespace {

// Row i of a limit state: the combination's labels and its factors.
struct combination_row {
    std::string_view titre;
    int numero = 0;
    int type = 0;
    GAMMAS_COMBINAISON g{};
};

// Writes every field of record E: the records are rewritten in place.
void force_record(KOB_00_TYPE_EFFORT& e, const combination_row& c, double facteur, const force_set& a) {
    KOB_00_OBJ_SET_EFFORT(e, {.OPT_H = facteur * a.h,
                              .OPT_V = facteur * a.v,
                              .OPT_M = facteur * a.m,
                              .OPT_M_O = facteur * a.m_o,
                              .OPT_TITRE = c.titre,
                              .OPT_NUMERO = c.numero,
                              .OPT_TYPE = c.type});
}

// The action of loading number K; none beyond the library's capacity.
force_set loading(const std::array<force_set, max_chargements>& a, int k) {
    return k >= 1 && k <= max_chargements ? a[static_cast<std::size_t>(k - 1)] : force_set{};
}

// A loading factor by rank within its kind.
double loading_factor(const GAMMAS_CHARGEMENTS& g, int k) {
    return k >= 1 && k <= max_chargements ? g[static_cast<std::size_t>(k - 1)] : 0.0;
}

// The fourteen force components of one limit state, row i - 1 for rank i.
struct force_arrays {
    std::vector<KOB_00_TYPE_EFFORT> poussee_sol_amont, poussee_sol_aval, poussee_eau_amont, poussee_eau_aval,
        poussee_eau_semelle, poids_sol_terres_amont, poids_sol_terres_aval, poids_sol_eau_amont, poids_sol_eau_aval,
        poids_kob, action_charge_aval, sollicitations;
    std::vector<KOB_00_TYPE_EFFORT> chgmt_rmb_amont;   // n x nA, row after row
    std::vector<KOB_00_TYPE_EFFORT> chgmt_tete_voile;  // n x nT
};

// The work store of the records packed at each trial of an optimisation,
// kept across calls so that its records' titles are not allocated again.
force_arrays& work_store() {
    static force_arrays f;
    return f;
}

void pack_forces(const situation_results& s, bool elu, KOB_00_TYPE_RESU_EFFORT& resu) {
    const combination_results& r = elu ? s.elu : s.els;
    const int n = r.count();
    const int na = std::max(s.n_amont, 0);
    const int nt = std::max(s.n_tete, 0);
    force_arrays& f = work_store();
    const auto rows_used = static_cast<std::size_t>(std::max(n, 0));
    for (auto* a : {&f.poussee_sol_amont, &f.poussee_sol_aval, &f.poussee_eau_amont, &f.poussee_eau_aval,
                    &f.poussee_eau_semelle, &f.poids_sol_terres_amont, &f.poids_sol_terres_aval,
                    &f.poids_sol_eau_amont, &f.poids_sol_eau_aval, &f.poids_kob, &f.action_charge_aval,
                    &f.sollicitations})
        a->resize(rows_used);
    f.chgmt_rmb_amont.resize(rows_used * static_cast<std::size_t>(na));
    f.chgmt_tete_voile.resize(rows_used * static_cast<std::size_t>(nt));

    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        const combination_row c{r.titre[k], r.numero[k], r.type[k], combination_factors(s.cas, elu, i)};
        const GAMMAS_COMBINAISON& g = c.g;
        const double s3 = g.GAMMAS3;
        // The thrust and the reaction already carry the combination's factors.
        force_record(f.poussee_sol_amont[k], c, s3, r.poussee_sol_amont[k]);
        force_record(f.poussee_sol_aval[k], c, s3, r.poussee_sol_aval[k]);
        force_record(f.poussee_eau_amont[k], c, s3 * g.GAMMAEAU, s.poussee_eau_amont);
        force_record(f.poussee_eau_aval[k], c, s3 * g.GAMMAEAU, s.poussee_eau_aval);
        force_record(f.poussee_eau_semelle[k], c, s3 * g.GAMMAEAU, s.poussee_eau_semelle);
        force_record(f.poids_sol_terres_amont[k], c, s3 * g.GAMMAPOIDSTERRE, s.poids_sol_terres_amont);
        force_record(f.poids_sol_eau_amont[k], c, s3 * g.GAMMAEAU, s.poids_sol_eau_amont);
        force_record(f.poids_sol_terres_aval[k], c, s3 * g.GAMMAPOIDSTERRE, s.poids_sol_terres_aval);
        force_record(f.poids_sol_eau_aval[k], c, s3 * g.GAMMAEAU, s.poids_sol_eau_aval);
        force_record(f.poids_kob[k], c, s3 * g.GAMMAPOIDSKOB, s.poids_kob);
        for (int l = 1; l <= na; ++l)
            force_record(f.chgmt_rmb_amont[k * static_cast<std::size_t>(na) + static_cast<std::size_t>(l - 1)], c,
                         s3 * loading_factor(g.G_CHGMT_RMB_AMONT, l), loading(s.chgmt_rmb_amont, l));
        // Stem-head loadings are numbered after the upstream ones.
        for (int l = 1; l <= nt; ++l)
            force_record(f.chgmt_tete_voile[k * static_cast<std::size_t>(nt) + static_cast<std::size_t>(l - 1)], c,
                         s3 * loading_factor(g.G_CHGMT_TETE_VOILE, l), loading(s.chgmt_tete_voile, na + l));
        force_record(f.action_charge_aval[k], c, s3 * g.GAMMACHARGEAVAL, s.action_charge_aval);
        force_record(f.sollicitations[k], c, 1.0, r.resultante[k]);
    }

    const auto rows = static_cast<std::size_t>(n);
    KOB_00_OBJ_SET_RESU_EFFORT(
        resu, {.OPT_POUSSEE_SOL_AMONT = f.poussee_sol_amont,
               .OPT_POUSSEE_SOL_AVAL = f.poussee_sol_aval,
               .OPT_POUSSEE_EAU_AMONT = f.poussee_eau_amont,
               .OPT_POUSSEE_EAU_AVAL = f.poussee_eau_aval,
               .OPT_POUSSEE_EAU_SEMELLE = f.poussee_eau_semelle,
               .OPT_POIDS_SOL_TERRES_AMONT = f.poids_sol_terres_amont,
               .OPT_POIDS_SOL_TERRES_AVAL = f.poids_sol_terres_aval,
               .OPT_POIDS_SOL_EAU_AMONT = f.poids_sol_eau_amont,
               .OPT_POIDS_SOL_EAU_AVAL = f.poids_sol_eau_aval,
               .OPT_POIDS_KOB = f.poids_kob,
               .OPT_ACTION_CHGMT_REMBLAI_AMONT = record_matrix_view<const KOB_00_TYPE_EFFORT>(
                   f.chgmt_rmb_amont.data(), rows, static_cast<std::size_t>(na)),
               .OPT_ACTION_CHGMT_TETE_VOILE = record_matrix_view<const KOB_00_TYPE_EFFORT>(
                   f.chgmt_tete_voile.data(), rows, static_cast<std::size_t>(nt)),
               .OPT_ACTION_CHARGE_AVAL = f.action_charge_aval,
               .OPT_SOLLICITATIONS = f.sollicitations,
               .OPT_NB_COMB = n});
}

// Writes the criterion's own fields of record C; the seismic ones are left to
// the caller.
void criterion_record(KOB_00_TYPE_CRITERE& c, const combination_results& r, std::size_t k, double calcul,
                      double admis, bool valide) {
    KOB_00_OBJ_SET_CRITERE(c, {.OPT_CALCUL = calcul,
                               .OPT_ADMIS = admis,
                               .OPT_VALIDE = valide,
                               .OPT_TITRE = r.titre[k],
                               .OPT_NUMERO = r.numero[k],
                               .OPT_TYPE = r.type[k]});
}

// The computed and admissible values of the ULS overturning row. Shaken,
// the check holds N-bar within [1e-7, bound] and, on a cohesive or undrained
// foundation, V-bar <= 1 as well, against the same bound 1: a row that fails
// while N-bar lies within its bounds failed on V-bar, which it shows in
// N-bar's place (0.975085 | 1.000000 beside INSTABLE read as a pass); one
// that fails on N-bar below 1e-7 shows that lower bound as its admissible
// value (0.000000 | 1.000000 beside INSTABLE reads as a pass too).
std::pair<double, double> overturning_shown(const valeurs_critere& c, const valeurs_seisme& a, bool valide,
                                            bool seisme) {
    constexpr double tolerance = 1e-7;  // the verdicts'
    if (!seisme || valide) return {c.RENVE_CAL, c.RENVE_ADM};
    if (c.RENVE_CAL < tolerance) return {c.RENVE_CAL, tolerance};
    const bool n_bar_holds = c.RENVE_CAL - c.RENVE_ADM <= tolerance;
    if (n_bar_holds && a.V_BARRE - c.RENVE_ADM > tolerance) return {a.V_BARRE, c.RENVE_ADM};
    return {c.RENVE_CAL, c.RENVE_ADM};
}

// Bearing and overturning of the SLS combinations (their sliding goes to
// no record); sliding, bearing, overturning and the seismic bearing of the
// ULS ones, whose admissible value is 1.
void pack_criteria(const situation_results& s, KOB_00_TYPE_RESU_CRITERE& resu) {
    // Kept across calls as the force records are; only the seismic records
    // carry fields beyond the criterion's own, and those are rewritten too.
    static std::vector<KOB_00_TYPE_CRITERE> poinc_els, renve_els, gliss_elu, poinc_elu, renve_elu, seisme_elu;
    for (auto* v : {&poinc_els, &renve_els}) v->resize(static_cast<std::size_t>(std::max(s.els.count(), 0)));
    for (auto* v : {&gliss_elu, &poinc_elu, &renve_elu, &seisme_elu})
        v->resize(static_cast<std::size_t>(std::max(s.elu.count(), 0)));
    for (int i = 1; i <= s.els.count(); ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        const valeurs_critere& c = s.els.critere[k];
        criterion_record(poinc_els[k], s.els, k, c.POINC_CAL, c.POINC_ADM, s.els.valide[k][0]);
        criterion_record(renve_els[k], s.els, k, c.RENVE_CAL, c.RENVE_ADM, s.els.valide[k][2]);
    }
    for (int i = 1; i <= s.elu.count(); ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        const valeurs_critere& c = s.elu.critere[k];
        const auto& v = s.elu.valide[k];
        criterion_record(gliss_elu[k], s.elu, k, c.GLISS_CAL, c.GLISS_ADM, v[1]);
        criterion_record(poinc_elu[k], s.elu, k, c.POINC_CAL, c.POINC_ADM, v[0]);
        const valeurs_seisme& a = s.elu.seisme[k];
        const auto [renve_cal, renve_adm] = overturning_shown(c, a, v[2], s.cas == 2 || s.cas == 3);
        criterion_record(renve_elu[k], s.elu, k, renve_cal, renve_adm, v[2]);
        KOB_00_TYPE_CRITERE& e = seisme_elu[k];
        criterion_record(e, s.elu, k, a.FONCTION, 1.0, v[3]);
        KOB_00_OBJ_SET_CRITERE(e, {.OPT_CAPACITE_PORTANTE = a.CAPACITE_PORTANTE,
                                   .OPT_F_BARRE = a.F_BARRE,
                                   .OPT_N_BARRE = a.N_BARRE,
                                   .OPT_V_BARRE = a.V_BARRE,
                                   .OPT_M_BARRE = a.M_BARRE,
                                   .OPT_GAUCHE = a.GAUCHE,
                                   .OPT_DROITE = a.DROITE});
    }
    KOB_00_OBJ_SET_RESU_CRITERE(resu, {.OPT_GLISSEMENT_ELU = gliss_elu,
                                       .OPT_POINCONNEMENT_ELS = poinc_els,
                                       .OPT_POINCONNEMENT_ELU = poinc_elu,
                                       .OPT_RENVERSEMENT_ELS = renve_els,
                                       .OPT_RENVERSEMENT_ELU = renve_elu,
                                       .OPT_POINCONNEMENT_ELU_SEISME = seisme_elu,
                                       .OPT_NB_COMB_ELS = s.els.count(),
                                       .OPT_NB_COMB_ELU = s.elu.count()});
}

}  // namespace

void pack_result_records(const situation_results& results, KOB_00_TYPE_RESU_EFFORT& efforts_els,
                         KOB_00_TYPE_RESU_EFFORT& efforts_elu, KOB_00_TYPE_RESU_CRITERE& criteres) {
    // Every component and count is given below, and each replaces the
    // record's wholly: the records' storage is reused, not cleared first.
    pack_forces(results, false, efforts_els);
    pack_forces(results, true, efforts_elu);
    pack_criteria(results, criteres);
}

}  // namespace kob::calc
