#include "kob_opt_calculer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "console.h"
#include "error_family.h"
#include "format_codes.h"
#include "keyword_codes.h"
#include "kob2_stabi.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "run_units.h"
#include "text.h"
#include "text_units.h"
#include "utl_02_ecriture_resu.h"

namespace kob {
namespace {

using namespace literals;

// Steps and bounds of the gravity-wall searches.
constexpr double pas_base = 0.05;     // m
constexpr double pas_fruit = 0.5;     // %
constexpr double fruit_max = 100.0;   // %
constexpr int essais_max = 1000;

// Steps and bounds of the T-wall searches.
constexpr double pas_longueur = optim::length_step;  // m
constexpr double longueur_minimale = optim::least_length;  // m, smallest toe or heel
constexpr double tolerance_largeur = 1e-7;  // m
constexpr int recherches_max = 1000;        // narrowing searches of SEMELLE

// The module's trial counter: reset by each optimisation, shown in the header.
int compteur_essais = 0;

constexpr std::size_t largeur_regle = 90;
constexpr std::string_view titre_essai = latin1<"                                    Itération n°">;
constexpr std::string_view texte_echec = latin1<"...Echec de la vérification des justifications">;
constexpr std::string_view texte_fruit = latin1<"Angle du fruit testé       (%) :">;
constexpr std::string_view texte_base = latin1<"Longueur de la base testée (m) :">;
constexpr std::string_view texte_patin = latin1<"Longueur de patin testée   (m) :">;
constexpr std::string_view texte_talon = latin1<"Longueur de talon testée   (m) :">;
constexpr std::string_view texte_semelle = latin1<"Longueur de semelle testée (m) :">;

using dernier_essai = optim::trial_record;
dernier_essai essai_courant;
// The last trial that was calculated: a search whose last step breaks a rule
// of the data (a batter above 100 %) is told by the check that kept failing
// before it, not by its own bound.
dernier_essai essai_calcule;
// The first phase of SEMELLE ended at its widest footing.
bool semelle_premiere_phase = false;
// The PATIN search ended at its widest footing.
bool patin_au_plus_large = false;
// The TALON search ended at its widest footing.
bool talon_au_plus_large = false;
// The search of this mode (1 PATIN, 2 TALON, 4 first phase of SEMELLE)
// stopped at its start, already as wide as Bmax; 0 when none did.
int mode_sans_essai = 0;

constexpr std::string_view texte_dernier_essai = latin1<"dernier essai">;
constexpr std::string_view texte_arret_essai = latin1<"arrêtée à l'essai n°">;
constexpr std::string_view texte_dernier_calcule = latin1<"dernier essai calculé">;
constexpr std::string_view texte_premier_echec = latin1<"Première justification non vérifiée :">;
constexpr std::string_view texte_combinaison = latin1<"combinaison">;
constexpr std::string_view texte_combinaison_code = latin1<"combinaison n°">;
constexpr std::string_view texte_calcule = latin1<"calculé">;
constexpr std::string_view texte_admissible = latin1<"admissible">;
constexpr std::string_view texte_sans_reaction = latin1<"la résultante sort de la base">;
constexpr std::string_view texte_fruit_limite =
    latin1<"la résultante sort de la base même au plus grand fruit">;
constexpr std::string_view texte_largeur_limite =
    latin1<"la résultante sort de la base même à la plus grande largeur de semelle">;
constexpr std::string_view texte_conseil_patin = latin1<"SEMELLE garde d'abord le patin à">;
constexpr std::string_view texte_conseil_talon = latin1<"talon jusqu'à">;
constexpr std::string_view texte_conseil_patin_talon = latin1<"PATIN garde le talon à">;
constexpr std::string_view texte_conseil_patin_jusqua = latin1<"patin jusqu'à">;
constexpr std::string_view texte_conseil_talon_patin = latin1<"TALON garde le patin à">;
constexpr std::string_view texte_solution = latin1<"Solution retenue :">;
constexpr std::string_view texte_aucun_essai = latin1<"aucun essai">;

// The trial just judged was calculated: it stands for the search when a
// later trial breaks a rule of the data.
void noter_calcule() { essai_calcule = essai_courant; }

// Why the current trial failed, when it is not a check of a combination.
void noter_raison(std::string raison) {
    essai_courant.echec = std::move(raison);
    essai_courant.echec_combinaison.clear();
    essai_courant.echec_chiffres.clear();
    essai_courant.chiffres = false;
    essai_courant.arret_chiffre.clear();
    essai_courant.arret.clear();
    essai_courant.arret_hors_semelle = 0;
}

// A trial's length or batter equal to the data's, but for the rounding of
// the steps that made it.
bool comme_tape(double essai, double tape) { return std::abs(essai - tape) <= 1e-9 * std::max(1.0, std::abs(tape)); }

void noter_dimensions_te(double patin, double talon, double largeur) {
    essai_courant = {};
    essai_courant.dimensions = fmt::format("P = {:.2f}, T = {:.2f}, B = {:.2f} m", patin, talon, largeur);
    essai_courant.position = essai_courant.dimensions;
    double p0 = 0, t0 = 0, hs = 0, hp = 0, ht = 0;
    KOB_AB_SEMELLE(p0, t0, hs, hp, ht);
    essai_courant.tel_que_tape = comme_tape(patin, p0) && comme_tape(talon, t0);
}

// The base search (BASE) moves the base and the stem's top with it; the
// batter search the batter. Where a way out stops, its trial is named by
// what it changed, as typed: both thicknesses for the base search, to the
// micrometre the trial ran.
void noter_dimensions_poids(double fruit, double base, double epaisseur_haut, bool cherche_base) {
    essai_courant = {};
    essai_courant.dimensions = fmt::format("f = {:.2f} %, B = {:.2f} m", fruit, base);
    essai_courant.position = cherche_base ? fmt::format("KOB/VOILE/EPAISSEUR/BAS {} m, KOB/VOILE/EPAISSEUR/HAUT {} m",
                                                        trimmed_fixed(base, 6), trimmed_fixed(epaisseur_haut, 6))
                                          : fmt::format("f = {:.2f} %", fruit);
    double H = 0, plot = 0, e0 = 0, B0 = 0, denivele = 0, f0 = 0;
    KOB_AB_VOILE_KOB_POIDS(H, plot, e0, B0, denivele, f0);
    essai_courant.tel_que_tape = comme_tape(fruit, f0) && comme_tape(base, B0);
}

// The lines of a calculation's stop, without their head, and without the
// ways the calculation names for the trial's wall, which is not the user's.
std::vector<std::string> lignes_d_arret(const std::vector<std::string>& lignes) {
    const std::string voie_point = T_(latin1<"le point tient avec :">);
    const std::string voie_remblai = T_(latin1<"le remblai tient avec :">);
    std::vector<std::string> textes;
    for (const std::string& ligne : lignes) {
        std::string texte = error_line_without_head(ligne);
        if (!texte.starts_with(voie_point) && !texte.starts_with(voie_remblai)) textes.push_back(std::move(texte));
    }
    return textes;
}

// While it lives, the error lines are kept here, not written: a search run
// as a way out keeps its trials' stops to itself.
class lignes_retenues {
public:
    lignes_retenues() : avant_(KOB_00_ERR_RETENIR(&lignes_)), englobantes_(actives_) { actives_ = this; }
    ~lignes_retenues() {
        actives_ = englobantes_;
        KOB_00_ERR_RETENIR(avant_);
    }
    lignes_retenues(const lignes_retenues&) = delete;
    lignes_retenues& operator=(const lignes_retenues&) = delete;
    // The lines of the calculation's stop on CODE, the recorded error: its
    // line is written here where the calculation leaves that to its caller.
    std::vector<std::string> arret(int code) const {
        if (!KOB_00_ERR_LIGNE_ECRITE()) KOB_00_ERR_EDIT_SEULEMENT(code);
        return lignes_d_arret(lignes_);
    }
    // The lines of the search running alone, if one is.
    static lignes_retenues* actives() { return actives_; }
    std::size_t nombre() const { return lignes_.size(); }
    // The lines kept since the first N: a stop the search went past.
    void oublier_depuis(std::size_t n) {
        if (lignes_.size() > n) lignes_.resize(n);
    }

private:
    std::vector<std::string> lignes_;
    std::vector<std::string>* avant_;
    lignes_retenues* englobantes_;
    inline static lignes_retenues* actives_ = nullptr;
};

// The dimensions kept by the run's search, on the console and in the log.
// A wall kept by a search run as a way out, or by the data's search run on
// a way's trial, is not the run's: the way's own lines tell it.
void annoncer_solution(const std::string& dimensions) {
    if (lignes_retenues::actives() != nullptr) return;
    const std::string ligne = " " + std::string(rtrim(T_(texte_solution))) + " " + dimensions;
    console::write_line(ligne);
    units::write_line(run_units::unite_log, ligne);
}

// The toe and heel the data typed, read when a search runs as a way out:
// a trial keeping one of them runs it as typed.
std::optional<double> patin_tape, talon_tape;

// The lines kept when the current trial of a scan began.
std::size_t lignes_avant_essai = 0;

// A stop of the current trial's calculation passed over: the error cleared
// and the lines it kept forgotten, so that the next trial may run.
void oublier_l_arret_de_l_essai() {
    KOB_00_ERR_RAZ_ERREUR();
    if (lignes_retenues::actives() != nullptr) lignes_retenues::actives()->oublier_depuis(lignes_avant_essai);
}

// The console says nothing while it lives.
class console_muette {
public:
    console_muette() : avant_(console::set_muted(true)) {}
    ~console_muette() { console::set_muted(avant_); }
    console_muette(const console_muette&) = delete;
    console_muette& operator=(const console_muette&) = delete;

private:
    bool avant_;
};

void ecrire(const std::vector<std::string>& lignes) {
    for (const std::string& l : lignes) console::write_line(l);
}

template <class T>
void remettre(std::span<T> records) {
    std::fill(records.begin(), records.end(), T{});
}

void remettre(const optim::result_arrays& a) {
    remettre(a.efforts_els);
    remettre(a.efforts_elu);
    remettre(a.criteres);
    remettre(a.sections);
}

// The search of the data (ACCUEIL/OPTIMISATION), for the stop lines.
std::string_view recherche;
// A search runs on a stop, as a way out, where the data may ask none.
bool recherche_hors_donnees = false;
// Trials kept only once the whole calculation confirms them.
bool confirmer_essais = false;
// The line before the other footing searches' findings, left by the T-wall
// entry for the ways out of its stop; empty where they have none to add.
std::string contexte_conseil;

// The start of an optimisation: empty arrays, trial counter and error at 0;
// returns the optimisation code of the data.
int commencer(const optim::result_arrays& a, int& ierr) {
    remettre(a);
    compteur_essais = 0;
    essai_courant = {};
    essai_calcule = {};
    semelle_premiere_phase = false;
    patin_au_plus_large = false;
    talon_au_plus_large = false;
    mode_sans_essai = 0;
    ierr = 0;
    int code = 0;
    KOB_AB_OPTIMISATION(code);
    recherche = code == code_mot::PATIN     ? "PATIN"
                : code == code_mot::TALON   ? "TALON"
                : code == code_mot::SEMELLE ? "SEMELLE"
                : code == code_mot::BASE    ? "BASE"
                : code == code_mot::FRUIT   ? "FRUIT"
                                            : "";
    return code;
}

// The records of design case n (1-based).
struct records_cas {
    KOB_00_TYPE_RESU_EFFORT& els;
    KOB_00_TYPE_RESU_EFFORT& elu;
    KOB_00_TYPE_RESU_CRITERE& criteres;
    KOB_00_TYPE_RESU_SECTION& sections;
};
records_cas cas_de(const optim::result_arrays& a, int n) {
    const auto i = static_cast<std::size_t>(n - 1);
    return {a.efforts_els[i], a.efforts_elu[i], a.criteres[i], a.sections[i]};
}

// What a check compares, for the unit of its figures.
enum class grandeur {
    force,         // sliding
    portance,      // static bearing: a force (Eurocodes) or a pressure (French rules)
    excentrement,  // static overturning: eccentricity or compressed width
    sans_unite,    // the seismic criteria's functions
};

// A check of one combination and its label in the notes.
struct verification {
    const KOB_00_TYPE_CRITERE* critere;
    std::string_view libelle;
    grandeur quantite;
};

// The unit of a check's figures as the criteria note heads them; none where
// the rule or the unit system gives none.
std::string_view unite_de(grandeur quantite) {
    int unite = 0, regle = 0;
    KOB_AB_SYSTEME_UNITE(unite);
    KOB_AB_REGLEMENT_VERIFICATION(regle);
    const bool kn = unite == code_mot::METRE_KN;
    const bool t = unite == code_mot::METRE_T;
    const bool ec = regle == code_mot::EUROCODES;
    const bool fr = regle == code_mot::FRANCAIS;
    switch (quantite) {
        case grandeur::force: return kn ? "kN" : t ? "t" : "";
        case grandeur::portance:
            if (ec) return kn ? "kN" : t ? "t" : "";
            if (fr) return kn ? "kN/m2" : t ? "t/m2" : "";
            return "";
        case grandeur::excentrement: return ec || fr ? "m" : "";
        case grandeur::sans_unite: return "";
    }
    return "";
}

// The first check that fails, told as "label, combinaison n° code (title) :
// calculé x u, admissible y u" in the stop line, the combination named as
// the notes name it; by its rank when the record holds no code. A seismic
// design case (2 ascending, 3 descending) is named first: both cases number
// their combinations alike.
void noter_echec(const verification& v, std::size_t rang, int cas) {
    double calcul = 0, admis = 0;
    int numero = 0;
    std::string titre;
    KOB_00_OBJ_GET_CRITERE(*v.critere,
                           {.OPT_CALCUL = &calcul, .OPT_ADMIS = &admis, .OPT_TITRE = &titre, .OPT_NUMERO = &numero});
    const std::string_view u = unite_de(v.quantite);
    const std::string unite = u.empty() ? "" : " " + std::string(u);
    const std::string_view seisme = cas == 2 ? latin1<"Séisme ascendant"> : cas == 3 ? latin1<"Séisme descendant"> : "";
    const std::string critere =
        (seisme.empty() ? std::string() : T_(seisme) + ", ") + T_(v.libelle) + ", " +
        (numero != 0 ? std::string(rtrim(T_(texte_combinaison_code))) + " " + std::to_string(numero)
                     : T_(texte_combinaison) + " " + std::to_string(rang));
    const std::string avec_titre =
        numero != 0 && !is_blank(titre) ? critere + " (" + std::string(rtrim(titre)) + ")" : critere;
    // At the decimals that tell the two apart (N-bar 0.0000000 against its
    // lower bound 0.0000001, never 0.000 against 0.000).
    const int d = decimals_apart(calcul, admis, 3);
    const std::string chiffres = fmt::format(" : {} {:.{}f}{}, {} {:.{}f}{}", T_(texte_calcule), calcul, d, unite,
                                             T_(texte_admissible), admis, d, unite);
    essai_courant.echec = avec_titre + chiffres;
    essai_courant.echec_combinaison = avec_titre;
    essai_courant.echec_chiffres = critere + chiffres;
    essai_courant.chiffres = true;
    essai_courant.chiffre_calcule = calcul;
    essai_courant.chiffre_admissible = admis;
}

// Whether TEXTE fits on one error line that the text error file does not
// wrap (the file breaks a line wider than its page at a blank).
bool tient_sur_une_ligne(const std::string& texte) {
    const auto page = static_cast<std::size_t>(std::max(UTL_02_OPTIONS().LARGEUR_PAGE - 2, 1));
    return T_("ERREUR :").size() + 1 + texte.size() <= page;
}

// Every flag VALIDE of combination NUMERO (1-based) of design case CAS, in
// the order given; false at the first one that does not hold, so the later
// ones are not read.
bool tous_valides(int cas, std::size_t numero, std::initializer_list<verification> verifications) {
    for (const verification& v : verifications) {
        bool valide = false;
        KOB_00_OBJ_GET_CRITERE(*v.critere, {.OPT_VALIDE = &valide});
        if (!valide) {
            noter_echec(v, numero, cas);
            return false;
        }
    }
    return true;
}

// Whether design case n holds: the static case scans its SLS combinations,
// then its ULS ones; a seismic case its ULS ones. A scan over no combination
// fails.
bool cas_satisfait(int n, const KOB_00_TYPE_RESU_CRITERE& resu) {
    auto [gliss_elu, poinc_els, poinc_elu, renv_els, renv_elu, poinc_seisme] = KOB_00_OBJ_LIRE_CRITERES(resu);
    const std::size_t els = poinc_els.size();
    const std::size_t elu = gliss_elu.size();

    constexpr std::string_view glissement = latin1<"Glissement à l'ELU">;
    if (n == 2 || n == 3) {
        if (elu == 0) return false;
        for (std::size_t i = 0; i < elu; ++i)
            if (!tous_valides(n, i + 1, {{&gliss_elu[i], glissement, grandeur::force},
                                         {&poinc_seisme[i], latin1<"Poinçonnement à l'ELU sismique">, grandeur::sans_unite},
                                         {&renv_elu[i], latin1<"Renversement à l'ELU">, grandeur::sans_unite}}))
                return false;
        return true;
    }
    if (els == 0 || elu == 0) return false;
    for (std::size_t i = 0; i < els; ++i)
        if (!tous_valides(n, i + 1, {{&poinc_els[i], latin1<"Poinçonnement à l'ELS">, grandeur::portance},
                                     {&renv_els[i], latin1<"Soulèvement à l'ELS">, grandeur::excentrement}}))
            return false;
    for (std::size_t i = 0; i < elu; ++i)
        if (!tous_valides(n, i + 1, {{&gliss_elu[i], glissement, grandeur::force},
                                     {&poinc_elu[i], latin1<"Poinçonnement à l'ELU">, grandeur::portance},
                                     {&renv_elu[i], latin1<"Renversement à l'ELU">, grandeur::excentrement}}))
            return false;
    return true;
}

void ecrire_rejet() {
    console::write_line("");
    console::write_line(rtrim(T_(texte_echec)));
}

// The arguments every search checks before its first trial.
int verifier_arguments(int N, const optim::result_arrays& a) {
    if (N != 1 && N != 3) return ERR_OPT_PROGRAMMATION;
    const auto n = static_cast<std::size_t>(N);
    if (a.efforts_els.size() < n || a.efforts_elu.size() < n || a.criteres.size() < n || a.sections.size() < n)
        return ERR_OPT_DIMENSION_TABLEAU;
    return 0;
}

// The stop line of a search that found no wall: the code's message with the
// last trial's dimensions, then the check that failed at that trial (or the
// rule of the data it broke, or why no width helps), each on an error line
// of its own.
// BORNE, when given, follows the message: the bound the search passed.
void ecrire_arret_dimensions(int code, const std::string& borne = {}) {
    KOB_00_ERR_ACTUALISER(code);
    const bool calcule = !essai_courant.calcule && essai_calcule.calcule;
    const dernier_essai& essai = calcule ? essai_calcule : essai_courant;
    std::string texte = KOB_00_ERR_CH_MESSAGE(code);
    if (!essai.dimensions.empty())
        texte = fmt::format("{}{} : {} {}", rtrim(texte), borne,
                            T_(calcule ? texte_dernier_calcule : texte_dernier_essai), essai.dimensions);
    KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = texte});
    // The whole calculation of that trial stopped: its own lines.
    for (const std::string& ligne : essai.arret) KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = ligne});
    if (!essai.arret.empty() || essai.echec.empty()) return;
    const std::string premier = std::string(rtrim(T_(texte_premier_echec))) + " ";
    if (essai.echec_chiffres.empty() || tient_sur_une_ligne(premier + essai.echec)) {
        KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = premier + essai.echec});
        return;
    }
    KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = premier + essai.echec_combinaison});
    KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = essai.echec_chiffres});
}

