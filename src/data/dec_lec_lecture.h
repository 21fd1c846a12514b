// Readers of the keyword text data file, one per group of values: the
// keyword-path twins of the XML readers (dec_lec_xml_lecture.h).
//
// Every reader takes its values from the blocks of the file that
// DEC_DEC_LIRE_FICHIER loaded, through the one block cursor of the keyword
// file. A reader clears its outputs to the markers of values not given
// (VALEUR_VIDE, 0, an empty text), sets each value the data gives once,
// applies its defaults and checks, and ends by writing the run's error, if
// any, with the file line of the cursor. It never stops the run: the first
// error goes to the run's error state and the optional IERR receives the
// run's error code. Numbered blocks are taken by rank k, 1 to the count, in
// file order. The readers keep no state of their own.
#pragma once

#include <array>
#include <span>
#include <string>

#include "kob_ab_donnees.h"

namespace kob {

inline constexpr int err_programmation = 1003010;
inline constexpr int err_dimension_tableau = 1003030;
inline constexpr int err_programme_non_defini = 1004130;
inline constexpr int err_denivele_trop_eleve = 1005360;
inline constexpr int err_point_hauteur_faible = 1005370;
inline constexpr int err_point_hauteur_elevee = 1005380;
inline constexpr int err_point_abscisse_faible = 1005390;
inline constexpr int err_point_abscisse_elevee = 1005400;
inline constexpr int err_aucun_chargement_amont = 1009010;
inline constexpr int err_numero_chargement_faible = 1009030;
inline constexpr int err_numero_chargement_double = 1009040;
inline constexpr int err_aucune_charge = 1009050;
inline constexpr int err_aucun_chargement_tete = 1010010;
inline constexpr int err_tete_voile_sans_valeur = 1010070;

// Default tangent of the spreading angle at the stem head: the marker of a
// value the wall treats as "no spreading".
inline constexpr double tangente_diffusion_defaut = tangente_diffusion_non_donnee;

// Programme and administration.
void DEC_LEC_PROGRAMME(int& type, std::string& version, std::string& calcul, std::string& suffixe,
                       std::string& date, std::string& heure, int* ierr = nullptr);
// The wall type from the PROGRAMME header line only. 1004130 when none.
void DEC_LEC_PROGRAMME_SEUL(int& type, int* ierr = nullptr);
void DEC_LEC_UTILISATEUR(std::string& societe, std::string& responsable, int* ierr = nullptr);
void DEC_LEC_PROJET(std::string& titre, std::string& maitre_oeuvre, std::string& maitre_ouvrage,
                    int* ierr = nullptr);
// METRE_KN when the block or the word is missing.
void DEC_LEC_SYSTEME_UNITE(int& code, int* ierr = nullptr);
// SOL_DRAINE when the block or the word is missing.
void DEC_LEC_SITUATION(int& code, int* ierr = nullptr);

// Wall.
void DEC_LEC_VOILE_KOB_TE(bool& present, double& hauteur, double& longueur_plot, double& epaisseur_haut,
                          double& epaisseur_bas, double& fruit, int* ierr = nullptr);
// 1005360 when the level difference exceeds 0.3 times the bottom thickness,
// compared as the values stand (two values not given fail it).
void DEC_LEC_VOILE_KOB_POIDS(bool& present, double& hauteur, double& longueur_plot, double& epaisseur_haut,
                             double& epaisseur_bas, double& denivele, double& fruit, int* ierr = nullptr);
void DEC_LEC_SEMELLE(bool& present, double& patin, double& talon, double& h_sous_voile, double& h_avant_patin,
                     double& h_arriere_talon, int* ierr = nullptr);
// A key given as 0 and 0 is no key; values not given read 0.
void DEC_LEC_BECHE(bool& present, double& hauteur, double& largeur, int* ierr = nullptr);
// The fixed sections of the wall type (3 for a T-wall, 1 for a gravity wall)
// plus one per ORDONNEE line.
void DEC_LEC_NBRE_SECTIONS_CALCUL(int& n, int* ierr = nullptr);
// ORD must hold exactly the count (1003030 otherwise): the fixed ordinates
// first, then those of the data in file order.
void DEC_LEC_SECTIONS_CALCUL(std::span<double> ord, int* ierr = nullptr);
// The gravity wall's intermediate point, checked against the bottom
// thickness B of the stem: 0 <= HAUTEUR <= 0.3 LARGEUR, 0.1 B <= LARGEUR <=
// 0.9 B. Values not given read 0; 0 and 0 is no point.
void DEC_LEC_POINT_INTERMEDIAIRE(bool& present, double& hauteur, double& largeur, int* ierr = nullptr);

// Levels and backfill surface.
void DEC_LEC_COTE_TERRE(bool& present, double& aval, double& amont, int* ierr = nullptr);
// A level not given reads 0 with its presence false.
void DEC_LEC_COTE_EAU(bool& aval_present, bool& amont_present, double& aval, double& amont, int* ierr = nullptr);
void DEC_LEC_NBRE_SEGMENTS_REMBLAI(int& n, int* ierr = nullptr);
// Both arrays must hold exactly the count, at least 1 (1003030 otherwise).
void DEC_LEC_GEOM_REMBLAI(std::span<double> longueurs, std::span<double> hauteurs, int* ierr = nullptr);

// Soils.
void DEC_LEC_SOL_FONDATION(int& type_sol, int& type_fondation, double& phi, double& cohesion,
                           double& cohesion_non_drainee, double& contrainte_rupture, double& gamma_rd,
                           double& gamma, double& tau_cyclique, int* ierr = nullptr);
void DEC_LEC_CARA_REMBLAIS(bool& present, double& phi, double& gamma, double& gamma_dejauge, double& gamma_sec,
                           double& delta0, double& coeff_butee, double& permeabilite, int* ierr = nullptr);

// Loadings on the upstream backfill. The count records 1009010 (without
// writing it) when there is none, 1009030 for a number below 1 and 1009040
// for a number given twice; a rank outside 1..count records 1003010.
void DEC_LEC_NBRE_CHARGEMENT_REMBLAI_AMONT(int& n, int* ierr = nullptr);
void DEC_LEC_NUM_CHARGEMENT_REMBLAI_AMONT(int k, int& numero, int* ierr = nullptr);
void DEC_LEC_CHARGEMENT_REMBLAI_AMONT(int k, int& type, std::string& titre, int* ierr = nullptr);
// Number of SURCHARGE lines of loading k; 1009050 when none.
void DEC_LEC_NBRE_CHARGES(int k, int& n, int* ierr = nullptr);
// The surcharges of loading k, entry i from the i-th SURCHARGE line. Every
// array must hold at least the count (1003030 otherwise, nothing written).
void DEC_LEC_CHARGE(int k, std::span<int> numeros, std::span<double> x_debut, std::span<double> x_fin,
                    std::span<double> densite, std::span<double> alpha, int* ierr = nullptr);
void DEC_LEC_CHARGEMENT_REMBLAI_AVAL(bool& present, double& densite, int* ierr = nullptr);

// Loadings at the stem head, as those on the upstream backfill (1010010 when
// there is none). 1010070 for a loading without a line of values.
void DEC_LEC_NBRE_CHARGEMENT_TETE_VOILE(int& n, int* ierr = nullptr);
void DEC_LEC_NUM_CHARGEMENT_TETE_VOILE(int k, int& numero, int* ierr = nullptr);
void DEC_LEC_CHARGEMENT_TETE_VOILE(int k, int& type, std::string& titre, double& moment, double& force_verticale,
                                   double& force_horizontale, double& tangente_diffusion, int* ierr = nullptr);

// Weighting and load combinations of the serviceability (ELS) and ultimate
// (ELU) limit states. The rule is the word of the state's weighting block
// header: EUROCODES (also without block or word), FRANCAIS or PERSONNALISE.
// The first two generate the combinations from the loadings; PERSONNALISE
// takes them from the COMBINAISON lines of the block. A rank outside 1..count
// records 1011240 for a generated combination, 1003010 with its line for a
// custom one. A reader returns at once, its status untouched, when the rule
// or a count it depends on leaves an error.
void DEC_LEC_REGLEMENT_PONDERATION_ELS(int& regle, int* ierr = nullptr);
void DEC_LEC_REGLEMENT_PONDERATION_ELU(int& regle, int* ierr = nullptr);
void DEC_LEC_NBRE_COMB_PONDERATION_ELS(int& n, int* ierr = nullptr);
void DEC_LEC_NBRE_COMB_PONDERATION_ELU(int& n, int* ierr = nullptr);
// Ranks of the generated characteristic and frequent groups; 1011250 under
// any other rule.
void DEC_LEC_CALCUL_RANG_COMB_POND_ELS(int& cara_debut, int& cara_fin, int& freq_debut, int& freq_fin,
                                       int* ierr = nullptr);
void DEC_LEC_NUM_TITRE_COMB_ELS(int c, int& numero, int& type, std::string& titre, int* ierr = nullptr);
void DEC_LEC_NUM_TITRE_COMB_ELU(int c, int& numero, int& type, std::string& titre, int* ierr = nullptr);
// Factors of combination c; the loading arrays are used up to their size (a
// custom list longer than its array records 1004100 at its line), and every
// element not given ends at its default.
void DEC_LEC_GAMMA_COMB_PONDERATION_ELS(int c, double& gammas3, double& poids_kob, double& poids_terres,
                                        double& poussee_terre, double& eau, double& charge_aval,
                                        std::span<double> tete_voile, std::span<double> remblai_amont,
                                        int* ierr = nullptr);
void DEC_LEC_GAMMA_COMB_PONDERATION_ELU(int c, double& gammas3, double& poids_kob, double& poids_terres,
                                        double& poussee_terre, double& eau, double& charge_aval,
                                        std::span<double> tete_voile, std::span<double> remblai_amont,
                                        int* ierr = nullptr);

// Materials, with the defaults of the unit system.
void DEC_LEC_BETON(bool& present, double& fck, double& poids_volumique, int* ierr = nullptr);
void DEC_LEC_ACIER_PASSIF(bool& present, double& fyk, double& diametre, double& enrobage, double& critere_fatigue,
                          double& ouverture_fissure, int* ierr = nullptr);
// Optimisation mode among the words of the wall type; NON without a block, 0
// for a header naming none or without a wall type (1004130).
void DEC_LEC_OPTIMISATION(int& code, int* ierr = nullptr);
// EUROCODES when the block or the word is missing.
void DEC_LEC_REGLEMENT_VERIFICATION(int& code, int* ierr = nullptr);
// Safety factors in the accessors' order, defaults for what is not given;
// the tenth Eurocode factor has no keyword and is always 1.0.
void DEC_LEC_COEFF_SECURITE_FR(std::array<double, nombre_coeff_fr>& coeffs, int* ierr = nullptr);
void DEC_LEC_COEFF_SECURITE_EC(std::array<double, nombre_coeff_ec>& coeffs, int* ierr = nullptr);
// Output switches, each true unless the data says FAUX; a switch given twice
// takes the later word.
void DEC_LEC_PARAMETRE_AVANCE_NDC(SORTIES_NDC& sorties, int* ierr = nullptr);
void DEC_LEC_PARAMETRE_AVANCE_CALCUL(int& points_cullman, double& largeur_impact, double& abscisse_impact,
                                     double& poids_eau, double& ferraillage_peau, bool& aciers_comprimes,
                                     bool& flexion_composee, bool& fatigue_forfaitaire, int* ierr = nullptr,
                                     bool* points_donnes = nullptr);
// No keyword names the seismic block or its values, so a keyword file never
// holds one: presence false, coefficients and acceleration 0, soil 1.
void DEC_LEC_SEISME(bool& present, double& kh, double& kv, double& ag, double& s, int* ierr = nullptr);

}  // namespace kob
