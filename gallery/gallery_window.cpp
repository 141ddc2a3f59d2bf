// The gallery window: its class, its procedure and its creation, dressed as the quiz and beyond.
#include "gallery/gallery_window.h"

#include <commctrl.h>

#include <iterator>
#include <optional>
#include <vector>

#include "app/skin_setup.h"
#include "gallery/gallery_parts.h"
#include "quizmoor/skin.h"
#include "runtime/callback_guard.h"
#include "runtime/dpi.h"
#include "runtime/scoped_gdi.h"

namespace gallery {
namespace {

constexpr char kStatusText[] = "皮肤引擎的每种控件各一个：移动指针看悬停效果。";

// The children's font: 12 pixels at 96 DPI.
HFONT CreateGalleryFont(UINT dpi) {
  return CreateFontA(-runtime::Scaled(12, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                     GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, "宋体");
}

// What the window owns beyond its children: the DPI they are laid out at and their font, made for
// it; the controls of the layout table in its order; where the panel's veil stands in
// kPanelVeilAlphas; and which of kShippedSkins it wears, none before the skin button is first used.
struct GalleryState {
  explicit GalleryState(UINT dpi) : dpi(dpi), font(CreateGalleryFont(dpi)) {}
  UINT dpi;
  runtime::OwnedFont font;
  std::vector<HWND> controls;
  size_t panelVeil = 0;
  std::optional<size_t> skin;
};

GalleryState* State(HWND window) {
  return reinterpret_cast<GalleryState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT OnCreate(HWND window) {
  GalleryState& state = *State(window);
  state.controls = CreateControls(window, state.font.Get(), state.dpi);
  FillControls(window, state.dpi);
  return 0;
}

bool OnMeasureItem(HWND window, MEASUREITEMSTRUCT& item) {
  if (item.CtlType != ODT_LISTBOX || item.CtlID != kOwnerDrawListBox) return false;
  item.itemHeight = runtime::Scaled(kColourItemHeight, State(window)->dpi);
  return true;
}

bool OnDrawItem(HWND window, const DRAWITEMSTRUCT& item) {
  if (item.CtlType != ODT_LISTBOX || item.CtlID != kOwnerDrawListBox) return false;
  DrawColourItem(item, State(window)->dpi);
  return true;
}

// WM_DPICHANGED: the window takes the rectangle the system suggests (the skin has moved it there
// already), and its controls and what they hold are laid out anew at the new DPI, in a font made
// for it.
void OnDpiChanged(HWND window, UINT dpi, const RECT& suggested) {
  GalleryState& state = *State(window);
  state.dpi = dpi;
  SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  runtime::OwnedFont font(CreateGalleryFont(dpi));
  PlaceControls(state.controls, font.Get(), dpi);
  state.font = std::move(font);  // the old font is no control's any more
  SizeContents(window, dpi);
}

void OnNextPanelVeil(HWND window) {
  GalleryState& state = *State(window);
  state.panelVeil = (state.panelVeil + 1) % std::size(kPanelVeilAlphas);
  quizmoor::SetPanelVeilAlpha(Control(window, kBorderPanel), kPanelVeilAlphas[state.panelVeil]);
}

void OnNextSkin(HWND window) {
  GalleryState& state = *State(window);
  const size_t next = state.skin ? (*state.skin + 1) % std::size(kShippedSkins) : 0;
  wchar_t program[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  ApplySkinFile(window, std::filesystem::path(program).parent_path() / kShippedSkins[next]);
  state.skin = next;
}

// The children are gone by now; their font goes with the state.
void OnNcDestroy(HWND window) {
  delete State(window);
  SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  PostQuitMessage(0);
}

LRESULT GalleryMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      SetWindowLongPtrA(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(new GalleryState(runtime::WindowDpi(window))));
      break;
    case WM_CREATE:
      return OnCreate(window);
    case WM_MEASUREITEM:
      if (OnMeasureItem(window, *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) return TRUE;
      break;
    case WM_DRAWITEM:
      if (OnDrawItem(window, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
      break;
    case WM_DPICHANGED:
      OnDpiChanged(window, LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case kNextPanelVeil:
      OnNextPanelVeil(window);
      return 0;
    case kNextSkin:
      OnNextSkin(window);
      return 0;
    case WM_NCDESTROY:
      OnNcDestroy(window);
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK GalleryProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return runtime::GuardedMessage(nullptr, window, message, wParam, lParam,
                                 [&] { return GalleryMessage(window, message, wParam, lParam); });
}

// Registered once per process each; a later call finds the class there.
void RegisterClasses(HINSTANCE instance) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  if (GetClassInfoExA(instance, kGalleryClass, &windowClass)) return;
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = &GalleryProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);  // a system brush: never deleted
  windowClass.lpszClassName = kGalleryClass;
  RegisterClassExA(&windowClass);
  // The panel is a bare container; the skin paints it.
  windowClass.style = 0;
  windowClass.lpfnWndProc = &DefWindowProcA;
  windowClass.hbrBackground = nullptr;
  windowClass.lpszClassName = kPanelClass;
  RegisterClassExA(&windowClass);
}

}  // namespace

HWND CreateGalleryWindow(const std::filesystem::path& skin) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES |
                   ICC_BAR_CLASSES | ICC_PROGRESS_CLASS | ICC_UPDOWN_CLASS | ICC_DATE_CLASSES |
                   ICC_INTERNET_CLASSES | ICC_TAB_CLASSES;
  InitCommonControlsEx(&controls);
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  RegisterClasses(instance);

  // The outer size that gives the client area its size at the screen's DPI; the skin shows the
  // client area only.
  using runtime::Scaled;
  constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  const UINT dpi = runtime::WindowDpi(nullptr);
  const SIZE outer =
      runtime::OuterSize({Scaled(kClientWidth, dpi), Scaled(kClientHeight, dpi)}, kStyle, 0, dpi);
  const HWND window =
      CreateWindowExA(0, kGalleryClass, kGalleryCaption, kStyle, Scaled(12, dpi), Scaled(4, dpi),
                      outer.cx, outer.cy, nullptr, nullptr, instance, nullptr);
  if (!window) return nullptr;
  quiz::DressAsTheQuiz(window, kVeilAlpha, kStatusText);
  DressGallery(window);
  if (!skin.empty()) ApplySkinFile(window, skin);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  return window;
}

}  // namespace gallery
