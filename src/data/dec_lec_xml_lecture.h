// Readers of the loaded data file, one per group of values.
//
// The file reader keeps a copy of the record loaded under "affaire"; every
// reader takes its group from that copy again at each call. A reader turns the
// loader's markers into the markers of values not given (VALEUR_VIDE for a
// real, 0 for an integer or a keyword code, a blank text), turns enumeration
// words into keyword codes and applies the defaults that the data path states.
// Readers check no range: the accessors (kob_ab_donnees.h) do. Before a file
// is read, or after a failed read, the readers see an empty record.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keyword_codes.h"
#include "m_affaire.h"
#include "m_utilitaire_xml.h"

namespace kob {

// Width of every text the readers hand out.
inline constexpr std::size_t longueur_texte_donnees = 100;

// Reads the data file: keyword table, then the loader. Its warnings (the
// decoding, unknown elements, elements given twice, elements that only the
// other wall kind reads, a PERMANENT loading that a given ultimate
// combination gives no factor for) go through warn_data_reading. A misspelt copy of a loading is not read, and its factor
// is taken out of every given combination with it. IERR: 0; the keyword table's code; 1003070 when the file
// is not a well-formed XML document, its root is not "affaire" or the loader
// refuses it. The line is written at once: the parser's line, column and
// reason (for a text that opens with no markup, that this program reads XML
// and which build reads keyword files), or the root's name and the one
// expected, a UTF-16 file without its mark (its byte order and the way
// out), or the path of an element without text, or the path of an
// element with its refused number or word (and the words accepted), or the
// bare message after a loader error that wrote its own line. The loaded record is
// kept only on success. The caller checks first that the file can be opened.
void DEC_LEC_XML_LIRE_FICHIER(std::string_view nom_fichier, int& ierr);
// What reading the data file's bytes changed, one line each on the console
// and in the log: a file read as windows-1252 because its bytes are not valid
// in its encoding, and characters the program's single bytes cannot hold,
// each named by its line. Nothing when the bytes were read as they stand.
void DEC_LEC_SIGNALER_DECODAGE(const XML_DECODAGE& decodage);
// The elements of the data file read last that no loader knows, repeated in
// one line for the end of the run ("éléments inconnus ignorés : SEISMES dans
// affaire (SEISME voulu ? aucun cas sismique calculé), ..."), each with the
// child it misspells and what the run took without it; empty when none.
std::string DEC_LEC_XML_LIGNE_INCONNUS();
// The Culmann points per metre that the calculation took last where the
// data give no density (the default, or less where the facing cannot hold
// it): a misspelt NOMBREPOINTSCULLMAN is then said to default to it, its
// kept warning restated (restate_data_reading_warning) and the end-of-run
// line naming it too. 0 before any calculation of the file read last.
void DEC_LEC_XML_NOTER_POINTS_CULLMAN_PRIS(int densite);
int DEC_LEC_XML_POINTS_CULLMAN_PRIS();
// True once a density other than the default was noted or a kept warning
// was restated: a recall written before says otherwise.
bool DEC_LEC_XML_POINTS_CULLMAN_REDITS();
// The loaded record (an empty one when none is loaded).
const AFFAIRE& DEC_LEC_XML_AFFAIRE();
// Drops the loaded record.
void DEC_LEC_XML_RESET_ETAT();
// A number that changes whenever what the readers hand out may have changed:
// a file read or dropped, the keyword table rebuilt. Values derived from the
// data and kept across calls are kept with it and dropped when it moves.
std::uint64_t DEC_LEC_XML_VERSION();

// Code of an enumeration element: 0 when absent or not a keyword.
int code_du_mot(bool absent, const std::string& valeur);
template <class ENUM>
int code_enumeration(const ENUM& e) {
    return code_du_mot(e.ABSENT, e.VALEUR);
}
// A loaded text cut to the readers' width, without trailing blanks.
std::string texte_donnees(std::string_view texte);
// A loaded integer: the loader's "not given" becomes 0.
int entier_donnees(int valeur);

void DEC_LEC_XML_PROGRAMME(int& type, std::string& version, std::string& calcul, std::string& suffixe,
                           std::string& date, std::string& heure);
void DEC_LEC_XML_PROGRAMME_SEUL(int& type);
void DEC_LEC_XML_UTILISATEUR(std::string& societe, std::string& responsable);
void DEC_LEC_XML_PROJET(std::string& titre, std::string& maitre_oeuvre, std::string& maitre_ouvrage);
void DEC_LEC_XML_SYSTEME_UNITE(int& code);
void DEC_LEC_XML_SITUATION(int& code);
void DEC_LEC_XML_OPTIMISATION(int& code);
void DEC_LEC_XML_REGLEMENT_VERIFICATION(int& code);
// The rule text of the weighting (PONDERATION, else ACCUEIL); 2170 when the
// custom lists apply.
void DEC_LEC_XML_REGLEMENT_PONDERATION(int& code);

// VOILE: height, block length, thickness at the top and at the bottom, level
// difference at the rear of the base, front batter.
void DEC_LEC_XML_VOILE(bool& present, double& hauteur, double& longueur_plot, double& epaisseur_haut,
                       double& epaisseur_bas, double& denivele, double& fruit);
void DEC_LEC_XML_SEMELLE(bool& present, double& patin, double& talon, double& h_sous_voile, double& h_avant_patin,
                         double& h_arriere_talon);
// The key and the intermediate point: element presence and both values, a
// value not given reading 0.
void DEC_LEC_XML_BECHE(bool& present, double& hauteur, double& largeur);
void DEC_LEC_XML_POINT_INTERMEDIAIRE(bool& present, double& hauteur, double& abscisse);
// The ordinates of the data, in file order.
void DEC_LEC_XML_SECTIONS_CALCUL(std::vector<double>& ordonnees);

void DEC_LEC_XML_COTE_TERRE(double& aval, double& amont);
void DEC_LEC_XML_COTE_EAU(double& aval, double& amont);
// Segments of the backfill surface: element presence and both projections.
void DEC_LEC_XML_GEOM_REMBLAI(bool& present, std::vector<double>& longueurs, std::vector<double>& hauteurs);
void DEC_LEC_XML_SOL_FONDATION(int& type_sol, int& type_fondation, double& phi, double& cohesion,
                               double& cohesion_non_drainee, double& contrainte_rupture, double& gamma_rd,
                               double& gamma, double& tau_cyclique);
void DEC_LEC_XML_CARA_REMBLAIS(double& phi, double& gamma, double& gamma_dejauge, double& gamma_sec,
                               double& delta0, double& coeff_butee, double& permeabilite);

// Loadings by rank in file order (1 to the count); null for a rank out of
// range.
int DEC_LEC_XML_NBRE_CHARGEMENT_REMBLAI_AMONT();
int DEC_LEC_XML_NBRE_CHARGEMENT_TETE_VOILE();
const REMBLAIAMONT* DEC_LEC_XML_CHARGEMENT_REMBLAI_AMONT(int rang);
const TETEVOILE* DEC_LEC_XML_CHARGEMENT_TETE_VOILE(int rang);
void DEC_LEC_XML_CHARGEMENT_REMBLAI_AVAL(double& densite);
// Kind of a loading: 2120 when not given, else the code of its word.
int type_chargement(const TYPECHARGEMENT& type);

}  // namespace kob
