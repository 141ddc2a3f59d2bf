#!/usr/bin/env bash
# Installs what is missing, builds, and photographs the skinned quiz in its three states (opening,
# question, caught) on a virtual display: build/screenshots/quizmoor-{opening,question,caught}.png.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh"

. "$top/scripts/wine-env.sh"
quizmoor_prefix
build="${QUIZMOOR_BUILD:-$top/build}"
shots="$build/screenshots"
mkdir -p "$shots"
rm -f "$shots"/quizmoor-{opening,question,caught}.png

quizmoor_display force
"$WINESERVER" -p
"$WINELOADER" cmd.exe /c exit >/dev/null 2>&1 </dev/null || true
cleanup() { "$WINESERVER" -k 2>/dev/null || true; quizmoor_stop_display; }
trap cleanup EXIT
# The end-to-end test drives the quiz with real pointer input and photographs it; on a wine desktop
# window, so that the system frame around the skinned client area is drawn as well.
QUIZMOOR_SHOTS="$("$WINELOADER" winepath -w "$shots" 2>/dev/null)" \
  "$WINELOADER" explorer "/desktop=Quizmoor,800x500" "$build/bin/quiz_e2e_test.exe" \
  --gtest_filter='Quiz.Screenshots' >/dev/null 2>&1 &
for _ in $(seq 1 300); do
  [ -f "$shots/quizmoor-caught.png" ] && break
  sleep 0.2
done
sleep 1
for state in opening question caught; do
  [ -f "$shots/quizmoor-$state.png" ] || { echo "no picture of the $state state" >&2; exit 1; }
  echo "$shots/quizmoor-$state.png"
done
