#pragma once
// One copy of the window program per user: the first copy listens on a local
// socket in a directory of the user's own; a later copy finds it there, asks
// it to show itself and ends. Only a copy that runs as the same user and
// answers as ours counts: anything else at the name (another user's socket, a
// listener that does not answer) is not trusted, and the window starts.

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace zeb {

// The marker: the main window's caption without its last character.
QString SingleInstanceMarker();

// The directory of the socket and its lock: $XDG_RUNTIME_DIR when it is set
// and private to this user, else the folder "zebconv-<uid>" in the directory
// for temporary files, created 0700 and checked to be this user's own. Empty
// when neither can be trusted: the program then runs without the rule.
QString SingleInstanceDirectory();

// The socket's full path: "zebconv-<hash of the marker>" in that directory;
// empty when there is no trustworthy directory.
QString SingleInstanceName();

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  explicit SingleInstance(QString name = SingleInstanceName());

  // True when this is the first copy (it now answers later ones); false when
  // another copy runs, which has been asked to show itself, and to open `file`
  // (an absolute path, as bytes on disk) when one is given.
  bool Claim(const QByteArray& file = {});

 signals:
  // A later copy has asked this one to show itself.
  void showRequested();
  // ... and to open this file (after showRequested).
  void openRequested(const QByteArray& file);

 private:
  bool AskRunningCopy(const QByteArray& file);
  void Take(const QByteArray& request);
  void Listen();
  void Answer();

  QString name_;
  QLocalServer server_;
};

}  // namespace zeb
