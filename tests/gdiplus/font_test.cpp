// Fonts, font families, font collections and string formats, checked on real GDI+ objects.
#include "gdiplus/font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "gdiplus/brush.h"
#include "gdiplus/font_collection.h"
#include "gdiplus/font_family.h"
#include "gdiplus/graphics.h"
#include "gdiplus/image.h"
#include "gdiplus/string_format.h"
#include "runtime/gdi_ballast.h"
#include "runtime/scoped_gdi.h"
#include "tests/gdiplus/gdiplus_fixture.h"
#include "tests/support/gdi_objects.h"

using namespace gdip;

namespace {

// Registers the environment that starts GDI+ before the first test and stops it after the last.
// The pointer is kept only so the registration runs during static initialisation.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// GBK text: the family 宋体 and the characters 是 and 不.
const char kSongTi[] = "\xCB\xCE\xCC\xE5";
const char kShi[] = "\xCA\xC7";
const char kBu[] = "\xB2\xBB";
constexpr Unit kPixel = Unit::Pixel;
constexpr FontStyle kRegular = FontStyle::Regular;

// The family's UTF-16 name as the ANSI code page spells it.
std::string AnsiName(const runtime::ByteSet& wide) {
  // The buffer holds LF_FACESIZE * 2 bytes, so a face name of up to LF_FACESIZE wide units still
  // fits when every unit becomes a double-byte character. It starts zeroed, so a failed conversion
  // yields an empty string.
  char name[LF_FACESIZE * 2] = {};
  // A source length of -1 converts through the wide terminator, so the narrow copy ends in a NUL
  // and the std::string stops there.
  WideCharToMultiByte(CP_ACP, 0, WideData(wide), -1, name, sizeof name, nullptr, nullptr);
  return name;
}

// Bytes in use in the process heap, where GdipAlloc takes its blocks.
size_t BusyHeapBytes() {
  const HANDLE heap = GetProcessHeap();
  size_t busy = 0;
  PROCESS_HEAP_ENTRY entry{};
  // HeapLock keeps other threads from changing the heap during the walk. HeapWalk returns false
  // once the last entry is passed. Only busy entries add their cbData, so free blocks and region
  // records do not count.
  HeapLock(heap);
  while (HeapWalk(heap, &entry)) {
    if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) busy += entry.cbData;
  }
  HeapUnlock(heap);
  return busy;
}

TEST(Font, CreateFontByNameFindsInstalledFamiliesOnly) {
  struct Case {
    const char* name;
    bool made;
  };
  // Creation must succeed exactly when the face is installed. The last name is one the test
  // expects no system to have.
  for (const Case c : {Case{kSongTi, true}, Case{"Tahoma", true}, Case{"Quizmoor No Such Face", false}}) {
    SCOPED_TRACE(c.name);
    Font font;
    EXPECT_EQ(font.CreateFontByName(c.name, 12, kRegular, kPixel), c.made);
    // A failed creation must leave the wrapper without a native font and must record a failing
    // GDI+ status.
    if (!c.made) {
      EXPECT_EQ(font.GetNative(), nullptr);
      EXPECT_NE(LastGdipStatus, kOk);
      continue;
    }
    // A made font reports back the 12 and the pixel unit it was asked for.
    EXPECT_FLOAT_EQ(font.GdipGetFontSize(), 12);
    EXPECT_EQ(font.GdipGetFontUnit(), kPixel);
    EXPECT_EQ(LastGdipStatus, kOk);
  }
}

