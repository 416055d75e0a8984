#include "dialogs/MapPropertiesDialog.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "dialogs/AreaPropertiesDialog.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogText.h"
#include "dialogs/ImageFilePrompt.h"
#include "dialogs/PlainDialog.h"
#include "editor/PicturePath.h"
#include "editor/PictureSettings.h"
#include "image/Picture.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"
#include "model/TextLimits.h"
#include "workspace/MapChild.h"
#include "workspace/Prompts.h"

namespace {

QLineEdit* MakeEdit(QWidget* dialog, const char* objectName, const std::string& text)
{
    auto* edit = new QLineEdit(ToQString(text), dialog);
    edit->setObjectName(objectName);
    edit->setMinimumWidth(260);
    return edit;
}

QLabel* MakeRightLabel(const QString& text, QWidget* dialog)
{
    auto* label = new QLabel(text, dialog);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

std::string FieldText(const QLineEdit* edit, size_t capacity)
{
    return CutToCapacity(ToStdString(edit->text()), capacity);
}

// Existence only, as an access test would answer; an empty name counts as missing. The warning
// looks where the map window looks for the picture.
bool ImageFileExists(const ImageMap& map)
{
    return !map.imageFile.empty() && QFileInfo::exists(ToQString(ResolvePicturePath(map)));
}

// Paths that differ only in letter case name one picture where the file system folds case,
// and two different pictures everywhere else. Only the file system can tell: the names are
// taken as the same picture when they lead to the same file.
bool SamePicture(const std::string& chosen, const std::string& current)
{
    if (chosen == current)
        return true;
    if (ToQString(chosen).compare(ToQString(current), Qt::CaseInsensitive) != 0)
        return false;
    std::error_code error;
    return std::filesystem::equivalent(chosen, current, error);
}

// A picture typed or chosen loads before OK takes it: one that would not load is named with the
// reason, and the dialog stays open with nothing changed.
bool PictureLoads(QWidget* dialog, const std::string& imageFile, const std::string& htmlFile)
{
    const std::string path = ResolvePicturePath(imageFile, htmlFile);
    Picture picture;
    const PictureStatus status = picture.Load(path, nullptr, PictureOptionsFor(appSettings));
    if (status)
        return true;
    CurrentPrompts().MessageBox(dialog, ToQString(PictureFailureMessage(path, status)),
                                QStringLiteral("Zonewright"), PromptButtons::Ok, PromptIcon::Error);
    return false;
}

}  // namespace

MapPropertiesDialog::MapPropertiesDialog(MapDocument& document, MapChild& mapWindow, QWidget* owner)
    : QDialog(owner, kPlainDialogFlags), document_(document), map_(document.Record()), mapWindow_(&mapWindow)
{
    const ImageMap& map = document.Map();
    setWindowTitle(tr("Map Properties"));

    name_ = MakeEdit(this, "nameEdit", map.name);
    imageFile_ = MakeEdit(this, "imageFileEdit", map.imageFile);
    htmlFile_ = MakeEdit(this, "htmlFileEdit", map.htmlFile);
    imageLocation_ = MakeEdit(this, "imageLocationEdit", map.imageLocation);
    auto* imageButton = new QPushButton(tr("Image File:"), this);
    imageButton->setObjectName("imageFileButton");
    imageButton->setAutoDefault(false);
    auto* defaultAreaButton = new QPushButton(tr("Set Default Map Area"), this);
    defaultAreaButton->setObjectName("defaultAreaButton");
    defaultAreaButton->setAutoDefault(false);
    imageSize_ = new QLabel(this);
    imageSize_->setObjectName("imageSizeLabel");
    missingFile_ = new QLabel(this);
    missingFile_->setObjectName("missingFileLabel");
    missingFile_->setAlignment(Qt::AlignCenter);

    auto* grid = new QGridLayout;
    grid->addWidget(MakeRightLabel(tr("Map Name:"), this), 0, 0);
    grid->addWidget(name_, 0, 1, 1, 3);
    grid->addWidget(imageButton, 1, 0);
    grid->addWidget(imageFile_, 1, 1, 1, 3);
    grid->addWidget(MakeRightLabel(tr("Map Is In Html File:"), this), 2, 0);
    grid->addWidget(htmlFile_, 2, 1, 1, 3);
    grid->addWidget(MakeRightLabel(tr("Html Image Loc:"), this), 3, 0);
    grid->addWidget(imageLocation_, 3, 1, 1, 3);
    grid->addWidget(defaultAreaButton, 4, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Image Size: "), this), 4, 2, Qt::AlignRight);
    grid->addWidget(imageSize_, 4, 3);
    grid->addWidget(missingFile_, 5, 0, 1, 4);
    grid->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    AddOkCancelRow(layout, this, tr("&OK"), tr("&Cancel"));

    for (QLineEdit* field : {name_, imageFile_, htmlFile_}) {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, [this, field] { MarkChanged(field); });
    }
    connect(imageButton, &QPushButton::clicked, this, &MapPropertiesDialog::ChooseImageFile);
    connect(defaultAreaButton, &QPushButton::clicked, this, &MapPropertiesDialog::SetDefaultMapArea);

    if (!map.imageBounds.IsEmpty())
        imageSize_->setText(QString::asprintf("%d X %d", map.imageBounds.Width(), map.imageBounds.Height()));
    // Opening counts as no change; only what happens from here on marks the header.
    map_.headerChanges = 0;
    openedName_ = map.name;
    openedImageFile_ = map.imageFile;
    openedHtmlFile_ = map.htmlFile;
    if (!ImageFileExists(map))
        missingFile_->setText(tr("Can't find image file"));

    // The name field takes the focus when the dialog comes up, and that alone marks the name as
    // touched: a plain OK still has the map window retitle itself.
    name_->setFocus();
    adjustSize();
    CenterWindow(owner, this, true);
}

bool MapPropertiesDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        MarkChanged(watched);
    return QDialog::eventFilter(watched, event);
}

