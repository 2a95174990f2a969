/*
 * Runs the editor's first screen. In its start state only the New and Edit picture buttons show.
 * New opens a four-step wizard (name, description, author, start date) that keeps its step in
 * Label2's text. The wizard stores each answer in session_.model.identity and ends in createPack
 * and showOverview. Edit fills List1 with the game folder's data packs plus a "- Cancel" entry,
 * and hands a chosen folder's name to the openPack hook. Escape acts as Cancel or Back and Enter
 * as OK, and ShowTitleScreen resets to the start state on each return.
 */
#include "lifecycle/TitleScreen.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cstring>

#include "common/date_service.h"
#include "common/paths.h"
#include "common/text.h"
#include "lifecycle/pack_creation.h"
#include "lifecycle/pack_deletion.h"
#include "lifecycle/pack_open.h"
#include "ui/session.h"
#include "lifecycle/startup.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/EditorFont.h"
#include "ui/LabelButton.h"
#include "ui/LaterPicture.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"
#include "ui/TypingLimiter.h"

namespace editor {

namespace {
constexpr double kTextPoints = 14.25;
constexpr double kButtonPoints = 18;
// Sorted among the folder names like one of them; List1_Click tells it apart by kCancelRole, not
// by this text.
const char* const kCancelEntry = "- Cancel";

// The background is kept as raw pixels of the screen's size, stored
// uncompressed: shown with no decoding and, where the bytes lie aligned, no copy.
QPixmap titleBackground() {
  // Any mismatch in size or compression gives an empty pixmap, leaving only the screen's own
  // background. Each row is width * 4 bytes, so a 1000-pixel-wide screen needs 4000-byte rows.
  const QSize size = screenSize();
  const QResource raw(QStringLiteral(":/pixels/title_background.bgrx"));
  const qint64 rowBytes = qint64{size.width()} * 4;
  if (raw.compressionAlgorithm() != QResource::NoCompression || raw.size() != rowBytes * size.height())
    return {};
  const uchar* bytes = raw.data();
  constexpr bool kLittleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
  // The fast path wraps the resource's own bytes. RGB32 reads each pixel as a 32-bit word, which
  // on a little-endian machine lies in memory as B G R X.
  if (kLittleEndian && reinterpret_cast<quintptr>(bytes) % 4 == 0)
    return QPixmap::fromImage(QImage(bytes, size.width(), size.height(), QImage::Format_RGB32));
  // Unaligned, or big-endian (B G R X taken as R G B X, then swapped back): a copy.
  QImage image(size, kLittleEndian ? QImage::Format_RGB32 : QImage::Format_RGBX8888);
  // Rows are copied one by one into the image's own scan lines.
  for (int y = 0; y < size.height(); ++y)
    std::memcpy(image.scanLine(y), bytes + y * rowBytes, static_cast<std::size_t>(rowBytes));
  // rgbSwapped exchanges red and blue, undoing the R/B mix-up of reading the bytes as RGBX8888.
  if (!kLittleEndian) image = std::move(image).rgbSwapped();
  return QPixmap::fromImage(std::move(image));
}
// Label2 shows this while the pack list is open. LabelButton1_Click compares Label2 only with the
// four wizard prompts.
const char* const kPackListPrompt = "Which Data Pack would you like to edit?";
const char* const kVersionText = "v1.0 - 14 March 2025";

// The wizard's step is the prompt's text.
const char* const kNamePrompt = "What will you name your Data Pack?";
const char* const kDescriptionPrompt = "Enter a brief description of this Data Pack";
const char* const kAuthorPrompt = "Who is the Author of this Data Pack?";
const char* const kDatePrompt = "On what date will this Data Pack's game begin?";
// Typing limits for Text1 in the name, description and author steps, applied through
// setTypingLimit.
constexpr int kNameLimit = 35;
constexpr int kDescriptionLimit = 350;
constexpr int kAuthorLimit = 30;
constexpr int kDiskNameRole = Qt::UserRole;     // the folder's name as the system gives it
constexpr int kCancelRole = Qt::UserRole + 1;  // the "- Cancel" entry, whatever folder names hold

// A plain coloured rectangle, used for the black strip and the two marks on the wizard's buttons.
QFrame* makeFilledBox(QWidget* parent, const char* name, VbColour colour) {
  auto* box = new QFrame(parent);
  box->setObjectName(QString::fromLatin1(name));
  setBackColour(box, colour);
  return box;
}

// Room round a picture button's picture for its focus mark.
const QSize kFocusMargin(14, 14);

QPushButton* makePictureButton(QWidget* parent, const char* name, const char* caption,
                               const char* picture) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  // The button shows only its picture, so the caption becomes its accessible name and tooltip.
  button->setAccessibleName(QString::fromLatin1(caption));
  button->setToolTip(QString::fromLatin1(caption));
  button->setIcon(QIcon(pngPicture(QString::fromLatin1(picture))));
  button->setCursor(Qt::PointingHandCursor);
  // The transparent 3px border reserves the room the dashed focus border takes, so focusing does
  // not move the picture. Pressing shifts it by 3px.
  button->setStyleSheet(QStringLiteral(
      "QPushButton { border: 3px solid transparent; background: transparent; padding: 0; }"
      "QPushButton:focus { border: 3px dashed white; }"
      "QPushButton:pressed { padding-top: 3px; padding-left: 3px; }"));
  return button;
}

QComboBox* makePicker(QWidget* parent, const char* name, const QStringList& entries) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->addItems(entries);
  // Twelve visible rows let the month list open without a scroll bar.
  box->setMaxVisibleItems(12);
  setEditorFont(box, kTextPoints);
  return box;
}
}  // namespace

