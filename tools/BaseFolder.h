// The base folder: cheats.dat, titles.txt, offsets.txt and key.txt side by side
// (docs/base-format.md). Loading checks the files' own syntax; VerifyBase checks what they promise.
#pragma once

#include <string>
#include <vector>

#include "CheatBase.h"

// Throws TBaseError naming the file and line that cannot be read.
TCheatBase LoadBaseFolder(const std::string& dir);
// Creates `dir` if needed and writes the four files.
void SaveBaseFolder(const TCheatBase& base, const std::string& dir);

// Every problem of a loaded base: the title rules, the offsets against the data file, and every record
// read with the program's own reader. Empty when the base is sound.
std::vector<std::string> VerifyBase(TCheatBase& base, const std::string& dir);
