/*
 * Tests recap editing against a throwaway pack folder on disk. The areas covered are listing which
 * promotions have, lack or cannot have a recap file, editing screens in memory, building
 * missing-image warnings, counting image uses, saving, and deleting recap files and pictures.
 * RecapPack builds the pack with an Images/Recap folder and a three-promotion FedTable. Each test
 * writes its own files through touch and reads them back through bytes. The save tests follow the
 * order in which saveRecap's checks are seen to run: no screens, missing images, text position,
 * then the write and the removal of marked pictures.
 */
#include "optional_sections/recap_editing.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "common/paths.h"
#include "pack/recap_pictures.h"
#include "common/text_file.h"
#include "lifecycle/pack_open.h"
#include "support/read_only.h"
#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Members are initialised in declaration order, so dir must stay first: pack is built from dir's
// path and recap from pack.
struct RecapPack {
  TempDir dir;
  fs::path pack = dir.path() / "Pack";
  fs::path recap = pack / "Images" / "Recap";
  FedTable fedTable;
  RecapPack() {
    fs::create_directories(recap);
    // The table is deliberately unsorted (ZZW, AAW, MMW), so tests can tell table order from
    // sorted order.
    for (const char* initials : {"ZZW", "AAW", "MMW"})
      fedTable.push_back({std::string(initials) + ".fed", initials, initials, "1", "USA"});
  }
  void touch(const fs::path& p, const char* bytes = "x") { std::ofstream(p, std::ios::binary) << bytes; }
  std::string bytes(const fs::path& p) { return readBytes(p).value_or("<none>"); }
};

TEST(RecapEditing, lists_recapInAnyLetterCaseAndOrphansListedNowhere) {
  RecapPack f;
  f.touch(f.pack / "mmw.RECAP", "");
  f.touch(f.pack / "ZZW.recap", "a.jpg\r\ntop\r\n-\r\n");
  f.touch(f.pack / "OLD.recap", "");  // no promotion owns it
  const RecapLists lists = RecapListsRefresh(f.fedTable, PackPath::fromDisk(f.pack));
  // recapfilenames follows table order with "-" for AAW, and names MMW's file by the table's
  // initials although disk holds mmw.RECAP. OLD.recap appears in no list.
  EXPECT_THAT(lists.recapfilenames, ElementsAre("ZZW.recap", "-", "MMW.recap"));
  EXPECT_THAT(lists.CreateList, ElementsAre("AAW"));
  // EditList is sorted, so ZZW comes after MMW even though it comes first in the table.
  EXPECT_THAT(lists.EditList, ElementsAre("MMW", "ZZW"));

  f.touch(f.recap / "one.jpg");
  // The panel counts every .recap file on disk, OLD.recap included: mmw, ZZW and OLD make 3.
  EXPECT_EQ(RecapPanel(listFilesWithExtension(PackPath::fromDisk(f.pack), ".recap").size(), countRecapPictures(PackPath::fromDisk(f.pack))),
            (StatusLabel{"3 Recap Files\r\n\r\n1 Recap Image", StatusColour::Green}));
  // One file and one image take the singular; other counts take the plural.
  EXPECT_EQ(RecapPanel(1, 2).caption, "1 Recap File\r\n\r\n2 Recap Images");
  EXPECT_EQ(RecapPanel(0, 0).colour, StatusColour::Orange);
}

