// The window in the user's language: Japanese as written under a Japanese
// locale, English under any other; Qt's own dialogs follow the locale. Every
// text the window shows has its English: a text written in Japanese that
// shows untranslated under English fails here.
#include <cerrno>
#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <memory>

#include "collection/run_result.h"
#include "kinds/kinds.h"
#include "platform/shift_jis.h"
#include "ui/command_messages.h"
#include "ui/failure_messages.h"
#include "ui/help_window.h"
#include "ui/image/cimage_dialog.h"
#include "ui/main_dialog.h"
#include "ui/translations.h"
#include "window_sandbox.h"

using namespace zeb;
using namespace zeb::test;

namespace {

// Kana, kanji and half-width katakana; the middle dots and full-width digits
// and spaces that English texts quote as characters of the text layout are
// no Japanese words.
bool HoldsJapanese(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == 0x30FB || u == 0xFF65) continue;
    if ((u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF66 && u <= 0xFF9F))
      return true;
  }
  return false;
}

// Every text that `window` shows: its title, labels, buttons, frames and
// list entries; the preview lines, which show the text file's own layout,
// left out.
QStringList ShownTexts(const QWidget& window) {
  QStringList texts{window.windowTitle(), window.accessibleName()};
  // What a screen reader reads of every control.
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->objectName().startsWith(QStringLiteral("preview")))
      texts << control->accessibleName() << control->accessibleDescription() << control->toolTip();
  }
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->objectName().startsWith(QStringLiteral("preview"))) texts << label->text();
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) texts << button->text();
  for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) texts << frame->title();
  for (const QComboBox* list : window.findChildren<QComboBox*>()) {
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
  }
  return texts;
}

QStringList Untranslated(const QStringList& texts) {
  QStringList japanese;
  for (const QString& text : texts) {
    if (HoldsJapanese(text)) japanese << text;
  }
  return japanese;
}

// Every message the window's commands can show, with plain names in it.
QStringList AllMessages() {
  QStringList messages;
  for (const std::string& text :
       {CommandMessageTitle(), NoNameMessage(), NotCollectionMessage("a.zol"), CollectionGivenMessage(),
        MissingSourceMessage("a.zol"), ToTextQuestion("a.zol", "a.txt"),
        ToDataQuestion("a.txt", "a.zol", "*.zol"), ToDataQuestion("a.txt", "a.nuk", "*.nuk"),
        PublicFormatQuestion("a.txt", "csv", 3, 1, 2, 0), ImportedSetMessage(250, 3, "a.zol", "a-003.zol"),
        RemovedMembersMessage(8, "a-004.zol", "a-011.zol"), FailureTitle(),
        NoticeMessage({"a.txt", 12}), PrintFailureMessage(true, "a.pdf", {PrintCause::Kind::kLpFailed, {}, {}}),
        PrintFailureMessage(false, "office", {PrintCause::Kind::kLpFailed, {}, {}}), SameFileMessage("a.txt"),
        NoPrinterMessage()})
    messages << FromSjis(text);
  for (RunOutcome outcome : {RunOutcome::kNoProblemFound, RunOutcome::kCannotUpgrade,
                             RunOutcome::kCannotOpenCollection, RunOutcome::kCannotOpenText,
                             RunOutcome::kCannotCreateCollection, RunOutcome::kCannotCreateText,
                             RunOutcome::kReadFailed, RunOutcome::kWriteFailed, RunOutcome::kRefused}) {
    const RunResult result = outcome == RunOutcome::kRefused
                                 ? Refused("a.zol", RunRefusal::kReadOnly)
                                 : FileFailure(outcome, "a.zol", Status::Error(EROFS, "a.zol"));
    messages << FromSjis(RunFailureMessage(result));
  }
  return messages;
}

}  // namespace

class WindowLanguageTest : public MainWindowFixture {
  Q_OBJECT

  std::unique_ptr<Translations> translations_;

  void speak(const char* locale) {
    translations_ = std::make_unique<Translations>();
    QVERIFY(translations_->Install(QLocale(QString::fromLatin1(locale)), {ZEBCONV_TRANSLATIONS}));
  }

