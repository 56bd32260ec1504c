// The texts that the main window builds from the catalogue, the version and the selection: the
// caption, the status line's texts and hints, and the two welcome-page lines written at show time.
// All are 8-bit strings.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view ApplicationTitle = "Varnik";
inline constexpr std::string_view SearchPrompt = "Input game name here";

inline constexpr std::string_view PrintHint = "Print current cheat";
inline constexpr std::string_view SaveHint = "Save current cheat to the text file";
inline constexpr std::string_view ExitHint = "Close Varnik";

// The welcome-page lines that FormShow writes, by index.
inline constexpr int WelcomeVersionLine = 3;
inline constexpr int WelcomeCountLine = 11;

// "..::: " ProductTitle " :::..": the caption in the title bar.
std::string CaptionText(std::string_view productTitle);
// The title count followed by " codes": the status line before the first selection.
std::string CountText(int titleCount);
// "#" and the 1-based number of title `index`, without leading zeros or separators.
std::string NumberText(int index);
// Welcome line 3: "Welcome to Varnik " and the version, centred by 23 leading spaces.
std::string WelcomeVersionText(std::string_view versionText);
// Welcome line 11: how many games the base covers, centred by 11 leading spaces.
std::string WelcomeCountText(int titleCount);
