// The public API's start-up guard and its operations, each a call of the engine's operation with
// the arguments converted and its result turned into a Status.
#include <optional>
#include <utility>
#include <variant>

#include "gdiplus/native_wrapper.h"
#include "quizmoor/skin.h"
#include "skin/api/conversions.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/engine/skin_engine.h"
#include "skin/engine/skin_file.h"
#include "skin/paint/memory_dc_table.h"

namespace quizmoor {

namespace {

// The program's icon resource that a caption shows when the program gives no icon.
constexpr WORD kFirstIconResource = 1;

// The engine an Engine starts: it also keeps the skin file loaded last, whose window looks go to
// windows skinned afterwards.
class ProgramEngine : public skin::SkinEngine {
 public:
  std::optional<skin::SkinDescription> loadedSkin;
};

Status NoEngine(const char* operation) {
  return Status::Failed(std::string(operation) + ": no quizmoor::Engine is running");
}

// The running engine, or null.
skin::SkinEngine* Running() { return skin::EngineObject; }

// Ok when the engine's operation answered 1, else failed with `why`.
Status Answer(int result, const char* operation, const char* why) {
  return result ? Status() : Status::Failed(std::string(operation) + ": " + why);
}

constexpr char kNotSkinned[] = "the window is not skinned";

bool IsSkinned(HWND window) { return skin::IsOwnWindow(window) && skin::FindRecordIndex(window); }

// Moves the children of `window`, a window just skinned, below the drawn title area and inside the
// drawn border, and grows the window by what the skin draws over its client area (the title, the
// border, the status bar), so that the children keep their place and room.
void KeepClientLayout(HWND window, int border) {
  const skin::SkinWindowRecord& record = skin::WindowRegistry[skin::FindRecordIndex(window)];
  const int top = record.titleBarHeight;
  // The status bar stands a pixel above the bottom border.
  const int bottom = record.statusBarHeight > 0 ? record.statusBarHeight + 1 + border : border;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT place{};
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    SetWindowPos(child, nullptr, place.left + border, place.top + top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RECT frame{};
  GetWindowRect(window, &frame);
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left + 2 * border,
               frame.bottom - frame.top + top + bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

Status Status::Failed(std::string message) {
  Status status;
  status.failed_ = true;
  status.message_ = std::move(message);
  return status;
}

Engine::Engine(const EngineOptions& options) {
  if (skin::EngineObject) {
    status_ = Status::Failed("quizmoor::Engine: an engine is running in this process already");
    return;
  }
  const ULONG_PTR token = gdip::StartGdiplus();
  if (!token) {
    status_ = Status::Failed("quizmoor::Engine: GDI+ could not be started");
    return;
  }
  skin::EngineObject = new ProgramEngine();
  skin::GdiplusToken = token;
  skin::AppIcon = options.icon ? options.icon
                               : LoadIconW(GetModuleHandleW(nullptr),
                                           MAKEINTRESOURCEW(kFirstIconResource));
  skin::WriteEngineDefaults();
  running_ = true;
}

// A skinned window's procedure is code the engine owns: a window still skinned is destroyed while
// the engine can still take it down (its frame procedure drops the record).
Engine::~Engine() {
  if (!running_) return;
  while (skin::WindowRegistry.Count() > 0) {
    const HWND window = skin::WindowRegistry[skin::WindowRegistry.Count()].window;
    const int before = skin::WindowRegistry.Count();
    if (skin::IsOwnWindow(window)) DestroyWindow(window);
    if (skin::WindowRegistry.Count() == before) skin::RemoveRecord(before);
  }
  delete std::exchange(skin::EngineObject, nullptr);  // destroys the icon, shuts GDI+ down
  skin::MemoryDcTable.Clear();
  skin::BackgroundPicture = {};
}

Status SkinWindow(HWND window, const WindowOptions& options) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("SkinWindow");
  if (!skin::IsOwnWindow(window)) {
    return Status::Failed("SkinWindow: not a live window of this process");
  }
  if (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) {
    return Status::Failed("SkinWindow: a child window (SkinPanel takes containers)");
  }
  if (skin::FindRecordIndex(window)) return {};
  engine->SkinWindow(window, detail::ToEngine(options));
  if (!skin::FindRecordIndex(window)) {
    return Status::Failed("SkinWindow: the window could not be skinned");
  }
  if (options.keepClientLayout) KeepClientLayout(window, engine->gripWidth);
  if (auto* program = dynamic_cast<ProgramEngine*>(engine); program && program->loadedSkin) {
    skin::ApplySkinToWindow(*engine, *program->loadedSkin, window);
  }
  return {};
}

Status SetStatusText(HWND window, int pane, const Text& text, std::optional<COLORREF> colour) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("SetStatusText");
  if (!IsSkinned(window)) return Answer(0, "SetStatusText", kNotSkinned);
  return Answer(engine->SetStatusPane(window, pane, detail::ToAnsi(text), std::nullopt, colour),
                "SetStatusText", "the window has no such status pane");
}

Status SetCaptionStyle(HWND window, const CaptionStyle& style) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("SetCaptionStyle");
  if (!IsSkinned(window)) return Answer(0, "SetCaptionStyle", kNotSkinned);
  return Answer(engine->SetCaptionStyle(window, detail::ToEngine(style)), "SetCaptionStyle",
                kNotSkinned);
}

Status SetStatusBarStyle(HWND window, const StatusBarStyle& style) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("SetStatusBarStyle");
  if (!IsSkinned(window)) return Answer(0, "SetStatusBarStyle", kNotSkinned);
  return Answer(engine->SetStatusBarStyle(window, detail::ToEngine(style)), "SetStatusBarStyle",
                kNotSkinned);
}

