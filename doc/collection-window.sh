#!/bin/sh
# Makes doc/collection-window.png, the picture of the collection window in the
# README and the help document, from the program itself: the window on the
# public Project Euler grids, drawn offscreen once every verdict is found.
#   sh doc/collection-window.sh [BUILD_DIR]
set -eu
build=${1:-build}
here=$(dirname "$0")
work=$(mktemp -d "${TMPDIR:-/tmp}/zebconv-collection-window.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$build/bin/zebconv" to-collection --settings "$work/zebconv.ini" \
  "$here/../tests/data/real/euler-096-sudoku-50-grids-crlf.txt" "$work/euler.zol"
QT_QPA_PLATFORM=offscreen "$build/bin/zebconv" view --settings "$work/zebconv.ini" \
  --snapshot "$here/collection-window.png" "$work/euler.zol"
