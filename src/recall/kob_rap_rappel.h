// The recall of the input data: the document that restates the data of a run,
// paragraph by paragraph, in plain text (unit 101) and HTML (unit 102).
#pragma once

#include <optional>
#include <string_view>

namespace kob {

// Dimensions retained by an optimisation, each given on its own.
struct KOB_RAP_DIMENSIONS {
    std::optional<double> patin{};             // T-wall toe length (m)
    std::optional<double> talon{};             // T-wall heel length (m)
    std::optional<double> largeur_semelle{};   // T-wall footing width (m)
    std::optional<double> fruit{};             // gravity-wall front batter (%)
    std::optional<double> largeur_base{};      // gravity-wall base width (m)
    std::optional<double> epaisseur_haut{};    // gravity-wall top thickness (m)
    bool echec = false;                        // the search found no wall: the data's stand
};

// Units of the two recall documents, opened and closed by the caller.
inline constexpr int UNITE_RAPPEL_TXT = 101;
inline constexpr int UNITE_RAPPEL_HTML = 102;

// Writes the recall on units 101 and 102, which the caller opened and closes.
// Header mode 1: chapter of the general note; 0: document of its own; other:
// no header. Writes nothing when the data switch the recall off. IERR is 0 or
// the first error met.
void KOB_RAP_RAPPELLER(std::string_view nom_base, int mode_entete, int& ierr,
                       const KOB_RAP_DIMENSIONS& dimensions = {});

// The paragraphs, in the order the recall writes them. Each writes to the
// writer's current units and returns at once, leaving IERR set, when an
// accessor fails or a code is outside the values it knows (1003010; 1004130
// for a wall type; 1009190 for more than 20 loadings). Such codes of their
// own are returned, not recorded in the run's error state.
void KOB_RAP_PROGRAMME(int& ierr);
void KOB_RAP_UTILISATEUR(int& ierr);
void KOB_RAP_PROJET(int& ierr);
void KOB_RAP_OPTIMISATION(int& ierr, const KOB_RAP_DIMENSIONS& dimensions = {});
void KOB_RAP_SYSTEME_UNITE(int& ierr);
void KOB_RAP_VOILE_KOB_TE(int& ierr);
// Shows initial and optimised lengths only when toe, heel and footing width
// are all given.
void KOB_RAP_SEMELLE(int& ierr, const KOB_RAP_DIMENSIONS& dimensions = {});
// Each of batter, base width and top thickness is shown optimised on its own.
void KOB_RAP_VOILE_KOB_POIDS(int& ierr, const KOB_RAP_DIMENSIONS& dimensions = {});
// Also sets GLB_SEISME from the seismic data.
void KOB_RAP_AVERTISSEMENT_GEOMETRIE(int type_programme, int& ierr);
void KOB_RAP_SECTIONS_CALCUL(int& ierr);
void KOB_RAP_COTE_TERRE_ET_EAU(int& ierr);
void KOB_RAP_SITUATION(int& ierr);
void KOB_RAP_GEOM_REMBLAI(int& ierr);
void KOB_RAP_SOL_FONDATION(int& ierr);
void KOB_RAP_CARA_REMBLAIS(int& ierr);
// Also sets GLB_SEISME from the seismic data. Seismic cases asked for and not
// calculated are said under the data that ask for them.
void KOB_RAP_SEISME(int& ierr);
// Why the seismic cases that the data ask for are not calculated (French
// rules, cohesive-frictional foundation soil), as the French text of the
// run's line; empty when they are calculated or not asked for, or when the
// data that decide it cannot be read (their own paragraphs report that).
std::string_view seismic_cases_not_calculated();
void KOB_RAP_CHARGEMENT_REMBLAI_AMONT(int& ierr);
void KOB_RAP_CHARGEMENT_TETE_VOILE(int& ierr);
void KOB_RAP_CHARGEMENT_REMBLAI_AVAL(int& ierr);
void KOB_RAP_PONDERATION_ELS(int& ierr);
// Clears GLB_SEISME under the French weighting rules.
void KOB_RAP_PONDERATION_ELU(int& ierr);
void KOB_RAP_PONDERATION_ELU_SISMIQUE(int& ierr);
void KOB_RAP_BETON(int& ierr);
void KOB_RAP_ACIER_PASSIF(int& ierr);
// Clears GLB_SEISME under the French verification rules.
void KOB_RAP_COEFF_SECURITE(int& ierr);
void KOB_RAP_PARAMETRE_AVANCE_NDC(int& ierr);
void KOB_RAP_PARAMETRE_AVANCE_CALCUL(int& ierr);

}  // namespace kob
