#include <string>

#include "sc2_err_erreurs.h"
#include "sc2_par_parametres.h"
#include "section_test_support.h"

namespace kob {
namespace {

using section_test::read_trace;
using section_test::trace_entries;
using Trace = section_test::clean_library;

TEST_F(Trace, NamesAreCutTo31Characters) {
    SC2_STATUT s{45000, 3};
    ERR_TRAITER("SC2_Solliciter_Permanent_Section", s);  // 32 characters
    ERR_TRAITER("LOC_Partition_Contour_Expression_Fluage", s);
    EXPECT_EQ(read_trace(), (trace_entries{{"SC2_Solliciter_Permanent_Sectio", 45000},
                                           {"LOC_Partition_Contour_Expressio", 45000}}));
    EXPECT_EQ(s, (SC2_STATUT{45000, 3}));
}

TEST_F(Trace, AllocationCodesReachCallersAsInternal) {
    SC2_STATUT ok{0, 9};
    ERR_TRAITER("A", ok);
    EXPECT_EQ(SC2_ERR_NBRE_MESSAGES(), 0);
    EXPECT_EQ(ok, (SC2_STATUT{0, 9}));

    SC2_STATUT s{40010, 7};
    ERR_TRAITER("Inner", s);
    EXPECT_EQ(s, (SC2_STATUT{40000, 7}));
    ERR_TRAITER("Outer", s);
    SC2_STATUT solver{40020, 0};
    ERR_TRAITER("Solver", solver);
    EXPECT_EQ(solver.code, 40000);
    EXPECT_EQ(read_trace(), (trace_entries{{"Inner", 40010}, {"Outer", 40000}, {"Solver", 40020}}));

    std::string routine, name;
    int code = -1;
    SC2_ERR_CONSULTER(3, routine, name, &code);
    EXPECT_EQ(name, "ERR_NON_CONNUE");
    EXPECT_EQ(code, 40020);
}

TEST_F(Trace, FullTraceDropsFurtherEntriesButStillConverts) {
    for (int i = 1; i <= 50; ++i) {
        SC2_STATUT s{45080, i};
        ERR_TRAITER("R" + std::to_string(i), s);
    }
    SC2_STATUT s{40010, 0};
    ERR_TRAITER("Dropped", s);
    EXPECT_EQ(s.code, 40000);
    EXPECT_EQ(SC2_ERR_NBRE_MESSAGES(), 50);
    std::string routine, name;
    int code = 0;
    SC2_ERR_CONSULTER(50, routine, name, &code);
    EXPECT_EQ(routine, "R50");
    EXPECT_EQ(name, "ERR_NON_ZONE");
}

TEST_F(Trace, EmptyingKeepsTheSlots) {
    SC2_STATUT s{47040, 5};
    ERR_TRAITER("First", s);
    SC2_ERR_EFFACER();
    EXPECT_EQ(SC2_ERR_NBRE_MESSAGES(), 0);
    std::string routine, name;
    int code = 0;
    SC2_ERR_CONSULTER(1, routine, name, &code);
    EXPECT_EQ(routine, "First");
    EXPECT_EQ(name, "ERR_NON_SECTION");
    // A slot never written, and indexes outside the trace.
    SC2_ERR_CONSULTER(2, routine, name, &code);
    EXPECT_EQ(routine, "");
    EXPECT_EQ(code, 0);
    for (const int index : {0, 51, -3}) {
        code = 99;
        SC2_ERR_CONSULTER(index, routine, name, &code);
        EXPECT_EQ(routine, "");
        EXPECT_EQ(name, "");
        EXPECT_EQ(code, 0);
    }
}

TEST_F(Trace, ErrorNames) {
    const struct {
        int code;
        const char* name;
    } cases[] = {
        {40000, "ERR_INTERNE"},     {40010, "ERR_ALLOC"},          {42000, "ERR_DIM_TAB"},
        {45090, "ERR_FLUAGE"},      {49030, "ERR_EQUILIBRE_FLUAGE"}, {53010, "ERR_DIM_ACIERS"},
        {53020, "ERR_ECHEC_OPTIM"}, {49010, "ERR_EPSILON_LIM"},    {54060, "ERR_CABLE_INACTIF"},
        {56030, "ERR_INT_MAX_APPROX"}, {0, "ERR_NON_CONNUE"},      {40020, "ERR_NON_CONNUE"},
        {45095, "ERR_NON_CONNUE"},  {-45090, "ERR_NON_CONNUE"},
    };
    for (const auto& c : cases) EXPECT_EQ(SC2_ERR_NOM_ERREUR(c.code), c.name) << c.code;
    int named = 0;
    for (int code = 40000; code <= 56030; code += 10)
        if (SC2_ERR_NOM_ERREUR(code) != "ERR_NON_CONNUE") ++named;
    EXPECT_EQ(named, 61);
}

TEST_F(Trace, ParametersStartAndComeBack) {
    const auto expect_start_values = [] {
        EXPECT_FALSE(PAR_REMPLACER());
        EXPECT_EQ(PAR_TOL_EFFORTS(), 1e-5);
        EXPECT_EQ(PAR_TOL_DEFORMATION(), 1e-5);
        EXPECT_EQ(PAR_NORME_MAX_DEFORM(), 1.0);
        EXPECT_EQ(PAR_NBRE_ITER_MAX(), 30);
        EXPECT_EQ(PAR_TOL_OPTIM(), 1e-5);
        EXPECT_EQ(PAR_TOL_VARIABLES(), 0.01);
        EXPECT_EQ(PAR_COEF_INEG_2(), 0.9);
        EXPECT_EQ(PAR_COEF_INEG_3(), 0.9);
        EXPECT_FALSE(PAR_OPTION_OPTIM());
        EXPECT_EQ(PAR_FACTEUR_REPRISE(), 1.25);
        EXPECT_EQ(PAR_NBRE_REPRISES(), 6);
    };
    expect_start_values();
    set_par_remplacer_for_tests(true);
    EXPECT_TRUE(PAR_REMPLACER());
    SC2_QUITTER();
    expect_start_values();
    // The release leaves the trace alone.
    SC2_STATUT s{44010, 1};
    ERR_TRAITER("Kept", s);
    SC2_QUITTER();
    EXPECT_EQ(SC2_ERR_NBRE_MESSAGES(), 1);
}

}  // namespace
}  // namespace kob
