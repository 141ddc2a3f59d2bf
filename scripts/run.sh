#!/usr/bin/env bash
# Installs what is missing, builds, and shows the quiz window: on $DISPLAY when there is one,
# otherwise on a virtual display, writing a screenshot whose path it prints. The PE32 program runs
# where this machine runs 32-bit code, the 64-bit one elsewhere.
# QUIZMOOR_PROGRAM picks another program of the build (e.g. gallery).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/wine-env.sh"
quizmoor_begin shared
program="${QUIZMOOR_PROGRAM:-quizmoor}"
exe="$(quizmoor_program_folder)/$program.exe"
echo "showing $exe"

if [ -z "${QUIZMOOR_XVFB_PID:-}" ]; then
  exec "$WINELOADER" "$exe"
fi

# A wine desktop window on the virtual display: with no window manager there, wine then draws the
# windows' own system frames.
"$WINELOADER" explorer "/desktop=Quizmoor,1280x800" "$exe" &
shot="$QUIZMOOR_BUILD/screenshots/$program.png"
mkdir -p "$(dirname "$shot")"
# Wait until the desktop is on the display, give the program time to start and paint, then
# photograph the screen.
for _ in $(seq 1 150); do
  [ "$(xwininfo -root -children 2>/dev/null | grep -c '"Quizmoor')" -gt 0 ] && break
  sleep 0.2
done
sleep 3
import -window root "$shot"
echo "no display: the window was shown on a virtual display; screenshot written to $shot"
