// Pieces of geometry shorter than the thrust engine resolves (1e-4 m): a
// backfill segment, a strip, the stretch of stem above a section. Each is
// refused by the data check that names it, before any slip line is drawn,
// or runs as its cleaned twin; none ends in a verdict of the soil.
#include <string>

#include "calc_fixture.h"
#include "kob_00_err_erreurs.h"
#include "text.h"

namespace kob::test_support {
namespace {

const std::string s1 = "CHARGEMENTS/REMBLAIAMONT/SURCHARGE/";
const std::string g = "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI";

struct micro_case {
    const char* name;
    edits changes;
    const char* line;  // the refusal (UTF-8), or empty: runs as TWIN
    edits twin{};
};

// The base T-wall: stem head at 4.5 m, backfill top at 4.5 m, 10 m long.
const micro_case micro_cases[] = {
    {"SectionOneMicrometreBelowTheHead",
     {{"KOB/SECTIONSCALCUL/ORDONNEE", "4.499999"}},
     "ERREUR : Ordonnee de section du voile trop elevee : KOB/SECTIONSCALCUL/ORDONNEE[1] : 4.499999 > KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.50 + KOB/VOILE/HAUTEUR 4.00 - 0.0001 = 4.499900 m"},
    {"StripOfTenMicrometresAtTheWall",
     {{s1 + "ABSCISSEDEBUT", "0"}, {s1 + "ABSCISSEFIN", "0.00001"}, {s1 + "DENSITE", "1"}},
     "ERREUR : Abscisse de fin de la surcharge trop faible : chargement 1, surcharge 1, ABSCISSEFIN : 0.00001 < ABSCISSEDEBUT 0.00 + 0.0001 = 0.0001 m"},
    {"SubMicrometreSegmentsAheadOfASlope",
     {{g + "[1]/LONGUEUR", "0.0000002"},
      {g + "[1]/HAUTEUR", "0.0000001"},
      {g + "[2]/LONGUEUR", "0.000001"},
      {g + "[2]/HAUTEUR", "0.0000005"},
      {g + "[3]/LONGUEUR", "0.69"},
      {g + "[3]/HAUTEUR", "0.3"},
      {g + "[4]/LONGUEUR", "10"},
      {g + "[4]/HAUTEUR", "0"}},
     "ERREUR : Projection horizontale du remblai trop faible : SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[1]/LONGUEUR : "
     "0.0000002 < 0.0001 m"},
    {"SectionOneMicrometreBelowTheBackfillTop",
     {{"SOLS/COTETERRE/AMONT", "4.0"}, {"KOB/SECTIONSCALCUL/ORDONNEE", "3.999999"}},
     "",
     {{"SOLS/COTETERRE/AMONT", "4.0"}, {"KOB/SECTIONSCALCUL/ORDONNEE", "4.0"}}},
};

using MicroPieces = CalcTable<micro_case>;

TEST_P(MicroPieces, RefusedByNameOrRunAsTheCleanedTwin) {
    const micro_case& c = GetParam();
    const auto run = [&](const edits& changes) {
        reset_calculation();
        EXPECT_EQ(load(changes), 0);
        ::testing::internal::CaptureStdout();
        case_result r = run_case(1);
        ::testing::internal::GetCapturedStdout();
        return r;
    };
    const case_result r = run(c.changes);
    if (*c.line != '\0') {
        EXPECT_EQ(latin1_to_utf8(KOB_00_ERR_LIGNE()), c.line);
        EXPECT_NE(r.ierr, 0);
        return;
    }
    ASSERT_EQ(r.ierr, 0);
    const std::string records = list_records(r);
    const case_result twin = run(c.twin);
    ASSERT_EQ(twin.ierr, 0);
    EXPECT_EQ(records, list_records(twin));
}

INSTANTIATE_TEST_SUITE_P(Data, MicroPieces, ::testing::ValuesIn(micro_cases), row_name);

}  // namespace
}  // namespace kob::test_support
