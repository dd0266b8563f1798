#!/usr/bin/env bash
# Configures (once) and builds one flavour: tools/build.sh [x86_64|i686] [extra cmake options]
# The tree lands in build/<arch>. Tests are built for x86_64 only: Wine runs no
# 32-bit programs on these machines, so i686 builds the libraries and programs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arch=${1:-x86_64}; shift || true
deps=$(bash "$root/tools/setup.sh" | tail -n 1)
bdir=${VARNHOLD_BUILD_DIR:-$root/build/$arch}
tests=ON
[ "$arch" = x86_64 ] || tests=OFF
if [ ! -f "$bdir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$bdir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$arch.cmake" \
        -DVARNHOLD_DEPS_DIR="$deps" -DVARNHOLD_BUILD_TESTS=$tests "$@" >/dev/null
fi
cmake --build "$bdir" -j "$(nproc)" -- --no-print-directory
