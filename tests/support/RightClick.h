#pragma once

// A right-click on a widget as the window system delivers it, so that the toolkit raises its
// context-menu event as well (a click sent to the widget itself would not).

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

inline void RightClick(QWidget& widget, QPoint at) {
  QWindow* window = widget.window()->windowHandle();
  const QPoint inWindow = widget.mapTo(widget.window(), at);
  QTest::mousePress(window, Qt::RightButton, {}, inWindow);
  QTest::mouseRelease(window, Qt::RightButton, {}, inWindow);
}
