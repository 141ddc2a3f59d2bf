// The carried trimming tool, run from the bytes the program holds: its command line, exit code and
// output.
#include <windows.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/captured_run.h"
#include "tests/trim/trim_test_support.h"

namespace {

using test_support::Outcome;
using test_support::RunCaptured;

class TrimTool : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(trim_test::WriteBytes(path_, trim_test::CarriedTool()));
  }
  void TearDown() override { DeleteFileA(path_.c_str()); }

  const std::string path_ =
      trim_test::TempFolder() + "qm-empty-" + std::to_string(GetCurrentProcessId()) + ".exe";
};

// Checks the carried bytes as a PE image: a DOS header whose e_lfanew leads to NT headers with the
// PE signature, a machine matching this build and the console subsystem.
TEST(CarriedTool, IsAConsoleProgramForThisMachine) {
  const std::string tool = trim_test::CarriedTool();
  ASSERT_TRUE(tool.starts_with("MZ"));
  IMAGE_DOS_HEADER dos;
  std::memcpy(&dos, tool.data(), sizeof dos);
  // Both headers are copied out with memcpy, so the NT headers at e_lfanew must lie wholly inside
  // the bytes, or the second copy would read past the string's end.
  ASSERT_LT(static_cast<size_t>(dos.e_lfanew) + sizeof(IMAGE_NT_HEADERS), tool.size());
  IMAGE_NT_HEADERS nt;
  std::memcpy(&nt, tool.data() + dos.e_lfanew, sizeof nt);
  EXPECT_EQ(nt.Signature, IMAGE_NT_SIGNATURE);
  // Eight-byte pointers mean a 64-bit build, which needs an AMD64 image; otherwise an i386 one.
  EXPECT_EQ(nt.FileHeader.Machine, sizeof(void*) == 8 ? IMAGE_FILE_MACHINE_AMD64 : IMAGE_FILE_MACHINE_I386);
  EXPECT_EQ(nt.OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_CUI);
}

TEST_F(TrimTool, EmptiesTheProcessNamedByIdOrTaskNameAndReportsWhatItCannot) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  const std::string pid = std::to_string(GetCurrentProcessId());
  const std::string usage = "USAGE: empty.exe {pid | task-name}\n";
  const struct {
    std::string arguments;
    DWORD exitCode;
    std::string output;
  } cases[] = {
      {pid, 0, ""},
      {PathFindFileNameA(self), 0, ""},  // this test program, by task name
      {"no-such-task.exe", 1, "could not empty working set for process #0\n"},
      {"0", 1, "could not empty working set for process #0\n"},
      {"", 2, usage},
      {pid + " " + pid, 2, usage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("arguments: " + c.arguments);
    // The path is quoted so that a temporary folder holding spaces still reaches the tool as one
    // argument.
    const Outcome outcome = RunCaptured("\"" + path_ + "\" " + c.arguments);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    EXPECT_EQ(outcome.output, c.output);
  }
}

}  // namespace
