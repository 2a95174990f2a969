// The wrestlers check of the large synthetic pack's roster, beside reading the
// same wrestlers file's bytes raw: the ratio of the two holds on any machine.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "common/paths.h"
#include "common/random.h"
#include "common/text_file.h"
#include "synthetic_pack.h"
#include "validation/wrestlers_check.h"

namespace {
namespace fs = std::filesystem;
using namespace editor;

class CheckedPack {
 public:
  static CheckedPack& get() {
    static CheckedPack pack;
    return pack;
  }
  ~CheckedPack() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  PackModel model;
  fs::path wrestlersFile;

 private:
  CheckedPack() {
    std::string tmpl = (fs::temp_directory_path() / "editor-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = tmpl;
    SyntheticPackOptions options;
    options.name = "Check Pack";
    options.size = largeSyntheticPack();
    model.gameFolder = root_ / "game";
    if (Status s = writeSyntheticPack(model.gameFolder, options); !s)
      throw std::runtime_error(s.error());
    const SyntheticPack pack = makeSyntheticPack(options);
    // The synthetic pack starts on Sunday 1st May 2022.
    model.identity = {options.name, options.description, options.author, "Sunday", "1", "May",
                      "2022"};
    model.roster = pack.wrestlers;
    wrestlersFile = model.packFolder() / "wrestlers.qz1";
  }
  fs::path root_;
};

void BM_CheckWrestlers(benchmark::State& state) {
  CheckedPack& pack = CheckedPack::get();
  EngineRandom random;
  for (auto _ : state) {
    // A valid roster is left as it was, so every pass does the same work.
    CheckState checks;
    if (!CheckWrestlersFile(pack.model, checks, random) || !checks.WarningsFound.empty())
      state.SkipWithError(("the synthetic roster does not pass:" + checks.ErrorsFound +
                           checks.WarningsFound).substr(0, 400).c_str());
    benchmark::DoNotOptimize(checks.ErrorsFound.data());
  }
  state.counters["wrestlers"] = static_cast<double>(pack.model.roster.size());
}
BENCHMARK(BM_CheckWrestlers)->Unit(benchmark::kMillisecond);

void BM_ReadWrestlersFileRaw(benchmark::State& state) {
  const CheckedPack& pack = CheckedPack::get();
  for (auto _ : state) {
    auto bytes = readBytes(pack.wrestlersFile);
    if (!bytes) state.SkipWithError("the wrestlers file cannot be read");
    benchmark::DoNotOptimize(bytes->data());
  }
}
BENCHMARK(BM_ReadWrestlersFileRaw)->Unit(benchmark::kMillisecond);

}  // namespace
