#pragma once

namespace editor {

// Ends the program at once, saving nothing: the close box of every window,
// "Exit" and a failed start-up come here. Tests put a recorder in its place.
class ProgramEnd {
 public:
  virtual ~ProgramEnd() = default;
  virtual void endProgram() = 0;
};

// Leaves the event loop; the program's main returns from there.
class QtProgramEnd : public ProgramEnd {
 public:
  void endProgram() override;
};

}  // namespace editor
