#include "dialogs/ProgramPropertiesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/CenterWindow.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogText.h"
#include "dialogs/PlainDialog.h"
#include "model/AppSettings.h"
#include "model/HtmlStyle.h"
#include "model/TextLimits.h"
#include "workspace/Prompts.h"

namespace {

// The suffix is read into a buffer of TextCapacity::HtmlSuffix that keeps room for its
// terminator, so a 24-character suffix from the store comes back as its first 23 characters.
constexpr size_t SuffixReadLimit = TextCapacity::HtmlSuffix - 1;

QCheckBox* MakeCheckBox(const QString& text, const char* objectName, int32_t value, QWidget* dialog)
{
    auto* box = new QCheckBox(text, dialog);
    box->setObjectName(objectName);
    box->setChecked(value != 0);
    return box;
}

QSpinBox* MakeNumericField(const char* objectName, int minimum, int maximum, int32_t value, QWidget* dialog)
{
    auto* field = new QSpinBox(dialog);
    field->setObjectName(objectName);
    field->setRange(minimum, maximum);
    field->setValue(value);
    return field;
}

int32_t CheckState(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

// The styles in the order of their numbers, so an item's index is the stored number. A stored number
// no style has shows as Classic, which is what the writer makes of it.
QComboBox* MakeStyleChoice(int32_t value, QWidget* dialog)
{
    auto* box = new QComboBox(dialog);
    box->setObjectName("htmlStyleBox");
    for (HtmlStyle style : {HtmlStyle::Classic, HtmlStyle::Html5, HtmlStyle::Xhtml})
        box->addItem(QString::fromUtf8(HtmlStyleCaption(style).data(), HtmlStyleCaption(style).size()));
    box->setCurrentIndex(static_cast<int>(HtmlStyleFromNumber(value)));
    return box;
}

}  // namespace

ProgramPropertiesDialog::ProgramPropertiesDialog(AppSettings& settings, QWidget* owner)
    : QDialog(owner, kPlainDialogFlags), settings_(settings)
{
    setWindowTitle(tr("Zonewright Properties"));

    htmlSuffix_ = new QLineEdit(ToQString(settings.htmlSuffix), this);
    htmlSuffix_->setObjectName("htmlSuffixEdit");
    invertAreas_ = MakeCheckBox(tr("Invert Map Areas"), "invertAreasBox", settings.invertAreas, this);
    invertAreas_->setEnabled(false);
    autoSaveHtml_ =
        MakeCheckBox(tr("Auto Save Html on Close"), "autoSaveHtmlBox", settings.autoSaveHtml, this);
    minimizeEditWindows_ = MakeCheckBox(tr("Minimize Edit Window(s) on Open"), "minimizeEditWindowsBox",
                                        settings.minimizeEditWindows, this);
    borderSize_ = MakeNumericField("borderSizeField", 1, 3, settings.borderSize, this);
    minAreaSize_ = MakeNumericField("minAreaSizeField", 1, 10, settings.minAreaSize, this);
    htmlStyle_ = MakeStyleChoice(settings.htmlStyle, this);
    reduceJpegColours_ = MakeCheckBox(tr("Reduce JPEG pictures to 256 colours"), "reduceJpegColoursBox",
                                      settings.reduceJpegColours, this);
    auto* suffixLabel = new QLabel(tr("Default Html Suffix:"), this);
    auto* borderLabel = new QLabel(tr("Area Border Size:"), this);
    auto* styleLabel = new QLabel(tr("HTML style:"), this);
    auto* minSizeLabel = new QLabel(tr("Minimum Size of Selection Area (In Pixels):"), this);
    minSizeLabel->setWordWrap(true);
    minSizeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The long label wraps within the width of the widest short one, so the fields stay close to
    // their labels instead of being pushed to the far side of the dialog; the grid gives a
    // wrapped label the height of its unwrapped text, so it asks for all its lines itself.
    int shortWidth = 0;
    for (const QLabel* label : {suffixLabel, borderLabel, styleLabel})
        shortWidth = std::max(shortWidth, label->sizeHint().width());
    minSizeLabel->setMaximumWidth(shortWidth);
    minSizeLabel->setMinimumHeight(minSizeLabel->heightForWidth(shortWidth));

    auto* grid = new QGridLayout;
    grid->addWidget(suffixLabel, 0, 0);
    grid->addWidget(htmlSuffix_, 0, 1, Qt::AlignLeft);
    grid->addWidget(invertAreas_, 1, 0, 1, 2);
    grid->addWidget(autoSaveHtml_, 2, 0, 1, 2);
    grid->addWidget(minimizeEditWindows_, 3, 0, 1, 2);
    grid->addWidget(borderLabel, 4, 0);
    grid->addWidget(borderSize_, 4, 1, Qt::AlignLeft);
    grid->addWidget(minSizeLabel, 5, 0);
    grid->addWidget(minAreaSize_, 5, 1, Qt::AlignLeft);
    grid->addWidget(styleLabel, 6, 0);
    grid->addWidget(htmlStyle_, 6, 1, Qt::AlignLeft);
    grid->addWidget(reduceJpegColours_, 7, 0, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    AddOkCancelRow(layout, this, tr("OK"), tr("Cancel"));
    // Nothing in the box gains from being stretched.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CenterWindow(owner, this, true);
}

void ProgramPropertiesDialog::accept()
{
    settings_.autoSaveHtml = CheckState(autoSaveHtml_);
    settings_.invertAreas = CheckState(invertAreas_);
    settings_.htmlSuffix = CutToCapacity(ToStdString(htmlSuffix_->text()), SuffixReadLimit);
    settings_.minimizeEditWindows = CheckState(minimizeEditWindows_);
    settings_.reduceJpegColours = CheckState(reduceJpegColours_);
    borderSize_->interpretText();
    minAreaSize_->interpretText();
    settings_.borderSize = borderSize_->value();
    settings_.minAreaSize = minAreaSize_->value();
    // An unknown stored number is kept unless the user picks a style: it may be a later version's.
    if (htmlStyle_->currentIndex() != static_cast<int>(HtmlStyleFromNumber(settings_.htmlStyle)))
        settings_.htmlStyle = htmlStyle_->currentIndex();
    QDialog::accept();
}

int ShowProgramProperties(QWidget* owner)
{
    ProgramPropertiesDialog dialog(appSettings, owner);
    return ShowDialogView(&dialog);
}
