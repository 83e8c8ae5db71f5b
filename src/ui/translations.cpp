/*
 * Installs up to two translators for a locale, one for Qt's texts and one for the program's. Both
 * are members, so the Translations object must live as long as its texts are wanted.
 */
#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace zeb {

bool ShowsSourceTexts(const QLocale& locale) { return locale.language() == QLocale::Japanese; }

std::vector<QString> TranslationDirectories() {
  const QString program = QCoreApplication::applicationDirPath();
  std::vector<QString> directories{program + QStringLiteral("/translations"),
                                   program + QStringLiteral("/../share/zebconv/translations")};
#ifdef ZEBCONV_TRANSLATIONS_DIR
  directories.push_back(QStringLiteral(ZEBCONV_TRANSLATIONS_DIR));
#endif
  return directories;
}

bool Translations::Install(const QLocale& locale, const std::vector<QString>& directories) {
  // Both are taken out first, so a second call for another locale leaves nothing of the previous
  // language installed, even when a load below fails.
  QCoreApplication::removeTranslator(&own_);
  QCoreApplication::removeTranslator(&qt_);
  // Qt's texts in the locale's language, as the system's Qt translations
  // have them; English needs none.
  if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt_);
  if (ShowsSourceTexts(locale)) return true;
  // The first directory whose file loads wins; the rest are not tried.
  for (const QString& directory : directories) {
    if (own_.load(QString::fromLatin1(kTranslationName), directory)) {
      QCoreApplication::installTranslator(&own_);
      return true;
    }
  }
  return false;
}

}  // namespace zeb
