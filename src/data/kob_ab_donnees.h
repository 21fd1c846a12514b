// The input data of a run: the only door to the values of the data file.
//
// KOB_AB_INITIALISER reads the file once per run and derives the validity
// bounds of the levels; every other accessor reads its group again from the
// loaded record, applies its defaults and range checks, and returns its
// values even when a check fails. A failed check is recorded in the run's
// error state (first error wins), silently unless stated. When the optional
// error argument is given it receives the run's current code afterwards,
// which may be an earlier error, or 0.
//
// Units: lengths in m, batters in %, angles in degrees; forces, pressures and
// unit weights in the data's own system (kN or t), never converted. Texts are
// at most 100 characters, without trailing blanks.
#pragma once

#include <algorithm>
#include <limits>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kob {

// Loadings of a wall in all (upstream backfill plus stem head).
inline constexpr int max_chargements = 20;
// Combinations of one limit state.
inline constexpr int max_combinaisons = 100;
// Factors of the loadings of one combination, loading 1 first.
using GAMMAS_CHARGEMENTS = std::array<double, max_chargements>;

// Reads the data file NOM_FICHIER (trailing blanks ignored). Errors: 1001020
// when the file cannot be opened and 1003070 when it cannot be loaded (both
// lines written at once), 1004130 for a missing wall type, 1003060 for a
// unit system that is neither kN nor t, 1009190 for more than 20 loadings.
// IERR ends as the run's current code.
void KOB_AB_INITIALISER(std::string_view nom_fichier, int& ierr);
// Drops the loaded data and the bounds (driver between runs, tests).
void KOB_AB_RESET_ETAT();

// General settings.
void KOB_AB_PROGRAMME(int& type, std::string& version, std::string& calcul, std::string& suffixe,
                      std::string& date, std::string& heure, int* ierr = nullptr);
void KOB_AB_PROGRAMME_SEUL(int& type, int* ierr = nullptr);
void KOB_AB_UTILISATEUR(std::string& societe, std::string& responsable, int* ierr = nullptr);
void KOB_AB_PROJET(std::string& titre, std::string& maitre_oeuvre, std::string& maitre_ouvrage,
                   int* ierr = nullptr);
void KOB_AB_SYSTEME_UNITE(int& code, int* ierr = nullptr);
void KOB_AB_SITUATION(int& code, int* ierr = nullptr);
void KOB_AB_OPTIMISATION(int& code, int* ierr = nullptr);
// The search element set to no search, as the data file types it:
// "ACCUEIL/OPTIMISATION AUCUNE" ("OPTIMISATION NON" in a keyword file).
std::string KOB_AB_SANS_OPTIMISATION();
void KOB_AB_REGLEMENT_VERIFICATION(int& code, int* ierr = nullptr);

// The thirteen output switches in the order of the data file. Never fails:
// IERR receives 0.
struct SORTIES_NDC {
    bool rappel_donnees = true;
    bool page_garde = true;
    bool sollicitations = true;
    bool glissement = true;
    bool renversement = true;
    bool poinconnement = true;
    bool cullman = true;
    bool eau = true;
    bool chargements_exterieurs = true;
    bool sections = true;
    bool rdm_els = true;
    bool rdm_elu = true;
    bool theta = true;
};
void KOB_AB_PARAMETRE_AVANCE_NDC(SORTIES_NDC& sorties, int* ierr = nullptr);
void KOB_AB_PARAMETRE_AVANCE_CALCUL(int& points_cullman, double& largeur_impact, double& abscisse_impact,
                                    double& poids_eau, double& ferraillage_peau, bool& aciers_comprimes,
                                    bool& flexion_composee, bool& fatigue_forfaitaire, int* ierr = nullptr);
