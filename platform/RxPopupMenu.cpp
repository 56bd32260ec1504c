#include "RxPopupMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <qdrawutil.h>

namespace {

constexpr char PopupMenuProperty[] = "PopupMenu";

// Draws menu items unselected and frames the item under the pointer with a raised edge.
class RaisedMenuItemStyle : public QProxyStyle {
public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || item == nullptr) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    QStyleOptionMenuItem plain(*item);
    plain.state &= ~State_Selected;
    QProxyStyle::drawControl(element, &plain, painter, widget);
    const bool underPointer = (item->state & State_Selected) && item->menuItemType != QStyleOptionMenuItem::Separator;
    if (underPointer)
      qDrawShadeRect(painter, item->rect, item->palette, /*sunken=*/false, /*lineWidth=*/1);
  }
};

// Routes context-menu events of any control whose "PopupMenu" property names a menu to that menu.
// One instance per application, installed as an application event filter.
class PopupMenuRouter : public QObject {
public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ContextMenu || !watched->isWidgetType())
      return false;
    // The event reaches the innermost widget first (a scroll area's viewport, say): walk up to the
    // control that names a menu, staying inside the window.
    for (auto* widget = static_cast<QWidget*>(watched); widget != nullptr; widget = widget->parentWidget()) {
      const QString menuName = widget->property(PopupMenuProperty).toString();
      if (!menuName.isEmpty()) {
        auto* menu = widget->window()->findChild<TRxPopupMenu*>(menuName);
        if (menu == nullptr)
          return false;
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      }
      if (widget->isWindow())
        break;
    }
    return false;
  }
};

QStyle* SharedRaisedMenuItemStyle() {
  static QPointer<QStyle> style;
  if (style.isNull()) {
    style = new RaisedMenuItemStyle;
    style->setParent(qApp);
  }
  return style;
}

void EnsurePopupMenuRouter() {
  static QPointer<PopupMenuRouter> router;
  if (router.isNull()) {
    router = new PopupMenuRouter(qApp);
    qApp->installEventFilter(router);
  }
}

}  // namespace

TRxPopupMenu::TRxPopupMenu(QWidget* parent) : QMenu(parent) {
  setStyle(SharedRaisedMenuItemStyle());
  EnsurePopupMenuRouter();
}

void TRxPopupMenu::Attach(QWidget* control, const TRxPopupMenu& menu) {
  control->setProperty(PopupMenuProperty, menu.objectName());
}
