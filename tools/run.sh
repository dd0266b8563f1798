#!/usr/bin/env bash
# Installs what is missing, builds, and starts the console under Wine with the
# simulated driver loaded:
#   - the Wine prefix build/x86_64/wineprefix (one Xvfb, product locale zh_CN);
#   - the working folder build/x86_64/run with the sample database
#     "korl7.sqlite" and location file "IPList.dll" (written once: the database
#     then keeps the operator's changes);
#   - the driver package installed by "dunvex.exe -install" (its boxes
#     answered), which starts the simulated driver as the service "korldrvv3";
#   - then varnhold.exe in that folder and the attack scenario beside it
#     (tools/scenario), which writes the screenshots of docs/screenshots.
# Exit code 0 when the install and the scenario's checks held.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bdir=${VARNHOLD_BUILD_DIR:-$root/build/x86_64}
bash "$root/tools/build.sh" x86_64
. "$root/tools/wine-env.sh"
trap wine_env_stop EXIT
wine_env_start "$bdir"
# Every Wine program runs in the product's locale, winepath included: a Wine
# process of another code page makes Wine rewrite the prefix's font
# substitutes for that code page.

run_dir=$bdir/run
mkdir -p "$run_dir"
if [ ! -f "$run_dir/korl7.sqlite" ] || [ ! -f "$run_dir/IPList.dll" ]; then
  # makefixtures replaces both files: keep an operator's database if there is one.
  keep=""
  if [ -f "$run_dir/korl7.sqlite" ]; then keep=$(mktemp); cp "$run_dir/korl7.sqlite" "$keep"; fi
  in_locale wine "$bdir/tools/fixtures/makefixtures.exe" "$(in_locale winepath -w "$run_dir")"
  if [ -n "$keep" ]; then mv "$keep" "$run_dir/korl7.sqlite"; fi
  echo "run: sample korl7.sqlite and IPList.dll written to $run_dir"
fi
# The packet-capture tool the port page starts as "./Peekrow.exe" (a stand-in).
cp "$bdir/tools/peekrow/Peekrow.exe" "$run_dir/" 2>/dev/null || true

# The driver package installed as an operator would: "dunvex.exe -install",
# its question answered Yes and its notes OK (tools/installbox). The package
# registers and starts the simulated driver korldrvv3.sys as the service
# "korldrvv3"; a reinstall replaces the driver and keeps the run folder.
for f in dunvex.exe varnhold.exe tools/installbox/installbox.exe tools/scenario/scenario.exe; do
  if [ ! -f "$bdir/$f" ]; then
    echo "run: $bdir/$f is not built; the run needs it." >&2
    exit 1
  fi
done
pkglog=$bdir/installdrvx64nt6x/package.log
code=0
in_locale wine "$bdir/tools/installbox/installbox.exe" "$(in_locale winepath -w "$bdir/dunvex.exe")" || code=$?
if [ "$code" -ne 0 ]; then
  echo "run: dunvex.exe -install failed (exit code $code); see $pkglog" >&2
  exit 1
fi
if [ "$(tail -n1 "$pkglog" 2>/dev/null | tr -d '\r')" != "install done" ]; then
  echo "run: the driver package did not report \"install done\" in $pkglog" >&2
  exit 1
fi
if ! in_locale wine "$bdir/tools/scenario/scenario.exe" --probe >/dev/null 2>&1; then
  echo "run: the device \\\\.\\korldrvv3 does not open after the install" >&2
  exit 1
fi
echo "run: driver package installed (dunvex.exe -install), simulated driver korldrvv3 running"

# The console in the run folder, and beside it the attack scenario: normal
# traffic, a flood the driver answers by itself, filtering, the end of the
# flood and the automatic stop; screenshots into docs/screenshots. In an Xvfb
# of our own (no display, or CI) the scenario then closes the console; on the
# user's display the console stays open until the operator closes it.
shots=$root/docs/screenshots
mkdir -p "$shots"
close=""
if [ -n "${VARNHOLD_XVFB_PID:-}" ]; then close=--close; fi
cd "$run_dir"
in_locale wine "$bdir/varnhold.exe" &
console=$!
status=0
in_locale wine "$bdir/tools/scenario/scenario.exe" --screenshots "$(in_locale winepath -w "$shots")" $close || status=$?
if [ "$status" -ne 0 ]; then
  echo "run: the scenario's checks did not all hold (exit code $status)" >&2
  [ -n "$close" ] && kill "$console" 2>/dev/null
  exit 1
fi
echo "run: scenario done; screenshots in $shots"
wait "$console"
