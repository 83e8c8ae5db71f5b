#pragma once
// The window in the user's language. The program's own texts are written in
// Japanese and shown as written under a Japanese locale; under any other
// locale, "C" included, their English translation (zebconv_en.qm) is loaded.
// Qt's own dialogs (print, files) and buttons follow the locale through Qt's
// translations wherever the system has them.
//
// A new text of the window: write it in Japanese inside tr(), or
// QT_TRANSLATE_NOOP(context, text) where a table holds it, then run
// `make translations` and give its English in translations/zebconv_en.ts.
// The tests fail on a text that has none.

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <vector>

namespace zeb {

// The file name stem and the language of the translation of our texts.
inline constexpr const char* kTranslationName = "zebconv_en";

// Whether the texts are shown as written (Japanese) under `locale`.
bool ShowsSourceTexts(const QLocale& locale);

// Where the translation is looked for, in order: "translations" beside the
// program, the share directory beside an installed program, the share
// directory of the installation it was built for.
std::vector<QString> TranslationDirectories();

// The translators of one application: ours and Qt's, installed for a locale.
class Translations {
 public:
  Translations() = default;
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // Installs into the application what `locale` asks for; false when our
  // English translation was wanted but not found (the texts stay Japanese).
  bool Install(const QLocale& locale, const std::vector<QString>& directories = TranslationDirectories());

 private:
  QTranslator own_;
  QTranslator qt_;
};

}  // namespace zeb
