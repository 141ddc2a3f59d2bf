// The test program's main thread in a single-threaded COM apartment, as a screen reader's is: the
// accessible objects of windows, in this process or another, are reached through COM.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

namespace test_support {

class ComApartment : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  }
  void TearDown() override { CoUninitialize(); }
};

}  // namespace test_support
