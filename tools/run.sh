#!/usr/bin/env bash
# Installs what is missing, builds, and starts the console under Wine with the
# simulated driver loaded.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bdir=${VARNHOLD_BUILD_DIR:-$root/build/x86_64}
bash "$root/tools/build.sh" x86_64
if [ ! -f "$bdir/varnhold.exe" ]; then
  echo "run: the console (varnhold.exe) is not built yet; there is nothing to start." >&2
  exit 1
fi
. "$root/tools/wine-env.sh"
trap wine_env_stop EXIT
wine_env_start "$bdir"

# The console opens "./korl7.sqlite" and "./IPList.dll" from its working folder:
# the sample files are written once; the database then keeps the operator's changes.
run_dir=$bdir/run
mkdir -p "$run_dir"
if [ ! -f "$run_dir/korl7.sqlite" ]; then
  in_locale wine "$bdir/tools/fixtures/makefixtures.exe" "$(winepath -w "$run_dir")"
fi
# The simulated driver as the kernel-driver service "korldrvv3" (the keep-alive
# process of wine_env_start holds Wine's driver host open).
sys=$(winepath -w "$bdir/tools/driver/korldrvv3.sys")
in_locale wine sc create korldrvv3 type= kernel start= demand error= normal binPath= "$sys" >/dev/null 2>&1 ||
  in_locale wine sc config korldrvv3 binPath= "$sys" >/dev/null 2>&1 || true
in_locale wine net start korldrvv3 >/dev/null 2>&1 || true

cd "$run_dir"
in_locale wine "$bdir/varnhold.exe"
