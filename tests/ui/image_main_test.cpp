// The output options dialog opened from the main window's button 121: the
// option summary follows after OK and after Cancel, and a conversion through
// the window writes what the preview showed.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "kinds/kinds.h"
#include "nukanuka/nukanuka_settings.h"
#include "platform/ini_file.h"
#include "platform/shift_jis.h"
#include "preview/preview_lines.h"
#include "settings/settings.h"
#include "test_context.h"
#include "qt_scoped_env.h"
#include "test_files.h"
#include "ui/image/cimage_dialog.h"
#include "ui/main_dialog.h"
#include "zolmar/zolmar_settings.h"

using namespace zeb;

namespace {

// The settings file is created in a working directory of the test's own.
struct Sandbox {
  test::TempDir root;
  std::string work = root.File("work");
  bool made = std::filesystem::create_directories(work);
  test::QtScopedEnv homeEnv{"HOME", root.path().c_str()};
  test::QtScopedEnv configEnv{"XDG_CONFIG_HOME", root.File("config").c_str()};
  test::ScopedCurrentDir cwd{work};
  test::TestContext recording;
};

}  // namespace

class ImageMainTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Sandbox> box_;
  std::unique_ptr<CMainDialog> window_;

  template <typename T>
  static T* item(const QWidget& parent, const QString& name) {
    T* control = parent.findChild<T*>(name);
    if (!control) qFatal("no control %s", qPrintable(name));
    return control;
  }
  QString label(const QString& name) { return item<QLabel>(*window_, name)->text(); }
  const std::string& settings() { return window_->settingsPath(); }

  void chooseType(int index) {
    auto* combo = item<QComboBox>(*window_, "dataType");
    combo->setFocus();
    while (combo->currentIndex() < index) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
  }

  // Clicks button 121 and lets `act` work the dialog while it runs modally.
  // `act` returns the name of the button that closes it ("ok", "cancel").
  void useOptionsDialog(const std::function<QString(CImageDialog&)>& act) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<CImageDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      seen = true;
      const QString closeWith = act(*dialog);
      item<QAbstractButton>(*dialog, closeWith)->click();
    });
    // Should the dialog stay open, the test fails instead of waiting forever.
    QTimer::singleShot(5000, [] {
      if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    QTest::mouseClick(item<QPushButton>(*window_, "outputImage"), Qt::LeftButton);
    QVERIFY(seen);
    QVERIFY(!QApplication::activeModalWidget());
  }

  static void click(CImageDialog& dialog, const QString& name) {
    item<QAbstractButton>(dialog, name)->click();
  }

 private slots:
  void init() {
    box_ = std::make_unique<Sandbox>();
    QVERIFY(box_->made);
    window_ = std::make_unique<CMainDialog>(box_->recording.context);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() {
    window_.reset();
    box_.reset();
  }

  void okStoresTheOptionsAndRefreshesTheSummary() {
    QCOMPARE(label("summary1"), QStringLiteral("半角出力"));
    useOptionsDialog([](CImageDialog& dialog) {
      click(dialog, "group1Clear");  // 全角
      click(dialog, "group2Set");  // 罫線あり
      return QStringLiteral("ok");
    });
    QCOMPARE(label("summary1"), QStringLiteral("全角出力"));
    QCOMPARE(label("summary2"), QStringLiteral("罫線あり"));
    QCOMPARE(label("summary3"), QStringLiteral("空白 '０'"));
    QCOMPARE(test::StoredSetting(setting::kZolmarOutHankaku, settings()), 0);
    QCOMPARE(test::StoredSetting(setting::kZolmarOutKeisen, settings()), 1);
  }

  // Cancel stores nothing, yet the summary is read again: here it catches up
  // with a change made to the file behind the window's back.
  void cancelStoresNothingYetRefreshesTheSummary() {
    WritePrivateProfileString(box_->recording.disk, "ZolmarTextOut", "Keisen", "1", settings());
    QCOMPARE(label("summary2"), QStringLiteral("罫線なし"));
    const auto before = test::ReadBytes(settings());
    useOptionsDialog([](CImageDialog& dialog) {
      click(dialog, "group2Clear");  // 罫線なし
      click(dialog, "group1Clear");  // 全角
      return QStringLiteral("cancel");
    });
    QVERIFY(test::ReadBytes(settings()) == before);
    QCOMPARE(label("summary1"), QStringLiteral("半角出力"));
    QCOMPARE(label("summary2"), QStringLiteral("罫線あり"));
  }

  void theDialogEditsTheKindOfTheTypeList() {
    chooseType(1);  // ぬかぬか
    const auto zolmarBefore = test::StoredSetting(setting::kZolmarOutMondai, settings());
    useOptionsDialog([](CImageDialog& dialog) {
      [&] { QCOMPARE(item<QLabel>(dialog, "group5Label")->text(), QStringLiteral("ｶﾍﾞ/点出力:")); }();
      click(dialog, "group4Set");  // 問題のみ出力
      return QStringLiteral("ok");
    });
    QCOMPARE(test::StoredSetting(setting::kNukaNukaOutMondai, settings()), 1);
    QCOMPARE(test::StoredSetting(setting::kZolmarOutMondai, settings()), zolmarBefore);
    QCOMPARE(label("summary4"), QStringLiteral("問題のみ出力"));
    QCOMPARE(label("summary5"), QString());
  }

  // After OK, a conversion through the window writes the sample just as the
  // preview showed it.
  void aConversionUsesTheStoredOptions_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("ZOLMAR") << 0 << "sample";
    QTest::newRow("NukaNuka") << 1 << "sample";
  }
  void aConversionUsesTheStoredOptions() {
    QFETCH(int, kind);
    QFETCH(QString, name);
    const PuzzleKind puzzle = kind == 0 ? kKindZolmar : kKindNukaNuka;
    const std::string collection =
        window_->DirectoryRecord(CMainDialog::PaneId::kData) + "/" + name.toStdString() +
        (kind == 0 ? ".zol" : ".nuk");
    const auto& bytes = DescriptionOf(puzzle).sampleCollection();
    test::WriteBytes(collection, test::Bytes(bytes.begin(), bytes.end()));
    chooseType(kind);

    PreviewText shown;
    useOptionsDialog([&](CImageDialog& dialog) {
      click(dialog, "group1Clear");  // 全角
      click(dialog, "group2Set");  // 罫線あり
      click(dialog, "group3Set");  // blank as a space
      for (size_t k = 0; k < shown.size(); ++k) {
        shown[k] = item<QLabel>(dialog, QStringLiteral("preview%1").arg(k + 1))->text().toStdString();
      }
      return QStringLiteral("ok");
    });

    box_->recording.services.answers = {MessageAnswer::kYes};
    auto* field = item<QLineEdit>(*window_, "dataName");
    field->clear();
    QTest::keyClicks(field, name);
    QTest::mouseClick(item<QPushButton>(*window_, "toText"), Qt::LeftButton);

    const std::string text = test::ReadText(window_->DirectoryRecord(CMainDialog::PaneId::kText) +
                                            "/" + name.toStdString() + ".txt");
    std::string grid;
    for (const std::string& line : shown) grid += Utf8ToSjis(line) + "\r\n";
    // The first 13 lines of the grid follow the header, as they stood in the preview.
    const size_t header = text.find("\x96\xe2\x91\xe8\x94\xd4\x8d\x86" "001\r\n");  // 問題番号001
    QVERIFY(header != std::string::npos);
    QCOMPARE(QByteArray::fromStdString(text.substr(header + 13, grid.size())),
             QByteArray::fromStdString(grid));
    QVERIFY(!shown[12].empty());
  }
};

QTEST_MAIN(ImageMainTest)
#include "image_main_test.moc"
