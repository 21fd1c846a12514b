#include "kob_ab_donnees.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "dec_lec_xml_lecture.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "dec_dec_decodeur.h"
#include "dec_lec_lecture.h"
#include "dec_mot_mots_cles.h"
#include "error_family.h"
#include "kob_ab_format.h"
#include "kob_ab_interne.h"
#include "kob_ab_source.h"
#include "m_utilitaire_xml.h"
#include "real_text.h"
#include "data_warnings.h"
#include "text_units.h"
#include "run_switches.h"
#include "text.h"
#include "valeur_vide.h"

namespace kob {

using namespace kob::literals;
namespace {

using namespace donnees_detail;

// Validity bounds derived from the geometry when the file is read.
struct BORNES {
    double sommet = 0.0;       // top of the wall, from the front bottom corner
    double terre_aval = 0.0;   // lowest upstream ground level, highest downstream water
    double terre_amont = 0.0;  // highest upstream water
    double largeur_base = 0.0; // base width of a gravity wall
};
BORNES& bornes() {
    static BORNES b;
    return b;
}

// Strips of the loaded file applied from the face or ending a little short
// of the backfill's end: per loading rank, the lines saying so; the (rank,
// strip number) pairs already said, for each.
struct DEPUIS_PAREMENT {
    std::map<int, std::vector<std::string>> lignes;
    std::set<std::pair<int, int>> dites;
    std::set<std::pair<int, int>> fins_courtes_dites;
};
DEPUIS_PAREMENT& depuis_parement() {
    static DEPUIS_PAREMENT d;
    return d;
}

using bornes_donnees::rapport_01;
using bornes_donnees::rapport_03;
using bornes_donnees::rapport_09;
using bornes_donnees::pente_tolerance;
using bornes_donnees::rapport_beche;
using bornes_donnees::above_limit;
using bornes_donnees::below_limit;
using bornes_donnees::onto_limit;
constexpr double cote_eau_minimale = -100.0;
constexpr double permeabilite_unite = 1e-6;

double ou_zero(double v) { return v == VALEUR_VIDE ? 0.0 : v; }


// A value above LIMIT within the geometric tolerance becomes the limit
// itself: the wall model compares the levels and abscissae of its backfill
// to 1e-7 m, and would refuse a level the checks accepted as equal to the
// stem head.
double ramener_a(double valeur, double limite) {
    return valeur > limite && !above_limit(valeur, limite) ? limite : valeur;
}

// The wall model checks the gravity base in double precision and without
// tolerance (front slope -h/a and d/B not below -0.3, a/B not below 0.1),
// while the data bounds use single-precision ratios and the tolerance: a
// value accepted at such a bound is moved onto the model's side of it, by
// no more than the tolerance. VALEUR / BASE becomes at least (or at most)
// RAPPORT.
double rapport_au_moins(double valeur, double base, double rapport) {
    if (!(base > 0.0) || valeur / base >= rapport) return valeur;
    valeur = rapport * base;
    for (int k = 0; k < 4 && valeur / base < rapport; ++k) valeur = std::nextafter(valeur, HUGE_VAL);
    return valeur;
}
double rapport_au_plus(double valeur, double base, double rapport) {
    if (!(base > 0.0) || valeur / base <= rapport) return valeur;
    valeur = rapport * base;
    for (int k = 0; k < 4 && valeur / base > rapport; ++k) valeur = std::nextafter(valeur, -HUGE_VAL);
    return valeur;
}
constexpr double pente_base_modele = 0.3;
constexpr double rapport_point_modele = 0.1;

// 0 when the data file CHEMIN can be opened for reading, else the system's
// reason (an errno value): EISDIR for a folder in its place.
int raison_ouverture(const std::string& chemin) {
    std::error_code ec;
    if (std::filesystem::is_directory(chemin, ec)) return EISDIR;
    errno = 0;
    std::FILE* f = std::fopen(chemin.c_str(), "rb");
    if (f == nullptr) return errno != 0 ? errno : EIO;
    std::fclose(f);
    return 0;
}

bool type_connu(int type) { return type == code_mot::KOB_TE || type == code_mot::KOB_POIDS; }

bool tonnes() {
    int unite = 0;
    KOB_AB_SYSTEME_UNITE(unite);
    return unite == code_mot::METRE_T;
}

// Units of the refusals, in the data's unit system.
constexpr std::string_view degre = latin1<"°">;
std::string_view unite_poids() { return tonnes() ? latin1<"t/m³"> : latin1<"kN/m³">; }
std::string_view unite_pression() { return tonnes() ? latin1<"t/m²"> : latin1<"kN/m²">; }
std::string_view unite_resistance() { return tonnes() ? latin1<"t/m²"> : "MPa"; }

int type_mur() {
    int type = 0;
    SRC_PROGRAMME_SEUL(type);
    return type;
}

// The most backfill segments the wall type takes, strip edges inside a
// segment included, and what the refusals add for a T-wall.
int segments_remblai_max() {
    return type_mur() == code_mot::KOB_TE ? bornes_donnees::segments_remblai_max_mur_te
                                          : bornes_donnees::segments_remblai_max;
}
std::string segments_remblai_mur() {
    return type_mur() == code_mot::KOB_TE ? " " + T_("(mur en T)") : std::string();
}

void calculer_bornes() {
    BORNES& b = bornes();
    bool present = false;
    double h = 0, plot = 0, eh = 0, eb = 0, d = 0, fruit = 0;
    SRC_VOILE(present, h, plot, eh, eb, d, fruit);
    double p = 0, t = 0, hs = 0, hp = 0, ht = 0;
    SRC_SEMELLE(present, p, t, hs, hp, ht);
    b.sommet = type_mur() == code_mot::KOB_TE ? ou_zero(hs) + ou_zero(h) : ou_zero(h);
    double aval = 0, amont = 0;
    SRC_COTE_TERRE(aval, amont);
    b.terre_aval = ramener_a(ou_zero(aval), b.sommet);
    b.terre_amont = ramener_a(ou_zero(amont), b.sommet);
    b.largeur_base = ou_zero(eb);
}

// The sections of the XML file that hold required values, with the code a
// missing one records. The keyword format's block names in the catalogue
// texts of these codes mean nothing to a user of the XML file: a missing
// section is named by its path, in a keyword run too, where it stands for a
// block (and a line of that block, where the XML section is a group of
// values); the sections that no block stands for are never missing there.
struct section_xml {
    std::string_view chemin;
    int code;
    bool (*absente)(const AFFAIRE&);
    int bloc = 0;   // keyword block; 0: none
    int ligne = 0;  // keyword of the block's line; 0: the block alone
};
constexpr int code_bloc_attendu = 1004120;
constexpr section_xml sections_xml[] = {
    {"ACCUEIL", 1004140, [](const AFFAIRE& a) { return a.ACCUEIL.ABSENT; }},
    {"KOB", 1005010, [](const AFFAIRE& a) { return a.KOB.ABSENT; }},
    {"KOB/VOILE", 1005020, [](const AFFAIRE& a) { return a.KOB.VOILE.ABSENT; }, code_mot::VOILE},
    {"KOB/VOILE/EPAISSEUR", 1005410, [](const AFFAIRE& a) { return a.KOB.VOILE.EPAISSEUR.ABSENT; }, code_mot::VOILE,
     code_mot::EPAISSEUR},
    {"KOB/SEMELLE", 1005140, [](const AFFAIRE& a) { return a.KOB.SEMELLE.ABSENT; }, code_mot::SEMELLE},
    {"KOB/SEMELLE/LONGUEUR", code_bloc_attendu, [](const AFFAIRE& a) { return a.KOB.SEMELLE.LONGUEUR.ABSENT; },
     code_mot::SEMELLE, code_mot::LONGUEUR},
    {"KOB/SEMELLE/HAUTEUR", code_bloc_attendu, [](const AFFAIRE& a) { return a.KOB.SEMELLE.HAUTEUR.ABSENT; },
     code_mot::SEMELLE, code_mot::HAUTEUR},
    {"SOLS", code_bloc_attendu, [](const AFFAIRE& a) { return a.SOLS.ABSENT; }},
    {"SOLS/COTETERRE", 1006010, [](const AFFAIRE& a) { return a.SOLS.COTETERRE.ABSENT; }, code_mot::COTETERRE},
    {"SOLS/GEOMETRIEREMBLAIAMONT", 1006140, [](const AFFAIRE& a) { return a.SOLS.GEOMETRIEREMBLAIAMONT.ABSENT; },
     code_mot::GEOMETRIEREMBLAIAMONT},
    {"SOLS/CARAFONDATION", 1007010, [](const AFFAIRE& a) { return a.SOLS.CARAFONDATION.ABSENT; },
     code_mot::TYPESOLFONDATION},
    {"SOLS/CARAREMBLAIS", 1008010, [](const AFFAIRE& a) { return a.SOLS.CARAREMBLAIS.ABSENT; },
     code_mot::CARAREMBLAIS},
};

bool absente(const section_xml& s) {
    if (!donnees_mots_cles) return s.absente(DEC_LEC_XML_AFFAIRE());
    if (s.bloc == 0) return false;
    // No line begins with the code 0: a block alone counts 0 lines.
    const int lignes = DEC_DEC_NBRE_LIGNES_BLOC(s.bloc, s.ligne);
    return s.ligne == 0 ? lignes < 0 : lignes <= 0;
}

// The first section on the path CHEMIN, from the root, that the file lacks;
// null when every one is given.
const section_xml* section_manquante(std::string_view chemin) {
    for (std::size_t fin = 0; fin != std::string_view::npos;) {
        fin = chemin.find('/', fin + 1);
        const std::string_view debut = chemin.substr(0, fin);
        for (const section_xml& s : sections_xml) {
            if (s.chemin == debut && absente(s)) return &s;
        }
    }
    return nullptr;
}

// A required value or section that the data leave out: the highest missing
// section on CHEMIN, by its path in either format ("section manquante :
// SOLS"); else, in an XML run, the value's text (TEXTE_XML where CODE's
// catalogue text names a keyword block) and its path, in a keyword run
// CODE's text alone, or with MOT_CLE when given.
void manque(int code, std::string_view chemin, std::string_view mot_cle = {}, std::string_view texte_xml = {}) {
    const std::string deux_points = " " + T_(":") + " ";
    if (const section_xml* s = section_manquante(chemin)) {
        KOB_00_ERR_ACTU_EDIT(s->code, nullptr, T_("section manquante") + deux_points + std::string(s->chemin));
    } else if (donnees_mots_cles) {
        if (mot_cle.empty()) KOB_00_ERR_ACTUALISER(code);
        else si(true, code, mot_cle);
    } else if (!texte_xml.empty()) {
        KOB_00_ERR_ACTU_EDIT(code, nullptr, T_(texte_xml) + deux_points + std::string(chemin));
    } else {
        si(true, code, chemin);
    }
}

// The name of a value in a refusal: its path in the XML file; in a keyword
// run, without the wall's section, which no block stands for.
std::string nom_donnee(std::string_view chemin_xml) {
    if (donnees_mots_cles && chemin_xml.starts_with("KOB/")) chemin_xml.remove_prefix(4);
    return std::string(chemin_xml);
}

// A factor's other member as a bound names it: " × PATH figure =".
std::string fois(std::string_view chemin, double valeur) {
    return std::string(latin1<" × ">) + nom_donnee(chemin) + " " + typed_figure(valeur) + " =";
}

// The stem head's level, as the bounds of the levels name it: the footing
// under the stem and the stem of a T-wall, the stem of a gravity wall, with
// their figures; a gravity wall's stem without its own where the bound's
// figure follows it (SEUL_NOMME).
std::string nom_sommet(bool seul_nomme = false) {
    bool present = false;
    double h = 0, plot = 0, eh = 0, eb = 0, d = 0, fruit = 0;
    SRC_VOILE(present, h, plot, eh, eb, d, fruit);
    const std::string voile = nom_donnee("KOB/VOILE/HAUTEUR");
    if (type_mur() != code_mot::KOB_TE) return seul_nomme ? voile : voile + " " + typed_figure(ou_zero(h));
    double p = 0, t = 0, hs = 0, hp = 0, ht = 0;
    SRC_SEMELLE(present, p, t, hs, hp, ht);
    return nom_donnee("KOB/SEMELLE/HAUTEUR/SOUSVOILE") + " " + typed_figure(ou_zero(hs)) + " + " + voile + " " +
           typed_figure(ou_zero(h));
}

// Level of the wall's rear lower corner, on which the backfill rests: the
// heel's underside (the key's bottom with a key) or the gravity base's rear
// end, d below the intermediate point's depth; with what it is made of, as
// a bound names it (empty for the heel's underside at level 0).
struct base_arriere_lue {
    double cote = 0.0;
    std::string nom;
};
base_arriere_lue base_arriere() {
    if (type_mur() == code_mot::KOB_TE) {
        bool beche = false;
        double hk = 0, wk = 0;
        SRC_BECHE(beche, hk, wk);
        if (!beche) return {};
        return {-ou_zero(hk), "-" + nom_donnee("KOB/BECHE/HAUTEUR") + " " + typed_figure(ou_zero(hk)) + " ="};
    }
    bool present = false;
    double h = 0, plot = 0, eh = 0, eb = 0, d = 0, fruit = 0;
    SRC_VOILE(present, h, plot, eh, eb, d, fruit);
    bool point = false;
    double hi = 0, a = 0;
    SRC_POINT_INTERMEDIAIRE(point, hi, a);
    const std::string denivele = nom_donnee("KOB/VOILE/DENIVELEARRIERE");
    if (!point) return {ou_zero(d), denivele};
    return {ou_zero(d) - ou_zero(hi), denivele + " " + typed_figure(ou_zero(d)) + " - " +
                                          nom_donnee("KOB/POINTINTERMEDIAIRE/HAUTEUR") + " " +
                                          typed_figure(ou_zero(hi)) + " ="};
}

// A section the data need: its absence recorded as `manque` says.
void section_requise(bool presente, int code, std::string_view chemin) {
    if (!presente) manque(code, chemin);
}

// A required length: not given records CODE, not above 0 the next code,
// named by its path as every other refusal.
void requis_positif(double valeur, int code_non_defini, std::string_view chemin) {
    if (valeur == VALEUR_VIDE) manque(code_non_defini, chemin);
    if (valeur == VALEUR_VIDE || valeur > 0) return;
    const std::string nom = nom_donnee(chemin);
    si(true, code_non_defini + 10, refus(valeur, "<=", 0, "m", nom));
}

// A required value the data leave out: its own "non defini" code, naming
// the element (as the keyword file spells it in a keyword run), never a
// range refusal of the marker.
void requis(double valeur, int code_non_defini, std::string_view element_xml, std::string_view mot_cle) {
    if (valeur == VALEUR_VIDE) manque(code_non_defini, element_xml, mot_cle);
}

void verifier_fruit(double fruit) {
    if (fruit == VALEUR_VIDE) manque(1005110, "KOB/VOILE/FRUITAVANT");
    const std::string nom = nom_donnee("KOB/VOILE/FRUITAVANT");
    si(fruit < bornes_donnees::fruit_minimal, 1005120, refus(fruit, "<", bornes_donnees::fruit_minimal, "%", nom));
    si(fruit > bornes_donnees::fruit_maximal, 1005130, refus(fruit, ">", bornes_donnees::fruit_maximal, "%", nom));
}

// Rank check of a loading: 1003010 with its line written at once.
bool rang_valide(int rang, int n, std::string_view texte) {
    if (rang >= 1 && rang <= n) return true;
    KOB_00_ERR_ACTU_EDIT(1003010, nullptr, std::string(rtrim(T_(texte))), fmt_rang(rang));
    return false;
}

constexpr std::string_view texte_rang_amont = "rang de chargement sur remblai amont incorrect :";
constexpr std::string_view texte_rang_tete = "rang de chargement en tete de voile incorrect :";

// Number checks of a list of loadings or of surcharges, stopping at the first
// fault: below 1 (or not given), or already seen; the number named by its
// path under CHEMIN, with the rank of its step among several.
template <class T>
void verifier_numeros(const TABLEAU<T>& liste, int code_inferieur, int code_double, const std::string& chemin) {
    if (!liste) return;
    std::set<int> vus;
    for (std::size_t k = 0; k < liste->size(); ++k) {
        const T& e = (*liste)[k];
        const std::string qui =
            chemin + (liste->size() > 1 ? "[" + std::to_string(k + 1) + "]" : std::string()) + "/NUMERO";
        const int numero = entier_donnees(e.NUMERO);
        if (e.NUMERO == ENTIER_VIDE) {
            si(true, code_inferieur, qui + " " + T_(":") + " " + T_(latin1<"valeur non définie">));
            return;
        }
        if (numero < 1) {
            si(true, code_inferieur, qui + " " + T_(":") + " " + std::to_string(numero) + " < 1");
            return;
        }
        if (!vus.insert(numero).second) {
            si(true, code_double, qui + " " + T_(":") + " " + std::to_string(numero));
            return;
        }
    }
}

void lire_tous_les_blocs() {
    int type = 0, code = 0, n = 0;
    std::string t1, t2, t3, t4, t5;
    DEC_LEC_PROGRAMME(type, t1, t2, t3, t4, t5);
    DEC_LEC_UTILISATEUR(t1, t2);
    DEC_LEC_PROJET(t1, t2, t3);
    DEC_LEC_SYSTEME_UNITE(code);
    DEC_LEC_SITUATION(code);
    DEC_LEC_OPTIMISATION(code);
    DEC_LEC_REGLEMENT_VERIFICATION(code);
    bool present = false;
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
    std::vector<double> v1, v2;
    SRC_VOILE(present, a, b, c, d, e, f);
    DEC_LEC_SEMELLE(present, a, b, c, d, e);
    DEC_LEC_BECHE(present, a, b);
    SRC_POINT_INTERMEDIAIRE(present, a, b);
    SRC_SECTIONS_CALCUL(v1);
    DEC_LEC_COTE_TERRE(present, a, b);
    SRC_COTE_EAU(a, b);
    SRC_GEOM_REMBLAI(present, v1, v2);
    int ts = 0, tf = 0;
    DEC_LEC_SOL_FONDATION(ts, tf, a, b, c, d, e, f, g);
    DEC_LEC_CARA_REMBLAIS(present, a, b, c, d, e, f, g);
    DEC_LEC_NBRE_CHARGEMENT_REMBLAI_AMONT(n);
    for (int k = 1; k <= n && !KOB_00_ERR_EXISTE(); ++k) {
        int numero = 0, m = 0;
        DEC_LEC_NUM_CHARGEMENT_REMBLAI_AMONT(k, numero);
        DEC_LEC_CHARGEMENT_REMBLAI_AMONT(k, type, t1);
        DEC_LEC_NBRE_CHARGES(k, m);
        if (KOB_00_ERR_EXISTE() || m < 1) break;
        const auto taille = static_cast<std::size_t>(m);
        std::vector<int> numeros(taille);
        std::vector<double> x0(taille), x1(taille), q(taille), alpha(taille);
        DEC_LEC_CHARGE(k, numeros, x0, x1, q, alpha);
    }
    DEC_LEC_CHARGEMENT_REMBLAI_AVAL(present, a);
    DEC_LEC_NBRE_CHARGEMENT_TETE_VOILE(n);
    for (int l = 1; l <= n && !KOB_00_ERR_EXISTE(); ++l) {
        int numero = 0;
        DEC_LEC_NUM_CHARGEMENT_TETE_VOILE(l, numero);
        DEC_LEC_CHARGEMENT_TETE_VOILE(l, type, t1, a, b, c, d);
    }
    for (bool els : {true, false}) {
        (els ? DEC_LEC_REGLEMENT_PONDERATION_ELS : DEC_LEC_REGLEMENT_PONDERATION_ELU)(code, nullptr);
        (els ? DEC_LEC_NBRE_COMB_PONDERATION_ELS : DEC_LEC_NBRE_COMB_PONDERATION_ELU)(n, nullptr);
        GAMMAS_COMBINAISON gc;
        for (int r = 1; r <= std::min(n, max_combinaisons) && !KOB_00_ERR_EXISTE(); ++r) {
            int numero = 0;
            (els ? DEC_LEC_NUM_TITRE_COMB_ELS : DEC_LEC_NUM_TITRE_COMB_ELU)(r, numero, code, t1, nullptr);
            (els ? DEC_LEC_GAMMA_COMB_PONDERATION_ELS : DEC_LEC_GAMMA_COMB_PONDERATION_ELU)(
                r, gc.GAMMAS3, gc.GAMMAPOIDSKOB, gc.GAMMAPOIDSTERRE, gc.GAMMAPOUSSEETERRE, gc.GAMMAEAU,
                gc.GAMMACHARGEAVAL, gc.G_CHGMT_TETE_VOILE, gc.G_CHGMT_RMB_AMONT, nullptr);
        }
    }
    DEC_LEC_BETON(present, a, b);
    DEC_LEC_ACIER_PASSIF(present, a, b, c, d, e);
    std::array<double, nombre_coeff_fr> fr{};
    DEC_LEC_COEFF_SECURITE_FR(fr);
    std::array<double, nombre_coeff_ec> ec{};
    DEC_LEC_COEFF_SECURITE_EC(ec);
    SORTIES_NDC sorties;
    DEC_LEC_PARAMETRE_AVANCE_NDC(sorties);
    bool b1 = false, b2 = false, b3 = false;
    DEC_LEC_PARAMETRE_AVANCE_CALCUL(n, a, b, c, d, b1, b2, b3);
}

// The data file as the user finds it: an absolute path, whatever folder the
// run was started in.
std::string chemin_absolu(const std::string& nom) {
    std::error_code ec;
    const std::filesystem::path chemin = std::filesystem::absolute(nom, ec).lexically_normal();
    return ec ? nom : chemin.string();
}

// The data file NOM that cannot be opened, for REASON: its absolute path,
// the target a dangling link points to, and the system's reason.
std::string fichier_non_ouvert(const std::string& nom, int raison) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_symlink(nom, ec) && !fs::exists(nom, ec)) {
        fs::path cible = fs::read_symlink(nom, ec);
        if (!ec) {
            if (cible.is_relative()) cible = fs::path(nom).parent_path() / cible;
            return chemin_absolu(nom) + " -> " + path_and_reason(cible.string(), raison);
        }
    }
    return path_and_reason(nom, raison);
}

