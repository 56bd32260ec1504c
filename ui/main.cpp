#include "Application.h"
#include "Program.h"

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  // Lets desktops match the window to the installed launcher and its icon.
  TApplication::setDesktopFileName("varnik");
  return RunProgram();
}
