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
cd "$bdir"
in_locale wine "$bdir/varnhold.exe"