// Loads the keyword file, then has every block reader read its group once,
// so that a data error is written once, with its file line, before any step
// of the run.
void lire_fichier_mots_cles(const std::string& nom, int& ierr) {
    if (!units::open_read(unite_fichier_mots_cles, nom)) {
        const int raison = raison_ouverture(nom);
        KOB_00_ERR_ACTU_EDIT(1001020, &ierr, std::nullopt, fichier_non_ouvert(nom, raison != 0 ? raison : EIO));
        return;
    }
    // The bytes are read as those of an XML file, with the same lines.
    XML_DECODAGE decodage;
    DEC_DEC_DECODER_FICHIER(decodage, ierr);
    if (ierr == 0) {
        DEC_LEC_SIGNALER_DECODAGE(decodage);
        DEC_DEC_LIRE_FICHIER(ierr);
    }
    if (ierr != 0) {
        units::close(unite_fichier_mots_cles);
        return;
    }
    lire_tous_les_blocs();
    KOB_00_ERR_VALEUR(&ierr);
}

}  // namespace

namespace donnees_detail {

void rendre(int* ierr) {
    if (ierr != nullptr) KOB_00_ERR_VALEUR(ierr);
}

void si(bool faute, int code) {
    if (faute) KOB_00_ERR_ACTUALISER(code);
}

void si(bool faute, int code, std::string_view detail) {
    if (!faute) return;
    // Each further line of DETAIL (after a line feed) is a line of its own.
    const bool deja = KOB_00_ERR_EXISTE();
    const std::size_t fin = std::min(detail.find('\n'), detail.size());
    KOB_00_ERR_ACTU_EDIT(code, nullptr, std::nullopt, T_(":") + " " + std::string(detail.substr(0, fin)));
    for (std::size_t debut = fin + 1; !deja && debut < detail.size();) {
        const std::size_t fin_ligne = std::min(detail.find('\n', debut), detail.size());
        KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = detail.substr(debut, fin_ligne - debut)});
        debut = fin_ligne + 1;
    }
}

std::string chiffre(double valeur) { return plain_figure(valeur); }


void si(bool faute, int code, const refus_detail& detail) {
    if (faute) si(true, code, detail.texte());
}

std::string refus_detail::texte() const {
    // The value as its own element typed it, where another typed its double
    // otherwise.
    const typed_element_scope element(qui);
    std::string detail;
    if (!qui.empty()) detail = std::string(qui) + " " + T_(":") + " ";
    if (valeur == VALEUR_VIDE) return detail + T_(latin1<"valeur non définie">);
    auto [v, l] = refusal_figures(valeur, limite);
    const bool inclusif = op == ">=" || op == "<=";
    const bool tape = typed_real_text(valeur).has_value();
    if (v == l && valeur != limite && inclusif && !tape) {
        // Equal within the tolerance, refused at a closed bound: the figure
        // they share, which the comparison holds for as printed.
        v = l = chiffre(limite);
    } else {
        // The value as typed, the limit at the decimals that keep the
        // comparison true as printed.
        std::tie(v, l) = compared_figures(valeur, op, limite, true, nom_limite);
    }
    if (nom_limite.ends_with(" =")) {
        // A limit printed with how it is made: at the decimals of that
        // making's exact result, so that the equation reads true too
        // (0.50 + 4.00 - 0.0001 = 4.4999, never 4.50).
        int decimales = 0;
        for (std::size_t debut = 0; debut < nom_limite.size();) {
            const std::size_t fin = std::min(nom_limite.find(' ', debut), nom_limite.size());
            const std::string mot(nom_limite.substr(debut, fin - debut));
            char* reste = nullptr;
            std::strtod(mot.c_str(), &reste);
            if (!mot.empty() && *reste == '\0') decimales += figure_decimals(mot);
            debut = fin + 1;
        }
        // At the decimals it had if more: 4.499900 against 4.499999.
        if (const int avant = figure_decimals(l); decimales > avant && l.find('e') == std::string::npos) {
            l = trimmed_fixed(limite, std::min(decimales, 12));
            l += std::string(static_cast<std::size_t>(std::max(0, avant - figure_decimals(l))), '0');
        }
    }
    std::string borne = nom_limite.empty() ? l : std::string(nom_limite) + " " + l;
    if (tape && inclusif && !printed_comparison_holds(v, op, l) &&
        std::abs(valeur - limite) <= bornes_donnees::geometric_slack(valeur, limite)) {
        // Typed a hair on the accepted side of a closed bound, refused as on
        // it by the reading's tolerance (9.99999999 >= 10.00): the bound the
        // tolerance makes, so that the comparison reads true.
        const double ecart = bornes_donnees::geometric_slack(valeur, limite);
        std::string e = trimmed_fixed(ecart, 12);
        const double borne_toleree = op == ">=" ? limite - ecart : limite + ecart;
        std::string b;
        if (!this->tolere && valeur == limite && l.find('e') == std::string::npos) {
            // Typed as a decimal whose double is the bound's
            // (99.999999999999996 against 100) for a check of the doubles as
            // they are: the reading makes it the bound, down to half the gap
            // to the next double, exact.
            e = half_gap_text(limite, op == ">=" ? -HUGE_VAL : HUGE_VAL);
            b = decimal_sum(l, (op == ">=" ? "-" : "") + e);
        } else {
            for (int d = std::max(figure_decimals(e), figure_decimals(l)); d <= 20; ++d) {
                b = trimmed_fixed(borne_toleree, d);
                if (printed_comparison_holds(v, op, b)) break;
            }
        }
        borne += (op == ">=" ? " - " : " + ") + e + " " + T_(latin1<"(tolérance de lecture)">) + " = " + b;
    }
    detail += v + " " + std::string(op) + " " + borne;
    if (!unite.empty()) detail += (unite == latin1<"°"> ? "" : " ") + std::string(unite);
    return detail;
}

std::string fmt_rang(int rang) {
    const std::string chiffres = std::to_string(rang);
    return std::string(chiffres.size() < 8 ? 8 - chiffres.size() : 0, ' ') + chiffres;
}

}  // namespace donnees_detail

void KOB_AB_RESET_ETAT() {
    forget_typed_reals();
    DEC_LEC_XML_RESET_ETAT();
    units::close(unite_fichier_mots_cles);
    DEC_DEC_RESET_ETAT();
    bornes() = BORNES{};
    depuis_parement() = DEPUIS_PAREMENT{};
    SRC_HAUTEURS_REMBLAI_ESSAI(std::nullopt);
    KOB_AB_DEBUT_BANDE_ESSAI(std::nullopt);
    KOB_AB_DELTA0_ESSAI(std::nullopt);
}