TEST(FontFamily, FamilyNamesReadBackThroughTheAnsiCodePage) {
  Font font;
  ASSERT_TRUE(font.CreateFontByName(kSongTi, 12, kRegular, kPixel));
  FontFamily family;
  ASSERT_TRUE(font.GdipGetFamily(family));

  const runtime::ByteSet wide = family.GetFamilyNameWide();
  // The wide name comes back as a fixed 64 bytes (LF_FACESIZE UTF-16 units), whatever the name's
  // length.
  ASSERT_EQ(wide.Size(), 64u);
  const std::string name = family.GetFamilyName();
  EXPECT_EQ(LastGdipStatus, kOk);
  ASSERT_FALSE(name.empty());
  // The narrow name must equal an independent ANSI conversion of the same wide name.
  EXPECT_EQ(name, AnsiName(wide));
  // Wine may answer with the face that stands in for the one asked for; a family that keeps the
  // name reads back the GBK bytes unchanged.
  if (WideLength(wide) == 2 && WideData(wide)[0] == 0x5B8B) {
    EXPECT_EQ(name, kSongTi);
  }

  // The name read back finds the same family again.
  FontFamily again;
  // Looking the narrow name up again in a default-constructed collection must give a family whose
  // wide name matches byte for byte. This shows the round trip through the code page loses
  // nothing.
  ASSERT_TRUE(again.GdipCreateFontFamilyFromName(name, FontCollection{}));
  EXPECT_EQ(again.GetFamilyNameWide(), wide);
  // The first delete frees the family and empties the wrapper. The second finds nothing to free
  // and returns false.
  EXPECT_TRUE(family.GdipDeleteFontFamily());
  EXPECT_FALSE(family.GdipDeleteFontFamily());
}

TEST(FontFamily, GetFamilyNameOfAnEmptyFamilyIsEmpty) {
  const FontFamily family;
  // A default-constructed family has no native object, so the name is empty and the status records
  // the refusal.
  EXPECT_EQ(family.GetFamilyName(), "");
  EXPECT_EQ(LastGdipStatus, kInvalidParameter);
}

TEST(FontFamily, GenericFamiliesHaveNamesAndMetrics) {
  using Maker = bool (FontFamily::*)();
  struct Case {
    const char* what;
    Maker make;
    bool required;  // the prefix need not hold a serif or a monospaced face
  };
  // Each getter is called through a member pointer. Only sans serif must exist. When serif or
  // monospace is refused, the wrapper must stay empty.
  for (const Case c : {Case{"sans serif", &FontFamily::GdipGetGenericFontFamilySansSerif, true},
                       Case{"serif", &FontFamily::GdipGetGenericFontFamilySerif, false},
                       Case{"monospace", &FontFamily::GdipGetGenericFontFamilyMonospace, false}}) {
    SCOPED_TRACE(c.what);
    FontFamily family;
    if (!(family.*c.make)()) {
      EXPECT_FALSE(c.required) << "status " << LastGdipStatus;
      EXPECT_EQ(family.GetNative(), nullptr);
      continue;
    }
    EXPECT_FALSE(family.GetFamilyName().empty());
    EXPECT_TRUE(family.GdipIsStyleAvailable(kRegular));
    const uint16_t em = family.GdipGetEmHeight(kRegular);
    EXPECT_GT(em, 0);
    EXPECT_GT(family.GdipGetCellAscent(kRegular), 0);
    EXPECT_GT(family.GdipGetCellDescent(kRegular), 0);
    // The test holds the line spacing to be at least the em height of the same style.
    EXPECT_GE(family.GdipGetLineSpacing(kRegular), em);

    // A clone is a family of its own: it outlives the original.
    FontFamily copy;
    // The clone is read after the original is deleted, so it must hold a native family of its own.
    ASSERT_TRUE(family.GdipCloneFontFamily(copy));
    const runtime::ByteSet name = family.GetFamilyNameWide();
    EXPECT_TRUE(family.GdipDeleteFontFamily());
    EXPECT_EQ(copy.GetFamilyNameWide(), name);
  }
}

