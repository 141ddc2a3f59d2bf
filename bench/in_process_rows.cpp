// The figures measured in the benchmark's own process: the quiz window built as quizmoor.exe builds
// it (without the skin for the reference GDI object count, then with it), and the gallery window.
#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/quiz_window.h"
#include "app/skin_setup.h"
#include "bench/rows.h"
#include "gallery/gallery_window.h"
#include "gdiplus/brush.h"
#include "gdiplus/graphics.h"
#include "gdiplus/image.h"
#include "gdiplus/path.h"
#include "quizmoor/skin.h"
#include "runtime/program.h"
#include "runtime/scoped_gdi.h"
#include "skin/core/property_names.h"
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
// The client sizes of the compositions against the stretch alone.
constexpr SIZE kCompositionSizes[] = {{640, 400}, {1024, 640}, {1280, 800}};
// The drag-resize of the gallery: its sizes, from its own size smaller by a step each.
constexpr int kDragSizes = 50;
constexpr SIZE kDragStep = {6, 4};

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

// Where a steady paint's time goes, against it: presenting the back buffer alone, the children cut
// out of its clip as a present does and as the system would list them, one of the properties the
// frame procedure reads for every message, the paint of a window that draws nothing, and the whole
// window invalidated with its children, which then paint too (the quiz window does not clip them).
void SteadyPaintSteps(const Repetitions& how, HWND quiz, double steady, std::vector<Row>& rows) {
  const int recordIndex = RecordOf(quiz);
  const auto step = [&](const std::string& name, const std::function<void()>& work) {
    rows.push_back(RowAgainst({"  steady paint step: " + name, "ms", "steady WM_PAINT"},
                              TimedSamples(how, work), steady));
  };
  {
    const skin::ScopedWindowDc screen(quiz);
    step("PresentFrame to a window DC", [&] { skin::PresentFrame(recordIndex, screen.Get()); });
    step("the visible children cut out of a window DC's clip, from the places kept (a present's)",
         [&] { skin::ExcludeKeptChildWindows(skin::WindowRegistry[recordIndex], screen.Get()); });
    step("the visible children cut out of a window DC's clip, asked of the system",
         [&] { skin::ExcludeChildWindows(quiz, screen.Get()); });
  }
  // The frame procedure reads two properties of the window for every message (Hw_hProc, Hw_lbID).
  step("one window property read (GetPropA)", [&] { GetPropA(quiz, skin::property::Hw_hProc); });
  {
    const PlainWindow plain(BesideTheQuiz(quiz));
    step("WM_PAINT of a window that draws nothing (same size)", [&] {
      InvalidateRect(plain.Get(), nullptr, FALSE);
      UpdateWindow(plain.Get());
    });
  }
  step("with the children (invalidate + UpdateWindow)", [&] {
    InvalidateRect(quiz, nullptr, FALSE);
    UpdateWindow(quiz);
  });
}

// The steady paint: the skinned quiz window's own WM_PAINT, which presents its back buffer (its
// child controls are windows of their own, with rows of their own), against the WM_PAINT of a bare
// window of the same size that does one BitBlt of the same client area and nothing else.
Row SteadyPaint(const Repetitions& how, HWND quiz) {
  const skin::SkinWindowRecord& record = skin::WindowRegistry[RecordOf(quiz)];
  const RECT client = ClientRect(quiz);
  const DibSurface source(client.right, client.bottom);
  const PlainWindow plain(BesideTheQuiz(quiz), source.Dc());
  const auto paint = [](HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
  };
  const PairedSamples samples = TimedPairs(
      how, [&] { paint(quiz); }, [&] { paint(plain.Get()); });
  // Only a paint that presented the back buffer is the steady one.
  if (record.needsFullRepaint) throw BenchError("the quiz window recomposed on every paint");
  Recompose(quiz);
  return PairedRow({"steady WM_PAINT of the skinned quiz window (back buffer presented)", "ms",
                    "WM_PAINT doing one bare BitBlt of the client area", 1.2},
                   samples.figure, samples.floor);
}

