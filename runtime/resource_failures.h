// Calls that failed for want of memory or GDI handles, counted per thread: a GDI object or DC the
// skin could not make (runtime/gdi_creations.h), a GDI+ call that answered out of memory, a
// generic error or a Win32 error. What the skin keeps for later (a composed layer, a control's
// font) is kept only when no such failure came while it was made; otherwise it is made again the
// next time, when the memory or the handles may be back.
#pragma once

namespace runtime {

void NoteResourceFailure();

// Whether a call failed for want of resources on this thread while it lived.
class ResourceFailureWatch {
 public:
  ResourceFailureWatch();
  [[nodiscard]] bool Failed() const;

 private:
  unsigned start_;
};

}  // namespace runtime
