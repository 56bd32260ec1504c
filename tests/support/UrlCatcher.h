// Catches the URLs that the program asks the system to open, once registered as the handler of a
// scheme with QDesktopServices::setUrlHandler(scheme, &catcher, "Open").
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.append(url); }
};
