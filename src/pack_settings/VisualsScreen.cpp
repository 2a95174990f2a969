/*
 * Runs the visuals screen: the colour scheme picker with its live preview, four picture buttons
 * and Cancel/Confirm. `open` loads `choice` from the main data and pack folder, sets the combo and
 * shows each picture. Clicking a picture hides the screen's own widgets and opens the shared
 * picker, set up for that kind of picture; its confirm stores the pick in `choice` and shows the
 * preview on the button. Confirm reads the scheme from the combo, writes everything through
 * `storeVisuals` and `commitMainData`, and only on success marks the Visuals status green and
 * returns to the overview.
 */
#include "pack_settings/VisualsScreen.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <initializer_list>

#include "common/cp1252.h"
#include "pack/main_data.h"
#include "ui/session.h"
#include "pack_settings/ParameterScreenParts.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/EditorFont.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/PickerBox.h"
#include "ui/Placement.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"
#include "ui/ScreenParts.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

constexpr double kTextPoints = 12;

// Labels get white text at the given size.
QLabel* makeText(QWidget* parent, const char* name, const char* caption, double points) {
  QLabel* label = makeLabel(parent, QString::fromLatin1(name), QString::fromLatin1(caption));
  setForeColour(label, White);
  setEditorFont(label, points);
  return label;
}

// A button with no text and a plain box frame, which shows its picture scaled to the placed size.
LabelButton* makePicture(QWidget* parent, const char* name, const char* tip, int left, int top,
                         int width, int height) {
  auto* picture = new LabelButton(QString(), parent);
  picture->setObjectName(QString::fromLatin1(name));
  picture->setToolTip(QString::fromLatin1(tip));
  picture->setFrameStyle(QFrame::Box | QFrame::Plain);
  setForeColour(picture, White);
  picture->setScaledContents(true);
  placeTwips(picture, left, top, width, height);
  return picture;
}

// The picker's layout for each kind, in twips.
PickerBox::Layout pickerLayout(PictureKind kind) {
  // Frame, header, info text and the two buttons sit in the same place for every kind; only the
  // list and preview rectangles differ.
  PickerBox::Layout at;
  at.frame = QRect(2280, 1040, 10455, 8295);
  at.header = QRect(2290, 1240, 10410, 735);
  at.info = QRect(2480, 6090, 10055, 2550);
  at.cancel = QRect(2380, 8740, 5077, 495);
  at.confirm = QRect(7557, 8740, 5078, 495);
  constexpr int kRefreshHeight = 420;
  switch (kind) {
    case PictureKind::Cover:
      at.list = QRect(2480, 2075, 5460, 3815);
      at.preview = QRect(8140, 2075, 4300, 2280);
      break;
    case PictureKind::Background1:
    case PictureKind::Background2:
      at.list = QRect(2480, 2075, 6595, 3815);
      at.preview = QRect(9275, 2075, 3165, 2280);
      break;
    case PictureKind::Heading:
      at.list = QRect(2480, 2575, 6595, 3315);
      at.preview = QRect(2480, 2075, 9255, 435);
      break;
  }
  // The refresh button's bottom lines up with the list's bottom. For a cover the list ends at 2075
  // + 3815 = 5890, giving (8140, 5470, 4300, 420) under the preview. For a heading it starts 100
  // right of the list, at 2480 + 6595 + 100 = 9175, and runs to the preview's right edge at 11735,
  // giving (9175, 5470, 2560, 420).
  const int listBottom = at.list.y() + at.list.height();
  if (kind == PictureKind::Heading) {
    const int left = at.list.x() + at.list.width() + 100;
    at.refresh = QRect(left, listBottom - kRefreshHeight,
                       at.preview.x() + at.preview.width() - left, kRefreshHeight);
  } else {
    at.refresh = QRect(at.preview.x(), listBottom - kRefreshHeight, at.preview.width(),
                       kRefreshHeight);
  }
  return at;
}

}  // namespace

VisualsScreen::VisualsScreen(Session& session, Services& services, MainWindow& window,
                             QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window) {
  buildControls();
  window_.addScreen(this);
}

