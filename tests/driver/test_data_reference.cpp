// docs/data-file.md against the program. Every default the reference gives
// as a number or a logical is the value the accessors return when the
// element is left out, in kN and in tonnes ("a (b)": a in kN, b in tonnes;
// "x; y without `S`": x when the element alone is left out, y without its
// section S). Every constant bound of the Bounds column ("a to b", "at least
// a", "above a", "at most b", "below b", clauses separated by commas) is
// where the checks start refusing: a closed bound accepts its value and
// refuses 1e-3 past it (relative beyond 1), an open one refuses its value
// and accepts 1e-3 inside. The checks are the accessors', and for the safety
// factors the stability settings' too. A bound clause naming another element
// leaves that side unprobed.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data_warnings.h"
#include "driver_state.h"
#include "kob2_stabi.h"
#include "kob2_err.h"
#include "kob_00_err_erreurs.h"
#include "kob_ab_donnees.h"
#include "test_files.h"
#include "text.h"
#include "unit_systems.h"

namespace kob::test_support {
namespace {

const std::string examples = KOB_EXAMPLES_DIR;
const std::string reference = KOB_DATA_REFERENCE;

// One row of the reference's tables.
struct row {
    std::string path;  // below affaire, the first of alternatives
    std::string fallback;
    std::string bounds;
};

std::string trimmed(std::string s) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!s.empty() && blank(static_cast<unsigned char>(s.back()))) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && blank(static_cast<unsigned char>(s[i]))) ++i;
    return s.substr(i);
}

std::string plain_minus(std::string s) {
    for (std::size_t at; (at = s.find("\xE2\x88\x92")) != std::string::npos;) s.replace(at, 3, "-");
    return s;
}

std::vector<row> reference_rows() {
    std::vector<row> rows;
    std::istringstream in(read_file(reference));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("| `", 0) != 0) continue;
        // Cells split on | not escaped as \|.
        std::vector<std::string> cells;
        std::string cell;
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') {
                cell += '|';
                ++i;
            } else if (line[i] == '|') {
                cells.push_back(trimmed(cell));
                cell.clear();
            } else {
                cell += line[i];
            }
        }
        if (cells.size() < 6) continue;
        std::string path = cells[0].substr(1, cells[0].find('`', 1) - 1);
        // ELS|ELU|ELUSISMIQUE: the first alternative stands for the others.
        for (std::size_t bar; (bar = path.find('|')) != std::string::npos;) {
            const std::size_t end = path.find('/', bar);
            path.erase(bar, (end == std::string::npos ? path.size() : end) - bar);
        }
        rows.push_back({path, plain_minus(cells[3]), plain_minus(cells[4])});
    }
    return rows;
}

// What the accessors make of the loaded data for one element: its value (a
// logical as 0 or 1) and whether the checks refuse it.
struct reading {
    double value = 0.0;
    bool refused = false;
};

int run_code() {
    int code = 0;
    KOB_00_ERR_VALEUR(&code);
    return code;
}

using getter = std::function<double()>;

double coeff_fr_at(int k) {
    std::array<double, nombre_coeff_fr> c{};
    KOB_AB_COEFF_SECURITE_FR(c);
    // The stability settings refuse the factors they hold below 1e-7.
    if (run_code() == 0) {
        const coeff_fr cf{.RATIO_QREF = 0.75, .GAMMA_QV_ELS = c[0], .GAMMA_QH_ELS = c[1], .GAMMA_QV_ELU = c[4],
                          .GAMMA_QH_ELU = c[5], .GAMMA_G1_ELS = c[6], .GAMMA_G2_ELS = c[7], .GAMMA_G1_ELU = c[6],
                          .GAMMA_G2_ELU = c[7], .RHO_QPERM_ELS = c[2], .RHO_CARA_ELS = c[3], .RHO_ELU = c[8]};
        int ierr = 0;
        KOB2_STABI_GEOM_CREER_COEFF_FR(stability::REGLE_FRANCAISE, cf, ierr);
        KOB_00_ERR_ACTUALISER(ierr);
    }
    return c[static_cast<std::size_t>(k)];
}

