#include "criteria_verdict.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "keyword_codes.h"
#include "kob_cal_calculer.h"
#include "kob_00_t_traduction.h"
#include "error_family.h"
#include "text.h"

namespace kob {
namespace {

using namespace kob::literals;

enum class kind { glissement, poinconnement, renversement, fonction };

struct component {
    std::string_view title;
    kind what;
    const std::vector<KOB_00_TYPE_CRITERE>* rows;
};

std::string_view unit_of(kind what, bool seisme, bool regles_francaises, int unite_systeme) {
    const bool t = unite_systeme == code_mot::METRE_T;
    switch (what) {
        case kind::glissement: return t ? "t" : "kN";
        case kind::poinconnement:
            if (regles_francaises) return t ? "t/m2" : "kN/m2";
            return t ? "t" : "kN";
        case kind::renversement: return seisme ? "" : "m";
        case kind::fonction: return "";
    }
    return "";
}

// How far an INSTABLE criterion is from its admissible value, as a ratio
// above 1; an admissible value of zero or less that is exceeded counts as
// infinitely far. Ties are broken by the difference of the two values.
std::pair<double, double> exceedance(const KOB_00_TYPE_CRITERE& c, bool at_least) {
    const double demand = at_least ? c.ADMIS : c.CALCUL;
    const double capacity = at_least ? c.CALCUL : c.ADMIS;
    double ratio = 0.0;
    if (capacity > 0.0) {
        ratio = demand / capacity;
    } else if (demand > capacity) {
        ratio = std::numeric_limits<double>::infinity();
    }
    return {ratio, demand - capacity};
}

// The decimals of the criteria note's table: 2 when a value of the table
// reaches 10, else 6.
int decimals_of(const std::vector<KOB_00_TYPE_CRITERE>& rows) {
    double largest = 0.0;
    for (const auto& c : rows) largest = std::max({largest, std::fabs(c.CALCUL), std::fabs(c.ADMIS)});
    return largest >= 10.0 ? 2 : 6;
}

std::string fixed(double value, int decimales) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimales, value);
    return text;
}

}  // namespace

criteria_verdict verdict_of_case(int cas, const KOB_00_TYPE_RESU_CRITERE& criteres, bool regles_francaises,
                                 int unite_systeme) {
    auto [glissement, poinc_els, poinc_elu, renv_els, renv_elu, poinc_seisme] = KOB_00_OBJ_LIRE_CRITERES(criteres);
    const bool seisme = cas == 2 || cas == 3;
    std::vector<component> components;
    if (seisme) {
        components = {{latin1<"Poinçonnement à l'ELU sismique">, kind::fonction, &poinc_seisme},
                      {latin1<"Renversement à l'ELU">, kind::renversement, &renv_elu},
                      {latin1<"Glissement à l'ELU">, kind::glissement, &glissement}};
    } else {
        components = {{latin1<"Poinçonnement à l'ELS">, kind::poinconnement, &poinc_els},
                      {latin1<"Soulèvement à l'ELS">, kind::renversement, &renv_els},
                      {latin1<"Poinçonnement à l'ELU">, kind::poinconnement, &poinc_elu},
                      {latin1<"Renversement à l'ELU">, kind::renversement, &renv_elu},
                      {latin1<"Glissement à l'ELU">, kind::glissement, &glissement}};
    }

    criteria_verdict verdict;
    std::pair<double, double> worst{-1.0, 0.0};
    for (const component& part : components) {
        family_verdict famille{.title = part.title,
                               .decimales = decimals_of(*part.rows),
                               .unite = unit_of(part.what, seisme, regles_francaises, unite_systeme),
                               // Only the French compressed width must reach its admissible value.
                               .at_least = part.what == kind::renversement && regles_francaises && !seisme};
        std::pair<double, double> worst_here{-1.0, 0.0};
        for (const KOB_00_TYPE_CRITERE& c : *part.rows) {
            ++famille.total;
            if (c.VALIDE) continue;
            ++famille.instables;
            // A row failing below its admissible value failed on a lower
            // bound (the shaken N-bar against 1e-7): it is judged as one.
            const auto how_far = exceedance(c, famille.at_least || c.CALCUL < c.ADMIS);
            if (how_far <= worst_here) continue;
            worst_here = how_far;
            famille.numero = c.NUMERO;
            famille.titre = std::string(rtrim(c.TITRE));
            famille.calcul = c.CALCUL;
            famille.admis = c.ADMIS;
        }
        verdict.total += famille.total;
        verdict.instables += famille.instables;
        if (famille.instables > 0 && worst_here > worst) {
            worst = worst_here;
            verdict.pire = famille;
        }
        verdict.familles.push_back(std::move(famille));
    }
    return verdict;
}

