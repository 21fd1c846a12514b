#include <gtest/gtest.h>

#include <string>

#include "kob_executer.h"

using namespace kob;

TEST(BatchList, LineDecoding) {
    const struct {
        std::string line;
        std::string name;
        int flag;
    } cases[] = {
        {"Exemple1", "Exemple1", 1},
        {"   Exemple1", "Exemple1", 1},
        {"Exemple1 RAPPEL", "Exemple1", 0},
        {"Exemple1    rappel   ", "Exemple1", 0},
        {"Exemple1 Rappel", "Exemple1", 1},
        {"Exemple1 CALCUL", "Exemple1", 1},
        {"Exemple1 RAPPEL   X", "Exemple1", 1},   // ten characters of the option count
        {"Exemple1 RAPPEL    X", "Exemple1", 0},
        {"Exemple1\tRAPPEL", "Exemple1\tRAPPEL", 1},  // a tab is no separator
        {"# commentaire", "#", 1},
        {"Ex#1", "Ex#1", 1},
        {"", "", 1},
        {std::string(70, 'n') + " RAPPEL", std::string(60, 'n'), 0},
        {std::string(100, 'n'), "", 1},  // no blank at all
    };
    for (const auto& c : cases) {
        std::string line = c.line;
        std::string name = "previous";
        int flag = -1;
        INT_DECODE(line, name, flag);
        EXPECT_EQ(name, c.name) << c.line;
        EXPECT_EQ(flag, c.flag) << c.line;
    }
}
