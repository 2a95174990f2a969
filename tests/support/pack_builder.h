#pragma once
#include "common/paths.h"
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "pack/records.h"
#include "common/text_file.h"

namespace editor {

// Small fixture packs for tests: a game folder with "Data Packs" and a default
// main data file, and a builder that writes one pack's files. Every write goes
// through the editor's own writer; a failure throws.

// Main data lines of the given count: "-" everywhere, the start date Monday
// 1 January 2024 on lines 3 to 6, and the pack's name and images folder on
// lines 264 and 266 when the list is that long.
Lines mainDataLines(std::size_t count, const std::string& packName = "Test Pack");

// `dir`/game with "Data Packs" and "Data/maindata.qz1" (447 lines); returns it.
std::filesystem::path makeGameFolder(const std::filesystem::path& dir);

class PackBuilder {
 public:
  // Creates "Data Packs/<packName>" in the game folder.
  PackBuilder(const std::filesystem::path& gameFolder, std::string packName);
  const std::filesystem::path& folder() const { return folder_; }
  const std::string& name() const { return name_; }

  PackBuilder& mainData(std::size_t lineCount);
  PackBuilder& mainData(const Lines& lines);
  PackBuilder& scenario(const std::string& description, const std::string& author);
  PackBuilder& wrestlers(const std::vector<WrestlerRecord>& roster);
  PackBuilder& promotion(const std::string& fileName, const Lines& fedfile);
  PackBuilder& titles(const std::string& fedBaseName, const std::vector<TitleRecord>& titles);
  PackBuilder& feuds(const std::string& fedBaseName, const std::vector<PreGameFeudRecord>& feuds);
  PackBuilder& promRels(const std::vector<PromRelRecord>& records);
  PackBuilder& alterEgos(const Lines& lines);
  PackBuilder& venues(const std::vector<VenueRecord>& venues);
  // The six image folders.
  PackBuilder& imagesTree();
  // Any file by a path relative to the pack folder (its folders are made).
  PackBuilder& file(const std::filesystem::path& relative, const Lines& lines);
  PackBuilder& rawFile(const std::filesystem::path& relative, const std::string& bytes);
  PackBuilder& subfolder(const std::filesystem::path& relative);

 private:
  PackPath folder_;
  std::string name_;
};

// A plausible current wrestler: base tag "<BASE=USA>", values in range,
// LongName = "<name> Long".
WrestlerRecord sampleWrestler(const std::string& name);
std::vector<WrestlerRecord> sampleRoster(std::size_t count, const std::string& prefix = "Wrestler");
// The 31 lines of a 1.3 scenario's wrestler.
Lines legacyWrestlerLines(const std::string& name, const std::string& countryWord,
                          const std::string& tags = "");

// An up-to-date 164-line promotion file that the load repairs leave unchanged.
Lines samplePromotionLines(const std::string& initials, const std::string& level = "4");
// The older forms: the 271-line one with the given block names (four singles
// then four tag blocks; "" for an empty block), and its first 238 lines.
Lines samplePromotion271(const std::string& initials, const std::vector<std::string>& blockNames);
Lines samplePromotion238(const std::string& initials, const std::vector<std::string>& blockNames);

TitleRecord sampleTitle(const std::string& owner, const std::string& name);
PreGameFeudRecord sampleFeud(const std::string& a, const std::string& b);
PromRelRecord samplePromRel(const std::string& a, const std::string& b);
VenueRecord sampleVenue(const std::string& name);

}  // namespace editor
