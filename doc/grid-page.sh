#!/bin/sh
# Makes doc/grid-page.png, the picture of a grid page in the README and the help
# document, from the program's own printout: the first page of the public
# Project Euler grids printed with --layout grid, at 50 dots per inch in grey.
#   sh doc/grid-page.sh [BUILD_DIR]
set -eu
build=${1:-build}
here=$(dirname "$0")
work=$(mktemp -d "${TMPDIR:-/tmp}/zebconv-grid-page.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$build/bin/zebconv" to-collection --settings "$work/zebconv.ini" \
  "$here/../tests/data/real/euler-096-sudoku-50-grids-crlf.txt" "$work/euler.zol"
"$build/bin/zebconv" print --settings "$work/zebconv.ini" --layout grid --pdf "$work/euler.pdf" \
  "$work/euler.zol"
pdftoppm -png -gray -r 50 -f 1 -l 1 -singlefile "$work/euler.pdf" "$here/grid-page"
