#pragma once

// The file name that saving the shown record proposes: the selected title, or "About" while the
// welcome page is shown, with blanks and control characters cut from its end and then each of
// : . / \ ? ! + * removed wherever it stands, so the name names no folder and carries no extension.

#include <string>
#include <string_view>

// Works on the title's 8-bit bytes; bytes above 0x7F pass unchanged.
std::string DefaultSaveName(std::string_view selectedTitle, bool welcomeMarkerVisible);
