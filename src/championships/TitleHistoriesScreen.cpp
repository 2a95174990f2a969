/*
 * Builds a promotion's pre-game title histories file: the user picks a title, opens its
 * encyclopedia list article, copies table rows and pastes them in, and each paste is converted
 * into entries appended to hist_. openFrom resets the screen, resolves the file name and loads any
 * existing file into hist_ and the included-titles list. Label34_Click adds entries, Label17_Click
 * writes hist_ back, and Label11_Click deletes the file and returns to the no-file state through
 * showNoFile. The included-titles list's visibility is shared state: hidden means no file has been
 * read and nothing has been added, and both the duplicate check and saving test it. The example
 * picture covers the screen and restores afterwards whichever controls it disabled or hid.
 */
#include "championships/TitleHistoriesScreen.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

#include <system_error>

#include "championships/title_history.h"
#include "common/message.h"
#include "pack/record_file.h"
#include "ui/session.h"
#include "ui/BusyPointer.h"
#include "ui/Colours.h"
#include "ui/EditorFont.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/LaterPicture.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "ui/ScreenParts.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"
#include "ui/WebAddresses.h"

namespace editor {

namespace {

constexpr VbColour kLinkYellow = 0x0000FFFF;

constexpr const char* kIncludedCaption =
    "Championships currently in the Pre-Game Title History file '";
constexpr const char* kNoFileCaption =
    "There is no Pre-Game Title Histories file for this promotion yet.";
constexpr const char* kSaved = "File Status: Saved";
constexpr const char* kUnsaved = "File Status: Unsaved";
constexpr const char* kNoChampionship = "No Championship has been selected.";
constexpr const char* kAlreadyListed =
    "There is already Title History for this Championship in this file, so cannot add more.";
constexpr const char* kAdded = "Title History added successfully.";
constexpr const char* kNothingToSave = "There are no Title Histories to save.";
constexpr const char* kSaveQuestion =
    "Save these changes to the Pre-Game Title Histories file for this promotion?";
constexpr const char* kSavedMessage = "File saved successfully.";
constexpr const char* kDeletionCancelled = "Deletion cancelled.";
constexpr const char* kNotFound =
    "The Pre-Game Title Histories file for this promotion could not be found in the Data Pack.";
constexpr const char* kDeleted = "File deleted.";
constexpr const char* kBackQuestion = "Unsaved changes will be lost.\r\n\r\nLeave screen?";

// Positions are in twips. A width of 0 turns wrapping off and stretches the label to the common
// right edge at 13455 + 765, so left 765 gives width 13455 and left 3240 gives 10980; the height
// defaults to one 375-twip line.
QLabel* makeText(QWidget* parent, const char* name, const char* caption, int left, int top,
                 int width = 0, int height = 375) {
  QLabel* label = makeLabel(parent, QString::fromLatin1(name), QString::fromLatin1(caption));
  setForeColour(label, White);
  setEditorFont(label, 14.25);
  label->setWordWrap(width > 0);
  placeTwips(label, left, top, width > 0 ? width : 13455 - (left - 765), height);
  return label;
}

// Link-style caption: coloured, underlined and tooltipped, one 375-twip line high, raising clicked
// like a button.
LabelButton* makeLink(QWidget* parent, const char* name, const char* caption, const char* tip,
                      int left, int top, int width) {
  auto* link = new LabelButton(QString::fromLatin1(caption), parent);
  link->setObjectName(QString::fromLatin1(name));
  link->setToolTip(QString::fromLatin1(tip));
  setForeColour(link, kLinkYellow);
  setEditorFont(link, 14.25);
  QFont font = link->font();
  font.setUnderline(true);
  link->setFont(font);
  placeTwips(link, left, top, width, 375);
  return link;
}

// Caption above the included-titles list, with the file name converted from CP1252 and closed by
// "':".
QString includedCaption(const std::string& name) {
  return QString::fromLatin1(kIncludedCaption) + fromCp1252(name) + QStringLiteral("':");
}

}  // namespace

// The controls must exist before the main window registers the screen.
TitleHistoriesScreen::TitleHistoriesScreen(Session& session, Services& services, MainWindow& window,
                                           QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window) {
  buildControls();
  window_.addScreen(this);
}

// Finishes in showNoFile, so before any openFrom call the screen shows the no-file state with save
// and delete disabled.
void TitleHistoriesScreen::buildControls() {
  setUpScreen(this, "TitleHistoriesScreen");
  label1 = makeScreenHeading(this, "label1", QStringLiteral("Pre-Game Title Histories"));

  makeText(this, "Label2", "To add a title history:", 765, 1080);
  makeText(this, "Label3", "1. Select the title to add history to", 765, 1800, 5700);
  TitlesCombo = new QComboBox(this);
  TitlesCombo->setObjectName(QStringLiteral("TitlesCombo"));
  setBackColour(TitlesCombo, Navy);
  setForeColour(TitlesCombo, White);
  setEditorFont(TitlesCombo, 12);
  placeTwips(TitlesCombo, 6600, 1800, 7620, 390);

  makeText(this, "Label4", "2. Go to the", 765, 2375, 1950);
  Label5 = makeLink(this, "Label5", "Wikipedia Title History Page",
                    "Click to go direct to the Wikipedia Title History for this title", 2760, 2375,
                    5200);
  makeText(this, "Label6",
           "3. Highlight the rows you want (up to and including the current champion(s) of this "
           "Data Pack)",
           765, 2950, 13455, 855);
  // Level with the wrapped second line of its step, baseline on baseline.
  Label7 = makeLink(this, "Label7", "Show Me", "Click to see an example", 3480, 3390, 1600);
  makeText(this, "Label8", "4. Copy the highlighted text (Ctrl & C)", 765, 3900);
  makeText(this, "Label9", "5. Click here:", 765, 4475, 2400);
  Label34 = makeNavyButton(this, "Label34", "Convert & Add To File", 18);
  placeTwips(Label34, 3240, 4475, 5685, 495);

  TitlesIncludedLabel = makeText(this, "TitlesIncludedLabel", "", 765, 5880, 14055);
  TitlesIncludedList = new QListWidget(this);
  TitlesIncludedList->setObjectName(QStringLiteral("TitlesIncludedList"));
  setBackColour(TitlesIncludedList, Navy);
  setForeColour(TitlesIncludedList, White);
  setEditorFont(TitlesIncludedList, 14.25);
  placeTwips(TitlesIncludedList, 765, 6480, 13455, 2790);
  FileStatusLabel = makeText(this, "FileStatusLabel", kUnsaved, 765, 9480, 4455);

  Label17 = makeNavyButton(this, "Label17", "Confirm & Save", 18);
  placeTwips(Label17, 765, 10200, 4419, 495);
  Label11 = makeNavyButton(this, "Label11", "Delete The File", 18);
  placeTwips(Label11, 5284, 10200, 4418, 495);
  Label12 = makeNavyButton(this, "Label12", "Back", 18);
  placeTwips(Label12, 9802, 10200, 4418, 495);
  Image1 = makeLabel(this, QStringLiteral("Image1"));
  Image1->setScaledContents(true);
  setPictureWhenShown(Image1, QStringLiteral(":/images/history_example.jpg"));
  Image1->hide();
  HowToX = makeNavyButton(this, "HowToX", "X", 14.25);
  HowToX->setToolTip(QStringLiteral("Close"));
  HowToX->hide();
  // Keyboard focus for the example picture is limited to the picture and its X, and the X closes
  // it without counting as a cancel.
  pictureKeys_ = new BoxFocus(this, {Image1, HowToX}, nullptr);
  pictureKeys_->setCloseWithoutCancel(HowToX);

  connect(Label5, &LabelButton::clicked, this, &TitleHistoriesScreen::Label5_Click);
  connect(Label7, &LabelButton::clicked, this, &TitleHistoriesScreen::Label7_Click);
  connect(HowToX, &LabelButton::clicked, this, &TitleHistoriesScreen::HowToX_Click);
  connect(Label34, &LabelButton::clicked, this, &TitleHistoriesScreen::Label34_Click);
  connect(Label17, &LabelButton::clicked, this, &TitleHistoriesScreen::Label17_Click);
  connect(Label11, &LabelButton::clicked, this, &TitleHistoriesScreen::Label11_Click);
  connect(Label12, &LabelButton::clicked, this, &TitleHistoriesScreen::Label12_Click);
  showNoFile();
}

// Message text is held in CP1252 and converted for display; inform takes Latin-1 constants
// instead.
void TitleHistoriesScreen::warn(const std::string& text) {
  services_.dialogs.message(DialogIcon::Warning, fromCp1252(text), QString::fromLatin1(kProgramTitle));
}

void TitleHistoriesScreen::inform(const char* text) {
  services_.dialogs.message(DialogIcon::Information, QString::fromLatin1(text),
                            QString::fromLatin1(kProgramTitle));
}

// Item 0 is the placeholder that openFrom puts first, so this is false for an empty combo or when
// the current text equals that placeholder; the comparison is by text, so a title whose name
// matches the placeholder also counts as unselected.
bool TitleHistoriesScreen::titleSelected() const {
  return TitlesCombo->count() > 0 && TitlesCombo->currentText() != TitlesCombo->itemText(0);
}

// Clears hist_ as well as the list, so any unsaved pasted entries are discarded; hiding the list
// marks that no file is loaded and nothing is pending.
void TitleHistoriesScreen::showNoFile() {
  hist_.clear();
  TitlesIncludedList->clear();
  TitlesIncludedList->hide();
  TitlesIncludedLabel->setText(QString::fromLatin1(kNoFileCaption));
  Label11->setEnabled(false);
  Label17->setEnabled(false);
  FileStatusLabel->setText(QString::fromLatin1(kUnsaved));
  linesAfterEmptyTitle_ = false;
}

// ---- Opening -------------------------------------------------------------------

void TitleHistoriesScreen::openFrom(QWidget* caller) {
  // Every opening starts from the no-file state with the picture closed, since a previous visit
  // may have left it open or held unsaved entries.
  showNoFile();
  covered_.uncover();
  Image1->hide();
  HowToX->hide();
  pictureKeys_->closed();
  TitlesCombo->show();
  Label12->setEnabled(true);
  TitlesCombo->clear();
  TitlesCombo->addItem(QString::fromLatin1(kNoChampionshipSelected));
  for (const TitleRecord& title : session_.model.openPromotion.TitlesFile)
    TitlesCombo->addItem(fromCp1252(title.TitleName));
  TitlesCombo->setCurrentIndex(0);

  nameProblem_.clear();
  // An empty name means it could not be worked out, with the reason in nameProblem_; the same
  // empty name later blocks saving and deletion.
  NameOfHistoryFile_ = NameOfHistoryFile(session_.model, &nameProblem_).value_or(std::string());
  historyAnyCase_ = historyFileAnyCase(session_.model);
  // The screen is switched in before any warning, so a failed name or read still leaves it showing
  // in its empty state.
  window_.SwitchScreen(caller, this);
  if (NameOfHistoryFile_.empty()) {
    warn(nameProblem_);
    return;
  }
  std::string error;
  const auto read =
      readTitleHistoryFile(session_.model.packFolder(), NameOfHistoryFile_, &error, historyAnyCase_);
  // A failed read with no error text returns without a message and leaves the no-file state; one
  // with text warns first.
  if (!read) {
    if (!error.empty()) warn(error);
    return;
  }
  // A problem reported alongside a successful read is only a warning; the entries it did read are
  // still loaded.
  if (!read->problem.empty()) warn(read->problem);
  hist_ = read->entries;
  // Kept so that saving can ask before it drops lines the reader skipped.
  linesAfterEmptyTitle_ = read->linesAfterEmptyTitle;
  TitlesIncludedLabel->setText(includedCaption(NameOfHistoryFile_));
  for (const std::string& title : titlesIncluded(hist_))
    TitlesIncludedList->addItem(fromCp1252(title));
  TitlesIncludedList->show();
  // Delete is enabled because a file exists, but save stays disabled until a paste adds something.
  Label11->setEnabled(true);
  FileStatusLabel->setText(QString::fromLatin1(kSaved));
}

// ---- The example picture ---------------------------------------------------------

void TitleHistoriesScreen::Label7_Click() {
  // The current visibility and enabled states are recorded so HowToX_Click can put them back
  // exactly; Back is disabled too, so the screen cannot be left while the picture is open.
  pictureKeys_->aboutToOpen();
  listWasShown_ = !TitlesIncludedList->isHidden();
  saveWasEnabled_ = Label17->isEnabled();
  deleteWasEnabled_ = Label11->isEnabled();
  TitlesCombo->hide();
  TitlesIncludedList->hide();
  Label17->setEnabled(false);
  Label11->setEnabled(false);
  Label12->setEnabled(false);
  placeTwips(Image1, 720, 1080, 13455, 6105);
  placeTwips(HowToX, 13680, 1200, 495, 375);
  pictureOf(Image1);  // decoded now even while the screen itself is not on view
  Image1->show();
  Image1->raise();
  HowToX->show();
  HowToX->raise();
  // The picture covers the screen, with only the X left reachable above it.
  covered_.cover(Image1, {HowToX});
  pictureKeys_->opened();
}

void TitleHistoriesScreen::HowToX_Click() {
  TitlesCombo->show();
  TitlesIncludedList->setVisible(listWasShown_);
  Label17->setEnabled(saveWasEnabled_);
  Label11->setEnabled(deleteWasEnabled_);
  // Back is re-enabled unconditionally because every opening of the screen enables it.
  Label12->setEnabled(true);
  covered_.uncover();
  Image1->hide();
  HowToX->hide();
  pictureKeys_->closed();
}

// ---- Links and conversion ------------------------------------------------------------

void TitleHistoriesScreen::Label5_Click() {
  // Without a real selection there is no title to look up, so nothing is opened.
  if (!titleSelected()) {
    warn(kNoChampionship);
    return;
  }
  BusyPointer busy;
  const OpenPromotion& open = session_.model.openPromotion;
  // The article name comes from the open promotion's titles file and promotion name together with
  // the chosen title, converted to CP1252 for the lookup.
  const std::string article =
      ListArticleName(open.TitlesFile, open.PromEditing, toCp1252(TitlesCombo->currentText()));
  OpenWebAddress(services_.web, services_.dialogs, web::encyclopediaListArticle(fromCp1252(article)));
}

void TitleHistoriesScreen::Label34_Click() {
  if (!titleSelected()) {
    warn(kNoChampionship);
    return;
  }
  const QString title = TitlesCombo->currentText();
  // A title can be added only once per file: an exact, case-sensitive match against the visible
  // list refuses it, and a hidden list holds nothing to match.
  if (!TitlesIncludedList->isHidden() &&
      !TitlesIncludedList->findItems(title, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) {
    warn(kAlreadyListed);
    return;
  }
  // The clipboard text goes to the converter as UTF-8 bytes, while the title name goes as CP1252.
  const QByteArray pasted = services_.clipboard.text().toUtf8();
  const PasteConversion converted =
      convertPastedRows(std::string_view(pasted.constData(), static_cast<std::size_t>(pasted.size())),
                        toCp1252(title));
  // A conversion problem adds nothing, leaving hist_ and the list as they were.
  if (!converted.problem.empty()) {
    warn(converted.problem);
    return;
  }
  // New entries go after any already loaded, and the first add on a hidden list shows it with its
  // caption, which is what later lets Label17_Click save.
  hist_.insert(hist_.end(), converted.entries.begin(), converted.entries.end());
  Label17->setEnabled(true);
  TitlesIncludedList->addItem(title);
  if (TitlesIncludedList->isHidden()) {
    TitlesIncludedLabel->setText(includedCaption(NameOfHistoryFile_));
    TitlesIncludedList->show();
  }
  FileStatusLabel->setText(QString::fromLatin1(kUnsaved));
  inform(kAdded);
}

// ---- Save, delete, back ----------------------------------------------------------------

void TitleHistoriesScreen::Label17_Click() {
  // A hidden or empty list means hist_ holds nothing from a file or a paste.
  if (TitlesIncludedList->isHidden() || TitlesIncludedList->count() == 0) {
    warn(kNothingToSave);
    return;
  }
  const QString title = QString::fromLatin1(kProgramTitle);
  if (services_.dialogs.question(QuestionKind::Safe, DialogIcon::None, QString::fromLatin1(kSaveQuestion), title) !=
      Answer::Yes)
    return;
  // The name is checked only after the user agrees, and an unresolved name gives its reason
  // instead of writing.
  if (NameOfHistoryFile_.empty()) {
    warn(nameProblem_);
    return;
  }
  // Saving writes only hist_, so lines the reader skipped after an empty title line would be lost;
  // the user must agree separately.
  if (linesAfterEmptyTitle_) {
    const QString dropQuestion =
        QStringLiteral("The file '") + fromCp1252(NameOfHistoryFile_) +
        QStringLiteral("' holds lines after an empty title line, which this screen does not "
                       "read. Saving will drop them.\r\n\r\nSave anyway?");
    if (services_.dialogs.question(QuestionKind::Destructive, DialogIcon::None, dropQuestion, title) != Answer::Yes)
      return;
  }
  const SaveResult written =
      writeTitleHistoryFile(session_.model.packFolder(), NameOfHistoryFile_, hist_, historyAnyCase_);
  // On failure the status stays Unsaved and the flags are left alone, so the user can try again.
  if (!written) {
    warn(written.error());
    return;
  }
  // The written file no longer holds the skipped lines, so later saves need not ask; delete is
  // enabled because the file now exists.
  linesAfterEmptyTitle_ = false;
  FileStatusLabel->setText(QString::fromLatin1(kSaved));
  Label11->setEnabled(true);
  // Saved all the same; the warning says what may not last.
  if (!written.clean())
    warn(written.error());
  else
    inform(kSavedMessage);
}

void TitleHistoriesScreen::Label11_Click() {
  const QString question =
      QStringLiteral("Are you sure you want to delete all Pre-Game Title Histories for ") +
      fromCp1252(session_.model.openPromotion.PromEditing) + QStringLiteral(" in this Data Pack?");
  // Declining still tells the user that nothing was deleted.
  if (services_.dialogs.question(QuestionKind::Destructive, DialogIcon::None, question,
                                 QString::fromLatin1(kProgramTitle)) != Answer::Yes) {
    inform(kDeletionCancelled);
    return;
  }
  const PackPath folder = session_.model.packFolder();
  // An empty name counts as no file; otherwise the file is found by a case-insensitive search when
  // the pack needs one, or else by its exact path.
  const bool there = !NameOfHistoryFile_.empty() &&
                     (historyAnyCase_ ? findNoCase(folder, PackText(NameOfHistoryFile_)).has_value()
                                      : isPackEntry(folder / PackText(NameOfHistoryFile_)));
  if (!there) {
    warn(kNotFound);
    return;
  }
  const Status deleted =
      deletePackFile(folder, PackText(NameOfHistoryFile_), DeleteWhy::WholeRemoved, historyAnyCase_);
  if (!deleted) {
    warn(deleted.error());
    return;
  }
  // After deletion hist_ and the list are cleared as well, so entries pasted but not saved are
  // gone too.
  showNoFile();
  inform(kDeleted);
}

void TitleHistoriesScreen::Label12_Click() {
  // Asks every time, even when nothing is unsaved, and an unset callback leaves the screen where
  // it is.
  if (services_.dialogs.question(QuestionKind::Destructive, DialogIcon::None, QString::fromLatin1(kBackQuestion),
                                 QString::fromLatin1(kProgramTitle)) != Answer::Yes)
    return;
  if (returnToPromotionOverview) returnToPromotionOverview(this);
}

}  // namespace editor
