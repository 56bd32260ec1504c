#include "BaseFolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BaseError.h"
#include "CheatFile.h"

namespace {

std::string PathIn(const std::string& dir, const char* name) {
  return (std::filesystem::path(dir) / name).string();
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw TBaseError(path, 0, "cannot open the file");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<long long> ReadNumbers(const std::string& path) {
  std::vector<long long> numbers;
  int lineNumber = 0;
  for (const std::string& line : ReadLines(path)) {
    ++lineNumber;
    std::size_t used = 0;
    long long value = 0;
    try {
      value = std::stoll(line, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used == 0 || used != line.size()) throw TBaseError(path, lineNumber, "expected a decimal number");
    numbers.push_back(value);
  }
  return numbers;
}

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out.flush()) throw TBaseError(path, 0, "cannot write the file");
}

}  // namespace

TCheatBase LoadBaseFolder(const std::string& dir) {
  TCheatBase base;
  base.titles = ReadLines(PathIn(dir, "titles.txt"));

  const std::string offsetsPath = PathIn(dir, "offsets.txt");
  const std::vector<long long> offsets = ReadNumbers(offsetsPath);
  if (offsets.size() != base.titles.size() + 1)
    throw TBaseError(offsetsPath, 0, "holds " + std::to_string(offsets.size()) + " offsets; " +
                                         std::to_string(base.titles.size()) + " titles need one more");
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    if (offsets[i] < 0 || offsets[i] > INT32_MAX)
      throw TBaseError(offsetsPath, static_cast<int>(i) + 1, "the offset is not a position from 0 to 2147483647");
    base.offsets.push_back(static_cast<std::int32_t>(offsets[i]));
  }

  const std::string keyPath = PathIn(dir, "key.txt");
  const std::vector<long long> key = ReadNumbers(keyPath);
  if (key.size() != ScrambleKeySize) throw TBaseError(keyPath, 0, "the key needs exactly ten values");
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (key[i] < 0 || key[i] > 254) throw TBaseError(keyPath, static_cast<int>(i) + 1, "a key value is not 0 to 254");
    base.key[i] = static_cast<std::int32_t>(key[i]);
  }

  const std::string dataPath = PathIn(dir, "cheats.dat");
  std::ifstream data(dataPath, std::ios::binary);
  if (!data) throw TBaseError(dataPath, 0, "cannot open the data file");
  base.data.assign(std::istreambuf_iterator<char>(data), std::istreambuf_iterator<char>());
  return base;
}

void SaveBaseFolder(const TCheatBase& base, const std::string& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) throw TBaseError(dir, 0, "cannot create the folder: " + error.message());
  std::ostringstream titles, offsets, key;
  for (const auto& title : base.titles) titles << title << '\n';
  for (const auto offset : base.offsets) offsets << offset << '\n';
  for (const auto entry : base.key) key << entry << '\n';
  WriteFile(PathIn(dir, "titles.txt"), titles.str());
  WriteFile(PathIn(dir, "offsets.txt"), offsets.str());
  WriteFile(PathIn(dir, "key.txt"), key.str());
  WriteFile(PathIn(dir, "cheats.dat"), base.data);
}

std::vector<std::string> VerifyBase(TCheatBase& base, const std::string& dir) {
  std::vector<std::string> problems;
  const std::string titlesPath = PathIn(dir, "titles.txt");
  for (const auto& [index, what] : CheckTitles(base.titles))
    problems.push_back(titlesPath + (index >= 0 ? ":" + std::to_string(index + 1) : "") + ": " + what);

  const std::string offsetsPath = PathIn(dir, "offsets.txt");
  const auto& offsets = base.offsets;
  if (!offsets.empty() && offsets.front() < 1)
    problems.push_back(offsetsPath + ":1: the first record must start at position 1 or later");
  bool increasing = true;
  for (std::size_t i = 1; i < offsets.size(); ++i) {
    if (offsets[i] <= offsets[i - 1]) {
      problems.push_back(offsetsPath + ":" + std::to_string(i + 1) + ": the offsets must be strictly increasing");
      increasing = false;
    }
  }
  if (!offsets.empty() && offsets.back() > static_cast<long long>(base.data.size()) + 1)
    problems.push_back(offsetsPath + ":" + std::to_string(offsets.size()) + ": the last bound lies beyond the end of cheats.dat");
  if (!increasing || base.titles.empty()) return problems;

  const std::string dataPath = PathIn(dir, "cheats.dat");
  const TTitleCatalogue catalogue = base.Catalogue();
  TCheatFile file(catalogue, base.key);
  if (!file.Open(dataPath)) {
    problems.push_back(dataPath + ": cannot open the data file");
    return problems;
  }
  for (int i = 0; i < catalogue.TitleCount(); ++i) {
    try {
      file.ReadRecord(i);
    } catch (const TRecordError& error) {
      problems.push_back(dataPath + ": " + error.what());
    }
  }
  return problems;
}
