#include <gtest/gtest.h>

#include <iostream>
#include <new>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "dic_mot_alpha.h"
#include "lst_mots_alpha.h"
#include "sorted_list.h"

using namespace kob;

namespace {

DIC_MOT word(std::string_view text, int value = 0) { return DIC_MOT_CREER(text, value); }

// Texts from first to last; the walk leaves the cursor where it was.
std::vector<std::string> texts(const LST_LISTE& list) {
    std::vector<std::string> out;
    for (const MLS_MAILLON* l = list.first_link(); l != nullptr; l = l->next) out.push_back(l->element.texte);
    return out;
}

LST_LISTE& fill(LST_LISTE& list, std::initializer_list<std::string_view> words) {
    for (const auto w : words) {
        bool present = false;
        LST_INSERER_ELT(list, word(w), present);
    }
    return list;
}

std::string cursor_text(const LST_LISTE& list) {
    const DIC_MOT* current = LST_ACTUEL(list);
    return current ? current->texte : "<null>";
}

// Checks the invariants every operation keeps: links chained both ways,
// length equal to the number of links, cursor null exactly when empty.
void expect_consistent(const LST_LISTE& list) {
    int count = 0;
    const MLS_MAILLON* previous = nullptr;
    bool cursor_seen = false;
    for (const MLS_MAILLON* l = list.first_link(); l != nullptr; l = l->next) {
        EXPECT_EQ(l->previous, previous);
        cursor_seen = cursor_seen || l == list.cursor_link();
        previous = l;
        ++count;
    }
    EXPECT_EQ(previous, list.last_link());
    EXPECT_EQ(count, LST_LONGUEUR(list));
    EXPECT_EQ(list.cursor_link() == nullptr, count == 0);
    if (count > 0) {
        EXPECT_TRUE(cursor_seen);
    }
}

}  // namespace

TEST(WordRecord, CreationLeftAdjustsCutsAndReportsStatus) {
    const std::string forty(40, 'X');
    struct case_ {
        std::string text;
        std::string word;
        int status;
    } cases[] = {
        {"   BLOC  ", "BLOC", 0},
        {forty, std::string(35, 'X'), long_word_status},
        {std::string(35, 'Y') + "   ", std::string(35, 'Y'), 0},
        {"", "", blank_word_status},
        {"     ", "", blank_word_status},
        {"A B", "A B", 0},
        {"\tTAB", "\tTAB", 0},  // only code 32 is a blank
    };
    for (const auto& c : cases) {
        int status = -1;
        const DIC_MOT w = DIC_MOT_CREER(c.text, 7, &status);
        EXPECT_EQ(w.texte, c.word) << c.text;
        EXPECT_EQ(status, c.status) << c.text;
        EXPECT_EQ(DIC_MOT_LIRE(w), 7);
    }
    EXPECT_EQ(DIC_MOT_CREER("X").valeur, 0);
}

TEST(WordRecord, ComparesBlankPaddedTextsByUnsignedCode) {
    struct case_ {
        std::string a, b;
        int expected;
    } cases[] = {
        {"BASE", "BASE   ", 0},
        {"BAS", "BASE", -1},
        {"Z", "a", -1},
        {"A\xE9", "AZ", 1},  // codes above 127 sort after ASCII
        {"A\t", "A", -1},    // a tab sorts before the padding blank
        {"VALEUR", "VALEUR", 0},
        {"B", "A", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DIC_MOT_COMPARER({.texte = c.a, .valeur = 1}, {.texte = c.b, .valeur = 2}), c.expected)
            << c.a << " / " << c.b;
    }
}

TEST(WordRecord, HashFollowsTheHalvingRule) {
    struct case_ {
        std::string text;
        int hash;
    } cases[] = {
        {"BLOC", 1385},      {"FIN", 927},   {"EUROCODES", 11678}, {"", 0},
        {"FZd", 1000},       // 3*300 + 100 is exactly the bound: kept
        {"FZe", 500},        // 1001 is halved
        {"BLOC     ", 1385},  // trailing blanks do not count
        {std::string("A\0B", 3), (3 * 65 + 0) * 3 + 66},
    };
    for (const auto& c : cases) EXPECT_EQ(DIC_MOT_HACHAGE({.texte = c.text}), c.hash) << c.text;
    // 35 characters of code 255 give the largest hash the text allows.
    const int largest = DIC_MOT_HACHAGE({.texte = std::string(35, '\xFF')});
    EXPECT_GT(largest, 0);
    EXPECT_LE(largest, 494656297);
}

