// Start-up time: from the moment a process is started to the moment its main window has been
// painted for the first time, for Varnik's main window and, in the same run, for a bare Qt window of
// the same size. The program starts itself as the child it measures, many times, alternating the
// two kinds, and reports the median, the fastest and the 90th percentile of each and the ratio of
// the medians. Run it from <build>/bin (beside cheats.dat) on a display, or under
// xvfb-run -a, or with QT_QPA_PLATFORM=offscreen.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowTexts.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int RunsPerKind = 20;

long long NowNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Reports, once the window's first paint has reached the screen, the time since `startedAt` and
// ends the process.
class TFirstPaintWatch : public QObject {
 public:
  TFirstPaintWatch(QWidget& window, long long startedAt) : startedAt_(startedAt) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // The paint is flushed to the window once this event and its siblings are done.
      QTimer::singleShot(0, [this] {
        std::printf("%.3f\n", (NowNanoseconds() - startedAt_) / 1e6);
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  long long startedAt_;
  bool seen_ = false;
};

int RunVarnikChild(int argc, char** argv, long long startedAt) {
  TApplication application(argc, argv);
  // The program's own start-up steps, with the watch on the main window.
  Application->Initialize();
  Application->SetTitle(std::string(ApplicationTitle));
  Application->CreateForm(Form1);
  Application->CreateForm(AboutBox);
  TFirstPaintWatch watch(*Form1, startedAt);
  Application->Run();
  return 1;
}

int RunBareChild(int argc, char** argv, long long startedAt) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(782, 527);
  TFirstPaintWatch watch(window, startedAt);
  window.show();
  application.exec();
  return 1;
}

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[rank];
}

// Starts this program as a child of the given kind and returns its start-up time in milliseconds.
double MeasureChild(const QString& kind) {
  QProcess child;
  child.setStandardErrorFile(QProcess::nullDevice());
  const long long startedAt = NowNanoseconds();
  child.start(QCoreApplication::applicationFilePath(), {kind, QString::number(startedAt)});
  if (!child.waitForFinished(30000)) {
    child.kill();
    std::fprintf(stderr, "the %s child did not paint within 30 s\n", qPrintable(kind));
    std::exit(1);
  }
  return child.readAllStandardOutput().trimmed().toDouble();
}

void Report(const char* name, const std::vector<double>& times) {
  std::printf("%-22s median %7.1f ms   fastest %7.1f ms   90th percentile %7.1f ms\n", name,
              Percentile(times, 0.5), Percentile(times, 0.0), Percentile(times, 0.9));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--varnik") return RunVarnikChild(argc, argv, std::atoll(argv[2]));
  if (argc == 3 && std::string(argv[1]) == "--bare") return RunBareChild(argc, argv, std::atoll(argv[2]));

  QCoreApplication application(argc, argv);
  std::vector<double> varnik;
  std::vector<double> bare;
  // One warm-up of each fills the file cache, then the kinds alternate so that drift hits both.
  MeasureChild("--varnik");
  MeasureChild("--bare");
  for (int run = 0; run < RunsPerKind; ++run) {
    varnik.push_back(MeasureChild("--varnik"));
    bare.push_back(MeasureChild("--bare"));
  }
  std::printf("Start-up to first painted window, %d runs each (QPA platform: %s)\n", RunsPerKind,
              qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData());
  Report("Varnik main window", varnik);
  Report("bare Qt window", bare);
  std::printf("ratio of medians (Varnik / bare): %.2f\n", Percentile(varnik, 0.5) / Percentile(bare, 0.5));
  return 0;
}
