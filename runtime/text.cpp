// Text helpers: decimal numbers, UTF-8 made wide, and window texts.
#include "runtime/text.h"

namespace runtime {

Text DecimalText(long long value) { return std::to_string(value); }

std::wstring Widened(UINT codePage, std::string_view bytes) {
  const int size = static_cast<int>(bytes.size());
  if (size == 0) return {};
  // Measured first with no buffer, then converted into a string of exactly that length; empty
  // input returns early.
  std::wstring wide(MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string Narrowed(UINT codePage, std::wstring_view wide, bool* lost) {
  const int size = static_cast<int>(wide.size());
  if (size == 0) return {};
  BOOL defaulted = FALSE;
  // The default-character flag is asked for only when the caller passes `lost`, to learn whether
  // any character had no equivalent.
  BOOL* asked = lost ? &defaulted : nullptr;
  std::string bytes(WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, asked),
                    '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), size, bytes.data(), static_cast<int>(bytes.size()),
                      nullptr, asked);
  if (lost) *lost = defaulted;
  return bytes;
}

Text WindowText(HWND window) {
  const int length = GetWindowTextLengthA(window);
  if (length <= 0) return {};
  // One extra char holds the terminator GetWindowTextA writes; the text is then cut to the count
  // actually copied, 0 on failure.
  Text text(static_cast<size_t>(length) + 1, '\0');
  const int copied = GetWindowTextA(window, text.data(), length + 1);
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

}  // namespace runtime
