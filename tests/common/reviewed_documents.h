// Documents compared with reviewed copies, and the xmllint check of an HTML
// document. KOB_WRITE_GOLDEN=1 rewrites the reviewed copies: read the diff
// before committing. A test target that finds xmllint defines KOB_XMLLINT.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "test_files.h"

namespace kob::test_support {

// Expects the document WRITTEN to be byte for byte the reviewed copy PATH.
inline void expect_reviewed(const std::string& written, const std::string& path) {
    if (std::getenv("KOB_WRITE_GOLDEN")) write_file(path, read_file(written));
    EXPECT_EQ(read_file(written), read_file(path)) << "differs from " << path;
}

// xmllint's errors and warnings on an HTML document, but the misplaced head
// of the writer's header; none when xmllint is not installed.
inline std::vector<std::string> html_complaints([[maybe_unused]] const std::string& path) {
    std::vector<std::string> out;
#ifdef KOB_XMLLINT
    std::string report;
    // The path single-quoted for the shell, so that any name reaches xmllint.
    std::string quoted = "'";
    for (const char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    const std::string command = std::string(KOB_XMLLINT) + " --html --noout " + quoted + " 2>&1";
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) report += buffer;
        pclose(pipe);
    } else {
        out.push_back("cannot run " + command);
    }
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        const std::string line = report.substr(start, end - start);
        if ((line.find(" error : ") != std::string::npos || line.find(" warning : ") != std::string::npos) &&
            line.find("misplaced <head>") == std::string::npos)
            out.push_back(line);
        start = end + 1;
    }
#endif
    return out;
}

}  // namespace kob::test_support
