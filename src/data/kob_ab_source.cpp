#include "kob_ab_source.h"

#include <algorithm>
#include <span>
#include <utility>

#include "dec_dec_decodeur.h"
#include "dec_lec_lecture.h"
#include "dec_lec_xml_lecture.h"
#include "kob_00_err_erreurs.h"
#include "kob_ab_format.h"
#include "valeur_vide.h"

namespace kob::donnees_detail {

void SRC_PROGRAMME(int& type, std::string& version, std::string& calcul, std::string& suffixe, std::string& date,
                   std::string& heure) {
    if (donnees_mots_cles) {
        DEC_LEC_PROGRAMME(type, version, calcul, suffixe, date, heure);
    } else {
        DEC_LEC_XML_PROGRAMME(type, version, calcul, suffixe, date, heure);
    }
}

void SRC_PROGRAMME_SEUL(int& type) {
    if (donnees_mots_cles) {
        DEC_LEC_PROGRAMME_SEUL(type);
    } else {
        DEC_LEC_XML_PROGRAMME_SEUL(type);
    }
}

void SRC_UTILISATEUR(std::string& societe, std::string& responsable) {
    if (donnees_mots_cles) {
        DEC_LEC_UTILISATEUR(societe, responsable);
    } else {
        DEC_LEC_XML_UTILISATEUR(societe, responsable);
    }
}

void SRC_PROJET(std::string& titre, std::string& maitre_oeuvre, std::string& maitre_ouvrage) {
    if (donnees_mots_cles) {
        DEC_LEC_PROJET(titre, maitre_oeuvre, maitre_ouvrage);
    } else {
        DEC_LEC_XML_PROJET(titre, maitre_oeuvre, maitre_ouvrage);
    }
}

void SRC_SYSTEME_UNITE(int& code) {
    if (donnees_mots_cles) {
        DEC_LEC_SYSTEME_UNITE(code);
    } else {
        DEC_LEC_XML_SYSTEME_UNITE(code);
    }
}

void SRC_SITUATION(int& code) {
    if (donnees_mots_cles) {
        DEC_LEC_SITUATION(code);
    } else {
        DEC_LEC_XML_SITUATION(code);
    }
}

void SRC_OPTIMISATION(int& code) {
    if (donnees_mots_cles) {
        DEC_LEC_OPTIMISATION(code);
    } else {
        DEC_LEC_XML_OPTIMISATION(code);
    }
}

void SRC_REGLEMENT_VERIFICATION(int& code) {
    if (donnees_mots_cles) {
        DEC_LEC_REGLEMENT_VERIFICATION(code);
    } else {
        DEC_LEC_XML_REGLEMENT_VERIFICATION(code);
    }
}

void SRC_VOILE(bool& present, double& hauteur, double& longueur_plot, double& epaisseur_haut, double& epaisseur_bas,
               double& denivele, double& fruit) {
    if (!donnees_mots_cles) {
        DEC_LEC_XML_VOILE(present, hauteur, longueur_plot, epaisseur_haut, epaisseur_bas, denivele, fruit);
        return;
    }
    // The stem of a T-wall has no level difference.
    int type = 0;
    DEC_LEC_PROGRAMME_SEUL(type);
    if (type == code_mot::KOB_POIDS) {
        DEC_LEC_VOILE_KOB_POIDS(present, hauteur, longueur_plot, epaisseur_haut, epaisseur_bas, denivele, fruit);
    } else {
        denivele = VALEUR_VIDE;
        DEC_LEC_VOILE_KOB_TE(present, hauteur, longueur_plot, epaisseur_haut, epaisseur_bas, fruit);
    }
}

void SRC_SEMELLE(bool& present, double& patin, double& talon, double& h_sous_voile, double& h_avant_patin,
                 double& h_arriere_talon) {
    if (donnees_mots_cles) {
        DEC_LEC_SEMELLE(present, patin, talon, h_sous_voile, h_avant_patin, h_arriere_talon);
    } else {
        DEC_LEC_XML_SEMELLE(present, patin, talon, h_sous_voile, h_avant_patin, h_arriere_talon);
    }
}

void SRC_BECHE(bool& present, double& hauteur, double& largeur) {
    if (donnees_mots_cles) {
        DEC_LEC_BECHE(present, hauteur, largeur);
    } else {
        DEC_LEC_XML_BECHE(present, hauteur, largeur);
    }
}

void SRC_POINT_INTERMEDIAIRE(bool& present, double& hauteur, double& abscisse) {
    if (donnees_mots_cles) {
        // A T-wall has no intermediate point to read.
        int type = 0;
        DEC_LEC_PROGRAMME_SEUL(type);
        present = false;
        hauteur = abscisse = 0.0;
        if (type == code_mot::KOB_POIDS) DEC_LEC_POINT_INTERMEDIAIRE(present, hauteur, abscisse);
    } else {
        DEC_LEC_XML_POINT_INTERMEDIAIRE(present, hauteur, abscisse);
    }
}

void SRC_SECTIONS_CALCUL(std::vector<double>& ordonnees) {
    if (!donnees_mots_cles) {
        DEC_LEC_XML_SECTIONS_CALCUL(ordonnees);
        return;
    }
    ordonnees.clear();
    int n = 0, type = 0;
    DEC_LEC_NBRE_SECTIONS_CALCUL(n);
    DEC_LEC_PROGRAMME_SEUL(type);
    const int fixes = type == code_mot::KOB_TE ? 3 : 1;
    if (KOB_00_ERR_EXISTE() || n <= fixes) return;
    std::vector<double> toutes(static_cast<std::size_t>(n), VALEUR_VIDE);
    DEC_LEC_SECTIONS_CALCUL(toutes);
    ordonnees.assign(toutes.begin() + fixes, toutes.end());
}

void SRC_COTE_TERRE(double& aval, double& amont) {
    if (donnees_mots_cles) {
        bool present = false;
        DEC_LEC_COTE_TERRE(present, aval, amont);
    } else {
        DEC_LEC_XML_COTE_TERRE(aval, amont);
    }
}

void SRC_COTE_EAU(double& aval, double& amont) {
    if (!donnees_mots_cles) {
        DEC_LEC_XML_COTE_EAU(aval, amont);
        return;
    }
    bool aval_present = false, amont_present = false;
    DEC_LEC_COTE_EAU(aval_present, amont_present, aval, amont);
    if (!aval_present) aval = VALEUR_VIDE;
    if (!amont_present) amont = VALEUR_VIDE;
}

namespace {

std::optional<std::vector<double>> hauteurs_essai;

void lire_geom_remblai(bool& present, std::vector<double>& longueurs, std::vector<double>& hauteurs) {
    if (!donnees_mots_cles) {
        DEC_LEC_XML_GEOM_REMBLAI(present, longueurs, hauteurs);
        return;
    }
    longueurs.clear();
    hauteurs.clear();
    present = DEC_DEC_NBRE_BLOCS(code_mot::GEOMETRIEREMBLAIAMONT) > 0;
    int n = 0;
    DEC_LEC_NBRE_SEGMENTS_REMBLAI(n);
    if (!present || n < 1 || KOB_00_ERR_EXISTE()) return;
    longueurs.assign(static_cast<std::size_t>(n), VALEUR_VIDE);
    hauteurs.assign(static_cast<std::size_t>(n), VALEUR_VIDE);
    DEC_LEC_GEOM_REMBLAI(longueurs, hauteurs);
}

}  // namespace

void SRC_GEOM_REMBLAI(bool& present, std::vector<double>& longueurs, std::vector<double>& hauteurs) {
    lire_geom_remblai(present, longueurs, hauteurs);
    if (hauteurs_essai && hauteurs_essai->size() == hauteurs.size()) hauteurs = *hauteurs_essai;
}

void SRC_HAUTEURS_REMBLAI_ESSAI(std::optional<std::vector<double>> hauteurs) { hauteurs_essai = std::move(hauteurs); }

const std::optional<std::vector<double>>& SRC_HAUTEURS_REMBLAI_EN_ESSAI() { return hauteurs_essai; }

void SRC_SOL_FONDATION(int& type_sol, int& type_fondation, double& phi, double& cohesion,
                       double& cohesion_non_drainee, double& contrainte_rupture, double& gamma_rd, double& gamma,
                       double& tau_cyclique) {
    if (donnees_mots_cles) {
        DEC_LEC_SOL_FONDATION(type_sol, type_fondation, phi, cohesion, cohesion_non_drainee, contrainte_rupture,
                              gamma_rd, gamma, tau_cyclique);
    } else {
        DEC_LEC_XML_SOL_FONDATION(type_sol, type_fondation, phi, cohesion, cohesion_non_drainee, contrainte_rupture,
                                  gamma_rd, gamma, tau_cyclique);
    }
}

void SRC_CARA_REMBLAIS(double& phi, double& gamma, double& gamma_dejauge, double& gamma_sec, double& delta0,
                       double& coeff_butee, double& permeabilite) {
    if (donnees_mots_cles) {
        bool present = false;
        DEC_LEC_CARA_REMBLAIS(present, phi, gamma, gamma_dejauge, gamma_sec, delta0, coeff_butee, permeabilite);
    } else {
        DEC_LEC_XML_CARA_REMBLAIS(phi, gamma, gamma_dejauge, gamma_sec, delta0, coeff_butee, permeabilite);
    }
}

void SRC_CHARGEMENT_REMBLAI_AVAL(double& densite) {
    if (donnees_mots_cles) {
        bool present = false;
        DEC_LEC_CHARGEMENT_REMBLAI_AVAL(present, densite);
        if (densite == VALEUR_VIDE) densite = 0.0;
    } else {
        DEC_LEC_XML_CHARGEMENT_REMBLAI_AVAL(densite);
    }
}

int SRC_NBRE_CHARGEMENT_REMBLAI_AMONT() {
    if (!donnees_mots_cles) return DEC_LEC_XML_NBRE_CHARGEMENT_REMBLAI_AMONT();
    int n = 0;
    DEC_LEC_NBRE_CHARGEMENT_REMBLAI_AMONT(n);
    return n;
}

int SRC_NBRE_CHARGEMENT_TETE_VOILE() {
    if (!donnees_mots_cles) return DEC_LEC_XML_NBRE_CHARGEMENT_TETE_VOILE();
    int n = 0;
    DEC_LEC_NBRE_CHARGEMENT_TETE_VOILE(n);
    return n;
}

}  // namespace kob::donnees_detail
