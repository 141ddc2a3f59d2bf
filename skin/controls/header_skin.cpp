// The skin of header controls: installing stand-alone headers and the headers of list views into a
// record's headerList, HeaderSkinProc with the hover protocol (family 9, repainting whenever the
// item under the mouse changes), HeaderItemAt, the item painter and the text measure.
#include "skin/controls/header_skin.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "gdiplus/graphics.h"
#include "runtime/callback_guard.h"
#include "runtime/dpi.h"
#include "runtime/scoped_gdi.h"
#include "skin/controls/button_skin.h"
#include "skin/controls/control_common.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/paint/compose_background.h"
#include "skin/paint/outlines.h"
#include "skin/paint/scoped_dc.h"
#include "skin/paint/tinted_shapes.h"
#include "skin/paint/window_geometry.h"

namespace skin {

namespace {

using gdip::REAL;

// The pixels at each end of an item where the system sizes columns belong to no item.
constexpr int kSizingMargin = 5;

// Item text read for painting, terminating zero included.
constexpr int kItemTextBytes = 260;

HeaderEntry& EntryAt(int recordIndex, int position) {
  return WindowRegistry[recordIndex].headerList[position];
}

int ItemCount(HWND header) {
  return static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
}

// The rectangle of 1-based item `item`, if the header has it.
std::optional<RECT> ItemRect(HWND header, int item) {
  RECT rect{};
  if (!SendMessageA(header, HDM_GETITEMRECT, item - 1, reinterpret_cast<LPARAM>(&rect))) {
    return std::nullopt;
  }
  return rect;
}

// ---- installing ----

void RegisterHeader(int recordIndex, HWND header, const ControlFont* listViewFont) {
  if (IsSkinnedControl(header)) return;
  const int position =
      RegisterControl(recordIndex, &SkinWindowRecord::headerList, header, HeaderSkinProc);
  HeaderEntry& entry = EntryAt(recordIndex, position);
  entry.buttons = (GetWindowLongPtrA(header, GWL_STYLE) & HDS_BUTTONS) != 0 ? 1 : 0;
  entry.imageList = reinterpret_cast<HIMAGELIST>(SendMessageA(header, HDM_GETIMAGELIST, 0, 0));
  if (listViewFont) KeepFont(entry, *listViewFont);
}

// ---- painting ----

// The font item texts are drawn in: the list view's font kept in the entry (read again when the
// last read missed a part), or for a stand-alone header its own font (the default GUI font when it
// has none).
void MakeItemFont(gdip::Font& font, HWND header, HeaderEntry& entry) {
  if (!entry.fontRead) KeepFont(entry, ReadControlFont(GetParent(header)));
  if (!entry.fontFamily.empty()) {
    font.CreateFontByName(entry.fontFamily, static_cast<REAL>(entry.fontSize),
                          static_cast<gdip::FontStyle>(entry.fontStyle));
    return;
  }
  const auto own = reinterpret_cast<HFONT>(SendMessageA(header, WM_GETFONT, 0, 0));
  if (!own) {
    font.CreateDefaultFont();
    return;
  }
  const ScopedWindowDc dc(header);
  font.CreateFontFromHandle(dc.Get(), own);
}

// The width GDI+ measures for `text` in `font`, on a fresh screen-compatible memory DC.
int MeasureWidth(const runtime::Text& text, const gdip::Font& font) {
  const OwnedMemoryDc dc(nullptr);
  gdip::Graphics graphics;
  graphics.GdipCreateFromHDC(dc.Get());
  gdip::StringFormat format;
  format.GdipCreateStringFormat();
  gdip::RectF box{};
  graphics.GdipMeasureString(text, font, gdip::RectF{}, format, box);
  return static_cast<int>(box.Width);
}

// Where an item's content (icon, then text) starts in an item `width` wide: at the left edge, or
// right-aligned or centred; at the bitmap margin when the content does not fit.
int ContentLeft(int format, int width, int iconWidth, int margin, int textWidth) {
  const int justify = format & HDF_JUSTIFYMASK;
  if (justify != HDF_RIGHT && justify != HDF_CENTER) return 0;
  if (iconWidth + margin + textWidth >= width) return margin;
  if (justify == HDF_RIGHT) return width - iconWidth - textWidth;
  return (width - iconWidth - margin - textWidth) / 2;
}

// Fills the item's (0, top, w, h) with a vertical gradient from `from` at its top to `to` at its
// bottom.
void FillGradient(gdip::Graphics& graphics, const RECT& item, Tint from, Tint to) {
  const REAL top = static_cast<REAL>(item.top);
  const REAL height = static_cast<REAL>(item.bottom - item.top);
  gdip::LinearGradientBrush brush;
  brush.GdipCreateLineBrush({0, top}, {0, top + height}, Argb(from), Argb(to));
  graphics.GdipFillRectangle(brush, 0, top, static_cast<REAL>(item.right - item.left), height);
}

// What one item is painted with.
struct ItemPaint {
  HWND header;
  const HeaderEntry& entry;
  const gdip::Font& font;
  int margin;
};

// The plate, the shading of the header's style and the item's state, and the separator at the
// right edge.
void DrawItemFace(gdip::Graphics& graphics, const ItemPaint& paint, const RECT& item, int index) {
  const int width = item.right - item.left;
  const int height = item.bottom - item.top;
  const REAL top = static_cast<REAL>(item.top);
  gdip::SolidBrush plate;
  plate.GdipCreateSolidFill(ToArgb(0xFFFFFF, ControlVeilAlpha, ControlVeilGiven != 0));
  graphics.GdipFillRectangleI(plate, 0, item.top, width, height);

  const HeaderEntry& entry = paint.entry;
  if (entry.buttons) {
    FillGradient(graphics, item, {0xFFFFFF, 80}, {AccentColour, 120});
    if (entry.hot && index == entry.hotItem) {
      FillGradient(graphics, item, {AccentColour, 60}, {0x000000, 30});
    }
    if (index == entry.pressedItem) FillGradient(graphics, item, {0x000000, 30}, {0xFFFFFF, 120});
  } else {
    FillGradient(graphics, item, {AccentColour, 60}, {AccentColour, 10});
  }

  // One pixel wide at 96 DPI, whole pixels at any other, the last columns of the item.
  const int lineWidth = runtime::Scaled(1, ControlDpi(paint.header));
  const gdip::PointF from{static_cast<REAL>(width) - 0.5f - static_cast<REAL>(lineWidth) / 2, top};
  const gdip::PointF to{from.X, top + static_cast<REAL>(height)};
  gdip::LinearGradientBrush line;
  line.GdipCreateLineBrush(from, to, Argb({0x000000, 60}), Argb({0xFFFFFF, 50}));
  gdip::Pen separator;
  separator.GdipCreatePen2(line, static_cast<REAL>(lineWidth));
  graphics.GdipDrawLine(separator, from.X, from.Y, to.X, to.Y);
}

// The icon (when the item has one) and the text, placed by the item's alignment.
void DrawItemContent(gdip::Graphics& graphics, const ItemPaint& paint, const RECT& item,
                     const HDITEMA& data) {
  const int width = item.right - item.left;
  const int height = item.bottom - item.top;
  gdip::Bitmap icon;
  int iconWidth = 0, iconHeight = 0;
  if (data.fmt & HDF_IMAGE) {
    const runtime::OwnedIcon handle(
        ImageList_GetIcon(paint.entry.imageList, data.iImage, ILD_TRANSPARENT));
    if (handle.Get() && icon.GdipCreateBitmapFromHICON(handle.Get())) {
      iconWidth = static_cast<int>(icon.GdipGetImageWidth());
      iconHeight = static_cast<int>(icon.GdipGetImageHeight());
    }
  }
  const runtime::Text text = data.pszText ? data.pszText : "";
  const int textWidth = MeasureWidth(text, paint.font);
  const int x = ContentLeft(data.fmt, width, iconWidth, paint.margin, textWidth);
  if (iconWidth > 0) {
    graphics.DrawImageStretched(icon, x, (height - iconHeight) / 2, iconWidth, iconHeight);
  }

  gdip::StringFormat format;
  format.GdipCreateStringFormat();
  format.GdipSetStringFormatTrimming(gdip::StringTrimming::EllipsisCharacter);
  gdip::SolidBrush ink;
  ink.GdipCreateSolidFill(ToArgb(0x000000, 255, false));
  graphics.GdipDrawString(text, paint.font, ink,
                          {static_cast<REAL>(x + iconWidth), 0,
                           static_cast<REAL>(width - iconWidth - 2 * paint.margin),
                           static_cast<REAL>(height)},
                          format);
}

// The client width of the list view the header sits in; 0 when its parent is no list view.
int ListViewClientWidth(HWND header) {
  const HWND parent = GetParent(header);
  if (!parent || WindowClassName(parent) != WC_LISTVIEWA) return 0;
  RECT client{};
  GetClientRect(parent, &client);
  return client.right;
}

// Item `index` of `count` composed in its own buffer and copied to `dc`. The last item of a list
// view's header reaches the list view's right edge.
void PaintItem(const ItemPaint& paint, HDC dc, int index, int count) {
  const std::optional<RECT> rect = ItemRect(paint.header, index);
  if (!rect) return;
  RECT item = *rect;
  char text[kItemTextBytes] = {};
  HDITEMA data{};
  data.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_LPARAM | HDI_BITMAP | HDI_IMAGE;
  data.pszText = text;
  data.cchTextMax = kItemTextBytes;
  if (!SendMessageA(paint.header, HDM_GETITEMA, index - 1, reinterpret_cast<LPARAM>(&data))) return;
  if (index == count) item.right = std::max<LONG>(item.right, ListViewClientWidth(paint.header));

  const ComposedBackground buffer(paint.header, item);
  if (!buffer.Get()) return;
  {
    gdip::Graphics graphics;
    graphics.GdipCreateFromHDC(buffer.Get());
    DrawItemFace(graphics, paint, item, index);
    DrawItemContent(graphics, paint, item, data);
  }
  BitBlt(dc, item.left, item.top, item.right - item.left, item.bottom - item.top, buffer.Get(), 0,
         0, SRCCOPY);
}

// ---- the messages ----

// A move: the hover shading follows the item under the mouse; the column margins and the space
// past the last item clear it. While the button is down the shading stays where it is.
void TrackHover(HWND header, int recordIndex, int position, LPARAM mouse) {
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  HoverMove(header, record, position, ControlFamily::Header);
  HeaderEntry& entry = EntryAt(recordIndex, position);
  entry.hot = 1;
  entry.hotItem = HeaderItemAt(recordIndex, position, mouse);
  record.hotFamily = ControlFamily::Header;
  if (entry.hotItem != entry.paintedHotItem && entry.hotItem >= 1 && !entry.mouseDown) {
    PaintHeader(recordIndex, position);
    entry.paintedHotItem = entry.hotItem;
  } else if (entry.hotItem == 0) {
    entry.paintedHotItem = 0;
    entry.hot = 0;
    PaintHeader(recordIndex, position);
  }
  record.hotEntry = record.entryUnderMouse;
}

void EndHover(int recordIndex, int position) {
  EndHot(WindowRegistry[recordIndex], position, ControlFamily::Header);
  HeaderEntry& entry = EntryAt(recordIndex, position);
  entry.paintedHotItem = entry.hotItem = entry.hot = 0;
  PaintHeader(recordIndex, position);
}

}  // namespace

void SkinHeaders(int recordIndex, HWND window) {
  if (!SkinControls) return;
  ForEachChildOfClass(window, WC_HEADERA,
                      [recordIndex](HWND header) { RegisterHeader(recordIndex, header, nullptr); });
  ForEachChildOfClass(window, WC_LISTVIEWA, [recordIndex](HWND listView) {
    const HWND header = FindWindowExA(listView, nullptr, WC_HEADERA, nullptr);
    if (!header) return;
    const ControlFont font = ReadControlFont(listView);
    RegisterHeader(recordIndex, header, &font);
  });
}

namespace {

LRESULT HeaderSkinMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int recordIndex = SkinningRecordIndex(window);
  if (recordIndex == 0) return PassOn(window, message, wParam, lParam);
  const int position = PropertyInt(window, property::Hw_lbID);