TitleScreen::TitleScreen(Session& session, Services& services, MainWindow& window, QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window) {
  buildControls();
  // ComboNumber is created empty; fillDayNumbers gives it 1 to 31 before anything reads it.
  fillDayNumbers();
  showStartState();
  window_.addScreen(this);
}

void TitleScreen::buildControls() {
  setObjectName(QStringLiteral("TitleScreen"));
  setBackColour(this, Navy);
  setForeColour(this, White);
  setEditorFont(this, kTextPoints);

  auto* background = new QLabel(this);
  background->setObjectName(QStringLiteral("Background"));
  // Created first, so every later child is stacked above it.
  background->setPixmap(titleBackground());
  background->setGeometry(QRect(QPoint(0, 0), screenSize()));

  Shape1 = makeFilledBox(this, "Shape1", Black);
  placeTwips(Shape1, 0, 10200, kScreenWidthTwips, 615);

  Command1 = makePictureButton(this, "Command1", "New", ":/images/button_new.png");
  placeTwips(Command1, 2760, 4920, 4575, 2535);
  // The picture fills the button less kFocusMargin, leaving room for the focus border.
  Command1->setIconSize(Command1->size() - kFocusMargin);
  Command2 = makePictureButton(this, "Command2", "Edit", ":/images/button_edit.png");
  placeTwips(Command2, 7920, 4920, 4575, 2535);
  Command2->setIconSize(Command2->size() - kFocusMargin);

  Label2 = makeLabel(this, QStringLiteral("Label2"));
  placeTwips(Label2, 660, 4920, 13455, 375);

  // Text1 and the four pickers share the row at 5520; openTextStep and openDateStep show one or
  // the other.
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  setBackColour(Text1, Navy);
  setForeColour(Text1, White);
  placeTwips(Text1, 1680, 5520, 11895, 495);

  ComboDay = makePicker(this, "ComboDay",
                        {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
                         "Sunday"});
  ComboDay->setEnabled(false);  // only the program sets the weekday
  placeTwips(ComboDay, 1680, 5520, 3375, 465);
  ComboNumber = makePicker(this, "ComboNumber", {});
  placeTwips(ComboNumber, 5160, 5520, 1455, 465);
  ComboMonth = makePicker(this, "ComboMonth",
                          {"January", "February", "March", "April", "May", "June", "July",
                           "August", "September", "October", "November", "December"});
  placeTwips(ComboMonth, 6720, 5520, 3375, 465);
  QStringList years;
  // 151 years, 1950 to 2100 inclusive.
  for (int year = 1950; year <= 2100; ++year) years << QString::number(year);
  ComboYear = makePicker(this, "ComboYear", years);
  placeTwips(ComboYear, 10200, 5520, 3375, 465);

  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  setBackColour(List1, Navy);
  setForeColour(List1, White);
  List1->setFrameStyle(QFrame::Box | QFrame::Plain);
  // List1 covers the Edit button's area; the picture buttons are hidden whenever it is shown.
  placeTwips(List1, 7560, 4920, 7095, 2790);

  LabelButton1 = makeNavyButton(this, "LabelButton1", "OK", kButtonPoints);
  placeTwips(LabelButton1, 8160, 6120, 2655, 495);
  LabelButton2 = makeNavyButton(this, "LabelButton2", "Back", kButtonPoints);
  placeTwips(LabelButton2, 10920, 6120, 2655, 495);
  // The marks sit inside their buttons and let clicks through to them.
  LabelButtonGreen = makeFilledBox(this, "LabelButtonGreen", 0x0000FF00);
  placeTwips(LabelButtonGreen, 8280, 6240, 255, 255);
  LabelButtonGreen->setAttribute(Qt::WA_TransparentForMouseEvents);
  LabelButtonRed = makeFilledBox(this, "LabelButtonRed", 0x000000FF);
  placeTwips(LabelButtonRed, 11040, 6240, 255, 255);
  LabelButtonRed->setAttribute(Qt::WA_TransparentForMouseEvents);

  Label4 = makeLabel(this, QStringLiteral("Label4"), QString::fromLatin1(kVersionText));
  placeTwips(Label4, 120, 10320, 4095, 375);
  Label4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  Label3 = makeNavyButton(this, "Label3", "Exit", kTextPoints);
  placeTwips(Label3, 12960, 10320, 1935, 375);

  connect(Command1, &QPushButton::clicked, this, &TitleScreen::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &TitleScreen::Command2_Click);
  onUserChoice(List1, ListRole::PackList, [this] { List1_Click(); });
  connect(LabelButton1, &LabelButton::clicked, this, &TitleScreen::LabelButton1_Click);
  connect(LabelButton2, &LabelButton::clicked, this, &TitleScreen::LabelButton2_Click);
  // The three user-set date pickers share one handler. ComboDay is left out because only the
  // program sets it.
  for (QComboBox* picker : {ComboNumber, ComboMonth, ComboYear})
    onUserChoice(picker, [this] { DatePicker_Click(); });
  connect(Label3, &LabelButton::clicked, this, &TitleScreen::Label3_Click);
}