using semelle_donnee = optim::footing_data;
semelle_donnee semelle_des_donnees() {
    semelle_donnee d;
    double plot = 0, eh = 0, f = 0, hp = 0, ht = 0;
    KOB_AB_VOILE_KOB_TE(d.H, plot, eh, d.E, f);
    KOB_AB_SEMELLE(d.p0, d.t0, d.hs, hp, ht);
    KOB_AB_BECHE(d.beche, d.hk, d.wk);
    d.t_min = KOB_CAL_TALON_MINIMAL().valeur;
    return d;
}

// Whether the search of MODE (2 TALON, 4 first phase of SEMELLE), keeping
// the toe PATIN, has no footing within Bmax with a heel at least the least
// heel.
bool talon_minimal_hors_bmax(const semelle_donnee& d, int mode, double patin) {
    return (mode == 2 || mode == 4) && bornes_donnees::above_limit(patin + d.E + d.t_min, d.b_max());
}

// The start lengths of a search of MODE (1 to 4): modes 3 and 4 keep the
// length handed in, at least 0.01 m; a key bounds the grown length from below.
void longueurs_de_depart(int mode, double& patin, double& talon) {
    using bornes_donnees::rapport_beche;
    const semelle_donnee d = semelle_des_donnees();
    const double E = d.E, p0 = d.p0, t0 = d.t0, hk = d.hk, wk = d.wk;
    const bool beche = d.beche;
    // The key bound of one length: the footing must stay wider than hk / 0.15.
    const auto borne = [&](double autre) { return hk / rapport_beche - E - autre; };
    // A heel grown by whole steps from DEPART, raised by whole steps so that
    // its first trial is at least the least heel (typed equal, the reading
    // takes it): the steps stay those of a search that starts lower.
    const auto au_talon_minimal = [&](double depart) {
        const double manque =
            d.t_min - bornes_donnees::geometric_slack(d.t_min, depart) - depart - pas_longueur;
        return manque > 0.0 ? depart + std::ceil(manque / pas_longueur) * pas_longueur : depart;
    };
    switch (mode) {
        case 1:
            talon = t0;
            patin = 0.0;
            break;
        case 2:
            patin = p0;
            talon = au_talon_minimal(beche ? std::max(wk, borne(patin)) : 0.0);
            break;
        case 3:
            talon = std::max(talon, longueur_minimale);
            patin = beche && hk >= rapport_beche * (talon + E) ? borne(talon) - pas_longueur : 0.0;
            break;
        default:
            patin = std::max(patin, longueur_minimale);
            talon = au_talon_minimal(beche ? std::max(wk, borne(patin) - pas_longueur) : 0.0);
            break;
    }
}