// A folder or pipe in a recap file's place cannot become a new recap: its
// promotion is offered in neither list and is named as the open names it.
TEST(RecapEditing, lists_folderOrPipeInARecapsPlaceNamedAndNotOffered) {
  RecapPack f;
  // A folder takes AAW's place, and a named pipe takes MMW's.
  fs::create_directory(f.pack / "aaw.RECAP");
  ASSERT_EQ(::mkfifo((f.pack / "MMW.Recap").c_str(), 0600), 0);
  const PackPath pack = PackPath::fromDisk(f.pack);
  const RecapLists lists = RecapListsRefresh(f.fedTable, pack);
  EXPECT_THAT(lists.recapfilenames, ElementsAre("-", "-", "-"));
  // Only ZZW, whose name is free, may be created; AAW and MMW land in neither list.
  EXPECT_THAT(lists.CreateList, ElementsAre("ZZW"));
  EXPECT_TRUE(lists.EditList.empty());
  EXPECT_THAT(lists.NoFile, ElementsAre(noFileMessage(f.pack / "aaw.RECAP"), noFileMessage(f.pack / "MMW.Recap")));
  // A folder gets its own wording, while the pipe keeps the generic noFileMessage text.
  EXPECT_EQ(recapNoFileWarning(lists),
            "'aaw.RECAP' is a folder where a file of that name should be.\r\n" +
                noFileMessage(f.pack / "MMW.Recap"));
  EXPECT_THAT(lists.NoFile[1], ::testing::HasSubstr("'MMW.Recap' is no plain file"));

  // However many there are, one box names at most kListedNamesMax of them.
  FedTable many;
  // The earlier folder and pipe stay on disk but are not in this table, so only P0 to P24 are
  // judged: 25 folders.
  for (int i = 0; i < 25; ++i) {
    const std::string initials = "P" + std::to_string(i);
    many.push_back({initials + ".fed", initials, initials, "1", "USA"});
    fs::create_directory(f.pack / (initials + ".recap"));
  }
  const std::string warning = recapNoFileWarning(RecapListsRefresh(many, pack));
  // The count checks 20 line breaks with 5 left over out of 25, so 20 names are shown before the
  // closing "... and 5 more." line.
  EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 20);
  EXPECT_THAT(warning, ::testing::EndsWith("... and 5 more."));
}

TEST(RecapEditing, screens_addOrderAndDeleteWithTheNextCurrent) {
  RecapEdit r;
  // add returns the index of the new screen. Empty text is stored as "-", and the position starts
  // as "bottom".
  EXPECT_EQ(r.add("a.jpg", ""), 0);
  EXPECT_EQ(r.add("b.jpg", "Two"), 1);
  EXPECT_EQ(r.add("c.jpg", "Three"), 2);
  EXPECT_EQ(r.screens[0].RecapText, "-");
  EXPECT_EQ(r.screens[0].RecapTextPosition, "bottom");
  EXPECT_EQ(r.orderUp(0), 0);  // the first stays
  // Trace from a,b,c: orderUp(2) swaps the last two into a,c,b and returns 1. Later orderDown(0)
  // gives c,a,b and returns 1.
  EXPECT_EQ(r.orderUp(2), 1);
  EXPECT_EQ(r.screens[1].RecapImage, "c.jpg");
  EXPECT_EQ(r.orderDown(2), 2);  // the last stays
  EXPECT_EQ(r.orderDown(0), 1);
  EXPECT_EQ(r.screens[0].RecapImage, "c.jpg");
  EXPECT_EQ(r.screens[1].RecapImage, "a.jpg");
  // Deleting b from c,a,b leaves c,a with index 1 current. Deleting c then leaves a alone at 0,
  // and deleting a empties the list with -1.
  EXPECT_EQ(r.deleteScreen(2), 1);  // the last: the one before becomes current
  EXPECT_EQ(r.deleteScreen(0), 0);  // the next moves up into place
  EXPECT_EQ(r.screens[0].RecapImage, "a.jpg");
  EXPECT_EQ(r.deleteScreen(0), -1);
  r.add("d.jpg", "x");
  // Clearing the text puts the "-" placeholder back, just as add does.
  r.setText(0, "");
  EXPECT_EQ(r.screens[0].RecapText, "-");
  for (int outside : {-1, 1}) r.setText(outside, "ignored");  // no screen there: nothing changes
  EXPECT_EQ(r.screens.size(), 1u);
  EXPECT_EQ(r.screens[0].RecapText, "-");
}

