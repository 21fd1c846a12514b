// Note driver and chapter writers of the forces and criteria notes.
#include "kob_ndc_ecrire.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "com_pous_moyenne_mod.h"
#include "console.h"
#include "keyword_codes.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "kob_cal_calculer.h"
#include "kob2_stabi.h"
#include "kob_cal_ferraillage.h"
#include "kob_ndc_interne.h"
#include "run_units.h"
#include "text.h"
#include "text_units.h"
#include "utl_02_ecriture_resu.h"

namespace kob {
namespace ndc {
namespace {

using namespace kob::literals;

constexpr int type_logiciel_kob = 2;
constexpr int profondeur_sommaire = 5;
constexpr std::size_t longueur_titre_note = 130;
constexpr std::size_t longueur_titre_chargement = 100;

KOB_NDC_UNITES units_of_case(int cas) {
    const int c = (cas == cas_seisme_ascendant || cas == cas_seisme_descendant) ? cas : cas_statique;
    using run_units::note_unit;
    return {run_units::unite_ndc_txt, run_units::unite_ndc_html,
            note_unit(c, 0, false),   note_unit(c, 0, true),
            note_unit(c, 1, false),   note_unit(c, 1, true),
            note_unit(c, 2, false),   note_unit(c, 2, true),
            note_unit(c, 3, false),   note_unit(c, 3, true)};
}

// Module state: the units of the case, the title and subtitle of the note
// being written, its HTML language tag.
struct ndc_state {
    KOB_NDC_UNITES unites = units_of_case(cas_statique);
    std::string titre{};
    std::string sous_titre{};
    std::string langue = "fr";
};
ndc_state etat;

// ---------------------------------------------------------------- forces note

// What a block of the forces note reads besides its record.
struct forces_context {
    int cas = cas_statique;
    int n_amont = 0;
    int n_tete = 0;
    int type_mur = 0;
    SORTIES_NDC sorties{};
    double theta = 0.0;
    double delta = 0.0;
};

// The block's own copies of the components of its record; the loading
// components are (combination, loading), row after row.
struct force_copies {
    int ncomb = 0;
    int n_amont = 0;
    int n_tete = 0;
    std::vector<KOB_00_TYPE_EFFORT> sol_amont, sol_aval, eau_amont, eau_aval, eau_semelle;
    std::vector<KOB_00_TYPE_EFFORT> terres_amont, terres_aval, poids_eau_amont, poids_eau_aval, poids_kob;
    std::vector<KOB_00_TYPE_EFFORT> charge_aval, sollicitations;
    std::vector<KOB_00_TYPE_EFFORT> chgmt_amont, chgmt_tete;