 private slots:
  void cleanup() {
    CloseWindow();
    translations_.reset();
  }

  void eachLocaleGetsItsLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("dataFrame");
    QTest::addColumn<QString>("qtPrint");  // Qt's own print dialog's title
    QTest::newRow("Japanese") << "ja_JP" << "ぜぶ テキストファイルコンバータ" << "データファイル" << "印刷";
    QTest::newRow("English") << "en_US" << "Zeb Text File Converter" << "Collections" << "Print";
    QTest::newRow("German") << "de_DE" << "Zeb Text File Converter" << "Collections" << "Drucken";
    QTest::newRow("C") << "C" << "Zeb Text File Converter" << "Collections" << "Print";
  }
  void eachLocaleGetsItsLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, caption);
    QFETCH(QString, dataFrame);
    QFETCH(QString, qtPrint);
    speak(locale.toLatin1().constData());
    QVERIFY(OpenWindow());
    QCOMPARE(window_->windowTitle(), caption);
    QCOMPARE(item<QGroupBox>("dataFrame")->title(), dataFrame);
    QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), qtPrint);
  }

  // Under English, nothing of the window, of the options dialog of either
  // kind in either width, or of the messages is left in Japanese.
  void englishLeavesNoJapaneseText() {
    speak("en_US");
    QVERIFY(OpenWindow());
    for (int kind : {0, 1}) {
      ChooseEntry(*item<QComboBox>("dataType"), kind);
      QCOMPARE(Untranslated(ShownTexts(*window_)), QStringList());
      std::string settings = window_->settingsPath();
      CImageDialog dialog(window_.get(), box_->recording.disk, SelectedKindOf(kind), settings);
      QCOMPARE(Untranslated(ShownTexts(dialog)), QStringList());
      dialog.findChild<QAbstractButton*>(QStringLiteral("group1Clear"))->click();  // full width
      QCOMPARE(Untranslated(ShownTexts(dialog)), QStringList());
    }
    QCOMPARE(Untranslated(AllMessages()), QStringList());
  }

  // The texts as written are the Japanese ones, byte for byte: the window
  // under a Japanese locale reads as it always has.
  void japaneseIsAsWritten() {
    speak("ja_JP");
    QVERIFY(OpenWindow());
    QCOMPARE(item<QAbstractButton>("toData")->text(), QStringLiteral("<< データﾌｧｲﾙへ変換(&D)"));
    QCOMPARE(item<QAbstractButton>("sameDirectory")->text(), QStringLiteral("同一ディレクトリ (フォルダ)"));
    QCOMPARE(FromSjis(MissingSourceMessage("a.zol")), QStringLiteral("ファイル( a.zol )は存在しません。"));
  }

  // Each language has its help document, and both have the same sections.
  void eachLanguageHasItsHelp_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("document");
    QTest::newRow("Japanese") << "ja_JP" << "zebconv.html";
    QTest::newRow("English") << "en_US" << "zebconv-en.html";
    QTest::newRow("C") << "C" << "zebconv-en.html";
  }
  void eachLanguageHasItsHelp() {
    QFETCH(QString, locale);
    QFETCH(QString, document);
    speak(locale.toLatin1().constData());
    const QString program = QFileInfo(QStringLiteral(ZEBCONV_GUI)).absolutePath();
    const QString found = FindHelpDocument({program});
    QCOMPARE(QFileInfo(found).fileName(), document);
    QCOMPARE(SectionsOf(found), SectionsOf(program + QStringLiteral("/zebconv.html")));
  }

 private:
  static QStringList SectionsOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("<cannot read %1>").arg(path)};
    const QString html = QString::fromUtf8(file.readAll());
    QStringList ids;
    for (const auto& match : QRegularExpression(QStringLiteral("id=\"([a-z]+)\"")).globalMatch(html))
      ids << match.captured(1);
    return ids;
  }
  static PuzzleKind SelectedKindOf(int index) { return index == 0 ? kKindZolmar : kKindNukaNuka; }
};

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
