#pragma once
// One copy of the window program per user: the first copy listens on a local
// socket named from the single-instance marker and the user id; a later copy
// finds it there, asks it to show itself and ends.

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace zeb {

// The marker: the main window's caption without its last character.
QString SingleInstanceMarker();

// The socket name for this user: "zebconv-<hash of the marker>-<uid>", in the
// directory for temporary files.
QString SingleInstanceName();

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  explicit SingleInstance(QString name = SingleInstanceName());

  // True when this is the first copy (it now answers later ones); false when
  // another copy runs, which has been asked to show itself.
  bool Claim();

 signals:
  // A later copy has asked this one to show itself.
  void showRequested();

 private:
  bool AskRunningCopy();
  void Listen();
  void Answer();

  QString name_;
  QLocalServer server_;
};

}  // namespace zeb
