#include "data_file_encoding.h"

#include <cctype>
#include <optional>

#include "windows_1252.h"

namespace kob::xml_detail {
namespace {

enum class byte_encoding { utf8, latin1, latin9, windows_1252, ascii };

std::string lower_case(std::string_view text) {
    std::string out;
    for (const char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The encodings read, by their usual names and aliases. A declaration read
// byte by byte cannot be UTF-16 (a UTF-16 file opens with its mark): such a
// file is read as UTF-8, as the parser always did.
std::optional<byte_encoding> encoding_named(std::string_view name) {
    const std::string n = lower_case(name);
    constexpr struct {
        std::string_view name;
        byte_encoding encoding;
    } names[] = {
        {"utf-8", byte_encoding::utf8},
        {"utf8", byte_encoding::utf8},
        {"utf-16", byte_encoding::utf8},
        {"iso-8859-1", byte_encoding::latin1},
        {"iso8859-1", byte_encoding::latin1},
        {"iso_8859-1", byte_encoding::latin1},
        {"latin1", byte_encoding::latin1},
        {"latin-1", byte_encoding::latin1},
        {"l1", byte_encoding::latin1},
        {"iso-8859-15", byte_encoding::latin9},
        {"iso8859-15", byte_encoding::latin9},
        {"iso_8859-15", byte_encoding::latin9},
        {"latin9", byte_encoding::latin9},
        {"latin-9", byte_encoding::latin9},
        {"l9", byte_encoding::latin9},
        {"windows-1252", byte_encoding::windows_1252},
        {"cp1252", byte_encoding::windows_1252},
        {"x-cp1252", byte_encoding::windows_1252},
        {"us-ascii", byte_encoding::ascii},
        {"ascii", byte_encoding::ascii},
    };
    for (const auto& entry : names) {
        if (entry.name == n) return entry.encoding;
    }
    return std::nullopt;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The XML declaration opening TEXT, read for its encoding name.
struct declaration {
    bool unterminated = false;  // no "?>" before its first ">"
    std::string encoding;       // as written; empty when none is named
};

declaration declaration_of(std::string_view text) {
    declaration out;
    if (text.size() < 6 || text.substr(0, 5) != "<?xml" || !is_space(text[5])) return out;
    // No "<" or ">" may stand inside a declaration: the first one must be
    // its end, or a later "?>" (in a comment, say) would lend it another
    // encoding.
    const std::size_t end = text.find_first_of("<>", 1);
    if (end == std::string_view::npos || text[end] != '>' || text[end - 1] != '?') {
        out.unterminated = true;
        return out;
    }
    const std::string_view d = text.substr(0, end - 1);
    std::size_t at = d.find("encoding");
    while (at != std::string_view::npos && !is_space(d[at - 1])) at = d.find("encoding", at + 1);
    if (at == std::string_view::npos) return out;
    std::size_t k = at + 8;
    while (k < d.size() && is_space(d[k])) ++k;
    if (k >= d.size() || d[k] != '=') return out;
    ++k;
    while (k < d.size() && is_space(d[k])) ++k;
    if (k >= d.size() || (d[k] != '"' && d[k] != '\'')) return out;
    const std::size_t close = d.find(d[k], k + 1);
    if (close == std::string_view::npos) return out;
    out.encoding = std::string(d.substr(k + 1, close - k - 1));
    return out;
}

// The character of byte B of an ISO 8859-15 file.
char32_t latin9_character(unsigned char b) {
    switch (b) {
        case 0xA4: return 0x20AC;
        case 0xA6: return 0x0160;
        case 0xA8: return 0x0161;
        case 0xB4: return 0x017D;
        case 0xB8: return 0x017E;
        case 0xBC: return 0x0152;
        case 0xBD: return 0x0153;
        case 0xBE: return 0x0178;
        default: return b;
    }
}

// The character of byte B (beyond ASCII) in a single-byte ENCODING; nothing
// when B is not valid in it.
std::optional<char32_t> single_byte_character(unsigned char b, byte_encoding encoding) {
    switch (encoding) {
        // C1 controls: no text holds them; they are windows-1252 bytes.
        case byte_encoding::latin1: return b < 0xA0 ? std::nullopt : std::optional<char32_t>(b);
        case byte_encoding::latin9: return b < 0xA0 ? std::nullopt : std::optional<char32_t>(latin9_character(b));
        case byte_encoding::windows_1252: return windows_1252::character(b);
        case byte_encoding::ascii:
        case byte_encoding::utf8: break;
    }
    return std::nullopt;
}

// BYTES read whole as windows-1252, as UTF-8 ("?" for an undefined byte).
std::string windows_1252_text(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        windows_1252::append_utf8(windows_1252::character(static_cast<unsigned char>(c)).value_or(U'?'), text);
    }
    return text;
}

// Whether a two-byte UTF-8 sequence is, read as windows-1252, an accented
// capital followed by a sign that may follow one: a non-breaking space, «, »,
// °, ’ or – ("PRÉ :" is C9 A0, U+0260). Another sequence, such as a Greek or
// Polish letter (φ: CF 86, ł: C5 82), is a letter typed in UTF-8.
bool windows_1252_pair(std::string_view pair) {
    if (pair.size() != 2) return false;
    const auto capital = static_cast<unsigned char>(pair[0]);
    const auto sign = static_cast<unsigned char>(pair[1]);
    // The capitals with an accent (a base letter and a combining mark) that
    // can lead a two-byte sequence: C2-C5 Â-Å, C7 Ç, C8-CF È-Ï, D1 Ñ, D2-D6
    // Ò-Ö, D9-DD Ù-Ý; Æ Ð × Ø Þ ß are no accented capitals.
    const bool accented = (capital >= 0xC2 && capital <= 0xC5) || (capital >= 0xC7 && capital <= 0xCF) ||
                          (capital >= 0xD1 && capital <= 0xD6) || (capital >= 0xD9 && capital <= 0xDD);
    return accented &&
           (sign == 0xA0 || sign == 0xAB || sign == 0xBB || sign == 0xB0 || sign == 0x92 || sign == 0x96);
}

// Follows, byte by byte, whether the bytes of a data file lie in a comment
// (XML "<!-- -->"; "#" opening a term of a keyword line, to its end). Only
// ASCII bytes move it, so a UTF-8 sequence is passed by its first byte.
class comment_tracker {
public:
    explicit comment_tracker(data_file_syntax syntax) : syntax_(syntax) {}

    // Whether the byte at POS of BYTES lies in a comment, POS growing.
    bool at(std::string_view bytes, std::size_t pos) {
        return syntax_ == data_file_syntax::xml ? xml(bytes, pos) : keyword(bytes[pos]);
    }

private:
    enum class state { text, comment, cdata, instruction, tag, declaration, subset, term_start, word, quoted };

    // A "<!--" opens a comment only where the parser would take it for one:
    // not in a CDATA section, a processing instruction, an attribute value
    // or a quoted value of a DOCTYPE (an entity value, a system or public
    // literal), all of which the parser passes over as text. Comments and
    // instructions inside a DOCTYPE's internal subset are its own.
    bool xml(std::string_view bytes, std::size_t pos) {
        const char c = bytes[pos];
        const auto closes = [&](std::string_view end, std::size_t from) {
            return pos + 1 >= from + end.size() && bytes.substr(pos + 1 - end.size(), end.size()) == end;
        };
        // Where a construct ends: back in the internal subset, or in the text.
        const state after = in_subset_ ? state::subset : state::text;
        switch (state_) {
            case state::comment:
                // "-->" after "<!--", not sharing its dashes.
                if (c == '>' && closes("-->", opened_ + 4)) state_ = after;
                return true;
            case state::cdata:
                if (c == '>' && closes("]]>", opened_ + 9)) state_ = after;
                return false;
            case state::instruction:
                // "?>" after "<?", not sharing its "?".
                if (c == '>' && closes("?>", opened_ + 2)) state_ = after;
                return false;
            case state::tag:
            case state::declaration:
                // A ">" or "<" in a quoted value neither ends the tag or the
                // declaration nor opens anything.
                if (quote_ != 0) {
                    if (c == quote_) quote_ = 0;
                } else if (c == '"' || c == '\'') {
                    quote_ = c;
                } else if (c == '[' && state_ == state::declaration && !in_subset_) {
                    in_subset_ = true;
                    state_ = state::subset;
                } else if (c == '>') {
                    state_ = after;
                }
                return false;
            case state::subset:
                // "]" closes the internal subset; the DOCTYPE goes on to its ">".
                if (c == ']') {
                    in_subset_ = false;
                    state_ = state::declaration;
                    return false;
                }
                [[fallthrough]];
            default:
                if (c != '<') return false;
                opened_ = pos;
                quote_ = 0;
                if (bytes.substr(pos, 4) == "<!--") {
                    state_ = state::comment;
                    return true;
                }
                if (bytes.substr(pos, 9) == "<![CDATA[") {
                    state_ = state::cdata;
                } else if (bytes.substr(pos, 2) == "<?") {
                    state_ = state::instruction;
                } else if (bytes.substr(pos, 2) == "<!") {
                    state_ = state::declaration;
                } else {
                    state_ = state::tag;
                }
                return false;
        }
    }

    // A keyword line's terms as its reader finds them: a quoted string runs
    // to the next quote, a word to the next blank or control character (a tab
    // aside), and "#" opening a term makes the rest of the line a comment.
    bool keyword(char c) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\n') {
            state_ = state::term_start;
            return false;
        }
        const bool blank = b == ' ' || (b < 0x20 && b != '\t') || b == 0x7F;
        switch (state_) {
            case state::comment: return true;
            case state::quoted:
                if (c == '"') state_ = state::term_start;
                return false;
            case state::word:
                if (blank) state_ = state::term_start;
                return false;
            default:
                if (blank) return false;
                state_ = c == '#' ? state::comment : c == '"' ? state::quoted : state::word;
                return state_ == state::comment;
        }
    }

    data_file_syntax syntax_;
    state state_ = syntax_ == data_file_syntax::xml ? state::text : state::term_start;
    std::size_t opened_ = 0;  // the "<" of the comment, CDATA section or instruction open
    char quote_ = 0;          // the quote of the value open in a tag or a declaration
    bool in_subset_ = false;  // inside a DOCTYPE's internal subset "[ ]"
};

// BYTES as UTF-8, sequence by sequence: each valid one in ENCODING, each
// invalid byte as its windows-1252 character ("?" where it has none). OUT
// receives the text and the invalid bytes' count and first line. A comment
// may hold any character: what it holds decides nothing and names no line of
// the file's reading as windows-1252. Read as UTF-8, a file none of whose
// sequences outside comments gives a windows-1252 character is a windows-1252
// file whose letters happened to form sequences: it is read whole as
// windows-1252 when it holds an invalid byte outside comments, or, without a
// UTF-8 mark to say otherwise, when each of its sequences there is an
// accented capital followed by a sign (windows_1252_pair). A Greek or Polish
// letter, or a symbol typed in UTF-8 (a check mark, three bytes), keeps the
// file UTF-8. A file declared ISO-8859-1 or US-ASCII holding an invalid byte
// outside comments is read as windows-1252 too.
void decode_bytes(std::string_view bytes, byte_encoding encoding, bool utf8_mark, data_file_syntax syntax,
                  decoded_data_file& out) {
    std::string& text = out.text;
    text.reserve(bytes.size() + bytes.size() / 8);
    comment_tracker comments(syntax);
    int line = 1;
    // What the bytes outside comments say of the encoding.
    bool multibyte = false;      // a valid UTF-8 sequence beyond ASCII was met
    bool held = false;           // one of them gives a windows-1252 character
    bool pairs_only = true;      // each of the others is a windows-1252 pair
    int pair_line = 0;           // line of the first of the others
    int invalid_line = 0;        // line of the first invalid byte
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const bool in_comment = comments.at(bytes, i);
        if (b < 0x80) {
            if (b == '\n') ++line;
            text += static_cast<char>(b);
            ++i;
            continue;
        }
        std::optional<char32_t> code;
        std::size_t taken = 1;
        if (encoding == byte_encoding::utf8) {
            char32_t c = 0;
            taken = utf8_sequence(bytes, i, c);
            if (taken != 0) {
                const std::string_view sequence = bytes.substr(i, taken);
                text.append(sequence);
                i += taken;
                if (in_comment) continue;
                multibyte = true;
                if (windows_1252::byte_of(c)) {
                    held = true;
                } else {
                    if (pair_line == 0) pair_line = line;
                    pairs_only = pairs_only && windows_1252_pair(sequence);
                }
                continue;
            }
            taken = 1;
        } else {
            code = single_byte_character(b, encoding);
        }
        if (!code) {
            if (out.invalid_bytes++ == 0) out.invalid_line = line;
            if (!in_comment && invalid_line == 0) invalid_line = line;
            code = windows_1252::character(b).value_or(U'?');
        }
        windows_1252::append_utf8(*code, text);
        i += taken;
    }
    if (encoding == byte_encoding::utf8 && !held && (invalid_line > 0 || (!utf8_mark && multibyte && pairs_only))) {
        text = windows_1252_text(bytes);
        out.fallback = true;
        if (invalid_line > 0) {
            out.invalid_line = invalid_line;
        } else {
            // The bytes a comment held are windows-1252 characters too.
            out.invalid_line = 0;
            out.invalid_bytes = 0;
            out.foreign_line = pair_line;
        }
        return;
    }
    if (out.invalid_bytes == 0) return;
    // Reading ISO-8859-1 or ASCII with windows-1252 for the invalid bytes is
    // reading the file as windows-1252: the first one outside comments is
    // named. Stray bytes otherwise change themselves only, wherever they lie.
    out.fallback = (encoding == byte_encoding::latin1 || encoding == byte_encoding::ascii) && invalid_line > 0;
    if (out.fallback) out.invalid_line = invalid_line;
    out.bytes_alone = !out.fallback && encoding != byte_encoding::windows_1252;
}

// A UTF-16 text after its mark; a lone surrogate gives U+FFFD, an odd last
// byte is dropped.
std::string utf16_to_utf8(std::string_view bytes, bool little_endian) {
    std::string out;
    const auto unit = [&](std::size_t i) {
        const auto lo = static_cast<unsigned char>(bytes[little_endian ? i : i + 1]);
        const auto hi = static_cast<unsigned char>(bytes[little_endian ? i + 1 : i]);
        return static_cast<char32_t>(hi << 8 | lo);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t code = unit(i);
        if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
            unit(i + 2) <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        windows_1252::append_utf8(code, out);
    }
    return out;
}

// "LE" or "BE" when BYTES are UTF-16 without their mark: after blanks, the
// "<" opening the markup and the character after it, each an ASCII unit
// with a zero byte beside it (no XML text holds a zero byte); empty
// otherwise.
std::string_view utf16_without_mark(std::string_view bytes) {
    for (const bool little_endian : {true, false}) {
        const auto ascii = [&](std::size_t i) -> char {
            if (i + 1 >= bytes.size()) return '\0';
            const char low = bytes[little_endian ? i : i + 1];
            const char high = bytes[little_endian ? i + 1 : i];
            return high == '\0' && static_cast<unsigned char>(low) < 0x80 ? low : '\0';
        };
        std::size_t i = 0;
        while (ascii(i) != '\0' && is_space(ascii(i))) i += 2;
        if (ascii(i) == '<' && ascii(i + 2) != '\0') return little_endian ? "LE" : "BE";
    }
    return {};
}

}  // namespace

