// The settings an application applies before or after skinning: user title buttons, the caption
// style, a window's own picture, the program-wide background, the control-skin options, status
// panes and the status-bar style.
#include <windows.h>

#include <optional>

#include "runtime/text.h"
#include "skin/engine/pictures.h"
#include "skin/engine/registry.h"
#include "skin/engine/settings.h"
#include "skin/engine/skin_engine.h"
#include "skin/paint/window_geometry.h"

namespace skin {

namespace {

constexpr int kUserButtonKind = 5;
constexpr int kUserButtonWidth = 26;
constexpr int kUserButtonHeight = 18;
// A user button widens the strip by its width and one pixel of gap.
constexpr int kUserButtonPitch = kUserButtonWidth + 1;

constexpr COLORREF kDefaultAccentColour = 0xDDCA22;
constexpr int kDefaultBackgroundMode = 4;
constexpr int kDefaultVeilAlpha = 160;
constexpr int kDefaultTrackbarOption = 1;
constexpr COLORREF kDefaultStatusHaloColour = 0xFFFFFF;

// Repaints a visible skinned window after the program-wide background changed: the frame composed
// afresh, the window, its visible children and its registered headers invalidated without erasing.
void RepaintForNewBackground(SkinEngine& engine, int idx) {
  engine.PaintFrame(idx, nullptr, false);
  const SkinWindowRecord& record = WindowRegistry[idx];
  InvalidateRect(record.window, nullptr, FALSE);
  InvalidateVisibleChildren(record.window);
  for (const HeaderEntry& header : record.headerList) {
    if (header.window) InvalidateRect(header.window, nullptr, FALSE);
  }
}

}  // namespace

int SkinEngine::AddTitleButton(HWND window, const runtime::ByteSet& picture,
                               const runtime::Text& tip, TitleButtonHandler routine) {
  const int idx = RecordIndexFromProperty(window);
  if (!idx) return 0;
  SkinWindowRecord& record = WindowRegistry[idx];
  record.buttonStripWidth += kUserButtonPitch;
  TitleButton button;
  button.width = kUserButtonWidth;
  button.height = kUserButtonHeight;
  button.image = picture;
  button.kind = kUserButtonKind;
  button.tip = tip;
  button.handler = routine;
  // User buttons stand left of the built-in ones, the latest leftmost.
  record.titleButtons.Insert(1, std::move(button));
  // The new last tool; the layout gives every tool k the place and text of button k.
  record.toolTip.AddTool(RECT{}, tip, record.titleButtons.Count());
  LayoutTitleButtons(idx);
  return 1;
}

int SkinEngine::SetCaptionStyle(HWND window, const std::optional<runtime::Text>& fontName,
                                std::optional<int> fontSize, std::optional<COLORREF> textColour,
                                std::optional<COLORREF> shadowColour, std::optional<bool> bold) {
  const int idx = RecordIndexFromProperty(window);
  if (!idx) return 0;
  SkinWindowRecord& record = WindowRegistry[idx];
  if (fontName) record.captionFontName = *fontName;
  if (fontSize) record.captionFontSize = *fontSize;
  if (textColour) record.captionColour = *textColour;
  if (shadowColour) record.captionShadowColour = *shadowColour;
  if (bold) record.captionBold = *bold;
  // Before the first composition there is no frame to repaint; that composition draws the new style.
  if (record.backBufferDc) PaintCaption(idx, nullptr, runtime::WindowText(window));
  return 1;
}

int SkinEngine::SetWindowPicture(HWND window, const runtime::ByteSet& picture,
                                 std::optional<int> mode) {
  const int idx = RecordIndexFromProperty(window);
  if (!idx || picture.Empty()) return 0;
  SkinWindowRecord& record = WindowRegistry[idx];
  if (mode) record.pictureMode = *mode;
  record.backgroundColour = MeanPictureColour(picture, {}, kMeanColourSamples);
  record.picture = PictureForMode(picture, {}, record.pictureMode, record.backgroundColour);
  record.needsFullRepaint = 1;
  InvalidateRect(window, nullptr, FALSE);
  return 1;
}

void SkinEngine::SetSkinBackground(const std::optional<runtime::Text>& fileName,
                                   const std::optional<runtime::ByteSet>& bytes,
                                   std::optional<COLORREF> backgroundColour,
                                   std::optional<COLORREF> accentColour, std::optional<int> mode) {
  const bool accentFromBackground = accentColour == kAccentFromBackground;
  if (!accentFromBackground) AccentColour = accentColour.value_or(kDefaultAccentColour);
  // A file name wins over bytes; an empty name names no file.
  const bool fromFile = fileName && !fileName->empty();
  const bool fromBytes = !fromFile && bytes;
  if (!fromFile && !fromBytes && !backgroundColour) return;

  if (fromFile || fromBytes) {
    const runtime::Text file = fromFile ? *fileName : runtime::Text();
    const runtime::ByteSet noBytes;
    const runtime::ByteSet& pictureBytes = fromBytes ? *bytes : noBytes;
    // Bytes are decoded once, into the cache the frame painter draws the picture from.
    const gdip::Bitmap* decoded = fromBytes ? pictures_.Decoded(pictureBytes) : nullptr;
    const COLORREF mean = decoded ? MeanColourOfDecoded(*decoded, kMeanColourSamples)
                                  : MeanPictureColour(pictureBytes, file, kMeanColourSamples);
    BackgroundColour = backgroundColour.value_or(mean);
    BackgroundPictureMode = mode.value_or(kDefaultBackgroundMode);
    BackgroundPicture = PictureForMode(pictureBytes, file, BackgroundPictureMode, BackgroundColour);
  } else {
    BackgroundPicture = {};
    BackgroundColour = *backgroundColour;
  }
  if (accentFromBackground) AccentColour = BackgroundColour;

  for (int idx = 1; idx <= WindowRegistry.Count(); ++idx) {
    if (IsWindowVisible(WindowRegistry[idx].window)) RepaintForNewBackground(*this, idx);
  }
}

void SkinEngine::SetControlOptions(bool skinControls, std::optional<int> veilAlpha,
                                   std::optional<int> trackbarOption) {
  SkinControls = skinControls;
  ControlVeilAlpha = veilAlpha.value_or(kDefaultVeilAlpha);
  ControlVeilGiven = veilAlpha.has_value();
  TrackbarOption = trackbarOption.value_or(kDefaultTrackbarOption);
}

int SkinEngine::SetStatusPane(HWND window, int position, const std::optional<runtime::Text>& text,
                              const std::optional<runtime::ByteSet>& picture,
                              std::optional<COLORREF> textColour) {
  const int idx = FindRecordIndex(window);
  if (!idx) return 0;
  SkinWindowRecord& record = WindowRegistry[idx];
  if (position < 1 || position > record.statusPanes.Count()) return 0;
  StatusPane& pane = record.statusPanes[position];
  pane.text = text.value_or(runtime::Text());
  if (picture) pane.picture = *picture;
  if (textColour) pane.textColour = *textColour;
  // Before the first composition there is no bar to repaint; that composition paints the pane.
  if (record.backBufferDc) PaintStatusPane(nullptr, idx, position);
  return 1;
}

int SkinEngine::SetStatusBarStyle(HWND window, std::optional<bool> invertText,
                                  std::optional<bool> halo, std::optional<COLORREF> textColour,
                                  std::optional<COLORREF> haloColour,
                                  const std::optional<runtime::Text>& fontName,
                                  std::optional<int> fontSize) {
  const int idx = RecordIndexFromProperty(window);
  if (!idx) return 0;
  SkinWindowRecord& record = WindowRegistry[idx];
  record.statusInvertText = invertText.value_or(true);
  record.statusHalo = halo.value_or(false);
  record.statusTextColour = textColour.value_or(0);
  record.statusHaloColour = haloColour.value_or(kDefaultStatusHaloColour);
  if (fontName) record.statusFontName = *fontName;
  if (fontSize) record.statusFontSize = *fontSize;
  return 1;
}

}  // namespace skin
