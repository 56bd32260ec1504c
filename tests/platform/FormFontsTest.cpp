// What a form's text is drawn with: the Windows font names of the stored layouts become, as they are
// set, the installed fonts that stand in for them, and the controls that fit themselves to their
// text, or lay it out, do so with the font and text they are first shown with, however often those
// were changed before.

#include <memory>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>

#include "ApplicationTestMain.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/ProLabel.h"
#include "platform/RichEdit.h"

namespace {

QFont Family(const char* name) {
  QFont font;
  font.setFamilies({QString::fromLatin1(name)});
  return font;
}

bool Installed(const char* family) {
  return QFontDatabase::families().contains(QString::fromLatin1(family), Qt::CaseInsensitive);
}

}  // namespace

class TFormFontsTest : public QObject {
  Q_OBJECT

 private slots:
  void windowsNamesBecomeInstalledFamilies();
  void controlsUseTheFontTheyAreShownWith();
};

void TFormFontsTest::windowsNamesBecomeInstalledFamilies() {
  if (!Installed("Liberation Sans") || !Installed("Liberation Mono") || Installed("MS Sans Serif"))
    QSKIP("needs the Liberation fonts and no font named MS Sans Serif");
  TForm form;
  form.setFont(Family("MS Sans Serif"));
  auto* inheriting = new TEdit(&form);
  auto* mono = new TProLabel(&form);
  mono->setFont(Family("Courier New"));
  auto* other = new TProLabel(&form);
  other->setFont(Family("DejaVu Serif"));

  QCOMPARE(form.font().family(), QStringLiteral("Liberation Sans"));
  QCOMPARE(inheriting->font().family(), QStringLiteral("Liberation Sans"));
  QCOMPARE(mono->font().family(), QStringLiteral("Liberation Mono"));
  QCOMPARE(other->font().family(), QStringLiteral("DejaVu Serif"));
}

void TFormFontsTest::controlsUseTheFontTheyAreShownWith() {
  TForm form;
  form.resize(400, 300);
  auto* label = new TProLabel(&form);
  label->SetCaption("Varnik 2.6");
  label->SetFontHeight(13);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->SetFontHeight(16);
  auto* view = new TRichEdit(&form);
  view->setGeometry(0, 40, 300, 200);
  view->SetLinesText({QStringLiteral("first"), QStringLiteral("second")});
  view->SetFontHeight(13);
  view->SetLine(1, "changed");
  view->SetFontHeight(11);
  form.show();

  const QFontMetrics metrics(label->font());
  QCOMPARE(label->font().pixelSize(), 16);
  QCOMPARE(label->size(), QSize(metrics.horizontalAdvance(QStringLiteral("Varnik 2.6")), metrics.height()));
  QCOMPARE(view->toPlainText(), QStringLiteral("first\nchanged"));
  QCOMPARE(view->document()->defaultFont().pixelSize(), 11);

  // Once shown, a change is measured and laid out at once.
  label->SetCaption("Varnik");
  QCOMPARE(label->width(), QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("Varnik")));
  view->AddLine("third");
  QCOMPARE(view->toPlainText(), QStringLiteral("first\nchanged\nthird"));
  view->SetFontHeight(13);
  QCOMPARE(view->document()->defaultFont().pixelSize(), 13);
}

int main(int argc, char** argv) { return RunApplicationTest<TFormFontsTest>(argc, argv); }

#include "FormFontsTest.moc"
