#include "TitleSearch.h"

#include <algorithm>
#include <cstring>

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int TitleScore(const TTitleCatalogue& catalogue, std::string_view search, int index) {
  const std::string_view title = catalogue.Title(index);
  const std::size_t n = std::min(search.size(), title.size());
  for (std::size_t k = 0; k < n; ++k)
    if (search[k] != FoldCase(title[k])) return static_cast<int>(k);
  return search.size() > title.size() ? static_cast<int>(title.size()) : FullMatchScore;
}

int FindBestTitle(const TTitleCatalogue& catalogue, std::string_view text) {
  char search[SearchTextSize] = {};
  const std::size_t length = std::min(text.size(), static_cast<std::size_t>(SearchTextSize - 1));
  std::memcpy(search, text.data(), length);
  // The box text may hold a zero byte; like any C string the search text ends there.
  const std::string_view folded(search, std::strlen(search));
  std::transform(search, search + folded.size(), search, FoldCase);

  int bestScore = 0;
  int bestIndex = 0;
  for (int i = 0; i <= catalogue.LastTitleIndex(); ++i) {
    const int score = TitleScore(catalogue, folded, i);
    if (score > bestScore) {
      bestScore = score;
      bestIndex = i;
    }
  }
  return bestIndex;
}
