// The main window's panes and its start:
// - a pane refresh of a directory of 20,000 files, 200 of them *.zol: the data
//   pane (the 200 collections) and the text pane showing all files, each
//   beside `ls -f` of the same directory, the limit it is measured against;
// - the time from starting the window program to its first shown window.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/posix_file_system.h"
#include "recording_services.h"
#include "test_files.h"
#include "ui/directory_list.h"
#include "ui/main_dialog.h"
#include "ui/single_instance.h"

namespace zeb {
namespace {

constexpr int kFiles = 20000;
constexpr int kCollections = 200;

// The directory of 20,000 files, made once; the window starts in a directory
// of its own, where its settings file lies.
struct Fixture {
  test::TempDir root;
  std::string big = root.File("big");
  std::string work = root.File("work");
  Fixture() {
    std::filesystem::create_directories(big);
    std::filesystem::create_directories(work);
    for (int i = 0; i < kFiles; ++i) {
      const bool collection = i % (kFiles / kCollections) == 0;
      const std::string name = big + "/file" + std::to_string(i) + (collection ? ".zol" : ".txt");
      close(open(name.c_str(), O_CREAT | O_WRONLY, 0644));
    }
  }
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

std::string ProgramDirectory() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

void BM_RefreshPane(benchmark::State& state, CMainDialog::PaneId pane) {
  Fixture& fixture = TheFixture();
  test::ScopedCurrentDir cwd(fixture.work);
  PosixFileSystem files;
  RecordingServices quiet;
  RunContext context{files, quiet, {}, {}};
  CMainDialog window(context);
  window.SetDirectoryRecord(pane, fixture.big);
  for (auto _ : state) {
    if (pane == CMainDialog::PaneId::kData) {
      window.RefreshDataPane();
    } else {
      window.RefreshTextPane();
    }
  }
}
void BM_RefreshDataPane(benchmark::State& state) { BM_RefreshPane(state, CMainDialog::PaneId::kData); }
void BM_RefreshTextPaneAllFiles(benchmark::State& state) {
  BM_RefreshPane(state, CMainDialog::PaneId::kText);
}
BENCHMARK(BM_RefreshDataPane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshTextPaneAllFiles)->Unit(benchmark::kMillisecond);

// The listing alone, without the list widget.
void BM_ListDirectoryAllFiles(benchmark::State& state) {
  PosixFileSystem files;
  for (auto _ : state) benchmark::DoNotOptimize(ListDirectory(files, TheFixture().big, "*.*"));
}
BENCHMARK(BM_ListDirectoryAllFiles)->Unit(benchmark::kMillisecond);

// `ls -f`: the directory read alone, unsorted, plus the start of a process.
void BM_LsF(benchmark::State& state) {
  const std::string& dir = TheFixture().big;
  for (auto _ : state) {
    const pid_t pid = fork();
    if (pid == 0) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      execlp("ls", "ls", "-f", dir.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
  }
}
BENCHMARK(BM_LsF)->Unit(benchmark::kMillisecond);

// From the start of the program to its first shown window: a running copy
// answers a second start's request only from its event loop, which runs once
// the window has been shown.
void BM_StartToShownWindow(benchmark::State& state) {
  Fixture& fixture = TheFixture();
  const QString program = QString::fromStdString(ProgramDirectory() + "/../bin/zebconv-gui");
  const std::string tmp = fixture.root.File("tmp");
  std::filesystem::create_directories(tmp);
  test::ScopedEnv tmpdir("TMPDIR", tmp.c_str());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("TMPDIR", QString::fromStdString(tmp));
  environment.insert("HOME", QString::fromStdString(fixture.work));
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString(fixture.work));
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  for (auto _ : state) {
    QProcess gui;
    gui.setProcessEnvironment(environment);
    gui.setWorkingDirectory(QString::fromStdString(fixture.work));
    gui.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    gui.start(program, {});
    bool shown = false;
    while (!shown && clock.elapsed() < 10000 && gui.state() != QProcess::NotRunning) {
      QLocalSocket socket;
      socket.connectToServer(SingleInstanceName());
      if (!socket.waitForConnected(100)) {
        usleep(200);
        continue;
      }
      socket.write("show\n");
      while (!socket.canReadLine() && socket.waitForReadyRead(10000)) {
      }
      shown = socket.canReadLine();
    }
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    gui.kill();
    gui.waitForFinished();
    if (!shown) {
      state.SkipWithError("the window program did not show its window");
      break;
    }
  }
}
BENCHMARK(BM_StartToShownWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeb

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
