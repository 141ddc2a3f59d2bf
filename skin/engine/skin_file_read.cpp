// Reading a skin file: the JSON parsed, every section and key checked against the format, values
// turned into the engine's terms and pictures read, the first fault reported with the file and the
// line or key. Compiled with UTF-8 literals: the messages are UTF-8.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/text.h"
#include "skin/engine/skin_file.h"

namespace skin {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A fault at one key, thrown while a section is read and made into a SkinFileError at the top.
struct KeyFault {
  // The dotted path of the faulty key, built by Section::KeyOf; it is empty only when the
  // top-level value itself is not an object, and ReadSkinFile then leaves the key out of the
  // message.
  std::string key;  // dotted: "caption.textColour"
  std::string what;
};

// Copies the path's UTF-8 code units byte for byte into a plain string, so it can be joined with
// the UTF-8 message texts.
std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

// 1-based line and column of the byte at 1-based `position` in `text`.
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t position) {
  const std::string_view before = text.substr(0, position > 0 ? position - 1 : 0);
  const size_t lineStart = before.rfind('\n');
  const size_t line = std::count(before.begin(), before.end(), '\n') + 1;
  const size_t column =
      lineStart == std::string_view::npos ? before.size() + 1 : before.size() - lineStart;
  return {line, column};
}

// What the parser says was wrong, without its own prefix and position ("syntax error while ...").
std::string ParserReason(const json::parse_error& error) {
  // Everything up to and including the first ": " is dropped, which removes the parser's own tag
  // and position; a text without ": " is kept whole.
  const std::string_view what = error.what();
  const size_t colon = what.find(": ");
  return std::string(colon == std::string_view::npos ? what : what.substr(colon + 2));
}

// UTF-8 `text` in the ANSI code page; none when a character has no place there.
std::optional<runtime::Text> AnsiText(const std::string& text) {
  // The text goes UTF-8 to UTF-16 to the ANSI code page; `lost` reports whether the narrowing
  // dropped any character, and that turns the whole text into none.
  bool lost = false;
  runtime::Text ansi = runtime::Narrowed(CP_ACP, runtime::Widened(CP_UTF8, text), &lost);
  if (lost) return std::nullopt;
  return ansi;
}

// Reads the whole file as raw bytes. Only an open failure or a stream left bad gives none; an
// empty file gives an empty string.
std::optional<std::string> ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return std::move(bytes).str();
}

// Whether `bytes` open like a picture file GDI+ decodes: PNG, JPEG, BMP or GIF.
bool LooksLikePicture(std::string_view bytes) {
  // Only the leading bytes are compared, so a file shorter than every signature is refused and a
  // damaged body is not detected here.
  constexpr std::string_view kSignatures[] = {"\x89PNG\r\n\x1A\n", "\xFF\xD8\xFF", "BM", "GIF8"};
  return std::any_of(std::begin(kSignatures), std::end(kSignatures),
                     [bytes](std::string_view signature) { return bytes.starts_with(signature); });
}

// Pairs a mode's spelling in the file with the engine value.
struct ModeName {
  std::string_view name;
  PictureMode mode;
};
// Matched exactly and case-sensitively by Section::Mode; the order here is also the order the
// names are listed in its error message.
constexpr ModeName kModeNames[] = {{"fadedRight", PictureMode::FadedRight},
                                   {"fadedLeft", PictureMode::FadedLeft},
                                   {"centred", PictureMode::Centred},
                                   {"stretched", PictureMode::Stretched},
                                   {"topLeft", PictureMode::TopLeft}};

// A string accepted by AccentColour in place of a colour.
constexpr std::string_view kAccentFromBackgroundName = "background";

// Inclusive bounds for both font sizes, passed to Section::Integer, so 6 and 72 are both accepted.
constexpr int kLowestFontSize = 6;
constexpr int kHighestFontSize = 72;