void MapPropertiesDialog::MarkChanged(QObject* field)
{
    // The focus leaving a field as the accepted dialog goes is no visit of the user's.
    if (accepted_)
        return;
    if (field == name_)
        map_.headerChanges |= HeaderChange::MapName;
    else if (field == imageFile_)
        map_.headerChanges |= HeaderChange::ImageFile;
    else if (field == htmlFile_)
        map_.headerChanges |= HeaderChange::HtmlFile;
}

void MapPropertiesDialog::ChooseImageFile()
{
    if (const std::optional<QString> path = AskForImageFile(this, FolderForDialogs(map_)))
        imageFile_->setText(*path);
}

void MapPropertiesDialog::SetDefaultMapArea()
{
    const size_t index = document_.FindOrCreateDefaultArea();
    if (std::optional<MapArea> edited = EditAreaProperties(this, document_.Map().Areas()[index]))
        document_.SetLinks(index, *edited);
}

void MapPropertiesDialog::accept()
{
    const std::string imageText = FieldText(imageFile_, TextCapacity::Path);
    if (!imageText.empty() && !SamePicture(imageText, map_.imageFile) &&
        !PictureLoads(this, imageText, FieldText(htmlFile_, TextCapacity::Path))) {
        imageFile_->setFocus();
        return;
    }
    MapHeader header = map_.Header();
    header.name = FieldText(name_, TextCapacity::MapName);

    bool reload = false;
    if (!map_.imageFile.empty() && map_.headerChanges != 0) {
        // Another picture invalidates every area drawn over the old one, so the user is asked
        // first.
        if (!SamePicture(imageText, map_.imageFile) &&
            CurrentPrompts().MessageBox(this,
                                        tr("Changing the image will remove your selection areas. Continue?"),
                                        tr("Zonewright Information"), PromptButtons::YesNo,
                                        PromptIcon::Question) == PromptAnswer::Yes) {
            // A polygon being drawn (the menu is reachable from the keyboard meanwhile) is in
            // no list: it stays the window's, and the reload puts it on the new picture.
            document_.ClearAreas();
            header.imageFile = imageText;
            reload = true;
        }
    } else {
        header.imageFile = imageText;
        reload = true;
    }
    header.htmlFile = FieldText(htmlFile_, TextCapacity::Path);
    header.imageLocation = FieldText(imageLocation_, TextCapacity::Path);
    document_.SetHeader(header);
    // The map's own window reloads and retitles itself once the dialog has gone; a window gone
    // by then is not called.
    if (MapChild* mapWindow = mapWindow_.data()) {
        if (reload)
            QMetaObject::invokeMethod(
                mapWindow, [mapWindow] { mapWindow->ReloadPicture(); }, Qt::QueuedConnection);
        if (map_.headerChanges != 0)
            QMetaObject::invokeMethod(
                mapWindow, [mapWindow] { mapWindow->MapNameChanged(); }, Qt::QueuedConnection);
    }
    // A field merely visited has marked the header too, which is enough to retitle the window
    // but must not make the next copy write the IMG header again: pasted over the old block it
    // would show the picture twice on the page.
    map_.headerChanges &= StoredHeaderChanges();
    accepted_ = true;
    QDialog::accept();
}

int16_t MapPropertiesDialog::StoredHeaderChanges() const
{
    int16_t changed = 0;
    if (map_.name != openedName_)
        changed |= HeaderChange::MapName;
    if (map_.imageFile != openedImageFile_)
        changed |= HeaderChange::ImageFile;
    if (map_.htmlFile != openedHtmlFile_)
        changed |= HeaderChange::HtmlFile;
    return changed;
}

int ShowMapProperties(MapChild& mapWindow, MapDocument& document)
{
    MapPropertiesDialog dialog(document, mapWindow, &mapWindow);
    return ShowDialogView(&dialog);
}
