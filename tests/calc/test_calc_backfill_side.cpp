// Walls whose resultant points towards the backfill, under both rule sets
// and in both unit systems: a gravity garden wall held by the passive
// resistance in front, and a low T-wall whose key inclines the sliding line.
// Nothing drives them forward: the run ends, the sliding check calls them
// stable with the signed driving force, and the footing's free bodies close.
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "calc_fixture.h"
#include "kob2_sect.h"
#include "kob2_sect_patin.h"
#include "test_files.h"
#include "unit_systems.h"

namespace kob {
namespace {

using test_support::other_units;

// The data under the French rules, with the French safety factors of the
// shipped French example.
std::string french(const std::string& text) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text.c_str()));
    pugi::xml_node a = doc.child("affaire");
    auto set = [](pugi::xml_node parent, const char* name, const char* value) {
        pugi::xml_node n = parent.child(name);
        if (!n) n = parent.append_child(name);
        n.text().set(value);
    };
    set(a.child("ACCUEIL"), "REGLEMENT", "FRANCAIS");
    pugi::xml_node p = a.child("PONDERATION") ? a.child("PONDERATION") : a.append_child("PONDERATION");
    set(p, "REGLEMENT", "FRANCAIS");
    pugi::xml_node j = a.child("JUSTIFICATION") ? a.child("JUSTIFICATION") : a.append_child("JUSTIFICATION");
    j.remove_child("COEFFSECURITEEC");
    set(j, "REGLEMENT", "FRANCAIS");
    pugi::xml_node fr = j.append_child("COEFFSECURITEFR");
    const std::pair<const char*, const char*> factors[] = {
        {"GAMMAPOINCONNEMENTVELSCARA", "3.0"}, {"GAMMAPOINCONNEMENTHELSCARA", "2.0"},
        {"RHODECOMPRESSIONELSQPERM", "0.75"},  {"RHODECOMPRESSIONELSCARA", "0.75"},
        {"GAMMAPOINCONNEMENTVELUFOND", "2.0"}, {"GAMMAPOINCONNEMENTHELUFOND", "1.5"},
        {"GAMMAGLISSEMENT1ELUFOND", "1.2"},    {"GAMMAGLISSEMENT2ELUFOND", "1.5"},
        {"RHORENVERSEMENTELUFOND", "0.1"}};
    for (const auto& [name, value] : factors) set(fr, name, value);
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

struct wall_case {
    const char* name;
    const char* file;
    bool french;
    bool t_wall;
};

class BackfillSide : public test_support::CalcTable<wall_case> {
protected:
    test_support::case_result run(const std::string& data) {
        test_support::reset_calculation();
        EXPECT_EQ(load_text(data), 0);
        ::testing::internal::CaptureStdout();
        test_support::case_result r = test_support::run_case(1);
        ::testing::internal::GetCapturedStdout();
        return r;
    }
};

