#!/usr/bin/env bash
# Configures and builds every program and test twice: the PE32 (32-bit) build, which Quizmoor ships,
# into build/i686/, and the 64-bit build into build/. Both test suites are built on every machine, so
# that the one this machine cannot run still compiles. QUIZMOOR_BUILD_TARGETS, when set, names the
# only targets built (and what they depend on).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUIZMOOR_BUILD:-$top/build}"
type="${QUIZMOOR_BUILD_TYPE:-Release}"
targets=()
[ -n "${QUIZMOOR_BUILD_TARGETS:-}" ] && targets=(--target $QUIZMOOR_BUILD_TARGETS)
cmake -S "$top" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE="$type" >/dev/null
cmake --build "$build" -j"$(nproc)" "${targets[@]}"

cmake -S "$top" -B "$build/i686" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" \
      -DCMAKE_BUILD_TYPE="$type" >/dev/null
cmake --build "$build/i686" -j"$(nproc)" "${targets[@]}"
