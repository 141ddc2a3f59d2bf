// Fonts: the Font wrapper, made from family names, device contexts, GDI fonts and logical fonts.
#pragma once

#include <string_view>

#include "gdiplus/font_family.h"
#include "gdiplus/modes.h"
#include "gdiplus/native_wrapper.h"
#include "gdiplus/rows.h"
#include "runtime/byte_set.h"

namespace gdip {

class Graphics;

// Rows in the order of the operations after the deletion; see rows.h for the kinds.
#define GDIP_FONT_TABLE(ROW)                                                                       \
  ROW(CREATE, GdipCreateFont,                                                                      \
    (const FontFamily& family, REAL emSize, FontStyle style GDIP_OPT(FontStyle::Regular),          \
     Unit unit GDIP_OPT(Unit::World)),                                                             \
    (, family, emSize, style, unit))                                                               \
  ROW(INTO, GdipCloneFont, (SameKind<Font> target), ())                                            \
  /* the target receives a new family, which it owns */                                            \
  ROW(INTO, GdipGetFamily, (SameKind<FontFamily> target), ())                                      \
  ROW(GET_KIND(FontStyle), GdipGetFontStyle, (), ())                                               \
  ROW(GET_REAL, GdipGetFontSize, (), ())                                                           \
  ROW(GET_KIND(Unit), GdipGetFontUnit, (), ())                                                     \
  ROW(GET_REAL, GdipGetFontHeightGivenDPI, (REAL dpi), (, dpi))

class Font : public NativeWrapper {
 public:
  using Native = Gdiplus::GpFont;

  Font() = default;
  ~Font() override { Font::Destroy(); }

  void Destroy() override { GdipDeleteFont(); }
  bool GdipDeleteFont() { return Delete(font_, GDIP_FLAT(GdipDeleteFont)); }

#define GDIP_OPT(value) = value
#define GDIP_ROW(kind, name, params, args) GDIP_INLINE_ROW(font_, kind, name, params, args)
  GDIP_FONT_TABLE(GDIP_ROW)
#undef GDIP_ROW
#undef GDIP_OPT

  // The creations from a GDI font (the font of a DC, a handle, a logical font) fail as for want of
  // handles, without asking GDI+, when GDI cannot make that font now (see font.cpp).
  // The font selected into `dc`.
  bool GdipCreateFontFromDC(HDC dc);
  // The stock DEFAULT_GUI_FONT for the screen. False, with no GDI+ call, when the stock font cannot
  // be read.
  bool CreateDefaultFont();
  // The installed family of that name at em size `emSize`, in world units unless told otherwise.
  bool CreateFontByName(std::string_view name, REAL emSize, FontStyle style = FontStyle::Regular,
                        Unit unit = Unit::World);
  bool CreateFontByName(const runtime::ByteSet& name, REAL emSize,
                        FontStyle style = FontStyle::Regular, Unit unit = Unit::World);
  // The GDI font `font` as `dc` renders it; without a font (or one that cannot be read), the font
  // selected into `dc`.
  bool CreateFontFromHandle(HDC dc, HFONT font = nullptr);
  // A logical font as `dc` renders it; without a record, the font selected into `dc`.
  bool GdipCreateFontFromLogfontA(HDC dc, const LOGFONTA* logFont);
  bool GdipCreateFontFromLogfontW(HDC dc, const LOGFONTW* logFont);
  // GDI+ fills `logFont` with this font as `graphics` renders it.
  bool GdipGetLogFontA(const Graphics& graphics, LOGFONTA& logFont);
  bool GdipGetLogFontW(const Graphics& graphics, LOGFONTW& logFont);
  REAL GdipGetFontHeight(const Graphics& graphics);

 protected:
  void StoreNative(void* pointer) override { font_ = static_cast<Native*>(pointer); }

 private:
  Native* font_ = nullptr;
};

}  // namespace gdip
