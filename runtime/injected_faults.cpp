/*
 * Keeps the armed Injection in an atomic pointer and counts, under its mutex, each call its own
 * thread asks Fails about, failing by position in that count. The constructor arms and the
 * destructor disarms, so an Injection must outlive the calls it watches. Armed and FailureStatus
 * read the same pointer, and SiteOf formats a counted call.
 */
#include "runtime/injected_faults.h"

#include <atomic>
#include <cstdio>

namespace runtime::faults {
namespace {

// The armed injection, null in a program.
std::atomic<Injection*> armed{nullptr};

}  // namespace

Injection::Injection(int failAt, GdiplusFailure status, Lasting lasting)
    : thread_(GetCurrentThreadId()), failAt_(failAt), status_(status), lasting_(lasting) {
  armed.store(this);
}

Injection::~Injection() { armed.store(nullptr); }

std::vector<CountedCall> Injection::Calls() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

int Injection::Count() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(calls_.size());
}

bool Injection::Injected() const { return failAt_ > 0 && Count() >= failAt_; }

bool Fails(Family family, const char* name, const void* returnAddress) {
  Injection* injection = armed.load(std::memory_order_relaxed);
  // Calls from other threads are neither counted nor failed.
  if (injection == nullptr || injection->thread_ != GetCurrentThreadId()) return false;
  const std::lock_guard<std::mutex> lock(injection->mutex_);
  injection->calls_.push_back({family, name, returnAddress});
  const int k = static_cast<int>(injection->calls_.size());
  // With failAt 3 and OneCall only the third call fails; with FromThenOn the third and every later
  // one; failAt 0 fails none.
  return injection->failAt_ > 0 &&
         (k == injection->failAt_ ||
          (k > injection->failAt_ && injection->lasting_ == Lasting::FromThenOn));
}

bool Armed() {
  const Injection* injection = armed.load(std::memory_order_relaxed);
  return injection != nullptr && injection->thread_ == GetCurrentThreadId();
}

int FailureStatus() {
  const Injection* injection = armed.load();
  return static_cast<int>(injection ? injection->status_ : GdiplusFailure::OutOfMemory);
}

std::string SiteOf(const CountedCall& call) {
  char site[128];
  std::snprintf(site, sizeof site, "%s @ %p", call.name, call.returnAddress);
  return site;
}

}  // namespace runtime::faults
