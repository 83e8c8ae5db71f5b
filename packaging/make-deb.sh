#!/bin/sh
# Builds the Debian package zebconv_VERSION_ARCH.deb from an installation of
# a release build: `make deb` runs it as
#   sh packaging/make-deb.sh BUILD_DIR OUT_DIR
# The libraries the programs link are found by dpkg-shlibdeps; what they load
# at run time without linking it is named below, with the reason.
set -eu
build=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
# The package's tree in the layout of a source package, where dpkg-shlibdeps
# expects it: debian/control names the package, debian/zebconv holds it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/debian"
printf 'Source: zebconv\n\nPackage: zebconv\nArchitecture: any\n' > "$work/debian/control"
root="$work/debian/zebconv"
umask 022
DESTDIR="$root" cmake --install "$build" >/dev/null

# As Debian ships programs: stripped, manual pages compressed, and the
# changelog and copyright where every package has them.
strip --strip-unneeded --remove-section=.comment --remove-section=.note \
  "$root/usr/bin/zebconv" "$root/usr/bin/zebconv-gui"
gzip -9n "$root"/usr/share/man/man1/*.1
doc="$root/usr/share/doc/zebconv"
mkdir -p "$doc"
cp "$here/debian/copyright" "$doc/copyright"
gzip -9nc "$here/debian/changelog" > "$doc/changelog.gz"

# The libraries, computed.
mkdir -p "$root/DEBIAN"
libraries=$(cd "$work" && dpkg-shlibdeps -O debian/zebconv/usr/bin/zebconv debian/zebconv/usr/bin/zebconv-gui |
  sed -n 's/^shlibs:Depends=//p')
# Loaded at run time, never linked: the SVG plugins draw the window's icon,
# and every drawn label is set in IPA P Gothic.
loaded="libqt6svg6, fonts-ipafont-gothic"
# Qt's own dialogs in the user's language, printing on a printer through lp,
# and the window on Wayland.
recommends="qt6-translations-l10n, cups-client, qt6-qpa-plugins"

mkdir -p "$root/DEBIAN"
size=$(du -sk --exclude=DEBIAN "$root" | cut -f1)
sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@SIZE@/$size/" \
    -e "s/@DEPENDS@/$libraries, $loaded/" -e "s/@RECOMMENDS@/$recommends/" \
    "$here/debian/control.in" > "$root/DEBIAN/control"
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) > "$root/DEBIAN/md5sums"
chmod 0644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

deb="$out/zebconv_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "$deb"
