#!/usr/bin/env bash
# Installs what is missing, builds the x86_64 flavour and runs every test
# program under Wine, side by side, each inside an Xvfb of its own. Exits
# non-zero on any failure.
#   tools/test.sh [ctest arguments, e.g. -R test_mfc]
#   VARNHOLD_JOBS caps the parallel build jobs (default: one per processor);
#   twice as many test programs run side by side, since a test program under
#   Wine spends about half its time waiting (VARNHOLD_TEST_JOBS overrides).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bdir=${VARNHOLD_BUILD_DIR:-$root/build/x86_64}
bash "$root/tools/build.sh" x86_64

started=$(date +%s)
# Each test program runs in a Wine prefix and on an Xvfb of its own
# (tools/test-program.sh), so CTest runs them side by side.
rm -f "$bdir"/test-results/*.xml
status=0
ctest --test-dir "$bdir" --output-on-failure -j "${VARNHOLD_TEST_JOBS:-$((2 * ${VARNHOLD_JOBS:-$(nproc)}))}" "$@" ||
  status=$?

# Count the test cases that the programs ran (CTest counts only programs).
# GoogleTest counts a skipped case (GTEST_SKIP) among its tests and marks it
# with a <skipped> element; disabled cases are not run at all.
pass=0; fail=0; skip=0
for x in "$bdir"/test-results/*.xml; do
  [ -f "$x" ] || continue
  line=$(grep -m1 '<testsuites ' "$x")
  t=$(sed -n 's/.* tests="\([0-9]*\)".*/\1/p' <<<"$line")
  f=$(sed -n 's/.* failures="\([0-9]*\)".*/\1/p' <<<"$line")
  d=$(sed -n 's/.* disabled="\([0-9]*\)".*/\1/p' <<<"$line")
  e=$(sed -n 's/.* errors="\([0-9]*\)".*/\1/p' <<<"$line")
  s=$(grep -c '<skipped' "$x" || true)
  pass=$((pass + t - f - d - e - s)); fail=$((fail + f + e)); skip=$((skip + s))
done
echo "cases: $pass passed, $fail failed, $skip skipped"
# The time line is what tools/ci-time.sh reads.
echo "tests: the test phase took $(( $(date +%s) - started )) s"
exit $status