// One object of the file under its dotted name; its keys are checked against the ones it knows when
// it is made, and each reader returns the value of one key in the engine's terms, none when absent.
class Section {
 public:
  // `value_` and `folder_` are kept as references, so a Section must not outlive the JSON value or
  // the folder path it was made from. Unknown keys are caught here, before any value of the
  // section is read.
  Section(const json& value, std::string name, std::initializer_list<std::string_view> keys,
          const fs::path& folder)
      : value_(value), name_(std::move(name)), folder_(folder) {
    if (!value_.is_object()) throw KeyFault{name_, "expected an object { ... }"};
    for (const auto& [key, unused] : value_.items()) {
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
        std::string known;
        // Lists the known keys with ", " between them, for example "picture, mode, colour,
        // accentColour".
        for (std::string_view k : keys) known += (known.empty() ? "" : ", ") + std::string(k);
        throw KeyFault{KeyOf(key), "unknown key (known here: " + known + ")"};
      }
    }
  }

  // A member object, itself a section; none when absent.
  std::optional<Section> Child(std::string_view key,
                               std::initializer_list<std::string_view> keys) const {
    const json* member = Find(key);
    if (!member) return std::nullopt;
    // The child's name is this section's dotted name plus `key`, so faults inside it read like
    // "caption.fontSize".
    return Section(*member, KeyOf(key), keys, folder_);
  }

  std::optional<bool> Bool(std::string_view key) const {
    const json* member = Find(key);
    if (!member) return std::nullopt;
    if (!member->is_boolean()) throw Wrong(key, "expected true or false");
    return member->get<bool>();
  }

  // The range is inclusive; for example veilAlpha 300 throws "out of range 0–255". A fractional or
  // quoted number is refused as not a whole number.
  std::optional<int> Integer(std::string_view key, int lowest, int highest) const {
    const json* member = Find(key);
    if (!member) return std::nullopt;
    if (!member->is_number_integer()) throw Wrong(key, "expected a whole number");
    const long long value = member->get<long long>();
    if (value < lowest || value > highest) {
      throw Wrong(key, "out of range " + std::to_string(lowest) + "–" + std::to_string(highest));
    }
    return static_cast<int>(value);
  }

  // A colour; `alsoAllowed` names what else the key takes, for the message.
  std::optional<COLORREF> Colour(std::string_view key, std::string_view alsoAllowed = "") const {
    const json* member = Find(key);
    if (!member) return std::nullopt;
    const std::optional<COLORREF> colour = ParseColour(*member);
    if (!colour) throw Wrong(key, "expected a colour like \"#RRGGBB\"" + std::string(alsoAllowed));
    return colour;
  }

  // A colour, or the name that makes the accent follow the background colour.
  std::optional<COLORREF> AccentColour(std::string_view key) const {
    const json* member = Find(key);
    // The name is checked before any colour parsing; every other value, including other strings,
    // goes to Colour, whose message then also mentions "background".
    if (member && member->is_string() && member->get<std::string>() == kAccentFromBackgroundName) {
      return kAccentFromBackground;
    }
    return Colour(key, " or \"background\"");
  }

  std::optional<PictureMode> Mode(std::string_view key) const {
    const json* member = Find(key);
    if (!member) return std::nullopt;
    for (const ModeName& mode : kModeNames) {
      // A non-string value never matches, so it falls through to the same error as an unknown
      // name.
      if (member->is_string() && member->get<std::string>() == mode.name) return mode.mode;
    }
    std::string names;
    for (const ModeName& mode : kModeNames) {
      names += (names.empty() ? "" : ", ") + std::string(mode.name);
    }
    throw Wrong(key, "mode must be one of " + names);
  }

  // A font name: UTF-8 in the file, in the ANSI code page for the engine.
  std::optional<runtime::Text> FontName(std::string_view key) const {
    const json* member = Find(key);
    if (!member) return std::nullopt;
    if (!member->is_string()) throw Wrong(key, "expected a text in quotes");
    const std::string text = member->get<std::string>();
    // An empty name is refused rather than treated as absent.
    if (text.empty()) throw Wrong(key, "must not be empty");
    std::optional<runtime::Text> ansi = AnsiText(text);
    if (!ansi) throw Wrong(key, "\"" + text + "\" has characters the program's code page lacks");
    return ansi;
  }

  // The bytes of the picture file the key names, relative to the skin file's folder.
  std::optional<runtime::ByteSet> Picture(std::string_view key) const {
    const json* member = Find(key);
    if (!member) return std::nullopt;
    if (!member->is_string() || member->get<std::string>().empty()) {
      throw Wrong(key, "expected a picture file name in quotes");
    }
    const std::string name = member->get<std::string>();
    // The name's bytes are taken as UTF-8, and the result is joined to the skin file's folder, so
    // an absolute name replaces the folder.
    const fs::path file = folder_ / fs::path(std::u8string(name.begin(), name.end()));
    std::error_code error;
    // The error_code overload does not throw; a folder or a missing path both give "not found".
    if (!fs::is_regular_file(file, error)) {
      throw Wrong(key, "picture file not found: " + Utf8(file));
    }
    const std::optional<std::string> bytes = ReadBytes(file);
    if (!bytes) throw Wrong(key, "picture file cannot be read: " + Utf8(file));
    if (!LooksLikePicture(*bytes)) {
      throw Wrong(key, "not a PNG, JPEG, BMP or GIF picture: " + Utf8(file));
    }
    // The caller gets its own copy of the bytes.
    return runtime::ByteSet(bytes->data(), bytes->size());
  }

 private:
  const json* Find(std::string_view key) const {
    const auto member = value_.find(key);
    return member == value_.end() ? nullptr : &*member;
  }
  // At the top level the name is empty, so keys there appear bare: "background", not
  // ".background".
  std::string KeyOf(std::string_view key) const {
    return name_.empty() ? std::string(key) : name_ + "." + std::string(key);
  }
  KeyFault Wrong(std::string_view key, std::string what) const {
    return KeyFault{KeyOf(key), std::move(what)};
  }

  // Accepts exactly "#" plus six hex digits in either case; "#fff" or "FF8000" give none.
  static std::optional<COLORREF> ParseColour(const json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    if (text.size() != 7 || text[0] != '#' ||
        !std::all_of(text.begin() + 1, text.end(),
                     [](char c) { return std::isxdigit(c & 0xFF); })) {
      return std::nullopt;
    }
    const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
    // COLORREF keeps red in the low byte. For "#FF8000", rgb is 0xFF8000, which gives RGB(255,
    // 128, 0).
    return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
  }

  const json& value_;
  std::string name_;
  const fs::path& folder_;
};

