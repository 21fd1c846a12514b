#include <gtest/gtest.h>

#include <array>
#include <string>

#include "kob_00_obj_types.h"

using namespace kob;

namespace {

// A record whose fifteen fields hold "old-1" to "old-15".
KOB_00_TYPE_FICHIERS filled_record() {
    KOB_00_TYPE_FICHIERS f;
    KOB_00_OBJ_SET_FICHIERS(f, {.OPT_FIC_DONNEES = "old-1",
                                .OPT_FIC_ERR_TXT = "old-2",
                                .OPT_FIC_RAP_TXT = "old-3",
                                .OPT_FIC_NDC_TXT = "old-4",
                                .OPT_FIC_NDC_EFFORTS_TXT = "old-5",
                                .OPT_FIC_NDC_CRITERES_TXT = "old-6",
                                .OPT_FIC_NDC_SECTIONS_TXT = "old-7",
                                .OPT_FIC_NDC_ACIERS_TXT = "old-8",
                                .OPT_FIC_ERR_HTML = "old-9",
                                .OPT_FIC_RAP_HTML = "old-10",
                                .OPT_FIC_NDC_HTML = "old-11",
                                .OPT_FIC_NDC_EFFORTS_HTML = "old-12",
                                .OPT_FIC_NDC_CRITERES_HTML = "old-13",
                                .OPT_FIC_NDC_SECTIONS_HTML = "old-14",
                                .OPT_FIC_NDC_ACIERS_HTML = "old-15"});
    return f;
}

// The fifteen fields in field order, read back through the get operation.
std::array<std::string, 15> read_all(const KOB_00_TYPE_FICHIERS& f) {
    std::array<std::string, 15> n;
    KOB_00_OBJ_GET_FICHIERS(f, {.OPT_FIC_DONNEES = &n[0],
                                .OPT_FIC_ERR_TXT = &n[1],
                                .OPT_FIC_RAP_TXT = &n[2],
                                .OPT_FIC_NDC_TXT = &n[3],
                                .OPT_FIC_NDC_EFFORTS_TXT = &n[4],
                                .OPT_FIC_NDC_CRITERES_TXT = &n[5],
                                .OPT_FIC_NDC_SECTIONS_TXT = &n[6],
                                .OPT_FIC_NDC_ACIERS_TXT = &n[7],
                                .OPT_FIC_ERR_HTML = &n[8],
                                .OPT_FIC_RAP_HTML = &n[9],
                                .OPT_FIC_NDC_HTML = &n[10],
                                .OPT_FIC_NDC_EFFORTS_HTML = &n[11],
                                .OPT_FIC_NDC_CRITERES_HTML = &n[12],
                                .OPT_FIC_NDC_SECTIONS_HTML = &n[13],
                                .OPT_FIC_NDC_ACIERS_HTML = &n[14]});
    return n;
}

}  // namespace

TEST(FileNames, EveryArgumentReachesItsOwnField) {
    const KOB_00_TYPE_FICHIERS f = filled_record();
    const std::string fields[] = {f.FIC_DONNEES,          f.FIC_ERR_TXT,          f.FIC_RAP_TXT,
                                  f.FIC_NDC_TXT,          f.FIC_NDC_EFFORTS_TXT,  f.FIC_NDC_CRITERES_TXT,
                                  f.FIC_NDC_SECTIONS_TXT, f.FIC_NDC_ACIERS_TXT,   f.FIC_ERR_HTML,
                                  f.FIC_RAP_HTML,         f.FIC_NDC_HTML,         f.FIC_NDC_EFFORTS_HTML,
                                  f.FIC_NDC_CRITERES_HTML, f.FIC_NDC_SECTIONS_HTML, f.FIC_NDC_ACIERS_HTML};
    const auto read = read_all(f);
    for (int k = 0; k < 15; ++k) {
        const std::string expected = "old-" + std::to_string(k + 1);
        EXPECT_EQ(fields[k], expected) << "field " << k + 1;
        EXPECT_EQ(read[k], expected) << "receiver " << k + 1;
    }
}

TEST(FileNames, AbsentArgumentsLeaveTheirFields) {
    KOB_00_TYPE_FICHIERS f = filled_record();
    KOB_00_OBJ_SET_FICHIERS(f, {.OPT_FIC_NDC_TXT = "dossier/ouvrage_NDC.txt"});
    auto read = read_all(f);
    EXPECT_EQ(read[3], "dossier/ouvrage_NDC.txt");
    read[3] = "old-4";
    EXPECT_EQ(read, read_all(filled_record()));

    KOB_00_OBJ_SET_FICHIERS(f);  // nothing given: nothing changes
    KOB_00_OBJ_GET_FICHIERS(f);
    EXPECT_EQ(f.FIC_NDC_TXT, "dossier/ouvrage_NDC.txt");

    std::string untouched = "keep";
    KOB_00_OBJ_GET_FICHIERS(f, {.OPT_FIC_RAP_TXT = &untouched, .OPT_FIC_NDC_HTML = nullptr});
    EXPECT_EQ(untouched, "old-3");
}

// Names are kept whole: two long names that differ only after their 255th
// character must stay two files.
TEST(FileNames, LongNamesAreNotCut) {
    const std::string base(300, 'a');
    const std::string rap = base + "_RAP.txt";
    const std::string ndc = base + "_NDC.txt";
    KOB_00_TYPE_FICHIERS f;
    KOB_00_OBJ_SET_FICHIERS(f, {.OPT_FIC_RAP_TXT = rap, .OPT_FIC_NDC_TXT = ndc});
    std::string got_rap(400, '#');  // a receiver's earlier content and length do not matter
    std::string got_ndc;
    KOB_00_OBJ_GET_FICHIERS(f, {.OPT_FIC_RAP_TXT = &got_rap, .OPT_FIC_NDC_TXT = &got_ndc});
    EXPECT_EQ(got_rap, rap);
    EXPECT_EQ(got_ndc, ndc);
    EXPECT_NE(got_rap, got_ndc);
}
