// The programs' embedded manifests, read from their files as the system's loader reads them: each
// declares per-monitor DPI awareness (v2, falling back to per-monitor) and no common-controls
// dependency.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "tests/app/program_under_test.h"

namespace {

using program_under_test::ProgramBesideThisTest;

struct FreeModule {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};
using LoadedModule = std::unique_ptr<std::remove_pointer_t<HMODULE>, FreeModule>;

// The text of resource RT_MANIFEST 1 of the program `exeName` beside this test; empty without one.
std::string ManifestOf(const char* exeName) {
  const LoadedModule program(
      LoadLibraryExA(ProgramBesideThisTest(exeName).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  if (!program) return {};
  const HRSRC found = FindResourceA(program.get(), MAKEINTRESOURCEA(1), RT_MANIFEST);
  const HGLOBAL loaded = found ? LoadResource(program.get(), found) : nullptr;
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return {};
  return std::string(static_cast<const char*>(bytes), SizeofResource(program.get(), found));
}

class ProgramManifest : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramManifest, DeclaresPerMonitorDpiAwarenessAndNoCommonControls) {
  const std::string manifest = ManifestOf(GetParam());
  ASSERT_FALSE(manifest.empty()) << "no RT_MANIFEST 1";
  const auto holds = [&](std::string_view part) {
    return manifest.find(part) != std::string::npos;
  };
  EXPECT_TRUE(holds(">PerMonitorV2, PerMonitor</dpiAwareness>")) << manifest;
  EXPECT_TRUE(holds(">true/pm</dpiAware>")) << manifest;
  EXPECT_FALSE(holds("Common-Controls")) << "the controls would change their look";
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ProgramManifest,
                         ::testing::Values("quizmoor.exe", "gallery.exe", "hello.exe",
                                           "dialog.exe"),
                         [](const auto& info) {
                           const std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
