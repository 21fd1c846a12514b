#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "kob_00_obj_types.h"
#include "record_fixtures.h"
#include "text.h"

using namespace kob;
using test_support::effort;
using test_support::titre;
using EFF = KOB_00_TYPE_EFFORT;

// ---------------------------------------------------------------- records

TEST(ForceRecord, AbsentArgumentsLeaveTheirFields) {
    EFF e = effort(3);
    const EFF before = e;
    KOB_00_OBJ_SET_EFFORT(e, {.OPT_V = -7.5});
    EFF expected = before;
    expected.V = -7.5;
    EXPECT_EQ(e, expected);

    double h = 99.0, v = 99.0, m = 99.0, m_o = 99.0;
    int numero = 99, type = 99;
    std::string t(100, '#');
    KOB_00_OBJ_GET_EFFORT(e, {.OPT_TITRE = &t});
    EXPECT_EQ(t, titre(3));
    EXPECT_EQ(h, 99.0);
    KOB_00_OBJ_GET_EFFORT(e, {.OPT_H = &h, .OPT_V = &v, .OPT_M = &m, .OPT_M_O = &m_o,
                              .OPT_NUMERO = &numero, .OPT_TYPE = &type});
    EXPECT_EQ(h, 300.1);
    EXPECT_EQ(v, -7.5);
    EXPECT_EQ(m, 300.3);
    EXPECT_EQ(m_o, 300.4);
    EXPECT_EQ(numero, 3);
    EXPECT_EQ(type, 2230);
    EXPECT_EQ(e, expected);  // a get changes nothing
}

// The fixed-width texts of the three records follow one rule: stored as
// their first `width` characters (100, the section's remark 160), read into
// the first `width` characters of the receiver.
TEST(RecordTexts, StoredAndReadOnTheirWidth) {
    struct text_field {
        const char* name;
        std::size_t width;
        std::function<void(std::string_view)> set;
        std::function<void(std::string*)> get;
    };
    EFF effort_record;
    KOB_00_TYPE_CRITERE critere;
    KOB_00_TYPE_SECTION section;
    const text_field fields[] = {
        {"effort TITRE", 100, [&](std::string_view t) { KOB_00_OBJ_SET_EFFORT(effort_record, {.OPT_TITRE = t}); },
         [&](std::string* r) { KOB_00_OBJ_GET_EFFORT(effort_record, {.OPT_TITRE = r}); }},
        {"critere TITRE", 100, [&](std::string_view t) { KOB_00_OBJ_SET_CRITERE(critere, {.OPT_TITRE = t}); },
         [&](std::string* r) { KOB_00_OBJ_GET_CRITERE(critere, {.OPT_TITRE = r}); }},
        {"section TITRE", 100, [&](std::string_view t) { KOB_00_OBJ_SET_SECTION(section, {.OPT_TITRE = t}); },
         [&](std::string* r) { KOB_00_OBJ_GET_SECTION(section, {.OPT_TITRE = r}); }},
        {"section COMMENTAIRE", 160,
         [&](std::string_view t) { KOB_00_OBJ_SET_SECTION(section, {.OPT_COMMENTAIRE = t}); },
         [&](std::string* r) { KOB_00_OBJ_GET_SECTION(section, {.OPT_COMMENTAIRE = r}); }},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.name);
        const std::size_t w = f.width;
        const std::string long_text = std::string(w, 'x') + std::string(50, 'y');
        const std::string trailing = pad("ELU Fondamental 1", w);
        std::string r;
        f.get(&r);  // default: blanks
        EXPECT_EQ(r, std::string(w, ' '));

        f.set(long_text);
        f.get(&r);
        EXPECT_EQ(r, std::string(w, 'x'));

        f.set(trailing);
        std::string wide(400, '#');
        f.get(&wide);
        EXPECT_EQ(wide.substr(0, w), trailing);
        EXPECT_EQ(wide.substr(w), std::string(400 - w, '#'));

        // Shorter than the width: blank-padded in, lengthened out.
        f.set("Combinaison 1");
        std::string narrow = "ab";
        f.get(&narrow);
        EXPECT_EQ(narrow, pad("Combinaison 1", w));
    }
    EXPECT_EQ(section.TITRE, pad("Combinaison 1", 100));  // the remark did not touch the title
}