// A key not below 0.15 x Bmax, with the reader's tolerance: the key must
// stay below 0.15 times the footing width, so no footing within Bmax keeps
// it and no search tries.
bool beche_trop_haute(const semelle_donnee& d) {
    return d.beche && !bornes_donnees::below_limit(d.hk, bornes_donnees::rapport_beche * d.b_max());
}

// Whether the search of MODE (1 PATIN, 2 TALON, 4 first phase of SEMELLE)
// can try a footing: its start is narrower than Bmax = H + hs, and its
// widest footing keeps the key's rules.
bool recherche_possible(int mode) {
    const semelle_donnee d = semelle_des_donnees();
    if (beche_trop_haute(d)) return false;
    const double E = d.E, b_max = d.b_max();
    double patin = 0, talon = 0;
    longueurs_de_depart(mode, patin, talon);
    if (patin + talon + E >= b_max - tolerance_largeur) return false;
    if (talon_minimal_hors_bmax(d, mode, patin)) return false;
    return mode == 1 ? optim::broken_key_rule(b_max - E - talon, talon) == 0
                     : optim::broken_key_rule(patin, b_max - E - patin) == 0;
}

// Whether a T-wall search of MODE from its start lengths PATIN and TALON
// ends before its first trial: no footing within Bmax keeps a key of
// 0.15 x Bmax or more, nor a heel at the least heel past the toe kept, or
// the start is already as wide as Bmax.
bool te_sans_essai(const semelle_donnee& d, int mode, double patin, double talon) {
    return beche_trop_haute(d) || talon_minimal_hors_bmax(d, mode, patin) ||
           patin + talon + d.E >= d.b_max() - tolerance_largeur;
}

// What a T-wall search held while it grew to Bmax, for the line before the
// other searches' findings: after a stop of the first phase of SEMELLE, the
// toe at its minimum; after PATIN, the data's heel; after TALON, the data's
// toe. Empty for any other stop.
std::string ligne_contexte(int code) {
    const bool patin_ou_talon = patin_au_plus_large || talon_au_plus_large;
    if ((!semelle_premiere_phase && !patin_ou_talon) || compteur_essais == 0 ||
        (code != ERR_OPT_LARGEUR_MAX && code != stability::ERR_STABI_PAS_DE_SOLUTION))
        return {};
    const semelle_donnee d = semelle_des_donnees();
    if (patin_au_plus_large)
        return fmt::format("{} {:.2f} m, {} Bmax = H + hs = {:.2f} m", T_(texte_conseil_patin_talon), d.t0,
                           T_(texte_conseil_patin_jusqua), d.b_max());
    if (talon_au_plus_large)
        return fmt::format("{} {:.2f} m, {} Bmax = H + hs = {:.2f} m", T_(texte_conseil_talon_patin), d.p0,
                           T_(texte_conseil_talon), d.b_max());
    return fmt::format("{} {:.2f} m, {} Bmax = H + hs = {:.2f} m", T_(texte_conseil_patin), longueur_minimale,
                       T_(texte_conseil_talon), d.b_max());
}

