// The recall of every shipped example, compared with reviewed documents.
// KOB_WRITE_GOLDEN=1 rewrites them; read the diff before committing.
#include <cstdio>
#include <cstdlib>

#include "recall_fixture.h"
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
    {"mur_te_sismique", code_langue::english, 1, {}, "en_chapitre", true},
    {"mur_poids_francais", code_langue::english, 1, {}, "en_chapitre", false},
    // The second recall of a heel optimisation, with the dimensions it can
    // give: the data's toe, a longer heel, width = toe + stem base + heel.
    {"mur_te_optimisation", code_langue::french, 1, {.patin = 0.8, .talon = 2.75, .largeur_semelle = 0.8 + 0.35 + 2.75},
     "fr_optimise", false},
};

std::string run_capture(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "cannot run " + command;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
    return out;
}

class Examples : public RecallTest, public ::testing::WithParamInterface<example_case> {
protected:
    void compare_with(const std::string& written, const std::string& golden) {
        const std::string path = std::string(KOB_GOLDEN_DIR) + "/" + golden;
        if (std::getenv("KOB_WRITE_GOLDEN")) write_file(path, read_file(written));
        EXPECT_EQ(read_file(written), read_file(path)) << "differs from " << path;
    }
};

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
    compare_with(txt_path(), golden + ".txt");
    compare_with(html_path(), golden + ".html");

#ifdef KOB_XMLLINT
    // The only complaint allowed is the misplaced head of the writer's header.
    const std::string report = run_capture(std::string(KOB_XMLLINT) + " --html --noout " + html_path() + " 2>&1");
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        const std::string line = report.substr(start, end - start);
        if (line.find(" error : ") != std::string::npos || line.find(" warning : ") != std::string::npos) {
            EXPECT_NE(line.find("misplaced <head>"), std::string::npos) << line;
        }
        start = end + 1;
    }
#endif
}

INSTANTIATE_TEST_SUITE_P(Shipped, Examples, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<example_case>& info) {
                             return std::string(info.param.name) + "_" + info.param.suffix;
                         });
