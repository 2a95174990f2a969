#pragma once
#include <filesystem>
#include <memory>

class QApplication;

namespace editor {

struct Services;

// The application's look: control style, font, window icon, and the rule that
// only the program's own end path closes it.
void setUpApplication(QApplication& app);

// The whole program over a game folder: every screen made and wired to the
// others. Only the title screen is made at once, so that it shows without
// waiting; the others are made right after its first paint, or when first
// needed before that.
class EditorApp {
 public:
  EditorApp(Services& services, const std::filesystem::path& gameFolder);
  ~EditorApp();
  EditorApp(const EditorApp&) = delete;
  EditorApp& operator=(const EditorApp&) = delete;

  // The start-up checks; false when the program must end.
  bool startUp();
  // Shows the title screen.
  void show();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace editor
