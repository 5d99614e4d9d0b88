// Whole passes of the screen loop through the replay tool: title, info and play,
// with and without a picture written for every pass, as PNG files or one GIF.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "replay/replay_run.h"

namespace {

input_script::Script PlayScript() {
  std::istringstream in("74 click 640 455\n80 down space\n83 up space\n90 down up\n");
  std::string error;
  return *input_script::ParseScript(in, error);
}

enum class Pictures { kNone, kPng, kGif };

// One iteration is one replay of the same script, with state.range(0) as its frame limit. The
// options, folder and script are prepared before the loop, so the measured time covers the replay
// and its trace but not that setup.
void RunPasses(benchmark::State& state, Pictures pictures) {
  replay::Options options;
  options.maxFrames = state.range(0);
  options.dataFolder = VOSSIK_DATA_DIR;
  const auto folder = std::filesystem::temp_directory_path() / "vossik-bench-frames";
  if (pictures != Pictures::kNone) std::filesystem::create_directories(folder);
  if (pictures == Pictures::kPng) options.pngFolder = folder.string();
  if (pictures == Pictures::kGif) options.gif = (folder / "run.gif").string();
  const input_script::Script script = PlayScript();
  std::ostringstream trace;
  for (auto _ : state) {
    // The stream outlives the loop, so the previous iteration's text is cleared before the next
    // replay writes its own.
    trace.str({});
    replay::Replay(options, script, &trace, ".");
    benchmark::DoNotOptimize(trace.str().size());
  }
  // Counts frames rather than replays: 3 iterations with Arg(200) give 600 items, which makes runs
  // of different lengths comparable.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // PNG and GIF runs share this folder name, so each clears it once timing is over.
  if (pictures != Pictures::kNone) std::filesystem::remove_all(folder);
}

void BM_ReplayPasses(benchmark::State& state) {
  RunPasses(state, Pictures::kNone);
}
void BM_ReplayPassesWithPng(benchmark::State& state) {
  RunPasses(state, Pictures::kPng);
}
void BM_ReplayPassesWithGif(benchmark::State& state) {
  RunPasses(state, Pictures::kGif);
}

BENCHMARK(BM_ReplayPasses)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayPassesWithPng)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayPassesWithGif)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
