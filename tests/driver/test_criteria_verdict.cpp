// The end-of-case verdict: which criteria count, which is the worst, and the
// lines that tell it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "criteria_verdict.h"
#include "keyword_codes.h"
#include "kob_00_t_traduction.h"
#include "text.h"

using namespace kob;
using namespace kob::literals;

namespace {

KOB_00_TYPE_CRITERE row(double calcul, double admis, bool valide, int numero = 1) {
    KOB_00_TYPE_CRITERE c;
    KOB_00_OBJ_SET_CRITERE(c, {.OPT_CALCUL = calcul,
                               .OPT_ADMIS = admis,
                               .OPT_VALIDE = valide,
                               .OPT_TITRE = "ELU " + std::to_string(numero),
                               .OPT_NUMERO = numero});
    return c;
}

// Two SLS and two ULS combinations, every criterion passing.
struct records {
    std::vector<KOB_00_TYPE_CRITERE> poinc_els{row(100, 300, true), row(120, 300, true)};
    std::vector<KOB_00_TYPE_CRITERE> renv_els{row(2.0, 1.5, true), row(2.0, 1.5, true)};
    std::vector<KOB_00_TYPE_CRITERE> poinc_elu{row(150, 300, true), row(160, 300, true)};
    std::vector<KOB_00_TYPE_CRITERE> renv_elu{row(2.0, 1.5, true), row(2.0, 1.5, true)};
    std::vector<KOB_00_TYPE_CRITERE> glissement{row(50, 80, true), row(60, 80, true)};
    // Stays at the default record, read INSTABLE, in a static case.
    std::vector<KOB_00_TYPE_CRITERE> seisme{KOB_00_TYPE_CRITERE{}, KOB_00_TYPE_CRITERE{}};

    KOB_00_TYPE_RESU_CRITERE packed() const {
        KOB_00_TYPE_RESU_CRITERE r;
        KOB_00_OBJ_SET_RESU_CRITERE(r, {.OPT_GLISSEMENT_ELU = glissement,
                                        .OPT_POINCONNEMENT_ELS = poinc_els,
                                        .OPT_POINCONNEMENT_ELU = poinc_elu,
                                        .OPT_RENVERSEMENT_ELS = renv_els,
                                        .OPT_RENVERSEMENT_ELU = renv_elu,
                                        .OPT_POINCONNEMENT_ELU_SEISME = seisme,
                                        .OPT_NB_COMB_ELS = 2,
                                        .OPT_NB_COMB_ELU = 2});
        return r;
    }
};

}  // namespace

TEST(CriteriaVerdict, PassingCaseHasNoLine) {
    const records r;
    const auto v = verdict_of_case(1, r.packed(), true, code_mot::METRE_KN);
    EXPECT_EQ(v.instables, 0);
    EXPECT_EQ(v.total, 10);  // the default seismic records of a static case are not read
    EXPECT_TRUE(verdict_lines(1, v).empty());
}

TEST(CriteriaVerdict, WorstIsTheLargestExceedance) {
    // Bearing 1.5 times its admissible value, sliding 1.25 times, and the
    // French compressed width at half its minimum: the width is the worst.
    records r;
    r.poinc_elu[1] = row(450, 300, false, 2);
    r.glissement[0] = row(100, 80, false, 1);
    r.renv_elu[1] = row(0.75, 1.5, false, 2);
    auto v = verdict_of_case(1, r.packed(), true, code_mot::METRE_KN);
    EXPECT_EQ(v.instables, 3);
    EXPECT_EQ(v.pire.title, latin1<"Renversement à l'ELU">);
    EXPECT_EQ(v.pire.numero, 2);
    EXPECT_EQ(v.pire.unite, "m");

    // Under Eurocode the same width would be an eccentricity within its
    // bound; the bearing is then the worst, in kN (a force) or t.
    r.renv_elu[1] = row(0.75, 1.5, true, 2);
    v = verdict_of_case(1, r.packed(), false, code_mot::METRE_T);
    EXPECT_EQ(v.instables, 2);
    EXPECT_EQ(v.pire.title, latin1<"Poinçonnement à l'ELU">);
    EXPECT_DOUBLE_EQ(v.pire.calcul, 450);
    EXPECT_DOUBLE_EQ(v.pire.admis, 300);
    EXPECT_EQ(v.pire.unite, "t");

    // An admissible value of zero that is exceeded is the worst of all.
    r.poinc_els[0] = row(5, 0, false, 1);
    v = verdict_of_case(1, r.packed(), false, code_mot::METRE_KN);
    EXPECT_EQ(v.pire.title, latin1<"Poinçonnement à l'ELS">);
}

TEST(CriteriaVerdict, SeismicCaseReadsItsOwnCriteria) {
    records r;
    r.seisme = {row(0.8, 1.0, true, 1), row(1.2, 1.0, false, 2)};
    r.poinc_elu[0] = row(450, 300, false, 1);  // not shown in a seismic case
    const auto v = verdict_of_case(2, r.packed(), false, code_mot::METRE_KN);
    EXPECT_EQ(v.total, 6);
    EXPECT_EQ(v.instables, 1);
    EXPECT_EQ(v.pire.title, latin1<"Poinçonnement à l'ELU sismique">);
    EXPECT_EQ(v.pire.unite, "");
    EXPECT_EQ(v.pire.decimales, 6);  // as the note prints values below 10
    set_glb_code_langue(code_langue::french);
    const auto lines = verdict_lines(2, v);
    reset_glb_code_langue();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], latin1<" Séisme ascendant, critères INSTABLES : 1 / 6">);
    EXPECT_EQ(lines[1],
              latin1<" Critère le plus défavorable : Poinçonnement à l'ELU sismique, combinaison n° 2 (ELU 2) : "
              "valeur calculée 1.200000, valeur admissible 1.000000">);
    EXPECT_EQ(lines[2], latin1<" Poinçonnement à l'ELU sismique : 1 / 2, pire n° 2 : 1.200000 > 1.000000">);
}

