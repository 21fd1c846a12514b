// The element loading pattern, shared by every element module of the loader.
//
// A record type T has `bool ABSENT` first and default member initializers that
// give its default value. Its module lists its children once, in the order of
// the record's components, as a table of ENFANT<T>; the element loader and
// the vector loader below then do the same steps for every kind of element.
// Private to the loader's folder.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "m_erreurs_xml.h"
#include "m_utilitaire_xml.h"
#include "text.h"

namespace kob::xml_detail {

// Loader of one element of record type T.
template <class T>
using CHARGEUR = void (*)(const XML_FILE&, std::string_view, T&, std::optional<int>, int*);
// Loader of every element of a name into an array of records T.
template <class T>
using CHARGEUR_VECT = void (*)(const XML_FILE&, std::string_view, TABLEAU<T>&, int*);

// One child of a record: its element name and the reading of its value into
// the component it fills.
template <class T>
struct ENFANT {
    std::string_view nom;
    std::function<void(const XML_FILE&, std::string_view, T&, int*)> lire;
    bool valeur = false;  // a value element (text only), not a record
    bool repete = false;  // read as many times as the file gives it
};

template <class T>
ENFANT<T> reel(std::string_view nom, double T::*champ) {
    return {nom, [champ](const XML_FILE& f, std::string_view n, T& r, int* ierr) {
                UTIL_XML_CHARGER_DOUBLE(f, n, r.*champ, std::nullopt, ierr);
            },
            true};
}

template <class T>
ENFANT<T> entier(std::string_view nom, int T::*champ) {
    return {nom, [champ](const XML_FILE& f, std::string_view n, T& r, int* ierr) {
                UTIL_XML_CHARGER_INTEGER(f, n, r.*champ, std::nullopt, ierr);
            },
            true};
}

template <class T>
ENFANT<T> logique(std::string_view nom, bool T::*champ) {
    return {nom, [champ](const XML_FILE& f, std::string_view n, T& r, int* ierr) {
                UTIL_XML_CHARGER_LOGICAL(f, n, r.*champ, std::nullopt, ierr);
            },
            true};
}

template <class T>
ENFANT<T> texte(std::string_view nom, std::string T::*champ, std::size_t capacite) {
    return {nom, [champ, capacite](const XML_FILE& f, std::string_view n, T& r, int* ierr) {
                UTIL_XML_CHARGER_CHARACTER(f, n, r.*champ, capacite, std::nullopt, ierr);
            },
            true};
}

template <class T>
ENFANT<T> reels(std::string_view nom, TABLEAU<double> T::*champ) {
    return {nom, [champ](const XML_FILE& f, std::string_view n, T& r, int* ierr) {
                UTIL_XML_CHARGER_VECT_DOUBLE(f, n, r.*champ, ierr);
            },
            true, true};
}

template <class T, class S>
ENFANT<T> record(std::string_view nom, S T::*champ, CHARGEUR<S> charger) {
    return {nom, [champ, charger](const XML_FILE& f, std::string_view n, T& r, int* ierr) {
                charger(f, n, r.*champ, std::nullopt, ierr);
            }};
}

template <class T, class S>
ENFANT<T> records(std::string_view nom, TABLEAU<S> T::*champ, CHARGEUR_VECT<S> charger) {
    return {nom, [champ, charger](const XML_FILE& f, std::string_view n, T& r, int* ierr) {
                charger(f, n, r.*champ, ierr);
            },
            false, true};
}

// Reads the children of the element on which COPIE stands, each only when
// present; the first failure ends the loading.
template <class T>
void charger_enfants(const XML_FILE& copie, T& record, std::span<const ENFANT<T>> enfants, int* ierr) {
    record.ABSENT = false;
    // Elements no loader reads are ignored, but named to the caller: a
    // misspelt element must not vanish without a word.
    std::vector<std::string_view> noms, repetes;
    for (const auto& enfant : enfants) {
        noms.push_back(enfant.nom);
        if (enfant.repete) repetes.push_back(enfant.nom);
    }
    noter_elements_inconnus(
        copie,
        [enfants](std::string_view nom) {
            for (const auto& enfant : enfants) {
                if (enfant.nom == nom) return enfant.valeur ? enfant_connu::valeur : enfant_connu::record;
            }
            return enfant_connu::non;
        },
        noms, repetes);
    // Only the first copy of an element read once counts: the others are
    // named, as unknown elements are.
    for (const auto& enfant : enfants) {
        if (!enfant.repete) noter_element_repete(copie, enfant.nom);
    }
    for (const auto& enfant : enfants) {
        const bool existe = UTIL_XML_EXISTE(copie, enfant.nom, ierr);
        if (echec(ierr)) return;
        if (!existe) continue;
        enfant.lire(copie, enfant.nom, record, ierr);
        if (echec(ierr)) return;
        UTIL_XML_SYNC(copie, ierr);
        if (echec(ierr)) return;
    }
}

// The element loader: the record takes its default value (releasing the
// arrays it owned), then, when the occurrence-th element NOM is a child of
// the current element, ABSENT false and its children.
template <class T>
void charger_element(const XML_FILE& fichier, std::string_view nom, T& record, std::span<const ENFANT<T>> enfants,
                     std::optional<int> occurrence, int* ierr) {
    record = T{};
    XML_FILE copie = fichier;
    UTIL_XML_SYNC(copie, ierr);
    if (echec(ierr)) return;
    bool trouve = false;
    UTIL_XML_MARQUER_NOEUD(copie, nom, {.occurrence = occurrence, .trouve = &trouve, .ierr = ierr});
    if (echec(ierr) || !trouve) return;
    charger_enfants(copie, record, enfants, ierr);
}

// The vector loader: one record per child NOM in document order, each loaded
// as the element loader loads that occurrence. A count of 0 gives an empty
// array and no error.
template <class T>
void charger_vecteur(const XML_FILE& fichier, std::string_view nom, TABLEAU<T>& LESTYPES,
                     std::span<const ENFANT<T>> enfants, int* ierr) {
    LESTYPES.reset();
    int nombre = 0;
    UTIL_XML_NB_NOEUDS(fichier, nom, nombre, ierr);
    if (echec(ierr)) return;
    LESTYPES.emplace(static_cast<std::size_t>(nombre));
    // Each occurrence is walked to once, not looked up again from the first.
    const auto occurrences = enfants_nommes(fichier, nom, nombre);
    for (std::size_t i = 0; i < occurrences.size(); ++i) {
        charger_enfants(occurrences[i], (*LESTYPES)[i], enfants, ierr);
        if (echec(ierr)) return;
    }
}

// An enumeration element: one word of a fixed list, compared exactly (case
// counts, trailing blanks do not). A word outside the list records 11030.
inline constexpr int code_mot_refuse = 11030;

template <class T>
void charger_enumeration(const XML_FILE& fichier, std::string_view nom, T& record,
                         std::span<const std::string_view> mots, std::optional<int> occurrence, int* ierr) {
    record = T{};
    XML_FILE copie = fichier;
    UTIL_XML_SYNC(copie, ierr);
    if (echec(ierr)) return;
    // A text that cannot be read stays empty and matches no word; the
    // reader's error, recorded first, is the one the status carries.
    std::string mot;
    charger_mot(copie, nom, mot, capacite_mot_xml, occurrence, ierr);
    noter_elements_dans_valeur(copie, nom, occurrence);
    for (const std::string_view permis : mots) {
        if (rtrim(mot) == permis) {
            record.ABSENT = false;
            record.VALEUR = mot;
            return;
        }
    }
    if (!echec(ierr)) {
        M_ERR_NOTER_REFUS({.element = std::string(rtrim(nom)),
                           .valeur = std::string(rtrim(mot)),
                           .chemin = chemin_enfant(copie, nom, occurrence),
                           .vide = rtrim(mot).empty(),
                           .admis = std::vector<std::string>(mots.begin(), mots.end())});
    }
    M_ERR_ACTUALISER(code_mot_refuse, ierr);
}

// The vector loader of an enumeration: each occurrence by the element loader.
template <class T>
void charger_vecteur_enumeration(const XML_FILE& fichier, std::string_view nom, TABLEAU<T>& LESTYPES,
                                 CHARGEUR<T> charger, int* ierr) {
    LESTYPES.reset();
    int nombre = 0;
    UTIL_XML_NB_NOEUDS(fichier, nom, nombre, ierr);
    if (echec(ierr)) return;
    LESTYPES.emplace(static_cast<std::size_t>(nombre));
    for (int i = 1; i <= nombre; ++i) {
        charger(fichier, nom, (*LESTYPES)[static_cast<std::size_t>(i - 1)], i, ierr);
        if (echec(ierr)) return;
    }
}

}  // namespace kob::xml_detail
