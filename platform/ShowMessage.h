// A plain modal message: the text, the application's title as the caption, a single OK button and no
// icon. The text is 8-bit Windows-1251.
#pragma once

#include <string_view>

void ShowMessage(std::string_view text);
