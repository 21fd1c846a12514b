// Notes of a loaded data file written from hand-made result records. The
// partial notes of a case are opened on their units as the principal driver
// opens them; the run works in "<folder>/run", where neither the page
// templates nor the style sheets are found, so the documents hold only what
// the notes write.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "com_pous_moyenne_mod.h"
#include "data_fixture.h"
#include "kob_cal_ferraillage.h"
#include "kob_ndc_ecrire.h"
#include "kob_ndc_interne.h"
#include "reviewed_documents.h"
#include "run_units.h"
#include "text.h"
#include "text_units.h"
#include "utl_02_ecriture_resu.h"

namespace kob::test_support {

using lines = std::vector<std::string>;

// Kinds of partial notes, in the order of their units.
enum note_kind { forces = 0, criteres = 1, sections = 2, aciers = 3 };

// The switches of EDITIONRESULTATS, each set to `on` except those named.
inline edits switches(bool on, const std::vector<std::string>& others = {}) {
    static const char* const names[] = {
        "SORTIRRAPPELDONNEE",     "SORTIRPAGEGARDE",         "SORTIRRESULTATSOLLICITATION",
        "SORTIRRESULTATGLISSEMENT", "SORTIRRESULTATRENVERSEMENT", "SORTIRRESULTATPOINCONNEMENT",
        "SORTIRRESULTATCULLMAN",  "SORTIRRESULTATEAU",       "SORTIRRESULTATCHARGEMENTSEXTERIEURS",
        "SORTIRRESULTATSECTIONS", "SORTIRRESULTATRDMELS",    "SORTIRRESULTATRDMELU",
        "SORTIRRESULTATTHETA"};
    edits out;
    for (const char* name : names) {
        bool value = on;
        for (const auto& o : others)
            if (o == name) value = !on;
        out.push_back({std::string("EDITIONRESULTATS/") + name, value ? "true" : "false"});
    }
    return out;
}

// The edits of A, then those of B.
inline edits joined(edits a, const edits& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A force record whose values tell its component, combination and loading.
inline KOB_00_TYPE_EFFORT effort_of(int component, int comb, int loading, double scale) {
    KOB_00_TYPE_EFFORT e;
    const double base = scale * (10.0 * component + comb + 0.1 * loading);
    KOB_00_OBJ_SET_EFFORT(e, {.OPT_H = base + 0.125,
                              .OPT_V = -2.0 * base,
                              .OPT_M = base * base / 10.0,
                              .OPT_M_O = -base / 3.0,
                              .OPT_TITRE = "Combinaison " + std::to_string(comb) + " : 1.35 G + 1.50 Q",
                              .OPT_NUMERO = comb,
                              .OPT_TYPE = 2230});
    return e;
}

// Forces of one limit state: NCOMB combinations, the two loading components
// with N_AMONT and N_TETE columns.
inline KOB_00_TYPE_RESU_EFFORT efforts_of(int ncomb, int n_amont, int n_tete, double scale) {
    std::array<std::vector<KOB_00_TYPE_EFFORT>, 12> single;
    for (std::size_t c = 0; c < single.size(); ++c)
        for (int i = 1; i <= ncomb; ++i) single[c].push_back(effort_of(static_cast<int>(c) + 1, i, 0, scale));
    std::vector<KOB_00_TYPE_EFFORT> amont, tete;
    for (int i = 1; i <= ncomb; ++i) {
        for (int j = 1; j <= n_amont; ++j) amont.push_back(effort_of(13, i, j, scale));
        for (int j = 1; j <= n_tete; ++j) tete.push_back(effort_of(14, i, j, scale));
    }
    const auto n = static_cast<std::size_t>(ncomb);
    KOB_00_TYPE_RESU_EFFORT resu;
    KOB_00_OBJ_SET_RESU_EFFORT(
        resu, {.OPT_POUSSEE_SOL_AMONT = single[0],
               .OPT_POUSSEE_SOL_AVAL = single[1],
               .OPT_POUSSEE_EAU_AMONT = single[2],
               .OPT_POUSSEE_EAU_AVAL = single[3],
               .OPT_POUSSEE_EAU_SEMELLE = single[4],
               .OPT_POIDS_SOL_TERRES_AMONT = single[5],
               .OPT_POIDS_SOL_TERRES_AVAL = single[6],
               .OPT_POIDS_SOL_EAU_AMONT = single[7],
               .OPT_POIDS_SOL_EAU_AVAL = single[8],
               .OPT_POIDS_KOB = single[9],
               .OPT_ACTION_CHGMT_REMBLAI_AMONT =
                   record_matrix_view<const KOB_00_TYPE_EFFORT>(amont.data(), n, static_cast<std::size_t>(n_amont)),
               .OPT_ACTION_CHGMT_TETE_VOILE =
                   record_matrix_view<const KOB_00_TYPE_EFFORT>(tete.data(), n, static_cast<std::size_t>(n_tete)),
               .OPT_ACTION_CHARGE_AVAL = single[10],
               .OPT_SOLLICITATIONS = single[11],
               .OPT_NB_COMB = ncomb});
    return resu;
}

inline KOB_00_TYPE_CRITERE critere_of(int comb, double calcul, double admis, bool valide,
                                      const std::array<double, 7>& annexe_f = {}) {
    KOB_00_TYPE_CRITERE c;
    KOB_00_OBJ_SET_CRITERE(c, {.OPT_CALCUL = calcul,
                               .OPT_ADMIS = admis,
                               .OPT_VALIDE = valide,
                               .OPT_TITRE = "Combinaison " + std::to_string(comb),
                               .OPT_NUMERO = comb,
                               .OPT_TYPE = 2230,
                               .OPT_CAPACITE_PORTANTE = annexe_f[0],
                               .OPT_F_BARRE = annexe_f[1],
                               .OPT_N_BARRE = annexe_f[2],
                               .OPT_V_BARRE = annexe_f[3],
                               .OPT_M_BARRE = annexe_f[4],
                               .OPT_GAUCHE = annexe_f[5],
                               .OPT_DROITE = annexe_f[6]});
    return c;
}

// Criteria of a case: two SLS and two ULS combinations, one unstable of each
// kind; the seismic bearing array carries the Annex F values.
inline KOB_00_TYPE_RESU_CRITERE criteres_of(int n_els, int n_elu) {
    std::vector<KOB_00_TYPE_CRITERE> gl, pels, pelu, rels, relu, ps;
    for (int i = 1; i <= n_els; ++i) {
        pels.push_back(critere_of(i, 180.5 * i, 300.0, true));
        rels.push_back(critere_of(i, 0.25 * i, 0.4, i == 1));
    }
    for (int i = 1; i <= n_elu; ++i) {
        gl.push_back(critere_of(i, 45.0 * i, 80.0, i == 1));
        pelu.push_back(critere_of(i, 250.0 * i, 420.0, true));
        relu.push_back(critere_of(i, 0.3 * i, 0.5, i != 2));
        ps.push_back(critere_of(i, 0.35 + 0.07 * (i - 1), 1.0, true,
                                {1234.567 * i, 0.5, -0.12345678, 0.25 * i, 0.0625, 0.015, 0.98765432}));
    }
    KOB_00_TYPE_RESU_CRITERE resu;
    KOB_00_OBJ_SET_RESU_CRITERE(resu, {.OPT_GLISSEMENT_ELU = gl,
                                       .OPT_POINCONNEMENT_ELS = pels,
                                       .OPT_POINCONNEMENT_ELU = pelu,
                                       .OPT_RENVERSEMENT_ELS = rels,
                                       .OPT_RENVERSEMENT_ELU = relu,
                                       .OPT_POINCONNEMENT_ELU_SEISME = ps,
                                       .OPT_NB_COMB_ELS = n_els,
                                       .OPT_NB_COMB_ELU = n_elu});
    return resu;
}

// Section results of a case: NSECTIONS sections under N_ELS and N_ELU
// combinations; the values tell the section and the combination, the level
// and thickness the section. The steel fields are those of a designed
// section: bars and areas by section (a quarter more under the ULS
// combinations, to tell them from the SLS ones), SLS stresses of alternating sign by
// combination, SLS types CARA, FREQ, QPERM in turn and ULS types FOND then
// ACCI; section 2 carries a comment under its second combination.
inline KOB_00_TYPE_RESU_SECTION sections_of(int nsections, int n_els, int n_elu) {
    const auto matrix = [&](int ncomb, int first_number, const std::string& state) {
        std::vector<KOB_00_TYPE_SECTION> out;
        const bool sls = state == "Service";
        for (int j = 1; j <= ncomb; ++j)
            for (int i = 1; i <= nsections; ++i) {
                const double sign = j % 2 == 1 ? 1.0 : -1.0;
                const double bars = 3.0 + 0.5 * i + (sls ? 0.0 : 0.25);
                KOB_00_TYPE_SECTION s;
                KOB_00_OBJ_SET_SECTION(s, {.OPT_EFFORT_M = 100.0 * i - 3.333 * j,
                                           .OPT_EFFORT_N = 10.0 * i + j + 0.25,
                                           .OPT_EFFORT_T = -(i + 0.5 * j),
                                           .OPT_EFFORT_CALCUL_N = 10.0 * i + j,
                                           .OPT_EFFORT_CALCUL_M = 1.35 * (100.0 * i - 3.333 * j),
                                           .OPT_COTE_SECTION = i == 1 ? 0.5 : 0.45 * (i - 1),
                                           .OPT_EPAISSEUR_SECTION = 0.4 - 0.01 * i,
                                           .OPT_LARGEUR_SECTION = 1.0,
                                           .OPT_NB_HA_AMONT_SUP = bars,
                                           .OPT_NB_HA_AVAL_INF = 4.0,
                                           .OPT_AS_AMONT_SUP = 8.0425 * bars,
                                           .OPT_AS_AVAL_INF = 32.17,
                                           .OPT_AS_CALCUL_AMONT_SUP = 10.0 + i + (sls ? 0.0 : 0.25),
                                           .OPT_AS_CALCUL_AVAL_INF = 2.5 * i,
                                           .OPT_AS_MIN_ESPACEMENT = 28.72,
                                           .OPT_AS_MIN_PLANCHER = 10.0 * (0.4 - 0.01 * i),
                                           .OPT_AS_MIN_PEAU = 3.0,
                                           .OPT_SIGMA_BETON_AVAL_SUP = sign * (2.0 * i + 0.5 * j),
                                           .OPT_SIGMA_BETON_AMONT_INF = -sign * 0.25 * j,
                                           .OPT_SIGMA_ACIER_AVAL_SUP = -sign * (100.0 + 10.0 * i + j),
                                           .OPT_SIGMA_ACIER_AMONT_INF = sign * 20.0 * j,
                                           .OPT_TITRE = state + " " + std::to_string(j) + " du calcul",
                                           .OPT_COMMENTAIRE = i == 2 && j == 2 ? "Section 2 : commentaire" : "",
                                           .OPT_NUMERO = first_number + 10 * (j - 1),
                                           .OPT_TYPE = sls ? 2200 + 10 * ((j - 1) % 3) : (j % 2 == 1 ? 2230 : 2240)});
                out.push_back(s);
            }
        return out;
    };
    const auto els = matrix(n_els, 11010, "Service");
    const auto elu = matrix(n_elu, 12010, "Ultime");
    KOB_00_TYPE_RESU_SECTION resu;
    KOB_00_OBJ_SET_RESU_SECTION(
        resu, {.OPT_SECTIONS_ELS = record_matrix_view<const KOB_00_TYPE_SECTION>(
                   els.data(), static_cast<std::size_t>(n_els), static_cast<std::size_t>(nsections)),
               .OPT_SECTIONS_ELU = record_matrix_view<const KOB_00_TYPE_SECTION>(
                   elu.data(), static_cast<std::size_t>(n_elu), static_cast<std::size_t>(nsections)),
               .OPT_NB_SECTIONS = nsections,
               .OPT_NB_COMB_ELS = n_els,
               .OPT_NB_COMB_ELU = n_elu});
    return resu;
}

// The records of a design case: a seismic case has no SLS combination.
struct case_records {
    KOB_00_TYPE_RESU_EFFORT els;
    KOB_00_TYPE_RESU_EFFORT elu;
    KOB_00_TYPE_RESU_CRITERE criteres;
    KOB_00_TYPE_RESU_SECTION sections;
};
inline case_records records_of(int cas, int n_amont, int n_tete, int nsections = 0) {
    const bool seisme = cas == 2 || cas == 3;
    return {efforts_of(seisme ? 0 : 2, n_amont, n_tete, 1.0), efforts_of(2, n_amont, n_tete, 1.35),
            criteres_of(seisme ? 0 : 2, 2), sections_of(nsections, seisme ? 0 : 2, 2)};
}

class NotesTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        UTL_02_RESET();
        KOB_NDC_ECRIRE_RESET_ETAT();
        COM_POUS_RESET_ETAT();
        KOB_CAL_FERRAILLAGE_RESET_ETAT();
        previous_ = std::filesystem::current_path();
        std::filesystem::create_directories(dir.path() / "run");
        std::filesystem::current_path(dir.path() / "run");
    }
    void TearDown() override {
        units::close_all();
        UTL_02_RESET();
        KOB_NDC_ECRIRE_RESET_ETAT();
        COM_POUS_RESET_ETAT();
        KOB_CAL_FERRAILLAGE_RESET_ETAT();
        std::filesystem::current_path(previous_);
        DataTest::TearDown();
    }

