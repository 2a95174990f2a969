#pragma once
#include <string>
#include <vector>

#include "pack/pack_model.h"
#include "pack/promotion_file.h"
#include "support/temp_dir.h"
#include "common/check_state.h"
#include "validation/fed_file_check.h"

namespace editor {

// A promotion that passes the promotion check without a message against a
// pack that starts on Sunday 1 May 2022 with validFedRoster(): level 4 with a
// national TV show on Monday, one big show, one authority figure, a commentator,
// a singles title, a tag title, a singles feud and one relationship.
Lines validFedFile(const std::string& initials = "ABC");
// "Max Power" (singles champion), "Tag One" and "Tag Two" ("The Pair", tag
// champions), "Ava Stone" (female authority figure), "Cal Reed" (commentator),
// all with ABC; "Other Guy" with XYZ.
std::vector<WrestlerRecord> validFedRoster();
TitleRecord validSinglesTitle(const std::string& owner, const std::string& name,
                              const std::string& champion);
TitleRecord validTagTitle(const std::string& owner, const std::string& name);
PreGameFeudRecord validFeud();
PromRelRecord validPromRel(const std::string& a, const std::string& b);
// A relationship with these types and happiness values and reserved lines as written.
PromRelRecord promRel(const std::string& a, const std::string& b, const std::string& typeA,
                      const std::string& typeB, const std::string& happyA, const std::string& happyB);

// A game folder with the pack "Test Pack": promotion ABC (abc.fed, abc.titles,
// abc-feuds.qz1) in FedTable row 0 and XYZ (xyz.fed, xyz.titles) in row 1, the
// model opened on ABC as the promotion list loads it.
struct PromotionFixture {
  PromotionFixture();
  TempDir dir;
  PackModel model;
  CheckState checks;

  std::string& line(int n) { return model.openPromotion.fedfile[fedIdx(n)]; }
  TitleRecord& title(std::size_t k) { return model.openPromotion.TitlesFile[k]; }
  PreGameFeudRecord& feud(std::size_t k) { return model.openPromotion.PGFeudsList[k]; }
  WrestlerRecord& wrestler(const std::string& name);
  std::filesystem::path pack() const { return model.packFolder(); }
  FedCheckResult check() { return FedFileCheck(model, checks); }
};

// The messages of a report text, each without its CR LF and "- ".
std::vector<std::string> reportLines(const std::string& report);

}  // namespace editor
