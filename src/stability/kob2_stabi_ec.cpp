// Eurocode footing pressure, the Eurocode checks of one combination and the
// check driver of all combinations.
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "error_family.h"
#include "kob2_err.h"
#include "kob_00_t_traduction.h"
#include "kob_err_crit.h"
#include "text.h"
#include "kob2_stabi.h"
#include "kob_calcul.h"
#include "kob_chgmt.h"
#include "kob_crit_ec_seisme.h"
#include "kob_crit_fr.h"
#include "kob_math.h"
#include "kob_solfond.h"
#include "kob_stabi.h"

namespace kob {
namespace {

using namespace stability;
using namespace kob::literals;

constexpr double EPS = 1e-7;
constexpr int CAS_SEISME_AV_HAUT = 2;  // vertical inertia against gravity
constexpr int CAS_SEISME_AV_BAS = 3;   // vertical inertia with gravity

double radians(double degrees) { return degrees / 180.0 * wall::PI; }

// The resultant transmitted to the ground resolved on a line at ALPHA.
struct resolution {
    double b = 0.0;  // width
    double n = 0.0;  // normal force
    double t = 0.0;  // force along the line
    double e = 0.0;  // eccentricity from the middle, towards the heel
};

resolution resoudre(const parametres_stabilite& p, double hp, double vp, double mp, double alpha) {
    const double a = radians(alpha);
    resolution r;
    r.b = p.X_SEMELLE * std::cos(a) + p.Y_SEMELLE * std::sin(a);
    r.n = vp * std::cos(a) - hp * std::sin(a);
    r.t = hp * std::cos(a) + vp * std::sin(a);
    r.e = (mp - r.b * r.n / 2.0) / r.n;
    return r;
}

double largeur_comprimee(const resolution& r) { return r.b - 2.0 * std::abs(r.e); }

// Satisfied within the tolerance; a NaN is not.
bool au_plus(double calcule, double admissible) { return calcule - admissible <= EPS; }

void pression_ec(bool elu, int& ierr) {
    ierr = 0;
    double h = 0.0, v = 0.0, m = 0.0;
    (elu ? KOB2_STABI_MATH_LECTURE_CONTRAINTE_ELU : KOB2_STABI_MATH_LECTURE_CONTRAINTE_ELS)(h, v, m);
    parametres_stabilite p;
    KOB2_STABI_MATH_LECTURE_PARAMETRE(p, ierr);
    if (ierr != 0) return;
    const resolution base = resoudre(p, -h, -v, -m, p.ANGLE_SEMELLE);
    const resolution ligne = resoudre(p, -h, -v, -m, p.ANGLE_GLISSEMENT);
    const double bc = largeur_comprimee(base);
    const double bcg = largeur_comprimee(ligne);
    // Written so that a width that is not a number (no normal force) fails.
    const auto valable = [](double w) { return std::isfinite(w) && w >= EPS; };
    if (!valable(base.b) || !valable(bc) || !valable(bcg)) {
        ierr = ERR_STABI_PAS_DE_SOLUTION;
        KOB2_ERR_SIGNALER_ERREUR(ierr);
        return;
    }
    const double q = base.n / bc / p.LARGEUR_PLOT;
    const double qg = ligne.n / bcg / p.LARGEUR_PLOT;
    if (base.e > EPS)
        stability_detail::creer_contrainte_sous_semelle(0.0, q, 0.0, qg);
    else
        stability_detail::creer_contrainte_sous_semelle(q, 0.0, qg, 0.0);
}

struct nature {
    double phi = 0.0;
    double c = 0.0;
    double cu = 0.0;
    double qu = 0.0;
    double gamma_rd = 1.0;
    double gamma = 0.0;
    double tau_cy_u = 0.0;
};

bool lire_nature(nature& s, int& ierr) {
    KOB_SOLFOND_MATH_LECTURE_NATURE(s.phi, s.c, s.cu, s.qu, s.gamma_rd, s.gamma, s.tau_cy_u, ierr);
    return ierr == 0;
}

// What both limit states compute alike before their resistances.
struct contexte {
    parametres_stabilite p{};
    coeff_ec c{};
    int situation = 0;
    double hp = 0.0;  // -H, -V, -M of the resultant under check
    double vp = 0.0;
    double mp = 0.0;
    resolution base{};
    resolution ligne{};
    nature sol{};
    double a_prim = 0.0;
    double idelta = 0.0;
    double r0 = 0.0;
};

bool preparer(bool elu, int n, contexte& x, int& ierr) {
    KOB2_STABI_MATH_LECTURE_PARAMETRE(x.p, ierr);
    if (ierr != 0) return false;
    int regle = 0;
    KOB2_STABI_MATH_LECTURE_COEFF_EC(regle, x.situation, x.c, ierr);
    if (ierr != 0) return false;
    double h = 0.0, v = 0.0, m = 0.0;
    if (!stability_detail::resultante_sous_verification(elu, n, h, v, m, ierr)) return false;
    x.hp = -h;
    x.vp = -v;
    x.mp = -m;
    const parametres_stabilite& p = x.p;
    x.base = resoudre(p, x.hp, x.vp, x.mp, p.ANGLE_SEMELLE);
    x.ligne = resoudre(p, x.hp, x.vp, x.mp, p.ANGLE_GLISSEMENT);
    const double delta = KOB_CRIT_EC_DELTA(x.hp, x.vp, p.ANGLE_SEMELLE);
    if (!lire_nature(x.sol, ierr)) return false;
    KOB_CRIT_EC_CALCUL_APRIM(p.LARGEUR_PLOT, x.base.b, x.base.e, x.a_prim, ierr);
    if (ierr != 0) return false;
    KOB_CRIT_EC_CALCUL_IDELTA(p.TYPE_SOL_FONDATION, delta, p.HAUTEUR_ENCASTREMENT, x.base.b, x.sol.gamma,
                              x.sol.phi, x.sol.c, x.idelta, ierr);
    if (ierr != 0) return false;
    KOB_CRIT_EC_CALCUL_R0(p.LARGEUR_PLOT, x.base.b, p.GAMMA, p.GAMMA_P, p.DISTANCE_SURFACE_AVAL, p.COTE_EAU_AVAL,
                          x.r0, ierr);
    if (ierr != 0) return false;
    // N carries the uplift of the downstream water in every combination, so
    // the overburden set against it is effective: water inside the embedment
    // turns its depth w of soil from gamma to gamma'.
    const double w = p.COTE_EAU_AVAL;
    if (w > EPS && w <= p.DISTANCE_SURFACE_AVAL) x.r0 -= p.LARGEUR_PLOT * x.base.b * (p.GAMMA - p.GAMMA_P) * w;
    return true;
}

// Pressure of the limit state, read back into the record of combination N
// with the compressed width of the base.
bool stocker_pression(bool elu, int n, const contexte& x, int& ierr) {
    (elu ? KOB2_STABI_MATH_CALCUL_EC_PRESSION_SOUS_SEMELLE_ELU : KOB2_STABI_MATH_CALCUL_EC_PRESSION_SOUS_SEMELLE_ELS)(
        ierr);
    if (ierr != 0) return false;
    double pag = 0.0, pbg = 0.0, pagp = 0.0, pbgp = 0.0;
    KOB2_STABI_MATH_LECTURE_CONTRAINTE_SOUS_SEMELLE(pag, pbg, pagp, pbgp);
    const double bc = largeur_comprimee(x.base);
    (elu ? KOB2_STABI_MATH_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELU : KOB2_STABI_MATH_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELS)(
        n, pag, pbg, bc, pagp, pbgp, bc);
    return true;
}

// Ultimate centred load and soil inertia of the seismic design case, from
// the seismic effect and the foundation soil read afresh.
struct charge_limite {
    double n_max = 0.0;
    double f_barre = 0.0;
    double gamma_rd = 1.0;
    bool donnee = false;  // N_max given by the data (N_MAX), not the formula
    double gamma_f = 0.0;  // what the formula's capacity rests on
    double cu = 0.0;
    double phi = 0.0;    // the foundation's phi as read, degrees
    double phi_d = 0.0;  // its design angle, radians
};

// A text of the figures in the run's language; French before the start-up
// sets it (a library called on its own).
std::string dans_la_langue(std::string_view texte) { return glb_code_langue() == 0 ? std::string(texte) : T_(texte); }

// What the refusal of a load at the capacity bound tells the user: whether
// a wider footing may help (PLUS_LARGE). When 1 - m F^k <= 0 the soil inertia
// alone exhausts the capacity whatever N: F of a drained cohesionless soil,
// ag / (g tan phi'd), does not depend on the width, and the F of the other
// soils grows with it, so that no wider footing helps. Otherwise N is at the
// bound (1 - m F^k)^k', which a wider footing may lower, unless the data
// give N_max: the width then leaves the capacity as it is.
struct conseil_capacite {
    std::string texte;
    bool plus_large = false;
    // N against its bound (1 - m F^k)^k' where those are the stop's figures,
    // or F against its own where F alone makes the stop.
    bool chiffres = false;
    double n = 0, borne = 0;
    // Those figures owe nothing to the footing: F of a drained cohesionless
    // soil, whatever the width.
    bool toute_semelle = false;
};
// What the stop of a drained cohesionless soil whose inertia F is at LIMITE
// (named NOM_LIMITE) or past it names, on a line of its own: phi, which
// alone makes F = ag / (g tan phi'd), as read with phi'd, and the phi past
// which F falls below LIMITE. F tan phi'd stays ag / g and tan phi'd is tan phi / 1.25, so that
// phi must pass atan(tan phi x F / LIMITE), printed rounded up. A phi below
// pi/2 may be radians typed for degrees: said where that figure in degrees
// passes. Past the data's bound of 60 degrees, no phi helps: said so.
std::string phi_a_changer(const charge_limite& cl, double limite, const std::string& nom_limite) {
    constexpr double degres = 180.0 / wall::PI;
    constexpr double phi_lu_max = 60.0;
    const std::string deg(latin1<"°">);
    const double phi_min = std::atan(std::tan(cl.phi / degres) * cl.f_barre / limite) * degres;
    if (!std::isfinite(phi_min)) return {};
    const double phi_montre = std::ceil(phi_min * 100.0 * (1.0 - 1e-12)) / 100.0;
    std::string texte = "\nSOLS/CARAFONDATION/PHI " + typed_figure(cl.phi) + deg + " (phi'd = " +
                        refusal_figure(cl.phi_d * degres) + deg + ") : ";
    if (phi_montre <= phi_lu_max)
        texte += "F < " + nom_limite + " " + dans_la_langue("avec") + " PHI > " + fixed_figure(phi_montre, 2) + deg;
    else
        texte += dans_la_langue(latin1<"aucun PHI jusqu'à 60° ne donne">) + " F < " + nom_limite;
    const double en_degres = cl.phi * degres;
    if (cl.phi < wall::PI / 2.0 && en_degres > phi_min && en_degres <= phi_lu_max)
        texte += " ; " + dans_la_langue(latin1<"PHI est en degrés">) + " : " + typed_figure(cl.phi) + " rad = " +
                 refusal_figure(en_degres) + deg;
    return texte;
}

conseil_capacite conseil_borne_capacite(int kind, int situation, const charge_limite& cl, double n) {
    // A capacity of 0 (no unit weight under a drained cohesionless footing,
    // no cu under a cohesive one), or a soil inertia that divides by a cu of
    // 0, fails every width alike: the element that gives it is named.
    const bool sans_capacite = !(cl.n_max > 0.0);
    if (sans_capacite || !std::isfinite(cl.f_barre)) {
        const bool coherent = kind != SOL_FROTTANT;
        const std::string element = coherent ? "COHESION_NON_DRAINEE = " + refusal_figure(cl.cu)
                                             : "GAMMA_FONDATION = " + refusal_figure(cl.gamma_f);
        return {dans_la_langue("aucune largeur de semelle ne convient") + " : " +
                dans_la_langue(sans_capacite ? latin1<"capacité portante N_max nulle"> : latin1<"force d'inertie F infinie">) +
                ", " + element};
    }
    double a, b, c, d, e, f, m, k, k_p, c_t, c_m, c_mp, beta, gamma;
    int code = 0;
    KOB_CRIT_EC_SEISME_PARAMETRES(kind, a, b, c, d, e, f, m, k, k_p, c_t, c_m, c_mp, beta, gamma, code);
    const double base = 1.0 - m * std::pow(cl.f_barre, k);
    if (!(base > 0.0)) {
        const double borne_f = std::pow(1.0 / m, 1.0 / k);
        const std::string nom_limite = k == 1.0 ? "1/m" : "(1/m)^(1/k)";
        const std::string limite = nom_limite + " = " + refusal_figure(borne_f);
        if (kind == SOL_FROTTANT && situation == SOL_DRAINE) {
            return {dans_la_langue("aucune largeur de semelle ne convient") + " : F = ag/(g.tan phi'd) = " +
                        refusal_figure(cl.f_barre) + " >= " + limite + phi_a_changer(cl, borne_f, nom_limite),
                    false, true, cl.f_barre, borne_f, true};
        }
        return {dans_la_langue(latin1<"aucune semelle plus large ne convient, F croît avec B">) + " : F = " +
                refusal_figure(cl.f_barre) + " >= " + limite};
    }
    const double n_barre = cl.gamma_rd * n / cl.n_max, borne = std::pow(base, k_p);
    const std::string figures = " : N = " + refusal_figure(n_barre) + " >= (1-mF^k)^k' = " + refusal_figure(borne);
    if (cl.donnee)
        return {dans_la_langue(latin1<"aucune semelle plus large ne convient, N_MAX est donné">) + figures, false,
                true, n_barre, borne};
    return {dans_la_langue("une semelle plus large peut convenir") + figures, true, true, n_barre, borne};
}

// The stop of a load at the capacity bound, with its advice. The catalogue
// text of 2100041 advises a wider footing or a check of cu, the strength N_max
// of a cohesive soil rests on; a cohesionless soil's rests on phi drained
// (N_gamma, and F through tan phi'd), on tau_cy,u undrained: 2100047 and
// 2100048 name those. Where no width helps, the stop takes 2100046, the same
// text without that advice, so that its two lines agree. Where it compares N
// with its bound, those two figures are kept with it, as those of design
// case CAS, combination NUMERO; where F alone, of a soil whose F owes
// nothing to the footing, F and its bound, as the whole wall's.
void arreter_borne_capacite(int kind, int situation, const charge_limite& cl, double n, int cas, int numero,
                            int& ierr) {
    const conseil_capacite conseil = conseil_borne_capacite(kind, situation, cl, n);
    int code = ERR_CRIT_AUCUNE_LARGEUR;
    if (conseil.plus_large) {
        code = kind != SOL_FROTTANT        ? ERR_CRIT_BORNE_CAPACITE
               : situation == SOL_DRAINE ? ERR_CRIT_BORNE_CAPACITE_PHI
                                         : ERR_CRIT_BORNE_CAPACITE_TAU;
    }
    if (code != ERR_CRIT_BORNE_CAPACITE && KOB_ERR_CRIT_CODE_ERREUR() == ERR_CRIT_BORNE_CAPACITE &&
        KOB_ERR_CRIT_DETAIL().empty())
        KOB_ERR_CRIT_RAZ_ERREUR();
    ierr = code;
    KOB_ERR_CRIT_SIGNALER_ERREUR(code);
    KOB_ERR_CRIT_PRECISER(code, conseil.texte);
    if (conseil.chiffres)
        KOB_ERR_CRIT_CHIFFRER({code, conseil.n, conseil.borne,
                               conseil.toute_semelle ? std::string() : std::to_string(cas) + "/" + std::to_string(numero),
                               conseil.toute_semelle});
}

bool nmax_sismique(const contexte& x, int signe_av, charge_limite& r, int& ierr) {
    double kh = 0.0, kv = 0.0, ag = 0.0, s = 0.0, n_max = 0.0;
    int annexe_f = 0;
    KOB_CALCUL_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s, n_max, annexe_f);
    nature sol;
    if (!lire_nature(sol, ierr)) return false;
    double ngamma = 0.0, phi_d = 0.0;
    KOB_CRIT_EC_SEISME_CALCUL_NGAMMA(sol.phi, ngamma, phi_d, ierr);
    if (ierr != 0) return false;
    const parametres_stabilite& p = x.p;
    r.donnee = n_max > EPS;
    KOB_CRIT_EC_SEISME_CALCUL_NMAX(p.TYPE_SOL_FONDATION, x.situation, x.base.b, sol.gamma, ngamma,
                                   p.COHESION_NON_DRAINEE, p.TAU_CYCLIQUE_NON_DRAINEE, ag, s, phi_d, signe_av,
                                   n_max, r.f_barre, p.LARGEUR_PLOT, ierr, annexe_f != 0);
    if (ierr == ERR_CRIT_TAU_CYCLIQUE)
        KOB_ERR_CRIT_PRECISER(ierr, "TAU_CYCLIQUE_NON_DRAINEE = " + refusal_figure(p.TAU_CYCLIQUE_NON_DRAINEE) +
                                        " : " + dans_la_langue(latin1<"sol de fondation non drainé">));
    if (ierr != 0) return false;
    r.n_max = n_max;
    r.gamma_rd = sol.gamma_rd;
    r.gamma_f = sol.gamma;
    r.cu = p.COHESION_NON_DRAINEE;
    r.phi = sol.phi;
    r.phi_d = phi_d;
    return true;
}

// Which resistance the sliding check of design case CAS takes; POSITION is
// 2 when the footing lies in the water table.
stability::ec_sliding choisir_glissement(int cas, int position, int kind, int situation) {
    using stability::sliding_strength;
    const bool seisme = cas == CAS_SEISME_AV_HAUT || cas == CAS_SEISME_AV_BAS;
    // A cohesionless soil has no cu: under water and shaken, its undrained
    // strength is the cyclic one, as in its seismic bearing capacity.
    if (seisme && position == 2) {
        if (kind == SOL_FROTTANT) return {sliding_strength::undrained_tau, true, GAMMA_TAU_CY};
        return {sliding_strength::undrained_cu, true, GAMMA_CU};
    }
    if (!seisme && situation == SOL_NON_DRAINE) return {sliding_strength::undrained_cu, false};
    return {};
}

// An undrained sliding resistance without its strength reads 0 for every
// footing: refused, naming the element to give and why it is needed.
bool resistance_non_drainee_donnee(const stability::ec_sliding& g, double valeur, int& ierr) {
    if (valeur >= EPS) return true;
    const bool tau = g.strength == stability::sliding_strength::undrained_tau;
    ierr = tau ? ERR_CRIT_TAU_CYCLIQUE : ERR_CRIT_CU_NON_DONNEE;
    KOB_ERR_CRIT_SIGNALER_ERREUR(ierr);
    const std::string_view pourquoi =
        g.under_water_seismic ? latin1<"fondation sous la nappe en cas sismique"> : latin1<"sol de fondation non drainé">;
    KOB_ERR_CRIT_PRECISER(ierr, std::string(tau ? "TAU_CYCLIQUE_NON_DRAINEE" : "COHESION_NON_DRAINEE") + " = " +
                                    refusal_figure(valeur) + " : " + dans_la_langue(pourquoi) + " : " +
                                    dans_la_langue(latin1<"glissement vérifié non drainé">));
    return false;
}

// Writes the sliding and eccentricity values of row N ahead of the pressure.
void stocker_avant_pression(int n, const valeurs_critere& c) {
    valeurs_critere row;
    valeurs_seisme s;
    stability_detail::lecture_critere_elu(n, row, s, std::span<bool>{});
    row.GLISS_ADM = c.GLISS_ADM;
    row.RENVE_CAL = c.RENVE_CAL;
    row.RENVE_ADM = c.RENVE_ADM;
    stability_detail::stocker_critere(true, n, row, std::span<const bool>{});
}

bool verif_elu(int cas, int n, int& ierr) {
    contexte x;
    if (!preparer(true, n, x, ierr)) return false;
    const parametres_stabilite& p = x.p;
    const coeff_ec& k = x.c;

    int nombre = 0;
    types_comb types{};
    KOB2_STABI_MATH_LECTURE_TYPE_COMBI_ELU(nombre, types, ierr);
    if (ierr != 0) return false;
    const int type = types[static_cast<std::size_t>(n - 1)];
    if (type != COMB_ACCI && type != COMB_FOND) {
        // A combination beyond the types given.
        ierr = ERR_STABI_TYPE_ELU_NON_SAISIS;
        KOB2_ERR_SIGNALER_ERREUR(ierr);
        return false;
    }
    const bool acci = type == COMB_ACCI;

    valeurs_critere c;
    valeurs_seisme s{};
    stability_detail::lecture_critere_elu(n, c, s, std::span<bool>{});
    s = {};
    std::array<bool, NB_VERDICTS> tv{};

    (acci ? KOB_CRIT_EC_CALCUL_RVD_ADM_ELU_ACCI : KOB_CRIT_EC_CALCUL_RVD_ADM_ELU_FOND)(
        x.a_prim, p.CONTRAINTE_RUPTURE, x.idelta, acci ? k.GAMMA_RVD_ELU_ACCI : k.GAMMA_RVD_ELU_FOND,
        k.GAMMA_RVK_ELU_FOND, c.POINC_ADM, ierr);
    if (ierr != 0) return false;
    c.POINC_CAL = x.base.n - x.r0;
    tv[0] = au_plus(c.POINC_CAL, c.POINC_ADM);

    const bool seisme = cas == CAS_SEISME_AV_HAUT || cas == CAS_SEISME_AV_BAS;
    const int signe_av = cas == CAS_SEISME_AV_BAS ? 1 : -1;
    const double mc = std::abs(-x.mp + x.base.b * x.base.n / 2.0);
    if (seisme) {
        charge_limite cl;
        if (!nmax_sismique(x, signe_av, cl, ierr)) return false;
        if ((!(cl.n_max > 0.0) && cl.n_max >= -EPS) || !std::isfinite(cl.f_barre)) {
            // No width carries the load: said before N / N_max or F leaves the numbers.
            arreter_borne_capacite(p.TYPE_SOL_FONDATION, x.situation, cl, x.base.n, cas, n, ierr);
            return false;
        }
        s.CAPACITE_PORTANTE = cl.n_max;
        s.F_BARRE = cl.f_barre;
        KOB_CRIT_EC_SEISME_CALCUL_CAPACITE_PORTANTE_SISMIQUE(p.TYPE_SOL_FONDATION, cl.f_barre, cl.n_max, x.base.n,
                                                             x.base.t, mc, cl.gamma_rd, x.base.b, s.FONCTION,
                                                             s.N_BARRE, s.V_BARRE, s.M_BARRE, s.GAUCHE, s.DROITE,
                                                             ierr);
        if (ierr == ERR_CRIT_BORNE_CAPACITE)
            arreter_borne_capacite(p.TYPE_SOL_FONDATION, x.situation, cl, x.base.n, cas, n, ierr);
        if (ierr != 0) return false;
        tv[3] = au_plus(s.FONCTION, 1.0);
    }

    double a_prim_g = 0.0;
    KOB_CRIT_EC_CALCUL_APRIM(p.LARGEUR_PLOT, x.ligne.b, x.ligne.e, a_prim_g, ierr);
    if (ierr != 0) return false;
    int position = 1;
    KOB2_STABI_GEOM_LECTURE_POSITION_SEMELLE_PAR_RAPPORT_NAPPE(position, ierr);
    if (ierr != 0) return false;

    const double gamma_rh = acci ? k.GAMMA_RH_ELU_ACCI : k.GAMMA_RH_ELU_FOND;
    if (seisme && position == 1) {
        // The stored angle is the design one in the seismic cases.
        KOB_CRIT_EC_CALCUL_FRD_ELU_FOND(p.TYPE_FONDATION, x.ligne.n, p.PHI, c.GLISS_ADM, ierr);
    } else {
        const int situation = seisme ? SOL_NON_DRAINE : x.situation;
        const stability::ec_sliding g = choisir_glissement(cas, position, p.TYPE_SOL_FONDATION, x.situation);
        const double resistance = g.strength == stability::sliding_strength::undrained_tau
                                      ? p.TAU_CYCLIQUE_NON_DRAINEE
                                      : p.COHESION_NON_DRAINEE;
        if (g.strength != stability::sliding_strength::drained && !resistance_non_drainee_donnee(g, resistance, ierr))
            return false;
        // Shaken, the strength is factored, not the resistance: the design
        // strength with unit resistance factors, under the same 0.4 N cap.
        if (g.under_water_seismic)
            KOB_CRIT_EC_CALCUL_RHD_ELU_FOND(situation, p.TYPE_FONDATION, a_prim_g, x.ligne.n,
                                            resistance / g.strength_factor, p.PHI, 1.0, 1.0, c.GLISS_ADM, ierr);
        else
            KOB_CRIT_EC_CALCUL_RHD_ELU_FOND(situation, p.TYPE_FONDATION, a_prim_g, x.ligne.n, resistance, p.PHI,
                                            gamma_rh, k.GAMMA_RD_ELU_FOND, c.GLISS_ADM, ierr);
    }
    if (ierr != 0) return false;
    // The signed driving force: one that points up the sliding line, towards
    // the backfill, drives nothing forward and the footing is stable.
    c.GLISS_CAL = x.ligne.t;
    tv[1] = c.GLISS_CAL <= EPS || au_plus(c.GLISS_CAL, c.GLISS_ADM);

    if (!seisme) {
        KOB_CRIT_EC_CALCUL_EXCENTREMENT_ADM_ELU_FOND(x.base.b, c.RENVE_ADM, k.GAMMA_EXC_ELU, ierr);
        if (ierr != 0) return false;
        c.RENVE_CAL = std::abs(x.base.e);
        tv[2] = au_plus(c.RENVE_CAL, c.RENVE_ADM);
    } else {
        charge_limite cl;
        if (!nmax_sismique(x, signe_av, cl, ierr)) return false;
        double borne = 0.0;
        KOB_CRIT_EC_SEISME_CALCUL_CRITERE_RENVERSEMENT_SISMIQUE(p.TYPE_SOL_FONDATION, cl.gamma_rd, cl.n_max,
                                                                cl.f_barre, x.base.n, x.base.t, s.N_BARRE,
                                                                s.V_BARRE, borne, ierr);
        if (ierr != 0) return false;
        const double nb = s.N_BARRE;
        const bool pulverulent_draine = p.TYPE_SOL_FONDATION == SOL_FROTTANT && x.situation == SOL_DRAINE;
        const bool borne_unite = p.TYPE_SOL_FONDATION == SOL_COHERENT ||
                                 (p.TYPE_SOL_FONDATION == SOL_FROTTANT && x.situation == SOL_NON_DRAINE);
        if (pulverulent_draine || borne_unite) {
            c.RENVE_CAL = nb;
            c.RENVE_ADM = pulverulent_draine ? borne : 1.0;
            tv[2] = nb >= EPS && au_plus(nb, c.RENVE_ADM) && (pulverulent_draine || au_plus(s.V_BARRE, 1.0));
        }
    }
    stocker_avant_pression(n, c);

    if (!stocker_pression(true, n, x, ierr)) return false;
    stability_detail::stocker_critere(true, n, c, tv);
    stability_detail::stocker_seisme(n, s);
    return true;
}

}  // namespace