Row HoverFadeStep(const Repetitions& how, HWND quiz) {
  const int recordIndex = RecordOf(quiz);
  skin::SkinEngine& engine = *skin::EngineObject;
  const std::vector<double> samples = TimedSamples(how, [&] {
    skin::PaintTitleButton(engine.Shared(), recordIndex, 1, nullptr, false, kMidFadeAlpha);
  });
  skin::PaintTitleButton(engine.Shared(), recordIndex, 1, nullptr, false, 0);
  // A report, not a target: its floor is the fixed 20 ms tick, not a measurement, so nothing in
  // the run cancels the machine's speed of the moment, and two quiet runs differed by a third.
  return RowAgainst({"hover-fade step of title button 1 (PaintTitleButton, alpha " +
                         std::to_string(kMidFadeAlpha) + ", with screen copy)",
                     "ms", "the fade tick"},
                    samples, kFadeTickMilliseconds);
}

// Whether the picture is decoded for every draw, or once.
enum class Decoding { EveryDraw, Once };

// The background picture drawn stretched over an ARGB bitmap, as the frame's picture is drawn, with
// nothing else: decoded for every draw, or decoded once (the stretch alone).
class PictureAlone {
 public:
  // `canvas`: the largest size it is drawn at.
  PictureAlone(SIZE canvas, Decoding decoding)
      : decoding_(decoding),
        canvas_(NewArgbBitmap(canvas.cx, canvas.cy)),
        select_(dc_.Get(), canvas_.Get()) {
    graphics_.GdipCreateFromHDC(dc_.Get());
    if (decoding_ == Decoding::Once) Decode(decoded_);
  }

  // The picture drawn stretched to `size`.
  void operator()(SIZE size) {
    if (decoding_ == Decoding::Once) return Draw(decoded_, size);
    gdip::Bitmap picture;
    Decode(picture);
    Draw(picture, size);
  }

 private:
  static void Decode(gdip::Bitmap& picture) {
    if (!picture.LoadFromBytes(skin::BackgroundPicture)) {
      throw BenchError("the background picture does not decode");
    }
  }
  void Draw(gdip::Bitmap& picture, SIZE size) {
    graphics_.DrawImageStretched(picture, REAL{0}, REAL{0}, static_cast<REAL>(size.cx),
                                 static_cast<REAL>(size.cy));
  }

  Decoding decoding_;
  const skin::OwnedMemoryDc dc_{nullptr};
  const OwnedBitmap canvas_;
  const runtime::ScopedSelect select_;
  gdip::Graphics graphics_;
  gdip::Bitmap decoded_;
};

// The window resized so that its client area has `size`; its paint is left pending.
void ResizeClient(HWND window, SIZE size) {
  RECT frame{};
  GetWindowRect(window, &frame);
  const SIZE client = ClientSize(window);
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left - client.cx + size.cx,
               frame.bottom - frame.top - client.cy + size.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const SIZE now = ClientSize(window);
  if (now.cx != size.cx || now.cy != size.cy) {
    throw BenchError("a window could not be resized to " + std::to_string(size.cx) + " x " +
                     std::to_string(size.cy));
  }
}

// The largest size FreshCompositions draws its floor at, from `base`.
SIZE FreshCanvas(const Repetitions& how, SIZE base) {
  return {base.cx + how.warmUps + how.repetitions, base.cy};
}

// Compositions of the skinned `window` that draw its picture anew, against `floor` drawn at the
// same size: before every pair the window grows a pixel wider than `base` was, so that nothing
// kept stretched for an earlier size serves it; the figure is the window's own paint that follows,
// which composes and presents. The window has `base` back, composed, after.
PairedSamples FreshCompositions(const Repetitions& how, HWND window, SIZE base,
                                PictureAlone& floor) {
  const skin::SkinWindowRecord& record = skin::WindowRegistry[RecordOf(window)];
  SIZE size = {base.cx - 1, base.cy};
  // Untimed, a size before the first pair's: the program's first resize is taken for the one that
  // follows a window's showing, and asks for no composition.
  ResizeClient(window, size);
  Pump(0);
  const PairedSamples samples = TimedPairs(
      how,
      [&] {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
      },
      [&] { floor(size); },
      {.beforePair =
           [&] {
             ++size.cx;
             ResizeClient(window, size);
             if (!record.needsFullRepaint) throw BenchError("a new size asked for no composition");
           },
       .afterEach = [] { Pump(0); }});
  ResizeClient(window, base);
  Recompose(window);
  return samples;
}

