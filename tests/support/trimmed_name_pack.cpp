/*
 * Writes a synthetic pack, picks names from its first promotion and alter egos, snapshots every
 * file's bytes into clean, then rewrites the files so those names end in a blank before opening
 * the pack through OpenPack. filesNotClean compares current bytes with that snapshot. open must
 * run first: folder, clean and names are filled only there.
 */
#include "support/trimmed_name_pack.h"

#include <gtest/gtest.h>

#include <set>

#include "common/text_file.h"
#include "lifecycle/pack_open.h"
#include "pack/promotion_file.h"
#include "synthetic_pack.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

// Every line, and every part of a line between " & ", that is one of the
// names is replaced.
void renameEverywhere(const fs::path& folder, const std::map<std::string, std::string>& names) {
  // Only the pack folder's top level is scanned; files in subfolders keep their names.
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::optional<Lines> lines = readLines(entry.path());
    ASSERT_TRUE(lines) << entry.path();
    for (std::string& line : *lines) {
      std::string out;
      std::size_t from = 0;
      for (;;) {
        // Each piece between " & " separators is matched whole: "A & Quinn Quarry" pads only its
        // second piece, while "Quinn Quarry Jr" is left alone.
        const std::size_t at = line.find(" & ", from);
        std::string part = line.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (const auto it = names.find(part); it != names.end()) part = it->second;
        out += part;
        if (at == std::string::npos) break;
        out += " & ";
        // Skips the three characters of the separator.
        from = at + 3;
      }
      line = std::move(out);
    }
    ASSERT_TRUE(saveLines(entry.path(), *lines));
  }
}

}  // namespace

void TrimmedNamePack::open(const fs::path& game, Session& session) {
  SyntheticPackOptions options;
  options.name = "Trimmed Names";
  ASSERT_TRUE(writeSyntheticPack(game, options));
  folder = game / "Data Packs" / options.name;

  const SyntheticPack pack = makeSyntheticPack(options);
  const SyntheticPack::Promotion& first = pack.promotions.at(0);
  std::string holder;
  // Takes the first singles title whose champion is not "Vacant".
  for (const TitleRecord& t : first.titles)
    if (holder.empty() && t.TitleTags.find("<TYP=SING>") != std::string::npos &&
        t.TitleChampionText != "Vacant")
      holder = t.TitleChampionText;
  ASSERT_FALSE(holder.empty());
  const std::string figure =
      first.fedfile.at(fedIdx(fed_line::authorityFigureLine(0, fed_line::AuthorityFigureName)));
  // "Quinn Quarry" is one of the generated wrestlers.
  const std::set<std::string> chosen{"Quinn Quarry", holder, figure,
                                     first.feuds.at(0).FeudParticipant1, pack.alterEgos.at(0)};

  // The snapshot is taken before padding, so clean holds the trimmed form the pack should return
  // to.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) clean[entry.path()] = *readBytes(entry.path());
  std::map<std::string, std::string> padded;
  for (const std::string& name : chosen) padded[name] = name + " ";
  names = padded.size();
  ASSERT_NO_FATAL_FAILURE(renameEverywhere(folder, padded));

  session.model.gameFolder = game;
  const OpenResult opened = OpenPack(session, options.name);
  ASSERT_TRUE(opened.opened);
  // Any message from the open counts as a failure: the padded pack is expected to open silently.
  for (const auto& m : opened.messages) ADD_FAILURE() << m.text;
}

std::string TrimmedNamePack::filesNotClean() const {
  std::string names;
  for (const auto& [path, bytes] : clean)
    if (readBytes(path) != bytes) names += path.filename().string() + " ";
  return names;
}

}  // namespace editor
