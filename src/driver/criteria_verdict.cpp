#include "criteria_verdict.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "keyword_codes.h"
#include "kob_cal_calculer.h"
#include "kob_00_t_traduction.h"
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
        components = {{"Poinçonnement à l'ELU sismique"_l1, kind::fonction, &poinc_seisme},
                      {"Renversement à l'ELU"_l1, kind::renversement, &renv_elu},
                      {"Glissement à l'ELU"_l1, kind::glissement, &glissement}};
    } else {
        components = {{"Poinçonnement à l'ELS"_l1, kind::poinconnement, &poinc_els},
                      {"Soulèvement à l'ELS"_l1, kind::renversement, &renv_els},
                      {"Poinçonnement à l'ELU"_l1, kind::poinconnement, &poinc_elu},
                      {"Renversement à l'ELU"_l1, kind::renversement, &renv_elu},
                      {"Glissement à l'ELU"_l1, kind::glissement, &glissement}};
    }

    criteria_verdict verdict;
    std::pair<double, double> worst{-1.0, 0.0};
    for (const component& part : components) {
        // Only the French compressed width must reach its admissible value.
        const bool at_least = part.what == kind::renversement && regles_francaises && !seisme;
        const int decimales = decimals_of(*part.rows);
        for (const KOB_00_TYPE_CRITERE& c : *part.rows) {
            ++verdict.total;
            if (c.VALIDE) continue;
            ++verdict.instables;
            const auto how_far = exceedance(c, at_least);
            if (how_far <= worst) continue;
            worst = how_far;
            verdict.criterion = part.title;
            verdict.numero = c.NUMERO;
            verdict.titre = std::string(rtrim(c.TITRE));
            verdict.calcul = c.CALCUL;
            verdict.admis = c.ADMIS;
            verdict.decimales = decimales;
            verdict.unite = unit_of(part.what, seisme, regles_francaises, unite_systeme);
        }
    }
    return verdict;
}

std::vector<std::string> verdict_lines(int cas, const criteria_verdict& verdict) {
    if (verdict.instables == 0) return {};
    const auto tr = [](std::string_view francais) { return std::string(rtrim(T_(francais))); };
    const std::string unite = verdict.unite.empty() ? "" : " " + std::string(verdict.unite);
    const std::string combinaison = calc::combination_name(verdict.numero, verdict.titre);
    return {" " + tr(calc::case_name(cas)) + ", " + tr("critères INSTABLES :"_l1) + " " + std::to_string(verdict.instables) +
                " / " + std::to_string(verdict.total),
            " " + tr("Critère le plus défavorable :"_l1) + " " + tr(verdict.criterion) + ", " + combinaison + " : " +
                tr("valeur calculée"_l1) + " " + fixed(verdict.calcul, verdict.decimales) + unite + ", " +
                tr("valeur admissible"_l1) + " " + fixed(verdict.admis, verdict.decimales) + unite};
}

}  // namespace kob
