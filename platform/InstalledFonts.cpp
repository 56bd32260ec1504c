#include "platform/InstalledFonts.h"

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
QString InstalledFamily(const QString& family, const QStringList& installed) {
  for (const TFontSubstitute& substitute : FontSubstitutes) {
    if (family.compare(QLatin1String(substitute.windowsName), Qt::CaseInsensitive) != 0) continue;
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
    for (const QString& name : substitute.installedNames)
      if (installed.contains(name, Qt::CaseInsensitive)) return name;
    return family;
  }
  return {};
}

void UseInstalledFamily(QWidget& widget, const QStringList& installed) {
  const QString family = InstalledFamily(widget.font().family(), installed);
  if (family.isEmpty() || family == widget.font().family()) return;
  QFont font = widget.font();
  font.setFamilies({family});
  widget.setFont(font);
}

}  // namespace

void RegisterFontSubstitutes() {
  for (const TFontSubstitute& substitute : FontSubstitutes)
    QFont::insertSubstitutions(QString::fromLatin1(substitute.windowsName), substitute.installedNames);
}

void UseInstalledFonts(QWidget& window) {
  const QStringList installed = QFontDatabase::families();
  UseInstalledFamily(window, installed);
  // Parents come before their children, so a control that only inherits its family has it already.
  for (QWidget* control : window.findChildren<QWidget*>()) UseInstalledFamily(*control, installed);
}
