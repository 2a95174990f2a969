#pragma once

namespace editor {

// Every list of the program whose click has an action. What the click does
// decides what the list's keys do (movingKeysAct), in this one place.
enum class ListRole {
  // The click is a command: it opens, deletes, moves an entry between lists,
  // seats a commentator, leaves the screen or writes.
  PackList,           // title screen: opens the pack; "- Cancel" leaves the list
  RosterWrestlers,    // roster: opens the wrestler (Select Mode), deletes him (Delete Mode)
  RosterImportPacks,  // roster: imports the pack's wrestlers; "- Cancel" leaves
  PromotionList,      // promotion list: opens or deletes the promotion
  PromotionImport,    // promotion import: picks the pack, then imports the promotion
  Relationships,      // relationships: opens a relationship or the list of partners
  FeudWizard,         // pre-game feuds: each click is a step of the wizard
  RecapCreate,        // recaps: opens a new recap for the promotion
  RecapEdit,          // recaps: opens the promotion's recap
  EditBoxTwoLists,    // edit box "Promotions They Work In", "Attributes": moves the entry across
  CommentaryTeam,     // weekly shows picker: seats the commentator
  // The click shows, previews or picks a value the user still confirms.
  Venues,             // venues: shows the venue
  AlterEgoPeople,     // alter egos: shows the person's alter egos
  RecapScreens,       // recap editor: shows the screen
  EditBoxOneList,     // edit box one-list kinds: shows the choice's help or preview
  PicturePicker,      // picture pickers: previews the picture Confirm takes
};

// True when a key that moves the current entry (arrows, Home/End, the page
// keys, a typed letter) runs the click's action; false when those keys only
// move the highlight and a click, Enter or Space acts.
bool movingKeysAct(ListRole role);

}  // namespace editor
