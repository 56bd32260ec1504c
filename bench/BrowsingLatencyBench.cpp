// Latency of browsing as a person feels it: from a key press in the search box, and from a click on a
// row of the title list, to the record view repainted with the chosen record. Each measurement is
// taken together with its floor, so that both see the same machine: one, then the row selected before
// put back (untimed), then the other. They take turns at going first, since the second finds the text
// of the list's newly shown rows already laid out by the first. The floor selects the same row as the
// measurement and does what every selection must do by design, with the record already read: it
// selects the row, repaints the list, then refills the view with the title and the record and
// repaints it. What surrounds that work differs by kind:
// - key press (Qt test event): the event is delivered inside the program. Its floor is the work alone,
//   run by the bench, with the whole list repainted at once, as the search does before it reads the
//   record.
// - key press (X server, XTest): the key travels from an XTest client through the X server to the
//   program. Its floor is an XTest press of the same key, taken from the search box by an event filter
//   before the box sees it, which runs the floor's work (as for a Qt test event) instead of a search:
//   the floor's key travels the same way.
// - click (Qt test event) on a row scrolled into view beforehand (untimed): its floor is the work
//   alone, on the row scrolled into view the same way, with the list repainting the rows whose
//   selection changed together with the view, as after a click.
// Reports the median, the 99th percentile and the maximum of each, and their ratios to the floor's.
// Run it from <build>/bin (beside cheats.dat), under xvfb-run -a or on a display, or with
// QT_QPA_PLATFORM=offscreen.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include "RealKeyboard.h"
#include "cheatbase/BuiltInBase.h"
#include "cheatbase/CheatFile.h"
#include "cheatbase/TitleSearch.h"
#include "platform/Application.h"
#include "platform/FlatEdit.h"
#include "platform/ProListBox.h"
#include "platform/RichEdit.h"
#include "ui/Program.h"
#include "ui/Unit1.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int TitlesTyped = 300;
constexpr int CharactersPerTitle = 3;
constexpr int Clicks = 900;

// Counts the paints of one widget, so that a measurement can wait for the repaint it caused.
class TPaintCounter : public QObject {
 public:
  explicit TPaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int Count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count_;
    return QObject::eventFilter(watched, event);
  }

 private:
  int count_ = 0;
};

// Takes the next key press that types a character from one widget, before the widget sees it, and
// runs the work it was armed with instead.
class TKeyPressInterceptor : public QObject {
 public:
  explicit TKeyPressInterceptor(QWidget& widget) { widget.installEventFilter(this); }
  void Arm(std::function<void()> work) { work_ = std::move(work); }
  bool Armed() const { return static_cast<bool>(work_); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (Armed() && event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->text().isEmpty()) {
      std::exchange(work_, nullptr)();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> work_;
};

struct TFigures {
  std::vector<double> milliseconds;
  double Median() const { return At(0.5); }
  double At(double fraction) const {
    std::vector<double> sorted = milliseconds;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5)];
  }
  void Report(const char* name, const TFigures* floor) const {
    std::printf("%-34s n=%4zu  median %7.3f ms  p99 %7.3f ms  max %7.3f ms", name, milliseconds.size(), Median(),
                At(0.99), At(1.0));
    if (floor != nullptr)
      std::printf("  median x%.2f, p99 x%.2f of the floor's", Median() / floor->Median(), At(0.99) / floor->At(0.99));
    std::printf("\n");
  }
};

// One kind of selection: the program's figures and, sample by sample, its floor's.
struct TKind {
  TFigures program;
  TFigures floor;
  void Report(const char* name) const {
    program.Report(name, &floor);
    floor.Report("  its floor", nullptr);
  }
};

enum class TListRepaint { Now, WithTheView };

// A row as the floor shows it: its title and its record, read beforehand.
struct TShownRow {
  int row;
  std::string title;
  TRecordLines record;
};

class TLatencyBench {
 public:
  TLatencyBench()
      : list_(*Form1->findChild<TProListBox*>("ProListBox1")),
        box_(*Form1->findChild<TFlatEdit*>("FlatEdit1")),
        view_(*Form1->findChild<TRichEdit*>("RichEdit1")),
        viewPaints_(*view_.viewport()),
        boxKeyPresses_(box_),
        random_(2024) {}

  void Run() {
    file_.Open();
    TypeInTheBox(keystrokes_, [this](QChar key) { QTest::keyClicks(&box_, QString(key)); },
                 [this](QChar, const TShownRow& shown) { ShowDirectly(shown, TListRepaint::Now); });
    TRealKeyboard keyboard;
    if (keyboard.Works()) {
      TypeInTheBox(realKeystrokes_, [&](QChar key) { keyboard.Type(key); },
                   [&](QChar key, const TShownRow& shown) {
                     boxKeyPresses_.Arm([&] { ShowDirectly(shown, TListRepaint::Now); });
                     keyboard.Type(key);
                   });
    }
    ClickInTheList();
    std::printf("Browsing latency to the repainted record view, each sample beside its floor (QPA platform: %s)\n",
                qPrintable(QGuiApplication::platformName()));
    keystrokes_.Report("key press (Qt test event)");
    if (keyboard.Works())
      realKeystrokes_.Report("key press (X server, XTest)");
    else
      std::printf("key press (X server): not measured, %s\n", keyboard.WhyNot());
    clicks_.Report("click on a row of the title list");
  }

