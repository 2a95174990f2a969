// Opening the large synthetic pack, beside reading the same files' bytes raw:
// the ratio of the two holds on any machine.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/text_file.h"
#include "lifecycle/pack_open.h"
#include "lifecycle/session.h"
#include "synthetic_pack.h"

namespace {
namespace fs = std::filesystem;
using namespace editor;

class LargePack {
 public:
  static const LargePack& get() {
    static const LargePack pack;
    return pack;
  }
  const fs::path& game() const { return game_; }
  const std::string& name() const { return name_; }
  const std::vector<fs::path>& files() const { return files_; }
  ~LargePack() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

 private:
  LargePack() {
    std::string tmpl = (fs::temp_directory_path() / "editor-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = tmpl;
    game_ = root_ / "game";
    SyntheticPackOptions options;
    options.name = name_;
    options.size = largeSyntheticPack();
    if (Status s = writeSyntheticPack(game_, options); !s) throw std::runtime_error(s.error());
    for (const auto& entry : fs::recursive_directory_iterator(packDir(game_, name_)))
      if (entry.is_regular_file()) files_.push_back(entry.path());
  }
  fs::path root_, game_;
  std::string name_ = "Large Pack";
  std::vector<fs::path> files_;
};

void BM_OpenLargePack(benchmark::State& state) {
  const LargePack& pack = LargePack::get();
  for (auto _ : state) {
    Session session;
    session.model.gameFolder = pack.game();
    OpenResult result = OpenPack(session, pack.name());
    if (!result.opened || !result.messages.empty()) state.SkipWithError("the pack did not open cleanly");
    benchmark::DoNotOptimize(session.model.roster.data());
  }
}
BENCHMARK(BM_OpenLargePack)->Unit(benchmark::kMillisecond);

void BM_ReadLargePackBytes(benchmark::State& state) {
  const LargePack& pack = LargePack::get();
  for (auto _ : state) {
    std::size_t total = 0;
    for (const auto& file : pack.files()) total += readBytes(file).value_or(std::string()).size();
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_ReadLargePackBytes)->Unit(benchmark::kMillisecond);

}  // namespace
