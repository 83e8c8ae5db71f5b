#pragma once
// The help document (HTML, shipped with the program) and the window that
// shows it.

#include <QString>
#include <vector>

class QWidget;

namespace zeb {

inline constexpr const char* kHelpFileName = "zebconv.html";

// Where the document is looked for, in order: beside the program, the
// share directory beside an installed program, the share directory of the
// installation it was built for.
std::vector<QString> HelpDirectories();

// The document's path in the first of `directories` that holds it; empty
// when none does.
QString FindHelpDocument(const std::vector<QString>& directories);

// A window over `owner` that shows the document at `path`.
QWidget* OpenHelpWindow(QWidget* owner, const QString& path);

}  // namespace zeb