// One line per failing table, in the note's order, each with its own worst
// row, its own decimals and unit, and the sign of its check.
TEST(CriteriaVerdict, OneLinePerFailingTable) {
    records r;
    r.poinc_elu[0] = row(320, 300, false, 1);
    r.poinc_elu[1] = row(330, 300, false, 2);  // the worst bearing row
    r.renv_elu[1] = row(0.75, 1.5, false, 2);  // French compressed width below its minimum
    r.glissement = {row(9.5, 8.0, false, 1), row(9.9, 8.0, false, 2)};
    const auto v = verdict_of_case(1, r.packed(), true, code_mot::METRE_T);
    ASSERT_EQ(v.familles.size(), 5u);
    EXPECT_EQ(v.familles[2].instables, 2);
    EXPECT_EQ(v.familles[2].numero, 2);
    set_glb_code_langue(code_langue::french);
    const auto lines = verdict_lines(1, v);
    const std::string general = general_note_line(1, v);
    reset_glb_code_langue();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], latin1<" Cas statique, critères INSTABLES : 5 / 10">);
    EXPECT_EQ(lines[2], latin1<" Poinçonnement à l'ELU : 2 / 2, pire n° 2 : 330.00 > 300.00 t/m2">);
    EXPECT_EQ(lines[3], latin1<" Renversement à l'ELU : 1 / 2, pire n° 2 : 0.750000 < 1.500000 m">);
    EXPECT_EQ(lines[4], latin1<" Glissement à l'ELU : 2 / 2, pire n° 2 : 9.900000 > 8.000000 t">);
    EXPECT_EQ(general, lines[0].substr(1) + ". " + lines[1].substr(1));
}

TEST(CriteriaVerdict, GeneralNoteLineOfAStableCase) {
    const records r;
    const auto v = verdict_of_case(1, r.packed(), false, code_mot::METRE_KN);
    set_glb_code_langue(code_langue::french);
    EXPECT_EQ(general_note_line(1, v), latin1<"Cas statique, tous les critères sont stables : 10">);
    set_glb_code_langue(code_langue::english);
    EXPECT_EQ(general_note_line(1, v), "Static case, all criteria are stable : 10");
    reset_glb_code_langue();
}

TEST(CriteriaVerdict, EnglishLines) {
    records r;
    r.glissement[1] = row(100, 80, false, 2);
    const auto v = verdict_of_case(1, r.packed(), false, code_mot::METRE_KN);
    set_glb_code_langue(code_langue::english);
    const auto lines = verdict_lines(1, v);
    reset_glb_code_langue();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], " Static case, UNSTABLE criteria : 1 / 10");
    EXPECT_EQ(lines[1],
              " Worst criterion : ULS sliding, combination No. 2 (ELU 2) : computed value 100.00 kN, admissible "
              "value 80.00 kN");
    EXPECT_EQ(lines[2], " ULS sliding : 1 / 2, worst No. 2 : 100.00 > 80.00 kN");
}

// A worst row whose two values print alike at the table's decimals is told
// at the decimals that tell them apart, in the log's line and the general
// note's; a row that prints apart keeps the table's decimals.
TEST(CriteriaVerdict, WorstRowPrintsItsValuesApart) {
    const struct {
        double calcul, admis;
        std::string_view family_line;
        std::string_view worst_values;
    } cases[] = {
        {99.514, 99.506, latin1<" Glissement à l'ELU : 1 / 2, pire n° 2 : 99.514 > 99.506 kN">,
         latin1<"valeur calculée 99.514 kN, valeur admissible 99.506 kN">},
        {99.5104, 99.5096, latin1<" Glissement à l'ELU : 1 / 2, pire n° 2 : 99.5104 > 99.5096 kN">,
         latin1<"valeur calculée 99.5104 kN, valeur admissible 99.5096 kN">},
        {99.56, 99.51, latin1<" Glissement à l'ELU : 1 / 2, pire n° 2 : 99.56 > 99.51 kN">,
         latin1<"valeur calculée 99.56 kN, valeur admissible 99.51 kN">},
    };
    for (const auto& c : cases) {
        records r;
        r.glissement[1] = row(c.calcul, c.admis, false, 2);
        const auto v = verdict_of_case(1, r.packed(), false, code_mot::METRE_KN);
        set_glb_code_langue(code_langue::french);
        const auto lines = verdict_lines(1, v);
        const std::string general = general_note_line(1, v);
        reset_glb_code_langue();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[2], c.family_line);
        EXPECT_NE(lines[1].find(c.worst_values), std::string::npos) << lines[1];
        EXPECT_NE(general.find(c.worst_values), std::string::npos) << general;
    }
}
