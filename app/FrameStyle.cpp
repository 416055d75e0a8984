#include "app/FrameStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <optional>

namespace {

// Stands for one of the base style's icons and asks the style for it on first use.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option)
        : style_(style), which_(which)
    {
        // The icon depends on the option's common part only (its layout direction).
        if (option != nullptr)
            option_ = *option;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }

private:
    DeferredIconEngine(const DeferredIconEngine& other) = default;

    const QIcon& Icon()
    {
        if (!read_) {
            read_ = true;
            if (style_ != nullptr)
                icon_ = style_->standardIcon(which_, option_ ? &*option_ : nullptr);
        }
        return icon_;
    }

    QPointer<QStyle> style_;  // the base style, which a change of style may delete
    QStyle::StandardPixmap which_;
    std::optional<QStyleOption> option_;
    bool read_ = false;
    QIcon icon_;
};

}  // namespace

QIcon FrameStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // Only these two: any other icon a bar or dialog asks for is wanted at once.
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIconEngine(baseStyle(), icon, option));
    // Asked without an option these are the same pictures whichever window asks.
    if (option == nullptr && (icon == SP_TitleBarNormalButton || icon == SP_TitleBarMinButton ||
                              icon == SP_TitleBarMaxButton || icon == SP_TitleBarCloseButton)) {
        auto known = titleBarIcons_.constFind(int(icon));
        if (known == titleBarIcons_.constEnd())
            known = titleBarIcons_.insert(int(icon), QProxyStyle::standardIcon(icon, option, widget));
        return *known;
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}
