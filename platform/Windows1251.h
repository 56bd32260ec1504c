// Conversion between the 8-bit texts the program keeps (Windows code page 1251: ASCII below 0x80,
// Cyrillic and punctuation above) and the Unicode text that Qt shows. Every byte converts to a
// character and back unchanged; a character the code page lacks becomes '?'.
#pragma once

#include <string>
#include <string_view>

#include <QString>
#include <QStringView>

QString DecodeWindows1251(std::string_view bytes);
std::string EncodeWindows1251(QStringView text);
