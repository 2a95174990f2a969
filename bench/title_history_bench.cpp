/*
 * Times two title-history paths: converting a pasted 5,000-row encyclopedia table, and reading
 * 3,000 written history entries back before listing their titles. Each input is built once,
 * outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "championships/title_history.h"
#include "common/text_file.h"

namespace {

const char* const kMonths[] = {"January", "March", "May", "July", "October", "December"};

// A copied table of 5,000 rows in the shapes the encyclopedia gives.
std::string paste() {
  std::string text = "No.\tChampion\tDate\tEvent\tLocation\tReign\tDays\tNotes\n";
  for (int i = 1; i <= 5000; ++i) {
    // For example, i = 7 gives kMonths[1] and day 1 + 7 % 28 = 8 in 1957, so "March 8, 1957".
    const std::string date = std::string(kMonths[i % 6]) + " " + std::to_string(1 + i % 28) + ", " +
                             std::to_string(1950 + i % 70);
    // Every tenth row is a team whose champion cell spans a line break, so conversion must rejoin
    // it or the 5,000-entry check fails.
    if (i % 10 == 0) {
      text += std::to_string(i) + "\tThe Team " + std::to_string(i) + "\n(A and B)\t" + date +
              "\tShow\tTown\t1\t10\t\t[1]\n";
    } else {
      text += std::to_string(i) + "\tWrestler " + std::to_string(i) + "\t" + date +
              "\tShow\tTown, State\t1\t10\tNote.\t[1]\n";
    }
  }
  return text;
}

void BM_ConvertPaste5000(benchmark::State& state) {
  const std::string text = paste();
  for (auto _ : state) {
    auto result = editor::convertPastedRows(text, "World Title");
    if (result.entries.size() != 5000) state.SkipWithError("rows lost");
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_ConvertPaste5000)->Unit(benchmark::kMillisecond);

void BM_ReadHistory3000(benchmark::State& state) {
  std::vector<editor::PreGameHistoryEntry> list;
  for (int i = 0; i < 3000; ++i)
    list.push_back({"Title " + std::to_string(i / 100), "Monday 3rd January 2000",
                    "Champion " + std::to_string(i)});
  const std::string bytes = editor::joinLines(editor::titleHistoryLines(list));
  for (auto _ : state) {
    auto read = editor::readTitleHistory(bytes);
    auto titles = editor::titlesIncluded(read.entries);
    benchmark::DoNotOptimize(titles);
  }
}
BENCHMARK(BM_ReadHistory3000)->Unit(benchmark::kMillisecond);

}  // namespace
