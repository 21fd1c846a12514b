// A backfill ending before the vertical through the heel end goes on along
// its last segment without end, and so does a strip that reaches its end: a
// T-wall whose short backfill carries a strip to its end gives every record
// of the same wall on a long backfill with the strip to that one's end
// (thrusts, loads on the heel, criteria, sections and steel), under both
// rules and in both unit systems.
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "unit_systems.h"

namespace kob::test_support {
namespace {

struct twin_case {
    const char* name;
    const char* rules;          // as the combination titles show them
    edits wall;                 // the rules and the wall
    std::vector<double> short_lengths, long_lengths, heights;
    double strip_start, density;
};

edits backfill(const std::vector<double>& lengths, const std::vector<double>& heights, double start,
               double density) {
    edits e;
    double total = 0.0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const std::string s = "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[" + std::to_string(i + 1) + "]";
        e.push_back({s + "/LONGUEUR", std::to_string(lengths[i])});
        e.push_back({s + "/HAUTEUR", std::to_string(heights[i])});
        total += lengths[i];
    }
    const std::string strip = "CHARGEMENTS/REMBLAIAMONT/SURCHARGE/";
    e.push_back({strip + "ABSCISSEDEBUT", std::to_string(start)});
    e.push_back({strip + "ABSCISSEFIN", std::to_string(total)});
    e.push_back({strip + "DENSITE", std::to_string(density)});
    return e;
}

std::string with(const edits& a, const edits& b) {
    edits all = a;
    all.insert(all.end(), b.begin(), b.end());
    return edited(t_wall, all);
}

const twin_case twin_cases[] = {
    {"EurocodesLevel", "EC :", {{"KOB/SEMELLE/LONGUEUR/TALON", "3.0"}}, {2.0}, {15.0}, {0.0}, 0.5, 10.0},
    {"FrenchRulesTwoSegments",
     "FR :",
     {{"ACCUEIL/REGLEMENT", "FRANCAIS"}, {"KOB/SEMELLE/LONGUEUR/TALON", "3.0"}},
     {1.0, 1.0},
     {1.0, 14.0},
     {0.3, 0.0},
     0.0,
     15.0},
};

using ShortBackfill = CalcTable<twin_case>;

TEST_P(ShortBackfill, StripToItsEndGivesTheRecordsOfTheLongTwin) {
    const twin_case& c = GetParam();
    const std::string short_text = with(c.wall, backfill(c.short_lengths, c.heights, c.strip_start, c.density));
    const std::string long_text = with(c.wall, backfill(c.long_lengths, c.heights, c.strip_start, c.density));
    for (const bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "tonnes" : "kN");
        const auto records = [&](const std::string& text) {
            reset_calculation();
            EXPECT_EQ(load_text(tonnes ? other_units(text) : text), 0);
            ::testing::internal::CaptureStdout();
            const case_result r = run_case(1);
            ::testing::internal::GetCapturedStdout();
            EXPECT_EQ(r.ierr, 0);
            return list_records(r);
        };
        const std::string a = records(short_text);
        EXPECT_NE(a.find(c.rules), std::string::npos);
        EXPECT_EQ(a, records(long_text));
    }
}

INSTANTIATE_TEST_SUITE_P(Twins, ShortBackfill, ::testing::ValuesIn(twin_cases), row_name);

}  // namespace
}  // namespace kob::test_support
