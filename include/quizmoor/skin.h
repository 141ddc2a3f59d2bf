// Quizmoor skin: draws a Win32 program's top-level windows, dialogs and standard controls with
// GDI+. This is the one header a program includes; docs/api.md describes every operation.
//
//   quizmoor::Engine engine;                 // GDI+, the defaults and the icon, for this scope
//   if (!engine) return ReportFailure(engine.status().message());
//   quizmoor::SkinWindow(window, {.statusBarHeight = 22});
//   quizmoor::SetStatusText(window, 1, u8"Ready");
//
// Every operation is a free function that works while an Engine lives, on the thread that made it
// (the one running the windows' message loop). Each returns a Status: ok, or failed with a message.
// Texts are UTF-8 or UTF-16 (see Text); colours are COLORREF values (RGB(r, g, b)).
// Sizes (heights, pane widths, font sizes) are pixels at 96 DPI: the skin draws each window at its
// own DPI, scaling them, and follows the window to another DPI (WM_DPICHANGED). Pictures a program
// gives are drawn at their size in pixels.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quizmoor/version.h"

namespace quizmoor {

// What an operation did: ok, or failed with a message (UTF-8) saying what was wrong.
class Status {
 public:
  Status() = default;  // ok
  static Status Failed(std::string message);

  [[nodiscard]] bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  // Empty when ok.
  [[nodiscard]] const std::string& message() const { return message_; }

 private:
  bool failed_ = false;
  std::string message_;
};

// A text argument: UTF-8 (char, char8_t) or UTF-16 (wchar_t). The engine draws in the system's
// ANSI code page: characters that page lacks are shown as '?'.
class Text {
 public:
  Text() = default;
  Text(const char* utf8) : Text(std::string_view(utf8 ? utf8 : "")) {}
  Text(const std::string& utf8) : Text(std::string_view(utf8)) {}
  Text(std::string_view utf8);
  Text(const char8_t* utf8) : Text(std::u8string_view(utf8 ? utf8 : u8"")) {}
  Text(std::u8string_view utf8);
  Text(const wchar_t* utf16) : wide_(utf16 ? utf16 : L"") {}
  Text(const std::wstring& utf16) : wide_(utf16) {}
  Text(std::wstring_view utf16) : wide_(utf16) {}
  // Bytes in the system's ANSI code page (for a program whose texts are kept that way).
  static Text FromAnsi(std::string_view bytes);

  [[nodiscard]] const std::wstring& Wide() const { return wide_; }
  [[nodiscard]] bool Empty() const { return wide_.empty(); }

 private:
  std::wstring wide_;
};

// An image file's bytes (PNG, JPEG, BMP, GIF, ICO): read from a file or a resource, or given.
class Picture {
 public:
  Picture() = default;  // none
  explicit Picture(std::span<const std::byte> bytes) : bytes_(bytes.begin(), bytes.end()) {}
  // The file's bytes; none when it cannot be read.
  static Picture FromFile(const Text& path);
  // Resource `name` of `type` (e.g. L"PNG") in `module` (null: the program); none when missing.
  static Picture FromResource(HMODULE module, const wchar_t* name, const wchar_t* type);

  [[nodiscard]] bool Empty() const { return bytes_.empty(); }
  [[nodiscard]] std::span<const std::byte> Bytes() const { return bytes_; }

