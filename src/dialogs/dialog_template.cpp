#include "dialogs/dialog_template.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QVariant>

namespace zeb {

QString TemplateText(const char* context, const char* text) {
  if (!text || !*text) return {};
  return QCoreApplication::translate(context, text);
}

namespace {

// The dialog base units: the font's average width of the Latin letters (rounded
// as the templates were laid out) and its height.
struct BaseUnits {
  int cx;
  int cy;
};

BaseUnits DialogBaseUnits(const QWidget& dialog) {
  const QFontMetrics metrics(dialog.font());
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int width = metrics.horizontalAdvance(letters);
  return {(width / 26 + 1) / 2, metrics.height()};
}

QRect ToPixels(const ControlTemplate& c, BaseUnits units) {
  return QRect(c.x * units.cx / 4, c.y * units.cy / 8, c.cx * units.cx / 4, c.cy * units.cy / 8);
}

QWidget* CreateControl(const ControlTemplate& c, const char* context, QDialog& dialog) {
  const QString text = TemplateText(context, c.text);
  switch (c.kind) {
    case ControlKind::kGroupBox:
      return new QGroupBox(text, &dialog);
    case ControlKind::kEdit:
      return new QLineEdit(text, &dialog);
    case ControlKind::kListBox: {
      auto* list = new QListWidget(&dialog);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      // Whoever fills a sorted list keeps its order; Qt's own sort would not
      // order the entries as the list's users expect.
      list->setProperty("sorted", (c.style & kStyleSorted) != 0);
      return list;
    }
    case ControlKind::kDropDown: {
      auto* combo = new QComboBox(&dialog);
      combo->setEditable(false);
      return combo;
    }
    case ControlKind::kStatic: {
      auto* label = new QLabel(text, &dialog);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(((c.style & kStyleCentered) ? Qt::AlignHCenter : Qt::AlignLeft) |
                          Qt::AlignTop);
      return label;
    }
    case ControlKind::kPushButton: {
      auto* button = new QPushButton(text, &dialog);
      // Enter presses the focused button; only a template's declared default
      // button reacts to Enter while the focus is elsewhere.
      button->setAutoDefault(true);
      button->setDefault((c.style & kStyleDefaultButton) != 0);
      return button;
    }
    case ControlKind::kCheckBox:
      return new QCheckBox(text, &dialog);
    case ControlKind::kRadioButton: {
      // Exclusivity comes from the template's groups (see BuildDialog), which
      // take precedence over sharing a parent; the button stays auto-exclusive,
      // which is what makes assistive tools see a radio button, not a check box.
      return new QRadioButton(text, &dialog);
    }
  }
  return nullptr;
}

void ApplyStyle(QWidget& control, const ControlTemplate& c) {
  if (!(c.style & kStyleTabStop)) {
    control.setFocusPolicy(static_cast<Qt::FocusPolicy>(control.focusPolicy() & ~Qt::TabFocus));
  }
  if (c.style & kStyleDisabled) control.setEnabled(false);
  if (c.style & kStyleHidden) control.hide();
}

}  // namespace


QWidget* DialogControls::At(int id) const {
  if (id == -1) return nullptr;
  for (const auto& [controlId, control] : controls_) {
    if (controlId == id) return control;
  }
  return nullptr;
}

void DialogControls::MissingControl(int id) {
  qFatal("dialog template has no control %d of the kind asked for", id);
}

DialogControls BuildDialog(QDialog& dialog, const DialogTemplate& tmpl) {
  DialogControls controls;
  const BaseUnits units = DialogBaseUnits(dialog);
  dialog.setWindowTitle(TemplateText(tmpl.name, tmpl.caption));
  dialog.setObjectName(QString::fromUtf8(tmpl.name));
  dialog.setFixedSize(tmpl.cx * units.cx / 4, tmpl.cy * units.cy / 8);

  QWidget* previous = nullptr;
  QButtonGroup* radioGroup = nullptr;
  for (const ControlTemplate& c : tmpl.controls) {
    QWidget* control = CreateControl(c, tmpl.name, dialog);
    if (!control) continue;
    QRect geometry = ToPixels(c, units);
    // A drop-down list's height in the template includes its opened list; the
    // closed control is one line high.
    if (c.kind == ControlKind::kDropDown) geometry.setHeight(control->sizeHint().height());
    control->setGeometry(geometry);
    control->setProperty("controlId", c.id);
    if (c.id != -1) control->setObjectName(QStringLiteral("id%1").arg(c.id));

    // A control that starts a group ends the radio group before it.
    if (c.style & kStyleGroup) radioGroup = nullptr;
    if (auto* radio = qobject_cast<QRadioButton*>(control)) {
      if (!radioGroup) {
        radioGroup = new QButtonGroup(&dialog);
        radioGroup->setExclusive(true);
      }
      radioGroup->addButton(radio, c.id);
    }

    ApplyStyle(*control, c);
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
    controls.Add(c.id, control);
  }
  return controls;
}

QWidget* DialogItem(const QWidget& dialog, int id) {
  if (id == -1) return nullptr;
  for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->property("controlId").toInt() == id) return control;
  }
  return nullptr;
}

}  // namespace zeb
