// A keyword data file written per test, opened on its unit and loaded, and a
// printer of reader outputs so that a table of cases can compare them as
// one line of text.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <type_traits>

#include "dec_dec_decodeur.h"
#include "dec_lec_xml_lecture.h"
#include "dec_mot_mots_cles.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "test_files.h"
#include "text_units.h"
#include "valeur_vide.h"

namespace kob::test_support {

// A real as the tables write it: "-" for a value not given, else 15
// significant digits.
inline std::string shown(double x) {
    if (x == VALEUR_VIDE) return "-";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", x);
    return buffer;
}

template <class T>
std::string shown_one(const T& x) {
    if constexpr (std::is_same_v<T, bool>) {
        return x ? "true" : "false";
    } else if constexpr (std::is_same_v<T, double>) {
        return shown(x);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "\"" + x + "\"";
    } else if constexpr (std::is_same_v<T, int>) {
        return std::to_string(x);
    } else {
        std::string s = "[";
        for (const auto& e : x) s += (s.size() > 1 ? " " : "") + shown_one(e);
        return s + "]";
    }
}

// The outputs of a reader joined by blanks.
template <class... T>
std::string shown_all(const T&... x) {
    std::string s;
    ((s += (s.empty() ? "" : " ") + shown_one(x)), ...);
    return s;
}

class KeywordData : public ::testing::Test {
protected:
    void SetUp() override {
        ::testing::internal::CaptureStdout();  // error lines echo on the console
        reset();
    }
    void TearDown() override {
        const std::string console = ::testing::internal::GetCapturedStdout();
        if (HasFailure()) std::cout << console;  // the failures were printed there too
        reset();
    }
    static void reset() {
        units::close(unite_fichier_mots_cles);
        KOB_00_ERR_RESET_ETAT();
        set_glb_code_langue(code_langue::french);
        DEC_DEC_RESET_ETAT();
        DEC_LEC_XML_RESET_ETAT();
        DEC_MOT_RESET_ETAT();
    }

    // Writes CONTENT, opens it on the keyword file's unit and loads it; the
    // error state starts clear.
    void load(const std::string& content) {
        units::close(unite_fichier_mots_cles);
        const std::string path = dir.file("d" + std::to_string(++files) + ".txt");
        write_file(path, content);
        ASSERT_TRUE(units::open_read(unite_fichier_mots_cles, path));
        KOB_00_ERR_RESET_ETAT();
        int ierr = -1;
        DEC_DEC_LIRE_FICHIER(ierr);
        ASSERT_EQ(ierr, 0) << KOB_00_ERR_LIGNE();
    }
    // Reads an XML data file through the XML readers.
    void load_xml(const std::string& content) {
        const std::string path = dir.file("x" + std::to_string(++files) + ".kob");
        write_file(path, content);
        int ierr = -1;
        DEC_LEC_XML_LIRE_FICHIER(path, ierr);
        ASSERT_EQ(ierr, 0);
    }
    static int run_error() {
        int code = 0;
        KOB_00_ERR_VALEUR(&code);
        return code;
    }

    temp_dir dir;
    int files = 0;
};

}  // namespace kob::test_support