double coeff_ec_at(int k) {
    std::array<double, nombre_coeff_ec> c{};
    KOB_AB_COEFF_SECURITE_EC(c);
    if (run_code() == 0) {
        const coeff_ec ce{c[0], c[1], c[3], c[5], c[4], c[2], c[6], c[7], c[8], c[9]};
        int ierr = 0;
        KOB2_STABI_GEOM_CREER_COEFF_EC(stability::REGLE_EUROCODES, stability::SOL_DRAINE, ce, ierr);
        KOB_00_ERR_ACTUALISER(ierr);
    }
    return c[static_cast<std::size_t>(k)];
}

template <class F>
getter pick(F f) {
    return getter(f);
}

// The accessor output of each element the test reads, by path.
const std::map<std::string, getter>& getters() {
    static const std::map<std::string, getter> g = [] {
        std::map<std::string, getter> m;
        const auto te_wall = [](int k) {
            return pick([k] {
                double v[5];
                KOB_AB_VOILE_KOB_TE(v[0], v[1], v[2], v[3], v[4]);
                return v[k];
            });
        };
        m["KOB/VOILE/FRUITAVANT"] = te_wall(4);
        const auto footing = [](int k) {
            return pick([k] {
                double v[5];
                KOB_AB_SEMELLE(v[0], v[1], v[2], v[3], v[4]);
                return v[k];
            });
        };
        m["KOB/SEMELLE/HAUTEUR/AVANTPATIN"] = footing(3);
        m["KOB/SEMELLE/HAUTEUR/ARRIERETALON"] = footing(4);
        const auto key = [](int k) {
            return pick([k] {
                bool present = false;
                double v[2];
                KOB_AB_BECHE(present, v[0], v[1]);
                return v[k];
            });
        };
        m["KOB/BECHE/HAUTEUR"] = key(0);
        m["KOB/BECHE/LARGEUR"] = key(1);
        const auto point = [](int k) {
            return pick([k] {
                bool present = false;
                double v[2];
                KOB_AB_POINT_INTERMEDIAIRE(present, v[0], v[1]);
                return v[k];
            });
        };
        m["KOB/POINTINTERMEDIAIRE/HAUTEUR"] = point(0);
        m["KOB/POINTINTERMEDIAIRE/LARGEUR"] = point(1);
        m["KOB/VOILE/DENIVELEARRIERE"] = pick([] {
            double v[6];
            KOB_AB_VOILE_KOB_POIDS(v[0], v[1], v[2], v[3], v[4], v[5]);
            return v[4];
        });
        const auto levels = [](int k) {
            return pick([k] {
                double v[2];
                KOB_AB_COTE_TERRE(v[0], v[1]);
                return v[k];
            });
        };
        m["SOLS/COTETERRE/AVAL"] = levels(0);
        m["SOLS/COTETERRE/AMONT"] = levels(1);
        const auto water = [](int k) {
            return pick([k] {
                bool given[2];
                double v[2];
                KOB_AB_COTE_EAU(given[0], given[1], v[0], v[1]);
                return v[k];
            });
        };
        m["SOLS/COTEEAU/AVAL"] = water(0);
        m["SOLS/COTEEAU/AMONT"] = water(1);
        const auto foundation = [](int k) {
            return pick([k] {
                int kinds[2];
                double v[7];
                KOB_AB_SOL_FONDATION(kinds[0], kinds[1], v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
                return v[k];
            });
        };
        m["SOLS/CARAFONDATION/PHI"] = foundation(0);
        m["SOLS/CARAFONDATION/COHESION"] = foundation(1);
        m["SOLS/CARAFONDATION/COHESION_NON_DRAINEE"] = foundation(2);
        // The failure pressure's 0 and the strip inclination's +-90 are
        // refused by the calculation, not by the data checks.
        m["SOLS/CARAFONDATION/GAMMA_RD"] = foundation(4);
        m["SOLS/CARAFONDATION/GAMMA_FONDATION"] = foundation(5);
        m["SOLS/CARAFONDATION/TAU_CYCLIQUE_NON_DRAINEE"] = foundation(6);
        const auto backfill = [](int k) {
            return pick([k] {
                double v[7];
                KOB_AB_CARA_REMBLAIS(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
                return k == 6 ? v[6] / 1e-6 : v[k];
            });
        };
        const char* backfill_tags[] = {"PHI", "GAMMA", "GAMMAP", "GAMMAD", "DELTA0", "COEFFICIENTBUTEE", "PERMEABILITE"};
        for (int k = 0; k < 7; ++k) m[std::string("SOLS/CARAREMBLAIS/") + backfill_tags[k]] = backfill(k);
        m["CHARGEMENTS/REMBLAIAVAL/DENSITE"] = pick([] {
            double q = 0;
            KOB_AB_CHARGEMENT_REMBLAI_AVAL(q);
            return q;
        });
        const auto head = [](int k) {
            return pick([k] {
                int type = 0;
                std::string title;
                double v[4];
                KOB_AB_CHARGEMENT_TETE_VOILE(1, type, title, v[0], v[1], v[2], v[3]);
                return v[k];
            });
        };
        m["CHARGEMENTS/TETEVOILE/MOMENT"] = head(0);
        m["CHARGEMENTS/TETEVOILE/FORCEVERTICALE"] = head(1);
        m["CHARGEMENTS/TETEVOILE/FORCEHORIZONTALE"] = head(2);
        m["CHARGEMENTS/TETEVOILE/TANGENTEDIFFUSION"] = head(3);
        const auto strip = [](int k) {
            return pick([k] {
                int n = 0;
                KOB_AB_NBRE_CHARGES(1, n);
                const auto m_ = static_cast<std::size_t>(std::max(n, 1));
                std::vector<int> numbers(m_);
                std::vector<double> v[4] = {std::vector<double>(m_), std::vector<double>(m_),
                                            std::vector<double>(m_), std::vector<double>(m_)};
                KOB_AB_CHARGE(1, numbers, v[0], v[1], v[2], v[3]);
                return v[k][0];
            });
        };
        m["CHARGEMENTS/REMBLAIAMONT/SURCHARGE/DENSITE"] = strip(2);
        const auto concrete = [](int k) {
            return pick([k] {
                double v[2];
                KOB_AB_BETON(v[0], v[1]);
                return v[k];
            });
        };
        m["MATERIAUX/BETON/FCK"] = concrete(0);
        m["MATERIAUX/BETON/POIDSVOLUMIQUE"] = concrete(1);
        const auto steel = [](int k) {
            return pick([k] {
                double v[5];
                KOB_AB_ACIER_PASSIF(v[0], v[1], v[2], v[3], v[4]);
                return v[k];
            });
        };
        m["MATERIAUX/ACIERPASSIF/FYK"] = steel(0);
        m["MATERIAUX/ACIERPASSIF/DIAMETREARMATURE"] = steel(1);
        m["MATERIAUX/ACIERPASSIF/ENROBAGE"] = steel(2);
        m["MATERIAUX/ACIERPASSIF/CRITEREFATIGUE"] = steel(3);
        m["MATERIAUX/ACIERPASSIF/OUVERTUREFISSURE"] = steel(4);
        const char* fr[] = {"GAMMAPOINCONNEMENTVELSCARA", "GAMMAPOINCONNEMENTHELSCARA", "RHODECOMPRESSIONELSQPERM",
                            "RHODECOMPRESSIONELSCARA",    "GAMMAPOINCONNEMENTVELUFOND", "GAMMAPOINCONNEMENTHELUFOND",
                            "GAMMAGLISSEMENT1ELUFOND",    "GAMMAGLISSEMENT2ELUFOND",    "RHORENVERSEMENTELUFOND"};
        for (int k = 0; k < nombre_coeff_fr; ++k)
            m[std::string("JUSTIFICATION/COEFFSECURITEFR/") + fr[k]] = pick([k] { return coeff_fr_at(k); });
        const char* ec[] = {"GAMMAPOINCONNEMENTRVDELSCARA", "GAMMAPOINCONNEMENTRVKELSCARA", "GAMMAEXCENTREMENTELSCARA",
                            "GAMMAPOINCONNEMENTRVDELUFOND", "GAMMAPOINCONNEMENTRVDELUACCI", "GAMMAPOINCONNEMENTRVKELUFOND",
                            "GAMMAEXCENTREMENTELUFOND",     "GAMMAGLISSEMENTRHELUFOND",     "GAMMAGLISSEMENTRDELUFOND",
                            "GAMMAGLISSEMENTRHELUACCI"};
        for (int k = 0; k < nombre_coeff_ec; ++k)
            m[std::string("JUSTIFICATION/COEFFSECURITEEC/") + ec[k]] = pick([k] { return coeff_ec_at(k); });
        // The factors of the first given combination of each limit state.
        const char* factors[] = {"GAMMAS3", "GAMMAPOIDSKOB", "GAMMAPOIDSTERRE", "GAMMAPOUSSEETERRE", "GAMMAEAU",
                                 "GAMMACHARGEAVAL"};
        using reader = void (*)(int, GAMMAS_COMBINAISON&, int*);
        const std::pair<const char*, reader> states[] = {{"ELS", KOB_AB_GAMMA_COMB_PONDERATION_ELS},
                                                          {"ELU", KOB_AB_GAMMA_COMB_PONDERATION_ELU},
                                                          {"ELUSISMIQUE", KOB_AB_GAMMA_COMB_PONDERATION_ELU_SISMIQUE}};
        for (const auto& s : states) {
            const reader read = s.second;
            const std::string state = s.first;
            for (int k = 0; k < 6; ++k) {
                m[std::string("PONDERATION/") + state + "/COMBINAISON/" + factors[k]] = pick([read, k] {
                    GAMMAS_COMBINAISON g;
                    read(1, g, nullptr);
                    const double v[6] = {g.GAMMAS3,  g.GAMMAPOIDSKOB,  g.GAMMAPOIDSTERRE, g.GAMMAPOUSSEETERRE,
                                         g.GAMMAEAU, g.GAMMACHARGEAVAL};
                    return v[k];
                });
            }
        }
        const char* outputs[] = {"SORTIRRAPPELDONNEE",
                                 "SORTIRPAGEGARDE",
                                 "SORTIRRESULTATSOLLICITATION",
                                 "SORTIRRESULTATGLISSEMENT",
                                 "SORTIRRESULTATRENVERSEMENT",
                                 "SORTIRRESULTATPOINCONNEMENT",
                                 "SORTIRRESULTATCULLMAN",
                                 "SORTIRRESULTATEAU",
                                 "SORTIRRESULTATCHARGEMENTSEXTERIEURS",
                                 "SORTIRRESULTATSECTIONS",
                                 "SORTIRRESULTATRDMELS",
                                 "SORTIRRESULTATRDMELU",
                                 "SORTIRRESULTATTHETA"};
        for (int k = 0; k < 13; ++k)
            m[std::string("EDITIONRESULTATS/") + outputs[k]] = pick([k] {
                SORTIES_NDC s;
                KOB_AB_PARAMETRE_AVANCE_NDC(s);
                const bool all[] = {s.rappel_donnees, s.page_garde, s.sollicitations, s.glissement,
                                    s.renversement,   s.poinconnement, s.cullman,    s.eau,
                                    s.chargements_exterieurs, s.sections, s.rdm_els, s.rdm_elu, s.theta};
                return all[k] ? 1.0 : 0.0;
            });
        const auto seismic = [](int k) {
            return pick([k] {
                double v[5];
                bool flags[2];
                KOB_AB_SEISME(v[0], v[1], v[2], v[3], flags[0], v[4], flags[1]);
                const double all[] = {v[0], v[1], v[2], v[3], flags[0] ? 1.0 : 0.0, v[4], flags[1] ? 1.0 : 0.0};
                return all[k];
            });
        };
        const char* seismic_tags[] = {"COEFFICIENTSISMIQUEHORIZONTAL", "COEFFICIENTSISMIQUEVERTICAL", "ACCELERATIONCALCUL",
                                      "PARAMETRESOL", "SEISME", "N_MAX", "ANNEXE_F"};
        for (int k = 0; k < 7; ++k) m[std::string("SEISME/") + seismic_tags[k]] = seismic(k);
        const auto advanced = [](int k) {
            return pick([k] {
                int points = 0;
                double v[4];
                bool flags[3];
                KOB_AB_PARAMETRE_AVANCE_CALCUL(points, v[0], v[1], v[2], v[3], flags[0], flags[1], flags[2]);
                const double all[] = {static_cast<double>(points), v[0], v[1], v[2], v[3],
                                      flags[0] ? 1.0 : 0.0,        flags[1] ? 1.0 : 0.0,
                                      flags[2] ? 1.0 : 0.0};
                return all[k];
            });
        };
        const char* advanced_tags[] = {"NOMBREPOINTSCULLMAN", "LARGEURIMPACT",   "ABCISSECURVILIGNEIMPACT",
                                       "POIDSVOLUMIQUEEAU",   "FERRAILLAGEPEAU", "ACIERSCOMPRIMES",
                                       "FLEXIONCOMPOSEE",     "FATIGUEFORFAITAIRE"};
        for (int k = 0; k < 8; ++k) m[std::string("PARAMETRESAVANCES/") + advanced_tags[k]] = advanced(k);
        m["PONDERATION/ISPERSONNALISE"] = pick([] {
            int n = 0;
            KOB_AB_NBRE_COMB_PONDERATION_ELS(n);
            return n == 2 * 3 + 2 ? 0.0 : 1.0;  // the example's 3 loadings generate 8
        });
        return m;
    }();
    return g;
}

// The data file each element is read from: the gravity wall for its own
// elements and the French factors, the broken-backfill T-wall otherwise.
std::string example_of(const std::string& path) {
    const bool gravity = path.rfind("KOB/POINTINTERMEDIAIRE", 0) == 0 || path == "KOB/VOILE/DENIVELEARRIERE" ||
                         path.rfind("JUSTIFICATION/COEFFSECURITEFR", 0) == 0;
    const bool custom = path.find("/COMBINAISON/") != std::string::npos;
    const std::string name = gravity ? "mur_poids_francais" : custom ? "mur_te_personnalise" : "mur_te_eurocodes";
    std::string data = read_file(examples + "/" + name + "/" + name + ".kob");
    // A flat rear segment leaves the intermediate point's depth free down to 0.
    const std::string rear = "<DENIVELEARRIERE>-0.05</DENIVELEARRIERE>";
    if (gravity && data.find(rear) != std::string::npos)
        data.replace(data.find(rear), rear.size(), "<DENIVELEARRIERE>0</DENIVELEARRIERE>");
    return data;
}

// DATA in kN (TONNES false) or in tonnes.
std::string in_units(const std::string& data, bool tonnes) {
    pugi::xml_document doc;
    doc.load_string(data.c_str());
    return in_tonnes(doc) == tonnes ? data : other_units(data);
}

pugi::xml_node node_at(pugi::xml_document& doc, const std::string& path) {
    pugi::xml_node n = doc.child("affaire");
    std::istringstream parts(path);
    for (std::string part; n && std::getline(parts, part, '/');) n = n.child(part.c_str());
    return n;
}

// The reading of PATH once DATA is edited: the element removed (VALUE
// empty), its section REMOVED taken out, or its text set to VALUE. Nothing
// when the element to set is not in the data.
std::optional<reading> read_edited(const std::string& data, const std::string& path,
                                   const std::optional<std::string>& value, const std::string& removed = "") {
    pugi::xml_document doc;
    doc.load_string(data.c_str());
    if (!removed.empty()) {
        pugi::xml_node s = node_at(doc, removed);
        if (s) s.parent().remove_child(s);
    } else {
        pugi::xml_node n = node_at(doc, path);
        if (!n && !value) {
            // The element left out of its present section: the section is
            // made when the data lack it.
            pugi::xml_node parent = doc.child("affaire");
            std::istringstream parts(path.substr(0, path.rfind('/')));
            for (std::string part; std::getline(parts, part, '/');) {
                pugi::xml_node c = parent.child(part.c_str());
                parent = c ? c : parent.append_child(part.c_str());
            }
        } else if (!n) {
            return std::nullopt;
        } else if (value) {
            n.text().set(value->c_str());
        } else {
            n.parent().remove_child(n);
        }
    }
    std::ostringstream out;
    doc.save(out);
    reset_driver_state();
    KOB2_STABI_GEOM_INITIAL();
    KOB2_ERR_RAZ_ERREUR();
    temp_dir dir;
    const std::string file = (dir.path() / "reference.kob").string();
    write_file(file, out.str());
    int ierr = 0;
    KOB_AB_INITIALISER(file, ierr);
    EXPECT_EQ(ierr, 0) << path;
    const double v = getters().at(path)();
    const reading r{v, run_code() != 0};
    reset_driver_state();
    return r;
}

std::optional<double> number(const std::string& text) {
    static const std::regex n(R"(^\s*(-?[0-9]+(\.[0-9]+)?(e-?[0-9]+)?)\s*$)");
    std::smatch m;
    if (text == "true") return 1.0;
    if (text == "false") return 0.0;
    if (std::regex_match(text, m, n)) return std::stod(m[1]);
    return std::nullopt;
}

// The default in kN and in tonnes, and the one without the section named.
struct documented_default {
    std::optional<double> kn, tonnes;
    std::string section;
    std::optional<double> without_section;
};

documented_default parse_default(std::string text) {
    documented_default d;
    static const std::regex without(R"(^(.*);\s*(\S+) without `([A-Z_]+)`$)");
    static const std::regex pair(R"(^(\S+)\s*\((\S+)\)$)");
    static const std::regex annotated(R"(^(\S+)\s*\([^)]*[a-z][^)]*\)$)");
    std::smatch m;
    if (std::regex_match(text, m, without)) {
        d.section = m[3];
        d.without_section = number(m[2]);
        text = trimmed(m[1]);
    }
    if (std::regex_match(text, m, pair) && number(m[1]) && number(m[2])) {
        d.kn = number(m[1]);
        d.tonnes = number(m[2]);
    } else if (std::regex_match(text, m, annotated)) {
        d.kn = d.tonnes = number(m[1]);
    } else {
        d.kn = d.tonnes = number(text);
    }
    return d;
}

bool same(double a, double b) { return std::abs(a - b) <= 1e-12 * std::max(1.0, std::abs(b)); }

TEST(DataReference, EveryDocumentedDefaultIsTheProgramsOwn) {
    int checked = 0;
    for (const row& r : reference_rows()) {
        const documented_default d = parse_default(r.fallback);
        if (!d.kn && !d.without_section) continue;
        SCOPED_TRACE(r.path + " default \"" + r.fallback + "\"");
        ASSERT_TRUE(getters().contains(r.path)) << "no accessor known to the test";
        for (const bool tonnes : {false, true}) {
            const std::string data = in_units(example_of(r.path), tonnes);
            const std::optional<double> expected = tonnes ? d.tonnes : d.kn;
            if (expected) {
                const std::optional<reading> got = read_edited(data, r.path, std::nullopt);
                EXPECT_TRUE(same(got->value, *expected)) << (tonnes ? "tonnes: " : "kN: ") << got->value;
            }
            if (d.without_section) {
                const std::optional<reading> got = read_edited(data, r.path, std::nullopt, d.section);
                EXPECT_TRUE(same(got->value, *d.without_section)) << "without " << d.section << ": " << got->value;
            }
        }
        ++checked;
    }
    EXPECT_GT(checked, 60);
}

// A documented element misspelt (a letter added) in a file that lacks it:
// the warning names it as the element meant, then the default the run takes,
// holding the documented figure in the file's unit system; a required element
// is named alone, its absence stopping the run by name. The given
// combinations (read only for a custom list, whose defaults depend on the
// limit state) are left aside: tests/e2e/unknown_elements.sh runs them.
TEST(DataReference, EveryMisspeltElementSaysTheDocumentedDefault) {
    using namespace kob::literals;
    int checked = 0;
    for (const row& r : reference_rows()) {
        if (r.path.rfind("PONDERATION/ELS", 0) == 0) continue;
        const bool required = r.fallback.rfind("required", 0) == 0;
        const documented_default d = parse_default(r.fallback);
        const std::size_t slash = r.path.rfind('/');
        const std::string name = r.path.substr(slash == std::string::npos ? 0 : slash + 1);
        const std::string parent_path = slash == std::string::npos ? "" : r.path.substr(0, slash);
        SCOPED_TRACE(r.path + " default \"" + r.fallback + "\"");
        for (const bool tonnes : {false, true}) {
            pugi::xml_document doc;
            doc.load_string(in_units(example_of(r.path), tonnes).c_str());
            pugi::xml_node parent = doc.child("affaire");
            std::istringstream parts(parent_path);
            for (std::string part; !parent_path.empty() && std::getline(parts, part, '/');) {
                pugi::xml_node c = parent.child(part.c_str());
                parent = c ? c : parent.append_child(part.c_str());
            }
            while (pugi::xml_node n = parent.child(name.c_str())) parent.remove_child(n);
            parent.append_child((name + "X").c_str()).text().set("1");
            std::ostringstream out;
            doc.save(out);
            reset_driver_state();
            temp_dir dir;
            const std::string file = (dir.path() / "misspelt.kob").string();
            write_file(file, out.str());
            testing::internal::CaptureStdout();
            int ierr = 0;
            KOB_AB_INITIALISER(file, ierr);
            testing::internal::GetCapturedStdout();
            const std::string parent_name = parent_path.empty() ? "affaire" : parent.name();
            const std::string start = std::string(latin1<" élément inconnu ">) + name + "X dans " + parent_name +
                                      std::string(latin1<", ignoré : ">) + name + " voulu ?";
            ASSERT_FALSE(data_reading_warnings().empty());
            const std::string line = data_reading_warnings().front();
            ASSERT_EQ(line.substr(0, start.size()), start);
            const std::string said = line.substr(start.size());
            if (required) {
                EXPECT_EQ(said, "");
            } else {
                EXPECT_NE(said, "") << "no default said";
            }
            const std::optional<double> figure = tonnes ? d.tonnes : d.kn;
            // The marker of a tangent not given is said as the angle it stands for.
            if (figure && !required && std::abs(*figure) < 1e30) {
                // The documented figure as the reference writes it, or its
                // logical.
                std::smatch m;
                const std::string cell = r.fallback;
                std::string written;
                if (cell.rfind("true", 0) == 0 || cell.rfind("false", 0) == 0) {
                    written = *figure != 0 ? "true" : "false";
                } else if (std::regex_search(cell, m, std::regex(tonnes ? R"(\((-?[0-9.e]+)\))" : R"(^(-?[0-9.e]+))"))) {
                    written = m[1];
                } else {
                    written = cell.substr(0, cell.find_first_of(" ;("));
                }
                const std::regex whole("(^|[^0-9.])" + std::regex_replace(written, std::regex(R"(\.)"), R"(\.)") +
                                       "($|[^0-9.])");
                EXPECT_TRUE(std::regex_search(said, whole)) << (tonnes ? "tonnes: " : "kN: ") << said
                                                            << " lacks " << written;
            }
            reset_driver_state();
        }
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

// One constant bound: its value, its side and whether it is open.
struct bound {
    double value;
    bool upper;
    bool open;
};

// The constant bounds of a Bounds cell (kN values; what stands in
// parentheses is left out), or nothing for a cell outside the grammar.
std::vector<bound> parse_bounds(std::string text) {
    text = std::regex_replace(text, std::regex(R"(\s*\([^)]*\))"), "");
    std::vector<bound> out;
    bool lower_relative = false, upper_relative = false;
    std::istringstream clauses(text);
    static const std::regex range(R"(^(-?[0-9.]+) to (-?[0-9.]+)$)");
    static const std::regex one(R"(^(at least|above|at most|below|≥|>|≤|<) (-?[0-9.]+)$)");
    static const std::regex other(R"(^(at least|above|at most|below|≥|>|≤|<) .*$)");
    for (std::string c; std::getline(clauses, c, ',');) {
        c = trimmed(c);
        std::smatch m;
        if (std::regex_match(c, m, range)) {
            out.push_back({std::stod(m[1]), false, false});
            out.push_back({std::stod(m[2]), true, false});
        } else if (std::regex_match(c, m, one)) {
            const std::string w = m[1];
            const bool upper = w == "at most" || w == "below" || w == "≤" || w == "<";
            const bool open = w == "above" || w == "below" || w == ">" || w == "<";
            out.push_back({std::stod(m[2]), upper, open});
        } else if (std::regex_match(c, m, other)) {
            const std::string w = m[1];
            (w == "at most" || w == "below" || w == "≤" || w == "<" ? upper_relative : lower_relative) = true;
        }
    }
    std::erase_if(out, [&](const bound& b) { return b.upper ? upper_relative : lower_relative; });
    return out;
}

TEST(DataReference, EveryConstantBoundIsWhereTheChecksRefuse) {
    int checked = 0;
    for (const row& r : reference_rows()) {
        if (!getters().contains(r.path)) continue;
        const std::vector<bound> bounds = parse_bounds(r.bounds);
        for (const bound& b : bounds) {
            SCOPED_TRACE(r.path + " bounds \"" + r.bounds + "\"");
            const bool integer = r.path == "PARAMETRESAVANCES/NOMBREPOINTSCULLMAN";
            const double step = integer ? 1.0 : 1e-3 * std::max(1.0, std::abs(b.value));
            const double past = b.upper ? b.value + step : b.value - step;
            const double inside = b.upper ? b.value - step : b.value + step;
            const std::string data = in_units(example_of(r.path), false);
            const auto text = [](double v) {
                std::ostringstream s;
                s.precision(17);
                s << v;
                return s.str();
            };
            const std::optional<reading> at = read_edited(data, r.path, text(b.value));
            if (!at) continue;  // not in the example
            EXPECT_EQ(at->refused, b.open) << "at " << b.value;
            if (b.open) {
                EXPECT_FALSE(read_edited(data, r.path, text(inside))->refused) << "at " << inside;
            } else {
                EXPECT_TRUE(read_edited(data, r.path, text(past))->refused) << "at " << past;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 60);
}

}  // namespace
}  // namespace kob::test_support