void TitleScreen::fillDayNumbers() {
  // Cleared first, so calling again from startUp does not add a second run of 1 to 31.
  ComboNumber->clear();
  for (int day = 1; day <= 31; ++day) ComboNumber->addItem(QString::number(day));
}

void TitleScreen::showStartState() {
  // The buttons first, so that the focus the wizard leaves goes back to them.
  Command1->show();
  Command2->show();
  for (QWidget* control : std::initializer_list<QWidget*>{
           Label2, Text1, ComboDay, ComboNumber, ComboMonth, ComboYear, List1, LabelButton1,
           LabelButton2, LabelButtonGreen, LabelButtonRed})
    control->hide();
}

bool TitleScreen::startUp() {
  // A stop message ends the program and returns false before any screen state is touched. The
  // other warning is only shown, and startup continues.
  const StartupCheck check = checkStartup(session_.model.gameFolder);
  if (check.stopMessage) {
    services_.dialogs.warning(fromCp1252Lines(*check.stopMessage));
    services_.programEnd.endProgram();
    return false;
  }
  if (check.programFilesWarning) services_.dialogs.warning(QString::fromLatin1(kProgramFilesMessage));
  fillDayNumbers();
  showStartState();
  return true;
}

void TitleScreen::ShowTitleScreen(QWidget* caller) {
  // Resetting before the switch means a return from the overview never shows a half-done wizard or
  // an open list.
  showStartState();
  window_.SwitchScreen(caller, this);
}

