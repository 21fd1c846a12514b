// Reinforcement design by sequential linear programming.
//
// Variables: the steel area added to each zone that takes part in the design
// and to each pair of zones that mirror each other (cheaper, so symmetric
// steel is preferred). Rows: a bound per variable, the strain limits at the
// critical points of every case (fixed for the design) and, per case, the
// equilibrium linearised at the case's current plane, written twice with
// opposite signs to make an equality. The programme is stored sparsely,
// row after row, with its pattern fixed when the design starts; each case
// owns index ranges of its rows and columns.
#include "sc2_dim.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <initializer_list>
#include <new>
#include <vector>

#include "sc2_constantes.h"
#include "sc2_efforts.h"
#include "sc2_par_parametres.h"
#include "splx_x2.h"

namespace kob {

namespace {

// Vector numbered from 1, every access checked.
template <class T>
struct tab1 {
    std::vector<T> v;
    void allouer(int n, T x = T{}) { v.assign(static_cast<std::size_t>(std::max(0, n)), x); }
    T& operator()(int i) {
        if (i < 1 || i > static_cast<int>(v.size())) detail::vector_index_error(i, static_cast<int>(v.size()), 1);
        return v[static_cast<std::size_t>(i - 1)];
    }
    std::span<T> span() { return v; }
};

// Rows and columns of one load case in the programme: its three plane
// columns from `colonne`, its strain rows from `ligne_pts` (n_pts of them),
// its positive and negative equilibrium rows from `ligne_pos` and `ligne_neg`.
struct POINTEURS_CAS {
    int colonne = 0;
    int ligne_pts = 0;
    int n_pts = 0;
    int ligne_pos = 0;
    int ligne_neg = 0;
};

// Rows of the programme, numbered from 1 like its columns. A bound row holds
// its variable, a strain row its case's three plane columns, an equilibrium
// row every variable and its case's plane columns: the pattern is fixed
// once, and the steps rewrite the values in place. Held in this form alone:
// the largest designs' programmes are about 1 % non-zero.
class programme_creux {
public:
    void vider() {
        std::vector<int>(1, 0).swap(debut_);
        std::vector<int>().swap(colonne_);
        std::vector<double>().swap(valeur_);
        colonnes_ = 0;
    }
    void fixer_colonnes(int n) { colonnes_ = n; }
    // The next row, over the column ranges {first (from 1), count} given in
    // increasing order; its values 0.
    void ajouter_ligne(std::initializer_list<std::array<int, 2>> plages) {
        for (const auto& [premiere, nombre] : plages)
            for (int j = premiere; j < premiere + nombre; ++j) colonne_.push_back(j - 1);
        valeur_.resize(colonne_.size(), 0.0);
        debut_.push_back(static_cast<int>(colonne_.size()));
    }
    int lignes() const { return static_cast<int>(debut_.size()) - 1; }
    // Entry (i, j) of the pattern; any other is a programming error.
    double& operator()(int i, int j) {
        if (i >= 1 && i <= lignes()) {
            for (int q = debut_[static_cast<std::size_t>(i - 1)]; q < debut_[static_cast<std::size_t>(i)]; ++q)
                if (colonne_[static_cast<std::size_t>(q)] == j - 1) return valeur_[static_cast<std::size_t>(q)];
        }
        detail::matrix_index_error(i, j, lignes(), colonnes_, 1, 1);
    }
    sparse_rows vue() const { return {colonnes_, debut_, colonne_, valeur_}; }

private:
    int colonnes_ = 0;
    std::vector<int> debut_{0};
    std::vector<int> colonne_;
    std::vector<double> valeur_;
};

constexpr int nbre_niveaux_acier = 51;
constexpr double c_remplissage_nominal = 0.01;  // every zone when no case has a strain row
constexpr double seuil_nul = 1e-9;

// Work data of the running design.
GBD_SECT* GLOB_PT_SECTION = nullptr;
int GLOB_NBRE_ZONES = 0;
int GLOB_NBRE_CAS = 0;
int GLOB_NBRE_VARS = 0;
int GLOB_NBRE_INEG_MAX = 0;
int GLOB_NBRE_LIGNES = 0;
int GLOB_NBRE_COLONNES = 0;
double GLOB_SECT_ACIER = 0.0;
tab1<GBD_ZONE*> GLOB_PT_ZONES;
tab1<double> GLOB_SURFACES;
tab1<double> GLOB_SAUVE_C_REMPL;
tab1<int> GLOB_SYM_VARS;
tab1<std::array<int, 2>> GLOB_RANGS_ZONES_VARS;
tab1<double> GLOB_SECT_MIN_VARS;
tab1<double> GLOB_C;
programme_creux GLOB_A;
tab1<double> GLOB_B;
tab1<double> GLOB_B_EPS_LIM;
tab1<double> GLOB_X;
tab1<POINTEURS_CAS> GLOB_POINTEURS;
// The solver's work storage, obtained at the first programme of the design
// and kept for the next ones.
splx_memoire GLOB_MEMOIRE_SPLX;

std::function<void(const sc2_dim_tests::programme_resolu&)> observateur;

void liberer() {
    GLOB_PT_SECTION = nullptr;
    GLOB_NBRE_ZONES = GLOB_NBRE_CAS = GLOB_NBRE_VARS = GLOB_NBRE_INEG_MAX = 0;
    GLOB_NBRE_LIGNES = GLOB_NBRE_COLONNES = 0;
    GLOB_SECT_ACIER = 0.0;
    decltype(GLOB_PT_ZONES)().v.swap(GLOB_PT_ZONES.v);
    decltype(GLOB_SURFACES)().v.swap(GLOB_SURFACES.v);
    decltype(GLOB_SAUVE_C_REMPL)().v.swap(GLOB_SAUVE_C_REMPL.v);
    decltype(GLOB_SYM_VARS)().v.swap(GLOB_SYM_VARS.v);
    decltype(GLOB_RANGS_ZONES_VARS)().v.swap(GLOB_RANGS_ZONES_VARS.v);
    decltype(GLOB_SECT_MIN_VARS)().v.swap(GLOB_SECT_MIN_VARS.v);
    decltype(GLOB_C)().v.swap(GLOB_C.v);
    GLOB_A.vider();
    decltype(GLOB_B)().v.swap(GLOB_B.v);
    decltype(GLOB_B_EPS_LIM)().v.swap(GLOB_B_EPS_LIM.v);
    decltype(GLOB_X)().v.swap(GLOB_X.v);
    decltype(GLOB_POINTEURS)().v.swap(GLOB_POINTEURS.v);
    GLOB_MEMOIRE_SPLX = splx_memoire();
}

// Fails the step: traces it and tells the caller to return.
bool echec(const char* nom, SC2_STATUT& statut) {
    if (statut.code == 0) return false;
    ERR_TRAITER(nom, statut);
    return true;
}

std::array<double, 3> efforts_cas(const matrix_view<const double>& efforts, int k) {
    return {efforts(1, k), efforts(2, k), efforts(3, k)};
}

void rappeler(int etat, SC2_STATUT& statut) { GBD_SECT_RAPPELLER_ETAT(*GLOB_PT_SECTION, etat, nullptr, statut); }

// Recall of a case's configuration, then its integration records.
void preparer_cas(int etat_lim, int etat, SC2_STATUT& statut) {
    rappeler(etat, statut);
    if (statut.code == 0) EFF_SECTION_CALCUL(*GLOB_PT_SECTION, etat_lim, statut);
}

// ---------------------------------------------------------------- zones

// Area of every zone taking part in the design, measured in the first case
// in which it is active; a profile or point zone without matter gets a
// nominal one so that it can be measured.
void LOC_SURFACE_ZONES(std::span<const int> etat_lim, std::span<const int> etat, SC2_STATUT& statut) {
    const char* nom = "LOC_Surface_Zones";
    for (int i = 1; i <= GLOB_NBRE_ZONES; ++i) {
        GBD_ZONE& zone = *GLOB_PT_ZONES(i);
        if (GBD_ZONE_EST_DIMENSIONNABLE(zone)) {
            GLOB_SURFACES(i) = -1.0;
            GBD_ZONE_FIXER_C_REMPLISSAGE(zone, 0.0);
        } else {
            GLOB_SURFACES(i) = 0.0;
        }
    }
    for (int k = 1; k <= GLOB_NBRE_CAS; ++k) {
        preparer_cas(etat_lim[k - 1], etat[k - 1], statut);
        if (echec(nom, statut)) return;
        for (int i = 1; i <= GLOB_NBRE_ZONES; ++i) {
            GBD_ZONE& zone = *GLOB_PT_ZONES(i);
            if (GLOB_SURFACES(i) != -1.0 || !GBD_ZONE_EST_ACTIVE(zone)) continue;
            double a = EFF_SURFACE_RANG_ZONE(i);
            const int type = GBD_ZONE_TYPE(zone);
            if (a == 0.0 && (type == ZONE_PROFIL || type == ZONE_SEMIS) && GBD_ZONE_P_MATIERE(zone) == 0.0) {
                GBD_ZONE_FIXER_P_MATIERE(zone, 10.0 * PAR_TOL_OPTIM(), statut);
                if (statut.code == 0) EFF_SECTION_CALCUL(*GLOB_PT_SECTION, etat_lim[k - 1], statut);
                if (echec(nom, statut)) return;
                a = EFF_SURFACE_RANG_ZONE(i);
            }
            if (!(a > 0.0)) {
                statut = with_detail(ERR_SURFACE_ZONE, GBD_ZONE_NUM_ZONE(zone));
                echec(nom, statut);
                return;
            }
            GLOB_SURFACES(i) = a;
        }
    }
    for (int i = 1; i <= GLOB_NBRE_ZONES; ++i)
        if (GLOB_SURFACES(i) == -1.0) GLOB_SURFACES(i) = 0.0;
    statut = {};
}

// The same steel area GLOB_SECT_ACIER in every measured zone active now, or
// in zone `seule` alone (rank; 0 for every zone), the others emptied.
void appliquer_niveau(int seule = 0) {
    for (int i = 1; i <= GLOB_NBRE_ZONES; ++i) {
        GBD_ZONE& zone = *GLOB_PT_ZONES(i);
        if (GLOB_SURFACES(i) != 0.0 && GBD_ZONE_EST_ACTIVE(zone))
            GBD_ZONE_FIXER_C_REMPLISSAGE(zone, seule == 0 || seule == i ? GLOB_SECT_ACIER / GLOB_SURFACES(i) : 0.0);
    }
}

// Steel area per zone of ladder level p (1 to 51).
double niveau_acier(int p) { return p == 1 ? 1e-20 : 1.5e-6 * std::pow(1.5, p - 2); }

// The ladder over every case, filling the zones `seule` selects; false
// (status 0) when its top is passed.
bool monter_echelle(int seule, std::span<const int> etat_lim, std::span<const int> etat,
                    const matrix_view<const double>& efforts, SC2_STATUT& statut) {
    int p = 1;
    GLOB_SECT_ACIER = 0.0;
    for (int k = 1; k <= GLOB_NBRE_CAS; ++k) {
        bool monter = false;
        rappeler(etat[k - 1], statut);
        if (statut.code != 0) return false;
        const std::array<double, 3> f = efforts_cas(efforts, k);
        for (;;) {
            if (monter && ++p > nbre_niveaux_acier) {
                statut = {};
                return false;
            }
            GLOB_SECT_ACIER = niveau_acier(p);
            appliquer_niveau(seule);
            EFF_SECTION_CALCUL(*GLOB_PT_SECTION, etat_lim[k - 1], statut);
            if (statut.code != 0) return false;
            std::array<double, 3> d{0.0, 0.0, 0.0};
            EFF_SOLLICITER_SECTION(true, f, d, statut);
            if (statut.code == 0) break;
            monter = true;
        }
    }
    return true;
}

// Starting filling: the same steel area in every measured zone, raised
// along the ladder until each case, in turn, is in equilibrium within the
// strain limits. The level never goes down from one case to the next. When
// the ladder's top is passed, it is climbed again with one zone filled
// alone: a steel line that does not count in compression takes its place
// out of the compressed concrete, so steel on both faces can fail where
// steel on the stretched face alone succeeds.
void LOC_INIT_C_REMPLISSAGEA(std::span<const int> etat_lim, std::span<const int> etat,
                             const matrix_view<const double>& efforts, SC2_STATUT& statut) {
    const char* nom = "LOC_Init_C_Remplissage";
    bool rempli = monter_echelle(0, etat_lim, etat, efforts, statut);
    for (int seule = 1; !rempli && statut.code == 0 && seule <= GLOB_NBRE_ZONES; ++seule)
        if (GLOB_SURFACES(seule) != 0.0) rempli = monter_echelle(seule, etat_lim, etat, efforts, statut);
    if (echec(nom, statut)) return;
    if (!rempli) {
        // Failed on both forms: every zone is left at the ladder's top.
        GLOB_SECT_ACIER = niveau_acier(nbre_niveaux_acier);
        appliquer_niveau();
        statut = ERR_DIM_ACIERS;
        echec(nom, statut);
        return;
    }
    for (int i = 1; i <= GLOB_NBRE_ZONES; ++i) GLOB_SAUVE_C_REMPL(i) = GBD_ZONE_C_REMPLISSAGE(*GLOB_PT_ZONES(i));
    statut = {};
}

// Offered variant of the starting filling, which the design does not use:
// each case is first tried with the coefficients as they stand (no steel in
// the measured zones for the first one) and a shorter ladder from 0.0015 is
// climbed only after a failed try, over all cases together.
constexpr int nbre_niveaux_acier_court = 25;

double niveau_acier_court(int p) { return 0.0015 * std::pow(1.5, p - 1); }

void LOC_INIT_C_REMPLISSAGE(std::span<const int> etat_lim, std::span<const int> etat,
                            const matrix_view<const double>& efforts, SC2_STATUT& statut) {
    const char* nom = "LOC_Init_C_Remplissage";
    int p = 0;
    GLOB_SECT_ACIER = 0.0;
    for (int k = 1; k <= GLOB_NBRE_CAS; ++k) {
        rappeler(etat[k - 1], statut);
        if (echec(nom, statut)) return;
        const std::array<double, 3> f = efforts_cas(efforts, k);
        for (;;) {
            EFF_SECTION_CALCUL(*GLOB_PT_SECTION, etat_lim[k - 1], statut);
            if (echec(nom, statut)) return;
            std::array<double, 3> d{0.0, 0.0, 0.0};
            EFF_SOLLICITER_SECTION(true, f, d, statut);
            if (statut.code == 0) break;
            if (++p > nbre_niveaux_acier_court) {
                statut = ERR_DIM_ACIERS;
                echec(nom, statut);
                return;
            }
            GLOB_SECT_ACIER = niveau_acier_court(p);
            appliquer_niveau();
        }
    }
    for (int i = 1; i <= GLOB_NBRE_ZONES; ++i) GLOB_SAUVE_C_REMPL(i) = GBD_ZONE_C_REMPLISSAGE(*GLOB_PT_ZONES(i));
    statut = {};
}

// ------------------------------------------------------------ variables

// One variable per zone taking part, then one per earlier zone that mirrors
// it (kind 2 under z -> -z, else kind 3 under y -> -y), recognised on the
// zones' tangent terms at the zero plane to within PAR_TOL_VARIABLES of the
// zone's own K11. Every zone is left active.
void LOC_INIT_VARS(int etat_lim, int& count, std::vector<int>& sym_vars, std::vector<std::array<int, 2>>& rangs,
                   SC2_STATUT& statut) {
    std::fill(sym_vars.begin(), sym_vars.end(), 0);
    std::fill(rangs.begin(), rangs.end(), std::array<int, 2>{0, 0});
    for (int i = 1; i <= GLOB_NBRE_ZONES; ++i) GBD_ZONE_FIXER_ACTIVATION(*GLOB_PT_ZONES(i), true);
    EFF_SECTION_CALCUL(*GLOB_PT_SECTION, etat_lim, statut);
    if (echec("LOC_Init_Vars", statut)) return;
    static constexpr std::array<double, 6> miroir_z{1, -1, 1, 1, -1, 1};
    static constexpr std::array<double, 6> miroir_y{1, 1, 1, -1, -1, 1};
    std::vector<std::array<double, 6>> r_mats(static_cast<std::size_t>(GLOB_NBRE_ZONES) + 1);
    const auto miroir = [&](int i, int j, const std::array<double, 6>& s, double tol) {
        for (int l = 0; l < 6; ++l)
            if (!(std::abs(r_mats[i][l] - r_mats[j][l] * s[l]) < tol)) return false;
        return true;
    };
    count = 0;
    for (int i = 1; i <= GLOB_NBRE_ZONES; ++i) {
        if (GLOB_SURFACES(i) == 0.0) continue;
        sym_vars[count] = 1;
        rangs[count] = {i, 0};
        ++count;
        EFF_MAT_ZONE(r_mats[i], i);
        const double tol = PAR_TOL_VARIABLES() * r_mats[i][0];
        for (int j = 1; j < i; ++j) {
            if (GLOB_SURFACES(j) == 0.0) continue;
            const bool en_z = miroir(i, j, miroir_z, tol);
            if (!en_z && !miroir(i, j, miroir_y, tol)) continue;
            sym_vars[count] = en_z ? 2 : 3;
            rangs[count] = {i, j};
            ++count;
        }
    }
}

// ----------------------------------------------------------- strain rows

// Rows of one zone from row `premiere` on: per critical point, the lower
// bound row then the upper bound row, each kept t^2 inside its bound.
int LOC_INEGALITES_ZONE(GBD_ZONE& zone, const GBD_LOI& loi, std::vector<std::array<double, 3>>& a,
                        std::vector<double>& b, int premiere) {
    double eps_min, eps_max;
    GBD_LOI_LIRE_BORNES(loi, eps_min, eps_max);
    const int k = GBD_ZONE_NBRE_CRITIQUES(zone);
    const bool avec_min = eps_min != SC2_SANS_BORNE, avec_max = eps_max != SC2_SANS_BORNE;
    const int count = (avec_min ? k : 0) + (avec_max ? k : 0);
    if (count == 0) return 0;
    double m1, m2;
    GBD_ZONE_LIRE_EPSILON_M_Z(zone, m1, m2);
    eps_min -= m2;
    eps_max -= m2;
    const std::array<double, 3> d0 = GBD_SECT_DEFORM_ZONE(*GLOB_PT_SECTION, zone);
    const int n = GBD_ZONE_NBRE_POINTS(zone);
    std::vector<std::array<double, 2>> yz(static_cast<std::size_t>(n));
    SC2_STATUT ignore;
    GBD_SECT_YZ_ZONE_COURANT(*GLOB_PT_SECTION, zone, yz, ignore);
    const std::vector<bool>& critiques = GBD_ZONE_PT_CRITIQUES(zone);
    const double t2 = PAR_TOL_DEFORMATION() * PAR_TOL_DEFORMATION();
    std::size_t ligne = static_cast<std::size_t>(premiere);
    for (int p = 0; p < n; ++p) {
        if (!critiques[static_cast<std::size_t>(p)]) continue;
        const std::array<double, 3> v{1.0, yz[p][1], -yz[p][0]};
        const double e0 = d0[0] * v[0] + d0[1] * v[1] + d0[2] * v[2];
        if (avec_min) {
            a[ligne] = {-v[0], -v[1], -v[2]};
            b[ligne++] = e0 - eps_min - t2;
        }
        if (avec_max) {
            a[ligne] = v;
            b[ligne++] = eps_max - e0 - t2;
        }
    }
    return count;
}

// Strain rows of one case: every active zone with a law, a non-zero
// coefficient and a strain that follows the section's plane. A missing law
// stops at once: no row is built from a law that was not found.
void LOC_INEGALITES(int etat_lim, int etat, std::vector<std::array<double, 3>>& a, std::vector<double>& b,
                    int& count, SC2_STATUT& statut) {
    const char* nom = "LOC_Inegalites";
    rappeler(etat, statut);
    if (echec(nom, statut)) return;
    int suivante = 0;
    for (int i = 1; i <= GLOB_NBRE_ZONES; ++i) {
        GBD_ZONE& zone = *GLOB_PT_ZONES(i);
        if (!GBD_ZONE_EST_ACTIVE(zone) || GBD_ZONE_NUM_MATERIAU(zone) == SC2_SANS_MATERIAU ||
            GBD_ZONE_C_REMPLISSAGE(zone) == 0.0 || GBD_ZONE_TYPE_DEFORM(zone) != DEFORM_AJOUTEE)
            continue;
        GBD_LOI* loi = nullptr;
        GBD_LOI_LST_CHERCHER(GBD_ZONE_NUM_MATERIAU(zone), etat_lim, &loi, statut);
        if (echec(nom, statut)) return;
        suivante += LOC_INEGALITES_ZONE(zone, *loi, a, b, suivante);
    }
    count = suivante;
}

// ----------------------------------------------------- one optimisation

int nbre_zones_var(int v) { return (GLOB_RANGS_ZONES_VARS(v)[0] != 0) + (GLOB_RANGS_ZONES_VARS(v)[1] != 0); }

// Forces per unit steel area of variable v at the plane D: the mean of its
// zones' unit forces divided by their areas.
std::array<double, 3> LOC_MAT_ACIER(int v, const std::array<double, 3>& d) {
    std::array<double, 3> m{};
    const int n_v = nbre_zones_var(v);
    for (int z = 0; z < n_v; ++z) {
        const int r = GLOB_RANGS_ZONES_VARS(v)[z];
        std::array<double, 3> f1;
        EFF_MAT_ACIER(f1, r, d);
        for (int i = 0; i < 3; ++i) m[i] += f1[i] / GLOB_SURFACES(r);
    }
    for (auto& x : m) x /= n_v;
    return m;
}

// Shares a change of variable v's steel area equally between its zones.
void LOC_MODIF_C_REMPLISSAGE(int v, double dx) {
    const int n_v = nbre_zones_var(v);
    const double part = dx / n_v;
    for (int z = 0; z < n_v; ++z) {
        const int r = GLOB_RANGS_ZONES_VARS(v)[z];
        GBD_ZONE& zone = *GLOB_PT_ZONES(r);
        GBD_ZONE_FIXER_C_REMPLISSAGE(zone, GBD_ZONE_C_REMPLISSAGE(zone) + part / GLOB_SURFACES(r));
    }
}

// Option 1: the bound rows and the positive equilibrium rows; option 2: all
// six equilibrium rows too; other values mark nothing.
void LOC_CHOISIR_UNE_BASE_PREFERENCIELLE(int option, tab1<int>& ilign) {
    if (option != 1 && option != 2) return;
    for (int v = 1; v <= GLOB_NBRE_VARS; ++v) ilign(v) = 1;
    for (int k = 1; k <= GLOB_NBRE_CAS; ++k) {
        for (int i = 0; i < 3; ++i) {
            ilign(GLOB_POINTEURS(k).ligne_pos + i) = 1;
            if (option == 2) ilign(GLOB_POINTEURS(k).ligne_neg + i) = 1;
        }
    }
}

// Right-hand sides of the case's strain rows at its plane D.
void ecarts_deformation(const POINTEURS_CAS& p, const std::array<double, 3>& d) {
    for (int i = p.ligne_pts; i < p.ligne_pts + p.n_pts; ++i) {
        double s = 0.0;
        for (int j = 0; j < 3; ++j) s += GLOB_A(i, p.colonne + j) * d[j];
        GLOB_B(i) = GLOB_B_EPS_LIM(i) - s;
    }
}

int code_solveur(int code) {
    if (code == splx_err_dimensions) return code_extents_solveur;
    if (code == splx_err_allocation) return ERR_ALLOC.code;
    return ERR_ECHEC_OPTIM.code;
}

// Trust region of a step: the strain of a case's critical points may change
// by at most half of the larger of its present value there and the
// smallest strain bound of the case. Beyond it the linearisation is not to
// be trusted: a tangent that is nearly singular would throw a plane to a
// state that compresses the other face, where the next programme has no
// solution. Returns the factor (at most 1) that keeps the step `s` of the
// solution inside the region of every case.
constexpr double rayon_region_confiance = 0.5;

double facteur_region_confiance(double s) {
    double facteur = 1.0;
    for (int k = 1; k <= GLOB_NBRE_CAS; ++k) {
        const POINTEURS_CAS& p = GLOB_POINTEURS(k);
        if (p.n_pts == 0) continue;
        double courant = 0.0, changement = 0.0, borne = std::numeric_limits<double>::infinity();
        for (int i = p.ligne_pts; i < p.ligne_pts + p.n_pts; ++i) {
            double deps = 0.0;
            for (int j = 0; j < 3; ++j) deps += GLOB_A(i, p.colonne + j) * GLOB_X(p.colonne + j);
            // The row's strain at the present plane: its limit less the
            // margin left (the right-hand side).
            courant = std::max(courant, std::abs(GLOB_B_EPS_LIM(i) - GLOB_B(i)));
            changement = std::max(changement, std::abs(s * deps));
            if (GLOB_B_EPS_LIM(i) != 0.0) borne = std::min(borne, std::abs(GLOB_B_EPS_LIM(i)));
        }
        if (!std::isfinite(borne)) continue;
        const double rayon = rayon_region_confiance * std::max(courant, borne);
        if (changement > rayon) facteur = std::min(facteur, rayon / changement);
    }
    return facteur;
}

// One run of linear programmes from the coefficients as they stand, until
// the summed steel change and every case's plane change are small. A pass
// whose kind-1 variables all lose more than a quarter of the starting steel
// area is scaled down so that the one losing least loses exactly that.
void LOC_OPTIMISER(std::span<const int> etat_lim, std::span<const int> etat,
                   const matrix_view<const double>& efforts, std::optional<int> option, SC2_STATUT& statut) {
    const char* nom = "LOC_Optimiser";
    const int nv = GLOB_NBRE_VARS, n = GLOB_NBRE_CAS;
    for (int v = 1; v <= nv; ++v) {
        if (GLOB_SYM_VARS(v) == 1) {
            const int r = GLOB_RANGS_ZONES_VARS(v)[0];
            GLOB_B(v) = GLOB_SURFACES(r) * GBD_ZONE_C_REMPLISSAGE(*GLOB_PT_ZONES(r)) - GLOB_SECT_MIN_VARS(v);
        } else {
            GLOB_B(v) = 0.0;
        }
    }
    std::vector<std::array<double, 3>> deforms_depart(static_cast<std::size_t>(n) + 1);
    for (int k = 1; k <= n; ++k) {
        preparer_cas(etat_lim[k - 1], etat[k - 1], statut);
        if (echec(nom, statut)) return;
        // A start that does not converge still gives a plane to linearise at.
        std::array<double, 3> d{0.0, 0.0, 0.0};
        SC2_STATUT ignore;
        EFF_SOLLICITER_SECTION(false, efforts_cas(efforts, k), d, ignore);
        deforms_depart[k] = d;
        ecarts_deformation(GLOB_POINTEURS(k), d);
    }
    tab1<double> c;
    c.allouer(GLOB_NBRE_COLONNES, 0.0);
    for (int v = 1; v <= nv; ++v) c(v) = GLOB_C(v);
    tab1<int> ilign;
    ilign.allouer(GLOB_NBRE_LIGNES, 0);
    if (option) LOC_CHOISIR_UNE_BASE_PREFERENCIELLE(*option, ilign);
    for (int iter = 1;; ++iter) {
        for (int k = 1; k <= n; ++k) {
            preparer_cas(etat_lim[k - 1], etat[k - 1], statut);
            if (echec(nom, statut)) return;
            const POINTEURS_CAS& p = GLOB_POINTEURS(k);
            const std::array<double, 3>& d = deforms_depart[k];
            std::array<double, 3> f;
            std::array<double, 6> t;
            EFF_EFFORTS_SECTION(d, f, &t);
            for (int v = 1; v <= nv; ++v) {
                const std::array<double, 3> m = LOC_MAT_ACIER(v, d);
                for (int i = 0; i < 3; ++i) {
                    GLOB_A(p.ligne_pos + i, v) = m[i];
                    GLOB_A(p.ligne_neg + i, v) = -m[i];
                }
            }
            const double kmat[3][3] = {{t[0], t[1], t[3]}, {t[1], t[2], t[4]}, {t[3], t[4], t[5]}};
            const std::array<double, 3> cible = efforts_cas(efforts, k);
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    GLOB_A(p.ligne_pos + i, p.colonne + j) = kmat[i][j];
                    GLOB_A(p.ligne_neg + i, p.colonne + j) = -kmat[i][j];
                }
                GLOB_B(p.ligne_pos + i) = cible[i] - f[i];
                GLOB_B(p.ligne_neg + i) = -(cible[i] - f[i]);
            }
        }
        double optimum = 0.0;
        int code = 0;
        const std::vector<int> preferences = observateur ? ilign.v : std::vector<int>{};
        SPLX_SOLVE(GLOB_A.vue(), GLOB_B.span(), c.span(), GLOB_X.span(), optimum, code, ilign.span(),
                   GLOB_MEMOIRE_SPLX);
        if (observateur) observateur({GLOB_A.vue(), GLOB_B.span(), c.span(), GLOB_X.span(), optimum, code, preferences});
        if (code != 0) {
            statut = {code_solveur(code), 0};
            echec(nom, statut);
            return;
        }
        double xmax = std::numeric_limits<double>::lowest();
        for (int v = 1; v <= nv; ++v)
            if (GLOB_SYM_VARS(v) == 1) xmax = std::max(xmax, GLOB_X(v));
        // Without a kind-1 variable -xmax is the largest double: 4 times it
        // overflows to infinity and the step is 0.
        double s = -xmax > GLOB_SECT_ACIER / 4.0 ? GLOB_SECT_ACIER / (4.0 * -xmax) : 1.0;
        s *= facteur_region_confiance(s);
        double somme = 0.0;
        for (int v = 1; v <= nv; ++v) {
            const double dx = s * GLOB_X(v);
            LOC_MODIF_C_REMPLISSAGE(v, dx);
            GLOB_B(v) += dx;
            somme += GLOB_X(v);
        }
        bool converge = somme <= PAR_TOL_OPTIM();
        for (int k = 1; k <= n; ++k) {
            const POINTEURS_CAS& p = GLOB_POINTEURS(k);
            std::array<double, 3> dd, d;
            for (int j = 0; j < 3; ++j) {
                dd[j] = s * GLOB_X(p.colonne + j);
                d[j] = deforms_depart[k][j] + dd[j];
            }
            deforms_depart[k] = d;
            ecarts_deformation(p, d);
            const double n2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
            if (iter > PAR_NBRE_ITER_MAX() || n2 > PAR_NORME_MAX_DEFORM()) {
                statut = ERR_ECHEC_OPTIM;
                echec(nom, statut);
                return;
            }
            const double tol = PAR_TOL_DEFORMATION();
            if (dd[0] * dd[0] + dd[1] * dd[1] + dd[2] * dd[2] > tol * tol * n2) converge = false;
        }
        if (converge) return;
        if (PAR_OPTION_OPTIM()) {
            double s2 = 0.0, s3 = 0.0;
            for (int v = 1; v <= nv; ++v) {
                if (GLOB_SYM_VARS(v) == 2) s2 += GLOB_B(v);
                if (GLOB_SYM_VARS(v) == 3) s3 += GLOB_B(v);
            }
            const int moins_cher = s2 > 10.0 * s3 ? 2 : (s3 > 10.0 * s2 ? 3 : 0);
            for (int v = 1; v <= nv; ++v)
                if (moins_cher != 0 && GLOB_SYM_VARS(v) == moins_cher) c(v) = 0.9 * GLOB_C(v);
        }
    }
}