// The stem-head diffusion tangent of a loading that gives none: huge, its
// angle is 90 degrees.
inline constexpr double tangente_diffusion_non_donnee = 1.234578e66;
// True when the data give the Culmann points per metre (0 reads as not given).
bool KOB_AB_POINTS_CULLMAN_DONNES();
// The calculation notes the Culmann points per metre it takes on a facing
// when the data give no density (10, or less where the facing cannot hold
// 10): NOUVEAU for the first facing of a calculation, the least of its
// facings being kept. The recall and the warnings then state it. Nothing
// when the data give the density.
void KOB_AB_NOTER_POINTS_CULLMAN_PRIS(int densite, bool nouveau);
// The density noted last; 0 before any calculation or when the data give it.
int KOB_AB_POINTS_CULLMAN_PRIS();
// True when what was noted changes what a recall written before the
// calculation states (a lowered default, a warning restated).
bool KOB_AB_POINTS_CULLMAN_REDITS();
// Also sets GLB_SEISME to the seismic switch, whatever the checks give.
void KOB_AB_SEISME(double& kh, double& kv, double& ag, double& s, bool& seisme, double& n_max, bool& annexe_f,
                   int* ierr = nullptr);

// Wall geometry.
void KOB_AB_VOILE_KOB_TE(double& hauteur, double& longueur_plot, double& epaisseur_haut, double& epaisseur_bas,
                         double& fruit, int* ierr = nullptr);
void KOB_AB_SEMELLE(double& patin, double& talon, double& h_sous_voile, double& h_avant_patin,
                    double& h_arriere_talon, int* ierr = nullptr);