void TitleScreen::Command1_Click() {
  Command1->hide();
  Command2->hide();
  for (QWidget* control : std::initializer_list<QWidget*>{
           Label2, LabelButton1, LabelButton2, LabelButtonGreen, LabelButtonRed})
    control->show();
  // Identity is cleared after the step opens. The description and author steps then start from
  // their sample texts rather than an earlier pack's answers.
  openTextStep(kNamePrompt, kNameLimit, QStringLiteral("Data Pack 1"));
  session_.model.identity.clear();
}

void TitleScreen::openTextStep(const char* prompt, int limit, const QString& text) {
  // The prompt text doubles as the wizard's step marker, which LabelButton1_Click and
  // LabelButton2_Click read back from Label2.
  Label2->setText(QString::fromLatin1(prompt));
  // This hides the pickers when Back leaves the date step.
  for (QComboBox* picker : {ComboDay, ComboNumber, ComboMonth, ComboYear}) picker->hide();
  setTypingLimit(Text1, limit);
  Text1->setText(text);
  Text1->show();
  // Selecting all lets the first keystroke replace the suggested text.
  Text1->selectAll();
  Text1->setFocus();
}

void TitleScreen::openDateStep() {
  Label2->setText(QString::fromLatin1(kDatePrompt));
  Text1->hide();
  // Set as choices, so the clamp runs as it does for the user's.
  setChoiceText(ComboNumber, QStringLiteral("1"));
  setChoiceText(ComboMonth, QStringLiteral("May"));
  setChoiceText(ComboYear, QStringLiteral("2022"));
  for (QComboBox* picker : {ComboDay, ComboNumber, ComboMonth, ComboYear}) picker->show();
  // The name box that had the focus is hidden: the first picker the user can change takes it.
  for (QComboBox* picker : {ComboDay, ComboNumber, ComboMonth, ComboYear}) {
    if (picker->isEnabled()) {
      // ComboDay is disabled, so ComboNumber normally takes the focus.
      picker->setFocus(Qt::OtherFocusReason);
      break;
    }
  }
}

void TitleScreen::Command2_Click() {
  Label2->setText(QString::fromLatin1(kPackListPrompt));
  // Built afresh each time, so a pack folder added meanwhile is listed.
  struct Entry {
    std::string order;  // the listed text, which decides the order
    QString shown;
    QByteArray onDisk;
  };
  std::vector<Entry> entries;
  for (const ListedPack& pack : listDataPacks(session_.model.gameFolder)) {
    const ListedName& name = pack.folder;
    // The folder's name as raw bytes from the file system, kept on the item so that opening uses
    // the exact name.
    const QByteArray onDisk = QByteArray::fromStdString(name.onDisk.disk().filename().native());
    // A name the code page cannot hold is shown as the system shows it.
    const QString shown = name.text ? fromCp1252(listedPackText(*name.text, pack.damaged))
                                    : QFile::decodeName(onDisk) +
                                          QString::fromLatin1(listedPackText("", pack.damaged));
    // The sort key is the name's text when the code page holds it; otherwise it is shownName's
    // form of the folder name.
    entries.push_back({name.text ? *name.text : shownName(name.onDisk), shown, onDisk});
  }
  // The Cancel entry carries empty disk bytes, which set its kCancelRole below.
  entries.push_back({kCancelEntry, QString::fromLatin1(kCancelEntry), QByteArray()});
  // Stable, so entries that listOrderLess finds equal keep their listing order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return listOrderLess(a.order, b.order); });
  List1->clear();
  for (const Entry& entry : entries) {
    auto* item = new QListWidgetItem(entry.shown, List1);
    item->setData(kDiskNameRole, entry.onDisk);
    item->setData(kCancelRole, entry.onDisk.isEmpty());
  }
  Command1->hide();
  Command2->hide();
  Label2->show();
  List1->show();
  List1->setFocus();
  // Shown after the list is up, as information only; the list stays open.
  if (const auto linked = linkedPackFoldersMessage(session_.model.gameFolder))
    services_.dialogs.information(fromCp1252Lines(*linked));
}

