// A broken invariant ends the fuzzer like a crash, so that libFuzzer keeps
// the input that broke it.
#pragma once

#include <string_view>

namespace zavok::fuzz {

[[noreturn]] void Violation(std::string_view what);

inline void Require(bool holds, std::string_view what) {
  if (!holds) Violation(what);
}

}  // namespace zavok::fuzz
