#!/bin/sh
# Fails when translations/zebconv_en.ts is not what update.sh makes of the
# sources (a text of the window added, changed or removed without it), or when
# a text in it has no English.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/translations"
cp "$root/translations/zebconv_en.ts" "$work/translations/"
cp "$root/translations/update.sh" "$work/translations/"
ln -s "$root/src" "$work/src"
sh "$work/translations/update.sh"
if ! cmp -s "$root/translations/zebconv_en.ts" "$work/translations/zebconv_en.ts"; then
  echo "translations/zebconv_en.ts is out of date with the sources; run make translations:" >&2
  diff -u "$root/translations/zebconv_en.ts" "$work/translations/zebconv_en.ts" >&2 || true
  exit 1
fi
if grep -n -e 'type="unfinished"' -e '<translation></translation>' -e '<translation/>' \
     "$root/translations/zebconv_en.ts" >&2; then
  echo "these texts of the window have no English in translations/zebconv_en.ts" >&2
  exit 1
fi
echo "every text of the window has its English"
