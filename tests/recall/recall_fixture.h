// The recall of a loaded data file, written on units 101 and 102 in a fresh
// folder. The run works in "<folder>/run", where neither the page templates
// nor the style sheets of the HTML head are found, so the documents hold
// only what the recall writes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data_fixture.h"
#include "kob_rap_rappel.h"
#include "text.h"
#include "text_units.h"
#include "utl_02_ecriture_resu.h"

namespace kob::test_support {

using lines = std::vector<std::string>;

class RecallTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        UTL_02_RESET();
        previous_ = std::filesystem::current_path();
        std::filesystem::create_directories(dir.path() / "run");
        std::filesystem::current_path(dir.path() / "run");
    }
    void TearDown() override {
        units::close_all();
        UTL_02_RESET();
        std::filesystem::current_path(previous_);
        DataTest::TearDown();
    }

    // Writes the recall of the loaded data; the documents are then closed.
    int recall(int mode_entete = 0, const KOB_RAP_DIMENSIONS& dimensions = {}, std::string_view base = "mur") {
        EXPECT_TRUE(units::open_write(UNITE_RAPPEL_TXT, txt_path()));
        EXPECT_TRUE(units::open_write(UNITE_RAPPEL_HTML, html_path()));
        int ierr = -1;
        KOB_RAP_RAPPELLER(base, mode_entete, ierr, dimensions);
        units::close(UNITE_RAPPEL_TXT);
        units::close(UNITE_RAPPEL_HTML);
        return ierr;
    }
    // One paragraph writer alone, on documents set up as the recall sets them.
    template <class F>
    int paragraph_of(F&& writer) {
        EXPECT_TRUE(units::open_write(UNITE_RAPPEL_TXT, txt_path()));
        EXPECT_TRUE(units::open_write(UNITE_RAPPEL_HTML, html_path()));
        UTL_02_INITIALISER({.unite_txt = UNITE_RAPPEL_TXT, .unite_html = UNITE_RAPPEL_HTML, .type_logiciel = 2});
        int ierr = 0;
        writer(ierr);
        units::close(UNITE_RAPPEL_TXT);
        units::close(UNITE_RAPPEL_HTML);
        return ierr;
    }
    std::string txt_path() const { return dir.file("mur_RAP.txt"); }
    std::string html_path() const { return dir.file("mur_RAP.html"); }
    // Text lines in UTF-8, for readable expectations and messages.
    lines text() const {
        lines out;
        for (const auto& l : read_lines(txt_path())) out.push_back(latin1_to_utf8(l));
        return out;
    }
    std::string text_all() const { return latin1_to_utf8(read_file(txt_path())); }
    std::string html_all() const { return latin1_to_utf8(read_file(html_path())); }

private:
    std::filesystem::path previous_;
};

// Whether `needle` is one of the lines, trailing blanks aside.
inline bool has_line(const lines& all, std::string_view needle) {
    for (const auto& l : all)
        if (rtrim(l) == rtrim(needle)) return true;
    return false;
}

}  // namespace kob::test_support
