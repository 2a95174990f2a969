#include "promotions/promotion_import.h"

#include <system_error>

#include "pack/main_data.h"
#include "common/pack_change.h"
#include "common/pack_lock.h"
#include "common/file_gate.h"
#include "common/paths.h"
#include "common/text.h"
#include "pack/promotion_file.h"
#include "lifecycle/promotion_upgrade.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

constexpr const char* kScreensFolder = "Screens";
constexpr const char* kChampionshipsFolder = "Championships";
constexpr const char* kNothingImported = "\r\n\r\nThe promotion was not imported.";

// The initials this pack's open takes from a promotion file.
std::string initialsOf(const fs::path& file, const std::string& name) {
  const auto bytes = readFileBytes(file, nullptr);
  return bytes ? promotionFileInitials(*bytes, name) : std::string();
}

// A folder of the pack, any letter case, made when missing.
std::optional<PackPath> makeFolder(const PackPath& parent, const char* name, std::vector<std::string>& problems) {
  const PackPath folder = entryNoCase(parent, name);
  if (isPackFolder(folder)) return folder;
  if (Status made = gateMakeFolder(folder, "The folder '" + shownName(folder) + "' could not be made"); !made) {
    problems.push_back(made.error());
    return std::nullopt;
  }
  return folder;
}

// Copies one picture by its bare name, never over an existing file. Its write
// is the change's like any other; a source that cannot be read is passed by.
void copyPicture(PackChange& change, const std::string& name, const std::optional<PackPath>& from,
                 const std::optional<PackPath>& to, std::vector<std::string>& problems) {
  if (!from || !to || !isBareName(name)) return;
  const auto source = findFileNoCase(*from, PackText(name));
  if (!source || findNoCase(*to, PackText(name))) return;
  const SaveResult copied = copyFileAtomic(*source, *to / PackText(name));
  if (!copied && change.failure()) problems.push_back(copied.error());
}

}  // namespace

std::string importedFileName(const ImportSource& source) { return withoutStrippedPrefix(source.fileName); }

const char* importStageCaption(ImportStage stage) {
  switch (stage) {
    case ImportStage::PackChoice: return "Select a Data Pack to import from";
    case ImportStage::PromotionChoice: return "Choose the promotion you want to import";
    case ImportStage::EmptyPack: return "No Promotions found in the selected Data Pack!";
    case ImportStage::Off: break;
  }
  return "";
}

std::vector<PackChoice> importablePacks(const PackModel& model) {
  std::vector<PackChoice> packs;
  // A folder whose name the pack texts cannot hold cannot be read as a pack.
  for (ListedPack& pack : listDataPacks(model.gameFolder))
    if (pack.folder.text && *pack.folder.text != model.identity.DataPackName)
      packs.push_back({std::move(*pack.folder.text), pack.damaged});
  return packs;
}

std::vector<ImportSource> importablePromotions(const PackPath& sourcePack) {
  std::vector<ImportSource> sources;
  for (std::string& name : listFilesWithExtension(sourcePack, kPromotionFileExtension)) {
    // A file not read whole (its lines run together) or without initials is
    // listed by its file name, so that choosing it names what is wrong.
    // Taken as this pack's open will take them, so the row added is the row the next open reads.
    const auto bytes = readWholeBytes(sourcePack / PackText(name), nullptr);
    std::string initials = bytes ? promotionFileInitials(*bytes, name) : std::string();
    if (initials.empty()) initials = name;
    sources.push_back({name, std::move(initials)});
  }
  return sources;
}

const ImportSource* importSourceFor(const std::vector<ImportSource>& sources, const std::string& initials) {
  const ImportSource* found = nullptr;
  for (const ImportSource& s : sources)
    if (s.initials == initials) found = &s;
  return found;
}

std::string importQuestion(const std::string& initials, const std::string& packName) {
  return "Import the promotion '" + initials + "' from Data Pack '" + packName + "'?";
}

bool importRefused(const PackModel& model, const ImportSource& source) {
  const PackPath pack = model.packFolder();
  const std::string fileName = toLower(importedFileName(source));
  for (const std::string& name : listFilesWithExtension(pack, kPromotionFileExtension)) {
    if (toLower(name) == fileName) return true;
    if (initialsOf(pack / PackText(name), name) == trim(source.initials)) return true;
  }
  // Rows not on disk yet count too.
  for (const FedTableRow& row : model.fedTable) {
    if (toLower(row.ListOfFedFiles) == fileName) return true;
    if (trim(row.ListOfFedInitials) == trim(source.initials)) return true;
  }
  return false;
}

