// What the gallery window's source files share: each part's entry points and constants.
#pragma once

#include <windows.h>

#include <filesystem>
#include <vector>

#include "gallery/gallery_window.h"
#include "gdiplus/native_wrapper.h"
#include "runtime/byte_set.h"

namespace gallery {

// The control with `id` in the gallery `window`.
inline HWND Control(HWND window, ControlId id) { return FindControl(window, id); }

// ---- the controls and where they sit (layout.cpp) ----

// The class of the bare container that the skin paints as a panel.
inline constexpr char kPanelClass[] = "QuizmoorGalleryPanel";

// Creates every control of the layout table in `window`, which is being created, in `font`, at
// `dpi`; returns them in the order of the table.
std::vector<HWND> CreateControls(HWND window, HFONT font, UINT dpi);

// Puts the `controls` CreateControls made at their places at `dpi`, in `font`.
void PlaceControls(const std::vector<HWND>& controls, HFONT font, UINT dpi);

// ---- what the controls hold (contents.cpp) ----

// The month calendar's background colour, by which the skin keys it out.
inline constexpr COLORREF kCalendarKeyColour = RGB(0xFF, 0xFF, 0xFF);

// Fills the controls of `window` with their items, ranges, positions and checks, sized at `dpi`.
void FillControls(HWND window, UINT dpi);

// Sizes what the controls of `window` hold at `dpi`: the widths of the columns and header items,
// the colour list's items, and the month calendar in its place (which it must be at first).
void SizeContents(HWND window, UINT dpi);

// ---- the owner-drawn colour list (owner_draw.cpp) ----

inline constexpr int kColourItemHeight = 20;  // at 96 DPI

// Adds the named colours, each with its colour as the item's data, and selects one.
void FillColourList(HWND list);

// One colour: a swatch and its name, in the selection colours when selected, at `dpi`.
void DrawColourItem(const DRAWITEMSTRUCT& item, UINT dpi);

// ---- pictures drawn in code (drawn_pictures.cpp), as the bytes of PNG files ----

inline constexpr int kImageSide = 44;  // the image buttons' pictures, drawn at their own size

// A five-pointed star filling a side x side square: the icon of the "collect" button.
runtime::ByteSet StarPicture(int side);
// A gear: a ring with eight teeth round a hole, for the "settings" button.
runtime::ByteSet GearPicture(int side);
// A "play" disc in `disc`: the image buttons' picture in one of its states.
runtime::ByteSet PlayPicture(gdip::ARGB disc);
// The gallery's own title-bar button: a half-shaded disc, for the panel's veil.
runtime::ByteSet VeilButtonPicture();
// The skin switcher's title-bar button: three discs in the shipped skins' colours.
runtime::ByteSet SkinButtonPicture();
// Replacements for the built-in minimize and close glyphs: a rounded bar, and an X in a ring.
runtime::ByteSet MinimizePicture();
runtime::ByteSet ClosePicture();

// ---- the gallery's dressing beyond the quiz's (dressing.cpp) ----

// The engine's default veil, but given: only a given veil makes the frame answer the controls'
// colour messages with the veiled picture, and the list controls paint over it.
inline constexpr int kVeilAlpha = 160;

// Sent to the gallery by its own title-bar buttons.
inline constexpr UINT kNextPanelVeil = WM_APP + 1;
inline constexpr UINT kNextSkin = WM_APP + 2;

// Dresses the gallery `window`, dressed as the quiz already, in what only the gallery has.
void DressGallery(HWND window);

// ---- the shipped skins (skins.cpp) ----

// Reads the skin file and applies it to the gallery `window`, restyling it; a file that cannot be
// read is shown in a message box and changes nothing. Whether it was applied.
bool ApplySkinFile(HWND window, const std::filesystem::path& file);

}  // namespace gallery
