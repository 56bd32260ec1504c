// Writes the C++ source of a base's constant tables, the definitions behind cheatbase/BuiltInBase.h.
#pragma once

#include <string>

#include "CheatBase.h"

void WriteTablesSource(const TCheatBase& base, const std::string& path);