  switch (message) {
    case WM_MOVE:
      PaintHeader(recordIndex, position);
      break;
    case WM_PAINT:
      return PaintWholeControl(window, wParam, lParam,
                               [&] { PaintHeader(recordIndex, position); });
    case WM_ERASEBKGND:
      SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
      return 1;  // the painter covers every item
    case WM_MOUSEMOVE:
      TrackHover(window, recordIndex, position, lParam);
      break;
    case WM_MOUSELEAVE:
      EndHover(recordIndex, position);
      break;
    case WM_LBUTTONDOWN: {
      HeaderEntry& entry = EntryAt(recordIndex, position);
      entry.mouseDown = 1;
      if (entry.hotItem >= 1) entry.pressedItem = entry.hotItem;
      break;
    }
    case WM_LBUTTONUP: {
      HeaderEntry& entry = EntryAt(recordIndex, position);
      entry.mouseDown = 0;
      entry.pressedItem = 0;
      break;
    }
    default:
      // WM_NCDESTROY among them: the header's image list is its owner's, who destroys or reuses it.
      break;
  }
  return PassOn(window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK HeaderSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return runtime::GuardedMessage(PreviousProc(window), window, message, wParam, lParam, [&] {
    return HeaderSkinMessage(window, message, wParam, lParam);
  });
}

int HeaderItemAt(int recordIndex, int entry, LPARAM mouse) {
  const HWND header = EntryAt(recordIndex, entry).window;
  const int x = static_cast<short>(LOWORD(mouse));
  const int count = ItemCount(header);
  for (int item = 1; item <= count; ++item) {
    const std::optional<RECT> rect = ItemRect(header, item);
    if (rect && x >= rect->left + kSizingMargin && x <= rect->right - kSizingMargin) return item;
  }
  return 0;
}

void PaintHeader(int recordIndex, int entry) {
  if (recordIndex < 1 || recordIndex > WindowRegistry.Count()) return;
  const auto& headers = WindowRegistry[recordIndex].headerList;
  if (entry < 1 || entry > headers.Count() || !headers[entry].window) return;
  HeaderEntry& header = EntryAt(recordIndex, entry);
  // The image list as the header has it now: its owner may have replaced or destroyed the one seen
  // at installation.
  header.imageList =
      reinterpret_cast<HIMAGELIST>(SendMessageA(header.window, HDM_GETIMAGELIST, 0, 0));
  gdip::Font font;
  MakeItemFont(font, header.window, header);
  const ItemPaint paint{header.window, header, font,
                        static_cast<int>(SendMessageA(header.window, HDM_GETBITMAPMARGIN, 0, 0))};
  const int count = ItemCount(header.window);
  const ScopedWindowDc dc(header.window);
  for (int item = 1; item <= count; ++item) PaintItem(paint, dc.Get(), item, count);
}

int MeasureTextWidth(const runtime::Text& text, const runtime::Text& family, int size, int style) {
  gdip::Font font;
  font.CreateFontByName(family, static_cast<REAL>(size), static_cast<gdip::FontStyle>(style));
  return MeasureWidth(text, font);
}

}  // namespace skin
