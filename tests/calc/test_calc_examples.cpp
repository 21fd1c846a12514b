// Every shipped example through the model hand-over of each of its design
// cases: what the wall library holds before the actions step, read back
// through its readers, is compared with a reviewed listing
// (tests/calc/expected/<name>.txt). Set
// KOB_WRITE_EXPECTED=1 to write a missing listing, then read it by eye.
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "calc_fixture.h"

namespace kob::test_support {
namespace {

std::vector<std::string> example_names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(KOB_EXAMPLES_DIR)) {
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

using ExampleModel = CalcTable<std::string>;

// The design cases the principal driver runs: the seismic ones when the data
// ask for them under the Eurocodes on a soil that is not cohesive-frictional.
std::vector<int> design_cases() {
    double kh, kv, ag, s, n_max;
    bool seisme = false, annexe_f = false;
    KOB_AB_SEISME(kh, kv, ag, s, seisme, n_max, annexe_f);
    int regle = 0, type_sol = 0, type_fondation = 0;
    KOB_AB_REGLEMENT_VERIFICATION(regle);
    double phi, c, cu, q, grd, g, tau;
    KOB_AB_SOL_FONDATION(type_sol, type_fondation, phi, c, cu, q, grd, g, tau);
    if (seisme && regle == 2150 && type_sol != 6110) return {1, 2, 3};
    return {1};
}

TEST_P(ExampleModel, ModelHandedToTheWallLibraryMatchesTheReviewedListing) {
    const std::string name = GetParam();
    const std::string data = std::string(KOB_EXAMPLES_DIR) + "/" + name + "/" + name + ".kob";
    int ierr = -1;
    KOB_AB_INITIALISER(data, ierr);
    ASSERT_EQ(ierr, 0);

    std::string text;
    for (const int cas : design_cases()) {
        // A shipped example is a wall the calculation accepts in every case;
        // a hand-over that ends on a code still lists it and the model as far
        // as it got, to show where it stopped.
        const case_result r = hand_over(cas);
        EXPECT_EQ(r.ierr, 0) << name << ", design case " << cas;
        text += "CAS " + std::to_string(cas) + " ierr " + std::to_string(r.ierr) + "\n";
        text += read_back_model(r.theta, r.delta);
    }
    const std::string expected = std::string(KOB_CALC_EXPECTED_DIR) + "/" + name + ".txt";
    if (std::getenv("KOB_WRITE_EXPECTED") && !std::filesystem::exists(expected)) write_file(expected, text);
    EXPECT_EQ(text, read_file(expected)) << "differs from " << expected;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleModel, ::testing::ValuesIn(example_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace kob::test_support
