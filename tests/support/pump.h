// Running this thread's message queue, and waiting for a condition while it runs.
#pragma once

#include <functional>

namespace test_support {

// Dispatches this thread's messages (keys translated into characters) for `milliseconds`, at
// least once.
void Pump(int milliseconds = 0);

// Dispatches this thread's messages until `condition` holds, or `milliseconds` have passed;
// whether it holds.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 10000);

}  // namespace test_support