 private:
  // Runs `act` and returns the milliseconds until the record view has been repainted after it.
  template <class Action>
  double Measure(Action act) {
    const int paintsBefore = viewPaints_.Count();
    const Clock::time_point start = Clock::now();
    act();
    while (viewPaints_.Count() == paintsBefore && Clock::now() - start < std::chrono::seconds(5))
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    return elapsed.count();
  }

  // Measures `act`, which selects and shows `row`, and its floor, started by `floor(shown)`, in turns
  // at going first, each from the row selected before, which is put back (untimed) between the two.
  // `prepare` runs before each of them.
  template <class Prepare, class Action, class Floor>
  void Sample(TKind& kind, int row, Prepare prepare, Action act, Floor floor) {
    const TShownRow before = Read(list_.ItemIndex());
    const TShownRow shown = Read(row);
    const auto measureProgram = [&] {
      prepare();
      kind.program.milliseconds.push_back(Measure(act));
      if (list_.ItemIndex() != row) {
        std::fprintf(stderr, "the program selected row %d, not row %d\n", list_.ItemIndex(), row);
        std::exit(1);
      }
    };
    const auto measureFloor = [&] {
      prepare();
      kind.floor.milliseconds.push_back(Measure([&] { floor(shown); }));
      if (boxKeyPresses_.Armed()) {
        std::fprintf(stderr, "the key press of a floor did not reach the search box\n");
        std::exit(1);
      }
    };
    const bool floorFirst = kind.program.milliseconds.size() % 2 == 1;
    if (floorFirst) measureFloor(); else measureProgram();
    Measure([&] { ShowDirectly(before, TListRepaint::Now); });
    if (floorFirst) measureProgram(); else measureFloor();
  }

  TShownRow Read(int row) { return {row, list_.Item(row), file_.ReadRecord(row)}; }

  // The floor's work: what every selection does, with the record already read. A search draws the new
  // selection at once, before it reads the record; a click leaves the rows it changed to be repainted
  // with the view.
  void ShowDirectly(const TShownRow& shown, TListRepaint listRepaint) {
    list_.SetItemIndex(shown.row);
    if (listRepaint == TListRepaint::Now) list_.Repaint();
    view_.Hide();
    view_.Clear();
    view_.AddLine(shown.title);
    view_.AddLine(" ");
    for (const std::string_view line : shown.record) view_.AddLine(line);
    view_.AddLine("");
    view_.SetScrollBars(shown.record.size() > 21 ? TScrollStyle::Vertical : TScrollStyle::None);
    view_.Show();
  }

  // Types the first characters of random titles, each key with `typeKey`; each key's floor is started
  // by `floorKey` with the same key.
  template <class TypeKey, class FloorKey>
  void TypeInTheBox(TKind& kind, TypeKey typeKey, FloorKey floorKey) {
    QTest::mouseClick(&box_, Qt::LeftButton);
    std::uniform_int_distribution<int> anyTitle(0, LastTitleIndex);
    for (int typed = 0; typed < TitlesTyped; ++typed) {
      box_.selectAll();
      box_.del();
      QCoreApplication::processEvents();
      const std::string title(BuiltInCatalogue().Title(anyTitle(random_)));
      for (int i = 0; i < CharactersPerTitle && i < static_cast<int>(title.size()); ++i) {
        const QString key(QLatin1Char(title[static_cast<std::size_t>(i)]));
        // A text equal to the selected title runs no search and repaints nothing: skip that key.
        if (box_.text() + key == QString::fromStdString(list_.Item(list_.ItemIndex()))) break;
        const QString expected = box_.text() + key;
        const int row = FindBestTitle(BuiltInCatalogue(), box_.Text() + title[static_cast<std::size_t>(i)]);
        Sample(
            kind, row, [] {}, [&] { typeKey(key[0]); }, [&](const TShownRow& shown) { floorKey(key[0], shown); });
        if (box_.text() != expected) {
          std::fprintf(stderr, "a typed key did not reach the search box\n");
          std::exit(1);
        }
      }
    }
  }

  void ClickInTheList() {
    std::uniform_int_distribution<int> anyRow(0, LastTitleIndex);
    for (int click = 0; click < Clicks; ++click) {
      const QModelIndex row = list_.model()->index(anyRow(random_), 0);
      // Scrolled into view beforehand, so that the click lands on it.
      const auto scrollToRow = [&] {
        list_.scrollTo(row);
        QCoreApplication::processEvents();
      };
      Sample(
          clicks_, row.row(), scrollToRow,
          [&] { QTest::mouseClick(list_.viewport(), Qt::LeftButton, {}, list_.visualRect(row).center()); },
          [this](const TShownRow& shown) { ShowDirectly(shown, TListRepaint::WithTheView); });
    }
  }

  TProListBox& list_;
  TFlatEdit& box_;
  TRichEdit& view_;
  TPaintCounter viewPaints_;
  TKeyPressInterceptor boxKeyPresses_;
  TCheatFile file_{BuiltInCatalogue(), BuiltInScrambleKey()};
  std::mt19937 random_;
  TKind keystrokes_;
  TKind realKeystrokes_;
  TKind clicks_;
};

}  // namespace

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  int exitCode = 0;
  // The program's own start-up; the bench runs inside its event loop and then closes the window.
  RunProgram([&] {
    QTimer::singleShot(0, [&] {
      if (QTest::qWaitForWindowActive(Form1)) {
        TLatencyBench().Run();
      } else {
        std::fprintf(stderr, "the main window did not become active\n");
        exitCode = 1;
      }
      Form1->Close();
    });
  });
  return exitCode;
}
