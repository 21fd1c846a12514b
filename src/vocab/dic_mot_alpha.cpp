#include "dic_mot_alpha.h"

#include <algorithm>
#include <new>

#include "sorted_list.h"
#include "text.h"

namespace kob {
namespace {

// The hash halves its running sum once the sum passes this bound.
constexpr int hash_bound = 1000;

std::string_view word_text(const DIC_MOT& mot) { return rtrim(cut(mot.texte, word_width)); }

}  // namespace

DIC_MOT DIC_MOT_CREER(std::string_view texte, std::optional<int> valeur, int* ierr) {
    const std::string_view adjusted = rtrim(ltrim(texte));
    if (ierr) {
        *ierr = adjusted.empty() ? blank_word_status : (adjusted.size() > word_width ? long_word_status : 0);
    }
    return DIC_MOT{.texte = std::string(rtrim(cut(adjusted, word_width))), .valeur = valeur.value_or(0)};
}

int DIC_MOT_LIRE(const DIC_MOT& mot) { return mot.valeur; }

int DIC_MOT_HACHAGE(const DIC_MOT& mot) {
    int h = 0;
    for (const char ch : word_text(mot)) {
        const int a = 3 * h + static_cast<unsigned char>(ch);
        h = a <= hash_bound ? a : a / 2;
    }
    return h;
}

void DIC_MOT_COPIER(DIC_MOT& destination, const DIC_MOT& source, int& ierr) {
    ierr = 0;
    try {
        destination = source;
    } catch (const std::bad_alloc&) {
        ierr = link_allocation_failed;
    }
}

int DIC_MOT_COMPARER(const DIC_MOT& a, const DIC_MOT& b) {
    // Both texts are read as blank-padded, so a character below the blank
    // sorts before the end of a shorter text.
    const std::string_view ta = cut(a.texte, word_width);
    const std::string_view tb = cut(b.texte, word_width);
    const std::size_t n = std::max(ta.size(), tb.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(i < ta.size() ? ta[i] : ' ');
        const auto cb = static_cast<unsigned char>(i < tb.size() ? tb[i] : ' ');
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return 0;
}

int list_compare(const DIC_MOT& a, const DIC_MOT& b) { return DIC_MOT_COMPARER(a, b); }

int list_copy(DIC_MOT& destination, const DIC_MOT& source) {
    int ierr = 0;
    DIC_MOT_COPIER(destination, source, ierr);
    return ierr;
}

}  // namespace kob
