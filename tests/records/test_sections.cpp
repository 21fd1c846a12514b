#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "kob_00_obj_types.h"
#include "record_fixtures.h"
#include "text.h"

using namespace kob;
using namespace kob::literals;
using test_support::titre;
using SEC = KOB_00_TYPE_SECTION;

namespace {

// Record of combination `comb` at section `section`: the internal forces tell
// the section, the title, number and type the combination.
SEC section_record(int comb, int section) {
    SEC s;
    const double at = section;
    KOB_00_OBJ_SET_SECTION(s, {.OPT_EFFORT_M = at + 0.01,
                               .OPT_EFFORT_N = at + 0.02,
                               .OPT_EFFORT_T = at + 0.03,
                               .OPT_EFFORT_CALCUL_N = at + 0.04,
                               .OPT_EFFORT_CALCUL_M = at + 0.05,
                               .OPT_COTE_SECTION = at + 0.06,
                               .OPT_EPAISSEUR_SECTION = at + 0.07,
                               .OPT_LARGEUR_SECTION = at + 0.08,
                               .OPT_TITRE = titre(comb),
                               .OPT_NUMERO = comb,
                               .OPT_TYPE = 2200});
    return s;
}

std::vector<SEC> section_array(int combs, int sections) {
    std::vector<SEC> v;
    for (int c = 1; c <= combs; ++c)
        for (int s = 1; s <= sections; ++s) v.push_back(section_record(c, s));
    return v;
}

}  // namespace

TEST(SectionRecord, FieldsSetInTwoStepsAndReadBack) {
    SEC s = section_record(2, 4);
    // The reinforcement design's values, as a second call.
    KOB_00_OBJ_SET_SECTION(s, {.OPT_NB_HA_AMONT_SUP = 9.0,
                               .OPT_NB_HA_AVAL_INF = 10.0,
                               .OPT_AS_AMONT_SUP = 11.0,
                               .OPT_AS_AVAL_INF = 12.0,
                               .OPT_AS_CALCUL_AMONT_SUP = 13.0,
                               .OPT_AS_CALCUL_AVAL_INF = 14.0,
                               .OPT_AS_MIN_ESPACEMENT = 16.0,
                               .OPT_AS_MIN_PLANCHER = 17.0,
                               .OPT_AS_MIN_PEAU = 18.0,
                               .OPT_SIGMA_BETON_AVAL_SUP = 19.0,
                               .OPT_SIGMA_BETON_AMONT_INF = 20.0,
                               .OPT_SIGMA_ACIER_AVAL_SUP = 21.0,
                               .OPT_SIGMA_ACIER_AMONT_INF = 22.0,
                               .OPT_COMMENTAIRE = latin1<"Section trop ferraillée. REVOIR la géométrie de la semelle.">});
    const double expected[] = {4.01, 4.02, 4.03, 4.04, 4.05, 4.06, 4.07, 4.08, 9.0,  10.0, 11.0,
                               12.0, 13.0, 14.0, 0.0,  16.0, 17.0, 18.0, 19.0, 20.0, 21.0, 22.0};
    double got[22];
    std::fill(std::begin(got), std::end(got), -1.0);
    std::string t, commentaire(largeur_commentaire + 20, '#');
    int numero = 0, type = 0;
    KOB_00_OBJ_GET_SECTION(s, {.OPT_EFFORT_M = &got[0],
                               .OPT_EFFORT_N = &got[1],
                               .OPT_EFFORT_T = &got[2],
                               .OPT_EFFORT_CALCUL_N = &got[3],
                               .OPT_EFFORT_CALCUL_M = &got[4],
                               .OPT_COTE_SECTION = &got[5],
                               .OPT_EPAISSEUR_SECTION = &got[6],
                               .OPT_LARGEUR_SECTION = &got[7],
                               .OPT_NB_HA_AMONT_SUP = &got[8],
                               .OPT_NB_HA_AVAL_INF = &got[9],
                               .OPT_AS_AMONT_SUP = &got[10],
                               .OPT_AS_AVAL_INF = &got[11],
                               .OPT_AS_CALCUL_AMONT_SUP = &got[12],
                               .OPT_AS_CALCUL_AVAL_INF = &got[13],
                               .OPT_RESERVE = &got[14],
                               .OPT_AS_MIN_ESPACEMENT = &got[15],
                               .OPT_AS_MIN_PLANCHER = &got[16],
                               .OPT_AS_MIN_PEAU = &got[17],
                               .OPT_SIGMA_BETON_AVAL_SUP = &got[18],
                               .OPT_SIGMA_BETON_AMONT_INF = &got[19],
                               .OPT_SIGMA_ACIER_AVAL_SUP = &got[20],
                               .OPT_SIGMA_ACIER_AMONT_INF = &got[21],
                               .OPT_TITRE = &t,
                               .OPT_COMMENTAIRE = &commentaire,
                               .OPT_NUMERO = &numero,
                               .OPT_TYPE = &type});
    for (int k = 0; k < 22; ++k) EXPECT_EQ(got[k], expected[k]) << "field " << k + 1;
    EXPECT_EQ(t, titre(2));
    EXPECT_EQ(rtrim(commentaire.substr(0, largeur_commentaire)),
              latin1<"Section trop ferraillée. REVOIR la géométrie de la semelle.">);
    EXPECT_EQ(commentaire.substr(largeur_commentaire), std::string(20, '#'));
    EXPECT_EQ(numero, 2);
    EXPECT_EQ(type, 2200);
    // The direct fields agree with what the get gave.
    EXPECT_EQ(s.SIGMA_ACIER_AMONT_INF, 22.0);
    EXPECT_EQ(s.EFFORT_M, 4.01);

    // Only the remark given: nothing else moves.
    SEC remark = s;
    KOB_00_OBJ_SET_SECTION(remark, {.OPT_COMMENTAIRE = std::string(largeur_commentaire, ' ')});
    SEC expected_record = s;
    expected_record.COMMENTAIRE = std::string(largeur_commentaire, ' ');
    EXPECT_EQ(remark, expected_record);
}

