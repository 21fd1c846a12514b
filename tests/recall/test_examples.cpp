// The recall of every shipped example, compared with reviewed documents.
// KOB_WRITE_GOLDEN=1 rewrites them; read the diff before committing.
#include "recall_fixture.h"
#include "reviewed_documents.h"
#include "run_switches.h"

using namespace kob;
using namespace kob::test_support;

namespace {

struct example_case {
    const char* name;
    int langue;
    int mode_entete;
    KOB_RAP_DIMENSIONS dimensions;
    const char* suffix;    // of the golden files
    bool seisme_apres;     // GLB_SEISME after the recall
};

const example_case cases[] = {
    {"mur_te", code_langue::french, 0, {}, "fr", false},
    {"mur_te_eurocodes", code_langue::french, 0, {}, "fr", false},
    {"mur_te_sismique", code_langue::french, 0, {}, "fr", true},
    {"mur_te_personnalise", code_langue::french, 0, {}, "fr", false},
    {"mur_te_optimisation", code_langue::french, 0, {}, "fr", false},
    {"mur_poids_minimal", code_langue::french, 0, {}, "fr", false},
    {"mur_poids_francais", code_langue::french, 0, {}, "fr", false},
    {"mur_poids_optimisation", code_langue::french, 0, {}, "fr", false},
    {"mur_te_sismique", code_langue::english, 1, {}, "en_chapitre", true},
    {"mur_poids_francais", code_langue::english, 1, {}, "en_chapitre", false},
    // The second recall of a heel optimisation, with the dimensions it can
    // give: the data's toe, a longer heel, width = toe + stem base + heel.
    {"mur_te_optimisation", code_langue::french, 1, {.patin = 0.8, .talon = 2.75, .largeur_semelle = 0.8 + 0.35 + 2.75},
     "fr_optimise", false},
};

class Examples : public RecallTest, public ::testing::WithParamInterface<example_case> {};

}  // namespace

TEST_P(Examples, RecallMatchesReviewedDocuments) {
    const example_case& c = GetParam();
    set_glb_code_langue(c.langue);
    const std::string data = std::string(KOB_EXAMPLES_DIR) + "/" + c.name + "/" + c.name + ".kob";
    int ierr = -1;
    KOB_AB_INITIALISER(data, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(recall(c.mode_entete, c.dimensions, c.name), 0);
    EXPECT_EQ(glb_seisme(), c.seisme_apres);
    const std::string golden = std::string(c.name) + "." + c.suffix;
    expect_reviewed(txt_path(), std::string(KOB_GOLDEN_DIR) + "/" + golden + ".txt");
    expect_reviewed(html_path(), std::string(KOB_GOLDEN_DIR) + "/" + golden + ".html");

    EXPECT_EQ(html_complaints(html_path()), lines{});
}

INSTANTIATE_TEST_SUITE_P(Shipped, Examples, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<example_case>& info) {
                             return std::string(info.param.name) + "_" + info.param.suffix;
                         });
