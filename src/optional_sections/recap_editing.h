#pragma once
#include "common/paths.h"
#include <filesystem>
#include <string>
#include <vector>

#include "common/message.h"
#include "pack/pack_model.h"
#include "pack/records.h"
#include "common/status.h"

namespace editor {

// The choice of a promotion: per FedTable row the recap file's name or "-",
// and the initials with and without a recap, each in list order.
struct RecapLists {
  std::vector<std::string> recapfilenames;
  std::vector<std::string> CreateList, EditList;
  // A folder or pipe in a recap file's place: its promotion is in neither
  // list (a new file could not be written there), and this names it as the
  // open does, one line per place.
  std::vector<std::string> NoFile;
};
// A recap file counts in any letter case.
RecapLists RecapListsRefresh(const FedTable& fedTable, const PackPath& packFolder);
// The NoFile lines as one warning, at most kListedNamesMax of them; "" for none.
std::string recapNoFileWarning(const RecapLists& lists);
bool recapFileExists(const PackPath& packFolder, const std::string& recapFile);
// The lists were built before a recap file went or came: the user hears of it
// and the lists are built again.
std::string recapFileGoneMessage(const std::string& recapFile);
std::string recapFileCameMessage(const std::string& recapFile);

inline constexpr const char* kTopPosition = "top";
inline constexpr const char* kBottomPosition = "bottom";
inline constexpr const char* kNoRecapText = "-";

// The recap being edited, in the game's order, with the pictures marked for
// deletion at the next "Save". Each operation returns the screen that is
// current after it (-1: none left).
struct RecapEdit {
  std::string CurrentRecapFile;  // FedBaseName + ".recap"
  std::vector<RecapScreen> screens;
  std::vector<std::string> ImageFilesToDelete;

  int add(const std::string& image, const std::string& text);  // appended, "bottom"
  void setText(int k, const std::string& text);                 // "" becomes "-"
  int orderUp(int k);
  int orderDown(int k);
  int deleteScreen(int k);
};

// The pictures of the screens that are missing (a name that is not bare
// counts as missing), in screen order, repeated as often as named.
std::vector<std::string> missingRecapImages(const std::vector<RecapScreen>& screens,
                                            const PackPath& packFolder);
std::string MissingImagesWarning(const std::vector<std::string>& missing,
                                 const PackPath& packFolder);

// How many screens of every "*.recap" of the pack folder, as on disk, name
// the picture exactly; and the sentence that tells it.
std::size_t recapImageUseCount(const PackPath& packFolder, const std::string& image);
std::string useCountSentence(std::size_t count);

// "Save": the checks in order, the write, then the marked pictures no screen
// still names. `saved` is true once the file is written; the messages are the
// boxes to show, in order.
struct RecapSaveResult {
  bool saved = false;
  Messages messages;
};
// `table`: the pack's promotions, so that the file written is the recap's own
// (see PromotionFiles).
RecapSaveResult saveRecap(RecapEdit& recap, const PackPath& packFolder, const FedTable& table = {});

// "Delete Recap", first step: the recap file goes (no file is no failure).
Status deleteRecapFile(const PackPath& packFolder, const std::string& recapFile);
// Its second step on Yes: every existing picture the screens name; one
// warning per picture that could not be deleted.
Messages deleteRecapPictures(const std::vector<RecapScreen>& screens,
                             const PackPath& packFolder);

}  // namespace editor
