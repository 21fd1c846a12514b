#include "dec_lec_lecture.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dec_dec_decodeur.h"
#include "dec_dex_utilitaires.h"
#include "keyword_codes.h"
#include "kob_ab_generation.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "valeur_vide.h"

namespace kob {
namespace {

namespace m = code_mot;

// Bounds of the checks, shared with the XML accessors.
constexpr double trois_dixiemes = bornes_donnees::rapport_03;
constexpr double un_dixieme = bornes_donnees::rapport_01;
constexpr double neuf_dixiemes = bornes_donnees::rapport_09;

// Codes of the seismic block and its values: no word of the vocabulary names
// them, so no keyword file can carry them.
constexpr int code_bloc_seisme = 16010;
constexpr int code_kh = 16020;
constexpr int code_kv = 16030;
constexpr int code_ag = 16040;
constexpr int code_sol_sismique = 16050;

struct terme {
    int code = -1;
    double valeur = VALEUR_VIDE;
};

terme lire_terme() {
    terme t;
    DEC_DEC_VALEURS_TERME({.code = &t.code, .valeur = &t.valeur});
    return t;
}

terme terme_suivant() {
    terme t;
    DEC_DEC_POINTER_TERME_SUIVANT({.code = &t.code, .valeur = &t.valeur});
    return t;
}

// The status receives the run's error code without a line being written.
void statut(int* ierr) {
    if (ierr) KOB_00_ERR_VALEUR(ierr);
}

// Writes the run's error at file line LIGNE (0: no line) unless a line has
// reported it already.
void signaler(int ligne) {
    int code = 0;
    KOB_00_ERR_VALEUR(&code);
    if (code != 0 && !KOB_00_ERR_LIGNE_ECRITE()) DEC_DEC_EDIT_ERR(code, std::nullopt, ligne);
}

// An integer from a number of the file: a number not given becomes the most
// negative integer (so a loading without number reads below 1); one that no
// 32-bit integer holds records 1004030.
int entier_de(double valeur) {
    if (valeur == VALEUR_VIDE) return INT_MIN;
    int n = 0;
    GEN_ALLOC_D_I(valeur, n);
    return n;
}

struct mot_reel {
    int code;
    double* cible;
};
struct mot_texte {
    int code;
    std::string* cible;
};
// An enumeration word stores its own code into its target.
struct mot_enum {
    int code;
    int* cible;
};
// A group keyword makes the rest of its line a list of its sub-keywords.
struct groupe {
    int code;
    std::vector<mot_reel> sous_mots;
};

struct vocabulaire {
    std::vector<mot_reel> reels{};
    std::vector<mot_texte> textes{};
    std::vector<mot_enum> enums{};
    std::vector<groupe> groupes{};

