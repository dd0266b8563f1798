#!/usr/bin/env bash
# CTest's command for one test program: runs it under Wine in a prefix and on
# an Xvfb of its own, so that test programs run side by side without taking
# windows, focus or the simulated driver from each other.
#   tools/test-program.sh <build dir> <program.exe> [arguments]
# The prefix is <build dir>/test-prefixes/<program>, a fresh copy of the
# tests' template prefix (kept after the run, for a look at what it left).
# Exits with the program's exit code.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bdir=$1 exe=$2
shift 2
name=$(basename "$exe" .exe)
. "$root/tools/wine-env.sh"
trap wine_env_stop EXIT
wine_test_env_start "$bdir" "$name"
status=0
in_locale wine "$exe" "$@" || status=$?
exit $status
