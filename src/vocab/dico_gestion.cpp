#include "dico_gestion.h"

#include <algorithm>
#include <new>
#include <string>

#include "console.h"

namespace kob {
namespace {

LST_LISTE& LOC_PT_LISTE_DU_MOT(DICO& dico, const DIC_MOT& mot) {
    return dico.LISTES[static_cast<std::size_t>(DIC_MOT_HACHAGE(mot) % dico.nombre)];
}

// The lookup shared by the search, the addition and the removal: selects the
// word's bucket and searches it from that bucket's cursor.
DIC_MOT* LOC_CHERCHER_MOT(DICO& dico, const DIC_MOT& mot, bool& trouve, LST_LISTE** liste = nullptr) {
    trouve = false;
    if (liste) *liste = nullptr;
    if (dico.nombre <= 0) return nullptr;
    LST_LISTE& bucket = LOC_PT_LISTE_DU_MOT(dico, mot);
    if (liste) *liste = &bucket;
    return LST_CHERCHER_ELT(bucket, mot, trouve);
}

}  // namespace

void DICO_CREER_DICO(DICO& dico, std::optional<int> nombre) {
    if (dico.nombre > 0) DICO_SUPPRIMER_DICO(dico);
    const int n = nombre && *nombre > 0 ? *nombre : default_bucket_count;
    try {
        dico.LISTES = std::make_unique<LST_LISTE[]>(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc& e) {
        console::write_line(e.what());
        console::stop_program(1);
    }
    dico.nombre = n;
}

void DICO_SUPPRIMER_DICO(DICO& dico) {
    if (dico.nombre <= 0) return;
    for (int i = 0; i < dico.nombre; ++i) LST_VIDER(dico.LISTES[static_cast<std::size_t>(i)]);
    dico.LISTES.reset();
    dico.nombre = 0;
}

void DICO_AJOUTER_MOT_DICO(DICO& dico, const DIC_MOT& mot, bool& present) {
    if (dico.nombre <= 0) DICO_CREER_DICO(dico);
    LST_INSERER_ELT(LOC_PT_LISTE_DU_MOT(dico, mot), mot, present);
}

void DICO_CHERCHER_MOT_DICO(DICO& dico, DIC_MOT& mot, bool& trouve) {
    if (const DIC_MOT* held = LOC_CHERCHER_MOT(dico, mot, trouve)) mot = *held;
}

void DICO_SUPPRIMER_MOT_DICO(DICO& dico, const DIC_MOT& mot, bool& absent) {
    bool trouve = false;
    LST_LISTE* liste = nullptr;
    LOC_CHERCHER_MOT(dico, mot, trouve, &liste);
    if (trouve) LST_SUPPRIMER_MAILLON(*liste);
    absent = !trouve;
}

void DICO_STATISTIQUES(const DICO& dico, int& total, int& vides, int& plus_long) {
    total = vides = plus_long = 0;
    for (int i = 0; i < dico.nombre; ++i) {
        const int n = LST_LONGUEUR(dico.LISTES[static_cast<std::size_t>(i)]);
        total += n;
        if (n == 0) ++vides;
        plus_long = std::max(plus_long, n);
    }
}

}  // namespace kob
