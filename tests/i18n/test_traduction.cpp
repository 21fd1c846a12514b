#include <gtest/gtest.h>

#include <string>

#include "kob_00_t_traduction.h"
#include "test_files.h"
#include "text_units.h"

using namespace kob;

namespace {

class Translation : public ::testing::Test {
protected:
    void TearDown() override { reset_glb_code_langue(); }
};

}  // namespace

TEST_F(Translation, FrenchIsTheTextCutAt400) {
    set_glb_code_langue(code_langue::french);
    EXPECT_EQ(T_("ERREUR :"), "ERREUR :");
    EXPECT_EQ(T_("ERREUR :     "), "ERREUR :");
    EXPECT_EQ(T_("   centred"), "   centred");
    EXPECT_EQ(T_("    "), "");
    const std::string long_text(450, 'x');
    EXPECT_EQ(T_(long_text), std::string(400, 'x'));
}

TEST_F(Translation, EnglishGivesAnUnknownTextUnchanged) {
    set_glb_code_langue(code_langue::english);
    EXPECT_EQ(T_("Texte absent de la table  "), "Texte absent de la table");
    EXPECT_EQ(T_(std::string(401, 'y')), std::string(400, 'y'));
}

TEST_F(Translation, OtherLanguagesGiveTheirMarker) {
    const struct {
        int code;
        const char* marker;
    } cases[] = {
        {code_langue::spanish, "TEXTO DESCONOCIDO"},
        {code_langue::italian, "TESTO SCONOSCIUTO"},
        {code_langue::german, "UNBEKANNTER TEXT"},
    };
    for (const auto& c : cases) {
        set_glb_code_langue(c.code);
        EXPECT_EQ(T_("ERREUR :"), c.marker);
        EXPECT_EQ(T_("x"), c.marker);
        EXPECT_EQ(T_(""), "");
        EXPECT_EQ(T_("   "), "");
    }
}

TEST_F(Translation, LanguageCodeOutOfRangeStopsTheProgram) {
    test_support::temp_dir dir;
    const auto log = dir.file("run.LOG");
    for (const int code : {0, 28999, 29005}) {
        set_glb_code_langue(code);
        EXPECT_EXIT(
            {
                units::open_write(99, log, units::write_mode::direct);  // as the program opens its log
                T_("ERREUR :");
            },
            ::testing::ExitedWithCode(1), "");
        EXPECT_EQ(test_support::read_file(log), "LANGUAGE ERROR\n");
    }
}