TEST(WordList, EmptyListSearchAndFirstInsertion) {
    LST_LISTE list;
    bool found = true;
    int position = 0;
    EXPECT_EQ(LST_CHERCHER_ELT(list, word("A"), found, &position), nullptr);
    EXPECT_FALSE(found);
    EXPECT_EQ(position, -1);
    EXPECT_EQ(list.cursor_link(), nullptr);

    bool present = true;
    int status = -1;
    DIC_MOT* held = LST_INSERER_ELT(list, word("A", 4), present, &status);
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(present);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(list.first_link(), list.last_link());
    EXPECT_EQ(list.cursor_link(), list.first_link());
    EXPECT_EQ(LST_LONGUEUR(list), 1);
}

TEST(WordList, DuplicateInsertionKeepsTheHeldValue) {
    LST_LISTE list;
    fill(list, {"B", "D", "F"});
    bool present = false;
    int status = -7;
    LST_INSERER_ELT(list, word("D", 1), present);
    LST_PREMIER(list);
    DIC_MOT* held = LST_INSERER_ELT(list, word("D  ", 99), present, &status);
    EXPECT_TRUE(present);
    EXPECT_EQ(status, -7);  // not written when nothing is inserted
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->valeur, 0);
    EXPECT_EQ(cursor_text(list), "D");
    EXPECT_EQ(LST_LONGUEUR(list), 3);
}

TEST(WordList, SearchStopsBesideThePlaceOfAMissingWord) {
    LST_LISTE list;
    fill(list, {"C", "E", "G"});
    struct case_ {
        std::string sought;
        std::string start;  // where the cursor is before the search
        std::string cursor;
        int position;
    } cases[] = {
        {"A", "G", "C", 1},   // smaller than every element: on the first link
        {"Z", "C", "G", -1},  // larger than every element: on the last link
        {"D", "C", "E", 1},   // walking forward stops past the place
        {"D", "G", "C", -1},  // walking backward stops before the place
        {"E", "C", "E", 0},
        {"E", "G", "E", 0},
    };
    for (const auto& c : cases) {
        bool found = false;
        LST_CHERCHER_ELT(list, word(c.start), found);
        ASSERT_TRUE(found);
        int position = 9;
        LST_CHERCHER_ELT(list, word(c.sought), found, &position);
        EXPECT_EQ(found, c.position == 0);
        EXPECT_EQ(position, c.position) << c.sought << " from " << c.start;
        EXPECT_EQ(cursor_text(list), c.cursor) << c.sought << " from " << c.start;
    }
}

TEST(WordList, MovesStopAtTheEnds) {
    LST_LISTE list;
    bool end = false;
    EXPECT_EQ(LST_SUIVANT(list, &end), nullptr);
    EXPECT_TRUE(end);
    bool empty = false;
    EXPECT_EQ(LST_PREMIER(list, &empty), nullptr);
    EXPECT_TRUE(empty);

    fill(list, {"A", "B"});
    EXPECT_EQ(LST_DERNIER(list, &empty)->texte, "B");
    EXPECT_FALSE(empty);
    EXPECT_EQ(LST_SUIVANT(list, &end)->texte, "B");
    EXPECT_TRUE(end);
    EXPECT_EQ(LST_PRECEDENT(list, &end)->texte, "A");
    EXPECT_FALSE(end);
    EXPECT_EQ(LST_PRECEDENT(list, &end)->texte, "A");
    EXPECT_TRUE(end);
}

TEST(WordList, RemovalMovesTheCursorAndReturnsTheLink) {
    LST_QUITTER();
    LST_LISTE list;
    fill(list, {"A", "B", "C"});
    bool was_empty = true;

    LST_PREMIER(list);
    LST_SUPPRIMER_MAILLON(list, &was_empty);  // first: cursor to the next link
    EXPECT_FALSE(was_empty);
    EXPECT_EQ(cursor_text(list), "B");
    EXPECT_EQ(LST_LISTE::pool_size(), 1);
    expect_consistent(list);

    LST_DERNIER(list);
    LST_SUPPRIMER_MAILLON(list);  // last: cursor to the new last link
    EXPECT_EQ(cursor_text(list), "B");
    EXPECT_EQ(list.last_link(), list.cursor_link());
    expect_consistent(list);

    LST_SUPPRIMER_MAILLON(list);  // the only link: the list is empty
    EXPECT_EQ(list.first_link(), nullptr);
    EXPECT_EQ(list.last_link(), nullptr);
    EXPECT_EQ(list.cursor_link(), nullptr);
    EXPECT_EQ(LST_LONGUEUR(list), 0);
    LST_SUPPRIMER_MAILLON(list, &was_empty);
    EXPECT_TRUE(was_empty);
    EXPECT_EQ(LST_LISTE::pool_size(), 3);

    // Insertions take their links from the pool first.
    fill(list, {"X", "Y"});
    EXPECT_EQ(LST_LISTE::pool_size(), 1);
    LST_VIDER(list);
    EXPECT_EQ(LST_LISTE::pool_size(), 3);
    EXPECT_EQ(LST_LONGUEUR(list), 0);
    LST_QUITTER();
    EXPECT_EQ(LST_LISTE::pool_size(), 0);
}

