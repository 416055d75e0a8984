#pragma once
// What opening a page in the web browser needs from the desktop: its answers to a few queries,
// the folders of its application entries, and starting programs. The program uses the real
// desktop (SystemDesktop); tests give a scripted one.

#include <QString>
#include <QStringList>
#include <QUrl>

class DesktopAccess {
public:
    virtual ~DesktopAccess() = default;

    // Runs a query program and answers what it printed; empty when it is missing or fails.
    virtual QString Ask(const QString& program, const QStringList& arguments) = 0;
    // The folders that hold the desktop's application entries, the user's own first.
    virtual QStringList ApplicationFolders() = 0;
    // Starts the command (program first) on its own, not as a child that ends with this
    // program; false when it could not be started.
    virtual bool Start(const QStringList& command) = 0;
    // Hands the address to whatever the desktop associates with it.
    virtual bool OpenByAssociation(const QUrl& url) = 0;
};
