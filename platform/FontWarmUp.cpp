#include "platform/FontWarmUp.h"

#include <mutex>
#include <system_error>

#include <QFontDatabase>
#include <QStringList>

#ifdef VARNIK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

// Where no application object follows (a start that failed early), the thread is joined at exit.
class TConfigurationReader {
 public:
  ~TConfigurationReader() { Wait(); }

  void Start() {
#ifdef VARNIK_HAVE_FONTCONFIG
    const std::lock_guard lock(mutex_);
    if (thread_.joinable()) return;
    try {
      thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
      // No thread to spare: the configuration is read at the first font lookup, as usual.
    }
#endif
  }

  void Wait() {
    const std::lock_guard lock(mutex_);
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::mutex mutex_;
  std::thread thread_;
};

TConfigurationReader& ConfigurationReader() {
  static TConfigurationReader reader;
  return reader;
}

}  // namespace

void StartReadingFontConfiguration() { ConfigurationReader().Start(); }

TFontDatabaseWarmUp::TFontDatabaseWarmUp() {
  // By now the display connection has usually outlasted the configuration read. Were the GUI thread
  // to look a font up while it is still going on, fontconfig would read the configuration twice.
  ConfigurationReader().Wait();
  try {
    loader_ = std::thread([] { QFontDatabase::families(); });
  } catch (const std::system_error&) {
    // No thread to spare: the fonts are listed at their first use, on the GUI thread.
  }
}

TFontDatabaseWarmUp::~TFontDatabaseWarmUp() {
  if (loader_.joinable()) loader_.join();
}
