// The guard around the functions Windows calls: what a window procedure that throws answers for
// each kind of message, and what a COM method that throws returns.
#include <gtest/gtest.h>

#include <windows.h>

#include <new>
#include <stdexcept>
#include <string>

#include "runtime/callback_guard.h"

namespace {

// The message the test window's procedure throws on.
UINT& ThrowOn() {
  static UINT message = 0;
  return message;
}

// Answers the probe with this when it gets there: the previous procedure's answer.
constexpr UINT kProbe = WM_APP + 1;
constexpr LRESULT kPreviousAnswer = 0x517;

LRESULT CALLBACK PreviousProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kProbe) return kPreviousAnswer;
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK ThrowingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return runtime::GuardedMessage(&PreviousProcedure, window, message, wParam, lParam, [&] {
    if (message == ThrowOn()) throw std::bad_alloc();
    return PreviousProcedure(window, message, wParam, lParam);
  });
}

HWND MakeWindow() {
  static const ATOM atom = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ThrowingProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "QuizmoorGuardTest";
    return RegisterClassA(&windowClass);
  }();
  EXPECT_NE(atom, 0);
  return CreateWindowExA(0, "QuizmoorGuardTest", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

struct CreationCase {
  const char* name;
  UINT message;
};

void PrintTo(const CreationCase& creation, std::ostream* out) { *out << creation.name; }

class GuardedCreation : public ::testing::TestWithParam<CreationCase> {};

// A window whose creation threw is not made.
TEST_P(GuardedCreation, ThrowingFailsTheCreation) {
  ThrowOn() = GetParam().message;
  const HWND window = MakeWindow();
  ThrowOn() = 0;
  EXPECT_EQ(window, nullptr);
  if (window) DestroyWindow(window);
}

INSTANTIATE_TEST_SUITE_P(BothMessages, GuardedCreation,
                         ::testing::Values(CreationCase{"NcCreate", WM_NCCREATE},
                                           CreationCase{"Create", WM_CREATE}),
                         [](const auto& info) { return std::string(info.param.name); });

// Any other message that threw is answered by the previous procedure, and the window lives on.
TEST(GuardedMessage, ThrowingHandsTheMessageToThePreviousProcedure) {
  const HWND window = MakeWindow();
  ASSERT_NE(window, nullptr);
  ThrowOn() = kProbe;
  EXPECT_EQ(SendMessageA(window, kProbe, 0, 0), kPreviousAnswer);
  ThrowOn() = 0;
  EXPECT_TRUE(IsWindow(window));
  DestroyWindow(window);
}

TEST(GuardedCall, AFailedAllocationIsOutOfMemoryAndAnythingElseAFailure) {
  EXPECT_EQ(runtime::GuardedCall([]() -> HRESULT { throw std::bad_alloc(); }), E_OUTOFMEMORY);
  EXPECT_EQ(runtime::GuardedCall([]() -> HRESULT { throw std::runtime_error("x"); }), E_FAIL);
  EXPECT_EQ(runtime::GuardedCall([] { return S_FALSE; }), S_FALSE);
}

}  // namespace