TEST(RecapEditing, missingWarning_namesTenThenCountsTheOthers) {
  RecapPack f;
  // The heading names the recap folder by its absolute path.
  const std::string heading = "The following image files required by this Recap could not be found in " +
                              fs::absolute(f.recap).string() + "\r\n";
  // Duplicates are listed as given, not merged.
  EXPECT_EQ(MissingImagesWarning({"a.jpg", "a.jpg"}, PackPath::fromDisk(f.pack)), heading + "\r\na.jpg\r\na.jpg");
  std::vector<std::string> names;
  for (int i = 1; i <= 14; ++i) names.push_back("p" + std::to_string(i) + ".jpg");
  std::vector<std::string> ten(names.begin(), names.begin() + 10);
  std::string listed = heading;
  for (const auto& n : ten) listed += "\r\n" + n;
  EXPECT_EQ(MissingImagesWarning(ten, PackPath::fromDisk(f.pack)), listed);
  // Ten names are the most listed. 11 adds "And 1 Other", and 14 adds "And 4 Others", plural.
  EXPECT_EQ(MissingImagesWarning({names.begin(), names.begin() + 11}, PackPath::fromDisk(f.pack)),
            listed + "\r\n\r\nAnd 1 Other");
  EXPECT_EQ(MissingImagesWarning(names, PackPath::fromDisk(f.pack)), listed + "\r\n\r\nAnd 4 Others");

  f.touch(f.recap / "Here.jpg");
  // "here.JPG" is found beside Here.jpg despite the case, while a path that walks back into the
  // same folder, an empty name and each repeat of gone.jpg are all reported, in screen order.
  const std::vector<RecapScreen> screens = {
      {"here.JPG", "top", "-"}, {"gone.jpg", "top", "-"}, {"../Pack/Images/Recap/Here.jpg", "top", "-"},
      {"", "top", "-"}, {"gone.jpg", "top", "-"}};
  EXPECT_THAT(missingRecapImages(screens, PackPath::fromDisk(f.pack)),
              ElementsAre("gone.jpg", "../Pack/Images/Recap/Here.jpg", "", "gone.jpg"));
}

TEST(RecapEditing, useCount_overEveryRecapFileAsOnDisk) {
  RecapPack f;
  f.touch(f.pack / "ZZW.recap", "a.jpg\r\ntop\r\na.jpg\r\nb.jpg\r\ntop\r\n-\r\n");
  f.touch(f.pack / "AAW.recap", "a.jpg\r\nbottom\r\nx\r\nA.jpg\r\ntop\r\n-\r\na.jpg");
  // ZZW gives 1 and AAW gives 2, from its first line and its trailing unfinished screen; "A.jpg"
  // does not match. That makes 3.
  EXPECT_EQ(recapImageUseCount(PackPath::fromDisk(f.pack), "a.jpg"), 3u);  // image lines only, exact case
  EXPECT_EQ(recapImageUseCount(PackPath::fromDisk(f.pack), "b.jpg"), 1u);
  EXPECT_EQ(recapImageUseCount(PackPath::fromDisk(f.pack), "c.jpg"), 0u);
  EXPECT_EQ(useCountSentence(0), "This image file is referenced 0 times by Recaps in this Data Pack.");
  // A single use gets its own sentence, while 0 and 3 share the counted form.
  EXPECT_EQ(useCountSentence(1), "This is the only screen in this Data Pack that refers to this image.");
  EXPECT_EQ(useCountSentence(3), "This image file is referenced 3 times by Recaps in this Data Pack.");
}

// Builds the plain warning message the save tests expect, with an empty last member.
Message warn(const std::string& text) { return {MessageIcon::Warning, text, {}}; }