void KOB_AB_BECHE(bool& present, double& hauteur, double& largeur, int* ierr = nullptr);
// The key against the footing typed, checked with the other data checks
// before the first case rather than while reading, so that one run tells
// them all: its height under 0.15 times the footing width (1005280), its
// width under the heel (1005300). A heel the first names for a footing
// search is at least TALON_AU_MOINS, the least heel, and holds the key's
// width. Each records its code with its lines written.
void KOB_AB_REFUS_BECHE_HAUTEUR(double talon_au_moins, int& ierr);
void KOB_AB_REFUS_BECHE_LARGEUR(int& ierr);
// A key HAUTEUR (m) not below 0.15 times Bmax = H + hs (B_MAX) against that
// bound, NOM the key's element: "NOM 0.65 / 0.15 = 4.33 m > Bmax = H + hs =
// 4.00 m : NOM < 0.15 × Bmax = 0.60 m". Each division and comparison holds
// for the figures printed: a key within the reading's tolerance below the
// bound prints its quotient apart from Bmax and the bound less the tolerance.
std::string beche_contre_bmax(double hauteur, double b_max, const std::string& nom);
// Bounds of the geometry checks of a gravity wall, B its base width: the
// rear level difference within -0.3 B to 0.3 B (1005350, 1005360), the
// intermediate point's height at most 0.3 times its abscissa (1005380) and
// its abscissa within 0.1 B to 0.9 B (1005390, 1005400). The ratios are the
// decimals the refusals print (0.30, never the 0.3000000119 of a float), so
// that a bound and its making read true. A front batter
// lies within 0 to 100 % (1005120, 1005130).
namespace bornes_donnees {
inline constexpr double rapport_03 = 0.3;
inline constexpr double rapport_01 = 0.1;
inline constexpr double rapport_09 = 0.9;
// The footing underside of the wall library takes slopes to this tolerance:
// a rear level difference above it times B rises (1005420); with an
// intermediate point, a rear segment steeper than the front one by more
// than it is refused (1005430).
inline constexpr double pente_tolerance = 1e-7;
inline constexpr double fruit_minimal = 0.0;
inline constexpr double fruit_maximal = 100.0;
// A T-wall's shear key must stay lower than this ratio times the footing
// width (1005280) and narrower than the heel (1005300).
inline constexpr double rapport_beche = 0.15;
// The wall model joins outline points within 1e-7 m of each other: a top
// width at or below it closes the outline at the stem head (1005080).
inline constexpr double epaisseur_haut_minimale = 1e-7;
// The checks that compare a length with a sum or product of other data (a
// level with the stem head HAUTEUR + SOUSVOILE, an abscissa with the
// backfill's length, a key or a base point with a ratio of a width) take the
// limit to this tolerance, in m, relative beyond 1 m: a value typed equal
// to the limit counts as equal whatever the rounding of the sum, accepted at
// a closed bound and refused at an open one, and 1 mm past it is refused.
inline constexpr double geometric_tolerance = 1e-7;
// The shortest piece of geometry the thrust engine resolves, in m (lengths
// do not change with the unit system): it takes the local pressure from two
// slip lines 1e-4 m apart, and a shorter backfill segment, strip or stretch
// of stem above a section gives it slip lines it reads as unstable. Such a
// segment (1006160) or strip (1009120) is refused by name, so is a section
// closer below the stem head (1005330); a section closer below the backfill
// top is taken at that top.
inline constexpr double longueur_resolue = 1e-4;
// The longest backfill, its segments' horizontal lengths together, in m:
// the thrust engine places its points by coordinates, whose rounding grows
// with the backfill (a segment of 3e11 m stopped the run on a wrong message;
// from some 5e5 m the figures move in their sixth digit); far beyond any
// real backfill, which the engine continues horizontally anyway (1006190).
inline constexpr double longueur_maximale = 1e5;
// The backfill segments the thrust engine and the wall model hold (1006200);
// each distinct strip edge inside a segment takes one more there. A T-wall
// leaves two of them to its virtual back: the search of its slope adds a
// point on the vertical through the heel's end, and the surface is carried
// on beyond a backfill shorter than the heel.
inline constexpr int segments_remblai_max = 60;
inline constexpr int segments_remblai_max_mur_te = segments_remblai_max - 2;
// A strip starting closer than this behind the face the backfill leans on
// (its abscissae's origin) is applied from the face: the unloaded sliver
// between them would make the facing-backfill verdict hang on a gap too
// small to matter. Starting it at the face adds load, on the safe side.
inline constexpr double ecart_parement_minimal = 0.05;
// The tolerance with the rounding of the doubles compared on top: a value
// typed the tolerance away from a product of typed values (0.3000001 against
// 0.30 x 1.00) lies that far, whatever the rounding of the difference.
inline double geometric_slack(double value, double limit) {
    const double scale = std::max({1.0, std::abs(value), std::abs(limit)});
    return geometric_tolerance * scale + 8.0 * std::numeric_limits<double>::epsilon() * scale;
}
// VALUE lies above LIMIT by more than the tolerance.
inline bool above_limit(double value, double limit) { return value - limit > geometric_slack(value, limit); }
// VALUE lies below LIMIT by more than the tolerance.
inline bool below_limit(double value, double limit) { return limit - value > geometric_slack(value, limit); }
// A strip end VALUE within the resolution of the backfill's end LIMIT, on
// either side, becomes LIMIT: the engine cannot tell them apart, and the
// load goes on beyond the end rather than stopping a hair short of it (on a
// 3 m backfill 1e-6 m short lost a quarter of the thrust).
inline double onto_limit(double value, double limit) {
    return std::abs(value - limit) <= longueur_resolue + geometric_slack(value, limit) ? limit : value;
}
// A strip ending short of the backfill's end by up to this (m) is computed as
// typed, with a warning that the backfill beyond it is unloaded: a typing
// slip that costs the thrust of the load beyond.
inline constexpr double fin_courte_signalee = 0.01;
}  // namespace bornes_donnees
void KOB_AB_VOILE_KOB_POIDS(double& hauteur, double& longueur_plot, double& epaisseur_haut, double& largeur_base,
                            double& denivele, double& fruit, int* ierr = nullptr);
void KOB_AB_POINT_INTERMEDIAIRE(bool& present, double& hauteur, double& abscisse, int* ierr = nullptr);
// IERR always receives 0.
void KOB_AB_NBRE_SECTIONS_CALCUL(int& n, int* ierr = nullptr);
// ORD must hold exactly the count of KOB_AB_NBRE_SECTIONS_CALCUL.
void KOB_AB_SECTIONS_CALCUL(std::span<double> ordonnees, int* ierr = nullptr);