// ------------------------------------------------------- second method

void restaurer_remplissages() {
    for (int i = 1; i <= GLOB_NBRE_ZONES; ++i)
        GBD_ZONE_FIXER_C_REMPLISSAGE(*GLOB_PT_ZONES(i), GLOB_SAUVE_C_REMPL(i));
}

// Bisection on a common lower bound of the single-zone variables: the
// smallest bound under which a run still converges; then the zones held at
// that bound are freed and one more run is made.
void LOC_METHODE_2(std::span<const int> etat_lim, std::span<const int> etat,
                   const matrix_view<const double>& efforts, std::optional<int> option, SC2_STATUT& statut) {
    const char* nom = "LOC_Methode_2";
    for (int v = 1; v <= GLOB_NBRE_VARS; ++v) GLOB_SECT_MIN_VARS(v) = 0.0;
    double bas = 0.0, haut = GLOB_SECT_ACIER, essai = 0.0;
    for (bool dernier = false; !dernier;) {
        essai = (bas + haut) * 0.5;
        if (haut - bas < 5.0 * PAR_TOL_OPTIM()) {
            essai = haut;
            dernier = true;
        }
        for (int v = 1; v <= GLOB_NBRE_VARS; ++v)
            if (GLOB_SYM_VARS(v) == 1) GLOB_SECT_MIN_VARS(v) = essai;
        restaurer_remplissages();
        LOC_OPTIMISER(etat_lim, etat, efforts, option, statut);
        if (statut.code == ERR_ECHEC_OPTIM.code) {
            bas = essai;
        } else if (statut.code != 0) {
            echec(nom, statut);
            return;
        } else {
            haut = essai;
            for (int i = 1; i <= GLOB_NBRE_ZONES; ++i)
                GLOB_SAUVE_C_REMPL(i) = GBD_ZONE_C_REMPLISSAGE(*GLOB_PT_ZONES(i));
        }
    }
    // The factor is the single-precision 0.9999 (0.9998999834060669).
    const double presque_un = static_cast<double>(0.9999f);
    for (int v = 1; v <= GLOB_NBRE_VARS; ++v) {
        GLOB_SECT_MIN_VARS(v) = 0.0;
        if (GLOB_SYM_VARS(v) != 1) continue;
        const int r = GLOB_RANGS_ZONES_VARS(v)[0];
        const double aire = GLOB_SURFACES(r) * GLOB_SAUVE_C_REMPL(r);
        if (essai < presque_un * aire) GLOB_SECT_MIN_VARS(v) = aire;
    }
    LOC_OPTIMISER(etat_lim, etat, efforts, option, statut);
    if (statut.code == ERR_ECHEC_OPTIM.code) {
        restaurer_remplissages();
    } else if (statut.code != 0) {
        echec(nom, statut);
    }
}

