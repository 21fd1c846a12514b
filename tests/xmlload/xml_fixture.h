// A data file written for one test, opened and positioned for the loaders.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "m_erreurs_xml.h"
#include "m_utilitaire_xml.h"
#include "test_files.h"

namespace kob::test_support {

class XmlTest : public ::testing::Test {
protected:
    void SetUp() override { M_ERR_RESET_ETAT(); }
    void TearDown() override { M_ERR_RESET_ETAT(); }

    // Opens CONTENT as a data file, at its start.
    XML_FILE open(const std::string& content) {
        const std::string path = dir.file("data" + std::to_string(++files) + ".kob");
        write_file(path, content);
        XML_FILE f;
        int ierr = -1;
        UTIL_XML_LIRE_FICHIER(path, f, ierr);
        EXPECT_EQ(ierr, 0) << content.substr(0, 200);
        return f;
    }
    // Opens "<r>CONTENT</r>" and stands in "r", whose children the readers see.
    XML_FILE in_parent(const std::string& content) {
        XML_FILE f = open("<r>" + content + "</r>");
        bool found = false;
        UTIL_XML_MARQUER_NOEUD(f, "r", {.trouve = &found});
        EXPECT_TRUE(found);
        return f;
    }

    temp_dir dir;
    int files = 0;
};

}  // namespace kob::test_support
