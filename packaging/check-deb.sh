#!/bin/sh
# Checks a built package: lintian finds no error, it holds what the desktop
# and the terminal look for, and (as root, unless NO_INSTALL=1) it installs
# with apt, works where it is installed, and is removed without a trace.
#   sh packaging/check-deb.sh zebconv_VERSION_ARCH.deb
set -eu
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
fail() { echo "check-deb: $*" >&2; exit 1; }

echo "== lintian"
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"

echo "== contents"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/zebconv ./usr/bin/zebconv-gui ./usr/share/man/man1/zebconv.1.gz \
    ./usr/share/man/man1/zebconv-gui.1.gz ./usr/share/applications/zebconv.desktop \
    ./usr/share/mime/packages/zebconv.xml ./usr/share/thumbnailers/zebconv.thumbnailer \
    ./usr/share/metainfo/invalid.zebconv.Zebconv.metainfo.xml ./usr/share/bash-completion/completions/zebconv \
    ./usr/share/zebconv/translations/zebconv_en.qm ./usr/share/zebconv/zebconv.html \
    ./usr/share/icons/hicolor/scalable/apps/zebconv.svg; do
  echo "$contents" | grep -qx "$path" || fail "the package lacks $path"
done
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "the dependencies were not computed"

[ "${NO_INSTALL:-0}" = 1 ] && exit 0
[ "$(id -u)" = 0 ] || { echo "not root: the install is not tried"; exit 0; }
if dpkg-query -W -f='${Status}' zebconv 2>/dev/null | grep -q 'ok installed'; then
  fail "zebconv is installed already; remove it first"
fi

echo "== install"
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y zebconv >/dev/null 2>&1 || true' EXIT
man -w zebconv >/dev/null || fail "man -w zebconv finds no page"
man -w zebconv-gui >/dev/null || fail "man -w zebconv-gui finds no page"
zebconv --version | grep -q '^zebconv ' || fail "zebconv does not run"
work=$(mktemp -d)
printf '%s\r\n' 003020600 900305001 001806400 008102900 700000008 006708200 002609500 800203009 005010300 \
  > "$work/one.txt"
(cd "$work" && zebconv to-collection one.txt one.zol >/dev/null && zebconv thumbnail -s 128 one.zol one.png) ||
  fail "the installed thumbnailer made no picture"
head -c 8 "$work/one.png" | od -An -c | grep -q 'P   N   G' || fail "the thumbnail is no PNG"
if command -v gio >/dev/null; then
  gio info -a standard::content-type "$work/one.zol" | grep -q 'application/x-zolmar-collection' ||
    fail "the desktop does not know the collection's type"
fi
rm -rf "$work"

echo "== remove"
files=$(dpkg -L zebconv | while read -r f; do [ -f "$f" ] && echo "$f"; done)
DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y zebconv >/dev/null
trap - EXIT
for f in $files; do [ ! -e "$f" ] || fail "$f is left after removing the package"; done
echo "the package installs, works and is removed cleanly"
