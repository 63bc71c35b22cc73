/*
 * Joins a session's screen rows into one text, an all-blank screen giving the empty string.
 */
#include "tests/support/Session.h"

namespace sextaro::testing {

std::string Session::Text() const {
  std::string all;
  for (int row = 1; row <= kScreenRows; ++row) all += Row(row) + "\n";
  all.erase(all.find_last_not_of('\n') + 1);
  return all;
}

}  // namespace sextaro::testing
