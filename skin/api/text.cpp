// Text arguments and pictures of the public API, and their conversion to the engine's values.
#include <windows.h>

#include <optional>
#include <string>

#include "quizmoor/skin.h"
#include "runtime/text.h"
#include "runtime/unique_handle.h"
#include "skin/api/conversions.h"

namespace quizmoor {

namespace {

// A picture file larger than this is not read.
constexpr LONGLONG kLargestPicture = 256LL << 20;

}  // namespace

// The UTF-8 bytes are kept as UTF-16, which ToAnsi and FromFile read back through Wide().
Text::Text(std::string_view utf8) : wide_(runtime::Widened(CP_UTF8, utf8)) {}

Text::Text(std::u8string_view utf8)
    : wide_(runtime::Widened(CP_UTF8, {reinterpret_cast<const char*>(utf8.data()), utf8.size()})) {}

// Bytes in the system's ANSI code page, which is GBK for this program.
Text Text::FromAnsi(std::string_view bytes) { return Text(runtime::Widened(CP_ACP, bytes)); }

// Any failure, an empty file, or one over 256 MiB (268,435,456 bytes) gives an empty Picture. The
// cap also keeps the size within the DWORD of the single ReadFile.
Picture Picture::FromFile(const Text& path) {
  const runtime::UniqueHandle file(CreateFileW(path.Wide().c_str(), GENERIC_READ, FILE_SHARE_READ,
                                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                               nullptr));
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0 ||
      size.QuadPart > kLargestPicture) {
    return {};
  }
  std::vector<std::byte> bytes(static_cast<size_t>(size.QuadPart));
  DWORD read = 0;
  // A short read counts as a failure rather than giving a truncated picture.
  if (!ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
      read != bytes.size()) {
    return {};
  }
  return Picture(bytes);
}

Picture Picture::FromResource(HMODULE module, const wchar_t* name, const wchar_t* type) {
  // A null module means the program's own executable. A resource that is missing or cannot be
  // locked gives an empty Picture.
  if (!module) module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, name, type);
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return {};
  return Picture({static_cast<const std::byte*>(data), SizeofResource(module, found)});
}

namespace detail {

runtime::Text ToAnsi(const Text& text) { return runtime::Narrowed(CP_ACP, text.Wide()); }

// No bytes give a default ByteSet rather than one built from an empty span's pointer.
runtime::ByteSet ToByteSet(const Picture& picture) {
  const auto bytes = picture.Bytes();
  return bytes.empty() ? runtime::ByteSet() : runtime::ByteSet(bytes.data(), bytes.size());
}

std::optional<runtime::ByteSet> GivenPicture(const Picture& picture) {
  // An empty picture is not given at all, rather than given as empty bytes.
  if (picture.Empty()) return std::nullopt;
  return ToByteSet(picture);
}

}  // namespace detail

}  // namespace quizmoor
