// Chapter writer of the sections note.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "keyword_codes.h"
#include "kob_00_err_erreurs.h"
#include "kob_ab_donnees.h"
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
    if (cas == cas_seisme_ascendant) return latin1<"RÉSULTATS EFFORTS INTERNES DANS LES SECTIONS - SÉISME ASCENDANT">;
    if (cas == cas_seisme_descendant) return latin1<"RÉSULTATS EFFORTS INTERNES DANS LES SECTIONS - SÉISME DESCENDANT">;
    return latin1<"RÉSULTATS EFFORTS INTERNES DANS LES SECTIONS - CAS STATIQUE">;
}

// Heading and table title of section rank I: the fixed sections by name,
// the others numbered.
struct section_texts {
    std::string heading;
    std::string title;
};
section_texts section_heading(bool elu, int type_mur, int i) {
    const bool te = type_mur == code_mot::KOB_TE;
    const auto named = [&](std::string_view heading, std::string_view els, std::string_view elu_title) {
        return section_texts{tr(heading), tr(pick(elu, els, elu_title))};
    };
    if (i == 1 && te)
        return named(latin1<"Section à la base du voile :">, latin1<"Effort interne à l'ELS à la base du voile">,
                     latin1<"Effort interne à l'ELU à la base du voile">);
    if (i == 1)
        return named(latin1<"Section à la base du kob :">, latin1<"Effort interne à l'ELS à la base du kob">,
                     latin1<"Effort interne à l'ELU à la base du kob">);
    if (i == 2 && te)
        return named(latin1<"Section à la base du patin :">, latin1<"Effort interne à l'ELS à la base du patin">,
                     latin1<"Effort interne à l'ELU à la base du patin">);
    if (i == 3 && te)
        return named(latin1<"Section à la base du talon :">, latin1<"Effort interne à l'ELS à la base du talon">,
                     latin1<"Effort interne à l'ELU à la base du talon">);
    return {numbered_section_heading(i),
            std::string(cut(compose_line("(A,1X," + integer_descriptor(i, 2) + ")", {tr(pick(elu, latin1<"Effort interne à l'ELS pour la section">,
                                                                  latin1<"Effort interne à l'ELU pour la section">)),
                                                       i}),
                            longueur_titre_tableau))};
}

// The title of combination rank J of the block, as the data's combinations
// give it.
std::string combination_title(bool elu, bool seisme, int j) {
    int numero = 0;
    int type = 0;
    std::string titre;
    if (!elu) KOB_AB_NUM_TITRE_COMB_ELS(j, numero, type, titre);
    else if (seisme) KOB_AB_NUM_TITRE_COMB_ELU_SISMIQUE(j, numero, type, titre);
    else KOB_AB_NUM_TITRE_COMB_ELU(j, numero, type, titre);
    return pad(titre, largeur_titre);
}

// One limit-state block: section by section, then combination by combination.
void section_block(bool elu, bool seisme, int type_mur, const section_copy& c) {
    UTL_02_ECRIRE_TITRE(tr(pick(elu, latin1<"Efforts internes à l'État Limite de Service (ELS)">,
                                latin1<"Efforts internes à l'État Limite Ultime (ELU)">)),
                        2);
    UTL_02_ECRIRE_TITRE(tr(latin1<"Résultat section par section">), 3);
    for (int i = 1; i <= c.nsections; ++i) {
        const section_texts t = section_heading(elu, type_mur, i);
        UTL_02_ECRIRE_TITRE(t.heading, 4);
        KOB_NDC_ECRIRE_TABLEAU_SECTION(c.section(i), t.title);
    }
    UTL_02_ECRIRE_TITRE(tr(latin1<"Résultat combinaison par combinaison">), 3);
    for (int j = 1; j <= c.ncomb; ++j) {
        const std::string rang = integer_descriptor(j, 2);
        UTL_02_ECRIRE_TITRE(compose_line("(A,1X," + rang + ",1X,A,1X,A)",
                                         {tr(pick(elu, "Combinaison ELS", "Combinaison ELU")), j, tr(":"),
                                          combination_title(elu, seisme, j)}),
                            4);
        const std::string title = compose_line(
            "(A,1X," + rang + ")",
            {tr(pick(elu, latin1<"Effort interne à l'ELS pour la combi">, latin1<"Effort interne à l'ELU pour la combi">)), j});
        KOB_NDC_ECRIRE_TABLEAU_SECTION_COMBI(c.combination(j), cut(title, longueur_titre_tableau));
    }
}

void write_sections(int cas, const KOB_00_TYPE_RESU_SECTION& resu) {
    int type_mur = 0;
    KOB_AB_PROGRAMME_SEUL(type_mur);
    int nsections = 0;
    int n_els = 0;
    int n_elu = 0;
    KOB_00_OBJ_GET_RESU_SECTION(resu, {.OPT_NB_SECTIONS = &nsections, .OPT_NB_COMB_ELS = &n_els,
                                       .OPT_NB_COMB_ELU = &n_elu});
    // A gravity wall whose only section is its base has nothing to show.
    if (type_mur == code_mot::KOB_POIDS && nsections <= 1) return;

    const section_copies c = copy_sections(resu);
    const bool seisme = is_seismic(cas);
    UTL_02_ECRIRE_TITRE(tr(case_title(cas)), 1);
    if (!seisme) section_block(false, seisme, type_mur, c.els);
    section_block(true, seisme, type_mur, c.elu);
}

}  // namespace

section_copies copy_sections(const KOB_00_TYPE_RESU_SECTION& resu) {
    int nsections = 0;
    int n_els = 0;
    int n_elu = 0;
    KOB_00_OBJ_GET_RESU_SECTION(resu, {.OPT_NB_SECTIONS = &nsections, .OPT_NB_COMB_ELS = &n_els,
                                       .OPT_NB_COMB_ELU = &n_elu});
    nsections = std::max(nsections, 0);
    section_copies c{{std::max(n_els, 0), nsections, {}}, {std::max(n_elu, 0), nsections, {}}};
    c.els.records.resize(static_cast<std::size_t>(c.els.ncomb) * static_cast<std::size_t>(nsections));
    c.elu.records.resize(static_cast<std::size_t>(c.elu.ncomb) * static_cast<std::size_t>(nsections));
    const auto view = [](section_copy& copy) {
        return record_matrix_view<KOB_00_TYPE_SECTION>(copy.records.data(), static_cast<std::size_t>(copy.ncomb),
                                                       static_cast<std::size_t>(copy.nsections));
    };
    KOB_00_OBJ_GET_RESU_SECTION(resu, {.OPT_SECTIONS_ELS = view(c.els), .OPT_SECTIONS_ELU = view(c.elu)});
    return c;
}

std::string numbered_section_heading(int rang) {
    return compose_line("(A,1X," + integer_descriptor(rang, 2) + ",1X,A)", {tr("Section"), rang, tr(":")});
}

}  // namespace ndc

void KOB_NDC_SECTIONS(int cas_calcul, const KOB_00_TYPE_RESU_SECTION& sections, int& ierr) {
    ierr = 0;
    try {
        ndc::write_sections(cas_calcul, sections);
    } catch (const std::bad_alloc&) {
        KOB_00_ERR_ACTUALISER(ndc::err_allocation, &ierr);
    }
}

}  // namespace kob
