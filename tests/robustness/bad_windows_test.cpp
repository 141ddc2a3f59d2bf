// Every engine operation that takes a window, and the control skins' installers, given windows the
// engine cannot use: no window, a destroyed one, another process's, one never skinned, and skinned
// windows whose registry index was removed or points outside the registry. Each returns its failure
// value or does nothing: no fatal error, no crash, no record or control entry made for such a
// window, no property left on another process's window, and once the case's windows are destroyed
// the registry is empty and every GDI object and memory DC the case made is gone.
//
// A fatal error ends the whole program; the name of the case running then is the last one printed.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/byte_set.h"
#include "skin/controls/button_skin.h"
#include "skin/controls/edit_combo_skin.h"
#include "skin/controls/header_skin.h"
#include "skin/controls/list_skin.h"
#include "skin/controls/progress_skin.h"
#include "skin/controls/trackbar_skin.h"
#include "skin/controls/updown_skin.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/engine/skin_engine.h"
#include "skin/frame/frame_paint.h"
#include "skin/paint/memory_dc_table.h"
#include "tests/frame/frame_fixture.h"

namespace {

using frame_test::LiveGdiObjects;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

void CALLBACK Routine() {}

// The engine for the whole program: its thunks are what skinned windows call.
skin::SkinEngine& Engine() {
  static skin::SkinEngine* engine = new skin::SkinEngine;
  return *engine;
}

HWND Popup() {
  return CreateWindowExA(0, "STATIC", "bad window", WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0,
                         0, 300, 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}
HWND ChildButton(HWND parent) {
  return CreateWindowExA(0, "BUTTON", "child", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 40, 80,
                         24, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// The windows of one case: a skinned window with a push button (the record the installers are
// given), and the bad window. Everything made is destroyed at the end.
struct Scene {
  HWND home = nullptr;
  int homeIndex = 0;
  std::vector<HWND> made;  // destroyed in reverse order

  HWND Make(HWND window) {
    made.push_back(window);
    return window;
  }
  ~Scene() {
    for (auto it = made.rbegin(); it != made.rend(); ++it) DestroyWindow(*it);
  }
};

// ---- the bad windows ----

struct BadWindow {
  const char* name;
  HWND (*make)(Scene& scene);
  bool ownLiveWindow;  // a window of this process that still lives: SkinWindow may take it
};

void PrintTo(const BadWindow& window, std::ostream* out) { *out << window.name; }

HWND NoWindow(Scene&) { return nullptr; }

HWND DestroyedWindow(Scene&) {
  const HWND window = Popup();
  DestroyWindow(window);
  return window;
}

HWND OtherProcessWindow(Scene&) {
  const HWND desktop = GetDesktopWindow();
  DWORD process = 0;
  GetWindowThreadProcessId(desktop, &process);
  EXPECT_NE(process, GetCurrentProcessId()) << "the desktop window is this process's own";
  return desktop;
}

HWND NeverSkinnedWindow(Scene& scene) { return scene.Make(Popup()); }

HWND ButtonOfNeverSkinnedWindow(Scene& scene) { return ChildButton(scene.Make(Popup())); }

HWND IndexRemoved(Scene& scene) {
  RemovePropA(scene.home, skin::property::Hw_lbID);
  return scene.home;
}

HWND IndexPastCount(Scene& scene) {
  SetPropA(scene.home, skin::property::Hw_lbID,
           skin::PropertyValue(skin::WindowRegistry.Count() + 1));
  return scene.home;
}

HWND IndexNegative(Scene& scene) {
  SetPropA(scene.home, skin::property::Hw_lbID, skin::PropertyValue(-1));
  return scene.home;
}

constexpr BadWindow kBadWindows[] = {
    {"Null", NoWindow, false},
    {"Destroyed", DestroyedWindow, false},
    {"OtherProcess", OtherProcessWindow, false},
    {"NeverSkinned", NeverSkinnedWindow, true},
    {"ButtonOfNeverSkinned", ButtonOfNeverSkinnedWindow, true},
    {"IndexRemoved", IndexRemoved, true},
    {"IndexPastCount", IndexPastCount, true},
    {"IndexNegative", IndexNegative, true},
};

// ---- the operations ----

// What an operation returned: its failure value is kFailure; an operation without a result gives
// kNoResult.
constexpr int kFailure = 0;
constexpr int kDone = 1;
constexpr int kNoResult = -1;

using Operation = int (*)(skin::SkinEngine& engine, HWND window, const Scene& scene);

const runtime::ByteSet& Picture() {
  static const runtime::ByteSet picture = frame_test::SolidPng(8, 8, 0x336699);
  return picture;
}

int FrameMessages(skin::SkinEngine& engine, HWND window, const Scene&) {
  for (const UINT message : {WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP,
                             WM_MOUSELEAVE, WM_SIZE, WM_GETMINMAXINFO, WM_NCACTIVATE, WM_PAINT,
                             WM_ERASEBKGND, WM_CTLCOLORBTN, WM_TIMER}) {
    MINMAXINFO limits{};
    const LPARAM lParam = message == WM_GETMINMAXINFO ? reinterpret_cast<LPARAM>(&limits)
                                                      : MAKELPARAM(5, 5);
    CallWindowProcA(engine.FrameProcedure(), window, message, 0, lParam);
  }
  return kNoResult;
}

int SkinWindow(skin::SkinEngine& engine, HWND window, const Scene&) {
  engine.SkinWindow(window, {});
  return kNoResult;
}

int AddTitleButton(skin::SkinEngine& engine, HWND window, const Scene&) {
  return engine.AddTitleButton(window, Picture(), "tip", Routine);
}

int SetCaptionStyle(skin::SkinEngine& engine, HWND window, const Scene&) {
  return engine.SetCaptionStyle(window, {.fontName = "Arial",
                                         .fontSize = 14,
                                         .textColour = RGB(1, 2, 3),
                                         .shadowColour = RGB(4, 5, 6),
                                         .bold = false});
}

int SetWindowPicture(skin::SkinEngine& engine, HWND window, const Scene&) {
  return engine.SetWindowPicture(window, Picture(), skin::PictureMode::Centred);
}

int SetHelpHandler(skin::SkinEngine& engine, HWND window, const Scene&) {
  engine.SetHelpHandler(window, Routine);
  return kNoResult;
}

int SetMenuHandler(skin::SkinEngine& engine, HWND window, const Scene&) {
  engine.SetMenuHandler(window, Routine);
  return kNoResult;
}

int SetStatusPane(skin::SkinEngine& engine, HWND window, const Scene&) {
  return engine.SetStatusPane(window, 1, "pane", Picture(), RGB(1, 2, 3));
}

int SetStatusBarStyle(skin::SkinEngine& engine, HWND window, const Scene&) {
  return engine.SetStatusBarStyle(window, {.invertText = false,
                                           .halo = true,
                                           .textColour = RGB(1, 2, 3),
                                           .haloColour = RGB(4, 5, 6),
                                           .fontName = "Arial",
                                           .fontSize = 14});
}

int SetIconButton(skin::SkinEngine& engine, HWND window, const Scene&) {
  return engine.SetIconButton(window, Picture(), true, "tip");
}

int SetImageButton(skin::SkinEngine& engine, HWND window, const Scene&) {
  return engine.SetImageButton(window, Picture(), Picture(), {}, {}, "tip");
}

int GetButtonStripRect(skin::SkinEngine& engine, HWND window, const Scene&) {
  const RECT strip = engine.GetButtonStripRect(window);
  return IsRectEmpty(&strip) ? kFailure : kDone;
}

int SetTitleButtonPictures(skin::SkinEngine& engine, HWND window, const Scene&) {
  return engine.SetTitleButtonPictures(window, Picture(), std::nullopt, std::nullopt, Picture());
}

int SkinPanel(skin::SkinEngine& engine, HWND window, const Scene&) {
  engine.SkinPanel(window, {.veilColour = RGB(1, 2, 3), .veilAlpha = 100, .border = true});
  return kNoResult;
}

int SetPanelVeilAlpha(skin::SkinEngine& engine, HWND window, const Scene&) {
  engine.SetPanelVeilAlpha(window, 50);
  return kNoResult;
}

int SetControlTextColour(skin::SkinEngine& engine, HWND window, const Scene&) {
  engine.SetControlTextColour(window, RGB(1, 2, 3));
  return kNoResult;
}

int SkinColourKeyedControl(skin::SkinEngine& engine, HWND window, const Scene&) {
  engine.SkinColourKeyedControl(window, RGB(1, 2, 3), RGB(4, 5, 6), 100);
  return kNoResult;
}

// An installer told to take the controls in `window` for the home window's record.
template <void (*Install)(int recordIndex, HWND window)>
int Installer(skin::SkinEngine&, HWND window, const Scene& scene) {
  Install(scene.homeIndex, window);
  return kNoResult;
}

struct NamedOperation {
  const char* name;
  Operation run;
};

void PrintTo(const NamedOperation& operation, std::ostream* out) { *out << operation.name; }

constexpr NamedOperation kOperations[] = {
    {"FrameWindowProc", FrameMessages},
    {"SkinWindow", SkinWindow},
    {"AddTitleButton", AddTitleButton},
    {"SetCaptionStyle", SetCaptionStyle},
    {"SetWindowPicture", SetWindowPicture},
    {"SetHelpHandler", SetHelpHandler},
    {"SetMenuHandler", SetMenuHandler},
    {"SetStatusPane", SetStatusPane},
    {"SetStatusBarStyle", SetStatusBarStyle},
    {"SetIconButton", SetIconButton},
    {"SetImageButton", SetImageButton},
    {"GetButtonStripRect", GetButtonStripRect},
    {"SetTitleButtonPictures", SetTitleButtonPictures},
    {"SkinPanel", SkinPanel},
    {"SetPanelVeilAlpha", SetPanelVeilAlpha},
    {"SetControlTextColour", SetControlTextColour},
    {"SkinColourKeyedControl", SkinColourKeyedControl},
    {"SkinPushButtons", Installer<skin::SkinPushButtons>},
    {"SkinCheckBoxesAndRadios", Installer<skin::SkinCheckBoxesAndRadios>},
    {"SkinEditsAndCombos", Installer<skin::SkinEditsAndCombos>},
    {"SkinTrackbars", Installer<skin::SkinTrackbars>},
    {"SkinProgressBars", Installer<skin::SkinProgressBars>},
    {"SkinListControls", Installer<skin::SkinListControls>},
    {"SkinUpDowns", Installer<skin::SkinUpDowns>},
    {"SkinHeaders", Installer<skin::SkinHeaders>},
};

// The control entries of a record, all lists together.
int ControlEntries(const skin::SkinWindowRecord& record) {
  const auto taken = [](const auto& list) {
    int count = 0;
    for (const auto& entry : list) count += entry.window != nullptr;
    return count;
  };
  return taken(record.listControlList) + taken(record.buttonList) + taken(record.comboList) +
         taken(record.editList) + taken(record.headerList) + taken(record.upDownList) +
         taken(record.trackbarList) + taken(record.progressList) + taken(record.panelList) +
         taken(record.colourKeyList);
}

// The properties the engine puts on the windows it takes.
constexpr const char* kEngineProperties[] = {
    skin::property::Hw_lbID, skin::property::Hw_FuID,  skin::property::Hw_hProc,
    skin::property::Kj_lbID, skin::property::Kj_FuID,  skin::property::Kj_hProc,
    skin::property::Kj_Ztys, skin::property::Kj_dxjb,  skin::property::Kj_wtjb,
    skin::property::Mb_zpf,  skin::property::Ck_Ycjdx, skin::property::Ck_wtjbdx};

class BadWindowTest : public ::testing::TestWithParam<std::tuple<NamedOperation, BadWindow>> {
 protected:
  static void SetUpTestSuite() {
    // The first skinned window makes what the system keeps for good (class atoms, stock fonts,
    // GDI+ caches): made once before any count is taken.
    Reset();
    Scene warmUp;
    warmUp.home = warmUp.Make(Popup());
    ChildButton(warmUp.home);
    Engine().SkinWindow(warmUp.home, {});
    skin::PaintFrame(Engine().Shared(), skin::FindRecordIndex(warmUp.home), false);
    // The default handling of the frame's messages, and the window class's own, draw with objects
    // the system makes once.
    FrameMessages(Engine(), warmUp.Make(Popup()), warmUp);
    RemovePropA(warmUp.home, skin::property::Hw_lbID);
    FrameMessages(Engine(), warmUp.home, warmUp);
  }

  static void Reset() {
    skin::WindowRegistry.Clear();
    skin::EngineObject = &Engine();
    skin::WriteEngineDefaults();
    skin::BackgroundColour = RGB(0x40, 0x60, 0x80);
    skin::BackgroundPicture = {};
  }
};

TEST_P(BadWindowTest, FailsSoftlyAndLeavesNothingBehind) {
  const auto& [operation, bad] = GetParam();
  Reset();
  const int objects = LiveGdiObjects();
  const int memoryDcs = skin::MemoryDcTable.Count();
  {
    Scene scene;
    scene.home = scene.Make(Popup());
    ChildButton(scene.home);
    Engine().SkinWindow(scene.home, {});
    scene.homeIndex = skin::FindRecordIndex(scene.home);
    ASSERT_EQ(scene.homeIndex, 1);
    skin::PaintFrame(Engine().Shared(), scene.homeIndex, false);
    const int homeEntries = ControlEntries(skin::WindowRegistry[1]);

    const HWND window = bad.make(scene);
    const bool brokenIndex = window == scene.home;
    const int result = operation.run(Engine(), window, scene);

    if (result != kNoResult) {
      if (brokenIndex) {
        // The operations that find the record by the window itself still work.
        EXPECT_TRUE(result == kFailure || result == kDone) << "result " << result;
      } else {
        EXPECT_EQ(result, kFailure);
      }
    }
    // Only a live window of this process may be taken as a new skinned window.
    const int records = skin::WindowRegistry.Count();
    if (std::string(operation.name) == "SkinWindow" && bad.ownLiveWindow && !brokenIndex) {
      EXPECT_EQ(records, 2);
      if (records == 2) {
        EXPECT_EQ(skin::WindowRegistry[2].window, window);
      }
    } else {
      EXPECT_EQ(records, 1) << "a record was made for the bad window";
    }
    EXPECT_EQ(skin::FindRecordIndex(scene.home), 1);
    EXPECT_EQ(ControlEntries(skin::WindowRegistry[1]), homeEntries)
        << "the home record took another control";
    if (!bad.ownLiveWindow && window) {
      for (const char* property : kEngineProperties) {
        EXPECT_EQ(GetPropA(window, property), nullptr) << property << " was left on the window";
        RemovePropA(window, property);
      }
    }
  }
  EXPECT_EQ(skin::WindowRegistry.Count(), 0) << "a destroyed window kept its record";
  EXPECT_EQ(skin::MemoryDcTable.Count(), memoryDcs);
  EXPECT_EQ(LiveGdiObjects(), objects);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadWindowTest,
    ::testing::Combine(::testing::ValuesIn(kOperations), ::testing::ValuesIn(kBadWindows)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