// Levels and soils.
void KOB_AB_COTE_TERRE(double& aval, double& amont, int* ierr = nullptr);
void KOB_AB_COTE_EAU(bool& aval_donne, bool& amont_donne, double& aval, double& amont, int* ierr = nullptr);
// The upstream water level as typed (KOB_AB_COTE_EAU brings one a hair above
// the ground onto it); VALEUR_VIDE when none is given.
double KOB_AB_COTE_EAU_AMONT_TAPEE();
// IERR is cleared first.
void KOB_AB_NBRE_SEGMENTS_REMBLAI(int& n, int* ierr = nullptr);
// Both arrays must hold at least the count of KOB_AB_NBRE_SEGMENTS_REMBLAI.
void KOB_AB_GEOM_REMBLAI(std::span<double> longueurs, std::span<double> hauteurs, int* ierr = nullptr);
// While given, every reading of the backfill takes these heights in place of
// the data's (a trial of the heights a stop would name); none restores them.
void KOB_AB_HAUTEURS_REMBLAI_ESSAI(std::optional<std::vector<double>> hauteurs);
// The heights of the trial under way, if any: a trial made inside another
// puts them back.
std::optional<std::vector<double>> KOB_AB_HAUTEURS_REMBLAI_EN_ESSAI();
// A strip's start a stop would name: strip SURCHARGE (its number) of the
// upstream loading of rank RANG starting at DEBUT (m).
struct KOB_AB_DEBUT_BANDE {
    int rang = 0, surcharge = 0;
    double debut = 0.0;
};
// While given, every reading of the upstream strips, and of DELTA0, takes
// these in place of the data's (a trial of a way a stop would name); none
// restores them.
void KOB_AB_DEBUT_BANDE_ESSAI(std::optional<KOB_AB_DEBUT_BANDE> debut);
void KOB_AB_DELTA0_ESSAI(std::optional<double> delta0);
void KOB_AB_SOL_FONDATION(int& type_sol, int& type_fondation, double& phi, double& cohesion,
                          double& cohesion_non_drainee, double& contrainte_rupture, double& gamma_rd,
                          double& gamma, double& tau_cyclique, int* ierr = nullptr);
// The permeability is returned in m/s (the data give it in 1e-6 m/s).
void KOB_AB_CARA_REMBLAIS(double& phi, double& gamma, double& gamma_dejauge, double& gamma_sec, double& delta0,
                          double& coeff_butee, double& permeabilite, int* ierr = nullptr);

// Loadings, addressed by their rank in the file (1 to the count).
void KOB_AB_NBRE_CHARGEMENT_REMBLAI_AMONT(int& n, int* ierr = nullptr);
void KOB_AB_NBRE_CHARGEMENT_TETE_VOILE(int& n, int* ierr = nullptr);
void KOB_AB_NUM_CHARGEMENT_REMBLAI_AMONT(int rang, int& numero, int* ierr = nullptr);
void KOB_AB_NUM_CHARGEMENT_TETE_VOILE(int rang, int& numero, int* ierr = nullptr);
void KOB_AB_CHARGEMENT_REMBLAI_AMONT(int rang, int& type, std::string& titre, int* ierr = nullptr);
void KOB_AB_CHARGEMENT_TETE_VOILE(int rang, int& type, std::string& titre, double& moment, double& force_verticale,
                                  double& force_horizontale, double& tangente_diffusion, int* ierr = nullptr);
void KOB_AB_NBRE_CHARGES(int rang, int& m, int* ierr = nullptr);
// Every array must hold at least the count of KOB_AB_NBRE_CHARGES. A strip
// starting less than bornes_donnees::ecart_parement_minimal behind the face
// is given from 0, said once per data file as a warning of the data reading
// (warn_data_reading: console, log, and the recall and general note); an end
// within the tolerance of the backfill's end, on either side, is given as
// that end.
void KOB_AB_CHARGE(int rang, std::span<int> numeros, std::span<double> x_debut, std::span<double> x_fin,
                   std::span<double> densite, std::span<double> inclinaison, int* ierr = nullptr);
