#include "app/Shell.h"

#include <QDialog>

#include "app/ChildWindow.h"

QWidget* FrameWindow() { return nullptr; }
QMdiArea* MdiClient() { return nullptr; }
ChildWindow* ActiveChild() { return nullptr; }
QList<ChildWindow*> ChildWindows() { return {}; }
ChildWindow* FindChildWindow(const QString&, const QString&) { return nullptr; }
ChildWindow* CreateMapWindow(QWidget*, ImageMap*) { return nullptr; }
ChildWindow* CreateTextWindow(ImageMap*, bool) { return nullptr; }
void OpenTextWindowForMap(ImageMap*) {}
void SendNewSizeToChild(QWidget*) {}
int CountChildWindows() { return 0; }
int WindowCount() { return 0; }
void CloseAllChildren() {}
std::optional<QString> ChooseHtmlFile(QWidget*) { return std::nullopt; }
void OpenInBrowser(const QString&) {}
QString GetProductVersionText() { return QStringLiteral("1.0.01"); }
QString GetFileVersionText() { return QStringLiteral("5.17.200"); }
void SetStatusText(const QString&) {}
QString StatusText() { return {}; }
void RefreshToolbar() {}
void SetToolButtons(int) {}
int ShowDialogView(QDialog* view) { return view != nullptr ? view->exec() : 0; }
