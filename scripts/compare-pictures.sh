#!/usr/bin/env bash
# Compares, pixel for pixel, every picture of the current 64-bit build with a reference set: the
# README's screenshots (quizmoor_screenshots.exe) and what the skin composes (quizmoor_pictures.exe:
# the quiz's and the gallery's frame, each gallery control). A change that promises no pixel changes
# shows here as 0 differing pixels in every picture.
#
#   scripts/compare-pictures.sh <folder>         the reference is the pictures in <folder>
#   scripts/compare-pictures.sh --against <rev>  the reference is made by building <rev>
#   scripts/compare-pictures.sh --make <folder> [<rev>]
#                                                writes the pictures of this build (or of <rev>) to
#                                                <folder> and compares nothing
#
# Prints one line a picture (its verdict and how many pixels differ) and writes a difference image
# for each mismatch to build/pictures/differences/; the pictures of this build are left in
# build/pictures/current/. Exits 1 when a picture differs or is missing on either side.
# A revision is checked out into a temporary git worktree, with this tree's tests/pictures/ laid
# into it (the same composition program photographs both builds), and built there, 64-bit, into a
# build folder of its own; both go at the end.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$top/scripts/wine-env.sh"

usage() {
  sed -n '/^#   scripts/,/^#  *<folder> and compares nothing/p' "$0" | sed 's/^#//' >&2
  exit 2
}

reference= against= make=
case "${1:-}" in
  --against) [ $# -eq 2 ] || usage; against="$2" ;;
  --make)
    [ $# -ge 2 ] && [ $# -le 3 ] || usage
    make="$(mkdir -p "$2" && cd "$2" && pwd)"
    against="${3:-}"
    ;;
  -*|'') usage ;;
  *) [ $# -eq 1 ] || usage; reference="$(cd "$1" && pwd)" ;;
esac

targets=(quizmoor gallery quizmoor_screenshots quizmoor_pictures)
pictures="$QUIZMOOR_BUILD/pictures"
scratch= revision_programs=

finish() {
  quizmoor_end
  if [ -n "$scratch" ]; then
    git -C "$top" worktree remove --force "$scratch/src" 2>/dev/null || true
    rm -rf "$scratch"
  fi
}

# Configures and builds the programs that take the pictures: source folder, build folder.
build() {
  local log="$2/compare-pictures-build.log"
  mkdir -p "$2"
  if ! { cmake -S "$1" -B "$2" -DCMAKE_TOOLCHAIN_FILE="$1/cmake/mingw-x86_64.cmake" \
           -DCMAKE_BUILD_TYPE=Release && cmake --build "$2" -j"$(nproc)" --target "${targets[@]}"; } \
         >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "the build of $1 failed (all of it: $log)" >&2
    exit 1
  fi
}

# Builds revision $1 in a temporary worktree; sets revision_programs to the folder of its programs.
build_revision() {
  local commit
  commit="$(git -C "$top" rev-parse --verify --quiet "$1^{commit}")" || {
    echo "no revision $1" >&2
    exit 1
  }
  scratch="$(mktemp -d "${TMPDIR:-/tmp}/quizmoor-pictures.XXXXXX")"
  git -C "$top" worktree add --detach --quiet "$scratch/src" "$commit"
  rm -rf "$scratch/src/tests/pictures"
  cp -r "$top/tests/pictures" "$scratch/src/tests/pictures"
  echo "building $1 ($commit) in $scratch" >&2
  build "$scratch/src" "$scratch/build"
  revision_programs="$scratch/build/bin"
}

# The programs see one fixed day in one time zone: the gallery's month calendar and date picker
# show the date. Timers and waits keep the real monotonic clock.
on_fixed_day() {
  TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -m -f "@2024-03-15 10:00:00" "$@"
}

# Takes every picture with the programs in folder $1 into folder $2, in place of the pictures and
# logs there before (nothing else in the folder is touched). The screenshots are taken
# without a wine desktop window: there wine loses pointer moves that the quiz's dodging button
# needs, and the system frame that the desktop draws is no part of the skin.
take_pictures() {
  mkdir -p "$2"
  rm -f "$2"/*.png "$2"/*.log
  local folder program
  folder="$("$WINELOADER" winepath -w "$2" 2>/dev/null)"
  for program in quizmoor_screenshots quizmoor_pictures; do
    if ! on_fixed_day "$WINELOADER" "$1/$program.exe" "$folder" >"$2/$program.log" 2>&1 </dev/null; then
      echo "$program.exe failed: $2/$program.log" >&2
    fi
  done
}

# Compares the pictures of folder $1 (the reference) with those of folder $2, writing difference
# images to folder $3. Whether all are there on both sides with 0 differing pixels.
compare_pictures() {
  rm -rf "$3"
  mkdir -p "$3"
  local name count sizes same=0 different=0 missing=0
  for name in $(find "$1" "$2" -maxdepth 1 -name '*.png' -printf '%f\n' | sort -u); do
    if [ ! -f "$1/$name" ] || [ ! -f "$2/$name" ]; then
      printf '%-9s %8s  %s (%s)\n' MISSING - "$name" \
        "$([ -f "$1/$name" ] && echo "not made by this build" || echo "not in the reference")"
      missing=$((missing + 1))
      continue
    fi
    sizes=("$(identify -format '%wx%h' "$1/$name")" "$(identify -format '%wx%h' "$2/$name")")
    if [ "${sizes[0]}" != "${sizes[1]}" ]; then
      printf '%-9s %8s  %s (%s in the reference, %s here)\n' DIFFERENT all "$name" "${sizes[@]}"
      different=$((different + 1))
    elif count="$(compare -metric AE "$1/$name" "$2/$name" "$3/$name" 2>&1 >/dev/null)" &&
         [ "$count" = 0 ]; then
      printf '%-9s %8s  %s\n' same 0 "$name"
      rm -f "$3/$name"
      same=$((same + 1))
    else
      # Large counts come as 1.2e+06; anything else is what compare said went wrong.
      count="${count%%$'\n'*}"
      [[ "$count" =~ ^[0-9.e+]+$ ]] && count="$(printf '%.0f' "$count")"
      printf '%-9s %8s  %s -> %s\n' DIFFERENT "$count" "$name" "$3/$name"
      different=$((different + 1))
    fi
  done
  echo "$((same + different + missing)) pictures: $same same, $different different, $missing missing"
  [ $((same + different + missing)) -gt 0 ] && [ "$different" -eq 0 ] && [ "$missing" -eq 0 ]
}

bash "$top/scripts/install-deps.sh"
quizmoor_prefix
trap finish EXIT
if [ -n "$against" ]; then build_revision "$against"; fi
if [ -z "$make" ] || [ -z "$against" ]; then
  echo "building $top into $QUIZMOOR_BUILD" >&2
  build "$top" "$QUIZMOOR_BUILD"
fi
quizmoor_display force
quizmoor_start_wine

if [ -n "$make" ]; then
  take_pictures "${revision_programs:-$QUIZMOOR_BUILD/bin}" "$make"
  echo "$(find "$make" -maxdepth 1 -name '*.png' | wc -l) pictures written to $make in ${SECONDS}s"
  exit 0
fi
if [ -n "$against" ]; then
  reference="$pictures/reference"
  take_pictures "$revision_programs" "$reference"
fi
take_pictures "$QUIZMOOR_BUILD/bin" "$pictures/current"
status=0
compare_pictures "$reference" "$pictures/current" "$pictures/differences" || status=1
echo "compared in ${SECONDS}s"
exit $status