// Free body of the block under the stem, for every combination: the forces
// the toe, the stem and the heel pass to it, its own actions and the ground
// under it balance (moments about O); and the ground left for the heel
// pushes it up, the shear under the toe and the block having no vertical
// part on a horizontal underside.
void expect_footing_closes(const test_support::case_result& r) {
    double x_d = 0, y_d = 0, x_c = 0, y_c = 0, x_e = 0, y_e = 0, x_f = 0, y_f = 0;
    int p = 0, q = 0, ierr = 0;
    KOB2_SECT_MATH_LECTURE_ORIGINE_VOILE(x_d, y_d, p, x_c, y_c, q, ierr);
    KOB2_SECT_MATH_LECTURE_COORD_E_F(x_e, y_e, x_f, y_f, ierr);
    ASSERT_EQ(ierr, 0);
    for (const char* ctype : {"els", "elu"}) {
        const KOB_00_TYPE_RESU_EFFORT& e = std::string(ctype) == "els" ? r.els : r.elu;
        ASSERT_GT(e.NB_COMB, 0);
        for (int n = 1; n <= e.NB_COMB; ++n) {
            SCOPED_TRACE(std::string(ctype) + " " + std::to_string(n));
            double h[6] = {}, v[6] = {}, m[6] = {}, hs = 0, vs = 0, ms = 0;
            KOB2_SECT_MATH_LECTURE_EFFORT_PATIN(n, ctype, h[0], v[0], m[0], ierr);
            KOB2_SECT_MATH_LECTURE_EFFORT_BASE_VOILE(n, ctype, h[1], v[1], m[1], ierr);
            KOB2_SECT_MATH_LECTURE_EFFORT_TALON(n, ctype, h[2], v[2], m[2], ierr);
            KOB2_SECT_MATH_LECTURE_EFFORT_BLOC(n, ctype, h[3], v[3], m[3], h[4], v[4], m[4], ierr);
            KOB2_SECT_MATH_LECTURE_EFFORT_SOL_PATIN(n, ctype, hs, vs, ms, ierr);
            ASSERT_EQ(ierr, 0);
            const double about[5][2] = {
                {x_d, 0.5 * (y_d + y_e)}, {0.5 * (x_c + x_d), 0.5 * (y_c + y_d)}, {x_c, 0.5 * (y_c + y_f)}, {0, 0},
                {0, 0}};
            double th = 0, tv = 0, tm = 0;
            for (int k = 0; k < 5; ++k) {
                th += h[k];
                tv += v[k];
                tm += m[k] - about[k][1] * h[k] + about[k][0] * v[k];
            }
            const KOB_00_TYPE_EFFORT& res = e.SOLLICITATIONS(static_cast<std::size_t>(n));
            const double scale = std::abs(res.H) + std::abs(res.V) + std::abs(res.M_O) / x_f;
            EXPECT_LE(std::abs(th) + std::abs(tv) + std::abs(tm) / x_f, 1e-9 * scale);
            EXPECT_GE(-res.V - vs - v[4], -1e-9 * scale);
        }
    }
}

TEST_P(BackfillSide, StableWithTheSignedDrivingForceAndTheFootingCloses) {
    const wall_case& c = GetParam();
    std::string text = test_support::read_file(std::string(KOB_CALC_DATA_DIR) + "/" + c.file);
    if (c.french) text = french(text);
    const test_support::case_result kn = run(text);
    ASSERT_EQ(kn.ierr, 0);
    if (c.t_wall) expect_footing_closes(kn);
    const test_support::case_result t = run(other_units(text));
    ASSERT_EQ(t.ierr, 0);
    if (c.t_wall) expect_footing_closes(t);

    const auto& g = kn.criteres.GLISSEMENT_ELU;
    const auto& g_t = t.criteres.GLISSEMENT_ELU;
    ASSERT_GT(g.size(), 0u);
    ASSERT_EQ(g.size(), g_t.size());
    double lowest = 0.0, scale = 0.0;
    for (std::size_t i = 1; i <= g.size(); ++i) scale = std::max({scale, std::abs(g(i).CALCUL), g(i).ADMIS});
    for (std::size_t i = 1; i <= g.size(); ++i) {
        SCOPED_TRACE("ELU " + std::to_string(i));
        EXPECT_TRUE(g(i).VALIDE);
        EXPECT_TRUE(g_t(i).VALIDE);
        EXPECT_LE(std::abs(g(i).CALCUL - 10.0 * g_t(i).CALCUL), 1e-6 * scale);
        lowest = std::min(lowest, g(i).CALCUL);
    }
    // The wall does point towards the backfill in some combination.
    EXPECT_LT(lowest, -1e-3 * scale);
}

INSTANTIATE_TEST_SUITE_P(Walls, BackfillSide,
                         ::testing::Values(wall_case{"garden_eurocodes", "mur_jardin_butee.kob", false, false},
                                           wall_case{"garden_french", "mur_jardin_butee.kob", true, false},
                                           wall_case{"keyed_t_wall_eurocodes", "mur_te_beche_courte.kob", false, true},
                                           wall_case{"keyed_t_wall_french", "mur_te_beche_courte.kob", true, true}),
                         test_support::row_name);

}  // namespace
}  // namespace kob