// ---------------------------------------------------------------- container

namespace {

// The fourteen arrays of one limit state with `combs` combinations,
// `backfill` upstream backfill loadings and `stem` stem-head loadings.
struct effort_arrays {
    std::array<std::vector<EFF>, 12> one_index;  // container order, loading components left out
    std::vector<EFF> remblai, tete;
    std::size_t combs, backfill, stem;

    // Records that tell their place: the component's rank is in TYPE, so that
    // a component landing in the wrong place shows.
    effort_arrays(std::size_t combs_, std::size_t backfill_, std::size_t stem_)
        : combs(combs_), backfill(backfill_), stem(stem_) {
        for (int k = 0; k < 12; ++k)
            for (std::size_t i = 1; i <= combs; ++i) {
                EFF e = effort(static_cast<int>(i));
                KOB_00_OBJ_SET_EFFORT(e, {.OPT_TYPE = k + 1});
                one_index[k].push_back(e);
            }
        for (int i = 1; i <= static_cast<int>(combs); ++i) {
            for (int j = 1; j <= static_cast<int>(backfill); ++j) remblai.push_back(effort(i, j));
            for (int j = 1; j <= static_cast<int>(stem); ++j) tete.push_back(effort(i, j + 50));
        }
    }
    // Outputs sized as the reader sizes them, holding `filler` before the call.
    effort_arrays(std::size_t combs_, std::size_t backfill_, std::size_t stem_, const EFF& filler)
        : remblai(combs_ * backfill_, filler), tete(combs_ * stem_, filler),
          combs(combs_), backfill(backfill_), stem(stem_) {
        for (auto& v : one_index) v.assign(combs, filler);
    }

    KOB_00_OBJ_SET_RESU_EFFORT_OPTIONS all(std::optional<int> nb_comb) const {
        auto options = over<KOB_00_OBJ_SET_RESU_EFFORT_OPTIONS, const EFF>(*this);
        options.OPT_NB_COMB = nb_comb;
        return options;
    }
    KOB_00_OBJ_GET_RESU_EFFORT_OPTIONS outputs(int* nb_comb = nullptr) {
        auto options = over<KOB_00_OBJ_GET_RESU_EFFORT_OPTIONS, EFF>(*this);
        options.OPT_NB_COMB = nb_comb;
        return options;
    }

private:
    template <class Options, class T, class Self>
    static Options over(Self& a) {
        return {.OPT_POUSSEE_SOL_AMONT = strided_span<T>(a.one_index[0]),
                .OPT_POUSSEE_SOL_AVAL = strided_span<T>(a.one_index[1]),
                .OPT_POUSSEE_EAU_AMONT = strided_span<T>(a.one_index[2]),
                .OPT_POUSSEE_EAU_AVAL = strided_span<T>(a.one_index[3]),
                .OPT_POUSSEE_EAU_SEMELLE = strided_span<T>(a.one_index[4]),
                .OPT_POIDS_SOL_TERRES_AMONT = strided_span<T>(a.one_index[5]),
                .OPT_POIDS_SOL_TERRES_AVAL = strided_span<T>(a.one_index[6]),
                .OPT_POIDS_SOL_EAU_AMONT = strided_span<T>(a.one_index[7]),
                .OPT_POIDS_SOL_EAU_AVAL = strided_span<T>(a.one_index[8]),
                .OPT_POIDS_KOB = strided_span<T>(a.one_index[9]),
                .OPT_ACTION_CHGMT_REMBLAI_AMONT = record_matrix_view<T>(a.remblai.data(), a.combs, a.backfill),
                .OPT_ACTION_CHGMT_TETE_VOILE = record_matrix_view<T>(a.tete.data(), a.combs, a.stem),
                .OPT_ACTION_CHARGE_AVAL = strided_span<T>(a.one_index[10]),
                .OPT_SOLLICITATIONS = strided_span<T>(a.one_index[11])};
    }
};

}  // namespace