// The full composition against the picture alone, then where its time goes: one row per step,
// each against the whole composition (the ratio is the step's share).
void FrameComposition(const Repetitions& how, HWND quiz, std::vector<Row>& rows) {
  const int recordIndex = RecordOf(quiz);
  skin::SkinEngine& engine = *skin::EngineObject;
  const skin::SkinWindowRecord& record = skin::WindowRegistry[recordIndex];
  const RECT client = ClientRect(quiz);
  const int width = client.right, height = client.bottom;
  const auto settle = [] { Pump(0); };

  {
    PictureAlone picture(FreshCanvas(how, {width, height}), Decoding::EveryDraw);
    const PairedSamples samples = FreshCompositions(how, quiz, {width, height}, picture);
    rows.push_back(PairedRow({"full composition of the quiz frame (its paint at a new size)", "ms",
                              "JPEG decode + stretched draw alone (GDI+) at that size", 1.25},
                             samples.figure, samples.floor));
  }
  const double whole = rows.back().value;

  const auto step = [&](const std::string& name, const std::function<void()>& work) {
    rows.push_back(RowAgainst({"  PaintFrame step: " + name, "ms", "PaintFrame (whole)"},
                              TimedSamples(how, work, settle), whole));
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

// The quiz recomposed at the size it has, after each of the changes that recompose it without a
// new size: the change is made untimed before every pair, the recomposition timed.
void Recompositions(const Repetitions& how, HWND quiz, std::vector<Row>& rows) {
  const int recordIndex = RecordOf(quiz);
  skin::SkinEngine& engine = *skin::EngineObject;
  const SIZE size = ClientSize(quiz);
  PictureAlone picture(size, Decoding::EveryDraw);
  const PlainWindow other(BesideTheQuiz(quiz));
  bool flip = false;
  struct Change {
    const char* name;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"a caption style",
       [&] {
         flip = !flip;
         quizmoor::SetCaptionStyle(quiz, {.bold = flip});
       }},
      {"status text",
       [&] {
         flip = !flip;
         quizmoor::SetStatusText(quiz, 1, flip ? "recomposed" : "recomposed again");
       }},
      {"activation",
       [&] {
         SetActiveWindow(other.Get());
         SetActiveWindow(quiz);
       }},
  };
  for (const Change& change : changes) {
    const PairedSamples samples = TimedPairs(
        how, [&] { skin::PaintFrame(engine.Shared(), recordIndex, false); }, [&] { picture(size); },
        {.beforePair =
             [&] {
               change.make();
               Pump(0);
             },
         .afterEach = [] { Pump(0); }});
    rows.push_back(PairedRow(
        {std::string("recomposition at an unchanged size, after ") + change.name + " change", "ms",
         "JPEG decode + stretched draw alone (GDI+)", 0.2},
        samples.figure, samples.floor));
  }
  Recompose(quiz);
}

// The quiz's composition at client sizes larger than its own, each against the stretch of the
// decoded picture alone at that size (both a pixel wider at each pair, see FreshCompositions).
void CompositionsAtSizes(const Repetitions& how, HWND quiz, std::vector<Row>& rows) {
  const SIZE own = ClientSize(quiz);
  for (const SIZE size : kCompositionSizes) {
    PictureAlone stretch(FreshCanvas(how, size), Decoding::Once);
    const PairedSamples samples = FreshCompositions(how, quiz, size, stretch);
    const std::string at = std::to_string(size.cx) + " x " + std::to_string(size.cy);
    rows.push_back(PairedRow({"composition of the quiz frame at " + at, "ms",
                              "stretched draw of the decoded picture alone at " + at, 1.1},
                             samples.figure, samples.floor));
  }
  ResizeClient(quiz, own);
  Recompose(quiz);
}

Row ComposeForAnswerButton(const Repetitions& how, HWND button) {
  const RECT rect{0, 0, kAnswerWidth, kAnswerHeight};
  const DibSurface source(kAnswerWidth, kAnswerHeight);
  const DibSurface target(kAnswerWidth, kAnswerHeight);
  const PairedSamples samples = TimedPairs(
      how,
      [&] {
        const skin::ComposedBackground background(button, rect);
        if (!background.Get()) throw BenchError("no background composed for the answer button");
      },
      [&] { BitBlt(target.Dc(), 0, 0, kAnswerWidth, kAnswerHeight, source.Dc(), 0, 0, SRCCOPY); });
  return PairedRow({"ComposeBackground for an 88 x 32 button", "ms", "bare BitBlt of 88 x 32"},
                   samples.figure, samples.floor);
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
  for (const ControlKind& kind : kGalleryKinds) {
    const HWND control = gallery::FindControl(gallery, kind.id);
    if (!control) throw BenchError(std::string("the gallery has no ") + kind.name);
    const RECT client = skin::ClientRectInWindow(control);
    const PairedSamples samples = TimedPairs(
        how,
        [&] {
          RedrawWindow(control, nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        },
        [&] {
          const skin::ComposedBackground background(control, client);
          if (!background.Get()) {
            throw BenchError(std::string("no background for the ") + kind.name);
          }
        },
        {.afterEach = [] { Pump(0); }});
    rows.push_back(
        PairedRow({std::string("gallery paint: ") + kind.name, "ms", "its ComposeBackground"},
                  samples.figure, samples.floor));
  }
}

// A drag-resize of the gallery as the system's sizing loop makes one: every step a new size
// (SetWindowPos) and the window repainted at it, over kDragSizes sizes, each step paired with the
// stretch of the decoded picture alone at the mean size. The gallery gets its own size back after.
Row GalleryDragResize(HWND gallery) {
  const SIZE own = ClientSize(gallery);
  RECT frame{};
  GetWindowRect(gallery, &frame);
  const SIZE border = {frame.right - frame.left - own.cx, frame.bottom - frame.top - own.cy};
  const auto sizeAt = [&](int step) {
    return SIZE{own.cx - kDragStep.cx * step, own.cy - kDragStep.cy * step};
  };
  const SIZE mean = {(sizeAt(0).cx + sizeAt(kDragSizes - 1).cx) / 2,
                     (sizeAt(0).cy + sizeAt(kDragSizes - 1).cy) / 2};
  PictureAlone stretch(mean, Decoding::Once);
  int step = 0;
  // One sample per size: the steps go round the sizes, so that the timed ones meet each once.
  const PairedSamples samples = TimedPairs(
      {.warmUps = 3, .repetitions = kDragSizes},
      [&] {
        const SIZE size = sizeAt(step++ % kDragSizes);
        SetWindowPos(gallery, nullptr, 0, 0, size.cx + border.cx, size.cy + border.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // A window whose class redraws on resizing: a smaller size invalidates nothing by itself.
        InvalidateRect(gallery, nullptr, FALSE);
        UpdateWindow(gallery);
      },
      [&] { stretch(mean); }, {.afterEach = [] { Pump(0); }});
  ResizeClient(gallery, own);
  Pump(0);
  return PairedRow({"drag-resize of the gallery over " + std::to_string(kDragSizes) +
                        " sizes, per step (target 1.2 later)",
                    "ms",
                    "stretched draw of the decoded picture alone at the mean size " +
                        std::to_string(mean.cx) + " x " + std::to_string(mean.cy)},
                   samples.figure, samples.floor);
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
  Recompositions(how, quiz, rows);
  CompositionsAtSizes(how, quiz, rows);
  rows.push_back(ComposeForAnswerButton(how, quizForm.ControlHandle(quiz::kYesButton)));

  const HWND gallery = gallery::CreateGalleryWindow();
  if (!gallery) throw BenchError("the gallery window was not made");
  Pump(kSettleMilliseconds);
  GalleryControls(how, gallery, rows);
  rows.push_back(GalleryDragResize(gallery));

  // Both windows go; the message loop they end runs the skin's exit routine, as in the programs.
  DestroyWindow(gallery);
  DestroyWindow(quiz);
  program.RunMessageLoop();
  return rows;
}

}  // namespace bench
