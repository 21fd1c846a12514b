// Model snapshot: save, restore into freshly initialised objects, save again.
#include "cuts_fixture.h"

namespace kob::test_support {
namespace {

void expect_same(const sect::memoire& a, const sect::memoire& b) {
    EXPECT_EQ(a.largeur, b.largeur);
    EXPECT_EQ(a.poids, b.poids);
    EXPECT_EQ(a.nb_segm, b.nb_segm);
    EXPECT_EQ(a.x_segm, b.x_segm);
    EXPECT_EQ(a.y_segm, b.y_segm);
    EXPECT_EQ(a.delta_segm, b.delta_segm);
    EXPECT_EQ(a.nb_pts_segm, b.nb_pts_segm);
    EXPECT_EQ(a.nb_seg_semelle, b.nb_seg_semelle);
    EXPECT_EQ(a.ind_seg_semelle, b.ind_seg_semelle);
    EXPECT_EQ(a.y_origine_segr, b.y_origine_segr);
    EXPECT_EQ(a.nsegm_origine_segr, b.nsegm_origine_segr);
    EXPECT_EQ(a.nb_segr, b.nb_segr);
    EXPECT_EQ(a.x_segr, b.x_segr);
    EXPECT_EQ(a.y_segr, b.y_segr);
    EXPECT_EQ(a.phi, b.phi);
    EXPECT_EQ(a.gamma, b.gamma);
    EXPECT_EQ(a.cote_eau, b.cote_eau);
    EXPECT_EQ(a.gamma_dej, b.gamma_dej);
    EXPECT_EQ(a.gamma_w, b.gamma_w);
    EXPECT_EQ(a.nsegr_origine_segp, b.nsegr_origine_segp);
    EXPECT_EQ(a.t_origine_segp, b.t_origine_segp);
    EXPECT_EQ(a.nb_segp, b.nb_segp);
    EXPECT_EQ(a.nsegm_extremite_segp, b.nsegm_extremite_segp);
    EXPECT_EQ(a.delta_segp, b.delta_segp);
    EXPECT_EQ(a.nbpt_segp, b.nbpt_segp);
    EXPECT_EQ(a.y_profil_av, b.y_profil_av);
    EXPECT_EQ(a.gamma_av, b.gamma_av);
    EXPECT_EQ(a.gamma_dej_av, b.gamma_dej_av);
    EXPECT_EQ(a.num_max_chgmt, b.num_max_chgmt);
    EXPECT_EQ(a.nb_comb_els, b.nb_comb_els);
    EXPECT_EQ(a.nb_comb_elu, b.nb_comb_elu);
    EXPECT_EQ(a.nb_cha, b.nb_cha);
    EXPECT_EQ(a.nsegm_cha_kob, b.nsegm_cha_kob);
    EXPECT_EQ(a.v_cha_kob, b.v_cha_kob);
    EXPECT_EQ(a.abscm_cha_kob, b.abscm_cha_kob);
    EXPECT_EQ(a.x1, b.x1);
    EXPECT_EQ(a.p2, b.p2);
    EXPECT_EQ(a.kh, b.kh);
    EXPECT_EQ(a.s, b.s);
    EXPECT_EQ(a.els_h, b.els_h);
    EXPECT_EQ(a.elu_m, b.elu_m);
    EXPECT_EQ(a.param.X_SEMELLE, b.param.X_SEMELLE);
    EXPECT_EQ(a.param.LARGEUR_PLOT, b.param.LARGEUR_PLOT);
    EXPECT_EQ(a.regle, b.regle);
    EXPECT_EQ(a.coeff_fr_.RHO_ELU, b.coeff_fr_.RHO_ELU);
    EXPECT_EQ(a.type_comb_els, b.type_comb_els);
    EXPECT_EQ(a.type_comb_elu, b.type_comb_elu);
    for (int n = 1; n <= 2; ++n) {
        const auto i = static_cast<std::size_t>(n);
        EXPECT_EQ(a.crit_els[i].GLISS_CAL, b.crit_els[i].GLISS_CAL);
        EXPECT_EQ(a.crit_elu[i].RENVE_ADM, b.crit_elu[i].RENVE_ADM);
        EXPECT_EQ(a.verdicts_els[i], b.verdicts_els[i]);
        EXPECT_EQ(a.verdicts_elu[i], b.verdicts_elu[i]);
        EXPECT_EQ(a.pressions_els[i], b.pressions_els[i]);
        EXPECT_EQ(a.pressions_elu[i], b.pressions_elu[i]);
    }
}

void restore() {
    KOB2_SECT_GEOM_INITIAL_COMMON_KOB();
    STABI_OK(KOB2_SECT_GEOM_CREER_RESTITUTION_ENTREE_SORTIE_KOB(ierr));
}

TEST_F(CutsTest, SaveRestoreSaveGivesTheSameModelTwice) {
    build_whole_wall(keyed_wall(), {.delta = 10.0,
                                    .heads = {head_load{.segment = 7}},
                                    .backfill_load = true,
                                    .water = 2.0});
    KOB2_STABI_GEOM_STOCKER_CRITERE_ELS(1, valeurs_critere{1, 2, 3, 4, 5, 6}, std::array<bool, 4>{true, false, true, true});
    KOB2_STABI_GEOM_STOCKER_CRITERE_ELU(1, valeurs_critere{7, 8, 9, 10, 11, 12}, std::array<bool, 4>{false, true, true, true});
    KOB2_STABI_GEOM_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELS(1, 100, 50, 2.5, 110, 40, 2.5);
    KOB2_STABI_GEOM_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELU(1, 150, 70, 3.0, 160, 60, 3.0);
    save_snapshot();
    // The segments without obliquity leave no error behind.
    EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), 0);
    const sect::memoire first = KOB2_SECT_MEMOIRE();
    EXPECT_EQ(first.nb_pts_segm[6], 101.0);
    EXPECT_EQ(first.nb_pts_segm[1], 0.0);
    EXPECT_EQ(first.gamma_dej_av, -1.0);