TEST(FontCollection, GetFamiliesRefusesACountBelowOne) {
  FontCollection collection;
  // Arrays are indexed from 1, so families[1] is the single element. It holds a real family so any
  // overwrite would show.
  runtime::CountedArray<FontFamily> families(1);
  ASSERT_TRUE(families[1].GdipGetGenericFontFamilySansSerif());
  void* const kept = families[1].GetNative();
  for (const int32_t sought : {0, -3}) {
    // Resetting the status first proves that GetFamilies itself records the refusal.
    LastGdipStatus = kOk;
    EXPECT_EQ(collection.GetFamilies(sought, families), 0);
    EXPECT_EQ(LastGdipStatus, kInvalidParameter);
    // For a count of 0 or -3, the caller's array must keep its size and its element's native
    // pointer.
    ASSERT_EQ(families.Count(), 1);
    EXPECT_EQ(families[1].GetNative(), kept);
  }
}

TEST(FontCollection, GetFamiliesGivesEachElementAFamilyOfItsOwn) {
  Gdiplus::GpFontCollection* installed = nullptr;
  // The flat API is called directly for the installed collection, and SetNative hands the handle
  // to the wrapper.
  ASSERT_EQ(GDIP_FLAT(GdipNewInstalledFontCollection)(&installed), Gdiplus::Ok);
  FontCollection collection;
  collection.SetNative(installed);
  const int32_t count = collection.GdipGetFontCollectionFamilyCount();
  ASSERT_GT(count, 0);

  runtime::CountedArray<FontFamily> first;
  // Asking for two more than exist returns the real count but sizes the array to the request. The
  // last two elements are left without a family.
  EXPECT_EQ(collection.GetFamilies(count + 2, first), count);
  ASSERT_EQ(first.Count(), count + 2);
  EXPECT_EQ(first[count + 1].GetNative(), nullptr);
  EXPECT_EQ(first[count + 2].GetNative(), nullptr);

  runtime::CountedArray<FontFamily> second;
  ASSERT_EQ(collection.GetFamilies(count, second), count);
  const runtime::ByteSet name = second[1].GetFamilyNameWide();
  // Deleting one array's families leaves the collection's and the other array's intact.
  first.Clear();
  EXPECT_EQ(second[1].GetFamilyNameWide(), name);
  EXPECT_FALSE(second[count].GetFamilyName().empty());
  runtime::CountedArray<FontFamily> third;
  ASSERT_EQ(collection.GetFamilies(1, third), 1);
  // A fresh fetch of one family still gives the first name, so the collection's own families
  // survived the clearing.
  EXPECT_EQ(third[1].GetFamilyNameWide(), name);
}

