// The base of every object that raises events. Event handlers take the object that raised the event
// as a TObject*, so that one handler can serve several controls.
#pragma once

#include <QObject>

using TObject = QObject;