PromotionImport importPromotion(PackModel& model, const PackPath& sourcePack, const ImportSource& source) {
  const GateActionScope oneWalk;  // each folder walked and listed once
  PromotionImport result;
  const PackPath pack = model.packFolder();
  const PackLock sourceLock(sourcePack);  // read whole, with no other copy changing it meanwhile
  if (sourceLock.busy()) {
    result.failure = sourceLock.refusalNaming(shownName(sourcePack));
    return result;
  }
  const auto from = findOrOtherNoCase(sourcePack, PackText(source.fileName));
  if (!from || !isBareName(source.fileName)) {
    result.failure = "The file '" + source.fileName + "' could not be found in the other Data Pack.";
    return result;
  }
  // What was misread would be written into this pack as the promotion.
  std::string error;
  const std::optional<std::string> sourceBytes = readWholeBytes(*from, &error);
  if (!sourceBytes) {
    result.failure = error + kNothingImported;
    return result;
  }
  // A mark would become part of the initials ("\xEF\xBB\xBFZZZ"): the copy leaves it out.
  const std::string_view unmarked = withoutByteOrderMark(*sourceBytes);
  if (unmarked.size() != sourceBytes->size()) result.problems.push_back(byteOrderMarkLeftOutMessage(source.fileName));
  Lines fedfile2 = splitLines(unmarked);
  const FedUpgradeOutcome upgrade =
      FedUpgradeSequence(fedfile2, fedLine(model.maindata, maindata_line::GameStartYear));
  // Named as the other pack's next open would name it, so this pack's open
  // never renames it over another promotion's files.
  const std::string fileName = importedFileName(source);
  const std::string base = FedBaseName(fileName);
  if (base.empty() || base.front() == '.') {
    result.failure = "The file '" + source.fileName + "' could not be found in the other Data Pack.";
    return result;
  }
  const std::string titlesName = championshipsFileName(base);
  // The promotion joins this pack's table: a file of another promotion's is never its own.
  std::vector<std::string> fedNames;
  for (const FedTableRow& row : model.fedTable) fedNames.push_back(row.ListOfFedFiles);
  fedNames.push_back(fileName);
  const PromotionFiles own(pack, fedNames, fileName);
  const auto ownTitles = own.findEntry(titlesName);
  // The other pack's championships: a prefixed file wins, as its open would copy it over.
  const std::vector<std::string> sourceFeds = listFilesWithExtension(sourcePack, kPromotionFileExtension);
  std::string sourceBase = FedBaseName(source.fileName);
  std::optional<PromotionFiles> sourceFiles;
  sourceFiles.emplace(sourcePack, sourceFeds, source.fileName);
  auto sourceTitles = sourceFiles->find(championshipsFileName(sourceBase));
  if (!sourceTitles && sourceBase != base) {
    sourceBase = base;
    sourceFiles.emplace(sourcePack, sourceFeds, fileName);
    sourceTitles = sourceFiles->find(titlesName);
  }
  // The other pack's championships are copied (and their pictures read) only
  // when this pack has none and no upgrade makes them: then they must be whole.
  if (sourceTitles && !ownTitles && !upgrade.championships && !readWholeBytes(*sourceTitles, &error)) {
    result.failure = error + kNothingImported;
    return result;
  }

  // The promotion file, its championships and its pictures go as one change: a
  // failed write or a kill leaves none of them. The file is copied as it is, or
  // upgraded; the championships of an upgrade replace the copied ones.
  PackChange change(pack);
  std::vector<TitleRecord> titles;
  if (upgrade.upgraded) {
    if (upgrade.championships) change.take(writeChampionshipsFile(own, *upgrade.championships));
    else if (sourceTitles && !ownTitles) change.take(copyFileAtomic(*sourceTitles, pack / PackText(titlesName)));
    change.take(writePromotionFile(pack, fileName, fedfile2));
  } else {
    change.take(saveFile(pack / PackText(fileName), [&](std::ostream& out) { out << unmarked; }));
    if (sourceTitles && !ownTitles) change.take(copyFileAtomic(*sourceTitles, pack / PackText(titlesName)));
  }
  if (!change.failure()) {
    result.failure = change.failureReport();
    return result;
  }
  // The championships as the change leaves them, for their pictures.
  if (upgrade.championships) titles = *upgrade.championships;
  else if (ownTitles || !sourceTitles) titles = readChampionshipsFile(own).records;
  else titles = readChampionshipsFile(*sourceFiles).records;

  // Pictures: read only from the other pack's own image folders, written only into ours.
  namespace L = fed_line;
  const auto sourceImages = findNoCase(sourcePack, kImagesFolder);
  const auto sourceScreens = sourceImages ? findNoCase(*sourceImages, kScreensFolder) : std::nullopt;
  const auto sourceBelts = sourceImages ? findNoCase(*sourceImages, kChampionshipsFolder) : std::nullopt;
  const auto images = makeFolder(pack, kImagesFolder, result.problems);
  const auto screens = images ? makeFolder(*images, kScreensFolder, result.problems) : std::nullopt;
  const auto belts = images ? makeFolder(*images, kChampionshipsFolder, result.problems) : std::nullopt;
  const auto picture = [&](int line, std::initializer_list<const char*> none, const std::optional<PackPath>& in,
                           const std::optional<PackPath>& out) {
    const std::string& name = fedLine(fedfile2, line);
    if (name.empty()) return;
    for (const char* n : none)
      if (name == n) return;
    copyPicture(change, name, in, out, result.problems);
  };
  picture(L::FedLogo, {"default.jpg"}, sourceImages, images);
  for (int slot = 0; slot < 4; ++slot) picture(L::weeklyShowLine(slot, L::WeeklyShowLogo), {"NA"}, sourceImages, images);
  for (int month = 0; month < 12; ++month) picture(L::bigShowLine(month, L::BigShowLogo), {"NA"}, sourceImages, images);
  picture(L::FedBrand1Logo, {"-"}, sourceImages, images);
  picture(L::FedBrand2Logo, {"-"}, sourceImages, images);
  for (int k = 0; k < 7; ++k) picture(L::FedScreenImages + k, {"-"}, sourceScreens, screens);
  for (const TitleRecord& title : titles) {
    if (title.TitleOwnerInitials != source.initials || title.TitleImage.empty() || title.TitleImage == "-") continue;
    copyPicture(change, title.TitleImage, sourceBelts, belts, result.problems);
  }

  if (!change.commit()) {
    result.failure = change.failureReport();
    result.problems.clear();
    // A pending change is decided: the row goes in with its files.
    if (!change.made()) return result;
  }
  model.fedTable.push_back({fileName, source.initials, source.initials,
                            fedLine(fedfile2, fed_line::FedLevel), fedLine(fedfile2, fed_line::FedCountry)});
  result.rowAdded = true;
  return result;
}

}  // namespace editor
