#!/usr/bin/env bash
# Installs what is missing, builds, and photographs on a virtual display the skinned quiz in its three
# states (opening, question, caught) and the gallery at rest, under the pointer (a picture button
# among the controls) and with the focus in its controls: build/screenshots/quizmoor-*.png and
# gallery-*.png.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/wine-env.sh"
quizmoor_begin own
build="$QUIZMOOR_BUILD"
shots="$build/screenshots"
mkdir -p "$shots"
gallery_shots=(rest hover-list hover-trackbar hover-header hover-combo hover-image focus-edit focus-list)
rm -f "$shots"/quizmoor-*.png "$shots"/gallery-*.png

# The end-to-end tests drive the quiz and the gallery with real pointer input and photograph them,
# each on a wine desktop window, so that the system frame around the skinned client area is drawn
# as well.
QUIZMOOR_SHOTS="$("$WINELOADER" winepath -w "$shots" 2>/dev/null)" \
  "$WINELOADER" explorer "/desktop=Quizmoor,800x500" "$build/bin/quiz_e2e_test.exe" \
  --gtest_filter='Quiz.Screenshots' >/dev/null 2>&1 &
for _ in $(seq 1 300); do
  [ -f "$shots/quizmoor-caught.png" ] && break
  sleep 0.2
done
sleep 1
"$WINESERVER" -k 2>/dev/null || true
"$WINESERVER" -p
QUIZMOOR_SHOTS="$("$WINELOADER" winepath -w "$shots" 2>/dev/null)" \
  "$WINELOADER" explorer "/desktop=Quizmoor,1280x800" "$build/bin/gallery_e2e_test.exe" \
  --gtest_filter='Gallery.Screenshots' >/dev/null 2>&1 &
for _ in $(seq 1 300); do
  [ -f "$shots/gallery-${gallery_shots[-1]}.png" ] && break
  sleep 0.2
done
sleep 1
for picture in quizmoor-{opening,question,caught} "${gallery_shots[@]/#/gallery-}"; do
  [ -f "$shots/$picture.png" ] || { echo "no picture $picture" >&2; exit 1; }
  echo "$shots/$picture.png"
done
