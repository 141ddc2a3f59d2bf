// Pictures made as PNG bytes for tests: one colour, or drawn from a pattern of positions.
#pragma once

#include <functional>
#include <optional>

#include "runtime/byte_set.h"
#include "tests/support/pixels.h"

namespace test_support {

// The colour (0x00RRGGBB) of the pixel at (x, y).
using Pattern = std::function<Rgb(int x, int y)>;

// PNG bytes of an opaque width x height picture drawn from `pattern`, recording `dpi` when given.
runtime::ByteSet PatternPng(int width, int height, const Pattern& pattern,
                            std::optional<float> dpi = std::nullopt);

// A PNG of one colour; alpha 0 makes a fully transparent one.
runtime::ByteSet SolidPng(int width, int height, Rgb colour, int alpha = 255);

}  // namespace test_support