// --------------------------------------------------------------- driver

void lister_zones(GBD_SECT& section) {
    GLOB_PT_SECTION = &section;
    GLOB_NBRE_ZONES = GBD_SECT_NBRE_ZONES(section);
    GLOB_PT_ZONES.allouer(GLOB_NBRE_ZONES, nullptr);
    GBD_ZONE* zone = GBD_SECT_PREMIERE_ZONE(section);
    for (int i = 1; i <= GLOB_NBRE_ZONES; ++i) {
        GLOB_PT_ZONES(i) = zone;
        zone = GBD_SECT_ZONE_SUIVANTE(section);
    }
}

void dimensionner(GBD_SECT& section, std::span<const int> etat_lim, std::span<const int> etat,
                  const matrix_view<const double>& efforts, std::optional<int> option, SC2_STATUT& statut) {
    GLOB_NBRE_CAS = static_cast<int>(etat_lim.size());
    GBD_SECT_CREER_ETAT(section, SC2_ETAT_DIM, nullptr, statut);
    if (statut.code != 0) return;
    lister_zones(section);
    GLOB_SURFACES.allouer(GLOB_NBRE_ZONES, 0.0);
    GLOB_SAUVE_C_REMPL.allouer(GLOB_NBRE_ZONES, 0.0);

    LOC_SURFACE_ZONES(etat_lim, etat, statut);
    if (statut.code != 0) return;
    LOC_INIT_C_REMPLISSAGEA(etat_lim, etat, efforts, statut);
    if (statut.code != 0) return;

    const int z = GLOB_NBRE_ZONES;
    const std::size_t m = static_cast<std::size_t>(z) * static_cast<std::size_t>(z + 1) / 2;
    {
        std::vector<int> sym_vars_ini(m);
        std::vector<std::array<int, 2>> rangs_ini(m);
        int nv = 0;
        LOC_INIT_VARS(etat_lim[0], nv, sym_vars_ini, rangs_ini, statut);
        if (statut.code != 0) return;
        GLOB_NBRE_VARS = nv;
        GLOB_SYM_VARS.allouer(nv);
        GLOB_RANGS_ZONES_VARS.allouer(nv);
        GLOB_SECT_MIN_VARS.allouer(nv, 0.0);
        for (int v = 1; v <= nv; ++v) {
            GLOB_SYM_VARS(v) = sym_vars_ini[static_cast<std::size_t>(v - 1)];
            GLOB_RANGS_ZONES_VARS(v) = rangs_ini[static_cast<std::size_t>(v - 1)];
        }
    }

    GLOB_NBRE_INEG_MAX = 0;
    for (int i = 1; i <= z; ++i) GLOB_NBRE_INEG_MAX += 2 * GBD_ZONE_NBRE_POINTS(*GLOB_PT_ZONES(i));
    const int n = GLOB_NBRE_CAS;
    std::vector<std::vector<std::array<double, 3>>> a_ineg(static_cast<std::size_t>(n));
    std::vector<std::vector<double>> b_ineg(static_cast<std::size_t>(n));
    std::vector<int> nbre_ineg(static_cast<std::size_t>(n), 0);
    for (int k = 1; k <= n; ++k) {
        auto& a = a_ineg[static_cast<std::size_t>(k - 1)];
        auto& b = b_ineg[static_cast<std::size_t>(k - 1)];
        a.assign(static_cast<std::size_t>(GLOB_NBRE_INEG_MAX), {0.0, 0.0, 0.0});
        b.assign(static_cast<std::size_t>(GLOB_NBRE_INEG_MAX), 0.0);
        LOC_INEGALITES(etat_lim[k - 1], etat[k - 1], a, b, nbre_ineg[static_cast<std::size_t>(k - 1)], statut);
        if (statut.code != 0) return;
    }

    const int nv = GLOB_NBRE_VARS;
    int total_ineg = 0;
    for (const int c : nbre_ineg) total_ineg += c;
    GLOB_NBRE_LIGNES = nv + total_ineg + 6 * n;
    GLOB_NBRE_COLONNES = nv + 3 * n;
    GLOB_A.vider();
    GLOB_A.fixer_colonnes(GLOB_NBRE_COLONNES);
    GLOB_B.allouer(GLOB_NBRE_LIGNES, 0.0);
    GLOB_B_EPS_LIM.allouer(GLOB_NBRE_LIGNES, 0.0);
    GLOB_X.allouer(GLOB_NBRE_COLONNES, 0.0);
    GLOB_C.allouer(nv, 0.0);
    GLOB_POINTEURS.allouer(n);
    for (int v = 1; v <= nv; ++v) {
        GLOB_A.ajouter_ligne({{v, 1}});
        GLOB_A(v, v) = -1.0;
    }
    int r = nv;
    for (int k = 1; k <= n; ++k) {
        POINTEURS_CAS& p = GLOB_POINTEURS(k);
        p.colonne = nv + 3 * k - 2;
        const int nk = nbre_ineg[static_cast<std::size_t>(k - 1)];
        if (nk > 0) {
            p.ligne_pts = r + 1;
            p.n_pts = nk;
            for (int i = 0; i < nk; ++i) {
                GLOB_A.ajouter_ligne({{p.colonne, 3}});
                for (int j = 0; j < 3; ++j)
                    GLOB_A(r + 1 + i, p.colonne + j) = a_ineg[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i)][j];
                GLOB_B_EPS_LIM(r + 1 + i) = b_ineg[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i)];
            }
            r += nk;
        }
        p.ligne_pos = r + 1;
        r += 3;
        p.ligne_neg = r + 1;
        r += 3;
        for (int i = 0; i < 6; ++i) GLOB_A.ajouter_ligne({{1, nv}, {p.colonne, 3}});
    }
    a_ineg.clear();
    b_ineg.clear();
    for (int v = 1; v <= nv; ++v) {
        const int kind = GLOB_SYM_VARS(v);
        GLOB_C(v) = kind == 1 ? 1.0 : (kind == 2 ? PAR_COEF_INEG_2() : PAR_COEF_INEG_3());
    }

    if (total_ineg == 0) {
        // Nothing to optimise: every zone, whatever its type, gets the
        // nominal coefficient.
        for (int i = 1; i <= z; ++i) GBD_ZONE_FIXER_C_REMPLISSAGE(*GLOB_PT_ZONES(i), c_remplissage_nominal);
        statut = {};
    } else {
        LOC_OPTIMISER(etat_lim, etat, efforts, option, statut);
        if (statut.code == 0) {
            statut = {0, 1};
        } else if (statut.code == ERR_ECHEC_OPTIM.code) {
            LOC_METHODE_2(etat_lim, etat, efforts, option, statut);
            if (statut.code == 0) statut = {0, 2};
            else if (statut.code != ERR_ECHEC_OPTIM.code) return;
        } else {
            return;
        }
        for (int i = 1; i <= z; ++i) {
            GBD_ZONE& zone = *GLOB_PT_ZONES(i);
            if (std::abs(GBD_ZONE_C_REMPLISSAGE(zone)) < seuil_nul) GBD_ZONE_FIXER_C_REMPLISSAGE(zone, 0.0);
        }
    }
    // The recall cannot change the outcome: its status is not looked at.
    SC2_STATUT ignore;
    GBD_SECT_RAPPELLER_ETAT(section, SC2_ETAT_DIM, nullptr, ignore);
}

}  // namespace