    for (int round = 0; round < 2; ++round) {
        restore();
        EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), 0);
        // Readers of the restored objects.
        double delta = 0;
        int npts = 0, ierr = 0;
        KOB_KOB_GEOM_LECTURE_NATURE_SEGMENT_KOB(1, delta, npts, ierr);
        EXPECT_EQ(ierr, 2300110);
        KOB1_ERR_RAZ_ERREUR();
        STABI_OK(KOB_KOB_GEOM_LECTURE_NATURE_SEGMENT_KOB(6, delta, npts, ierr));
        EXPECT_EQ(delta, 10.0);
        const triple r = read_resultant(true, 1);
        EXPECT_EQ(r.h, -40.0);
        valeurs_critere c;
        std::array<bool, 4> verdicts{true, true, true, true};
        KOB2_STABI_GEOM_LECTURE_CRITERE_ELS(1, c, verdicts);
        EXPECT_EQ(c.RENVE_ADM, 6.0);
        EXPECT_EQ(verdicts, (std::array<bool, 4>{true, false, true, false}));
        double pag = 0, pbg = 0, bpg = 0, pagp = 0, pbgp = 0, bpg2 = 0;
        KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELU(1, pag, pbg, bpg, pagp, pbgp, bpg2);
        EXPECT_EQ(pbgp, 60.0);
        EXPECT_EQ(bpg, 3.0);

        save_snapshot();
        expect_same(KOB2_SECT_MEMOIRE(), first);
    }
}

TEST_F(CutsTest, CalculationLayerFamilyKeepsTheInternalSegmentsAndPieces) {
    build_whole_wall(keyed_wall(), {.heads = {head_load{.segment = 7}}, .backfill_load = true});
    KOB2_SECT_MATH_INITIAL_MEMOIRE_ENTREE_SORTIE_KOB();
    STABI_OK(KOB2_SECT_MATH_CREER_MEMOIRE_ENTREE_SORTIE_KOB(ierr));
    const sect::memoire first = KOB2_SECT_MEMOIRE();
    // The load ends and the facing origin split the user segment.
    EXPECT_GT(first.nb_segr, 1);
    int pieces = 0;
    for (int i = 1; i <= first.nb_segr; ++i) pieces += first.nb_cha_segr[static_cast<std::size_t>(i)];
    EXPECT_GT(pieces, 0);

    KOB2_SECT_GEOM_INITIAL_COMMON_KOB();
    STABI_OK(KOB2_SECT_MATH_CREER_RESTITUTION_ENTREE_SORTIE_KOB(ierr));
    EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), 0);
    KOB2_SECT_MATH_INITIAL_MEMOIRE_ENTREE_SORTIE_KOB();
    STABI_OK(KOB2_SECT_MATH_CREER_MEMOIRE_ENTREE_SORTIE_KOB(ierr));
    const sect::memoire& again = KOB2_SECT_MEMOIRE();
    expect_same(again, first);
    EXPECT_EQ(again.nb_cha_segr, first.nb_cha_segr);
    EXPECT_EQ(again.n_chgmt_piece, first.n_chgmt_piece);
    EXPECT_EQ(again.type_piece, first.type_piece);
    EXPECT_EQ(again.p1_piece, first.p1_piece);
    EXPECT_EQ(again.incn_piece, first.incn_piece);
}

TEST_F(CutsTest, SeismicCaseSavesNoSlsTypes) {
    build_whole_wall(reference_wall(), {.cas_calcul = 2});
    save_snapshot(2);
    EXPECT_EQ(KOB2_SECT_MEMOIRE().type_comb_els[1], stability::TYPE_NON_SAISI);
    restore();
    int n = -1;
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELS(n);
    EXPECT_EQ(n, 0);
}

TEST_F(CutsTest, SaveStopsWithoutUlsCombinationTypes) {
    build_whole_wall(reference_wall());
    KOB2_STABI_GEOM_INITIAL();
    set_french(footing_4m());
    KOB2_SECT_GEOM_INITIAL_MEMOIRE_ENTREE_SORTIE_KOB();
    int ierr = 0;
    KOB2_SECT_GEOM_CREER_MEMOIRE_ENTREE_SORTIE_KOB(3, ierr);
    EXPECT_EQ(ierr, 2400217);
}

TEST_F(CutsTest, RestoreSkipsAStemOriginWithVertexZero) {
    build_whole_wall(reference_wall());
    int ierr = 0;
    KOB2_SECT_GEOM_CREER_ORIGINE_VOILE(6, 0, ierr);
    EXPECT_EQ(ierr, 2300103);
    KOB2_ERR_RAZ_ERREUR();
    save_snapshot();
    restore();
    EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), 0);
}

}  // namespace
}  // namespace kob::test_support
