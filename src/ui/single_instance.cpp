#include "ui/single_instance.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>

#include "platform/peer_credentials.h"
#include "platform/private_directory.h"
#include "ui/main_template.h"

namespace zeb {
namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kAnswerTimeoutMs = 3000;
constexpr int kLockTimeoutMs = 5000;
const QByteArray kShowRequest = "show\n";
// "open PATH\n", the path percent-encoded: a file name may hold a line end.
const QByteArray kOpenRequest = "open ";
const QByteArray kShownAnswer = "shown\n";

}  // namespace

QString SingleInstanceMarker() {
  QString caption = QString::fromUtf8(kMainCaption);
  caption.chop(1);
  return caption;
}

QString SingleInstanceDirectory() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && IsPrivateDirectory(runtime.toStdString()))
    return QString::fromLocal8Bit(runtime);
  // The shared temporary folder is open to everyone: only a folder of our own
  // inside it, which nobody else can enter, is a safe place for the socket.
  const std::optional<std::string> own = PrivateDirectoryIn(
      QDir::tempPath().toStdString(), "zebconv-" + std::to_string(::geteuid()));
  return own ? QString::fromStdString(*own) : QString();
}

QString SingleInstanceName() {
  const QString directory = SingleInstanceDirectory();
  if (directory.isEmpty()) return {};
  const QByteArray hash =
      QCryptographicHash::hash(SingleInstanceMarker().toUtf8(), QCryptographicHash::Sha1).toHex();
  return QDir(directory).filePath(QStringLiteral("zebconv-%1").arg(QString::fromLatin1(hash.left(16))));
}

SingleInstance::SingleInstance(QString name) : name_(std::move(name)) {
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::Answer);
}

bool SingleInstance::Claim(const QByteArray& file) {
  if (name_.isEmpty()) return true;  // no place of our own: run without the rule
  // Two copies started at once must not both decide that they are the first.
  QLockFile lock(name_ + QStringLiteral(".lock"));
  // Held until the socket listens; a copy that could not take it in time
  // goes on without it rather than not start at all.
  lock.tryLock(kLockTimeoutMs);
  if (AskRunningCopy(file)) return false;
  Listen();
  return true;
}

bool SingleInstance::AskRunningCopy(const QByteArray& file) {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  if (!PeerIsThisUser(static_cast<int>(socket.socketDescriptor()))) return false;
  socket.write(file.isEmpty() ? kShowRequest : kOpenRequest + file.toPercentEncoding() + '\n');
  socket.waitForBytesWritten(kConnectTimeoutMs);
  // Only our own answer proves a running copy; a listener that keeps silent
  // or says anything else is a stranger holding the name.
  while (!socket.canReadLine() && socket.waitForReadyRead(kAnswerTimeoutMs)) {
  }
  return socket.canReadLine() && socket.readLine() == kShownAnswer;
}

void SingleInstance::Listen() {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (server_.listen(name_)) return;
  // A socket left behind by a copy that did not end cleanly, or one that did
  // not answer as ours: the directory is ours, so the name can be taken back.
  if (server_.serverError() == QAbstractSocket::AddressInUseError) {
    QLocalServer::removeServer(name_);
    server_.listen(name_);
  }
}

void SingleInstance::Answer() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Only a copy of this user may bring the window forward.
    if (!PeerIsThisUser(static_cast<int>(socket->socketDescriptor()))) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) return;
      Take(socket->readLine());
      socket->write(kShownAnswer);
      socket->flush();
      socket->disconnectFromServer();
    });
  }
}

void SingleInstance::Take(const QByteArray& request) {
  if (request == kShowRequest) {
    emit showRequested();
  } else if (request.startsWith(kOpenRequest) && request.endsWith('\n')) {
    emit showRequested();
    emit openRequested(QByteArray::fromPercentEncoding(request.mid(kOpenRequest.size()).chopped(1)));
  }
}

}  // namespace zeb
