#!/usr/bin/env bash
# Installs what is missing, builds, and starts the console under Wine with the
# simulated driver loaded:
#   - the Wine prefix build/x86_64/wineprefix (one Xvfb, product locale zh_CN);
#   - the working folder build/x86_64/run with the sample database
#     "korl7.sqlite" and location file "IPList.dll" (written once: the database
#     then keeps the operator's changes);
#   - the simulated driver korldrvv3.sys as the running kernel-driver service
#     "korldrvv3", so that the console finds \\.\korldrvv3;
#   - then varnhold.exe in that folder. Until the console is built, the script
#     says so after the preparation and stops with exit code 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bdir=${VARNHOLD_BUILD_DIR:-$root/build/x86_64}
bash "$root/tools/build.sh" x86_64
. "$root/tools/wine-env.sh"
trap wine_env_stop EXIT
wine_env_start "$bdir"

run_dir=$bdir/run
mkdir -p "$run_dir"
if [ ! -f "$run_dir/korl7.sqlite" ] || [ ! -f "$run_dir/IPList.dll" ]; then
  # makefixtures replaces both files: keep an operator's database if there is one.
  keep=""
  if [ -f "$run_dir/korl7.sqlite" ]; then keep=$(mktemp); cp "$run_dir/korl7.sqlite" "$keep"; fi
  in_locale wine "$bdir/tools/fixtures/makefixtures.exe" "$(winepath -w "$run_dir")"
  if [ -n "$keep" ]; then mv "$keep" "$run_dir/korl7.sqlite"; fi
  echo "run: sample korl7.sqlite and IPList.dll written to $run_dir"
fi
# The packet-capture tool the port page starts as "./Peekrow.exe" (a stand-in).
cp "$bdir/tools/peekrow/Peekrow.exe" "$run_dir/" 2>/dev/null || true

# The simulated driver as the kernel-driver service "korldrvv3" (type 1, start
# 3, error control 1); the keep-alive process of wine_env_start holds Wine's
# driver host open while the console runs.
sys=$(winepath -w "$bdir/tools/driver/korldrvv3.sys")
in_locale wine sc create korldrvv3 type= kernel start= demand error= normal binPath= "$sys" >/dev/null 2>&1 ||
  in_locale wine sc config korldrvv3 type= kernel start= demand error= normal binPath= "$sys" >/dev/null 2>&1 || true
in_locale wine net start korldrvv3 >/dev/null 2>&1 || true
if ! in_locale wine sc query korldrvv3 2>/dev/null | tr -d '\r' | grep -q 'RUNNING'; then
  echo "run: the simulated driver korldrvv3 does not start ($sys)" >&2
  exit 1
fi
echo "run: simulated driver korldrvv3 running"

if [ ! -f "$bdir/varnhold.exe" ]; then
  echo "run: the console (varnhold.exe) is not built yet; there is nothing to start." >&2
  exit 1
fi
cd "$run_dir"
in_locale wine "$bdir/varnhold.exe"
