// The words of a program's command line.
#pragma once

#include <string_view>
#include <vector>

namespace runtime {

// The words of `arguments` (a command line after the program's name, as WinMain gets it), split at
// blanks and tabs; they point into `arguments`.
std::vector<std::string_view> ArgumentWords(std::string_view arguments);

}  // namespace runtime