// A DIB with a 20-pixel Tahoma selected and a 30-pixel Tahoma at hand.
class FontsOfADc : public ::testing::Test {
 protected:
  static HFONT Tahoma(int pixels) {
    // A negative height asks GDI for a character height of that many pixels, not a cell height.
    // That is why the GDI+ size read back is close to 20 or 30.
    return CreateFontA(-pixels, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
  }
  static LOGFONTA LogFont(HFONT font) {
    LOGFONTA logFont{};
    // If GetObjectA fails, the record stays zeroed.
    GetObjectA(font, sizeof logFont, &logFont);
    return logFont;
  }

  DibSurface surface{8, 8};
  runtime::OwnedFont selected{Tahoma(20)};
  runtime::OwnedFont other{Tahoma(30)};
  // Declared last, the selection is built after the surface and both fonts and destroyed before
  // them. The DC therefore holds the 20-pixel font for the whole test.
  runtime::ScopedSelect selection{surface.Dc(), selected.Get()};
};

TEST_F(FontsOfADc, CreateFontFromHandleFallsBackToTheFontOfTheDc) {
  struct Case {
    const char* what;
    HFONT font;
    REAL size;
  };
  // An integer cast to a handle that the test treats as naming no GDI font.
  const HFONT notAFont = reinterpret_cast<HFONT>(static_cast<INT_PTR>(0x7FFF0123));
  // A null handle and a dead handle both fall back to the DC's 20-pixel font. A live handle gives
  // its own 30 pixels.
  for (const Case c : {Case{"no handle", nullptr, 20}, Case{"a handle", other.Get(), 30},
                       Case{"a dead handle", notAFont, 20}}) {
    SCOPED_TRACE(c.what);
    Font font;
    ASSERT_TRUE(font.CreateFontFromHandle(surface.Dc(), c.font));
    // One pixel of slack allows for rounding between GDI and GDI+ sizes.
    EXPECT_NEAR(font.GdipGetFontSize(), c.size, 1);
  }
}

TEST_F(FontsOfADc, LogicalFontsWithoutARecordTakeTheFontOfTheDc) {
  const LOGFONTA logFontA = LogFont(other.Get());
  LOGFONTW logFontW{};
  // The wide record is read from the same 30-pixel font, so both record cases describe the same
  // face and height.
  GetObjectW(other.Get(), sizeof logFontW, &logFontW);
  struct Case {
    const char* what;
    bool wide;
    bool record;
    REAL size;
  };
  // A null record in either width falls back to the DC's 20-pixel font. A given record gives 30.
  for (const Case c : {Case{"A, none", false, false, 20}, Case{"A, record", false, true, 30},
                       Case{"W, none", true, false, 20}, Case{"W, record", true, true, 30}}) {
    SCOPED_TRACE(c.what);
    Font font;
    ASSERT_TRUE(c.wide ? font.GdipCreateFontFromLogfontW(surface.Dc(), c.record ? &logFontW : nullptr)
                       : font.GdipCreateFontFromLogfontA(surface.Dc(), c.record ? &logFontA : nullptr));
    EXPECT_NEAR(font.GdipGetFontSize(), c.size, 1);
  }
}

// With no GDI object left to make, each creation from a GDI font (which wine's GDI+, asked then,
// crashes in) and text drawn into an image (the same) fails for want of memory without a crash;
// with one left, each works.
TEST_F(FontsOfADc, WithNoGdiObjectLeftFontsFromGdiAndTextInAnImageFailForWantOfMemory) {
  const LOGFONTA logFontA = LogFont(other.Get());
  LOGFONTW logFontW{};
  GetObjectW(other.Get(), sizeof logFontW, &logFontW);
  Font drawn;
  // Everything the drawing call needs is made before any ballast exists, so only the call under
  // test meets the limit.
  ASSERT_TRUE(drawn.CreateFontFromHandle(surface.Dc(), other.Get()));
  Bitmap canvas;
  ASSERT_TRUE(canvas.CreateBitmap(40, 20));
  Graphics onCanvas;
  ASSERT_TRUE(onCanvas.GdipGetImageGraphicsContext(canvas));
  SolidBrush ink;
  ASSERT_TRUE(ink.GdipCreateSolidFill(0xFF000000));
  StringFormat format;
  ASSERT_TRUE(format.GdipCreateStringFormat());
  const struct {
    const char* what;
    std::function<bool()> call;
  } calls[] = {
      {"the font of a DC", [&] { return Font().GdipCreateFontFromDC(surface.Dc()); }},
      {"a handle", [&] { return Font().CreateFontFromHandle(surface.Dc(), other.Get()); }},
      {"a logical font (A)",
       [&] { return Font().GdipCreateFontFromLogfontA(surface.Dc(), &logFontA); }},
      {"a logical font (W)",
       [&] { return Font().GdipCreateFontFromLogfontW(surface.Dc(), &logFontW); }},
      {"the default font", [&] { return Font().CreateDefaultFont(); }},
      {"text in an image",
       [&] {
         return onCanvas.GdipDrawString(kShi, drawn, ink, RectF{0, 0, 40, 20}, format);
       }},
  };
  // With headroom 0, each call must fail with an out-of-memory status. With headroom 1, each must
  // succeed.
  for (const int headroom : {0, 1}) {
    for (const auto& [what, call] : calls) {
      SCOPED_TRACE(std::string(what) + ", headroom " + std::to_string(headroom));
      // The ballast is scoped to one call, so every case starts from a ballast of its own.
      const runtime::GdiBallast ballast(headroom);
      // The Font temporaries inside the lambdas are destroyed right after each call, so no case
      // keeps a font made by an earlier one.
      EXPECT_EQ(call(), headroom > 0);
      if (headroom == 0) {
        EXPECT_EQ(LastGdipStatus, kOutOfMemory);
      }
    }
  }
}

TEST_F(FontsOfADc, LogicalFontAndHeightReadBackThroughAGraphics) {
  Font font;
  ASSERT_TRUE(font.CreateFontFromHandle(surface.Dc(), other.Get()));
  Graphics graphics;
  ASSERT_TRUE(graphics.GdipCreateFromHDC(surface.Dc()));
  LOGFONTA logFont{};
  // The record is taken relative to the graphics. Its height is compared by magnitude because only
  // the size, not the sign convention, is under test.
  ASSERT_TRUE(font.GdipGetLogFontA(graphics, logFont));
  EXPECT_NEAR(std::abs(logFont.lfHeight), 30, 1);
  LOGFONTW logFontW{};
  ASSERT_TRUE(font.GdipGetLogFontW(graphics, logFontW));
  // The A and W records of the same font must agree on height.
  EXPECT_EQ(logFontW.lfHeight, logFont.lfHeight);
  // The font height covers a whole line, so it must be at least the 30-pixel size.
  EXPECT_GE(font.GdipGetFontHeight(graphics), 30);
  EXPECT_GE(font.GdipGetFontHeightGivenDPI(96), 30);

  Font copy;
  // The clone is read after the original is deleted, so it must own its native font.
  ASSERT_TRUE(font.GdipCloneFont(copy));
  EXPECT_TRUE(font.GdipDeleteFont());
  EXPECT_NEAR(copy.GdipGetFontSize(), 30, 1);
}

TEST(Font, CreateDefaultFontIsTheStockGuiFont) {
  LOGFONTA stock{};
  // GetObjectA returns 0 on failure, which would leave nothing to compare against.
  ASSERT_NE(GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof stock, &stock), 0);
  Font font;
  ASSERT_TRUE(font.CreateDefaultFont());
  EXPECT_NEAR(font.GdipGetFontSize(), std::abs(stock.lfHeight), 1);
}

