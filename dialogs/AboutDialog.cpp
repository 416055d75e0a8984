#include "dialogs/AboutDialog.h"

#include <qdrawutil.h>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/CenterWindow.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/FontUnits.h"
#include "dialogs/RaisedCaption.h"
#include "dialogs/TickerLabel.h"
#include "workspace/Prompts.h"
#include "workspace/StringTable.h"
#include "workspace/VersionText.h"

namespace {

QLabel* CentredText(const QString& text, const char* objectName, QWidget* dialog)
{
    auto* label = new QLabel(text, dialog);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFrame* SeparatorLine(QWidget* dialog)
{
    auto* line = new QFrame(dialog);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint)
{
    setWindowTitle(tr("About Zonewright"));

    auto* caption = new RaisedCaption("Zonewright", this);
    caption->setObjectName("captionLabel");
    auto* ticker = new TickerLabel(tr("Zonewright - A Client Side Image Map Utility"), this);
    ticker->setObjectName("tickerLabel");
    auto* website = new QPushButton(StringTableText(STR_WEBSITE_BUTTON), this);
    website->setObjectName("websiteButton");
    website->setAutoDefault(false);
    connect(website, &QPushButton::clicked, this, &AboutDialog::OpenWebsite);

    auto* layout = new QVBoxLayout(this);
    // The texts stand in a column narrower than the box, with a wide margin on either side: the
    // box is 253 by 207 font units, its column 45 units in from either side.
    const QSize margin = FontUnitsToPixels(font(), 45, 9);
    layout->setContentsMargins(margin.width(), margin.height(), margin.width(), margin.height());
    layout->addWidget(caption);
    layout->addWidget(ticker);
    layout->addSpacing(12);
    layout->addWidget(CentredText(tr("Version %1").arg(GetProductVersionText()), "versionLabel", this));
    layout->addWidget(CentredText(tr("Build %1").arg(GetFileVersionText()), "buildLabel", this));
    layout->addWidget(SeparatorLine(this));
    layout->addWidget(CentredText(StringTableText(STR_MAKER_NOTICE), "noticeLabel", this));
    layout->addWidget(website);
    layout->addWidget(CentredText(tr("Email: %1").arg(StringTableText(STR_EMAIL)), "emailLabel", this));
    layout->addWidget(SeparatorLine(this));
    AddOkCancelRow(layout, this, tr("OK"), QString());
    // At least its own size, larger where the desktop's fonts need the room for every text.
    layout->activate();
    setFixedSize(layout->totalSizeHint().expandedTo(FontUnitsToPixels(font(), 253, 207)));
    CenterWindow(owner, this, true);
}

void AboutDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

// The box stays open; the page opens beside it.
void AboutDialog::OpenWebsite()
{
    OpenInBrowser(StringTableText(STR_WEB_PAGE));
}

void ShowAboutBox(QWidget* owner)
{
    AboutDialog dialog(owner);
    ShowDialogView(&dialog);
}
