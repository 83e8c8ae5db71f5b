#pragma once
// Dialog templates as tables of controls, from which the windows are built, so
// that layout and tab order are the template's. Positions and sizes are in
// dialog units, converted to pixels from the dialog font as x*cx/4, y*cy/8.

#include <QString>
#include <span>
#include <utility>
#include <vector>

class QDialog;
class QWidget;

namespace zeb {

enum class ControlKind {
  kGroupBox,
  kEdit,         // one-line edit field
  kListBox,      // list box
  kDropDown,     // drop-down list without edit
  kStatic,       // static text, left aligned
  kPushButton,
  kCheckBox,     // automatic check box
  kRadioButton,  // automatic radio button
};

// Style bits of a control, as far as the program relies on them.
enum ControlStyle : unsigned {
  kStyleNone = 0,
  kStyleTabStop = 1u << 0,
  kStyleGroup = 1u << 1,    // starts a group
  kStyleSorted = 1u << 2,   // list box: entries added in sorted order
  kStyleHidden = 1u << 3,   // not visible
  kStyleDisabled = 1u << 4,
  kStyleCentered = 1u << 5,       // static text: centred instead of left aligned
  kStyleDefaultButton = 1u << 6,  // push button: the dialog's default button
};

struct ControlTemplate {
  int id;             // -1 for controls that nothing refers to
  ControlKind kind;
  const char* text;   // UTF-8, translated in the template's context (its name)
  int x, y, cx, cy;   // dialog units
  unsigned style;
};

struct DialogTemplate {
  const char* name;     // "MAIN", "IMAGE", "PRINT"
  const char* caption;  // UTF-8, translated as the texts are
  int cx, cy;           // dialog units
  std::span<const ControlTemplate> controls;
};

// The controls that BuildDialog made, by template id: a window takes each one
// it works with into a typed member once, right after building.
class DialogControls {
 public:
  void Add(int id, QWidget* control) { controls_.emplace_back(id, control); }

  // The control with template id `id`, or nullptr.
  QWidget* At(int id) const;

  // The control with template id `id` as a T, named `objectName` (the name
  // that tests and style sheets know it by). A template without that control
  // of that kind is a programming error: the program stops with a message.
  template <typename T>
  T* Take(int id, const QString& objectName) const {
    T* control = qobject_cast<T*>(At(id));
    if (!control) MissingControl(id);
    control->setObjectName(objectName);
    return control;
  }

 private:
  [[noreturn]] static void MissingControl(int id);
  std::vector<std::pair<int, QWidget*>> controls_;
};

// A template's text in the user's language: `text` (UTF-8) as the installed
// translators have it in `context`, the template's name; as written when none
// has it. Empty for none.
QString TemplateText(const char* context, const char* text);

// Creates the controls of `tmpl` as children of `dialog`, in template order
// (which becomes the tab order), sizes the dialog (fixed) and sets its caption.
// Each control carries its id in the property "controlId"; until a window
// names it, its objectName is "id<N>". Enter presses the focused push button,
// as in the desktop's dialogs; only a button so styled is the default one,
// which Enter presses while the focus is on anything else. The automatic
// radio buttons between two controls that start a group form one exclusive
// QButtonGroup, so checking one unchecks the others (unchecking the checked one
// alone does nothing).
DialogControls BuildDialog(QDialog& dialog, const DialogTemplate& tmpl);

// The control with template id `id` inside `dialog`, or nullptr.
QWidget* DialogItem(const QWidget& dialog, int id);

template <typename T>
T* DialogItemAs(const QWidget& dialog, int id) {
  return qobject_cast<T*>(DialogItem(dialog, id));
}

}  // namespace zeb
