/*
 * Splits a command line into words at spaces and tabs, each word a view into the given text.
 */
#include "runtime/arguments.h"

namespace runtime {

std::vector<std::string_view> ArgumentWords(std::string_view arguments) {
  constexpr std::string_view kBlanks = " \t";
  std::vector<std::string_view> words;
  for (size_t start = arguments.find_first_not_of(kBlanks); start != std::string_view::npos;) {
    // For the last word end is npos, so substr takes the rest and the next search from npos ends
    // the loop: "a  b" gives "a", "b".
    const size_t end = arguments.find_first_of(kBlanks, start);
    words.push_back(arguments.substr(start, end - start));
    start = arguments.find_first_not_of(kBlanks, end);
  }
  return words;
}

}  // namespace runtime
