// Between the public API's values and the engine's: texts in the ANSI code page, picture bytes,
// and the options structs.
#pragma once

#include <string>

#include "quizmoor/skin.h"
#include "runtime/byte_set.h"
#include "runtime/text.h"
#include "skin/core/options.h"

namespace quizmoor::detail {

// The text in the system's ANSI code page (characters it lacks become '?').
runtime::Text ToAnsi(const Text& text);

// The picture's bytes as the engine holds them; empty for none.
runtime::ByteSet ToByteSet(const Picture& picture);
// Not given for an empty picture.
std::optional<runtime::ByteSet> GivenPicture(const Picture& picture);

skin::PictureMode ToEngine(PictureMode mode);
skin::SkinWindowOptions ToEngine(const WindowOptions& options);
skin::SkinBackground ToEngine(const Background& background);
skin::ControlOptions ToEngine(const ControlOptions& options);
skin::CaptionStyle ToEngine(const CaptionStyle& style);
skin::StatusBarStyle ToEngine(const StatusBarStyle& style);
skin::PanelOptions ToEngine(const PanelOptions& options);

}  // namespace quizmoor::detail
