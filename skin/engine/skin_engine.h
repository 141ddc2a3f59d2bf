// SkinEngine: the one engine object. Windows reaches it through two thunks built at construction:
// the frame thunk (the frame window procedure) and the action thunk (the title-button action).
// The operations of the frame, title bar, status bar and control skins are virtual methods of this
// class, declared in the order of its method table; each is defined in the unit of its subject.
// `idx` is always a 1-based WindowRegistry index, title-button and pane positions are 1-based too.
// A graphics argument passed as a pointer is optional: null means the operation opens its own on
// the back buffer and copies what it painted to the screen.
#pragma once

#include <windows.h>

#include <optional>

#include "gdiplus/graphics.h"
#include "runtime/byte_set.h"
#include "runtime/counted_array.h"
#include "runtime/text.h"
#include "skin/engine/records.h"
#include "skin/engine/thunk.h"
#include "skin/paint/picture_cache.h"

namespace skin {

// The choices SkinWindow takes; what is not given takes its default (see SkinWindow).
struct SkinWindowOptions {
  std::optional<int> titleBarHeight;      // at least 25
  std::optional<bool> titleButtonsShown;  // default true
  std::optional<bool> sizable;            // default true
  std::optional<bool> helpButton;         // default false
  std::optional<bool> menuButton;         // default false
  std::optional<bool> captionText;        // default true
  std::optional<bool> titleGloss;         // default false
  std::optional<int> statusBarHeight;     // below 1: no status bar
  // Without panes the status bar is one pane that fills it.
  std::optional<runtime::CountedArray<StatusPane>> statusPanes;
  std::optional<runtime::ByteSet> picture;  // the window's own background picture (image-file bytes)
  std::optional<int> pictureMode;           // default BackgroundPictureMode
};

// SetSkinBackground's accent colour that means "the background colour".
inline constexpr COLORREF kAccentFromBackground = 0xFFFFFFFF;

class SkinEngine {
 public:
  // Builds both thunks for this object and sets BackgroundColour to the runtime's default window
  // background colour. The object must not move while it lives: the thunks hold its address.
  SkinEngine();
  // Same field values, fresh copies of both thunks; the copied thunks still call `other`.
  SkinEngine(const SkinEngine& other);
  SkinEngine& operator=(const SkinEngine&) = delete;
  // Waits (a few seconds at most) for the memory trimmings still running, destroys AppIcon and
  // shuts GDI+ down with GdiplusToken (both then read null), frees the thunks.
  virtual ~SkinEngine();

  // The frame window procedure (method 2, skin/frame/frame_proc.cpp), reached through the frame
  // thunk: keeps the drawn frame painted, sizes and drags the window by it, fades and clicks the
  // title buttons, answers the child controls' colour messages and forgets the window when it is
  // destroyed. Nearly every message then goes on to the window's previous procedure (Hw_hProc),
  // and every message of a window without a record does.
  virtual LRESULT FrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Carries out a click on title button `button` of record `recordIndex` (method 3), reached
  // through the action thunk: a system command for close, maximize/restore and minimize, the
  // application's routine for the menu, help and user buttons. Positions outside the list do nothing.
  virtual void TitleButtonAction(int recordIndex, int button);

  // --- Skinning a window (skin/engine/skin_window.cpp) ---
  // Takes over `window` once: its record, title buttons, status bar, skinned child controls, and
  // the frame window procedure in place of its own. A window skinned already, and one that is not
  // a live window of this process, is left as it is.
  virtual void SkinWindow(HWND window, const SkinWindowOptions& options = {});

  // --- Appearance settings (skin/engine/appearance_settings.cpp) ---
  // The operations on a window return 0, changing nothing, when the window is not skinned.
  // A user button left of the others, running `routine` when clicked. 1 when done.
  virtual int AddTitleButton(HWND window, const runtime::ByteSet& picture, const runtime::Text& tip,
                             TitleButtonHandler routine);
  // Writes the given caption values and repaints the caption. 1 when done.
  virtual int SetCaptionStyle(HWND window, const std::optional<runtime::Text>& fontName,
                              std::optional<int> fontSize, std::optional<COLORREF> textColour,
                              std::optional<COLORREF> shadowColour, std::optional<bool> bold);
  // The window's own background picture and mode, recomposed at the next paint. 1 when done; 0
  // also for an empty picture.
  virtual int SetWindowPicture(HWND window, const runtime::ByteSet& picture,
                               std::optional<int> mode);
  // The program-wide background picture (a file wins over bytes), background and accent colours
  // (kAccentFromBackground: the background colour) and mode (default 4); repaints every visible
  // skinned window.
  virtual void SetSkinBackground(const std::optional<runtime::Text>& fileName,
                                 const std::optional<runtime::ByteSet>& bytes,
                                 std::optional<COLORREF> backgroundColour,
                                 std::optional<COLORREF> accentColour, std::optional<int> mode);
  // Whether child controls are skinned, the control veil's alpha (default 160) and the trackbar
  // option (default 1).
  virtual void SetControlOptions(bool skinControls, std::optional<int> veilAlpha,
                                 std::optional<int> trackbarOption);

