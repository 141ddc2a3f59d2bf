// The figures measured in the benchmark's own process: the quiz window built as quizmoor.exe builds
// it (without the skin for the reference GDI object count, then with it), and the gallery window.
#include <windows.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "app/quiz_window.h"
#include "app/skin_setup.h"
#include "bench/rows.h"
#include "gallery/gallery_window.h"
#include "gdiplus/brush.h"
#include "gdiplus/graphics.h"
#include "gdiplus/image.h"
#include "gdiplus/path.h"
#include "runtime/program.h"
#include "runtime/scoped_gdi.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/engine/skin_engine.h"
#include "skin/frame/frame_paint.h"
#include "skin/frame/status_bar.h"
#include "skin/frame/title_buttons.h"
#include "skin/paint/argb_bitmap.h"
#include "skin/paint/compose_background.h"
#include "skin/paint/outlines.h"
#include "skin/paint/scoped_dc.h"
#include "skin/paint/window_geometry.h"

namespace bench {

namespace {

using gdip::REAL;
using OwnedBitmap = runtime::OwnedGdiObject<HBITMAP>;
using skin::ClientRect;
using skin::NewArgbBitmap;

// The title buttons' fade timer interval, and a step in the middle of the fade (30, 60, ... 240).
constexpr double kFadeTickMilliseconds = 20;
constexpr int kMidFadeAlpha = 120;
// Time given to a new window to show and paint itself.
constexpr int kSettleMilliseconds = 400;
constexpr int kOutlineCorner = 4;  // the frame painter's background clip
constexpr int kAnswerWidth = 88, kAnswerHeight = 32;

// The quiz window as quizmoor.exe loads it, except that destroying it asks nothing: the benchmark
// destroys it itself and must not wait on a message box.
runtime::Form& LoadQuiz(runtime::Program& program) {
  runtime::WindowDescription description = quiz::QuizWindow();
  description.events.willBeDestroyed = nullptr;
  runtime::Form& form = program.Load(std::move(description));
  Pump(kSettleMilliseconds);
  return form;
}

// The record index of a skinned window; not skinned is an error.
int RecordOf(HWND window) {
  const int recordIndex = skin::FindRecordIndex(window);
  if (!recordIndex) throw BenchError("the window is not skinned");
  return recordIndex;
}

// Repaints the whole window from a fresh composition, undoing what a measurement left on it.
void Recompose(HWND window) {
  skin::PaintFrame(skin::EngineObject->Shared(), RecordOf(window), true);
  Pump(0);
}

// What the frame painter does to the window region at every composition: the same calls.
void ApplyRoundedRegion(HWND window) {
  SetWindowRgn(window, nullptr, TRUE);
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
  const RECT client = ClientRect(window);
  RECT frame{};
  GetWindowRect(window, &frame);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const HRGN region = CreateRoundRectRgn(0, 0, client.right + 1, client.bottom + 1, 5, 5);
  OffsetRgn(region, origin.x - frame.left, origin.y - frame.top);
  if (!SetWindowRgn(window, region, TRUE)) DeleteObject(region);
}

// A snapshot as the frame painter takes one: a new DC and ARGB bitmap holding a copy of the back
// buffer's width x height pixels at (x, y); dropped again at once.
void TakeSnapshot(HDC backBuffer, int x, int y, int width, int height) {
  const skin::OwnedMemoryDc dc(nullptr);
  const OwnedBitmap bitmap = NewArgbBitmap(width, height);
  const runtime::ScopedSelect select(dc.Get(), bitmap.Get());
  BitBlt(dc.Get(), 0, 0, width, height, backBuffer, x, y, SRCCOPY);
}

// A bare top-level window of the quiz window's size whose WM_PAINT does nothing but copy its client
// area from the memory DC kept in its user data (when there is one): what a window's paint of one
// bare BitBlt costs, with nothing else drawn by the program.
LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  const runtime::ScopedPaint paint(window);
  if (const auto source = reinterpret_cast<HDC>(GetWindowLongPtrA(window, GWLP_USERDATA))) {
    const RECT client = ClientRect(window);
    BitBlt(paint.Dc(), 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
  }
  return 0;
}

class PlainWindow {
 public:
  explicit PlainWindow(const RECT& frame, HDC source = nullptr) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &PlainWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClass;
    RegisterClassExA(&windowClass);
    window_ = CreateWindowExA(0, kClass, "", WS_POPUP | WS_VISIBLE, frame.left, frame.top,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    if (!window_) throw BenchError("could not make a plain window");
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(source));
    Pump(kSettleMilliseconds);
  }
  PlainWindow(const PlainWindow&) = delete;
  PlainWindow& operator=(const PlainWindow&) = delete;
  ~PlainWindow() {
    DestroyWindow(window_);
    UnregisterClassA(kClass, GetModuleHandleA(nullptr));
  }
  [[nodiscard]] HWND Get() const { return window_; }

