/*
 * Runs the collection window as a program of its own. The words are parsed, the kind is resolved
 * and the file is opened once for a test, all before QApplication exists, so these failures need
 * no display. Then the window is opened and either the event loop runs until it ends or, with
 * --snapshot, the window is drawn into a PNG and the program ends.
 */
#include "viewer/view_command.h"

#include <QApplication>
#include <optional>
#include <string>
#include <vector>

#include "kinds/kinds.h"
#include "options/command_options.h"
#include "platform/posix_file_system.h"
#include "platform/command_streams.h"
#include "ui/gui_application.h"
#include "ui/qt_user_services.h"
#include "viewer/collection_window.h"

namespace zeb::viewer {
namespace {

constexpr const char* kViewSynopsis = "view [--kind K] [--settings FILE] [--snapshot OUT.png] COLLECTION";

int UsageFailure(CommandStreams& streams, const std::string& message) {
  streams.Err() << "zebconv: " << message;
  streams.Err() << "usage: zebconv " << kViewSynopsis;
  return 2;
}

// Draws the window into the PNG file at `path` once every verdict is found.
int Snapshot(CommandStreams& streams, CollectionWindow& window, const std::string& path) {
  window.resize(900, 600);
  // Wait returns when the workers are done, but their verdicts are still queued calls to this
  // thread. No event loop runs here, so without processEvents the picture would be taken before
  // they arrive.
  window.editor().model().verdicts().Wait();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  if (!window.grab().save(QString::fromStdString(path), "PNG")) {
    streams.Err() << "zebconv: cannot write " << path;
    return 1;
  }
  return 0;
}

}  // namespace

int RunViewCommand(int argc, char** argv) {
  PosixFileSystem files;
  CommandStreams streams(files.StandardOutput(), files.StandardError());
  // Qt's own options (-platform, ...) go before the command's words.
  int qtArgc = 1;
  // QApplication gets the program name alone and keeps references to both variables, so they must
  // live as long as it does.
  char* qtArgv[] = {argv[0], nullptr};
  // Skips the program name and the command word; argc must therefore be at least 2.
  const std::vector<std::string> words(argv + 2, argv + argc);
  const ParseResult parsed = ParseCommandOptions(files, words, {"snapshot"}, {});
  if (parsed.error) return UsageFailure(streams, parsed.error->message);
  const CommandOptions& options = *parsed.options;
  if (options.positional.size() != 1) return UsageFailure(streams, "needs one collection file");
  const std::string& path = options.positional[0];
  const std::optional<PuzzleKind> kind = ResolveKind(options, path);
  if (!kind) return UsageFailure(streams, CannotTellKind(path).message);

  // Told on the terminal, where the command was given, before any window.
  std::unique_ptr<File> collection;
  // Opened only to learn whether it can be read; the handle is released below, and the window is
  // given the path.
  if (Status opened = files.Open(path, OpenMode::kRead, &collection); !opened.ok()) {
    streams.Err() << "zebconv: cannot open " << path << ": " << opened.message();
    return 1;
  }
  collection.reset();

  // Qt chooses its platform while QApplication is constructed, so the variable has to be set
  // before that. A platform already set in the environment is kept, even for a snapshot.
  const std::optional<std::string> snapshot = options.Value("snapshot");
  // A snapshot needs no screen.
  if (snapshot && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Held just for the construction of QApplication and released right after it.
  std::optional<NoDisplayGuard> noDisplay(std::in_place);
  QApplication application(qtArgc, qtArgv);
  noDisplay.reset();
  QtUserServices services;
  RunContext context{files, services, {}, {}};
  const std::string settingsPath = ResolveSettingsPath(files, options);
  CollectionWindow* window = OpenCollectionWindow(context, DescriptionOf(*kind), settingsPath, path);
  if (!window) {
    streams.Err() << "zebconv: cannot show " << path;
    return 1;
  }
  if (snapshot) return Snapshot(streams, *window, *snapshot);
  return application.exec();
}

}  // namespace zeb::viewer