void KOB2_STABI_MATH_CALCUL_EC_PRESSION_SOUS_SEMELLE_ELS(int& ierr) { pression_ec(false, ierr); }
void KOB2_STABI_MATH_CALCUL_EC_PRESSION_SOUS_SEMELLE_ELU(int& ierr) { pression_ec(true, ierr); }
void KOB2_STABI_GEOM_CALCUL_EC_PRESSION_SOUS_SEMELLE_ELS(int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_CALCUL_EC_PRESSION_SOUS_SEMELLE_ELS(ierr);
}
void KOB2_STABI_GEOM_CALCUL_EC_PRESSION_SOUS_SEMELLE_ELU(int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_CALCUL_EC_PRESSION_SOUS_SEMELLE_ELU(ierr);
}

void KOB2_STABI_MATH_VERIF_EC_CRITERE_ELS(int n, int& ierr) {
    ierr = 0;
    contexte x;
    if (!preparer(false, n, x, ierr)) return;
    valeurs_critere c{};
    KOB_CRIT_EC_CALCUL_RVD_ADM_ELS_CARA(x.a_prim, x.p.CONTRAINTE_RUPTURE, x.idelta, x.c.GAMMA_RVD_ELS,
                                        x.c.GAMMA_RVK_ELS, c.POINC_ADM, ierr);
    if (ierr != 0) return;
    c.POINC_CAL = x.base.n - x.r0;
    KOB_CRIT_EC_CALCUL_EXCENTREMENT_ADM_ELS_CARA(x.base.b, c.RENVE_ADM, x.c.GAMMA_EXC_ELS, ierr);
    if (ierr != 0) return;
    c.RENVE_CAL = std::abs(x.base.e);
    // Sliding is not judged at SLS.
    const std::array<bool, 3> tv{au_plus(c.POINC_CAL, c.POINC_ADM), true, au_plus(c.RENVE_CAL, c.RENVE_ADM)};
    if (!stocker_pression(false, n, x, ierr)) return;
    stability_detail::stocker_critere(false, n, c, tv);
}