// Why the search of MODE (1 PATIN, 2 TALON, 4 first phase of SEMELLE) made
// no trial: its start was already as wide as Bmax = H + hs. Either the key's
// height asks a footing wider than hk / 0.15, which no search can build
// within Bmax, or the length the search keeps, the stem and the key's width
// (a heel must pass it) add up to Bmax. Each figure after its element.
std::string raison_sans_essai(int mode) {
    const semelle_donnee d = semelle_des_donnees();
    const double E = d.E, p0 = d.p0, t0 = d.t0, hk = d.hk, wk = d.wk, b_max = d.b_max();
    const bool beche = d.beche;
    // A length as typed, two decimals at least, so that the sums and the
    // quotient below hold for the figures shown; a value of many decimals as
    // the refusals print it.
    const auto tape = [](double x) { return typed_length(x, 9); };
    // A computed width against Bmax, at least at the decimals of its terms.
    const auto au_moins = [](std::pair<std::string, std::string> f, double x, double b, int decimales) {
        if (figure_decimals(f.first) < decimales && std::abs(x) >= 0.1 && std::abs(x) < 1e9)
            f = {fmt::format("{:.{}f}", x, decimales), fmt::format("{:.{}f}", b, decimales)};
        return f;
    };
    const auto contre_bmax = [&](double largeur, std::initializer_list<double> termes) {
        int decimales = 0;
        for (double t : termes) decimales = std::max(decimales, figure_decimals(tape(t)));
        auto [l, b] = au_moins(refusal_figures(largeur, b_max), largeur, b_max, decimales);
        // Short of Bmax within the tolerance: equal, as the search takes it.
        if (largeur < b_max) l = b = decimales > 2 ? fmt::format("{:.{}f}", b_max, decimales) : refusal_figure(b_max);
        return " = " + l + " m >= Bmax = H + hs = " + b + " m";
    };
    if (beche_trop_haute(d)) return beche_contre_bmax(hk, b_max, "KOB/BECHE/HAUTEUR");
    const std::string voile = " + KOB/VOILE/EPAISSEUR/BAS " + tape(E);
    const std::string largeur_beche = beche ? " + KOB/BECHE/LARGEUR " + tape(wk) : std::string();
    const double wk_compte = beche ? wk : 0.0;
    if (mode == 1) return "KOB/SEMELLE/LONGUEUR/TALON " + tape(t0) + voile + contre_bmax(t0 + E, {t0, E});
    // The toe kept, the stem and the key's width leave room, but not for the
    // least heel: its line, then how it is made.
    const double patin_garde = mode == 2 ? p0 : longueur_minimale;
    if (patin_garde + E + wk_compte < b_max - tolerance_largeur && talon_minimal_hors_bmax(d, mode, patin_garde)) {
        const KOB_CAL_TALON_MINIMAL_T minimal = KOB_CAL_TALON_MINIMAL();
        const double largeur = patin_garde + E + d.t_min;
        const int decimales = std::max({figure_decimals(tape(patin_garde)), figure_decimals(tape(E)),
                                        figure_decimals(minimal.figure)});
        const auto [l, b] = au_moins(refusal_figures(largeur, b_max), largeur, b_max, decimales);
        return (mode == 2 ? "KOB/SEMELLE/LONGUEUR/PATIN " + tape(p0) : refusal_figure(longueur_minimale)) + voile +
               " + " + T_("talon minimal") + " " + minimal.figure + " = " + l + " m > Bmax = H + hs = " + b + " m\n" +
               T_("talon minimal") + " " + T_(":") + " " + minimal.calcul;
    }
    if (mode == 2)
        return "KOB/SEMELLE/LONGUEUR/PATIN " + tape(p0) + voile + largeur_beche +
               contre_bmax(p0 + E + wk_compte, {p0, E, wk_compte});
    return refusal_figure(longueur_minimale) + voile + largeur_beche +
           contre_bmax(longueur_minimale + E + wk_compte, {longueur_minimale, E, wk_compte});
}

// The first line of a search's stop without a trial: the code's message,
// then that no trial was made.
void ecrire_message_sans_essai(int code) {
    KOB_00_ERR_ACTUALISER(code);
    KOB_00_ERR_EDIT_SEULEMENT(
        code, {.texte_1 = fmt::format("{} : {}", rtrim(KOB_00_ERR_CH_MESSAGE(code)), T_(texte_aucun_essai))});
}

// The stop of a T-wall search that made no trial: the code's message and why
// (the figures against Bmax). Returns what the search kept, for the line
// before the other searches' findings; empty where the key is the cause.
std::string ecrire_arret_sans_essai_te(int code, int mode) {
    ecrire_message_sans_essai(code);
    const std::string raison = raison_sans_essai(mode);
    for (std::size_t debut = 0; debut <= raison.size();) {
        const std::size_t fin = std::min(raison.find('\n', debut), raison.size());
        KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = raison.substr(debut, fin - debut)});
        debut = fin + 1;
    }
    const semelle_donnee d = semelle_des_donnees();
    if (beche_trop_haute(d)) return {};
    if (mode == 1) return fmt::format("{} {:.2f} m", T_(texte_conseil_patin_talon), d.t0);
    if (mode == 2) return fmt::format("{} {:.2f} m", T_(texte_conseil_talon_patin), d.p0);
    return fmt::format("{} {:.2f} m", T_(texte_conseil_patin), longueur_minimale);
}

// The stop of a gravity search that made no trial: the data's base is
// already wider than the wall height, the largest base.
void ecrire_arret_sans_essai_poids(int code) {
    double H = 0, plot = 0, e0 = 0, B0 = 0, denivele = 0, f0 = 0;
    KOB_AB_VOILE_KOB_POIDS(H, plot, e0, B0, denivele, f0);
    auto [b, h] = refusal_figures(B0, H);
    if (b == h) {
        // A base typed a hair above H: both at the base's own decimals, so
        // that they differ as printed.
        const int decimals = figure_decimals(shortest_fixed(B0));
        b = fmt::format("{:.{}f}", B0, decimals);
        h = fmt::format("{:.{}f}", H, decimals);
    }
    ecrire_message_sans_essai(code);
    KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = "KOB/VOILE/EPAISSEUR/BAS " + b + " m > Bmax = H = " + h + " m"});
}

// The stop line of a search ended at its bound; a code whose line was already
// written (a calculation error) is left alone.
void ecrire_arret(int code) {
    if (code != ERR_OPT_ITERATION_MAX && code != ERR_OPT_LARGEUR_MAX && code != ERR_OPT_BASE_MAX &&
        code != ERR_OPT_FRUIT_MAX) {
        // A calculation stopped at a trial: its own line names no search, so
        // the search and the trial follow it.
        if (code != 0 && compteur_essais > 0 && KOB_00_ERR_LIGNE_ECRITE() && !essai_courant.dimensions.empty())
            KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = fmt::format("{} {} ({}) {} {} : {}", T_("recherche"), recherche,
                                                                    "ACCUEIL/OPTIMISATION", T_(texte_arret_essai),
                                                                    compteur_essais, essai_courant.dimensions)});
        return;
    }
    if (KOB_00_ERR_LIGNE_ECRITE()) return;
    ecrire_arret_dimensions(code);
}

// A trial's dimensions as the user would type them: as a way out names them
// (toe and heel to the millimetre), or as they stand in a search of the data.
// A length the data typed (the toe a heel search keeps, the heel a toe
// search keeps) is run as typed, whatever its decimals.
KOB_CAL_DIMENSIONS finales_tel_que_nommees(const KOB_CAL_DIMENSIONS& essai) {
    const auto tel_que_nomme = [](std::optional<double> x, double facteur) {
        return x && recherche_hors_donnees ? std::optional(std::round(*x * facteur) / facteur) : x;
    };
    const auto longueur = [&](std::optional<double> x, std::optional<double> tapee) {
        return x && tapee && *x == *tapee ? x : tel_que_nomme(x, 1e3);
    };
    return {.PATIN_FINAL = longueur(essai.PATIN_ESSAI, patin_tape),
            .TALON_FINAL = longueur(essai.TALON_ESSAI, talon_tape),
            .FRUIT_FINAL = tel_que_nomme(essai.FRUIT_ESSAI, 1e6),
            .BASE_FINAL = tel_que_nomme(essai.BASE_ESSAI, 1e6),
            .EPAISSEUR_HAUT_FINAL = tel_que_nomme(essai.EPAISSEUR_HAUT_ESSAI, 1e6)};
}

// The figures of CODE, the stop the current trial met, where it kept them.
void noter_chiffres_d_arret(int code) {
    const std::optional<chiffres_arret> c = KOB_00_ERR_CHIFFRES(code);
    if (!c) return;
    essai_courant.chiffres = true;
    essai_courant.chiffre_calcule = c->calcule;
    essai_courant.chiffre_admissible = c->borne;
    essai_courant.arret_chiffre = std::to_string(code) + " " + c->de;
}

// Whether the figures of CODE, the stop of the last calculation, owe
// nothing to the footing (the soil's inertia F past its bound, whatever the
// width).
bool chiffres_sans_semelle(int code) {
    const std::optional<chiffres_arret> c = KOB_00_ERR_CHIFFRES(code);
    return c && c->toute_semelle;
}
// Whether CODE, the stop of the last calculation, is one that no footing
// changes: one the calculation knows so (a slip line of the backfill alone,
// any stop at a T-wall's stem section), or one of such figures.
bool arret_sans_semelle(int code) { return KOB_CAL_ARRET_HORS_SEMELLE(code) || chiffres_sans_semelle(code); }

// The current trial met CODE, a stop no footing changes, on the wall FINALES.
void noter_arret_hors_semelle(int code, const KOB_CAL_DIMENSIONS& finales) {
    essai_courant.arret_hors_semelle = code;
    essai_courant.finales = finales;
}

// The whole calculation of the current trial, on the wall FINALES, stopped
// on CODE with the error lines LIGNES: the trial failed there.
void noter_arret_du_calcul(int code, const std::vector<std::string>& lignes, const KOB_CAL_DIMENSIONS& finales) {
    noter_raison({});
    noter_chiffres_d_arret(code);
    essai_courant.arret = lignes_d_arret(lignes);
    if (!essai_courant.arret.empty()) essai_courant.echec = essai_courant.arret.front();
    if (arret_sans_semelle(code)) noter_arret_hors_semelle(code, finales);
    KOB_00_ERR_RAZ_ERREUR();
}