void KOB_AB_INITIALISER(std::string_view nom_fichier, int& ierr) {
    ierr = 0;
    KOB_AB_RESET_ETAT();
    const std::string nom(rtrim(nom_fichier));
    if (const int raison = raison_ouverture(nom); raison != 0) {
        KOB_00_ERR_ACTU_EDIT(1001020, &ierr, std::nullopt, fichier_non_ouvert(nom, raison));
        return;
    }
    if (donnees_mots_cles) {
        lire_fichier_mots_cles(nom, ierr);
    } else {
        DEC_LEC_XML_LIRE_FICHIER(nom, ierr);
    }
    if (ierr != 0) return;
    if (!type_connu(type_mur())) manque(1004130, "ACCUEIL/TYPEPROGRAMME", {}, latin1<"Type de mur non défini">);
    int unite = 0;
    SRC_SYSTEME_UNITE(unite);
    si(unite != 0 && unite != code_mot::METRE_KN && unite != code_mot::METRE_T, 1003060);
    calculer_bornes();
    // The wall model holds 20 loadings: refuse more before any step sees them.
    si(SRC_NBRE_CHARGEMENT_REMBLAI_AMONT() + SRC_NBRE_CHARGEMENT_TETE_VOILE() > max_chargements,
       1009190);
    KOB_00_ERR_VALEUR(&ierr);
}

// ---------------------------------------------------------------- general

void KOB_AB_PROGRAMME(int& type, std::string& version, std::string& calcul, std::string& suffixe,
                      std::string& date, std::string& heure, int* ierr) {
    SRC_PROGRAMME(type, version, calcul, suffixe, date, heure);
    if (!type_connu(type)) {
        type = 0;
        KOB_00_ERR_ACTUALISER(1004130);
    }
    rendre(ierr);
}

void KOB_AB_PROGRAMME_SEUL(int& type, int* ierr) {
    type = type_mur();
    if (!type_connu(type)) {
        type = 0;
        KOB_00_ERR_ACTUALISER(1004130);
    }
    rendre(ierr);
}

void KOB_AB_UTILISATEUR(std::string& societe, std::string& responsable, int* ierr) {
    SRC_UTILISATEUR(societe, responsable);
    if (societe.empty()) societe = texte_donnees(T_("Non connue."));
    if (responsable.empty()) responsable = texte_donnees(T_("Non connu."));
    rendre(ierr);
}

void KOB_AB_PROJET(std::string& titre, std::string& maitre_oeuvre, std::string& maitre_ouvrage, int* ierr) {
    SRC_PROJET(titre, maitre_oeuvre, maitre_ouvrage);
    if (maitre_oeuvre.empty()) maitre_oeuvre = texte_donnees(T_("Non connu."));
    if (maitre_ouvrage.empty()) maitre_ouvrage = texte_donnees(T_("Non connu."));
    rendre(ierr);
}

void KOB_AB_SYSTEME_UNITE(int& code, int* ierr) {
    SRC_SYSTEME_UNITE(code);
    if (code != code_mot::METRE_T) code = code_mot::METRE_KN;
    rendre(ierr);
}

void KOB_AB_SITUATION(int& code, int* ierr) {
    SRC_SITUATION(code);
    rendre(ierr);
}

void KOB_AB_OPTIMISATION(int& code, int* ierr) {
    SRC_OPTIMISATION(code);
    const int type = type_mur();
    const bool mur_te = code == code_mot::SEMELLE || code == code_mot::PATIN || code == code_mot::TALON;
    const bool mur_poids = code == code_mot::BASE || code == code_mot::FRUIT;
    const bool convient = code == code_mot::NON || (mur_te && type != code_mot::KOB_POIDS) ||
                          (mur_poids && type != code_mot::KOB_TE);
    // A code that does not fit the wall would send the caller down a branch
    // that does not exist for it. The refusal lists the words this wall
    // takes, as the data file spells them: the catalogue's list holds words
    // a gravity wall refuses.
    if (!convient) {
        const bool poids = type == code_mot::KOB_POIDS;
        const std::string aucune = donnees_mots_cles ? "NON" : "AUCUNE";
        KOB_00_ERR_ACTU_EDIT(
            1013010, nullptr,
            T_(latin1<"Valeur refusée pour l'élément">) + " " + (donnees_mots_cles ? "OPTIMISATION" : "ACCUEIL/OPTIMISATION") +
                " " + T_(":") + " \"" + DEC_MOT_LIBELLE(code) + "\", " +
                T_(poids ? "valeurs admises pour un mur poids" : "valeurs admises pour un mur en T") + " " + T_(":") +
                " " + aucune + (poids ? ", BASE, FRUIT" : ", SEMELLE, PATIN, TALON"));
        code = code_mot::NON;
    }
    rendre(ierr);
}

std::string KOB_AB_SANS_OPTIMISATION() {
    return donnees_mots_cles ? "OPTIMISATION NON" : "ACCUEIL/OPTIMISATION AUCUNE";
}

void KOB_AB_REGLEMENT_VERIFICATION(int& code, int* ierr) {
    SRC_REGLEMENT_VERIFICATION(code);
    rendre(ierr);
}

void KOB_AB_PARAMETRE_AVANCE_NDC(SORTIES_NDC& s, int* ierr) {
    const EDITIONRESULTATS& e = DEC_LEC_XML_AFFAIRE().EDITIONRESULTATS;
    s = SORTIES_NDC{};
    if (donnees_mots_cles) {
        DEC_LEC_PARAMETRE_AVANCE_NDC(s);
    } else if (!e.ABSENT) {
        s = {e.SORTIRRAPPELDONNEE,
             e.SORTIRPAGEGARDE,
             e.SORTIRRESULTATSOLLICITATION,
             e.SORTIRRESULTATGLISSEMENT,
             e.SORTIRRESULTATRENVERSEMENT,
             e.SORTIRRESULTATPOINCONNEMENT,
             e.SORTIRRESULTATCULLMAN,
             e.SORTIRRESULTATEAU,
             e.SORTIRRESULTATCHARGEMENTSEXTERIEURS,
             e.SORTIRRESULTATSECTIONS,
             e.SORTIRRESULTATRDMELS,
             e.SORTIRRESULTATRDMELU,
             e.SORTIRRESULTATTHETA};
    }
    if (ierr != nullptr) *ierr = 0;
}

bool KOB_AB_POINTS_CULLMAN_DONNES() {
    if (donnees_mots_cles) {
        int points = 0;
        double largeur = 0, abscisse = 0, eau = 0, peau = 0;
        bool comprimes = false, composee = false, fatigue = false;
        bool donnes = false;
        DEC_LEC_PARAMETRE_AVANCE_CALCUL(points, largeur, abscisse, eau, peau, comprimes, composee, fatigue, nullptr,
                                        &donnes);
        return donnes;
    }
    return entier_donnees(DEC_LEC_XML_AFFAIRE().PARAMETRESAVANCES.NOMBREPOINTSCULLMAN) != 0;
}

void KOB_AB_NOTER_POINTS_CULLMAN_PRIS(int densite, bool nouveau) {
    if (KOB_AB_POINTS_CULLMAN_DONNES()) return;
    const int avant = DEC_LEC_XML_POINTS_CULLMAN_PRIS();
    DEC_LEC_XML_NOTER_POINTS_CULLMAN_PRIS(nouveau || avant == 0 ? densite : std::min(avant, densite));
}

int KOB_AB_POINTS_CULLMAN_PRIS() { return DEC_LEC_XML_POINTS_CULLMAN_PRIS(); }

bool KOB_AB_POINTS_CULLMAN_REDITS() { return DEC_LEC_XML_POINTS_CULLMAN_REDITS(); }

namespace {

// The width LARGEURIMPACT of the data, 0 when not given.
double largeur_impact_lue() {
    int points = 0;
    double largeur = 0, abscisse = 0, poids_eau = 0, peau = 0;
    bool comprimes = false, composee = false, fatigue = false;
    if (donnees_mots_cles) {
        DEC_LEC_PARAMETRE_AVANCE_CALCUL(points, largeur, abscisse, poids_eau, peau, comprimes, composee, fatigue);
        return largeur;
    }
    return ou_zero(DEC_LEC_XML_AFFAIRE().PARAMETRESAVANCES.LARGEURIMPACT);
}

}  // namespace

void KOB_AB_PARAMETRE_AVANCE_CALCUL(int& points_cullman, double& largeur_impact, double& abscisse_impact,
                                    double& poids_eau, double& ferraillage_peau, bool& aciers_comprimes,
                                    bool& flexion_composee, bool& fatigue_forfaitaire, int* ierr) {
    const PARAMETRESAVANCES& p = DEC_LEC_XML_AFFAIRE().PARAMETRESAVANCES;
    points_cullman = entier_donnees(p.NOMBREPOINTSCULLMAN);
    if (points_cullman == 0) points_cullman = 10;
    largeur_impact = ou_zero(p.LARGEURIMPACT);
    abscisse_impact = p.ABCISSECURVILIGNEIMPACT == VALEUR_VIDE ? 0.5 : p.ABCISSECURVILIGNEIMPACT;
    poids_eau = p.POIDSVOLUMIQUEEAU == VALEUR_VIDE ? (tonnes() ? 1.0 : 10.0) : p.POIDSVOLUMIQUEEAU;
    ferraillage_peau = p.FERRAILLAGEPEAU == VALEUR_VIDE ? 3.0 : p.FERRAILLAGEPEAU;
    if (donnees_mots_cles) {
        DEC_LEC_PARAMETRE_AVANCE_CALCUL(points_cullman, largeur_impact, abscisse_impact, poids_eau, ferraillage_peau,
                                        aciers_comprimes, flexion_composee, fatigue_forfaitaire);
    } else if (p.ABSENT) {
        aciers_comprimes = false;
        flexion_composee = false;
        fatigue_forfaitaire = true;
    } else {
        aciers_comprimes = p.ACIERSCOMPRIMES;
        flexion_composee = p.FLEXIONCOMPOSEE;
        fatigue_forfaitaire = p.FATIGUEFORFAITAIRE;
    }
    const std::string points = nom_donnee("PARAMETRESAVANCES/NOMBREPOINTSCULLMAN") + " " + T_(":") + " " +
                               std::to_string(points_cullman);
    si(points_cullman < 2, 1015010, points + " < 2");
    si(points_cullman > 20, 1015020, points + " > 20");
    const std::string largeur = nom_donnee("PARAMETRESAVANCES/LARGEURIMPACT");
    const std::string abscisse = nom_donnee("PARAMETRESAVANCES/ABCISSECURVILIGNEIMPACT");
    const std::string eau = nom_donnee("PARAMETRESAVANCES/POIDSVOLUMIQUEEAU");
    const std::string peau = nom_donnee("PARAMETRESAVANCES/FERRAILLAGEPEAU");
    si(largeur_impact < 0, 1015030, refus(largeur_impact, "<", 0, "m", largeur));
    si(largeur_impact > 100, 1015040, refus(largeur_impact, ">", 100, "m", largeur));
    si(abscisse_impact < 0, 1015050, refus(abscisse_impact, "<", 0, "", abscisse));
    si(abscisse_impact > 1, 1015060, refus(abscisse_impact, ">", 1, "", abscisse));
    si(poids_eau < 0, 1015070, refus(poids_eau, "<", 0, unite_poids(), eau));
    si(poids_eau > 20, 1015080, refus(poids_eau, ">", 20, unite_poids(), eau));
    si(ferraillage_peau < 0, 1015090, refus(ferraillage_peau, "<", 0, latin1<"cm²/m">, peau));
    si(ferraillage_peau > 10, 1015100, refus(ferraillage_peau, ">", 10, latin1<"cm²/m">, peau));
    rendre(ierr);
}

void KOB_AB_SEISME(double& kh, double& kv, double& ag, double& s, bool& seisme, double& n_max, bool& annexe_f,
                   int* ierr) {
    // A keyword file holds no seismic data: the XML path's absent section.
    const SEISME d = donnees_mots_cles ? SEISME{} : DEC_LEC_XML_AFFAIRE().SEISME;
    kh = ou_zero(d.COEFFICIENTSISMIQUEHORIZONTAL);
    kv = ou_zero(d.COEFFICIENTSISMIQUEVERTICAL);
    ag = ou_zero(d.ACCELERATIONCALCUL);
    s = d.PARAMETRESOL == VALEUR_VIDE ? 1.0 : d.PARAMETRESOL;
    seisme = d.SEISME;
    n_max = ou_zero(d.N_MAX);
    annexe_f = d.ANNEXE_F;
    si(kh < 0, 1018020, refus(kh, "<", 0, "", nom_donnee("SEISME/COEFFICIENTSISMIQUEHORIZONTAL")));
    si(kv < 0, 1018030, refus(kv, "<", 0, "", nom_donnee("SEISME/COEFFICIENTSISMIQUEVERTICAL")));
    si(ag < 0, 1018040, refus(ag, "<", 0, latin1<"m/s²">, nom_donnee("SEISME/ACCELERATIONCALCUL")));
    si(s < 1, 1018050, refus(s, "<", 1, "", nom_donnee("SEISME/PARAMETRESOL")));
    si(s > 1.8, 1018060, refus(s, ">", 1.8, "", nom_donnee("SEISME/PARAMETRESOL")));
    si(n_max < 0, 1018070, refus(n_max, "<", 0, "", nom_donnee("SEISME/N_MAX")));
    set_glb_seisme(seisme);
    rendre(ierr);
}

// ---------------------------------------------------------------- geometry

namespace {
// The wall model takes two outline points closer than its resolution as one:
// a head narrower than it would close the outline on itself at the head.
void verifier_epaisseur_haut(double e) {
    using bornes_donnees::epaisseur_haut_minimale;
    if (e == VALEUR_VIDE || e <= 0 || e > epaisseur_haut_minimale) return;
    si(true, 1005080,
       refus(e, "<=", epaisseur_haut_minimale, "m", nom_donnee("KOB/VOILE/EPAISSEUR/HAUT")).texte() + "\n" +
           T_(latin1<"le modèle du mur confond les deux coins de la tête : donner plus de">) + " " +
           chiffre(epaisseur_haut_minimale) + " m");
}
}  // namespace

void KOB_AB_VOILE_KOB_TE(double& hauteur, double& longueur_plot, double& epaisseur_haut, double& epaisseur_bas,
                         double& fruit, int* ierr) {
    bool present = false;
    double denivele = 0;
    SRC_VOILE(present, hauteur, longueur_plot, epaisseur_haut, epaisseur_bas, denivele, fruit);
    section_requise(present, 1005020, "KOB/VOILE");
    requis_positif(hauteur, 1005030, "KOB/VOILE/HAUTEUR");
    requis_positif(longueur_plot, 1005050, "KOB/VOILE/LONGUEURPLOT");
    requis_positif(epaisseur_haut, 1005070, "KOB/VOILE/EPAISSEUR/HAUT");
    verifier_epaisseur_haut(epaisseur_haut);
    requis_positif(epaisseur_bas, 1005090, "KOB/VOILE/EPAISSEUR/BAS");
    verifier_fruit(fruit);
    rendre(ierr);
}

