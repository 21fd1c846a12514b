#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>

#include "dic_alpha.h"
#include "dico_gestion.h"

using namespace kob;

namespace {

struct statistics {
    int total = -1, empty = -1, longest = -1;
};

statistics stats(const DICO& dico) {
    statistics s;
    DICO_STATISTIQUES(dico, s.total, s.empty, s.longest);
    return s;
}

int bucket_of(const DICO& dico, std::string_view text) {
    return DIC_MOT_HACHAGE(DIC_MOT_CREER(text)) % dico.nombre;
}

std::optional<int> lookup(DICO& dico, std::string_view text, int* status = nullptr) {
    bool found = false;
    int value = -1;
    DIC_CHERCHER_MOT(dico, text, found, value, status);
    if (!found) {
        EXPECT_EQ(value, 0) << text;
        return std::nullopt;
    }
    return value;
}

}  // namespace

TEST(Dictionary, BucketCountDefaultsTo97) {
    struct case_ {
        std::optional<int> given;
        int buckets;
    } cases[] = {{std::nullopt, 97}, {0, 97}, {-4, 97}, {1, 1}, {13, 13}};
    for (const auto& c : cases) {
        DICO dico;
        DICO_CREER_DICO(dico, c.given);
        EXPECT_EQ(dico.nombre, c.buckets);
        const statistics s = stats(dico);
        EXPECT_EQ(s.total, 0);
        EXPECT_EQ(s.empty, c.buckets);
    }
}

TEST(Dictionary, WordsLandInTheBucketOfTheirHash) {
    DICO dico;
    DICO_CREER_DICO(dico);
    EXPECT_EQ(bucket_of(dico, "BLOC"), 27);
    EXPECT_EQ(bucket_of(dico, "FIN"), 54);
    EXPECT_EQ(bucket_of(dico, "EUROCODES"), 38);
    bool present = true;
    DIC_AJOUTER_MOT(dico, "EUROCODES", 2150, present);
    EXPECT_FALSE(present);
    EXPECT_EQ(LST_LONGUEUR(dico.LISTES[38]), 1);
    const statistics s = stats(dico);
    EXPECT_EQ(s.total, 1);
    EXPECT_EQ(s.empty, 96);
    EXPECT_EQ(s.longest, 1);

    DICO single;
    DICO_CREER_DICO(single, 1);
    for (const char* w : {"BLOC", "FIN", "EUROCODES"}) DIC_AJOUTER_MOT(single, w, 1, present);
    EXPECT_EQ(LST_LONGUEUR(single.LISTES[0]), 3);
}

