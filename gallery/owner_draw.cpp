// The owner-drawn colour list: its named colours, and how the gallery draws each item.
#include "gallery/gallery_parts.h"
#include "runtime/dpi.h"
#include "runtime/scoped_gdi.h"

namespace gallery {
namespace {

struct NamedColour {
  const char* name;
  COLORREF colour;
};
// Table order is the list's order; FillColourList selects index 3, the fourth entry.
constexpr NamedColour kColours[] = {
    {"朱红", RGB(0xE3, 0x42, 0x34)}, {"橙黄", RGB(0xF5, 0xA6, 0x23)},
    {"翠绿", RGB(0x2E, 0x9E, 0x5B)}, {"天蓝", RGB(0x3B, 0x8E, 0xD8)},
    {"靛青", RGB(0x2B, 0x3A, 0x8C)}, {"紫罗兰", RGB(0x8E, 0x44, 0xAD)},
    {"墨黑", RGB(0x20, 0x20, 0x20)}, {"月白", RGB(0xD6, 0xEC, 0xF0)},
};

}  // namespace

// Each colour goes to the index LB_ADDSTRING returned, so name and colour stay paired wherever the
// list places the item.
void FillColourList(HWND list) {
  for (const NamedColour& colour : kColours) {
    const auto item = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(colour.name));
    SendMessageA(list, LB_SETITEMDATA, item, colour.colour);
  }
  SendMessageA(list, LB_SETCURSEL, 3, 0);
}

void DrawColourItem(const DRAWITEMSTRUCT& item, UINT dpi) {
  using runtime::Scaled;
  const HDC dc = item.hDC;
  RECT area = item.rcItem;
  // An itemID of -1 comes for an empty list, which gets only the focus rectangle.
  if (item.itemID != static_cast<UINT>(-1)) {
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &area, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // Inset 4 units from the item's left, 3 from top and bottom, 28 wide, each figure put through
    // Scaled for the DPI.
    RECT swatch{area.left + Scaled(4, dpi), area.top + Scaled(3, dpi), area.left + Scaled(32, dpi),
                area.bottom - Scaled(3, dpi)};
    {
      const runtime::OwnedBrush colour(CreateSolidBrush(static_cast<COLORREF>(item.itemData)));
      FillRect(dc, &swatch, colour.Get());
    }
    FrameRect(dc, &swatch, GetSysColorBrush(COLOR_WINDOWTEXT));

    char name[64] = "";
    // Text is copied only when shorter than the 64-byte buffer, leaving room for the terminator;
    // longer names draw as empty.
    if (SendMessageA(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0) < static_cast<LRESULT>(sizeof name)) {
      SendMessageA(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(name));
    }
    RECT text{swatch.right + Scaled(8, dpi), area.top, area.right - Scaled(2, dpi), area.bottom};
    // Mode and text colour are restored after drawing so the DC goes back as it came.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour =
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextA(dc, name, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
  }
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &area);
}

}  // namespace gallery
