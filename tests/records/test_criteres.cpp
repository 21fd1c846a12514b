#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kob_00_obj_types.h"
#include "record_fixtures.h"
#include "text.h"

using namespace kob;
using test_support::titre;
using CRI = KOB_00_TYPE_CRITERE;

namespace {

// A criterion of combination `numero` with every field set; `tag` tells
// records of different arrays apart.
CRI critere(int numero, int tag = 0) {
    CRI c;
    const double base = numero * 100.0 + tag;
    KOB_00_OBJ_SET_CRITERE(c, {.OPT_CALCUL = base + 0.1,
                               .OPT_ADMIS = base + 0.2,
                               .OPT_VALIDE = numero % 2 == 1,
                               .OPT_TITRE = titre(numero),
                               .OPT_NUMERO = numero,
                               .OPT_TYPE = 2230 + tag,
                               .OPT_CAPACITE_PORTANTE = base + 0.3,
                               .OPT_F_BARRE = base + 0.4,
                               .OPT_N_BARRE = base + 0.5,
                               .OPT_V_BARRE = base + 0.6,
                               .OPT_M_BARRE = base + 0.7,
                               .OPT_GAUCHE = base + 0.8,
                               .OPT_DROITE = base + 0.9});
    return c;
}

// The same criterion without its Annex F values.
CRI without_annex_f(CRI c) {
    KOB_00_OBJ_SET_CRITERE(c, {.OPT_CAPACITE_PORTANTE = 0.0,
                               .OPT_F_BARRE = 0.0,
                               .OPT_N_BARRE = 0.0,
                               .OPT_V_BARRE = 0.0,
                               .OPT_M_BARRE = 0.0,
                               .OPT_GAUCHE = 0.0,
                               .OPT_DROITE = 0.0});
    return c;
}

std::vector<CRI> criteres(int n, int tag) {
    std::vector<CRI> v;
    for (int i = 1; i <= n; ++i) v.push_back(critere(i, tag));
    return v;
}

}  // namespace

TEST(CriterionRecord, EveryFieldThroughItsOwnArgument) {
    const CRI c = critere(3, 5);
    EXPECT_EQ(c.CALCUL, 305.1);
    EXPECT_EQ(c.ADMIS, 305.2);
    EXPECT_TRUE(c.VALIDE);
    EXPECT_EQ(c.TITRE, titre(3));
    EXPECT_EQ(c.NUMERO, 3);
    EXPECT_EQ(c.TYPE, 2235);
    EXPECT_EQ(c.CAPACITE_PORTANTE, 305.3);
    EXPECT_EQ(c.F_BARRE, 305.4);
    EXPECT_EQ(c.N_BARRE, 305.5);
    EXPECT_EQ(c.V_BARRE, 305.6);
    EXPECT_EQ(c.M_BARRE, 305.7);
    EXPECT_EQ(c.GAUCHE, 305.8);
    EXPECT_EQ(c.DROITE, 305.9);

    CRI out;
    std::string t;
    KOB_00_OBJ_GET_CRITERE(c, {.OPT_CALCUL = &out.CALCUL,
                               .OPT_ADMIS = &out.ADMIS,
                               .OPT_VALIDE = &out.VALIDE,
                               .OPT_TITRE = &t,
                               .OPT_NUMERO = &out.NUMERO,
                               .OPT_TYPE = &out.TYPE,
                               .OPT_CAPACITE_PORTANTE = &out.CAPACITE_PORTANTE,
                               .OPT_F_BARRE = &out.F_BARRE,
                               .OPT_N_BARRE = &out.N_BARRE,
                               .OPT_V_BARRE = &out.V_BARRE,
                               .OPT_M_BARRE = &out.M_BARRE,
                               .OPT_GAUCHE = &out.GAUCHE,
                               .OPT_DROITE = &out.DROITE});
    out.TITRE = t;
    EXPECT_EQ(out, c);

    // Only the title given: nothing else moves.
    CRI changed = c;
    KOB_00_OBJ_SET_CRITERE(changed, {.OPT_TITRE = pad("ELU Acc 1", 100)});
    CRI expected = c;
    expected.TITRE = pad("ELU Acc 1", 100);
    EXPECT_EQ(changed, expected);
    EXPECT_FALSE(CRI{}.VALIDE);
}

