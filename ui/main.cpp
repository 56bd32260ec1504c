#include "platform/Application.h"
#include "platform/FontWarmUp.h"
#include "ui/CommandLine.h"
#include "ui/Program.h"
#include "ui/ProgramIdentity.h"

int main(int argc, char* argv[]) {
  SetProgramIdentity();
  if (const std::optional<int> exitCode = HandleCommandLine(argc, argv)) return *exitCode;
  StartReadingFontConfiguration();
  TApplication application(argc, argv);
  return RunProgram();
}
