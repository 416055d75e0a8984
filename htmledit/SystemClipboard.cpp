/*
 * Puts text on the desktop's clipboard, empties it, and recognises map text there by its opening
 * characters alone, fetching the clipboard from the application in each call.
 */
#include "htmledit/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

bool SystemClipboard::SetText(const std::string& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return false;
    const QString wanted = QString::fromStdString(text);
    clipboard->setText(wanted);
    // setText returns nothing, so reading the text back is how a refused write shows.
    return clipboard->text() == wanted;
}

bool ClipboardHoldsMapText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return false;
    const QString text = clipboard->text();
    return text.startsWith(QStringLiteral("<!--")) || text.startsWith(QStringLiteral("<MAP"));
}

void EmptyClipboard()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->clear();
}
