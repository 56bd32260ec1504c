// The Windows font names the stored layouts use ("MS Sans Serif", "Courier New", "System") and the
// installed fonts that stand in for them where they are not installed.
#pragma once

class QWidget;

// Registers the stand-ins with Qt, for any font asked for by a Windows name later on.
void RegisterFontSubstitutes();

// Gives the window and its controls the installed family in place of each Windows name. Qt finds a
// registered stand-in too, but a font asked for by a name that is not installed also costs a sorted
// search of every font on the system per family, so the window's fonts name the installed one.
void UseInstalledFonts(QWidget& window);
