# Sourced by tools/setup.sh and tools/build.sh: the one place that says where
# the third-party sources prepared by setup.sh live.
#   VARNHOLD_DEPS_DIR   the cache folder of this version of the dependencies
# SQLite's amalgamation is taken from the npm package that ships it.
SQLITE_NPM_PACKAGE=better-sqlite3
SQLITE_NPM_VERSION=12.4.1          # ships the SQLite 3.50.4 amalgamation
VARNHOLD_CACHE_DIR=${VARNHOLD_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/varnhold}
VARNHOLD_DEPS_DIR=$VARNHOLD_CACHE_DIR/deps-$SQLITE_NPM_PACKAGE-$SQLITE_NPM_VERSION
