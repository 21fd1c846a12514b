// The module is split by topic: this file holds the driver of a design case
// and the initialisation of the wall library; kob_cal_geometrie.cpp and
// kob_cal_chargement.cpp hand the model over.
#include "kob_cal_calculer.h"
#include "kob_cal_modele_interne.h"

#include <string>
#include <string_view>

#include "com_pous_moyenne_mod.h"
#include "console.h"
#include "keyword_codes.h"
#include "kob1_err.h"
#include "kob2_err.h"
#include "kob2_sect.h"
#include "kob2_sect_patin.h"
#include "kob2_sem.h"
#include "kob2_stabi.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "kob_calcul.h"
#include "kob_chgmt.h"
#include "kob_err_cullman.h"
#include "kob_kob.h"
#include "kob_parem.h"
#include "kob_solam.h"
#include "kob_solav.h"
#include "kob_solfond.h"
#include "sc2_err_erreurs.h"
#include "text.h"

namespace kob {
namespace {

using namespace literals;

// A console banner: the title, with its leading blanks, between two rules.
struct banniere {
    std::string_view titre;
    int largeur;
    char regle;
    int blancs;
    bool ligne_avant;
    bool ligne_apres;
};

constexpr banniere banniere_statique{"Situation de calcul : statique", 83, '*', 27, true, false};
constexpr banniere banniere_ascendant{latin1<"Situation de calcul : séisme ascendant">, 83, '*', 23, true, false};
constexpr banniere banniere_descendant{latin1<"Situation de calcul : séisme descendant">, 83, '*', 22, true, false};
constexpr banniere banniere_initialisation{"Initialisation", 76, '-', 31, true, true};
constexpr banniere banniere_geometrie{latin1<"Saisie de la Géométrie">, 76, '-', 27, false, true};
constexpr banniere banniere_chargements{"Saisie des Chargements", 76, '-', 27, false, true};
constexpr banniere banniere_efforts{"Calcul des efforts", 76, '-', 29, false, true};
constexpr banniere banniere_sections{"Calcul des efforts internes pour chaque section", 76, '-', 15, true, false};

void ecrire(const banniere& b) {
    const auto largeur = static_cast<std::size_t>(b.largeur);
    const std::string regle(largeur, b.regle);
    const std::string titre = pad(std::string(static_cast<std::size_t>(b.blancs), ' ') + std::string(b.titre), largeur);
    if (b.ligne_avant) console::write_line("");
    console::write_line(regle);
    console::write_line(rtrim(T_(titre)));
    console::write_line(regle);
    if (b.ligne_apres) console::write_line("");
}

// The engine's outcomes of the upstream thrust search: the point's thrust
// stands and the run goes on.
constexpr int ERR_LIGNE_INSTABLE = 2200403;
constexpr int ERR_HORS_COURBE_INTRINSEQUE = 2200406;

bool issue_de_recherche(int code) { return code == ERR_LIGNE_INSTABLE || code == ERR_HORS_COURBE_INTRINSEQUE; }

// The engine's outcomes left by an earlier case or data file are forgotten.
void oublier_issues_de_recherche() {
    if (issue_de_recherche(KOB_ERR_CULLMAN_CODE_ERREUR())) KOB_ERR_CULLMAN_RAZ_ERREUR();
}

// The first code left in an error family: the kernel's state, then the wall
// library's families (the engine's outcomes aside), then the section
// library's trace, whose last entry is the code its caller received.
int code_laisse() {
    int code = 0;
    KOB_00_ERR_VALEUR(&code);
    if (code != 0) return code;

    // The outcome is set aside for the reading and put back, so that the
    // families hold what they held.
    const int issue = KOB_ERR_CULLMAN_CODE_ERREUR();
    const bool masquee = issue_de_recherche(issue);
    if (masquee) KOB_ERR_CULLMAN_RAZ_ERREUR();
    code = KOB2_ERR_CODE_ERREUR();
    if (masquee) KOB_ERR_CULLMAN_SIGNALER_ERREUR(issue);
    if (code != 0 && !issue_de_recherche(code)) return code;

    const int n = SC2_ERR_NBRE_MESSAGES();
    if (n <= 0) return 0;
    std::string routine, nom;
    int code_trace = 0;
    SC2_ERR_CONSULTER(n, routine, nom, &code_trace);
    return code_trace;
}

// Nothing recorded is dropped: a code left anywhere ends the case, recorded.
void fin_de_cas(int& ierr) {
    if (ierr != 0) return;
    const int code = code_laisse();
    if (code == 0) return;
    KOB_00_ERR_ACTUALISER(code);
    ierr = code;
}

bool optimisation_demandee() {
    int code = 0;
    KOB_AB_OPTIMISATION(code);
    return code == code_mot::SEMELLE || code == code_mot::PATIN || code == code_mot::TALON ||
           code == code_mot::BASE || code == code_mot::FRUIT;
}

}  // namespace

void KOB_CAL_INIT() {
    KOB_KOB_GEOM_INITIAL_KOB();
    KOB_KOB_MATH_INITIAL_TYPE_KOB();
    KOB_SOLAM_GEOM_INITIAL();
    KOB_PAREM_GEOM_INITIAL();
    KOB_SOLAV_GEOM_INITIAL();
    KOB_SOLFOND_GEOM_INITIAL();
    KOB_CHGMT_GEOM_INITIAL_CHARGE();
    KOB_CALCUL_GEOM_INITIAL();
    KOB2_SEM_GEOM_INITIAL();
    KOB2_STABI_GEOM_INITIAL();
    KOB2_SECT_GEOM_INITIAL_COMMON_KOB();
    KOB2_SECT_GEOM_INITIAL_VOILE();
    KOB2_SECT_GEOM_INITIAL_HORIZONTALE();
    KOB2_SECT_GEOM_INITIAL_EFFORT_BASE_VOILE();
    KOB2_SECT_GEOM_INITIAL_EFFORT_TALON();
    KOB2_SECT_GEOM_INITIAL_EFFORT_PATIN();
    // The seismic increment outlives the action store: without this a case
    // would start from the increment of the one before.
    COM_POUS_RESET_ETAT();
}

void KOB_CAL_CALCUL(int CAS_CALCUL, KOB_00_TYPE_RESU_EFFORT& efforts_els, KOB_00_TYPE_RESU_EFFORT& efforts_elu,
                    KOB_00_TYPE_RESU_CRITERE& criteres, KOB_00_TYPE_RESU_SECTION& sections, double& THETA,
                    double& DELTA, int& ierr, const KOB_CAL_DIMENSIONS& dimensions) {
    // The force and criteria records are rewritten wholly by the forces step,
    // in place so that the trials of an optimisation reuse their storage; they
    // are emptied below only when that step is not reached.
    sections = {};
    bool efforts_ecrits = false;
    ierr = 0;
    oublier_issues_de_recherche();
    cal_detail::oublier_arret_de_section();

    [&] {
        if (!cal_detail::essai_des_hauteurs_en_cours())
            ecrire(CAS_CALCUL == 2 ? banniere_ascendant : CAS_CALCUL == 3 ? banniere_descendant : banniere_statique);

        // Trial dimensions make a trial only when the data ask for an
        // optimisation or a stop's search runs; a trial sees no final
        // dimension, a calculation no trial one.
        const bool essai_donne = dimensions.PATIN_ESSAI || dimensions.TALON_ESSAI ||
                                 dimensions.LARGEUR_SEMELLE_ESSAI || dimensions.FRUIT_ESSAI ||
                                 dimensions.BASE_ESSAI || dimensions.EPAISSEUR_HAUT_ESSAI;
        const bool MODE_ESSAI = (optimisation_demandee() || dimensions.RECHERCHE_HORS_DONNEES) && essai_donne;
        const KOB_CAL_DIMENSIONS dims =
            MODE_ESSAI ? KOB_CAL_DIMENSIONS{.PATIN_ESSAI = dimensions.PATIN_ESSAI,
                                            .TALON_ESSAI = dimensions.TALON_ESSAI,
                                            .LARGEUR_SEMELLE_ESSAI = dimensions.LARGEUR_SEMELLE_ESSAI,
                                            .FRUIT_ESSAI = dimensions.FRUIT_ESSAI,
                                            .BASE_ESSAI = dimensions.BASE_ESSAI,
                                            .EPAISSEUR_HAUT_ESSAI = dimensions.EPAISSEUR_HAUT_ESSAI,
                                            .RECHERCHE_HORS_DONNEES = dimensions.RECHERCHE_HORS_DONNEES}
                       : KOB_CAL_DIMENSIONS{.PATIN_FINAL = dimensions.PATIN_FINAL,
                                            .TALON_FINAL = dimensions.TALON_FINAL,
                                            .FRUIT_FINAL = dimensions.FRUIT_FINAL,
                                            .BASE_FINAL = dimensions.BASE_FINAL,
                                            .EPAISSEUR_HAUT_FINAL = dimensions.EPAISSEUR_HAUT_FINAL};

        if (!MODE_ESSAI) ecrire(banniere_initialisation);
        KOB_CAL_INIT();

        if (!MODE_ESSAI) ecrire(banniere_geometrie);
        KOB_CAL_PROFIL_KOB_ET_TERRE(CAS_CALCUL, ierr, dims);
        if (ierr != 0) return;

        if (!MODE_ESSAI) ecrire(banniere_chargements);
        KOB_CAL_CHARGE_ET_PONDERATION(CAS_CALCUL, THETA, DELTA, ierr, dims);
        if (ierr != 0) return;

        if (!MODE_ESSAI) ecrire(banniere_efforts);
        KOB_CAL_EFFORTS(CAS_CALCUL, MODE_ESSAI, efforts_els, efforts_elu, criteres, ierr, dims);
        efforts_ecrits = true;
        // A code recorded by a step that did not set IERR surfaces here.
        if (ierr == 0) KOB_00_ERR_VALEUR(&ierr);
        if (ierr != 0) return;

        // A trial stops once the stability criteria are known.
        if (MODE_ESSAI) return;

        ecrire(banniere_sections);
        KOB_CAL_EFFORTS_INTERNE_SECTION(CAS_CALCUL, sections, dims.FRUIT_FINAL, dims.BASE_FINAL, ierr);
        if (ierr == 0) KOB_00_ERR_VALEUR(&ierr);
    }();
    if (!efforts_ecrits) {
        criteres = {};
        efforts_elu = {};
        efforts_els = {};
    }

    // The rule that ends every design case, whatever steps ran.
    fin_de_cas(ierr);
}

}  // namespace kob