void KOB_AB_SEMELLE(double& patin, double& talon, double& h_sous_voile, double& h_avant_patin,
                    double& h_arriere_talon, int* ierr) {
    bool present = false;
    SRC_SEMELLE(present, patin, talon, h_sous_voile, h_avant_patin, h_arriere_talon);
    section_requise(present, 1005140, "KOB/SEMELLE");
    requis_positif(patin, 1005150, "KOB/SEMELLE/LONGUEUR/PATIN");
    requis_positif(talon, 1005170, "KOB/SEMELLE/LONGUEUR/TALON");
    requis_positif(h_sous_voile, 1005190, "KOB/SEMELLE/HAUTEUR/SOUSVOILE");
    requis_positif(h_avant_patin, 1005210, "KOB/SEMELLE/HAUTEUR/AVANTPATIN");
    const std::string nom_avant = nom_donnee("KOB/SEMELLE/HAUTEUR/AVANTPATIN");
    const std::string nom_arriere = nom_donnee("KOB/SEMELLE/HAUTEUR/ARRIERETALON");
    const std::string nom_sous_voile = nom_donnee("KOB/SEMELLE/HAUTEUR/SOUSVOILE");
    si(h_avant_patin > h_sous_voile, 1005230,
       refus(h_avant_patin, ">", h_sous_voile, "m", nom_avant, nom_sous_voile));
    requis_positif(h_arriere_talon, 1005240, "KOB/SEMELLE/HAUTEUR/ARRIERETALON");
    si(h_arriere_talon > h_sous_voile, 1005260,
       refus(h_arriere_talon, ">", h_sous_voile, "m", nom_arriere, nom_sous_voile));
    rendre(ierr);
}

namespace {
// A length as typed, every decimal of it, two at least.
std::string longueur_tapee(double x) { return typed_figure(x); }

// The refusal of a key HAUTEUR not below 0.15 times the footing P + EB + T
// by more than the reading's tolerance: the key as typed against the bound
// applied, then how that bound is made. With a footing search the typed
// footing is only the search's start: the lines name the length the search
// replaces and the least one that lets the key through the reading, or,
// for a key no footing within Bmax = H + hs (B_MAX) keeps, the key's bound.
// A heel named passes the other checks of the heel too (AUTRES).
struct bornes_du_talon {
    double talon_au_moins = 0.0;  // the least heel
    double largeur = 0.0;         // the key's width, under the heel
};
std::string refus_beche(double hauteur, double p, double eb, double t, double b_max, const std::string& nom_hauteur,
                        const bornes_du_talon& autres) {
    using bornes_donnees::rapport_beche;
    const double nominale = rapport_beche * (p + eb + t);
    const double ecart = bornes_donnees::geometric_slack(hauteur, nominale);
    // Below the nominal bound the tolerance refuses it: that bound is shown.
    // So is a key typed below it as a decimal, whose double is the bound's
    // (0.35249999999999998 against 0.3525).
    const std::string h = longueur_tapee(hauteur);
    const std::string n = trimmed_fixed(nominale, 10);
    const bool tolerance = hauteur < nominale || compare_decimals(h, n) < 0;
    const double borne = tolerance ? nominale - ecart : nominale;
    const std::string e = trimmed_fixed(ecart, 12);
    // At the decimals of the key as typed, up to those of the bound's making.
    const int chiffres = std::max({std::min(figure_decimals(h), 12), figure_decimals(n), figure_decimals(e)});
    const std::string b = trimmed_fixed(borne, chiffres);
    std::string texte = nom_hauteur + " " + T_(":") + " " + h + " >= " + (tolerance ? b : n) + " m\n" +
                        chiffre(rapport_beche) + std::string(latin1<" × (">) +
                        nom_donnee("KOB/SEMELLE/LONGUEUR/PATIN") + " " + longueur_tapee(p) + " + " +
                        nom_donnee("KOB/VOILE/EPAISSEUR/BAS") + " " + longueur_tapee(eb) + " + " +
                        nom_donnee("KOB/SEMELLE/LONGUEUR/TALON") + " " + longueur_tapee(t) + ") = " + n + " m";
    if (tolerance) texte += "\n" + n + " - " + e + " m " + T_(latin1<"(tolérance de lecture)">) + " = " + b + " m";
    int code = code_mot::NON;
    SRC_OPTIMISATION(code);
    if (code != code_mot::PATIN && code != code_mot::TALON && code != code_mot::SEMELLE) return texte;
    texte += "\n" + std::string(donnees_mots_cles ? "OPTIMISATION " : "ACCUEIL/OPTIMISATION ") +
             DEC_MOT_LIBELLE(code) + " " + T_(":") + " " +
             T_(latin1<"la semelle tapée n'est que le départ de la recherche">);
    const std::string passe = "\n" + T_(latin1<"la bêche passe la lecture avec">) + " ";
    if (!below_limit(hauteur, rapport_beche * b_max)) {
        // No footing of the search keeps this key: a wider heel or toe typed
        // would only meet the search's refusal. The key alone cures it, below
        // both the typed footing's bound and Bmax's, to the 0.1 mm.
        const double borne_min = rapport_beche * std::min(p + eb + t, b_max);
        double plus_haute = std::floor(borne_min * 1e4) / 1e4;
        while (plus_haute > 0 && !(below_limit(plus_haute, rapport_beche * (p + eb + t)) &&
                                   below_limit(plus_haute, rapport_beche * b_max)))
            plus_haute -= 1e-4;
        texte += "\n" + beche_contre_bmax(hauteur, b_max, nom_hauteur);
        if (plus_haute > 0) texte += passe + nom_hauteur + " <= " + trimmed_fixed(plus_haute, 4) + " m";
        return texte;
    }
    // The search replaces the toe (PATIN) or the heel (TALON, SEMELLE).
    const bool patin = code == code_mot::PATIN;
    const double autre = patin ? t : p;
    double plus_petite = std::ceil((hauteur / rapport_beche - eb - autre + ecart / rapport_beche) * 1e4) / 1e4;
    // A heel named also passes the least heel and holds the key's width, so
    // that typed it meets neither of their refusals.
    const auto tient = [&](double x) {
        const double talon = patin ? t : x;
        return below_limit(hauteur, rapport_beche * ((patin ? x : p) + eb + talon)) &&
               (patin || (!below_limit(talon, autres.talon_au_moins) && below_limit(autres.largeur, talon)));
    };
    // To the 0.1 mm above, a bound that is a figure of that length up to its
    // last bits staying that figure; the checks then decide.
    const auto au_dessus = [](double x) { return std::ceil(x * 1e4 - 1e-6) / 1e4; };
    if (!patin) plus_petite = std::max({plus_petite, au_dessus(autres.talon_au_moins), au_dessus(autres.largeur)});
    for (int k = 0; k < 100 && !tient(plus_petite); ++k) plus_petite += 1e-4;
    const std::string element = nom_donnee(patin ? "KOB/SEMELLE/LONGUEUR/PATIN" : "KOB/SEMELLE/LONGUEUR/TALON");
    return texte + passe + element + " >= " + trimmed_fixed(plus_petite, 4) + " m";
}
}  // namespace

