// One copy per user: a second start of the window program brings the running
// copy forward and ends, across real processes.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <filesystem>

#include "test_files.h"
#include "ui/converter_app.h"
#include "ui/single_instance.h"

using namespace zeb;

class SingleInstanceTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::TempDir> root_;
  std::unique_ptr<test::ScopedEnv> tmpdir_;
  std::vector<std::unique_ptr<QProcess>> processes_;

  std::string dir(const char* name) {
    const std::string path = root_->File(name);
    std::filesystem::create_directories(path);
    return path;
  }

  // The window program in its own working directory, sharing this test's
  // directory for temporary files (where the socket lies).
  QProcess& start(const char* workName) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", QString::fromStdString(root_->File("tmp")));
    environment.insert("HOME", QString::fromStdString(dir("home")));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(dir("config")));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(QString::fromStdString(dir(workName)));
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(ZEBCONV_GUI), {});
    processes_.push_back(std::move(process));
    return *processes_.back();
  }

  // A copy that got as far as its main window has created its settings file.
  bool madeWindow(const char* workName) { return test::Exists(root_->File(workName) + "/zebconv.ini"); }

 private slots:
  void init() {
    root_ = std::make_unique<test::TempDir>();
    std::filesystem::create_directories(root_->File("tmp"));
    tmpdir_ = std::make_unique<test::ScopedEnv>("TMPDIR", root_->File("tmp").c_str());
  }
  void cleanup() {
    for (auto& process : processes_) {
      if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(5000)) process->kill();
        process->waitForFinished(5000);
      }
    }
    processes_.clear();
    tmpdir_.reset();
    root_.reset();
  }

  void markerIsTheCaptionWithoutItsLastCharacter() {
    QCOMPARE(SingleInstanceMarker(), QStringLiteral("ぜぶ テキストファイルコンバー"));
    QVERIFY(SingleInstanceName().endsWith(QStringLiteral("-%1").arg(getuid())));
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
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
