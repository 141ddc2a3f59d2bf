// Colour-keyed transparent controls: registering a control in its record's colourKeyList,
// ColourKeyProc, and the two keyed paints.
#include "skin/controls/colour_key_skin.h"

#include "runtime/callback_guard.h"
#include "runtime/scoped_gdi.h"
#include "runtime/system_values.h"
#include "skin/controls/control_common.h"
#include "skin/controls/panel_skin.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/paint/compose_background.h"
#include "skin/paint/memory_dc_table.h"
#include "skin/paint/owner_lookup.h"
#include "skin/paint/scoped_dc.h"
#include "skin/paint/window_geometry.h"

namespace skin {

namespace {

// The classes whose WM_PAINT draws into the DC given in wParam: they paint straight over the
// composed background.
constexpr const char* kPaintsIntoGivenDc[] = {"SysMonthCal32",   "SysTabControl32",
                                              "ToolbarWindow32", "msctls_statusbar32",
                                              "Button",          "msctls_trackbar32"};

// A rich edit scrolls its text without repainting what the scroll moved.
constexpr const char* kRichEdit = "RichEdit20A";

// A MemoryDcTable DC, handed back to the table when it goes; null stays null.
class TableDc {
 public:
  explicit TableDc(HDC dc) : dc_(dc) {}
  TableDc(const TableDc&) = delete;
  TableDc& operator=(const TableDc&) = delete;
  ~TableDc() { ReleaseMemoryDc(dc_); }