namespace {
// The plain decimal TEXT times MULTIPLIER over DIVISOR (both small and
// positive), rounded half up at DECIMALS: exact decimal arithmetic, so that
// a key typed 0.67499999999999999 over 0.15 reads 4.49999999999999993, below
// the 4.5 its double gives.
std::string decimal_ratio(std::string_view text, int multiplier, int divisor, int decimals) {
    bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::string digits;
    int scale = 0;
    for (std::size_t k = 0, point = text.find('.'); k < text.size(); ++k) {
        if (text[k] == '.') continue;
        digits += text[k];
        if (point != std::string_view::npos && k > point) ++scale;
    }
    // DIGITS x MULTIPLIER x 10^(DECIMALS + 1) / DIVISOR, then the point put
    // back SCALE + DECIMALS + 1 places from the right.
    long carry = 0;
    std::string product(digits.size(), '0');
    for (std::size_t k = digits.size(); k-- > 0;) {
        const long d = (digits[k] - '0') * static_cast<long>(multiplier) + carry;
        product[k] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    for (; carry > 0; carry /= 10) product.insert(product.begin(), static_cast<char>('0' + carry % 10));
    product.append(static_cast<std::size_t>(decimals + 1), '0');
    std::string quotient;
    long rest = 0;
    for (const char c : product) {
        rest = rest * 10 + (c - '0');
        quotient += static_cast<char>('0' + rest / divisor);
        rest %= divisor;
    }
    // Rounded at DECIMALS + SCALE places, the point SCALE places further.
    const int places = scale + decimals + 1;
    if (static_cast<int>(quotient.size()) <= places)
        quotient.insert(0, static_cast<std::size_t>(places + 1 - static_cast<int>(quotient.size())), '0');
    const bool up = quotient[quotient.size() - static_cast<std::size_t>(scale) - 1] >= '5';
    quotient.erase(quotient.size() - static_cast<std::size_t>(scale) - 1);
    for (std::size_t k = quotient.size(); up && k-- > 0;) {
        if (quotient[k] == '9') {
            quotient[k] = '0';
            if (k == 0) quotient.insert(quotient.begin(), '1');
        } else {
            ++quotient[k];
            break;
        }
    }
    std::string whole = quotient.substr(0, quotient.size() - static_cast<std::size_t>(decimals));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    std::string out = whole;
    if (decimals > 0) out += "." + quotient.substr(quotient.size() - static_cast<std::size_t>(decimals));
    if (negative && out.find_first_not_of("0.") != std::string::npos) out.insert(0, "-");
    return out;
}
}  // namespace

std::string beche_contre_bmax(double hauteur, double b_max, const std::string& nom) {
    using bornes_donnees::rapport_beche;
    const typed_element_scope element(nom);
    const std::string h = typed_length(hauteur, 17);  // every decimal typed
    const std::string r = refusal_figure(rapport_beche);
    const double nominale = rapport_beche * b_max;
    const std::string bmax = "Bmax = H + hs = ";
    // Bmax, a sum of two lengths typed, and 0.15 Bmax, as exact decimals.
    const std::string b = trimmed_fixed(b_max, 10);
    const std::string n = decimal_ratio(b, 15, 100, std::max(2, figure_decimals(b) + 2));
    const std::string borne = trimmed_fixed(std::strtod(n.c_str(), nullptr), figure_decimals(n));
    // The key as typed over 0.15, compared with Bmax decimal by decimal: the
    // quotient at the fewest decimals that keep it on its side of Bmax.
    constexpr int most_decimals = 40;
    const bool plain = h.find_first_not_of("-0123456789.") == std::string::npos;
    const int cote = plain ? compare_decimals(decimal_ratio(h, 20, 3, most_decimals), b)
                           : (hauteur > nominale ? 1 : (hauteur < nominale ? -1 : 0));
    const auto quotient_apart = [&](int d) {
        return plain ? decimal_ratio(h, 20, 3, d) : trimmed_fixed(hauteur / rapport_beche, d);
    };
    const auto bmax_at = [&](int d) {
        std::string t = b;
        t += std::string(static_cast<std::size_t>(std::max(0, d - figure_decimals(t))), '0');
        return t;
    };
    int d = 2;
    std::string quotient_texte;
    if (cote != 0) {
        while (d < most_decimals && compare_decimals(quotient_apart(d), bmax_at(d)) != cote) ++d;
    }
    if (cote == 0)
        return nom + " " + h + " / " + r + " = " + bmax + b + " m : " + nom + " < " + r +
               std::string(latin1<" × Bmax = ">) + borne + " m";
    if (cote > 0)
        return nom + " " + h + " / " + r + " = " + quotient_apart(d) + " m > " + bmax + bmax_at(d) + " m : " + nom +
               " < " + r + std::string(latin1<" × Bmax = ">) + borne + " m";
    // Typed a hair below 0.15 x Bmax: refused by the tolerance, which the
    // bound shows; the quotient at one decimal more than the key too.
    if (plain) {
        std::string q = decimal_ratio(h, 20, 3, std::max(d, std::min(most_decimals, figure_decimals(h) + 1)));
        while (figure_decimals(q) > std::max(d, 2) && q.back() == '0') q.pop_back();
        quotient_texte = q;
    }
    const double ecart = bornes_donnees::geometric_slack(hauteur, nominale);
    const std::string e = trimmed_fixed(ecart, 12);
    const std::string t = trimmed_fixed(nominale - ecart, std::max(figure_decimals(borne), figure_decimals(e)));
    return nom + " " + h + " / " + r + " = " + (quotient_texte.empty() ? quotient_apart(d) : quotient_texte) +
           " m, " + bmax + b + " m : " + nom + " < " + r +
           std::string(latin1<" × Bmax - ">) + T_(latin1<"tolérance de lecture">) + " = " + borne + " - " + e +
           " = " + t + " m";
}

void KOB_AB_BECHE(bool& present, double& hauteur, double& largeur, int* ierr) {
    SRC_BECHE(present, hauteur, largeur);
    if (hauteur == 0 && largeur == 0) present = false;
    if (present) {
        // A dimension the file leaves out (a misspelt element) reads as 0:
        // the refusal says it is not given.
        const ATTRIBUTKOBSUPPLEMENTAIRE* lue = donnees_mots_cles ? nullptr : &DEC_LEC_XML_AFFAIRE().KOB.BECHE;
        const double hauteur_lue = lue != nullptr && lue->HAUTEUR == VALEUR_VIDE ? VALEUR_VIDE : hauteur;
        const double largeur_lue = lue != nullptr && lue->LARGEUR == VALEUR_VIDE ? VALEUR_VIDE : largeur;
        const std::string nom_hauteur = nom_donnee("KOB/BECHE/HAUTEUR");
        const std::string nom_largeur = nom_donnee("KOB/BECHE/LARGEUR");
        // A key given with one dimension 0: the way to a wall without key.
        const std::string sans_beche = " (" + T_(latin1<"mur sans bêche : retirer">) + " " + nom_donnee("KOB/BECHE") +
                                       " " + T_(latin1<"ou donner 0 à HAUTEUR et à LARGEUR">) + ")";
        si(hauteur <= 0, 1005270,
           refus(hauteur_lue, "<=", 0, "m", nom_hauteur).texte() + (hauteur_lue == 0 ? sans_beche : std::string()));
        si(largeur <= 0, 1005290,
           refus(largeur_lue, "<=", 0, "m", nom_largeur).texte() + (largeur_lue == 0 ? sans_beche : std::string()));
    }
    rendre(ierr);
}

namespace {
// The key as typed with the footing typed, for the checks against it: false
// without a key, or with a dimension the reading refuses itself.
struct beche_tapee {
    double hauteur = 0, largeur = 0, h = 0, eb = 0, p = 0, t = 0, hs = 0;
};
bool lire_beche_tapee(beche_tapee& b) {
    if (type_mur() != code_mot::KOB_TE) return false;
    bool present = false;
    SRC_BECHE(present, b.hauteur, b.largeur);
    if (!present || b.hauteur <= 0 || b.largeur <= 0) return false;
    bool voile = false;
    double plot = 0, eh = 0, d = 0, fruit = 0, hp = 0, ht = 0;
    SRC_VOILE(voile, b.h, plot, eh, b.eb, d, fruit);
    SRC_SEMELLE(voile, b.p, b.t, b.hs, hp, ht);
    return true;
}
}  // namespace

void KOB_AB_REFUS_BECHE_HAUTEUR(double talon_au_moins, int& ierr) {
    ierr = 0;
    beche_tapee b;
    if (!lire_beche_tapee(b) || below_limit(b.hauteur, rapport_beche * (b.p + b.eb + b.t))) return;
    si(true, 1005280,
       refus_beche(b.hauteur, b.p, b.eb, b.t, b.h + b.hs, nom_donnee("KOB/BECHE/HAUTEUR"),
                   {.talon_au_moins = talon_au_moins, .largeur = b.largeur}));
    rendre(&ierr);
}

void KOB_AB_REFUS_BECHE_LARGEUR(int& ierr) {
    ierr = 0;
    beche_tapee b;
    if (!lire_beche_tapee(b) || below_limit(b.largeur, b.t)) return;
    const std::string talon = nom_donnee("KOB/SEMELLE/LONGUEUR/TALON");
    si(true, 1005300, refus_tolere(b.largeur, ">=", b.t, "m", nom_donnee("KOB/BECHE/LARGEUR"), talon));
    rendre(&ierr);
}

void KOB_AB_VOILE_KOB_POIDS(double& hauteur, double& longueur_plot, double& epaisseur_haut, double& largeur_base,
                            double& denivele, double& fruit, int* ierr) {
    bool present = false;
    SRC_VOILE(present, hauteur, longueur_plot, epaisseur_haut, largeur_base, denivele, fruit);
    section_requise(present, 1005020, "KOB/VOILE");
    requis_positif(hauteur, 1005030, "KOB/VOILE/HAUTEUR");
    requis_positif(longueur_plot, 1005050, "KOB/VOILE/LONGUEURPLOT");
    requis_positif(epaisseur_haut, 1005070, "KOB/VOILE/EPAISSEUR/HAUT");
    verifier_epaisseur_haut(epaisseur_haut);
    requis_positif(largeur_base, 1005090, "KOB/VOILE/EPAISSEUR/BAS");
    requis(denivele, 1005340, "KOB/VOILE/DENIVELEARRIERE", "DENIVELEARRIERE");
    const bool denivele_admis = !below_limit(denivele, -rapport_03 * bornes().largeur_base);
    const std::string nom_denivele = nom_donnee("KOB/VOILE/DENIVELEARRIERE");
    const std::string base = fois("KOB/VOILE/EPAISSEUR/BAS", bornes().largeur_base);
    si(!denivele_admis, 1005350,
       refus(denivele, "<", -rapport_03 * bornes().largeur_base, "m", nom_denivele, "-" + chiffre(rapport_03) + base));
    si(above_limit(denivele, rapport_03 * bornes().largeur_base), 1005360,
       refus(denivele, ">", rapport_03 * bornes().largeur_base, "m", nom_denivele, chiffre(rapport_03) + base));
    if (denivele_admis) denivele = rapport_au_moins(denivele, largeur_base, -pente_base_modele);
    // The footing underside never rises towards the rear.
    si(denivele > pente_tolerance * largeur_base, 1005420,
       refus(denivele, ">", 0, "m", nom_donnee("KOB/VOILE/DENIVELEARRIERE")));
    verifier_fruit(fruit);
    rendre(ierr);
}

void KOB_AB_POINT_INTERMEDIAIRE(bool& present, double& hauteur, double& abscisse, int* ierr) {
    SRC_POINT_INTERMEDIAIRE(present, hauteur, abscisse);
    if (hauteur == 0 && abscisse == 0) present = false;
    if (present) {
        const double b = bornes().largeur_base;
        si(hauteur < 0, 1005370, refus(hauteur, "<", 0, "m", nom_donnee("KOB/POINTINTERMEDIAIRE/HAUTEUR")));
        const bool hauteur_admise = !above_limit(hauteur, rapport_03 * abscisse);
        const bool abscisse_admise = !below_limit(abscisse, rapport_01 * b);
        const std::string nom_abscisse = nom_donnee("KOB/POINTINTERMEDIAIRE/LARGEUR");
        const std::string nom_base = fois("KOB/VOILE/EPAISSEUR/BAS", b);
        // Against a width refused itself (below 0.1 B, below 0 even), the
        // height's bound means nothing: the width is refused.
        si(!hauteur_admise && abscisse_admise, 1005380,
           refus(hauteur, ">", rapport_03 * abscisse, "m", nom_donnee("KOB/POINTINTERMEDIAIRE/HAUTEUR"),
                 chiffre(rapport_03) + fois("KOB/POINTINTERMEDIAIRE/LARGEUR", abscisse)));
        si(!abscisse_admise, 1005390,
           refus(abscisse, "<", rapport_01 * b, "m", nom_abscisse, chiffre(rapport_01) + nom_base));
        si(above_limit(abscisse, rapport_09 * b), 1005400,
           refus(abscisse, ">", rapport_09 * b, "m", nom_abscisse, chiffre(rapport_09) + nom_base));
        if (abscisse_admise) abscisse = rapport_au_moins(abscisse, b, rapport_point_modele);
        if (hauteur_admise) hauteur = rapport_au_plus(hauteur, abscisse, pente_base_modele);
        // The segment from the intermediate point to the rear is no steeper
        // than the one from the front.
        bool voile = false;
        double h = 0, plot = 0, e = 0, base = 0, denivele = 0, fruit = 0;
        SRC_VOILE(voile, h, plot, e, base, denivele, fruit);
        if (abscisse > 0.0 && base - abscisse > 0.0 &&
            denivele / (base - abscisse) < -hauteur / abscisse - pente_tolerance) {
            // Slopes downwards to the rear, in %, and the lowest rear end
            // that keeps the rear segment no steeper than the front one.
            const double pente_avant = 100.0 * hauteur / abscisse;
            const double pente_arriere = -100.0 * denivele / (base - abscisse);
            const double denivele_limite = -hauteur * (base - abscisse) / abscisse;
            si(true, 1005430,
               refus(denivele, "<", denivele_limite, "m", nom_donnee("KOB/VOILE/DENIVELEARRIERE")).texte() + " (" +
                   T_(latin1<"pente après">) + " " + nom_donnee("KOB/POINTINTERMEDIAIRE") + " " +
                   chiffre(pente_arriere) + " % > " + T_("pente avant") + " " + chiffre(pente_avant) + " %)");
        }
    }
    rendre(ierr);
}

void KOB_AB_NBRE_SECTIONS_CALCUL(int& n, int* ierr) {
    std::vector<double> ordonnees;
    SRC_SECTIONS_CALCUL(ordonnees);
    const int type = type_mur();
    const int fixes = type == code_mot::KOB_TE ? 3 : 1;
    n = fixes + static_cast<int>(ordonnees.size());
    si(!type_connu(type), 1004130);
    if (ierr != nullptr) *ierr = 0;
}

void KOB_AB_SECTIONS_CALCUL(std::span<double> ord, int* ierr) {
    int n = 0;
    KOB_AB_NBRE_SECTIONS_CALCUL(n);
    if (ord.size() != static_cast<std::size_t>(n)) {
        KOB_00_ERR_ACTU_EDIT(1003030, nullptr, T_("(DEC_LEC_XML_Sections_Calcul)"));
        rendre(ierr);
        return;
    }
    std::vector<double> donnees;
    SRC_SECTIONS_CALCUL(donnees);
    const bool mur_te = type_mur() == code_mot::KOB_TE;
    double hs = 0.0;
    if (mur_te) {
        bool present = false;
        double p = 0, t = 0, hp = 0, ht = 0;
        SRC_SEMELLE(present, p, t, hs, hp, ht);
    }
    std::size_t i = 0;
    if (mur_te) {
        ord[i++] = hs;
        ord[i++] = hs / 2;
        ord[i++] = hs / 2;
    } else {
        ord[i++] = 0.0;
    }
    const double minimum = mur_te ? hs : 0.0;
    const double sommet = bornes().sommet;
    const double plus_haute = sommet - bornes_donnees::longueur_resolue;
    const double terre_amont = bornes().terre_amont;
    int rang = 0;
    for (double y : donnees) {
        const std::string section = nom_donnee("KOB/SECTIONSCALCUL/ORDONNEE[" + std::to_string(++rang) + "]");
        si(y == VALEUR_VIDE, 1005310, section);
        if (y == VALEUR_VIDE) {
            ord[i++] = y;
            continue;
        }
        // Against the lowest level and the highest level accepted, the
        // latter, computed, taken to the tolerance.
        si(y < minimum, 1005320,
           refus(y, "<", minimum, "m", section, mur_te ? nom_donnee("KOB/SEMELLE/HAUTEUR/SOUSVOILE") : ""));
        si(above_limit(y, plus_haute), 1005330,
           refus(y, ">", plus_haute, "m", section,
                 nom_sommet() + " - " + shortest_fixed(bornes_donnees::longueur_resolue) + " ="));
        // A section accepted within the tolerance above its highest place
        // is calculated there.
        y = ramener_a(y, plus_haute);
        // Just below the backfill top the stem above the cut would carry a
        // sliver of soil: the section is that of the top, unless that top is
        // closer below the stem head than a section may be.
        if (!above_limit(y, plus_haute) && y < terre_amont && y > terre_amont - bornes_donnees::longueur_resolue &&
            !above_limit(terre_amont, plus_haute))
            y = ramener_a(terre_amont, plus_haute);
        ord[i++] = y;
    }
    rendre(ierr);
}

// ---------------------------------------------------------------- levels and soils

void KOB_AB_COTE_TERRE(double& aval, double& amont, int* ierr) {
    SRC_COTE_TERRE(aval, amont);
    aval = ou_zero(aval);
    amont = ou_zero(amont);
    const BORNES& b = bornes();
    // Without the section the levels read 0, which a bound would refuse as
    // if they had been given.
    if (section_manquante("SOLS/COTETERRE") != nullptr) manque(1006010, "SOLS/COTETERRE");
    const std::string nom_aval = nom_donnee("SOLS/COTETERRE/AVAL");
    const std::string nom_amont = nom_donnee("SOLS/COTETERRE/AMONT");
    const std::string sommet = type_mur() == code_mot::KOB_TE ? nom_sommet() + " =" : nom_sommet(true);
    si(aval < 0, 1006030, refus(aval, "<", 0, "m", nom_aval));
    si(above_limit(aval, b.sommet), 1006040, refus(aval, ">", b.sommet, "m", nom_aval, sommet));
    si(amont < b.terre_aval, 1006060, refus(amont, "<", b.terre_aval, "m", nom_amont, nom_aval));
    si(above_limit(amont, b.sommet), 1006070, refus(amont, ">", b.sommet, "m", nom_amont, sommet));
    // No backfill against the back leaves the thrust nothing to act on.
    const base_arriere_lue base = base_arriere();
    si(!above_limit(amont, base.cote), 1006180, refus_tolere(amont, "<=", base.cote, "m", nom_amont, base.nom));
    aval = ramener_a(aval, b.sommet);
    amont = ramener_a(amont, b.sommet);
    rendre(ierr);
}

void KOB_AB_COTE_EAU(bool& aval_donne, bool& amont_donne, double& aval, double& amont, int* ierr) {
    SRC_COTE_EAU(aval, amont);
    aval_donne = aval != VALEUR_VIDE;
    amont_donne = amont != VALEUR_VIDE;
    aval = ou_zero(aval);
    amont = ou_zero(amont);
    const BORNES& b = bornes();
    if (aval_donne) {
        const std::string nom = nom_donnee("SOLS/COTEEAU/AVAL");
        si(aval < cote_eau_minimale, 1006090, refus(aval, "<", cote_eau_minimale, "m", nom));
        si(above_limit(aval, b.terre_aval), 1006100,
           refus(aval, ">", b.terre_aval, "m", nom, nom_donnee("SOLS/COTETERRE/AVAL")));
        aval = ramener_a(aval, b.terre_aval);
    }
    if (amont_donne) {
        const std::string nom = nom_donnee("SOLS/COTEEAU/AMONT");
        si(amont < cote_eau_minimale, 1006120, refus(amont, "<", cote_eau_minimale, "m", nom));
        si(above_limit(amont, b.terre_amont), 1006130,
           refus(amont, ">", b.terre_amont, "m", nom, nom_donnee("SOLS/COTETERRE/AMONT")));
        amont = ramener_a(amont, b.terre_amont);
    }
    rendre(ierr);
}

double KOB_AB_COTE_EAU_AMONT_TAPEE() {
    double aval = VALEUR_VIDE, amont = VALEUR_VIDE;
    SRC_COTE_EAU(aval, amont);
    return amont;
}

void KOB_AB_NBRE_SEGMENTS_REMBLAI(int& n, int* ierr) {
    if (ierr != nullptr) *ierr = 0;
    bool present = false;
    std::vector<double> longueurs, hauteurs;
    SRC_GEOM_REMBLAI(present, longueurs, hauteurs);
    n = std::max(1, static_cast<int>(longueurs.size()));
    section_requise(present, 1006140, "SOLS/GEOMETRIEREMBLAIAMONT");
    rendre(ierr);
}

void KOB_AB_HAUTEURS_REMBLAI_ESSAI(std::optional<std::vector<double>> hauteurs) {
    SRC_HAUTEURS_REMBLAI_ESSAI(std::move(hauteurs));
}

std::optional<std::vector<double>> KOB_AB_HAUTEURS_REMBLAI_EN_ESSAI() { return SRC_HAUTEURS_REMBLAI_EN_ESSAI(); }

namespace {

std::optional<KOB_AB_DEBUT_BANDE> debut_bande_essai;
std::optional<double> delta0_essai;

// The start of strip NUMERO of the loading of rank RANG as read, or the
// trial's.
double debut_de_bande(int rang, int numero, double lu) {
    const auto& e = debut_bande_essai;
    return e && e->rang == rang && e->surcharge == numero ? e->debut : lu;
}

}  // namespace

void KOB_AB_DEBUT_BANDE_ESSAI(std::optional<KOB_AB_DEBUT_BANDE> debut) { debut_bande_essai = debut; }

void KOB_AB_DELTA0_ESSAI(std::optional<double> delta0) { delta0_essai = delta0; }

void KOB_AB_GEOM_REMBLAI(std::span<double> longueurs, std::span<double> hauteurs, int* ierr) {
    bool present = false;
    std::vector<double> lg, ht;
    SRC_GEOM_REMBLAI(present, lg, ht);
    const std::size_t n = std::max<std::size_t>(1, lg.size());
    if (longueurs.size() < n || hauteurs.size() < n) {
        KOB_00_ERR_ACTU_EDIT(1003030, nullptr, T_("(DEC_LEC_XML_Geom_Remblai)"));
        rendre(ierr);
        return;
    }
    if (!present) {
        longueurs[0] = 10.0;
        hauteurs[0] = 0.0;
        section_requise(false, 1006140, "SOLS/GEOMETRIEREMBLAIAMONT");
        rendre(ierr);
        return;
    }
    // A segment's value by its path, the segment's rank given when several.
    const auto chemin = [&](std::size_t i, std::string_view valeur) {
        return nom_donnee("SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI" +
                          (lg.size() > 1 ? "[" + std::to_string(i + 1) + "]" : std::string()) + "/" +
                          std::string(valeur));
    };
    // A length the thrust engine resolves, 1e-4 m, and places: the segments
    // before it leave it what remains of the longest backfill.
    double avant = 0.0;
    const auto longueur_admise = [&](double l, std::size_t i) {
        if (below_limit(l, bornes_donnees::longueur_resolue)) {
            si(true, 1006160, refus(l, "<", bornes_donnees::longueur_resolue, "m", chemin(i, "LONGUEUR")));
            return false;
        }
        // The sum of the lengths typed, to the tolerance of a sum.
        if (above_limit(avant + l, bornes_donnees::longueur_maximale)) {
            const std::string nom = chemin(i, "LONGUEUR");
            std::string texte = refus(l, ">", bornes_donnees::longueur_maximale - avant, "m", nom).texte();
            if (avant > 0.0)
                texte += " (" + T_("longueur du remblai au plus") + " " +
                         chiffre(bornes_donnees::longueur_maximale) + " m)";
            si(true, 1006190, texte);
            return false;
        }
        avant += l;
        return true;
    };
    if (lg.size() <= 1) {
        // A single segment: a horizontal backfill of 10 m unless the data say.
        longueurs[0] = lg.empty() || lg[0] == VALEUR_VIDE ? 10.0 : lg[0];
        hauteurs[0] = ht.empty() || ht[0] == VALEUR_VIDE ? 0.0 : ht[0];
        longueur_admise(longueurs[0], 0);
        rendre(ierr);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        longueurs[i] = lg[i];
        hauteurs[i] = ht[i];
    }
    if (n > static_cast<std::size_t>(segments_remblai_max())) {
        si(true, 1006200,
           nom_donnee("SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI") + " " + T_(":") + " " + std::to_string(n) + " > " +
               std::to_string(segments_remblai_max()) + segments_remblai_mur());
        rendre(ierr);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (lg[i] == VALEUR_VIDE) {
            si(true, 1006150, chemin(i, "LONGUEUR"));
            break;
        }
        if (!longueur_admise(lg[i], i)) break;
        if (ht[i] == VALEUR_VIDE) {
            si(true, 1006170, chemin(i, "HAUTEUR"));
            break;
        }
    }
    rendre(ierr);
}

void KOB_AB_SOL_FONDATION(int& type_sol, int& type_fondation, double& phi, double& cohesion,
                          double& cohesion_non_drainee, double& contrainte_rupture, double& gamma_rd, double& gamma,
                          double& tau_cyclique, int* ierr) {
    SRC_SOL_FONDATION(type_sol, type_fondation, phi, cohesion, cohesion_non_drainee, contrainte_rupture,
                              gamma_rd, gamma, tau_cyclique);
    requis(phi, 1007140, "SOLS/CARAFONDATION/PHI", "PHI_FONDATION");
    requis(gamma_rd, 1007150, "SOLS/CARAFONDATION/GAMMA_RD", "GAMMA_RD");
    requis(gamma, 1007160, "SOLS/CARAFONDATION/GAMMA_FONDATION", "GAMMA_FONDATION");
    const std::string nom_phi = nom_donnee("SOLS/CARAFONDATION/PHI");
    const std::string nom_rupture = nom_donnee("SOLS/CARAFONDATION/CONTRAINTERUPTURE");
    const std::string nom_gamma_rd = nom_donnee("SOLS/CARAFONDATION/GAMMA_RD");
    const std::string nom_cohesion = nom_donnee("SOLS/CARAFONDATION/COHESION");
    const std::string nom_cu = nom_donnee("SOLS/CARAFONDATION/COHESION_NON_DRAINEE");
    const std::string nom_gamma = nom_donnee("SOLS/CARAFONDATION/GAMMA_FONDATION");
    const std::string nom_tau = nom_donnee("SOLS/CARAFONDATION/TAU_CYCLIQUE_NON_DRAINEE");
    si(phi <= 0, 1007020, refus(phi, "<=", 0, degre, nom_phi));
    si(phi > 60, 1007030, refus(phi, ">", 60, degre, nom_phi));
    si(cohesion < 0, 1007040, refus(cohesion, "<", 0, unite_pression(), nom_cohesion));
    si(cohesion_non_drainee < 0, 1007130, refus(cohesion_non_drainee, "<", 0, unite_pression(), nom_cu));
    requis(contrainte_rupture, 1007060, "SOLS/CARAFONDATION/CONTRAINTERUPTURE", {});
    si(contrainte_rupture < 0, 1007070, refus(contrainte_rupture, "<", 0, unite_pression(), nom_rupture));
    si(gamma_rd < 1, 1007090, refus(gamma_rd, "<", 1, "", nom_gamma_rd));
    si(gamma_rd > 1.5, 1007100, refus(gamma_rd, ">", 1.5, "", nom_gamma_rd));
    si(gamma < 0, 1007110, refus(gamma, "<", 0, unite_poids(), nom_gamma));
    si(tau_cyclique < 0, 1007120, refus(tau_cyclique, "<", 0, unite_pression(), nom_tau));
    rendre(ierr);
}

void KOB_AB_CARA_REMBLAIS(double& phi, double& gamma, double& gamma_dejauge, double& gamma_sec, double& delta0,
                          double& coeff_butee, double& permeabilite, int* ierr) {
    SRC_CARA_REMBLAIS(phi, gamma, gamma_dejauge, gamma_sec, delta0, coeff_butee, permeabilite);
    if (delta0_essai) delta0 = *delta0_essai;
    permeabilite *= permeabilite_unite;
    const double maximum = tonnes() ? 10.0 : 100.0;
    const std::string nom_phi = nom_donnee("SOLS/CARAREMBLAIS/PHI");
    const std::string nom_gamma = nom_donnee("SOLS/CARAREMBLAIS/GAMMA");
    const std::string nom_gammap = nom_donnee("SOLS/CARAREMBLAIS/GAMMAP");
    const std::string nom_gammad = nom_donnee("SOLS/CARAREMBLAIS/GAMMAD");
    const std::string nom_delta0 = nom_donnee("SOLS/CARAREMBLAIS/DELTA0");
    const std::string_view poids = unite_poids();
    // In a keyword run the reader has already given the friction angle its
    // default of 0.
    requis(phi, 1008190, "SOLS/CARAREMBLAIS/PHI", "PHI_REMBLAIS");
    requis(gamma, 1008200, "SOLS/CARAREMBLAIS/GAMMA", "GAMMA");
    requis(gamma_dejauge, 1008210, "SOLS/CARAREMBLAIS/GAMMAP", "GAMMAP");
    requis(gamma_sec, 1008220, "SOLS/CARAREMBLAIS/GAMMAD", "GAMMAD");
    requis(delta0, 1008090, "SOLS/CARAREMBLAIS/DELTA0", "DELTA0");
    if (phi == VALEUR_VIDE) phi = 0.0;
    si(phi <= 0, 1008020, refus(phi, "<=", 0, degre, nom_phi));
    si(phi > 60, 1008030, refus(phi, ">", 60, degre, nom_phi));
    si(gamma < 0, 1008040, refus(gamma, "<", 0, poids, nom_gamma));
    si(gamma >= maximum, 1008050, refus(gamma, ">=", maximum, poids, nom_gamma));
    si(gamma_dejauge < 0, 1008060, refus(gamma_dejauge, "<", 0, poids, nom_gammap));
    si(gamma_dejauge >= maximum, 1008070, refus(gamma_dejauge, ">=", maximum, poids, nom_gammap));
    si(gamma_dejauge > gamma, 1008080, refus(gamma_dejauge, ">", gamma, poids, nom_gammap, nom_gamma));
    si(gamma_sec < 0, 1008150, refus(gamma_sec, "<", 0, poids, nom_gammad));
    si(gamma_sec >= maximum, 1008160, refus(gamma_sec, ">=", maximum, poids, nom_gammad));
    si(gamma_sec > gamma, 1008170, refus(gamma_sec, ">", gamma, poids, nom_gammad, nom_gamma));
    si(delta0 < 0, 1008100, refus(delta0, "<", 0, degre, nom_delta0));
    si(delta0 > 60, 1008110, refus(delta0, ">", 60, degre, nom_delta0));
    // A cohesionless interface carries no thrust steeper than phi.
    si(delta0 - phi > 1e-7, 1008180, refus(delta0, ">", phi, degre, nom_delta0, nom_phi));
    si(coeff_butee < 0, 1008120, refus(coeff_butee, "<", 0, "", nom_donnee("SOLS/CARAREMBLAIS/COEFFICIENTBUTEE")));
    si(coeff_butee >= 10, 1008130, refus(coeff_butee, ">=", 10, "", nom_donnee("SOLS/CARAREMBLAIS/COEFFICIENTBUTEE")));
    si(permeabilite < 0, 1008140, refus(permeabilite / permeabilite_unite, "<", 0, "10^-6 m/s", nom_donnee("SOLS/CARAREMBLAIS/PERMEABILITE")));
    rendre(ierr);
}

// ---------------------------------------------------------------- loadings

void KOB_AB_NBRE_CHARGEMENT_REMBLAI_AMONT(int& n, int* ierr) {
    if (donnees_mots_cles) {
        DEC_LEC_NBRE_CHARGEMENT_REMBLAI_AMONT(n);
    } else {
        n = DEC_LEC_XML_NBRE_CHARGEMENT_REMBLAI_AMONT();
        verifier_numeros(DEC_LEC_XML_AFFAIRE().CHARGEMENTS.REMBLAIAMONT, 1009030, 1009040, "CHARGEMENTS/REMBLAIAMONT");
    }
    rendre(ierr);
}

void KOB_AB_NBRE_CHARGEMENT_TETE_VOILE(int& n, int* ierr) {
    if (donnees_mots_cles) {
        DEC_LEC_NBRE_CHARGEMENT_TETE_VOILE(n);
    } else {
        n = DEC_LEC_XML_NBRE_CHARGEMENT_TETE_VOILE();
        verifier_numeros(DEC_LEC_XML_AFFAIRE().CHARGEMENTS.TETEVOILE, 1009030, 1009040, "CHARGEMENTS/TETEVOILE");
    }
    rendre(ierr);
}

void KOB_AB_NUM_CHARGEMENT_REMBLAI_AMONT(int rang, int& numero, int* ierr) {
    numero = 0;
    if (donnees_mots_cles) {
        DEC_LEC_NUM_CHARGEMENT_REMBLAI_AMONT(rang, numero);
    } else if (rang_valide(rang, DEC_LEC_XML_NBRE_CHARGEMENT_REMBLAI_AMONT(), texte_rang_amont)) {
        numero = entier_donnees(DEC_LEC_XML_CHARGEMENT_REMBLAI_AMONT(rang)->NUMERO);
    }
    rendre(ierr);
}

void KOB_AB_NUM_CHARGEMENT_TETE_VOILE(int rang, int& numero, int* ierr) {
    numero = 0;
    if (donnees_mots_cles) {
        DEC_LEC_NUM_CHARGEMENT_TETE_VOILE(rang, numero);
    } else if (rang_valide(rang, DEC_LEC_XML_NBRE_CHARGEMENT_TETE_VOILE(), texte_rang_tete)) {
        numero = entier_donnees(DEC_LEC_XML_CHARGEMENT_TETE_VOILE(rang)->NUMERO);
    }
    rendre(ierr);
}

void KOB_AB_CHARGEMENT_REMBLAI_AMONT(int rang, int& type, std::string& titre, int* ierr) {
    type = 0;
    titre.clear();
    // After an earlier error nothing is read: the notes only need a title.
    if (donnees_mots_cles) {
        if (!KOB_00_ERR_EXISTE()) DEC_LEC_CHARGEMENT_REMBLAI_AMONT(rang, type, titre);
    } else if (!KOB_00_ERR_EXISTE() &&
               rang_valide(rang, DEC_LEC_XML_NBRE_CHARGEMENT_REMBLAI_AMONT(), texte_rang_amont)) {
        const REMBLAIAMONT& c = *DEC_LEC_XML_CHARGEMENT_REMBLAI_AMONT(rang);
        type = type_chargement(c.TYPECHARGEMENT);
        titre = texte_donnees(c.TITRECHARGEMENT);
    }
    if (is_blank(titre)) titre = texte_donnees(T_("Titre chargement sur remblai amont non renseigne."));
    rendre(ierr);
}

void KOB_AB_CHARGEMENT_TETE_VOILE(int rang, int& type, std::string& titre, double& moment, double& force_verticale,
                                  double& force_horizontale, double& tangente_diffusion, int* ierr) {
    type = 0;
    titre.clear();
    moment = force_verticale = force_horizontale = tangente_diffusion = VALEUR_VIDE;
    // The keyword reader checks the rank itself.
    const bool lu = !KOB_00_ERR_EXISTE() &&
                    (donnees_mots_cles ||
                     rang_valide(rang, DEC_LEC_XML_NBRE_CHARGEMENT_TETE_VOILE(), texte_rang_tete));
    if (lu && donnees_mots_cles) {
        DEC_LEC_CHARGEMENT_TETE_VOILE(rang, type, titre, moment, force_verticale, force_horizontale,
                                      tangente_diffusion);
    } else if (lu) {
        const TETEVOILE& c = *DEC_LEC_XML_CHARGEMENT_TETE_VOILE(rang);
        type = type_chargement(c.TYPECHARGEMENT);
        titre = texte_donnees(c.TITRECHARGEMENT);
        moment = c.MOMENT;
        force_verticale = c.FORCEVERTICALE;
        force_horizontale = c.FORCEHORIZONTALE;
        tangente_diffusion = c.TANGENTEDIFFUSION == VALEUR_VIDE ? tangente_diffusion_non_donnee : c.TANGENTEDIFFUSION;
    }
    if (lu) {
        if (tangente_diffusion == VALEUR_VIDE) tangente_diffusion = tangente_diffusion_non_donnee;
        // Several stem-head loadings share these texts: the loading is named.
        int numero = rang;
        if (!donnees_mots_cles) numero = entier_donnees(DEC_LEC_XML_CHARGEMENT_TETE_VOILE(rang)->NUMERO);
        const std::string qui = T_("chargement") + " " + std::to_string(numero);
        si(moment == VALEUR_VIDE, 1010020, qui + ", MOMENT");
        si(force_verticale == VALEUR_VIDE, 1010030, qui + ", FORCEVERTICALE");
        si(force_horizontale == VALEUR_VIDE, 1010040, qui + ", FORCEHORIZONTALE");
        si(tangente_diffusion < 0, 1010060, refus(tangente_diffusion, "<", 0, "", qui + ", TANGENTEDIFFUSION"));
        // Neither spread nor width: the head load would stand on no area.
        si(tangente_diffusion == 0 && largeur_impact_lue() == 0, 1010060,
           qui + " " + T_(":") + " TANGENTEDIFFUSION = 0, LARGEURIMPACT = 0 m");
    }
    if (is_blank(titre)) titre = texte_donnees(T_("Titre chargement en tete de voile non renseigne."));
    rendre(ierr);
}

void KOB_AB_NBRE_CHARGES(int rang, int& m, int* ierr) {
    m = 0;
    if (donnees_mots_cles) {
        DEC_LEC_NBRE_CHARGES(rang, m);
    } else if (rang_valide(rang, DEC_LEC_XML_NBRE_CHARGEMENT_REMBLAI_AMONT(), texte_rang_amont)) {
        const TABLEAU<SURCHARGE>& s = DEC_LEC_XML_CHARGEMENT_REMBLAI_AMONT(rang)->SURCHARGE;
        m = s ? static_cast<int>(s->size()) : 0;
        const int n = DEC_LEC_XML_NBRE_CHARGEMENT_REMBLAI_AMONT();
        const std::string chargement =
            "CHARGEMENTS/REMBLAIAMONT" + (n > 1 ? "[" + std::to_string(rang) + "]" : std::string());
        si(m == 0, 1009050, chargement + "/SURCHARGE");
        verifier_numeros(s, 1009060, 1009070, chargement + "/SURCHARGE");
    }
    rendre(ierr);
}

namespace {

// One strip's edges as the reading keeps them, for the comparison of edges
// across the strips of every loading.
struct bande_gardee {
    int chargement = 0, surcharge = 0;
    double debut = 0.0, fin = 0.0;
};

// The strips of loading RANG as typed, a value not given left out.
std::vector<bande_gardee> bandes_lues(int rang) {
    std::vector<bande_gardee> bandes;
    int numero_chargement = 0;
    std::vector<int> numeros;
    std::vector<double> x0, x1;
    if (donnees_mots_cles) {
        int n = 0;
        DEC_LEC_NUM_CHARGEMENT_REMBLAI_AMONT(rang, numero_chargement);
        DEC_LEC_NBRE_CHARGES(rang, n);
        const auto m = static_cast<std::size_t>(std::max(n, 0));
        numeros.resize(m);
        x0.resize(m);
        x1.resize(m);
        std::vector<double> q(m), a(m);
        DEC_LEC_CHARGE(rang, numeros, x0, x1, q, a);
    } else {
        const REMBLAIAMONT* c = DEC_LEC_XML_CHARGEMENT_REMBLAI_AMONT(rang);
        if (c == nullptr) return bandes;
        numero_chargement = entier_donnees(c->NUMERO);
        for (std::size_t i = 0; c->SURCHARGE && i < c->SURCHARGE->size(); ++i) {
            const SURCHARGE& b = (*c->SURCHARGE)[i];
            numeros.push_back(entier_donnees(b.NUMERO));
            x0.push_back(b.ABSCISSEDEBUT);
            x1.push_back(b.ABSCISSEFIN);
        }
    }
    for (std::size_t i = 0; i < numeros.size(); ++i) {
        if (x0[i] == VALEUR_VIDE || x1[i] == VALEUR_VIDE) continue;
        bandes.push_back({numero_chargement, numeros[i], debut_de_bande(rang, numeros[i], x0[i]), x1[i]});
    }
    return bandes;
}

// A strip with the edges the reading keeps: a start closer than
// ecart_parement_minimal behind the face at 0, an end within the tolerance
// of the backfill's end at that end.
bande_gardee gardee(bande_gardee b, double total) {
    if (b.debut > 0.0 && below_limit(b.debut, bornes_donnees::ecart_parement_minimal)) b.debut = 0.0;
    b.fin = bornes_donnees::onto_limit(b.fin, total);
    return b;
}

// The backfill's vertices, from its start to its end.
std::vector<double> sommets_du_remblai() {
    std::vector<double> sommets{0.0};
    bool present = false;
    std::vector<double> lg, ht;
    SRC_GEOM_REMBLAI(present, lg, ht);
    if (lg.size() <= 1) {
        sommets.push_back(lg.empty() || lg[0] == VALEUR_VIDE ? 10.0 : lg[0]);
    } else {
        double total = 0.0;
        for (double l : lg) {
            total += ou_zero(l);
            sommets.push_back(total);
        }
    }
    return sommets;
}

// The backfill's end as a strip end to type: to the 0.1 mm, within which
// an end is taken as the backfill's (onto_limit).
std::string fin_du_remblai(double total) { return trimmed_fixed(total, 4); }

// A strip's ends against each other and the backfill's end TOTAL: its start
// before the end (1009100), its end after its start by at least what the
// thrust engine resolves (1009120), its end within the backfill (1009130).
// The code and lines of each end refused, the start's first, empty when both
// pass: a start at the backfill's end does not hide an end refused too (an
// end typed before it, the pair swapped). QUI names the strip.
std::vector<std::pair<int, std::string>> fins_refusees(double x0, double x1, double total,
                                                       const std::string& qui = {}) {
    std::vector<std::pair<int, std::string>> refus_fins;
    const std::string fin_remblai = T_("fin du remblai");
    const bool debut_refuse = !below_limit(x0, total);
    if (debut_refuse)
        refus_fins.emplace_back(1009100,
                                refus_tolere(x0, ">=", total, "m", qui + ", ABSCISSEDEBUT", fin_remblai).texte());
    const std::string qui_fin = qui + ", ABSCISSEFIN";
    const double fin_minimale = x0 + bornes_donnees::longueur_resolue;
    const std::string debut_plus = "ABSCISSEDEBUT " + typed_figure(x0) + " + " +
                                   shortest_fixed(bornes_donnees::longueur_resolue) + " =";
    if (x1 <= x0) {
        refus_fins.emplace_back(1009120, refus(x1, "<=", x0, "m", qui_fin, "ABSCISSEDEBUT").texte() +
                                             (x1 < x0 ? "\n" + T_(latin1<"ABSCISSEDEBUT et ABSCISSEFIN semblent inversées">)
                                                      : std::string()));
    } else if (below_limit(x1, fin_minimale)) {
        refus_fins.emplace_back(1009120, refus(x1, "<", fin_minimale, "m", qui_fin, debut_plus).texte());
    } else if (above_limit(x1, total) && onto_limit(x1, total) != total) {
        // Within the resolution beyond the end is the end (onto_limit). The
        // end named as the way only where the start allows it.
        std::string texte = refus(x1, ">", total, "m", qui_fin, fin_remblai).texte();
        if (!debut_refuse)
            texte += "\n" + fin_remblai + " " + fin_du_remblai(total) + " m " + T_(":") + " ABSCISSEFIN " +
                     fin_du_remblai(total) + " " + T_("la prolonge sans fin");
        refus_fins.emplace_back(1009130, texte);
    }
    return refus_fins;
}

// Whether a strip's ends are refused (fins_refusees).
bool fin_refusee(double x0, double x1, double total) { return !fins_refusees(x0, x1, total).empty(); }

}  // namespace

void KOB_AB_CHARGE(int rang, std::span<int> numeros, std::span<double> x_debut, std::span<double> x_fin,
                   std::span<double> densite, std::span<double> inclinaison, int* ierr) {
    const REMBLAIAMONT* c = donnees_mots_cles ? nullptr : DEC_LEC_XML_CHARGEMENT_REMBLAI_AMONT(rang);
    std::size_t m = c != nullptr && c->SURCHARGE ? c->SURCHARGE->size() : 0;
    if (donnees_mots_cles) {
        int n = 0;
        DEC_LEC_NBRE_CHARGES(rang, n);
        m = static_cast<std::size_t>(std::max(n, 0));
    }
    if (numeros.size() < m || x_debut.size() < m || x_fin.size() < m || densite.size() < m ||
        inclinaison.size() < m) {
        KOB_00_ERR_ACTU_EDIT(1003030, nullptr, T_("(DEC_LEC_XML_Charge)"));
        rendre(ierr);
        return;
    }
    if (donnees_mots_cles ? KOB_00_ERR_EXISTE()
                          : !rang_valide(rang, DEC_LEC_XML_NBRE_CHARGEMENT_REMBLAI_AMONT(), texte_rang_amont)) {
        rendre(ierr);
        return;
    }
    const double total = sommets_du_remblai().back();
    if (donnees_mots_cles) {
        DEC_LEC_CHARGE(rang, numeros.first(m), x_debut.first(m), x_fin.first(m), densite.first(m),
                       inclinaison.first(m));
    }
    for (std::size_t i = 0; c != nullptr && i < m; ++i) {
        const SURCHARGE& s = (*c->SURCHARGE)[i];
        numeros[i] = entier_donnees(s.NUMERO);
        x_debut[i] = s.ABSCISSEDEBUT;
        x_fin[i] = s.ABSCISSEFIN;
        densite[i] = s.DENSITE;
        inclinaison[i] = s.INCLINAISON;
    }
    for (std::size_t i = 0; i < m; ++i)
        if (x_debut[i] != VALEUR_VIDE) x_debut[i] = debut_de_bande(rang, numeros[i], x_debut[i]);
    // A strip as the lines name it: "chargement n, surcharge m".
    const int numero_chargement = !donnees_mots_cles && c != nullptr ? entier_donnees(c->NUMERO) : rang;
    const auto nom_bande = [&](std::size_t i) {
        return T_("chargement") + " " + std::to_string(numero_chargement) + ", " + T_("surcharge") + " " +
               std::to_string(numeros[i]);
    };
    for (std::size_t i = 0; i < m && !KOB_00_ERR_EXISTE(); ++i) {
        const double x0 = x_debut[i], x1 = x_fin[i], q = densite[i], a = inclinaison[i];
        const std::string qui = nom_bande(i);
        si(numeros[i] == 0, 1009050);
        si(numeros[i] < 0, 1009060);
        // Each value named by its element, as the lines of the ends name them.
        const std::string debut = qui + ", ABSCISSEDEBUT", fin = qui + ", ABSCISSEFIN";
        const std::string dens = qui + ", DENSITE", incl = qui + ", INCLINAISON";
        si(x0 == VALEUR_VIDE, 1009080, debut);
        si(x0 < 0, 1009090, refus(x0, "<", 0, "m", debut));
        si(x1 == VALEUR_VIDE, 1009110, fin);
        si(q == VALEUR_VIDE, 1009140, dens);
        si(q < 0, 1009150, refus(q, "<", 0, unite_pression(), dens));
        si(a == VALEUR_VIDE, 1009160, incl);
        // A vertical load (+-90 degrees) has no horizontal spread to draw or
        // compute: the range is open.
        const auto ouvert = [] { return " " + T_(latin1<"hors de l'intervalle ouvert ]-90 ; 90[ (degrés)">); };
        if (a != VALEUR_VIDE && a <= -90) si(true, 1009170, refus(a, "<=", -90, degre, incl).texte() + ouvert());
        if (a != VALEUR_VIDE && a >= 90) si(true, 1009180, refus(a, ">=", 90, degre, incl).texte() + ouvert());
        if (x1 != VALEUR_VIDE) x_fin[i] = onto_limit(x1, total);
    }
    std::vector<std::string> lignes;
    for (std::size_t i = 0; i < m && !KOB_00_ERR_EXISTE(); ++i) {
        const double x0 = x_debut[i];
        if (fin_refusee(x0, x_fin[i], total)) continue;
        if (!(x0 > 0.0) || !below_limit(x0, bornes_donnees::ecart_parement_minimal)) continue;
        const std::string qui = nom_bande(i) + ", ABSCISSEDEBUT";
        const std::string ligne = refus(x0, "<", bornes_donnees::ecart_parement_minimal, "m", qui).texte() + " " +
                                  T_(":") + " " + T_(latin1<"surcharge appliquée depuis le parement">);
        x_debut[i] = 0.0;
        lignes.push_back(ligne);
        if (depuis_parement().dites.insert({rang, numeros[i]}).second) {
            warn_data_reading(" " + ligne);
        }
    }
    // A strip ending a little short of the backfill's end leaves the rest
    // unloaded, the surface beyond included: computed as typed, and said.
    for (std::size_t i = 0; i < m && !KOB_00_ERR_EXISTE(); ++i) {
        const double x1 = x_fin[i];
        const double manque = total - x1;
        if (x1 == VALEUR_VIDE || fin_refusee(x_debut[i], x1, total) || !above_limit(manque, bornes_donnees::longueur_resolue) ||
            above_limit(manque, bornes_donnees::fin_courte_signalee))
            continue;
        const std::string qui = nom_bande(i) + ", ABSCISSEFIN";
        const std::string ligne = refus(x1, "<", total, "m", qui).texte() + " " + T_(":") + " " +
                                  T_(latin1<"remblai non chargé au-delà de la surcharge ;">) + " ABSCISSEFIN " +
                                  fin_du_remblai(total) + " " + T_("la prolonge sans fin");
        lignes.push_back(ligne);
        if (depuis_parement().fins_courtes_dites.insert({rang, numeros[i]}).second) {
            warn_data_reading(" " + ligne);
        }
    }
    depuis_parement().lignes[rang] = std::move(lignes);
    rendre(ierr);
}

std::vector<std::string> KOB_AB_SURCHARGES_DEPUIS_PAREMENT(int rang) {
    const auto& lignes = depuis_parement().lignes;
    const auto trouve = lignes.find(rang);
    return trouve == lignes.end() ? std::vector<std::string>{} : trouve->second;
}

void KOB_AB_REFUS_SURCHARGES(int& ierr) {
    ierr = 0;
    const std::vector<double> sommets = sommets_du_remblai();
    const double total = sommets.back();
    // Every strip refused is told, each with its lines (the state cleared of
    // the one told before); the first code stands.
    int premier = 0;
    const auto dire = [&](int code, const std::string& texte) {
        if (premier != 0) KOB_00_ERR_RAZ_ERREUR();
        si(true, code, texte);
        if (premier == 0) premier = code;
    };
    const auto nom_bande = [](const bande_gardee& b) {
        return T_("chargement") + " " + std::to_string(b.chargement) + ", " + T_("surcharge") + " " +
               std::to_string(b.surcharge);
    };
    // The strips whose ends pass, with the edges the reading keeps, in the
    // reading's order: the edges are judged on them.
    std::vector<bande_gardee> bandes;
    const int n = SRC_NBRE_CHARGEMENT_REMBLAI_AMONT();
    for (int rang = 1; rang <= n; ++rang) {
        for (const bande_gardee& b : bandes_lues(rang)) {
            const auto refus_fins = fins_refusees(b.debut, b.fin, total, nom_bande(b));
            for (const auto& [code, texte] : refus_fins) dire(code, texte);
            if (refus_fins.empty()) bandes.push_back(gardee(b, total));
        }
    }

    // Two edges of strips (of any loading) closer together than the shortest
    // piece the thrust engine resolves would cut the backfill into a sliver
    // the engine cannot judge: refused, naming both edges and their gap.
    // Edges within the geometric tolerance are one edge. The second edge's
    // loading is named when it is another one; the edges' figures in full.
    const auto bord = [](const bande_gardee& b, bool debut, bool chargement) {
        return (chargement ? T_("chargement") + " " + std::to_string(b.chargement) + ", " : std::string()) +
               T_("surcharge") + " " + std::to_string(b.surcharge) + ", " +
               (debut ? "ABSCISSEDEBUT " : "ABSCISSEFIN ") + shortest_fixed(debut ? b.debut : b.fin);
    };
    const auto proches = [&]() -> std::string {
        for (std::size_t i = 0; i < bandes.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                for (const bool d1 : {true, false}) {
                    for (const bool d2 : {true, false}) {
                        const double e1 = d1 ? bandes[i].debut : bandes[i].fin;
                        const double e2 = d2 ? bandes[j].debut : bandes[j].fin;
                        const double ecart = std::abs(e1 - e2);
                        if (!above_limit(ecart, 0.0) || !below_limit(ecart, bornes_donnees::longueur_resolue))
                            continue;
                        return refus(ecart, "<", bornes_donnees::longueur_resolue, "m",
                                     bord(bandes[i], d1, true) + " " + T_("et") + " " +
                                         bord(bandes[j], d2, bandes[j].chargement != bandes[i].chargement))
                            .texte();
                    }
                }
            }
        }
        return {};
    };
    if (const std::string texte = proches(); !texte.empty()) dire(1009200, texte);