TEST(Font, CompositeCreationsReleaseTheirBuffersAndContexts) {
  DibSurface surface(8, 8);
  const HFONT notAFont = reinterpret_cast<HFONT>(static_cast<INT_PTR>(0x7FFF0123));
  // Each call of makeAll makes four fonts, one per composite route (including the fallback for a
  // dead handle), and destroys them when it returns.
  const auto makeAll = [&] {
    Font stock, named, fromDc, fallback;
    ASSERT_TRUE(stock.CreateDefaultFont());
    ASSERT_TRUE(named.CreateFontByName("Tahoma", 12, kRegular, kPixel));
    ASSERT_TRUE(fromDc.CreateFontFromHandle(surface.Dc(), static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
    ASSERT_TRUE(fallback.CreateFontFromHandle(surface.Dc(), notAFont));
  };
  // The first round runs before the baselines are taken, so one-time loading is not counted as a
  // leak.
  makeAll();  // first use: libraries and caches
  const int gdiBefore = test_support::LiveGdiObjects();
  const size_t heapBefore = BusyHeapBytes();
  constexpr int kRounds = 400;
  for (int i = 0; i < kRounds; ++i) makeAll();
  // After 400 rounds, the live GDI object count must be exactly what it was.
  EXPECT_EQ(test_support::LiveGdiObjects(), gdiBefore);
  // A lost 60-byte logical-font buffer per creation would add about 40 kB.
  EXPECT_LT(BusyHeapBytes(), heapBefore + kRounds * sizeof(LOGFONTA) / 4);
}

class TextOnDib : public ::testing::Test {
 protected:
  void SetUp() override {
    // The DC is cleared to white paper first, so any pixel that is not kPaper afterwards is ink.
    ASSERT_TRUE(graphics.GdipCreateFromHDC(surface.Dc()));
    ASSERT_TRUE(graphics.GdipGraphicsClear(kPaper));
    ASSERT_TRUE(font.CreateFontByName(kSongTi, 12, kRegular, kPixel));
    ASSERT_TRUE(format.GdipCreateStringFormat());
    ASSERT_TRUE(ink.GdipCreateSolidFill(0xFF000000));
  }

  static constexpr ARGB kPaper = 0xFFFFFFFF;
  DibSurface surface{120, 40};
  Graphics graphics;
  Font font;
  StringFormat format;
  SolidBrush ink;
};

TEST_F(TextOnDib, SongTiTextInksItsLayoutRectangleOnly) {
  const RectF layout{10, 10, 60, 20};
  // Three double-byte characters, six bytes in all.
  const std::string text = std::string(kShi) + kBu + kShi;
  ASSERT_TRUE(graphics.GdipDrawString(text, font, ink, layout, format));
  // Flushing first makes queued drawing reach the DIB before its pixels are read.
  graphics.GdipFlush();
  int inked = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) {
      // The layout covers x 10 to 69 and y 10 to 29. The right and bottom edges are exclusive.
      const bool inside = x >= 10 && x < 70 && y >= 10 && y < 30;
      if (surface.Pixel(x, y) == kPaper) continue;
      EXPECT_TRUE(inside) << "ink at " << x << "," << y;
      inked += inside ? 1 : 0;
    }
  }
  // More than 20 inked pixels inside show the text was drawn, not only kept out of the margins.
  EXPECT_GT(inked, 20);
}