TEST(WordList, FixedPlaceInsertionsKeepTheGivenOrder) {
    LST_LISTE list;
    LST_INSERER_APRES(list, word("M"));
    LST_INSERER_EN_TETE(list, word("Z"));
    EXPECT_EQ(list.first_link(), list.cursor_link());
    LST_ALLONGER(list, word("A"));
    EXPECT_EQ(list.last_link(), list.cursor_link());
    LST_PREMIER(list);
    LST_INSERER_APRES(list, word("Q"));
    LST_INSERER_AVANT(list, word("R"));
    EXPECT_EQ(texts(list), (std::vector<std::string>{"Z", "R", "Q", "M", "A"}));
    EXPECT_EQ(cursor_text(list), "R");
    expect_consistent(list);
}

TEST(WordList, ExtractAndReplaceActAtTheCursorOnly) {
    LST_LISTE list;
    DIC_MOT out = word("KEEP", 1);
    bool empty = false;
    int status = -1;
    LST_EXTRAIRE_ELEMENT(list, out, &empty, &status);
    EXPECT_TRUE(empty);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(out.texte, "KEEP");
    LST_INTEGRER_ELEMENT(list, word("NEW"), &empty, &status);
    EXPECT_EQ(LST_LONGUEUR(list), 0);

    fill(list, {"A", "C"});
    LST_PREMIER(list);
    LST_INTEGRER_ELEMENT(list, word("Z", 5), &empty, &status);  // not re-sorted
    EXPECT_FALSE(empty);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"Z", "C"}));
    LST_EXTRAIRE_ELEMENT(list, out, &empty, &status);
    EXPECT_EQ(out.texte, "Z");
    EXPECT_EQ(out.valeur, 5);
}