  [[nodiscard]] HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

bool IsClass(HWND window, const char* className) {
  return lstrcmpiA(WindowClassName(window).c_str(), className) == 0;
}

bool PaintsIntoGivenDc(HWND window) {
  const runtime::Text name = WindowClassName(window);
  for (const char* className : kPaintsIntoGivenDc) {
    if (lstrcmpiA(name.c_str(), className) == 0) return true;
  }
  return false;
}

// The control's procedure before it was keyed, and a message handed to it.
WNDPROC KeyedPreviousProc(HWND control) {
  return reinterpret_cast<WNDPROC>(GetPropA(control, property::Kj_hProc));
}

LRESULT PassOnKeyed(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(KeyedPreviousProc(control), control, message, wParam, lParam);
}

// The control's entry, found through Kj_FuID and Kj_lbID; null when they no longer name an entry
// of this control in the record of a window it lies in (that record has gone).
const ColourKeyEntry* LiveEntry(HWND control) {
  const int index = PropertyInt(control, property::Kj_FuID);
  if (index < 1 || index > WindowRegistry.Count()) return nullptr;
  const SkinWindowRecord& record = WindowRegistry[index];
  if (!IsChild(record.window, control)) return nullptr;
  const int position = PropertyInt(control, property::Kj_lbID);
  if (position < 1 || position > record.colourKeyList.Count()) return nullptr;
  const ColourKeyEntry& entry = record.colourKeyList[position];
  return entry.window == control ? &entry : nullptr;
}

// `rect` (client coordinates) moved to where the client area lies in the window's window
// coordinates, which is what ComposeBackground takes: a control with a border gets the background
// under its client area, not one shifted by the border.
RECT ClientToWindowRect(HWND control, RECT rect) {
  POINT origin{0, 0};
  ClientToScreen(control, &origin);
  RECT window{};
  GetWindowRect(control, &window);
  OffsetRect(&rect, origin.x - window.left, origin.y - window.top);
  return rect;
}

// The control paints its whole client area over the composed background; its key-coloured pixels
// are then left out as that picture is laid over the veiled background, and the result is copied
// to the screen in one blit.
LRESULT PaintOverComposed(HWND control, const ColourKeyEntry& entry, WPARAM wParam, LPARAM lParam) {
  RECT client{};
  GetClientRect(control, &client);
  const TableDc composed(ComposeBackground(control, ClientToWindowRect(control, client)));
  if (!composed.Get()) return PassOnKeyed(control, WM_PAINT, wParam, lParam);
  const runtime::ScopedPaint paint(control);
  const LRESULT result = CallWindowProcA(entry.previousProc, control, WM_PAINT,
                                         reinterpret_cast<WPARAM>(composed.Get()), lParam);
  const TableDc veiled(VeiledClientBuffer(control));
  if (veiled.Get()) {
    TransparentBlt(veiled.Get(), 0, 0, client.right, client.bottom, composed.Get(), 0, 0,
                   client.right, client.bottom, entry.keyColour);
    BitBlt(paint.Dc(), 0, 0, client.right - client.left, client.bottom - client.top, veiled.Get(),
           0, 0, SRCCOPY);
  }
  return result;
}

// The control paints on the screen as usual (beginning its own paint, so that the update region
// is validated and the background erased); what it shows in the update rectangle is then laid over
// the composed background with the key colour left out, and copied back.
LRESULT LayShownOverComposed(HWND control, const ColourKeyEntry& entry, WPARAM wParam,
                             LPARAM lParam) {
  RECT update{};
  if (!GetUpdateRect(control, &update, FALSE)) {
    return PassOnKeyed(control, WM_PAINT, wParam, lParam);
  }
  const ScopedWindowDc dc(control);
  const TableDc composed(ComposeBackground(control, ClientToWindowRect(control, update)));
  if (!composed.Get()) return PassOnKeyed(control, WM_PAINT, wParam, lParam);
  const LRESULT result = CallWindowProcA(entry.previousProc, control, WM_PAINT, wParam, lParam);
  const int width = update.right - update.left;
  const int height = update.bottom - update.top;
  TransparentBlt(composed.Get(), 0, 0, width, height, dc.Get(), update.left, update.top, width,
                 height, entry.keyColour);
  BitBlt(dc.Get(), update.left, update.top, width, height, composed.Get(), 0, 0, SRCCOPY);
  InvalidateVisibleChildren(control);
  return result;
}

LRESULT Paint(HWND control, const ColourKeyEntry& entry, WPARAM wParam, LPARAM lParam) {
  if (!SkinControls) return PassOnKeyed(control, WM_PAINT, wParam, lParam);
  return PaintsIntoGivenDc(control) ? PaintOverComposed(control, entry, wParam, lParam)
                                    : LayShownOverComposed(control, entry, wParam, lParam);
}

// With the control veil the background is the skin's: nothing is erased.
LRESULT EraseBackground(HWND control, WPARAM wParam, LPARAM lParam) {
  if (!ControlVeilGiven) return PassOnKeyed(control, WM_ERASEBKGND, wParam, lParam);
  SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
  return 1;
}

}  // namespace

void SkinColourKeyedControl(HWND window, std::optional<COLORREF> keyColour, COLORREF veilColour,
                            int veilAlpha) {
  // Keyed already: subclassing it again would make ColourKeyProc its own previous procedure.
  if (!window || GetPropA(window, property::Kj_hProc)) return;
  const int recordIndex = FindTopLevelIndex(window);
  if (recordIndex == 0) return;

  auto& list = WindowRegistry[recordIndex].colourKeyList;
  const bool blank = list.Count() == 1 && list[1].window == nullptr;
  if (!blank) list.Append(ColourKeyEntry{});
  const int position = list.Count();
  list[position].window = window;
  list[position].keyColour = keyColour.value_or(runtime::DefaultBackgroundColour());
  const auto previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ColourKeyProc)));
  list[position].previousProc = previous;
  SetPropA(window, property::Kj_lbID, PropertyValue(position));
  SetPropA(window, property::Kj_FuID, PropertyValue(recordIndex));
  SetPropA(window, property::Kj_hProc, reinterpret_cast<HANDLE>(previous));

  // A control some skin has taken already (a combo box with its edit, a list view with its
  // header) keeps that skin: making it a panel would overwrite its Hw_ properties and subclass it
  // and its children a second time.
  if (!FindWindowExA(window, nullptr, nullptr, nullptr) || IsSkinnedControl(window)) return;
  // A panel that keeps the keyed painting: its children are skinned and their messages handled.
  RegisterPanel(window,
                {.paintsBackground = false, .veilColour = veilColour, .veilAlpha = veilAlpha});
}

namespace {

LRESULT ColourKeyMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const ColourKeyEntry* entry = LiveEntry(window);
  if (!entry) return PassOnKeyed(window, message, wParam, lParam);
  switch (message) {
    case WM_MOVE:
      if (ControlVeilGiven) InvalidateRect(window, nullptr, FALSE);
      break;
    case WM_ERASEBKGND:
      return EraseBackground(window, wParam, lParam);
    case WM_PAINT:
      return Paint(window, *entry, wParam, lParam);
    case WM_VSCROLL:
    case WM_HSCROLL:
      if (IsClass(window, kRichEdit)) InvalidateRect(window, nullptr, FALSE);
      break;
    default:
      break;
  }
  return PassOnKeyed(window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK ColourKeyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return runtime::GuardedMessage(KeyedPreviousProc(window), window, message, wParam, lParam,
                                 [&] { return ColourKeyMessage(window, message, wParam, lParam); });
}

}  // namespace skin
