// zebconv-gui: the main window; "zebconv-gui print ..." prints without one, and
// "zebconv-gui export ..." writes the images that need Qt's painter.

#include <cstdio>
#include <cstring>

#include "platform/printable_text.h"
#include "ui/converter_app.h"
#include "ui/export_command.h"
#include "ui/print_command.h"

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "print") == 0) return zeb::RunPrintCommand(argc - 2, argv + 2);
  if (argc >= 2 && std::strcmp(argv[1], "export") == 0)
    return zeb::RunImageExportCommand(argc - 2, argv + 2);

  zeb::CConverterApp app(argc, argv);  // takes Qt's own options out of argv
  if (argc > 1) {
    std::fprintf(stderr, "zebconv-gui: unknown argument '%s'\nusage: zebconv-gui [print ... | export ...]\n",
                 zeb::PrintableText(argv[1]).c_str());
    return 2;
  }
  if (!app.InitInstance()) return 0;
  return app.Run();
}
