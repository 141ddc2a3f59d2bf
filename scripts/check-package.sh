#!/usr/bin/env bash
# Installs the skin package from each build folder given (cmake --install into <folder>/package)
# and builds every example on its own against it, as a program outside the tree would:
# find_package(QuizmoorSkin CONFIG REQUIRED) with the build's toolchain. Exits non-zero when an
# install or a build fails.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

for folder in "$@"; do
  folder="$(cd "$folder" && pwd)"
  toolchain="$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$folder/CMakeCache.txt")"
  [[ "$toolchain" = /* ]] || toolchain="$top/$toolchain"
  prefix="$folder/package"
  rm -rf "$prefix" "$folder/package-examples"
  cmake --install "$folder" --prefix "$prefix" >/dev/null
  for example in "$top"/examples/*/; do
    name="$(basename "$example")"
    out="$folder/package-examples/$name"
    cmake -S "$example" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$prefix" \
          -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$out" >/dev/null
    echo "package: examples/$name built against $prefix ($(basename "$toolchain"))"
  done
done
