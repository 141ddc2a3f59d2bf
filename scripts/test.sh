#!/usr/bin/env bash
# Installs what is missing, builds both builds, and runs every test under wine on a virtual display
# of its own: the 64-bit suite, and the PE32 suite wherever this machine runs 32-bit code (it finds
# out, and says so). Extra arguments go to ctest (e.g. -R frame).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# One storm seed for the whole run, every storm and any rerun alike: printed first, so that a run
# can be repeated.
export QUIZMOOR_STORM_SEED="${QUIZMOOR_STORM_SEED:-$(od -An -N6 -tu8 /dev/urandom | tr -d ' ')}"
echo "storm seed: QUIZMOOR_STORM_SEED=$QUIZMOOR_STORM_SEED"

# The engine's layers include one way only; this needs no build and no wine.
layers=0
bash "$top/scripts/check-layers.sh" || layers=1

. "$top/scripts/wine-env.sh"
# The tests own their display: real pointer input must not reach anybody's desktop.
quizmoor_begin own

# The installed package, as a program outside the tree takes it: both builds install it, and every
# example builds against each.
package=0
bash "$top/scripts/check-package.sh" "$QUIZMOOR_BUILD" "$QUIZMOOR_BUILD/i686" || package=1

quizmoor_probe_pe32
if [ "$QUIZMOOR_PE32" = yes ]; then
  echo "32-bit code: runs here; the PE32 suite runs after the 64-bit one"
else
  echo "32-bit code: does not run here ($QUIZMOOR_PE32_ERROR); the PE32 suite was built but not run"
fi

export QUIZMOOR_DEATHS="$QUIZMOOR_BUILD/test-deaths.log"
rm -f "$QUIZMOOR_DEATHS"

# The sweep of the programs' own windows takes as long as the rest of a suite: it runs beside the
# rest, on a virtual display and a copy of the wine prefix of its own, so that its windows and its
# real input meet no other test's. A run given ctest arguments runs it among the rest.
apart=robustness_fault_sweep_programs_test
apart_prefix="$WINEPREFIX-apart"
if [ $# -eq 0 ]; then
  rm -rf "$apart_prefix"
  cp -a "$WINEPREFIX" "$apart_prefix"
fi
# Runs the test apart from `folder`'s suite; its output goes to `log`.
run_apart() {
  local folder="$1" log="$2"
  (
    export QUIZMOOR_WINEPREFIX="$apart_prefix" WINEPREFIX="$apart_prefix"
    QUIZMOOR_XVFB_PID=
    trap quizmoor_end EXIT
    quizmoor_display force
    quizmoor_start_wine
    cd "$folder/tests/robustness"
    timeout 1800 bash "$top/scripts/wine-exec.sh" "$folder/bin/$apart.exe" --gtest_color=no
  ) >"$log" 2>&1
}
suites=("64-bit:$QUIZMOOR_BUILD")
[ "$QUIZMOOR_PE32" = yes ] && suites+=("PE32:$QUIZMOOR_BUILD/i686")
summaries=()
failed=0
passes=0
failures=0
for suite in "${suites[@]}"; do
  label="${suite%%:*}"
  folder="${suite#*:}"
  echo "== $label suite"
  log="$folder/ctest-output.log"
  apart_log="$folder/$apart.log"
  set +e
  if [ $# -eq 0 ]; then
    run_apart "$folder" "$apart_log" &
    apart_pid=$!
    (cd "$folder" && ctest --output-on-failure -E "^$apart\$") 2>&1 | tee "$log"
    code=${PIPESTATUS[0]}
    echo "-- $apart, run apart:"
    wait "$apart_pid"
    apart_code=$?
    cat "$apart_log"
    if [ "$apart_code" -eq 0 ]; then
      passes=$((passes + 1))
      summaries+=("$label: $apart (run apart) passed")
    else
      failures=$((failures + 1))
      failed=1
      summaries+=("$label: $apart (run apart) FAILED (exit code $apart_code)")
    fi
  else
    rm -f "$apart_log"
    (cd "$folder" && ctest --output-on-failure "$@") 2>&1 | tee "$log"
    code=${PIPESTATUS[0]}
  fi
  set -e
  [ "$code" -eq 0 ] || failed=1
  line="$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)"
  summaries+=("$label: ${line:-no ctest summary}")
  if [[ "$line" =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
    failures=$((failures + BASH_REMATCH[1]))
    passes=$((passes + BASH_REMATCH[2] - BASH_REMATCH[1]))
  fi
done

echo "== summary"
printf '%s\n' "${summaries[@]}"
# The fault sweep's line for each operation (ctest shows a passing test's output only in its log).
for suite in "${suites[@]}"; do
  grep -h '^fault sweep:' "${suite#*:}/Testing/Temporary/LastTest.log" "${suite#*:}/$apart.log" \
    2>/dev/null | sed "s/^/${suite%%:*} /" || true
done
[ "$QUIZMOOR_PE32" = yes ] || echo "PE32: not run (this machine does not run 32-bit code)"
if [ -s "$QUIZMOOR_DEATHS" ]; then
  echo "test processes that died without a result and were run once more:"
  sed 's/^/  /' "$QUIZMOOR_DEATHS"
else
  echo "no test process died; nothing was run twice"
fi
echo "test programs: $passes passed, $failures failed"
[ "$layers" -eq 0 ] || { echo "layer check: failed (see its lines above)"; failed=1; }
[ "$package" -eq 0 ] || { echo "package check: failed (see its lines above)"; failed=1; }
exit "$failed"