  // --- Frame painting (skin/frame/frame_paint.cpp) ---
  // Composes the whole frame into the back buffer (background, picture, gloss, border, both
  // snapshots, caption, title buttons, status panes); with `present`, copies it to the window.
  // `dc` is not drawn on.
  virtual void PaintFrame(int idx, HDC dc, bool present);
  // Copies the back buffer, the size of the window rectangle, to `dc` with the visible
  // non-transparent children clipped out.
  virtual void PresentFrame(int idx, HDC dc);
  // Magenta surface, rounded clip (left set on `graphics`), background colour, picture, gloss.
  virtual void PaintWindowBackground(gdip::Graphics& graphics, int idx);
  // The two-tone rounded outline.
  virtual void PaintWindowBorder(int idx, gdip::Graphics& graphics);
  // Copies `area` (left, top, right, bottom) from the title snapshot to the same place in the back
  // buffer.
  virtual void RestoreTitleArea(int idx, const RECT& area);
  // The application icon and the haloed caption: `text`, or the window's own text when not given.
  virtual void PaintCaption(int idx, gdip::Graphics* graphics,
                            const std::optional<runtime::Text>& text);

  // --- Title-bar buttons (skin/frame/title_buttons.cpp) ---
  // Places the strip and every button, and updates the tooltips.
  virtual void LayoutTitleButtons(int idx);
  // The button strictly containing the client point, or 0.
  virtual int TitleButtonAt(int idx, int x, int y);
  // The first button of kind 1 (maximize/restore), or 0.
  virtual int FindMaximizeButton(int idx);
  // Button k in its pressed look, or in its plain look with the hover layers at `hoverAlpha`.
  virtual void PaintTitleButton(int idx, int k, gdip::Graphics* graphics, bool pressed,
                                int hoverAlpha);
  // Restores button k's background from the title snapshot and lays the hover layers over it.
  virtual void PaintTitleButtonHover(gdip::Graphics& graphics, int idx, int k, int alpha);
  // The separator lines left of button k and of button k + 1.
  virtual void PaintButtonSeparators(int idx, int k, gdip::Graphics& graphics);
  // The routines run by the help and main-menu buttons of `window`'s record; a window without a
  // record is left as it is.
  virtual void SetHelpHandler(HWND window, TitleButtonHandler routine);
  virtual void SetMenuHandler(HWND window, TitleButtonHandler routine);

  // --- Status bar (skin/frame/status_bar.cpp) ---
  // Sets the bar height and rectangle; with `panes`, replaces the panes by copies and lays them out.
  virtual void SetupStatusBar(int idx, int height,
                              const std::optional<runtime::CountedArray<StatusPane>>& panes);
  // The bar and pane rectangles for the current client size.
  virtual void LayoutStatusBar(int idx);
  // Pane i on its gradient, with its picture and its plain or glowing text.
  virtual void PaintStatusPane(gdip::Graphics* graphics, int idx, int i);
  // Copies `area` (left, top, right, bottom; client coordinates) from the status-bar snapshot into
  // the back buffer.
  virtual void RestoreStatusBarArea(int idx, const RECT& area);

  // --- Pointer services of the frame window procedure (skin/frame/frame_proc.cpp) ---
  // A press at `point` (client coordinates; `client` the client rectangle): sizing from the drawn
  // edges and corners, or dragging by the drawn title bar.
  virtual void FrameMouseDown(int idx, POINT point, const RECT& client);
  // The sizing cursor of the zone under `point`, if any.
  virtual void FrameSetCursor(int idx, POINT point, const RECT& client);

  // --- Status-bar settings (skin/engine/appearance_settings.cpp) ---
  // Pane `position`'s text (none: empty), picture and colour (not given: unchanged); repaints the
  // pane. 1 when done; 0 when the window has no record or the position is outside the panes.
  virtual int SetStatusPane(HWND window, int position, const std::optional<runtime::Text>& text,
                            const std::optional<runtime::ByteSet>& picture,
                            std::optional<COLORREF> textColour);
  // Inverted text (default true), halo (default false), text colour (default 0), halo colour
  // (default white), font name and size (not given: unchanged). 1 when done.
  virtual int SetStatusBarStyle(HWND window, std::optional<bool> invertText,
                                std::optional<bool> halo, std::optional<COLORREF> textColour,
                                std::optional<COLORREF> haloColour,
                                const std::optional<runtime::Text>& fontName,
                                std::optional<int> fontSize);

