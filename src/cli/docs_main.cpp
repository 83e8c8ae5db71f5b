// zebconv-docs DIR: writes into DIR what the programs say of themselves
// outside a terminal, from the same command table as --help: the manual pages
// zebconv.1 and zebconv-gui.1 and the bash completion zebconv.bash. Run by
// the build; not installed.

#include <cstdio>
#include <fstream>
#include <string>

#include "cli/help_text.h"

namespace {

bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (out) return true;
  std::fprintf(stderr, "zebconv-docs: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zebconv-docs DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  const bool written = Write(dir + "/zebconv.1", zeb::CommandLineManualPage()) &&
                       Write(dir + "/zebconv-gui.1", zeb::WindowProgramManualPage()) &&
                       Write(dir + "/zebconv.bash", zeb::BashCompletion());
  return written ? 0 : 1;
}
