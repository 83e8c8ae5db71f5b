#pragma once
// Runs the print command in this process, as the window program does for
// `zebconv-gui print WORDS...`, with its standard streams in memory: the exit
// code, and in `err` (when given) what it printed to standard error.

#include <string>
#include <vector>

namespace zeb::test {

int RunPrintWords(std::vector<std::string> words, std::string* err = nullptr);

}  // namespace zeb::test
