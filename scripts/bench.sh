#!/usr/bin/env bash
# Installs what is missing, builds the benchmark (quizmoor_bench.exe) in both builds, and runs it
# under wine on a virtual display of its own, since it starts and times windows: the 64-bit build,
# then the PE32 build wherever this machine runs 32-bit code (it finds out, and says so). Prints
# each table and where its CSV is. Extra arguments go to the benchmark (e.g. --quick).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/wine-env.sh"
# The benchmark and the quiz it starts; nothing else is built.
export QUIZMOOR_BUILD_TARGETS=quizmoor_bench
# Room for the quiz composed at 1280 x 800 and for the gallery's 1240 x 750 client area.
export QUIZMOOR_SCREEN=1600x1000
quizmoor_begin own
started=$SECONDS

quizmoor_probe_pe32
builds=("64-bit:$QUIZMOOR_BUILD")
if [ "$QUIZMOOR_PE32" = yes ]; then
  echo "32-bit code: runs here; the PE32 benchmark runs after the 64-bit one"
  builds+=("PE32:$QUIZMOOR_BUILD/i686")
else
  echo "32-bit code: does not run here ($QUIZMOOR_PE32_ERROR); only the 64-bit benchmark runs"
fi

for entry in "${builds[@]}"; do
  label="${entry%%:*}"
  folder="${entry#*:}"
  echo "== $label benchmark"
  mkdir -p "$folder/bench"
  (cd "$folder/bench" && "$WINELOADER" "$folder/bin/quizmoor_bench.exe" "$@" bench.csv)
  echo "CSV written to $folder/bench/bench.csv"
done
[ "$QUIZMOOR_PE32" = yes ] || echo "PE32: not run (this machine does not run 32-bit code)"
echo "benchmark runs: $((SECONDS - started)) s"
