// One Calc, on a record that a run of the same texts has already filled, as
// when the user chooses Calc again: the whole run with its four results, a
// run that stops at the soil-pressure check, and a run whose last box does
// not convert (the error trap, after fifteen conversions).

#include <string_view>

#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "RunCalc.h"

namespace zavok::bench {
namespace {

void RunCalcWith(benchmark::State& state, BenchWindow::Changes changes,
                 std::string_view expectedMessage) {
  BenchWindow window(changes);
  FootingDesign record;
  RunCalc(record, window);
  if (window.lastMessage != expectedMessage) {
    state.SkipWithError("the run did not end as this benchmark expects");
    return;
  }
  for (auto _ : state) {
    RunCalc(record, window);
    benchmark::DoNotOptimize(record);
    benchmark::ClobberMemory();
  }
}

void BM_RunCalc_Defaults(benchmark::State& state) { RunCalcWith(state, {}, {}); }

void BM_RunCalc_SoilPressureStop(benchmark::State& state) {
  RunCalcWith(state, {{"txtqakPa", "175"}}, "q > qa -> increase B and/or L");
}

void BM_RunCalc_ConversionError(benchmark::State& state) {
  RunCalcWith(state, {{"txtP", ""}}, "Fill all text boxes");
}

BENCHMARK(BM_RunCalc_Defaults);
BENCHMARK(BM_RunCalc_SoilPressureStop);
BENCHMARK(BM_RunCalc_ConversionError);

}  // namespace
}  // namespace zavok::bench
