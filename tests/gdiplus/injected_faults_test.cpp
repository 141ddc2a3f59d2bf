// The seam the fault sweep fails calls through: the call numbered k on the armed thread fails with
// the chosen status and makes no object, every call before and after it works, another thread's
// calls are neither counted nor failed, and letting an object go is never failed.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "gdiplus/pen.h"
#include "runtime/gdi_creations.h"
#include "runtime/injected_faults.h"
#include "tests/gdiplus/gdiplus_fixture.h"

namespace {

using runtime::faults::Family;
using runtime::faults::GdiplusFailure;
using runtime::faults::Injection;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

TEST(InjectedFaults, TheCallNumberedKFailsWithTheChosenStatusAndNoOther) {
  struct Case {
    GdiplusFailure status;
    int failAt;
  };
  for (const Case& c : {Case{GdiplusFailure::OutOfMemory, 1}, Case{GdiplusFailure::GenericError, 2},
                        Case{GdiplusFailure::Win32Error, 3}}) {
    SCOPED_TRACE("call " + std::to_string(c.failAt));
    const Injection fault(c.failAt, c.status);
    gdip::Pen pens[3];
    for (int k = 1; k <= 3; ++k) {
      const bool made = pens[k - 1].GdipCreatePen1(0xFF000000, 1);
      EXPECT_EQ(made, k != c.failAt);
      EXPECT_EQ(pens[k - 1].GetNative() != nullptr, k != c.failAt);
      if (k == c.failAt) {
        EXPECT_EQ(gdip::LastGdipStatus, static_cast<int>(c.status));
      }
    }
    ASSERT_EQ(fault.Count(), 3);
    EXPECT_TRUE(fault.Injected());
    EXPECT_STREQ(fault.Calls()[0].name, "GdipCreatePen1");
    EXPECT_EQ(fault.Calls()[0].family, Family::GdiPlus);
  }
}

TEST(InjectedFaults, AGdiCreationFailsAsWithoutHandlesLeft) {
  const Injection fault(2);
  const HDC first = runtime::gdi::CreateCompatibleDC(nullptr);
  SetLastError(0);
  const HDC second = runtime::gdi::CreateCompatibleDC(nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
  const HDC third = runtime::gdi::CreateCompatibleDC(nullptr);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_NE(third, nullptr);
  DeleteDC(first);
  DeleteDC(third);
  ASSERT_EQ(fault.Count(), 3);
  EXPECT_EQ(fault.Calls()[1].family, Family::Gdi);
  EXPECT_STREQ(fault.Calls()[1].name, "CreateCompatibleDC");
}

TEST(InjectedFaults, OnlyTheArmedThreadIsCountedAndLettingGoNeverFails) {
  const Injection fault(1);
  bool madeElsewhere = false;
  std::thread([&] {
    gdip::Pen pen;
    madeElsewhere = pen.GdipCreatePen1(0xFF000000, 1);
  }).join();
  EXPECT_TRUE(madeElsewhere);
  EXPECT_EQ(fault.Count(), 0);

  // Counted from here: the creation is call 1 and fails; a pen made after it is deleted unfailed.
  gdip::Pen failed;
  EXPECT_FALSE(failed.GdipCreatePen1(0xFF000000, 1));
  gdip::Pen made;
  ASSERT_TRUE(made.GdipCreatePen1(0xFF000000, 1));
  EXPECT_TRUE(made.GdipDeletePen());
  EXPECT_EQ(fault.Count(), 2) << "the delete was counted";
}

}  // namespace
