// The program's start-up, run on the application object: the title, the main window, the About box
// and the event loop until the main window closes. A failure in any step is reported. Returns the
// program's exit code, which is always 0.
#pragma once

int RunProgram();
