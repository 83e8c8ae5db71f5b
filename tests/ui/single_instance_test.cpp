// One copy per user: a second start of the window program brings the running
// copy forward and ends, across real processes; nothing at the socket's name
// that is not a copy of the same user keeps the window from starting.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <QCryptographicHash>
#include <QFileInfo>
#include <cstring>
#include <filesystem>

#include "other_user.h"
#include "qt_scoped_env.h"
#include "test_files.h"
#include "ui/converter_app.h"
#include "ui/single_instance.h"

using namespace zeb;

class SingleInstanceTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::TempDir> root_;
  std::unique_ptr<test::QtScopedEnv> tmpdir_;
  std::unique_ptr<test::QtScopedEnv> runtime_;
  std::vector<pid_t> listeners_;
  int silentListener_ = -1;
  std::vector<std::unique_ptr<QProcess>> processes_;

  std::string dir(const char* name) {
    const std::string path = root_->File(name);
    std::filesystem::create_directories(path);
    return path;
  }

  // The window program in its own working directory, sharing this test's
  // directories for temporary files and for the user's runtime files (where
  // the socket lies).
  QProcess& start(const char* workName, const QStringList& arguments = {}) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", QString::fromStdString(root_->File("tmp")));
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
      environment.insert("XDG_RUNTIME_DIR", QString::fromLocal8Bit(runtime));
    else
      environment.remove("XDG_RUNTIME_DIR");
    environment.insert("HOME", QString::fromStdString(dir("home")));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(dir("config")));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(QString::fromStdString(dir(workName)));
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(ZEBCONV_GUI), arguments);
    processes_.push_back(std::move(process));
    return *processes_.back();
  }

  // The runtime directory of this test's user: private, as the session makes it.
  std::string runtimeDir() {
    const std::string path = dir("runtime");
    ::chmod(path.c_str(), 0700);
    return path;
  }
  // The folder of the user's own in the temporary directory.
  std::string ownDir() { return root_->File("tmp") + "/zebconv-" + std::to_string(::geteuid()); }
  // A folder that the second user may write, on the same file system.
  std::string sharedDir() {
    ::chmod(root_->path().c_str(), 0755);
    const std::string path = dir("shared");
    ::chmod(path.c_str(), 01777);
    return path;
  }
  static void makeDir(const std::string& path, mode_t mode) {
    std::filesystem::create_directory(path);
    ::chmod(path.c_str(), mode);
  }
  // A socket at `path` that takes connections and never answers.
  static int listenSilently(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
      ::close(fd);
      return -1;
    }
    return fd;
  }

  // A copy that got as far as its main window has created its settings file.
  bool madeWindow(const char* workName) { return test::Exists(root_->File(workName) + "/zebconv.ini"); }

 private slots:
  void init() {
    root_ = std::make_unique<test::TempDir>();
    std::filesystem::create_directories(root_->File("tmp"));
    tmpdir_ = std::make_unique<test::QtScopedEnv>("TMPDIR", root_->File("tmp").c_str());
    runtime_ = std::make_unique<test::QtScopedEnv>("XDG_RUNTIME_DIR", runtimeDir().c_str());
  }
  void cleanup() {
    for (pid_t listener : listeners_) test::Stop(listener);
    listeners_.clear();
    if (silentListener_ >= 0) ::close(silentListener_);
    silentListener_ = -1;
    for (auto& process : processes_) {
      if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(5000)) process->kill();
        process->waitForFinished(5000);
      }
    }
    processes_.clear();
    runtime_.reset();
    tmpdir_.reset();
    root_.reset();
  }

  void markerIsTheCaptionWithoutItsLastCharacter() {
    QCOMPARE(SingleInstanceMarker(), QStringLiteral("ぜぶ テキストファイルコンバー"));
  }

  // Where the socket lies, for each state of the two candidate places.
  void socketLiesInAPlaceOfTheUsersOwn_data() {
    QTest::addColumn<QString>("runtime");  // how XDG_RUNTIME_DIR is prepared
    QTest::addColumn<QString>("own");      // how TMPDIR/zebconv-<uid> is prepared
    QTest::addColumn<QString>("expected");  // "runtime", "own" or "" (no trusted place)
    QTest::newRow("runtime directory set") << "private" << "absent" << "runtime";
    QTest::newRow("runtime directory unset") << "unset" << "absent" << "own";
    QTest::newRow("runtime directory open to others") << "open" << "absent" << "own";
    QTest::newRow("runtime directory missing") << "missing" << "absent" << "own";
    QTest::newRow("own folder already there") << "unset" << "private" << "own";
    QTest::newRow("own folder open to others") << "unset" << "open" << "";
    QTest::newRow("own folder is a link") << "unset" << "link" << "";
    QTest::newRow("own folder is a file") << "unset" << "file" << "";
  }
  void socketLiesInAPlaceOfTheUsersOwn() {
    QFETCH(QString, runtime);
    QFETCH(QString, own);
    QFETCH(QString, expected);
    const std::string runtimePath = root_->File("runtime-of-this-case");
    if (runtime == "private" || runtime == "open") makeDir(runtimePath, runtime == "open" ? 0755 : 0700);
    test::QtScopedEnv env("XDG_RUNTIME_DIR", runtime == "unset" ? nullptr : runtimePath.c_str());
    const std::string ownPath = ownDir();
    if (own == "private" || own == "open") makeDir(ownPath, own == "open" ? 0755 : 0700);
    if (own == "link") {
      makeDir(root_->File("elsewhere"), 0700);
      std::filesystem::create_directory_symlink(root_->File("elsewhere"), ownPath);
    }
    if (own == "file") test::WriteText(ownPath, "");

    const QString name = SingleInstanceName();
    if (expected.isEmpty()) {
      QVERIFY2(name.isEmpty(), qPrintable(name));
      SingleInstance unguarded(name);
      QVERIFY(unguarded.Claim());  // the window still starts
      return;
    }
    const std::string directory = expected == "runtime" ? runtimePath : ownPath;
    QCOMPARE(QFileInfo(name).absolutePath(), QString::fromStdString(directory));
    struct stat info;
    QCOMPARE(::lstat(directory.c_str(), &info), 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(info.st_mode & 0777, 0700u);
    QCOMPARE(info.st_uid, ::geteuid());
  }

  // This process is the running copy, with its window minimised; a second
  // program start restores it and ends at once with 0, without a window.
  void secondStartRestoresTheRunningCopy() {
    SingleInstance running;
    QVERIFY(running.Claim());
    QWidget window;
    window.showMinimized();
    QVERIFY(window.isMinimized());
    connect(&running, &SingleInstance::showRequested, &window, [&] { BringWindowForward(window); });

    QProcess& second = start("second");
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 15000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(!madeWindow("second"));
    QTRY_VERIFY(!window.isMinimized());
  }

  // A second start with a file (a double click in a file manager) hands the
  // running copy the file's absolute path, whatever bytes its name holds.
  void secondStartHandsOverItsFile() {
    SingleInstance running;
    QVERIFY(running.Claim());
    QByteArrayList opened;
    connect(&running, &SingleInstance::openRequested, this,
            [&](const QByteArray& file) { opened << file; });
    const QByteArray name = "two\nlines %41.zol";
    const QByteArray folder = QFile::encodeName(QString::fromStdString(dir("second")));

    QProcess& second = start("second", {QFile::decodeName(name)});
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 15000);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(!madeWindow("second"));
    QTRY_COMPARE(opened, QByteArrayList{folder + "/" + name});
  }

  // Two programs: the second ends, the first keeps running; once the first
  // has been killed, its socket left behind does not stop the next start.
  void twoProgramsOneWindow() {
    QProcess& first = start("first");
    QTRY_VERIFY_WITH_TIMEOUT(madeWindow("first"), 15000);
    QProcess& second = start("second");
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 15000);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(!madeWindow("second"));
    QCOMPARE(first.state(), QProcess::Running);

    first.kill();
    QVERIFY(first.waitForFinished(5000));
    QProcess& third = start("third");
    QTRY_VERIFY_WITH_TIMEOUT(madeWindow("third"), 15000);
    QCOMPARE(third.state(), QProcess::Running);
  }

  // A listener of this user at the socket's name that never answers is no
  // running copy: the window starts, and takes the name.
  void silentListenerDoesNotStopTheWindow() {
    const std::string name = SingleInstanceName().toStdString();
    QVERIFY(name.rfind(runtimeDir() + "/", 0) == 0);
    silentListener_ = listenSilently(name);
    QVERIFY(silentListener_ >= 0);
    QProcess& copy = start("copy");
    QTRY_VERIFY_WITH_TIMEOUT(madeWindow("copy"), 15000);
    QCOMPARE(copy.state(), QProcess::Running);
    // It answers the next start itself.
    QProcess& next = start("next");
    QTRY_VERIFY_WITH_TIMEOUT(next.state() == QProcess::NotRunning, 15000);
    QCOMPARE(next.exitCode(), 0);
    QVERIFY(!madeWindow("next"));
  }

  // Another user's listener that answers like a running copy, put at the
  // socket's name in the runtime directory: its answer is not trusted.
  void otherUsersListenerDoesNotStopTheWindow() {
    const std::optional<test::OtherUser> other = test::OtherUserForTests();
    if (!other) QSKIP(test::kNeedsRoot);
    const std::string shared = sharedDir();
    const std::string planted = shared + "/planted";
    listeners_.push_back(test::StartListenerAs(*other, planted, "shown\n"));
    QVERIFY(test::Exists(planted));
    QCOMPARE(::rename(planted.c_str(), SingleInstanceName().toStdString().c_str()), 0);
    QProcess& copy = start("copy");
    QTRY_VERIFY_WITH_TIMEOUT(madeWindow("copy"), 15000);
    QCOMPARE(copy.state(), QProcess::Running);
  }

  // Without a runtime directory, another user who made the folder of our
  // name in the temporary directory first, with a listener in it that answers
  // like a running copy: the folder is not trusted and the window starts.
  void squattedFolderDoesNotStopTheWindow() {
    const std::optional<test::OtherUser> other = test::OtherUserForTests();
    if (!other) QSKIP(test::kNeedsRoot);
    runtime_ = std::make_unique<test::QtScopedEnv>("XDG_RUNTIME_DIR", nullptr);
    const std::string squatted = ownDir();
    std::filesystem::create_directory(squatted);
    ::chmod(root_->path().c_str(), 0755);
    ::chmod(root_->File("tmp").c_str(), 0755);
    QCOMPARE(::chown(squatted.c_str(), other->uid, other->gid), 0);
    ::chmod(squatted.c_str(), 0700);
    const QByteArray hash =
        QCryptographicHash::hash(SingleInstanceMarker().toUtf8(), QCryptographicHash::Sha1).toHex();
    const std::string name = squatted + "/zebconv-" + hash.left(16).toStdString();
    listeners_.push_back(test::StartListenerAs(*other, name, "shown\n"));
    QVERIFY(test::Exists(name));
    QVERIFY(SingleInstanceName().isEmpty());
    QProcess& copy = start("copy");
    QTRY_VERIFY_WITH_TIMEOUT(madeWindow("copy"), 15000);
    QCOMPARE(copy.state(), QProcess::Running);
  }
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
