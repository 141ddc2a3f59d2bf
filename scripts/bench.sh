#!/usr/bin/env bash
# Installs what is missing, builds, and runs the benchmark (quizmoor_bench.exe) under wine: on its
# own virtual display, since it starts and times windows. Prints the table and where the CSV is.
# Extra arguments go to the benchmark (e.g. --quick).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/wine-env.sh"
quizmoor_begin own
build="$QUIZMOOR_BUILD"

mkdir -p "$build/bench"
cd "$build/bench"
"$WINELOADER" "$build/bin/quizmoor_bench.exe" "$@" bench.csv
echo "CSV written to $build/bench/bench.csv"
