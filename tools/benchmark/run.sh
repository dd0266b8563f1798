#!/usr/bin/env bash
# Builds and runs a benchmark under Wine, in the build tree's prefix (the one
# the tests use) with an Xvfb of its own:
#   tools/benchmark/run.sh [<name>bench] [arguments]   (consolebench, graphicsbench, listbench, importbench, popupbench, ...)
# Without a program name the console benchmark runs (its argument: entries).
# importbench (its argument: addresses, 100,000 by default) is followed by
# Debian's sqlite3 shell running the same inserts in one transaction on a copy
# of the sample database; the two times and whether the rows agree are shown.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bdir=${VARNHOLD_BUILD_DIR:-$root/build/x86_64}
prog=consolebench
if [[ $# -gt 0 && "$1" == *bench ]]; then
  prog=$1
  shift
fi
bash "$root/tools/build.sh" x86_64
. "$root/tools/wine-env.sh"
trap wine_env_stop EXIT
wine_env_start "$bdir"
if [[ $prog != importbench ]]; then
  in_locale wine "$bdir/tools/benchmark/$prog.exe" "$@"
  exit 0
fi
command -v sqlite3 >/dev/null || { echo "importbench: the sqlite3 shell is missing (apt-get install sqlite3)" >&2; exit 1; }
work=$(mktemp -d "$bdir/importbench.XXXXXX")
in_locale wine "$bdir/tools/benchmark/importbench.exe" "Z:$work" "$@" | tr -d '\r' | tee "$work/out.txt"
console=$(sed -n 's/^database-seconds //p' "$work/out.txt")
start=$(date +%s.%N)
sqlite3 "$work/shell.sqlite" < "$work/import.sql"
end=$(date +%s.%N)
shell=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
rows() { sqlite3 "$1" "select * from GBIPList;" | md5sum | cut -d' ' -f1; }
same=no
[[ $(rows "$work/after-database-part.sqlite") == $(rows "$work/shell.sqlite") ]] && same=yes
echo "sqlite3 shell: the same inserts in one transaction in $shell s"
awk -v c="$console" -v s="$shell" 'BEGIN { printf "database part: %.2fx the shell'"'"'s time (goal: within 3x)\n", c / s }'
echo "same rows as the shell: $same"
rm -rf "$work"