namespace {

std::string tr(std::string_view francais) { return std::string(rtrim(T_(francais))); }

std::string with_unit(double value, int decimales, std::string_view unite) {
    return fixed(value, decimales) + (unite.empty() ? "" : " " + std::string(unite));
}

std::string count_line(int cas, const criteria_verdict& verdict) {
    return tr(calc::case_name(cas)) + ", " + tr(latin1<"critères INSTABLES :">) + " " + std::to_string(verdict.instables) +
           " / " + std::to_string(verdict.total);
}

// The decimals of a family's worst row: the table's, or more where its two
// values would print alike against their verdict.
int row_decimals(const family_verdict& f) { return decimals_apart(f.calcul, f.admis, f.decimales); }

std::string worst_line(const family_verdict& pire) {
    const int d = row_decimals(pire);
    return tr(latin1<"Critère le plus défavorable :">) + " " + tr(pire.title) + ", " +
           calc::combination_name(pire.numero, pire.titre) + " : " + tr(latin1<"valeur calculée">) + " " +
           with_unit(pire.calcul, d, pire.unite) + ", " + tr(latin1<"valeur admissible">) + " " +
           with_unit(pire.admis, d, pire.unite);
}

}  // namespace

std::vector<std::string> verdict_lines(int cas, const criteria_verdict& verdict) {
    if (verdict.instables == 0) return {};
    std::vector<std::string> lines = {" " + count_line(cas, verdict), " " + worst_line(verdict.pire)};
    for (const family_verdict& f : verdict.familles) {
        if (f.instables == 0) continue;
        const int d = row_decimals(f);
        lines.push_back(" " + tr(f.title) + " : " + std::to_string(f.instables) + " / " + std::to_string(f.total) +
                        ", " + tr(latin1<"pire n°">) + " " + std::to_string(f.numero) + " : " + fixed(f.calcul, d) +
                        (f.at_least || f.calcul < f.admis ? " < " : " > ") + with_unit(f.admis, d, f.unite));
    }
    return lines;
}

std::vector<section_verdict> unreinforceable_sections(const KOB_00_TYPE_RESU_SECTION& sections) {
    std::vector<section_verdict> named;
    const auto& els = sections.SECTIONS_ELS;
    const auto& elu = sections.SECTIONS_ELU;
    const std::size_t n = std::max(els.columns(), elu.columns());
    for (std::size_t i = 1; i <= n; ++i) {
        const KOB_00_TYPE_SECTION* marked = nullptr;
        for (const auto* grid : {&els, &elu}) {
            if (i > grid->columns()) continue;
            for (std::size_t j = 1; j <= grid->rows() && marked == nullptr; ++j)
                if ((*grid)(j, i).NON_FERRAILLABLE) marked = &(*grid)(j, i);
            if (marked != nullptr) break;
        }
        if (marked == nullptr) continue;
        named.push_back({.rang = static_cast<int>(i),
                         .numero = marked->NUMERO,
                         .titre = std::string(rtrim(marked->TITRE)),
                         .raison = std::string(rtrim(marked->COMMENTAIRE))});
    }
    return named;
}

std::string section_line(int cas, const section_verdict& s) {
    std::string label;
    switch (s.rang) {
        case 1: label = tr(latin1<"Base du voile">); break;
        case 2: label = tr(latin1<"Base du patin">); break;
        case 3: label = tr(latin1<"Base du talon">); break;
        default: label = tr(latin1<"Section">) + " " + std::to_string(s.rang);
    }
    std::string line = tr(calc::case_name(cas)) + ", " + tr(latin1<"section non ferraillable :">) + " " + label + ", " +
                       calc::combination_name(s.numero, s.titre);
    if (!s.raison.empty()) line += " : " + s.raison;
    return line;
}

std::string general_note_line(int cas, const criteria_verdict& verdict) {
    if (verdict.instables == 0) {
        return tr(calc::case_name(cas)) + ", " + tr(latin1<"tous les critères sont stables :">) + " " +
               std::to_string(verdict.total);
    }
    return count_line(cas, verdict) + ". " + worst_line(verdict.pire);
}

}  // namespace kob
