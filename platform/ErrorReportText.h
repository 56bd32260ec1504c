// The text of the error report for an exception: its message, with a full stop appended when the
// message's last character sorts after the full stop (byte value above 0x2E), so that a message
// ending in a letter or digit reads as a sentence and one ending in punctuation stays as it is.
#pragma once

#include <string>
#include <string_view>

std::string ErrorReportText(std::string_view message);
