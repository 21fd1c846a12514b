// Hashed word dictionary: a word with text t lives in bucket
// MOD(DIC_MOT_HACHAGE(t), N), a sorted word list searched from its cursor, so
// each text is held at most once. Buckets give removed links to the word
// lists' shared pool.
#pragma once

#include <memory>
#include <optional>

#include "dic_mot_alpha.h"
#include "lst_mots_alpha.h"

namespace kob {

// Bucket count used when none (or one below 1) is given.
inline constexpr int default_bucket_count = 97;

struct DICO {
    int nombre = 0;                     // N, 0 while there are no buckets
    std::unique_ptr<LST_LISTE[]> LISTES;  // buckets 0 to N-1
};

// Deletes the dictionary's buckets when it has some, then creates N empty
// buckets (the given count when above 0, else 97). A failed allocation of
// the buckets stops the run.
void DICO_CREER_DICO(DICO& dico, std::optional<int> nombre = std::nullopt);
// Empties every bucket, releases them, N := 0.
void DICO_SUPPRIMER_DICO(DICO& dico);
// Creates the dictionary with 97 buckets when it has none, then inserts the
// word; PRESENT true when the text was held (the stored value stays).
void DICO_AJOUTER_MOT_DICO(DICO& dico, const DIC_MOT& mot, bool& present);
// When found, MOT receives the stored record; otherwise it is unchanged.
void DICO_CHERCHER_MOT_DICO(DICO& dico, DIC_MOT& mot, bool& trouve);
// ABSENT true when the text was not held (nothing removed).
void DICO_SUPPRIMER_MOT_DICO(DICO& dico, const DIC_MOT& mot, bool& absent);
// Sum of the bucket lengths, number of empty buckets, longest bucket.
void DICO_STATISTIQUES(const DICO& dico, int& total, int& vides, int& plus_long);

}  // namespace kob