TEST(ForceContainer, StoredAndReadBackComponentByComponent) {
    const effort_arrays given(3, 2, 1);
    KOB_00_TYPE_RESU_EFFORT resu;
    KOB_00_OBJ_SET_RESU_EFFORT(resu, given.all(3));

    EXPECT_EQ(resu.NB_COMB, 3);
    EXPECT_EQ(resu.POIDS_KOB.size(), 3u);
    EXPECT_EQ(resu.POIDS_KOB(1).TYPE, 10);  // numbered from 1
    EXPECT_EQ(resu.SOLLICITATIONS(3), given.one_index[11][2]);
    EXPECT_EQ(resu.ACTION_CHGMT_REMBLAI_AMONT.rows(), 3u);
    EXPECT_EQ(resu.ACTION_CHGMT_REMBLAI_AMONT.columns(), 2u);
    EXPECT_EQ(resu.ACTION_CHGMT_REMBLAI_AMONT(3, 2), effort(3, 2));  // first index: combination
    EXPECT_EQ(resu.ACTION_CHGMT_TETE_VOILE(2, 1), effort(2, 51));

    for (int pass = 0; pass < 2; ++pass) {  // a second read gives the same
        effort_arrays out(3, 2, 1, effort(77));
        int nb_comb = -1;
        KOB_00_OBJ_GET_RESU_EFFORT(resu, out.outputs(&nb_comb));
        EXPECT_EQ(nb_comb, 3);
        for (int k = 0; k < 12; ++k) EXPECT_EQ(out.one_index[k], given.one_index[k]) << "component " << k;
        EXPECT_EQ(out.remblai, given.remblai);
        EXPECT_EQ(out.tete, given.tete);
    }
}

TEST(ForceContainer, CountAndComponentsChangeOnlyWhenGiven) {
    KOB_00_TYPE_RESU_EFFORT resu;
    const effort_arrays first(2, 1, 1);
    KOB_00_OBJ_SET_RESU_EFFORT(resu, first.all(std::nullopt));
    EXPECT_EQ(resu.NB_COMB, 0);  // arrays without the count

    KOB_00_OBJ_SET_RESU_EFFORT(resu, {.OPT_NB_COMB = 7});
    EXPECT_EQ(resu.NB_COMB, 7);
    EXPECT_EQ(resu.POUSSEE_SOL_AMONT.size(), 2u);  // the count alone

    // A second call with other components accumulates; a zero-size array
    // empties its component.
    const std::vector<EFF> one{effort(9)};
    KOB_00_OBJ_SET_RESU_EFFORT(resu, {.OPT_POIDS_KOB = one, .OPT_SOLLICITATIONS = std::vector<EFF>{}});
    EXPECT_EQ(resu.POIDS_KOB.size(), 1u);
    EXPECT_EQ(resu.POIDS_KOB(1), effort(9));
    EXPECT_EQ(resu.SOLLICITATIONS.size(), 0u);
    EXPECT_EQ(resu.POUSSEE_SOL_AMONT(2), first.one_index[0][1]);
    EXPECT_EQ(resu.ACTION_CHGMT_TETE_VOILE(2, 1), effort(2, 51));
    EXPECT_EQ(resu.NB_COMB, 7);

    // A shorter array replaces the component wholly.
    KOB_00_OBJ_SET_RESU_EFFORT(resu, {.OPT_POUSSEE_SOL_AMONT = std::vector<EFF>{effort(5)}});
    std::vector<EFF> out(3, effort(77));
    KOB_00_OBJ_GET_RESU_EFFORT(resu, {.OPT_POUSSEE_SOL_AMONT = out});
    EXPECT_EQ(out, (std::vector<EFF>{effort(5), EFF{}, EFF{}}));
}