    // Each distinct strip edge inside a segment (of any loading) cuts it in
    // two where the thrust engine and the wall model hold the backfill: the
    // edges are counted with the segments against the wall type's bound, and
    // the one that passes it is named.
    const auto confondus = [](double a, double b) { return !above_limit(std::abs(a - b), 0.0); };
    std::vector<double> bords;
    const auto compter = [&](double x) {
        for (const double v : sommets)
            if (confondus(x, v)) return false;
        for (const double b : bords)
            if (confondus(x, b)) return false;
        bords.push_back(x);
        return true;
    };
    const int segments = static_cast<int>(sommets.size()) - 1;
    const int maximum = segments_remblai_max();
    const auto au_dela = [&]() -> std::string {
        for (const bande_gardee& b : bandes) {
            for (const bool debut : {true, false}) {
                const double x = debut ? b.debut : b.fin;
                if (!compter(x) || segments + static_cast<int>(bords.size()) <= maximum) continue;
                return nom_bande(b) + ", " + (debut ? "ABSCISSEDEBUT " : "ABSCISSEFIN ") + shortest_fixed(x) + " " +
                       T_(":") + " " + std::to_string(segments + static_cast<int>(bords.size())) + " > " +
                       std::to_string(maximum) + segments_remblai_mur() + " (" +
                       T_("segments du remblai et bords de surcharge dans un segment") + ") " + T_(":") + " " +
                       T_("mettre ce bord sur un sommet du remblai ou retirer un SEGMENTREMBLAI");
            }
        }
        return {};
    };
    if (const std::string texte = au_dela(); !texte.empty()) dire(1006200, texte);
    if (premier == 0) return;
    KOB_00_ERR_RAZ_ERREUR();
    KOB_00_ERR_ACTUALISER_DIT(premier, &ierr);
}

