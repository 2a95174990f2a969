#include "pack/main_data.h"

#include "common/paths.h"
#include "pack/record_file.h"

namespace editor {
namespace fs = std::filesystem;

MainDataVersion mainDataVersion(const Lines& maindata) {
  switch (maindata.size()) {
    case kMainDataLines13: return MainDataVersion::V13Scenario;
    case kMainDataLines417: return MainDataVersion::Earlier417;
    case kMainDataLines: return MainDataVersion::Current447;
    default: return MainDataVersion::Invalid;
  }
}

void appendMainDataTailExtension(Lines& maindata) {
  maindata.insert(maindata.end(), kMainDataLines - kMainDataLines417, "-");
}

std::string imagesFolderText(const std::string& packName) {
  return "Data Packs\\" + packName + "\\Images\\";
}

namespace {

// The file as the game would find it: the exact name, else one that differs
// only in letter case, so a write never leaves two copies side by side.
fs::path scenarioPath(const PackPath& packFolder) {
  return packFilePath(packFolder, kScenarioFileName);
}

}  // namespace

PackPath mainDataFilePath(const PackPath& packFolder) {
  return packFilePath(packFolder, kMainDataFileName);
}

SaveResult writeMainData(const PackPath& packFolder, const Lines& maindata) {
  return saveLines(mainDataFilePath(packFolder), maindata);
}

ScenarioInfo readScenarioFile(const PackPath& packFolder) {
  ScenarioInfo info;
  ReadFault fault = ReadFault::None;
  const std::optional<std::string> bytes = readBytes(scenarioPath(packFolder), ReadBound::Text, &fault);
  if (!bytes) {
    // Only a missing file goes without a word: a folder in its place, or one
    // too large or of too many lines to read, leaves the pack without its details.
    if (fault != ReadFault::Missing)
      info.problem = readFaultMessage(scenarioPath(packFolder), fault);
    return info;
  }
  info.loneLineFeeds = hasLoneLineFeed(*bytes);
  info.warning = byteWarning(*bytes, kScenarioFileName);
  const Lines lines = splitLines(*bytes);
  if (lines.size() > 0) info.name = lines[0];
  if (lines.size() > 1) info.description = lines[1];
  if (lines.size() > 2) info.author = lines[2];
  return info;
}

SaveResult writeScenarioFile(const PackPath& packFolder, const ScenarioInfo& info) {
  return saveLines(scenarioPath(packFolder), {info.name, info.description, info.author});
}

}  // namespace editor