void KOB2_STABI_MATH_VERIF_EC_CRITERE_ELU(int cas, int n, int& ierr) {
    ierr = 0;
    double f_phi = 1.0, f_c = 1.0, f_gamma = 1.0;
    KOB_CALCUL_MATH_LECTURE_ELU_POND_PHI_COHE_GAM(f_phi, f_c, f_gamma);
    stability_detail::ponderer_parametres(f_phi, f_c, f_gamma, false, ierr);
    if (ierr != 0) return;
    if (!verif_elu(cas, n, ierr)) return;
    if (f_phi > EPS && f_c > EPS && f_gamma > EPS)
        stability_detail::ponderer_parametres(f_phi, f_c, f_gamma, true, ierr);
}

void KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELS(int n, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_VERIF_EC_CRITERE_ELS(n, ierr);
}
void KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELU(int cas, int n, int& ierr) {
    ierr = 0;
    KOB2_STABI_MATH_VERIF_EC_CRITERE_ELU(cas, n, ierr);
}

stability::ec_sliding stability::ec_sliding_resistance(int cas, int& ierr) {
    ierr = 0;
    parametres_stabilite p;
    KOB2_STABI_MATH_LECTURE_PARAMETRE(p, ierr);
    if (ierr != 0) return {};
    int regle = 0, situation = 0;
    KOB2_STABI_MATH_LECTURE_REGLE_VERIF(regle, situation, ierr);
    if (ierr != 0) return {};
    int position = 1;
    KOB2_STABI_GEOM_LECTURE_POSITION_SEMELLE_PAR_RAPPORT_NAPPE(position, ierr);
    if (ierr != 0) return {};
    return choisir_glissement(cas, position, p.TYPE_SOL_FONDATION, situation);
}

void KOB2_STABI_GEOM_VERIF_CRITERE(int cas, int& ierr) {
    ierr = 0;
    int regle = 0, situation = 0;
    KOB2_STABI_GEOM_LECTURE_REGLE_VERIF(regle, situation, ierr);
    if (ierr != 0) return;
    const bool fr = regle == REGLE_FRANCAISE;
    int nombre = 0;
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELU(nombre);
    for (int n = 1; n <= nombre; ++n) {
        if (fr)
            KOB2_STABI_GEOM_VERIF_FR_CRITERE_ELU(n, ierr);
        else
            KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELU(cas, n, ierr);
        if (ierr != 0) return;
    }
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELS(nombre);
    for (int n = 1; n <= nombre; ++n) {
        if (fr)
            KOB2_STABI_GEOM_VERIF_FR_CRITERE_ELS(n, ierr);
        else
            KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELS(n, ierr);
        if (ierr != 0) return;
    }
}

}  // namespace kob