TEST(WordList, CutMovesTheTailFromTheCursor) {
    LST_LISTE source;
    LST_LISTE destination;
    fill(destination, {"OLD"});
    fill(source, {"A", "B", "C", "D"});
    bool found = false;
    LST_CHERCHER_ELT(source, word("C"), found);
    int status = -1;
    LST_COUPER(source, destination, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(texts(source), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(cursor_text(source), "B");
    EXPECT_EQ(texts(destination), (std::vector<std::string>{"C", "D"}));
    EXPECT_EQ(cursor_text(destination), "D");
    expect_consistent(source);
    expect_consistent(destination);

    LST_PREMIER(source);  // from the first link: everything moves
    LST_COUPER(source, destination);
    EXPECT_EQ(texts(destination), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(LST_LONGUEUR(source), 0);
    expect_consistent(source);

    LST_COUPER(source, destination, &status);  // no cursor: only empties
    EXPECT_EQ(LST_LONGUEUR(destination), 0);
    EXPECT_EQ(status, 0);
}

TEST(WordList, CopyDuplicatesInSourceOrder) {
    LST_LISTE source;
    LST_LISTE destination;
    fill(source, {"B", "A", "C"});
    LST_PREMIER(source);
    fill(destination, {"X"});
    int status = -1;
    LST_COPIER(destination, source, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(texts(destination), texts(source));
    EXPECT_EQ(cursor_text(destination), "C");
    EXPECT_EQ(cursor_text(source), "A");
    LST_COPIER(source, source, &status);  // copying onto itself loses nothing
    EXPECT_EQ(texts(source), (std::vector<std::string>{"A", "B", "C"}));
}

// The sorted list against std::set on random words, with the invariants
// checked after every step.
TEST(WordList, BehavesLikeASetOnRandomWords) {
    std::mt19937 rng(20261214);
    std::uniform_int_distribution<int> letter('A', 'E');
    std::uniform_int_distribution<int> size(1, 3);
    std::uniform_int_distribution<int> action(0, 9);
    auto random_text = [&] {
        std::string t;
        for (int n = size(rng); n > 0; --n) t += static_cast<char>(letter(rng));
        return t;
    };
    LST_LISTE list;
    std::set<std::string> model;
    for (int step = 0; step < 3000; ++step) {
        const std::string t = random_text();
        const int a = action(rng);
        bool flag = false;
        if (a < 5) {
            LST_INSERER_ELT(list, word(t), flag);
            EXPECT_EQ(flag, !model.insert(t).second);
            EXPECT_EQ(cursor_text(list), t);
        } else if (a < 8) {
            LST_CHERCHER_ELT(list, word(t), flag);
            EXPECT_EQ(flag, model.count(t) == 1);
            if (flag) {
                LST_SUPPRIMER_MAILLON(list);
                model.erase(t);
            }
        } else if (a == 8) {
            LST_CHERCHER_ELT(list, word(t), flag);
            EXPECT_EQ(flag, model.count(t) == 1) << t;
        } else {
            LST_SUIVANT(list);
        }
        expect_consistent(list);
        ASSERT_EQ(texts(list), std::vector<std::string>(model.begin(), model.end())) << "step " << step;
    }
}

// An element whose copy and allocation can be made to fail, to drive the
// list's failure paths.
namespace {

struct fragile {
    static inline bool fail_construction = false;
    int value = 0;
    bool refuse_copy = false;
    fragile() {
        if (fail_construction) throw std::bad_alloc();
    }
    fragile(int v, bool refuse) : value(v), refuse_copy(refuse) {}
};

int list_compare(const fragile& a, const fragile& b) { return (a.value > b.value) - (a.value < b.value); }
int list_copy(fragile& destination, const fragile& source) {
    if (source.refuse_copy) return 777;
    destination.value = source.value;
    return 0;
}

using fragile_list = sorted_list<fragile>;

std::vector<int> values(const fragile_list& list) {
    std::vector<int> out;
    for (auto* l = list.first_link(); l != nullptr; l = l->next) out.push_back(l->element.value);
    return out;
}

class FragileList : public ::testing::Test {
protected:
    void SetUp() override { fragile_list::release_pool(); }
    void TearDown() override {
        fragile::fail_construction = false;
        fragile_list::release_pool();
    }
};

}  // namespace

TEST_F(FragileList, FailedAllocationReturnsItsCodeAndChangesNothing) {
    fragile_list list;
    bool present = false;
    list.insert_sorted({1, false}, present);
    list.insert_sorted({3, false}, present);
    fragile::fail_construction = true;
    int status = 0;
    EXPECT_EQ(list.insert_sorted({2, false}, present, &status), nullptr);
    EXPECT_EQ(status, link_allocation_failed);
    EXPECT_EQ(values(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.length(), 2);

    // A link in the pool is taken before anything is allocated.
    fragile::fail_construction = false;
    list.go_first();
    list.remove_current();
    fragile::fail_construction = true;
    list.insert_sorted({2, false}, present, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(values(list), (std::vector<int>{2, 3}));
}

TEST_F(FragileList, FailedCopyLeavesTheListsWhole) {
    fragile_list list;
    bool present = false;
    list.insert_sorted({1, false}, present);
    list.insert_sorted({5, false}, present);
    int status = 0;
    EXPECT_EQ(list.insert_sorted({3, true}, present, &status), nullptr);
    EXPECT_EQ(status, 777);
    EXPECT_EQ(values(list), (std::vector<int>{1, 5}));
    EXPECT_EQ(list.length(), 2);

    // A copy or a cut that meets a refusing element stops there: what was
    // appended to the destination stays, and the cut leaves the source whole.
    list.append({7, false});
    list.cursor_link()->element.refuse_copy = true;
    fragile_list destination;
    destination.copy_from(list, &status);
    EXPECT_EQ(status, 777);
    EXPECT_EQ(values(destination), (std::vector<int>{1, 5}));
    list.go_first();
    list.cut_into(destination, &status);
    EXPECT_EQ(status, 777);
    EXPECT_EQ(values(list), (std::vector<int>{1, 5, 7}));
    EXPECT_EQ(list.length(), 3);
    EXPECT_EQ(values(destination), (std::vector<int>{1, 5}));

    // The pool release stops at a failed copy and reports it.
    list.clear();
    const fragile refuse{0, true};
    fragile_list::release_pool(&refuse, &status);
    EXPECT_EQ(status, 777);
    EXPECT_GT(fragile_list::pool_size(), 0);
}

TEST_F(FragileList, FailureWithoutStatusStopsTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The console writes on standard output; the death test reads standard error.
    auto insert_without_status = [](const fragile& x, bool fail_allocation) {
        std::cout.rdbuf(std::cerr.rdbuf());
        fragile_list list;
        fragile::fail_construction = fail_allocation;
        list.insert_after(x);
    };
    EXPECT_EXIT(insert_without_status({1, false}, true), ::testing::ExitedWithCode(1),
                "Erreur fatale MLS_Nouveau_Maillon\\.");
    EXPECT_EXIT(insert_without_status({1, true}, false), ::testing::ExitedWithCode(1),
                "Erreur fatale LST_Copier_Elt\\.");
}
