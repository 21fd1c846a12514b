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
    // Read as windows-1252 for its UTF-8 sequences alone (no invalid byte
    // outside comments): line of the first; 0 otherwise.
    int foreign_line = 0;
    bool fallback = false;   // the file was read as windows-1252 in place of its encoding
    bool unsupported = false;  // DECLARED names an encoding the program does not read
    // The encoding the bytes were read in: DECLARED as written, or "UTF-8"
    // (no declaration, UTF-16 declared without its mark, or a UTF-8 mark
    // whatever the declaration), "UTF-16".
    std::string read_as{};
    int invalid_bytes = 0;     // bytes not valid in READ_AS
    // Only the invalid bytes were read as windows-1252, every valid sequence
    // in READ_AS (FALLBACK false).
    bool bytes_alone = false;
    // The XML declaration has no "?>" before the first ">": the file is not
    // read (TEXT empty); the declaration opens line 1.
    bool unterminated_declaration = false;
    // "UTF-16LE" or "UTF-16BE": the file is UTF-16 without its byte-order
    // mark, which alone says so; it is not read (TEXT empty).
    std::string utf16_without_mark{};
};

// The encodings read, by their usual names, as a refusal lists them.
inline constexpr std::string_view accepted_encodings =
    "UTF-8, UTF-16, ISO-8859-1, ISO-8859-15, windows-1252, US-ASCII";

// The syntax of a data file, for where its comments lie.
enum class data_file_syntax { xml, keyword };

// Reads BYTES in the encoding their byte-order mark or XML declaration gives
// (UTF-8 when neither does): UTF-8, ISO-8859-1, ISO-8859-15, windows-1252
// (cp1252) or US-ASCII, names in any letter case, and UTF-16 with its mark.
// Each byte not valid in that encoding (C1 controls 0x80-0x9F in ISO 8859, a
// byte outside a well-formed UTF-8 sequence) is read as its windows-1252
// character and every valid sequence as the encoding says, so one stray byte
// changes that byte only; INVALID_LINE names the first line holding one. What
// the comments of SYNTAX hold decides nothing of what follows. An ISO-8859-1
// or US-ASCII file holding such a byte outside comments is a windows-1252
// file (FALLBACK, INVALID_LINE naming that byte's line), and so is a UTF-8
// one none of whose sequences outside comments gives a windows-1252
// character, when it holds an invalid byte there or, without a UTF-8 mark,
// when each sequence there is an accented capital followed by a non-breaking
// space, «, », °, ’ or – read as UTF-8 (FOREIGN_LINE then names the first).
// A byte windows-1252 leaves undefined gives "?". An XML file in UTF-16
// without its mark is not read: UTF16_WITHOUT_MARK names its byte order.
decoded_data_file decode_data_file(std::string_view bytes, data_file_syntax syntax = data_file_syntax::xml);

}  // namespace kob::xml_detail
