// Load combinations of the serviceability (ELS), ultimate (ELU) and seismic
// ultimate limit states: the data's own lists when PONDERATION/ISPERSONNALISE
// is true, otherwise generated from the rule (2150 Eurocodes, 2160 French
// rules) and the numbers nA of upstream-backfill loadings and nT of stem-head
// loadings, n = nA + nT:
//   ELS: 2n + 2 combinations (G, characteristic, frequent, downstream load);
//   ELU: 4n + 8, in groups of four variants (base, each loading, downstream);
//   seismic ELU: n + 2 (G, each loading, downstream), under 2150 only.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dec_lec_lecture.h"
#include "dec_lec_xml_lecture.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "kob_ab_format.h"
#include "kob_ab_generation.h"
#include "kob_ab_interne.h"
#include "text.h"
#include "valeur_vide.h"

namespace kob {
namespace {

using namespace donnees_detail;
using namespace kob::literals;

using namespace generation;

int plafond(int n) { return std::min(n, max_chargements); }

constexpr int err_trop_els = 1011010;
constexpr int err_trop_elu = 1011020;
constexpr int err_aucune_combinaison = 1011050;
constexpr int err_rang = err_rang_genere;
constexpr int err_regle = err_regle_generation;
constexpr int err_sismique_francais = 1011280;
constexpr int err_type_els = 1011260;
constexpr int err_type_elu = 1011270;

// The facts a combination depends on.
CONTEXTE lire_contexte() {
    CONTEXTE c;
    DEC_LEC_XML_REGLEMENT_PONDERATION(c.regle);
    c.na = DEC_LEC_XML_NBRE_CHARGEMENT_REMBLAI_AMONT();
    c.nt = DEC_LEC_XML_NBRE_CHARGEMENT_TETE_VOILE();
    for (int k = 1; k <= plafond(c.na); ++k) {
        const REMBLAIAMONT* r = DEC_LEC_XML_CHARGEMENT_REMBLAI_AMONT(k);
        c.types_amont.push_back(r != nullptr ? type_chargement(r->TYPECHARGEMENT) : code_mot::VARIABLE);
    }
    for (int l = 1; l <= plafond(c.nt); ++l) {
        const TETEVOILE* t = DEC_LEC_XML_CHARGEMENT_TETE_VOILE(l);
        c.types_tete.push_back(t != nullptr ? type_chargement(t->TYPECHARGEMENT) : code_mot::VARIABLE);
    }
    return c;
}

// The context of the loaded data, read once per data file: the optimisation
// asks for it at every combination of every trial.
const CONTEXTE& contexte() {
    static CONTEXTE garde;
    static std::uint64_t version = 0;
    static bool valide = false;
    const std::uint64_t v = DEC_LEC_XML_VERSION();
    if (!valide || version != v) {
        garde = lire_contexte();
        version = v;
        valide = true;
    }
    return garde;
}

// Number, type and title of each combination by limit state and rank, kept
// for the loaded data file and the language the titles were translated in.
struct titre_garde {
    bool present = false;
    int numero = 0;
    int type = 0;
    std::string titre;
};
struct titres_gardes {
    std::uint64_t version = 0;
    int langue = 0;
    bool valides = false;
    std::array<std::vector<titre_garde>, 3> par_etat;
};

titre_garde* titre_connu(etat_limite e, int rang) {
    static titres_gardes t;
    const std::uint64_t v = DEC_LEC_XML_VERSION();
    const int langue = glb_code_langue();
    if (!t.valides || t.version != v || t.langue != langue) {
        for (auto& l : t.par_etat) l.clear();
        t.version = v;
        t.langue = langue;
        t.valides = true;
    }
    if (rang < 1 || rang > max_combinaisons) return nullptr;
    auto& l = t.par_etat[static_cast<std::size_t>(e)];
    if (l.size() < static_cast<std::size_t>(rang)) l.resize(static_cast<std::size_t>(rang));
    return &l[static_cast<std::size_t>(rang - 1)];
}

const TABLEAU<COMBINAISON>& liste(etat_limite e) {
    const PONDERATION& p = DEC_LEC_XML_AFFAIRE().PONDERATION;
    switch (e) {
        case etat_limite::els: return p.ELS.COMBINAISON;
        case etat_limite::elu: return p.ELU.COMBINAISON;
        case etat_limite::sismique: break;
    }
    return p.ELUSISMIQUE.COMBINAISON;
}

int taille_liste(etat_limite e) {
    const TABLEAU<COMBINAISON>& l = liste(e);
    return l ? static_cast<int>(l->size()) : 0;
}

// A custom combination whose type does not fit its list (missing, or of the
// other limit state) would only be refused by the calculation: refused here,
// by its path, with the words its list accepts as the file spells them.
bool verifier_type(etat_limite e, int rang, const COMBINAISON& c, int type) {
    const bool els = e == etat_limite::els;
    const bool convient = els ? type == code_mot::CARA || type == code_mot::QPERM || type == code_mot::FREQ
                              : type == code_mot::FOND || type == code_mot::ACCI;
    if (convient) return true;
    const std::string_view etat = els ? "ELS" : e == etat_limite::elu ? "ELU" : "ELUSISMIQUE";
    const std::string chemin = "PONDERATION/" + std::string(etat) + "/COMBINAISON" +
                               (taille_liste(e) > 1 ? "[" + std::to_string(rang) + "]" : std::string()) +
                               "/TYPECOMBINAISON";
    const std::string lu = c.TYPECOMBINAISON.ABSENT ? T_(latin1<"valeur non définie">)
                                                    : "\"" + std::string(c.TYPECOMBINAISON.VALEUR.c_str()) + "\"";
    const std::string deux_points = " " + T_(":") + " ";
    KOB_00_ERR_ACTU_EDIT(els ? err_type_els : err_type_elu, nullptr,
                         T_(els ? "Type de combinaison ELS non valide" : "Type de combinaison ELU non valide") +
                             deux_points + chemin + deux_points + lu + ", " + T_("valeurs admises") + deux_points +
                             (els ? "CARACTERISTIQUE, FREQUENTE, QUASI-PERMANENT" : "FONDAMENTALE, ACCIDENTELLE"));
    return false;
}

}  // namespace

namespace generation {

bool CONTEXTE::permanent_amont(int k) const {
    return k >= 1 && k <= static_cast<int>(types_amont.size()) &&
           types_amont[static_cast<std::size_t>(k - 1)] == code_mot::PERMANENT;
}
bool CONTEXTE::permanent_tete(int l) const {
    return l >= 1 && l <= static_cast<int>(types_tete.size()) &&
           types_tete[static_cast<std::size_t>(l - 1)] == code_mot::PERMANENT;
}

int nombre_genere(etat_limite e, const CONTEXTE& c) {
    switch (e) {
        case etat_limite::els: return 2 * c.n() + 2;
        case etat_limite::elu: return 4 * c.n() + 8;
        case etat_limite::sismique: break;
    }
    return c.n() + 2;
}

std::string sans_blancs(std::string_view cle) { return std::string(rtrim(T_(cle))); }

// A title with a loading index: first text, the index in two characters,
// second text, each text translated.
std::string titre_indice(std::string_view premier, int indice, std::string_view second) {
    std::string chiffres = std::to_string(indice);
    if (chiffres.size() < 2) chiffres.insert(0, 2 - chiffres.size(), ' ');
    return texte_donnees(sans_blancs(premier) + " " + chiffres + " " + sans_blancs(second));
}

std::string titre_simple(std::string_view cle) { return texte_donnees(T_(cle)); }

std::string titre_vide() { return texte_donnees(T_("Titre combinaison non renseigne.")); }

// Variant of an ultimate combination by its position p = c mod 4.
std::string_view variante(int c) {
    switch (c % 4) {
        case 1: return "min (Wmin)";
        case 2: return "min (Wmax)";
        case 3: return "max (Wmin)";
        default: break;
    }
    return "max (Wmax)";
}

// Type and title of generated combination C (1 <= c <= count).
void titre_genere(etat_limite e, const CONTEXTE& x, int c, int& type, std::string& titre) {
    const std::string prefixe = x.francais() ? "FR : " : "EC : ";
    const int na = x.na, n = x.n();
    if (e == etat_limite::els) {
        if (c == 1) {
            type = code_mot::QPERM;
            titre = titre_simple(prefixe + "ELS G");
        } else if (c <= n + 1) {
            type = code_mot::CARA;
            const int i = c - 1;
            titre = i <= na ? titre_indice(prefixe + "ELS Cara Q", i, "Rmb_Amont")
                            : titre_indice(prefixe + "ELS Cara Q", i - na, "Tete_Voile");
        } else if (c <= 2 * n + 1) {
            type = code_mot::FREQ;
            const int i = c - n - 1;
            titre = i <= na ? titre_indice(prefixe + "ELS Freq Q", i, "Rmb_Amont")
                            : titre_indice(prefixe + "ELS Freq Q", i - na, "Tete_Voile");
        } else {
            type = code_mot::CARA;
            titre = titre_simple(prefixe + "ELS Q aval");
        }
        return;
    }
    if (e == etat_limite::elu) {
        const std::string v(variante(c));
        type = code_mot::FOND;
        if (c <= 4) {
            titre = titre_simple(prefixe + "ELU G" + v);
        } else if (c <= 4 * na + 4) {
            titre = titre_indice(prefixe + "ELU Q", (c - 5) / 4 + 1, "Rmb_Amont " + v);
        } else if (c <= 4 * n + 4) {
            type = code_mot::ACCI;
            titre = titre_indice(prefixe + "ELU Q", (c - 4 * na - 5) / 4 + 1, "Tete_Voile " + v);
        } else {
            titre = titre_simple(prefixe + "ELU Q aval " + v);
        }
        return;
    }
    type = code_mot::ACCI;
    if (c == 1) {
        titre = titre_simple("EC : ELU G Sismique");
    } else if (c <= na + 1) {
        titre = titre_indice("EC : ELU Q", c - 1, "Rmb_Amont Sismique");
    } else if (c <= n + 1) {
        titre = titre_indice("EC : ELU Q", c - 1 - na, "Tete_Voile Sismique");
    } else {
        titre = titre_simple("EC : ELU Q aval Sismique");
    }
}

int numero_genere(etat_limite e, const CONTEXTE& x, int c) {
    const int base = e == etat_limite::els ? 11000 : 12000;
    return (x.francais() ? base + 10000 : base) + 10 * c;
}

// Factors of the ultimate variants, positions p = 1, 2, 3, 0 in that order.
struct FACTEURS_ELU {
    double s3[4];
    double poids[4];     // wall and soil weights, PERMANENT loadings
    double poussee[4];
    double eau[4];
    double variable[4];  // the group's VARIABLE loading, the downstream load
};
constexpr FACTEURS_ELU facteurs_ec{{1.0, 1.0, 1.0, 1.0},
                                   {1.0, 1.0, 1.35, 1.35},
                                   {1.35, 1.35, 1.0, 1.0},
                                   {1.0, 1.2, 1.0, 1.2},
                                   {1.0, 1.0, 1.35, 1.35}};
constexpr FACTEURS_ELU facteurs_fr{{1.125, 1.125, 1.125, 1.125},
                                   {0.9, 0.9, 1.2, 1.2},
                                   {1.2, 1.2, 1.0, 1.0},
                                   {1.0, 1.05, 1.0, 1.05},
                                   {0.9, 0.9, 1.33, 1.33}};

constexpr double frequent_tete_ec = 0.75;
constexpr double frequent_tete_fr = 0.6;

void vider(GAMMAS_COMBINAISON& g) {
    g.GAMMAS3 = g.GAMMAPOIDSKOB = g.GAMMAPOIDSTERRE = g.GAMMAPOUSSEETERRE = g.GAMMAEAU = g.GAMMACHARGEAVAL =
        VALEUR_VIDE;
    g.G_CHGMT_TETE_VOILE.fill(VALEUR_VIDE);
    g.G_CHGMT_RMB_AMONT.fill(VALEUR_VIDE);
}

void defaut(double& cible, double valeur) {
    if (cible == VALEUR_VIDE) cible = valeur;
}

// Defaults of what is still not given: scalars S3 (given), the four others
// 1.0, the downstream load 0.0; PERMANENT loadings PERMANENT (when not
// negative); every other loading 0.0.
void defauts(GAMMAS_COMBINAISON& g, const CONTEXTE& x, double s3, double permanent) {
    defaut(g.GAMMAS3, s3);
    defaut(g.GAMMAPOIDSKOB, 1.0);
    defaut(g.GAMMAPOIDSTERRE, 1.0);
    defaut(g.GAMMAPOUSSEETERRE, 1.0);
    defaut(g.GAMMAEAU, 1.0);
    defaut(g.GAMMACHARGEAVAL, 0.0);
    if (permanent >= 0) {
        for (int k = 1; k <= plafond(x.na); ++k) {
            if (x.permanent_amont(k)) defaut(g.G_CHGMT_RMB_AMONT[static_cast<std::size_t>(k - 1)], permanent);
        }
        for (int l = 1; l <= plafond(x.nt); ++l) {
            if (x.permanent_tete(l)) defaut(g.G_CHGMT_TETE_VOILE[static_cast<std::size_t>(l - 1)], permanent);
        }
    }
    for (double& v : g.G_CHGMT_RMB_AMONT) defaut(v, 0.0);
    for (double& v : g.G_CHGMT_TETE_VOILE) defaut(v, 0.0);
}

double& amont(GAMMAS_COMBINAISON& g, int k) { return g.G_CHGMT_RMB_AMONT[static_cast<std::size_t>(k - 1)]; }
double& tete(GAMMAS_COMBINAISON& g, int l) { return g.G_CHGMT_TETE_VOILE[static_cast<std::size_t>(l - 1)]; }

// The own factors of generated combination C (1 <= c <= count).
void facteurs_generes(etat_limite e, const CONTEXTE& x, int c, GAMMAS_COMBINAISON& g) {
    const int na = x.na, n = x.n();
    // Loading I of the set "upstream loadings, then stem-head loadings"; none
    // for a rank outside the arrays, at either end, whatever the context holds.
    const auto propre = [&](int i) -> double* {
        const bool en_amont = i <= na;
        const int rang = en_amont ? i : i - na;
        if (rang < 1 || rang > max_chargements) return nullptr;
        return en_amont ? &amont(g, rang) : &tete(g, rang);
    };
    if (e == etat_limite::els) {
        if (c >= 2 && c <= n + 1) {
            if (double* f = propre(c - 1)) *f = 1.0;
        } else if (c >= n + 2 && c <= 2 * n + 1) {
            // A PERMANENT loading is never reduced: it keeps 1.0 in its own
            // frequent combination as in every other.
            const int i = c - n - 1;
            const bool permanent = i <= na ? x.permanent_amont(i) : x.permanent_tete(i - na);
            const double frequent = x.francais() ? frequent_tete_fr : frequent_tete_ec;
            if (double* f = propre(i)) *f = permanent ? 1.0 : (i <= na ? 0.0 : frequent);
        } else if (c == 2 * n + 2) {
            g.GAMMACHARGEAVAL = 1.0;
        }
        return;
    }
    if (e == etat_limite::sismique) {
        if (c >= 2 && c <= n + 1) {
            if (double* f = propre(c - 1)) *f = 1.0;
        } else if (c == n + 2) {
            g.GAMMACHARGEAVAL = 1.0;
        }
        return;
    }
    const FACTEURS_ELU& t = x.francais() ? facteurs_fr : facteurs_ec;
    const std::size_t p = static_cast<std::size_t>((c % 4 + 3) % 4);
    g.GAMMAS3 = t.s3[p];
    g.GAMMAPOIDSKOB = t.poids[p];
    g.GAMMAPOIDSTERRE = t.poids[p];
    g.GAMMAPOUSSEETERRE = t.poussee[p];
    g.GAMMAEAU = t.eau[p];
    g.GAMMACHARGEAVAL = c > 4 * n + 4 ? t.variable[p] : 0.0;
    for (int k = 1; k <= plafond(na); ++k) {
        if (x.permanent_amont(k)) amont(g, k) = t.poids[p];
    }
    for (int l = 1; l <= plafond(x.nt); ++l) {
        if (x.permanent_tete(l)) tete(g, l) = t.poids[p];
    }
    if (c >= 5 && c <= 4 * n + 4) {
        const int i = (c - 5) / 4 + 1;
        const bool permanent = i <= na ? x.permanent_amont(i) : x.permanent_tete(i - na);
        if (double* f = propre(i)) *f = permanent ? t.poids[p] : t.variable[p];
    }
}

double gammas3_elu(const CONTEXTE& x) { return x.francais() ? facteurs_fr.s3[0] : 1.0; }

}  // namespace generation

namespace {

using namespace donnees_detail;
using namespace generation;

// Checks a generated set can be made; records the code when not.
bool generation_possible(etat_limite e, const CONTEXTE& x) {
    if (!x.genere()) {
        KOB_00_ERR_ACTUALISER(err_regle);
        return false;
    }
    if (e == etat_limite::sismique && x.francais()) {
        KOB_00_ERR_ACTUALISER(err_sismique_francais);
        return false;
    }
    return true;
}

// The keyword readers have no seismic combinations: the seismic accessors
// answer as the ultimate ones.
bool els_mots_cles(etat_limite e) { return e == etat_limite::els; }

void nombre_mots_cles(etat_limite e, int& n, int* ierr) {
    int regle = 0;
    (els_mots_cles(e) ? DEC_LEC_REGLEMENT_PONDERATION_ELS : DEC_LEC_REGLEMENT_PONDERATION_ELU)(regle, nullptr);
    (els_mots_cles(e) ? DEC_LEC_NBRE_COMB_PONDERATION_ELS : DEC_LEC_NBRE_COMB_PONDERATION_ELU)(n, nullptr);
    si(regle == code_mot::PERSONNALISE && n == 0, err_aucune_combinaison);
    si(n > max_combinaisons, e == etat_limite::els ? err_trop_els : err_trop_elu);
    rendre(ierr);
}

void nombre(etat_limite e, int& n, int* ierr) {
    if (donnees_mots_cles) {
        nombre_mots_cles(e, n, ierr);
        return;
    }
    const CONTEXTE& x = contexte();
    n = 0;
    if (x.regle == code_mot::PERSONNALISE) {
        n = taille_liste(e);
        si(n == 0, err_aucune_combinaison);
    } else if (x.genere()) {
        n = nombre_genere(e, x);
    } else {
        KOB_00_ERR_ACTUALISER(err_regle);
    }
    si(n > max_combinaisons, e == etat_limite::els ? err_trop_els : err_trop_elu);
    rendre(ierr);
}

void num_titre(etat_limite e, int rang, int& numero, int& type, std::string& titre, int* ierr) {
    numero = 0;
    type = 0;
    titre.clear();
    titre_garde* garde = donnees_mots_cles ? nullptr : titre_connu(e, rang);
    if (garde != nullptr && garde->present) {
        numero = garde->numero;
        type = garde->type;
        titre = garde->titre;
        rendre(ierr);
        return;
    }
    static const CONTEXTE vide{};
    const CONTEXTE& x = donnees_mots_cles ? vide : contexte();
    // Only a title read without error is kept: an error is recorded again at each call.
    bool sans_erreur = false;
    if (donnees_mots_cles) {
        (els_mots_cles(e) ? DEC_LEC_NUM_TITRE_COMB_ELS : DEC_LEC_NUM_TITRE_COMB_ELU)(rang, numero, type, titre,
                                                                                  nullptr);
    } else if (x.regle == code_mot::PERSONNALISE) {
        if (rang < 1 || rang > taille_liste(e)) {
            KOB_00_ERR_ACTUALISER(err_rang);
        } else {
            const COMBINAISON& c = (*liste(e))[static_cast<std::size_t>(rang - 1)];
            numero = entier_donnees(c.NUMERO);
            type = code_enumeration(c.TYPECOMBINAISON);
            titre = texte_donnees(c.TITRE);
            sans_erreur = verifier_type(e, rang, c, type);
        }
    } else if (generation_possible(e, x)) {
        // The rank is checked before the number is made from it: a huge
        // rank would overflow.
        if (rang < 1 || rang > nombre_genere(e, x)) {
            if (e == etat_limite::els) type = code_mot::CARA;
            KOB_00_ERR_ACTUALISER(err_rang);
        } else {
            numero = numero_genere(e, x, rang);
            titre_genere(e, x, rang, type, titre);
            sans_erreur = true;
        }
    }
    if (is_blank(titre)) titre = titre_vide();
    if (garde != nullptr && sans_erreur) *garde = {true, numero, type, titre};
    rendre(ierr);
}

// The factors of custom combination C as the data list them; entries past
// the numbers of loadings have no loading to apply to and are 0.
void facteurs_personnalises(const COMBINAISON& c, const CONTEXTE& x, GAMMAS_COMBINAISON& g) {
    g.GAMMAS3 = c.GAMMAS3;
    g.GAMMAPOIDSKOB = c.GAMMAPOIDSKOB;
    g.GAMMAPOIDSTERRE = c.GAMMAPOIDSTERRE;
    g.GAMMAPOUSSEETERRE = c.GAMMAPOUSSEETERRE;
    g.GAMMAEAU = c.GAMMAEAU;
    g.GAMMACHARGEAVAL = c.GAMMACHARGEAVAL;
    // Entries past the arrays' capacity have no loading to apply to.
    const auto copier = [](const TABLEAU<double>& lus, GAMMAS_CHARGEMENTS& cible) {
        if (!lus) return;
        const std::size_t n = std::min(lus->size(), cible.size());
        std::copy_n(lus->begin(), n, cible.begin());
    };
    copier(c.GAMMACHARGEMENTREMBLAIAMONT, g.G_CHGMT_RMB_AMONT);
    copier(c.GAMMACHARGEMENTTETEVOILE, g.G_CHGMT_TETE_VOILE);
    std::fill(g.G_CHGMT_RMB_AMONT.begin() + plafond(std::max(x.na, 0)), g.G_CHGMT_RMB_AMONT.end(), 0.0);
    std::fill(g.G_CHGMT_TETE_VOILE.begin() + plafond(std::max(x.nt, 0)), g.G_CHGMT_TETE_VOILE.end(), 0.0);
}

void verifier(const GAMMAS_COMBINAISON& g, const CONTEXTE& x) {
    const double scalaires[] = {g.GAMMAS3,           g.GAMMAPOIDSKOB, g.GAMMAPOIDSTERRE,
                                g.GAMMAPOUSSEETERRE, g.GAMMAEAU,      g.GAMMACHARGEAVAL};
    int code = 1011080;
    for (double v : scalaires) {
        si(v < 0, code);
        si(v > 10, code + 10);
        code += 20;
    }
    for (int l = 1; l <= plafond(x.nt); ++l) {
        const double v = g.G_CHGMT_TETE_VOILE[static_cast<std::size_t>(l - 1)];
        si(v < 0, 1011200);
        si(v > 10, 1011210);
    }
    for (int k = 1; k <= plafond(x.na); ++k) {
        const double v = g.G_CHGMT_RMB_AMONT[static_cast<std::size_t>(k - 1)];
        si(v < 0, 1011220);
        si(v > 10, 1011230);
    }
}

void gammas_mots_cles(etat_limite e, int rang, GAMMAS_COMBINAISON& g, int* ierr) {
    const bool els = els_mots_cles(e);
    (els ? DEC_LEC_GAMMA_COMB_PONDERATION_ELS : DEC_LEC_GAMMA_COMB_PONDERATION_ELU)(
        rang, g.GAMMAS3, g.GAMMAPOIDSKOB, g.GAMMAPOIDSTERRE, g.GAMMAPOUSSEETERRE, g.GAMMAEAU, g.GAMMACHARGEAVAL,
        g.G_CHGMT_TETE_VOILE, g.G_CHGMT_RMB_AMONT, nullptr);
    CONTEXTE x;
    (els ? DEC_LEC_REGLEMENT_PONDERATION_ELS : DEC_LEC_REGLEMENT_PONDERATION_ELU)(x.regle, nullptr);
    DEC_LEC_NBRE_CHARGEMENT_REMBLAI_AMONT(x.na);
    DEC_LEC_NBRE_CHARGEMENT_TETE_VOILE(x.nt);
    // As on the XML path: a custom factor past the loadings applies to none.
    if (x.regle == code_mot::PERSONNALISE) {
        std::fill(g.G_CHGMT_RMB_AMONT.begin() + plafond(std::max(x.na, 0)), g.G_CHGMT_RMB_AMONT.end(), 0.0);
        std::fill(g.G_CHGMT_TETE_VOILE.begin() + plafond(std::max(x.nt, 0)), g.G_CHGMT_TETE_VOILE.end(), 0.0);
    }
    verifier(g, x);
    rendre(ierr);
}

void gammas(etat_limite e, int rang, GAMMAS_COMBINAISON& g, int* ierr) {
    vider(g);
    if (donnees_mots_cles) {
        gammas_mots_cles(e, rang, g, ierr);
        return;
    }
    const CONTEXTE& x = contexte();
    const bool personnalise = x.regle == code_mot::PERSONNALISE;
    if (personnalise) {
        if (rang < 1 || rang > taille_liste(e)) {
            KOB_00_ERR_ACTUALISER(err_rang);
        } else {
            facteurs_personnalises((*liste(e))[static_cast<std::size_t>(rang - 1)], x, g);
        }
    } else if (generation_possible(e, x)) {
        if (rang < 1 || rang > nombre_genere(e, x)) {
            KOB_00_ERR_ACTUALISER(err_rang);
        } else {
            facteurs_generes(e, x, rang, g);
        }
    }
    // Unlisted PERMANENT loadings stay at 1.0 in a custom serviceability
    // combination only; in a custom ultimate one every unlisted loading is 0.
    const bool permanents = e == etat_limite::els || (e == etat_limite::sismique && !personnalise);
    const double s3 = e == etat_limite::elu ? gammas3_elu(x) : 1.0;
    defauts(g, x, s3, permanents ? 1.0 : -1.0);
    verifier(g, x);
    rendre(ierr);
}

}  // namespace

void KOB_AB_REGLEMENT_PONDERATION_ELS(int& regle, int* ierr) {
    if (donnees_mots_cles) {
        DEC_LEC_REGLEMENT_PONDERATION_ELS(regle);
    } else {
        DEC_LEC_XML_REGLEMENT_PONDERATION(regle);
    }
    rendre(ierr);
}

void KOB_AB_REGLEMENT_PONDERATION_ELU(int& regle, int* ierr) {
    if (donnees_mots_cles) {
        DEC_LEC_REGLEMENT_PONDERATION_ELU(regle);
    } else {
        DEC_LEC_XML_REGLEMENT_PONDERATION(regle);
    }
    rendre(ierr);
}

void KOB_AB_NBRE_COMB_PONDERATION_ELS(int& n, int* ierr) { nombre(etat_limite::els, n, ierr); }
void KOB_AB_NBRE_COMB_PONDERATION_ELU(int& n, int* ierr) { nombre(etat_limite::elu, n, ierr); }
void KOB_AB_NBRE_COMB_PONDERATION_ELU_SISMIQUE(int& n, int* ierr) { nombre(etat_limite::sismique, n, ierr); }

void KOB_AB_NUM_TITRE_COMB_ELS(int rang, int& numero, int& type, std::string& titre, int* ierr) {
    num_titre(etat_limite::els, rang, numero, type, titre, ierr);
}
void KOB_AB_NUM_TITRE_COMB_ELU(int rang, int& numero, int& type, std::string& titre, int* ierr) {
    num_titre(etat_limite::elu, rang, numero, type, titre, ierr);
}
void KOB_AB_NUM_TITRE_COMB_ELU_SISMIQUE(int rang, int& numero, int& type, std::string& titre, int* ierr) {
    num_titre(etat_limite::sismique, rang, numero, type, titre, ierr);
}

void KOB_AB_GAMMA_COMB_PONDERATION_ELS(int rang, GAMMAS_COMBINAISON& g, int* ierr) {
    gammas(etat_limite::els, rang, g, ierr);
}
void KOB_AB_GAMMA_COMB_PONDERATION_ELU(int rang, GAMMAS_COMBINAISON& g, int* ierr) {
    gammas(etat_limite::elu, rang, g, ierr);
}
void KOB_AB_GAMMA_COMB_PONDERATION_ELU_SISMIQUE(int rang, GAMMAS_COMBINAISON& g, int* ierr) {
    gammas(etat_limite::sismique, rang, g, ierr);
}

}  // namespace kob
