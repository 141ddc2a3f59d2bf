// Picture bytes that do not decode: nothing, the first bytes of the program's own JPEG and PNG
// pictures, random bytes from a fixed seed, and real pictures whose headers were rewritten to claim
// huge sizes with only a few hundred bytes of data behind them.
#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "resources/pictures.h"
#include "runtime/byte_set.h"

namespace robustness_test {

struct BadPicture {
  std::string name;  // a test-name part: letters and digits only
  runtime::ByteSet bytes;
};

inline void PrintTo(const BadPicture& picture, std::ostream* out) {
  *out << picture.name << " (" << picture.bytes.Size() << " bytes)";
}

inline runtime::ByteSet Resource(const unsigned char* picture) {
  return runtime::ByteSet::FromLayout(picture);
}

// The first `length` bytes of `bytes`.
inline runtime::ByteSet Cut(const runtime::ByteSet& bytes, size_t length) {
  return runtime::ByteSet(bytes.Data(), length < bytes.Size() ? length : bytes.Size());
}

inline runtime::ByteSet RandomBytes(size_t count, uint32_t seed) {
  std::mt19937 generator(seed);
  std::vector<uint8_t> bytes(count);
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(generator());
  return runtime::ByteSet(bytes.data(), bytes.size());
}

inline void PutLittle32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}
inline void PutBig32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}
inline void PutBig16(std::vector<uint8_t>& bytes, size_t at, uint16_t value) {
  bytes[at] = static_cast<uint8_t>(value >> 8);
  bytes[at + 1] = static_cast<uint8_t>(value);
}

inline std::vector<uint8_t> Vector(const runtime::ByteSet& bytes) {
  return {bytes.Data(), bytes.Data() + bytes.Size()};
}
inline runtime::ByteSet Bytes(const std::vector<uint8_t>& bytes) {
  return runtime::ByteSet(bytes.data(), bytes.size());
}

// A 24-bit BMP whose info header claims width x height, followed by 256 bytes of pixels.
inline runtime::ByteSet OversizedBmp(int32_t width, int32_t height) {
  constexpr size_t kHeaders = 14 + 40;
  std::vector<uint8_t> bytes(kHeaders + 256, 0x7F);
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLittle32(bytes, 2, static_cast<uint32_t>(bytes.size()));
  PutLittle32(bytes, 6, 0);
  PutLittle32(bytes, 10, kHeaders);
  PutLittle32(bytes, 14, 40);
  PutLittle32(bytes, 18, static_cast<uint32_t>(width));
  PutLittle32(bytes, 22, static_cast<uint32_t>(height));
  bytes[26] = 1;  // planes
  bytes[27] = 0;
  bytes[28] = 24;  // bits per pixel
  bytes[29] = 0;
  for (size_t at = 30; at < kHeaders; ++at) bytes[at] = 0;  // no compression, sizes, palette
  return Bytes(bytes);
}

// The CRC of a PNG chunk (type and data).
inline uint32_t PngCrc(const uint8_t* data, size_t length) {
  uint32_t crc = 0xFFFFFFFF;
  for (size_t i = 0; i < length; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// The close-button PNG with its IHDR rewritten (CRC kept valid) to claim width x height.
inline runtime::ByteSet OversizedPng(uint32_t width, uint32_t height) {
  std::vector<uint8_t> bytes = Vector(Resource(resources::CloseButtonImage));
  // Signature (8), IHDR length (4), "IHDR" (4), width, height, 5 more bytes, CRC.
  PutBig32(bytes, 16, width);
  PutBig32(bytes, 20, height);
  PutBig32(bytes, 29, PngCrc(bytes.data() + 12, 17));
  return Bytes(bytes);
}

// The first 2 KB of the background JPEG with its frame header rewritten to claim width x height.
inline runtime::ByteSet OversizedJpeg(uint16_t width, uint16_t height) {
  std::vector<uint8_t> bytes = Vector(Resource(resources::QuizBackgroundImage));
  for (size_t at = 2; at + 9 < bytes.size();) {
    if (bytes[at] != 0xFF) break;
    const uint8_t marker = bytes[at + 1];
    if (marker >= 0xC0 && marker <= 0xC2) {  // baseline, extended or progressive frame
      PutBig16(bytes, at + 5, height);
      PutBig16(bytes, at + 7, width);
      break;
    }
    at += 2 + (bytes[at + 2] << 8 | bytes[at + 3]);
  }
  bytes.resize(2048);
  return Bytes(bytes);
}

inline std::vector<BadPicture> BadPictures() {
  const runtime::ByteSet png = Resource(resources::CloseButtonImage);
  const runtime::ByteSet jpeg = Resource(resources::QuizBackgroundImage);
  std::vector<BadPicture> pictures = {
      {"Empty", {}},
      {"PngCut4", Cut(png, 4)},
      {"PngCut8", Cut(png, 8)},
      {"PngCut40", Cut(png, 40)},
      {"PngCut100", Cut(png, 100)},
      {"JpegCut2", Cut(jpeg, 2)},
      {"JpegCut300", Cut(jpeg, 300)},
      {"JpegCut1000", Cut(jpeg, 1000)},
      {"Random", RandomBytes(4096, 20251212)},
      {"BmpHuge", OversizedBmp(65535, 65535)},
      {"BmpWidest", OversizedBmp(0x7FFFFFFF, 1)},
      {"PngHuge", OversizedPng(65535, 65535)},
      {"PngWidest", OversizedPng(0x7FFFFFFF, 1)},
      {"JpegHuge", OversizedJpeg(65535, 65535)},
  };
  return pictures;
}

}  // namespace robustness_test
