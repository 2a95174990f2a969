#pragma once
#include <QWidget>
#include <array>
#include <functional>

#include "promotion_details/divisions.h"

class QLabel;
class QLineEdit;

namespace editor {

class LabelButton;
class MainWindow;
struct Services;
struct Session;

// The open promotion's ten division names. "Confirm Changes" checks them and
// writes them into the promotion in memory; Back drops what was typed.
class DivisionsScreen : public QWidget {
  Q_OBJECT

 public:
  DivisionsScreen(Session& session, Services& services, MainWindow& window, QWidget* parent = nullptr);

  // The promotion overview's "Divisions" button.
  void openFrom(QWidget* caller);

  std::function<void(const FedSectionLabel&)> sectionConfirmed;
  std::function<void(QWidget* caller)> returnToPromotionOverview;

  DivisionNames boxes() const;

  QLabel* label1;
  QLabel* InfoLabel;
  std::array<QLabel*, kDivisionSlots> numberLabels{};
  std::array<QLineEdit*, kDivisionSlots> DivTxt{};  // Div1Txt .. Div10Txt
  LabelButton* BackButton;
  LabelButton* SaveButton;

 private:
  void buildControls();
  void SaveButton_Click();
  void BackButton_Click();

  Session& session_;
  Services& services_;
  MainWindow& window_;
};

}  // namespace editor
