#!/bin/sh
# Brings translations/zebconv_en.ts up to date with the window's texts: a new
# text is added without its English (the tests fail until it has one), a
# changed or removed one is dropped. Run from the project's root, or as
# `make translations`.
set -e
cd "$(dirname "$0")/.."
exec "${LUPDATE:-/usr/lib/qt6/bin/lupdate}" -silent -locations none -no-obsolete \
  -source-language ja_JP -target-language en \
  -tr-function-alias QT_TRANSLATE_NOOP+=WindowText \
  -extensions cpp,h src/ui src/dialogs src/printer src/viewer src/collection src/zolmar src/nukanuka \
  -ts translations/zebconv_en.ts
