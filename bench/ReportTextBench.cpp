// The two reports built in memory from the record of a default Calc, as
// File > Print Memory and File > Print Lisp File write them, without the
// file and the message.

#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "DrawingData.h"
#include "Memorial.h"
#include "RunCalc.h"

namespace zavok::bench {
namespace {

FootingDesign AfterDefaultRun() {
  BenchWindow window;
  FootingDesign fd;
  RunCalc(fd, window);
  return fd;
}

void BM_MemorialText(benchmark::State& state) {
  const FootingDesign fd = AfterDefaultRun();
  for (auto _ : state) benchmark::DoNotOptimize(MemorialText(fd, '.'));
}

void BM_DrawingDataText(benchmark::State& state) {
  const FootingDesign fd = AfterDefaultRun();
  for (auto _ : state) benchmark::DoNotOptimize(DrawingDataText(fd, '.'));
}

BENCHMARK(BM_MemorialText);
BENCHMARK(BM_DrawingDataText);

}  // namespace
}  // namespace zavok::bench