// The whole calculation the user would run with the trial's dimensions typed
// and no search: every design case, its sections and their slip lines, with
// the stops of the calculation, which a trial does not make. True when it
// goes through with every criterion stable; else the trial's failure is
// noted: the stop's own lines, or the first check that failed. It writes
// nothing. A way out names the figures it prints, so they are the ones run.
bool calcul_complet_tient(int N, const KOB_CAL_DIMENSIONS& essai) {
    const KOB_CAL_DIMENSIONS finales = finales_tel_que_nommees(essai);
    std::vector<std::string> lignes;
    int ierr = 0;
    // Only its stops and criteria are read: no reinforcement designed.
    const bool tient = KOB_CAL_CALCUL_MUET(N, finales, false, lignes, ierr, cas_satisfait, false);
    if (ierr != 0) noter_arret_du_calcul(ierr, lignes, finales);
    return tient;
}

}  // namespace

void KOB_OPT_RESET_ETAT() {
    compteur_essais = 0;
    contexte_conseil.clear();
    recherche_hors_donnees = false;
    confirmer_essais = false;
    essai_courant = {};
    essai_calcule = {};
    semelle_premiere_phase = false;
    patin_au_plus_large = false;
    talon_au_plus_large = false;
    mode_sans_essai = 0;
}

void KOB_OPT_CONFIRMER_ESSAIS(bool confirmer) { confirmer_essais = confirmer; }

bool KOB_OPT_SANS_ESSAI() {
    int code = 0;
    KOB_AB_OPTIMISATION(code);
    if (code == code_mot::PATIN || code == code_mot::TALON || code == code_mot::SEMELLE) {
        // SEMELLE's first search grows the heel behind the smallest toe.
        const int mode = code == code_mot::PATIN ? 1 : code == code_mot::TALON ? 2 : 4;
        double patin = 0, talon = 0;
        longueurs_de_depart(mode, patin, talon);
        return te_sans_essai(semelle_des_donnees(), mode, patin, talon);
    }
    if (code != code_mot::BASE && code != code_mot::FRUIT) return false;
    double H = 0, plot = 0, e0 = 0, B0 = 0, denivele = 0, f0 = 0;
    KOB_AB_VOILE_KOB_POIDS(H, plot, e0, B0, denivele, f0);
    return B0 > H || (code == code_mot::BASE && f0 > fruit_max);
}

namespace optim {

std::vector<std::string> trial_header(int counter) {
    const std::string regle(largeur_regle, '#');
    const std::string titre(rtrim(T_(titre_essai)));
    std::vector<std::string> lignes;
    format_record("(A,I5)", {titre, counter}, lignes);
    return {"", regle, lignes.empty() ? titre : lignes.front(), regle};
}

double kept_value(double x) {
    constexpr double grille = 1e9;
    return std::round(x * grille) / grille;
}

std::string kept_figure(double x) {
    const std::string t = shortest_fixed(x);
    return figure_decimals(t) >= 3 ? t : fmt::format("{:.3f}", x);
}

std::string dimension_line(std::string_view label, double value) {
    std::vector<std::string> lignes;
    const std::string texte(rtrim(T_(label)));
    format_record("(A,1X,F6.2)", {texte, value}, lignes);
    return lignes.empty() ? texte : lignes.front();
}

trial_outcome evaluate_trial(int N, const result_arrays& arrays, double& THETA, double& DELTA,
                             const KOB_CAL_DIMENSIONS& dimensions, bool limite, bool feasible, int& ierr,
                             int* cas_en_tete) {
    ierr = 0;
    if (!feasible) {
        // A wall the data could not describe is never calculated.
        remettre(arrays);
        ecrire_rejet();
        return trial_outcome::rejected;
    }

    essai_courant.calcule = true;
    // A search run on a stop, the data asking none, still makes trials.
    KOB_CAL_DIMENSIONS essai = dimensions;
    essai.RECHERCHE_HORS_DONNEES = recherche_hors_donnees;
    bool ecarte = false;
    bool satisfait[3] = {false, false, false};
    // Each case is calculated from a library set up afresh: their order
    // changes no verdict.
    const int tete = cas_en_tete && *cas_en_tete >= 1 && *cas_en_tete <= N ? *cas_en_tete : 1;
    for (int rang = 0; rang < N; ++rang) {
        // The head, then the others in their order.
        const int n = rang == 0 ? tete : rang < tete ? rang : rang + 1;
        if (cas_en_tete) *cas_en_tete = n;
        const records_cas r = cas_de(arrays, n);
        KOB_CAL_CALCUL(n, r.els, r.elu, r.criteres, r.sections, THETA, DELTA, ierr, essai);
        if (ierr == stability::ERR_STABI_PAS_DE_SOLUTION) {
            if (limite) return trial_outcome::failed;
            ierr = 0;
            ecarte = true;
            noter_raison(T_(texte_sans_reaction));
            KOB_00_ERR_RAZ_ERREUR();
            break;
        }
        if (ierr != 0) {
            // A stop no footing changes: a search run as a way out ends there.
            if (recherche_hors_donnees && arret_sans_semelle(ierr))
                noter_arret_hors_semelle(ierr, finales_tel_que_nommees(dimensions));
            return trial_outcome::failed;
        }
        const int k = (n == 2 || n == 3) ? n : 1;
        satisfait[k - 1] = cas_satisfait(n, r.criteres);
        if (!satisfait[k - 1]) break;
    }
    noter_calcule();
    if (ecarte) return trial_outcome::discarded;

    const bool accepte = N == 1 ? satisfait[0] : (satisfait[0] && satisfait[1] && satisfait[2]);
    if (accepte) {
        if ((!recherche_hors_donnees && !confirmer_essais) || calcul_complet_tient(N, dimensions))
            return trial_outcome::accepted;
        noter_calcule();
        // No footing changes that stop: a search run as a way out ends there.
        if (recherche_hors_donnees && essai_courant.arret_hors_semelle != 0) {
            ierr = essai_courant.arret_hors_semelle;
            return trial_outcome::failed;
        }
    }
    ecrire_rejet();
    return trial_outcome::rejected;
}

std::string judge_case_alone(const result_arrays& arrays, double& THETA, double& DELTA,
                             const KOB_CAL_DIMENSIONS& dimensions, int cas) {
    const dernier_essai courant = essai_courant, calcule = essai_calcule;
    KOB_CAL_DIMENSIONS essai = dimensions;
    essai.RECHERCHE_HORS_DONNEES = recherche_hors_donnees;
    const records_cas r = cas_de(arrays, cas);
    int ierr = 0;
    KOB_CAL_CALCUL(cas, r.els, r.elu, r.criteres, r.sections, THETA, DELTA, ierr, essai);
    std::string echec;
    if (ierr != 0) {
        // Its stop, by its code: the trial already failed, the scan goes on.
        echec = std::to_string(ierr);
        oublier_l_arret_de_l_essai();
    } else if (!cas_satisfait(cas, r.criteres)) {
        echec = essai_courant.echec_combinaison.empty() ? essai_courant.echec : essai_courant.echec_combinaison;
    }
    essai_courant = courant;
    essai_calcule = calcule;
    return echec;
}

int broken_key_rule(double patin, double talon) {
    using bornes_donnees::rapport_beche;
    bool beche = false;
    double hk = 0, wk = 0;
    KOB_AB_BECHE(beche, hk, wk);
    if (!beche) return 0;
    double h = 0, plot = 0, eh = 0, e = 0, f = 0;
    KOB_AB_VOILE_KOB_TE(h, plot, eh, e, f);
    if (hk >= rapport_beche * (patin + e + talon) - tolerance_largeur) return 1005280;
    if (wk >= talon - tolerance_largeur) return 1005300;
    return 0;
}

int broken_gravity_rule(double fruit, double base) {
    using namespace bornes_donnees;
    double h = 0, plot = 0, e = 0, b = 0, denivele = 0, f = 0;
    KOB_AB_VOILE_KOB_POIDS(h, plot, e, b, denivele, f);
    if (denivele < -rapport_03 * base) return 1005350;
    if (denivele > rapport_03 * base) return 1005360;
    if (fruit < fruit_minimal) return 1005120;
    if (fruit > fruit_maximal) return 1005130;
    bool point = false;
    double hauteur = 0, abscisse = 0;
    KOB_AB_POINT_INTERMEDIAIRE(point, hauteur, abscisse);
    if (point) {
        if (abscisse < rapport_01 * base) return 1005390;
        if (abscisse > rapport_09 * base) return 1005400;
        // A narrower base steepens the rear segment of the underside.
        if (abscisse > 0.0 && base - abscisse > 0.0 &&
            denivele / (base - abscisse) < -hauteur / abscisse - pente_tolerance)
            return 1005430;
    }
    return 0;
}

}  // namespace optim

