// The number texts: "##0" of a bar result as the design run writes it into
// an output box, and the two forms of the reports, for a float with a
// fraction and for a bar count.

#include <cstdint>
#include <string_view>

#include <benchmark/benchmark.h>

#include "NumberText.h"

namespace zavok::bench {
namespace {

template <typename Value>
void BM_PlainNumberText(benchmark::State& state, Value value) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(PlainNumberText(value, '.'));
  }
}

template <typename Value>
void BM_PatternText(benchmark::State& state, Value value, std::string_view pattern) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(PatternText(value, pattern, '.'));
  }
}

BENCHMARK_CAPTURE(BM_PlainNumberText, Float_qkNcm2, 0.016666668f);
BENCHMARK_CAPTURE(BM_PlainNumberText, Float_Gamma_s, 1.15f);
BENCHMARK_CAPTURE(BM_PlainNumberText, Int16_Nb, std::int16_t{13});
BENCHMARK_CAPTURE(BM_PatternText, Float_fyd, 26.086958f, "#00.00");
BENCHMARK_CAPTURE(BM_PatternText, Float_Mbd, 9000.001f, "#######0");
BENCHMARK_CAPTURE(BM_PatternText, Int16_Nb, std::int16_t{13}, "##0");

}  // namespace
}  // namespace zavok::bench
