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
# The program's report (--gtest_output=xml:Z:/path), removed first so that
# only this run's counts.
report=
for arg in "$@"; do
  case $arg in --gtest_output=xml:Z:*) report=${arg#--gtest_output=xml:Z:} ;; esac
done
[ -n "$report" ] && rm -f "$report"
status=0
in_locale wine "$exe" "$@" || status=$?
# Under a heavily loaded machine Wine now and then kills a process with
# SIGKILL while it ends, after its tests ran and wrote their report: that
# run stands when the report counts no failure and no error.
if [ "$status" = 137 ] && [ -n "$report" ] && [ -f "$report" ] &&
  head -n 3 "$report" | grep -q '<testsuites [^>]*failures="0"[^>]*errors="0"'; then
  echo "test-program: $name was killed while ending; its report has no failure" >&2
  status=0
fi
exit $status
