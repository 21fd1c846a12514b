// Module list file and library messages of the writer library.
//
// The module list names, for each numbered document module, its title and the
// extensions of its note and error files, one module a line:
//     2 "Note des efforts" *_EFF* &_EFF_ERR&
// Lines whose first non-blank character is "#" and blank lines are skipped;
// only the first 100 lines are read.
#pragma once

#include <string>

namespace kob {

// Where the module list is looked up, relative to the working folder.
inline constexpr const char* FICHIER_LISTE_MODULES = "../exe/UTL_Liste_Module.txt";

// Title of the module numbered `numero_module`, else of the next higher
// number, else of the first module line. When the list cannot be opened a
// console line says so and `titre_module` is left unchanged.
void UTL_00_LIRE_TITRE_MODULE(int numero_module, std::string& titre_module);
// The same for the extension of the note file (between stars) and of the
// error file (between ampersands).
void UTL_00_LIRE_EXTENSION_NDC_MODULE(int numero_module, std::string& extension_ndc);
void UTL_00_LIRE_EXTENSION_ERR_MODULE(int numero_module, std::string& extension_err);
// Number of module lines.
void UTL_00_NOMBRE_MODULE(int& nombre);
// Module number of the module line at `position` (from 1); -100 beyond the last.
void UTL_00_NUMERO_MODULE(int position, int& numero);
// Message of a library error code.
std::string UTL_00_ERR_MESSAGE(int code);

}  // namespace kob
