#include "utl_03_convertion_resu.h"

#include <array>

#include "text.h"

namespace kob {
namespace {

// The 80 single-byte codes written as numeric references.
constexpr std::array<bool, 256> make_escaped() {
    std::array<bool, 256> escaped{};
    for (int c : {34, 38, 39, 60, 62, 96, 145, 146, 161, 162, 163, 165, 167, 169, 171, 174, 177,
                  180, 181, 182, 183, 187, 191, 255})
        escaped[c] = true;
    for (int c = 192; c <= 207; ++c) escaped[c] = true;
    for (int c = 209; c <= 214; ++c) escaped[c] = true;
    for (int c = 216; c <= 220; ++c) escaped[c] = true;
    for (int c = 223; c <= 239; ++c) escaped[c] = true;
    for (int c = 241; c <= 252; ++c) escaped[c] = true;
    return escaped;
}

constexpr auto escaped_codes = make_escaped();

}  // namespace

void UTL_03_CARACTERE_INTERDIT_HTML(std::string& texte, std::size_t longueur) {
    const std::string_view source = rtrim(texte);
    std::string out;
    out.reserve(source.size() * 2);
    for (const char ch : source) {
        const auto c = static_cast<unsigned char>(ch);
        if (escaped_codes[c]) {
            out += "&#";
            out += std::to_string(c);
            out += ';';
        } else {
            out += ch;
        }
    }
    texte = std::string(cut(out, longueur));
}

}  // namespace kob
