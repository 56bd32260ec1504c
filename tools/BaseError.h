// A problem found in a base source or base folder, located as FILE:LINE (or FILE alone).
#pragma once

#include <stdexcept>
#include <string>

class TBaseError : public std::runtime_error {
 public:
  TBaseError(const std::string& file, int line, const std::string& what)
      : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + what) {}
};
