// The settings an application applies before or after skinning: user title buttons, the caption
// style, a window's own picture, the program-wide background, the control-skin options, status
// panes and the status-bar style.
#include <windows.h>

#include <optional>

#include "runtime/resource_failures.h"
#include "runtime/text.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/engine/appearance_settings.h"
#include "skin/frame/frame_paint.h"
#include "skin/frame/status_bar.h"
#include "skin/frame/title_buttons.h"
#include "skin/paint/pictures.h"
#include "skin/paint/window_geometry.h"

namespace skin {

namespace {

constexpr int kUserButtonWidth = 26;
constexpr int kUserButtonHeight = 18;
// A user button widens the strip by its width and one pixel of gap.
constexpr int kUserButtonPitch = kUserButtonWidth + 1;

// Repaints a visible skinned window after the program-wide background changed: the frame composed
// afresh, the window, its visible children and its registered headers invalidated without erasing.
void RepaintForNewBackground(const FrameShared& shared, int recordIndex) {
  PaintFrame(shared, recordIndex, false);
  const SkinWindowRecord& record = WindowRegistry[recordIndex];
  InvalidateRect(record.window, nullptr, FALSE);
  InvalidateVisibleChildren(record.window);
  for (const HeaderEntry& header : record.headerList) {
    if (header.window) InvalidateRect(header.window, nullptr, FALSE);
  }
}

}  // namespace

int AddTitleButton(HWND window, const runtime::ByteSet& picture, const runtime::Text& tip,
                   TitleButtonHandler routine) {
  const int recordIndex = RecordIndexFromProperty(window);
  if (!recordIndex) return 0;
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  record.buttonStripWidth += kUserButtonPitch;
  TitleButton button;
  button.width = kUserButtonWidth;
  button.height = kUserButtonHeight;
  button.image = picture;
  button.kind = TitleButtonKind::User;
  button.tip = tip;
  button.handler = routine;
  // User buttons stand left of the built-in ones, the latest leftmost.
  record.titleButtons.Insert(1, std::move(button));
  // The new last tool; the layout gives every tool k the place and text of button k.
  record.toolTip.AddTool(RECT{}, tip, record.titleButtons.Count());
  LayoutTitleButtons(recordIndex);
  return 1;
}

int SetCaptionStyle(const FrameShared& shared, HWND window, const CaptionStyle& style) {
  const int recordIndex = RecordIndexFromProperty(window);
  if (!recordIndex) return 0;
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  if (style.fontName) record.captionFontName = *style.fontName;
  if (style.fontSize) record.captionFontSize = *style.fontSize;
  if (style.textColour) record.captionColour = *style.textColour;
  if (style.shadowColour) record.captionShadowColour = *style.shadowColour;
  if (style.bold) record.captionBold = *style.bold;
  // Before the first composition there is no frame to repaint; that composition draws the new style.
  if (record.backBufferDc) PaintCaption(shared, recordIndex, nullptr, runtime::WindowText(window));
  return 1;
}

int SetWindowPicture(HWND window, const runtime::ByteSet& picture,
                     std::optional<PictureMode> mode) {
  const int recordIndex = RecordIndexFromProperty(window);
  if (!recordIndex || picture.Empty()) return 0;
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  if (mode) record.pictureMode = *mode;
  record.backgroundColour = MeanPictureColour(picture, {}, kMeanColourSamples);
  record.picture = PictureForMode(picture, {}, record.pictureMode, record.backgroundColour);
  record.needsFullRepaint = 1;
  InvalidateRect(window, nullptr, FALSE);
  return 1;
}

int SetSkinBackground(const FrameShared& shared, const SkinBackground& background) {
  const auto& [fileName, bytes, backgroundColour, accentColour, mode] = background;
  // A file name wins over bytes; an empty name names no file.
  const bool fromFile = fileName && !fileName->empty();
  const bool fromBytes = !fromFile && bytes;
  const bool accentFromBackground = accentColour == kAccentFromBackground;
  if (!fromFile && !fromBytes && !backgroundColour) {
    if (!accentFromBackground) AccentColour = accentColour.value_or(kDefaultAccentColour);
    return 1;
  }

  if (fromFile || fromBytes) {
    const runtime::ResourceFailureWatch failures;
    const runtime::Text file = fromFile ? *fileName : runtime::Text();
    const runtime::ByteSet noBytes;
    const runtime::ByteSet& pictureBytes = fromBytes ? *bytes : noBytes;
    // Bytes are decoded once, into the cache the frame painter draws the picture from.
    const gdip::Bitmap* decoded = fromBytes ? shared.pictures.Decoded(pictureBytes) : nullptr;
    const COLORREF mean = decoded ? MeanColourOfDecoded(*decoded, kMeanColourSamples)
                                  : MeanPictureColour(pictureBytes, file, kMeanColourSamples);
    const COLORREF colour = backgroundColour.value_or(mean);
    const PictureMode pictureMode = mode.value_or(kDefaultBackgroundMode);
    runtime::ByteSet picture = PictureForMode(pictureBytes, file, pictureMode, colour);
    // A picture that decoded but was then read only in part (its size, some pixels, its faded
    // form) would give the wrong colours or none: the background stays as it was. (One that did
    // not decode is taken as it always was: GDI+ answers a picture it cannot read and a want of
    // memory alike.)
    if (decoded && failures.Failed()) return 0;
    BackgroundColour = colour;
    BackgroundPictureMode = pictureMode;
    BackgroundPicture = std::move(picture);
  } else {
    BackgroundPicture = {};
    BackgroundColour = *backgroundColour;
  }
  AccentColour =
      accentFromBackground ? BackgroundColour : accentColour.value_or(kDefaultAccentColour);

  for (int recordIndex = 1; recordIndex <= WindowRegistry.Count(); ++recordIndex) {
    if (IsWindowVisible(WindowRegistry[recordIndex].window)) {
      RepaintForNewBackground(shared, recordIndex);
    }
  }
  return 1;
}

void SetControlOptions(const ControlOptions& options) {
  SkinControls = options.skinControls;
  ControlVeilAlpha = options.veilAlpha.value_or(kDefaultVeilAlpha);
  ControlVeilGiven = options.veilAlpha.has_value();
  TrackbarOption = options.trackbarOption.value_or(kDefaultTrackbarOption);
}

int SetStatusPane(HWND window, int position, const std::optional<runtime::Text>& text,
                  const std::optional<runtime::ByteSet>& picture,
                  std::optional<COLORREF> textColour) {
  const int recordIndex = FindRecordIndex(window);
  if (!recordIndex) return 0;
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  if (position < 1 || position > record.statusPanes.Count()) return 0;
  StatusPane& pane = record.statusPanes[position];
  pane.text = text.value_or(runtime::Text());
  if (picture) pane.picture = *picture;
  if (textColour) pane.textColour = *textColour;
  // Before the first composition there is no bar to repaint; that composition paints the pane.
  if (record.backBufferDc) PaintStatusPane(recordIndex, position, nullptr);
  return 1;
}

int SetStatusBarStyle(HWND window, const StatusBarStyle& style) {
  const int recordIndex = RecordIndexFromProperty(window);
  if (!recordIndex) return 0;
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  record.statusInvertText = style.invertText.value_or(true);
  record.statusHalo = style.halo.value_or(false);
  record.statusTextColour = style.textColour.value_or(0);
  record.statusHaloColour = style.haloColour.value_or(kDefaultStatusHaloColour);
  if (style.fontName) record.statusFontName = *style.fontName;
  if (style.fontSize) record.statusFontSize = *style.fontSize;
  return 1;
}

}  // namespace skin
