#include "dialogs/AreaPopupMenu.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include "dialogs/DialogText.h"
#include "editor/AreaPopupItems.h"
#include "editor/MapWindowState.h"

std::unique_ptr<QMenu> BuildAreaPopupMenu(const MapWindowState& state, QWidget* owner) {
    auto menu = std::make_unique<QMenu>(owner);
    for (const PopupMenuItem& item : AreaPopupItems(state)) {
        if (item.separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(ToQString(item.text));
        action->setData(item.command);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        action->setEnabled(item.enabled);
    }
    return menu;
}

std::optional<int> RunAreaPopupMenu(const MapWindowState& state, QWidget* owner, const QPoint& screenPos) {
    std::unique_ptr<QMenu> menu = BuildAreaPopupMenu(state, owner);
    // The owner may go while the menu is up (its children go with it); the menu must not be
    // deleted a second time then.
    QPointer<QMenu> guard(menu.get());
    QAction* chosen = menu->exec(screenPos);
    if (guard.isNull()) {
        (void)menu.release();
        return std::nullopt;
    }
    if (chosen == nullptr) return std::nullopt;
    return chosen->data().toInt();
}
