// The readers behind the accessors, in the shape of the XML readers: each
// takes its values from the XML data file or, in a keyword build, from the
// keyword data file (kob_ab_format.h). Values not given come back as the XML
// readers give them (VALEUR_VIDE for a real), so that the accessors keep one
// set of defaults and checks for both formats.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kob::donnees_detail {

void SRC_PROGRAMME(int& type, std::string& version, std::string& calcul, std::string& suffixe, std::string& date,
                   std::string& heure);
void SRC_PROGRAMME_SEUL(int& type);
void SRC_UTILISATEUR(std::string& societe, std::string& responsable);
void SRC_PROJET(std::string& titre, std::string& maitre_oeuvre, std::string& maitre_ouvrage);
void SRC_SYSTEME_UNITE(int& code);
void SRC_SITUATION(int& code);
void SRC_OPTIMISATION(int& code);
void SRC_REGLEMENT_VERIFICATION(int& code);
void SRC_VOILE(bool& present, double& hauteur, double& longueur_plot, double& epaisseur_haut, double& epaisseur_bas,
               double& denivele, double& fruit);
void SRC_SEMELLE(bool& present, double& patin, double& talon, double& h_sous_voile, double& h_avant_patin,
                 double& h_arriere_talon);
void SRC_BECHE(bool& present, double& hauteur, double& largeur);
void SRC_POINT_INTERMEDIAIRE(bool& present, double& hauteur, double& abscisse);
// The ordinates that the data give, without the fixed sections.
void SRC_SECTIONS_CALCUL(std::vector<double>& ordonnees);
void SRC_COTE_TERRE(double& aval, double& amont);
void SRC_COTE_EAU(double& aval, double& amont);
void SRC_GEOM_REMBLAI(bool& present, std::vector<double>& longueurs, std::vector<double>& hauteurs);
// Heights that SRC_GEOM_REMBLAI gives in place of the data's while set (one
// per segment read; none restores the data's).
void SRC_HAUTEURS_REMBLAI_ESSAI(std::optional<std::vector<double>> hauteurs);
// The heights of the trial under way, if any.
const std::optional<std::vector<double>>& SRC_HAUTEURS_REMBLAI_EN_ESSAI();
void SRC_SOL_FONDATION(int& type_sol, int& type_fondation, double& phi, double& cohesion,
                       double& cohesion_non_drainee, double& contrainte_rupture, double& gamma_rd, double& gamma,
                       double& tau_cyclique);
void SRC_CARA_REMBLAIS(double& phi, double& gamma, double& gamma_dejauge, double& gamma_sec, double& delta0,
                       double& coeff_butee, double& permeabilite);
void SRC_CHARGEMENT_REMBLAI_AVAL(double& densite);
int SRC_NBRE_CHARGEMENT_REMBLAI_AMONT();
int SRC_NBRE_CHARGEMENT_TETE_VOILE();

}  // namespace kob::donnees_detail
