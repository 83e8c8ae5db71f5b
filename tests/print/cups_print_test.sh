#!/bin/sh
# Starts a CUPS server of its own on a private socket, with one queue whose
# backend copies every job (Qt's PDF after CUPS's pdftopdf step) into a
# directory, makes that queue the default destination, and runs the CupsQueue
# tests of the print tests against it. Exit 77 (skipped) where CUPS cannot run.
#   cups_print_test.sh PRINT_TESTS
set -u
tests=$1

skip() {
  echo "SKIP: $*"
  exit 77
}

ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
command -v cupsd >/dev/null 2>&1 || skip "cupsd is not installed (package cups)"
command -v lpadmin >/dev/null 2>&1 || skip "lpadmin is not installed (package cups-client)"
command -v lp >/dev/null 2>&1 || skip "lp is not installed (package cups-client)"
[ -d /usr/lib/cups/filter ] || skip "the CUPS filters are not installed (package cups)"
[ -f "$ppd" ] || skip "$ppd is missing (package cups-filters)"

root=$(mktemp -d "${TMPDIR:-/tmp}/zebconv-cups.XXXXXX") || skip "cannot make a temporary directory"
# The filters run as an unprivileged user and must reach their files.
chmod 755 "$root"
cupsd_pid=
cleanup() {
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

mkdir -p "$root/etc/ppd" "$root/spool/tmp" "$root/cache" "$root/log" "$root/run" \
  "$root/bin/backend" "$root/out"
for part in /usr/lib/cups/*; do
  [ "$(basename "$part")" = backend ] || ln -s "$part" "$root/bin/$(basename "$part")"
done

# The backend: without arguments it names its device; with a job it copies the
# job's file (or its standard input) into out/, renamed into place once whole.
cat > "$root/bin/backend/zebcopy" <<EOB
#!/bin/sh
if [ \$# -eq 0 ]; then echo 'direct zebcopy "Unknown" "zebconv test copy"'; exit 0; fi
part="$root/out/job-\$1.pdf.part"
if [ \$# -ge 6 ]; then cp "\$6" "\$part"; else cat > "\$part"; fi || exit 1
mv "\$part" "$root/out/job-\$1.pdf"
EOB
# Owner-only, so that CUPS runs it as the user who started the server.
chmod 700 "$root/bin/backend/zebcopy"

cat > "$root/etc/cupsd.conf" <<EOC
Listen $root/run/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
EOC
cat > "$root/etc/cups-files.conf" <<EOC
ServerRoot $root/etc
ServerBin $root/bin
DataDir /usr/share/cups
RequestRoot $root/spool
CacheDir $root/cache
StateDir $root/run
TempDir $root/spool/tmp
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
EOC

cupsd -f -c "$root/etc/cupsd.conf" -s "$root/etc/cups-files.conf" >"$root/log/cupsd.out" 2>&1 &
cupsd_pid=$!
export CUPS_SERVER="$root/run/cups.sock"
started=
for _ in $(seq 100); do
  if [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1; then started=1; break; fi
  kill -0 "$cupsd_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$started" ]; then
  cat "$root/log/cupsd.out" "$root/log/error_log" 2>/dev/null | tail -5
  skip "the CUPS server did not start"
fi

queue=zebconv-test
lpadmin -p "$queue" -E -v zebcopy:/ -P "$ppd" 2>/dev/null || skip "lpadmin could not add the queue"
lpadmin -d "$queue" || skip "lpadmin could not make the queue the default"

ZEBCONV_TEST_CUPS_SERVER="$CUPS_SERVER" ZEBCONV_TEST_CUPS_QUEUE="$queue" \
ZEBCONV_TEST_CUPS_OUT="$root/out" "$tests" --gtest_filter='CupsQueueTest.*'
status=$?
[ $status -eq 0 ] || tail -20 "$root/log/error_log" 2>/dev/null
exit $status
