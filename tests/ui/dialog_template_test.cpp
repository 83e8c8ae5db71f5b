// The template mechanism shared by every window: ids, tab order, units, groups.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialogs/dialog_template.h"

using namespace zeb;

namespace {

constexpr ControlKind kS = ControlKind::kStatic;
constexpr ControlKind kR = ControlKind::kRadioButton;

// The order matters. Labels 13 and 14 carry kStyleGroup and each stands before a run of radio
// buttons, so 20 and 21 form one group and 22 and 23 another; moving a radio button past label 14
// changes its group. The four numbers are x, y, width and height in dialog units.
constexpr ControlTemplate kControls[] = {
    {-1, ControlKind::kGroupBox, "枠", 2, 2, 100, 60, kStyleNone},
    {10, ControlKind::kEdit, "", 4, 10, 40, 12, kStyleTabStop},
    {11, ControlKind::kListBox, nullptr, 4, 24, 40, 30, kStyleTabStop | kStyleSorted},
    {12, ControlKind::kDropDown, nullptr, 50, 10, 40, 40, kStyleTabStop},
    {13, kS, "見出し", 50, 24, 40, 8, kStyleGroup},
    {20, kR, "甲", 50, 34, 40, 10, kStyleTabStop},
    {21, kR, "乙", 50, 44, 40, 10, kStyleTabStop},
    {14, kS, "次", 110, 2, 40, 8, kStyleGroup},
    {22, kR, "丙", 110, 12, 40, 10, kStyleTabStop},
    {23, kR, "丁", 110, 22, 40, 10, kStyleTabStop},
    {30, ControlKind::kCheckBox, "印", 110, 34, 40, 10, kStyleTabStop},
    {31, ControlKind::kPushButton, "押(&P)", 110, 46, 40, 14, kStyleTabStop | kStyleGroup},
    {32, ControlKind::kPushButton, "隠", 110, 62, 40, 14, kStyleHidden | kStyleDisabled},
};
constexpr DialogTemplate kTemplate{"TEST", "試験", 160, 80, kControls};

}  // namespace

class DialogTemplateTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsHaveTheirKindsAndIds() {
    QDialog dialog;
    BuildDialog(dialog, kTemplate);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("試験"));
    QVERIFY(DialogItemAs<QLineEdit>(dialog, 10));
    QVERIFY(DialogItemAs<QListWidget>(dialog, 11));
    auto* combo = DialogItemAs<QComboBox>(dialog, 12);
    QVERIFY(combo);
    QVERIFY(!combo->isEditable());
    QCOMPARE(DialogItemAs<QLabel>(dialog, 13)->text(), QStringLiteral("見出し"));
    QVERIFY(DialogItemAs<QCheckBox>(dialog, 30));
    QCOMPARE(DialogItem(dialog, 20)->property("controlId").toInt(), 20);
    QVERIFY(!DialogItem(dialog, 99));
    // The group box has the id -1 in the table, yet a lookup by -1 must come back null.
    QVERIFY(!DialogItem(dialog, -1));
  }

  // A window takes the controls it works with by id, typed and named; the
  // id stays with the control.
  void controlsAreTakenTypedAndNamed() {
    QDialog dialog;
    const DialogControls controls = BuildDialog(dialog, kTemplate);
    auto* field = controls.Take<QLineEdit>(10, QStringLiteral("field"));
    QVERIFY(field);
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("field")), field);
    QCOMPARE(DialogItem(dialog, 10), field);
    QCOMPARE(controls.At(21), DialogItem(dialog, 21));
    QVERIFY(!controls.At(99));
    QVERIFY(!controls.At(-1));
  }

  void dialogUnitsFollowTheFont() {
    QDialog dialog;
    BuildDialog(dialog, kTemplate);
    const QFontMetrics metrics(dialog.font());
    // Twice the average letter width is taken first, and adding 1 before halving rounds it: a
    // width of 390 for the 52 letters gives 390 / 26 = 15, then 16 / 2 = 8, for an average of 7.5.
    const int cx =
        (metrics.horizontalAdvance(
             QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
    const int cy = metrics.height();
    // A horizontal unit is a quarter of cx and a vertical one an eighth of cy. Multiplying first
    // keeps the precision: with cx = 7, 50 units give 350 / 4 = 87, while 7 / 4 taken first would
    // give 50.
    QCOMPARE(dialog.size(), QSize(160 * cx / 4, 80 * cy / 8));
    QCOMPARE(DialogItem(dialog, 11)->geometry(),
             QRect(4 * cx / 4, 24 * cy / 8, 40 * cx / 4, 30 * cy / 8));
    // A drop-down list's template height includes its opened list; closed,
    // it is one line high.
    QWidget* dropDown = DialogItem(dialog, 12);
    QCOMPARE(dropDown->geometry().topLeft(), QPoint(50 * cx / 4, 10 * cy / 8));
    QCOMPARE(dropDown->width(), 40 * cx / 4);
    // So the 40 units in the table must not reach the widget; the height comes from the combo
    // box's own size hint.
    QCOMPARE(dropDown->height(), dropDown->sizeHint().height());
  }

  // Tab moves through the tab stops in template order, skipping the rest.
  void tabOrderIsTheTemplateOrder() {
    QDialog dialog;
    BuildDialog(dialog, kTemplate);
    dialog.show();
    // Keyboard focus needs an active window, and activation arrives through the event loop, so the
    // test waits here and polls for the focus below before it sends a key.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    DialogItem(dialog, 10)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), DialogItem(dialog, 10));
    for (int id : {11, 12}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), DialogItem(dialog, id));
    }
  }

  // Each group of radio buttons is exclusive on its own; another group's
  // check stays.
  void radioGroupsAreSeparate() {
    QDialog dialog;
    BuildDialog(dialog, kTemplate);
    auto radio = [&](int id) { return DialogItemAs<QRadioButton>(dialog, id); };
    radio(20)->setChecked(true);
    // Qt makes radio buttons with one parent exclusive among themselves by default, so this second
    // check would clear button 20 if the template's groups weren't kept apart.
    radio(22)->setChecked(true);
    QVERIFY(radio(20)->isChecked());
    radio(21)->click();
    QVERIFY(!radio(20)->isChecked());
    QVERIFY(radio(21)->isChecked());
    QVERIFY(radio(22)->isChecked());
  }

  // A focused button takes Enter; none is the default one unless so styled.
  void buttonsAreNotDefaultAndStylesApply() {
    QDialog dialog;
    BuildDialog(dialog, kTemplate);
    auto* button = DialogItemAs<QPushButton>(dialog, 31);
    QVERIFY(button->autoDefault());
    QVERIFY(!button->isDefault());
    QCOMPARE(button->text(), QStringLiteral("押(&P)"));
    auto* hidden = DialogItemAs<QPushButton>(dialog, 32);
    // The dialog isn't shown in this test, so isVisible() would be false for the other button too;
    // isHidden() tells the explicitly hidden one apart.
    QVERIFY(hidden->isHidden());
    QVERIFY(!hidden->isEnabled());
  }
};

QTEST_MAIN(DialogTemplateTest)
#include "dialog_template_test.moc"
