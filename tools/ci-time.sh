#!/usr/bin/env bash
# Times what CI does: a fresh clone of a commit runs .ci/run, and the figures
# CI's budget is judged by are printed. A benchmark, not a test.
#   tools/ci-time.sh [--cpus N] [--rev REV] [--cache DIR] [--twice] [--keep]
#     --cpus N    run on the first N processors only (taskset -c 0-(N-1) and
#                 VARNHOLD_JOBS=N); default: every processor
#     --rev REV   the commit to time (default: HEAD; uncommitted changes are not
#                 in a clone)
#     --cache DIR the compiler and dependency cache to use; default: a new,
#                 empty one, as on a fresh machine (the installed Debian
#                 packages are kept: the script does not uninstall them)
#     --twice     then clone again into another folder and run once more on the
#                 same cache: what a second CI run on the same machine costs
#     --keep      keep the clones and the logs (default: only the logs)
# Figures per run: the wall time of .ci/run and its CPU time (user + system),
# each flavour's build (wall and CPU), the test phase and its longest program.
# The work happens below $VARNHOLD_CI_TIME_DIR (default /tmp); the logs stay
# there and their folder is printed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cpus="" rev=HEAD cache="" twice="" keep=""
while [ $# -gt 0 ]; do
  case "$1" in
    --cpus) cpus=$2; shift 2 ;;
    --rev) rev=$2; shift 2 ;;
    --cache) cache=$2; shift 2 ;;
    --twice) twice=1; shift ;;
    --keep) keep=1; shift ;;
    *) echo "ci-time: unknown argument '$1' (see the head of $0)" >&2; exit 2 ;;
  esac
done
commit=$(git -C "$root" rev-parse --verify "$rev^{commit}") || { echo "ci-time: no commit '$rev'" >&2; exit 2; }
work=$(mktemp -d "${VARNHOLD_CI_TIME_DIR:-/tmp}/varnhold-ci-time.XXXXXX")
[ -n "$cache" ] || cache=$work/cache
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)

pin=()
jobs=$(nproc)
if [ -n "$cpus" ]; then
  pin=(taskset -c "0-$((cpus - 1))")
  jobs=$cpus
fi

# One run: clone into <folder>, run .ci/run there, print the figures.
one_run() {
  local name=$1 clone=$work/$1 log=$work/$1.log
  git clone -q --no-local "$root" "$clone"
  git -C "$clone" checkout -q --detach "$commit"
  echo "ci-time: $name: .ci/run of ${commit:0:10} in $clone on ${cpus:-all $(nproc)} processors (log $log)"
  local status=0
  # Output of /usr/bin/time: wall, user, system seconds.
  (cd "$clone" && env VARNHOLD_CACHE="$cache" VARNHOLD_JOBS="$jobs" CI=1 \
     /usr/bin/time -o "$work/$name.time" -f '%e %U %S' "${pin[@]}" bash .ci/run) >"$log" 2>&1 || status=$?
  local wall user sys
  read -r wall user sys < <(tail -n1 "$work/$name.time") || true
  printf '  .ci/run: %s (exit %s), CPU %.0f min (%.0f s user + %.0f s system)\n' \
    "$(mins "${wall%.*}")" "$status" "$(echo "($user + $sys) / 60" | bc -l)" "$user" "$sys"
  local line
  grep -E '^build: (i686|x86_64) built in' "$log" | while read -r line; do
    # build: <arch> built in W s (CPU U s user, S s system)
    set -- $line
    printf '  build %-6s: %s, CPU %.1f min (%s s user + %s s system)\n' "$2" "$(mins "$5")" \
      "$(echo "(${8} + ${11}) / 60" | bc -l)" "$8" "${11}"
  done
  line=$(grep -E '^tests: the test phase took' "$log" | tail -n1 || true)
  [ -z "$line" ] || printf '  test phase   : %s\n' "$(mins "$(awk '{print $(NF-1)}' <<<"$line")")"
  # CTest's lines: "  1/15 Test  #3: test_qel_frames ......   Passed  123.45 sec"
  line=$(grep -E 'Test +#[0-9]+: .* sec$' "$log" | awk '{print $(NF-1), $4}' | sort -rn | head -n1 || true)
  [ -z "$line" ] || printf '  longest test program: %s (%s)\n' "$(mins "${line%%.*}")" "${line#* }"
  line=$(grep -E '^cases: ' "$log" | tail -n1 || true)
  [ -z "$line" ] || printf '  %s\n' "$line"
  [ "$status" -eq 0 ] || echo "  .ci/run failed: see $log"
  [ -n "$keep" ] || rm -rf "$clone"
}

# Seconds as "M min S s".
mins() { local s=${1%%.*}; printf '%d min %02d s' $((s / 60)) $((s % 60)); }

one_run first
[ -z "$twice" ] || one_run second
echo "ci-time: logs in $work"
