// Record comparison and printing for the records tests, and records whose
// every field tells where they come from.
#pragma once

#include <ostream>
#include <string>

#include "kob_00_obj_types.h"
#include "text.h"

namespace kob {

inline bool operator==(const KOB_00_TYPE_EFFORT& a, const KOB_00_TYPE_EFFORT& b) {
    return a.H == b.H && a.V == b.V && a.M == b.M && a.M_O == b.M_O && a.TITRE == b.TITRE &&
           a.NUMERO == b.NUMERO && a.TYPE == b.TYPE;
}

inline void PrintTo(const KOB_00_TYPE_EFFORT& e, std::ostream* os) {
    *os << "{H=" << e.H << " V=" << e.V << " M=" << e.M << " M_O=" << e.M_O << " TITRE[" << e.TITRE.size()
        << "]='" << rtrim(e.TITRE) << "' NUMERO=" << e.NUMERO << " TYPE=" << e.TYPE << "}";
}

inline bool operator==(const KOB_00_TYPE_CRITERE& a, const KOB_00_TYPE_CRITERE& b) {
    return a.CALCUL == b.CALCUL && a.ADMIS == b.ADMIS && a.VALIDE == b.VALIDE && a.TITRE == b.TITRE &&
           a.NUMERO == b.NUMERO && a.TYPE == b.TYPE && a.CAPACITE_PORTANTE == b.CAPACITE_PORTANTE &&
           a.F_BARRE == b.F_BARRE && a.N_BARRE == b.N_BARRE && a.V_BARRE == b.V_BARRE && a.M_BARRE == b.M_BARRE &&
           a.GAUCHE == b.GAUCHE && a.DROITE == b.DROITE;
}

inline void PrintTo(const KOB_00_TYPE_CRITERE& c, std::ostream* os) {
    *os << "{CALCUL=" << c.CALCUL << " ADMIS=" << c.ADMIS << " VALIDE=" << c.VALIDE << " TITRE='"
        << rtrim(c.TITRE) << "' NUMERO=" << c.NUMERO << " TYPE=" << c.TYPE << " F_BARRE=" << c.F_BARRE
        << " DROITE=" << c.DROITE << "}";
}

inline bool operator==(const KOB_00_TYPE_SECTION& a, const KOB_00_TYPE_SECTION& b) {
    return a.EFFORT_M == b.EFFORT_M && a.EFFORT_N == b.EFFORT_N && a.EFFORT_T == b.EFFORT_T &&
           a.EFFORT_CALCUL_N == b.EFFORT_CALCUL_N && a.EFFORT_CALCUL_M == b.EFFORT_CALCUL_M &&
           a.COTE_SECTION == b.COTE_SECTION && a.EPAISSEUR_SECTION == b.EPAISSEUR_SECTION &&
           a.LARGEUR_SECTION == b.LARGEUR_SECTION && a.NB_HA_AMONT_SUP == b.NB_HA_AMONT_SUP &&
           a.NB_HA_AVAL_INF == b.NB_HA_AVAL_INF && a.AS_AMONT_SUP == b.AS_AMONT_SUP &&
           a.AS_AVAL_INF == b.AS_AVAL_INF && a.AS_CALCUL_AMONT_SUP == b.AS_CALCUL_AMONT_SUP &&
           a.AS_CALCUL_AVAL_INF == b.AS_CALCUL_AVAL_INF && a.RESERVE == b.RESERVE &&
           a.AS_MIN_ESPACEMENT == b.AS_MIN_ESPACEMENT && a.AS_MIN_PLANCHER == b.AS_MIN_PLANCHER &&
           a.AS_MIN_PEAU == b.AS_MIN_PEAU && a.SIGMA_BETON_AVAL_SUP == b.SIGMA_BETON_AVAL_SUP &&
           a.SIGMA_BETON_AMONT_INF == b.SIGMA_BETON_AMONT_INF && a.SIGMA_ACIER_AVAL_SUP == b.SIGMA_ACIER_AVAL_SUP &&
           a.SIGMA_ACIER_AMONT_INF == b.SIGMA_ACIER_AMONT_INF && a.TITRE == b.TITRE &&
           a.COMMENTAIRE == b.COMMENTAIRE && a.NUMERO == b.NUMERO && a.TYPE == b.TYPE;
}

inline void PrintTo(const KOB_00_TYPE_SECTION& s, std::ostream* os) {
    *os << "{EFFORT_M=" << s.EFFORT_M << " COTE_SECTION=" << s.COTE_SECTION << " RESERVE=" << s.RESERVE
        << " TITRE='" << rtrim(s.TITRE) << "' COMMENTAIRE='" << rtrim(s.COMMENTAIRE) << "' NUMERO=" << s.NUMERO
        << " TYPE=" << s.TYPE << "}";
}

namespace test_support {

// Title of combination `numero`, padded to the record width.
inline std::string titre(int numero) { return pad("Combinaison " + std::to_string(numero), largeur_titre); }

// Force of combination `comb` (and loading `loading` in a two-index component):
// its values encode both ranks.
inline KOB_00_TYPE_EFFORT effort(int comb, int loading = 0) {
    KOB_00_TYPE_EFFORT e;
    const double code = comb * 100.0 + loading;
    KOB_00_OBJ_SET_EFFORT(e, {.OPT_H = code + 0.1,
                              .OPT_V = -(code + 0.2),
                              .OPT_M = code + 0.3,
                              .OPT_M_O = code + 0.4,
                              .OPT_TITRE = titre(comb),
                              .OPT_NUMERO = comb,
                              .OPT_TYPE = 2230});
    return e;
}

}  // namespace test_support
}  // namespace kob
