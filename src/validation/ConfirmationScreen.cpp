/*
 * Runs the "Confirm Data Pack" screen. ConfirmationSequence holds the state and this widget only
 * shows it. Each Timer1 tick stops the timer and runs one step of the sequence through tick().
 * showState() then redraws the caption, the colour, the button and the cursor, passes any overview
 * change or error report to the callbacks, and restarts the timer only when the sequence asks.
 * ContinueChecks and NextPromotion, called from the error log window, move the sequence on in the
 * same way. ButtonLabelClick picks its action from the button's caption. It goes back to editing,
 * switches to the sharing instructions with their links, or returns to the title screen.
 */
#include "validation/ConfirmationScreen.h"

#include <QApplication>

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/EditorFont.h"
#include "ui/LabelButton.h"
#include "ui/LaterPicture.h"
#include "ui/Placement.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"
#include "ui/WebAddresses.h"
#include "ui/WebOpener.h"
#include "validation/checked_wrestlers_write.h"

namespace editor {

namespace {

// The status label's place, which the shadow follows 40 twips lower and to the right.
constexpr int kStatusLeft = 765, kStatusTop = 3480, kStatusWidth = 13455, kStatusHeight = 3135;
// Used only once the pack is verified, when the shadow is moved to 805, 3520 under the status
// text.
constexpr int kShadowOffset = 40;

QLabel* transparentLabel(QWidget* parent, const char* name, const QString& caption,
                         VbColour fore, double points, Qt::Alignment align) {
  QLabel* label = makeLabel(parent, QString::fromLatin1(name), caption);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAutoFillBackground(false);
  label->setWordWrap(true);
  label->setAlignment(align);
  setForeColour(label, fore);
  setEditorFont(label, points);
  return label;
}

// The step captions are one line each under their pictures; the editor's font
// runs wider than the one the places were made for, so a caption that would
// not fit is drawn a little smaller instead of wrapping into the next row.
void fitOneLine(QLabel* label, double points) {
  label->setWordWrap(false);
  QFont font = editorFont(points);
  // Shrinks in steps of 0.25 points while the text is wider than the label less 4 pixels. From
  // 11.25 the smallest size it can reach is 8, after 13 steps. A caption still too wide at 8 is
  // kept at that size.
  while (points > 8 && QFontMetrics(font).horizontalAdvance(label->text()) > label->width() - 4) {
    points -= 0.25;
    font = editorFont(points);
  }
  label->setFont(font);
}

LabelButton* linkLabel(QWidget* parent, const char* name, const char* tooltip) {
  auto* link = new LabelButton(QString(), parent);
  link->setObjectName(QString::fromLatin1(name));
  link->setToolTip(QString::fromLatin1(tooltip));
  link->setAttribute(Qt::WA_TranslucentBackground);
  return link;
}

// The picture loads only when shown and stays hidden. Its pixmap is read through pictureOf to
// become the background of a phase.
QLabel* hiddenPicture(QWidget* parent, const char* name, const char* resource) {
  QLabel* picture = makeLabel(parent, QString::fromLatin1(name));
  setPictureWhenShown(picture, QString::fromLatin1(resource));
  picture->setScaledContents(true);
  picture->hide();
  return picture;
}

}  // namespace

// session_ and services_ are declared before sequence_, so they are set when the lambda that asks
// about replacing wrestlers is built. The lambda reads them only later, when a step calls it.
ConfirmationScreen::ConfirmationScreen(Session& session, Services& services,
                                       std::optional<ConfirmationSteps> steps, QWidget* parent)
    : QWidget(parent),
      session_(session),
      services_(services),
      sequence_(session, steps ? std::move(*steps)
                               : realConfirmationSteps(services_.random, [this] {
                                   return services_.dialogs.askYesNo(
                                              QuestionKind::Safe,
                                              QString::fromStdString(replaceRefusedWrestlersQuestion(
                                                  session_.model.roster.size())),
                                              DialogIcon::Question) == Answer::Yes;
                                 })) {
  setObjectName(QStringLiteral("ConfirmationScreen"));
  setWindowTitle(QStringLiteral("Quazmire: Tollvane Edition - Zovudora Ziva Vozu Varede"));
  setFixedSize(screenSize());
  setBackColour(this, DarkBlue);
  setEditorFont(this, 9.75, false);

  background_ = makeLabel(this, QStringLiteral("Background"));
  background_->setGeometry(QRect(QPoint(0, 0), screenSize()));
  background_->setScaledContents(true);

  // Single-shot in use: each tick stops it, and showState() starts it again with the interval the
  // sequence asks for.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(ConfirmationSequence::kFirstTickInterval);
  connect(Timer1, &QTimer::timeout, this, &ConfirmationScreen::Timer1Tick);

  OKPic = hiddenPicture(this, "OKPic", ":/images/verified.jpg");
  placeTwips(OKPic, 13680, 7560, 975, 855);
  DistImage = hiddenPicture(this, "DistImage", ":/images/distribution.jpg");
  placeTwips(DistImage, 13680, 8640, 975, 735);

  const Qt::Alignment centredTop = Qt::AlignHCenter | Qt::AlignTop;
  struct Step {
    QLabel** label;
    const char* name;
    const char* caption;
    int left, top, width, height;
  };
  const Step stepLabels[] = {
      {&StepsLabel1, "StepsLabel1", "Go into the Data Packs folder", 1920, 4080, 3735, 495},
      {&StepsLabel2, "StepsLabel2", "Right click on your Data Pack", 5880, 4080, 3735, 495},
      {&StepsLabel3, "StepsLabel3", "Send To > Compressed (zipped) folder", 9960, 4080, 4815, 375},
      {&StepsLabel4, "StepsLabel4",
       "Upload the zipped folder to your choice of file hosting site - you can click one of the "
       "examples above",
       1920, 6720, 12735, 495},
      {&StepsLabel5, "StepsLabel5",
       "Click above to go to the ZI Variz and post your download link for everyone to see", 1920,
       9600, 12735, 495},
  };
  // Each label is placed before fitOneLine() measures it, because the fit compares the text with
  // the label's width.
  for (const Step& s : stepLabels) {
    *s.label = transparentLabel(this, s.name, QString::fromLatin1(s.caption), White, 11.25,
                                centredTop);
    placeTwips(*s.label, s.left, s.top, s.width, s.height);
    fitOneLine(*s.label, 11.25);
  }
  DataPackNameLabel = transparentLabel(this, "DataPackNameLabel", QString(), Black, 11.25,
                                       centredTop);
  placeTwips(DataPackNameLabel, 6000, 2760, 3615, 1215);

  LinkLabel1 = linkLabel(this, "LinkLabel1", "Click to go direct to MediaFire in your browser");
  placeTwips(LinkLabel1, 1920, 4680, 3135, 1935);
  LinkLabel2 = linkLabel(this, "LinkLabel2", "Click to go direct to Dropbox in your browser");
  placeTwips(LinkLabel2, 5400, 4680, 3135, 1935);
  LinkLabel3 = linkLabel(this, "LinkLabel3", "Click to go direct to the ZI Variz forums");
  placeTwips(LinkLabel3, 1920, 7200, 5535, 2415);
  connect(LinkLabel1, &LabelButton::clicked, this,
          [this] { LinkClick(LinkLabel1, web::fileHost1Home()); });
  connect(LinkLabel2, &LabelButton::clicked, this,
          [this] { LinkClick(LinkLabel2, web::fileHost2Home()); });
  connect(LinkLabel3, &LabelButton::clicked, this,
          [this] { LinkClick(LinkLabel3, web::forumHome()); });

  // The shadow lies beneath the status label, so it is made first.
  ShadowLabel = transparentLabel(this, "ShadowLabel", QString(), Black, 18, centredTop);
  // This first place is off the screen and hidden. showState() moves the shadow under the status
  // text once the pack is verified.
  placeTwips(ShadowLabel, -1320, 9240, kStatusWidth, kStatusHeight);
  ShadowLabel->hide();
  CheckStatusLabel = transparentLabel(this, "CheckStatusLabel", QString(), White, 18, centredTop);
  placeTwips(CheckStatusLabel, kStatusLeft, kStatusTop, kStatusWidth, kStatusHeight);

  ButtonLabel = makeNavyButton(this, "ButtonLabel", "Back To Editing", 18);
  placeTwips(ButtonLabel, 765, 10200, 13455, 495);
  connect(ButtonLabel, &LabelButton::clicked, this, &ConfirmationScreen::ButtonLabelClick);

  // The constructor leaves only the status label showing. The instructions and the button wait for
  // their phase.
  showInstructions(false);
  ButtonLabel->hide();
}

QPixmap ConfirmationScreen::background() const { return background_->pixmap(); }

void ConfirmationScreen::setBackground(const QPixmap& picture) {
  background_->setPixmap(picture);
  // A null picture hides the label, so the screen's DarkBlue shows instead.
  background_->setVisible(!picture.isNull());
}

void ConfirmationScreen::showInstructions(bool shown) {
  for (QWidget* w : {static_cast<QWidget*>(StepsLabel1), static_cast<QWidget*>(StepsLabel2),
                     static_cast<QWidget*>(StepsLabel3), static_cast<QWidget*>(StepsLabel4),
                     static_cast<QWidget*>(StepsLabel5), static_cast<QWidget*>(DataPackNameLabel),
                     static_cast<QWidget*>(LinkLabel1), static_cast<QWidget*>(LinkLabel2),
                     static_cast<QWidget*>(LinkLabel3)})
    w->setVisible(shown);
}

bool ConfirmationScreen::ConfirmDataPack(const QPixmap& overviewBackground) {
  if (services_.dialogs.askYesNo(QuestionKind::Safe, QStringLiteral(
          "Perform full check on the Data Pack to confirm everything is correct?")) !=
      Answer::Yes)
    return false;
  // A "No" to the question returns before this check, so a blocked pack only warns after the user
  // agreed to run the full check.
  if (confirmationBlocked(session_.overview)) {
    services_.dialogs.warning(
        QStringLiteral("Data Pack incomplete!\r\n\r\nPlease check the sections in red."));
    return false;
  }
  StartConfirmation(overviewBackground);
  return true;
}

void ConfirmationScreen::StartConfirmation(const QPixmap& overviewBackground) {
  setBackground(overviewBackground);
  showInstructions(false);
  DataPackNameLabel->setText(fromCp1252Lines(dataPackNameCaption(session_.model.identity)));
  // Hides any shadow left from a verified earlier run before the new run starts.
  ShadowLabel->hide();
  sequence_.start();
  // An empty result draws the start state without calling overviewChanged or showErrorLog.
  showState({});
}

void ConfirmationScreen::Timer1Tick() {
  // Stopped first so a step never runs twice. If the sequence has turned its timer off since the
  // tick was queued, the tick does nothing.
  Timer1->stop();
  if (!sequence_.timerEnabled()) return;
  showState(sequence_.tick());
}

void ConfirmationScreen::ContinueChecks() {
  // Redraws only when the sequence accepted the request. The nullopt result shows no error log.
  if (sequence_.continueChecks()) showState({std::nullopt, true});
}

void ConfirmationScreen::NextPromotion() {
  if (sequence_.nextPromotion()) showState({});
}

// Shows the sequence's state; the timer runs again only as a step's last action.
void ConfirmationScreen::showState(const ConfirmationSequence::TickResult& result) {
  const ConfirmationSequence& seq = sequence_;
  const QString caption = fromCp1252Lines(seq.caption());
  CheckStatusLabel->setText(caption);
  // The same caption text is shown in StatusRed or White, as the sequence decides.
  setForeColour(CheckStatusLabel, seq.captionRed() ? StatusRed : White);
  CheckStatusLabel->show();
  if (seq.verified()) {
    placeTwips(ShadowLabel, kStatusLeft + kShadowOffset, kStatusTop + kShadowOffset, kStatusWidth,
               kStatusHeight);
    ShadowLabel->setText(caption);
    ShadowLabel->show();
    // Kept below the status label so the caption reads over its own shadow, offset 40 twips.
    ShadowLabel->stackUnder(CheckStatusLabel);
    setBackground(pictureOf(OKPic));
  }
  // The caption also picks the action in ButtonLabelClick, so the two must use the same strings.
  ButtonLabel->setText(QString::fromLatin1(seq.buttonCaption().c_str()));
  ButtonLabel->setVisible(seq.buttonVisible());
  // The screen had nothing to focus while the checks ran: the button that
  // appears is where Enter and Space act.
  const QWidget* focus = QApplication::focusWidget();
  // Takes the focus only when none is set, the screen itself has it, or a widget of this window
  // outside the screen has it. A focus already inside the screen is left alone.
  if (ButtonLabel->isVisible() &&
      (focus == nullptr || focus == this || (focus->window() == window() && !isAncestorOf(focus))))
    ButtonLabel->setFocus(Qt::OtherFocusReason);
  if (seq.busy()) {
    setCursor(Qt::WaitCursor);
    CheckStatusLabel->setCursor(Qt::WaitCursor);
  } else {
    unsetCursor();
    CheckStatusLabel->unsetCursor();
  }
  // The callbacks run after the labels are updated, so the overview and the error log see this
  // screen's new state.
  if (result.overviewChanged && overviewChanged) overviewChanged();
  if (result.errorLog && showErrorLog) showErrorLog(*result.errorLog);
  // Last step, so a callback that changes the sequence still affects whether the timer runs again.
  if (seq.timerEnabled()) {
    Timer1->setInterval(seq.timerInterval());
    Timer1->start();
  } else {
    Timer1->stop();
  }
}

void ConfirmationScreen::ButtonLabelClick() {
  const QString caption = ButtonLabel->text();
  // The caption is the phase. "Continue" only changes this screen and does not touch the sequence.
  if (caption == u"Back To Editing") {
    services_.dialogs.information(QStringLiteral(
        "Return here once you've fixed the errors, to continue the check.\r\n\r\n"
        "The Editor will confirm when the Data Pack has passed all of the checks."));
    if (backToOverview) backToOverview();
  } else if (caption == u"Continue") {
    CheckStatusLabel->hide();
    ShadowLabel->hide();
    // Renaming the button here moves the next click to the "Return To Title Screen" branch.
    ButtonLabel->setText(QStringLiteral("Return To Title Screen"));
    setBackground(pictureOf(DistImage));
    showInstructions(true);
  } else if (caption == u"Return To Title Screen") {
    if (returnToTitleScreen) returnToTitleScreen();
  }
}

void ConfirmationScreen::LinkClick(LabelButton* link, const QUrl& address) {
  // The wait cursor covers the time OpenWebAddress takes, which includes any warning it shows,
  // before the pointing hand comes back.
  link->setCursor(Qt::WaitCursor);
  OpenWebAddress(services_.web, services_.dialogs, address);
  link->setCursor(Qt::PointingHandCursor);
}

}  // namespace editor
