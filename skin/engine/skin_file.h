// Skin files: a JSON file that sets the whole look the appearance operations set (background,
// control options, caption, status bar, title-button glyphs), read and checked in full before
// anything is applied. The format, every key with its type and default, is in the README ("Skins").
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "runtime/byte_set.h"
#include "skin/core/options.h"
#include "skin/engine/skin_engine.h"

namespace skin {

// The glyphs a skin gives the built-in title buttons (image-file bytes); one not given stays as it
// is.
struct TitleButtonPictures {
  std::optional<runtime::ByteSet> minimize;
  std::optional<runtime::ByteSet> maximize;
  std::optional<runtime::ByteSet> restore;
  std::optional<runtime::ByteSet> close;
};

// A skin file read and checked: every value in the engine's terms (colours as COLORREF, texts in
// the ANSI code page), every picture read into bytes. `background` always holds a picture or a
// colour, never a file name.
struct SkinDescription {
  SkinBackground background;
  ControlOptions controls;
  CaptionStyle caption;
  StatusBarStyle statusBar;
  TitleButtonPictures titleButtons;
};

// Why a skin file was refused: one UTF-8 line naming the file, then the line and column (a syntax
// error) or the key (`caption.textColour`), then what was wrong.
struct SkinFileError {
  std::string message;
};

// Reads the skin file at `path`; picture paths in it are relative to the file's folder. Either the
// whole description, or the first fault found. Touches no engine state.
std::variant<SkinDescription, SkinFileError> ReadSkinFile(const std::filesystem::path& path);

// Applies `skin`: the control options and the program-wide background; the caption style,
// status-bar style and title-button glyphs to `window` (a skinned top-level window), or with a null
// `window` to every skinned window of the WindowRegistry. Every visible skinned window is then
// composed afresh and repainted. A non-null `window` that is not skinned gets only the program-wide
// parts.
void ApplySkin(SkinEngine& engine, const SkinDescription& skin, HWND window);

// The window-scoped parts of `skin` alone (caption style, status-bar style, title-button glyphs),
// for a window skinned after the skin was applied; a window that is not skinned is left as it is.
void ApplySkinToWindow(SkinEngine& engine, const SkinDescription& skin, HWND window);

}  // namespace skin
