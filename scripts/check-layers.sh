#!/usr/bin/env bash
# The skin engine's layers depend one way: core and trim at the bottom, then paint, then controls
# and frame side by side, then the engine facade, then the public API. A file may include headers
# of its own layer and of the layers below it, never of a layer above or beside it. Prints every include that breaks
# this and exits non-zero when there is one.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The rank of each layer: a lower rank is a lower layer.
declare -A rank=([core]=1 [trim]=1 [paint]=2 [controls]=3 [frame]=3 [engine]=4 [api]=5)

broken=0
checked=0
for layer in "${!rank[@]}"; do
  while IFS= read -r file; do
    checked=$((checked + 1))
    while IFS=: read -r line included; do
      target="${included#skin/}"
      target="${target%%/*}"
      if [ -z "${rank[$target]+set}" ]; then
        echo "$file:$line: includes $included, which is in no layer"
        broken=1
      elif [ "$target" != "$layer" ] && [ "${rank[$target]}" -ge "${rank[$layer]}" ]; then
        echo "$file:$line: $layer includes $included ($target is not below $layer)"
        broken=1
      fi
    done < <(grep -no '^#include "skin/[^"]*"' "$top/$file" | sed 's/:#include "/:/; s/"$//')
  done < <(cd "$top" && find "skin/$layer" -name '*.h' -o -name '*.cpp' | sort)
done

if [ "$broken" -ne 0 ]; then
  echo "layers: the includes above go up or sideways"
  exit 1
fi
echo "layers: $checked files of skin/ include only their own layer and the layers below"