TEST(Dictionary, TextsAreNormalisedBeforeAdditionAndLookup) {
    DICO dico;
    bool present = true;
    int status = -1;
    DIC_AJOUTER_MOT(dico, "  PHI  ", 6080, present, &status);  // creates 97 buckets
    EXPECT_EQ(dico.nombre, 97);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(present);

    DIC_AJOUTER_MOT(dico, "PHI", 1, present, &status);
    EXPECT_TRUE(present);
    EXPECT_EQ(lookup(dico, "PHI"), 6080);  // the first value stays
    EXPECT_EQ(lookup(dico, "   PHI"), 6080);
    EXPECT_EQ(lookup(dico, "PHI      "), 6080);
    EXPECT_EQ(lookup(dico, "phi"), std::nullopt);  // the dictionary itself is case-sensitive

    DIC_AJOUTER_MOT(dico, "   ", 5, present, &status);
    EXPECT_EQ(status, blank_word_status);
    EXPECT_FALSE(present);
    EXPECT_EQ(lookup(dico, "", &status), std::nullopt);
    EXPECT_EQ(status, blank_word_status);

    const std::string long_word(36, 'L');
    DIC_AJOUTER_MOT(dico, long_word, 5, present, &status);
    EXPECT_EQ(status, long_word_status);
    EXPECT_EQ(stats(dico).total, 1);
    DIC_AJOUTER_MOT(dico, long_word.substr(0, 35), 35, present, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(lookup(dico, long_word + "MORE", &status), 35);  // sought by its first 35 characters
    EXPECT_EQ(status, long_word_status);
}

TEST(Dictionary, RemovalAndRecreation) {
    DICO dico;
    bool absent = false;
    DIC_SUPPRIMER_MOT(dico, "GHOST", absent);  // no buckets: nothing happens
    EXPECT_TRUE(absent);
    EXPECT_EQ(lookup(dico, "GHOST"), std::nullopt);

    bool present = false;
    DIC_AJOUTER_MOT(dico, "A", 1, present);
    DIC_AJOUTER_MOT(dico, "B", 2, present);
    DIC_SUPPRIMER_MOT(dico, "C", absent);
    EXPECT_TRUE(absent);
    EXPECT_EQ(stats(dico).total, 2);
    DIC_SUPPRIMER_MOT(dico, " A ", absent);
    EXPECT_FALSE(absent);
    EXPECT_EQ(lookup(dico, "A"), std::nullopt);
    EXPECT_EQ(lookup(dico, "B"), 2);

    DICO_CREER_DICO(dico, 5);  // creating again discards the words
    EXPECT_EQ(dico.nombre, 5);
    EXPECT_EQ(lookup(dico, "B"), std::nullopt);
    DICO_SUPPRIMER_DICO(dico);
    EXPECT_EQ(dico.nombre, 0);
    EXPECT_EQ(stats(dico).longest, 0);
    DICO_SUPPRIMER_DICO(dico);
}

TEST(Dictionary, RecordOperationsReturnTheStoredRecord) {
    DICO dico;
    bool flag = false;
    DICO_AJOUTER_MOT_DICO(dico, DIC_MOT_CREER("MOT", 12), flag);
    DIC_MOT sought = DIC_MOT_CREER("MOT", 99);
    DICO_CHERCHER_MOT_DICO(dico, sought, flag);
    EXPECT_TRUE(flag);
    EXPECT_EQ(sought.valeur, 12);
    DIC_MOT missing = DIC_MOT_CREER("AUTRE", 99);
    DICO_CHERCHER_MOT_DICO(dico, missing, flag);
    EXPECT_FALSE(flag);
    EXPECT_EQ(missing.valeur, 99);
    DICO_SUPPRIMER_MOT_DICO(dico, DIC_MOT_CREER("MOT"), flag);
    EXPECT_FALSE(flag);
}

// The dictionary against std::map on random words: short texts over few
// letters so that additions meet held words and buckets hold several words.
TEST(Dictionary, BehavesLikeAMapOnRandomWords) {
    std::mt19937 rng(97);
    std::uniform_int_distribution<int> letter('A', 'D');
    std::uniform_int_distribution<int> size(1, 4);
    std::uniform_int_distribution<int> action(0, 5);
    for (const int buckets : {1, 7, 97}) {
        DICO dico;
        DICO_CREER_DICO(dico, buckets);
        std::map<std::string, int> model;
        for (int step = 0; step < 4000; ++step) {
            std::string t;
            for (int n = size(rng); n > 0; --n) t += static_cast<char>(letter(rng));
            const int a = action(rng);
            bool flag = false;
            if (a < 3) {
                DIC_AJOUTER_MOT(dico, t, step + 1, flag);
                EXPECT_EQ(flag, !model.emplace(t, step + 1).second);
            } else if (a < 5) {
                const auto it = model.find(t);
                EXPECT_EQ(lookup(dico, t), it == model.end() ? std::nullopt : std::optional<int>(it->second));
            } else {
                DIC_SUPPRIMER_MOT(dico, t, flag);
                EXPECT_EQ(flag, model.erase(t) == 0);
            }
        }
        EXPECT_EQ(stats(dico).total, static_cast<int>(model.size()));
        for (const auto& [text, value] : model) EXPECT_EQ(lookup(dico, text), value) << text;
    }
}