void KOB_OPT_CALCUL_BASE_FRUIT(int N, int mode, std::span<KOB_00_TYPE_RESU_EFFORT> TAB_RESULTATS_EFFORTS_ELS,
                               std::span<KOB_00_TYPE_RESU_EFFORT> TAB_RESULTATS_EFFORTS_ELU,
                               std::span<KOB_00_TYPE_RESU_CRITERE> TAB_RESULTATS_CRITERES,
                               std::span<KOB_00_TYPE_RESU_SECTION> TAB_RESULTATS_SECTIONS, double& THETA,
                               double& DELTA, double& fruit, double& base, double& epaisseur_haut, int& ierr) {
    const optim::result_arrays tableaux{TAB_RESULTATS_EFFORTS_ELS, TAB_RESULTATS_EFFORTS_ELU, TAB_RESULTATS_CRITERES,
                                        TAB_RESULTATS_SECTIONS};
    remettre(tableaux);
    ierr = verifier_arguments(N, tableaux);
    if (ierr == 0 && mode != 1 && mode != 2) ierr = ERR_OPT_PROGRAMMATION;
    if (ierr != 0) return;

    double H = 0, plot = 0, e0 = 0, B0 = 0, denivele = 0, f0 = 0;
    KOB_AB_VOILE_KOB_POIDS(H, plot, e0, B0, denivele, f0);
    fruit = mode == 2 ? f0 : 0.0;
    base = B0;
    epaisseur_haut = e0;

    // The bounds are tested before each step: the last trial may be a base
    // up to one step wider than H, or a batter of 100.5 %, and the stop line
    // tells that trial as made.
    int m = 0;
    bool accepte = false;
    while (!accepte && m < essais_max && base <= H && fruit <= fruit_max) {
        ++m;
        ++compteur_essais;
        // Repeated additions, as the steps are counted: the last base may
        // land a rounding error away from a multiple of the step.
        if (mode == 1) {
            fruit += pas_fruit;
        } else {
            base += pas_base;
        }
        epaisseur_haut = e0 + (base - B0);

        ecrire(optim::trial_header(compteur_essais));
        console::write_line("");
        console::write_line(optim::dimension_line(texte_fruit, fruit));
        console::write_line(optim::dimension_line(texte_base, base));

        const KOB_CAL_DIMENSIONS essai{.FRUIT_ESSAI = fruit, .BASE_ESSAI = base, .EPAISSEUR_HAUT_ESSAI = epaisseur_haut};
        noter_dimensions_poids(fruit, base, epaisseur_haut, mode == 2);
        const int regle = optim::broken_gravity_rule(fruit, base);
        if (regle != 0) noter_raison(std::string(rtrim(KOB_00_ERR_CH_MESSAGE(regle))));
        const bool realisable = regle == 0;
        // The bound that makes a trial without soil-reaction solution fatal
        // is the batter's in both modes.
        const bool limite = fruit >= fruit_max;
        switch (optim::evaluate_trial(N, tableaux, THETA, DELTA, essai, limite, realisable, ierr)) {
            case optim::trial_outcome::failed: return;
            case optim::trial_outcome::accepted: accepte = true; break;
            case optim::trial_outcome::rejected:
            case optim::trial_outcome::discarded: break;
        }
    }
    if (accepte) return;
    if (m == essais_max) {
        ierr = ERR_OPT_ITERATION_MAX;
    } else if (base > H) {
        ierr = ERR_OPT_BASE_MAX;
    } else if (fruit >= fruit_max) {
        ierr = ERR_OPT_FRUIT_MAX;
    }
}

void KOB_OPT_CALCUL_KOB_POIDS(int N, std::span<KOB_00_TYPE_RESU_EFFORT> TAB_RESULTATS_EFFORTS_ELS,
                              std::span<KOB_00_TYPE_RESU_EFFORT> TAB_RESULTATS_EFFORTS_ELU,
                              std::span<KOB_00_TYPE_RESU_CRITERE> TAB_RESULTATS_CRITERES,
                              std::span<KOB_00_TYPE_RESU_SECTION> TAB_RESULTATS_SECTIONS, double& THETA,
                              double& DELTA, double& fruit, double& base, double& epaisseur_haut, int& ierr) {
    const int code = commencer(optim::result_arrays{TAB_RESULTATS_EFFORTS_ELS, TAB_RESULTATS_EFFORTS_ELU,
                                                    TAB_RESULTATS_CRITERES, TAB_RESULTATS_SECTIONS},
                               ierr);
    int mode = 0;
    if (code == code_mot::FRUIT) mode = 1;
    if (code == code_mot::BASE) mode = 2;
    if (mode == 0) return;
    KOB_OPT_CALCUL_BASE_FRUIT(N, mode, TAB_RESULTATS_EFFORTS_ELS, TAB_RESULTATS_EFFORTS_ELU, TAB_RESULTATS_CRITERES,
                              TAB_RESULTATS_SECTIONS, THETA, DELTA, fruit, base, epaisseur_haut, ierr);
    if (ierr == 0) {
        // The dimension the search grew kept on its steps, the typed ones as
        // typed.
        if (mode == 1) {
            fruit = optim::kept_value(fruit);
        } else {
            base = optim::kept_value(base);
            epaisseur_haut = optim::kept_value(epaisseur_haut);
        }
        annoncer_solution(fmt::format("{} {} %, {} {}, {} {} m", T_("fruit"), optim::kept_figure(fruit), T_("base"),
                                      optim::kept_figure(base), T_("haut du voile"),
                                      optim::kept_figure(epaisseur_haut)));
        return;
    }
    if (ierr == stability::ERR_STABI_PAS_DE_SOLUTION && !KOB_00_ERR_LIGNE_ECRITE()) {
        // Only the largest batter makes this fatal: no batter holds the resultant.
        noter_raison(T_(texte_fruit_limite));
        ecrire_arret_dimensions(ierr);
        return;
    }
    if (ierr == ERR_OPT_BASE_MAX && !KOB_00_ERR_LIGNE_ECRITE()) {
        if (compteur_essais == 0) {
            ecrire_arret_sans_essai_poids(ierr);
            return;
        }
        double H = 0, plot = 0, e0 = 0, B0 = 0, denivele = 0, f0 = 0;
        KOB_AB_VOILE_KOB_POIDS(H, plot, e0, B0, denivele, f0);
        ecrire_arret_dimensions(ierr, fmt::format(" (H = {:.2f} m)", H));
        return;
    }
    ecrire_arret(ierr);
}

void KOB_OPT_CALCUL_PATIN_TALON(int N, int mode, std::span<KOB_00_TYPE_RESU_EFFORT> TAB_RESULTATS_EFFORTS_ELS,
                                std::span<KOB_00_TYPE_RESU_EFFORT> TAB_RESULTATS_EFFORTS_ELU,
                                std::span<KOB_00_TYPE_RESU_CRITERE> TAB_RESULTATS_CRITERES,
                                std::span<KOB_00_TYPE_RESU_SECTION> TAB_RESULTATS_SECTIONS, double& THETA,
                                double& DELTA, double& patin, double& talon, double& largeur, int& ierr) {
    const optim::result_arrays tableaux{TAB_RESULTATS_EFFORTS_ELS, TAB_RESULTATS_EFFORTS_ELU, TAB_RESULTATS_CRITERES,
                                        TAB_RESULTATS_SECTIONS};
    remettre(tableaux);
    ierr = verifier_arguments(N, tableaux);
    if (ierr == 0 && (mode < 1 || mode > 4)) ierr = ERR_OPT_PROGRAMMATION;
    if (ierr != 0) return;

    double H = 0, plot = 0, eh = 0, E = 0, f = 0;
    KOB_AB_VOILE_KOB_TE(H, plot, eh, E, f);
    double p0 = 0, t0 = 0, hs = 0, hp = 0, ht = 0;
    KOB_AB_SEMELLE(p0, t0, hs, hp, ht);
    const double b_max = H + hs;

    longueurs_de_depart(mode, patin, talon);
    largeur = patin + talon + E;

    // The widest trial is Bmax itself: a step that would pass it is cut
    // there, so that no trial is wider than the bound the stop line names.
    const bool pousse_patin = mode == 1 || mode == 3;
    const bool exclu = te_sans_essai(semelle_des_donnees(), mode, patin, talon);
    int m = 0;
    bool accepte = false;
    while (!exclu && !accepte && m < essais_max && largeur < b_max - tolerance_largeur) {
        ++m;
        ++compteur_essais;
        double& longueur = pousse_patin ? patin : talon;
        longueur += pas_longueur;
        if (patin + talon + E > b_max) longueur = b_max - E - (pousse_patin ? talon : patin);
        largeur = patin + talon + E;

        ecrire(optim::trial_header(compteur_essais));
        for (const auto& [texte, valeur] : {std::pair{texte_patin, patin}, std::pair{texte_talon, talon},
                                            std::pair{texte_semelle, largeur}}) {
            console::write_line("");
            console::write_line(optim::dimension_line(texte, valeur));
        }

        const KOB_CAL_DIMENSIONS essai{.PATIN_ESSAI = patin, .TALON_ESSAI = talon, .LARGEUR_SEMELLE_ESSAI = largeur};
        noter_dimensions_te(patin, talon, largeur);
        const int regle = optim::broken_key_rule(patin, talon);
        if (regle != 0) noter_raison(std::string(rtrim(KOB_00_ERR_CH_MESSAGE(regle))));
        const bool realisable = regle == 0;
        const bool limite = largeur >= b_max - tolerance_largeur;
        switch (optim::evaluate_trial(N, tableaux, THETA, DELTA, essai, limite, realisable, ierr)) {
            case optim::trial_outcome::failed: return;
            case optim::trial_outcome::accepted: accepte = true; break;
            case optim::trial_outcome::rejected:
            case optim::trial_outcome::discarded: break;
        }
    }
    if (!accepte) ierr = m == essais_max ? ERR_OPT_ITERATION_MAX : ERR_OPT_LARGEUR_MAX;
}