void KOB_AB_CHARGEMENT_REMBLAI_AVAL(double& densite, int* ierr) {
    SRC_CHARGEMENT_REMBLAI_AVAL(densite);
    si(densite < 0, 1009150, refus(densite, "<", 0, unite_pression(), nom_donnee("CHARGEMENTS/REMBLAIAVAL/DENSITE")));
    rendre(ierr);
}

// ---------------------------------------------------------------- materials

void KOB_AB_BETON(double& fck, double& poids_volumique, int* ierr) {
    const BETON& b = DEC_LEC_XML_AFFAIRE().MATERIAUX.BETON;
    double lu_fck = b.FCK, lu_poids = b.POIDSVOLUMIQUE;
    if (donnees_mots_cles) {
        bool present = false;
        DEC_LEC_BETON(present, lu_fck, lu_poids);
    }
    const bool t = tonnes();
    fck = lu_fck == VALEUR_VIDE ? (t ? 3500.0 : 35.0) : lu_fck;
    poids_volumique = lu_poids == VALEUR_VIDE ? (t ? 2.5 : 25.0) : lu_poids;
    // The strength serves only the section design of the T-wall; the unit
    // weight makes the weight of both wall types.
    if (type_mur() == code_mot::KOB_TE) {
        si(fck <= 0, 1012030, refus(fck, "<=", 0, unite_resistance(), nom_donnee("MATERIAUX/BETON/FCK")));
        si(fck >= (t ? 20000.0 : 200.0), 1012040, refus(fck, ">=", t ? 20000.0 : 200.0, unite_resistance(), nom_donnee("MATERIAUX/BETON/FCK")));
    }
    si(poids_volumique <= 0, 1012050, refus(poids_volumique, "<=", 0, unite_poids(), nom_donnee("MATERIAUX/BETON/POIDSVOLUMIQUE")));
    si(poids_volumique >= (t ? 10.0 : 100.0), 1012060, refus(poids_volumique, ">=", t ? 10.0 : 100.0, unite_poids(),
                                                                  nom_donnee("MATERIAUX/BETON/POIDSVOLUMIQUE")));
    rendre(ierr);
}

