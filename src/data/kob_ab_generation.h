// The one generator of load combinations from a weighting rule (2150
// Eurocodes, 2160 French rules) and the loadings of the data: shared by the
// accessors and by the keyword readers, whatever the data file's format.
#pragma once

#include <string>
#include <vector>

#include "keyword_codes.h"
#include "kob_ab_donnees.h"

namespace kob::generation {

enum class etat_limite { els, elu, sismique };

// A rank outside 1 to the count; a rule that generates nothing.
inline constexpr int err_rang_genere = 1011240;
inline constexpr int err_regle_generation = 1011250;

// The facts a generated combination depends on: the rule, then the kind
// codes (2120 VARIABLE, 2130 PERMANENT) of the upstream-backfill loadings and
// of the stem-head loadings, loading 1 first. The kinds may be fewer than the
// counts: a loading without kind counts as VARIABLE.
struct CONTEXTE {
    int regle = 0;
    int na = 0;
    int nt = 0;
    std::vector<int> types_amont{};
    std::vector<int> types_tete{};
    int n() const { return na + nt; }
    bool genere() const { return regle == code_mot::EUROCODES || regle == code_mot::FRANCAIS; }
    bool francais() const { return regle == code_mot::FRANCAIS; }
    bool permanent_amont(int k) const;
    bool permanent_tete(int l) const;
};

int nombre_genere(etat_limite e, const CONTEXTE& x);
int numero_genere(etat_limite e, const CONTEXTE& x, int c);
// Type and title of combination C (1 <= c <= count).
void titre_genere(etat_limite e, const CONTEXTE& x, int c, int& type, std::string& titre);
// Clears every factor to the marker of a value not given.
void vider(GAMMAS_COMBINAISON& g);
// The own factors of combination C (1 <= c <= count).
void facteurs_generes(etat_limite e, const CONTEXTE& x, int c, GAMMAS_COMBINAISON& g);
// Defaults of what is still not given: GAMMAS3 S3, the four other scalars
// 1.0, the downstream load 0.0; the PERMANENT loadings PERMANENT when it is
// not negative; every other loading 0.0.
void defauts(GAMMAS_COMBINAISON& g, const CONTEXTE& x, double s3, double permanent);
// GAMMAS3 of an ultimate combination under the rule when not given.
double gammas3_elu(const CONTEXTE& x);

}  // namespace kob::generation