// The strips' ends and edges, checked with the other data checks before the
// first case: every strip whose start lies at the backfill's end or beyond
// (1009100), whose end is not after its start by the engine's resolution
// (1009120) or lies beyond the backfill's end (1009130), each told with its
// lines, both ends of a strip where both are refused; then, among the strips that pass, the first two edges closer than
// the resolution (1009200) and the first edge beyond the segments the wall
// type holds (1006200). The first code stands.
void KOB_AB_REFUS_SURCHARGES(int& ierr);
// The lines saying which strips of the loading of rank RANG are applied from
// the face (empty when none), once KOB_AB_CHARGE has read that loading.
std::vector<std::string> KOB_AB_SURCHARGES_DEPUIS_PAREMENT(int rang);
void KOB_AB_CHARGEMENT_REMBLAI_AVAL(double& densite, int* ierr = nullptr);

// Load combinations: generated from the rule, or the data's own lists.
void KOB_AB_REGLEMENT_PONDERATION_ELS(int& regle, int* ierr = nullptr);
void KOB_AB_REGLEMENT_PONDERATION_ELU(int& regle, int* ierr = nullptr);
void KOB_AB_NBRE_COMB_PONDERATION_ELS(int& n, int* ierr = nullptr);
void KOB_AB_NBRE_COMB_PONDERATION_ELU(int& n, int* ierr = nullptr);
void KOB_AB_NBRE_COMB_PONDERATION_ELU_SISMIQUE(int& n, int* ierr = nullptr);
void KOB_AB_NUM_TITRE_COMB_ELS(int rang, int& numero, int& type, std::string& titre, int* ierr = nullptr);
void KOB_AB_NUM_TITRE_COMB_ELU(int rang, int& numero, int& type, std::string& titre, int* ierr = nullptr);
void KOB_AB_NUM_TITRE_COMB_ELU_SISMIQUE(int rang, int& numero, int& type, std::string& titre,
                                        int* ierr = nullptr);

// The factors of one combination.
struct GAMMAS_COMBINAISON {
    double GAMMAS3 = 0.0;
    double GAMMAPOIDSKOB = 0.0;
    double GAMMAPOIDSTERRE = 0.0;
    double GAMMAPOUSSEETERRE = 0.0;
    double GAMMAEAU = 0.0;
    double GAMMACHARGEAVAL = 0.0;
    GAMMAS_CHARGEMENTS G_CHGMT_TETE_VOILE{};
    GAMMAS_CHARGEMENTS G_CHGMT_RMB_AMONT{};
};
void KOB_AB_GAMMA_COMB_PONDERATION_ELS(int rang, GAMMAS_COMBINAISON& gammas, int* ierr = nullptr);
void KOB_AB_GAMMA_COMB_PONDERATION_ELU(int rang, GAMMAS_COMBINAISON& gammas, int* ierr = nullptr);
void KOB_AB_GAMMA_COMB_PONDERATION_ELU_SISMIQUE(int rang, GAMMAS_COMBINAISON& gammas, int* ierr = nullptr);

// Materials and safety factors.
void KOB_AB_BETON(double& fck, double& poids_volumique, int* ierr = nullptr);
void KOB_AB_ACIER_PASSIF(double& fyk, double& diametre, double& enrobage, double& contrainte_fatigue,
                         double& ouverture_fissure, int* ierr = nullptr);
inline constexpr int nombre_coeff_fr = 9;
inline constexpr int nombre_coeff_ec = 10;
void KOB_AB_COEFF_SECURITE_FR(std::array<double, nombre_coeff_fr>& coeffs, int* ierr = nullptr);
void KOB_AB_COEFF_SECURITE_EC(std::array<double, nombre_coeff_ec>& coeffs, int* ierr = nullptr);

}  // namespace kob
