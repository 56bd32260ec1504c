// The silent exception: thrown to abandon an operation without telling the user. The application's
// error report lets it pass unreported.
#pragma once

#include <exception>

class EAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};
