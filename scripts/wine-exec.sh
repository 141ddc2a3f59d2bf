#!/usr/bin/env bash
# Runs one Windows program under the project's wine prefix (ctest's emulator). The prefix is made
# by scripts/test.sh before ctest starts.
#
# A test program (a name ending in _test.exe) run by the test command (QUIZMOOR_DEATHS names its
# log) writes its result as XML. A failed assertion is never run again; a process that ends without
# having written its result has died, and is run once more. Each death is logged, and the test
# command names them at its end; a second death fails the test.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/wine-env.sh"
program="$1"
if [ -z "${QUIZMOOR_DEATHS:-}" ] || [[ "$program" != *_test.exe ]]; then
  exec "$WINELOADER" "$@"
fi

name="$(basename "$program" .exe)"
result="$(mktemp -u "${TMPDIR:-/tmp}/quizmoor-$name-XXXXXX").xml"
# Wine's drive Z: is the root of the file system.
windows_result="Z:${result//\//\\}"
for attempt in 1 2; do
  rm -f "$result"
  "$WINELOADER" "$@" --gtest_output="xml:$windows_result"
  code=$?
  if [ "$code" -eq 0 ] || [ -s "$result" ]; then
    rm -f "$result"
    exit "$code"
  fi
  echo "$name died without writing its result (exit code $code, attempt $attempt)" | tee -a "$QUIZMOOR_DEATHS"
  [ "$attempt" -eq 1 ] && echo "running $name once more"
done
exit "$code"
