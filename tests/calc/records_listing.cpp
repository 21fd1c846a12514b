#include <cmath>
#include <cstdio>
#include <string>

#include "calc_fixture.h"
#include "text.h"

namespace kob::test_support {
namespace {

// Values to DIGITS significant digits; at 6 digits a value below 1e-9 in
// magnitude is rounding noise of a sum that is 0, printed as 0.
class records_listing {
public:
    explicit records_listing(int digits) : digits_(digits) {}
    records_listing& operator<<(const std::string& s) {
        text_ += s;
        return *this;
    }
    records_listing& operator<<(const char* s) { return *this << std::string(s); }
    records_listing& operator<<(int v) { return *this << (" " + std::to_string(v)); }
    records_listing& operator<<(bool v) { return *this << (v ? " T" : " F"); }
    records_listing& operator<<(double v) {
        if (v == 0.0 || (digits_ <= 6 && std::abs(v) < 1e-9)) v = 0.0;
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, " %.*g", digits_, v);
        return *this << std::string(buffer);
    }
    const std::string& text() const { return text_; }

private:
    int digits_;
    std::string text_;
};

// Title, number and type of a record, written when they differ from the
// previous record's: each combination's show once.
class labels {
public:
    template <class R>
    void write(records_listing& out, const R& r) {
        const std::string t(rtrim(r.TITRE));
        if (t == titre_ && r.NUMERO == numero_ && r.TYPE == type_) return;
        titre_ = t;
        numero_ = r.NUMERO;
        type_ = r.TYPE;
        out << "   [" << numero_ << type_ << " " << titre_ << "]";
    }

private:
    std::string titre_ = "\n";
    int numero_ = -1;
    int type_ = -1;
};

void effort(records_listing& out, labels& l, const KOB_00_TYPE_EFFORT& e) {
    out << e.H << e.V << e.M << e.M_O;
    l.write(out, e);
    out << "\n";
}

void efforts(records_listing& out, const char* etat, const KOB_00_TYPE_RESU_EFFORT& r) {
    out << "EFFORTS " << etat << r.NB_COMB << "\n";
    const std::pair<const char*, const one_based_array<KOB_00_TYPE_EFFORT>*> composantes[] = {
        {"POUSSEE_SOL_AMONT", &r.POUSSEE_SOL_AMONT},
        {"POUSSEE_SOL_AVAL", &r.POUSSEE_SOL_AVAL},
        {"POUSSEE_EAU_AMONT", &r.POUSSEE_EAU_AMONT},
        {"POUSSEE_EAU_AVAL", &r.POUSSEE_EAU_AVAL},
        {"POUSSEE_EAU_SEMELLE", &r.POUSSEE_EAU_SEMELLE},
        {"POIDS_SOL_TERRES_AMONT", &r.POIDS_SOL_TERRES_AMONT},
        {"POIDS_SOL_TERRES_AVAL", &r.POIDS_SOL_TERRES_AVAL},
        {"POIDS_SOL_EAU_AMONT", &r.POIDS_SOL_EAU_AMONT},
        {"POIDS_SOL_EAU_AVAL", &r.POIDS_SOL_EAU_AVAL},
        {"POIDS_KOB", &r.POIDS_KOB},
        {"ACTION_CHARGE_AVAL", &r.ACTION_CHARGE_AVAL},
        {"SOLLICITATIONS", &r.SOLLICITATIONS},
    };
    for (const auto& [nom, a] : composantes) {
        out << " " << nom << static_cast<int>(a->size()) << "\n";
        labels l;
        for (std::size_t i = 1; i <= a->size(); ++i) {
            out << "  " << static_cast<int>(i);
            effort(out, l, (*a)(i));
        }
    }
    const std::pair<const char*, const one_based_matrix<KOB_00_TYPE_EFFORT>*> chargements[] = {
        {"ACTION_CHGMT_REMBLAI_AMONT", &r.ACTION_CHGMT_REMBLAI_AMONT},
        {"ACTION_CHGMT_TETE_VOILE", &r.ACTION_CHGMT_TETE_VOILE},
    };
    for (const auto& [nom, m] : chargements) {
        out << " " << nom << static_cast<int>(m->rows()) << static_cast<int>(m->columns()) << "\n";
        labels l;
        for (std::size_t i = 1; i <= m->rows(); ++i)
            for (std::size_t k = 1; k <= m->columns(); ++k) {
                out << "  " << static_cast<int>(i) << static_cast<int>(k);
                effort(out, l, (*m)(i, k));
            }
    }
}

void criteres(records_listing& out, const KOB_00_TYPE_RESU_CRITERE& r) {
    out << "CRITERES" << r.NB_COMB_ELS << r.NB_COMB_ELU << "\n";
    const std::pair<const char*, const one_based_array<KOB_00_TYPE_CRITERE>*> composantes[] = {
        {"POINCONNEMENT_ELS", &r.POINCONNEMENT_ELS}, {"RENVERSEMENT_ELS", &r.RENVERSEMENT_ELS},
        {"GLISSEMENT_ELU", &r.GLISSEMENT_ELU},       {"POINCONNEMENT_ELU", &r.POINCONNEMENT_ELU},
        {"RENVERSEMENT_ELU", &r.RENVERSEMENT_ELU},   {"POINCONNEMENT_ELU_SEISME", &r.POINCONNEMENT_ELU_SEISME},
    };
    for (const auto& [nom, a] : composantes) {
        out << " " << nom << static_cast<int>(a->size()) << "\n";
        labels l;
        for (std::size_t i = 1; i <= a->size(); ++i) {
            const KOB_00_TYPE_CRITERE& c = (*a)(i);
            out << "  " << static_cast<int>(i) << c.CALCUL << c.ADMIS << c.VALIDE;
            if (a == &r.POINCONNEMENT_ELU_SEISME)
                out << " |" << c.CAPACITE_PORTANTE << c.F_BARRE << c.N_BARRE << c.V_BARRE << c.M_BARRE << c.GAUCHE
                    << c.DROITE;
            l.write(out, c);
            out << "\n";
        }
    }
}

void sections(records_listing& out, const char* etat, const one_based_matrix<KOB_00_TYPE_SECTION>& m) {
    out << " SECTIONS_" << etat << static_cast<int>(m.rows()) << static_cast<int>(m.columns()) << "\n";
    labels l;
    for (std::size_t i = 1; i <= m.rows(); ++i)
        for (std::size_t k = 1; k <= m.columns(); ++k) {
            const KOB_00_TYPE_SECTION& s = m(i, k);
            out << "  " << static_cast<int>(i) << static_cast<int>(k) << " y e b" << s.COTE_SECTION
                << s.EPAISSEUR_SECTION << s.LARGEUR_SECTION << " | MNT" << s.EFFORT_M << s.EFFORT_N << s.EFFORT_T
                << " NM calcul" << s.EFFORT_CALCUL_N << s.EFFORT_CALCUL_M;
            l.write(out, s);
            out << "\n    HA" << s.NB_HA_AMONT_SUP << s.NB_HA_AVAL_INF << " As" << s.AS_AMONT_SUP << s.AS_AVAL_INF
                << " calcul" << s.AS_CALCUL_AMONT_SUP << s.AS_CALCUL_AVAL_INF << " reserve" << s.RESERVE
                << " min" << s.AS_MIN_ESPACEMENT << s.AS_MIN_PLANCHER << s.AS_MIN_PEAU << " sigma b"
                << s.SIGMA_BETON_AVAL_SUP << s.SIGMA_BETON_AMONT_INF << " s" << s.SIGMA_ACIER_AVAL_SUP
                << s.SIGMA_ACIER_AMONT_INF << "\n";
            const std::string commentaire(rtrim(s.COMMENTAIRE));
            if (!commentaire.empty()) out << "    " << commentaire << "\n";
        }
}

}  // namespace

std::string list_records(const case_result& r, int digits) {
    records_listing out(digits);
    out << "ierr" << r.ierr << " theta delta" << r.theta << r.delta << "\n";
    efforts(out, "ELS", r.els);
    efforts(out, "ELU", r.elu);
    criteres(out, r.criteres);
    out << "SECTIONS" << r.sections.NB_SECTIONS << r.sections.NB_COMB_ELS << r.sections.NB_COMB_ELU << "\n";
    sections(out, "ELS", r.sections.SECTIONS_ELS);
    sections(out, "ELU", r.sections.SECTIONS_ELU);
    return out.text();
}

}  // namespace kob::test_support
