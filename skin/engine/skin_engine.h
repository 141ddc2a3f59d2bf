// SkinEngine: the one engine object and what an application may call. With the program-wide values
// (EngineObject, GdiplusToken, AppIcon, WriteEngineDefaults) this is the one header an application
// includes. Windows reaches the object through two thunks built at construction: the frame thunk
// (the frame window procedure) and the action thunk (the title-button action). Each operation is a
// one-line forward to the unit of its subject, listed in skin_engine.cpp in the order of the method
// table.
// A record index is always a 1-based WindowRegistry position; title-button and pane positions are
// 1-based too.
#pragma once

#include <windows.h>

#include <optional>

#include "gdiplus/graphics.h"
#include "runtime/byte_set.h"
#include "runtime/counted_array.h"
#include "runtime/text.h"
#include "skin/core/kinds.h"
#include "skin/core/options.h"
#include "skin/core/records.h"
#include "skin/core/settings.h"
#include "skin/engine/thunk.h"
#include "skin/frame/child_creation_watch.h"
#include "skin/frame/frame_proc.h"
#include "skin/paint/kept_backgrounds.h"
#include "skin/paint/picture_cache.h"

namespace skin {

class SkinEngine : protected FrameOperations {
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

  // --- Skinning a window ---
  // Takes over `window` once: its record, title buttons, status bar, skinned child controls, and
  // the frame window procedure in place of its own. A window skinned already, and one that is not
  // a live window of this process, is left as it is.
  void SkinWindow(HWND window, const SkinWindowOptions& options = {});

  // --- Appearance settings ---
  // The operations on a window return 0, changing nothing, when the window is not skinned.
  // A user button left of the others, running `routine` when clicked. 1 when done.
  int AddTitleButton(HWND window, const runtime::ByteSet& picture, const runtime::Text& tip,
                     TitleButtonHandler routine);
  // Writes the given caption values and repaints the caption. 1 when done.
  int SetCaptionStyle(HWND window, const CaptionStyle& style);
  // The window's own background picture and mode, recomposed at the next paint. 1 when done; 0
  // also for an empty picture.
  int SetWindowPicture(HWND window, const runtime::ByteSet& picture,
                       std::optional<PictureMode> mode);
  // The program-wide background picture, background and accent colours and mode; repaints every
  // visible skinned window. 1 when done; 0, changing nothing yet, when the picture could not be
  // read for want of memory or handles: the background is then set at the next composition of a
  // frame that can read it.
  int SetSkinBackground(const SkinBackground& background);
  // Starts decoding `picture` on a worker thread, for a SetSkinBackground with its bytes to come.
  void DecodeBackgroundAhead(const runtime::ByteSet& picture);
  // Whether child controls are skinned, the control veil's alpha and the trackbar option.
  void SetControlOptions(const ControlOptions& options);
  // The routines run by the help and main-menu buttons of `window`'s record; a window without a
  // record is left as it is.
  void SetHelpHandler(HWND window, TitleButtonHandler routine);
  void SetMenuHandler(HWND window, TitleButtonHandler routine);
  // Pane `position`'s text (none: empty), picture and colour (not given: unchanged); repaints the
  // pane. 1 when done; 0 when the window has no record or the position is outside the panes.
  int SetStatusPane(HWND window, int position, const std::optional<runtime::Text>& text,
                    const std::optional<runtime::ByteSet>& picture,
                    std::optional<COLORREF> textColour);
  // The status bar's text look. 1 when done.
  int SetStatusBarStyle(HWND window, const StatusBarStyle& style);

  // --- Picture buttons and title-bar pictures ---
  // The button operations return 0 when `button` has no skinned top-level ancestor, else 1. A
  // button registered already keeps its subclassing: only its kind, pictures and tip change. An
  // empty tip leaves the tooltip as it is.
  // Turns `button` into a flat button with `picture` left of its caption (`pictureBeside`) or above
  // it, the caption being its current window text.
  int SetIconButton(HWND button, const runtime::ByteSet& picture, bool pictureBeside,
                    const runtime::Text& tip);
  // Turns `button` into a picture button with a picture per state; a state without one is drawn
  // from `normal` with an effect.
  int SetImageButton(HWND button, const runtime::ByteSet& normal, const runtime::ByteSet& hover,
                     const runtime::ByteSet& pressed, const runtime::ByteSet& disabled,
                     const runtime::Text& tip);
  // The title-button strip of `window` in client coordinates; empty for a window without a record.
  RECT GetButtonStripRect(HWND window);
  // Where the application icon is drawn on `window`'s caption, in client coordinates (the system
  // menu opens below it); empty for a window without a record.
  RECT GetCaptionIconRect(HWND window);
  // The program-wide BackgroundColour.
  COLORREF GetBackgroundColour();
  // The glyphs of the built-in title buttons: the pictures given replace those of the minimize,
  // maximize/restore and close buttons the window has; the title buttons are then repainted. 1
  // when done; 0 when the window is not skinned or has no title buttons.
  int SetTitleButtonPictures(HWND window, const std::optional<runtime::ByteSet>& minimize,
                             const std::optional<runtime::ByteSet>& maximize,
                             const std::optional<runtime::ByteSet>& restore,
                             const std::optional<runtime::ByteSet>& close);