void KOB_AB_ACIER_PASSIF(double& fyk, double& diametre, double& enrobage, double& contrainte_fatigue,
                         double& ouverture_fissure, int* ierr) {
    const ACIERPASSIF& a = DEC_LEC_XML_AFFAIRE().MATERIAUX.ACIERPASSIF;
    double lus[5] = {a.FYK, a.DIAMETREARMATURE, a.ENROBAGE, a.CRITEREFATIGUE, a.OUVERTUREFISSURE};
    if (donnees_mots_cles) {
        bool present = false;
        DEC_LEC_ACIER_PASSIF(present, lus[0], lus[1], lus[2], lus[3], lus[4]);
    }
    const bool t = tonnes();
    const auto ou = [](double v, double defaut) { return v == VALEUR_VIDE ? defaut : v; };
    fyk = ou(lus[0], t ? 50000.0 : 500.0);
    diametre = ou(lus[1], 0.032);
    enrobage = ou(lus[2], 0.04);
    contrainte_fatigue = ou(lus[3], t ? 30000.0 : 300.0);
    ouverture_fissure = ou(lus[4], 0.3);
    const std::string_view resistance = unite_resistance();
    si(fyk <= 0, 1012080, refus(fyk, "<=", 0, resistance, nom_donnee("MATERIAUX/ACIERPASSIF/FYK")));
    si(fyk >= (t ? 100000.0 : 1000.0), 1012090, refus(fyk, ">=", t ? 100000.0 : 1000.0, resistance, nom_donnee("MATERIAUX/ACIERPASSIF/FYK")));
    si(diametre < 0.005, 1012100, refus(diametre, "<", 0.005, "m", nom_donnee("MATERIAUX/ACIERPASSIF/DIAMETREARMATURE")));
    si(diametre > 0.1, 1012110, refus(diametre, ">", 0.1, "m", nom_donnee("MATERIAUX/ACIERPASSIF/DIAMETREARMATURE")));
    const std::string nom_enrobage = nom_donnee("MATERIAUX/ACIERPASSIF/ENROBAGE");
    si(enrobage <= 0.02, 1012120, refus(enrobage, "<=", 0.02, "m", nom_enrobage));
    si(enrobage >= 0.1, 1012130, refus(enrobage, ">=", 0.1, "m", nom_enrobage));
    si(contrainte_fatigue <= 0, 1012140, refus(contrainte_fatigue, "<=", 0, resistance, nom_donnee("MATERIAUX/ACIERPASSIF/CRITEREFATIGUE")));
    si(contrainte_fatigue >= (t ? 60000.0 : 600.0), 1012150,
       refus(contrainte_fatigue, ">=", t ? 60000.0 : 600.0, resistance,
             nom_donnee("MATERIAUX/ACIERPASSIF/CRITEREFATIGUE")));
    si(ouverture_fissure < 0.1, 1012160, refus(ouverture_fissure, "<", 0.1, "mm", nom_donnee("MATERIAUX/ACIERPASSIF/OUVERTUREFISSURE")));
    si(ouverture_fissure > 0.5, 1012170, refus(ouverture_fissure, ">", 0.5, "mm", nom_donnee("MATERIAUX/ACIERPASSIF/OUVERTUREFISSURE")));
    rendre(ierr);
}

namespace {
// A factor below its minimum records its own low code; its line names its
// element, under the section SECTION.
template <std::size_t N>
void coefficients(std::array<double, N>& c, const std::array<double, N>& lus, const std::array<double, N>& defauts,
                  const std::array<double, N>& minimums, const std::array<double, N>& maximums, int premier_code,
                  std::string_view section, const std::array<std::string_view, N>& noms) {
    for (std::size_t k = 0; k < N; ++k) c[k] = lus[k] == VALEUR_VIDE ? defauts[k] : lus[k];
    for (std::size_t k = 0; k < N; ++k) {
        const int code = premier_code + 20 * static_cast<int>(k);
        const std::string nom = nom_donnee(std::string(section) + "/" + std::string(noms[k]));
        si(c[k] < minimums[k], code, refus(c[k], "<", minimums[k], "", nom));
        si(c[k] > maximums[k], code + 10, refus(c[k], ">", maximums[k], "", nom));
    }
}
// The bearing factors divide the failure pressure: 0 would make the
// admissible pressure infinite.
constexpr double facteur_minimal = 1e-7;
}  // namespace

void KOB_AB_COEFF_SECURITE_FR(std::array<double, nombre_coeff_fr>& c, int* ierr) {
    const COEFFSECURITEFR& f = DEC_LEC_XML_AFFAIRE().JUSTIFICATION.COEFFSECURITEFR;
    std::array<double, nombre_coeff_fr> lus{
        f.GAMMAPOINCONNEMENTVELSCARA, f.GAMMAPOINCONNEMENTHELSCARA, f.RHODECOMPRESSIONELSQPERM,
        f.RHODECOMPRESSIONELSCARA,    f.GAMMAPOINCONNEMENTVELUFOND, f.GAMMAPOINCONNEMENTHELUFOND,
        f.GAMMAGLISSEMENT1ELUFOND,    f.GAMMAGLISSEMENT2ELUFOND,    f.RHORENVERSEMENTELUFOND};
    if (donnees_mots_cles) DEC_LEC_COEFF_SECURITE_FR(lus);
    coefficients<nombre_coeff_fr>(
        c, lus,
        {3.0, 2.0, 0.75, 0.75, 2.0, 1.5, 1.2, 1.5, 0.1},
        {facteur_minimal, facteur_minimal, 0, 0, facteur_minimal, facteur_minimal, 0, 0, 0},
        {10, 10, 10, 10, 10, 10, 10, 10, 10}, 1014030, "JUSTIFICATION/COEFFSECURITEFR",
        {"GAMMAPOINCONNEMENTVELSCARA", "GAMMAPOINCONNEMENTHELSCARA", "RHODECOMPRESSIONELSQPERM",
         "RHODECOMPRESSIONELSCARA", "GAMMAPOINCONNEMENTVELUFOND", "GAMMAPOINCONNEMENTHELUFOND",
         "GAMMAGLISSEMENT1ELUFOND", "GAMMAGLISSEMENT2ELUFOND", "RHORENVERSEMENTELUFOND"});
    rendre(ierr);
}

void KOB_AB_COEFF_SECURITE_EC(std::array<double, nombre_coeff_ec>& c, int* ierr) {
    const COEFFSECURITEEC& e = DEC_LEC_XML_AFFAIRE().JUSTIFICATION.COEFFSECURITEEC;
    std::array<double, nombre_coeff_ec> lus{
        e.GAMMAPOINCONNEMENTRVDELSCARA, e.GAMMAPOINCONNEMENTRVKELSCARA, e.GAMMAEXCENTREMENTELSCARA,
        e.GAMMAPOINCONNEMENTRVDELUFOND, e.GAMMAPOINCONNEMENTRVDELUACCI, e.GAMMAPOINCONNEMENTRVKELUFOND,
        e.GAMMAEXCENTREMENTELUFOND,     e.GAMMAGLISSEMENTRHELUFOND,     e.GAMMAGLISSEMENTRDELUFOND,
        e.GAMMAGLISSEMENTRHELUACCI};
    if (donnees_mots_cles) DEC_LEC_COEFF_SECURITE_EC(lus);
    coefficients<nombre_coeff_ec>(
        c, lus,
        {2.3, 1.0, 2.0, 1.4, 1.2, 1.0, 15, 1.1, 0.9, 1.0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {10, 10, 10, 10, 10, 10, 30, 10, 10, 10}, 1014210, "JUSTIFICATION/COEFFSECURITEEC",
        {"GAMMAPOINCONNEMENTRVDELSCARA", "GAMMAPOINCONNEMENTRVKELSCARA", "GAMMAEXCENTREMENTELSCARA",
         "GAMMAPOINCONNEMENTRVDELUFOND", "GAMMAPOINCONNEMENTRVDELUACCI", "GAMMAPOINCONNEMENTRVKELUFOND",
         "GAMMAEXCENTREMENTELUFOND", "GAMMAGLISSEMENTRHELUFOND", "GAMMAGLISSEMENTRDELUFOND",
         "GAMMAGLISSEMENTRHELUACCI"});
    rendre(ierr);
}

}  // namespace kob