void VisualsScreen::buildControls() {
  setObjectName(QStringLiteral("VisualsScreen"));
  setBackColour(this, DarkBlue);
  setForeColour(this, White);

  TitleLabel = makeScreenHeading(this, "TitleLabel", QStringLiteral("Visuals"));
  InfoLabel = makeText(this, "InfoLabel",
                       "Here you can choose how your Data Pack will look in the game, customising "
                       "the colour scheme, background images and more.",
                       kTextPoints);
  InfoLabel->setAlignment(Qt::AlignCenter);
  InfoLabel->setWordWrap(true);
  placeTwips(InfoLabel, 765, 1080, 13455, 855);

  HeaderImage = makePicture(this, "HeaderImage", "Click to select a header image", 2865, 2640, 9255, 435);
  CoverImage = makePicture(this, "CoverImage", "Click to select a cover image", 2305, 3240, 4095, 2250);
  BGPic1 = makePicture(this, "BGPic1", "Click to select background image 1", 6545, 3240, 3015, 1635);
  BGPic2 = makePicture(this, "BGPic2", "Click to select background image 2", 9665, 3240, 3015, 1635);
  // `kind` is captured by value, so each button opens the picker for its own kind.
  for (PictureKind kind : {PictureKind::Cover, PictureKind::Background1, PictureKind::Background2,
                           PictureKind::Heading})
    connect(picture(kind), &LabelButton::clicked, this, [this, kind] { pictureClicked(kind); });

  SchemeLabel = makeText(this, "SchemeLabel", "Colour Scheme:", kTextPoints);
  placeTwips(SchemeLabel, 3525, 5880, 7935, 405);
  ColSchemeCombo = new QComboBox(this);
  ColSchemeCombo->setObjectName(QStringLiteral("ColSchemeCombo"));
  setEditorFont(ColSchemeCombo, kTextPoints);
  placeTwips(ColSchemeCombo, 3525, 6360, 7935, 495);
  for (const ColourSchemeColours& s : colourSchemes())
    ColSchemeCombo->addItem(QString::fromLatin1(s.name));
  onUserChoice(ColSchemeCombo, [this] { ColSchemeCombo_Click(); });

  // Made before the preview label, text and box, so they are stacked above the panel and stay
  // visible on its colour.
  PreviewPanel = new QFrame(this);
  PreviewPanel->setObjectName(QStringLiteral("PreviewPanel"));
  PreviewPanel->setAutoFillBackground(true);
  placeTwips(PreviewPanel, 4400, 6960, 6180, 3135);
  PreviewHeading = makeText(this, "PreviewHeading", "EXAMPLE OF COLOUR SCHEME", kTextPoints);
  PreviewHeading->setAlignment(Qt::AlignCenter);
  placeTwips(PreviewHeading, 4760, 7200, 5475, 465);
  PreviewText = makeText(this, "PreviewText", "Example Text", kTextPoints);
  PreviewText->setAlignment(Qt::AlignCenter);
  placeTwips(PreviewText, 4760, 7770, 5475, 465);
  PreviewTextBox = new QLineEdit(QStringLiteral("Example Text Box"), this);
  PreviewTextBox->setObjectName(QStringLiteral("PreviewTextBox"));
  setEditorFont(PreviewTextBox, kTextPoints);
  placeTwips(PreviewTextBox, 4760, 8325, 5475, 495);
  HighlightButton = makeNavyButton(this, "HighlightButton", "Click to Test Highlight", kTextPoints);
  placeTwips(HighlightButton, 4760, 9375, 5475, 465);
  connect(HighlightButton, &LabelButton::clicked, this, &VisualsScreen::HighlightButton_Click);

  CancelButton = makeNavyButton(this, "CancelButton", "Cancel", 18);
  placeTwips(CancelButton, 765, 10200, 5655, 495);
  ConfirmButton = makeNavyButton(this, "ConfirmButton", "Confirm", 18);
  placeTwips(ConfirmButton, 6620, 10200, 7605, 495);
  connect(CancelButton, &LabelButton::clicked, this, &VisualsScreen::Cancel_Click);
  connect(ConfirmButton, &LabelButton::clicked, this, &VisualsScreen::Confirm_Click);

  // The picker is made last, so it is stacked above the screen's other widgets.
  picker = new PickerBox(this);
  picker->confirmClicked = [this] { BoxConfirm_Click(); };
  picker->cancelClicked = [this] { closePicker(); };
}

// The final `nullptr` is reached only for a value outside the four kinds.
LabelButton* VisualsScreen::picture(PictureKind kind) const {
  switch (kind) {
    case PictureKind::Cover: return CoverImage;
    case PictureKind::Background1: return BGPic1;
    case PictureKind::Background2: return BGPic2;
    case PictureKind::Heading: return HeaderImage;
  }
  return nullptr;
}

// The none value looks up no file and clears the picture; when `pictureFile` finds no file, the
// picture is cleared too.
void VisualsScreen::showPicture(PictureKind kind, const std::string& name) {
  const auto file = name == pictureKindInfo(kind).noneValue
                        ? std::nullopt
                        : pictureFile(session_.model.packFolder(), kind, name);
  picture(kind)->setPixmap(file ? loadPicture(*file) : QPixmap());
}