namespace {

// One footing search of CODE (PATIN, TALON or SEMELLE) from the data, the
// module's state as the caller left it.
void rechercher_semelle(int code, int N, const optim::result_arrays& a, double& THETA, double& DELTA,
                        double& patin, double& talon, double& largeur, int& ierr) {
    ierr = 0;
    const auto rechercher = [&](int mode) {
        KOB_OPT_CALCUL_PATIN_TALON(N, mode, a.efforts_els, a.efforts_elu, a.criteres, a.sections, THETA, DELTA,
                                   patin, talon, largeur, ierr);
    };
    // A search stopped at its start, already as wide as Bmax.
    const auto sans_essai = [&](int mode) {
        if (ierr == ERR_OPT_LARGEUR_MAX && compteur_essais == 0) mode_sans_essai = mode;
    };
    if (code == code_mot::PATIN) {
        rechercher(1);
        patin_au_plus_large = ierr != 0;
        sans_essai(1);
        return;
    }
    if (code == code_mot::TALON) {
        rechercher(2);
        talon_au_plus_large = ierr != 0;
        sans_essai(2);
        return;
    }
    if (code != code_mot::SEMELLE) return;

    // First phase: the heel grown behind the smallest toe.
    patin = 0.0;
    rechercher(4);
    if (ierr != 0) {
        semelle_premiere_phase = true;
        sans_essai(4);
        return;
    }

    struct semelle {
        double largeur, patin, talon;
        std::vector<KOB_00_TYPE_RESU_EFFORT> els, elu;
        std::vector<KOB_00_TYPE_RESU_CRITERE> criteres;
    };
    const auto n = static_cast<std::size_t>(N);
    const auto retenir = [&] {
        return semelle{largeur,
                       patin,
                       talon,
                       {a.efforts_els.begin(), a.efforts_els.begin() + n},
                       {a.efforts_elu.begin(), a.efforts_elu.begin() + n},
                       {a.criteres.begin(), a.criteres.begin() + n}};
    };
    semelle meilleure = retenir();

    // Narrowing phase: heel traded for toe while the footing gets narrower.
    double precedente = largeur;
    patin = 0.0;
    talon -= pas_longueur;
    const double talon_minimal = semelle_des_donnees().t_min;
    for (int k = 1;; ++k) {
        // No heel under the least heel is tried.
        if (bornes_donnees::below_limit(talon, talon_minimal)) break;
        rechercher(3);
        if (ierr == ERR_OPT_ITERATION_MAX || ierr == ERR_OPT_LARGEUR_MAX ||
            ierr == stability::ERR_STABI_PAS_DE_SOLUTION) {
            // No footing with this heel: the best one found stands.
            ierr = 0;
            KOB_00_ERR_RAZ_ERREUR();
            break;
        }
        if (ierr != 0) return;
        if (largeur < precedente - tolerance_largeur) meilleure = retenir();
        if (largeur > precedente + tolerance_largeur) break;
        // Every later search would repeat the one made with the smallest heel.
        if (talon <= longueur_minimale + tolerance_largeur) break;
        if (k == recherches_max) {
            ierr = ERR_OPT_ITERATION_MAX;
            return;
        }
        precedente = largeur;
        talon -= pas_longueur;
    }

    largeur = meilleure.largeur;
    patin = meilleure.patin;
    talon = meilleure.talon;
    std::copy(meilleure.els.begin(), meilleure.els.end(), a.efforts_els.begin());
    std::copy(meilleure.elu.begin(), meilleure.elu.end(), a.efforts_elu.begin());
    std::copy(meilleure.criteres.begin(), meilleure.criteres.end(), a.criteres.begin());
}

// The module's state of one search: a search run as a way out of another's
// stop leaves that one's counter, last trials and stop flags as they were.
// The result arrays of a search run on its own, over N design cases.
struct tableaux_propres {
    explicit tableaux_propres(int N)
        : els(static_cast<std::size_t>(N)), elu(els.size()), criteres(els.size()), sections(els.size()) {}
    optim::result_arrays vues() { return {els, elu, criteres, sections}; }
    std::vector<KOB_00_TYPE_RESU_EFFORT> els, elu;
    std::vector<KOB_00_TYPE_RESU_CRITERE> criteres;
    std::vector<KOB_00_TYPE_RESU_SECTION> sections;
};

struct etat_module {
    int compteur = compteur_essais;
    dernier_essai courant = essai_courant, calcule = essai_calcule;
    bool premiere_phase = semelle_premiere_phase, patin_large = patin_au_plus_large,
         talon_large = talon_au_plus_large;
    int sans_essai = mode_sans_essai;
    std::string_view nom = recherche;
    void remettre() const {
        compteur_essais = compteur;
        essai_courant = courant;
        essai_calcule = calcule;
        semelle_premiere_phase = premiere_phase;
        patin_au_plus_large = patin_large;
        talon_au_plus_large = talon_large;
        mode_sans_essai = sans_essai;
        recherche = nom;
    }
};

using issue_recherche = optim::search_outcome;

// Whether CODE ends a search at its bound (or its trial count), as opposed
// to a stop of the calculation at a trial.
bool code_de_borne(int code) {
    return code == ERR_OPT_ITERATION_MAX || code == ERR_OPT_LARGEUR_MAX || code == ERR_OPT_BASE_MAX ||
           code == ERR_OPT_FRUIT_MAX || code == stability::ERR_STABI_PAS_DE_SOLUTION;
}

// Why a search run as a way out found nothing: its last calculated trial
// and the check that failed there, or the calculation's own message.
void noter_echec_issue(int code, issue_recherche& issue, std::vector<std::string> lignes_arret) {
    if (code == stability::ERR_STABI_PAS_DE_SOLUTION) noter_raison(T_(texte_largeur_limite));
    if (!code_de_borne(code) && !essai_courant.position.empty()) {
        // Stopped at its current trial, before its bound.
        issue.arret_position = essai_courant.position;
        issue.hors_semelle = essai_courant.arret_hors_semelle != 0;
        if (issue.hors_semelle) issue.finales_arret = essai_courant.finales;
        issue.echec_avant_arret = essai_courant.echec_avant_arret;
        // A stop no footing changes ended it: the whole calculation's lines,
        // or the trial's own where the trial met it.
        issue.arret = issue.hors_semelle && !essai_courant.arret.empty() ? essai_courant.arret : std::move(lignes_arret);
        return;
    }
    const bool calcule = !essai_courant.calcule && essai_calcule.calcule;
    const dernier_essai& essai = calcule ? essai_calcule : essai_courant;
    if (!essai.dimensions.empty())
        issue.echec_essai = T_(calcule ? texte_dernier_calcule : texte_dernier_essai) + " " + essai.dimensions;
    if (!code_de_borne(code)) {
        issue.echec = std::string(rtrim(KOB_00_ERR_CH_MESSAGE(code)));
        return;
    }
    if (!essai.arret.empty()) {
        // The whole calculation of its last trial stopped.
        issue.arret = essai.arret;
        issue.echec = essai.arret.front();
        return;
    }
    if (essai.dimensions.empty()) {
        issue.echec = T_(texte_aucun_essai);
        return;
    }
    issue.echec = essai.echec_chiffres.empty() ? essai.echec : essai.echec_chiffres;
}

// Runs SEARCH on the same data with arrays, trial counter and error state of
// its own; the run's recorded error and the module's state are put back.
template <class Search>
issue_recherche en_issue(std::string_view nom, int N, Search search) {
    const etat_module avant;
    int code_arret = 0;
    KOB_00_ERR_VALEUR(&code_arret);
    // The data readers read nothing while an error is recorded.
    KOB_00_ERR_RAZ_ERREUR();
    compteur_essais = 0;
    essai_courant = {};
    essai_calcule = {};
    semelle_premiere_phase = patin_au_plus_large = talon_au_plus_large = false;
    mode_sans_essai = 0;
    recherche = nom;
    recherche_hors_donnees = true;
    patin_tape.reset();
    talon_tape.reset();
    int type_mur = 0;
    KOB_AB_PROGRAMME_SEUL(type_mur);
    if (type_mur == code_mot::KOB_TE) {
        const semelle_donnee d = semelle_des_donnees();
        patin_tape = d.p0;
        talon_tape = d.t0;
    }
    tableaux_propres t(N);
    issue_recherche issue;
    issue.nom = nom;
    int ierr = 0;
    {
        // A trial's stop is told by the way out's own lines; the data asked
        // for no such search, so its trials leave no trace on the console.
        const lignes_retenues retenues;
        const console_muette muette;
        search(t.vues(), issue, ierr);
        recherche_hors_donnees = false;
        issue.trouve = ierr == 0;
        if (!issue.trouve)
            noter_echec_issue(ierr, issue, code_de_borne(ierr) ? std::vector<std::string>{} : retenues.arret(ierr));
    }
    KOB_00_ERR_RAZ_ERREUR();
    if (code_arret != 0) KOB_00_ERR_ACTUALISER(code_arret);
    avant.remettre();
    return issue;
}

}  // namespace

