#include "dec_lec_xml_lecture.h"

#include <algorithm>
#include <new>

#include "console.h"
#include "dec_mot_mots_cles.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "m_erreurs_xml.h"
#include "run_units.h"
#include "text.h"
#include "text_units.h"
#include "valeur_vide.h"

namespace kob {
namespace {

using namespace kob::literals;

constexpr int err_chargement_classes = 1003070;
constexpr int code_reel_xml = 11050;  // the loader's "value cannot be read"

// The loaded record of the run; empty until a file has been read.
AFFAIRE& affaire_chargee() {
    static AFFAIRE affaire;
    return affaire;
}

// Counts the records loaded and dropped.
std::uint64_t version_affaire = 0;

// Codes read at every trial of an optimisation, found once per loaded file.
struct codes_gardes {
    std::uint64_t version = 0;
    bool valides = false;
    int systeme_unite = 0;
    int programme = 0;
};

codes_gardes& codes() {
    static codes_gardes c;
    const std::uint64_t v = DEC_LEC_XML_VERSION();
    if (!c.valides || c.version != v) {
        const ACCUEIL& a = affaire_chargee().ACCUEIL;
        c.systeme_unite = code_enumeration(a.SYSTEMEUNITE);
        c.programme = code_enumeration(a.TYPEPROGRAMME);
        c.version = v;
        c.valides = true;
    }
    return c;
}

double reel_ou_zero(double valeur) { return valeur == VALEUR_VIDE ? 0.0 : valeur; }

template <class T>
const T* au_rang(const TABLEAU<T>& tableau, int rang) {
    if (!tableau || rang < 1 || static_cast<std::size_t>(rang) > tableau->size()) return nullptr;
    return &(*tableau)[static_cast<std::size_t>(rang - 1)];
}

template <class T>
int taille(const TABLEAU<T>& tableau) {
    return tableau ? static_cast<int>(tableau->size()) : 0;
}

// Where and why the data file is not well-formed XML; the reason alone for
// a file that could not be read.
std::string LOC_MESSAGE_XML_MAL_FORME(const XML_ECHEC_LECTURE& echec) {
    if (echec.ligne <= 0) return T_(echec.raison);
    return T_("Fichier XML mal formé, ligne"_l1) + " " + std::to_string(echec.ligne) + ", " + T_("colonne") + " " +
           std::to_string(echec.colonne) + " " + T_(":") + " " + T_(echec.raison);
}

// The error line of a number text refused by the loader: the loader's
// message, the element and the text, cut so that the line keeps its end.
std::string LOC_MESSAGE_NOMBRE_REFUSE(const M_ERR_MOT_REFUSE& refus) {
    const std::string debut =
        M_ERR_CH_MESSAGE(code_reel_xml) + " " + refus.element + " " + T_(":") + std::string(" « "_l1);
    // Built in two steps: clang 14 crashes constant-evaluating a string
    // initialised straight from a single-byte literal.
    std::string fin = T_("n'est pas un nombre (séparateur décimal : point)"_l1);
    fin.insert(0, " » "_l1);
    const std::size_t autour = T_("ERREUR :").size() + 1 + debut.size() + fin.size();
    const std::size_t place = largeur_ligne_erreur - std::min(largeur_ligne_erreur, autour);
    std::string texte = refus.valeur;
    if (texte.size() > place) texte = texte.substr(0, place > 3 ? place - 3 : 0) + "...";
    return debut + texte + fin;
}

// Elements of the file that the loader does not know, one line each on the
// console and in the log: the run goes on without them.
void LOC_SIGNALER_ELEMENTS_INCONNUS() {
    for (const M_ERR_ELEMENT_INCONNU& inconnu : M_ERR_ELEMENTS_INCONNUS()) {
        const std::string ligne = " " + T_("élément inconnu"_l1) + " " + inconnu.element + " " + T_("dans") + " " +
                                  inconnu.parent + ", " + T_("ignoré"_l1);
        console::write_line(ligne);
        units::write_line(run_units::unite_log, ligne);
    }
    for (const M_ERR_ELEMENT_INCONNU& repete : M_ERR_ELEMENTS_REPETES()) {
        const std::string ligne = " " + T_("élément"_l1) + " " + repete.element + " " +
                                  T_("donné deux fois dans"_l1) + " " + repete.parent + " " + T_(":") + " " +
                                  T_("seul le premier est lu");
        console::write_line(ligne);
        units::write_line(run_units::unite_log, ligne);
    }
}

// The error line of a logical, integer or text refused by the loader: the
// element, the text read and what is accepted.
std::string LOC_MESSAGE_VALEUR_REFUSEE(const M_ERR_MOT_REFUSE& refus) {
    std::string ligne = T_("Valeur refusée pour l'élément"_l1) + " " + refus.element + " " + T_(":") +
                        std::string(" « "_l1) + refus.valeur + std::string(" » "_l1) + T_(":") + " " +
                        std::string(rtrim(T_(refus.raison)));
    if (!refus.precision.empty()) ligne += " " + refus.precision;
    return ligne;
}

}  // namespace

void DEC_LEC_XML_LIRE_FICHIER(std::string_view nom_fichier, int& ierr) {
    ierr = 0;
    DEC_LEC_XML_RESET_ETAT();
    DEC_MOT_INITIALISER(ierr);
    if (ierr != 0) return;
    try {
        XML_FILE fichier;
        int statut = 0;
        XML_ECHEC_LECTURE echec;
        UTIL_XML_LIRE_FICHIER(nom_fichier, fichier, statut, &echec);
        if (statut != 0) {
            KOB_00_ERR_ACTU_EDIT(err_chargement_classes, &ierr, LOC_MESSAGE_XML_MAL_FORME(echec));
            return;
        }
        AFFAIRE lue;
        M_ERR_OUBLIER_MOT_REFUSE();
        CHARGER_AFFAIRE(fichier, "affaire", lue, std::nullopt, &statut);
        LOC_SIGNALER_ELEMENTS_INCONNUS();
        if (statut != 0) {
            // A refused word or number is named with its element; any other
            // failure was written by the loader.
            const auto& refus = M_ERR_MOT_REFUSE_NOTE();
            if (refus && !refus->raison.empty()) {
                KOB_00_ERR_ACTU_EDIT(err_chargement_classes, &ierr, LOC_MESSAGE_VALEUR_REFUSEE(*refus));
            } else if (refus && refus->nombre) {
                KOB_00_ERR_ACTU_EDIT(err_chargement_classes, &ierr, LOC_MESSAGE_NOMBRE_REFUSE(*refus));
            } else if (refus) {
                KOB_00_ERR_ACTU_EDIT(err_chargement_classes, &ierr,
                                     T_("Valeur refusée pour l'élément"_l1) + " " + refus->element + " " + T_(":") +
                                         " \"" + refus->valeur + "\"");
            } else {
                KOB_00_ERR_ACTU_EDIT(err_chargement_classes, &ierr);
            }
            return;
        }
        affaire_chargee() = std::move(lue);
        ++version_affaire;
    } catch (const std::bad_alloc&) {
        DEC_LEC_XML_RESET_ETAT();
        KOB_00_ERR_ACTU_EDIT(err_chargement_classes, &ierr);
    }
}

const AFFAIRE& DEC_LEC_XML_AFFAIRE() { return affaire_chargee(); }

void DEC_LEC_XML_RESET_ETAT() {
    affaire_chargee() = AFFAIRE{};
    ++version_affaire;
}

std::uint64_t DEC_LEC_XML_VERSION() { return (version_affaire << 32) + DEC_MOT_VERSION(); }

int code_du_mot(bool absent, const std::string& valeur) {
    if (absent) return 0;
    int code = 0;
    DEC_MOT_CHERCHER(rtrim(std::string_view(valeur.c_str())), code);
    return code;
}

std::string texte_donnees(std::string_view texte) {
    return std::string(rtrim(cut(texte, longueur_texte_donnees)));
}

int entier_donnees(int valeur) { return valeur == ENTIER_VIDE ? 0 : valeur; }

void DEC_LEC_XML_PROGRAMME(int& type, std::string& version, std::string& calcul, std::string& suffixe,
                           std::string& date, std::string& heure) {
    const AFFAIRE& a = affaire_chargee();
    DEC_LEC_XML_PROGRAMME_SEUL(type);
    const PROGRAMME& p = a.ADMINISTRATIF.PROGRAMME;
    version = texte_donnees(p.VERSION);
    calcul = texte_donnees(p.CALCUL);
    suffixe = texte_donnees(p.SUFFIXE);
    date = texte_donnees(p.DATE);
    heure = texte_donnees(p.HEURE);
}

void DEC_LEC_XML_PROGRAMME_SEUL(int& type) { type = codes().programme; }

void DEC_LEC_XML_UTILISATEUR(std::string& societe, std::string& responsable) {
    const UTILISATEUR& u = affaire_chargee().ADMINISTRATIF.UTILISATEUR;
    societe = texte_donnees(u.SOCIETE);
    responsable = texte_donnees(u.RESPONSABLE);
}

void DEC_LEC_XML_PROJET(std::string& titre, std::string& maitre_oeuvre, std::string& maitre_ouvrage) {
    const PROJET& p = affaire_chargee().ADMINISTRATIF.PROJET;
    titre = texte_donnees(p.TITRE);
    maitre_oeuvre = texte_donnees(p.MAITREOEUVRE);
    maitre_ouvrage = texte_donnees(p.MAITREOUVRAGE);
}

void DEC_LEC_XML_SYSTEME_UNITE(int& code) { code = codes().systeme_unite; }

void DEC_LEC_XML_SITUATION(int& code) {
    code = code_enumeration(affaire_chargee().ACCUEIL.SITUATIONCALCUL);
    if (code == 0) code = code_mot::SOL_DRAINE;
}

void DEC_LEC_XML_OPTIMISATION(int& code) {
    code = code_enumeration(affaire_chargee().ACCUEIL.OPTIMISATION);
    if (code == 0) code = code_mot::NON;
}

void DEC_LEC_XML_REGLEMENT_VERIFICATION(int& code) {
    const AFFAIRE& a = affaire_chargee();
    code = code_enumeration(a.JUSTIFICATION.REGLEMENT);
    if (code == 0) code = code_enumeration(a.ACCUEIL.REGLEMENT);
    if (code == 0) code = code_mot::EUROCODES;
}

void DEC_LEC_XML_REGLEMENT_PONDERATION(int& code) {
    const AFFAIRE& a = affaire_chargee();
    // The word list of the data cannot carry the custom rule: the switch does.
    if (a.PONDERATION.ISPERSONNALISE) {
        code = code_mot::PERSONNALISE;
        return;
    }
    code = code_enumeration(a.PONDERATION.REGLEMENT);
    if (code == 0) code = code_enumeration(a.ACCUEIL.REGLEMENT);
    if (code == 0) code = code_mot::EUROCODES;
}

void DEC_LEC_XML_VOILE(bool& present, double& hauteur, double& longueur_plot, double& epaisseur_haut,
                       double& epaisseur_bas, double& denivele, double& fruit) {
    const VOILE& v = affaire_chargee().KOB.VOILE;
    present = !v.ABSENT;
    hauteur = v.HAUTEUR;
    longueur_plot = v.LONGUEURPLOT;
    epaisseur_haut = v.EPAISSEUR.HAUT;
    epaisseur_bas = v.EPAISSEUR.BAS;
    denivele = v.DENIVELEARRIERE;
    fruit = v.FRUITAVANT;
}

void DEC_LEC_XML_SEMELLE(bool& present, double& patin, double& talon, double& h_sous_voile, double& h_avant_patin,
                         double& h_arriere_talon) {
    const SEMELLE& s = affaire_chargee().KOB.SEMELLE;
    present = !s.ABSENT;
    patin = s.LONGUEUR.PATIN;
    talon = s.LONGUEUR.TALON;
    h_sous_voile = s.HAUTEUR.SOUSVOILE;
    h_avant_patin = s.HAUTEUR.AVANTPATIN;
    h_arriere_talon = s.HAUTEUR.ARRIERETALON;
}

void DEC_LEC_XML_BECHE(bool& present, double& hauteur, double& largeur) {
    const ATTRIBUTKOBSUPPLEMENTAIRE& b = affaire_chargee().KOB.BECHE;
    present = !b.ABSENT;
    hauteur = reel_ou_zero(b.HAUTEUR);
    largeur = reel_ou_zero(b.LARGEUR);
}

void DEC_LEC_XML_POINT_INTERMEDIAIRE(bool& present, double& hauteur, double& abscisse) {
    const ATTRIBUTKOBSUPPLEMENTAIRE& p = affaire_chargee().KOB.POINTINTERMEDIAIRE;
    present = !p.ABSENT;
    hauteur = reel_ou_zero(p.HAUTEUR);
    abscisse = reel_ou_zero(p.LARGEUR);
}

void DEC_LEC_XML_SECTIONS_CALCUL(std::vector<double>& ordonnees) {
    const TABLEAU<double>& o = affaire_chargee().KOB.SECTIONSCALCUL.ORDONNEE;
    ordonnees = o ? *o : std::vector<double>{};
}

void DEC_LEC_XML_COTE_TERRE(double& aval, double& amont) {
    const COTE& c = affaire_chargee().SOLS.COTETERRE;
    aval = c.AVAL;
    amont = c.AMONT;
}

void DEC_LEC_XML_COTE_EAU(double& aval, double& amont) {
    const COTE& c = affaire_chargee().SOLS.COTEEAU;
    aval = c.AVAL;
    amont = c.AMONT;
}

void DEC_LEC_XML_GEOM_REMBLAI(bool& present, std::vector<double>& longueurs, std::vector<double>& hauteurs) {
    const GEOMETRIEREMBLAIAMONT& g = affaire_chargee().SOLS.GEOMETRIEREMBLAIAMONT;
    present = !g.ABSENT;
    longueurs.clear();
    hauteurs.clear();
    if (!g.SEGMENTREMBLAI) return;
    for (const SEGMENTREMBLAI& s : *g.SEGMENTREMBLAI) {
        longueurs.push_back(s.LONGUEUR);
        hauteurs.push_back(s.HAUTEUR);
    }
}

void DEC_LEC_XML_SOL_FONDATION(int& type_sol, int& type_fondation, double& phi, double& cohesion,
                               double& cohesion_non_drainee, double& contrainte_rupture, double& gamma_rd,
                               double& gamma, double& tau_cyclique) {
    const CARAFONDATION& f = affaire_chargee().SOLS.CARAFONDATION;
    type_sol = code_enumeration(f.TYPESOLFONDATION);
    if (type_sol == 0) type_sol = code_mot::SOL_FROTTANT;
    type_fondation = code_enumeration(f.TYPEFONDATION);
    if (type_fondation == 0) type_fondation = code_mot::FOND_PREFA;
    phi = f.PHI;
    cohesion = reel_ou_zero(f.COHESION);
    cohesion_non_drainee = reel_ou_zero(f.COHESION_NON_DRAINEE);
    contrainte_rupture = f.CONTRAINTERUPTURE;
    gamma_rd = f.GAMMA_RD;
    gamma = f.GAMMA_FONDATION;
    tau_cyclique = reel_ou_zero(f.TAU_CYCLIQUE_NON_DRAINEE);
}

void DEC_LEC_XML_CARA_REMBLAIS(double& phi, double& gamma, double& gamma_dejauge, double& gamma_sec,
                               double& delta0, double& coeff_butee, double& permeabilite) {
    const CARAREMBLAI& r = affaire_chargee().SOLS.CARAREMBLAIS;
    phi = reel_ou_zero(r.PHI);
    gamma = r.GAMMA;
    gamma_dejauge = r.GAMMAP;
    gamma_sec = r.GAMMAD;
    delta0 = r.DELTA0;
    coeff_butee = reel_ou_zero(r.COEFFICIENTBUTEE);
    permeabilite = reel_ou_zero(r.PERMEABILITE);
}

int DEC_LEC_XML_NBRE_CHARGEMENT_REMBLAI_AMONT() { return taille(affaire_chargee().CHARGEMENTS.REMBLAIAMONT); }

int DEC_LEC_XML_NBRE_CHARGEMENT_TETE_VOILE() { return taille(affaire_chargee().CHARGEMENTS.TETEVOILE); }

const REMBLAIAMONT* DEC_LEC_XML_CHARGEMENT_REMBLAI_AMONT(int rang) {
    return au_rang(affaire_chargee().CHARGEMENTS.REMBLAIAMONT, rang);
}

const TETEVOILE* DEC_LEC_XML_CHARGEMENT_TETE_VOILE(int rang) {
    return au_rang(affaire_chargee().CHARGEMENTS.TETEVOILE, rang);
}

void DEC_LEC_XML_CHARGEMENT_REMBLAI_AVAL(double& densite) {
    densite = reel_ou_zero(affaire_chargee().CHARGEMENTS.REMBLAIAVAL.DENSITE);
}

int type_chargement(const TYPECHARGEMENT& type) {
    const int code = code_enumeration(type);
    return code == 0 ? code_mot::VARIABLE : code;
}

}  // namespace kob