TEST(CriteriaContainer, ArraysGoToTheirComponentsInArgumentOrder) {
    const auto glissement = criteres(2, 1), poinc_els = criteres(3, 2), poinc_elu = criteres(2, 3),
               renv_els = criteres(3, 4), renv_elu = criteres(2, 5), seisme = criteres(2, 6);
    KOB_00_TYPE_RESU_CRITERE resu;
    KOB_00_OBJ_SET_RESU_CRITERE(resu, {.OPT_GLISSEMENT_ELU = glissement,
                                       .OPT_POINCONNEMENT_ELS = poinc_els,
                                       .OPT_POINCONNEMENT_ELU = poinc_elu,
                                       .OPT_RENVERSEMENT_ELS = renv_els,
                                       .OPT_RENVERSEMENT_ELU = renv_elu,
                                       .OPT_POINCONNEMENT_ELU_SEISME = seisme,
                                       .OPT_NB_COMB_ELS = 3,
                                       .OPT_NB_COMB_ELU = 2});
    EXPECT_EQ(resu.NB_COMB_ELS, 3);
    EXPECT_EQ(resu.NB_COMB_ELU, 2);
    EXPECT_EQ(resu.GLISSEMENT_ELU(1).TYPE, 2231);
    EXPECT_EQ(resu.POINCONNEMENT_ELS(3).TYPE, 2232);
    EXPECT_EQ(resu.POINCONNEMENT_ELU(1).TYPE, 2233);
    EXPECT_EQ(resu.POINCONNEMENT_ELU_SEISME(2), seisme[1]);  // fourth in the container, last as argument
    EXPECT_EQ(resu.RENVERSEMENT_ELS(1).TYPE, 2234);
    EXPECT_EQ(resu.RENVERSEMENT_ELU(2).TYPE, 2235);

    // Reading back: fields 1 to 6 everywhere, the Annex F values only from
    // the seismic bearing component.
    std::vector<CRI> g(2), pe(3), pu(2), re(3), ru(2), s(2);
    int nb_els = -1, nb_elu = -1;
    KOB_00_OBJ_GET_RESU_CRITERE(resu, {.OPT_GLISSEMENT_ELU = g,
                                       .OPT_POINCONNEMENT_ELS = pe,
                                       .OPT_POINCONNEMENT_ELU = pu,
                                       .OPT_RENVERSEMENT_ELS = re,
                                       .OPT_RENVERSEMENT_ELU = ru,
                                       .OPT_POINCONNEMENT_ELU_SEISME = s,
                                       .OPT_NB_COMB_ELS = &nb_els,
                                       .OPT_NB_COMB_ELU = &nb_elu});
    EXPECT_EQ(nb_els, 3);
    EXPECT_EQ(nb_elu, 2);
    const auto plain = [](std::vector<CRI> v) {
        for (auto& c : v) c = without_annex_f(c);
        return v;
    };
    EXPECT_EQ(g, plain(glissement));
    EXPECT_EQ(pe, plain(poinc_els));
    EXPECT_EQ(pu, plain(poinc_elu));
    EXPECT_EQ(re, plain(renv_els));
    EXPECT_EQ(ru, plain(renv_elu));
    EXPECT_EQ(s, seisme);
    EXPECT_EQ(resu.GLISSEMENT_ELU(1), without_annex_f(glissement[0]));  // not stored either
}

TEST(CriteriaContainer, ReplacementCountsAndDefaults) {
    KOB_00_TYPE_RESU_CRITERE resu;
    std::vector<CRI> out(3, critere(9));
    int nb_els = -1, nb_elu = -1;
    KOB_00_OBJ_GET_RESU_CRITERE(resu, {.OPT_RENVERSEMENT_ELS = out, .OPT_NB_COMB_ELS = &nb_els,
                                       .OPT_NB_COMB_ELU = &nb_elu});
    EXPECT_EQ(out, std::vector<CRI>(3));  // a default container gives default records
    EXPECT_EQ(nb_els, 0);
    EXPECT_EQ(nb_elu, 0);

    KOB_00_OBJ_SET_RESU_CRITERE(resu, {.OPT_GLISSEMENT_ELU = criteres(5, 0), .OPT_POINCONNEMENT_ELS = criteres(2, 0)});
    EXPECT_EQ(resu.NB_COMB_ELU, 0);  // arrays only: counts stay
    KOB_00_OBJ_SET_RESU_CRITERE(resu, {.OPT_NB_COMB_ELS = 4, .OPT_NB_COMB_ELU = 6});
    EXPECT_EQ(resu.GLISSEMENT_ELU.size(), 5u);  // counts only: arrays stay
    EXPECT_EQ(resu.NB_COMB_ELU, 6);

    // Five then two: exactly two; read into five, two records then defaults.
    KOB_00_OBJ_SET_RESU_CRITERE(resu, {.OPT_GLISSEMENT_ELU = criteres(2, 7)});
    std::vector<CRI> five(5, critere(9));
    KOB_00_OBJ_GET_RESU_CRITERE(resu, {.OPT_GLISSEMENT_ELU = five});
    EXPECT_EQ(five, (std::vector<CRI>{without_annex_f(critere(1, 7)), without_annex_f(critere(2, 7)), CRI{}, CRI{},
                                      CRI{}}));

    // An empty array stores an empty component.
    KOB_00_OBJ_SET_RESU_CRITERE(resu, {.OPT_POINCONNEMENT_ELS = std::vector<CRI>{}});
    std::vector<CRI> two(2, critere(9));
    KOB_00_OBJ_GET_RESU_CRITERE(resu, {.OPT_POINCONNEMENT_ELS = two});
    EXPECT_EQ(two, std::vector<CRI>(2));

    // A copy of the container shares nothing with it.
    const KOB_00_TYPE_RESU_CRITERE saved = resu;
    KOB_00_OBJ_SET_RESU_CRITERE(resu, {.OPT_GLISSEMENT_ELU = criteres(1, 3), .OPT_NB_COMB_ELU = 1});
    EXPECT_EQ(saved.GLISSEMENT_ELU.size(), 2u);
    EXPECT_EQ(saved.GLISSEMENT_ELU(2).TYPE, 2237);
    EXPECT_EQ(saved.NB_COMB_ELU, 6);

    // An output shorter than its component gets what fits.
    std::vector<CRI> guarded(3, critere(9));
    KOB_00_OBJ_GET_RESU_CRITERE(saved, {.OPT_GLISSEMENT_ELU = strided_span<CRI>(guarded.data(), 1)});
    EXPECT_EQ(guarded[0], without_annex_f(critere(1, 7)));
    EXPECT_EQ(guarded[1], critere(9));
}
