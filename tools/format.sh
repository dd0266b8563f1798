#!/usr/bin/env bash
# Formats every C and C++ source git tracks with the tree's .clang-format.
#   tools/format.sh           rewrite the files in place
#   tools/format.sh --check   change nothing; list the files that differ and fail
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
command -v clang-format >/dev/null 2>&1 || { echo "format: clang-format is not installed (tools/setup.sh installs it)" >&2; exit 2; }
mapfile -t files < <(git ls-files '*.c' '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  # --dry-run names every line that would change; -Werror makes that a failure.
  out=$(printf '%s\0' "${files[@]}" |
        xargs -0 -r -n 50 -P "$(nproc)" clang-format --dry-run -Werror --style=file 2>&1) && status=0 || status=$?
  if [ $status -ne 0 ]; then
    bad=$(grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$out" | cut -d: -f1 | sort -u || true)
    if [ -n "$bad" ]; then sed 's/^/format: differs: /' <<<"$bad"; else head -n 5 <<<"$out"; fi
    echo "format: run tools/format.sh to fix" >&2
    exit 1
  fi
  echo "format: ${#files[@]} files in style"
else
  printf '%s\0' "${files[@]}" | xargs -0 -r -n 50 -P "$(nproc)" clang-format -i --style=file
fi
