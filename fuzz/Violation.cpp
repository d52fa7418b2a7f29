/*
 * Writes the invariant's text to stderr (no terminator needed) and aborts.
 */
#include "Violation.h"

#include <cstdio>
#include <cstdlib>

namespace zavok::fuzz {

void Violation(std::string_view what) {
  std::fprintf(stderr, "\nBroken invariant: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace zavok::fuzz
