// Median-cut colour reduction: chooses a palette of at most a given number of colours for a set of
// pixels, weighting each colour by how often it occurs, and maps colours to their nearest entry.
#pragma once

#include <cstdint>
#include <vector>

#include <QRgb>

class ColourQuantizer {
 public:
  void Add(QRgb colour);

  // The palette, in a fixed order for a given set of added_ colours; exact when the pixels hold
  // no more than maxColours distinct colours.
  std::vector<QRgb> Palette(int maxColours) const;

  static int NearestIndex(const std::vector<QRgb>& palette, QRgb colour);

 private:
  struct Entry {
    QRgb colour;
    std::uint32_t count;
  };

  std::vector<Entry> DistinctColours() const;

  std::vector<QRgb> added_;
};
