// The reinforcement stage of the T-wall: for each section, the steel of the
// serviceability then the ultimate combinations, raised to the minimums of
// Eurocode 2, then checked under every combination.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "console.h"
#include "keyword_codes.h"
#include "kob_00_ec2_utilitaires.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "kob_cal_ferraillage.h"
#include "kob_cal_ferraillage_interne.h"
#include "matrix_view.h"
#include "sc2_sections.h"
#include "text.h"

namespace kob {
namespace {

using namespace kob::literals;

bool sections_ferraillables = true;

constexpr int code_sections_differentes = 1017040;
// Under this state number the design saves and recalls the section's own
// configuration: every case is computed in the configuration of the call.
constexpr int etat_configuration_courante = -33554424;

// The section's messages, each once, in the order they arise; the last one
// is also the comment shown on the console.
std::vector<std::string> messages_section;
std::string commentaire;

std::string ligne_tirets() { return std::string(76, '-'); }

constexpr auto echec = echec_ferraillage;

void ecrire(std::string_view texte) { console::write_line(texte); }

struct donnees_stage {
    double fck = 0.0, poids = 0.0;
    double fyk = 0.0, phi = 0.0, c = 0.0, sigma_fat = 0.0, w = 0.0;
    double q = 0.0;
    bool aciers_comprimes = false, flexion_composee = false, fatigue_forfaitaire = true;
    bool tonnes = false;
};

donnees_stage lire_donnees() {
    donnees_stage d;
    KOB_AB_BETON(d.fck, d.poids);
    KOB_AB_ACIER_PASSIF(d.fyk, d.phi, d.c, d.sigma_fat, d.w);
    int points = 0;
    double largeur = 0.0, abscisse = 0.0, eau = 0.0;
    KOB_AB_PARAMETRE_AVANCE_CALCUL(points, largeur, abscisse, eau, d.q, d.aciers_comprimes, d.flexion_composee,
                                   d.fatigue_forfaitaire);
    int systeme = 0;
    KOB_AB_SYSTEME_UNITE(systeme);
    d.tonnes = systeme == code_mot::METRE_T;
    return d;
}

std::string titre_section(int rang) {
    switch (rang) {
        case 1: return T_(latin1<"Section à la base du voile :">);
        case 2: return T_(latin1<"Section à la base du patin :">);
        case 3: return T_(latin1<"Section à la base du talon :">);
        default: {
            char numero[16];
            std::snprintf(numero, sizeof numero, " %2d :", rang);
            return T_("Section ") + numero;
        }
    }
}

// The load cases of a section: the serviceability combinations, then the
// ultimate ones.
struct cas_de_charge {
    std::vector<int> etat_lim, etat;
    std::vector<double> efforts;  // 3 per case, case after case: the design's
    std::vector<double> deform;
    // The forces the check takes: the design N whatever the option, since
    // a dropped compression still loads the concrete.
    std::vector<double> efforts_reels;
};

void LOC_TAB_SOLLICITATION(int rang, record_matrix_view<KOB_00_TYPE_SECTION> els,
                           record_matrix_view<KOB_00_TYPE_SECTION> elu, bool flexion_composee, bool tonnes,
                           cas_de_charge& cas, int& ierr) {
    ierr = 0;
    if (els.columns() != elu.columns()) {
        ierr = code_sections_differentes;
        KOB_00_ERR_ACTUALISER(ierr);
        SC2_QUITTER();
        return;
    }
    const std::size_t n_els = els.rows(), nc = els.rows() + elu.rows();
    const double facteur = tonnes ? 1.0 : 0.001;  // kN to MN
    const std::size_t col = static_cast<std::size_t>(rang - 1);
    for (std::size_t j = 0; j < nc; ++j) {
        const KOB_00_TYPE_SECTION& r = j < n_els ? els(j, col) : elu(j - n_els, col);
        cas.etat_lim[j] = r.TYPE;
        cas.etat[j] = etat_configuration_courante;
        cas.efforts[3 * j] = effort_n_dimensionnement(r.EFFORT_CALCUL_N, flexion_composee) * facteur;
        cas.efforts[3 * j + 1] = r.EFFORT_CALCUL_M * facteur;
        cas.efforts[3 * j + 2] = 0.0;
        cas.efforts_reels[3 * j] = r.EFFORT_CALCUL_N * facteur;
        cas.efforts_reels[3 * j + 1] = cas.efforts[3 * j + 1];
        cas.efforts_reels[3 * j + 2] = 0.0;
    }
}

// What one design run of the library gave.
enum class design_outcome { designed, failed, not_reinforceable };

// One design run on the cases [premier, premier + nombre): the coefficients
// of the two steel lines, also when the optimisation failed (they are then
// the fallback's and carry no guarantee).
design_outcome LOC_DIMENSIONNER(int rang, const cas_de_charge& cas, std::size_t premier, std::size_t nombre,
                                double& c10, double& c20, int& ierr) {
    ierr = 0;
    c10 = c20 = 0.0;
    const std::span<const int> lim(cas.etat_lim.data() + premier, nombre);
    const std::span<const int> etat(cas.etat.data() + premier, nombre);
    const std::span<const double> efforts(cas.efforts.data() + 3 * premier, 3 * nombre);
    SC2_STATUT statut;
    SC2_DIMENSIONNER(rang, lim, etat, matrix_view<const double>(efforts, 3, static_cast<int>(nombre)), statut);
    const std::string nom = SC2_ERR_NOM_ERREUR(statut.code);
    if (nom == "ERR_DIM_ACIERS") {
        SC2_ERR_EFFACER();
        return design_outcome::not_reinforceable;
    }
    const bool failed = nom == "ERR_ECHEC_OPTIM";
    if (statut.code != 0 && !failed) {
        echec(statut, ierr);
        return design_outcome::failed;
    }
    SC2_ERR_EFFACER();
    SC2_LIRE_C_REMPLISSAGE(rang, zone_acier_10, c10, statut);
    if (echec(statut, ierr)) return design_outcome::failed;
    SC2_LIRE_C_REMPLISSAGE(rang, zone_acier_20, c20, statut);
    echec(statut, ierr);
    return failed ? design_outcome::failed : design_outcome::designed;
}

// Whether some case of the group stretches the steel line of each face
// under the coefficients (c10, c20). A case whose equilibrium is not found
// counts as stretching both faces, so that no steel is taken off on a guess.
void faces_tendues(int rang, const cas_de_charge& cas, std::size_t premier, std::size_t nombre, double c10,
                   double c20, double d_ligne, double e, bool& tendue_10, bool& tendue_20, int& ierr) {
    tendue_10 = tendue_20 = false;
    SC2_STATUT statut;
    SC2_FIXER_C_REMPLISSAGE(rang, zone_acier_10, c10, statut);
    if (echec(statut, ierr)) return;
    SC2_FIXER_C_REMPLISSAGE(rang, zone_acier_20, c20, statut);
    if (echec(statut, ierr)) return;
    for (std::size_t j = premier; j < premier + nombre; ++j) {
        std::array<double, 3> deform{};
        SC2_SOLLICITER_SECTION(false, rang, cas.etat_lim[j], std::span<const double>(cas.efforts.data() + 3 * j, 3),
                               deform, statut);
        if (statut.code != 0) {
            SC2_ERR_EFFACER();
            tendue_10 = tendue_20 = true;
            return;
        }
        for (const auto& [zone, z, tendue] : {std::tuple{zone_acier_10, -(e / 2.0 - d_ligne), &tendue_10},
                                              std::tuple{zone_acier_20, e / 2.0 - d_ligne, &tendue_20}}) {
            double eps_section = 0.0, eps = 0.0, eps_decale = 0.0;
            SC2_DEFORMATION_POINT_ZONE(rang, zone, 0.0, z, deform, eps_section, eps, eps_decale, statut);
            if (echec(statut, ierr)) return;
            // Strains are pure numbers: a stretch far below any steel strain
            // of interest is no tension.
            if (eps < -1e-9) *tendue = true;
        }
    }
}

// The steel of one group of cases (SLS or ULS). When the group's design
// fails, each case is designed alone and each face takes the largest of
// these designs (`un_par_un` is then set). A design that fails even for one
// case alone leaves the fallback's coefficients, the same on both faces:
// they are no design. A face that this case does not stretch gets no steel
// (steel counted in compression, unless the case needs it there). The
// stretching is read with ample steel (`c_ample`) on the face its moment
// stretches and none on the other: the fallback's steel may not carry the
// case at all, and little steel on both faces leaves a compression block so
// shallow that both lines are stretched, the one beside it hardly. The
// case's rank (from 1, SLS then ULS) goes into `non_dimensionnes`. When the steel is not counted in
// compression, a face that no case of the group stretches gets no steel.
// False when the section cannot take its steel.
bool acier_groupe(int rang, const cas_de_charge& cas, std::size_t premier, std::size_t nombre,
                  bool aciers_comprimes, double d_ligne, double e, double c_ample, double& c10, double& c20,
                  bool& un_par_un, std::vector<std::size_t>& non_dimensionnes, int& ierr) {
    // One case designed alone: its coefficients, the faces it does not
    // stretch emptied when its design failed.
    const auto seul = [&](std::size_t j, design_outcome resultat, double& s10, double& s20) {
        if (resultat != design_outcome::failed) return;
        non_dimensionnes.push_back(j + 1);
        s10 = std::max(s10, 0.0);
        s20 = std::max(s20, 0.0);
        // A positive moment stretches face 10 (z < 0).
        const double m = cas.efforts[3 * j + 1];
        bool tendue_10 = true, tendue_20 = true;
        faces_tendues(rang, cas, j, 1, m < 0.0 ? 0.0 : c_ample, m > 0.0 ? 0.0 : c_ample, d_ligne, e, tendue_10,
                      tendue_20, ierr);
        if (ierr != 0) return;
        // Steel counted in compression stays where the case needs it: the
        // face is emptied only if ample steel on the stretched face alone
        // carries the case within its bounds.
        if (aciers_comprimes && tendue_10 != tendue_20) {
            SC2_STATUT statut;
            std::array<double, 3> deform{};
            SC2_FIXER_C_REMPLISSAGE(rang, zone_acier_10, tendue_10 ? c_ample : 0.0, statut);
            if (echec(statut, ierr)) return;
            SC2_FIXER_C_REMPLISSAGE(rang, zone_acier_20, tendue_20 ? c_ample : 0.0, statut);
            if (echec(statut, ierr)) return;
            SC2_SOLLICITER_SECTION(true, rang, cas.etat_lim[j], std::span<const double>(cas.efforts.data() + 3 * j, 3),
                                   deform, statut);
            if (statut.code != 0) {
                SC2_ERR_EFFACER();
                return;
            }
        }
        if (!tendue_10) s10 = 0.0;
        if (!tendue_20) s20 = 0.0;
    };
    design_outcome resultat = LOC_DIMENSIONNER(rang, cas, premier, nombre, c10, c20, ierr);
    if (ierr != 0) return true;
    if (resultat == design_outcome::failed && nombre == 1) {
        seul(premier, resultat, c10, c20);
        if (ierr != 0) return true;
    } else if (resultat == design_outcome::failed) {
        un_par_un = true;
        c10 = c20 = 0.0;
        for (std::size_t j = premier; j < premier + nombre; ++j) {
            double s10 = 0.0, s20 = 0.0;
            resultat = LOC_DIMENSIONNER(rang, cas, j, 1, s10, s20, ierr);
            if (ierr != 0) return true;
            if (resultat == design_outcome::not_reinforceable) break;
            seul(j, resultat, s10, s20);
            if (ierr != 0) return true;
            c10 = std::max(c10, s10);
            c20 = std::max(c20, s20);
        }
    }
    // A failed design can leave a line below zero: no steel.
    c10 = std::max(c10, 0.0);
    c20 = std::max(c20, 0.0);
    if (resultat == design_outcome::not_reinforceable) {
        sections_ferraillables = false;
        SC2_QUITTER();
        return false;
    }
    if (aciers_comprimes) return true;
    bool tendue_10 = true, tendue_20 = true;
    faces_tendues(rang, cas, premier, nombre, c10, c20, d_ligne, e, tendue_10, tendue_20, ierr);
    if (ierr != 0) return true;
    if (!tendue_10) c10 = 0.0;
    if (!tendue_20) c20 = 0.0;
    return true;
}

// A message of the section: kept beside the earlier ones, each once.
void fixer_commentaire(std::string texte) {
    commentaire = std::move(texte);
    if (commentaire.size() > largeur_commentaire) commentaire.resize(largeur_commentaire);
    if (std::find(messages_section.begin(), messages_section.end(), commentaire) == messages_section.end())
        messages_section.push_back(commentaire);
}

// The comment of record r of the nc records of a section (SLS then ULS):
// the section's messages one per record in their order, the last one on
// every later record, so that the records together keep every message; the
// last record joins those left over, as far as its width goes.
std::string commentaire_enregistrement(std::size_t r, std::size_t nc) {
    if (messages_section.empty()) return T_("");
    const std::size_t k = messages_section.size();
    if (r + 1 < nc || r + 1 >= k) return messages_section[std::min(r, k - 1)];
    std::string texte = messages_section[r];
    for (std::size_t m = r + 1; m < k; ++m) texte += " ; " + messages_section[m];
    if (texte.size() > largeur_commentaire) texte.resize(largeur_commentaire);
    return texte;
}

// The combinations of ranks RANGS (from 1, in the notes' order) by the
// numbers the notes give them; a run of consecutive ranks, one block of rows
// in the notes, as "first-last".
std::string liste_combinaisons(const std::vector<std::size_t>& rangs, const std::function<int(std::size_t)>& numero) {
    std::string texte;
    for (std::size_t k = 0; k < rangs.size();) {
        std::size_t fin = k;
        while (fin + 1 < rangs.size() && rangs[fin + 1] == rangs[fin] + 1) ++fin;
        texte += (k == 0 ? " " : ", ") + std::to_string(numero(rangs[k]));
        if (fin > k) texte += "-" + std::to_string(numero(rangs[fin]));
        k = fin + 1;
    }
    return texte;
}

// The strain bounds of the law of a zone under a limit state.
void bornes_point(int section, int zone, int etat_lim, double& eps_min, double& eps_max, SC2_STATUT& statut) {
    int materiau = 0;
    SC2_LIRE_NUM_MATERIAU(section, zone, materiau, statut);
    if (statut.code != 0) return;
    SC2_LIRE_BORNES_LOI(materiau, etat_lim, eps_min, eps_max, statut);
}

// Raise of the stretched steel for a concrete strain excess at the ultimate
// state: a tenth of the excess, at least 1e-4.
double facteur_ultime(double depassement) { return 1.0 + std::max(0.1 * (depassement - 1.0), 1e-4); }

// A checked point and its messages when its strain leaves its law's bounds.
struct point_controle {
    int zone;
    double z;
    std::string_view message_min, message_max;
};

// The largest moment about the steel line of the stretched face that the
// concrete of a b x e section carries under the laws of a limit state when
// that steel is unlimited: the neutral axis on that line, the compressed
// face at the law's upper strain bound (none: no limit), less the place the
// other steel line, of area a_autre (its least steel), takes out of the
// concrete. Simpson's rule on the law.
double moment_bloc_comprime(int etat_lim, double b, double e, double d, double a_autre, int& ierr) {
    SC2_STATUT statut;
    double eps_min = 0.0, eps_max = 0.0;
    SC2_LIRE_BORNES_LOI(materiau_beton, etat_lim, eps_min, eps_max, statut);
    if (echec(statut, ierr)) return 0.0;
    if (eps_max == SC2_SANS_BORNE) return std::numeric_limits<double>::infinity();
    const double d_s = e - d;
    const auto sigma = [&](double y) {
        double s = 0.0;
        SC2_CONTRAINTE_MATERIAU(materiau_beton, etat_lim, eps_max * (1.0 - y / d_s), s, statut);
        return s;
    };
    constexpr int pas = 200;
    double moment = 0.0;
    for (int k = 0; k <= pas; ++k) {
        const double y = d_s * k / pas;
        const double poids = (k == 0 || k == pas) ? 1.0 : (k % 2 != 0 ? 4.0 : 2.0);
        moment += poids * sigma(y) * b * (d_s - y);
        if (echec(statut, ierr)) return 0.0;
    }
    moment *= d_s / (3.0 * pas);
    moment -= sigma(d) * a_autre * (d_s - d);
    echec(statut, ierr);
    return moment;
}

// The ratio of case j's moment about the stretched face's steel, at the N
// the check takes (a compression adds to it), to the most the compression
// block of its limit state carries: above 1 no tension steel carries it.
// `capacites` keeps the capacity of each limit state met for this section:
// its cases share a few.
double rapport_capacite(const cas_de_charge& cas, std::size_t j, double b, double e, double d, double a_autre,
                        std::vector<std::pair<int, double>>& capacites, int& ierr) {
    const double n = cas.efforts_reels[3 * j], m = cas.efforts_reels[3 * j + 1];
    const double moment_acier = std::abs(m) + n * (e / 2.0 - d);
    if (moment_acier <= 0.0) return 0.0;
    const auto connue = std::find_if(capacites.begin(), capacites.end(),
                                     [&](const auto& c) { return c.first == cas.etat_lim[j]; });
    double capacite = 0.0;
    if (connue != capacites.end()) {
        capacite = connue->second;
    } else {
        capacite = moment_bloc_comprime(cas.etat_lim[j], b, e, d, a_autre, ierr);
        if (ierr != 0) return 0.0;
        capacites.emplace_back(cas.etat_lim[j], capacite);
    }
    return capacite > 0.0 ? moment_acier / capacite : std::numeric_limits<double>::infinity();
}

// A section that cannot take its steel, for `raison` (translated). The governing case
// is `impose` when the stage knows it (the case that no steel within the
// bound carries, or whose equilibrium fails), else the case of the largest
// ratio to the compression block's capacity. Every record of the section
// keeps its forces, loses any steel and stress written, and takes the
// reason as its comment; the governing case's record is marked. The library
// is released and the laws created anew (`creer_lois`): the ratio reads
// them and the later sections need them.
void noter_section_non_ferraillable(int rang, const cas_de_charge& cas, double b, double e, double d, double a_autre,
                                    const std::string& raison, std::optional<std::size_t> impose,
                                    record_matrix_view<KOB_00_TYPE_SECTION> els,
                                    record_matrix_view<KOB_00_TYPE_SECTION> elu,
                                    const std::function<void(int&)>& creer_lois, int& ierr) {
    sections_ferraillables = false;
    SC2_QUITTER();
    creer_lois(ierr);
    if (ierr != 0) return;

    const std::size_t n_els = els.rows(), nc = els.rows() + elu.rows();
    std::size_t gouvernant = impose.value_or(0);
    double rapport_gouvernant = -1.0;
    std::vector<std::pair<int, double>> capacites;
    for (std::size_t j = 0; j < nc && !impose; ++j) {
        const double rapport = rapport_capacite(cas, j, b, e, d, a_autre, capacites, ierr);
        if (ierr != 0) return;
        if (rapport > rapport_gouvernant) {
            rapport_gouvernant = rapport;
            gouvernant = j;
        }
    }

    ecrire(raison);
    for (std::size_t j = 0; j < nc; ++j) {
        KOB_00_TYPE_SECTION& r = j < n_els ? els(j, static_cast<std::size_t>(rang - 1))
                                           : elu(j - n_els, static_cast<std::size_t>(rang - 1));
        r.NB_HA_AMONT_SUP = r.NB_HA_AVAL_INF = r.AS_AMONT_SUP = r.AS_AVAL_INF = 0.0;
        r.AS_CALCUL_AMONT_SUP = r.AS_CALCUL_AVAL_INF = 0.0;
        r.AS_MIN_ESPACEMENT = r.AS_MIN_PLANCHER = r.AS_MIN_PEAU = 0.0;
        r.SIGMA_BETON_AVAL_SUP = r.SIGMA_BETON_AMONT_INF = r.SIGMA_ACIER_AVAL_SUP = r.SIGMA_ACIER_AMONT_INF = 0.0;
        KOB_00_OBJ_SET_SECTION(r, {.OPT_COMMENTAIRE = raison, .OPT_NON_FERRAILLABLE = j == gouvernant});
    }
}

}  // namespace

bool GLB_SECTIONS_FERRAILLABLES() { return sections_ferraillables; }
void SET_GLB_SECTIONS_FERRAILLABLES(bool ferraillables) { sections_ferraillables = ferraillables; }

void KOB_CAL_FERRAILLAGE_RESET_ETAT() {
    sections_ferraillables = true;
    commentaire.clear();
    SC2_QUITTER();
}

void KOB_CAL_FERRAILLAGE(record_matrix_view<KOB_00_TYPE_SECTION> sections_els,
                         record_matrix_view<KOB_00_TYPE_SECTION> sections_elu, int& ierr) {
    ecrire("");
    ecrire(ligne_tirets());
    ecrire(T_("                  Calcul du ferraillage pour chaque section                 "));
    ecrire(ligne_tirets());
    ecrire("");
    ierr = 0;

    const donnees_stage don = lire_donnees();
    const double es = don.tonnes ? 20000000.0 : 200000.0;
    const double fck_mpa = don.tonnes ? 0.01 * don.fck : don.fck;
    const double e_c = don.tonnes ? 100.0 * KOB_00_EC2_ECV_DE_FCK(fck_mpa) : KOB_00_EC2_ECV_DE_FCK(fck_mpa);
    const double eps_c2 = KOB_00_EC2_EPSILON_C2(fck_mpa), eps_cu2 = KOB_00_EC2_EPSILON_CU2(fck_mpa);
    const double sigma_300 = don.tonnes ? 30000.0 : 300.0;
    const double fctm = KOB_00_EC2_FCTM_DE_FCK(fck_mpa);
    const double fyk_mpa = don.tonnes ? 0.01 * don.fyk : don.fyk;

    if (sections_els.columns() != sections_elu.columns()) {
        ierr = code_sections_differentes;
        KOB_00_ERR_ACTUALISER(ierr);
        return;
    }
    const std::size_t n_els = sections_els.rows(), n_elu = sections_elu.rows(), nc = n_els + n_elu;
    const int n_sections = static_cast<int>(sections_els.columns());
    cas_de_charge cas{std::vector<int>(nc), std::vector<int>(nc), std::vector<double>(3 * nc),
                      std::vector<double>(3 * nc), std::vector<double>(3 * nc)};

    const auto creer_lois = [&](int& code) {
        LOC_CREATION_MATERIAUX(don.fck, don.sigma_fat, sigma_300, e_c, eps_c2, eps_cu2, don.fyk, es, SC2_SANS_BORNE,
                               1.0, don.w, don.fatigue_forfaitaire, code);
    };
    creer_lois(ierr);
    if (ierr != 0) return;

    const double phi = don.phi, c = don.c;
    const double d = c + phi / 2.0;
    const double a_barre = std::numbers::pi * (phi / 2.0) * (phi / 2.0);
    const double s_max_fixe = std::min(0.4, 5.0 * (c + phi / 2.0));
    // Smallest clear spacing; the bars' centres lie one diameter further apart.
    const double s_min = std::max({phi, 0.025 + 0.005, 0.020});

    for (int i = 1; i <= n_sections && nc > 0; ++i) {
        ecrire(titre_section(i));
        ecrire(T_("Dimensionnement ..."));
        // A section without any record has nothing to design.
        const KOB_00_TYPE_SECTION& premier =
            n_els > 0 ? sections_els(0, static_cast<std::size_t>(i - 1)) : sections_elu(0, static_cast<std::size_t>(i - 1));
        const double b = premier.LARGEUR_SECTION, e = premier.EPAISSEUR_SECTION;
        // The steel line's own area per unit coefficient: the printed steel
        // is the steel of the model.
        const double l_ref = phi * (b - 2.0 * c - phi);
        const double ac = b * e;
        // Stem: the wall rule, per face. Toe and heel are slabs: the least
        // tension steel over the effective depth.
        const double as_min = est_semelle(i) ? std::max(0.26 * fctm / fyk_mpa, 0.0013) * b * (e - d)
                                             : 0.002 * ac / 2.0;
        const double as_max = 0.04 * ac;  // both faces together
        const double as_peau = don.q * 0.0001 * b;
        const double as_espacement = b / std::min(3.0 * e, s_max_fixe) * a_barre;
        const double as_loge = b * a_barre / (s_min + phi);
        const double minimum = std::max({as_espacement, as_min, as_peau});

        LOC_CREATION_GEOMETRIE(i, points_beton, points_acier_10, points_acier_20, b, e, d, ierr);
        if (ierr != 0) return;
        LOC_CREATION_ZONE(i, points_beton, points_acier_10, points_acier_20, phi, don.aciers_comprimes, true, ierr);
        if (ierr != 0) return;
        LOC_TAB_SOLLICITATION(i, sections_els, sections_elu, don.flexion_composee, don.tonnes, cas, ierr);
        if (ierr != 0) return;

        // The section named unreinforceable for `raison`, its governing case
        // given or found by the ratio; the stage goes on with the next one.
        const auto non_ferraillable = [&](std::string_view raison, std::optional<std::size_t> gouvernant) {
            noter_section_non_ferraillable(i, cas, b, e, d, minimum, T_(raison), gouvernant, sections_els,
                                           sections_elu, creer_lois, ierr);
        };
        const std::string_view raison_bloc =
            don.aciers_comprimes
                ? latin1<"Aucun acier n'équilibre la section dans ses limites de déformation. AUGMENTEZ son épaisseur.">
                : latin1<"La zone comprimée dépasse la section sans aciers comprimés. AUGMENTEZ son épaisseur.">;
        const std::string_view raison_plafond =
            latin1<"L'acier nécessaire dépasse l'acier maximal de la section (0,04 Ac). AUGMENTEZ son épaisseur.">;
        const std::string_view raison_equilibre =
            latin1<"Aucun équilibre de la section sous la combinaison déterminante. AUGMENTEZ son épaisseur.">;

        // Both faces' least steel beyond the maximum: no steel within the
        // rules exists, whatever the forces, so the section is named before
        // anything else, with the two figures and the lever that lowers the
        // minimum (the bar, or the skin steel when it governs). No case
        // fails: the case named is the one that loads the section most, by
        // the ratio of its moment to the compression block's capacity.
        if (2.0 * minimum > as_max * (1.0 + 1e-9)) {
            const double cm2 = 10000.0 / b;
            char chiffres[64];
            std::snprintf(chiffres, sizeof chiffres, " %.2f > %.2f ", 2.0 * minimum * cm2, as_max * cm2);
            const bool peau = as_peau > as_espacement;
            const std::string raison =
                T_(latin1<"L'acier minimal dépasse l'acier maximal de la section (0,04 Ac) :">) + chiffres +
                std::string(latin1<"cm²/m. ">) +
                T_(peau ? latin1<"AUGMENTEZ son épaisseur ou réduisez le ferraillage de peau.">
                        : latin1<"AUGMENTEZ son épaisseur ou réduisez le diamètre des barres.">);
            noter_section_non_ferraillable(i, cas, b, e, d, minimum, raison, std::nullopt, sections_els, sections_elu,
                                           creer_lois, ierr);
            if (ierr != 0) return;
            continue;
        }

        // A case that no amount of tension steel carries is named before any
        // design, which could only wander there.
        if (!don.aciers_comprimes) {
            bool hors_capacite = false;
            std::vector<std::pair<int, double>> capacites;
            for (std::size_t j = 0; j < nc && !hors_capacite; ++j) {
                hors_capacite = rapport_capacite(cas, j, b, e, d, minimum, capacites, ierr) > 1.0;
                if (ierr != 0) return;
            }
            if (hors_capacite) {
                non_ferraillable(raison_bloc, std::nullopt);
                if (ierr != 0) return;
                continue;
            }
        }

        double calcul_10 = 0.0, calcul_20 = 0.0;
        bool un_par_un = false;
        std::vector<std::size_t> non_dimensionnes;
        bool ferraillable = true;
        commentaire = T_("");
        messages_section.clear();
        for (const auto& [premier_cas, nombre] : {std::pair{std::size_t{0}, n_els}, std::pair{n_els, n_elu}}) {
            if (nombre == 0) continue;
            double c10 = 0.0, c20 = 0.0;
            ferraillable = acier_groupe(i, cas, premier_cas, nombre, don.aciers_comprimes, d, e, as_max / 2.0 / l_ref,
                                        c10, c20, un_par_un, non_dimensionnes, ierr);
            if (!ferraillable) break;
            if (ierr != 0) return;
            calcul_10 = std::max(calcul_10, c10 * l_ref);
            calcul_20 = std::max(calcul_20, c20 * l_ref);
        }
        // Every section that cannot be reinforced is named, not the first only.
        if (!ferraillable) {
            non_ferraillable(raison_bloc, std::nullopt);
            if (ierr != 0) return;
            continue;
        }

        // "One by one" only when every case then found its design; else the
        // list of those that did not says it all.
        if (un_par_un && non_dimensionnes.empty())
            fixer_commentaire(T_(latin1<"Combinaisons dimensionnées une à une : le plus grand acier de chaque face">));
        double as_10 = std::max(calcul_10, minimum), as_20 = std::max(calcul_20, minimum);
        // No section is built with more than its maximum steel: a design
        // beyond it is brought back to it, on the faces that carry more than
        // the minimum, and the check below tells whether the section holds
        // there (it is named unreinforceable if not).
        for (double* face : {as_10 >= as_20 ? &as_10 : &as_20, as_10 >= as_20 ? &as_20 : &as_10}) {
            const double exces = as_10 + as_20 - as_max;
            if (exces <= 0.0) break;
            *face -= std::min(exces, std::max(*face - minimum, 0.0));
        }
        calcul_10 = std::min(calcul_10, as_10);
        calcul_20 = std::min(calcul_20, as_20);

        const std::array<point_controle, 4> points = {{
            {zone_beton, e / 2.0, latin1<"Déformation minimale dépassée dans le béton en zone sup pour la combi">,
             latin1<"Déformation maximale dépassée dans le béton en zone sup pour la combi">},
            {zone_beton, -e / 2.0, latin1<"Déformation minimale dans le béton dépassée en zone inf pour la combi">,
             latin1<"Déformation maximale dans le béton dépassée en zone inf pour la combi">},
            {zone_acier_20, e / 2.0 - d, latin1<"Déformation minimale dépassée dans l'acier en zone sup pour la combi">,
             latin1<"Déformation maximale dépassée dans l'acier en zone sup pour la combi">},
            {zone_acier_10, -(e / 2.0 - d), latin1<"Déformation minimale dépassée dans l'acier en zone inf pour la combi">,
             latin1<"Déformation maximale dépassée dans l'acier en zone inf pour la combi">},
        }};
        SC2_STATUT statut;
        // Case j under the coefficients of the section: its stresses at the
        // four points, and the points whose strain passes its bound, by
        // the ratio strain / bound (0 for a point within its bounds).
        struct controle {
            bool hors_bornes = false, sans_equilibre = false;
            std::array<double, 4> sigma{}, eps{}, depassement{};
            std::array<std::string_view, 4> messages{};
        };
        // `de_calcul`: under the N the steel was designed with (a dropped
        // compression left out) instead of the N the check takes.
        const auto controler = [&](std::size_t j, controle& ctl, bool de_calcul = false) {
            ctl = {};
            const std::span<double> deform(cas.deform.data() + 3 * j, 3);
            std::fill(deform.begin(), deform.end(), 0.0);
            const std::vector<double>& efforts = de_calcul ? cas.efforts : cas.efforts_reels;
            SC2_SOLLICITER_SECTION(true, i, cas.etat_lim[j], std::span<const double>(efforts.data() + 3 * j, 3),
                                   deform, statut);
            const std::string nom_equilibre = SC2_ERR_NOM_ERREUR(statut.code);
            ctl.hors_bornes = nom_equilibre == "ERR_EPSILON_LIM";
            // No plane carries the case: the section fails under it, which
            // is a verdict on the section, not a failure of the run.
            ctl.sans_equilibre = nom_equilibre == "ERR_EQUILIBRE";
            if (ctl.sans_equilibre) {
                SC2_ERR_EFFACER();
                return;
            }
            if (ctl.hors_bornes) {
                SC2_ERR_EFFACER();
            } else if (echec(statut, ierr)) {
                return;
            }
            for (std::size_t k = 0; k < points.size(); ++k) {
                double eps_section = 0.0, eps_decale = 0.0;
                double& eps = ctl.eps[k];
                SC2_DEFORMATION_POINT_ZONE(i, points[k].zone, 0.0, points[k].z, deform, eps_section, eps, eps_decale,
                                           statut);
                if (echec(statut, ierr)) return;
                double delta = 0.0;
                SC2_CONTRAINTE_POINT_ZONE(i, points[k].zone, cas.etat_lim[j], eps, ctl.sigma[k], delta, statut);
                const std::string nom = SC2_ERR_NOM_ERREUR(statut.code);
                if (nom == "ERR_EPSILON_MIN" || nom == "ERR_EPSILON_MAX") {
                    SC2_ERR_EFFACER();
                    double eps_min = 0.0, eps_max = 0.0;
                    bornes_point(i, points[k].zone, cas.etat_lim[j], eps_min, eps_max, statut);
                    if (echec(statut, ierr)) return;
                    // Relative to the bound: a design that meets its bounds
                    // passes its own check, and nothing measurable is hidden.
                    constexpr double tolerance = 1e-6;
                    if (nom == "ERR_EPSILON_MIN" && eps < eps_min - tolerance * std::abs(eps_min)) {
                        ctl.messages[k] = points[k].message_min;
                        ctl.depassement[k] = eps / eps_min;
                    }
                    if (nom == "ERR_EPSILON_MAX" && eps > eps_max + tolerance * std::abs(eps_max)) {
                        ctl.messages[k] = points[k].message_max;
                        ctl.depassement[k] = eps / eps_max;
                    }
                } else if (echec(statut, ierr)) {
                    return;
                }
            }
        };
        const auto imposer = [&]() {
            SC2_FIXER_C_REMPLISSAGE(i, zone_acier_10, as_10 / l_ref, statut);
            if (echec(statut, ierr)) return;
            SC2_FIXER_C_REMPLISSAGE(i, zone_acier_20, as_20 / l_ref, statut);
            echec(statut, ierr);
        };
        // How far case j fails under the steel (a10, a20): 0 when it holds,
        // else its largest strain / bound, infinite without equilibrium.
        const auto exces_cas = [&](std::size_t j, bool de_calcul = false) {
            controle ctl;
            controler(j, ctl, de_calcul);
            if (ctl.sans_equilibre) return std::numeric_limits<double>::infinity();
            const double excess = *std::max_element(ctl.depassement.begin(), ctl.depassement.end());
            return excess <= 1.0 ? 0.0 : excess;
        };
        // The N under which case j is checked: the N of the check and, where
        // a compression was dropped, the N of the design too, since the
        // steel was designed without it and must hold there as well.
        const auto deux_n = [&](std::size_t j) { return cas.efforts[3 * j] != cas.efforts_reels[3 * j]; };
        // How far case j fails under the steel imposed, the worse of its N.
        const auto exces_tout = [&](std::size_t j) {
            const double x = exces_cas(j);
            if (ierr != 0 || !deux_n(j)) return x;
            return std::max(x, exces_cas(j, true));
        };
        const auto fixer_acier = [&](double a10, double a20) {
            SC2_FIXER_C_REMPLISSAGE(i, zone_acier_10, a10 / l_ref, statut);
            if (echec(statut, ierr)) return;
            SC2_FIXER_C_REMPLISSAGE(i, zone_acier_20, a20 / l_ref, statut);
            echec(statut, ierr);
        };
        // Every case under the steel (a10, a20): whether all hold, and how
        // far each one fails.
        struct bilan_acier {
            bool tient = true;
            std::vector<double> exces{};
        };
        const auto verifier = [&](double a10, double a20, bilan_acier& b) {
            b = {true, std::vector<double>(nc, 0.0)};
            fixer_acier(a10, a20);
            if (ierr != 0) return;
            for (std::size_t j = 0; j < nc; ++j) {
                b.exces[j] = exces_tout(j);
                if (ierr != 0) return;
                if (b.exces[j] > 0.0) b.tient = false;
            }
        };

        // The verdict at the maximum steel (0.04 Ac, both faces together),
        // whose best share between the faces depends on the case: counted
        // in compression, steel on the compressed face may carry a case that
        // no steel on the stretched face alone carries, and the reverse.
        // The shares are swept, each face keeping the section's minimum.
        // Where a share carries every case, it is the steel to reach (the
        // one nearest the share of the steel (ref_10, ref_20) when several
        // do). Else the case named is one that fails at its own best share,
        // the worst of them, refined around that share so that a case
        // carried between two swept shares is not named; it lacks
        // equilibrium only when no share gives it one. Should every case be
        // carried by some share but no share carry them all, the case named
        // is the worst at the share where the worst fails least.
        struct verdict_maximum {
            bool tient = false, sans_equilibre = false;
            double a10 = 0.0, a20 = 0.0;
            std::size_t cas = 0;
        };
        const auto juger_au_maximum = [&](double ref_10, double ref_20, verdict_maximum& v) {
            v = {};
            constexpr int parts = 40, affinages = 2, pas_affinage = 20;
            const double bas = std::min(minimum, 0.5 * as_max), haut = as_max - bas;
            const auto part_10 = [&](int k) { return bas + (haut - bas) * k / parts; };
            std::vector<bilan_acier> bilans(parts + 1);
            const double vise = ref_10 + ref_20 > 0.0 ? as_max * ref_10 / (ref_10 + ref_20) : 0.5 * as_max;
            std::optional<int> tenant;
            for (int k = 0; k <= parts; ++k) {
                verifier(part_10(k), as_max - part_10(k), bilans[static_cast<std::size_t>(k)]);
                if (ierr != 0) return;
                if (bilans[static_cast<std::size_t>(k)].tient &&
                    (!tenant || std::abs(part_10(k) - vise) < std::abs(part_10(*tenant) - vise)))
                    tenant = k;
            }
            const auto retenir = [&](double a10) {
                v.tient = true;
                v.a10 = a10;
                v.a20 = as_max - a10;
            };
            if (tenant) {
                retenir(part_10(*tenant));
                return;
            }
            // Each case's best swept share; the cases that fail at theirs,
            // the worst first.
            std::vector<double> meilleur(nc, std::numeric_limits<double>::infinity());
            std::vector<int> ou(nc, 0);
            for (std::size_t j = 0; j < nc; ++j)
                for (int k = 0; k <= parts; ++k)
                    if (bilans[static_cast<std::size_t>(k)].exces[j] < meilleur[j]) {
                        meilleur[j] = bilans[static_cast<std::size_t>(k)].exces[j];
                        ou[j] = k;
                    }
            std::vector<std::size_t> candidats;
            for (std::size_t j = 0; j < nc; ++j)
                if (meilleur[j] > 0.0) candidats.push_back(j);
            std::stable_sort(candidats.begin(), candidats.end(),
                             [&](std::size_t a, std::size_t b) { return meilleur[a] > meilleur[b]; });
            for (const std::size_t j : candidats) {
                double gauche = part_10(std::max(ou[j] - 1, 0)), droite = part_10(std::min(ou[j] + 1, parts));
                double pire = meilleur[j], a_pire = part_10(ou[j]);
                for (int n = 0; n < affinages && pire > 0.0; ++n) {
                    for (int s = 0; s <= pas_affinage && pire > 0.0; ++s) {
                        const double a10 = gauche + (droite - gauche) * s / pas_affinage;
                        fixer_acier(a10, as_max - a10);
                        if (ierr != 0) return;
                        const double x = exces_tout(j);
                        if (ierr != 0) return;
                        if (x < pire) {
                            pire = x;
                            a_pire = a10;
                        }
                    }
                    const double demi = (droite - gauche) / pas_affinage;
                    gauche = std::max(bas, a_pire - demi);
                    droite = std::min(haut, a_pire + demi);
                }
                if (pire > 0.0) {
                    v.cas = j;
                    v.sans_equilibre = std::isinf(pire);
                    return;
                }
                // Carried at a share between two swept ones: every case is
                // judged there too.
                bilan_acier entre;
                verifier(a_pire, as_max - a_pire, entre);
                if (ierr != 0) return;
                if (entre.tient) {
                    retenir(a_pire);
                    return;
                }
            }
            std::size_t k_min = 0;
            const auto pire_de = [&](const bilan_acier& b) { return *std::max_element(b.exces.begin(), b.exces.end()); };
            for (std::size_t k = 1; k < bilans.size(); ++k)
                if (pire_de(bilans[k]) < pire_de(bilans[k_min])) k_min = k;
            const auto& exces = bilans[k_min].exces;
            v.cas = static_cast<std::size_t>(std::max_element(exces.begin(), exces.end()) - exces.begin());
        };

        // The adopted steel changes the section the design saw (a line on
        // the compressed face takes its place out of the concrete in
        // service, or, counted in compression, lies below a shallow
        // compression block at the ultimate state): where a case then
        // passes a bound, the steel of its stretched face is raised by the
        // excess (to the fourth power for the concrete in service, whose
        // stress falls slowly with the steel) until every case holds. At
        // the ultimate state the concrete's strain grows without bound as
        // the moment nears the resistance, so a small strain excess may
        // need a raise much smaller than itself: its raise is a tenth of
        // the excess, and the passes repeat it while the case fails. The
        // passes stop at the maximum steel of the section, or at a case
        // whose equilibrium is not found. Each case is judged, here and
        // below, at the N of the check and, where a compression was
        // dropped, at the N of the design: the steel must hold at both.
        constexpr int passes_correction = 20;
        bool tient = false;
        for (int passe = 0; passe < passes_correction; ++passe) {
            imposer();
            if (ierr != 0) return;
            double facteur_10 = 1.0, facteur_20 = 1.0;
            bool sans_plan = false;
            for (std::size_t j = 0; j < nc && !sans_plan; ++j) {
                for (const bool de_calcul : {false, true}) {
                    if (de_calcul && !deux_n(j)) continue;
                    controle ctl;
                    controler(j, ctl, de_calcul);
                    if (ierr != 0) return;
                    sans_plan = ctl.sans_equilibre;
                    if (sans_plan) break;
                    // Points 2 and 3 are the steel of faces 20 and 10.
                    const bool tendue_10 = ctl.eps[3] < 0.0, tendue_20 = ctl.eps[2] < 0.0;
                    const bool service = cas.etat_lim[j] != code_mot::FOND && cas.etat_lim[j] != code_mot::ACCI;
                    double facteur = 1.0;
                    for (std::size_t k = 0; k < points.size(); ++k) {
                        if (ctl.depassement[k] <= 1.0) continue;
                        if (k >= 2) facteur = std::max(facteur, ctl.depassement[k]);
                        else if (service) facteur = std::max(facteur, std::pow(ctl.depassement[k], 4));
                        else facteur = std::max(facteur, facteur_ultime(ctl.depassement[k]));
                    }
                    if (facteur <= 1.0) continue;
                    facteur = std::min(facteur * (1.0 + 1e-6), 1.5);
                    if (tendue_10 && (!tendue_20 || ctl.eps[3] <= ctl.eps[2]))
                        facteur_10 = std::max(facteur_10, facteur);
                    else if (tendue_20)
                        facteur_20 = std::max(facteur_20, facteur);
                }
            }
            if (sans_plan) break;
            if (facteur_10 == 1.0 && facteur_20 == 1.0) {
                tient = true;
                break;
            }
            double neuf_10 = as_10 * facteur_10, neuf_20 = as_20 * facteur_20;
            if (neuf_10 + neuf_20 > as_max) {
                // Only what the maximum leaves; nothing left ends the passes.
                const double reste = as_max - as_10 - as_20;
                if (reste <= 1e-9 * as_max) break;
                const double part = reste / (neuf_10 - as_10 + neuf_20 - as_20);
                neuf_10 = as_10 + part * (neuf_10 - as_10);
                neuf_20 = as_20 + part * (neuf_20 - as_20);
            }
            if (facteur_10 > 1.0) calcul_10 = as_10 = neuf_10;
            if (facteur_20 > 1.0) calcul_20 = as_20 = neuf_20;
        }
        // The passes stopped short of a steel that carries every case: the
        // verdict is taken at the maximum steel. If a share of it carries
        // every case, the least steel between the last pass and that share
        // is found by bisection; else the section is named.
        if (!tient) {
            bilan_acier courant;
            verifier(as_10, as_20, courant);
            if (ierr != 0) return;
            tient = courant.tient;
            if (!tient) {
                verdict_maximum verdict;
                juger_au_maximum(as_10, as_20, verdict);
                if (ierr != 0) return;
                if (!verdict.tient) {
                    non_ferraillable(verdict.sans_equilibre ? raison_equilibre : raison_plafond, verdict.cas);
                    if (ierr != 0) return;
                    continue;
                }
                const double vise_10 = verdict.a10, vise_20 = verdict.a20;
                // Steel is compared to a millionth of the maximum: far below
                // a bar's worth, and above the rounding of the sums.
                double bas = 0.0, haut = 1.0;
                const double ecart = std::max(std::abs(vise_10 - as_10), std::abs(vise_20 - as_20));
                for (int k = 0; k < 60 && (haut - bas) * ecart > 1e-6 * as_max; ++k) {
                    const double t = 0.5 * (bas + haut);
                    bilan_acier essai;
                    verifier(as_10 + t * (vise_10 - as_10), as_20 + t * (vise_20 - as_20), essai);
                    if (ierr != 0) return;
                    (essai.tient ? haut : bas) = t;
                }
                if (vise_10 != as_10) calcul_10 = as_10 = as_10 + haut * (vise_10 - as_10);
                if (vise_20 != as_20) calcul_20 = as_20 = as_20 + haut * (vise_20 - as_20);
                tient = true;
            }
        }
        // The design above can stop well above the least steel that holds:
        // the linear programme sees neither the other face's minimum steel,
        // which in a thin section lies stretched near mid-depth and carries
        // part of the moment, nor the steel the corrections add in coarse
        // steps. Each face above its minimum is brought down, the other as
        // adopted, to the least steel that still carries every case under
        // both the N of the check and the N of the design (a dropped
        // compression stays dropped for the steel), or to the minimum
        // when that carries them. A face already within 3 % of its least
        // steel is left as it is.
        if (tient) {
            const auto tient_tout = [&](double a10, double a20) {
                fixer_acier(a10, a20);
                if (ierr != 0) return false;
                for (std::size_t j = 0; j < nc; ++j)
                    if (exces_tout(j) > 0.0 || ierr != 0) return false;
                return true;
            };
            constexpr double marge_moindre = 1.03, precision_moindre = 0.002;
            for (double* face : {&as_10, &as_20}) {
                if (*face <= minimum * (1.0 + 1e-9)) continue;
                double* autre = face == &as_10 ? &as_20 : &as_10;
                const auto essai = [&](double a) {
                    return face == &as_10 ? tient_tout(a, *autre) : tient_tout(*autre, a);
                };
                double haut = std::max(minimum, *face / marge_moindre);
                const bool descend = essai(haut);
                if (ierr != 0) return;
                if (!descend) continue;
                double bas = minimum;
                if (haut > minimum) {
                    if (essai(minimum)) {
                        haut = minimum;
                    } else {
                        while (haut - bas > precision_moindre * haut) {
                            const double milieu = 0.5 * (bas + haut);
                            (essai(milieu) ? haut : bas) = milieu;
                            if (ierr != 0) return;
                        }
                    }
                    if (ierr != 0) return;
                }
                *face = haut;
                (face == &as_10 ? calcul_10 : calcul_20) = haut;
            }
        }
        const double barres_10 = as_10 / (a_barre * b), barres_20 = as_20 / (a_barre * b);

        const double cm2 = 10000.0 / b;
        const bool semelle = est_semelle(i);
        if (as_10 > as_loge) {
            fixer_commentaire(T_(semelle ? latin1<"Les aciers inférieurs ne respectent pas l'espacement minimal. AUGMENTEZ le diamètre des armatures.">
                                         : latin1<"Les aciers amont ne respectent pas l'espacement minimal. AUGMENTEZ le diamètre des armatures.">));
        }
        if (as_20 > as_loge) {
            fixer_commentaire(T_(semelle ? latin1<"Les aciers supérieurs ne respectent pas l'espacement minimal. AUGMENTEZ le diamètre des armatures.">
                                         : latin1<"Les aciers aval ne respectent pas l'espacement minimal. AUGMENTEZ le diamètre des armatures.">));
        }
        if (as_10 + as_20 > as_max) {
            fixer_commentaire(T_(semelle ? latin1<"Section trop ferraillée. REVOIR la géométrie de la semelle.">
                                         : latin1<"Section trop ferraillée. REVOIR la géométrie du kob.">));
        }

        // The library's steel optimisation found no design for these cases
        // alone: the steel kept comes from the other cases and the minimums,
        // and the check below judges it under them.
        if (!non_dimensionnes.empty()) {
            const auto numero = [&](std::size_t rang) {
                const std::size_t j = rang - 1, colonne = static_cast<std::size_t>(i - 1);
                return j < n_els ? sections_els(j, colonne).NUMERO : sections_elu(j - n_els, colonne).NUMERO;
            };
            fixer_commentaire(T_(latin1<"Optimisation sans solution (acier vérifié), combinaisons :">) +
                              liste_combinaisons(non_dimensionnes, numero));
        }

        ecrire(T_(latin1<"Vérification ...">));
        ecrire("");
        imposer();
        if (ierr != 0) return;
        // The steel was found to carry every case; should a case fail here
        // all the same, the section is not printed as designed.
        std::vector<controle> controles(nc);
        std::optional<std::size_t> gouvernant;
        bool sans_plan = false;
        for (std::size_t j = 0; j < nc && !gouvernant; ++j) {
            controler(j, controles[j]);
            if (ierr != 0) return;
            const auto echoue = [&](const controle& ctl) {
                sans_plan = ctl.sans_equilibre;
                const auto& m = ctl.messages;
                return sans_plan || std::any_of(m.begin(), m.end(), [](auto t) { return !t.empty(); });
            };
            if (echoue(controles[j])) {
                gouvernant = j;
            } else if (deux_n(j)) {
                // The steel must hold at the N of its design too. Each steel
                // line is printed at the worse of its two N, as the steel was
                // set by it; the concrete stays at the real N.
                controle de_calcul;
                controler(j, de_calcul, true);
                if (ierr != 0) return;
                if (echoue(de_calcul)) {
                    gouvernant = j;
                } else {
                    for (std::size_t k = 2; k < 4; ++k) {  // the two steel points
                        double& sigma = controles[j].sigma[k];
                        if (std::abs(de_calcul.sigma[k]) > std::abs(sigma)) sigma = de_calcul.sigma[k];
                    }
                }
            }
        }
        if (gouvernant) {
            non_ferraillable(sans_plan ? raison_equilibre : raison_plafond, gouvernant);
            if (ierr != 0) return;
            continue;
        }
        for (std::size_t j = 0; j < nc; ++j) {
            const controle& ctl = controles[j];
            const std::array<double, 4>& sigma = ctl.sigma;
            const auto& messages = ctl.messages;
            const bool depasse = std::any_of(messages.begin(), messages.end(), [](auto m) { return !m.empty(); });
            // A case that fails its check says so, beside the points that fail.
            if (depasse) {
                fixer_commentaire(T_(latin1<"Ferraillage non vérifié : Déformation dépassée">));
                ecrire(commentaire);
            }
            for (const std::string_view message : messages) {
                if (message.empty()) continue;
                fixer_commentaire(T_(message) + " " + std::to_string(j + 1));
                ecrire(commentaire);
            }

            KOB_00_TYPE_SECTION& r = j < n_els ? sections_els(j, static_cast<std::size_t>(i - 1))
                                               : sections_elu(j - n_els, static_cast<std::size_t>(i - 1));
            // The first listed face: upstream for the stem, upper for the footing.
            const bool premier_10 = !semelle;
            r.NB_HA_AMONT_SUP = premier_10 ? barres_10 : barres_20;
            r.NB_HA_AVAL_INF = premier_10 ? barres_20 : barres_10;
            r.AS_AMONT_SUP = (premier_10 ? as_10 : as_20) * cm2;
            r.AS_AVAL_INF = (premier_10 ? as_20 : as_10) * cm2;
            r.AS_CALCUL_AMONT_SUP = (premier_10 ? calcul_10 : calcul_20) * cm2;
            r.AS_CALCUL_AVAL_INF = (premier_10 ? calcul_20 : calcul_10) * cm2;
            r.AS_MIN_ESPACEMENT = as_espacement * cm2;
            r.AS_MIN_PLANCHER = as_min * cm2;
            r.AS_MIN_PEAU = as_peau * cm2;
            r.SIGMA_BETON_AVAL_SUP = sigma[0];
            r.SIGMA_BETON_AMONT_INF = sigma[1];
            r.SIGMA_ACIER_AVAL_SUP = sigma[2];
            r.SIGMA_ACIER_AMONT_INF = sigma[3];
        }
        // Every message of the section, now that the check has run.
        for (std::size_t j = 0; j < nc; ++j) {
            KOB_00_TYPE_SECTION& r = j < n_els ? sections_els(j, static_cast<std::size_t>(i - 1))
                                               : sections_elu(j - n_els, static_cast<std::size_t>(i - 1));
            KOB_00_OBJ_SET_SECTION(r, {.OPT_COMMENTAIRE = commentaire_enregistrement(j, nc)});
        }
    }
    SC2_QUITTER();
}

}  // namespace kob