  // --- Picture buttons and title-bar pictures (skin/controls/picture_buttons.cpp) ---
  // The button operations return 0 when `button` has no skinned top-level ancestor, else 1. A
  // button registered already keeps its subclassing: only its kind, pictures and tip change. An
  // empty tip leaves the tooltip as it is.
  // Turns `button` into a flat button with `picture` left of its caption (`pictureBeside`) or above
  // it, the caption being its current window text.
  virtual int SetIconButton(HWND button, const runtime::ByteSet& picture, bool pictureBeside,
                            const runtime::Text& tip);
  // Turns `button` into a picture button with a picture per state; a state without one is drawn
  // from `normal` with an effect.
  virtual int SetImageButton(HWND button, const runtime::ByteSet& normal,
                             const runtime::ByteSet& hover, const runtime::ByteSet& pressed,
                             const runtime::ByteSet& disabled, const runtime::Text& tip);
  // The title-button strip of `window` in client coordinates; empty for a window without a record.
  virtual RECT GetButtonStripRect(HWND window);
  // The program-wide BackgroundColour.
  virtual COLORREF GetBackgroundColour();
  // The glyphs of the built-in title buttons: the pictures given replace those of the minimize,
  // maximize/restore and close buttons the window has; the title buttons are then repainted. 1
  // when done; 0 when the window is not skinned or has no title buttons.
  virtual int SetTitleButtonPictures(HWND window, const std::optional<runtime::ByteSet>& minimize,
                                     const std::optional<runtime::ByteSet>& maximize,
                                     const std::optional<runtime::ByteSet>& restore,
                                     const std::optional<runtime::ByteSet>& close);

  // --- Container panels (skin/controls/panel_skin.cpp) ---
  // Takes `window`, a container below a skinned top-level window, as a panel of that window's
  // record: its direct children are skinned, and it paints the skinned background under it
  // (`paintsBackground`, default true) covered by a veil of `veilColour` (0: none) at `veilAlpha`
  // (default 255), inside a soft rounded border when `border` (default false); a group box gets a
  // rounded double frame and its caption. A window without a skinned top-level ancestor, a panel
  // already, or a control some skin has taken is left as it is.
  virtual void SkinPanel(HWND window, std::optional<bool> paintsBackground, COLORREF veilColour,
                         std::optional<int> veilAlpha, std::optional<bool> border);
  // A new veil alpha for the panel `window` and a repaint; a window that is not a registered panel,
  // or a panel without a veil colour, is left as it is.
  virtual void SetPanelVeilAlpha(HWND window, int alpha);
  // The text colour of a control (of a combo box: of its edit) for the skin's painters and
  // control-colour answers; nothing is repainted. A window not of this process is left as it is.
  virtual void SetControlTextColour(HWND window, COLORREF colour);

  // --- Colour-keyed transparent controls (skin/controls/colour_key_skin.cpp) ---
  // Lays `window` (a control the installers do not know) over the skin: it paints as usual and
  // every pixel of `keyColour` (default: the runtime's default window background colour) shows
  // the skinned background instead. A control with children that no skin has taken yet is also
  // made a panel that keeps its own painting, with `veilColour` and `veilAlpha`. A control keyed
  // already, or one without a skinned top-level ancestor, is left as it is.
  virtual void SkinColourKeyedControl(HWND window, std::optional<COLORREF> keyColour = std::nullopt,
                                      COLORREF veilColour = 0, int veilAlpha = 0);

  // What SkinWindow installs as a skinned window's procedure: the frame thunk's executable code.
  [[nodiscard]] WNDPROC FrameProcedure() const;

  runtime::ByteSet frameThunk;  // x86 code of the frame thunk (method 2, four arguments)
  int gripWidth = 0;            // drawn border and sizing zone width; 3 once a window is skinned
  int hoveredButton = 0;        // title button under the pointer, 0 for none
  runtime::ByteSet actionThunk;  // x86 code of the action thunk (method 3, two arguments)
  INT_PTR actionThunkAddress = 0;  // first code byte of the runnable action thunk

 private:
  ExecutableThunk frameCode_;
  ExecutableThunk actionCode_;
  // The background pictures and title-button glyphs as last decoded, for the repaints.
  PictureCache pictures_;
};

}  // namespace skin
