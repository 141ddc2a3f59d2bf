// The public API's start-up guard and its operations, each a call of the engine's operation with
// the arguments converted and its result turned into a Status.
#include <optional>
#include <string>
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

Status Failed(const char* operation, const char* why) {
  return Status::Failed(std::string(operation) + ": " + why);
}

// Ok when the engine's operation answered 1, else failed with `why`.
Status Answer(int result, const char* operation, const char* why) {
  return result ? Status() : Failed(operation, why);
}

constexpr char kNotSkinned[] = "the window is not skinned";
constexpr char kNoEngine[] = "no quizmoor::Engine is running";
constexpr char kNoGdiplus[] = "GDI+ is not available (gdiplus.dll could not be loaded)";
constexpr char kNoPicture[] = "the picture is empty";
constexpr char kPictureNotRead[] =
    "the picture could not be read for want of memory or GDI objects; it is set at the next paint";

// Whether the system lets this process load gdiplus.dll.
bool GdiplusLoads() { return gdip::flat::Find("GdiplusStartup") != nullptr; }

bool IsSkinned(HWND window) { return skin::IsOwnWindow(window) && skin::FindRecordIndex(window); }

// `operation(engine)` on the running engine; failed without one.
template <typename Operation>
Status WithEngine(const char* name, Operation operation) {
  skin::SkinEngine* engine = skin::EngineObject;
  if (!engine) {
    // An Engine that could not start for want of GDI+ left every window as it was: said here too.
    const std::string why = GdiplusLoads() ? kNoEngine : std::string(kNoEngine) + ": " + kNoGdiplus;
    return Failed(name, why.c_str());
  }
  return operation(*engine);
}

// `operation(engine)` for a skinned `window`; failed without an engine or for a window not skinned.
template <typename Operation>
Status WithSkinnedWindow(const char* name, HWND window, Operation operation) {
  return WithEngine(name, [&](skin::SkinEngine& engine) {
    return IsSkinned(window) ? operation(engine) : Failed(name, kNotSkinned);
  });
}

// `operation(engine)` for a live window of this process.
template <typename Operation>
Status WithOwnWindow(const char* name, HWND window, Operation operation) {
  return WithEngine(name, [&](skin::SkinEngine& engine) {
    return skin::IsOwnWindow(window) ? operation(engine)
                                     : Failed(name, "not a live window of this process");
  });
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
    status_ = Failed("quizmoor::Engine", GdiplusLoads() ? "GDI+ could not be started" : kNoGdiplus);
    return;
  }
  skin::EngineObject = new ProgramEngine();
  skin::GdiplusToken = token;
  skin::AppIcon = options.icon
                      ? options.icon
                      : LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kFirstIconResource));
  skin::WriteEngineDefaults();
  // GDI+ runs from here on: the worker may decode.
  if (!options.background.Empty()) {
    skin::EngineObject->DecodeBackgroundAhead(detail::ToByteSet(options.background));
  }
  // Screen readers in other processes reach the skinned windows' accessible objects through COM:
  // this thread serves them from an apartment of its own (one it is in already is kept).
  inApartment_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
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
  if (inApartment_) CoUninitialize();
}

Status SkinWindow(HWND window, const WindowOptions& options) {
  return WithOwnWindow("SkinWindow", window, [&](skin::SkinEngine& engine) {
    if (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) {
      return Failed("SkinWindow", "a child window (SkinPanel takes containers)");
    }
    if (skin::FindRecordIndex(window)) return Status();
    engine.SkinWindow(window, detail::ToEngine(options));
    if (!skin::FindRecordIndex(window))
      return Failed("SkinWindow", "the window could not be skinned");
    if (auto* program = dynamic_cast<ProgramEngine*>(&engine); program && program->loadedSkin) {
      skin::ApplySkinToWindow(engine, *program->loadedSkin, window);
    }
    return Status();
  });
}

Status SetStatusText(HWND window, int pane, const Text& text, std::optional<COLORREF> colour) {
  return WithSkinnedWindow("SetStatusText", window, [&](skin::SkinEngine& engine) {
    return Answer(engine.SetStatusPane(window, pane, detail::ToAnsi(text), std::nullopt, colour),
                  "SetStatusText", "the window has no such status pane");
  });
}

Status SetCaptionStyle(HWND window, const CaptionStyle& style) {
  return WithSkinnedWindow("SetCaptionStyle", window, [&](skin::SkinEngine& engine) {
    return Answer(engine.SetCaptionStyle(window, detail::ToEngine(style)), "SetCaptionStyle",
                  kNotSkinned);
  });
}

Status SetStatusBarStyle(HWND window, const StatusBarStyle& style) {
  return WithSkinnedWindow("SetStatusBarStyle", window, [&](skin::SkinEngine& engine) {
    return Answer(engine.SetStatusBarStyle(window, detail::ToEngine(style)), "SetStatusBarStyle",
                  kNotSkinned);
  });
}

Status SetWindowPicture(HWND window, const Picture& picture, std::optional<PictureMode> mode) {
  return WithSkinnedWindow("SetWindowPicture", window, [&](skin::SkinEngine& engine) {
    if (picture.Empty()) return Failed("SetWindowPicture", kNoPicture);
    std::optional<skin::PictureMode> engineMode;
    if (mode) engineMode = detail::ToEngine(*mode);
    return Answer(engine.SetWindowPicture(window, detail::ToByteSet(picture), engineMode),
                  "SetWindowPicture", kNotSkinned);
  });
}

