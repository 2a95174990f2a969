#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "pack/records.h"
#include "common/status.h"
#include "common/text_file.h"

namespace editor {

// How many of each thing a synthetic pack holds.
struct SyntheticPackSize {
  std::size_t wrestlers = 40;
  std::size_t promotions = 3;
  std::size_t titlesPerPromotion = 4;
  std::size_t feudsPerPromotion = 2;
  std::size_t relationships = 2;
  std::size_t alterEgos = 5;
};

// The pack the benchmarks open: far larger than any real one.
SyntheticPackSize largeSyntheticPack();

struct SyntheticPackOptions {
  std::string name = "Synthetic Pack";
  std::string description = "A generated Data Pack.";
  std::string author = "Generator";
  SyntheticPackSize size;
  // The game's default main data to start from (447 lines); empty: made up here.
  Lines baseMainData;
  // Venues of the pack's own "venues.txt"; none: no file.
  std::size_t venues = 0;
};

// A valid pack in memory: every value in range, names unique, every person a
// file names on the roster and contracted where a rule asks for it. The pack
// starts on Sunday 1st May 2022.
struct SyntheticPack {
  Lines maindata;
  Lines scenario;
  std::vector<WrestlerRecord> wrestlers;
  struct Promotion {
    std::string fileName;  // "<initials>.fed"
    Lines fedfile;
    std::vector<TitleRecord> titles;
    std::vector<PreGameFeudRecord> feuds;
  };
  std::vector<Promotion> promotions;
  std::vector<PromRelRecord> relationships;
  Lines alterEgos;
  std::vector<VenueRecord> venues;
};

SyntheticPack makeSyntheticPack(const SyntheticPackOptions& options);

// Writes the pack into "Data Packs/<name>" of the game folder, with its image
// folders (each holding ".keep"), making "Data Packs" and a default
// "Data/maindata.qz1" when the game folder lacks them.
Status writeSyntheticPack(const std::filesystem::path& gameFolder,
                          const SyntheticPackOptions& options);

// Venues with unique names, every area and every capacity band.
std::vector<VenueRecord> makeSyntheticVenues(std::size_t count);

// 447 made-up main data lines for a pack of that name starting 1st May 2022.
Lines syntheticMainData(const std::string& packName, const std::string& author,
                        const Lines& base = {});

}  // namespace editor