void TitleScreen::closePackList() {
  Label2->hide();
  List1->hide();
  Command1->show();
  Command2->show();
  // Focus is passed on explicitly because the list that had it is now hidden.
  Command2->setFocus(Qt::OtherFocusReason);  // back to what opened the list
}

void TitleScreen::List1_Click() {
  const QListWidgetItem* item = List1->currentItem();
  if (item == nullptr) return;
  // Cancel is checked first, by role, so a folder whose shown text is "- Cancel" still goes on to
  // open.
  if (item->data(kCancelRole).toBool()) {
    closePackList();
    return;
  }
  const QByteArray onDisk = item->data(kDiskNameRole).toByteArray();
  // The name is rebuilt from the stored bytes, not from the item's shown text. In the warning,
  // "%1" is filled only after the Windows-1252 conversion, so the folder name keeps the system's
  // decoding.
  const auto name = nameText(std::filesystem::path(onDisk.toStdString()));
  if (!name) {
    // Never opened: its name would reach the pack's files with "?" or foreign bytes.
    services_.dialogs.warning(
        fromCp1252Lines(unheldFolderMessage("%1")).arg(QFile::decodeName(onDisk)));
    return;
  }
  // openPack may be unset, in which case the click does nothing further.
  if (openPack) openPack(*name);
}

// Both Escape checks need no modifier and an enabled target. Enter counts only while OK is not
// hidden, that is during the wizard, and every other key goes on to QWidget.
void TitleScreen::keyPressEvent(QKeyEvent* event) {
  // Escape leaves the pack list as its "- Cancel" does.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !List1->isHidden() &&
      List1->isEnabled()) {
    closePackList();
    return;
  }
  // And the wizard's step as its Back does.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && LabelButton2->isVisible() &&
      LabelButton2->isEnabled()) {
    LabelButton2_Click();
    return;
  }
  // The text box and the pickers leave Enter to the screen.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !LabelButton1->isHidden()) {
    LabelButton1_Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TitleScreen::LabelButton1_Click() {
  PackIdentity& id = session_.model.identity;
  const QString step = Label2->text();
  // Converted to Windows-1252 once, for whichever step is current.
  const std::string typed = toCp1252(Text1->text());
  if (step == QLatin1String(kNamePrompt)) {
    // The cleaned name is what gets checked and stored; a problem keeps the user on this step.
    const std::string name = cleanPackName(typed);
    if (const auto problem = packNameProblem(name, session_.model.gameFolder)) {
      services_.dialogs.warning(QString::fromLatin1(*problem));
      return;
    }
    id.DataPackName = name;
    // The next step opens with its stored answer if there is one, so Back then OK keeps earlier
    // entries.
    openTextStep(kDescriptionPrompt, kDescriptionLimit,
                 id.DataPackDesc.empty() ? QStringLiteral("Enter description")
                                         : fromCp1252(id.DataPackDesc));
  } else if (step == QLatin1String(kDescriptionPrompt)) {
    if (typed.empty()) {
      services_.dialogs.warning(QString::fromLatin1(kDescriptionBlankMessage));
      return;
    }
    id.DataPackDesc = typed;
    openTextStep(kAuthorPrompt, kAuthorLimit,
                 id.DataPackAuthor.empty() ? QStringLiteral("Enter Name")
                                           : fromCp1252(id.DataPackAuthor));
  } else if (step == QLatin1String(kAuthorPrompt)) {
    if (typed.empty()) {
      services_.dialogs.warning(QString::fromLatin1(kAuthorBlankMessage));
      return;
    }
    id.DataPackAuthor = typed;
    // The author step leads to the date pickers instead of another text step.
    openDateStep();
  } else if (step == QLatin1String(kDatePrompt)) {
    // OK on the date step creates the pack; the prompt comparison is the only step state.
    createNewPack();
  }
}

