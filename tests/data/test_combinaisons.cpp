// Load combinations: counts, numbers, types, titles (French and English) and
// factors of the generated sets, written out from the rule tables; the data's
// own lists and the checks of their factors.
#include <limits>
#include <tuple>
#include <vector>

#include "data_fixture.h"
#include "data_warnings.h"
#include "dec_lec_xml_lecture.h"
#include "text.h"

namespace kob::test_support {
namespace {

using namespace kob::literals;

const std::string amont = "CHARGEMENTS/REMBLAIAMONT";
const std::string tete = "CHARGEMENTS/TETEVOILE";

// Two upstream loadings (the first VARIABLE, the second PERMANENT) and one
// VARIABLE stem-head loading: nA = 2, nT = 1.
edits three_loadings(const char* rule, const char* head_kind = "VARIABLE") {
    return {{"PONDERATION/REGLEMENT", rule},
            {amont + "[2]/NUMERO", "2"},
            {amont + "[2]/TYPECHARGEMENT", "PERMANENT"},
            {amont + "[2]/SURCHARGE/NUMERO", "1"},
            {tete + "/NUMERO", "1"},
            {tete + "/TYPECHARGEMENT", head_kind},
            {tete + "/MOMENT", "0"},
            {tete + "/FORCEVERTICALE", "10"},
            {tete + "/FORCEHORIZONTALE", "2"}};
}

enum class state { els, elu, sismique };

struct row {
    state s;
    int rank, number, type;
    const char* french;
    const char* english;
    // GAMMAS3, POIDSKOB, POIDSTERRE, POUSSEETERRE, EAU, CHARGEAVAL; upstream 1-2; stem head 1
    std::array<double, 6> scalars;
    std::array<double, 2> upstream;
    double head;
};

void num_titre(state s, int rank, int& number, int& type, std::string& title, int* ierr) {
    switch (s) {
        case state::els: KOB_AB_NUM_TITRE_COMB_ELS(rank, number, type, title, ierr); return;
        case state::elu: KOB_AB_NUM_TITRE_COMB_ELU(rank, number, type, title, ierr); return;
        case state::sismique: KOB_AB_NUM_TITRE_COMB_ELU_SISMIQUE(rank, number, type, title, ierr); return;
    }
}

void gamma(state s, int rank, GAMMAS_COMBINAISON& g, int* ierr) {
    switch (s) {
        case state::els: KOB_AB_GAMMA_COMB_PONDERATION_ELS(rank, g, ierr); return;
        case state::elu: KOB_AB_GAMMA_COMB_PONDERATION_ELU(rank, g, ierr); return;
        case state::sismique: KOB_AB_GAMMA_COMB_PONDERATION_ELU_SISMIQUE(rank, g, ierr); return;
    }
}

void expect_row(const row& r) {
    int number = 0, type = 0, ierr = -1;
    std::string title;
    set_glb_code_langue(code_langue::french);
    num_titre(r.s, r.rank, number, type, title, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(number, r.number);
    EXPECT_EQ(type, r.type);
    EXPECT_EQ(title, r.french);
    set_glb_code_langue(code_langue::english);
    num_titre(r.s, r.rank, number, type, title, &ierr);
    EXPECT_EQ(title, r.english);
    GAMMAS_COMBINAISON g;
    gamma(r.s, r.rank, g, &ierr);
    EXPECT_EQ(ierr, 0);
    const std::array<double, 6> scalars{g.GAMMAS3,           g.GAMMAPOIDSKOB, g.GAMMAPOIDSTERRE,
                                        g.GAMMAPOUSSEETERRE, g.GAMMAEAU,      g.GAMMACHARGEAVAL};
    EXPECT_EQ(scalars, r.scalars);
    EXPECT_EQ(g.G_CHGMT_RMB_AMONT[0], r.upstream[0]);
    EXPECT_EQ(g.G_CHGMT_RMB_AMONT[1], r.upstream[1]);
    EXPECT_EQ(g.G_CHGMT_TETE_VOILE[0], r.head);
    // Entries past the loadings are 0.
    for (std::size_t i = 2; i < g.G_CHGMT_RMB_AMONT.size(); ++i) EXPECT_EQ(g.G_CHGMT_RMB_AMONT[i], 0.0);
    for (std::size_t i = 1; i < g.G_CHGMT_TETE_VOILE.size(); ++i) EXPECT_EQ(g.G_CHGMT_TETE_VOILE[i], 0.0);
}

constexpr std::array<double, 6> ones{1, 1, 1, 1, 1, 0};

const row eurocode_rows[] = {
    {state::els, 1, 11010, 2220, "EC : ELS G", "EC : SLS G", ones, {0, 1}, 0},
    {state::els, 2, 11020, 2200, "EC : ELS Cara Q  1 Rmb_Amont", "EC : SLS Cara Q  1 Bckf_Upstream", ones, {1, 1}, 0},
    {state::els, 3, 11030, 2200, "EC : ELS Cara Q  2 Rmb_Amont", "EC : SLS Cara Q  2 Bckf_Upstream", ones, {0, 1}, 0},
    {state::els, 4, 11040, 2200, "EC : ELS Cara Q  1 Tete_Voile", "EC : SLS Cara Q  1 Top_wall", ones, {0, 1}, 1},
    {state::els, 5, 11050, 2210, "EC : ELS Freq Q  1 Rmb_Amont", "EC : SLS Freq Q  1 Bckf_Upstream", ones, {0, 1}, 0},
    // A PERMANENT loading is never reduced, in its own frequent combination neither.
    {state::els, 6, 11060, 2210, "EC : ELS Freq Q  2 Rmb_Amont", "EC : SLS Freq Q  2 Bckf_Upstream", ones, {0, 1}, 0},
    {state::els, 7, 11070, 2210, "EC : ELS Freq Q  1 Tete_Voile", "EC : SLS Freq Q  1 Top_wall", ones, {0, 1}, 0.75},
    {state::els, 8, 11080, 2200, "EC : ELS Q aval", "EC : SLS Q downstream", {1, 1, 1, 1, 1, 1}, {0, 1}, 0},
    {state::elu, 1, 12010, 2230, "EC : ELU Gmin (Wmin)", "EC : ULS Gmin (Wmin)", {1, 1, 1, 1.35, 1, 0}, {0, 1}, 0},
    {state::elu, 4, 12040, 2230, "EC : ELU Gmax (Wmax)", "EC : ULS Gmax (Wmax)", {1, 1.35, 1.35, 1, 1.2, 0},
     {0, 1.35}, 0},
    {state::elu, 6, 12060, 2230, "EC : ELU Q  1 Rmb_Amont min (Wmax)", "EC : ULS Q  1 Bckf_Upstream min (Wmax)",
     {1, 1, 1, 1.35, 1.2, 0}, {1, 1}, 0},
    {state::elu, 11, 12110, 2230, "EC : ELU Q  2 Rmb_Amont max (Wmin)", "EC : ULS Q  2 Bckf_Upstream max (Wmin)",
     {1, 1.35, 1.35, 1, 1, 0}, {0, 1.35}, 0},
    {state::elu, 15, 12150, 2240, "EC : ELU Q  1 Tete_Voile max (Wmin)", "EC : ULS Q  1 Top_wall max (Wmin)",
     {1, 1.35, 1.35, 1, 1, 0}, {0, 1.35}, 1.35},
    {state::elu, 17, 12170, 2230, "EC : ELU Q aval min (Wmin)", "EC : ULS Q downstream min (Wmin)",
     {1, 1, 1, 1.35, 1, 1}, {0, 1}, 0},
    {state::elu, 20, 12200, 2230, "EC : ELU Q aval max (Wmax)", "EC : ULS Q downstream max (Wmax)",
     {1, 1.35, 1.35, 1, 1.2, 1.35}, {0, 1.35}, 0},
    {state::sismique, 1, 12010, 2240, "EC : ELU G Sismique", "EC : ULS G - Earthquake", ones, {0, 1}, 0},
    {state::sismique, 2, 12020, 2240, "EC : ELU Q  1 Rmb_Amont Sismique",
     "EC : ULS Q  1 Bckf_Upstream - Earthquake", ones, {1, 1}, 0},
    {state::sismique, 4, 12040, 2240, "EC : ELU Q  1 Tete_Voile Sismique", "EC : ULS Q  1 Top_wall - Earthquake",
     ones, {0, 1}, 1},
    {state::sismique, 5, 12050, 2240, "EC : ELU Q aval Sismique", "EC : ULS Q downstream - Earthquake",
     {1, 1, 1, 1, 1, 1}, {0, 1}, 0},
};

const row french_rows[] = {
    {state::els, 1, 21010, 2220, "FR : ELS G", "FR : SLS G", ones, {0, 1}, 0},
    {state::els, 7, 21070, 2210, "FR : ELS Freq Q  1 Tete_Voile", "FR : SLS Freq Q  1 Top_wall", ones, {0, 1}, 0.6},
    {state::els, 8, 21080, 2200, "FR : ELS Q aval", "FR : SLS Q downstream", {1, 1, 1, 1, 1, 1}, {0, 1}, 0},
    {state::elu, 1, 22010, 2230, "FR : ELU Gmin (Wmin)", "FR : ULS Gmin (Wmin)", {1.125, 0.9, 0.9, 1.2, 1, 0},
     {0, 0.9}, 0},
    {state::elu, 6, 22060, 2230, "FR : ELU Q  1 Rmb_Amont min (Wmax)", "FR : ULS Q  1 Bckf_Upstream min (Wmax)",
     {1.125, 0.9, 0.9, 1.2, 1.05, 0}, {0.9, 0.9}, 0},
    {state::elu, 16, 22160, 2240, "FR : ELU Q  1 Tete_Voile max (Wmax)", "FR : ULS Q  1 Top_wall max (Wmax)",
     {1.125, 1.2, 1.2, 1, 1.05, 0}, {0, 1.2}, 1.33},
    {state::elu, 19, 22190, 2230, "FR : ELU Q aval max (Wmin)", "FR : ULS Q downstream max (Wmin)",
     {1.125, 1.2, 1.2, 1, 1, 1.33}, {0, 1.2}, 0},
};

TEST_F(DataTest, GeneratedCombinationsUnderEurocodes) {
    ASSERT_EQ(load(three_loadings("EUROCODES")), 0);
    int n = 0, ierr = -1;
    KOB_AB_NBRE_COMB_PONDERATION_ELS(n, &ierr);
    EXPECT_EQ(n, 8);
    KOB_AB_NBRE_COMB_PONDERATION_ELU(n, &ierr);
    EXPECT_EQ(n, 20);
    KOB_AB_NBRE_COMB_PONDERATION_ELU_SISMIQUE(n, &ierr);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(ierr, 0);
    for (const row& r : eurocode_rows) {
        SCOPED_TRACE(r.french);
        expect_row(r);
    }
}

TEST_F(DataTest, GeneratedCombinationsUnderFrenchRules) {
    ASSERT_EQ(load(three_loadings("FRANCAIS")), 0);
    for (const row& r : french_rows) {
        SCOPED_TRACE(r.french);
        expect_row(r);
    }
    // A PERMANENT stem-head loading takes 1.2 in its own group.
    ASSERT_EQ(load(three_loadings("FRANCAIS", "PERMANENT")), 0);
    GAMMAS_COMBINAISON g;
    KOB_AB_GAMMA_COMB_PONDERATION_ELU(16, g);
    EXPECT_EQ(g.G_CHGMT_TETE_VOILE[0], 1.2);
    KOB_AB_GAMMA_COMB_PONDERATION_ELU(14, g);
    EXPECT_EQ(g.G_CHGMT_TETE_VOILE[0], 0.9);
    EXPECT_FALSE(KOB_00_ERR_EXISTE());

    // No seismic set under the French rules.
    int number, type, ierr = -1;
    std::string title;
    KOB_AB_NUM_TITRE_COMB_ELU_SISMIQUE(1, number, type, title, &ierr);
    EXPECT_EQ(ierr, 1011280);
    KOB_00_ERR_RESET_ETAT();
    KOB_AB_GAMMA_COMB_PONDERATION_ELU_SISMIQUE(1, g, &ierr);
    EXPECT_EQ(ierr, 1011280);
}

TEST_F(DataTest, RuleTextAndCountsWithoutLoadings) {
    struct rule_case {
        std::optional<std::string> ponderation, accueil;
        int expected;
    } const cases[] = {
        {"FRANCAIS", "EUROCODES", 2160},
        {std::nullopt, "FRANCAIS", 2160},
        {std::nullopt, std::nullopt, 2150},
    };
    for (const rule_case& c : cases) {
        ASSERT_EQ(load({{"PONDERATION/REGLEMENT", c.ponderation}, {"ACCUEIL/REGLEMENT", c.accueil}}), 0);
        int els = 0, elu = 0;
        KOB_AB_REGLEMENT_PONDERATION_ELS(els);
        KOB_AB_REGLEMENT_PONDERATION_ELU(elu);
        EXPECT_EQ(els, c.expected);
        EXPECT_EQ(elu, c.expected);
    }
    ASSERT_EQ(load({{"CHARGEMENTS", std::nullopt}}), 0);
    int n = 0, ierr = -1;
    KOB_AB_NBRE_COMB_PONDERATION_ELS(n);
    EXPECT_EQ(n, 2);
    KOB_AB_NBRE_COMB_PONDERATION_ELU(n);
    EXPECT_EQ(n, 8);
    KOB_AB_NBRE_COMB_PONDERATION_ELU_SISMIQUE(n, &ierr);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(ierr, 0);
}

TEST_F(DataTest, GeneratedRankOutOfRange) {
    ASSERT_EQ(load(three_loadings("EUROCODES")), 0);
    // The rank is checked before any number is made from it: no number, and
    // no overflow for the extreme ranks.
    const struct {
        state s;
        int rank, type;
    } cases[] = {
        {state::els, 9, 2200},
        {state::elu, 0, 0},
        {state::sismique, 6, 0},
        {state::els, std::numeric_limits<int>::max(), 2200},
        {state::elu, std::numeric_limits<int>::max(), 0},
        {state::sismique, std::numeric_limits<int>::min(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        KOB_00_ERR_RESET_ETAT();
        int number = -1, type = -1, ierr = -1;
        std::string title;
        num_titre(c.s, c.rank, number, type, title, &ierr);
        EXPECT_EQ(ierr, 1011240);
        EXPECT_EQ(number, 0);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(title, "Titre combinaison non renseigne.");
    }
    KOB_00_ERR_RESET_ETAT();
    // Only the defaults: the PERMANENT loading at 1.0, the rest at 0.
    GAMMAS_COMBINAISON g;
    int ierr = -1;
    KOB_AB_GAMMA_COMB_PONDERATION_ELS(9, g, &ierr);
    EXPECT_EQ(ierr, 1011240);
    EXPECT_EQ(g.GAMMAS3, 1.0);
    EXPECT_EQ(g.GAMMACHARGEAVAL, 0.0);
    EXPECT_EQ(g.G_CHGMT_RMB_AMONT[0], 0.0);
    EXPECT_EQ(g.G_CHGMT_RMB_AMONT[1], 1.0);
}

TEST_F(DataTest, TwoDigitLoadingIndexInTitles) {
    edits changes;
    for (int i = 1; i <= 10; ++i) changes.push_back({amont + "[" + std::to_string(i) + "]/NUMERO", std::to_string(i)});
    ASSERT_EQ(load(changes), 0);
    int number = 0, type = 0;
    std::string title;
    KOB_AB_NUM_TITRE_COMB_ELS(11, number, type, title);
    EXPECT_EQ(title, "EC : ELS Cara Q 10 Rmb_Amont");
}

// Custom lists: two SLS combinations, one ULS, no seismic list.
edits custom() {
    const std::string els = "PONDERATION/ELS/COMBINAISON";
    const std::string elu = "PONDERATION/ELU/COMBINAISON";
    return {{"PONDERATION/ISPERSONNALISE", "true"},
            {amont + "[2]/NUMERO", "2"},
            {amont + "[2]/TYPECHARGEMENT", "PERMANENT"},
            {amont + "[2]/SURCHARGE/NUMERO", "1"},
            {els + "[1]/NUMERO", "101"},
            {els + "[1]/TYPECOMBINAISON", "CARACTERISTIQUE"},
            {els + "[1]/TITRE", "Service"},
            {els + "[1]/GAMMACHARGEAVAL", "1"},
            {els + "[1]/GAMMACHARGEMENTREMBLAIAMONT", "1"},
            // A ULS type in the SLS list: refused by its path when read.
            {els + "[2]/TYPECOMBINAISON", "FONDAMENTALE"},
            {elu + "[1]/NUMERO", "201"},
            {elu + "[1]/TYPECOMBINAISON", "FONDAMENTALE"},
            {elu + "[1]/TITRE", "Ultime"},
            {elu + "[1]/GAMMAS3", "1.1"},
            {elu + "[1]/GAMMAPOUSSEETERRE", "1.35"},
            {elu + "[1]/GAMMACHARGEMENTREMBLAIAMONT", "1.5"}};
}

TEST_F(DataTest, CustomCombinations) {
    ASSERT_EQ(load(custom()), 0);
    int rule = 0, n = 0, ierr = -1;
    KOB_AB_REGLEMENT_PONDERATION_ELU(rule);
    EXPECT_EQ(rule, 2170);
    KOB_AB_NBRE_COMB_PONDERATION_ELS(n);
    EXPECT_EQ(n, 2);
    KOB_AB_NBRE_COMB_PONDERATION_ELU(n, &ierr);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(ierr, 0);

    int number = 0, type = 0;
    std::string title;
    KOB_AB_NUM_TITRE_COMB_ELS(1, number, type, title);
    EXPECT_EQ(number, 101);
    EXPECT_EQ(type, 2200);
    EXPECT_EQ(title, "Service");
    KOB_AB_NUM_TITRE_COMB_ELS(2, number, type, title, &ierr);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(type, 2230);
    EXPECT_EQ(title, "Titre combinaison non renseigne.");
    EXPECT_EQ(ierr, 1011260);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR : Type de combinaison ELS non valide : PONDERATION/ELS/COMBINAISON[2]/"
                                  "TYPECOMBINAISON : \"FONDAMENTALE\", valeurs admises : CARACTERISTIQUE, FREQUENTE, "
                                  "QUASI-PERMANENT");
    KOB_00_ERR_RAZ_ERREUR();
    ierr = -1;

    GAMMAS_COMBINAISON g;
    // SLS: unlisted PERMANENT loadings stay at 1.0.
    KOB_AB_GAMMA_COMB_PONDERATION_ELS(1, g);
    EXPECT_EQ(g.GAMMAS3, 1.0);
    EXPECT_EQ(g.GAMMACHARGEAVAL, 1.0);
    EXPECT_EQ(g.G_CHGMT_RMB_AMONT[0], 1.0);
    EXPECT_EQ(g.G_CHGMT_RMB_AMONT[1], 1.0);
    KOB_AB_GAMMA_COMB_PONDERATION_ELS(2, g);
    EXPECT_EQ(g.G_CHGMT_RMB_AMONT[0], 0.0);
    EXPECT_EQ(g.G_CHGMT_RMB_AMONT[1], 1.0);
    // ULS: every unlisted loading is 0, PERMANENT included.
    KOB_AB_GAMMA_COMB_PONDERATION_ELU(1, g);
    EXPECT_EQ(g.GAMMAS3, 1.1);
    EXPECT_EQ(g.GAMMAPOIDSKOB, 1.0);
    EXPECT_EQ(g.GAMMAPOUSSEETERRE, 1.35);
    EXPECT_EQ(g.GAMMACHARGEAVAL, 0.0);
    EXPECT_EQ(g.G_CHGMT_RMB_AMONT[0], 1.5);
    EXPECT_EQ(g.G_CHGMT_RMB_AMONT[1], 0.0);
    EXPECT_FALSE(KOB_00_ERR_EXISTE());

    KOB_AB_NUM_TITRE_COMB_ELU(2, number, type, title, &ierr);
    EXPECT_EQ(ierr, 1011240);
    KOB_00_ERR_RESET_ETAT();
    KOB_AB_NBRE_COMB_PONDERATION_ELU_SISMIQUE(n, &ierr);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(ierr, 1011050);
}

TEST_F(DataTest, CombinationFactorChecks) {
    const std::string c = "PONDERATION/ELU/COMBINAISON/";
    struct factor_case {
        edits factors;
        int expected;
    } const cases[] = {
        {{{"GAMMAS3", "0"}}, 0},
        {{{"GAMMAS3", "10"}}, 0},
        {{{"GAMMAS3", "-0.01"}}, 1011080},
        {{{"GAMMAS3", "10.01"}}, 1011090},
        {{{"GAMMAPOIDSKOB", "-1"}}, 1011100},
        {{{"GAMMAPOIDSTERRE", "11"}}, 1011130},
        {{{"GAMMAPOUSSEETERRE", "-1"}}, 1011140},
        {{{"GAMMAEAU", "11"}}, 1011170},
        {{{"GAMMACHARGEAVAL", "-1"}}, 1011180},
        {{{"GAMMACHARGEAVAL", "10.5"}}, 1011190},
        {{{"GAMMACHARGEMENTTETEVOILE", "-1"}}, 1011200},
        {{{"GAMMACHARGEMENTTETEVOILE", "10.5"}}, 1011210},
        {{{"GAMMACHARGEMENTREMBLAIAMONT", "-1"}}, 1011220},
        {{{"GAMMACHARGEMENTREMBLAIAMONT", "10.5"}}, 1011230},
        // Scalars first, then the stem-head loadings, then the upstream ones.
        {{{"GAMMACHARGEMENTREMBLAIAMONT", "-1"}, {"GAMMAEAU", "11"}}, 1011170},
        {{{"GAMMACHARGEMENTREMBLAIAMONT", "-1"}, {"GAMMACHARGEMENTTETEVOILE", "11"}}, 1011210},
    };
    for (const factor_case& f : cases) {
        edits changes{{"PONDERATION/ISPERSONNALISE", "true"},
                      {tete + "/NUMERO", "1"},
                      {c + "TYPECOMBINAISON", "FONDAMENTALE"}};
        for (const edit& e : f.factors) changes.push_back({c + e.path, e.value});
        ASSERT_EQ(load(changes), 0);
        GAMMAS_COMBINAISON g;
        int ierr = -1;
        KOB_AB_GAMMA_COMB_PONDERATION_ELU(1, g, &ierr);
        EXPECT_EQ(ierr, f.expected) << f.factors[0].path << " " << *f.factors[0].value;
    }
}

TEST_F(DataTest, CustomFactorsBeyondTheLoadingsAreZero) {
    // One upstream loading and no stem-head loading, but the lists give more.
    const std::string elu = "PONDERATION/ELU/COMBINAISON/";
    const std::string sis = "PONDERATION/ELUSISMIQUE/COMBINAISON/";
    edits changes{{"PONDERATION/ISPERSONNALISE", "true"}, {elu + "TYPECOMBINAISON", "FONDAMENTALE"},
                  {sis + "TYPECOMBINAISON", "ACCIDENTELLE"}};
    for (const std::string& c : {elu, sis}) {
        changes.push_back({c + "GAMMACHARGEMENTREMBLAIAMONT[1]", "1.5"});
        changes.push_back({c + "GAMMACHARGEMENTREMBLAIAMONT[2]", "50"});
        changes.push_back({c + "GAMMACHARGEMENTREMBLAIAMONT[3]", "2"});
        changes.push_back({c + "GAMMACHARGEMENTTETEVOILE[1]", "50"});
        changes.push_back({c + "GAMMACHARGEMENTTETEVOILE[2]", "3"});
    }
    ASSERT_EQ(load(changes), 0);
    for (const state s : {state::elu, state::sismique}) {
        GAMMAS_COMBINAISON g;
        int ierr = -1;
        gamma(s, 1, g, &ierr);
        EXPECT_EQ(ierr, 0);
        GAMMAS_CHARGEMENTS upstream{};
        upstream[0] = 1.5;
        EXPECT_EQ(g.G_CHGMT_RMB_AMONT, upstream);
        EXPECT_EQ(g.G_CHGMT_TETE_VOILE, GAMMAS_CHARGEMENTS{});
    }
}

TEST_F(DataTest, UnlistedLoadingsOfACustomSeismicCombinationAreZero) {
    // A PERMANENT and a VARIABLE upstream loading, a stem-head loading; the
    // seismic combination lists none of them.
    edits changes = three_loadings("EUROCODES");
    changes.push_back({"PONDERATION/ISPERSONNALISE", "true"});
    changes.push_back({"PONDERATION/ELUSISMIQUE/COMBINAISON/TYPECOMBINAISON", "ACCIDENTELLE"});
    changes.push_back({"PONDERATION/ELUSISMIQUE/COMBINAISON/GAMMAEAU", "1.1"});
    ASSERT_EQ(load(changes), 0);
    GAMMAS_COMBINAISON g;
    int ierr = -1;
    KOB_AB_GAMMA_COMB_PONDERATION_ELU_SISMIQUE(1, g, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(g.GAMMAEAU, 1.1);
    EXPECT_EQ(g.GAMMAPOIDSKOB, 1.0);
    EXPECT_EQ(g.G_CHGMT_RMB_AMONT, GAMMAS_CHARGEMENTS{});
    EXPECT_EQ(g.G_CHGMT_TETE_VOILE, GAMMAS_CHARGEMENTS{});
}

// TEXT with the RANK-th copy of element NAME renamed AS, tags and all.
std::string renamed(std::string text, const std::string& name, int rank, const std::string& as) {
    std::size_t at = 0;
    for (int k = 0; k < rank; ++k) at = text.find("<" + name + ">", k == 0 ? 0 : at + 1);
    const std::size_t end = text.find("</" + name + ">", at);
    text.replace(end, name.size() + 3, "</" + as + ">");
    text.replace(at, name.size() + 2, "<" + as + ">");
    return text;
}

// The factors of the upstream and stem-head loadings that an accessor hands
// out, as far as there are loadings.
std::pair<std::vector<double>, std::vector<double>> loading_factors(state s, int rank) {
    GAMMAS_COMBINAISON g;
    int ierr = -1;
    gamma(s, rank, g, &ierr);
    EXPECT_EQ(ierr, 0);
    const auto n = [](int count) { return static_cast<std::ptrdiff_t>(count); };
    return {{g.G_CHGMT_RMB_AMONT.begin(), g.G_CHGMT_RMB_AMONT.begin() + n(DEC_LEC_XML_NBRE_CHARGEMENT_REMBLAI_AMONT())},
            {g.G_CHGMT_TETE_VOILE.begin(), g.G_CHGMT_TETE_VOILE.begin() + n(DEC_LEC_XML_NBRE_CHARGEMENT_TETE_VOILE())}};
}

// A misspelt copy of a loading is not read, and takes its factors with it:
// every other loading keeps, in each given combination, the factor written
// for it, whatever the rank of the lost copy; the line says so.
TEST_F(DataTest, ALostLoadingTakesItsFactorsOutOfTheGivenCombinations) {
    // Upstream loadings 1 VARIABLE, 2 PERMANENT, 3 VARIABLE; two VARIABLE
    // stem-head loadings. The SLS combination lists one upstream factor.
    edits changes = three_loadings("EUROCODES");
    changes.insert(changes.end(), {{amont + "[3]/NUMERO", "3"},
                                   {amont + "[3]/SURCHARGE/NUMERO", "1"},
                                   {tete + "[2]/NUMERO", "2"},
                                   {tete + "[2]/FORCEVERTICALE", "5"},
                                   {"PONDERATION/ISPERSONNALISE", "true"},
                                   {"SEISME/SEISME", "true"},
                                   {"PONDERATION/ELS/COMBINAISON/TYPECOMBINAISON", "CARACTERISTIQUE"},
                                   {"PONDERATION/ELS/COMBINAISON/GAMMACHARGEMENTREMBLAIAMONT", "0.5"}});
    for (const std::string c : {"PONDERATION/ELU/COMBINAISON/", "PONDERATION/ELUSISMIQUE/COMBINAISON/"}) {
        changes.push_back({c + "TYPECOMBINAISON", c.find("SISMIQUE") != std::string::npos ? "ACCIDENTELLE" : "FONDAMENTALE"});
        changes.push_back({c + "GAMMACHARGEMENTREMBLAIAMONT[1]", "1.1"});
        changes.push_back({c + "GAMMACHARGEMENTREMBLAIAMONT[2]", "1.2"});
        changes.push_back({c + "GAMMACHARGEMENTREMBLAIAMONT[3]", "1.3"});
        changes.push_back({c + "GAMMACHARGEMENTTETEVOILE[1]", "2.1"});
        changes.push_back({c + "GAMMACHARGEMENTTETEVOILE[2]", "2.2"});
    }
    const std::string file = edited(t_wall, changes);
    // Each lost copy is named by its rank among the loadings of its kind.
    const auto lost = [](const char* rank) {
        return std::string(latin1<" élément inconnu REMBLAIMONT dans CHARGEMENTS, ignoré : REMBLAIAMONT">) + "[" + rank +
               "]" + std::string(latin1<" voulu ? ce chargement n'est pas lu, ni ses facteurs des combinaisons données">);
    };
    struct lost_case {
        const char* what;
        std::string text;
        std::vector<double> upstream, head, sls;
        std::vector<std::string> lines;
    } const cases[] = {
        {"first upstream", renamed(file, "REMBLAIAMONT", 1, "REMBLAIMONT"), {1.2, 1.3}, {2.1, 2.2}, {1.0, 0.0}, {lost("1")}},
        {"last upstream", renamed(file, "REMBLAIAMONT", 3, "REMBLAIMONT"), {1.1, 1.2}, {2.1, 2.2}, {0.5, 1.0}, {lost("3")}},
        // Two copies misspelt alike: a line each, both factors out.
        {"first and last upstream",
         renamed(renamed(file, "REMBLAIAMONT", 3, "REMBLAIMONT"), "REMBLAIAMONT", 1, "REMBLAIMONT"),
         {1.2},
         {2.1, 2.2},
         {1.0},
         {lost("1"), lost("3")}},
        {"first stem head", renamed(file, "TETEVOILE", 1, "TETEVOIL"), {1.1, 1.2, 1.3}, {2.2}, {0.5, 1.0, 0.0},
         {std::string(latin1<" élément inconnu TETEVOIL dans CHARGEMENTS, ignoré : TETEVOILE[1] voulu ? ce chargement n'est pas lu, "
                "ni ses facteurs des combinaisons données">)}},
    };
    for (const lost_case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(load_text(c.text), 0);
        for (const state s : {state::elu, state::sismique}) {
            EXPECT_EQ(loading_factors(s, 1), std::make_pair(c.upstream, c.head));
        }
        // Past the one factor it lists, the SLS combination keeps its default.
        EXPECT_EQ(loading_factors(state::els, 1).first, c.sls);
        EXPECT_EQ(data_reading_warnings(), c.lines);
    }

    // The English twin, and the line of a file whose combinations are
    // generated: its given lists are not used, nothing to say of them.
    set_glb_code_langue(code_langue::english);
    ASSERT_EQ(load_text(cases[0].text), 0);
    EXPECT_EQ(data_reading_warnings(),
              std::vector<std::string>{" unknown element REMBLAIMONT in CHARGEMENTS, ignored : REMBLAIAMONT[1] meant? this "
                                       "loading is not read, nor its factors in the given combinations"});
    set_glb_code_langue(code_langue::french);
    const std::size_t at = cases[0].text.find("<ISPERSONNALISE>true");
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(load_text(std::string(cases[0].text).replace(at, 20, "<ISPERSONNALISE>false")), 0);
    EXPECT_EQ(data_reading_warnings(),
              std::vector<std::string>{std::string(latin1<" élément inconnu REMBLAIMONT dans CHARGEMENTS, ignoré : REMBLAIAMONT[1] "
                                              "voulu ? ce chargement n'est pas lu">)});
}

// A given ultimate combination takes a PERMANENT loading it gives no factor
// for at 0, as every loading it leaves out, and says so by a line naming the
// combination, the loading and the factor taken; a VARIABLE loading left out,
// or a serviceability combination (which takes 1.0), says nothing. The
// seismic list counts when the seismic situation is calculated.
TEST_F(DataTest, APermanentLoadingLeftOutOfAGivenUltimateCombinationIsNamed) {
    // Upstream loading 1 VARIABLE, 2 PERMANENT; stem-head loading 1 PERMANENT.
    const std::string elu = "PONDERATION/ELU/COMBINAISON";
    edits changes = three_loadings("EUROCODES", "PERMANENT");
    changes.insert(changes.end(), {{"PONDERATION/ISPERSONNALISE", "true"},
                                   {"PONDERATION/ELS/COMBINAISON/TYPECOMBINAISON", "CARACTERISTIQUE"},
                                   {elu + "[1]/NUMERO", "201"},
                                   {elu + "[1]/TYPECOMBINAISON", "FONDAMENTALE"},
                                   {elu + "[1]/GAMMACHARGEMENTREMBLAIAMONT", "1.5"},
                                   {elu + "[1]/GAMMACHARGEMENTTETEVOILE", "1.35"},
                                   {elu + "[2]/NUMERO", "202"},
                                   {elu + "[2]/TYPECOMBINAISON", "FONDAMENTALE"},
                                   {elu + "[2]/GAMMACHARGEMENTREMBLAIAMONT[1]", "0"},
                                   {elu + "[2]/GAMMACHARGEMENTREMBLAIAMONT[2]", "1.35"},
                                   {"PONDERATION/ELUSISMIQUE/COMBINAISON/NUMERO", "301"},
                                   {"PONDERATION/ELUSISMIQUE/COMBINAISON/TYPECOMBINAISON", "ACCIDENTELLE"}});
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english);
        set_glb_code_langue(english ? code_langue::english : code_langue::french);
        ASSERT_EQ(load(changes), 0);
        const std::vector<std::string> expected =
            english ? std::vector<std::string>{" ULS combination 201 (PONDERATION/ELU/COMBINAISON[1]) : "
                                               "GAMMACHARGEMENTREMBLAIAMONT not given for the PERMANENT loading "
                                               "CHARGEMENTS/REMBLAIAMONT[2] : factor taken as 0",
                                               " ULS combination 202 (PONDERATION/ELU/COMBINAISON[2]) : "
                                               "GAMMACHARGEMENTTETEVOILE not given for the PERMANENT loading "
                                               "CHARGEMENTS/TETEVOILE : factor taken as 0"}
                    : std::vector<std::string>{std::string(latin1<" Combinaison ELU 201 (PONDERATION/ELU/COMBINAISON[1]) : "
                                                      "GAMMACHARGEMENTREMBLAIAMONT non donné pour le chargement "
                                                      "PERMANENT CHARGEMENTS/REMBLAIAMONT[2] : facteur pris égal à 0">),
                                               std::string(latin1<" Combinaison ELU 202 (PONDERATION/ELU/COMBINAISON[2]) : "
                                                      "GAMMACHARGEMENTTETEVOILE non donné pour le chargement "
                                                      "PERMANENT CHARGEMENTS/TETEVOILE : facteur pris égal à 0">)};
        EXPECT_EQ(data_reading_warnings(), expected);
    }
    // The factor taken is the one the line gives.
    EXPECT_EQ(loading_factors(state::elu, 1), std::make_pair(std::vector<double>{1.5, 0.0}, std::vector<double>{1.35}));
    EXPECT_EQ(loading_factors(state::elu, 2), std::make_pair(std::vector<double>{0.0, 1.35}, std::vector<double>{0.0}));
    EXPECT_EQ(loading_factors(state::els, 1), std::make_pair(std::vector<double>{0.0, 1.0}, std::vector<double>{1.0}));

    // With the seismic situation, the seismic combination that lists none.
    set_glb_code_langue(code_langue::french);
    changes.push_back({"SEISME/SEISME", "true"});
    ASSERT_EQ(load(changes), 0);
    ASSERT_EQ(data_reading_warnings().size(), 4u);
    EXPECT_EQ(data_reading_warnings()[2],
              std::string(latin1<" Combinaison ELU sismique 301 (PONDERATION/ELUSISMIQUE/COMBINAISON) : "
                     "GAMMACHARGEMENTREMBLAIAMONT non donné pour le chargement PERMANENT "
                     "CHARGEMENTS/REMBLAIAMONT[2] : facteur pris égal à 0">));
    EXPECT_EQ(loading_factors(state::sismique, 1),
              std::make_pair(std::vector<double>{0.0, 0.0}, std::vector<double>{0.0}));
}

TEST_F(DataTest, CombinationCountsAboveOneHundred) {
    // Custom lists of 101 combinations: the count comes back with its code.
    const struct {
        const char* list;
        state s;
        int expected;
    } cases[] = {{"ELS", state::els, 1011010}, {"ELU", state::elu, 1011020}, {"ELUSISMIQUE", state::sismique, 1011020}};
    const auto count = [](state s, int& n, int* e) {
        switch (s) {
            case state::els: KOB_AB_NBRE_COMB_PONDERATION_ELS(n, e); return;
            case state::elu: KOB_AB_NBRE_COMB_PONDERATION_ELU(n, e); return;
            case state::sismique: KOB_AB_NBRE_COMB_PONDERATION_ELU_SISMIQUE(n, e); return;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const std::string list = std::string("PONDERATION/") + c.list + "/COMBINAISON";
        for (const int size : {100, 101}) {
            const std::string last = list + "[" + std::to_string(size) + "]/NUMERO";
            ASSERT_EQ(load({{"PONDERATION/ISPERSONNALISE", "true"}, {last, "1"}}), 0);
            int n = 0;
            EXPECT_EQ(code_of([&](int* e) { count(c.s, n, e); }), size == 100 ? 0 : c.expected);
            EXPECT_EQ(n, size);
        }
    }
    // Generated sets stay within 100 at the largest number of loadings (20):
    // 88 ultimate combinations.
    edits twenty;
    for (int i = 1; i <= 20; ++i) twenty.push_back({amont + "[" + std::to_string(i) + "]/NUMERO", std::to_string(i)});
    ASSERT_EQ(load(twenty), 0);
    int n = 0;
    EXPECT_EQ(code_of([&](int* e) { KOB_AB_NBRE_COMB_PONDERATION_ELU(n, e); }), 0);
    EXPECT_EQ(n, 88);
}

// What one data file's combinations read as; a batch list reads several files
// in one process, and each must get its own.
struct combination_view {
    int units = 0, program = 0, n_els = 0, n_elu = 0;
    std::vector<std::tuple<int, int, std::string>> titles;  // ELS then ELU
    std::vector<GAMMAS_COMBINAISON> factors;

    static combination_view read() {
        combination_view v;
        KOB_AB_SYSTEME_UNITE(v.units);
        KOB_AB_PROGRAMME_SEUL(v.program);
        KOB_AB_NBRE_COMB_PONDERATION_ELS(v.n_els);
        KOB_AB_NBRE_COMB_PONDERATION_ELU(v.n_elu);
        for (int els = 1; els >= 0; --els) {
            for (int i = 1; i <= (els ? v.n_els : v.n_elu); ++i) {
                int number = 0, type = 0;
                std::string title;
                GAMMAS_COMBINAISON g;
                (els ? KOB_AB_NUM_TITRE_COMB_ELS : KOB_AB_NUM_TITRE_COMB_ELU)(i, number, type, title, nullptr);
                (els ? KOB_AB_GAMMA_COMB_PONDERATION_ELS : KOB_AB_GAMMA_COMB_PONDERATION_ELU)(i, g, nullptr);
                v.titles.emplace_back(number, type, title);
                v.factors.push_back(g);
            }
        }
        return v;
    }
    void expect_same(const combination_view& o) const {
        EXPECT_EQ(units, o.units);
        EXPECT_EQ(program, o.program);
        EXPECT_EQ(n_els, o.n_els);
        EXPECT_EQ(n_elu, o.n_elu);
        EXPECT_EQ(titles, o.titles);
        ASSERT_EQ(factors.size(), o.factors.size());
        for (std::size_t i = 0; i < factors.size(); ++i) {
            const GAMMAS_COMBINAISON &a = factors[i], &b = o.factors[i];
            EXPECT_EQ(std::tie(a.GAMMAS3, a.GAMMAPOIDSKOB, a.GAMMAPOIDSTERRE, a.GAMMAPOUSSEETERRE, a.GAMMAEAU,
                               a.GAMMACHARGEAVAL, a.G_CHGMT_RMB_AMONT, a.G_CHGMT_TETE_VOILE),
                      std::tie(b.GAMMAS3, b.GAMMAPOIDSKOB, b.GAMMAPOIDSTERRE, b.GAMMAPOUSSEETERRE, b.GAMMAEAU,
                               b.GAMMACHARGEAVAL, b.G_CHGMT_RMB_AMONT, b.G_CHGMT_TETE_VOILE))
                << "combination " << i;
        }
    }
};

TEST_F(DataTest, EachDataFileOfABatchReadsItsOwnCombinations) {
    // Two files that differ in every value a combination is made from.
    const edits first = three_loadings("EUROCODES");
    edits second = three_loadings("FRANCAIS", "PERMANENT");
    second.push_back({"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"});
    second.push_back({amont + "[2]/TYPECHARGEMENT", "VARIABLE"});
    second.push_back({amont + "[3]/NUMERO", "3"});
    ASSERT_EQ(load(second), 0);
    const combination_view alone = combination_view::read();
    reset();
    ASSERT_EQ(load(first), 0);
    const combination_view before = combination_view::read();
    ASSERT_NE(before.titles, alone.titles);
    ASSERT_NE(before.units, alone.units);
    ASSERT_EQ(load(second), 0);
    combination_view::read().expect_same(alone);
    // A custom list read after generated ones.
    reset();
    ASSERT_EQ(load(custom()), 0);
    const combination_view custom_alone = combination_view::read();
    reset();
    ASSERT_EQ(load(first), 0);
    (void)combination_view::read();
    ASSERT_EQ(load(custom()), 0);
    combination_view::read().expect_same(custom_alone);
}

}  // namespace
}  // namespace kob::test_support