TEST(RecapEditing, save_checksInOrderThenWritesThenDeletesUnusedMarks) {
  RecapPack f;
  RecapEdit r;
  r.CurrentRecapFile = "AAW.recap";
  // With no screens, saving stops at the first check with a single warning.
  EXPECT_THAT(saveRecap(r, PackPath::fromDisk(f.pack)).messages, ElementsAre(warn("You haven't created any screens to save!")));

  r.add("a.jpg", "");
  r.add("b.jpg", "Two");
  r.screens[1].RecapTextPosition = "Top";
  RecapSaveResult res = saveRecap(r, PackPath::fromDisk(f.pack));
  ASSERT_EQ(res.messages.size(), 1u);
  // Both images are missing and the position "Top" is also wrong, yet only the missing-image
  // message is shown, so that check comes before the position check.
  EXPECT_THAT(res.messages[0].text, ::testing::HasSubstr("\r\n\r\na.jpg\r\nb.jpg"));  // missing first

  for (const char* n : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}) f.touch(f.recap / n);
  r.screens[0].RecapText = "";
  // Every image now exists, leaving the capital "Top" as the one fault.
  res = saveRecap(r, PackPath::fromDisk(f.pack));
  EXPECT_FALSE(res.saved);
  EXPECT_THAT(res.messages, ElementsAre(warn("Please check through your Recap screens to make sure "
                                             "you have selected the text position (Top/Bottom) for "
                                             "every screen.")));
  // Even a refused save replaces the empty text with "-", and no recap file is written.
  EXPECT_EQ(r.screens[0].RecapText, "-");
  EXPECT_FALSE(fs::exists(f.pack / "AAW.recap"));

  r.screens[1].RecapTextPosition = "top";
  // The marks cover an image still in use (a.jpg), an unused one (c.jpg), a path with a parent
  // step (../d.jpg) and a file that does not exist (gone.jpg).
  r.ImageFilesToDelete = {"a.jpg", "c.jpg", "../d.jpg", "gone.jpg"};
  res = saveRecap(r, PackPath::fromDisk(f.pack));
  EXPECT_TRUE(res.saved);
  EXPECT_THAT(res.messages, ElementsAre(Message{MessageIcon::Information, "Recap saved successfully.", {}}));
  // The file holds three CRLF-ended lines per screen in screen order, with the position in lower
  // case as stored.
  EXPECT_EQ(f.bytes(f.pack / "AAW.recap"), "a.jpg\r\nbottom\r\n-\r\nb.jpg\r\ntop\r\nTwo\r\n");
  EXPECT_TRUE(fs::exists(f.recap / "a.jpg"));   // still named by a screen
  EXPECT_FALSE(fs::exists(f.recap / "c.jpg"));  // marked and unused
  // "../d.jpg" does not name the folder's d.jpg, so d.jpg survives.
  EXPECT_TRUE(fs::exists(f.recap / "d.jpg"));
  // A successful save clears the marks.
  EXPECT_TRUE(r.ImageFilesToDelete.empty());
}

TEST(RecapEditing, save_refusedWriteNamesTheFileAndDeletesNothing) {
  RecapPack f;
  f.touch(f.recap / "a.jpg");
  f.touch(f.recap / "c.jpg");
  RecapEdit r;
  r.CurrentRecapFile = "AAW.recap";
  r.add("a.jpg", "One");
  r.ImageFilesToDelete = {"c.jpg"};
  ReadOnlyFolder readOnly(f.pack);
  // Where the folder cannot be made read-only, the test is skipped rather than passing without
  // checking anything.
  if (!readOnly.active()) GTEST_SKIP() << "the pack folder cannot be made read-only here";
  const RecapSaveResult res = saveRecap(r, PackPath::fromDisk(f.pack));
  EXPECT_FALSE(res.saved);
  ASSERT_EQ(res.messages.size(), 1u);
  EXPECT_THAT(res.messages[0].text, ::testing::HasSubstr("AAW.recap"));
  EXPECT_TRUE(fs::exists(f.recap / "c.jpg"));
  // A refused write keeps the mark, so a later save can still remove c.jpg.
  EXPECT_THAT(r.ImageFilesToDelete, ElementsAre("c.jpg"));
}

TEST(RecapEditing, save_pictureThatCannotGoKeepsTheOldRecap) {
  RecapPack f;
  f.touch(f.pack / "AAW.recap", "c.jpg\r\ntop\r\nOld\r\n");
  f.touch(f.recap / "a.jpg");
  f.touch(f.recap / "c.jpg");
  RecapEdit r;
  r.CurrentRecapFile = "AAW.recap";
  r.add("a.jpg", "One");
  r.ImageFilesToDelete = {"c.jpg"};
  // Deleting c.jpg fails while failing is in scope.
  FailingPaths failing(named("c.jpg"));
  const RecapSaveResult res = saveRecap(r, PackPath::fromDisk(f.pack));
  EXPECT_FALSE(res.saved);
  ASSERT_EQ(res.messages.size(), 1u);
  EXPECT_EQ(res.messages[0].text,
            "The image file 'c.jpg' could not be deleted.\r\n\r\nNo file has been changed.");
  // The old recap keeps its bytes, so a picture that cannot go stops the save before the recap is
  // replaced.
  EXPECT_EQ(f.bytes(f.pack / "AAW.recap"), "c.jpg\r\ntop\r\nOld\r\n");
  EXPECT_TRUE(fs::exists(f.recap / "c.jpg"));
}