TEST(ForceContainer, ArgumentsAreTakenByPosition) {
    // Bounds 0..4 in the caller's numbering: element 0 becomes record 1.
    std::array<EFF, 5> from_zero;
    for (int p = 0; p < 5; ++p) from_zero[p] = effort(p + 10);
    // Every other element of a longer array.
    std::vector<EFF> longer;
    for (int p = 0; p < 10; ++p) longer.push_back(effort(p + 20));
    // A column-major caller array of 2 combinations x 3 loadings.
    std::vector<EFF> column_major;
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 2; ++i) column_major.push_back(effort(i, j));

    KOB_00_TYPE_RESU_EFFORT resu;
    KOB_00_OBJ_SET_RESU_EFFORT(
        resu, {.OPT_POUSSEE_EAU_AVAL = from_zero,
               .OPT_POIDS_SOL_EAU_AMONT = strided_span<EFF>(longer.data(), 5, 2),
               .OPT_ACTION_CHGMT_REMBLAI_AMONT = record_matrix_view<const EFF>(column_major.data(), 2, 3, 1, 2)});
    ASSERT_EQ(resu.POUSSEE_EAU_AVAL.size(), 5u);
    for (std::size_t i = 1; i <= 5; ++i) EXPECT_EQ(resu.POUSSEE_EAU_AVAL(i), from_zero[i - 1]);
    ASSERT_EQ(resu.POIDS_SOL_EAU_AMONT.size(), 5u);
    for (std::size_t i = 1; i <= 5; ++i) EXPECT_EQ(resu.POIDS_SOL_EAU_AMONT(i), longer[2 * (i - 1)]);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(resu.ACTION_CHGMT_REMBLAI_AMONT(i, j), effort(i, j));

    // Read into every other element of a caller's array: the others stay.
    std::vector<EFF> out(10, effort(77));
    KOB_00_OBJ_GET_RESU_EFFORT(resu, {.OPT_POIDS_SOL_EAU_AMONT = strided_span<EFF>(out.data() + 1, 5, 2)});
    for (std::size_t p = 0; p < 10; ++p) EXPECT_EQ(out[p], p % 2 ? longer[p - 1] : effort(77)) << p;

    // A component given a view over its own records is rebuilt safely.
    KOB_00_OBJ_SET_RESU_EFFORT(resu, {.OPT_POUSSEE_EAU_AVAL = strided_span<const EFF>(&resu.POUSSEE_EAU_AVAL(1), 3, 2)});
    ASSERT_EQ(resu.POUSSEE_EAU_AVAL.size(), 3u);
    EXPECT_EQ(resu.POUSSEE_EAU_AVAL(3), from_zero[4]);
    // Backwards over its own records: a record is read after the one it
    // replaces has been written.
    KOB_00_OBJ_SET_RESU_EFFORT(resu,
                               {.OPT_POUSSEE_EAU_AVAL = strided_span<const EFF>(&resu.POUSSEE_EAU_AVAL(3), 3, -1)});
    ASSERT_EQ(resu.POUSSEE_EAU_AVAL.size(), 3u);
    EXPECT_EQ(resu.POUSSEE_EAU_AVAL(1), from_zero[4]);
    EXPECT_EQ(resu.POUSSEE_EAU_AVAL(2), from_zero[2]);
    EXPECT_EQ(resu.POUSSEE_EAU_AVAL(3), from_zero[0]);
}

