// The public options structs as the engine's.
#include <algorithm>

#include "skin/api/conversions.h"

namespace quizmoor::detail {

namespace {

// Converts a present value with `convert` and keeps an absent one absent. `convert` must take its
// argument as const Value&, and the adapters below give their conversions that signature.
template <typename Value, typename Converted>
std::optional<Converted> Given(const std::optional<Value>& value,
                               Converted (*convert)(const Value&)) {
  if (!value) return std::nullopt;
  return convert(*value);
}

runtime::Text AnsiOf(const Text& text) { return ToAnsi(text); }
// ToEngine is overloaded and takes PictureMode by value, so no function of Given's pointer type
// exists for it; this one is such a function.
skin::PictureMode ModeOf(const PictureMode& mode) { return ToEngine(mode); }

}  // namespace

// The cast keeps the enumerator's number. The asserts below hold the two enums' numbers equal for
// the five modes they name, so a mismatch there fails the build.
skin::PictureMode ToEngine(PictureMode mode) { return static_cast<skin::PictureMode>(mode); }

static_assert(static_cast<int>(PictureMode::FadedRight) ==
              static_cast<int>(skin::PictureMode::FadedRight));
static_assert(static_cast<int>(PictureMode::FadedLeft) ==
              static_cast<int>(skin::PictureMode::FadedLeft));
static_assert(static_cast<int>(PictureMode::Centred) ==
              static_cast<int>(skin::PictureMode::Centred));
static_assert(static_cast<int>(PictureMode::Stretched) ==
              static_cast<int>(skin::PictureMode::Stretched));
static_assert(static_cast<int>(PictureMode::TopLeft) ==
              static_cast<int>(skin::PictureMode::TopLeft));

skin::SkinWindowOptions ToEngine(const WindowOptions& options) {
  // Designated initializers name only the fields copied; every other engine field keeps its
  // default.
  skin::SkinWindowOptions engine{.titleBarHeight = options.titleBarHeight,
                                 .titleButtonsShown = options.titleButtons,
                                 .sizable = options.sizable,
                                 .helpButton = options.helpButton,
                                 .menuButton = options.menuButton,
                                 .captionText = options.captionText,
                                 .titleGloss = options.titleGloss,
                                 .statusBarHeight = options.statusBarHeight,
                                 .keepClientLayout = options.keepClientLayout};
  // With no widths, the engine's default panes stay. Otherwise each width becomes one pane, in
  // order: {120, 80} gives two panes, 120 and 80 wide, with their other fields at their defaults.
  if (!options.statusPaneWidths.empty()) {
    runtime::CountedArray<skin::StatusPane> panes;
    for (const int width : options.statusPaneWidths) {
      panes.Append(skin::StatusPane{.width = width});
    }
    engine.statusPanes = std::move(panes);
  }
  return engine;
}

skin::SkinBackground ToEngine(const Background& background) {
  // An empty picture becomes no bytes, and an absent mode stays absent.
  return {.bytes = GivenPicture(background.picture),
          .backgroundColour = background.colour,
          .accentColour = background.accentColour,
          .mode = Given(background.mode, &ModeOf)};
}

skin::ControlOptions ToEngine(const ControlOptions& options) {
  return {.skinControls = options.skinControls,
          .veilAlpha = options.veilAlpha,
          .trackbarOption = options.trackbarStyle};
}

skin::CaptionStyle ToEngine(const CaptionStyle& style) {
  // A given font name is narrowed to the ANSI code page for the engine; size, colours and boldness
  // pass as they are.
  return {.fontName = Given(style.fontName, &AnsiOf),
          .fontSize = style.fontSize,
          .textColour = style.textColour,
          .shadowColour = style.shadowColour,
          .bold = style.bold};
}

skin::StatusBarStyle ToEngine(const StatusBarStyle& style) {
  // The font name is narrowed the same way as for captions.
  return {.invertText = style.invertText,
          .halo = style.halo,
          .textColour = style.textColour,
          .haloColour = style.haloColour,
          .fontName = Given(style.fontName, &AnsiOf),
          .fontSize = style.fontSize};
}

skin::PanelOptions ToEngine(const PanelOptions& options) {
  return {.paintsBackground = options.paintsBackground,
          .veilColour = options.veilColour,
          .veilAlpha = options.veilAlpha,
          .border = options.border};
}

}  // namespace quizmoor::detail