    force_copies(const KOB_00_TYPE_RESU_EFFORT& resu, int n_amont_in, int n_tete_in)
        : n_amont(n_amont_in), n_tete(n_tete_in) {
        KOB_00_OBJ_GET_RESU_EFFORT(resu, {.OPT_NB_COMB = &ncomb});
        ncomb = std::max(ncomb, 0);
        const auto n = static_cast<std::size_t>(ncomb);
        for (auto* v : {&sol_amont, &sol_aval, &eau_amont, &eau_aval, &eau_semelle, &terres_amont, &terres_aval,
                        &poids_eau_amont, &poids_eau_aval, &poids_kob, &charge_aval, &sollicitations})
            v->resize(n);
        chgmt_amont.resize(n * static_cast<std::size_t>(n_amont));
        chgmt_tete.resize(n * static_cast<std::size_t>(n_tete));
        KOB_00_OBJ_GET_RESU_EFFORT(
            resu, {.OPT_POUSSEE_SOL_AMONT = sol_amont,
                   .OPT_POUSSEE_SOL_AVAL = sol_aval,
                   .OPT_POUSSEE_EAU_AMONT = eau_amont,
                   .OPT_POUSSEE_EAU_AVAL = eau_aval,
                   .OPT_POUSSEE_EAU_SEMELLE = eau_semelle,
                   .OPT_POIDS_SOL_TERRES_AMONT = terres_amont,
                   .OPT_POIDS_SOL_TERRES_AVAL = terres_aval,
                   .OPT_POIDS_SOL_EAU_AMONT = poids_eau_amont,
                   .OPT_POIDS_SOL_EAU_AVAL = poids_eau_aval,
                   .OPT_POIDS_KOB = poids_kob,
                   .OPT_ACTION_CHGMT_REMBLAI_AMONT = matrix(chgmt_amont, n_amont),
                   .OPT_ACTION_CHGMT_TETE_VOILE = matrix(chgmt_tete, n_tete),
                   .OPT_ACTION_CHARGE_AVAL = charge_aval,
                   .OPT_SOLLICITATIONS = sollicitations});
    }
    record_matrix_view<KOB_00_TYPE_EFFORT> matrix(std::vector<KOB_00_TYPE_EFFORT>& v, int columns) {
        return {v.data(), static_cast<std::size_t>(ncomb), static_cast<std::size_t>(columns)};
    }
    // The records of loading `j` (from 1) under every combination.
    strided_span<const KOB_00_TYPE_EFFORT> column(const std::vector<KOB_00_TYPE_EFFORT>& v, int columns, int j) const {
        if (ncomb == 0) return {};
        return {v.data() + (j - 1), static_cast<std::size_t>(ncomb), columns};
    }
};

// A level-3 heading and the force table of its component.
void force_paragraph(std::string_view heading, const std::vector<KOB_00_TYPE_EFFORT>& component,
                     std::string_view table_title) {
    UTL_02_ECRIRE_TITRE(tr(heading), 3);
    KOB_NDC_ECRIRE_TABLEAU_EFFORT(component, tr(table_title));
}

// The two lines of the permanent component of the seismic earth thrust.
void LOC_ECRIRE_COMPOSANTE_PERMANENTE(const poussee_permanente& c1) {
    int unite = 0;
    KOB_AB_SYSTEME_UNITE(unite);
    const bool tonnes = unite == code_mot::METRE_T;
    UTL_02_ECRIRE_TEXTE(compose_line("(A)", {tr(latin1<"Composante permanente de la poussée dynamique:">)}));
    UTL_02_ECRIRE_TEXTE(compose_line(
        "(A,1X," + fixed_descriptor(c1.h, 9, 3) + ",1X,A,1X," + fixed_descriptor(c1.v, 9, 3) + ",1X,A,1X," +
            fixed_descriptor(c1.m, 9, 3) + ",1X,A)",
        {tr("Force Horizontale:"), c1.h, tr(tonnes ? "(t) - Force Verticale:" : "(kN) - Force Verticale:"), c1.v,
         tr(tonnes ? "(t) - Moment en A:" : "(kN) - Moment en A:"), c1.m, tr(tonnes ? "(t.m)" : "(kN.m)")}));
}

// An angle line: the angle in degrees with 3 decimals, in 6 characters
// unless it needs more.
std::string angle_code(double angle) { return "(A,1X," + fixed_descriptor(angle, 6, 3) + ",1X,A)"; }

void earth_thrust_paragraphs(bool elu, const forces_context& ctx, const force_copies& c) {
    UTL_02_ECRIRE_TITRE(
        tr(latin1<"Poussée des terres amonts sur parement fictif incluant l'effet des charges sur le remblai amont :">), 3);
    if (ctx.sorties.theta && ctx.type_mur == code_mot::KOB_TE) {
        // The obliquity is signed; one that rounds to zero prints without
        // a sign ("-0.000" on a level backfill).
        const double delta = std::abs(ctx.delta) < 0.0005 ? 0.0 : ctx.delta;
        UTL_02_ECRIRE_TEXTE(compose_line(
            angle_code(delta), {tr(latin1<"Angle de Poussée sur la coupe au-dessus du talon :">), delta, tr(latin1<"degré">)}));
        // The heel's rear face below the cut takes the wall's own obliquity:
        // the resultant's direction combines both.
        const double face = KOB_CAL_OBLIQUITE_FACE_TALON(ctx.cas);
        UTL_02_ECRIRE_TEXTE(compose_line(
            angle_code(face), {tr(is_seismic(ctx.cas) ? latin1<"Angle de Poussée sur la face arrière du talon (valeur de calcul) :">
                                                      : latin1<"Angle de Poussée sur la face arrière du talon :">),
                               face, tr(latin1<"degré">)}));
        UTL_02_ECRIRE_TEXTE(compose_line(angle_code(ctx.theta),
                                         {tr("Angle du coin solidaire     :"), ctx.theta, tr(latin1<"degré">)}));
        // Only a seismic calculation stores the static part of its thrust:
        // a static note would show what an earlier data file left there.
        if (elu && is_seismic(ctx.cas)) LOC_ECRIRE_COMPOSANTE_PERMANENTE(permanent_component());
    }
    KOB_NDC_ECRIRE_TABLEAU_EFFORT(c.sol_amont,
                                  tr(pick(elu, latin1<"Poussée du sol amont à l'ELS">, latin1<"Poussée du sol amont à l'ELU">)));
    force_paragraph(latin1<"Poussée des terres avales (butée) :">, c.sol_aval,
                    pick(elu, latin1<"Poussée du sol aval à l'ELS">, latin1<"Poussée du sol aval à l'ELU">));
}

void water_paragraphs(bool elu, const forces_context& ctx, const force_copies& c) {
    if (is_seismic(ctx.cas)) {
        force_paragraph(latin1<"Poussée globale de l'eau amont :">, c.eau_amont, latin1<"Poussée globale de l'eau amont à l'ELU">);
        force_paragraph(latin1<"Poussée globale de l'eau aval :">, c.eau_aval, latin1<"Poussée globale de l'eau aval à l'ELU">);
        force_paragraph("Pression globale de l'eau sous la semelle :", c.eau_semelle,
                        latin1<"Pression globale de l'eau sous la semelle à l'ELU">);
        return;
    }
    force_paragraph(latin1<"Poussée hydrostatique amont :">, c.eau_amont,
                    pick(elu, latin1<"Poussée hydrostatique amont à l'ELS">, latin1<"Poussée hydrostatique amont à l'ELU">));
    force_paragraph(latin1<"Poussée hydrostatique aval :">, c.eau_aval,
                    pick(elu, latin1<"Poussée hydrostatique aval à l'ELS">, latin1<"Poussée hydrostatique aval à l'ELU">));
    force_paragraph("Pression hydrostatique sous la semelle :", c.eau_semelle,
                    pick(elu, latin1<"Poussée hydrostatique sous la semelle à l'ELS">,
                         latin1<"Poussée hydrostatique sous la semelle à l'ELU">));
}

// Heading and table of loading `i` of one kind; the title from the data is
// shown whole and never translated.
void loading_paragraph(bool elu, int i, const std::string& titre, std::string_view table_stem,
                       strided_span<const KOB_00_TYPE_EFFORT> column) {
    const std::string rang = integer_descriptor(i, 2);
    UTL_02_ECRIRE_TITRE(compose_line("(A,1X," + rang + ",1X,A,1X,A)",
                                     {tr("Chargement"), i, tr(":"), pad(titre, longueur_titre_chargement)}),
                        4);
    KOB_NDC_ECRIRE_TABLEAU_EFFORT(column, compose_line("(A,1X," + rang + ",1X,A)",
                                                       {tr(table_stem), i, tr(pick(elu, latin1<"à l'ELS">, latin1<"à l'ELU">))}));
}

void load_paragraphs(bool elu, const forces_context& ctx, const force_copies& c) {
    UTL_02_ECRIRE_TITRE(tr("Effet des charges sur remblai amont entre le kob et le parement fictif :"), 3);
    for (int i = 1; i <= ctx.n_amont; ++i) {
        int kind = 0;
        std::string titre;
        KOB_AB_CHARGEMENT_REMBLAI_AMONT(i, kind, titre);
        loading_paragraph(elu, i, titre, "Action du chargement sur remblai amont ",
                          c.column(c.chgmt_amont, ctx.n_amont, i));
    }
    UTL_02_ECRIRE_TITRE(tr(latin1<"Chargement en tête de voile :">), 3);
    for (int j = 1; j <= ctx.n_tete; ++j) {
        int kind = 0;
        std::string titre;
        double moment = 0, verticale = 0, horizontale = 0, tangente = 0;
        KOB_AB_CHARGEMENT_TETE_VOILE(j, kind, titre, moment, verticale, horizontale, tangente);
        loading_paragraph(elu, j, titre, latin1<"Action du chargement en tête de voile ">,
                          c.column(c.chgmt_tete, ctx.n_tete, j));
    }
    force_paragraph("Charge sur remblai aval :", c.charge_aval,
                    pick(elu, latin1<"Action de la charge sur remblai aval à l'ELS">,
                         latin1<"Action de la charge sur remblai aval à l'ELU">));
}

// One limit-state block: resultants, weights, then the actions the switches
// ask for. The copies live only inside the block.
void force_block(bool elu, const KOB_00_TYPE_RESU_EFFORT& resu, const forces_context& ctx) {
    UTL_02_ECRIRE_TITRE(tr(pick(elu, latin1<"Résultats à l'État Limite de Service (ELS)">,
                                latin1<"Résultats à l'État Limite Ultime (ELU)">)),
                        2);
    const force_copies c(resu, ctx.n_amont, ctx.n_tete);
    force_paragraph(pick(elu, latin1<"Sollicitations complètes à l'ELS :">, latin1<"Sollicitations complètes à l'ELU :">),
                    c.sollicitations, pick(elu, latin1<"Sollicitations à l'ELS">, latin1<"Sollicitations à l'ELU">));
    UTL_02_ECRIRE_TITRE(tr(pick(elu, latin1<"Résultats détaillés à l'ELS">, latin1<"Résultats détaillés à l'ELU">)), 2);
    force_paragraph("Poids du kob :", c.poids_kob, pick(elu, latin1<"Poids du kob à l'ELS">, latin1<"Poids du kob à l'ELU">));
    force_paragraph("Poids des terres amonts :", c.terres_amont,
                    pick(elu, latin1<"Poids du sol amont à l'ELS">, latin1<"Poids du sol amont à l'ELU">));
    force_paragraph("Poids de l'eau amont :", c.poids_eau_amont,
                    pick(elu, latin1<"Poids de l'eau amont à l'ELS">, latin1<"Poids de l'eau amont à l'ELU">));
    force_paragraph("Poids des terres aval :", c.terres_aval,
                    pick(elu, latin1<"Poids du sol aval à l'ELS">, latin1<"Poids du sol aval à l'ELU">));
    force_paragraph("Poids de l'eau aval :", c.poids_eau_aval,
                    pick(elu, latin1<"Poids de l'eau aval à l'ELS">, latin1<"Poids de l'eau aval à l'ELU">));
    if (ctx.sorties.cullman) earth_thrust_paragraphs(elu, ctx, c);
    if (ctx.sorties.eau) water_paragraphs(elu, ctx, c);
    if (ctx.sorties.chargements_exterieurs) load_paragraphs(elu, ctx, c);
}

std::string_view forces_case_title(int cas) {
    if (cas == cas_seisme_ascendant) return latin1<"RÉSULTATS EFFORTS DE STABILITÉ - SÉISME ASCENDANT">;
    if (cas == cas_seisme_descendant) return latin1<"RÉSULTATS EFFORTS DE STABILITÉ - SÉISME DESCENDANT">;
    return latin1<"RÉSULTATS EFFORTS DE STABILITÉ - CAS STATIQUE">;
}

std::string_view criteria_case_title(int cas) {
    if (cas == cas_seisme_ascendant) return latin1<"RÉSULTATS CRITÈRES DE STABILITÉ - SÉISME ASCENDANT">;
    if (cas == cas_seisme_descendant) return latin1<"RÉSULTATS CRITÈRES DE STABILITÉ - SÉISME DESCENDANT">;
    return latin1<"RÉSULTATS CRITÈRES DE STABILITÉ - CAS STATIQUE">;
}

// A level-3 heading and the criterion table of its array.
void criterion_paragraph(std::string_view heading, const std::vector<KOB_00_TYPE_CRITERE>& component,
                         std::string_view table_title, int kind) {
    UTL_02_ECRIRE_TITRE(tr(heading), 3);
    KOB_NDC_ECRIRE_TABLEAU_CRITERE(component, tr(table_title), kind);
}

// Under the Eurocode rules, which resistance the sliding rows hold: a
// seismic case under water, or an undrained soil, is judged undrained.
void sliding_resistance_line(int cas) {
    int regle = 0;
    KOB_AB_REGLEMENT_VERIFICATION(regle);
    if (regle != code_mot::EUROCODES) return;
    int ierr = 0;
    const stability::ec_sliding g = stability::ec_sliding_resistance(cas, ierr);
    if (ierr != 0) return;
    std::string_view quoi = latin1<"drainée">;
    if (g.strength == stability::sliding_strength::undrained_cu) quoi = latin1<"non drainée, cohésion non drainée cu">;
    if (g.strength == stability::sliding_strength::undrained_tau)
        quoi = latin1<"non drainée, résistance cyclique non drainée Tau_cy_u">;
    std::string ligne = tr(latin1<"Résistance au glissement :">) + " " + tr(quoi);
    if (!g.under_water_seismic) {
        UTL_02_ECRIRE_TEXTE(ligne);
        return;
    }
    UTL_02_ECRIRE_TEXTE(ligne + " (" + tr(latin1<"fondation sous la nappe en cas sismique">) + ")");
    // The design strength and its factor, as the admissible column applies them.
    char facteur[32];
    std::snprintf(facteur, sizeof facteur, "%g", g.strength_factor);
    const char* symbole = g.strength == stability::sliding_strength::undrained_tau ? "Tau_cy_u" : "cu";
    UTL_02_ECRIRE_TEXTE(tr(latin1<"Résistance de calcul :">) + " min(A'." + symbole + "/" + facteur + " ; 0.4 N)");
}

void write_criteria(int cas, const KOB_00_TYPE_RESU_CRITERE& resu) {
    SORTIES_NDC s;
    KOB_AB_PARAMETRE_AVANCE_NDC(s);
    auto [glissement, poinc_els, poinc_elu, renv_els, renv_elu, poinc_seisme] = KOB_00_OBJ_LIRE_CRITERES(resu);
    const bool seisme = is_seismic(cas);

    UTL_02_ECRIRE_TITRE(tr(criteria_case_title(cas)), 1);
    if (!seisme) {
        UTL_02_ECRIRE_TITRE(tr(latin1<"Critères de stabilité à l'État Limite de Service (ELS)">), 2);
        if (s.poinconnement)
            criterion_paragraph(latin1<"Vérification au poinçonnement :">, poinc_els, latin1<"Poinçonnement à l'ELS">,
                                critere_poinconnement);
        if (s.renversement)
            criterion_paragraph(latin1<"Vérification au soulèvement :">, renv_els, latin1<"Soulèvement à l'ELS">,
                                critere_renversement);
    }
    UTL_02_ECRIRE_TITRE(tr(latin1<"Critères de stabilité à l'État Limite Ultime (ELU)">), 2);
    if (s.poinconnement) {
        if (seisme) {
            criterion_paragraph(latin1<"Vérification au poinçonnement sismique (EN 1998-5 Annexe F):">, poinc_seisme,
                                latin1<"Poinçonnement à l'ELU sismique">, critere_fonction);
            UTL_02_ECRIRE_INCLUSION_OBJET_HTML("svg/Formule_Annexe_F_EN_1998_5.svg", std::array<int, 2>{800, 370});
            KOB_NDC_ECRIRE_TABLEAU_CRITERE_VALEURS(
                poinc_seisme, tr(latin1<"Valeurs significatives du critère de poinçonnement à l'ELU sismique">));
        } else {
            criterion_paragraph(latin1<"Vérification au poinçonnement :">, poinc_elu, latin1<"Poinçonnement à l'ELU">,
                                critere_poinconnement);
        }
    }
    if (s.renversement)
        criterion_paragraph(latin1<"Vérification au renversement :">, renv_elu, latin1<"Renversement à l'ELU">,
                            seisme ? critere_fonction : critere_renversement);
    if (s.glissement) {
        UTL_02_ECRIRE_TITRE(tr(latin1<"Vérification au glissement :">), 3);
        sliding_resistance_line(cas);
        KOB_NDC_ECRIRE_TABLEAU_CRITERE(glissement, tr(latin1<"Glissement à l'ELU">), critere_glissement);
    }
}

}  // namespace

std::string tr(std::string_view francais) { return std::string(rtrim(T_(francais))); }

std::string compose_line(std::string_view code, const std::vector<format_item>& items) {
    std::vector<std::string> lines;
    if (!format_record(code, items, lines) || lines.size() != 1) {
        console::write_line(" ERREUR PROGRAMMATION KOB_NDC : format invalide " + std::string(code));
        console::stop_program(1);
    }
    return std::string(rtrim(cut(lines.front(), longueur_ligne)));
}

poussee_permanente permanent_component() {
    poussee_permanente p;
    COM_POUS_POUSSE_C1_LIRE(p.h, p.v, p.m);
    return p;
}

void write_note(const note_spec& note, std::string_view nom_base, const chapter_writer& chapter, int& ierr) {
    etat.titre = tr(note.titre);
    UTL_02_INITIALISER({.unite_txt = note.unite_txt,
                        .unite_html = note.unite_html,
                        .type_logiciel = type_logiciel_kob,
                        .numerotation_titres = true,
                        .sommaire_dynamique = true,
                        .sommaire_profondeur = profondeur_sommaire,
                        .langue = etat.langue});
    UTL_02_ECRIRE_ENTETE(note.numero_module, {.titre = pad(etat.titre, longueur_titre_note),
                                              .sous_titre = pad(etat.sous_titre, longueur_titre_note)});
    chapter(ierr);
    // A number that is not finite ends the run naming the note and the
    // table; the note is deleted, as a drawing with one is.
    if (const auto table = UTL_02_NOMBRE_NON_FINI(); ierr == 0 && table) {
        const std::string lieu = ": " + etat.titre + (table->empty() ? "" : ", " + *table);
        KOB_00_ERR_ACTU_EDIT(err_nombre_incorrect, &ierr, std::nullopt, lieu);
        units::close(note.unite_txt, false);
        units::close(note.unite_html, false);
        return;
    }
    if (ierr != 0 && !note.finalise_on_error) return;
    UTL_02_FINALISER_HTML(std::string(nom_base));
    units::close(note.unite_txt);
    units::close(note.unite_html);
    // A note the disk could not take whole is gone: its line, not "done".
    if (report_file_not_written(&ierr) || ierr != 0) return;
    console::write_line(tr(note.console));
    console::write_line("");
}

}  // namespace ndc

void KOB_NDC_ECRIRE_INITIALISATION_GLB(int cas_calcul) { ndc::etat.unites = ndc::units_of_case(cas_calcul); }

const KOB_NDC_UNITES& KOB_NDC_ECRIRE_UNITES() { return ndc::etat.unites; }

void KOB_NDC_ECRIRE_RESET_ETAT() { ndc::etat = ndc::ndc_state{}; }

void KOB_NDC_EFFORTS(int cas_calcul, const KOB_00_TYPE_RESU_EFFORT& efforts_els,
                     const KOB_00_TYPE_RESU_EFFORT& efforts_elu, double theta, double delta, int& ierr) {
    using namespace kob::literals;
    ierr = 0;
    ndc::forces_context ctx{.cas = cas_calcul, .theta = theta, .delta = delta};
    KOB_AB_NBRE_CHARGEMENT_REMBLAI_AMONT(ctx.n_amont);
    KOB_AB_NBRE_CHARGEMENT_TETE_VOILE(ctx.n_tete);
    KOB_AB_PROGRAMME_SEUL(ctx.type_mur);
    KOB_AB_PARAMETRE_AVANCE_NDC(ctx.sorties);
    ctx.n_amont = std::max(ctx.n_amont, 0);
    ctx.n_tete = std::max(ctx.n_tete, 0);

    UTL_02_ECRIRE_TITRE(ndc::tr(ndc::forces_case_title(cas_calcul)), 1);
    if (ctx.type_mur == code_mot::KOB_TE)
        UTL_02_ECRIRE_INCLUSION_OBJET_HTML("svg/Kob_Te.svg", std::array<int, 2>{600, 250});
    else if (ctx.type_mur == code_mot::KOB_POIDS)
        UTL_02_ECRIRE_INCLUSION_OBJET_HTML("svg/Kob_Poids.svg", std::array<int, 2>{700, 250});
    try {
        if (!ndc::is_seismic(cas_calcul) && ctx.sorties.rdm_els) ndc::force_block(false, efforts_els, ctx);
        if (ctx.sorties.rdm_elu) ndc::force_block(true, efforts_elu, ctx);
    } catch (const std::bad_alloc&) {
        KOB_00_ERR_ACTUALISER(ndc::err_allocation, &ierr);
    }
}

void KOB_NDC_CRITERES(int cas_calcul, const KOB_00_TYPE_RESU_CRITERE& criteres, int& ierr) {
    ierr = 0;
    try {
        ndc::write_criteria(cas_calcul, criteres);
    } catch (const std::bad_alloc&) {
        KOB_00_ERR_ACTUALISER(ndc::err_allocation, &ierr);
    }
}

void KOB_NDC_EDITER(int cas_calcul, std::string_view nom_base, const KOB_00_TYPE_RESU_EFFORT& efforts_els,
                    const KOB_00_TYPE_RESU_EFFORT& efforts_elu, const KOB_00_TYPE_RESU_CRITERE& criteres,
                    const KOB_00_TYPE_RESU_SECTION& sections, double theta, double delta, int& ierr) {
    using namespace kob::literals;
    ierr = 0;
    const std::string tirets(76, '-');
    console::write_line(" " + tirets);
    console::write_line(" " + ndc::tr(std::string(23, ' ') + "Ecriture des notes de calcul :" + std::string(23, ' ')));
    console::write_line(" " + tirets);
    console::write_line(" ");

    ndc::etat.langue = glb_code_langue() == code_langue::english ? "en" : "fr";
    SORTIES_NDC s;
    KOB_AB_PARAMETRE_AVANCE_NDC(s);
    ndc::etat.sous_titre = ndc::tr("Logiciel KOB 3.10, VOSKARN");
    const KOB_NDC_UNITES& u = ndc::etat.unites;
    // A note left out keeps its files, closed and empty, for the merge.
    const auto close_empty = [](int txt, int html) {
        units::close(txt);
        units::close(html);
    };

    if (s.sollicitations) {
        ndc::write_note({2, latin1<"Résultat des efforts de stabilité">, u.efforts_txt, u.efforts_html,
                         "Note de calcul des efforts effectuee"},
                        nom_base,
                        [&](int& e) { KOB_NDC_EFFORTS(cas_calcul, efforts_els, efforts_elu, theta, delta, e); },
                        ierr);
        if (ierr != 0) return;
    } else {
        close_empty(u.efforts_txt, u.efforts_html);
    }
    if (s.glissement || s.renversement || s.poinconnement) {
        ndc::write_note({3, latin1<"Résultat des critères de stabilité">, u.criteres_txt, u.criteres_html,
                         "Note de calcul des criteres effectuee"},
                        nom_base, [&](int& e) { KOB_NDC_CRITERES(cas_calcul, criteres, e); }, ierr);
        if (ierr != 0) return;
    } else {
        close_empty(u.criteres_txt, u.criteres_html);
    }
    if (s.sections) {
        ndc::write_note({4, latin1<"Résultat des efforts internes des sections">, u.sections_txt, u.sections_html,
                         "Note de calcul des sections effectuee", true},
                        nom_base, [&](int& e) { KOB_NDC_SECTIONS(cas_calcul, sections, e); }, ierr);
        if (ierr != 0) return;
    } else {
        close_empty(u.sections_txt, u.sections_html);
    }
    // Only a T-wall has a steel note; a gravity wall's steel files go, so
    // that the general note has no steel entry.
    int type_mur = 0;
    KOB_AB_PROGRAMME_SEUL(type_mur);
    if (type_mur != code_mot::KOB_TE) {
        units::close(u.aciers_txt, false);
        units::close(u.aciers_html, false);
        return;
    }
    if (!s.sections) {
        close_empty(u.aciers_txt, u.aciers_html);
        return;
    }
    // The flag as the calculation of this case left it.
    const bool ferraillables = GLB_SECTIONS_FERRAILLABLES();
    ndc::write_note({5, ferraillables ? latin1<"Quantité d'acier des sections"> : "SECTIONS NON FERRAILLABLES",
                     u.aciers_txt, u.aciers_html, "Note de calcul des quantites d'acier effectuee"},
                    nom_base,
                    [&](int& e) {
                        if (ferraillables) KOB_NDC_ACIERS(cas_calcul, sections, e);
                        else KOB_NDC_ACIERS_NON_FERRAILLABLES(cas_calcul, sections, e);
                    },
                    ierr);
}

}  // namespace kob
