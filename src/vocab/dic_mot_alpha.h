// Word record of the hashed dictionary: a text of at most 35 characters and
// the value stored with it. Words are ordered on their texts alone, blank-
// padded to 35 characters and compared byte by byte as unsigned codes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kob {

// Width of a word of the vocabulary.
inline constexpr std::size_t word_width = 35;
// Statuses of DIC_MOT_CREER.
inline constexpr int blank_word_status = 103000;
inline constexpr int long_word_status = 104000;

struct DIC_MOT {
    std::string texte;  // left-adjusted, at most 35 characters, no trailing blanks
    int valeur = 0;
};

// The word of a text: leading blanks removed, cut to 35 characters; value
// the given one, else 0. IERR receives 103000 for a blank text, 104000 when
// the left-adjusted text is longer than 35 characters without its trailing
// blanks (the word then holds its first 35 characters), else 0.
DIC_MOT DIC_MOT_CREER(std::string_view texte, std::optional<int> valeur = std::nullopt, int* ierr = nullptr);
int DIC_MOT_LIRE(const DIC_MOT& mot);
// Hash of the 35-character text: h := 3h + code, halved whenever it passes
// 1000, over the characters up to the last non-blank one.
int DIC_MOT_HACHAGE(const DIC_MOT& mot);
// Destination := source; IERR 0.
void DIC_MOT_COPIER(DIC_MOT& destination, const DIC_MOT& source, int& ierr);
// 0 when the texts are equal, -1 when a sorts before b, 1 when after.
int DIC_MOT_COMPARER(const DIC_MOT& a, const DIC_MOT& b);

// What the sorted list needs of its elements.
int list_compare(const DIC_MOT& a, const DIC_MOT& b);
int list_copy(DIC_MOT& destination, const DIC_MOT& source);

}  // namespace kob
