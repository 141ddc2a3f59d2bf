// Shared fixture of the painting-primitive tests: GDI+ for the program, pictures whose pixels name
// their own position, real windows, and records registered straight into WindowRegistry.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/paint/memory_dc_table.h"
#include "tests/gdiplus/gdiplus_fixture.h"
#include "tests/support/pictures.h"
#include "tests/support/pixel_checks.h"
#include "tests/support/pixels.h"

namespace paint_test {

using test_support::Near;
using test_support::Pattern;
using test_support::Pixels;
using test_support::Rgb;

// The back buffer's picture: red is x, green is y, blue 0x40.
inline Rgb FramePattern(int x, int y) { return (x & 0xFF) << 16 | (y & 0xFF) << 8 | 0x40; }
// A container's own composed background: red is y, green is x, blue 0xC0.
inline Rgb ContainerPattern(int x, int y) { return (y & 0xFF) << 16 | (x & 0xFF) << 8 | 0xC0; }

// `colour` (0x00RRGGBB) laid over `under` at `alpha`.
inline Rgb Blend(Rgb under, Rgb colour, int alpha) {
  Rgb out = 0;
  for (int shift : {16, 8, 0}) {
    const int u = (under >> shift) & 0xFF, c = (colour >> shift) & 0xFF;
    out |= static_cast<Rgb>((c * alpha + u * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

// A width x height opaque DIB surface filled from a pattern.
class Picture : public test_support::DibSurface {
 public:
  Picture(int width, int height, const Pattern& pattern) : DibSurface(width, height) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) SetPixel(x, y, 0xFF000000 | pattern(x, y));
    }
  }
};

// Windows made by a test, destroyed with it; WindowRegistry starts and ends empty and every
// MemoryDcTable entry a test makes is gone by its end.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    skin::WindowRegistry.Clear();
    tableStart_ = skin::MemoryDcTable.Count();
  }
  void TearDown() override {
    skin::WindowRegistry.Clear();
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) DestroyWindow(*it);
    EXPECT_EQ(skin::MemoryDcTable.Count(), tableStart_) << "a memory DC was left in the table";
  }

  HWND Window(const char* className, DWORD style, int x, int y, int width, int height,
              HWND parent = nullptr, DWORD exStyle = 0) {
    HWND window = CreateWindowExA(exStyle, className, "", style, x, y, width, height, parent,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(window, nullptr) << className;
    windows_.push_back(window);
    return window;
  }
  HWND Child(HWND parent, int x, int y, int width, int height, const char* className = "BUTTON",
             DWORD style = WS_VISIBLE) {
    return Window(className, WS_CHILD | style, x, y, width, height, parent);
  }

  // A record for `window` at the next registry index, drawn from `backBuffer`.
  int Register(HWND window, HDC backBuffer = nullptr) {
    skin::SkinWindowRecord record;
    record.window = window;
    record.backBufferDc = backBuffer;
    const int index = skin::AppendRecord(record);
    SetPropA(window, skin::property::Hw_lbID, skin::PropertyValue(index));
    return index;
  }
  // Registers `panel` in record `record`'s panelList, filling the blank entry first.
  int AddPanel(int record, HWND panel, COLORREF veilColour = 0, int veilAlpha = 255,
               bool groupBox = false, bool paintsBackground = true) {
    auto& panels = skin::WindowRegistry[record].panelList;
    skin::PanelEntry& entry =
        panels.Count() == 1 && !panels[1].window ? panels[1] : panels.Append(skin::PanelEntry{});
    entry.window = panel;
    entry.veilColour = veilColour;
    entry.veilAlpha = veilAlpha;
    entry.groupBox = groupBox;
    entry.paintsBackground = paintsBackground;
    return panels.Count();
  }

  // The window rectangle of `window` relative to that of `reference`.
  static POINT Origin(HWND reference, HWND window) {
    RECT outer{}, inner{};
    GetWindowRect(reference, &outer);
    GetWindowRect(window, &inner);
    return {inner.left - outer.left, inner.top - outer.top};
  }
  // Where `window` starts relative to the client area of `skinned`, which its back buffer covers.
  static POINT OriginInClient(HWND skinned, HWND window) {
    POINT client{0, 0};
    ClientToScreen(skinned, &client);
    RECT inner{};
    GetWindowRect(window, &inner);
    return {inner.left - client.x, inner.top - client.y};
  }

  int tableStart_ = 0;

 private:
  std::vector<HWND> windows_;
};

}  // namespace paint_test
