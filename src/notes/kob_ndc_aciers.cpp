// Chapter writer of the steel note of a T-wall.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "keyword_codes.h"
#include "kob_00_err_erreurs.h"
#include "kob_ab_donnees.h"
#include "kob_cal_ferraillage.h"
#include "kob_ndc_ecrire.h"
#include "kob_ndc_interne.h"
#include "text.h"
#include "utl_02_ecriture_resu.h"

namespace kob {
namespace ndc {
namespace {

using namespace kob::literals;

constexpr std::size_t longueur_titre_tableau = 130;

std::string_view case_title(int cas) {
    if (cas == cas_seisme_ascendant) return latin1<"RÉSULTATS QUANTITÉ D'ACIER DANS LES SECTIONS - SÉISME ASCENDANT">;
    if (cas == cas_seisme_descendant) return latin1<"RÉSULTATS QUANTITÉ D'ACIER DANS LES SECTIONS - SÉISME DESCENDANT">;
    return latin1<"RÉSULTATS QUANTITÉ D'ACIER DANS LES SECTIONS - CAS STATIQUE">;
}

// Heading and design-force table title of section rank I.
struct section_texts {
    std::string heading;
    std::string title;
};
section_texts design_force_texts(int i) {
    switch (i) {
        case 1: return {tr(latin1<"Section à la base du voile :">), tr(latin1<"Efforts de calcul à la base du voile">)};
        case 2: return {tr(latin1<"Section à la base du patin :">), tr(latin1<"Efforts de calcul à la base du patin">)};
        case 3: return {tr(latin1<"Section à la base du talon :">), tr(latin1<"Efforts de calcul à la base du talon">)};
        default:
            return {numbered_section_heading(i),
                    std::string(cut(compose_line("(A,1X," + integer_descriptor(i, 2) + ")",
                                                 {tr(latin1<"Efforts de calcul pour la section ">), i}),
                                    longueur_titre_tableau))};
    }
}

// The forces of the notes are those of one wall block, its steel per metre:
// the block length, read from the records the stage designed with, beside
// the forces. Nothing without a record.
void write_block_length(const section_copies& c, bool steel_per_metre) {
    const section_copy& s = c.els.ncomb > 0 ? c.els : c.elu;
    if (s.ncomb == 0 || s.nsections == 0) return;
    double plot = 0.0;
    KOB_00_OBJ_GET_SECTION(s.records.front(), {.OPT_LARGEUR_SECTION = &plot});
    UTL_02_ECRIRE_TEXTE(compose_line("(A,1X," + fixed_descriptor(plot, 4, 2) + ")",
                                     {tr("Efforts de calcul pour un plot de longueur (m) :"), plot}));
    if (steel_per_metre) UTL_02_ECRIRE_TEXTE(tr(latin1<"Les aciers sont donnés par mètre de largeur.">));
}

// Under the design forces where bending alone dropped a compression: the
// steel was designed without it and checked at both normal forces, the
// concrete at the real one. Where the SLS stresses are printed (STRESSES),
// each steel line shows the larger of its two stresses, so a compressed
// line shows the real N's; the concrete shows the real N's alone.
void write_dropped_compression_note(const section_copies& c, bool stresses) {
    if (!compression_dropped(c.els.all(), c.elu.all())) return;
    UTL_02_ECRIRE_NOTE(
        tr(latin1<"Flexion simple : aciers dimensionnés sans la compression, vérifiés avec et sans elle ; béton vérifié avec elle.">));
    if (stresses) {
        UTL_02_ECRIRE_NOTE(tr(
            latin1<"Contrainte ELS de chaque acier : la plus forte, avec et sans la compression ; du béton : avec elle.">));
    }
}

// The service stress caps the check applied, in MPa as the stress table:
// the concrete's 0.6 fck and 0.45 fck, the steel's characteristic cap and
// the frequent one of the crack width.
void write_sls_caps() {
    double fck = 0, poids = 0, fyk = 0, phi = 0, c = 0, fatigue = 0, fissure = 0;
    KOB_AB_BETON(fck, poids);
    KOB_AB_ACIER_PASSIF(fyk, phi, c, fatigue, fissure);
    int points = 0, unite = 0;
    double largeur = 0, abscisse = 0, eau = 0, peau = 0;
    bool comprimes = false, composee = false, forfaitaire = false;
    KOB_AB_PARAMETRE_AVANCE_CALCUL(points, largeur, abscisse, eau, peau, comprimes, composee, forfaitaire);
    KOB_AB_SYSTEME_UNITE(unite);
    const double mpa = unite == code_mot::METRE_T ? 0.01 : 1.0;
    const double acier = limite_acier_caracteristique(mpa * fyk, mpa * fatigue, 300.0, forfaitaire);
    UTL_02_ECRIRE_NOTE(compose_line("(A,1X,F6.2,1X,A,1X,F6.2,1X,A)",
                                    {tr(latin1<"Limites appliquées (MPa) : béton ELS Cara">), 0.6 * mpa * fck,
                                     tr("ELS Q-Perm"), 0.45 * mpa * fck, ";"}));
    UTL_02_ECRIRE_NOTE(compose_line("(A,1X,F6.2,1X,A,1X,F6.2)",
                                    {tr("acier ELS Cara"), acier, tr("ELS Freq"), 1000.0 * fissure}));
}

void write_steel(int cas, const KOB_00_TYPE_RESU_SECTION& resu) {
    const section_copies c = copy_sections(resu);
    const bool seisme = is_seismic(cas);
    // A seismic case has no SLS combination: its ULS records stand for it.
    const section_copy& shown = seisme ? c.elu : c.els;
    // Without a combination every section shows zeros.
    const std::vector<KOB_00_TYPE_SECTION> zeros(shown.ncomb == 0 ? static_cast<std::size_t>(shown.nsections) : 0);
    const strided_span<const KOB_00_TYPE_SECTION> first =
        shown.ncomb == 0 ? strided_span<const KOB_00_TYPE_SECTION>(zeros) : shown.combination(1);

    UTL_02_ECRIRE_TITRE(tr(case_title(cas)), 1);
    UTL_02_ECRIRE_TITRE(tr(latin1<"Sections Aciers Dimensionnées">), 2);
    KOB_NDC_ECRIRE_TABLEAU_AS(shown.all(), tr(latin1<"Quantité d'acier par section (barres/ml largeur)">),
                              {c.els.all(), c.elu.all()});
    UTL_02_ECRIRE_NOTE(tr("NB: As min Espacement (voir ci dessous) peut influencer fortement le dimensionnement"));
    UTL_02_ECRIRE_NOTE(
        tr("si necessaire, modifier diametre HA ou re-calculer ouvertures fissures en ignorant ce critere"));
    UTL_02_ECRIRE_TITRE(tr(latin1<"Détails des sections règlementaires">), 2);
    KOB_NDC_ECRIRE_TABLEAU_AS_REGLEMENTAIRE(first, tr(latin1<"Quantités d'acier minimales (cm²/ml largeur)">));
    if (!seisme) {
        UTL_02_ECRIRE_TITRE(tr("Contraintes maximales aux ELS dans les sections"), 2);
        KOB_NDC_ECRIRE_TABLEAU_SIGMA_ELS(c.els.all(), tr("Contraintes maximales aux ELS (MPa)"));
        if (c.els.ncomb > 0) write_sls_caps();
    }
    UTL_02_ECRIRE_TITRE(tr(latin1<"Détail des efforts de calcul">), 2);
    write_block_length(c, true);
    for (int i = 1; i <= shown.nsections; ++i) {
        const section_texts t = design_force_texts(i);
        UTL_02_ECRIRE_TITRE(t.heading, 3);
        KOB_NDC_ECRIRE_TABLEAU_EFFORT_CALCUL_DETAIL(c.els.section(i), c.elu.section(i), t.title);
    }
    write_dropped_compression_note(c, !seisme);
}

// Each section that cannot be reinforced, with the combination it carries
// least of, and the reasons the stage gave, each once.
void write_unreinforceable(const KOB_00_TYPE_RESU_SECTION& resu) {
    const section_copies c = copy_sections(resu);
    UTL_02_ECRIRE_TITRE(tr("SECTIONS NON FERRAILLABLES"), 1);
    write_block_length(c, false);
    bool marquee = false;
    std::vector<std::string> raisons;
    for (int i = 1; i <= std::max(c.els.nsections, c.elu.nsections); ++i) {
        const KOB_00_TYPE_SECTION* record = unreinforceable_record(c.els.all(), c.elu.all(), i);
        if (record == nullptr) continue;
        marquee = true;
        std::string commentaire;
        KOB_00_OBJ_GET_SECTION(*record, {.OPT_COMMENTAIRE = &commentaire});
        const std::string raison(rtrim(commentaire));
        if (!raison.empty() && std::find(raisons.begin(), raisons.end(), raison) == raisons.end())
            raisons.push_back(raison);
    }
    if (!marquee) return;
    KOB_NDC_ECRIRE_TABLEAU_NON_FERRAILLABLES(c.els.all(), c.elu.all(),
                                             tr(latin1<"Sections non ferraillables et combinaison déterminante">));
    for (const std::string& raison : raisons) UTL_02_ECRIRE_TEXTE(compose_line("(A,1X,A)", {tr("Motif :"), raison}));
    write_dropped_compression_note(c, false);
}

}  // namespace
}  // namespace ndc

void KOB_NDC_ACIERS(int cas_calcul, const KOB_00_TYPE_RESU_SECTION& sections, int& ierr) {
    ierr = 0;
    try {
        ndc::write_steel(cas_calcul, sections);
    } catch (const std::bad_alloc&) {
        KOB_00_ERR_ACTUALISER(ndc::err_allocation, &ierr);
    }
}

void KOB_NDC_ACIERS_NON_FERRAILLABLES(int cas_calcul, const KOB_00_TYPE_RESU_SECTION& sections, int& ierr) {
    ierr = 0;
    try {
        ndc::write_unreinforceable(sections);
        // The sections that were designed, as on any other wall; those that
        // could not be show no steel and give their reason as comment.
        ndc::write_steel(cas_calcul, sections);
    } catch (const std::bad_alloc&) {
        KOB_00_ERR_ACTUALISER(ndc::err_allocation, &ierr);
    }
}

}  // namespace kob
