// Every shipped example is read without error, and what each accessor gives
// for it is compared with a reviewed listing (tests/data/expected/<name>.txt).
// Set KOB_WRITE_EXPECTED=1 to write a missing listing, then read it by eye.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "data_fixture.h"
#include "text.h"

namespace kob::test_support {
namespace {

class listing {
public:
    listing& operator<<(const std::string& s) {
        text_ += s;
        return *this;
    }
    listing& operator<<(const char* s) { return *this << std::string(s); }
    listing& operator<<(int v) { return *this << std::to_string(v); }
    listing& operator<<(bool v) { return *this << (v ? "T" : "F"); }
    listing& operator<<(double v) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.10g", v);
        return *this << buffer;
    }
    template <class T>
    listing& values(const char* name, std::initializer_list<T> v) {
        *this << name;
        for (const T& x : v) *this << " " << x;
        return *this << "\n";
    }
    listing& range(const char* name, std::span<const double> v) {
        *this << name;
        for (const double x : v) *this << " " << x;
        return *this << "\n";
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

std::string bracketed(const std::string& s) { return "[" + s + "]"; }

void combinations(listing& out, const char* name, int n, void (*num_titre)(int, int&, int&, std::string&, int*),
                  void (*gammas)(int, GAMMAS_COMBINAISON&, int*), int na, int nt) {
    out.values(name, {n});
    for (int c = 1; c <= n; ++c) {
        int numero = 0, type = 0;
        std::string titre;
        num_titre(c, numero, type, titre, nullptr);
        GAMMAS_COMBINAISON g;
        gammas(c, g, nullptr);
        out << "  " << c << " " << numero << " " << type << " " << bracketed(titre) << "\n";
        out.values("   ", {g.GAMMAS3, g.GAMMAPOIDSKOB, g.GAMMAPOIDSTERRE, g.GAMMAPOUSSEETERRE, g.GAMMAEAU,
                           g.GAMMACHARGEAVAL});
        out.range("    tete", std::span<const double>(g.G_CHGMT_TETE_VOILE).first(static_cast<std::size_t>(nt)));
        out.range("    amont", std::span<const double>(g.G_CHGMT_RMB_AMONT).first(static_cast<std::size_t>(na)));
    }
}

// Every accessor's outputs for the loaded data, in the order of the groups.
std::string dump() {
    listing out;
    int type = 0;
    std::string version, calcul, suffixe, date, heure;
    KOB_AB_PROGRAMME(type, version, calcul, suffixe, date, heure);
    out << "PROGRAMME " << type << " " << bracketed(version) << " " << bracketed(calcul) << " " << bracketed(suffixe) << " "
        << bracketed(date) << " " << bracketed(heure) << "\n";
    std::string societe, responsable, titre, moe, mou;
    KOB_AB_UTILISATEUR(societe, responsable);
    out << "UTILISATEUR " << bracketed(societe) << " " << bracketed(responsable) << "\n";
    KOB_AB_PROJET(titre, moe, mou);
    out << "PROJET " << bracketed(titre) << " " << bracketed(moe) << " " << bracketed(mou) << "\n";
    int unite, situation, optimisation, verification;
    KOB_AB_SYSTEME_UNITE(unite);
    KOB_AB_SITUATION(situation);
    KOB_AB_OPTIMISATION(optimisation);
    KOB_AB_REGLEMENT_VERIFICATION(verification);
    out.values("UNITE SITUATION OPTIMISATION VERIFICATION", {unite, situation, optimisation, verification});
    SORTIES_NDC s;
    KOB_AB_PARAMETRE_AVANCE_NDC(s);
    out.values("NDC", {s.rappel_donnees, s.page_garde, s.sollicitations, s.glissement, s.renversement,
                       s.poinconnement, s.cullman, s.eau, s.chargements_exterieurs, s.sections, s.rdm_els,
                       s.rdm_elu, s.theta});
    int points;
    double largeur, abscisse, eau, peau;
    bool comprimes, composee, fatigue;
    KOB_AB_PARAMETRE_AVANCE_CALCUL(points, largeur, abscisse, eau, peau, comprimes, composee, fatigue);
    out << "CALCUL " << points << " " << largeur << " " << abscisse << " " << eau << " " << peau << " " << comprimes
        << " " << composee << " " << fatigue << "\n";
    double kh, kv, ag, sol, n_max;
    bool seisme, annexe_f;
    KOB_AB_SEISME(kh, kv, ag, sol, seisme, n_max, annexe_f);
    out << "SEISME " << kh << " " << kv << " " << ag << " " << sol << " " << seisme << " " << n_max << " "
        << annexe_f << "\n";

    double h, plot, eh, eb, d, fruit;
    if (type == 2100) {
        KOB_AB_VOILE_KOB_TE(h, plot, eh, eb, fruit);
        out.values("VOILE_KOB_TE", {h, plot, eh, eb, fruit});
        double p, t, hs, hp, ht;
        KOB_AB_SEMELLE(p, t, hs, hp, ht);
        out.values("SEMELLE", {p, t, hs, hp, ht});
        bool present;
        double hk, wk;
        KOB_AB_BECHE(present, hk, wk);
        out << "BECHE " << present << " " << hk << " " << wk << "\n";
    } else {
        KOB_AB_VOILE_KOB_POIDS(h, plot, eh, eb, d, fruit);
        out.values("VOILE_KOB_POIDS", {h, plot, eh, eb, d, fruit});
        bool present;
        double hi, ai;
        KOB_AB_POINT_INTERMEDIAIRE(present, hi, ai);
        out << "POINT_INTERMEDIAIRE " << present << " " << hi << " " << ai << "\n";
    }
    int n = 0;
    KOB_AB_NBRE_SECTIONS_CALCUL(n);
    std::vector<double> ord(static_cast<std::size_t>(n));
    KOB_AB_SECTIONS_CALCUL(ord);
    out.range("SECTIONS", ord);

    double g_av, g_am, w_av, w_am;
    bool av, am;
    KOB_AB_COTE_TERRE(g_av, g_am);
    KOB_AB_COTE_EAU(av, am, w_av, w_am);
    out << "COTES " << g_av << " " << g_am << " " << av << " " << am << " " << w_av << " " << w_am << "\n";
    KOB_AB_NBRE_SEGMENTS_REMBLAI(n);
    std::vector<double> lg(static_cast<std::size_t>(n)), hr(static_cast<std::size_t>(n));
    KOB_AB_GEOM_REMBLAI(lg, hr);
    out.range("REMBLAI LONGUEURS", lg);
    out.range("REMBLAI HAUTEURS", hr);
    int type_sol, type_fondation;
    double phi, c, cu, q, grd, gf, tau;
    KOB_AB_SOL_FONDATION(type_sol, type_fondation, phi, c, cu, q, grd, gf, tau);
    out << "SOL_FONDATION " << type_sol << " " << type_fondation;
    out.values("", {phi, c, cu, q, grd, gf, tau});
    double rphi, rg, rgp, rgd, delta0, kp, k;
    KOB_AB_CARA_REMBLAIS(rphi, rg, rgp, rgd, delta0, kp, k);
    out.values("CARA_REMBLAIS", {rphi, rg, rgp, rgd, delta0, kp, k});

    int na = 0, nt = 0;
    KOB_AB_NBRE_CHARGEMENT_REMBLAI_AMONT(na);
    KOB_AB_NBRE_CHARGEMENT_TETE_VOILE(nt);
    out.values("CHARGEMENTS", {na, nt});
    for (int r = 1; r <= na; ++r) {
        int numero, kind, m;
        std::string t;
        KOB_AB_NUM_CHARGEMENT_REMBLAI_AMONT(r, numero);
        KOB_AB_CHARGEMENT_REMBLAI_AMONT(r, kind, t);
        KOB_AB_NBRE_CHARGES(r, m);
        out << "  AMONT " << r << " " << numero << " " << kind << " " << bracketed(t) << " " << m << "\n";
        const auto size = static_cast<std::size_t>(m);
        std::vector<int> numeros(size);
        std::vector<double> x0(size), x1(size), dq(size), a(size);
        KOB_AB_CHARGE(r, numeros, x0, x1, dq, a);
        for (std::size_t i = 0; i < size; ++i) out.values("    CHARGE", {double(numeros[i]), x0[i], x1[i], dq[i], a[i]});
    }
    for (int r = 1; r <= nt; ++r) {
        int numero, kind;
        std::string t;
        double m, v, hh, tg;
        KOB_AB_NUM_CHARGEMENT_TETE_VOILE(r, numero);
        KOB_AB_CHARGEMENT_TETE_VOILE(r, kind, t, m, v, hh, tg);
        out << "  TETE " << r << " " << numero << " " << kind << " " << bracketed(t);
        out.values("", {m, v, hh, tg});
    }
    double q_aval;
    KOB_AB_CHARGEMENT_REMBLAI_AVAL(q_aval);
    out.values("AVAL", {q_aval});

    int regle_els, regle_elu;
    KOB_AB_REGLEMENT_PONDERATION_ELS(regle_els);
    KOB_AB_REGLEMENT_PONDERATION_ELU(regle_elu);
    out.values("REGLES", {regle_els, regle_elu});
    KOB_AB_NBRE_COMB_PONDERATION_ELS(n);
    combinations(out, "ELS", n, KOB_AB_NUM_TITRE_COMB_ELS, KOB_AB_GAMMA_COMB_PONDERATION_ELS, na, nt);
    KOB_AB_NBRE_COMB_PONDERATION_ELU(n);
    combinations(out, "ELU", n, KOB_AB_NUM_TITRE_COMB_ELU, KOB_AB_GAMMA_COMB_PONDERATION_ELU, na, nt);
    // The French rules have no seismic set.
    if (regle_elu != 2160) {
        KOB_AB_NBRE_COMB_PONDERATION_ELU_SISMIQUE(n);
        combinations(out, "ELU_SISMIQUE", n, KOB_AB_NUM_TITRE_COMB_ELU_SISMIQUE,
                     KOB_AB_GAMMA_COMB_PONDERATION_ELU_SISMIQUE, na, nt);
    }

    double fck, gb, fyk, diam, enrob, fat, fiss;
    KOB_AB_BETON(fck, gb);
    out.values("BETON", {fck, gb});
    KOB_AB_ACIER_PASSIF(fyk, diam, enrob, fat, fiss);
    out.values("ACIER_PASSIF", {fyk, diam, enrob, fat, fiss});
    std::array<double, nombre_coeff_fr> fr;
    std::array<double, nombre_coeff_ec> ec;
    KOB_AB_COEFF_SECURITE_FR(fr);
    KOB_AB_COEFF_SECURITE_EC(ec);
    out.range("COEFF_FR", fr);
    out.range("COEFF_EC", ec);
    return out.text();
}

class Examples : public DataTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Examples, ReadWithoutErrorAndListedAsReviewed) {
    const std::string name = GetParam();
    int ierr = -1;
    KOB_AB_INITIALISER(std::string(KOB_EXAMPLES_DIR) + "/" + name + "/" + name + ".kob", ierr);
    ASSERT_EQ(ierr, 0);
    const std::string listing = dump();
    int recorded = -1;
    KOB_00_ERR_VALEUR(&recorded);
    EXPECT_EQ(recorded, 0) << KOB_00_ERR_CH_MESSAGE(recorded);

    const std::string expected_path = std::string(KOB_DATA_EXPECTED_DIR) + "/" + name + ".txt";
    if (!std::filesystem::exists(expected_path) && std::getenv("KOB_WRITE_EXPECTED") != nullptr) {
        write_file(expected_path, listing);
    }
    ASSERT_TRUE(std::filesystem::exists(expected_path)) << expected_path;
    EXPECT_EQ(latin1_to_utf8(listing), latin1_to_utf8(read_file(expected_path)));
}

INSTANTIATE_TEST_SUITE_P(Shipped, Examples,
                         ::testing::Values("mur_te", "mur_te_eurocodes", "mur_te_sismique", "mur_poids_francais",
                                           "mur_te_personnalise", "mur_te_optimisation", "mur_poids_minimal",
                                           "mur_poids_optimisation", "mur_te_semelle_beche"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Every example folder holds its data file and is listed above.
TEST(ExampleFolders, EachHoldsItsDataFile) {
    int folders = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KOB_EXAMPLES_DIR)) {
        if (!entry.is_directory()) continue;
        ++folders;
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(std::filesystem::exists(entry.path() / (name + ".kob"))) << name;
    }
    EXPECT_EQ(folders, 9);
}

}  // namespace
}  // namespace kob::test_support
