// The Windows font names the stored layouts use ("MS Sans Serif", "Courier New", "System") and the
// installed fonts that stand in for them where they are not installed.
#pragma once

class QApplication;

// Registers the stand-ins with Qt and, from then on, gives every widget whose font is set to a
// Windows name that is not installed its installed stand-in instead, as the font is set. Qt would
// find a registered stand-in too, but a font asked for by a name that is not installed also costs a
// sorted search of every font on the system, and a font engine of its own, per family.
void UseInstalledFonts(QApplication& application);
