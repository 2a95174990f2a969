#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

class QPlainTextEdit;

namespace editor {

class LabelButton;
class ProgramEnd;
struct ErrorLogRequest;
struct Session;

inline constexpr const char* kNoWarningsText = "No warnings found.";

// The actions a caption of the window's button stands for.
namespace ErrorLogAction {
inline constexpr const char* Next = "Next";
inline constexpr const char* CloseWindow = "Close Window";
inline constexpr const char* ContinueChecks = "Continue Checks";
inline constexpr const char* NextPromotion = "Next Promotion";
inline constexpr const char* SeeWarnings = "See Warnings";
inline constexpr const char* Proceed = "Proceed";
}  // namespace ErrorLogAction

// The one report window: a read-only text and one button whose caption says
// what its click does. Made once, only hidden between uses; its text, caption
// and place stay as the last opener or click left them.
class ErrorLogWindow : public QWidget {
  Q_OBJECT

 public:
  ErrorLogWindow(Session& session, ProgramEnd& programEnd, QWidget* parent = nullptr);

  // What the flows behind the window do when its button hands back to them.
  // Each may be left empty.
  struct Hooks {
    // The wrestlers status of the overview changed: show it again.
    std::function<void()> wrestlersStatusChanged;
    // The confirmation screen: state "Checking Promotions Files...", its
    // promotion position 0, its timer on at 1000 ms.
    std::function<void()> continueChecks;
    // The confirmation screen: its timer on again.
    std::function<void()> nextPromotion;
    // The overview's promotions walk: the next promotion.
    std::function<void()> proceed;
  };
  Hooks hooks;

  // The openers' side. The report is Windows-1252 text with CR LF line ends.
  void setReport(const std::string& report);
  void setAction(const QString& caption);
  QString action() const;
  // Shows the window modeless where it stands (over the program's window the
  // first time), optionally with the focus.
  void showWhereItStands(bool giveFocus = false);
  // Shows it centred over the caller's window.
  void showOver(QWidget* caller, bool giveFocus = false);
  // Shows what a check asked for, centred over the caller's window; nothing
  // when it asked for nothing.
  void showRequest(const ErrorLogRequest& request, QWidget* caller);

  QPlainTextEdit* ErrorLogText;
  LabelButton* ErrorLogButton;

 protected:
  // The close box ends the program at once, without saving.
  void closeEvent(QCloseEvent* event) override;

 private:
  void ErrorLogButton_Click();
  void takeFocus();  // the window and its first control
  void showWarnings();

  Session& session_;
  ProgramEnd& programEnd_;
  bool placed_ = false;
};

}  // namespace editor