void KOB_OPT_CALCUL_KOB_TE(int N, std::span<KOB_00_TYPE_RESU_EFFORT> TAB_RESULTATS_EFFORTS_ELS,
                           std::span<KOB_00_TYPE_RESU_EFFORT> TAB_RESULTATS_EFFORTS_ELU,
                           std::span<KOB_00_TYPE_RESU_CRITERE> TAB_RESULTATS_CRITERES,
                           std::span<KOB_00_TYPE_RESU_SECTION> TAB_RESULTATS_SECTIONS, double& THETA, double& DELTA,
                           double& patin, double& talon, double& largeur, int& ierr) {
    const optim::result_arrays tableaux{TAB_RESULTATS_EFFORTS_ELS, TAB_RESULTATS_EFFORTS_ELU, TAB_RESULTATS_CRITERES,
                                        TAB_RESULTATS_SECTIONS};
    const int code = commencer(tableaux, ierr);
    contexte_conseil.clear();
    rechercher_semelle(code, N, tableaux, THETA, DELTA, patin, talon, largeur, ierr);
    if (ierr == 0 && compteur_essais > 0) {
        // The length the search grew kept on its steps, the typed one as
        // typed; the width as the calculation makes it from them.
        if (code != code_mot::TALON) patin = optim::kept_value(patin);
        if (code != code_mot::PATIN) talon = optim::kept_value(talon);
        largeur = optim::kept_value(patin + talon + semelle_des_donnees().E);
        annoncer_solution(fmt::format("{} {}, {} {}, {} {} m", T_("patin"), optim::kept_figure(patin), T_("talon"),
                                      optim::kept_figure(talon), T_("semelle"), optim::kept_figure(largeur)));
        return;
    }
    if (ierr == stability::ERR_STABI_PAS_DE_SOLUTION && !KOB_00_ERR_LIGNE_ECRITE()) {
        // Only the widest footing makes this fatal: no width holds the resultant.
        noter_raison(T_(texte_largeur_limite));
        ecrire_arret_dimensions(ierr);
        contexte_conseil = ligne_contexte(ierr);
        return;
    }
    const bool ecrite = KOB_00_ERR_LIGNE_ECRITE();
    if (ierr == ERR_OPT_LARGEUR_MAX && mode_sans_essai != 0 && !ecrite) {
        contexte_conseil = ecrire_arret_sans_essai_te(ierr, mode_sans_essai);
        return;
    }
    ecrire_arret(ierr);
    if (!ecrite) contexte_conseil = ligne_contexte(ierr);
}

namespace optim {

footing_data data_footing() { return semelle_des_donnees(); }

bool key_too_high(const footing_data& d) { return beche_trop_haute(d); }

double first_phase_start_heel() {
    double patin = 0.0, talon = 0.0;
    longueurs_de_depart(4, patin, talon);
    return talon;
}

bool search_can_try(int mode) { return recherche_possible(mode); }

bool fits_one_error_line(const std::string& text) { return tient_sur_une_ligne(text); }

search_outcome run_alone(std::string_view name, int N, const search_body& search) {
    return en_issue(name, N, search);
}

void search_footing(int code, int N, const result_arrays& arrays, double& THETA, double& DELTA, double& patin,
                    double& talon, double& largeur, int& ierr) {
    rechercher_semelle(code, N, arrays, THETA, DELTA, patin, talon, largeur, ierr);
}

void begin_te_trial(double patin, double talon, double largeur) {
    ++compteur_essais;
    noter_dimensions_te(patin, talon, largeur);
    lignes_avant_essai = lignes_retenues::actives() != nullptr ? lignes_retenues::actives()->nombre() : 0;
}

void pass_trial_stop(int code) {
    noter_raison(std::string(rtrim(KOB_00_ERR_CH_MESSAGE(code))));
    noter_chiffres_d_arret(code);
    oublier_l_arret_de_l_essai();
}

void note_trial_failure(std::string reason) { noter_raison(std::move(reason)); }

trial_record current_trial() { return essai_courant; }

int stop_no_footing_changes(int N, const KOB_CAL_DIMENSIONS& dimensions, bool* backfill_line) {
    if (backfill_line) *backfill_line = false;
    const KOB_CAL_DIMENSIONS finales = finales_tel_que_nommees(dimensions);
    std::vector<std::string> lignes;
    int ierr = 0;
    // Every case, past those whose checks fail: only its stop is read.
    KOB_CAL_CALCUL_MUET(N, finales, false, lignes, ierr, {}, false);
    if (ierr == 0) return 0;
    // Only a stop at a stem section, above the footing, or one whose figures
    // owe nothing to the footing: a backfill's line met behind the heel may
    // yet depend on where the heel ends.
    if (!KOB_CAL_ARRET_AU_VOILE(ierr) && !chiffres_sans_semelle(ierr)) {
        if (backfill_line) *backfill_line = KOB_CAL_ARRET_HORS_SEMELLE(ierr);
        KOB_00_ERR_RAZ_ERREUR();
        return 0;
    }
    // The trial failed its checks first: that check is told before the stop.
    const std::string echec = essai_courant.echec_chiffres.empty() ? essai_courant.echec : essai_courant.echec_chiffres;
    noter_arret_du_calcul(ierr, lignes, finales);
    essai_courant.echec_avant_arret = echec;
    return ierr;
}

void tell_by_trial(const trial_record& trial) {
    essai_courant = trial;
    essai_calcule = {};
}

int run_data_search(int N, bool confirm, KOB_CAL_DIMENSIONS& kept, std::vector<std::string>& lines) {
    const etat_module avant;
    const std::string contexte = contexte_conseil;
    const bool confirmer = confirmer_essais;
    const std::size_t avant_essai = lignes_avant_essai;
    int code_arret = 0;
    KOB_00_ERR_VALEUR(&code_arret);
    KOB_00_ERR_RAZ_ERREUR();
    recherche_hors_donnees = false;
    confirmer_essais = confirm;
    tableaux_propres t(N);
    double theta = 0, delta = 0, a = 0, b = 0, c = 0;
    int ierr = 0;
    {
        const lignes_retenues retenues;
        const console_muette muette;
        int code = 0;
        KOB_AB_OPTIMISATION(code);
        const bool te = code == code_mot::SEMELLE || code == code_mot::PATIN || code == code_mot::TALON;
        if (te)
            KOB_OPT_CALCUL_KOB_TE(N, t.els, t.elu, t.criteres, t.sections, theta, delta, a, b, c, ierr);
        else
            KOB_OPT_CALCUL_KOB_POIDS(N, t.els, t.elu, t.criteres, t.sections, theta, delta, a, b, c, ierr);
        // Its trial's stop told as the user's run tells it.
        if (ierr != 0) optim::write_stop_at_trial(ierr);
        // As the search keeps them, which the user's run calculates.
        if (ierr == 0 && te) kept = {.PATIN_FINAL = a, .TALON_FINAL = b};
        if (ierr == 0 && !te) kept = {.FRUIT_FINAL = a, .BASE_FINAL = b, .EPAISSEUR_HAUT_FINAL = c};
        lines = ierr == 0 ? std::vector<std::string>{} : retenues.arret(ierr);
    }
    KOB_00_ERR_RAZ_ERREUR();
    if (code_arret != 0) KOB_00_ERR_ACTUALISER(code_arret);
    avant.remettre();
    contexte_conseil = contexte;
    confirmer_essais = confirmer;
    lignes_avant_essai = avant_essai;
    return ierr;
}

void write_stop_at_trial(int code) {
    if (code == 0 || KOB_00_ERR_LIGNE_ECRITE()) return;
    // Only a stop of a trial's calculation, met by the data's search at a
    // wall other than the one typed.
    if (recherche.empty() || code_de_borne(code) || compteur_essais == 0 || essai_courant.dimensions.empty() ||
        essai_courant.tel_que_tape) {
        KOB_00_ERR_EDIT_SEULEMENT(code);
        return;
    }
    const std::string tete =
        fmt::format("{} {} {}", recherche, T_(latin1<"s'arrête à">), essai_courant.dimensions);
    std::vector<std::string> lignes;
    std::vector<std::string>* avant = KOB_00_ERR_RETENIR(&lignes);
    KOB_00_ERR_EDIT_SEULEMENT(code);
    KOB_00_ERR_RETENIR(avant);
    std::vector<std::string> textes;
    for (const std::string& ligne : lignes) textes.push_back(error_line_without_head(ligne));
    // The trial, then the stop's first line; where the two do not fit one
    // line that the text error file leaves whole, the title alone, its case
    // on the next line.
    const std::string titre(rtrim(KOB_00_ERR_CH_MESSAGE(code)));
    if (textes.empty()) textes.push_back(titre);
    if (!tient_sur_une_ligne(tete + " : " + textes.front()) && textes.front().starts_with(titre + " : ")) {
        textes.front().erase(0, titre.size() + 3);
        textes.insert(textes.begin(), titre);
    }
    textes.front() = tete + " : " + textes.front();
    for (const std::string& texte : textes) KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = texte});
}

std::string footing_stop_context() { return contexte_conseil; }

std::string_view data_search_name() { return recherche; }

}  // namespace optim

}  // namespace kob
