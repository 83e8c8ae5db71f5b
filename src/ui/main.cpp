// zebconv-gui: the main window; "zebconv-gui print ..." prints without one, and
// "zebconv-gui export ..." writes the images that need Qt's painter.

#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/posix_file_system.h"
#include "platform/printable_text.h"
#include "platform/user_services.h"
#include "ui/gui_application.h"
#include "ui/converter_app.h"
#include "ui/export_command.h"
#include "ui/print_command.h"

int main(int argc, char** argv) {
  // The commands that run without a window, on the terminal.
  const struct {
    const char* name;
    int (*run)(zeb::RunContext& context, int argc, char** argv);
  } kCommands[] = {{"print", zeb::RunPrintCommand}, {"export", zeb::RunImageExportCommand}};
  for (const auto& command : kCommands) {
    if (argc >= 2 && std::strcmp(argv[1], command.name) == 0) {
      zeb::PosixFileSystem files;
      zeb::TerminalServices services;
      zeb::RunContext context{files, services, {}, {}};
      return command.run(context, argc - 2, argv + 2);
    }
  }

  std::optional<zeb::NoDisplayGuard> noDisplay(std::in_place);
  zeb::CConverterApp app(argc, argv);  // takes Qt's own options out of argv
  noDisplay.reset();
  if (argc > 1) {
    std::fprintf(stderr, "zebconv-gui: unknown argument '%s'\nusage: zebconv-gui [print ... | export ...]\n",
                 zeb::PrintableText(argv[1]).c_str());
    return 2;
  }
  if (!app.InitInstance()) return 0;
  return app.Run();
}