    // Opens the eight partial notes of case CAS on their units.
    void open_notes(int cas) {
        for (int kind = 0; kind < 4; ++kind)
            for (const bool html : {false, true})
                ASSERT_TRUE(units::open_write(run_units::note_unit(cas, kind, html), note_path(cas, kind, html)));
    }
    std::string note_path(int cas, int kind, bool html) const {
        return dir.file("note_" + std::to_string(cas) + "_" + std::to_string(kind) + (html ? ".html" : ".txt"));
    }
    // The notes of case CAS from its records, the console captured.
    int edit(int cas, const case_records& r, double theta = 72.5, double delta = 8.25) {
        KOB_NDC_ECRIRE_INITIALISATION_GLB(cas);
        int ierr = -1;
        ::testing::internal::CaptureStdout();
        KOB_NDC_EDITER(cas, "mur", r.els, r.elu, r.criteres, r.sections, theta, delta, ierr);
        console_ = ::testing::internal::GetCapturedStdout();
        return ierr;
    }
    // The text of note KIND of case CAS written from section records alone;
    // the accessors must not have recorded an error, and the note is closed.
    std::string note_of(int cas, int kind, const KOB_00_TYPE_RESU_SECTION& resu) {
        open_notes(cas);
        case_records r = records_of(cas, 0, 0);
        r.sections = resu;
        EXPECT_EQ(edit(cas, r), 0);
        EXPECT_FALSE(KOB_00_ERR_EXISTE());
        EXPECT_FALSE(units::is_open(run_units::note_unit(cas, kind, false)));
        EXPECT_FALSE(units::is_open(run_units::note_unit(cas, kind, true)));
        return text_of(cas, kind);
    }
    // The text of a note in UTF-8; its units are closed first.
    std::string text_of(int cas, int kind) const {
        units::close(run_units::note_unit(cas, kind, false));
        return latin1_to_utf8(read_file(note_path(cas, kind, false)));
    }
    std::string html_of(int cas, int kind) const {
        units::close(run_units::note_unit(cas, kind, true));
        return latin1_to_utf8(read_file(note_path(cas, kind, true)));
    }

    // The steel files of a gravity wall are deleted.
    void expect_no_steel_files(int cas) const {
        for (const bool html : {false, true}) {
            EXPECT_FALSE(units::is_open(run_units::note_unit(cas, aciers, html))) << "case " << cas;
            EXPECT_FALSE(std::filesystem::exists(note_path(cas, aciers, html))) << "case " << cas;
        }
    }

    std::string console_;

private:
    std::filesystem::path previous_;
};

}  // namespace kob::test_support
