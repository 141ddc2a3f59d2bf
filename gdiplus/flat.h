// The GDI+ flat interface, resolved by name in gdiplus.dll at run time, and the argument passing
// shared by every wrapper operation.
#pragma once

#include <windows.h>
// The platform header declares the flat functions (Gdiplus::DllExports); only their types are used
// here, never their link-time symbols.
#include <gdiplus.h>

#include <tuple>
#include <type_traits>
#include <utility>

#include "runtime/injected_faults.h"
#include "runtime/resource_failures.h"

namespace gdip {

class NativeWrapper;

// GDI+ status values the layer produces itself.
inline constexpr int kOk = 0;
inline constexpr int kInvalidParameter = 2;
inline constexpr int kOutOfMemory = 3;     // also a call the layer refuses for want of memory
inline constexpr int kNotImplemented = 6;  // the function is missing from gdiplus.dll

// Whether `status` says the call failed for want of memory or handles (GenericError, OutOfMemory,
// Win32Error), not for what it was asked.
constexpr bool IsResourceFailure(int status) { return status == 1 || status == 3 || status == 7; }

namespace flat {

// Address of the named export of gdiplus.dll (loaded on first use), or null.
FARPROC Find(const char* name);

// Whether a test's injected fault makes this call of `fn` fail (runtime/injected_faults.h). Calls
// that let an object go (delete, dispose, free, release, shut down) are never failed: they do not
// fail for want of memory.
bool InjectedFailure(FARPROC fn, const void* returnAddress);

template <typename Fn>
struct Signature;
template <typename R, typename... P>
struct Signature<R(WINGDIPAPI*)(P...)> {
  using Params = std::tuple<P...>;
};

// One argument as the flat function's parameter P wants it: a wrapper becomes its native pointer,
// the layer's value types become the GDI+ types of the same layout, its named kinds (modes.h) and
// numbers become GDI+'s enumerations of the same value.
template <typename P, typename A>
decltype(auto) Pass(A&& arg) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_base_of_v<NativeWrapper, D>) {
    return static_cast<P>(arg.GetNative());
  } else if constexpr (std::is_pointer_v<P> && std::is_pointer_v<std::decay_t<A>>) {
    return reinterpret_cast<P>(static_cast<std::decay_t<A>>(arg));
  } else if constexpr (std::is_reference_v<P>) {
    return reinterpret_cast<P>(arg);
  } else {
    return static_cast<P>(arg);
  }
}

template <typename Fn, typename... A, size_t... I>
int InvokeWith(Fn fn, std::index_sequence<I...>, A&&... args) {
  using Params = typename Signature<Fn>::Params;
  return static_cast<int>(fn(Pass<std::tuple_element_t<I, Params>>(std::forward<A>(args))...));
}

// Whether `arg` is a wrapper that holds no GDI+ object (its making failed). An empty wrapper of a
// kind whose null GDI+ takes as its default (kEmptyIsDefault: a string format, a font collection)
// is an argument like any other.
template <typename A>
bool HoldsNoObject(const A& arg) {
  using D = std::remove_cvref_t<A>;
  if constexpr (requires { D::kEmptyIsDefault; }) {
    return false;
  } else if constexpr (std::is_base_of_v<NativeWrapper, D>) {
    return arg.GetNative() == nullptr;
  } else {
    return false;
  }
}

// Calls a resolved flat function; a function missing from the library reports kNotImplemented.
// A call given a wrapper that holds no object is refused with kInvalidParameter, GDI+ not called:
// it answers some such calls so and reads through the null pointer in others (drawing a path that
// could not be made).
template <typename Fn, typename... A>
int Invoke(Fn fn, A&&... args) {
  static_assert(std::tuple_size_v<typename Signature<Fn>::Params> == sizeof...(A),
                "argument count differs from the flat function's");
  if (fn == nullptr) return kNotImplemented;
  if ((HoldsNoObject(args) || ...)) return kInvalidParameter;
  const int status =
      runtime::faults::Armed() &&
              InjectedFailure(reinterpret_cast<FARPROC>(fn), __builtin_return_address(0))
          ? runtime::faults::FailureStatus()
          : InvokeWith(fn, std::index_sequence_for<A...>{}, std::forward<A>(args)...);
  if (IsResourceFailure(status)) runtime::NoteResourceFailure();
  return status;
}

}  // namespace flat
}  // namespace gdip

// The export `name` of gdiplus.dll typed as the declaration `declared`, looked up once per use
// site and cached (null when the library lacks it).
#define GDIP_RESOLVE(declared, name)                                                     \
  ([]() -> decltype(&declared) {                                                        \
    static const auto fn = reinterpret_cast<decltype(&declared)>(::gdip::flat::Find(name)); \
    return fn;                                                                          \
  }())
// The flat function `name`.
#define GDIP_FLAT(name) GDIP_RESOLVE(::Gdiplus::DllExports::name, #name)