void DIM_DIMENSIONNER(GBD_SECT& section, std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                      const matrix_view<const double>& tab_efforts, std::optional<int> option, SC2_STATUT& statut) {
    statut = {};
    liberer();
    // Without a load case there is no limit state to choose the variables by.
    if (tab_num_etat_lim.empty()) {
        statut = ERR_DIM_TAB;
    } else {
        try {
            dimensionner(section, tab_num_etat_lim, tab_num_etat, tab_efforts.rebased(1, 1), option, statut);
        } catch (const std::bad_alloc&) {
            statut = ERR_ALLOC;
        }
    }
    if (statut.code != 0) ERR_TRAITER("DIM_Dimensionner", statut);
    liberer();
}

void SC2_DIM_RESET_ETAT() {
    liberer();
    observateur = nullptr;
}

namespace sc2_dim_tests {

void set_programme_observer(std::function<void(const programme_resolu&)> observer) {
    observateur = std::move(observer);
}

void inegalites(GBD_SECT& section, int etat_lim, int etat, std::vector<std::array<double, 3>>& a,
                std::vector<double>& b, int& count, SC2_STATUT& statut) {
    liberer();
    lister_zones(section);
    int lignes = 0;
    for (int i = 1; i <= GLOB_NBRE_ZONES; ++i) lignes += 2 * GBD_ZONE_NBRE_POINTS(*GLOB_PT_ZONES(i));
    a.assign(static_cast<std::size_t>(lignes), {0.0, 0.0, 0.0});
    b.assign(static_cast<std::size_t>(lignes), 0.0);
    LOC_INEGALITES(etat_lim, etat, a, b, count, statut);
    liberer();
}


void init_c_remplissage(GBD_SECT& section, std::span<const int> etat_lim, std::span<const int> etat,
                        const matrix_view<const double>& efforts, SC2_STATUT& statut) {
    liberer();
    GLOB_NBRE_CAS = static_cast<int>(etat_lim.size());
    lister_zones(section);
    GLOB_SURFACES.allouer(GLOB_NBRE_ZONES, 0.0);
    GLOB_SAUVE_C_REMPL.allouer(GLOB_NBRE_ZONES, 0.0);
    LOC_SURFACE_ZONES(etat_lim, etat, statut);
    if (statut.code == 0) LOC_INIT_C_REMPLISSAGE(etat_lim, etat, efforts, statut);
    liberer();
}

}  // namespace sc2_dim_tests

}  // namespace kob
