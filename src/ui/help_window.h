#pragma once
// The help document (HTML, shipped with the program) and the window that
// shows it.

#include <QString>
#include <QtGlobal>
#include <vector>

class QWidget;

namespace zeb {

// The help document as written, in Japanese; each translation of the window
// names its own (HelpFileName).
inline constexpr const char* kHelpFileName = QT_TRANSLATE_NOOP("Help", "zebconv.html");

// The help document's file name in the user's language.
QString HelpFileName();

// Where the document is looked for, in order: beside the program, the
// share directory beside an installed program, the share directory of the
// installation it was built for.
std::vector<QString> HelpDirectories();

// The path of the document in the user's language (HelpFileName) in the
// first of `directories` that holds it; empty when none does.
QString FindHelpDocument(const std::vector<QString>& directories);

// A window over `owner` that shows the document at `path`.
QWidget* OpenHelpWindow(QWidget* owner, const QString& path);

}  // namespace zeb