void TitleScreen::createNewPack() {
  PackIdentity& id = session_.model.identity;
  // The start date is taken from the pickers' shown texts; ComboDay holds the weekday the clamp
  // set.
  id.DataPackStartDay = toCp1252(ComboDay->currentText());
  id.DataPackStartNumber = toCp1252(ComboNumber->currentText());
  id.DataPackStartMonth = toCp1252(ComboMonth->currentText());
  id.DataPackStartYear = toCp1252(ComboYear->currentText());
  // createPack fills the model and the overview status, and receives the session's pack lock by
  // pointer.
  const Status made =
      createPack(session_.model.gameFolder, id, session_.model, session_.overview, &session_.packLock);
  if (!made) {
    // Nothing was left behind; the user can try again from this step.
    services_.dialogs.warning(fromCp1252Lines(made.error()));
    return;
  }
  // The success message is shown before the switch, over the title screen.
  services_.dialogs.information(fromCp1252Lines(kPackCreatedMessage));
  // The title screen stays in its date step behind the overview.
  if (showOverview) showOverview(this);
}

void TitleScreen::LabelButton2_Click() {
  const PackIdentity& id = session_.model.identity;
  const QString step = Label2->text();
  // Back from the name step leaves the wizard and forgets the identity. Later steps reopen the
  // previous step with its stored answer, and what was typed in the current step is not kept.
  if (step == QLatin1String(kNamePrompt)) {
    showStartState();
    session_.model.identity.clear();
  } else if (step == QLatin1String(kDescriptionPrompt)) {
    openTextStep(kNamePrompt, kNameLimit, fromCp1252(id.DataPackName));
  } else if (step == QLatin1String(kAuthorPrompt)) {
    openTextStep(kDescriptionPrompt, kDescriptionLimit, fromCp1252(id.DataPackDesc));
  } else if (step == QLatin1String(kDatePrompt)) {
    openTextStep(kAuthorPrompt, kAuthorLimit, fromCp1252(id.DataPackAuthor));
  }
}

void TitleScreen::DatePicker_Click() {
  // A screen that sets its pickers one after another is not disturbed midway.
  if (ComboNumber->currentIndex() < 0 || ComboMonth->currentIndex() < 0 ||
      ComboYear->currentIndex() < 0)
    return;
  // DateComboClamp gets all four texts and returns the day number and weekday to show.
  const DateRegister clamped = DateComboClamp(
      {toCp1252(ComboDay->currentText()), toCp1252(ComboNumber->currentText()),
       toCp1252(ComboMonth->currentText()), toCp1252(ComboYear->currentText())});
  // Plain index changes: the clamped date needs no second clamp.
  ComboNumber->setCurrentIndex(ComboNumber->findText(fromCp1252(clamped.num)));
  ComboDay->setCurrentIndex(ComboDay->findText(fromCp1252(clamped.day)));
}

void TitleScreen::Label3_Click() {
  // Only Yes ends the program.
  if (services_.dialogs.askYesNo(QuestionKind::Safe, QStringLiteral("Are you sure you want to leave?")) == Answer::Yes)
    services_.programEnd.endProgram();
}

}  // namespace editor
