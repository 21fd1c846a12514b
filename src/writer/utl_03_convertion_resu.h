// HTML escaping of the writer library.
#pragma once

#include <cstddef>
#include <string>

namespace kob {

// Replaces, in place, each character of the escaping table (HTML's reserved
// characters and a fixed set of Latin-1 and Windows-1252 letters and signs) by
// its numeric character reference "&#<code>;"; other bytes are copied. The
// result is cut to `longueur` characters, the width of the caller's fixed
// text, possibly inside a reference, as the documents have always done.
void UTL_03_CARACTERE_INTERDIT_HTML(std::string& texte, std::size_t longueur);

}  // namespace kob