TEST(SectionContainer, RecordsKeepCombinationThenSection) {
    const auto els = section_array(2, 3);
    KOB_00_TYPE_RESU_SECTION resu;
    KOB_00_OBJ_SET_RESU_SECTION(resu, {.OPT_SECTIONS_ELS = record_matrix_view<const SEC>(els.data(), 2, 3),
                                       .OPT_NB_SECTIONS = 3,
                                       .OPT_NB_COMB_ELS = 2,
                                       .OPT_NB_COMB_ELU = 0});
    ASSERT_EQ(resu.SECTIONS_ELS.rows(), 2u);
    ASSERT_EQ(resu.SECTIONS_ELS.columns(), 3u);
    const SEC& r = resu.SECTIONS_ELS(2, 3);
    EXPECT_EQ(r.TITRE, titre(2));
    EXPECT_EQ(r.NUMERO, 2);
    EXPECT_EQ(r.TYPE, 2200);
    EXPECT_EQ(r.COTE_SECTION, 3.06);

    // Counts first, then arrays sized from them, as the notes read.
    int nb_sections = -1, nb_els = -1, nb_elu = -1;
    KOB_00_OBJ_GET_RESU_SECTION(resu, {.OPT_NB_SECTIONS = &nb_sections, .OPT_NB_COMB_ELS = &nb_els,
                                       .OPT_NB_COMB_ELU = &nb_elu});
    EXPECT_EQ(nb_sections, 3);
    EXPECT_EQ(nb_els, 2);
    EXPECT_EQ(nb_elu, 0);
    std::vector<SEC> out(6, section_record(9, 9));
    KOB_00_OBJ_GET_RESU_SECTION(resu, {.OPT_SECTIONS_ELS = record_matrix_view<SEC>(out.data(), 2, 3)});
    EXPECT_EQ(out, els);

    // RESERVE and the remark travel with the record.
    SEC odd = els[0];
    KOB_00_OBJ_SET_SECTION(odd, {.OPT_RESERVE = 1.5, .OPT_COMMENTAIRE = "Aciers amont"});
    KOB_00_OBJ_SET_RESU_SECTION(resu, {.OPT_SECTIONS_ELU = record_matrix_view<const SEC>(&odd, 1, 1)});
    SEC back;
    KOB_00_OBJ_GET_RESU_SECTION(resu, {.OPT_SECTIONS_ELU = record_matrix_view<SEC>(&back, 1, 1)});
    EXPECT_EQ(back, odd);
    EXPECT_EQ(resu.SECTIONS_ELS(2, 3), els[5]);  // ELU alone leaves ELS
}

