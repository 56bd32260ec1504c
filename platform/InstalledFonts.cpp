#include "platform/InstalledFonts.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

namespace {

struct TFontSubstitute {
  const char* windowsName;
  QStringList installedNames;
};

// Liberation fonts share the metrics of the fonts they stand for; DejaVu covers Cyrillic everywhere.
const TFontSubstitute FontSubstitutes[] = {
    {"MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
    {"Courier New", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}},
    {"System", {"DejaVu Sans", "Liberation Sans"}},
};

// The family to ask for in place of `family`: itself if installed, else its first installed stand-in,
// else itself, for Qt's own fallback. Empty when `family` is not a Windows name.
QString InstalledFamily(const QString& family) {
  for (const TFontSubstitute& substitute : FontSubstitutes) {
    if (family.compare(QLatin1String(substitute.windowsName), Qt::CaseInsensitive) != 0) continue;
    // Fonts installed while the program runs are not looked for.
    static const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
    for (const QString& name : substitute.installedNames)
      if (installed.contains(name, Qt::CaseInsensitive)) return name;
    return family;
  }
  return {};
}

// Sees every font change before the widget does. A widget that inherits its family from a mapped
// parent already has the installed one, so only fonts set by name are changed.
class TInstalledFamilyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FontChange && watched->isWidgetType()) {
      auto& widget = *static_cast<QWidget*>(watched);
      const QString family = InstalledFamily(widget.font().family());
      if (!family.isEmpty() && family != widget.font().family()) {
        QFont font = widget.font();
        font.setFamilies({family});
        widget.setFont(font);
      }
    }
    return false;
  }
};

}  // namespace

void UseInstalledFonts(QApplication& application) {
  for (const TFontSubstitute& substitute : FontSubstitutes)
    QFont::insertSubstitutions(QString::fromLatin1(substitute.windowsName), substitute.installedNames);
  application.installEventFilter(new TInstalledFamilyFilter(&application));
}
