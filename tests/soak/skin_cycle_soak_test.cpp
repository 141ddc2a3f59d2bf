// Skin-and-destroy soak: a window with a handful of controls of every skinned family is made,
// skinned, given a status text and a title button of its own, painted, destroyed and forgotten, a
// thousand times over (a cycle costs about 0.1 s under wine); afterwards the registry, the GDI
// objects, the thread's windows and the memory DCs are exactly where they stood, and private
// bytes grew by less than a megabyte.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <utility>

#include "gdiplus/native_wrapper.h"
#include "resources/pictures.h"
#include "runtime/byte_set.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/engine/skin_engine.h"
#include "tests/soak/soak_fixture.h"

namespace {

using soak_test::Pump;

// The skin started as the program starts it (engine, GDI+, defaults), with the control veil on so
// that the controls' veiled painting runs too; torn down as the program's exit routine does.
class SkinEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    skin::EngineObject = new skin::SkinEngine();
    skin::GdiplusToken = gdip::StartGdiplus();
    skin::WriteEngineDefaults();
    skin::EngineObject->SetControlOptions({.skinControls = true, .veilAlpha = 120});
  }
  void TearDown() override {
    delete std::exchange(skin::EngineObject, nullptr);
    skin::WindowRegistry.Clear();
    skin::MemoryDcTable.Clear();
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new SkinEnvironment);

const char* WindowClass() {
  static const ATOM atom = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "QuizmoorSoakWindow";
    return RegisterClassA(&windowClass);
  }();
  return atom ? "QuizmoorSoakWindow" : nullptr;
}

void CALLBACK UserButtonClicked() {}

HWND Child(HWND parent, const char* className, DWORD style, int x, int y, int width, int height,
           const char* text = "") {
  return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                         parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// A window holding one control of each skinned family: push button, check box, edit, drop-down
// list, list box, trackbar, progress bar, up-down with its buddy, and a report list view with its
// header. The window stays hidden: destroying a shown top-level window costs wine two seconds (it
// waits for a window manager that the virtual display does not have), which a thousand cycles
// cannot afford.
HWND MakeWindow() {
  const HWND window = CreateWindowExA(0, WindowClass(), "soak", WS_POPUP, 0, 0, 420, 330, nullptr,
                                      nullptr, GetModuleHandleA(nullptr), nullptr);
  Child(window, "BUTTON", BS_PUSHBUTTON, 10, 50, 80, 26, "push");
  Child(window, "BUTTON", BS_AUTOCHECKBOX, 100, 50, 90, 22, "check");
  Child(window, "EDIT", WS_BORDER | ES_AUTOHSCROLL, 200, 50, 100, 22, "text");
  const HWND combo = Child(window, "COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 310, 50, 100, 120);
  SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  const HWND list = Child(window, "LISTBOX", WS_BORDER | WS_VSCROLL, 10, 90, 120, 80);
  for (const char* item : {"alpha", "beta", "gamma"}) {
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  }
  Child(window, TRACKBAR_CLASSA, TBS_HORZ, 140, 90, 150, 30);
  const HWND progress = Child(window, PROGRESS_CLASSA, 0, 140, 130, 150, 16);
  SendMessageA(progress, PBM_SETPOS, 40, 0);
  const HWND buddy = Child(window, "EDIT", WS_BORDER, 300, 90, 60, 22, "5");
  Child(window, UPDOWN_CLASSA, UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 0, 0, 0, 0);
  SendMessageA(FindWindowExA(window, nullptr, UPDOWN_CLASSA, nullptr), UDM_SETBUDDY,
               reinterpret_cast<WPARAM>(buddy), 0);
  const HWND view = Child(window, WC_LISTVIEWA, LVS_REPORT | WS_BORDER, 10, 180, 280, 100);
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.cx = 120;
  column.pszText = const_cast<char*>("name");
  SendMessageA(view, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.pszText = const_cast<char*>("row");
  SendMessageA(view, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return window;
}

BOOL CALLBACK SendPaint(HWND window, LPARAM) {
  SendMessageA(window, WM_PAINT, 0, 0);
  return TRUE;
}

// One cycle: made, skinned (status bar, a user title button, a status text), painted whole once
// through the skins' WM_PAINT (sent, since a hidden window gets none of its own: the frame composes
// its back buffer, each control its face), destroyed, and the messages that follow dispatched.
void SkinPaintAndDestroy() {
  skin::SkinEngine& engine = *skin::EngineObject;
  const HWND window = MakeWindow();
  engine.SkinWindow(window, {.titleBarHeight = 40, .statusBarHeight = 22});
  engine.AddTitleButton(window, runtime::ByteSet::FromLayout(resources::HelpButtonImage), "tip",
                        &UserButtonClicked);
  engine.SetStatusPane(window, 1, runtime::Text("ready"), std::nullopt, std::nullopt);
  SendPaint(window, 0);
  EnumChildWindows(window, &SendPaint, 0);
  DestroyWindow(window);
  Pump();
}

TEST(SkinCycleSoak, SkinningPaintingAndDestroyingLeavesNothingBehind) {
  const int records = skin::WindowRegistry.Count();
  soak_test::Soak("skin, paint and destroy", 3, 1000, [records] {
    SkinPaintAndDestroy();
    ASSERT_EQ(skin::WindowRegistry.Count(), records);  // each window forgotten as it went
  });
  EXPECT_EQ(skin::WindowRegistry.Count(), records);
}

}  // namespace