TEST(SectionContainer, ReplacementCountsAndDefaults) {
    KOB_00_TYPE_RESU_SECTION resu;
    std::vector<SEC> out(6, section_record(9, 9));
    int counts[3] = {-1, -1, -1};
    KOB_00_OBJ_GET_RESU_SECTION(resu, {.OPT_SECTIONS_ELS = record_matrix_view<SEC>(out.data(), 2, 3),
                                       .OPT_NB_SECTIONS = &counts[0],
                                       .OPT_NB_COMB_ELS = &counts[1],
                                       .OPT_NB_COMB_ELU = &counts[2]});
    EXPECT_EQ(out, std::vector<SEC>(6));
    EXPECT_EQ(counts[0] | counts[1] | counts[2], 0);

    // Seismic case: 0 x 4 SLS records, stored and empty.
    const auto elu = section_array(3, 2);
    KOB_00_OBJ_SET_RESU_SECTION(resu, {.OPT_SECTIONS_ELS = record_matrix_view<const SEC>(nullptr, 0, 4),
                                       .OPT_SECTIONS_ELU = record_matrix_view<const SEC>(elu.data(), 3, 2)});
    EXPECT_EQ(resu.SECTIONS_ELS.rows(), 0u);
    EXPECT_EQ(resu.SECTIONS_ELS.columns(), 4u);
    out.assign(4, section_record(9, 9));
    KOB_00_OBJ_GET_RESU_SECTION(resu, {.OPT_SECTIONS_ELS = record_matrix_view<SEC>(out.data(), 1, 4)});
    EXPECT_EQ(out, std::vector<SEC>(4));

    // Counts that disagree with the arrays are stored as given; counts only
    // leave the arrays.
    KOB_00_OBJ_SET_RESU_SECTION(resu, {.OPT_NB_SECTIONS = 7, .OPT_NB_COMB_ELS = 5, .OPT_NB_COMB_ELU = 1});
    EXPECT_EQ(resu.NB_SECTIONS, 7);
    EXPECT_EQ(resu.NB_COMB_ELS, 5);
    EXPECT_EQ(resu.NB_COMB_ELU, 1);
    EXPECT_EQ(resu.SECTIONS_ELU.rows(), 3u);

    // 3 x 2 then 1 x 5: exactly 1 x 5 remain.
    const auto wider = section_array(1, 5);
    KOB_00_OBJ_SET_RESU_SECTION(resu, {.OPT_SECTIONS_ELU = record_matrix_view<const SEC>(wider.data(), 1, 5)});
    EXPECT_EQ(resu.SECTIONS_ELU.rows(), 1u);
    EXPECT_EQ(resu.SECTIONS_ELU.columns(), 5u);
    EXPECT_EQ(resu.NB_COMB_ELU, 1);  // arrays only: counts stay
    out.assign(6, section_record(9, 9));
    KOB_00_OBJ_GET_RESU_SECTION(resu, {.OPT_SECTIONS_ELU = record_matrix_view<SEC>(out.data(), 3, 2)});
    EXPECT_EQ(out, (std::vector<SEC>{section_record(1, 1), section_record(1, 2), SEC{}, SEC{}, SEC{}, SEC{}}));
}

TEST(SectionContainer, OutputsOfOtherShapes) {
    const auto els = section_array(2, 3);
    KOB_00_TYPE_RESU_SECTION resu;
    KOB_00_OBJ_SET_RESU_SECTION(resu, {.OPT_SECTIONS_ELS = record_matrix_view<const SEC>(els.data(), 2, 3)});

    // 2 x 3 into 4 x 5: six records in place, defaults elsewhere.
    std::vector<SEC> wide(20, section_record(9, 9));
    KOB_00_OBJ_GET_RESU_SECTION(resu, {.OPT_SECTIONS_ELS = record_matrix_view<SEC>(wide.data(), 4, 5)});
    for (int c = 1; c <= 4; ++c)
        for (int s = 1; s <= 5; ++s)
            EXPECT_EQ(wide[(c - 1) * 5 + (s - 1)], c <= 2 && s <= 3 ? section_record(c, s) : SEC{}) << c << "," << s;

    // Into a column-major 2 x 3 array: element (c, s) at c - 1 + 2 (s - 1).
    std::vector<SEC> column_major(6);
    KOB_00_OBJ_GET_RESU_SECTION(resu, {.OPT_SECTIONS_ELS = record_matrix_view<SEC>(column_major.data(), 2, 3, 1, 2)});
    EXPECT_EQ(column_major[1 + 2 * 2], section_record(2, 3));
    EXPECT_EQ(column_major[0 + 2 * 1], section_record(1, 2));

    // 1 x 2 inside a 3 x 3 block of the caller: what fits, nothing beyond.
    std::vector<SEC> block(9, section_record(9, 9));
    KOB_00_OBJ_GET_RESU_SECTION(resu, {.OPT_SECTIONS_ELS = record_matrix_view<SEC>(block.data(), 1, 2, 3, 1)});
    EXPECT_EQ(block[0], section_record(1, 1));
    EXPECT_EQ(block[1], section_record(1, 2));
    for (std::size_t p = 2; p < 9; ++p) EXPECT_EQ(block[p], section_record(9, 9)) << p;
}
