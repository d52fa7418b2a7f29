// The number texts: "##0" of a bar result as the design run writes it into
// an output box.

#include <cstdint>

#include <benchmark/benchmark.h>

#include "NumberText.h"

namespace zavok::bench {
namespace {

void BM_PatternText_Int16(benchmark::State& state) {
  std::int16_t value = 13;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(PatternText(value, "##0", '.'));
  }
}

BENCHMARK(BM_PatternText_Int16);

}  // namespace
}  // namespace zavok::bench