TEST_F(TextOnDib, LongerTextMeasuresWider) {
  // The layout is wide enough that neither string wraps.
  const RectF layout{0, 0, 1000, 100};
  RectF shortBox, longBox;
  ASSERT_TRUE(graphics.GdipMeasureString(kShi, font, layout, format, shortBox));
  ASSERT_TRUE(graphics.GdipMeasureString(std::string(kShi) + kBu + kShi + kBu, font, layout,
                                         format, longBox));
  EXPECT_GT(shortBox.Width, 6);
  // Four characters against one: the long box must exceed the short one by at least three widths
  // of 6 pixels.
  EXPECT_GT(longBox.Width, shortBox.Width + 3 * 6);
  // Both strings fit on one line, so their heights agree.
  EXPECT_NEAR(longBox.Height, shortBox.Height, 1);
}

TEST(StringFormat, SettingsReadBack) {
  StringFormat format;
  ASSERT_TRUE(format.GdipCreateStringFormat());
  // Each setting: set to its value, then read back through its getter.
  struct Case {
    const char* what;
    std::function<bool(StringFormat&)> set;
    std::function<bool(StringFormat&)> readsBack;
  };
  // Builds a Case from a setter, getter and value. The lambdas copy the member pointers and the
  // value, so the cases outlive this call.
  const auto setting = [](const char* what, auto set, auto get, auto value) {
    return Case{what, [=](StringFormat& f) { return (f.*set)(value); },
                [=](StringFormat& f) { return (f.*get)() == value; }};
  };
  const Case cases[] = {
      setting("align far", &StringFormat::GdipSetStringFormatAlign,
              &StringFormat::GdipGetStringFormatAlign, StringAlignment::Far),
      setting("align centre", &StringFormat::GdipSetStringFormatAlign,
              &StringFormat::GdipGetStringFormatAlign, StringAlignment::Centre),
      setting("line align centre", &StringFormat::GdipSetStringFormatLineAlign,
              &StringFormat::GdipGetStringFormatLineAlign, StringAlignment::Centre),
      setting("ellipsis at the character", &StringFormat::GdipSetStringFormatTrimming,
              &StringFormat::GdipGetStringFormatTrimming, StringTrimming::EllipsisCharacter),
      setting("hotkey prefix shown", &StringFormat::GdipSetStringFormatHotkeyPrefix,
              &StringFormat::GdipGetStringFormatHotkeyPrefix, HotkeyPrefix::Show),
      setting("no wrap", &StringFormat::GdipSetStringFormatFlags,
              &StringFormat::GdipGetStringFormatFlags, StringFormatFlags::NoWrap),
  };
  // All settings go to the same format in order, so later cases override earlier ones; the
  // alignment ends as centre.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(c.set(format));
    EXPECT_TRUE(c.readsBack(format));
  }

  StringFormat copy;
  ASSERT_TRUE(format.GdipCloneStringFormat(copy));
  EXPECT_TRUE(format.GdipDeleteStringFormat());
  // The clone keeps the settings made before cloning, even after the original is deleted.
  EXPECT_EQ(copy.GdipGetStringFormatTrimming(), StringTrimming::EllipsisCharacter);
  EXPECT_EQ(copy.GdipGetStringFormatFlags(), StringFormatFlags::NoWrap);

  // Getters on an empty wrapper return 0 and leave GDI+'s status.
  EXPECT_EQ(format.GdipGetStringFormatAlign(), StringAlignment::Near);
  EXPECT_EQ(LastGdipStatus, kInvalidParameter);
}

