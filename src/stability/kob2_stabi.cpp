#include "kob2_stabi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "error_family.h"
#include "kob2_err.h"
#include "kob_calcul.h"
#include "kob_crit_fr.h"
#include "kob_kob.h"
#include "kob_math.h"
#include "kob_solam.h"
#include "kob_solav.h"
#include "kob_stabi.h"

namespace kob {
namespace {

using namespace stability;

constexpr double EPS = 1e-7;
constexpr std::size_t NB_COMB = static_cast<std::size_t>(wall::NB_COMB_MAX);

struct resultante {
    double h = 0.0;
    double v = 0.0;
    double m = 0.0;
};

struct record {
    double pag = 0.0;
    double pbg = 0.0;
    double pagp = 0.0;
    double pbgp = 0.0;
    double bpg = 0.0;
    valeurs_critere critere{};
    valeurs_seisme seisme{};
    std::array<bool, NB_VERDICTS> tvcrit{};
};

struct limit_state {
    int nombre = 0;
    types_comb types{};
    resultante sous_verif{};
    std::array<record, NB_COMB> records{};
};

struct store {
    int regle = -1;
    int situation = -1;
    parametres_stabilite parametres{};
    coeff_fr fr{};
    coeff_ec ec{};
    limit_state els{};
    limit_state elu{};
    double pag = 0.0;
    double pbg = 0.0;
    double pagp = 0.0;
    double pbgp = 0.0;
};

store initial_store() {
    store s;
    s.els.types.fill(TYPE_NON_SAISI);
    s.elu.types.fill(TYPE_NON_SAISI);
    return s;
}

store etat = initial_store();

limit_state& state_of(bool elu) { return elu ? etat.elu : etat.els; }

// How many records of each limit state, from the first, were reached since
// the last reset: a reset puts back those only (a footing optimisation
// resets at every trial, and the records are many).
std::size_t atteints_els = 0;
std::size_t atteints_elu = 0;

// Every field but the records, whole, then the records reached.
void remettre(limit_state& ls, const limit_state& vierge, std::size_t& atteints) {
    static_assert(sizeof(limit_state) == sizeof(int) + sizeof(types_comb) + sizeof(resultante) +
                                             sizeof(std::array<record, NB_COMB>) + 4,
                  "limit_state changed: update its reset");
    ls.nombre = vierge.nombre;
    ls.types = vierge.types;
    ls.sous_verif = vierge.sous_verif;
    std::copy_n(vierge.records.begin(), atteints, ls.records.begin());
    atteints = 0;
}

void remettre(store& s, const store& vierge) {
    static_assert(sizeof(store) == 2 * sizeof(int) + sizeof(parametres_stabilite) + sizeof(coeff_fr) +
                                       sizeof(coeff_ec) + 2 * sizeof(limit_state) + 4 * sizeof(double),
                  "store changed: update its reset");
    s.regle = vierge.regle;
    s.situation = vierge.situation;
    s.parametres = vierge.parametres;
    s.fr = vierge.fr;
    s.ec = vierge.ec;
    remettre(s.els, vierge.els, atteints_els);
    remettre(s.elu, vierge.elu, atteints_elu);
    s.pag = vierge.pag;
    s.pbg = vierge.pbg;
    s.pagp = vierge.pagp;
    s.pbgp = vierge.pbgp;
}

void fail(int code, int& ierr) {
    ierr = code;
    KOB2_ERR_SIGNALER_ERREUR(code);
}

// A refused factor, named by the element of the data that gives it.
struct facteur {
    double valeur;
    std::string_view element;
};

// The first factor below 1e-7 (2400208), with its name and value.
bool facteurs_valides(std::span<const facteur> facteurs, int& ierr) {
    for (const facteur& f : facteurs) {
        if (f.valeur < EPS) {
            ierr = ERR_STABI_COEFFICIENT;
            KOB2_ERR_SIGNALER_ERREUR(ierr, std::string(f.element) + " : " + refusal_figure(f.valeur) + " < " +
                                               refusal_figure(EPS));
            return false;
        }
    }
    return true;
}

// A rule or situation code outside its two values, with the value read.
void fail_code(int code, std::string_view nom, int valeur, int& ierr) {
    ierr = code;
    KOB2_ERR_SIGNALER_ERREUR(code, std::string(nom) + " : " + std::to_string(valeur) + " (0, 1)");
}

bool regle_valide() {
    return etat.regle == REGLE_FRANCAISE ||
           (etat.regle == REGLE_EUROCODES && (etat.situation == SOL_NON_DRAINE || etat.situation == SOL_DRAINE));
}

double radians(double degrees) { return degrees / 180.0 * wall::PI; }

// The record of combination N, or null with 2400305 recorded.
record* entree(bool elu, int n) {
    if (n < 1 || n > wall::NB_COMB_MAX) {
        KOB2_ERR_SIGNALER_ERREUR(ERR_STABI_NUMERO_COMBINAISON);
        return nullptr;
    }
    std::size_t& atteints = elu ? atteints_elu : atteints_els;
    atteints = std::max(atteints, static_cast<std::size_t>(n));
    return &state_of(elu).records[static_cast<std::size_t>(n - 1)];
}

void creer_types(bool elu, int nombre, const types_comb& types, int& ierr) {
    ierr = 0;
    // Tested as an unsigned number: a negative count is too large.
    if (static_cast<unsigned>(nombre) > static_cast<unsigned>(wall::NB_COMB_MAX))
        return fail(ERR_STABI_NOMBRE_COMB, ierr);
    const int type_max = elu ? COMB_FOND : COMB_FREQ;
    for (int k = 0; k < nombre; ++k) {
        const int t = types[static_cast<std::size_t>(k)];
        if (t < 0 || t > type_max) return fail(elu ? ERR_STABI_TYPE_ELU : ERR_STABI_TYPE_ELS, ierr);
    }
    limit_state& ls = state_of(elu);
    ls.nombre = nombre;
    std::copy_n(types.begin(), nombre, ls.types.begin());
}

void lecture_types(bool elu, int& nombre, types_comb& types, int& ierr) {
    ierr = 0;
    const limit_state& ls = state_of(elu);
    if (ls.nombre <= 0) return fail(ERR_STABI_NOMBRE_COMB_NON_SAISI, ierr);
    nombre = ls.nombre;
    if (ls.types[0] == TYPE_NON_SAISI)
        return fail(elu ? ERR_STABI_TYPE_ELU_NON_SAISIS : ERR_STABI_TYPE_ELS_NON_SAISIS, ierr);
    types = ls.types;
}

void lecture_sous_semelle(bool elu, int n, double& pag, double& pbg, double& bpg, double& pagp, double& pbgp,
                          double& bpg2) {
    if (const record* r = entree(elu, n)) {
        pag = r->pag;
        pbg = r->pbg;
        bpg = r->bpg;
        pagp = r->pagp;
        pbgp = r->pbgp;
        bpg2 = r->bpg;
    }
}

void stocker_sous_semelle(bool elu, int n, double pag, double pbg, double bpg, double pagp, double pbgp,
                          double bpg2) {
    if (record* r = entree(elu, n)) {
        r->pag = pag;
        r->pbg = pbg;
        r->bpg = bpg;
        r->pagp = pagp;
        r->pbgp = pbgp;
        r->bpg = bpg2;
    }
}

// Footing pressure.

// Edge thresholds of the classification: A compressed when pA > a, B
// compressed with A when pB > b_with_a, B compressed alone when pB > b_alone.
struct seuils {
    double a;
    double b_with_a;
    double b_alone;
};
constexpr seuils SEUILS_STRICTS{EPS, EPS, EPS};
constexpr seuils SEUILS_BASE_ELU{-EPS, -EPS, EPS};

enum class compression { entiere, depuis_a, depuis_b, aucune };

compression classer(double pa, double pb, const seuils& s) {
    if (pa > s.a) return pb > s.b_with_a ? compression::entiere : compression::depuis_a;
    return pb > s.b_alone ? compression::depuis_b : compression::aucune;
}

struct entrees {
    resultante r{};  // h = -H, v = -V, m = -M
    coeff_fr fr{};
    parametres_stabilite p{};
};

// The resultant under check, the French coefficients when asked, the
// parameters, in that order.
bool lire_entrees(bool elu, bool avec_coeff, entrees& e, int& ierr) {
    const resultante& r = state_of(elu).sous_verif;
    e.r = {-r.h, -r.v, -r.m};
    if (avec_coeff) {
        int regle = 0;
        KOB2_STABI_MATH_LECTURE_COEFF_FR(regle, e.fr, ierr);
        if (ierr != 0) return false;
    }
    KOB2_STABI_MATH_LECTURE_PARAMETRE(e.p, ierr);
    return ierr == 0;
}

// Normal force, width and linear edge pressures on the line at ALPHA.
struct ligne {
    double normal;
    double largeur;
    double pa;
    double pb;
};

ligne sur_ligne(const entrees& e, double alpha) {
    const double a = radians(alpha);
    ligne l{};
    l.normal = e.r.v * std::cos(a) - e.r.h * std::sin(a);
    l.largeur = e.p.X_SEMELLE * std::cos(a) + e.p.Y_SEMELLE * std::sin(a);
    const double w2 = e.p.LARGEUR_PLOT * l.largeur * l.largeur;
    l.pa = (4.0 * l.normal * l.largeur - 6.0 * e.r.m) / w2;
    l.pb = (6.0 * e.r.m - 2.0 * l.normal * l.largeur) / w2;
    return l;
}

// Compressed width of the line at ALPHA with its edge pressures; GARDE
// refuses a resultant that lifts the footing or passes beyond A.
void comprimee(const entrees& e, double alpha, const seuils& s, bool garde, double& largeur, double& pa,
               double& pb, int& ierr) {
    const ligne l = sur_ligne(e, alpha);
    if (l.largeur < EPS) return fail(ERR_STABI_PAS_DE_SOLUTION, ierr);
    if (garde && (e.r.m < -EPS || l.normal < -EPS)) return fail(ERR_STABI_PAS_DE_SOLUTION, ierr);
    double a = l.pa;
    double b = l.pb;
    double bc = l.largeur;
    switch (classer(a, b, s)) {
        case compression::entiere:
            break;
        case compression::depuis_a:
            if (std::abs(l.normal) <= EPS) return fail(ERR_STABI_PAS_DE_SOLUTION, ierr);
            bc = 3.0 * e.r.m / l.normal;
            if (!(bc > EPS)) return fail(ERR_STABI_PAS_DE_SOLUTION, ierr);
            b = 0.0;
            a = 2.0 * l.normal / (bc * e.p.LARGEUR_PLOT);
            break;
        case compression::depuis_b:
            if (std::abs(l.normal) <= EPS) return fail(ERR_STABI_PAS_DE_SOLUTION, ierr);
            bc = 3.0 * (l.largeur - e.r.m / l.normal);
            if (!(bc > EPS)) return fail(ERR_STABI_PAS_DE_SOLUTION, ierr);
            a = 0.0;
            b = 2.0 * l.normal / (bc * e.p.LARGEUR_PLOT);
            break;
        case compression::aucune:
            return fail(ERR_STABI_PAS_DE_SOLUTION, ierr);
    }
    largeur = bc;
    pa = a;
    pb = b;
}

void bg_bpg(bool elu, double& bg, double& bpg, int& ierr) {
    ierr = 0;
    entrees e;
    if (!lire_entrees(elu, true, e, ierr)) return;
    bg = sur_ligne(e, e.p.ANGLE_SEMELLE).largeur;
    double largeur = 0.0, pa = 0.0, pb = 0.0;
    comprimee(e, e.p.ANGLE_SEMELLE, elu ? SEUILS_BASE_ELU : SEUILS_STRICTS, false, largeur, pa, pb, ierr);
    if (ierr != 0) return;
    bpg = largeur;
    etat.pag = pa;
    etat.pbg = pb;
}

void bpgp(bool elu, double& result, int& ierr) {
    ierr = 0;
    entrees e;
    if (!lire_entrees(elu, true, e, ierr)) return;
    double largeur = 0.0, pa = 0.0, pb = 0.0;
    comprimee(e, e.p.ANGLE_GLISSEMENT, SEUILS_STRICTS, true, largeur, pa, pb, ierr);
    if (ierr != 0) return;
    result = largeur;
    etat.pagp = pa;
    etat.pbgp = pb;
}

void qpref(bool elu, double& result, int& ierr) {
    ierr = 0;
    entrees e;
    if (!lire_entrees(elu, true, e, ierr)) return;
    const double r = e.fr.RATIO_QREF;
    const ligne l = sur_ligne(e, e.p.ANGLE_SEMELLE);
    if (l.largeur < EPS) {
        result = 0.0;
        return fail(ERR_STABI_PAS_DE_SOLUTION, ierr);
    }
    double pa = l.pa;
    double pb = l.pb;
    double q = 0.0;
    const compression c = classer(pa, pb, SEUILS_STRICTS);
    if (c == compression::entiere) {
        q = std::min(pa, pb) + r * (std::max(pa, pb) - std::min(pa, pb));
    } else if (c == compression::aucune) {
        result = 0.0;
        return fail(ERR_STABI_PAS_DE_SOLUTION, ierr);
    } else {
        const bool depuis_a = c == compression::depuis_a;
        const double bc = std::abs(l.normal) <= EPS
                              ? 0.0
                              : (depuis_a ? 3.0 * e.r.m / l.normal : 3.0 * (l.largeur - e.r.m / l.normal));
        if (!(bc > EPS)) {
            // At SLS the compressed-width computation run next reports it.
            pa = pb = q = 0.0;
            if (elu) {
                result = q;
                return fail(ERR_STABI_PAS_DE_SOLUTION, ierr);
            }
        } else {
            const double peak = 2.0 * l.normal / (bc * e.p.LARGEUR_PLOT);
            pa = depuis_a ? peak : 0.0;
            pb = depuis_a ? 0.0 : peak;
            q = r * peak;
        }
    }
    result = q;
    etat.pag = pa;
    etat.pbg = pb;
}

void hgp(bool elu, double& result, int& ierr) {
    ierr = 0;
    entrees e;
    if (!lire_entrees(elu, false, e, ierr)) return;
    const double a = radians(e.p.ANGLE_GLISSEMENT);
    // Signed: a resultant pointing up the line, towards the backfill, drives
    // nothing forward and is kept, for the check and the base shear alike.
    result = e.r.h * std::cos(a) + e.r.v * std::sin(a);
}

// French-rules checks.

// The verdicts hold unless the comparison says otherwise; a NaN fails them.
bool au_plus(double calcule, double admissible) { return calcule - admissible <= EPS; }
bool au_moins(double calcule, double admissible) { return calcule - admissible >= -EPS; }

void ecrire_records(bool elu, int n, double bpgp_largeur, const valeurs_critere& c,
                    const std::array<bool, 3>& verdicts) {
    double pag = 0.0, pbg = 0.0, pagp = 0.0, pbgp = 0.0;
    KOB2_STABI_MATH_LECTURE_CONTRAINTE_SOUS_SEMELLE(pag, pbg, pagp, pbgp);
    stocker_sous_semelle(elu, n, pag, pbg, bpgp_largeur, pagp, pbgp, bpgp_largeur);
    stability_detail::stocker_critere(elu, n, c, verdicts);
}

// Multiplies (or divides, INVERSE) the soil strengths and unit weights of
// the stored parameters by the ULS factors.
void ponderer(double f_phi, double f_c, double f_gamma, bool inverse, int& ierr) {
    parametres_stabilite p;
    KOB2_STABI_MATH_LECTURE_PARAMETRE(p, ierr);
    if (ierr != 0) return;
    const auto apply = [inverse](double& value, double f) { value = inverse ? value / f : value * f; };
    apply(p.GAMMA, f_gamma);
    apply(p.GAMMA_P, f_gamma);
    apply(p.GAMMA_D, f_gamma);
    apply(p.COHESION, f_c);
    apply(p.COHESION_NON_DRAINEE, f_c);
    apply(p.TAU_CYCLIQUE_NON_DRAINEE, f_c);
    apply(p.PHI, f_phi);
    KOB2_STABI_MATH_CREER_PARAMETRE(p, ierr);
}

}  // namespace

// Settings.

void KOB2_STABI_MATH_INITIAL() {
    // Built once: every trial of an optimisation starts from it.
    static const store vierge = initial_store();
    remettre(etat, vierge);
}
void KOB2_STABI_GEOM_INITIAL() { KOB2_STABI_MATH_INITIAL(); }
void KOB2_STABI_RESET_ETAT() {
    etat = initial_store();
    atteints_els = 0;
    atteints_elu = 0;
}

void KOB2_STABI_MATH_CREER_REGLE_VERIF(int regle, int situation, int& ierr) {
    ierr = 0;
    if (regle != REGLE_FRANCAISE && regle != REGLE_EUROCODES)
        return fail_code(ERR_REGLE_NON_DEFINIE, "REGLE_VERIF", regle, ierr);
    if (regle == REGLE_EUROCODES && situation != SOL_NON_DRAINE && situation != SOL_DRAINE)
        return fail_code(ERR_SITUATION_NON_DEFINIE, "SITUATION_SOL", situation, ierr);
    etat.regle = regle;
    etat.situation = situation;
}
void KOB2_STABI_GEOM_CREER_REGLE_VERIF(int regle, int situation, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_CREER_REGLE_VERIF(regle, situation, ierr);
}

void KOB2_STABI_MATH_LECTURE_REGLE_VERIF(int& regle, int& situation, int& ierr) {
    ierr = 0;
    if (!regle_valide()) return fail(ERR_STABI_REGLE_NON_SAISIE, ierr);
    regle = etat.regle;
    situation = etat.situation;
}
void KOB2_STABI_GEOM_LECTURE_REGLE_VERIF(int& regle, int& situation, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_LECTURE_REGLE_VERIF(regle, situation, ierr);
}

void KOB2_STABI_MATH_CREER_PARAMETRE(const parametres_stabilite& p, int& ierr) {
    ierr = 0;
    if (p.GAMMA < -EPS || p.GAMMA_P < -EPS || p.GAMMA_D < -EPS) return fail(ERR_STABI_POIDS_VOLUMIQUE, ierr);
    const std::pair<double, int> checks[] = {
        {p.CONTRAINTE_RUPTURE, ERR_STABI_CONTRAINTE_RUPTURE},
        {p.COHESION, ERR_STABI_COHESION},
        {p.COHESION_NON_DRAINEE, ERR_STABI_COHESION_NON_DRAINEE},
        {p.TAU_CYCLIQUE_NON_DRAINEE, ERR_STABI_TAU_CYCLIQUE},
        {p.PHI, ERR_STABI_PHI},
        {p.DISTANCE_SURFACE_AVAL, ERR_STABI_DISTANCE_AVAL},
        {p.HAUTEUR_ENCASTREMENT, ERR_STABI_ENCASTREMENT},
        {p.LARGEUR_PLOT, ERR_STABI_LARGEUR_PLOT},
    };
    for (const auto& [value, code] : checks)
        if (value < -EPS) return fail(code, ierr);
    etat.parametres = p;
}
void KOB2_STABI_GEOM_CREER_PARAMETRE(const parametres_stabilite& p, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_CREER_PARAMETRE(p, ierr);
}

void KOB2_STABI_MATH_LECTURE_PARAMETRE(parametres_stabilite& p, int& ierr) {
    ierr = 0;
    if (std::abs(etat.parametres.X_SEMELLE) <= EPS && std::abs(etat.parametres.Y_SEMELLE) <= EPS)
        return fail(ERR_STABI_PARAMETRES_NON_SAISIS, ierr);
    p = etat.parametres;
}
void KOB2_STABI_GEOM_LECTURE_PARAMETRE(parametres_stabilite& p, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_LECTURE_PARAMETRE(p, ierr);
}

void KOB2_STABI_MATH_CREER_COEFF_FR(int regle, const coeff_fr& c, int& ierr) {
    ierr = 0;
    // A bearing factor of 0 would make the admissible pressure infinite. The
    // SLS and ULS sliding factors come from the same data elements.
    const facteur stricts[] = {{c.GAMMA_QV_ELS, "GAMMAPOINCONNEMENTVELSCARA"},
                               {c.GAMMA_QH_ELS, "GAMMAPOINCONNEMENTHELSCARA"},
                               {c.GAMMA_QV_ELU, "GAMMAPOINCONNEMENTVELUFOND"},
                               {c.GAMMA_QH_ELU, "GAMMAPOINCONNEMENTHELUFOND"},
                               {c.GAMMA_G1_ELS, "GAMMAGLISSEMENT1ELUFOND"},
                               {c.GAMMA_G2_ELS, "GAMMAGLISSEMENT2ELUFOND"},
                               {c.GAMMA_G1_ELU, "GAMMAGLISSEMENT1ELUFOND"},
                               {c.GAMMA_G2_ELU, "GAMMAGLISSEMENT2ELUFOND"},
                               {c.RHO_QPERM_ELS, "RHODECOMPRESSIONELSQPERM"},
                               {c.RHO_CARA_ELS, "RHODECOMPRESSIONELSCARA"},
                               {c.RHO_ELU, "RHORENVERSEMENTELUFOND"}};
    if (!facteurs_valides(stricts, ierr)) return;
    if (regle != REGLE_FRANCAISE && regle != REGLE_EUROCODES)
        return fail_code(ERR_REGLE_NON_DEFINIE, "REGLE_VERIF", regle, ierr);
    if (c.RATIO_QREF < -EPS) return fail(ERR_STABI_RATIO_QREF, ierr);
    etat.regle = regle;
    etat.fr = c;
}
void KOB2_STABI_GEOM_CREER_COEFF_FR(int regle, const coeff_fr& c, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_CREER_COEFF_FR(regle, c, ierr);
}

void KOB2_STABI_MATH_LECTURE_COEFF_FR(int& regle, coeff_fr& c, int& ierr) {
    ierr = 0;
    const coeff_fr& s = etat.fr;
    const double all[] = {s.RATIO_QREF,   s.GAMMA_QV_ELS, s.GAMMA_QH_ELS,  s.GAMMA_QV_ELU,
                          s.GAMMA_QH_ELU, s.GAMMA_G1_ELS, s.GAMMA_G2_ELS,  s.GAMMA_G1_ELU,
                          s.GAMMA_G2_ELU, s.RHO_QPERM_ELS, s.RHO_CARA_ELS, s.RHO_ELU};
    const bool none = std::all_of(std::begin(all), std::end(all), [](double v) { return std::abs(v) <= EPS; });
    if (!regle_valide() || none) return fail(ERR_STABI_COEFF_NON_SAISIS, ierr);
    regle = etat.regle;
    c = s;
}
void KOB2_STABI_GEOM_LECTURE_COEFF_FR(int& regle, coeff_fr& c, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_LECTURE_COEFF_FR(regle, c, ierr);
}

namespace {
std::array<double, 10> valeurs_ec(const coeff_ec& c) {
    return {c.GAMMA_RVD_ELS,      c.GAMMA_RVK_ELS, c.GAMMA_RVD_ELU_FOND, c.GAMMA_RVK_ELU_FOND,
            c.GAMMA_RVD_ELU_ACCI, c.GAMMA_EXC_ELS, c.GAMMA_EXC_ELU,      c.GAMMA_RH_ELU_FOND,
            c.GAMMA_RD_ELU_FOND,  c.GAMMA_RH_ELU_ACCI};
}
}  // namespace

void KOB2_STABI_MATH_CREER_COEFF_EC(int regle, int situation, const coeff_ec& c, int& ierr) {
    ierr = 0;
    if (regle != REGLE_FRANCAISE && regle != REGLE_EUROCODES)
        return fail_code(ERR_REGLE_NON_DEFINIE, "REGLE_VERIF", regle, ierr);
    if (situation != SOL_NON_DRAINE && situation != SOL_DRAINE)
        return fail_code(ERR_SITUATION_NON_DEFINIE, "SITUATION_SOL", situation, ierr);
    const facteur facteurs[] = {{c.GAMMA_RVD_ELS, "GAMMAPOINCONNEMENTRVDELSCARA"},
                                {c.GAMMA_RVK_ELS, "GAMMAPOINCONNEMENTRVKELSCARA"},
                                {c.GAMMA_RVD_ELU_FOND, "GAMMAPOINCONNEMENTRVDELUFOND"},
                                {c.GAMMA_RVK_ELU_FOND, "GAMMAPOINCONNEMENTRVKELUFOND"},
                                {c.GAMMA_RVD_ELU_ACCI, "GAMMAPOINCONNEMENTRVDELUACCI"},
                                {c.GAMMA_EXC_ELS, "GAMMAEXCENTREMENTELSCARA"},
                                {c.GAMMA_EXC_ELU, "GAMMAEXCENTREMENTELUFOND"},
                                {c.GAMMA_RH_ELU_FOND, "GAMMAGLISSEMENTRHELUFOND"},
                                {c.GAMMA_RD_ELU_FOND, "GAMMAGLISSEMENTRDELUFOND"},
                                {c.GAMMA_RH_ELU_ACCI, "GAMMAGLISSEMENTRHELUACCI"}};
    if (!facteurs_valides(facteurs, ierr)) return;
    etat.regle = regle;
    etat.situation = situation;
    etat.ec = c;
}
void KOB2_STABI_GEOM_CREER_COEFF_EC(int regle, int situation, const coeff_ec& c, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_CREER_COEFF_EC(regle, situation, c, ierr);
}

void KOB2_STABI_MATH_LECTURE_COEFF_EC(int& regle, int& situation, coeff_ec& c, int& ierr) {
    ierr = 0;
    const auto all = valeurs_ec(etat.ec);
    const bool none = std::all_of(all.begin(), all.end(), [](double v) { return std::abs(v) <= EPS; });
    if (!regle_valide() || none) return fail(ERR_STABI_COEFF_NON_SAISIS, ierr);
    regle = etat.regle;
    situation = etat.situation;
    c = etat.ec;
}
void KOB2_STABI_GEOM_LECTURE_COEFF_EC(int& regle, int& situation, coeff_ec& c, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_LECTURE_COEFF_EC(regle, situation, c, ierr);
}

void KOB2_STABI_MATH_CREER_TYPE_COMBI_ELS(int nombre, const types_comb& types, int& ierr) {
    creer_types(false, nombre, types, ierr);
}
void KOB2_STABI_MATH_CREER_TYPE_COMBI_ELU(int nombre, const types_comb& types, int& ierr) {
    creer_types(true, nombre, types, ierr);
}
void KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELS(int nombre, const types_comb& types, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_CREER_TYPE_COMBI_ELS(nombre, types, ierr);
}
void KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELU(int nombre, const types_comb& types, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_CREER_TYPE_COMBI_ELU(nombre, types, ierr);
}

void KOB2_STABI_MATH_LECTURE_TYPE_COMBI_ELS(int& nombre, types_comb& types, int& ierr) {
    lecture_types(false, nombre, types, ierr);
}
void KOB2_STABI_MATH_LECTURE_TYPE_COMBI_ELU(int& nombre, types_comb& types, int& ierr) {
    lecture_types(true, nombre, types, ierr);
}
void KOB2_STABI_GEOM_LECTURE_TYPE_COMBI_ELS(int& nombre, types_comb& types, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_LECTURE_TYPE_COMBI_ELS(nombre, types, ierr);
}
void KOB2_STABI_GEOM_LECTURE_TYPE_COMBI_ELU(int& nombre, types_comb& types, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_LECTURE_TYPE_COMBI_ELU(nombre, types, ierr);
}

void KOB2_STABI_MATH_CREER_CONTRAINTE_ELS(double h, double v, double m) { etat.els.sous_verif = {h, v, m}; }
void KOB2_STABI_MATH_CREER_CONTRAINTE_ELU(double h, double v, double m) { etat.elu.sous_verif = {h, v, m}; }
void KOB2_STABI_MATH_LECTURE_CONTRAINTE_ELS(double& h, double& v, double& m) {
    h = etat.els.sous_verif.h;
    v = etat.els.sous_verif.v;
    m = etat.els.sous_verif.m;
}
void KOB2_STABI_MATH_LECTURE_CONTRAINTE_ELU(double& h, double& v, double& m) {
    h = etat.elu.sous_verif.h;
    v = etat.elu.sous_verif.v;
    m = etat.elu.sous_verif.m;
}
void KOB2_STABI_GEOM_CREER_CONTRAINTE_ELS(double h, double v, double m) { KOB2_STABI_MATH_CREER_CONTRAINTE_ELS(h, v, m); }
void KOB2_STABI_GEOM_CREER_CONTRAINTE_ELU(double h, double v, double m) { KOB2_STABI_MATH_CREER_CONTRAINTE_ELU(h, v, m); }
void KOB2_STABI_GEOM_LECTURE_CONTRAINTE_ELS(double& h, double& v, double& m) {
    KOB2_STABI_MATH_LECTURE_CONTRAINTE_ELS(h, v, m);
}
void KOB2_STABI_GEOM_LECTURE_CONTRAINTE_ELU(double& h, double& v, double& m) {
    KOB2_STABI_MATH_LECTURE_CONTRAINTE_ELU(h, v, m);
}

// Criteria records.

namespace stability_detail {

void lecture_critere_elu(int n, valeurs_critere& c, valeurs_seisme& s, std::span<bool> tvcrit) {
    if (const record* r = entree(true, n)) {
        c = r->critere;
        s = r->seisme;
        std::copy_n(r->tvcrit.begin(), tvcrit.size(), tvcrit.begin());
    }
}

void lecture_critere_els(int n, valeurs_critere& c, std::span<bool> tvcrit) {
    if (const record* r = entree(false, n)) {
        c = r->critere;
        std::copy_n(r->tvcrit.begin(), tvcrit.size(), tvcrit.begin());
    }
}

void stocker_critere(bool elu, int n, const valeurs_critere& c, std::span<const bool> tvcrit) {
    if (record* r = entree(elu, n)) {
        r->critere = c;
        std::copy(tvcrit.begin(), tvcrit.end(), r->tvcrit.begin());
    }
}

void ponderer_parametres(double f_phi, double f_c, double f_gamma, bool inverse, int& ierr) {
    ponderer(f_phi, f_c, f_gamma, inverse, ierr);
}

void stocker_seisme(int n, const valeurs_seisme& s) {
    if (record* r = entree(true, n)) r->seisme = s;
}

void creer_contrainte_sous_semelle(double pag, double pbg, double pagp, double pbgp) {
    etat.pag = pag;
    etat.pbg = pbg;
    etat.pagp = pagp;
    etat.pbgp = pbgp;
}

bool resultante_sous_verification(bool elu, int n, double& h, double& v, double& m, int& ierr) {
    (elu ? KOB_STABI_MATH_LECTURE_ELU_EFFORT : KOB_STABI_MATH_LECTURE_ELS_EFFORT)(n, h, v, m, ierr);
    if (ierr != 0) return false;
    (elu ? KOB2_STABI_MATH_CREER_CONTRAINTE_ELU : KOB2_STABI_MATH_CREER_CONTRAINTE_ELS)(h, v, m);
    (elu ? KOB2_STABI_MATH_LECTURE_CONTRAINTE_ELU : KOB2_STABI_MATH_LECTURE_CONTRAINTE_ELS)(h, v, m);
    return true;
}

}  // namespace stability_detail

void KOB2_STABI_MATH_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELU(int n, double& pag, double& pbg, double& bpg, double& pagp,
                                                         double& pbgp, double& bpg2) {
    lecture_sous_semelle(true, n, pag, pbg, bpg, pagp, pbgp, bpg2);
}
void KOB2_STABI_MATH_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELS(int n, double& pag, double& pbg, double& bpg, double& pagp,
                                                         double& pbgp, double& bpg2) {
    lecture_sous_semelle(false, n, pag, pbg, bpg, pagp, pbgp, bpg2);
}
void KOB2_STABI_MATH_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELU(int n, double pag, double pbg, double bpg, double pagp,
                                                         double pbgp, double bpg2) {
    stocker_sous_semelle(true, n, pag, pbg, bpg, pagp, pbgp, bpg2);
}
void KOB2_STABI_MATH_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELS(int n, double pag, double pbg, double bpg, double pagp,
                                                         double pbgp, double bpg2) {
    stocker_sous_semelle(false, n, pag, pbg, bpg, pagp, pbgp, bpg2);
}
void KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELU(int n, double& pag, double& pbg, double& bpg, double& pagp,
                                                         double& pbgp, double& bpg2) {
    KOB2_STABI_MATH_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELU(n, pag, pbg, bpg, pagp, pbgp, bpg2);
}
void KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELS(int n, double& pag, double& pbg, double& bpg, double& pagp,
                                                         double& pbgp, double& bpg2) {
    KOB2_STABI_MATH_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELS(n, pag, pbg, bpg, pagp, pbgp, bpg2);
}
void KOB2_STABI_GEOM_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELU(int n, double pag, double pbg, double bpg, double pagp,
                                                         double pbgp, double bpg2) {
    KOB2_STABI_MATH_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELU(n, pag, pbg, bpg, pagp, pbgp, bpg2);
}
void KOB2_STABI_GEOM_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELS(int n, double pag, double pbg, double bpg, double pagp,
                                                         double pbgp, double bpg2) {
    KOB2_STABI_MATH_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELS(n, pag, pbg, bpg, pagp, pbgp, bpg2);
}

void KOB2_STABI_MATH_LECTURE_CONTRAINTE_SOUS_SEMELLE(double& pag, double& pbg, double& pagp, double& pbgp) {
    pag = etat.pag;
    pbg = etat.pbg;
    pagp = etat.pagp;
    pbgp = etat.pbgp;
}
void KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE(double& pag, double& pbg, double& pagp, double& pbgp) {
    KOB2_STABI_MATH_LECTURE_CONTRAINTE_SOUS_SEMELLE(pag, pbg, pagp, pbgp);
}

void KOB2_STABI_GEOM_LECTURE_POSITION_SEMELLE_PAR_RAPPORT_NAPPE(int& position, int& ierr) {
    position = 1;
    double amont = 0.0, aval = 0.0, gamma_p = 0.0;
    int flag = 0;
    KOB_SOLAM_GEOM_LECTURE_ZONE_HYDRO(amont, gamma_p, flag);
    KOB_SOLAV_GEOM_LECTURE_ZONE_HYDRO(aval, gamma_p);
    int nombre = 0;
    KOB_KOB_GEOM_LECTURE_NOMBRE_SEGMENT_KOB(nombre);
    for (int i = 1; i <= nombre; ++i) {
        double x = 0.0, y = 0.0;
        KOB_KOB_GEOM_LECTURE_SEGMENT_KOB(i, x, y, ierr);
        if (ierr != 0) return;
        if (amont - y > -EPS || aval - y > -EPS) position = 2;
    }
}

// Footing pressure.

void KOB2_STABI_MATH_CALCUL_FR_BG_BPG_ELS(double& bg, double& bpg, int& ierr) { bg_bpg(false, bg, bpg, ierr); }
void KOB2_STABI_MATH_CALCUL_FR_BG_BPG_ELU(double& bg, double& bpg, int& ierr) { bg_bpg(true, bg, bpg, ierr); }
void KOB2_STABI_MATH_CALCUL_FR_BPGP_ELS(double& result, int& ierr) { bpgp(false, result, ierr); }
void KOB2_STABI_MATH_CALCUL_FR_BPGP_ELU(double& result, int& ierr) { bpgp(true, result, ierr); }
void KOB2_STABI_MATH_CALCUL_FR_QPREF_ELS(double& result, int& ierr) { qpref(false, result, ierr); }
void KOB2_STABI_MATH_CALCUL_FR_QPREF_ELU(double& result, int& ierr) { qpref(true, result, ierr); }
void KOB2_STABI_MATH_CALCUL_HGP_ELS(double& result, int& ierr) { hgp(false, result, ierr); }
void KOB2_STABI_MATH_CALCUL_HGP_ELU(double& result, int& ierr) { hgp(true, result, ierr); }

void KOB2_STABI_GEOM_CALCUL_FR_BG_BPG_ELS(double& bg, double& bpg, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_CALCUL_FR_BG_BPG_ELS(bg, bpg, ierr);
}
void KOB2_STABI_GEOM_CALCUL_FR_BG_BPG_ELU(double& bg, double& bpg, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_CALCUL_FR_BG_BPG_ELU(bg, bpg, ierr);
}
void KOB2_STABI_GEOM_CALCUL_FR_BPGP_ELS(double& result, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_CALCUL_FR_BPGP_ELS(result, ierr);
}
void KOB2_STABI_GEOM_CALCUL_FR_BPGP_ELU(double& result, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_CALCUL_FR_BPGP_ELU(result, ierr);
}
void KOB2_STABI_GEOM_CALCUL_FR_QPREF_ELS(double& result, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_CALCUL_FR_QPREF_ELS(result, ierr);
}
void KOB2_STABI_GEOM_CALCUL_FR_QPREF_ELU(double& result, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_CALCUL_FR_QPREF_ELU(result, ierr);
}
void KOB2_STABI_GEOM_CALCUL_HGP_ELS(double& result, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_CALCUL_HGP_ELS(result, ierr);
}
void KOB2_STABI_GEOM_CALCUL_HGP_ELU(double& result, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_CALCUL_HGP_ELU(result, ierr);
}

// French-rules checks.

namespace {

// What both checks compute alike, up to the compressed width along the
// sliding line.
struct etape_commune {
    parametres_stabilite p{};
    coeff_fr fr{};
    double h = 0.0;  // -H, -V of the resultant under check
    double v = 0.0;
    valeurs_critere c{};
    double bg = 0.0;
    double bpgp = 0.0;
};

bool criteres_communs(bool elu, int n, etape_commune& e, int& ierr) {
    KOB2_STABI_MATH_LECTURE_PARAMETRE(e.p, ierr);
    if (ierr != 0) return false;
    int regle = 0;
    KOB2_STABI_MATH_LECTURE_COEFF_FR(regle, e.fr, ierr);
    if (ierr != 0) return false;

    resultante r;
    if (!stability_detail::resultante_sous_verification(elu, n, r.h, r.v, r.m, ierr)) return false;
    e.h = -r.h;
    e.v = -r.v;

    (elu ? KOB2_STABI_MATH_CALCUL_FR_QPREF_ELU : KOB2_STABI_MATH_CALCUL_FR_QPREF_ELS)(e.c.POINC_CAL, ierr);
    if (ierr != 0) return false;
    double bpg = 0.0;
    (elu ? KOB2_STABI_MATH_CALCUL_FR_BG_BPG_ELU : KOB2_STABI_MATH_CALCUL_FR_BG_BPG_ELS)(e.bg, bpg, ierr);
    if (ierr != 0) return false;
    e.c.RENVE_CAL = bpg;
    const parametres_stabilite& p = e.p;
    (elu ? KOB_CRIT_FR_CALCUL_QPRIM_ADM_ELU : KOB_CRIT_FR_CALCUL_QPRIM_ADM_ELS)(
        p.TYPE_SOL_FONDATION, p.GAMMA, p.GAMMA_P, p.DISTANCE_SURFACE_AVAL, p.COTE_EAU_AVAL, p.HAUTEUR_ENCASTREMENT,
        p.CONTRAINTE_RUPTURE, e.h, e.v, p.ANGLE_SEMELLE, e.bg, p.COHESION,
        elu ? e.fr.GAMMA_QV_ELU : e.fr.GAMMA_QV_ELS, elu ? e.fr.GAMMA_QH_ELU : e.fr.GAMMA_QH_ELS, e.c.POINC_ADM,
        ierr);
    if (ierr != 0) return false;

    (elu ? KOB2_STABI_MATH_CALCUL_HGP_ELU : KOB2_STABI_MATH_CALCUL_HGP_ELS)(e.c.GLISS_CAL, ierr);
    if (ierr != 0) return false;
    (elu ? KOB2_STABI_MATH_CALCUL_FR_BPGP_ELU : KOB2_STABI_MATH_CALCUL_FR_BPGP_ELS)(e.bpgp, ierr);
    return ierr == 0;
}

}  // namespace

void KOB2_STABI_MATH_VERIF_FR_CRITERE_ELS(int n, int& ierr) {
    ierr = 0;
    etape_commune e;
    if (!criteres_communs(false, n, e, ierr)) return;
    valeurs_critere& c = e.c;
    c.GLISS_ADM = 0.0;  // no sliding requirement at SLS

    int nombre = 0;
    types_comb types{};
    KOB2_STABI_GEOM_LECTURE_TYPE_COMBI_ELS(nombre, types, ierr);
    if (ierr != 0) return;
    const int type = types[static_cast<std::size_t>(n - 1)];
    if (type == COMB_QPERM)
        KOB_CRIT_FR_CALCUL_BPRIMADM_QPERM_ELS(e.fr.RHO_QPERM_ELS, e.bg, c.RENVE_ADM, ierr);
    else if (type == COMB_CARA)
        KOB_CRIT_FR_CALCUL_BPRIMADM_CARA_ELS(e.fr.RHO_CARA_ELS, e.bg, c.RENVE_ADM, ierr);
    else if (type == COMB_FREQ)
        c.RENVE_ADM = 0.0;
    else
        fail(ERR_STABI_TYPE_ELS_NON_SAISIS, ierr);  // a combination beyond the types given
    if (ierr != 0) return;

    const std::array<bool, 3> verdicts{au_plus(c.POINC_CAL, c.POINC_ADM), true, au_moins(c.RENVE_CAL, c.RENVE_ADM)};
    ecrire_records(false, n, e.bpgp, c, verdicts);
}

void KOB2_STABI_MATH_VERIF_FR_CRITERE_ELU(int n, int& ierr) {
    ierr = 0;
    double f_phi = 1.0, f_c = 1.0, f_gamma = 1.0;
    KOB_CALCUL_MATH_LECTURE_ELU_POND_PHI_COHE_GAM(f_phi, f_c, f_gamma);
    ponderer(f_phi, f_c, f_gamma, false, ierr);
    if (ierr != 0) return;

    etape_commune e;
    if (!criteres_communs(true, n, e, ierr)) return;
    valeurs_critere& c = e.c;
    const parametres_stabilite& p = e.p;
    KOB_CRIT_FR_CALCUL_HADM_ELU(e.h, e.v, p.ANGLE_GLISSEMENT, e.bpgp, p.COHESION, p.PHI, e.fr.GAMMA_G1_ELU,
                                e.fr.GAMMA_G2_ELU, p.LARGEUR_PLOT, c.GLISS_ADM, ierr);
    if (ierr != 0) return;
    KOB_CRIT_FR_CALCUL_BPRIMADM_ELU(e.fr.RHO_ELU, e.bg, c.RENVE_ADM, ierr);
    if (ierr != 0) return;

    // Nothing drives a footing whose driving force is not positive.
    const bool glissement = c.GLISS_CAL <= EPS || au_plus(c.GLISS_CAL, c.GLISS_ADM);
    const std::array<bool, 3> verdicts{au_plus(c.POINC_CAL, c.POINC_ADM), glissement,
                                       au_moins(c.RENVE_CAL, c.RENVE_ADM)};
    ecrire_records(true, n, e.bpgp, c, verdicts);

    if (f_phi > EPS && f_c > EPS && f_gamma > EPS) ponderer(f_phi, f_c, f_gamma, true, ierr);
}

void KOB2_STABI_GEOM_VERIF_FR_CRITERE_ELS(int n, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_VERIF_FR_CRITERE_ELS(n, ierr);
}
void KOB2_STABI_GEOM_VERIF_FR_CRITERE_ELU(int n, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_VERIF_FR_CRITERE_ELU(n, ierr);
}

}  // namespace kob
