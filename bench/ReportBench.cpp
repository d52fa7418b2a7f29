// The two File commands on the record of a default Calc, as the program
// runs them: the report's text, then the text written into its file in a
// fresh folder of TMPDIR, flushed to the disk, with the confirmation only
// remembered. Each is also measured with the flush left out of the same
// path, so that the disk's share shows apart.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "BenchWindow.h"
#include "DrawingData.h"
#include "ReportFile.h"
#include "Memorial.h"
#include "PrintLispFile.h"
#include "PrintMemorial.h"
#include "RunCalc.h"

namespace zavok::bench {
namespace {

FootingDesign AfterDefaultRun() {
  BenchWindow window;
  FootingDesign record;
  RunCalc(record, window);
  return record;
}

// The current directory, for one benchmark: a new folder, removed after it.
class InFreshFolder {
 public:
  InFreshFolder() : previous_(std::filesystem::current_path()) {
    std::string path = (std::filesystem::temp_directory_path() / "zavok-bench-XXXXXX").string();
    if (!mkdtemp(path.data()) || chdir(path.c_str()) != 0) std::abort();
    folder_ = path;
  }
  ~InFreshFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  InFreshFolder(const InFreshFolder&) = delete;
  InFreshFolder& operator=(const InFreshFolder&) = delete;

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

int NoFlush(int) { return 0; }

void BM_MemorialText(benchmark::State& state) {
  const FootingDesign record = AfterDefaultRun();
  for (auto _ : state) benchmark::DoNotOptimize(MemorialText(record, '.'));
}

void BM_DrawingDataText(benchmark::State& state) {
  const FootingDesign record = AfterDefaultRun();
  for (auto _ : state) benchmark::DoNotOptimize(DrawingDataText(record, '.'));
}

void Command(benchmark::State& state, void (*print)(const FootingDesign&, IoWindow&)) {
  const FootingDesign record = AfterDefaultRun();
  const InFreshFolder folder;
  BenchWindow window;
  for (auto _ : state) {
    print(record, window);
    if (window.lastKind != MessageKind::Information) {
      state.SkipWithError("the report was not written");
      break;
    }
  }
}

void BM_PrintMemorial(benchmark::State& state) { Command(state, PrintMemorial); }
void BM_PrintLispFile(benchmark::State& state) { Command(state, PrintLispFile); }

// The command's path with fsync left out: its text and its write routine.
template <std::string (*Text)(const FootingDesign&, char)>
void WithoutFlush(benchmark::State& state, const char* file, ReportFileMode mode) {
  const FootingDesign record = AfterDefaultRun();
  const InFreshFolder folder;
  SystemCalls calls;
  calls.fsync = NoFlush;
  for (auto _ : state) WriteReportFile(file, mode, Text(record, '.'), calls);
}

void BM_PrintMemorial_WithoutFlush(benchmark::State& state) {
  WithoutFlush<MemorialText>(state, "ZAVOK-Memorial.txt", ReportFileMode::Append);
}
void BM_PrintLispFile_WithoutFlush(benchmark::State& state) {
  WithoutFlush<DrawingDataText>(state, "ZAVOK-PrintL.txt", ReportFileMode::Rewrite);
}

BENCHMARK(BM_MemorialText);
BENCHMARK(BM_DrawingDataText);
BENCHMARK(BM_PrintMemorial)->UseRealTime();
BENCHMARK(BM_PrintMemorial_WithoutFlush)->UseRealTime();
BENCHMARK(BM_PrintLispFile)->UseRealTime();
BENCHMARK(BM_PrintLispFile_WithoutFlush)->UseRealTime();

}  // namespace
}  // namespace zavok::bench
