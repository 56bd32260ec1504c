// Font loading ahead of first use. Reading the system's font configuration and listing its fonts is a
// good part of the start-up; on a second thread it overlaps the connection to the display and the
// building of the windows, so the first text a window measures or draws waits little or not at all.
#pragma once

#include <thread>

// Reads the system's font configuration on a second thread. Call it first thing, before the
// application object exists. It does nothing where Qt does not use fontconfig.
void StartReadingFontConfiguration();

// Held by the application object: waits for the configuration read, then fills Qt's font list on a
// second thread. Qt's font database has its own lock, so a GUI-thread font lookup made meanwhile
// waits for the list instead of building it a second time.
class TFontDatabaseWarmUp {
 public:
  TFontDatabaseWarmUp();
  ~TFontDatabaseWarmUp();

  TFontDatabaseWarmUp(const TFontDatabaseWarmUp&) = delete;
  TFontDatabaseWarmUp& operator=(const TFontDatabaseWarmUp&) = delete;

 private:
  std::thread loader_;
};
