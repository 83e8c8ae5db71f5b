#!/bin/sh
# Brings translations/zebconv_en.ts up to date with the window's texts: a new
# text is added without its English (the tests fail until it has one), a
# changed or removed one is dropped. The whole of src is read: the kinds mark
# their texts in their own folders (WindowText, collection/window_text.h), and
# a folder that shows no text adds nothing. Run from the project's root, or as
# `make translations`.
set -e
cd "$(dirname "$0")/.."
exec "${LUPDATE:-/usr/lib/qt6/bin/lupdate}" -silent -locations none -no-obsolete \
  -source-language ja_JP -target-language en \
  -tr-function-alias QT_TRANSLATE_NOOP+=WindowText \
  -extensions cpp,h src \
  -ts translations/zebconv_en.ts
