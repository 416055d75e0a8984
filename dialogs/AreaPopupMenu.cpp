#include "dialogs/AreaPopupMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include "editor/AreaPopupItems.h"
#include "editor/MapWindowState.h"

namespace {

// The texts of the editing core's menu (editor/AreaPopupItems), listed here for the translators;
// the core keeps them in English, and they are translated as they reach the menu.
[[maybe_unused]] constexpr const char* kTranslatedTexts[] = {
    QT_TRANSLATE_NOOP("AreaPopupMenu", "&Rectangle"),  QT_TRANSLATE_NOOP("AreaPopupMenu", "C&ircle"),
    QT_TRANSLATE_NOOP("AreaPopupMenu", "&Polygon"),    QT_TRANSLATE_NOOP("AreaPopupMenu", "&Delete"),
    QT_TRANSLATE_NOOP("AreaPopupMenu", "&Copy"),       QT_TRANSLATE_NOOP("AreaPopupMenu", "P&aste"),
    QT_TRANSLATE_NOOP("AreaPopupMenu", "Pr&operties"),
};

}  // namespace

std::unique_ptr<QMenu> BuildAreaPopupMenu(const MapWindowState& state, QWidget* owner)
{
    auto menu = std::make_unique<QMenu>(owner);
    for (const PopupMenuItem& item : AreaPopupItems(state)) {
        if (item.separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QCoreApplication::translate("AreaPopupMenu", item.text.c_str()));
        action->setData(item.command);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        action->setEnabled(item.enabled);
    }
    return menu;
}

std::optional<int> RunAreaPopupMenu(const MapWindowState& state, QWidget* owner, const QPoint& screenPos)
{
    std::unique_ptr<QMenu> menu = BuildAreaPopupMenu(state, owner);
    // The owner may go while the menu is up (its children go with it); the menu must not be
    // deleted a second time then.
    QPointer<QMenu> guard(menu.get());
    QAction* chosen = menu->exec(screenPos);
    if (guard.isNull()) {
        (void)menu.release();
        return std::nullopt;
    }
    if (chosen == nullptr)
        return std::nullopt;
    return chosen->data().toInt();
}