TEST(RecapEditing, pictureDelete_neverReachesOutsideTheRecapFolder) {
  RecapPack f;
  const fs::path outside = f.dir.path() / "outside.jpg";
  f.touch(outside);
  f.touch(f.pack / "Images" / "up.jpg");
  for (const std::string& name :
       std::vector<std::string>{"../up.jpg", "..\\up.jpg", outside.string(), "Recap/x.jpg", "", ".."})
    EXPECT_FALSE(deleteRecapPicture(PackPath::fromDisk(f.pack), name).ok()) << name;
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_TRUE(fs::exists(f.pack / "Images" / "up.jpg"));

  // A link inside the folder is no picture of the pack: nothing is deleted.
  std::error_code ec;
  fs::create_symlink(outside, f.recap / "link.jpg", ec);
  if (!ec) {
    // A link is reported as ok, yet both the link and its target remain.
    EXPECT_TRUE(deleteRecapPicture(PackPath::fromDisk(f.pack), "link.jpg").ok());
    EXPECT_TRUE(fs::exists(fs::symlink_status(f.recap / "link.jpg")));
    EXPECT_TRUE(fs::exists(outside));
  }
  // An "Images/Recap" that leads out of the pack: nothing in it is deleted.
  const fs::path elsewhere = f.dir.path() / "elsewhere";
  fs::create_directories(elsewhere);
  f.touch(elsewhere / "a.jpg");
  fs::remove_all(f.recap);
  // The recap folder itself becomes a link leading out of the pack.
  fs::create_directory_symlink(elsewhere, f.recap, ec);
  if (!ec) {
    // Both the single delete and the by-screen delete leave the outside file alone.
    EXPECT_FALSE(deleteRecapPicture(PackPath::fromDisk(f.pack), "a.jpg").ok());
    EXPECT_TRUE(fs::exists(elsewhere / "a.jpg"));
    deleteRecapPictures({{"a.jpg", "top", "-"}}, PackPath::fromDisk(f.pack));
    EXPECT_TRUE(fs::exists(elsewhere / "a.jpg"));
  }
}

TEST(RecapEditing, deleteRecap_fileThenPicturesOnRequest) {
  RecapPack f;
  f.touch(f.pack / "aaw.RECAP", "a.jpg\r\ntop\r\n-\r\n");
  f.touch(f.recap / "a.jpg");
  f.touch(f.recap / "b.jpg");
  // "AAW.recap" finds aaw.RECAP regardless of case.
  EXPECT_TRUE(deleteRecapFile(PackPath::fromDisk(f.pack), "AAW.recap").ok());
  EXPECT_FALSE(fs::exists(f.pack / "aaw.RECAP"));
  EXPECT_TRUE(deleteRecapFile(PackPath::fromDisk(f.pack), "AAW.recap").ok());  // never saved: nothing to delete
  EXPECT_FALSE(deleteRecapFile(PackPath::fromDisk(f.pack), "../AAW.recap").ok());
  // "A.JPG" removes a.jpg regardless of case, a missing gone.jpg is no failure, and the empty
  // result means nothing failed. b.jpg was not named and stays.
  EXPECT_TRUE(deleteRecapPictures({{"A.JPG", "top", "-"}, {"gone.jpg", "top", "-"}}, PackPath::fromDisk(f.pack)).empty());
  EXPECT_FALSE(fs::exists(f.recap / "a.jpg"));
  EXPECT_TRUE(fs::exists(f.recap / "b.jpg"));
}

}  // namespace
}  // namespace editor
