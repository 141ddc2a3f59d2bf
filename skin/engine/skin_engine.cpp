// SkinEngine: construction with its thunks, copy and destructor, then every operation in the order
// of the method table, each a forward to the unit of its subject.
#include "skin/engine/skin_engine.h"

#include <utility>

#include "gdiplus/native_wrapper.h"
#include "runtime/callback_guard.h"
#include "runtime/system_values.h"
#include "skin/controls/button_skin.h"
#include "skin/controls/colour_key_skin.h"
#include "skin/controls/control_common.h"
#include "skin/controls/panel_skin.h"
#include "skin/controls/picture_buttons.h"
#include "skin/core/settings.h"
#include "skin/engine/appearance_settings.h"
#include "skin/engine/skin_window.h"
#include "skin/frame/frame_paint.h"
#include "skin/frame/status_bar.h"
#include "skin/frame/title_buttons.h"
#include "skin/paint/window_geometry.h"
#include "skin/trim/memory_trim.h"

namespace skin {

namespace {

// How long the engine waits at its end for trimmings still running.
constexpr DWORD kTrimmingWait = 5000;

// Turns a static entry function into a plain address for ExecutableThunk. The auto parameter takes
// both entries, whose function types differ.
const void* EntryAddress(auto entry) { return reinterpret_cast<const void*>(entry); }

}  // namespace

// Each thunk is bound to this object and to one static entry. FrameProcedure hands out
// frameCode_'s code, and actionCode_'s code is published through actionThunkAddress.
SkinEngine::SkinEngine()
    : frameCode_(this, EntryAddress(FrameWindowProcEntry), 4),
      actionCode_(this, EntryAddress(TitleButtonActionEntry), 2) {
  // A nonzero value here is what FrameWindowProc later reports as the action thunk being
  // available.
  actionThunkAddress = reinterpret_cast<INT_PTR>(actionCode_.Code());
  // This is a program-wide write, so constructing an engine replaces any BackgroundColour set
  // before.
  BackgroundColour = runtime::DefaultBackgroundColour();
}

// Only gripWidth and hoveredButton are copied. pictures_, backgrounds_, pendingBackground_ and
// childCreations_ are default-constructed in the copy.
SkinEngine::SkinEngine(const SkinEngine& other)
    : gripWidth(other.gripWidth),
      hoveredButton(other.hoveredButton),
      frameCode_(other.frameCode_),
      actionCode_(other.actionCode_) {
  // Taken from this object's own thunk copy, not copied from other.actionThunkAddress.
  actionThunkAddress = reinterpret_cast<INT_PTR>(actionCode_.Code());
}

// Trimmings still running get up to kTrimmingWait (5000 ms) before anything is torn down. AppIcon
// and GdiplusToken are zeroed after release, so code that reads them later sees them gone.
SkinEngine::~SkinEngine() {
  WaitForTrimmings(kTrimmingWait);
  pictures_.Clear();  // GDI+ images, disposed while GDI+ still runs
  if (AppIcon) DestroyIcon(AppIcon);
  AppIcon = nullptr;
  gdip::StopGdiplus(GdiplusToken);
  GdiplusToken = 0;
}

// Windows calls the frame thunk with the four WNDPROC arguments; this entry receives the engine
// cell in front of them. GuardedMessage is handed the previous procedure and the original
// arguments alongside the handler.
LRESULT CALLBACK SkinEngine::FrameWindowProcEntry(SkinEngine* const* engine, HWND window,
                                                  UINT message, WPARAM wParam, LPARAM lParam) {
  // Read once, before the message is handled: WM_NCDESTROY forgets the window before the message
  // goes on, and each read of a property asks the window server.
  const WNDPROC previous = PreviousProc(window);
  return runtime::GuardedMessage(previous, window, message, wParam, lParam, [&] {
    return (*engine)->FrameWindowProc(previous, window, message, wParam, lParam);
  });
}

// The action has no result, so its fallback lambda does nothing.
void CALLBACK SkinEngine::TitleButtonActionEntry(SkinEngine* const* engine, int recordIndex,
                                                 int button) {
  runtime::Guarded([&] { (*engine)->TitleButtonAction(recordIndex, button); }, [] {});
}

WNDPROC SkinEngine::FrameProcedure() const { return reinterpret_cast<WNDPROC>(frameCode_.Code()); }

// Built anew at each call, so it reflects the gripWidth current at that moment.
FrameShared SkinEngine::Shared() { return {pictures_, backgrounds_, gripWidth}; }

// ---- the method table ----

LRESULT SkinEngine::FrameWindowProc(WNDPROC previous, HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) {
  // The frame procedure is given this engine as its operations, the shared values, hoveredButton,
  // and whether the action thunk exists.
  return skin::FrameWindowProc({*this, Shared(), hoveredButton, actionThunkAddress != 0}, previous,
                               window, message, wParam, lParam);
}

void SkinEngine::TitleButtonAction(int recordIndex, int button) {
  skin::TitleButtonAction(recordIndex, button);
}

void SkinEngine::SkinWindow(HWND window, const SkinWindowOptions& options) {
  skin::SkinWindow({*this, pictures_, backgrounds_, gripWidth, FrameProcedure()}, window, options);
}

int SkinEngine::AddTitleButton(HWND window, const runtime::ByteSet& picture,
                               const runtime::Text& tip, TitleButtonHandler routine) {
  return skin::AddTitleButton(window, picture, tip, routine);
}

int SkinEngine::SetCaptionStyle(HWND window, const CaptionStyle& style) {
  return skin::SetCaptionStyle(Shared(), window, style);
}

int SkinEngine::SetWindowPicture(HWND window, const runtime::ByteSet& picture,
                                 std::optional<PictureMode> mode) {
  return skin::SetWindowPicture(window, picture, mode);
}

int SkinEngine::SetSkinBackground(const SkinBackground& background) {
  // Cleared before the attempt, so a newer call always replaces an older retry. Example:
  // background A fails and becomes pending; background B then succeeds, and A is dropped.
  pendingBackground_.reset();
  const int done = skin::SetSkinBackground(Shared(), background);
  // A failed background is kept whole, so PaintFrame can retry it with exactly the same arguments.
  if (!done) pendingBackground_ = background;
  return done;
}

// Fills the same pictures_ cache that SetSkinBackground reads through Shared().pictures, so a
// later call with these bytes can find them decoded already.
void SkinEngine::DecodeBackgroundAhead(const runtime::ByteSet& picture) {
  pictures_.DecodeAhead(picture);
}

void SkinEngine::SetControlOptions(const ControlOptions& options) {
  skin::SetControlOptions(options);
}

void SkinEngine::PaintFrame(int recordIndex, bool present) {
  if (pendingBackground_) {
    // Setting it repaints the windows: taken off first, it is not tried again inside.
    const SkinBackground background = *std::exchange(pendingBackground_, std::nullopt);
    // If it fails again, SetSkinBackground stores it once more, and the next composition tries it
    // again.
    SetSkinBackground(background);
  }
  // The frame is composed either way, with whatever background is current after the retry.
  skin::PaintFrame(Shared(), recordIndex, present);
}

void SkinEngine::PresentFrame(int recordIndex, HDC dc) { skin::PresentFrame(recordIndex, dc); }

void SkinEngine::PaintCaption(int recordIndex, gdip::Graphics* graphics,
                              const std::optional<runtime::Text>& text) {
  skin::PaintCaption(Shared(), recordIndex, graphics, text);
}

void SkinEngine::LayoutTitleButtons(int recordIndex) { skin::LayoutTitleButtons(recordIndex); }

void SkinEngine::PaintTitleButton(int recordIndex, int button, gdip::Graphics* graphics,
                                  bool pressed, int hoverAlpha) {
  skin::PaintTitleButton(Shared(), recordIndex, button, graphics, pressed, hoverAlpha);
}

void SkinEngine::SetHelpHandler(HWND window, TitleButtonHandler routine) {
  skin::SetHelpHandler(window, routine);
}

void SkinEngine::SetMenuHandler(HWND window, TitleButtonHandler routine) {
  skin::SetMenuHandler(window, routine);
}

int SkinEngine::SetStatusPane(HWND window, int position, const std::optional<runtime::Text>& text,
                              const std::optional<runtime::ByteSet>& picture,
                              std::optional<COLORREF> textColour) {
  return skin::SetStatusPane(window, position, text, picture, textColour);
}

int SkinEngine::SetStatusBarStyle(HWND window, const StatusBarStyle& style) {
  return skin::SetStatusBarStyle(window, style);
}

int SkinEngine::SetIconButton(HWND button, const runtime::ByteSet& picture, bool pictureBeside,
                              const runtime::Text& tip) {
  return skin::SetIconButton(button, picture, pictureBeside, tip);
}

int SkinEngine::SetImageButton(HWND button, const runtime::ByteSet& normal,
                               const runtime::ByteSet& hover, const runtime::ByteSet& pressed,
                               const runtime::ByteSet& disabled, const runtime::Text& tip) {
  return skin::SetImageButton(button, normal, hover, pressed, disabled, tip);
}

RECT SkinEngine::GetButtonStripRect(HWND window) { return skin::GetButtonStripRect(window); }

RECT SkinEngine::GetCaptionIconRect(HWND window) {
  const int recordIndex = FindRecordIndex(window);
  // Found by scanning the registry rather than through Hw_lbID; a window without a record gets an
  // empty rectangle.
  return recordIndex ? CaptionIconRect(WindowRegistry[recordIndex], gripWidth) : RECT{};
}

// Reports the program-wide colour, not a record's own backgroundColour derived from its window
// picture.
COLORREF SkinEngine::GetBackgroundColour() { return BackgroundColour; }

int SkinEngine::SetTitleButtonPictures(HWND window, const std::optional<runtime::ByteSet>& minimize,
                                       const std::optional<runtime::ByteSet>& maximize,
                                       const std::optional<runtime::ByteSet>& restore,
                                       const std::optional<runtime::ByteSet>& close) {
  return skin::SetTitleButtonPictures(Shared(), window, minimize, maximize, restore, close);
}

void SkinEngine::SkinPanel(HWND window, const PanelOptions& options) {
  RegisterPanel(window, options);
}

void SkinEngine::SetPanelVeilAlpha(HWND window, int alpha) {
  skin::SetPanelVeilAlpha(window, alpha);
}

void SkinEngine::SetControlTextColour(HWND window, COLORREF colour) {
  skin::SetControlTextColour(window, colour);
}

void SkinEngine::SkinColourKeyedControl(HWND window, std::optional<COLORREF> keyColour,
                                        COLORREF veilColour, int veilAlpha) {
  skin::SkinColourKeyedControl(window, keyColour, veilColour, veilAlpha);
}

std::optional<LRESULT> SkinEngine::AnswerControlMessage(int recordIndex, UINT message,
                                                        WPARAM wParam, LPARAM lParam) {
  return skin::AnswerControlMessage(recordIndex, message, wParam, lParam);
}

void SkinEngine::ReleaseControlBrushes(HWND window) { ReleaseDescendantBrushes(window); }

MONITORINFO SkinEngine::MonitorOf(HWND window) { return NearestMonitor(window); }

// Only a change of mode reaches the push buttons. Example: the record holds 0 and high contrast
// turns on, so the record becomes 1 and the buttons go plain. Another call while it stays on
// returns early.
void SkinEngine::FollowHighContrast(int recordIndex) {
  const int on = HighContrastOn() ? 1 : 0;
  if (WindowRegistry[recordIndex].highContrast == on) return;
  WindowRegistry[recordIndex].highContrast = on;
  SetPushButtonsPlain(recordIndex, on != 0);
}

bool SkinEngine::HighContrastOn() {
  HIGHCONTRASTA mode{};
  mode.cbSize = sizeof mode;
  // A failed SystemParametersInfoA call counts as high contrast being off.
  return SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof mode, &mode, 0) &&
         (mode.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace skin
