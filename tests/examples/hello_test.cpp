// The hello example, run as its user would: skinned with its caption drawn, its button writing into
// the status bar, closed by the drawn close button; after a second run the process holds exactly
// the GDI objects it held after the first.
#include <gtest/gtest.h>

#include <windows.h>

#include "tests/examples/example_thread.h"
#include "tests/support/gdi_objects.h"

int WINAPI HelloMain(HINSTANCE, HINSTANCE, LPSTR, int);

namespace examples_test {
namespace {

using test_support::ClientShot;
using test_support::WaitFor;

// The status bar's pixels: the bottom 22 rows of the client area.
int StatusBarDifferences(HWND window, const ClientShot& before) {
  const ClientShot now(window);
  int differences = 0;
  for (int y = before.Height() - 22; y < before.Height(); ++y) {
    for (int x = 0; x < before.Width(); ++x) differences += now.At(x, y) != before.At(x, y);
  }
  return differences;
}

// One run of the example: shown skinned, the button greets in the status bar, the drawn close
// button ends it with exit code 0.
void RunHello() {
  const ExampleThread hello(&HelloMain);
  const HWND window = hello.WaitForWindow(L"Hello, Quizmoor");
  ASSERT_NE(window, nullptr) << "no window";
  EXPECT_TRUE(WaitFor([&] { return IsSkinned(window) && CaptionTextPixels(window) > 30; }))
      << "no drawn caption: " << CaptionTextPixels(window) << " caption pixels";

  const ClientShot before(window);
  const HWND greet = FindWindowExW(window, nullptr, L"BUTTON", L"Greet");
  ASSERT_NE(greet, nullptr);
  ASSERT_TRUE(ClickWhenLit(window, PlaceOf(window, greet))) << "the button did not light up";
  EXPECT_TRUE(WaitFor([&] { return StatusBarDifferences(window, before) > 40; }))
      << "the greeting did not show in the status bar";

  ASSERT_TRUE(ClickWhenLit(window, DrawnCloseButton(window)))
      << "the close button did not light up";
  int result = -1;
  ASSERT_TRUE(hello.WaitForEnd(result)) << "the drawn close button did not end the program";
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(IsWindow(window));
  UnregisterClassW(L"Hello", GetModuleHandleW(nullptr));
}

TEST(HelloExample, RunsSkinnedGreetsClosesAndLeavesNoGdiObjects) {
  ASSERT_NO_FATAL_FAILURE(RunHello());  // the first run leaves what GDI+ keeps for the process
  const test_support::GdiObjectKinds afterFirst = test_support::GdiObjectKinds::Now();
  ASSERT_NO_FATAL_FAILURE(RunHello());
  const test_support::GdiObjectKinds now = test_support::GdiObjectKinds::Now();
  EXPECT_EQ(test_support::GainedBesideWindowDcCache(afterFirst, now), "")
      << "now " << now.Describe() << "; after the first run " << afterFirst.Describe();
}

}  // namespace
}  // namespace examples_test