// The background is the only section a skin must have.
SkinBackground ReadBackground(const Section& top) {
  const std::optional<Section> section =
      top.Child("background", {"picture", "mode", "colour", "accentColour"});
  if (!section) {
    throw KeyFault{"background", "missing (every skin sets a background picture or colour)"};
  }
  // Braced initializers run in order, so a fault in "picture" is reported before one in "colour",
  // "accentColour" or "mode".
  SkinBackground background{.bytes = section->Picture("picture"),
                            .backgroundColour = section->Colour("colour"),
                            .accentColour = section->AccentColour("accentColour"),
                            .mode = section->Mode("mode")};
  // An accent colour or a mode alone is not enough; one of these two must be given.
  if (!background.bytes && !background.backgroundColour) {
    throw KeyFault{"background", "needs a \"picture\" or a \"colour\""};
  }
  return background;
}

ControlOptions ReadControls(const Section& top) {
  const std::optional<Section> section =
      top.Child("controls", {"skinControls", "veilAlpha", "trackbarPanel"});
  // A missing section gives the ControlOptions defaults as a whole. When the section is present,
  // skinControls falls back to true on its own.
  if (!section) return {};
  const std::optional<bool> trackbarPanel = section->Bool("trackbarPanel");
  // trackbarPanel true or false becomes the integer 1 or 0 the engine takes; when it is absent, no
  // option is set.
  return {.skinControls = section->Bool("skinControls").value_or(true),
          .veilAlpha = section->Integer("veilAlpha", 0, 255),
          .trackbarOption = trackbarPanel ? std::optional<int>(*trackbarPanel) : std::nullopt};
}

CaptionStyle ReadCaption(const Section& top) {
  const std::optional<Section> section =
      top.Child("caption", {"fontName", "fontSize", "textColour", "shadowColour", "bold"});
  if (!section) return {};
  return {.fontName = section->FontName("fontName"),
          .fontSize = section->Integer("fontSize", kLowestFontSize, kHighestFontSize),
          .textColour = section->Colour("textColour"),
          .shadowColour = section->Colour("shadowColour"),
          .bold = section->Bool("bold")};
}

StatusBarStyle ReadStatusBar(const Section& top) {
  const std::optional<Section> section = top.Child(
      "statusBar", {"invertText", "halo", "textColour", "haloColour", "fontName", "fontSize"});
  if (!section) return {};
  return {.invertText = section->Bool("invertText"),
          .halo = section->Bool("halo"),
          .textColour = section->Colour("textColour"),
          .haloColour = section->Colour("haloColour"),
          .fontName = section->FontName("fontName"),
          .fontSize = section->Integer("fontSize", kLowestFontSize, kHighestFontSize)};
}

TitleButtonPictures ReadTitleButtons(const Section& top) {
  const std::optional<Section> section =
      top.Child("titleButtons", {"minimize", "maximize", "restore", "close"});
  if (!section) return {};
  return {.minimize = section->Picture("minimize"),
          .maximize = section->Picture("maximize"),
          .restore = section->Picture("restore"),
          .close = section->Picture("close")};
}

}  // namespace

// The outcome goes through the return value: read failures, parse errors and key faults all come
// back as a SkinFileError.
std::variant<SkinDescription, SkinFileError> ReadSkinFile(const fs::path& path) {
  const std::string file = Utf8(path);
  const std::optional<std::string> text = ReadBytes(path);
  if (!text) return SkinFileError{file + ": cannot read the skin file"};
  json document;
  try {
    // A skin file that cannot be read and an empty one are told apart: an empty text reaches the
    // parser and fails as a syntax error.
    document = json::parse(*text);
  } catch (const json::parse_error& error) {
    // error.byte is the parser's 1-based byte position, turned into the line and column a person
    // can find in an editor.
    const auto [line, column] = LineAndColumn(*text, error.byte);
    return SkinFileError{file + ": line " + std::to_string(line) + ", column " +
                         std::to_string(column) + ": " + ParserReason(error)};
  }
  // For a bare file name the parent is empty, so picture names are then resolved against the
  // current directory.
  const fs::path folder = path.parent_path();
  try {
    // Top-level keys are checked first, then sections are read in the order below, so the first
    // fault reported follows that order.
    const Section top(document, "",
                      {"background", "controls", "caption", "statusBar", "titleButtons"}, folder);
    return SkinDescription{.background = ReadBackground(top),
                           .controls = ReadControls(top),
                           .caption = ReadCaption(top),
                           .statusBar = ReadStatusBar(top),
                           .titleButtons = ReadTitleButtons(top)};
  } catch (const KeyFault& fault) {
    // An empty key comes only from a top level that is not an object, which gives "file: expected
    // an object { ... }".
    const std::string where = fault.key.empty() ? "" : fault.key + ": ";
    return SkinFileError{file + ": " + where + fault.what};
  }
}

}  // namespace skin
