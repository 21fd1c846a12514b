// A document on units 12 (text) and 22 (HTML) in a fresh folder, with the
// writer reset before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_files.h"
#include "text_units.h"
#include "utl_02_ecriture_resu.h"

namespace kob::test_support {

using lines = std::vector<std::string>;

class writer_test : public ::testing::Test {
protected:
    static constexpr int txt = 12;
    static constexpr int html = 22;

    void SetUp() override {
        UTL_02_RESET();
        ASSERT_TRUE(units::open_write(txt, dir.file("doc.txt")));
        ASSERT_TRUE(units::open_write(html, dir.file("doc.html")));
    }
    void TearDown() override {
        units::close_all();
        UTL_02_RESET();
    }
    // A fresh writer and fresh files, for a second document in one test.
    void reopen() {
        units::close_all();
        UTL_02_RESET();
        ASSERT_TRUE(units::open_write(txt, dir.file("doc.txt")));
        ASSERT_TRUE(units::open_write(html, dir.file("doc.html")));
    }
    // A document with both forms on the test's units.
    void start(UTL_02_INITIALISER_OPTIONS options = {}) {
        options.unite_txt = txt;
        options.unite_html = html;
        UTL_02_INITIALISER(options);
    }
    lines text_lines() {
        units::close(txt);
        return read_lines(dir.file("doc.txt"));
    }
    lines html_lines() {
        units::close(html);
        return read_lines(dir.file("doc.html"));
    }
    temp_dir dir;
};

}  // namespace kob::test_support
