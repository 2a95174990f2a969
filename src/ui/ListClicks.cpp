#include "ui/ListClicks.h"

namespace editor {

bool movingKeysAct(ListRole role) {
  switch (role) {
    // An arrow must never open, delete, move or write: the user only looks.
    case ListRole::PackList:
    case ListRole::RosterWrestlers:
    case ListRole::RosterImportPacks:
    case ListRole::PromotionList:
    case ListRole::PromotionImport:
    case ListRole::Relationships:
    case ListRole::FeudWizard:
    case ListRole::RecapCreate:
    case ListRole::RecapEdit:
    case ListRole::EditBoxTwoLists:
    case ListRole::CommentaryTeam:
      return false;
    // What is highlighted is what the screen shows.
    case ListRole::Venues:
    case ListRole::AlterEgoPeople:
    case ListRole::RecapScreens:
    case ListRole::EditBoxOneList:
    case ListRole::PicturePicker:
      return true;
  }
  return false;
}

}  // namespace editor
