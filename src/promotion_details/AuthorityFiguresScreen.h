#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "rules/authority_figures.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace editor {

class ErrorLogWindow;
class LabelButton;
class MainWindow;
struct Services;
struct Session;

// The open promotion's on-screen authority figures: two per brand, each with
// a job title. Confirm checks them and writes them into the promotion in memory.
class AuthorityFiguresScreen : public QWidget {
  Q_OBJECT

 public:
  AuthorityFiguresScreen(Session& session, Services& services, MainWindow& window,
                         ErrorLogWindow& errorLog, QWidget* parent = nullptr);

  // The promotion overview's "Authority Figures" button: loads the slots and
  // the offer, then replaces `caller` with the editor.
  void openFrom(QWidget* caller);

  std::function<void(const FedSectionLabel&)> sectionConfirmed;
  std::function<void(QWidget* caller)> returnToPromotionOverview;

  // What the screen shows, as the checks read it.
  AuthorityFigures shown() const;
  const std::array<std::string, kAuthorityFigureSlots>& PowerFigName() const { return names_; }
  const std::array<std::string, kAuthorityFigureSlots>& PowerFigTitle() const { return titles_; }

  QLabel* label1;
  QLabel* BrandHeader1;
  QLabel* BrandHeader2;
  std::array<QLabel*, kAuthorityFigureSlots> figureCaptions{};
  std::array<QLabel*, kAuthorityFigureSlots> titleCaptions{};
  std::array<QComboBox*, kAuthorityFigureSlots> AuthFigCombo{};
  std::array<QLineEdit*, kAuthorityFigureSlots> AuthFigTitle{};
  LabelButton* CancelButton;
  LabelButton* ConfirmButton;

 private:
  void buildControls();
  void figureChosen(int slot);
  void CancelButton_Click();
  void ConfirmButton_Click();
  void leave();

  Session& session_;
  Services& services_;
  MainWindow& window_;
  ErrorLogWindow& errorLog_;
  // PowerFig1Name .. PowerFig4Name and their titles.
  std::array<std::string, kAuthorityFigureSlots> names_, titles_;
};

}  // namespace editor
