// Range checks of the accessors: each bound just inside and just outside, the
// values not given, and the first fault winning when several occur.
#include "data_fixture.h"
#include "text.h"

namespace kob::test_support {
namespace {

struct check_case {
    const char* name;
    edits changes;
    void (*accessor)(int*);
    int expected;  // 0: the data pass
    const char* base = t_wall;
};

void PrintTo(const check_case& c, std::ostream* os) { *os << c.name; }

const char* const tonnes = "ACCUEIL/SYSTEMEUNITE";

const check_case check_cases[] = {
    // Stem of the T-wall.
    {"stem absent", {{"KOB/VOILE", std::nullopt}}, call::voile_te, 1005020},
    {"height not given", {{"KOB/VOILE/HAUTEUR", std::nullopt}}, call::voile_te, 1005030},
    {"height 0", {{"KOB/VOILE/HAUTEUR", "0"}}, call::voile_te, 1005040},
    {"height 0.01", {{"KOB/VOILE/HAUTEUR", "0.01"}}, call::voile_te, 0},
    {"block length not given", {{"KOB/VOILE/LONGUEURPLOT", std::nullopt}}, call::voile_te, 1005050},
    {"block length 0", {{"KOB/VOILE/LONGUEURPLOT", "0"}}, call::voile_te, 1005060},
    {"top thickness not given", {{"KOB/VOILE/EPAISSEUR/HAUT", std::nullopt}}, call::voile_te, 1005070},
    {"top thickness 0", {{"KOB/VOILE/EPAISSEUR/HAUT", "0"}}, call::voile_te, 1005080},
    {"bottom thickness not given", {{"KOB/VOILE/EPAISSEUR/BAS", std::nullopt}}, call::voile_te, 1005090},
    {"bottom thickness 0", {{"KOB/VOILE/EPAISSEUR/BAS", "0"}}, call::voile_te, 1005100},
    {"batter not given", {{"KOB/VOILE/FRUITAVANT", std::nullopt}}, call::voile_te, 1005110},
    {"batter -0.01", {{"KOB/VOILE/FRUITAVANT", "-0.01"}}, call::voile_te, 1005120},
    {"batter 100", {{"KOB/VOILE/FRUITAVANT", "100"}}, call::voile_te, 0},
    {"batter 100.01", {{"KOB/VOILE/FRUITAVANT", "100.01"}}, call::voile_te, 1005130},
    {"first fault wins", {{"KOB/VOILE/HAUTEUR", "0"}, {"KOB/VOILE/FRUITAVANT", "200"}}, call::voile_te, 1005040},
    {"thickness section absent", {{"KOB/VOILE/EPAISSEUR", std::nullopt}}, call::voile_te, 1005410},
    // Footing.
    {"footing absent", {{"KOB/SEMELLE", std::nullopt}}, call::semelle, 1005140},
    {"toe not given", {{"KOB/SEMELLE/LONGUEUR/PATIN", std::nullopt}}, call::semelle, 1005150},
    {"toe 0", {{"KOB/SEMELLE/LONGUEUR/PATIN", "0"}}, call::semelle, 1005160},
    {"heel not given", {{"KOB/SEMELLE/LONGUEUR/TALON", std::nullopt}}, call::semelle, 1005170},
    {"heel 0", {{"KOB/SEMELLE/LONGUEUR/TALON", "0"}}, call::semelle, 1005180},
    {"depth under stem not given", {{"KOB/SEMELLE/HAUTEUR/SOUSVOILE", std::nullopt}}, call::semelle, 1005190},
    {"depth under stem 0", {{"KOB/SEMELLE/HAUTEUR/SOUSVOILE", "0"}}, call::semelle, 1005200},
    {"toe front not given", {{"KOB/SEMELLE/HAUTEUR/AVANTPATIN", std::nullopt}}, call::semelle, 1005210},
    {"toe front 0", {{"KOB/SEMELLE/HAUTEUR/AVANTPATIN", "0"}}, call::semelle, 1005220},
    {"toe front = under stem", {{"KOB/SEMELLE/HAUTEUR/AVANTPATIN", "0.5"}}, call::semelle, 0},
    {"toe front above under stem", {{"KOB/SEMELLE/HAUTEUR/AVANTPATIN", "0.51"}}, call::semelle, 1005230},
    {"heel rear not given", {{"KOB/SEMELLE/HAUTEUR/ARRIERETALON", std::nullopt}}, call::semelle, 1005240},
    {"heel rear 0", {{"KOB/SEMELLE/HAUTEUR/ARRIERETALON", "0"}}, call::semelle, 1005250},
    {"heel rear above under stem", {{"KOB/SEMELLE/HAUTEUR/ARRIERETALON", "0.51"}}, call::semelle, 1005260},
    // Key: height below 0.15 (P + e_bottom + T) = 0.4425, width below the heel 1.8.
    {"key both 0: no key", {{"KOB/BECHE/HAUTEUR", "0"}, {"KOB/BECHE/LARGEUR", "0"}}, call::beche, 0},
    {"key inside", {{"KOB/BECHE/HAUTEUR", "0.44"}, {"KOB/BECHE/LARGEUR", "1.79"}}, call::beche_contre_semelle, 0},
    {"key height 0", {{"KOB/BECHE/HAUTEUR", "0"}, {"KOB/BECHE/LARGEUR", "2"}}, call::beche, 1005270},
    {"key width not given", {{"KOB/BECHE/HAUTEUR", "0.5"}}, call::beche, 1005290},
    // The key against the footing is judged with the checks before the first
    // case, not while reading it.
    {"key too deep, read", {{"KOB/BECHE/HAUTEUR", "0.45"}, {"KOB/BECHE/LARGEUR", "0.3"}}, call::beche, 0},
    {"key too deep", {{"KOB/BECHE/HAUTEUR", "0.45"}, {"KOB/BECHE/LARGEUR", "0.3"}}, call::beche_contre_semelle,
     1005280},
    {"key too wide, read", {{"KOB/BECHE/HAUTEUR", "0.3"}, {"KOB/BECHE/LARGEUR", "1.8"}}, call::beche, 0},
    {"key too wide", {{"KOB/BECHE/HAUTEUR", "0.3"}, {"KOB/BECHE/LARGEUR", "1.8"}}, call::beche_contre_semelle,
     1005300},
    // Gravity wall: rear level difference within 0.3 B = 0.48 (single precision).
    // Inside the range, a rear higher than the front still makes the footing
    // underside rise, which the wall refuses.
    {"gravity rear rising", {{"KOB/VOILE/DENIVELEARRIERE", "0.48"}}, call::voile_poids, 1005420, gravity_wall},
    {"gravity rear level", {{"KOB/VOILE/DENIVELEARRIERE", "0"}}, call::voile_poids, 0, gravity_wall},
    {"rear difference high", {{"KOB/VOILE/DENIVELEARRIERE", "0.4801"}}, call::voile_poids, 1005360, gravity_wall},
    {"rear difference low edge", {{"KOB/VOILE/DENIVELEARRIERE", "-0.48"}}, call::voile_poids, 0, gravity_wall},
    {"rear difference low", {{"KOB/VOILE/DENIVELEARRIERE", "-0.4801"}}, call::voile_poids, 1005350, gravity_wall},
    {"rear difference not given", {{"KOB/VOILE/DENIVELEARRIERE", std::nullopt}}, call::voile_poids, 1005340,
     gravity_wall},
    {"base width 0", {{"KOB/VOILE/EPAISSEUR/BAS", "0"}}, call::voile_poids, 1005100, gravity_wall},
    // Intermediate point: 0.1 B <= a <= 0.9 B, 0 <= h <= 0.3 a.
    {"point inside", {{"KOB/POINTINTERMEDIAIRE/HAUTEUR", "0.24"}, {"KOB/POINTINTERMEDIAIRE/LARGEUR", "0.8"}},
     call::point, 0, gravity_wall},
    {"point too high", {{"KOB/POINTINTERMEDIAIRE/HAUTEUR", "0.25"}, {"KOB/POINTINTERMEDIAIRE/LARGEUR", "0.8"}},
     call::point, 1005380, gravity_wall},
    {"point below", {{"KOB/POINTINTERMEDIAIRE/HAUTEUR", "-0.1"}, {"KOB/POINTINTERMEDIAIRE/LARGEUR", "0.8"}},
     call::point, 1005370, gravity_wall},
    // B 1.6: from the point at 0.8 the rear segment falls d / 0.8, the front
    // one 0.1 / 0.8; the rear may fall as steeply, not more.
    {"point rear as steep",
     {{"KOB/POINTINTERMEDIAIRE/HAUTEUR", "0.1"}, {"KOB/POINTINTERMEDIAIRE/LARGEUR", "0.8"},
      {"KOB/VOILE/DENIVELEARRIERE", "-0.1"}},
     call::point, 0, gravity_wall},
    {"point rear steeper",
     {{"KOB/POINTINTERMEDIAIRE/HAUTEUR", "0.1"}, {"KOB/POINTINTERMEDIAIRE/LARGEUR", "0.8"},
      {"KOB/VOILE/DENIVELEARRIERE", "-0.11"}},
     call::point, 1005430, gravity_wall},
    {"point abscissa low", {{"KOB/POINTINTERMEDIAIRE/LARGEUR", "0.15"}}, call::point, 1005390, gravity_wall},
    {"point abscissa high", {{"KOB/POINTINTERMEDIAIRE/LARGEUR", "1.45"}}, call::point, 1005400, gravity_wall},
    // Levels left out with their section are missing, not 0 under a bound.
    {"ground levels absent", {{"SOLS/COTETERRE", std::nullopt}}, call::cote_terre, 1006010},
    {"soils absent", {{"SOLS", std::nullopt}}, call::cote_terre, 1004120},
    // Ground levels: 0 <= G_av <= top = 4.5, G_av <= G_am <= top.
    {"downstream ground below 0", {{"SOLS/COTETERRE/AVAL", "-0.01"}}, call::cote_terre, 1006030},
    {"downstream ground above top", {{"SOLS/COTETERRE/AVAL", "4.51"}}, call::cote_terre, 1006040},
    {"upstream ground below downstream", {{"SOLS/COTETERRE/AMONT", "0.99"}}, call::cote_terre, 1006060},
    {"upstream ground at top", {{"SOLS/COTETERRE/AMONT", "4.5"}}, call::cote_terre, 0},
    // No backfill against the back: the ground at the base's rear corner.
    {"upstream ground at the base", {{"SOLS/COTETERRE/AVAL", "0"}, {"SOLS/COTETERRE/AMONT", "0"}},
     call::cote_terre, 1006180},
    {"upstream ground just above the base", {{"SOLS/COTETERRE/AVAL", "0"}, {"SOLS/COTETERRE/AMONT", "0.01"}},
     call::cote_terre, 0},
    {"gravity ground at the front, rear lower", {{"SOLS/COTETERRE/AVAL", "0"}, {"SOLS/COTETERRE/AMONT", "0"},
      {"KOB/VOILE/DENIVELEARRIERE", "-0.2"}}, call::cote_terre, 0, gravity_wall},
    {"gravity ground at the rear corner", {{"SOLS/COTETERRE/AVAL", "0"}, {"SOLS/COTETERRE/AMONT", "0"}},
     call::cote_terre, 1006180, gravity_wall},
    {"upstream ground above top", {{"SOLS/COTETERRE/AMONT", "4.51"}}, call::cote_terre, 1006070},
    {"gravity top is the height", {{"SOLS/COTETERRE/AMONT", "3.01"}}, call::cote_terre, 1006070, gravity_wall},
    // Water: -100 <= W <= the ground on its side.
    {"downstream water at bounds", {{"SOLS/COTEEAU/AVAL", "-100"}, {"SOLS/COTEEAU/AMONT", "4.5"}},
     call::cote_eau, 0},
    {"downstream water too low", {{"SOLS/COTEEAU/AVAL", "-100.01"}}, call::cote_eau, 1006090},
    {"downstream water above ground", {{"SOLS/COTEEAU/AVAL", "1.01"}}, call::cote_eau, 1006100},
    {"upstream water too low", {{"SOLS/COTEEAU/AMONT", "-100.5"}}, call::cote_eau, 1006120},
    {"upstream water above ground", {{"SOLS/COTEEAU/AMONT", "4.51"}}, call::cote_eau, 1006130},
    // The upstream water is bounded by the upstream ground, not by the wall top.
    {"upstream water at a lower ground", {{"SOLS/COTETERRE/AMONT", "3.0"}, {"SOLS/COTEEAU/AMONT", "3.0"}},
     call::cote_eau, 0},
    {"upstream water above a lower ground", {{"SOLS/COTETERRE/AMONT", "3.0"}, {"SOLS/COTEEAU/AMONT", "3.01"}},
     call::cote_eau, 1006130},
    // Foundation soil.
    {"foundation phi 0", {{"SOLS/CARAFONDATION/PHI", "0"}}, call::sol, 1007020},
    {"foundation phi 60", {{"SOLS/CARAFONDATION/PHI", "60"}}, call::sol, 0},
    {"foundation phi 60.01", {{"SOLS/CARAFONDATION/PHI", "60.01"}}, call::sol, 1007030},
    {"cohesion < 0", {{"SOLS/CARAFONDATION/COHESION", "-1"}}, call::sol, 1007040},
    {"undrained cohesion < 0", {{"SOLS/CARAFONDATION/COHESION_NON_DRAINEE", "-1"}}, call::sol, 1007130},
    {"failure stress not given", {{"SOLS/CARAFONDATION/CONTRAINTERUPTURE", std::nullopt}}, call::sol, 1007060},
    {"failure stress < 0", {{"SOLS/CARAFONDATION/CONTRAINTERUPTURE", "-1"}}, call::sol, 1007070},
    {"model factor 0.99", {{"SOLS/CARAFONDATION/GAMMA_RD", "0.99"}}, call::sol, 1007090},
    {"model factor 1.5", {{"SOLS/CARAFONDATION/GAMMA_RD", "1.5"}}, call::sol, 0},
    {"model factor 1.51", {{"SOLS/CARAFONDATION/GAMMA_RD", "1.51"}}, call::sol, 1007100},
    // A required value not given is refused as not given, never as out of
    // range at the marker of a missing value.
    {"foundation weight not given", {{"SOLS/CARAFONDATION/GAMMA_FONDATION", std::nullopt}}, call::sol, 1007160},
    {"foundation phi not given", {{"SOLS/CARAFONDATION/PHI", std::nullopt}}, call::sol, 1007140},
    {"model factor not given", {{"SOLS/CARAFONDATION/GAMMA_RD", std::nullopt}}, call::sol, 1007150},
    {"backfill phi not given", {{"SOLS/CARAREMBLAIS/PHI", std::nullopt}}, call::remblai, 1008190},
    {"backfill weight not given", {{"SOLS/CARAREMBLAIS/GAMMA", std::nullopt}}, call::remblai, 1008200},
    {"submerged not given", {{"SOLS/CARAREMBLAIS/GAMMAP", std::nullopt}}, call::remblai, 1008210},
    {"dry not given", {{"SOLS/CARAREMBLAIS/GAMMAD", std::nullopt}}, call::remblai, 1008220},
    {"delta0 not given", {{"SOLS/CARAREMBLAIS/DELTA0", std::nullopt}}, call::remblai, 1008090},
    {"foundation weight < 0", {{"SOLS/CARAFONDATION/GAMMA_FONDATION", "-1"}}, call::sol, 1007110},
    {"cyclic strength < 0", {{"SOLS/CARAFONDATION/TAU_CYCLIQUE_NON_DRAINEE", "-1"}}, call::sol, 1007120},
    // Backfill.
    {"backfill phi 0", {{"SOLS/CARAREMBLAIS/PHI", "0"}}, call::remblai, 1008020},
    {"backfill phi 60.5", {{"SOLS/CARAREMBLAIS/PHI", "60.5"}}, call::remblai, 1008030},
    {"unit weight < 0", {{"SOLS/CARAREMBLAIS/GAMMA", "-1"}}, call::remblai, 1008040},
    {"unit weight 99.9", {{"SOLS/CARAREMBLAIS/GAMMA", "99.9"}}, call::remblai, 0},
    {"unit weight 100", {{"SOLS/CARAREMBLAIS/GAMMA", "100"}}, call::remblai, 1008050},
    {"unit weight 10 t", {{tonnes, "METRE_TONNE"}, {"SOLS/CARAREMBLAIS/GAMMA", "10"}}, call::remblai, 1008050},
    {"submerged < 0", {{"SOLS/CARAREMBLAIS/GAMMAP", "-1"}}, call::remblai, 1008060},
    {"submerged 100", {{"SOLS/CARAREMBLAIS/GAMMAP", "100"}}, call::remblai, 1008070},
    {"submerged above unit weight", {{"SOLS/CARAREMBLAIS/GAMMAP", "20.1"}}, call::remblai, 1008080},
    {"dry < 0", {{"SOLS/CARAREMBLAIS/GAMMAD", "-1"}}, call::remblai, 1008150},
    {"dry 100", {{"SOLS/CARAREMBLAIS/GAMMAD", "100"}}, call::remblai, 1008160},
    {"dry above unit weight", {{"SOLS/CARAREMBLAIS/GAMMAD", "20.1"}}, call::remblai, 1008170},
    {"delta0 < 0", {{"SOLS/CARAREMBLAIS/DELTA0", "-1"}}, call::remblai, 1008100},
    {"delta0 60.1", {{"SOLS/CARAREMBLAIS/DELTA0", "60.1"}}, call::remblai, 1008110},
    {"delta0 beyond phi", {{"SOLS/CARAREMBLAIS/DELTA0", "30.0001"}}, call::remblai, 1008180},
    {"passive coefficient < 0", {{"SOLS/CARAREMBLAIS/COEFFICIENTBUTEE", "-0.1"}}, call::remblai, 1008120},
    {"passive coefficient 9.99", {{"SOLS/CARAREMBLAIS/COEFFICIENTBUTEE", "9.99"}}, call::remblai, 0},
    {"passive coefficient 10", {{"SOLS/CARAREMBLAIS/COEFFICIENTBUTEE", "10"}}, call::remblai, 1008130},
    {"permeability < 0", {{"SOLS/CARAREMBLAIS/PERMEABILITE", "-1"}}, call::remblai, 1008140},
    // Advanced parameters.
    {"Culmann points 1", {{"PARAMETRESAVANCES/NOMBREPOINTSCULLMAN", "1"}}, call::avance, 1015010},
    {"Culmann points 2", {{"PARAMETRESAVANCES/NOMBREPOINTSCULLMAN", "2"}}, call::avance, 0},
    {"Culmann points 20", {{"PARAMETRESAVANCES/NOMBREPOINTSCULLMAN", "20"}}, call::avance, 0},
    {"Culmann points 21", {{"PARAMETRESAVANCES/NOMBREPOINTSCULLMAN", "21"}}, call::avance, 1015020},
    {"impact width < 0", {{"PARAMETRESAVANCES/LARGEURIMPACT", "-0.1"}}, call::avance, 1015030},
    {"impact width 100.1", {{"PARAMETRESAVANCES/LARGEURIMPACT", "100.1"}}, call::avance, 1015040},
    {"impact abscissa < 0", {{"PARAMETRESAVANCES/ABCISSECURVILIGNEIMPACT", "-0.01"}}, call::avance, 1015050},
    {"impact abscissa 1.01", {{"PARAMETRESAVANCES/ABCISSECURVILIGNEIMPACT", "1.01"}}, call::avance, 1015060},
    {"water weight < 0", {{"PARAMETRESAVANCES/POIDSVOLUMIQUEEAU", "-1"}}, call::avance, 1015070},
    {"water weight 20.01", {{"PARAMETRESAVANCES/POIDSVOLUMIQUEEAU", "20.01"}}, call::avance, 1015080},
    {"skin steel < 0", {{"PARAMETRESAVANCES/FERRAILLAGEPEAU", "-1"}}, call::avance, 1015090},
    {"skin steel 10.1", {{"PARAMETRESAVANCES/FERRAILLAGEPEAU", "10.1"}}, call::avance, 1015100},
    // Seismic data.
    {"kh < 0", {{"SEISME/COEFFICIENTSISMIQUEHORIZONTAL", "-0.01"}}, call::seisme, 1018020},
    {"kv < 0", {{"SEISME/COEFFICIENTSISMIQUEVERTICAL", "-0.01"}}, call::seisme, 1018030},
    {"ag < 0", {{"SEISME/ACCELERATIONCALCUL", "-0.01"}}, call::seisme, 1018040},
    {"S 0.99", {{"SEISME/PARAMETRESOL", "0.99"}}, call::seisme, 1018050},
    {"S 1.8", {{"SEISME/PARAMETRESOL", "1.8"}}, call::seisme, 0},
    {"S 1.81", {{"SEISME/PARAMETRESOL", "1.81"}}, call::seisme, 1018060},
    {"Nmax < 0", {{"SEISME/N_MAX", "-1"}}, call::seisme, 1018070},
    // Concrete: the strength of the T-wall only, the unit weight of both.
    {"fck 0", {{"MATERIAUX/BETON/FCK", "0"}}, call::beton, 1012030},
    {"fck 199.9", {{"MATERIAUX/BETON/FCK", "199.9"}}, call::beton, 0},
    {"fck 200", {{"MATERIAUX/BETON/FCK", "200"}}, call::beton, 1012040},
    {"fck 20000 t", {{tonnes, "METRE_TONNE"}, {"MATERIAUX/BETON/FCK", "20000"}}, call::beton, 1012040},
    {"gravity fck 0", {{"MATERIAUX/BETON/FCK", "0"}}, call::beton, 0, gravity_wall},
    {"concrete weight 0", {{"MATERIAUX/BETON/POIDSVOLUMIQUE", "0"}}, call::beton, 1012050},
    {"gravity concrete weight 100", {{"MATERIAUX/BETON/POIDSVOLUMIQUE", "100"}}, call::beton, 1012060,
     gravity_wall},
    {"concrete weight 9.99 t", {{tonnes, "METRE_TONNE"}, {"MATERIAUX/BETON/POIDSVOLUMIQUE", "9.99"}}, call::beton, 0},
    {"concrete weight 10 t", {{tonnes, "METRE_TONNE"}, {"MATERIAUX/BETON/POIDSVOLUMIQUE", "10"}}, call::beton,
     1012060},
    // Reinforcing steel.
    {"fyk 0", {{"MATERIAUX/ACIERPASSIF/FYK", "0"}}, call::acier, 1012080},
    {"fyk 1000", {{"MATERIAUX/ACIERPASSIF/FYK", "1000"}}, call::acier, 1012090},
    {"fyk 99999 t", {{tonnes, "METRE_TONNE"}, {"MATERIAUX/ACIERPASSIF/FYK", "99999"}}, call::acier, 0},
    {"fyk 100000 t", {{tonnes, "METRE_TONNE"}, {"MATERIAUX/ACIERPASSIF/FYK", "100000"}}, call::acier, 1012090},
    {"diameter 0.0049", {{"MATERIAUX/ACIERPASSIF/DIAMETREARMATURE", "0.0049"}}, call::acier, 1012100},
    {"diameter 0.005", {{"MATERIAUX/ACIERPASSIF/DIAMETREARMATURE", "0.005"}}, call::acier, 0},
    {"diameter 0.11", {{"MATERIAUX/ACIERPASSIF/DIAMETREARMATURE", "0.11"}}, call::acier, 1012110},
    {"cover 0.02", {{"MATERIAUX/ACIERPASSIF/ENROBAGE", "0.02"}}, call::acier, 1012120},
    {"cover 0.1", {{"MATERIAUX/ACIERPASSIF/ENROBAGE", "0.1"}}, call::acier, 1012130},
    {"fatigue 0", {{"MATERIAUX/ACIERPASSIF/CRITEREFATIGUE", "0"}}, call::acier, 1012140},
    {"fatigue 600", {{"MATERIAUX/ACIERPASSIF/CRITEREFATIGUE", "600"}}, call::acier, 1012150},
    {"fatigue 59999 t", {{tonnes, "METRE_TONNE"}, {"MATERIAUX/ACIERPASSIF/CRITEREFATIGUE", "59999"}}, call::acier,
     0},
    {"fatigue 60000 t", {{tonnes, "METRE_TONNE"}, {"MATERIAUX/ACIERPASSIF/CRITEREFATIGUE", "60000"}}, call::acier,
     1012150},
    {"crack 0.09", {{"MATERIAUX/ACIERPASSIF/OUVERTUREFISSURE", "0.09"}}, call::acier, 1012160},
    {"crack 0.51", {{"MATERIAUX/ACIERPASSIF/OUVERTUREFISSURE", "0.51"}}, call::acier, 1012170},
    // Safety factors: k-th factor 1014030 + 20 (k - 1) low, + 10 high.
    {"FR factor 1 < 0", {{"JUSTIFICATION/COEFFSECURITEFR/GAMMAPOINCONNEMENTVELSCARA", "-0.1"}}, call::coeff_fr,
     1014030},
    {"FR factor 1 = 10", {{"JUSTIFICATION/COEFFSECURITEFR/GAMMAPOINCONNEMENTVELSCARA", "10"}}, call::coeff_fr, 0},
    {"FR factor 9 > 10", {{"JUSTIFICATION/COEFFSECURITEFR/RHORENVERSEMENTELUFOND", "10.1"}}, call::coeff_fr,
     1014200},
    {"EC factor 1 < 0", {{"JUSTIFICATION/COEFFSECURITEEC/GAMMAPOINCONNEMENTRVDELSCARA", "-1"}}, call::coeff_ec,
     1014210},
    {"EC factor 7 = 30", {{"JUSTIFICATION/COEFFSECURITEEC/GAMMAEXCENTREMENTELUFOND", "30"}}, call::coeff_ec, 0},
    {"EC factor 7 > 30", {{"JUSTIFICATION/COEFFSECURITEEC/GAMMAEXCENTREMENTELUFOND", "30.1"}}, call::coeff_ec,
     1014340},
    {"EC factor 10 > 10", {{"JUSTIFICATION/COEFFSECURITEEC/GAMMAGLISSEMENTRHELUACCI", "10.1"}}, call::coeff_ec,
     1014400},
    // Optimisation code against the wall type.
    {"toe optimisation of a T-wall", {{"ACCUEIL/OPTIMISATION", "PATIN"}}, call::optimisation, 0},
    {"base optimisation of a T-wall", {{"ACCUEIL/OPTIMISATION", "BASE"}}, call::optimisation, 1013010},
    {"batter optimisation of a gravity wall", {{"ACCUEIL/OPTIMISATION", "FRUIT"}}, call::optimisation, 0,
     gravity_wall},
    {"footing optimisation of a gravity wall", {{"ACCUEIL/OPTIMISATION", "SEMELLE"}}, call::optimisation, 1013010,
     gravity_wall},
    // Downstream surcharge.
    {"downstream surcharge < 0", {{"CHARGEMENTS/REMBLAIAVAL/DENSITE", "-1"}}, call::aval, 1009150},
    {"downstream surcharge 0", {{"CHARGEMENTS/REMBLAIAVAL/DENSITE", "0"}}, call::aval, 0},
};

class Checks : public DataTest, public ::testing::WithParamInterface<check_case> {};

TEST_P(Checks, RecordsTheCodeOfTheFirstFault) {
    const check_case& c = GetParam();
    ASSERT_EQ(load(c.changes, c.base), 0);
    EXPECT_EQ(code_of(c.accessor), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Accessors, Checks, ::testing::ValuesIn(check_cases),
                         [](const ::testing::TestParamInfo<check_case>& info) {
                             std::string name = std::to_string(info.index) + "_" + info.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

// An optimisation word the wall does not take: the refusal lists the words
// this wall type takes, as the data file spells them.
TEST_F(DataTest, OptimisationRefusalListsTheWordsOfTheWallType) {
    using namespace kob::literals;
    const struct {
        const char* base;
        const char* word;
        int langue;
        std::string_view line;
    } cases[] = {
        {gravity_wall, "TALON", code_langue::french,
         latin1<"ERREUR : Valeur refusée pour l'élément ACCUEIL/OPTIMISATION : \"TALON\", valeurs admises pour un mur "
         "poids : AUCUNE, BASE, FRUIT">},
        {gravity_wall, "SEMELLE", code_langue::english,
         latin1<"ERROR : Value refused for the element ACCUEIL/OPTIMISATION : \"SEMELLE\", accepted values for a gravity "
         "wall : AUCUNE, BASE, FRUIT">},
        {t_wall, "FRUIT", code_langue::french,
         latin1<"ERREUR : Valeur refusée pour l'élément ACCUEIL/OPTIMISATION : \"FRUIT\", valeurs admises pour un mur "
         "en T : AUCUNE, SEMELLE, PATIN, TALON">},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        set_glb_code_langue(c.langue);
        ASSERT_EQ(load({{"ACCUEIL/OPTIMISATION", c.word}}, c.base), 0);
        EXPECT_EQ(code_of(call::optimisation), 1013010);
        EXPECT_EQ(KOB_00_ERR_LIGNE(), c.line);
    }
}

// Every base wall passes every accessor: the table above changes one thing.
TEST_F(DataTest, BaseWallsPassEveryAccessor) {
    for (const char* base : {t_wall, gravity_wall}) {
        ASSERT_EQ(load({}, base), 0);
        for (auto* accessor : {call::voile_te, call::semelle, call::beche, call::cote_terre, call::cote_eau,
                               call::sol, call::remblai, call::avance, call::seisme, call::beton, call::acier,
                               call::coeff_fr, call::coeff_ec, call::optimisation, call::aval}) {
            if (base == gravity_wall && (accessor == call::voile_te || accessor == call::semelle)) continue;
            EXPECT_EQ(code_of(accessor), 0);
        }
        if (base == gravity_wall) {
            EXPECT_EQ(code_of(call::voile_poids), 0);
            EXPECT_EQ(code_of(call::point), 0);
        }
    }
}

// The error argument receives the run's code, which may be an earlier one;
// the outputs keep the values read.
TEST_F(DataTest, ErrorArgumentCarriesTheEarlierErrorAndValuesStay) {
    ASSERT_EQ(load({{"KOB/VOILE/HAUTEUR", "-1"}, {"SOLS/CARAFONDATION/PHI", "70"}}), 0);
    double h, plot, eh, eb, fruit;
    int ierr = 0;
    KOB_AB_VOILE_KOB_TE(h, plot, eh, eb, fruit, &ierr);
    EXPECT_EQ(ierr, 1005040);
    EXPECT_EQ(h, -1.0);
    int type_sol, type_fondation;
    double phi, c, cu, q, grd, g, tau;
    ierr = 0;
    KOB_AB_SOL_FONDATION(type_sol, type_fondation, phi, c, cu, q, grd, g, tau, &ierr);
    EXPECT_EQ(ierr, 1005040);
    EXPECT_EQ(phi, 70.0);
}

}  // namespace
}  // namespace kob::test_support
