// The frame window procedure of skinned windows, what it asks of the engine, and its pointer
// services: sizing from the drawn edges, dragging by the drawn title bar.
#pragma once

#include <windows.h>

#include <optional>

#include "gdiplus/graphics.h"
#include "runtime/text.h"
#include "skin/frame/frame_shared.h"

namespace skin {

// The operations the frame procedure has the engine carry out. The engine object answers them with
// the frame's units; a test may put itself in between to watch them.
class FrameOperations {
 public:
  virtual void PaintFrame(int recordIndex, bool present) = 0;
  virtual void PresentFrame(int recordIndex, HDC dc) = 0;
  virtual void PaintCaption(int recordIndex, gdip::Graphics* graphics,
                            const std::optional<runtime::Text>& text) = 0;
  virtual void LayoutTitleButtons(int recordIndex) = 0;
  virtual void PaintTitleButton(int recordIndex, int button, gdip::Graphics* graphics, bool pressed,
                                int hoverAlpha) = 0;
  virtual void TitleButtonAction(int recordIndex, int button) = 0;
  // The skinned controls' answer to a message they send their window (colours, owner drawing,
  // notifications); nothing when the message goes on to the window's own procedure.
  virtual std::optional<LRESULT> AnswerControlMessage(int recordIndex, UINT message, WPARAM wParam,
                                                      LPARAM lParam) = 0;
  // Releases the background brushes handed to the controls inside `window`.
  virtual void ReleaseControlBrushes(HWND window) = 0;
  // The monitor `window` is on: its full rectangle (rcMonitor) and work area (rcWork).
  virtual MONITORINFO MonitorOf(HWND window) = 0;
  // Asks whether the system's high-contrast mode is on (a test may answer instead of the system),
  // notes it in the record and hands the controls to the system or takes them back.
  virtual void FollowHighContrast(int recordIndex) = 0;

 protected:
  ~FrameOperations() = default;
};

// What the procedure reads and writes besides the records.
struct FrameProcedureState {
  FrameOperations& operations;
  FrameShared shared;
  int& hoveredButton;    // title button under the pointer, 0 for none
  bool actionsRunnable;  // the action thunk runs: title-button clicks are carried out
};

// Keeps the drawn frame painted, sizes and drags the window by it, fades and clicks the title
// buttons, answers the child controls' colour messages and forgets the window when it is
// destroyed. Nearly every message then goes on to the window's previous procedure `previous`
// (its Hw_hProc, read by the caller before the message is handled, since WM_NCDESTROY removes it;
// DefWindowProcA when null), and every message of a window without a record does.
LRESULT FrameWindowProc(const FrameProcedureState& state, WNDPROC previous, HWND window,
                        UINT message, WPARAM wParam, LPARAM lParam);
// A press at `point` (client coordinates; `client` the client rectangle): sizing from the drawn
// edges and corners, or dragging by the drawn title bar.
void FrameMouseDown(const FrameShared& shared, int recordIndex, POINT point, const RECT& client);
// The sizing cursor of the zone under `point`, if any.
void FrameSetCursor(const FrameShared& shared, int recordIndex, POINT point, const RECT& client);

}  // namespace skin