 private:
  std::vector<std::byte> bytes_;
};

// Where a background picture is placed in a window's client area.
enum class PictureMode {
  FadedRight = 0,  // top left, its right and bottom bands faded into the background colour
  FadedLeft = 1,   // top right, its left and bottom bands faded into the background colour
  Centred = 2,
  Stretched = 3,  // over the whole client area
  TopLeft = 4,    // top left, as it is
};

// The routine a title-bar button runs when clicked.
using ButtonRoutine = void(CALLBACK*)();

struct EngineOptions {
  // The icon drawn in every skinned caption; the engine destroys it when it ends. Null: the
  // program's icon resource 1, else none.
  HICON icon = nullptr;
  // The background picture the program is about to set: decoded on a worker thread from the
  // engine's start, while the program makes its windows, so that SetBackground with the same bytes
  // finds it decoded. None: nothing is decoded ahead.
  Picture background;
};

// Starts the engine for the program: GDI+, the engine's defaults and the icon. While it lives the
// operations below work; at its end every skinned window still open keeps its skin's records
// released, the pictures are freed and GDI+ is shut down. One at a time in a process: a second
// Engine made while one lives fails (its status says so) and changes nothing.
class Engine {
 public:
  explicit Engine(const EngineOptions& options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  [[nodiscard]] const Status& status() const { return status_; }
  explicit operator bool() const { return status_.ok(); }

 private:
  Status status_;
  bool running_ = false;
  bool inApartment_ = false;  // the constructor entered this thread into a COM apartment
};

// How SkinWindow draws a window; what is not given takes the default written beside it.
struct WindowOptions {
  std::optional<int> titleBarHeight;   // 25 (at least 25)
  std::optional<bool> titleButtons;    // true: minimize, maximize and close as the window has
  std::optional<bool> sizable;         // true (a dialog without a sizing border: false)
  std::optional<bool> helpButton;      // false
  std::optional<bool> menuButton;      // false
  std::optional<bool> captionText;     // true
  std::optional<bool> titleGloss;      // false
  std::optional<int> statusBarHeight;  // 0: no status bar
  std::vector<int> statusPaneWidths;   // empty: one pane; -1 is the rest of the bar
  // The skin draws its title area, border and status bar inside the client area. With this, the
  // child windows move down and right by them, and the window grows by them, so the controls keep
  // their place and the space they had; without it, they stay where they are (under the title).
  bool keepClientLayout = true;
};

// The program-wide background; what is not given keeps its value, except as written.
struct Background {
  Picture picture;                       // none: the picture stays
  std::optional<PictureMode> mode;       // TopLeft when a picture is given
  std::optional<COLORREF> colour;        // the picture's mean colour when a picture is given
  std::optional<COLORREF> accentColour;  // RGB(0x22, 0xCA, 0xDD) when a picture is given
};

// How child controls are drawn.
struct ControlOptions {
  bool skinControls = true;          // the standard controls are skinned
  std::optional<int> veilAlpha;      // 160: the veil over the background behind controls
  std::optional<int> trackbarStyle;  // 1
};

// The caption's look; what is not given stays as it is.
struct CaptionStyle {
  std::optional<Text> fontName;
  std::optional<int> fontSize;
  std::optional<COLORREF> textColour;
  std::optional<COLORREF> shadowColour;
  std::optional<bool> bold;
};

// The status bar's text look; the font keeps its name and size when not given, every other value
// takes the default beside it.
struct StatusBarStyle {
  std::optional<bool> invertText;      // true
  std::optional<bool> halo;            // false
  std::optional<COLORREF> textColour;  // black
  std::optional<COLORREF> haloColour;  // white
  std::optional<Text> fontName;
  std::optional<int> fontSize;
};

// The glyphs of the built-in title buttons; those not given stay.
struct TitleButtonPictures {
  Picture minimize, maximize, restore, close;
};

// A container's look (SkinPanel).
struct PanelOptions {
  bool paintsBackground = true;  // the panel paints the skinned background under it
  COLORREF veilColour = 0;       // 0: no veil
  int veilAlpha = 255;
  bool border = false;  // a soft double rounded border inside the panel
};

// The pictures of SetImageButton: a state without one is drawn from `normal` with an effect.
struct ImageButtonPictures {
  Picture normal, hover, pressed, disabled;
};

// A control the skin does not know, laid over the skin (SkinColourKeyedControl).
struct ColourKeyOptions {
  // Every pixel of this colour shows the skinned background; default: the system's default window
  // background colour.
  std::optional<COLORREF> keyColour;
  // A control with children becomes a panel that keeps its own painting, with this veil.
  COLORREF veilColour = 0;  // 0: no veil
  int veilAlpha = 0;
};

// Where SetIconButton puts the picture.
enum class IconPlacement { Beside, Above };

// --- Windows ---
// Takes over `window`, a top-level window or dialog of this thread: the drawn frame and title
// buttons, the status bar, the standard child controls. A window skinned already is left as it is.
// Windows skinned after LoadSkin take the skin file's caption, status bar and title-button looks.
Status SkinWindow(HWND window, const WindowOptions& options = {});
// The text of status pane `pane` (1-based), with its colour when given.
Status SetStatusText(HWND window, int pane, const Text& text,
                     std::optional<COLORREF> colour = std::nullopt);
Status SetCaptionStyle(HWND window, const CaptionStyle& style);
Status SetStatusBarStyle(HWND window, const StatusBarStyle& style);
// The window's own background picture, in place of the program-wide one.
Status SetWindowPicture(HWND window, const Picture& picture,
                        std::optional<PictureMode> mode = std::nullopt);

// --- Title-bar buttons ---
// A button left of the others, showing `picture` and running `routine` when clicked.
Status AddTitleButton(HWND window, const Picture& picture, const Text& tip, ButtonRoutine routine);
// The routines of the help and main-menu buttons (WindowOptions::helpButton, menuButton).
Status SetHelpRoutine(HWND window, ButtonRoutine routine);
Status SetMenuRoutine(HWND window, ButtonRoutine routine);
Status SetTitleButtonPictures(HWND window, const TitleButtonPictures& pictures);
// Where the title buttons are, in client coordinates; empty for a window that is not skinned.
RECT TitleButtonStrip(HWND window);

// --- DPI ---
// These work with or without a running Engine.
// The DPI `window` is shown at (96 at 100%); for a null window, the primary screen's.
unsigned WindowDpi(HWND window);
// `value`, pixels at 96 DPI, at `window`'s DPI (to the nearest pixel): for a program's own layout.
int Scaled(HWND window, int value);

// --- Program-wide look ---
// Fails, changing nothing yet, when the picture could not be read for want of memory or GDI
// objects: the engine sets it at the next paint of a skinned window that can read it.
Status SetBackground(const Background& background);
Status SetControlOptions(const ControlOptions& options);
// The program-wide background colour (given, or the background picture's mean colour).
COLORREF BackgroundColour();
// Reads a skin file (JSON, see docs/api.md) and applies it: the program-wide look, and the window
// looks to every skinned window and those skinned later. A file that cannot be read or is wrong
// changes nothing; the status names the file, the line or key, and what was wrong.
Status LoadSkin(const Text& path);

// --- Controls ---
// A container (a child window holding controls) whose children are skinned over the background.
Status SkinPanel(HWND window, const PanelOptions& options = {});
// A new veil alpha for a panel that has a veil, repainted.
Status SetPanelVeilAlpha(HWND panel, int alpha);
// A control the skin does not know (a toolbar, a tab control, a calendar): it paints as usual and
// the key colour's pixels show the skinned background.
Status SkinColourKeyedControl(HWND control, const ColourKeyOptions& options = {});
// The text colour the skin's painters give a control (of a combo box: its edit).
Status SetControlTextColour(HWND control, COLORREF colour);
// A flat button with `picture` beside or above its caption.
Status SetIconButton(HWND button, const Picture& picture, IconPlacement placement,
                     const Text& tip = {});
Status SetImageButton(HWND button, const ImageButtonPictures& pictures, const Text& tip = {});

}  // namespace quizmoor
