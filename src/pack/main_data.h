#pragma once
#include "common/paths.h"
#include <filesystem>
#include <optional>
#include <string>

#include "common/status.h"
#include "common/text_file.h"

namespace editor {

// Line numbers (1-based) of the main data file that the editor uses; the list
// `maindata` holds line n at index n - 1. Every other line belongs to the game.
namespace maindata_line {
inline constexpr int GameStartDay = 3;
inline constexpr int GameStartNumber = 4;
inline constexpr int GameStartMonth = 5;
inline constexpr int GameStartYear = 6;
inline constexpr int AxeViewersL6 = 225;
inline constexpr int AxeViewersL5 = 227;
inline constexpr int AxeViewersL4 = 229;
inline constexpr int PrimaryStartViewersL4 = 230;
inline constexpr int PrimaryStartViewersL5 = 231;
inline constexpr int PrimaryStartViewersL6 = 232;
inline constexpr int PPVStartBuysL4 = 234;
inline constexpr int PPVStartBuysL5 = 235;
inline constexpr int PPVStartBuysL6 = 236;
inline constexpr int ProgressViewersL4ToL5 = 237;
inline constexpr int ProgressViewersL5ToL6 = 238;
inline constexpr int AcceptedBalanceL1 = 239;
inline constexpr int AcceptedBalanceL2 = 240;
inline constexpr int AcceptedBalanceL3 = 241;
inline constexpr int AcceptedBalanceL4 = 242;
inline constexpr int AcceptedBalanceL5 = 243;
inline constexpr int AcceptedBalanceL6 = 244;
inline constexpr int MainDataPackName = 264;
inline constexpr int MainDataAuthor = 265;
inline constexpr int ImagesFolder = 266;
inline constexpr int ColourScheme = 267;
inline constexpr int HeadingPicFile = 268;
inline constexpr int BGPic1File = 274;
inline constexpr int BGPic2File = 275;
inline constexpr int LoadingPicFile = 331;
inline constexpr int ExpectedViewersL6 = 339;
inline constexpr int ExpectedViewersL5 = 340;
inline constexpr int ExpectedViewersL4 = 341;
inline constexpr int PPVExpectedBuysL6 = 342;
inline constexpr int PPVExpectedBuysL5 = 343;
inline constexpr int PPVExpectedBuysL4 = 344;
inline constexpr int CoverPicFile = 410;
inline constexpr int NewIndieStartBalance = 420;
}  // namespace maindata_line

// Index into `maindata` of a 1-based line number.
constexpr std::size_t idx(int line) { return static_cast<std::size_t>(line - 1); }

enum class MainDataVersion { V13Scenario, Earlier417, Current447, Invalid };
MainDataVersion mainDataVersion(const Lines& maindata);  // by line count: 252, 417, 447
inline constexpr std::size_t kMainDataLines13 = 252;
inline constexpr std::size_t kMainDataLines417 = 417;
inline constexpr std::size_t kMainDataLines = 447;

// Appends the 30 "-" lines that turn a 417-line list into the current form.
void appendMainDataTailExtension(Lines& maindata);

inline constexpr const char* kMainDataFileName = "maindata.qz1";
inline constexpr const char* kScenarioFileName = "scenario.txt";

// The pack's main data file as the game finds it: the exact name, else one that
// differs only in letter case.
PackPath mainDataFilePath(const PackPath& packFolder);
// The one writer of the main data file: every entry, one line each with CR LF,
// through the atomic write. The error names the file.
SaveResult writeMainData(const PackPath& packFolder, const Lines& maindata);

// "Data Packs\<name>\Images\" as the game stores it in line 266.
std::string imagesFolderText(const std::string& packName);

struct ScenarioInfo {
  std::string name, description, author;
  bool loneLineFeeds = false;  // its lines do not end in CR LF (only when read)
  std::string problem = {};  // too large or no plain file: not read, named
  std::string warning = {};  // a byte-order mark or NUL bytes: read whole all the same
};
// Missing lines read as ""; a missing file gives three empty texts.
ScenarioInfo readScenarioFile(const PackPath& packFolder);
SaveResult writeScenarioFile(const PackPath& packFolder, const ScenarioInfo& info);

}  // namespace editor