Status SetWindowPicture(HWND window, const Picture& picture, std::optional<PictureMode> mode) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("SetWindowPicture");
  if (!IsSkinned(window)) return Answer(0, "SetWindowPicture", kNotSkinned);
  if (picture.Empty()) return Answer(0, "SetWindowPicture", "the picture is empty");
  std::optional<skin::PictureMode> engineMode;
  if (mode) engineMode = detail::ToEngine(*mode);
  return Answer(engine->SetWindowPicture(window, detail::ToByteSet(picture), engineMode),
                "SetWindowPicture", kNotSkinned);
}

Status AddTitleButton(HWND window, const Picture& picture, const Text& tip, ButtonRoutine routine) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("AddTitleButton");
  if (!IsSkinned(window)) return Answer(0, "AddTitleButton", kNotSkinned);
  if (picture.Empty()) return Answer(0, "AddTitleButton", "the picture is empty");
  return Answer(engine->AddTitleButton(window, detail::ToByteSet(picture), detail::ToAnsi(tip),
                                       routine),
                "AddTitleButton", kNotSkinned);
}

Status SetHelpRoutine(HWND window, ButtonRoutine routine) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("SetHelpRoutine");
  if (!IsSkinned(window)) return Answer(0, "SetHelpRoutine", kNotSkinned);
  engine->SetHelpHandler(window, routine);
  return {};
}

Status SetMenuRoutine(HWND window, ButtonRoutine routine) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("SetMenuRoutine");
  if (!IsSkinned(window)) return Answer(0, "SetMenuRoutine", kNotSkinned);
  engine->SetMenuHandler(window, routine);
  return {};
}

Status SetTitleButtonPictures(HWND window, const TitleButtonPictures& pictures) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("SetTitleButtonPictures");
  if (!IsSkinned(window)) return Answer(0, "SetTitleButtonPictures", kNotSkinned);
  return Answer(engine->SetTitleButtonPictures(window, detail::GivenPicture(pictures.minimize),
                                               detail::GivenPicture(pictures.maximize),
                                               detail::GivenPicture(pictures.restore),
                                               detail::GivenPicture(pictures.close)),
                "SetTitleButtonPictures", "the window has no title buttons");
}

RECT TitleButtonStrip(HWND window) {
  skin::SkinEngine* engine = Running();
  if (!engine || !IsSkinned(window)) return {};
  return engine->GetButtonStripRect(window);
}

Status SetBackground(const Background& background) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("SetBackground");
  engine->SetSkinBackground(detail::ToEngine(background));
  return {};
}

Status SetControlOptions(const ControlOptions& options) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("SetControlOptions");
  engine->SetControlOptions(detail::ToEngine(options));
  return {};
}

COLORREF BackgroundColour() { return skin::BackgroundColour; }

Status LoadSkin(const Text& path) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("LoadSkin");
  auto read = skin::ReadSkinFile(std::filesystem::path(path.Wide()));
  if (const auto* refused = std::get_if<skin::SkinFileError>(&read)) {
    return Status::Failed("LoadSkin: " + refused->message);
  }
  auto& description = std::get<skin::SkinDescription>(read);
  skin::ApplySkin(*engine, description, nullptr);
  if (auto* program = dynamic_cast<ProgramEngine*>(engine)) {
    program->loadedSkin = std::move(description);
  }
  return {};
}

Status SkinPanel(HWND window, const PanelOptions& options) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("SkinPanel");
  if (!skin::IsOwnWindow(window) || !(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD)) {
    return Status::Failed("SkinPanel: not a live child window of this process");
  }
  engine->SkinPanel(window, detail::ToEngine(options));
  return {};
}

Status SetPanelVeilAlpha(HWND panel, int alpha) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("SetPanelVeilAlpha");
  engine->SetPanelVeilAlpha(panel, alpha);
  return {};
}

Status SkinColourKeyedControl(HWND control, const ColourKeyOptions& options) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("SkinColourKeyedControl");
  if (!skin::IsOwnWindow(control)) {
    return Status::Failed("SkinColourKeyedControl: not a live window of this process");
  }
  engine->SkinColourKeyedControl(control, options.keyColour, options.veilColour, options.veilAlpha);
  return {};
}

Status SetControlTextColour(HWND control, COLORREF colour) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("SetControlTextColour");
  if (!skin::IsOwnWindow(control)) {
    return Status::Failed("SetControlTextColour: not a live window of this process");
  }
  engine->SetControlTextColour(control, colour);
  return {};
}

Status SetIconButton(HWND button, const Picture& picture, IconPlacement placement,
                     const Text& tip) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("SetIconButton");
  if (picture.Empty()) return Answer(0, "SetIconButton", "the picture is empty");
  return Answer(engine->SetIconButton(button, detail::ToByteSet(picture),
                                      placement == IconPlacement::Beside, detail::ToAnsi(tip)),
                "SetIconButton", "the button is not in a skinned window");
}

Status SetImageButton(HWND button, const ImageButtonPictures& pictures, const Text& tip) {
  skin::SkinEngine* engine = Running();
  if (!engine) return NoEngine("SetImageButton");
  if (pictures.normal.Empty()) return Answer(0, "SetImageButton", "the normal picture is empty");
  return Answer(engine->SetImageButton(button, detail::ToByteSet(pictures.normal),
                                       detail::ToByteSet(pictures.hover),
                                       detail::ToByteSet(pictures.pressed),
                                       detail::ToByteSet(pictures.disabled), detail::ToAnsi(tip)),
                "SetImageButton", "the button is not in a skinned window");
}

}  // namespace quizmoor