TEST(StringFormat, GenericFormatsAreMade) {
  StringFormat generic, typographic;
  EXPECT_TRUE(generic.GdipStringFormatGetGenericDefault());
  EXPECT_TRUE(typographic.GdipStringFormatGetGenericTypographic());
  // The generic default and generic typographic formats must differ in their flags.
  EXPECT_NE(generic.GdipGetStringFormatFlags(), typographic.GdipGetStringFormatFlags());
}

TEST(StringFormat, TabStopsReadBackIntoTheCallersArray) {
  StringFormat format;
  ASSERT_TRUE(format.GdipCreateStringFormat());
  REAL first = -1;
  runtime::CountedArray<REAL> stops{7};
  // A fresh format has no tab stops. The call returns 0 and empties the seven-element array.
  EXPECT_EQ(format.GetTabStops(first, stops), 0);
  EXPECT_TRUE(stops.Empty());

  // A first offset of 5 and three stops.
  ASSERT_TRUE(format.GdipSetStringFormatTabStops(5, runtime::CountedArray<REAL>{10, 20, 40}));
  ASSERT_EQ(format.GetTabStops(first, stops), 3);
  EXPECT_FLOAT_EQ(first, 5);
  EXPECT_EQ(stops, (runtime::CountedArray<REAL>{10, 20, 40}));

  // Without a format nothing is read and the outputs stay.
  StringFormat empty;
  EXPECT_EQ(empty.GetTabStops(first, stops), 0);
  EXPECT_EQ(stops.Count(), 3);
}

TEST(StringFormat, DigitSubstitutionReadsBackWholeValues) {
  StringFormat format;
  ASSERT_TRUE(format.GdipCreateStringFormat());
  constexpr LANGID kChinese = 0x0804;
  ASSERT_TRUE(
      format.GdipSetStringFormatDigitSubstitution(StringDigitSubstitute::National, kChinese));
  // Stale high halves must not survive.
  auto method = static_cast<StringDigitSubstitute>(-1);
  int32_t language = -1;
  ASSERT_TRUE(format.GetDigitSubstitution(method, language));
  EXPECT_EQ(method, StringDigitSubstitute::National);
  EXPECT_EQ(language, kChinese);
}

TEST_F(TextOnDib, MeasurableRangesDecideWhatIsMeasured) {
  // Ranges given as first character and length: the first character, then the next two.
  ASSERT_TRUE(format.SetMeasurableCharacterRanges(
      runtime::CountedArray<CharacterRange>{{0, 1}, {1, 2}}));
  ASSERT_EQ(format.GdipGetStringFormatMeasurableCharacterRangeCount(), 2);
  runtime::CountedArray<Region> regions;
  ASSERT_TRUE(graphics.GdipMeasureCharacterRanges(std::string(kShi) + kBu + kShi, font,
                                                  RectF{0, 0, 120, 40}, format, 2, regions));
  // One region is expected per measurable range.
  ASSERT_EQ(regions.Count(), 2);
}

}  // namespace
