#!/usr/bin/env bash
# Builds and runs a benchmark under Wine, in the build tree's prefix (the one
# the tests use) with an Xvfb of its own:
#   tools/benchmark/run.sh [consolebench|graphicsbench|designerbench] [arguments]
# Without a program name the console benchmark runs (its argument: entries).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bdir=${VARNHOLD_BUILD_DIR:-$root/build/x86_64}
prog=consolebench
if [[ $# -gt 0 && ( "$1" == consolebench || "$1" == graphicsbench || "$1" == designerbench ) ]]; then
  prog=$1
  shift
fi
bash "$root/tools/build.sh" x86_64
. "$root/tools/wine-env.sh"
trap wine_env_stop EXIT
wine_env_start "$bdir"
in_locale wine "$bdir/tools/benchmark/$prog.exe" "$@"
