// The printing tests that need Qt: the offscreen platform, and no real printer.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // CUPS is asked on a socket that does not exist, so no test ever sees the
  // machine's printers, unless the CUPS test script provides a server of its own.
  const char* server = std::getenv("ZEBCONV_TEST_CUPS_SERVER");
  setenv("CUPS_SERVER", server ? server : "/nonexistent/zebconv-test-cups.sock", 1);
  unsetenv("LPDEST");
  unsetenv("PRINTER");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
