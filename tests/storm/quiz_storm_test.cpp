// The quiz window, built as quizmoor.exe builds it, under a storm of seeded random real input: no
// crash, no fatal error, the window never closed by the storm, the dodging button's promises kept
// after every event, and no GDI objects or memory DCs left behind (counted exactly).
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/quiz_handlers.h"
#include "app/quiz_window.h"
#include "app/skin_setup.h"
#include "runtime/fatal_error.h"
#include "runtime/program.h"
#include "tests/storm/storm.h"

namespace {

constexpr int kEvents = 5000;
// By then the objects kept for the window's life (brushes and pictures of control states shown a
// first time) have been made.
constexpr int kWarmUp = 2500;
constexpr DWORD kStormProcessLimit = 420000;  // milliseconds: a loaded machine may need three times the usual
// Where the "不是" button may stand: caught, or one jump above.
constexpr int kAnswerTop = 168;
constexpr int kDodgedTop = 133;
constexpr int32_t kLastDodge = 4;

// What the quiz promises after every event, and what the storm saw of the dodging.
class QuizPromises {
 public:
  explicit QuizPromises(const runtime::Form& form) : form_(form) {}

  std::string operator()() {
    const int32_t dodges = quiz::DodgeCount;
    if (dodges > kLastDodge) return "DodgeCount is " + std::to_string(dodges);
    if (dodges > lastDodgeCount_) dodgesSeen_ += dodges - lastDodgeCount_;
    lastDodgeCount_ = dodges;

    const int top = form_.Top(quiz::kNoButton);
    if (top != kAnswerTop && top != kDodgedTop) {
      return "the \"不是\" button stands at top " + std::to_string(top);
    }
    const runtime::Text yes = form_.Caption(quiz::kYesButton);
    const runtime::Text no = form_.Caption(quiz::kNoButton);
    const bool asMade = yes == quiz::kYes && no == quiz::kNo;
    const bool exchanged = yes == quiz::kNo && no == quiz::kYes;
    if (!asMade && !exchanged) return "the answer captions are \"" + yes + "\" and \"" + no + "\"";
    exchanges_ += exchanged != wasExchanged_;
    wasExchanged_ = exchanged;
    return {};
  }

  int DodgesSeen() const { return dodgesSeen_; }
  int Exchanges() const { return exchanges_; }

 private:
  const runtime::Form& form_;
  int32_t lastDodgeCount_ = 0;
  int dodgesSeen_ = 0;
  int exchanges_ = 0;  // caption exchanges and their undoing
  bool wasExchanged_ = false;
};

TEST(QuizStorm, KeepsItsPromisesUnderRandomRealInput) {
  if (!storm::InStormProcess()) return storm::RunInStormProcess(kStormProcessLimit);

  // Start-up as in the program's entry routine.
  runtime::Program program;
  quiz::StartSkin(program);
  runtime::Form& form = program.Load(quiz::QuizWindow());
  ASSERT_NE(form.Handle(), nullptr);

  QuizPromises promises(form);
  storm::Target target;
  target.window = form.Handle();
  target.events = kEvents;
  target.warmUp = kWarmUp;
  target.messageBoxTitle = "提示信息";
  target.check = [&promises] { return promises(); };
  const storm::Outcome outcome = storm::Run(target, storm::SeedOfThisRun());

  std::printf("%s\ndodges seen: %d; caption exchanges seen: %d\n",
              storm::Describe(outcome.summary).c_str(), promises.DodgesSeen(),
              promises.Exchanges());
  EXPECT_EQ(outcome.failure, "");
  // The storm reached what the quiz is about: the button dodged, and its caption was traded.
  EXPECT_GT(promises.DodgesSeen(), 0) << "no event reached the dodging button";
  EXPECT_GT(promises.Exchanges(), 0) << "no caption exchange";
  if (outcome.failure.empty()) {
    EXPECT_EQ(storm::OwnGdiObjects(outcome.atEnd), storm::OwnGdiObjects(outcome.afterWarmUp))
        << "by kind, after the warm-up: " << storm::Describe(outcome.afterWarmUp)
        << "; at the end: " << storm::Describe(outcome.atEnd);
    EXPECT_EQ(outcome.atEnd.memoryDcs, outcome.afterWarmUp.memoryDcs) << "memory DCs";
  }

  // Closing as the user would: the quiz's last message box is dismissed, the loop ends, the exit
  // routine ends the skin.
  storm::NotePhase("closing");
  const storm::BoxDismisser dismisser(GetCurrentThreadId());
  PostMessageA(form.Handle(), WM_CLOSE, 0, 0);
  program.RunMessageLoop();
}

// A storm process that ends with a fatal runtime error is a failure that names the exit code, where
// the process was and the seed that repeats the run.
TEST(StormProcess, ReportsAFatalErrorWithTheSeedToRepeat) {
  if (storm::InStormProcess()) {
    storm::NotePhase("ending on purpose");
    runtime::FatalError("the storm process ends on purpose");
  }
  EXPECT_NONFATAL_FAILURE(storm::RunInStormProcess(60000),
                          "died with exit code 3 (0x3) at event 0, ending on purpose; repeat with "
                          "QUIZMOOR_STORM_SEED=");
}

}  // namespace
