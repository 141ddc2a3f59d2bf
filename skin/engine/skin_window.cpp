// SkinWindow: taking over a top-level window. Its record with the title buttons and their
// tooltips, its own background picture, the title-bar and status-bar layout, the control skins of
// its children, and the frame window procedure in place of its own.
#include <windows.h>

#include <algorithm>

#include "resources/pictures.h"
#include "runtime/dpi.h"
#include "runtime/system_values.h"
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
#include "skin/engine/skin_window.h"
#include "skin/frame/status_bar.h"
#include "skin/paint/pictures.h"
#include "skin/paint/window_geometry.h"

namespace skin {

namespace {

// Sizes are 96-DPI figures; the record scales them to the window's DPI.
// The smallest title bar.
constexpr int kMinTitleBarHeight = 25;
constexpr int kGripWidth = 3;
constexpr int kMinTrackWidth = 200;
constexpr int kMinTrackHeight = 150;
constexpr int kStripHeight = 22;
// Every title button is this high; all but the close button are this wide.
constexpr int kButtonHeight = 18;
constexpr int kButtonWidth = 26;
constexpr int kCloseButtonWidth = 38;

// The caption and status-bar looks a window starts with.
constexpr COLORREF kCaptionColour = 0xFFFFFF;
constexpr COLORREF kCaptionShadowColour = 0x808080;
constexpr char kFontName[] = "宋体";
constexpr int kFontSize = 12;

// The control-skin installers, in the order they run on a newly skinned window. Each registers and
// subclasses the direct children of its classes that it has not taken yet.
constexpr void (*kControlInstallers[])(int recordIndex, HWND window) = {
    SkinPushButtons,
    SkinCheckBoxesAndRadios,
    SkinEditsAndCombos,
    SkinTrackbars,
    SkinProgressBars,
    SkinListControls,
    SkinUpDowns,
    SkinHeaders,
};

TitleButton MakeTitleButton(TitleButtonKind kind, int width, const unsigned char* image,
                            const char* tip, const unsigned char* altImage = nullptr) {
  TitleButton button;
  button.width = width;
  button.height = kButtonHeight;
  button.image = runtime::ByteSet::FromLayout(image);
  if (altImage) button.altImage = runtime::ByteSet::FromLayout(altImage);
  button.kind = kind;
  button.tip = tip;
  return button;
}

// The title buttons the record asks for, left to right; the close button always comes last.
runtime::CountedArray<TitleButton> StandardTitleButtons(const SkinWindowRecord& record) {
  runtime::CountedArray<TitleButton> buttons;
  if (record.helpButton) {
    buttons.Append(
        MakeTitleButton(TitleButtonKind::Help, kButtonWidth, resources::HelpButtonImage, "帮助"));
  }
  if (record.menuButton) {
    buttons.Append(MakeTitleButton(TitleButtonKind::MainMenu, kButtonWidth,
                                   resources::MenuButtonImage, "主菜单"));
  }
  if (record.minimizeButton) {
    buttons.Append(MakeTitleButton(TitleButtonKind::Minimize, kButtonWidth,
                                   resources::MinimizeButtonImage, "最小化"));
  }
  if (record.maximizeButton) {
    buttons.Append(MakeTitleButton(TitleButtonKind::MaximizeRestore, kButtonWidth,
                                   resources::MaximizeButtonImage, "最大化",
                                   resources::RestoreButtonImage));
  }
  buttons.Append(MakeTitleButton(TitleButtonKind::Close, kCloseButtonWidth,
                                 resources::CloseButtonImage, "关闭"));
  return buttons;
}

// The buttons' widths, one pixel between neighbours and 3 more.
int StripWidth(const runtime::CountedArray<TitleButton>& buttons) {
  int width = 0;
  for (const TitleButton& button : buttons) width += button.width;
  return width + (buttons.Count() - 1) + 3;
}

// The class of the dialog boxes the system makes from templates (DialogBox, CreateDialog).
constexpr char kDialogClass[] = "#32770";

// Whether the drawn frame sizes the window when the caller does not say: a dialog box only when its
// style has a sizing border (a modal frame is fixed), any other window always.
bool SizableByDefault(HWND window, LONG style) {
  return WindowClassName(window) != kDialogClass || (style & WS_THICKFRAME) != 0;
}

// Makes room for what the skin draws over the client area before it takes the window: the
// children move below the title area and inside the border, and the window grows by the title,
// the border and the status bar (which stands a pixel above the bottom border). The heights are
// 96-DPI figures, laid out at `dpi`.
void MakeRoomForTheSkin(HWND window, UINT dpi, int titleBarHeight, int statusBarHeight) {
  const int grip = runtime::Scaled(kGripWidth, dpi);
  const int title = runtime::Scaled(titleBarHeight, dpi);
  const int bottom = statusBarHeight > 0
                         ? runtime::Scaled(statusBarHeight, dpi) + runtime::Scaled(1, dpi) + grip
                         : grip;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT place{};
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    SetWindowPos(child, nullptr, place.left + grip, place.top + title, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RECT frame{};
  GetWindowRect(window, &frame);
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left + 2 * grip,
               frame.bottom - frame.top + title + bottom,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void SkinWindow(const WindowSkinning& engine, HWND window, const SkinWindowOptions& options) {
  if (!IsOwnWindow(window) || FindRecordIndex(window)) return;  // skinned once only
  const UINT dpi = runtime::WindowDpi(window);
  if (options.keepClientLayout) {
    MakeRoomForTheSkin(window, dpi,
                       std::max(options.titleBarHeight.value_or(0), kMinTitleBarHeight),
                       std::max(options.statusBarHeight.value_or(0), 0));
  }
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  RECT client{};
  GetClientRect(window, &client);
  engine.gripWidth = kGripWidth;
  const FrameShared shared{engine.pictures, engine.backgrounds, kGripWidth};

  SkinWindowRecord record;
  record.window = window;
  record.dpi = dpi;
  record.titleBarHeight = std::max(options.titleBarHeight.value_or(0), kMinTitleBarHeight);
  record.helpButton = options.helpButton.value_or(false);
  record.menuButton = options.menuButton.value_or(false);
  record.minimizeButton = (style & WS_MINIMIZEBOX) != 0;
  record.maximizeButton = (style & WS_MAXIMIZEBOX) != 0;
  record.titleButtonsShown = options.titleButtonsShown.value_or(true);
  record.closeButton = 1;
  record.sizable = options.sizable.value_or(SizableByDefault(window, style));
  record.captionText = options.captionText.value_or(true);
  record.titleGloss = options.titleGloss.value_or(false);
  record.pictureMode = options.pictureMode.value_or(BackgroundPictureMode);
  record.minTrackWidth = kMinTrackWidth;
  record.minTrackHeight = kMinTrackHeight;
  const SIZE screen = runtime::ScreenSize();
  record.maxTrackWidth = screen.cx;
  record.maxTrackHeight = screen.cy;

  if (options.picture && !options.picture->Empty()) {
    record.backgroundColour = MeanPictureColour(*options.picture, {}, kMeanColourSamples);
    record.picture = PictureForMode(*options.picture, {}, record.pictureMode,
                                    record.backgroundColour);
  }

  record.captionColour = kCaptionColour;
  record.captionShadowColour = kCaptionShadowColour;
  record.captionFontName = kFontName;
  record.captionFontSize = kFontSize;
  record.captionBold = 1;

  record.titleButtons = StandardTitleButtons(record);
  record.buttonStripWidth = StripWidth(record.titleButtons);
  record.buttonStripHeight = Scaled(record, kStripHeight);
  record.buttonStripX = client.right - Scaled(record, kGripWidth + record.buttonStripWidth + 2);
  record.buttonStripY = 0;

  SetWindowLongA(window, GWL_STYLE, style | WS_SYSMENU);

  const int recordIndex = AppendRecord(record);
  {
    // One tooltip tool per title button, id k for button k; the layout gives them their places.
    SkinWindowRecord& added = WindowRegistry[recordIndex];
    added.toolTip.Create(window);
    for (int k = 1; k <= added.titleButtons.Count(); ++k) {
      const gdip::RectF& r = added.titleButtons[k].rect;
      const RECT tool{static_cast<LONG>(r.X), static_cast<LONG>(r.Y),
                      static_cast<LONG>(r.X + r.Width), static_cast<LONG>(r.Y + r.Height)};
      added.toolTip.AddTool(tool, added.titleButtons[k].tip, k);
    }
  }
  engine.operations.LayoutTitleButtons(recordIndex);

  if (const int height = options.statusBarHeight.value_or(0); height >= 1) {
    SetupStatusBar(shared, recordIndex, height, options.statusPanes);
    SkinWindowRecord& added = WindowRegistry[recordIndex];
    added.statusTextColour = 0;
    added.statusHaloColour = kDefaultStatusHaloColour;
    added.statusFontName = kFontName;
    added.statusFontSize = kFontSize;
  }
  LayoutStatusBar(shared, recordIndex);

  for (const auto install : kControlInstallers) install(recordIndex, window);
  engine.operations.FollowHighContrast(recordIndex);

  WindowRegistry[recordIndex].needsFullRepaint = 1;
  // Pointer-sized: the procedure is an address in both the 32- and the 64-bit build.
  const auto previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(engine.frameProcedure)));
  WindowRegistry[recordIndex].previousProc = previous;
  SetPropA(window, property::Hw_hProc, reinterpret_cast<HANDLE>(previous));
  SetPropA(window, property::Hw_lbID, PropertyValue(recordIndex));
}

}  // namespace skin