 private:
  static constexpr char kClass[] = "QuizmoorBenchPlain";
  HWND window_ = nullptr;
};

// A plain window beside the quiz window, of its size.
RECT BesideTheQuiz(HWND quiz) {
  RECT frame{};
  GetWindowRect(quiz, &frame);
  OffsetRect(&frame, frame.right - frame.left + 20, 0);
  return frame;
}

// Where a steady paint's time goes, against it: presenting the back buffer alone, the paint of a
// window that draws nothing, and the whole window invalidated with its children, which then paint
// too (the quiz window does not clip them).
void SteadyPaintSteps(const Repetitions& how, HWND quiz, double steady, std::vector<Row>& rows) {
  const int recordIndex = RecordOf(quiz);
  {
    const skin::ScopedWindowDc screen(quiz);
    rows.push_back({"  steady paint step: PresentFrame to a window DC",
                    MedianMilliseconds(how, [&] { skin::PresentFrame(recordIndex, screen.Get()); }),
                    "ms", "steady WM_PAINT", steady, std::nullopt});
    rows.push_back({"  steady paint step: the visible children cut out of a window DC's clip",
                    MedianMilliseconds(how, [&] { skin::ExcludeChildWindows(quiz, screen.Get()); }),
                    "ms", "steady WM_PAINT", steady, std::nullopt});
  }
  {
    const PlainWindow plain(BesideTheQuiz(quiz));
    rows.push_back({"  steady paint step: WM_PAINT of a window that draws nothing (same size)",
                    MedianMilliseconds(how,
                                       [&] {
                                         InvalidateRect(plain.Get(), nullptr, FALSE);
                                         UpdateWindow(plain.Get());
                                       }),
                    "ms", "steady WM_PAINT", steady, std::nullopt});
  }
  rows.push_back({"  steady paint with the children (invalidate + UpdateWindow)",
                  MedianMilliseconds(how,
                                     [&] {
                                       InvalidateRect(quiz, nullptr, FALSE);
                                       UpdateWindow(quiz);
                                     }),
                  "ms", "steady WM_PAINT", steady, std::nullopt});
}

// The steady paint: the skinned quiz window's own WM_PAINT, which presents its back buffer (its
// child controls are windows of their own, with rows of their own), against the WM_PAINT of a bare
// window of the same size that does one BitBlt of the same client area and nothing else.
Row SteadyPaint(const Repetitions& how, HWND quiz) {
  const skin::SkinWindowRecord& record = skin::WindowRegistry[RecordOf(quiz)];
  const RECT client = ClientRect(quiz);
  const double paint = MedianMilliseconds(how, [&] {
    RedrawWindow(quiz, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
  });
  // Only a paint that presented the back buffer is the steady one.
  if (record.needsFullRepaint) throw BenchError("the quiz window recomposed on every paint");
  double blit = 0;
  {
    const DibSurface source(client.right, client.bottom);
    const PlainWindow plain(BesideTheQuiz(quiz), source.Dc());
    blit = MedianMilliseconds(how, [&] {
      RedrawWindow(plain.Get(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
    });
  }
  Recompose(quiz);
  return {"steady WM_PAINT of the skinned quiz window (back buffer presented)", paint, "ms",
          "WM_PAINT doing one bare BitBlt of the client area", blit, 1.5};
}

Row HoverFadeStep(const Repetitions& how, HWND quiz) {
  const int recordIndex = RecordOf(quiz);
  skin::SkinEngine& engine = *skin::EngineObject;
  const double step = MedianMilliseconds(how, [&] {
    skin::PaintTitleButton(engine.Shared(), recordIndex, 1, nullptr, false, kMidFadeAlpha);
  });
  skin::PaintTitleButton(engine.Shared(), recordIndex, 1, nullptr, false, 0);
  return {"hover-fade step of title button 1 (PaintTitleButton, alpha " +
              std::to_string(kMidFadeAlpha) + ", with screen copy)",
          step, "ms", "the fade tick", kFadeTickMilliseconds, 0.10};
}

// Decoding the background picture and drawing it stretched over a client-sized ARGB bitmap, as
// the frame's picture is drawn, with nothing else.
class PictureAlone {
 public:
  PictureAlone(int width, int height)
      : width_(width), height_(height), canvas_(NewArgbBitmap(width, height)),
        select_(dc_.Get(), canvas_.Get()) {
    graphics_.GdipCreateFromHDC(dc_.Get());
  }

  void operator()() {
    gdip::Bitmap picture;
    if (!picture.LoadFromBytes(skin::BackgroundPicture)) {
      throw BenchError("the background picture does not decode");
    }
    graphics_.DrawImageStretched(picture, REAL{0}, REAL{0}, static_cast<REAL>(width_),
                                 static_cast<REAL>(height_));
  }

 private:
  int width_, height_;
  const skin::OwnedMemoryDc dc_{nullptr};
  const OwnedBitmap canvas_;
  const runtime::ScopedSelect select_;
  gdip::Graphics graphics_;
};

// The full composition against the picture alone, then where its time goes: one row per step,
// each against the whole composition (the ratio is the step's share).
void FrameComposition(const Repetitions& how, HWND quiz, std::vector<Row>& rows) {
  const int recordIndex = RecordOf(quiz);
  skin::SkinEngine& engine = *skin::EngineObject;
  const skin::SkinWindowRecord& record = skin::WindowRegistry[recordIndex];
  const RECT client = ClientRect(quiz);
  const int width = client.right, height = client.bottom;
  const auto settle = [] { Pump(0); };

  double whole = 0, pictureAlone = 0;
  {
    PictureAlone picture(width, height);
    std::tie(whole, pictureAlone) = MedianMillisecondsAlternating(
        how, [&] { skin::PaintFrame(engine.Shared(), recordIndex, false); }, [&] { picture(); },
        settle);
  }
  rows.push_back({"full composition of the quiz frame (PaintFrame)", whole, "ms",
                  "JPEG decode + stretched draw alone (GDI+)", pictureAlone, 1.25});

  const auto step = [&](const std::string& name, const std::function<void()>& work) {
    rows.push_back({"  PaintFrame step: " + name, MedianMilliseconds(how, work, settle), "ms",
                    "PaintFrame (whole)", whole, std::nullopt});
  };
  const HDC backBuffer = record.backBufferDc;
  step("window region (SetWindowRgn x2, SetWindowPos)", [&] { ApplyRoundedRegion(quiz); });
  step("back buffer bitmap (new ARGB bitmap)",
       [&] { const OwnedBitmap bitmap = NewArgbBitmap(width, height); });
  step("graphics on the back buffer", [&] {
    gdip::Graphics graphics;
    graphics.GdipCreateFromHDC(backBuffer);
  });

  gdip::Graphics graphics;
  graphics.GdipCreateFromHDC(backBuffer);
  gdip::GraphicsPath outline;
  outline.GdipCreatePath();
  skin::AddRoundedRectangle(outline, 0, 0, static_cast<REAL>(width), static_cast<REAL>(height),
                            kOutlineCorner);
  step("background clear + outline clip + fill", [&] {
    graphics.GdipGraphicsClear(skin::ToArgb(0xFF00FF, 0, false));
    gdip::GraphicsPath path;
    path.GdipCreatePath();
    skin::AddRoundedRectangle(path, 0, 0, static_cast<REAL>(width), static_cast<REAL>(height),
                              kOutlineCorner);
    graphics.GdipSetClipPath(path, gdip::CombineMode::Replace);
    gdip::SolidBrush fill;
    fill.GdipCreateSolidFill(skin::ToArgb(skin::BackgroundColour, 255, false));
    graphics.GdipFillPath(fill, path);
  });
  step("picture load (LoadFromBytes)", [&] {
    gdip::Bitmap picture;
    picture.LoadFromBytes(skin::BackgroundPicture);
  });
  step("picture load + first draw (decodes)", [&] {
    gdip::Bitmap picture;
    picture.LoadFromBytes(skin::BackgroundPicture);
    graphics.DrawImageStretched(picture, REAL{0}, REAL{0}, static_cast<REAL>(width),
                                static_cast<REAL>(height));
  });
  {
    gdip::Bitmap decoded;
    decoded.LoadFromBytes(skin::BackgroundPicture);
    graphics.DrawImageStretched(decoded, REAL{0}, REAL{0}, static_cast<REAL>(width),
                                static_cast<REAL>(height));
    step("picture draw of a decoded picture", [&] {
      graphics.DrawImageStretched(decoded, REAL{0}, REAL{0}, static_cast<REAL>(width),
                                  static_cast<REAL>(height));
    });
  }
  step("PaintWindowBackground (clear, clip, fill, picture)",
       [&] { skin::PaintWindowBackground(engine.Shared(), recordIndex, graphics); });
  step("border (PaintWindowBorder)", [&] { skin::PaintWindowBorder(recordIndex, graphics); });
  step("title snapshot", [&] { TakeSnapshot(backBuffer, 0, 0, width, record.titleBarHeight); });
  step("status-bar snapshot", [&] {
    const skin::PaneRect bar = record.statusBarRect;
    TakeSnapshot(backBuffer, bar.x, bar.y, bar.width, bar.height);
  });
  step("caption (PaintCaption)",
       [&] { skin::PaintCaption(engine.Shared(), recordIndex, &graphics, std::nullopt); });
  step("title buttons (" + std::to_string(record.titleButtons.Count()) + " x PaintTitleButton)",
       [&] {
         for (int k = 1; k <= record.titleButtons.Count(); ++k) {
           skin::PaintTitleButton(engine.Shared(), recordIndex, k, &graphics, false, 0);
         }
       });
  step("status panes (" + std::to_string(record.statusPanes.Count()) + " x PaintStatusPane)", [&] {
    for (int i = 1; i <= record.statusPanes.Count(); ++i) {
      skin::PaintStatusPane(recordIndex, i, &graphics);
    }
  });
  graphics.Destroy();
  Recompose(quiz);
}

Row ComposeForAnswerButton(const Repetitions& how, HWND button) {
  const RECT rect{0, 0, kAnswerWidth, kAnswerHeight};
  const double compose = MedianMilliseconds(how, [&] {
    const skin::ComposedBackground background(button, rect);
    if (!background.Get()) throw BenchError("no background composed for the answer button");
  });
  const DibSurface source(kAnswerWidth, kAnswerHeight);
  const DibSurface target(kAnswerWidth, kAnswerHeight);
  const double blit = MedianMilliseconds(how, [&] {
    BitBlt(target.Dc(), 0, 0, kAnswerWidth, kAnswerHeight, source.Dc(), 0, 0, SRCCOPY);
  });
  return {"ComposeBackground for an 88 x 32 button", compose, "ms", "bare BitBlt of 88 x 32", blit,
          std::nullopt};
}

struct ControlKind {
  const char* name;
  gallery::ControlId id;
};

// One control of every kind the gallery holds.
constexpr ControlKind kGalleryKinds[] = {
    {"edit, single line", gallery::kSingleLineEdit},
    {"edit, multi-line", gallery::kMultiLineEdit},
    {"combo box, drop-down", gallery::kDropDownCombo},
    {"combo box, drop-down list", gallery::kDropDownListCombo},
    {"combo box, simple", gallery::kSimpleCombo},
    {"IP address", gallery::kIpAddress},
    {"date-time picker", gallery::kDateTimePicker},
    {"list box", gallery::kListBox},
    {"list box, owner-drawn", gallery::kOwnerDrawListBox},
    {"list view", gallery::kListView},
    {"tree view", gallery::kTreeView},
    {"header", gallery::kHeader},
    {"trackbar, horizontal", gallery::kHorizontalTrackbar},
    {"trackbar, vertical", gallery::kVerticalTrackbar},
    {"progress bar, horizontal", gallery::kHorizontalProgress},
    {"progress bar, vertical", gallery::kVerticalProgress},
    {"up-down, vertical", gallery::kVerticalUpDown},
    {"up-down, horizontal", gallery::kHorizontalUpDown},
    {"push button", gallery::kOkButton},
    {"check box", gallery::kGridCheckBox},
    {"radio button", gallery::kEasyRadio},
    {"group box", gallery::kVeiledGroupBox},
    {"panel", gallery::kBorderPanel},
    {"picture button", gallery::kIconBesideButton},
    {"image button", gallery::kImageButton},
    {"toolbar (colour-keyed)", gallery::kToolbar},
    {"tab control (colour-keyed)", gallery::kTabControl},
    {"month calendar (colour-keyed)", gallery::kMonthCalendar},
};

// Each control kind's paint (its window and frame invalidated, erased and painted at once)
// against its own ComposeBackground.
void GalleryControls(const Repetitions& how, HWND gallery, std::vector<Row>& rows) {
  const auto settle = [] { Pump(0); };
  for (const ControlKind& kind : kGalleryKinds) {
    const HWND control = gallery::FindControl(gallery, kind.id);
    if (!control) throw BenchError(std::string("the gallery has no ") + kind.name);
    const double paint = MedianMilliseconds(
        how,
        [&] {
          RedrawWindow(control, nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        },
        settle);
    const RECT client = skin::ClientRectInWindow(control);
    const double compose = MedianMilliseconds(how, [&] {
      const skin::ComposedBackground background(control, client);
      if (!background.Get()) throw BenchError(std::string("no background for the ") + kind.name);
    });
    rows.push_back({std::string("gallery paint: ") + kind.name, paint, "ms",
                    "its ComposeBackground", compose, std::nullopt});
  }
}

}  // namespace

std::vector<Row> InProcessRows(const Repetitions& how) {
  std::vector<Row> rows;
  runtime::Program program;
  // Away from every window: no control is hovered while it is measured.
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);

  // The plain quiz first, before anything of the skin exists.
  const HWND plain = LoadQuiz(program).Handle();
  const int plainObjects = LiveGdiObjects();
  DestroyWindow(plain);
  Pump(0);

  quiz::StartSkin(program);
  runtime::Form& quizForm = LoadQuiz(program);
  const HWND quiz = quizForm.Handle();
  rows.push_back({"GDI objects of the running quiz (in-process)",
                  static_cast<double>(LiveGdiObjects()), "objects", "the unskinned quiz",
                  static_cast<double>(plainObjects), std::nullopt});

  rows.push_back(SteadyPaint(how, quiz));
  SteadyPaintSteps(how, quiz, rows.back().value, rows);
  Recompose(quiz);
  rows.push_back(HoverFadeStep(how, quiz));
  FrameComposition(how, quiz, rows);
  rows.push_back(ComposeForAnswerButton(how, quizForm.ControlHandle(quiz::kYesButton)));

  const HWND gallery = gallery::CreateGalleryWindow();
  if (!gallery) throw BenchError("the gallery window was not made");
  Pump(kSettleMilliseconds);
  GalleryControls(how, gallery, rows);

  // Both windows go; the message loop they end runs the skin's exit routine, as in the programs.
  DestroyWindow(gallery);
  DestroyWindow(quiz);
  program.RunMessageLoop();
  return rows;
}

}  // namespace bench
