#include "ui/single_instance.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>

#include "ui/main_template.h"

namespace zeb {
namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kAnswerTimeoutMs = 3000;
constexpr int kLockTimeoutMs = 5000;
const QByteArray kShowRequest = "show\n";
const QByteArray kShownAnswer = "shown\n";

}  // namespace

QString SingleInstanceMarker() {
  QString caption = QString::fromUtf8(kMainCaption);
  caption.chop(1);
  return caption;
}

QString SingleInstanceName() {
  const QByteArray hash =
      QCryptographicHash::hash(SingleInstanceMarker().toUtf8(), QCryptographicHash::Sha1).toHex();
  return QStringLiteral("zebconv-%1-%2").arg(QString::fromLatin1(hash.left(16))).arg(getuid());
}

SingleInstance::SingleInstance(QString name) : name_(std::move(name)) {
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::Answer);
}

bool SingleInstance::Claim() {
  // Two copies started at once must not both decide that they are the first.
  QLockFile lock(QDir(QDir::tempPath()).filePath(name_ + QStringLiteral(".lock")));
  // Held until the socket listens; a copy that could not take it in time
  // goes on without it rather than not start at all.
  lock.tryLock(kLockTimeoutMs);
  if (AskRunningCopy()) return false;
  Listen();
  return true;
}

bool SingleInstance::AskRunningCopy() {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  socket.write(kShowRequest);
  socket.waitForBytesWritten(kConnectTimeoutMs);
  // The answer only lets this copy end after the other has acted; it ends
  // either way, since the other copy holds the socket.
  while (!socket.canReadLine() && socket.waitForReadyRead(kAnswerTimeoutMs)) {
  }
  return true;
}

void SingleInstance::Listen() {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (server_.listen(name_)) return;
  // A socket left behind by a copy that did not end cleanly: nobody answered
  // on it above, so it can go.
  if (server_.serverError() == QAbstractSocket::AddressInUseError) {
    QLocalServer::removeServer(name_);
    server_.listen(name_);
  }
}

void SingleInstance::Answer() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) return;
      if (socket->readLine() == kShowRequest) emit showRequested();
      socket->write(kShownAnswer);
      socket->flush();
      socket->disconnectFromServer();
    });
  }
}

}  // namespace zeb
