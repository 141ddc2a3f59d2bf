#!/usr/bin/env bash
# Installs what is missing, builds, and photographs on a virtual display the skinned quiz in its three
# states (opening, question, caught) and the gallery at rest, under the pointer (a picture button
# among the controls), with the focus in its controls and in each shipped skin; and both started at
# 96, 120, 144 and 192 DPI: build/screenshots/quizmoor-*.png and gallery-*.png.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Room for the gallery at 192 DPI, twice its size at 96.
export QUIZMOOR_SCREEN=2560x1600
. "$top/scripts/wine-env.sh"
quizmoor_begin own
build="$QUIZMOOR_BUILD"
shots="$build/screenshots"
mkdir -p "$shots"
dpis=(96 120 144 192)
gallery_shots=(rest hover-list hover-trackbar hover-header hover-combo hover-image focus-edit focus-list
               skin-ember skin-glacier skin-meadow "${dpis[@]/#/dpi-}")
rm -f "$shots"/quizmoor-*.png "$shots"/gallery-*.png

# The screenshot program drives the quiz and the gallery with real pointer input and photographs
# them, on a wine desktop window, so that the system frame around the skinned client area is drawn
# as well. It writes into the folder it is given; it starts the programs at each DPI itself.
"$WINELOADER" explorer "/desktop=Quizmoor,$QUIZMOOR_SCREEN" "$build/bin/quizmoor_screenshots.exe" \
  "$("$WINELOADER" winepath -w "$shots" 2>/dev/null)"
for picture in quizmoor-{opening,question,caught} "${dpis[@]/#/quizmoor-dpi-}" \
               "${gallery_shots[@]/#/gallery-}"; do
  [ -f "$shots/$picture.png" ] || { echo "no picture $picture" >&2; exit 1; }
  echo "$shots/$picture.png"
done