    bool commence_ligne(int code) const {
        auto a_code = [code](const auto& x) { return x.code == code; };
        return std::ranges::any_of(reels, a_code) || std::ranges::any_of(textes, a_code) ||
               std::ranges::any_of(enums, a_code) || std::ranges::any_of(groupes, a_code);
    }
};

template <class T>
const T* chercher(const std::vector<T>& mots, int code) {
    auto it = std::ranges::find_if(mots, [code](const T& x) { return x.code == code; });
    return it == mots.end() ? nullptr : &*it;
}

// Reads the terms of the current line from the current term on: each keyword
// of the vocabulary sets its output once; any other term is a syntax error
// and the reading goes on.
void lire_termes(const vocabulaire& v) {
    const std::vector<mot_reel>* reels = &v.reels;
    bool dans_groupe = false;
    for (terme t = lire_terme(); t.code != -1; t = terme_suivant()) {
        if (const mot_reel* r = chercher(*reels, t.code)) {
            GEN_ALLOC_D_D(t.valeur, *r->cible);
        } else if (dans_groupe) {
            DEC_DEX_SYNTAXE();
        } else if (const mot_texte* x = chercher(v.textes, t.code)) {
            DEC_DEX_SORTIR_CHAINE(*x->cible);
        } else if (const mot_enum* e = chercher(v.enums, t.code)) {
            GEN_ALLOC_M_M(t.code, *e->cible);
        } else if (const groupe* g = chercher(v.groupes, t.code)) {
            reels = &g->sous_mots;
            dans_groupe = true;
        } else {
            DEC_DEX_SYNTAXE();
        }
    }
}

// Walks the lines of the loaded block after the current one, each read from
// its first term; with CONTROLE_PREMIER a line must begin with one of the
// vocabulary's keywords. Stops after the first line that leaves an error.
void parcourir(const vocabulaire& v, bool controle_premier) {
    bool fin = false;
    for (DEC_DEC_LIGNE_SUIVANTE(fin); !fin; DEC_DEC_LIGNE_SUIVANTE(fin)) {
        if (controle_premier && !v.commence_ligne(lire_terme().code)) {
            DEC_DEX_SYNTAXE();
        } else {
            lire_termes(v);
        }
        if (KOB_00_ERR_EXISTE()) return;
    }
}

// Named block without title: presence, then the walk unless the block is
// missing or an error is recorded.
void lire_bloc_nomme(int code, bool& present, const vocabulaire& v, bool controle_premier) {
    bool ok = false;
    DEC_DEX_BLOC_NOM(code, ok, &present);
    if (ok) parcourir(v, controle_premier);
}

// Header-words block: the words after the block name on its header line,
// then, with TOUTES_LIGNES, its lines. False when the block is missing.
bool lire_bloc_entete(int code, const vocabulaire& v, bool toutes_lignes) {
    bool trouve = false;
    DEC_DEC_CHARGER_BLOC(code, {.trouve = &trouve});
    if (!trouve) return false;
    DEC_DEC_POINTER_TERME(3);
    lire_termes(v);
    if (toutes_lignes && !KOB_00_ERR_EXISTE()) parcourir(v, false);
    return true;
}

// Lines read from their first term only; LIRE_LIGNE handles the line and
// returns false for a first term it does not know (a syntax error).
template <class F>
void parcourir_premiers_termes(F&& lire_ligne) {
    bool fin = false;
    for (DEC_DEC_LIGNE_SUIVANTE(fin); !fin; DEC_DEC_LIGNE_SUIVANTE(fin)) {
        if (!lire_ligne(lire_terme())) DEC_DEX_SYNTAXE();
        if (KOB_00_ERR_EXISTE()) return;
    }
}

// A switch keyword's next term: VRAI or FAUX; anything else is a syntax
// error and leaves the switch.
void lire_interrupteur(bool& interrupteur) {
    const terme t = terme_suivant();
    if (t.code == m::VRAI) {
        interrupteur = true;
    } else if (t.code == m::FAUX) {
        interrupteur = false;
    } else {
        DEC_DEX_SYNTAXE();
    }
}

// The unit system, read before a reader loads its own block so that the
// reader's report names a line of its own block.
bool systeme_tonne() {
    int code = 0;
    DEC_LEC_SYSTEME_UNITE(code);
    return code == m::METRE_T;
}

// --- Numbered blocks -----------------------------------------------------

struct famille_chargements {
    int code_bloc;
    int err_aucun;
    const char* texte_rang;
};

constexpr famille_chargements remblai_amont{m::CHG_REMBLAI_AMONT, err_aucun_chargement_amont,
                                            "rang de chargement sur remblai amont incorrect :"};
constexpr famille_chargements tete_voile{m::CHG_TETE_VOILE, err_aucun_chargement_tete,
                                         "rang de chargement en tete de voile incorrect :"};

// Counts the blocks of the family and checks their numbers (each at least 1,
// none twice); every block is examined. No block: the family's error is
// recorded and written without a line number.
void compter_chargements(const famille_chargements& f, int& n, int* ierr) {
    n = DEC_DEC_NBRE_BLOCS(f.code_bloc);
    if (n == 0) {
        // No line holds what is missing: the line names none.
        KOB_00_ERR_ACTUALISER(f.err_aucun);
        signaler(0);
        return;
    }
    std::vector<int> numeros(static_cast<std::size_t>(n), 0);
    for (int k = 1; k <= n; ++k) {
        DEC_DEC_CHARGER_BLOC(f.code_bloc, {.rang = k});
        double valeur = VALEUR_VIDE;
        DEC_DEC_POINTER_TERME(2, {.valeur = &valeur});
        const int numero = entier_de(valeur);
        if (numero < 1) {
            KOB_00_ERR_ACTUALISER(err_numero_chargement_faible);
        } else if (std::ranges::find(numeros, numero) != numeros.end()) {
            KOB_00_ERR_ACTUALISER(err_numero_chargement_double);
        }
        numeros[static_cast<std::size_t>(k - 1)] = numero;
    }
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void rang_hors_bornes(const char* texte, int rang, int* ierr) {
    KOB_00_ERR_ACTU_EDIT(err_programmation, ierr, T_(texte), std::to_string(rang));
}

void LOC_VERIF_RANG_CHARGEMENT(const famille_chargements& f, int k, int* ierr) {
    int n = 0;
    compter_chargements(f, n, nullptr);
    if (!KOB_00_ERR_EXISTE() && (k < 1 || k > n)) rang_hors_bornes(f.texte_rang, k, nullptr);
    statut(ierr);
}

void LOC_VERIF_RANG_CHARGEMENT_REMBLAI_AMONT(int k, int* ierr = nullptr) {
    LOC_VERIF_RANG_CHARGEMENT(remblai_amont, k, ierr);
}
void LOC_VERIF_RANG_CHARGEMENT_TETE_VOILE(int k, int* ierr = nullptr) {
    LOC_VERIF_RANG_CHARGEMENT(tete_voile, k, ierr);
}

void LOC_VERIF_RANG_CHARGE(int k, int j, int* ierr = nullptr) {
    int n = 0;
    DEC_LEC_NBRE_CHARGES(k, n);
    if (!KOB_00_ERR_EXISTE() && (j < 1 || j > n)) rang_hors_bornes("rang de la charge incorrect :", j, nullptr);
    statut(ierr);
}

// Rank check then the k-th block of the family; false (status set) when an
// error stops the reader.
bool charger_chargement(const famille_chargements& f, int k, int* ierr) {
    if (f.code_bloc == tete_voile.code_bloc) {
        LOC_VERIF_RANG_CHARGEMENT_TETE_VOILE(k);
    } else {
        LOC_VERIF_RANG_CHARGEMENT_REMBLAI_AMONT(k);
    }
    if (KOB_00_ERR_EXISTE()) {
        statut(ierr);
        return false;
    }
    DEC_DEC_CHARGER_BLOC(f.code_bloc, {.rang = k});
    return true;
}

void lire_numero(const famille_chargements& f, int k, int& numero, int* ierr) {
    numero = 0;
    if (!charger_chargement(f, k, ierr)) return;
    double valeur = VALEUR_VIDE;
    DEC_DEC_POINTER_TERME(2, {.valeur = &valeur});
    numero = entier_de(valeur);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

// Type word and quoted title of the loaded loading's header.
void lire_type_titre(int& type, std::string& titre) {
    int code = -1;
    DEC_DEC_POINTER_TERME(3, {.code = &code});
    if (code == -1 || code == m::VARIABLE || code == m::PERMANENT) {
        type = code == m::PERMANENT ? m::PERMANENT : m::VARIABLE;
    } else {
        DEC_DEX_SYNTAXE();
    }
    DEC_DEX_SORTIR_CHAINE(titre);
}

}  // namespace

// --- Programme and administration ----------------------------------------

void DEC_LEC_PROGRAMME(int& type, std::string& version, std::string& calcul, std::string& suffixe,
                       std::string& date, std::string& heure, int* ierr) {
    type = 0;
    for (std::string* t : {&version, &calcul, &suffixe, &date, &heure}) t->clear();
    lire_bloc_entete(m::PROGRAMME,
                     {.textes = {{m::VERSION, &version},
                                 {m::CALCUL, &calcul},
                                 {m::SUFFIXE, &suffixe},
                                 {m::DATE, &date},
                                 {m::HEURE, &heure}},
                      .enums = {{m::KOB_TE, &type}, {m::KOB_POIDS, &type}}},
                     true);
    if (type == 0) KOB_00_ERR_ACTUALISER(err_programme_non_defini);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_PROGRAMME_SEUL(int& type, int* ierr) {
    type = 0;
    lire_bloc_entete(m::PROGRAMME, {.enums = {{m::KOB_TE, &type}, {m::KOB_POIDS, &type}}}, false);
    if (type == 0) KOB_00_ERR_ACTUALISER(err_programme_non_defini);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_UTILISATEUR(std::string& societe, std::string& responsable, int* ierr) {
    societe.clear();
    responsable.clear();
    bool present = false;
    lire_bloc_nomme(m::UTILISATEUR, present, {.textes = {{m::SOCIETE, &societe}, {m::RESPONSABLE, &responsable}}},
                    true);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_PROJET(std::string& titre, std::string& maitre_oeuvre, std::string& maitre_ouvrage, int* ierr) {
    titre.clear();
    maitre_oeuvre.clear();
    maitre_ouvrage.clear();
    bool ok = false;
    DEC_DEX_BLOC_NOM(m::PROJET, ok, nullptr, &titre);
    if (ok) {
        parcourir({.textes = {{m::MAITREOEUVRE, &maitre_oeuvre}, {m::MAITREOUVRAGE, &maitre_ouvrage}}}, false);
    }
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_SYSTEME_UNITE(int& code, int* ierr) {
    code = 0;
    lire_bloc_entete(m::SYSTEMEUNITE, {.enums = {{m::METRE_KN, &code}, {m::METRE_T, &code}}}, false);
    GEN_DEFAUT_M_M(m::METRE_KN, code);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_SITUATION(int& code, int* ierr) {
    code = 0;
    lire_bloc_entete(m::SITUATIONCALCUL, {.enums = {{m::SOL_DRAINE, &code}, {m::SOL_NON_DRAINE, &code}}}, false);
    GEN_DEFAUT_M_M(m::SOL_DRAINE, code);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

// --- Wall ------------------------------------------------------------------

void DEC_LEC_VOILE_KOB_TE(bool& present, double& hauteur, double& longueur_plot, double& epaisseur_haut,
                          double& epaisseur_bas, double& fruit, int* ierr) {
    GEN_VIDER_D(hauteur, longueur_plot, epaisseur_haut, epaisseur_bas, fruit);
    lire_bloc_nomme(m::VOILE, present,
                    {.reels = {{m::HAUTEUR, &hauteur}, {m::LONGUEURPLOT, &longueur_plot}, {m::FRUITAVANT, &fruit}},
                     .groupes = {{m::EPAISSEUR, {{m::HAUT, &epaisseur_haut}, {m::BAS, &epaisseur_bas}}}}},
                    true);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_VOILE_KOB_POIDS(bool& present, double& hauteur, double& longueur_plot, double& epaisseur_haut,
                             double& epaisseur_bas, double& denivele, double& fruit, int* ierr) {
    GEN_VIDER_D(hauteur, longueur_plot, epaisseur_haut, epaisseur_bas, denivele, fruit);
    lire_bloc_nomme(m::VOILE, present,
                    {.reels = {{m::HAUTEUR, &hauteur},
                               {m::LONGUEURPLOT, &longueur_plot},
                               {m::FRUITAVANT, &fruit},
                               {m::DENIVELEARRIERE, &denivele}},
                     .groupes = {{m::EPAISSEUR, {{m::HAUT, &epaisseur_haut}, {m::BAS, &epaisseur_bas}}}}},
                    true);
    if (bornes_donnees::above_limit(denivele, trois_dixiemes * epaisseur_bas))
        KOB_00_ERR_ACTUALISER(err_denivele_trop_eleve);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_SEMELLE(bool& present, double& patin, double& talon, double& h_sous_voile, double& h_avant_patin,
                     double& h_arriere_talon, int* ierr) {
    GEN_VIDER_D(patin, talon, h_sous_voile, h_avant_patin, h_arriere_talon);
    lire_bloc_nomme(m::SEMELLE, present,
                    {.groupes = {{m::LONGUEUR, {{m::PATIN, &patin}, {m::TALON, &talon}}},
                                 {m::HAUTEUR,
                                  {{m::SOUSVOILE, &h_sous_voile},
                                   {m::AVANTPATIN, &h_avant_patin},
                                   {m::ARRIERETALON, &h_arriere_talon}}}}},
                    true);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_BECHE(bool& present, double& hauteur, double& largeur, int* ierr) {
    GEN_VIDER_D(hauteur, largeur);
    lire_bloc_nomme(m::BECHE, present, {.reels = {{m::HAUTEUR, &hauteur}, {m::LARGEUR, &largeur}}}, true);
    if (hauteur == 0.0 && largeur == 0.0) present = false;
    GEN_DEFAUT_D_D(0.0, hauteur);
    GEN_DEFAUT_D_D(0.0, largeur);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

namespace {

// The wall type of the programme; none: 1004130 is written with the
// cursor's line, the status set, and false returned.
bool type_de_mur(int& type, int* ierr) {
    DEC_LEC_PROGRAMME_SEUL(type);
    if (type == m::KOB_TE || type == m::KOB_POIDS) return true;
    KOB_00_ERR_ACTUALISER(err_programme_non_defini);
    DEC_DEX_RETOUR_ERREUR(ierr);
    return false;
}

}  // namespace

void DEC_LEC_NBRE_SECTIONS_CALCUL(int& n, int* ierr) {
    n = 0;
    int type = 0;
    if (!type_de_mur(type, ierr)) return;
    n = type == m::KOB_TE ? 3 : 1;
    bool present = false;
    bool ok = false;
    DEC_DEX_BLOC_NOM(m::SECTIONSCALCUL, ok, &present);
    if (ok) {
        // A wrong line is recorded and the count goes on.
        bool fin = false;
        for (DEC_DEC_LIGNE_SUIVANTE(fin); !fin; DEC_DEC_LIGNE_SUIVANTE(fin)) {
            if (lire_terme().code == m::ORDONNEE) {
                ++n;
            } else {
                DEC_DEX_SYNTAXE();
            }
        }
    }
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_SECTIONS_CALCUL(std::span<double> ord, int* ierr) {
    GEN_VIDER_TAB_D(ord);
    int n = 0;
    DEC_LEC_NBRE_SECTIONS_CALCUL(n);
    if (KOB_00_ERR_EXISTE()) {
        statut(ierr);
        return;
    }
    if (ord.size() != static_cast<std::size_t>(n)) {
        KOB_00_ERR_ACTU_EDIT(err_dimension_tableau, ierr, T_("(DEC_LEC_Sections_Calcul)"));
        return;
    }
    int type = 0;
    if (!type_de_mur(type, ierr)) return;
    std::size_t i = 1;  // index of the next free ordinate
    if (type == m::KOB_TE) {
        bool present = false;
        double patin = 0, talon = 0, h_sous_voile = 0, h_avant = 0, h_arriere = 0;
        DEC_LEC_SEMELLE(present, patin, talon, h_sous_voile, h_avant, h_arriere);
        ord[0] = h_sous_voile;
        // Half a height not given stays not given.
        ord[1] = ord[2] = h_sous_voile == VALEUR_VIDE ? VALEUR_VIDE : 0.5 * h_sous_voile;
        i = 3;
    } else {
        ord[0] = 0.0;
    }
    bool present = false;
    bool ok = false;
    DEC_DEX_BLOC_NOM(m::SECTIONSCALCUL, ok, &present);
    if (ok) {
        bool fin = false;
        for (DEC_DEC_LIGNE_SUIVANTE(fin); !fin && i < ord.size(); DEC_DEC_LIGNE_SUIVANTE(fin), ++i) {
            lire_termes({.reels = {{m::ORDONNEE, &ord[i]}}});
            if (KOB_00_ERR_EXISTE()) break;
        }
    }
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_POINT_INTERMEDIAIRE(bool& present, double& hauteur, double& largeur, int* ierr) {
    GEN_VIDER_D(hauteur, largeur);
    bool ok = false;
    DEC_DEX_BLOC_NOM(m::POINTINTERMEDIAIRE, ok, &present);

    bool voile = false;
    double h = 0, longueur_plot = 0, e_haut = 0, b = 0, denivele = 0, fruit = 0;
    DEC_LEC_VOILE_KOB_POIDS(voile, h, longueur_plot, e_haut, b, denivele, fruit, ierr);
    if (KOB_00_ERR_EXISTE()) return;

    DEC_DEX_BLOC_NOM(m::POINTINTERMEDIAIRE, ok);
    if (ok) {
        bool fin = false;
        for (DEC_DEC_LIGNE_SUIVANTE(fin); !fin; DEC_DEC_LIGNE_SUIVANTE(fin)) {
            terme t = lire_terme();
            if (t.code != m::HAUTEUR && t.code != m::LARGEUR) DEC_DEX_SYNTAXE();
            for (; t.code != -1 && !KOB_00_ERR_EXISTE(); t = terme_suivant()) {
                if (t.code == m::HAUTEUR) {
                    if (t.valeur < 0.0) {
                        KOB_00_ERR_ACTUALISER(err_point_hauteur_faible);
                    } else {
                        GEN_ALLOC_D_D(t.valeur, hauteur);
                    }
                } else if (t.code == m::LARGEUR) {
                    if (bornes_donnees::below_limit(t.valeur, un_dixieme * b)) {
                        KOB_00_ERR_ACTUALISER(err_point_abscisse_faible);
                    } else if (bornes_donnees::above_limit(t.valeur, neuf_dixiemes * b)) {
                        KOB_00_ERR_ACTUALISER(err_point_abscisse_elevee);
                    } else {
                        GEN_ALLOC_D_D(t.valeur, largeur);
                    }
                } else {
                    DEC_DEX_SYNTAXE();
                }
            }
            if (KOB_00_ERR_EXISTE()) break;
            // Compared once both are known, whatever the order of the lines.
            if (hauteur != VALEUR_VIDE && largeur != VALEUR_VIDE &&
                bornes_donnees::above_limit(hauteur, trois_dixiemes * largeur)) {
                KOB_00_ERR_ACTUALISER(err_point_hauteur_elevee);
                break;
            }
        }
    }
    GEN_DEFAUT_D_D(0.0, hauteur);
    GEN_DEFAUT_D_D(0.0, largeur);
    if (hauteur == 0.0 && largeur == 0.0) present = false;
    DEC_DEX_RETOUR_ERREUR(ierr);
}

// --- Levels and backfill surface ------------------------------------------

void DEC_LEC_COTE_TERRE(bool& present, double& aval, double& amont, int* ierr) {
    GEN_VIDER_D(aval, amont);
    lire_bloc_nomme(m::COTETERRE, present, {.reels = {{m::AMONT, &amont}, {m::AVAL, &aval}}}, true);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_COTE_EAU(bool& aval_present, bool& amont_present, double& aval, double& amont, int* ierr) {
    GEN_VIDER_D(aval, amont);
    bool present = false;
    lire_bloc_nomme(m::COTEEAU, present, {.reels = {{m::AMONT, &amont}, {m::AVAL, &aval}}}, true);
    aval_present = present && aval != VALEUR_VIDE;
    amont_present = present && amont != VALEUR_VIDE;
    GEN_DEFAUT_D_D(0.0, aval);
    GEN_DEFAUT_D_D(0.0, amont);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_NBRE_SEGMENTS_REMBLAI(int& n, int* ierr) {
    n = 0;
    bool present = false;
    bool ok = false;
    DEC_DEX_BLOC_NOM(m::GEOMETRIEREMBLAIAMONT, ok, &present);
    if (ok) {
        parcourir_premiers_termes([&n](const terme& t) {
            if (t.code != m::LONGUEUR && t.code != m::HAUTEUR) return false;
            ++n;
            return true;
        });
    }
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_GEOM_REMBLAI(std::span<double> longueurs, std::span<double> hauteurs, int* ierr) {
    GEN_VIDER_TAB_D(longueurs, hauteurs);
    int n = 0;
    DEC_LEC_NBRE_SEGMENTS_REMBLAI(n);
    if (KOB_00_ERR_EXISTE()) {
        statut(ierr);
        return;
    }
    const auto taille = static_cast<std::size_t>(std::max(n, 1));
    if (longueurs.size() != taille || hauteurs.size() != taille) {
        KOB_00_ERR_ACTU_EDIT(err_dimension_tableau, ierr, T_("(DEC_LEC_Geom_Remblai)"));
        return;
    }
    bool present = false;
    bool ok = false;
    DEC_DEX_BLOC_NOM(m::GEOMETRIEREMBLAIAMONT, ok, &present);
    if (ok) {
        bool fin = false;
        std::size_t i = 0;
        for (DEC_DEC_LIGNE_SUIVANTE(fin); !fin && i < taille; DEC_DEC_LIGNE_SUIVANTE(fin), ++i) {
            lire_termes({.reels = {{m::LONGUEUR, &longueurs[i]}, {m::HAUTEUR, &hauteurs[i]}}});
            if (KOB_00_ERR_EXISTE()) break;
        }
    }
    DEC_DEX_RETOUR_ERREUR(ierr);
}

// --- Soils -----------------------------------------------------------------

void DEC_LEC_SOL_FONDATION(int& type_sol, int& type_fondation, double& phi, double& cohesion,
                           double& cohesion_non_drainee, double& contrainte_rupture, double& gamma_rd,
                           double& gamma, double& tau_cyclique, int* ierr) {
    GEN_VIDER_I(type_sol, type_fondation);
    GEN_VIDER_D(phi, cohesion, cohesion_non_drainee, contrainte_rupture, gamma_rd, gamma, tau_cyclique);
    lire_bloc_entete(m::TYPESOLFONDATION,
                     {.reels = {{m::PHI_FONDATION, &phi},
                                {m::COHESION, &cohesion},
                                {m::COHESION_NON_DRAINEE, &cohesion_non_drainee},
                                {m::CONTRAINTERUPTURE, &contrainte_rupture},
                                {m::GAMMA_RD, &gamma_rd},
                                {m::GAMMA_FOND, &gamma},
                                {m::TAU_CYCLIQUE_NON_DRAINEE, &tau_cyclique}},
                      .enums = {{m::SOL_FROTTANT, &type_sol},
                                {m::SOL_COHERENT, &type_sol},
                                {m::SOL_COHERENT_FROTTANT, &type_sol},
                                {m::FOND_COULEE_PLACE, &type_fondation},
                                {m::FOND_PREFA, &type_fondation}}},
                     true);
    GEN_DEFAUT_M_M(m::SOL_FROTTANT, type_sol);
    GEN_DEFAUT_M_M(m::FOND_PREFA, type_fondation);
    GEN_DEFAUT_D_D(0.0, cohesion);
    GEN_DEFAUT_D_D(0.0, cohesion_non_drainee);
    GEN_DEFAUT_D_D(0.0, tau_cyclique);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_CARA_REMBLAIS(bool& present, double& phi, double& gamma, double& gamma_dejauge, double& gamma_sec,
                           double& delta0, double& coeff_butee, double& permeabilite, int* ierr) {
    GEN_VIDER_D(phi, gamma, gamma_dejauge, gamma_sec, delta0, coeff_butee, permeabilite);
    lire_bloc_nomme(m::CARAREMBLAIS, present,
                    {.reels = {{m::PHI_REMBLAIS, &phi},
                               {m::GAMMA, &gamma},
                               {m::GAMMAP, &gamma_dejauge},
                               {m::GAMMAD, &gamma_sec},
                               {m::DELTA0, &delta0},
                               {m::COEFFICIENTBUTEE, &coeff_butee},
                               {m::PERMEABILITE, &permeabilite}}},
                    true);
    GEN_DEFAUT_D_D(0.0, phi);
    GEN_DEFAUT_D_D(0.0, coeff_butee);
    GEN_DEFAUT_D_D(0.0, permeabilite);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

// --- Loadings on the upstream backfill -------------------------------------

void DEC_LEC_NBRE_CHARGEMENT_REMBLAI_AMONT(int& n, int* ierr) { compter_chargements(remblai_amont, n, ierr); }

void DEC_LEC_NUM_CHARGEMENT_REMBLAI_AMONT(int k, int& numero, int* ierr) {
    lire_numero(remblai_amont, k, numero, ierr);
}

void DEC_LEC_CHARGEMENT_REMBLAI_AMONT(int k, int& type, std::string& titre, int* ierr) {
    type = 0;
    titre.clear();
    if (!charger_chargement(remblai_amont, k, ierr)) return;
    lire_type_titre(type, titre);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_NBRE_CHARGES(int k, int& n, int* ierr) {
    n = 0;
    if (!charger_chargement(remblai_amont, k, ierr)) return;
    parcourir_premiers_termes([&n](const terme& t) {
        if (t.code != m::SURCHARGE) return false;
        ++n;
        return true;
    });
    if (n == 0) KOB_00_ERR_ACTUALISER(err_aucune_charge);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_CHARGE(int k, std::span<int> numeros, std::span<double> x_debut, std::span<double> x_fin,
                    std::span<double> densite, std::span<double> alpha, int* ierr) {
    GEN_VIDER_TAB_D(x_debut, x_fin, densite, alpha);
    GEN_VIDER_TAB_I(numeros);
    LOC_VERIF_RANG_CHARGEMENT_REMBLAI_AMONT(k);
    if (KOB_00_ERR_EXISTE()) {
        statut(ierr);
        return;
    }
    // Every array must take every surcharge before anything is written.
    int m_charges = 0;
    DEC_LEC_NBRE_CHARGES(k, m_charges);
    if (KOB_00_ERR_EXISTE()) {
        statut(ierr);
        return;
    }
    const auto m_taille = static_cast<std::size_t>(m_charges);
    if (numeros.size() < m_taille || x_debut.size() < m_taille || x_fin.size() < m_taille ||
        densite.size() < m_taille || alpha.size() < m_taille) {
        KOB_00_ERR_ACTU_EDIT(err_dimension_tableau, ierr, T_("(DEC_LEC_Charge)"));
        return;
    }
    DEC_DEC_CHARGER_BLOC(m::CHG_REMBLAI_AMONT, {.rang = k});
    bool fin = false;
    int i = 0;
    for (DEC_DEC_LIGNE_SUIVANTE(fin); !fin; DEC_DEC_LIGNE_SUIVANTE(fin)) {
        terme t = lire_terme();
        if (t.code != m::SURCHARGE) {
            DEC_DEX_SYNTAXE();
            break;
        }
        ++i;
        LOC_VERIF_RANG_CHARGE(k, i);
        if (KOB_00_ERR_EXISTE() || static_cast<std::size_t>(i) > m_taille) {
            statut(ierr);
            return;
        }
        // The check walked the block: back to this loading's i-th line.
        DEC_DEC_CHARGER_BLOC(m::CHG_REMBLAI_AMONT, {.rang = k});
        DEC_DEC_POINTER_LIGNE(m::SURCHARGE, nullptr, i);
        const auto j = static_cast<std::size_t>(i - 1);
        numeros[j] = entier_de(t.valeur);
        for (t = terme_suivant(); t.code != -1; t = terme_suivant()) {
            if (t.code == m::ABSCISSEDEBUT) {
                GEN_ALLOC_D_D(t.valeur, x_debut[j]);
            } else if (t.code == m::ABSCISSEFIN) {
                GEN_ALLOC_D_D(t.valeur, x_fin[j]);
            } else if (t.code == m::DENSITE) {
                GEN_ALLOC_D_D(t.valeur, densite[j]);
            } else if (t.code == m::INCLINAISON) {
                GEN_ALLOC_D_D(t.valeur, alpha[j]);
            } else {
                DEC_DEX_SYNTAXE();
            }
        }
        if (KOB_00_ERR_EXISTE()) break;
    }
    GEN_DEFAUT_D_TAB_D(0.0, alpha);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_CHARGEMENT_REMBLAI_AVAL(bool& present, double& densite, int* ierr) {
    GEN_VIDER_D(densite);
    bool ok = false;
    DEC_DEX_BLOC_NOM(m::CHG_REMBLAI_AVAL, ok, &present);
    if (ok) {
        parcourir_premiers_termes([&densite](const terme& t) {
            if (t.code != m::DENSITE) return false;
            GEN_ALLOC_D_D(t.valeur, densite);
            return true;
        });
    }
    DEC_DEX_RETOUR_ERREUR(ierr);
}

// --- Loadings at the stem head ---------------------------------------------

void DEC_LEC_NBRE_CHARGEMENT_TETE_VOILE(int& n, int* ierr) { compter_chargements(tete_voile, n, ierr); }

void DEC_LEC_NUM_CHARGEMENT_TETE_VOILE(int k, int& numero, int* ierr) { lire_numero(tete_voile, k, numero, ierr); }

void DEC_LEC_CHARGEMENT_TETE_VOILE(int k, int& type, std::string& titre, double& moment, double& force_verticale,
                                   double& force_horizontale, double& tangente_diffusion, int* ierr) {
    type = 0;
    titre.clear();
    GEN_VIDER_D(moment, force_verticale, force_horizontale, tangente_diffusion);
    if (!charger_chargement(tete_voile, k, ierr)) return;
    lire_type_titre(type, titre);
    const int entete = DEC_DEC_LIGNE_FICHIER();
    bool fin = false;
    DEC_DEC_LIGNE_SUIVANTE(fin);
    if (fin) {
        // An empty block is reported at its header line.
        KOB_00_ERR_ACTUALISER(err_tete_voile_sans_valeur);
        signaler(entete);
        statut(ierr);
        return;
    }
    const vocabulaire valeurs{.reels = {{m::MOMENT, &moment},
                                        {m::FORCEVERTICALE, &force_verticale},
                                        {m::FORCEHORIZONTALE, &force_horizontale},
                                        {m::TANGENTEDIFFUSION, &tangente_diffusion}}};
    for (; !fin; DEC_DEC_LIGNE_SUIVANTE(fin)) {
        lire_termes(valeurs);
        if (KOB_00_ERR_EXISTE()) break;
    }
    GEN_DEFAUT_M_M(m::VARIABLE, type);
    GEN_DEFAUT_D_D(tangente_diffusion_defaut, tangente_diffusion);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

// --- Materials and settings -----------------------------------------------

void DEC_LEC_BETON(bool& present, double& fck, double& poids_volumique, int* ierr) {
    GEN_VIDER_D(fck, poids_volumique);
    const bool tonne = systeme_tonne();
    lire_bloc_nomme(m::BETON, present, {.reels = {{m::FCK, &fck}, {m::POIDSVOLUMIQUE, &poids_volumique}}}, true);
    GEN_DEFAUT_D_D(tonne ? 2.5 : 25.0, poids_volumique);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_ACIER_PASSIF(bool& present, double& fyk, double& diametre, double& enrobage, double& critere_fatigue,
                          double& ouverture_fissure, int* ierr) {
    GEN_VIDER_D(fyk, diametre, enrobage, critere_fatigue, ouverture_fissure);
    const bool tonne = systeme_tonne();
    lire_bloc_nomme(m::ACIERPASSIF, present,
                    {.reels = {{m::FYK, &fyk},
                               {m::DIAMETREARMATURE, &diametre},
                               {m::ENROBAGE, &enrobage},
                               {m::CRITEREFATIGUE, &critere_fatigue},
                               {m::OUVERTUREFISSURE, &ouverture_fissure}}},
                    true);
    GEN_DEFAUT_D_D(tonne ? 50000.0 : 500.0, fyk);
    GEN_DEFAUT_D_D(0.032, diametre);
    GEN_DEFAUT_D_D(0.04, enrobage);
    GEN_DEFAUT_D_D(tonne ? 30000.0 : 300.0, critere_fatigue);
    GEN_DEFAUT_D_D(0.3, ouverture_fissure);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_OPTIMISATION(int& code, int* ierr) {
    code = 0;
    int type = 0;
    if (!type_de_mur(type, ierr)) return;
    vocabulaire mots;
    if (type == m::KOB_TE) {
        mots.enums = {{m::NON, &code}, {m::SEMELLE, &code}, {m::PATIN, &code}, {m::TALON, &code}};
    } else {
        mots.enums = {{m::NON, &code}, {m::BASE, &code}, {m::FRUIT, &code}};
    }
    if (!lire_bloc_entete(m::OPTIMISATION, mots, false)) code = m::NON;
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_REGLEMENT_VERIFICATION(int& code, int* ierr) {
    code = 0;
    lire_bloc_entete(m::VERIFICATION, {.enums = {{m::EUROCODES, &code}, {m::FRANCAIS, &code}}}, false);
    GEN_DEFAUT_M_M(m::EUROCODES, code);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

namespace {

// Factors read from the first term of each line of the block, then the
// defaults for what is not given.
template <std::size_t N>
void lire_coefficients(int code_bloc, const std::array<int, N>& mots, const std::array<double, N>& defauts,
                       std::array<double, N>& coeffs, int* ierr) {
    coeffs.fill(VALEUR_VIDE);
    bool trouve = false;
    DEC_DEC_CHARGER_BLOC(code_bloc, {.trouve = &trouve});
    if (trouve) {
        parcourir_premiers_termes([&](const terme& t) {
            auto it = std::ranges::find(mots, t.code);
            if (it == mots.end()) return false;
            GEN_ALLOC_D_D(t.valeur, coeffs[static_cast<std::size_t>(it - mots.begin())]);
            return true;
        });
    }
    for (std::size_t i = 0; i < N; ++i) GEN_DEFAUT_D_D(defauts[i], coeffs[i]);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

}  // namespace

void DEC_LEC_COEFF_SECURITE_FR(std::array<double, nombre_coeff_fr>& coeffs, int* ierr) {
    lire_coefficients<nombre_coeff_fr>(
        m::COEFFSECURITEFR,
        {m::GAMMAPOINCONNEMENTVELSCARA, m::GAMMAPOINCONNEMENTHELSCARA, m::RHODECOMPRESSIONELSQPERM,
         m::RHODECOMPRESSIONELSCARA, m::GAMMAPOINCONNEMENTVELUFOND, m::GAMMAPOINCONNEMENTHELUFOND,
         m::GAMMAGLISSEMENT1ELUFOND, m::GAMMAGLISSEMENT2ELUFOND, m::RHORENVERSEMENTELUFOND},
        {3.0, 2.0, 0.75, 0.75, 2.0, 1.5, 1.2, 1.5, 0.1}, coeffs, ierr);
}

void DEC_LEC_COEFF_SECURITE_EC(std::array<double, nombre_coeff_ec>& coeffs, int* ierr) {
    constexpr std::size_t lus = nombre_coeff_ec - 1;
    std::array<double, lus> lu{};
    lire_coefficients<lus>(
        m::COEFFSECURITEEC,
        {m::GAMMAPOINCONNEMENTRVDELSCARA, m::GAMMAPOINCONNEMENTRVKELSCARA, m::GAMMAEXCENTREMENTELSCARA,
         m::GAMMAPOINCONNEMENTRVDELUFOND, m::GAMMAPOINCONNEMENTRVDELUACCI, m::GAMMAPOINCONNEMENTRVKELUFOND,
         m::GAMMAEXCENTREMENTELUFOND, m::GAMMAGLISSEMENTRHELUFOND, m::GAMMAGLISSEMENTRDELUFOND},
        {2.3, 1.0, 2.0, 1.4, 1.2, 1.0, 15.0, 1.1, 0.9}, lu, ierr);
    std::ranges::copy(lu, coeffs.begin());
    // Sliding under accidental loads: no keyword gives it.
    coeffs[lus] = 1.0;
}

void DEC_LEC_PARAMETRE_AVANCE_NDC(SORTIES_NDC& sorties, int* ierr) {
    sorties = SORTIES_NDC{};
    const std::array<std::pair<int, bool*>, 13> interrupteurs{{
        {m::SORTIRRAPPELDONNEE, &sorties.rappel_donnees},
        {m::SORTIRPAGEGARDE, &sorties.page_garde},
        {m::SORTIRRESULTATSOLLICITATION, &sorties.sollicitations},
        {m::SORTIRRESULTATGLISSEMENT, &sorties.glissement},
        {m::SORTIRRESULTATRENVERSEMENT, &sorties.renversement},
        {m::SORTIRRESULTATPOINCONNEMENT, &sorties.poinconnement},
        {m::SORTIRRESULTATCULLMAN, &sorties.cullman},
        {m::SORTIRRESULTATEAU, &sorties.eau},
        {m::SORTIRRESULTATCHARGEMENTSEXTERIEURS, &sorties.chargements_exterieurs},
        {m::SORTIRRESULTATSECTIONS, &sorties.sections},
        {m::SORTIRRESULTATRDMELS, &sorties.rdm_els},
        {m::SORTIRRESULTATRDMELU, &sorties.rdm_elu},
        {m::SORTIRRESULTATTHETA, &sorties.theta},
    }};
    bool trouve = false;
    DEC_DEC_CHARGER_BLOC(m::EDITIONRESULTATS, {.trouve = &trouve});
    if (trouve) {
        parcourir_premiers_termes([&](const terme& t) {
            auto it = std::ranges::find_if(interrupteurs, [&t](const auto& x) { return x.first == t.code; });
            if (it == interrupteurs.end()) return false;
            lire_interrupteur(*it->second);
            return true;
        });
    }
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_PARAMETRE_AVANCE_CALCUL(int& points_cullman, double& largeur_impact, double& abscisse_impact,
                                     double& poids_eau, double& ferraillage_peau, bool& aciers_comprimes,
                                     bool& flexion_composee, bool& fatigue_forfaitaire, int* ierr,
                                     bool* points_donnes) {
    GEN_VIDER_I(points_cullman);
    GEN_VIDER_D(largeur_impact, abscisse_impact, poids_eau, ferraillage_peau);
    GEN_VIDER_L(aciers_comprimes, flexion_composee, fatigue_forfaitaire);
    const bool tonne = systeme_tonne();
    bool trouve = false;
    DEC_DEC_CHARGER_BLOC(m::PARAMETRESAVANCES, {.trouve = &trouve});
    if (trouve) {
        parcourir_premiers_termes([&](const terme& t) {
            switch (t.code) {
                case m::NOMBREPOINTSCULLMAN:
                    if (t.valeur == VALEUR_VIDE) {
                        GEN_ALLOC_M_M(INT_MIN, points_cullman);
                    } else {
                        GEN_ALLOC_D_I(t.valeur, points_cullman);
                    }
                    return true;
                case m::LARGEURIMPACT: GEN_ALLOC_D_D(t.valeur, largeur_impact); return true;
                case m::ABCISSECURVILIGNEIMPACT: GEN_ALLOC_D_D(t.valeur, abscisse_impact); return true;
                case m::POIDSVOLUMIQUEEAU: GEN_ALLOC_D_D(t.valeur, poids_eau); return true;
                case m::FERRAILLAGE_PEAU: GEN_ALLOC_D_D(t.valeur, ferraillage_peau); return true;
                case m::ACIERS_COMPRIMES: lire_interrupteur(aciers_comprimes); return true;
                case m::FLEXION_COMPOSEE: lire_interrupteur(flexion_composee); return true;
                case m::FATIGUE_FORFAITAIRE: lire_interrupteur(fatigue_forfaitaire); return true;
                default: return false;
            }
        });
    }
    if (points_donnes != nullptr) *points_donnes = !GEN_EST_I_NUL(points_cullman);
    GEN_DEFAUT_M_M(10, points_cullman);
    GEN_DEFAUT_D_D(0.0, largeur_impact);
    GEN_DEFAUT_D_D(0.5, abscisse_impact);
    GEN_DEFAUT_D_D(tonne ? 1.0 : 10.0, poids_eau);
    GEN_DEFAUT_D_D(3.0, ferraillage_peau);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_SEISME(bool& present, double& kh, double& kv, double& ag, double& s, int* ierr) {
    GEN_VIDER_D(kh, kv, ag, s);
    lire_bloc_nomme(code_bloc_seisme, present,
                    {.reels = {{code_kh, &kh}, {code_kv, &kv}, {code_ag, &ag}, {code_sol_sismique, &s}}}, true);
    GEN_DEFAUT_D_D(0.0, kh);
    GEN_DEFAUT_D_D(0.0, kv);
    GEN_DEFAUT_D_D(0.0, ag);
    GEN_DEFAUT_D_D(1.0, s);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

// --- Weighting and load combinations ------------------------------------------

namespace {

using generation::etat_limite;

// What differs between the two limit states.
struct etat_ponderation {
    etat_limite etat;
    int code_bloc;
    std::vector<int> types;  // the combination types of the state
    const char* texte_rang;
};

const etat_ponderation& etat_els() {
    static const etat_ponderation e{etat_limite::els, m::PONDERATION_ELS, {m::CARA, m::FREQ, m::QPERM},
                                    "rang de la combinaison ELS incorrect :"};
    return e;
}
const etat_ponderation& etat_elu() {
    static const etat_ponderation e{etat_limite::elu, m::PONDERATION_ELU, {m::FOND, m::ACCI},
                                    "rang de la combinaison ELU incorrect :"};
    return e;
}

bool mot_facteur(int code) { return code >= m::GAMMAS3 && code <= m::GAMMACHARGEMENTREMBLAIAMONT; }

void lire_regle(const etat_ponderation& e, int& regle, int* ierr) {
    regle = 0;
    lire_bloc_entete(e.code_bloc,
                     {.enums = {{m::EUROCODES, &regle}, {m::FRANCAIS, &regle}, {m::PERSONNALISE, &regle}}}, false);
    GEN_DEFAUT_M_M(m::EUROCODES, regle);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

bool regle_generee(int regle) { return regle == m::EUROCODES || regle == m::FRANCAIS; }

// Number of COMBINAISON lines of the loaded block: a line that begins with
// neither it nor a factor keyword is a syntax error and the count goes on.
int compter_combinaisons(const etat_ponderation& e) {
    int n = 0;
    bool trouve = false;
    DEC_DEC_CHARGER_BLOC(e.code_bloc, {.trouve = &trouve});
    if (!trouve) return 0;
    bool fin = false;
    for (DEC_DEC_LIGNE_SUIVANTE(fin); !fin; DEC_DEC_LIGNE_SUIVANTE(fin)) {
        const int code = lire_terme().code;
        if (code == m::COMBINAISON) {
            ++n;
        } else if (!mot_facteur(code)) {
            DEC_DEX_SYNTAXE();
        }
    }
    return n;
}

// The numbers of loadings; false when a count leaves an error.
bool lire_nombres(generation::CONTEXTE& x, bool arret) {
    DEC_LEC_NBRE_CHARGEMENT_REMBLAI_AMONT(x.na);
    if (arret && KOB_00_ERR_EXISTE()) return false;
    DEC_LEC_NBRE_CHARGEMENT_TETE_VOILE(x.nt);
    return !(arret && KOB_00_ERR_EXISTE());
}

// The kinds of the loadings, read loading by loading; false when ARRET and a
// read of an upstream-backfill loading leaves an error.
bool lire_types(generation::CONTEXTE& x, int na, int nt, bool arret) {
    std::string titre;
    for (int k = 1; k <= na; ++k) {
        int type = 0;
        DEC_LEC_CHARGEMENT_REMBLAI_AMONT(k, type, titre);
        x.types_amont.push_back(type);
        if (arret && KOB_00_ERR_EXISTE()) return false;
    }
    for (int l = 1; l <= nt; ++l) {
        int type = 0;
        double mt = 0, fv = 0, fh = 0, tg = 0;
        DEC_LEC_CHARGEMENT_TETE_VOILE(l, type, titre, mt, fv, fh, tg);
        x.types_tete.push_back(type);
    }
    return true;
}

void nombre_combinaisons(const etat_ponderation& e, int& n, int* ierr) {
    n = 0;
    int regle = 0;
    lire_regle(e, regle, nullptr);
    if (KOB_00_ERR_EXISTE()) return;
    if (regle_generee(regle)) {
        generation::CONTEXTE x{.regle = regle};
        // Only the ultimate count stops at a count error.
        if (!lire_nombres(x, e.etat == etat_limite::elu)) return;
        n = generation::nombre_genere(e.etat, x);
    } else {
        n = compter_combinaisons(e);
    }
    DEC_DEX_RETOUR_ERREUR(ierr);
}

// Rank check of a custom combination: 1003010 with the rank.
void LOC_VERIF_RANG_COMB(const etat_ponderation& e, int c, int* ierr) {
    int n = 0;
    nombre_combinaisons(e, n, nullptr);
    if (!KOB_00_ERR_EXISTE() && (c < 1 || c > n)) rang_hors_bornes(e.texte_rang, c, nullptr);
    statut(ierr);
}

// Loads the state's block and makes its c-th COMBINAISON line current;
// false at the end of the block or on an error. Lines before it must begin
// with COMBINAISON or a factor keyword.
bool aller_combinaison(const etat_ponderation& e, int c) {
    DEC_DEC_CHARGER_BLOC(e.code_bloc);
    int rang = 0;
    bool fin = false;
    for (DEC_DEC_LIGNE_SUIVANTE(fin); !fin; DEC_DEC_LIGNE_SUIVANTE(fin)) {
        const int code = lire_terme().code;
        if (code == m::COMBINAISON) {
            if (++rang == c) return true;
        } else if (!mot_facteur(code)) {
            DEC_DEX_SYNTAXE();
        }
        if (KOB_00_ERR_EXISTE()) return false;
    }
    return false;
}

void num_titre_personnalise(const etat_ponderation& e, int c, int& numero, int& type, std::string& titre) {
    if (!aller_combinaison(e, c)) return;
    numero = entier_de(lire_terme().valeur);
    const terme t = terme_suivant();
    if (std::ranges::find(e.types, t.code) != e.types.end()) {
        GEN_ALLOC_M_M(t.code, type);
    } else {
        DEC_DEX_SYNTAXE();
    }
    DEC_DEX_SORTIR_CHAINE(titre);
}

void num_titre(const etat_ponderation& e, int c, int& numero, int& type, std::string& titre, int* ierr) {
    numero = 0;
    type = 0;
    titre.clear();
    generation::CONTEXTE x;
    lire_regle(e, x.regle, nullptr);
    if (KOB_00_ERR_EXISTE()) return;
    if (!regle_generee(x.regle)) {
        // A rank error ends the reader with its status set.
        LOC_VERIF_RANG_COMB(e, c, ierr);
        if (KOB_00_ERR_EXISTE()) return;
        num_titre_personnalise(e, c, numero, type, titre);
        DEC_DEX_RETOUR_ERREUR(ierr);
        return;
    }
    lire_nombres(x, false);
    const long long grand = static_cast<long long>(generation::numero_genere(e.etat, x, 0)) + 10LL * c;
    if (grand >= INT_MIN && grand <= INT_MAX) numero = static_cast<int>(grand);
    if (c < 1 || c > generation::nombre_genere(e.etat, x)) {
        if (e.etat == etat_limite::els) type = m::CARA;
        KOB_00_ERR_ACTUALISER(generation::err_rang_genere);
    } else {
        generation::titre_genere(e.etat, x, c, type, titre);
    }
    DEC_DEX_RETOUR_ERREUR(ierr);
}

struct facteurs_sortis {
    double* scalaires[6];
    std::span<double> tete;
    std::span<double> amont;
};

// Lines of the current combination, up to the next COMBINAISON line: a
// scalar factor line sets its factor once, a list line its array from
// element 1. A list longer than its array records a syntax error at its
// first number beyond it; nothing is written past the array.
void lire_facteurs(const facteurs_sortis& f) {
    bool fin = false;
    for (DEC_DEC_LIGNE_SUIVANTE(fin); !fin; DEC_DEC_LIGNE_SUIVANTE(fin)) {
        terme t = lire_terme();
        if (t.code == m::COMBINAISON) return;
        if (t.code >= m::GAMMAS3 && t.code <= m::GAMMACHARGEAVAL) {
            GEN_ALLOC_D_D(t.valeur, *f.scalaires[(t.code - m::GAMMAS3) / 10]);
        } else if (t.code == m::GAMMACHARGEMENTTETEVOILE || t.code == m::GAMMACHARGEMENTREMBLAIAMONT) {
            const std::span<double> liste = t.code == m::GAMMACHARGEMENTTETEVOILE ? f.tete : f.amont;
            std::size_t i = 0;
            bool debordement = false;
            for (; t.code != -1; t = terme_suivant()) {
                if (i > 0 && t.code != CODE_NOMBRE) {
                    DEC_DEX_SYNTAXE();
                    continue;
                }
                if (i < liste.size()) {
                    GEN_ALLOC_D_D(t.valeur, liste[i]);
                } else if (!debordement) {
                    debordement = true;
                    DEC_DEX_SYNTAXE();
                }
                ++i;
            }
        } else {
            DEC_DEX_SYNTAXE();
        }
        if (KOB_00_ERR_EXISTE()) return;
    }
}

void gamma_comb(const etat_ponderation& e, int c, const facteurs_sortis& f, int* ierr) {
    for (double* v : f.scalaires) *v = VALEUR_VIDE;
    GEN_VIDER_TAB_D(f.tete, f.amont);
    generation::CONTEXTE x;
    const bool els = e.etat == etat_limite::els;
    if (els) lire_nombres(x, false);
    lire_regle(e, x.regle, nullptr);
    if (KOB_00_ERR_EXISTE()) return;
    if (!els) lire_nombres(x, false);

    GAMMAS_COMBINAISON g;
    generation::vider(g);
    const bool genere = regle_generee(x.regle);
    if (genere) {
        if (!lire_types(x, x.na, x.nt, !els)) return;
        if (c < 1 || c > generation::nombre_genere(e.etat, x)) {
            KOB_00_ERR_ACTUALISER(generation::err_rang_genere);
        } else {
            generation::facteurs_generes(e.etat, x, c, g);
        }
    } else {
        LOC_VERIF_RANG_COMB(e, c, ierr);
        if (KOB_00_ERR_EXISTE()) return;
        // The kinds come before the walk: the cursor is shared, and an
        // error of the walk is reported with its own line.
        if (els) lire_types(x, x.na, x.nt, false);
        if (aller_combinaison(e, c)) lire_facteurs(f);
    }
    // The generated factors go to the caller's arrays, as far as they reach.
    double* const propres[6] = {&g.GAMMAS3, &g.GAMMAPOIDSKOB, &g.GAMMAPOIDSTERRE,
                                &g.GAMMAPOUSSEETERRE, &g.GAMMAEAU, &g.GAMMACHARGEAVAL};
    if (genere) {
        for (std::size_t i = 0; i < 6; ++i) *f.scalaires[i] = *propres[i];
        std::copy_n(g.G_CHGMT_TETE_VOILE.begin(), std::min(f.tete.size(), g.G_CHGMT_TETE_VOILE.size()),
                    f.tete.begin());
        std::copy_n(g.G_CHGMT_RMB_AMONT.begin(), std::min(f.amont.size(), g.G_CHGMT_RMB_AMONT.size()),
                    f.amont.begin());
    }
    // Defaults of the state. PERMANENT loadings 1.0 in a serviceability
    // combination only.
    const double s3 = els ? 1.0 : generation::gammas3_elu(x);
    const double defauts_scalaires[6] = {s3, 1.0, 1.0, 1.0, 1.0, 0.0};
    for (std::size_t i = 0; i < 6; ++i) GEN_DEFAUT_D_D(defauts_scalaires[i], *f.scalaires[i]);
    if (els) {
        for (std::size_t k = 1; k <= f.amont.size(); ++k) {
            if (x.permanent_amont(static_cast<int>(k))) GEN_DEFAUT_D_D(1.0, f.amont[k - 1]);
        }
        for (std::size_t l = 1; l <= f.tete.size(); ++l) {
            if (x.permanent_tete(static_cast<int>(l))) GEN_DEFAUT_D_D(1.0, f.tete[l - 1]);
        }
    }
    GEN_DEFAUT_D_TAB_D(0.0, f.tete);
    GEN_DEFAUT_D_TAB_D(0.0, f.amont);
    DEC_DEX_RETOUR_ERREUR(ierr);
}

}  // namespace

void DEC_LEC_REGLEMENT_PONDERATION_ELS(int& regle, int* ierr) { lire_regle(etat_els(), regle, ierr); }
void DEC_LEC_REGLEMENT_PONDERATION_ELU(int& regle, int* ierr) { lire_regle(etat_elu(), regle, ierr); }
void DEC_LEC_NBRE_COMB_PONDERATION_ELS(int& n, int* ierr) { nombre_combinaisons(etat_els(), n, ierr); }
void DEC_LEC_NBRE_COMB_PONDERATION_ELU(int& n, int* ierr) { nombre_combinaisons(etat_elu(), n, ierr); }

void DEC_LEC_CALCUL_RANG_COMB_POND_ELS(int& cara_debut, int& cara_fin, int& freq_debut, int& freq_fin, int* ierr) {
    cara_debut = cara_fin = freq_debut = freq_fin = 0;
    generation::CONTEXTE x;
    lire_regle(etat_els(), x.regle, nullptr);
    if (KOB_00_ERR_EXISTE()) return;
    if (!regle_generee(x.regle)) {
        KOB_00_ERR_ACTUALISER(generation::err_regle_generation);
    } else {
        if (!lire_nombres(x, true)) return;
        cara_debut = 2;
        cara_fin = x.n() + 1;
        freq_debut = x.n() + 2;
        freq_fin = 2 * x.n() + 1;
    }
    DEC_DEX_RETOUR_ERREUR(ierr);
}

void DEC_LEC_NUM_TITRE_COMB_ELS(int c, int& numero, int& type, std::string& titre, int* ierr) {
    num_titre(etat_els(), c, numero, type, titre, ierr);
}
void DEC_LEC_NUM_TITRE_COMB_ELU(int c, int& numero, int& type, std::string& titre, int* ierr) {
    num_titre(etat_elu(), c, numero, type, titre, ierr);
}

void DEC_LEC_GAMMA_COMB_PONDERATION_ELS(int c, double& gammas3, double& poids_kob, double& poids_terres,
                                        double& poussee_terre, double& eau, double& charge_aval,
                                        std::span<double> tete_voile, std::span<double> remblai_amont, int* ierr) {
    gamma_comb(etat_els(), c,
               {{&gammas3, &poids_kob, &poids_terres, &poussee_terre, &eau, &charge_aval}, tete_voile, remblai_amont},
               ierr);
}
void DEC_LEC_GAMMA_COMB_PONDERATION_ELU(int c, double& gammas3, double& poids_kob, double& poids_terres,
                                        double& poussee_terre, double& eau, double& charge_aval,
                                        std::span<double> tete_voile, std::span<double> remblai_amont, int* ierr) {
    gamma_comb(etat_elu(), c,
               {{&gammas3, &poids_kob, &poids_terres, &poussee_terre, &eau, &charge_aval}, tete_voile, remblai_amont},
               ierr);
}

}  // namespace kob
