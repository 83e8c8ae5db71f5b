/*
 * Builds the bytes of a whole collection from a text and opens an ordinary collection window on
 * them. CollectionOfText writes the header, then one record per problem, then empty records up to
 * the kind's slot count. OpenTextWindow puts these bytes into a file system in memory and gives
 * the window a context that works there, so the window's path is kShownPath and not the text's
 * own. The window owns that file system through its child TextHolder.
 */
#include "viewer/text_view.h"

#include <QCoreApplication>

#include "formats/format_registry.h"
#include "kinds/kinds.h"
#include "platform/memory_file_system.h"
#include "ui/failure_messages.h"
#include "ui/file_names.h"
#include "viewer/collection_slots.h"
#include "viewer/collection_window.h"

namespace zeb::viewer {
namespace {

// Where the text's problems lie while the window shows them.
constexpr const char* kShownPath = "/text";

// What the window on a text keeps: the file system in memory that holds its
// collection, and the context the window works in.
class TextHolder : public QObject {
 public:
  // The context is built from memory, so memory must stay declared before it: members are
  // initialised in the order of their declaration.
  TextHolder(const RunContext& outside, std::vector<std::uint8_t> bytes)
      : context{memory, outside.services, {}, {}} {
    memory.SetContents(kShownPath, std::move(bytes));
  }
  MemoryFileSystem memory;
  RunContext context;
};

}  // namespace

TextCollection CollectionOfText(const RunContext& context, const KindDescription& kind,
                                const std::string& settingsPath, const std::string& textPath) {
  TextCollection made;
  made.bytes.assign(kind.header.begin(), kind.header.end());
  VisitProblemType(kind.kind, [&](auto problem) {
    using Problem = decltype(problem);
    const ReadContext read{textPath, settingsPath, {}, nullptr, &context};
    OpenedText<Problem> opened = OpenText<Problem>(textPath, "", read);
    // Leaving here keeps the problem count at 0, which the test after the visit turns into the
    // failure.
    if (!opened.reader) return;
    made.format = std::string(opened.format->name);
    while (opened.reader->Next(problem)) {
      // The count goes on after the slots are full, but no more records are added. If slotCount
      // were 100 and the text held 105 problems, problems would end at 105 with 100 records
      // stored.
      if (made.problems++ >= kind.slotCount) continue;
      const Bytes record = RecordOf(problem);
      made.bytes.insert(made.bytes.end(), record.begin(), record.end());
    }
  });
  // The header is in the bytes already; it is cleared because the caller takes empty bytes as the
  // sign of failure.
  if (made.problems == 0) {
    made.bytes.clear();
    made.failure = FileFailure(RunOutcome::kNoProblemFound, textPath, {});
    return made;
  }
  const Bytes empty = EmptyRecord(kind);
  // Does not run when the text filled or exceeded the slots, as problems is then at least
  // slotCount.
  for (int slot = made.problems; slot < kind.slotCount; ++slot)
    made.bytes.insert(made.bytes.end(), empty.begin(), empty.end());
  return made;
}

CollectionWindow* OpenTextWindow(RunContext& context, const KindDescription& kind,
                                 const std::string& settingsPath, const std::string& textPath,
                                 QWidget* parent) {
  TextCollection made = CollectionOfText(context, kind, settingsPath, textPath);
  if (made.bytes.empty()) {
    context.services.Beep();
    context.services.ShowMessage(RunFailureMessage(made.failure), FailureTitle(), kMessageStopOk,
                                 MessageOwner::kNone);
    return nullptr;
  }
  auto* holder = new TextHolder(context, std::move(made.bytes));
  auto* window = new CollectionWindow(holder->context, kind, settingsPath, kShownPath, parent);
  // The holder goes with the window, after the window's own parts.
  holder->setParent(window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowFlag(Qt::Window);
  // The holder is the window's child by now, so deleting the window frees the collection in memory
  // too.
  if (!window->Open()) {
    delete window;
    return nullptr;
  }
  window->SetReadOnly();
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken as the
  // name. The count is that of the text, including problems beyond the last slot.
  window->setWindowTitle(QCoreApplication::translate("CollectionWindow", "%1 (%2, %3問, 読み取り専用)")
                             .arg(DisplayName(std::string(textPath.substr(textPath.rfind('/') + 1))))
                             .arg(QString::fromStdString(made.format))
                             .arg(made.problems));
  window->setAccessibleName(window->windowTitle());
  window->show();
  return window;
}

}  // namespace zeb::viewer
