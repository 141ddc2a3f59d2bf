/*
 * Each thread keeps its own count; a watch records it at creation and compares later.
 */
#include "runtime/resource_failures.h"

namespace runtime {
namespace {

thread_local unsigned failures = 0;

}  // namespace

void NoteResourceFailure() { ++failures; }

ResourceFailureWatch::ResourceFailureWatch() : start_(failures) {}

bool ResourceFailureWatch::Failed() const { return failures != start_; }

}  // namespace runtime
