// What the record lists of the section library share: the order of two
// numbers and the addition of a record under the library's rule for a key
// already held.
#pragma once

#include "sc2_err_erreurs.h"
#include "sorted_list.h"

namespace kob {

// -1, 0 or +1 as a is smaller than, equal to or larger than b.
constexpr int comparer_numeros(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Stores a copy of `element` at its place. A key already held is overwritten
// when `remplacer`, and otherwise gives `cle_existante` with the list
// unchanged. A link that cannot be allocated gives ERR_ALLOC; a failed copy,
// the copy's code.
template <class E>
SC2_STATUT ajouter_element(sorted_list<E>& liste, const E& element, bool remplacer, SC2_STATUT cle_existante) {
    bool present = false;
    int code = 0;
    liste.insert_sorted(element, present, &code);
    if (code == link_allocation_failed) return ERR_ALLOC;
    if (code != 0) return {code, 0};
    if (!present) return {};
    if (!remplacer) return cle_existante;
    // The overwrite takes a status: a failed copy is reported, never fatal.
    liste.replace(element, nullptr, &code);
    return {code, 0};
}

}  // namespace kob
