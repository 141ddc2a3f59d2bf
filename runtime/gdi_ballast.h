// GDI objects held as ballast: the process's GDI quota used up all but a headroom, as in a program
// that has made nearly every GDI object it may; and the command-line switch that asks for it.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/scoped_gdi.h"

namespace runtime {

// Takes GDI objects (one-pixel regions) until the process can make no more, then lets `headroom`
// of them go, so that while it lives only `headroom` more GDI objects of any kind (DCs included)
// can be made; lets the rest go when it goes. The quota is the system's: 10,000 objects by default
// on Windows (GDIProcessHandleQuota), 65,504 under wine 8, which ignores that value.
class GdiBallast {
 public:
  explicit GdiBallast(int headroom = 0);

  // The objects it holds.
  [[nodiscard]] int Count() const { return static_cast<int>(held_.size()); }

 private:
  std::vector<OwnedGdiObject<HRGN>> held_;
};

// The switch that asks a program to take its ballast first: `--gdi-headroom=N`, N the headroom.
inline constexpr std::string_view kGdiHeadroomSwitch = "--gdi-headroom=";

// The ballast that `--gdi-headroom=N` among the blank-separated words of `arguments` (a command
// line after the program's name) asks for, taken now; none without the switch, or when N is not a
// whole number from 0.
std::optional<GdiBallast> BallastAskedFor(std::string_view arguments);

}  // namespace runtime
