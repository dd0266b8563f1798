#!/usr/bin/env bash
# Installs what is missing, builds, and starts the console under Wine with the
# simulated driver loaded:
#   - the Wine prefix build/x86_64/wineprefix (one Xvfb, product locale zh_CN);
#   - the working folder build/x86_64/run with the sample database
#     "korl7.sqlite" (written once: the database then keeps the operator's
#     changes) and the real location database "IPList.dll" (the QQwry file of
#     the dependency cache, tools/deps.sh);
#   - the packet-capture and updater stand-ins where the console starts them
#     from (the updater beside varnhold.exe, the capture tool in the run
#     folder);
#   - the loopback update server (tools/updateserver), announcing a rule
#     update, on the port of the loopback console (tools/loopbackconsole:
#     varnhold.exe built with that server as its update server), which asks it
#     at its start;
#   - the driver package installed by "dunvex.exe -install" (its boxes
#     answered), which starts the simulated driver as the service "korldrvv3";
#   - then varnhold.exe in that folder and the attack scenario beside it
#     (tools/scenario), which writes the screenshots of docs/screenshots:
#     the five pages (the home page in the flood), the connection list with
#     the scenario's loopback connections and the update dialog.
# Exit code 0 when the install and the scenario's checks held.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bdir=${VARNHOLD_BUILD_DIR:-$root/build/x86_64}
bash "$root/tools/build.sh" x86_64
. "$root/tools/deps.sh"
. "$root/tools/wine-env.sh"
trap wine_env_stop EXIT
wine_env_start "$bdir"
# Every Wine program runs in the product's locale, winepath included: a Wine
# process of another code page makes Wine rewrite the prefix's font
# substitutes for that code page.

run_dir=$bdir/run
mkdir -p "$run_dir"
if [ ! -f "$run_dir/korl7.sqlite" ]; then
  # makefixtures writes both files; the location file is replaced below.
  in_locale wine "$bdir/tools/fixtures/makefixtures.exe" "$(in_locale winepath -w "$run_dir")"
  echo "run: sample korl7.sqlite written to $run_dir"
fi
# The real location database the product ships as "./IPList.dll".
if ! cmp -s "$VARNHOLD_QQWRY_FILE" "$run_dir/IPList.dll"; then
  cp "$VARNHOLD_QQWRY_FILE" "$run_dir/IPList.dll"
  echo "run: IPList.dll is the location database of $QQWRY_NPM_PACKAGE@$QQWRY_NPM_VERSION"
fi
# The console of the run: the loopback console, whose update server is the
# loopback one started below on its port.
console_exe=$bdir/tools/loopbackconsole/varnhold.exe
update_port=$(sed -n 's/^VARNHOLD_LOOPBACK_UPDATE_PORT:[A-Z]*=//p' "$bdir/CMakeCache.txt")
# The packet-capture tool "./Peekrow.exe" in the run folder, the console's
# current folder, and the updater "./korlupdate.exe" in the console's own
# folder (stand-ins), where the console starts them from.
cp "$bdir/tools/peekrow/Peekrow.exe" "$run_dir/"
cp "$bdir/tools/korlupdate/korlupdate.exe" "$(dirname "$console_exe")/"

# The update server on the loopback interface: no package, rules newer than
# the run folder's ("setting.ini" [SETTING] VERSION, 0 when absent).
updates=$bdir/run-updates
mkdir -p "$updates/korlv3"
stored=0
if [ -f "$run_dir/setting.ini" ]; then
  stored=$(sed -n 's/^VERSION=\([0-9]*\).*/\1/p' "$run_dir/setting.ini" | head -n1 | tr -d '\r')
fi
rules=$(( ${stored:-0} + 1 ))
printf '[LOADUPDATE]\r\nUPDATEVER=0\r\n[RULEUPDATE]\r\nUPDATEVER=%s\r\nNEWLOG=%s\r\n' "$rules" \
  '新增WEB CC防护规则\r\n更新海外IP段\r\n修正SYN洪水识别' | iconv -f UTF-8 -t GBK >"$updates/korlv3/update.txt"

# The driver package installed as an operator would: "dunvex.exe -install",
# its question answered Yes and its notes OK (tools/installbox). The package
# registers and starts the simulated driver korldrvv3.sys as the service
# "korldrvv3"; a reinstall replaces the driver and keeps the run folder.
for f in dunvex.exe tools/loopbackconsole/varnhold.exe tools/installbox/installbox.exe tools/scenario/scenario.exe; do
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
coproc UPDATESERVER { in_locale wine "$bdir/tools/updateserver/updateserver.exe" "$(in_locale winepath -w "$updates")" "$update_port"; }
listening=""
read -r -t 60 listening <&"${UPDATESERVER[0]}" || true
listening=$(printf '%s' "$listening" | tr -d '\r')
if [ -z "$listening" ] || [ "$listening" != "$update_port" ]; then
  echo "run: the loopback update server did not start on port $update_port (taken?)" >&2
  exit 1
fi
echo "run: update server on 127.0.0.1:$update_port announces rule version $rules"
cd "$run_dir"
in_locale wine "$console_exe" &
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
echo quit >&"${UPDATESERVER[1]}" 2>/dev/null || true