  // --- Container panels and control colours ---
  // Takes `window`, a container below a skinned top-level window, as a panel of that window's
  // record: its direct children are skinned, and it paints the skinned background under it
  // covered by a veil, inside a soft rounded border when asked; a group box gets a rounded double
  // frame and its caption. A window without a skinned top-level ancestor, a panel already, or a
  // control some skin has taken is left as it is.
  void SkinPanel(HWND window, const PanelOptions& options = {});
  // A new veil alpha for the panel `window` and a repaint; a window that is not a registered panel,
  // or a panel without a veil colour, is left as it is.
  void SetPanelVeilAlpha(HWND window, int alpha);
  // The text colour of a control (of a combo box: of its edit) for the skin's painters and
  // control-colour answers; nothing is repainted. A window not of this process is left as it is.
  void SetControlTextColour(HWND window, COLORREF colour);
  // Lays `window` (a control the installers do not know) over the skin: it paints as usual and
  // every pixel of `keyColour` (default: the runtime's default window background colour) shows
  // the skinned background instead. A control with children that no skin has taken yet is also
  // made a panel that keeps its own painting, with `veilColour` and `veilAlpha`. A control keyed
  // already, or one without a skinned top-level ancestor, is left as it is.
  void SkinColourKeyedControl(HWND window, std::optional<COLORREF> keyColour = std::nullopt,
                              COLORREF veilColour = 0, int veilAlpha = 0);

  // What SkinWindow installs as a skinned window's procedure: the frame thunk's executable code.
  [[nodiscard]] WNDPROC FrameProcedure() const;
  // The engine-wide values the frame's painters share, for the engine's own units.
  [[nodiscard]] FrameShared Shared();

  int gripWidth = 0;  // drawn border and sizing zone width at 96 DPI; 3 once a window is skinned
  int hoveredButton = 0;           // title button under the pointer, 0 for none
  INT_PTR actionThunkAddress = 0;  // first code byte of the runnable action thunk

 protected:
  // What the frame window procedure and SkinWindow have the engine do. Each forwards to its unit;
  // a test may watch them.
  // Composes the whole frame into the back buffer; with `present`, copies it to the window.
  void PaintFrame(int recordIndex, bool present) override;
  // Copies the back buffer, the size of the window rectangle, to `dc` with the visible
  // non-transparent children clipped out.
  void PresentFrame(int recordIndex, HDC dc) override;
  // The application icon and the haloed caption: `text`, or the window's own text when not given.
  void PaintCaption(int recordIndex, gdip::Graphics* graphics,
                    const std::optional<runtime::Text>& text) override;
  // Places the strip and every button, and updates the tooltips.
  void LayoutTitleButtons(int recordIndex) override;
  // Title button `button` in its pressed look, or in its plain look with the hover layers at
  // `hoverAlpha`.
  void PaintTitleButton(int recordIndex, int button, gdip::Graphics* graphics, bool pressed,
                        int hoverAlpha) override;
  // Carries out a click on title button `button` (method 3, reached through the action thunk): a
  // system command for close, maximize/restore and minimize, the application's routine for the
  // menu, help and user buttons. Positions outside the list do nothing.
  void TitleButtonAction(int recordIndex, int button) override;
  // The skinned controls' answer to a message they send the window.
  std::optional<LRESULT> AnswerControlMessage(int recordIndex, UINT message, WPARAM wParam,
                                              LPARAM lParam) override;
  // Releases the background brushes handed to the controls inside `window`.
  void ReleaseControlBrushes(HWND window) override;
  // The system's answer: the monitor nearest to the window.
  MONITORINFO MonitorOf(HWND window) override;
  // Notes in the record whether the high-contrast mode is on; on a change, hands the push buttons
  // to the system or takes them back.
  void FollowHighContrast(int recordIndex) override;
  // Whether the system's high-contrast mode is on (SPI_GETHIGHCONTRAST); a test answers instead.
  virtual bool HighContrastOn();

 private:
  // The method-table entries the thunks call, with the address of the cell holding the engine.
  static LRESULT CALLBACK FrameWindowProcEntry(SkinEngine* const* engine, HWND window, UINT message,
                                               WPARAM wParam, LPARAM lParam);
  static void CALLBACK TitleButtonActionEntry(SkinEngine* const* engine, int recordIndex,
                                              int button);
  // The frame window procedure (method 2), reached through the frame thunk, with the window's
  // previous procedure as its entry read it.
  LRESULT FrameWindowProc(WNDPROC previous, HWND window, UINT message, WPARAM wParam,
                          LPARAM lParam);

  ExecutableThunk frameCode_;
  ExecutableThunk actionCode_;
  // The background pictures and title-button glyphs as last decoded, for the repaints.
  PictureCache pictures_;
  // Each skinned window's background layer as last composed, for recompositions at its size.
  KeptBackgrounds backgrounds_;
  // A background whose picture could not be read for want of memory or handles: set again before
  // each composition of a frame until it is, or until another background takes its place.
  std::optional<SkinBackground> pendingBackground_;
  // Children made on the skinned windows by the thread that made the engine, for their presents.
  ChildCreationWatch childCreations_;
};

}  // namespace skin
