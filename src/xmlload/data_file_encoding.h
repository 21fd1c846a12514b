// The bytes of a data file turned into the UTF-8 text the XML parser reads,
// in the encoding the file declares.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kob::xml_detail {

// Length of the well-formed UTF-8 sequence at POS of TEXT (0 when
// ill-formed, or when POS holds an ASCII byte); CODE receives its code point.
std::size_t utf8_sequence(std::string_view text, std::size_t pos, char32_t& code);

struct decoded_data_file {
    std::string text;        // UTF-8, without byte-order mark
    std::string declared;    // the declaration's encoding name as written; empty when none
    int invalid_line = 0;    // line of the first byte not valid in the encoding read; 0: none
    bool fallback = false;   // the file was read as windows-1252 in place of its encoding
    bool unsupported = false;  // DECLARED names an encoding the program does not read
};

// Reads BYTES in the encoding their byte-order mark or XML declaration gives
// (UTF-8 when neither does): UTF-8, ISO-8859-1, ISO-8859-15, windows-1252
// (cp1252) or US-ASCII, names in any letter case, and UTF-16 with its mark.
// Bytes not valid in that encoding (C1 controls 0x80-0x9F in ISO 8859) turn
// the whole file to windows-1252, so no letter is lost; INVALID_LINE names the
// first line holding one. A byte windows-1252 leaves undefined gives "?".
decoded_data_file decode_data_file(std::string_view bytes);

}  // namespace kob::xml_detail
