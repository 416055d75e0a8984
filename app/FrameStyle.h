#pragma once
// The program's style: the platform's own, except that the icons of the menu bar's and the
// toolbars' extension buttons ("»", shown only when a bar is too narrow for its items) are read
// when first drawn instead of when each bar is made. Reading them is the first image read that
// asks Qt's image-format plugins, and loading those plugins cost start-up more than anything else
// the frame makes before it is shown, for buttons that are usually never seen. The icons of an
// MDI sub-window's own menu (restore, minimise, maximise, close), which every new sub-window asks
// for, are read once and shared: a page of 2 000 maps read them 8 000 times.

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

class FrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The style of that name (QStyle::name()) as the base.
    explicit FrameStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<int, QIcon> titleBarIcons_;
};
