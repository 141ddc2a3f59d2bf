/*
 * Takes one-pixel regions until the system refuses one, then frees the newest `headroom` of them.
 * BallastAskedFor builds a ballast only from the first word carrying the switch, and only when its
 * value parses in full as a number from 0.
 */
#include "runtime/gdi_ballast.h"

#include <algorithm>
#include <charconv>

#include "runtime/arguments.h"

namespace runtime {

GdiBallast::GdiBallast(int headroom) {
  while (const HRGN region = CreateRectRgn(0, 0, 1, 1)) held_.emplace_back(region);
  // The headroom is clamped to 0 and the held count: with 40 regions held and a headroom of 100,
  // all 40 go.
  const auto freed = std::min<size_t>(static_cast<size_t>(std::max(headroom, 0)), held_.size());
  held_.erase(held_.end() - static_cast<std::ptrdiff_t>(freed), held_.end());
}

std::optional<GdiBallast> BallastAskedFor(std::string_view arguments) {
  for (const std::string_view word : ArgumentWords(arguments)) {
    if (!word.starts_with(kGdiHeadroomSwitch)) continue;
    const std::string_view value = word.substr(kGdiHeadroomSwitch.size());
    int headroom = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), headroom);
    if (error != std::errc{} || end != value.data() + value.size() || headroom < 0) return {};
    return std::optional<GdiBallast>(std::in_place, headroom);
  }
  return {};
}

}  // namespace runtime