// `closePicker` runs first so the screen's widgets are visible again; `choice` is then replaced
// wholesale, so picks that were never confirmed are dropped.
void VisualsScreen::open(QWidget* caller) {
  setCursor(Qt::WaitCursor);
  closePicker();
  choice = openVisuals(session_.model.maindata, session_.model.packFolder());
  setChoiceText(ColSchemeCombo, QString::fromLatin1(choice.scheme.c_str()));
  for (PictureKind kind : {PictureKind::Cover, PictureKind::Background1, PictureKind::Background2,
                           PictureKind::Heading})
    showPicture(kind, choice[kind]);
  unsetCursor();
  window_.SwitchScreen(caller, this);
}

// A combo text that matches no scheme leaves the preview as it was. The highlight colour is set as
// the text's background, but it is drawn only once the highlight button turns background filling
// on.
void VisualsScreen::ColSchemeCombo_Click() {
  const ColourSchemeColours* s = findColourScheme(toCp1252(ColSchemeCombo->currentText()));
  if (!s) return;
  setBackColour(PreviewPanel, s->panel);
  setForeColour(PreviewHeading, s->heading);
  setForeColour(PreviewText, s->text);
  setBackColour(PreviewText, s->highlight);
  QPalette box = PreviewTextBox->palette();
  box.setColor(QPalette::Base, toQColor(s->boxBack));
  box.setColor(QPalette::Text, toQColor(s->boxText));
  PreviewTextBox->setPalette(box);
  setForeColour(HighlightButton, s->buttonText);
  setBackColour(HighlightButton, s->buttonBack);
  // Each new scheme starts with the highlight off.
  highlight_ = false;
  PreviewText->setAutoFillBackground(false);
  PreviewText->update();
}

// The highlight only toggles background filling; the colour itself comes from the chosen scheme.
void VisualsScreen::HighlightButton_Click() {
  highlight_ = !highlight_;
  PreviewText->setAutoFillBackground(highlight_);
  PreviewText->update();
}

// Hides or shows every widget of the screen except the picker, which has its own close.
void VisualsScreen::setOwnElementsVisible(bool visible) {
  for (QWidget* w : std::initializer_list<QWidget*>{
           TitleLabel, InfoLabel, HeaderImage, CoverImage, BGPic1, BGPic2,
           SchemeLabel, ColSchemeCombo, PreviewPanel, PreviewHeading, PreviewText, PreviewTextBox,
           HighlightButton, CancelButton, ConfirmButton})
    w->setVisible(visible);
}

void VisualsScreen::pictureClicked(PictureKind kind) {
  const PictureKindInfo& info = pictureKindInfo(kind);
  const PackPath pack = session_.model.packFolder();
  PickerBox::Kind k;
  k.title = QString::fromLatin1(info.title);
  k.folder = pictureFolder(pack, kind);
  k.patterns = info.patterns;
  k.noneValue = info.noneValue;
  k.info = pictureInfoText(pack, kind);
  k.layout = pickerLayout(kind);
  setOwnElementsVisible(false);
  // The picker starts from the value stored in the main data line for this kind, or an empty
  // string when the main data is too short, not from a pick made earlier in this visit.
  const Lines& md = session_.model.maindata;
  const std::size_t i = idx(info.line);
  picker->open(k, md.size() > i ? md[i] : std::string());
}

void VisualsScreen::BoxConfirm_Click() {
  const QString title = picker->BoxHeader->text();
  for (PictureKind kind : {PictureKind::Cover, PictureKind::Background1, PictureKind::Background2,
                           PictureKind::Heading}) {
    // The picker's header holds the open kind's title, and only the kind with that title takes the
    // pick.
    if (title != QString::fromLatin1(pictureKindInfo(kind).title)) continue;
    choice[kind] = picker->pendingChoice();
    // The picker's preview is reused for the button; the none value clears it.
    picture(kind)->setPixmap(choice[kind] != pictureKindInfo(kind).noneValue ? picker->preview()
                                                                             : QPixmap());
  }
  closePicker();
}

void VisualsScreen::closePicker() {
  picker->close();
  setOwnElementsVisible(true);
}

// Nothing is written and `choice` keeps its picks until the next `open` reloads it.
void VisualsScreen::Cancel_Click() {
  if (services_.dialogs.askYesNo(QuestionKind::Destructive, QStringLiteral("No changes will be saved. Continue?")) !=
      Answer::Yes)
    return;
  if (showOverview) showOverview(this);
}

void VisualsScreen::Confirm_Click() {
  choice.scheme = toCp1252(ColSchemeCombo->currentText());
  const PackPath pack = session_.model.packFolder();
  // If the write fails, the screen stays open with its picks, after `commitMainData` has shown the
  // warning.
  if (!commitMainData(session_, services_.dialogs, storeVisuals(session_.model.maindata, pack, choice)))
    return;
  session_.overview.VisualsInfo = {"Confirmed", StatusColour::Green};
  if (showOverview) showOverview(this);
}

}  // namespace editor
