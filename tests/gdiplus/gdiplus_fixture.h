// Shared fixture of the GDI+ layer tests: GDI+ started for the test program, and the DIB surface
// whose pixels the tests read back.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "gdiplus/native_wrapper.h"
#include "tests/support/pixels.h"

class GdiplusEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { token_ = gdip::StartGdiplus(); }
  void TearDown() override { gdip::StopGdiplus(token_); }

 private:
  ULONG_PTR token_ = 0;
};

using test_support::DibSurface;
