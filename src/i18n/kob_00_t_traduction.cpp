#include "kob_00_t_traduction.h"

#include "console.h"
#include "text.h"
#include "text_units.h"

namespace kob {
namespace {

int code_langue_value = 0;
std::vector<std::string>* untranslated_log = nullptr;

constexpr int log_unit = 99;

std::string result_of(std::string_view text) {
    return std::string(rtrim(cut(rtrim(text), texte_traduit_width)));
}

std::string LOC_TRA_FR(std::string_view text) { return result_of(text); }

// A blank text stays blank; any other text gives the language's marker.
std::string marker(std::string_view text, std::string_view marker_text) {
    return is_blank(text) ? std::string{} : std::string(marker_text);
}

}  // namespace

int glb_code_langue() { return code_langue_value; }
void set_glb_code_langue(int code) { code_langue_value = code; }
void reset_glb_code_langue() { code_langue_value = 0; }

void attach_untranslated_log(std::vector<std::string>* log) { untranslated_log = log; }

std::string LOC_TRA_EN(std::string_view text) {
    if (const auto* english = english_of(text)) return result_of(*english);
    if (untranslated_log && !is_blank(text)) untranslated_log->push_back(result_of(text));
    return result_of(text);
}

std::string LOC_TRA_ES(std::string_view text) { return marker(text, "TEXTO DESCONOCIDO"); }
std::string LOC_TRA_IT(std::string_view text) { return marker(text, "TESTO SCONOSCIUTO"); }
std::string LOC_TRA_DE(std::string_view text) { return marker(text, "UNBEKANNTER TEXT"); }

std::string T_(std::string_view text) {
    // The unsigned difference rejects codes below 29000 as well as above.
    const auto index = static_cast<unsigned>(code_langue_value - code_langue::french);
    switch (index) {
        case 0: return LOC_TRA_FR(text);
        case 1: return LOC_TRA_EN(text);
        case 2: return LOC_TRA_ES(text);
        case 3: return LOC_TRA_IT(text);
        case 4: return LOC_TRA_DE(text);
        default: break;
    }
    units::write_line(log_unit, "LANGUAGE ERROR");
    console::write_line(" LANGUAGE ERROR");
    console::stop_program(1);
}

}  // namespace kob