std::size_t utf8_sequence(std::string_view text, std::size_t pos, char32_t& code) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[pos + k]); };
    const unsigned lead = byte(0);
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong form
        if (lead == 0xED) high = 0x9F;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (pos + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned b = byte(k);
        if (b < (k == 1 ? low : 0x80u) || b > (k == 1 ? high : 0xBFu)) return 0;
        code = (code << 6) | (b & 0x3F);
    }
    return length;
}

decoded_data_file decode_data_file(std::string_view bytes, data_file_syntax syntax) {
    using namespace std::string_view_literals;
    decoded_data_file out;
    const auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    if (starts("\xFF\xFE\0\0"sv) || starts("\0\0\xFE\xFF"sv)) {
        out.declared = "UTF-32";
        out.unsupported = true;
        return out;
    }
    if (starts("\xFF\xFE"sv) || starts("\xFE\xFF"sv)) {
        out.text = utf16_to_utf8(bytes.substr(2), starts("\xFF\xFE"sv));
        const declaration d = declaration_of(out.text);
        out.declared = d.encoding;
        out.read_as = "UTF-16";
        if (d.unterminated) {
            out.unterminated_declaration = true;
            out.text.clear();
        }
        return out;
    }
    // Read byte by byte, every character of such a file would stand apart
    // from the next: the parser would stop on its second byte.
    if (syntax == data_file_syntax::xml) {
        const std::string_view order = utf16_without_mark(bytes);
        if (!order.empty()) {
            out.utf16_without_mark = "UTF-16" + std::string(order);
            return out;
        }
    }
    // The mark says UTF-8, whatever the declaration.
    const bool utf8_mark = starts("\xEF\xBB\xBF"sv);
    if (utf8_mark) bytes.remove_prefix(3);
    const declaration d = declaration_of(bytes);
    out.declared = d.encoding;
    if (d.unterminated) {
        out.unterminated_declaration = true;
        return out;
    }
    byte_encoding encoding = byte_encoding::utf8;
    out.read_as = "UTF-8";
    if (!utf8_mark && !out.declared.empty()) {
        const std::optional<byte_encoding> named = encoding_named(out.declared);
        if (!named) {
            out.unsupported = true;
            return out;
        }
        encoding = *named;
        // A declaration read byte by byte cannot be UTF-16: the bytes are
        // read, and named, as UTF-8.
        if (lower_case(out.declared) != "utf-16") out.read_as = out.declared;
    }
    decode_bytes(bytes, encoding, utf8_mark, syntax, out);
    return out;
}

}  // namespace kob::xml_detail
