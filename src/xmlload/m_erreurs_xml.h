// The XML loader's own error state, apart from the kernel's.
//
// It keeps the first error recorded by the loader (first error wins), the
// French catalogue of the loader's codes 11010 to 12020 and the writing of the
// error line to an optional file unit and to the console. The messages are
// never translated.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kob {

// Width of a catalogue message. The error line has none: it wraps where it
// is shown.
inline constexpr std::size_t largeur_message_erreur_xml = 180;

// Sets the error file unit (no file when not positive) and the console echo,
// and clears the recorded code.
void M_ERR_INITIALISER(int unite, bool echo_console);
// Clears the recorded code.
void M_ERR_RAZ_ERREUR();
// IERR receives the recorded code (0 when none).
void M_ERR_VALEUR(int* ierr);
// Records CODE when no error is recorded and CODE > 0; IERR then receives the
// recorded code. Writes nothing.
void M_ERR_ACTUALISER(int code, int* ierr = nullptr);
// True when an error is recorded.
bool M_ERR_EXISTE();
// Records CODE like M_ERR_ACTUALISER and, only when no error was recorded
// before, writes the error line of CODE with the two texts.
void M_ERR_ACTU_EDIT(int code, int* ierr = nullptr, std::optional<std::string_view> texte_1 = std::nullopt,
                     std::optional<std::string_view> texte_2 = std::nullopt);

struct M_ERR_EDIT_OPTIONS {
    int* ierr = nullptr;                        // receives the recorded code
    std::optional<int> num_ligne{};             // shown when positive
    std::optional<std::string_view> texte_1{};  // replaces the message
    std::optional<std::string_view> texte_2{};  // appended after it
};
// Builds and writes the error line of CODE; records nothing.
void M_ERR_EDIT_SEULEMENT(int code, const M_ERR_EDIT_OPTIONS& options = {});

// The message of a code, never blank, at most 180 characters, without its
// trailing blanks. A code outside the family gives "Erreur non cataloguee :"
// followed by the code.
std::string M_ERR_CH_MESSAGE(int code);

// The first value refused since the last call of M_ERR_OUBLIER_MOT_REFUSE,
// an enumeration word outside its list, a number text that does not read
// whole (NOMBRE), an element without text (VIDE) or a logical, integer or
// text of another kind (RAISON), with its element, kept
// apart from the code so that the caller of a load can say which value
// failed and what it accepts.
struct M_ERR_MOT_REFUSE {
    std::string element;
    std::string valeur;
    bool nombre = false;
    // Path of the element below the root, "SOLS/CARAFONDATION/PHI", with the
    // rank of a step among several siblings of its name ("REMBLAIAMONT[2]").
    std::string chemin{};
    bool vide = false;
    // The words an enumeration element accepts.
    std::vector<std::string> admis{};
    // Why a value of another kind is refused (a French text the caller
    // translates), and figures that follow it; empty for a word or number.
    std::string raison{};
    std::string precision{};
};
// Notes REFUS when no value is noted yet.
void M_ERR_NOTER_REFUS(M_ERR_MOT_REFUSE refus);
const std::optional<M_ERR_MOT_REFUSE>& M_ERR_MOT_REFUSE_NOTE();
void M_ERR_OUBLIER_MOT_REFUSE();

// The elements of the file that no loader knows, each with the name of its
// parent, in the order the loaders met them, each pair once: the load ignores
// them and goes on; its caller names them.
struct M_ERR_ELEMENT_INCONNU {
    std::string element;
    std::string parent;
    // A child the parent's loader knows, absent from the file, whose name is
    // close to the element's (a misspelling of it): the caller says what its
    // absence means. Empty when there is none.
    std::string proche{};
    // PROCHE may repeat and the file gives it too: the element is a copy of
    // it that is lost, not a child the file lacks.
    bool copie = false;
    // The parent's own parent ("ELS" above a COMBINAISON): some defaults
    // depend on it.
    std::string grand_parent{};
    // A lost copy's rank among the copies of PROCHE that the file gives,
    // itself counted; 0 otherwise.
    int rang = 0;
};
// A lost copy (COPIE) gives its RANG, and each copy is noted once.
void M_ERR_NOTER_ELEMENT_INCONNU(std::string_view element, std::string_view parent, std::string_view proche = {},
                                 bool copie = false, std::string_view grand_parent = {}, int rang = 0);
const std::vector<M_ERR_ELEMENT_INCONNU>& M_ERR_ELEMENTS_INCONNUS();
void M_ERR_OUBLIER_ELEMENTS_INCONNUS();
// The elements read once that the file gives more than once, with their
// parent, each pair once: the first copy is read, the others ignored.
// Forgotten with the unknown elements.
void M_ERR_NOTER_ELEMENT_REPETE(std::string_view element, std::string_view parent);
const std::vector<M_ERR_ELEMENT_INCONNU>& M_ERR_ELEMENTS_REPETES();

// The last error line built, without trailing blanks (tests).
const std::string& M_ERR_LIGNE();
// Back to the program-start state: no code, no file, echo on (tests).
void M_ERR_RESET_ETAT();

}  // namespace kob
