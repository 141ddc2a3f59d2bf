// String formats: the StringFormat wrapper (alignment, trimming, tab stops, measurable ranges).
#pragma once

#include "gdiplus/modes.h"
#include "gdiplus/native_wrapper.h"
#include "gdiplus/rows.h"
#include "runtime/counted_array.h"

namespace gdip {

// A run of characters to measure: first character (0-based) and length.
struct CharacterRange {
  int32_t First = 0, Length = 0;
};
static_assert(sizeof(CharacterRange) == 8);

// Rows in the order of the operations after the deletion; see rows.h for the kinds.
#define GDIP_STRING_FORMAT_TABLE(ROW)                                                              \
  ROW(CREATE, GdipCreateStringFormat,                                                              \
    (StringFormatFlags flags GDIP_OPT(StringFormatFlags::None), LANGID language GDIP_OPT(0)),      \
    (, flags, language))                                                                           \
  ROW(CREATE, GdipStringFormatGetGenericDefault, (), ())                                           \
  ROW(CREATE, GdipStringFormatGetGenericTypographic, (), ())                                       \
  ROW(INTO, GdipCloneStringFormat, (SameKind<StringFormat> target), ())                            \
  ROW(ACTION, GdipSetStringFormatFlags, (StringFormatFlags flags), (, flags))                      \
  ROW(GET_KIND(StringFormatFlags), GdipGetStringFormatFlags, (), ())                               \
  ROW(ACTION, GdipSetStringFormatAlign, (StringAlignment alignment), (, alignment))                \
  ROW(GET_KIND(StringAlignment), GdipGetStringFormatAlign, (), ())                                 \
  ROW(ACTION, GdipSetStringFormatLineAlign, (StringAlignment alignment), (, alignment))            \
  ROW(GET_KIND(StringAlignment), GdipGetStringFormatLineAlign, (), ())                             \
  ROW(ACTION, GdipSetStringFormatTrimming, (StringTrimming trimming), (, trimming))                \
  ROW(GET_KIND(StringTrimming), GdipGetStringFormatTrimming, (), ())                               \
  ROW(ACTION, GdipSetStringFormatHotkeyPrefix, (HotkeyPrefix prefix), (, prefix))                  \
  ROW(GET_KIND(HotkeyPrefix), GdipGetStringFormatHotkeyPrefix, (), ())                             \
  ROW(ACTION, GdipSetStringFormatTabStops,                                                         \
    (REAL firstTabOffset, const runtime::CountedArray<REAL>& tabStops),                            \
    (, firstTabOffset, tabStops.Count(), tabStops.Data()))                                         \
  /* GDI+ takes the language before the method */                                                  \
  ROW(ACTION, GdipSetStringFormatDigitSubstitution,                                                \
    (StringDigitSubstitute method, LANGID language GDIP_OPT(0)),                                   \
    (, language, method))                                                                          \
  ROW(GET_INT, GdipGetStringFormatMeasurableCharacterRangeCount, (), ())

class StringFormat : public NativeWrapper {
 public:
  using Native = Gdiplus::GpStringFormat;
  // An empty one passed to GDI+ means the default format.
  static constexpr bool kEmptyIsDefault = true;

  StringFormat() = default;
  ~StringFormat() override { StringFormat::Destroy(); }

  void Destroy() override { GdipDeleteStringFormat(); }
  bool GdipDeleteStringFormat() { return Delete(format_, GDIP_FLAT(GdipDeleteStringFormat)); }

#define GDIP_OPT(value) = value
#define GDIP_ROW(kind, name, params, args) GDIP_INLINE_ROW(format_, kind, name, params, args)
  GDIP_STRING_FORMAT_TABLE(GDIP_ROW)
#undef GDIP_ROW
#undef GDIP_OPT

  // Reads the tab stops into `tabStops` (resized to their number) and the first tab offset; returns
  // their number. When the number cannot be read, returns 0 and leaves both outputs alone.
  int32_t GetTabStops(REAL& firstTabOffset, runtime::CountedArray<REAL>& tabStops);
  // Reads the digit substitution method and its language; both stay as they were on failure.
  bool GetDigitSubstitution(StringDigitSubstitute& method, int32_t& language);
  // The character ranges that GdipMeasureCharacterRanges (Graphics) measures.
  bool SetMeasurableCharacterRanges(const runtime::CountedArray<CharacterRange>& ranges);

 protected:
  void StoreNative(void* pointer) override { format_ = static_cast<Native*>(pointer); }

 private:
  Native* format_ = nullptr;
};

}  // namespace gdip