Status AddTitleButton(HWND window, const Picture& picture, const Text& tip, ButtonRoutine routine) {
  return WithSkinnedWindow("AddTitleButton", window, [&](skin::SkinEngine& engine) {
    if (picture.Empty()) return Failed("AddTitleButton", kNoPicture);
    return Answer(
        engine.AddTitleButton(window, detail::ToByteSet(picture), detail::ToAnsi(tip), routine),
        "AddTitleButton", kNotSkinned);
  });
}

namespace {

// Sets a title button's routine with the engine's setter `set`.
Status SetRoutine(const char* name, HWND window, ButtonRoutine routine,
                  void (skin::SkinEngine::*set)(HWND, skin::TitleButtonHandler)) {
  return WithSkinnedWindow(name, window, [&](skin::SkinEngine& engine) {
    (engine.*set)(window, routine);
    return Status();
  });
}

}  // namespace

Status SetHelpRoutine(HWND window, ButtonRoutine routine) {
  return SetRoutine("SetHelpRoutine", window, routine, &skin::SkinEngine::SetHelpHandler);
}

Status SetMenuRoutine(HWND window, ButtonRoutine routine) {
  return SetRoutine("SetMenuRoutine", window, routine, &skin::SkinEngine::SetMenuHandler);
}

Status SetTitleButtonPictures(HWND window, const TitleButtonPictures& pictures) {
  return WithSkinnedWindow("SetTitleButtonPictures", window, [&](skin::SkinEngine& engine) {
    return Answer(engine.SetTitleButtonPictures(window, detail::GivenPicture(pictures.minimize),
                                                detail::GivenPicture(pictures.maximize),
                                                detail::GivenPicture(pictures.restore),
                                                detail::GivenPicture(pictures.close)),
                  "SetTitleButtonPictures", "the window has no title buttons");
  });
}

RECT TitleButtonStrip(HWND window) {
  skin::SkinEngine* engine = skin::EngineObject;
  if (!engine || !IsSkinned(window)) return {};
  return engine->GetButtonStripRect(window);
}

Status SetBackground(const Background& background) {
  return WithEngine("SetBackground", [&](skin::SkinEngine& engine) {
    return Answer(engine.SetSkinBackground(detail::ToEngine(background)), "SetBackground",
                  kPictureNotRead);
  });
}

Status SetControlOptions(const ControlOptions& options) {
  return WithEngine("SetControlOptions", [&](skin::SkinEngine& engine) {
    engine.SetControlOptions(detail::ToEngine(options));
    return Status();
  });
}

COLORREF BackgroundColour() { return skin::BackgroundColour; }

Status LoadSkin(const Text& path) {
  return WithEngine("LoadSkin", [&](skin::SkinEngine& engine) {
    auto read = skin::ReadSkinFile(std::filesystem::path(path.Wide()));
    if (const auto* refused = std::get_if<skin::SkinFileError>(&read)) {
      return Status::Failed("LoadSkin: " + refused->message);
    }
    auto& description = std::get<skin::SkinDescription>(read);
    skin::ApplySkin(engine, description, nullptr);
    if (auto* program = dynamic_cast<ProgramEngine*>(&engine)) {
      program->loadedSkin = std::move(description);
    }
    return Status();
  });
}

Status SkinPanel(HWND window, const PanelOptions& options) {
  return WithOwnWindow("SkinPanel", window, [&](skin::SkinEngine& engine) {
    if (!(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD)) {
      return Failed("SkinPanel", "not a child window (SkinWindow takes top-level windows)");
    }
    engine.SkinPanel(window, detail::ToEngine(options));
    return Status();
  });
}

Status SetPanelVeilAlpha(HWND panel, int alpha) {
  return WithOwnWindow("SetPanelVeilAlpha", panel, [&](skin::SkinEngine& engine) {
    engine.SetPanelVeilAlpha(panel, alpha);
    return Status();
  });
}

Status SkinColourKeyedControl(HWND control, const ColourKeyOptions& options) {
  return WithOwnWindow("SkinColourKeyedControl", control, [&](skin::SkinEngine& engine) {
    engine.SkinColourKeyedControl(control, options.keyColour, options.veilColour,
                                  options.veilAlpha);
    return Status();
  });
}

Status SetControlTextColour(HWND control, COLORREF colour) {
  return WithOwnWindow("SetControlTextColour", control, [&](skin::SkinEngine& engine) {
    engine.SetControlTextColour(control, colour);
    return Status();
  });
}

// The picture buttons' operations answer 0 for a button without a skinned top-level window.
constexpr char kButtonNotSkinned[] = "the button is not in a skinned window";

Status SetIconButton(HWND button, const Picture& picture, IconPlacement placement,
                     const Text& tip) {
  return WithEngine("SetIconButton", [&](skin::SkinEngine& engine) {
    if (picture.Empty()) return Failed("SetIconButton", kNoPicture);
    return Answer(engine.SetIconButton(button, detail::ToByteSet(picture),
                                       placement == IconPlacement::Beside, detail::ToAnsi(tip)),
                  "SetIconButton", kButtonNotSkinned);
  });
}

Status SetImageButton(HWND button, const ImageButtonPictures& pictures, const Text& tip) {
  return WithEngine("SetImageButton", [&](skin::SkinEngine& engine) {
    if (pictures.normal.Empty()) return Failed("SetImageButton", "the normal picture is empty");
    return Answer(engine.SetImageButton(button, detail::ToByteSet(pictures.normal),
                                        detail::ToByteSet(pictures.hover),
                                        detail::ToByteSet(pictures.pressed),
                                        detail::ToByteSet(pictures.disabled), detail::ToAnsi(tip)),
                  "SetImageButton", kButtonNotSkinned);
  });
}

}  // namespace quizmoor
