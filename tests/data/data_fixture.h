// A small valid wall, edited per test and read through KOB_AB_INITIALISER.
//
// An edit names an element by its path under "affaire", e.g.
// "KOB/VOILE/HAUTEUR" or "CHARGEMENTS/REMBLAIAMONT[2]/NUMERO" (the second
// REMBLAIAMONT), and gives its text, or nullopt to remove the element. Missing
// elements on the path are created.
#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dec_mot_mots_cles.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "run_switches.h"
#include "test_files.h"

namespace kob::test_support {

struct edit {
    std::string path;
    std::optional<std::string> value;
};
using edits = std::vector<edit>;

// T-wall: 4 m stem on a 0.5 m footing (toe 0.8, heel 1.8), one upstream
// loading with one surcharge, Eurocode rules, kN.
inline const char* const t_wall = R"(<affaire>
  <ACCUEIL><TYPEPROGRAMME>KOB_TE</TYPEPROGRAMME><SYSTEMEUNITE>METRE_KILONEWTON</SYSTEMEUNITE>
    <REGLEMENT>EUROCODES</REGLEMENT></ACCUEIL>
  <KOB>
    <VOILE><HAUTEUR>4.0</HAUTEUR><LONGUEURPLOT>1.0</LONGUEURPLOT>
      <EPAISSEUR><HAUT>0.25</HAUT><BAS>0.35</BAS></EPAISSEUR><FRUITAVANT>0</FRUITAVANT></VOILE>
    <SEMELLE><LONGUEUR><PATIN>0.8</PATIN><TALON>1.8</TALON></LONGUEUR>
      <HAUTEUR><SOUSVOILE>0.5</SOUSVOILE><AVANTPATIN>0.4</AVANTPATIN><ARRIERETALON>0.4</ARRIERETALON></HAUTEUR>
    </SEMELLE>
  </KOB>
  <SOLS>
    <COTETERRE><AVAL>1.0</AVAL><AMONT>4.5</AMONT></COTETERRE>
    <GEOMETRIEREMBLAIAMONT><SEGMENTREMBLAI><LONGUEUR>10</LONGUEUR><HAUTEUR>0</HAUTEUR></SEGMENTREMBLAI>
    </GEOMETRIEREMBLAIAMONT>
    <CARAFONDATION><PHI>35</PHI><CONTRAINTERUPTURE>800</CONTRAINTERUPTURE><GAMMA_RD>1.0</GAMMA_RD>
      <GAMMA_FONDATION>20</GAMMA_FONDATION></CARAFONDATION>
    <CARAREMBLAIS><PHI>30</PHI><GAMMA>20</GAMMA><GAMMAP>10</GAMMAP><GAMMAD>18</GAMMAD><DELTA0>20</DELTA0>
    </CARAREMBLAIS>
  </SOLS>
  <CHARGEMENTS>
    <REMBLAIAMONT><NUMERO>1</NUMERO><TYPECHARGEMENT>VARIABLE</TYPECHARGEMENT>
      <TITRECHARGEMENT>Exploitation</TITRECHARGEMENT>
      <SURCHARGE><NUMERO>1</NUMERO><ABSCISSEDEBUT>0</ABSCISSEDEBUT><ABSCISSEFIN>10</ABSCISSEFIN>
        <DENSITE>10</DENSITE><INCLINAISON>0</INCLINAISON></SURCHARGE>
    </REMBLAIAMONT>
  </CHARGEMENTS>
</affaire>
)";

// Gravity wall: 3 m high, base 1.6 m, top 0.5 m.
inline const char* const gravity_wall = R"(<affaire>
  <ACCUEIL><TYPEPROGRAMME>KOB_POIDS</TYPEPROGRAMME></ACCUEIL>
  <KOB>
    <VOILE><HAUTEUR>3.0</HAUTEUR><LONGUEURPLOT>1.0</LONGUEURPLOT>
      <EPAISSEUR><HAUT>0.5</HAUT><BAS>1.6</BAS></EPAISSEUR><FRUITAVANT>5</FRUITAVANT>
      <DENIVELEARRIERE>0</DENIVELEARRIERE></VOILE>
  </KOB>
  <SOLS>
    <COTETERRE><AVAL>0.5</AVAL><AMONT>3.0</AMONT></COTETERRE>
    <CARAFONDATION><PHI>30</PHI><CONTRAINTERUPTURE>500</CONTRAINTERUPTURE><GAMMA_RD>1.0</GAMMA_RD>
      <GAMMA_FONDATION>19</GAMMA_FONDATION></CARAFONDATION>
    <CARAREMBLAIS><PHI>30</PHI><GAMMA>19</GAMMA><GAMMAP>9</GAMMAP><GAMMAD>17</GAMMAD><DELTA0>15</DELTA0>
    </CARAREMBLAIS>
  </SOLS>
</affaire>
)";

