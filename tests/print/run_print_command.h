#pragma once
// Runs the print command in this process, as the window program does for
// `zebconv-gui print WORDS...`.

#include <string>
#include <vector>

namespace zeb::test {

int RunPrintWords(std::vector<std::string> words);

}  // namespace zeb::test
