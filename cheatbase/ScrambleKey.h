// The cyclic key under which a data file is scrambled: the byte at file position p is stored as
// (plain + key[p mod 10]) mod 255. Plain bytes 0 to 254 can be stored; 255 cannot.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int ScrambleKeySize = 10;
using TScrambleKey = std::array<std::int32_t, ScrambleKeySize>;

// The plain value of the stored byte `stored` at key entry `keyEntry`: stored - key, plus 255 when
// negative.
constexpr int DescrambleByte(int stored, std::int32_t keyEntry) {
  int plain = stored - keyEntry;
  return plain < 0 ? plain + 255 : plain;
}

// REQUIRES: 0 <= plain <= 254, 0 <= keyEntry <= 254.
constexpr int ScrambleByte(int plain, std::int32_t keyEntry) { return (plain + keyEntry) % 255; }
