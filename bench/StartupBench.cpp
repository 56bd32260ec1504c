// Start-up cost: from the moment a process is started to the moment its main window has been
// painted for the first time, for Varnik's main window and, in the same run, for a bare Qt window of
// the same size: the wall time, the process's CPU time and its peak memory at that moment. A third
// kind, the bare window with one line of text, shows what starting the font system costs any Qt
// window that draws text. The program starts itself as the child it measures, many times, alternating
// the kinds, and reports the median, the fastest and the 90th percentile of each and the ratios of
// the medians. Run it from
// <build>/bin (beside cheats.dat) on a display, or under xvfb-run -a, or with QT_QPA_PLATFORM=offscreen.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include "platform/Application.h"
#include "platform/FontWarmUp.h"
#include "ui/Program.h"
#include "ui/Unit1.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int RunsPerKind = 20;

long long NowNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// The CPU time the process has taken so far, in milliseconds, and its peak resident memory in KiB.
double CpuMilliseconds(const rusage& usage) {
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Reports, once the window's first paint has reached the screen, the wall time since `startedAt`,
// the CPU time and the peak memory, and ends the process.
class TFirstPaintWatch : public QObject {
 public:
  TFirstPaintWatch(QWidget& window, long long startedAt) : startedAt_(startedAt) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // The paint is flushed to the window once this event and its siblings are done.
      QTimer::singleShot(0, [this] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // ru_maxrss is in KiB on Linux.
        std::printf("%.3f %.3f %ld\n", static_cast<double>(NowNanoseconds() - startedAt_) / 1e6, CpuMilliseconds(usage),
                    usage.ru_maxrss);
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

// Starts as the program's main does.
int RunVarnikChild(int argc, char** argv, long long startedAt) {
  StartReadingFontConfiguration();
  TApplication application(argc, argv);
  std::unique_ptr<TFirstPaintWatch> watch;
  RunProgram([&] { watch = std::make_unique<TFirstPaintWatch>(*Form1, startedAt); });
  return 1;
}

int RunBareChild(int argc, char** argv, long long startedAt, bool withText) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(782, 527);
  if (withText) (new QLabel(QStringLiteral("Varnik"), &window))->move(10, 10);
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

struct TStartup {
  double wallMs;
  double cpuMs;
  double peakKib;
};

struct TFigures {
  std::vector<double> wall, cpu, peak;
  void Add(const TStartup& s) {
    wall.push_back(s.wallMs);
    cpu.push_back(s.cpuMs);
    peak.push_back(s.peakKib / 1024.0);
  }
};

// Starts this program as a child of the given kind and returns what it measured of its start-up.
TStartup MeasureChild(const QString& kind) {
  QProcess child;
  child.setStandardErrorFile(QProcess::nullDevice());
  const long long startedAt = NowNanoseconds();
  child.start(QCoreApplication::applicationFilePath(), {kind, QString::number(startedAt)});
  if (!child.waitForFinished(30000)) {
    child.kill();
    std::fprintf(stderr, "the %s child did not paint within 30 s\n", qPrintable(kind));
    std::exit(1);
  }
  const QList<QByteArray> fields = child.readAllStandardOutput().simplified().split(' ');
  if (fields.size() != 3) {
    std::fprintf(stderr, "the %s child reported no figures\n", qPrintable(kind));
    std::exit(1);
  }
  return {fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble()};
}

void Report(const char* name, const std::vector<double>& values, const char* unit) {
  std::printf("  %-20s median %7.1f %-3s  fastest %7.1f %-3s  90th percentile %7.1f %s\n", name,
              Percentile(values, 0.5), unit, Percentile(values, 0.0), unit, Percentile(values, 0.9), unit);
}

void ReportMeasure(const char* measure, const std::vector<double>& varnik, const std::vector<double>& bare,
                   const std::vector<double>& bareText, const char* unit) {
  std::printf("%s\n", measure);
  Report("Varnik main window", varnik, unit);
  Report("bare Qt window", bare, unit);
  Report("bare window + text", bareText, unit);
  std::printf("  ratio of medians (Varnik / bare): %.2f\n", Percentile(varnik, 0.5) / Percentile(bare, 0.5));
  std::printf("  ratio of medians (Varnik / bare window + text): %.2f\n",
              Percentile(varnik, 0.5) / Percentile(bareText, 0.5));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--varnik") return RunVarnikChild(argc, argv, std::atoll(argv[2]));
  if (argc == 3 && std::string(argv[1]) == "--bare") return RunBareChild(argc, argv, std::atoll(argv[2]), false);
  if (argc == 3 && std::string(argv[1]) == "--bare-text") return RunBareChild(argc, argv, std::atoll(argv[2]), true);

  QCoreApplication application(argc, argv);
  TFigures varnik;
  TFigures bare;
  TFigures bareText;
  // One warm-up of each fills the file cache, then the kinds alternate so that drift hits all.
  MeasureChild("--varnik");
  MeasureChild("--bare");
  MeasureChild("--bare-text");
  for (int run = 0; run < RunsPerKind; ++run) {
    varnik.Add(MeasureChild("--varnik"));
    bare.Add(MeasureChild("--bare"));
    bareText.Add(MeasureChild("--bare-text"));
  }
  std::printf("Start-up to the first painted window, %d runs each (QPA platform: %s)\n", RunsPerKind,
              qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData());
  ReportMeasure("wall time", varnik.wall, bare.wall, bareText.wall, "ms");
  ReportMeasure("process CPU time", varnik.cpu, bare.cpu, bareText.cpu, "ms");
  ReportMeasure("peak memory", varnik.peak, bare.peak, bareText.peak, "MiB");
  return 0;
}