TEST(ForceContainer, ReadingResetsOutputsAndFillsOnlyWhatFits) {
    KOB_00_TYPE_RESU_EFFORT resu;
    {  // a default container: count 0, every output back to default records
        effort_arrays out(2, 2, 3, effort(77));
        int nb_comb = -1;
        KOB_00_OBJ_GET_RESU_EFFORT(resu, out.outputs(&nb_comb));
        EXPECT_EQ(nb_comb, 0);
        for (const auto& v : out.one_index) EXPECT_EQ(v, std::vector<EFF>(2));
        EXPECT_EQ(out.remblai, std::vector<EFF>(4));
        EXPECT_EQ(out.tete, std::vector<EFF>(6));
    }
    const effort_arrays given(2, 3, 0);
    KOB_00_OBJ_SET_RESU_EFFORT(resu, given.all(2));

    // 2 x 3 component into a 4 x 5 array: the six records, defaults elsewhere.
    std::vector<EFF> wide(20, effort(77));
    KOB_00_OBJ_GET_RESU_EFFORT(resu, {.OPT_ACTION_CHGMT_REMBLAI_AMONT = record_matrix_view<EFF>(wide.data(), 4, 5)});
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 5; ++j)
            EXPECT_EQ(wide[(i - 1) * 5 + (j - 1)], i <= 2 && j <= 3 ? effort(i, j) : EFF{}) << i << "," << j;

    // Outputs smaller than their component: what fits, nothing beyond.
    std::vector<EFF> short_row(3, effort(77));
    std::vector<EFF> small_matrix(4, effort(77));
    KOB_00_OBJ_GET_RESU_EFFORT(resu, {.OPT_POUSSEE_SOL_AMONT = strided_span<EFF>(short_row.data(), 1),
                                      .OPT_ACTION_CHGMT_REMBLAI_AMONT = record_matrix_view<EFF>(small_matrix.data(), 1, 2)});
    EXPECT_EQ(short_row[0], given.one_index[0][0]);
    EXPECT_EQ(short_row[1], effort(77));
    EXPECT_EQ(small_matrix, (std::vector<EFF>{effort(1, 1), effort(1, 2), effort(77), effort(77)}));

    // The 2 x 0 component (no stem-head loading) gives nothing to an output
    // sized (2, 0), and defaults to a larger one.
    EXPECT_EQ(resu.ACTION_CHGMT_TETE_VOILE.rows(), 2u);
    EXPECT_EQ(resu.ACTION_CHGMT_TETE_VOILE.columns(), 0u);
    std::vector<EFF> stem(2, effort(77));
    KOB_00_OBJ_GET_RESU_EFFORT(resu, {.OPT_ACTION_CHGMT_TETE_VOILE = record_matrix_view<EFF>(stem.data(), 2, 0)});
    EXPECT_EQ(stem, std::vector<EFF>(2, effort(77)));
    KOB_00_OBJ_GET_RESU_EFFORT(resu, {.OPT_ACTION_CHGMT_TETE_VOILE = record_matrix_view<EFF>(stem.data(), 2, 1)});
    EXPECT_EQ(stem, std::vector<EFF>(2));
}

// A seismic design case: the SLS container set with no combination, the ULS
// container with the seismic combinations.
TEST(ForceContainer, SeismicCaseShape) {
    KOB_00_TYPE_RESU_EFFORT els, elu;
    KOB_00_OBJ_SET_RESU_EFFORT(els, effort_arrays(0, 2, 2).all(0));
    KOB_00_OBJ_SET_RESU_EFFORT(elu, effort_arrays(4, 2, 2).all(4));

    int n = -1;
    KOB_00_OBJ_GET_RESU_EFFORT(els, {.OPT_NB_COMB = &n});
    EXPECT_EQ(n, 0);
    effort_arrays empty(0, 2, 2, effort(77));
    KOB_00_OBJ_GET_RESU_EFFORT(els, empty.outputs());
    EXPECT_EQ(els.ACTION_CHGMT_TETE_VOILE.rows(), 0u);
    EXPECT_EQ(els.SOLLICITATIONS.size(), 0u);

    KOB_00_OBJ_GET_RESU_EFFORT(elu, {.OPT_NB_COMB = &n});
    effort_arrays out(static_cast<std::size_t>(n), 2, 2, effort(77));
    KOB_00_OBJ_GET_RESU_EFFORT(elu, out.outputs());
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= 2; ++j) {
            const EFF& e = out.tete[static_cast<std::size_t>((i - 1) * 2 + (j - 1))];
            EXPECT_EQ(e.TITRE, titre(i));
            EXPECT_EQ(e.NUMERO, i);
            EXPECT_EQ(e.TYPE, 2230);
        }
}

// Memory that cannot be had ends the program with a message, never an
// exception out of the module or a short array.
TEST(ForceContainerDeathTest, ImpossibleSizeStopsTheProgram) {
    const EFF one = effort(1);
    const std::size_t huge = std::size_t{1} << 40;
    KOB_00_TYPE_RESU_EFFORT resu;
    EXPECT_EXIT(KOB_00_OBJ_SET_RESU_EFFORT(
                    resu, {.OPT_ACTION_CHGMT_TETE_VOILE = record_matrix_view<const EFF>(&one, huge, huge, 0, 0)}),
                ::testing::ExitedWithCode(1), "");
}
