#!/usr/bin/env bash
# Configures and builds one flavour: tools/build.sh [x86_64|i686] [extra cmake options]
# The tree lands in build/<arch>. Tests are built for x86_64 only: Wine runs no
# 32-bit programs on these machines, so i686 builds the libraries and programs.
# The tree is configured when it has no cache yet, when the cache no longer
# matches this checkout (another source folder, toolchain, dependency folder
# or test setting, or no build system), and whenever extra cmake options are
# given; CMake's own output is shown, so a failing configure says why.
# VARNHOLD_JOBS caps the parallel jobs (default: one per processor).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arch=${1:-x86_64}; shift || true
case "$arch" in
  x86_64|i686) ;;
  *) echo "build: unknown flavour '$arch' (x86_64 or i686)" >&2; exit 2 ;;
esac
bash "$root/tools/setup.sh"
. "$root/tools/deps.sh"
deps=$VARNHOLD_DEPS_DIR
# The compiler cache (cmake/BuildSpeed.cmake gives it its settings).
ccache_dir=$VARNHOLD_CACHE_DIR/ccache
bdir=${VARNHOLD_BUILD_DIR:-$root/build/$arch}
toolchain=$root/cmake/toolchain-$arch.cmake
tests=ON
[ "$arch" = x86_64 ] || tests=OFF

# The value of a cache entry, empty when it is absent.
cache_value() { sed -n "s|^$1:[A-Z]*=||p" "$bdir/CMakeCache.txt" | head -n 1; }

reason=""
if [ ! -f "$bdir/CMakeCache.txt" ]; then
  reason="no cache yet"
elif [ $# -gt 0 ]; then
  reason="configure options given: $*"
elif [ "$(cache_value CMAKE_HOME_DIRECTORY)" != "$root" ]; then
  reason="the cache belongs to $(cache_value CMAKE_HOME_DIRECTORY)"
elif [ "$(cache_value CMAKE_TOOLCHAIN_FILE)" != "$toolchain" ]; then
  reason="the cache has another toolchain"
elif [ "$(cache_value VARNHOLD_DEPS_DIR)" != "$deps" ]; then
  reason="the dependency folder is now $deps"
elif [ "$(cache_value VARNHOLD_QQWRY_FILE)" != "$VARNHOLD_QQWRY_FILE" ]; then
  reason="the location database is now $VARNHOLD_QQWRY_FILE"
elif [ "$(cache_value VARNHOLD_CCACHE_DIR)" != "$ccache_dir" ]; then
  reason="the compiler cache is now $ccache_dir"
elif [ "$(cache_value VARNHOLD_BUILD_TESTS)" != "$tests" ]; then
  reason="the test setting is now $tests"
elif [ ! -f "$bdir/Makefile" ]; then
  reason="the build system is missing"
fi

if [ -n "$reason" ]; then
  echo "build: configuring $bdir ($reason)"
  # A cache of another source folder cannot be reused.
  if [ -f "$bdir/CMakeCache.txt" ] && [ "$(cache_value CMAKE_HOME_DIRECTORY)" != "$root" ]; then
    rm -rf "$bdir/CMakeCache.txt" "$bdir/CMakeFiles"
  fi
  if ! cmake -S "$root" -B "$bdir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
             -DVARNHOLD_DEPS_DIR="$deps" -DVARNHOLD_QQWRY_FILE="$VARNHOLD_QQWRY_FILE" \
             -DVARNHOLD_CCACHE_DIR="$ccache_dir" \
             -DVARNHOLD_BUILD_TESTS=$tests "$@"; then
    echo "build: configuring $bdir failed (see above)" >&2
    exit 1
  fi
fi
# The time line is what tools/ci-time.sh reads.
TIMEFORMAT="build: $arch built in %0R s (CPU %0U s user, %0S s system)"
time cmake --build "$bdir" -j "${VARNHOLD_JOBS:-$(nproc)}" -- --no-print-directory