inline pugi::xml_node child_at(pugi::xml_node parent, const std::string& step) {
    std::string name = step;
    int index = 1;
    if (const auto open = step.find('['); open != std::string::npos) {
        name = step.substr(0, open);
        index = std::stoi(step.substr(open + 1));
    }
    int seen = 0;
    pugi::xml_node found;
    for (pugi::xml_node c = parent.child(name.c_str()); c; c = c.next_sibling(name.c_str())) {
        if (++seen == index) return c;
        found = c;
    }
    for (; seen < index; ++seen) found = parent.append_child(name.c_str());
    return found;
}

inline std::string edited(const std::string& base, const edits& changes) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(base.c_str()));
    for (const edit& e : changes) {
        pugi::xml_node node = doc.child("affaire");
        std::stringstream path(e.path);
        for (std::string step; std::getline(path, step, '/');) node = child_at(node, step);
        if (!e.value) {
            node.parent().remove_child(node);
        } else {
            while (node.first_child()) node.remove_child(node.first_child());
            node.text().set(e.value->c_str());
        }
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration);
    return out.str();
}

class DataTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        KOB_00_ERR_RESET_ETAT();
        KOB_AB_RESET_ETAT();
        DEC_MOT_RESET_ETAT();
        reset_glb_seisme();
        reset_glb_code_langue();
        set_glb_code_langue(code_langue::french);
    }

    // Writes the edited wall and reads it; the error state starts clear.
    int load(const edits& changes = {}, const std::string& base = t_wall) {
        return load_text(edited(base, changes));
    }
    int load_text(const std::string& text) {
        const std::string path = dir.file("d" + std::to_string(++files) + ".kob");
        write_file(path, text);
        KOB_00_ERR_RESET_ETAT();
        int ierr = -1;
        KOB_AB_INITIALISER(path, ierr);
        return ierr;
    }
    // The code an accessor leaves in the run's state on the loaded data.
    static int code_of(const std::function<void(int*)>& call) {
        int ierr = -1;
        call(&ierr);
        int recorded = 0;
        KOB_00_ERR_VALEUR(&recorded);
        EXPECT_EQ(ierr, recorded);
        return recorded;
    }

    temp_dir dir;
    int files = 0;
};

// One accessor call per group, outputs thrown away: for the check tables.
namespace call {
inline void voile_te(int* e) { double a, b, c, d, f; KOB_AB_VOILE_KOB_TE(a, b, c, d, f, e); }
inline void voile_poids(int* e) { double a, b, c, d, f, g; KOB_AB_VOILE_KOB_POIDS(a, b, c, d, f, g, e); }
inline void semelle(int* e) { double a, b, c, d, f; KOB_AB_SEMELLE(a, b, c, d, f, e); }
inline void beche(int* e) { bool p; double a, b; KOB_AB_BECHE(p, a, b, e); }
// The key read, then judged against the footing as before the first case.
inline void beche_contre_semelle(int* e) {
    beche(e);
    if (*e == 0) KOB_AB_REFUS_BECHE_HAUTEUR(0.0, *e);
    if (*e == 0) KOB_AB_REFUS_BECHE_LARGEUR(*e);
}
inline void point(int* e) { bool p; double a, b; KOB_AB_POINT_INTERMEDIAIRE(p, a, b, e); }
inline void cote_terre(int* e) { double a, b; KOB_AB_COTE_TERRE(a, b, e); }
inline void cote_eau(int* e) { bool p, q; double a, b; KOB_AB_COTE_EAU(p, q, a, b, e); }
inline void sol(int* e) {
    int t, f;
    double a, b, c, d, g, h, i;
    KOB_AB_SOL_FONDATION(t, f, a, b, c, d, g, h, i, e);
}
inline void remblai(int* e) { double a, b, c, d, f, g, h; KOB_AB_CARA_REMBLAIS(a, b, c, d, f, g, h, e); }
inline void avance(int* e) {
    int n;
    double a, b, c, d;
    bool x, y, z;
    KOB_AB_PARAMETRE_AVANCE_CALCUL(n, a, b, c, d, x, y, z, e);
}
inline void seisme(int* e) { double a, b, c, d, f; bool x, y; KOB_AB_SEISME(a, b, c, d, x, f, y, e); }
inline void beton(int* e) { double a, b; KOB_AB_BETON(a, b, e); }
inline void acier(int* e) { double a, b, c, d, f; KOB_AB_ACIER_PASSIF(a, b, c, d, f, e); }
inline void coeff_fr(int* e) { std::array<double, nombre_coeff_fr> c; KOB_AB_COEFF_SECURITE_FR(c, e); }
inline void coeff_ec(int* e) { std::array<double, nombre_coeff_ec> c; KOB_AB_COEFF_SECURITE_EC(c, e); }
inline void optimisation(int* e) { int c; KOB_AB_OPTIMISATION(c, e); }
inline void aval(int* e) { double q; KOB_AB_CHARGEMENT_REMBLAI_AVAL(q, e); }
}  // namespace call

}  // namespace kob::test_support
