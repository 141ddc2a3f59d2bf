#!/usr/bin/env bash
# Installs what is missing, builds, and photographs on a virtual display the skinned quiz in its three
# states (opening, question, caught) and the gallery at rest, under the pointer (a picture button
# among the controls), with the focus in its controls and in each shipped skin:
# build/screenshots/quizmoor-*.png and gallery-*.png.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/wine-env.sh"
quizmoor_begin own
build="$QUIZMOOR_BUILD"
shots="$build/screenshots"
mkdir -p "$shots"
gallery_shots=(rest hover-list hover-trackbar hover-header hover-combo hover-image focus-edit focus-list
               skin-ember skin-glacier skin-meadow)
rm -f "$shots"/quizmoor-*.png "$shots"/gallery-*.png

# The screenshot program drives the quiz and the gallery with real pointer input and photographs
# them, on a wine desktop window, so that the system frame around the skinned client area is drawn
# as well. It writes into the folder it is given.
"$WINELOADER" explorer "/desktop=Quizmoor,1280x800" "$build/bin/quizmoor_screenshots.exe" \
  "$("$WINELOADER" winepath -w "$shots" 2>/dev/null)"
for picture in quizmoor-{opening,question,caught} "${gallery_shots[@]/#/gallery-}"; do
  [ -f "$shots/$picture.png" ] || { echo "no picture $picture" >&2; exit 1; }
  echo "$shots/$picture.png"
done
