#include <filesystem>

#include "editor/EditorHost.h"
#include "editor/MapEditor.h"
#include "editor/PicturePath.h"
#include "editor/PictureSettings.h"
#include "editor/PictureView.h"
#include "editor/ZoomScale.h"
#include "image/DrawTarget.h"
#include "image/Picture.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"

namespace {

bool IsExistingFile(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

void MapEditor::Resize(int clientWidth, int clientHeight)
{
    scroller_.Resize(clientWidth, clientHeight, ContentBounds(picture_->Bounds(), state_.zoomPercent));
    // The zoom pane shows from the window's first size on, and after every picture load.
    ShowReadout();
}

void MapEditor::Scroll(ScrollAxis axis, ScrollAction action, int thumbPosition)
{
    scroller_.Scroll(axis, action, thumbPosition);
}

void MapEditor::Paint(DrawTarget& target)
{
    painter_.Paint(target, *picture_, Map(), views_, state_);
}

void MapEditor::ReleasePicture()
{
    // A new picture starts at its natural size, as a freshly opened window shows it.
    state_.zoomPercent = kActualSizePercent;
    scroller_.Reset();
    picture_->Free();
    // Bounds of a picture that is gone would still reach move limits and the size Map
    // Properties shows; a load that succeeds sets them again.
    document_.SetImageBounds(Rect{});
}

void MapEditor::TakePicture(std::unique_ptr<Picture> loaded)
{
    ReleasePicture();
    picture_ = std::move(loaded);
    document_.SetImageBounds(picture_->Bounds().value_or(Rect{}));
    // A new picture shows the outlines alone: the selection's decoration comes back with the
    // next hover.
    state_.marksShown = false;
}

std::unique_ptr<Picture> MapEditor::LoadPictureFile(const std::string& path, PictureStatus& status)
{
    auto picture = std::make_unique<Picture>();
    status = picture->Load(path, &device_, PictureOptionsFor(appSettings));
    if (!status)
        return nullptr;
    return picture;
}

void MapEditor::ReportPictureFailure(const std::string& path, const PictureStatus& status)
{
    host_.ShowMessage(PictureFailureMessage(path, status), kPictureFailedCaption, MessageIcon::Error,
                      MessageButtons::Ok);
}

InitialPicture MapEditor::LoadInitialPicture()
{
    MapWindowState& state = state_;
    const std::string path = ResolvePicturePath(Map());
    initialFailure_ = PictureStatus{};
    if (!IsExistingFile(path)) {
        ReleasePicture();
        return InitialPicture::Missing;
    }
    // The name stays as the page gave it: writing the map back must not lose its picture.
    std::unique_ptr<Picture> picture = LoadPictureFile(path, initialFailure_);
    if (!picture) {
        ReleasePicture();
        host_.Invalidate(true);
        return InitialPicture::Failed;
    }
    TakePicture(std::move(picture));
    Resize(state.clientWidth, state.clientHeight);
    host_.Invalidate(true);
    return InitialPicture::Loaded;
}

bool MapEditor::LoadPicture(const std::string& path, PictureSource source)
{
    MapWindowState& state = state_;
    if (source == PictureSource::ReloadCommand && Map().imageFile.empty()) {
        // No picture is named (a new map, or Map Properties cleared the name): the map is left
        // without one, which is no failure to report.
        ReleasePicture();
        Resize(state.clientWidth, state.clientHeight);
        host_.Invalidate(true);
        return false;
    }
    // The chosen path is loaded as it stands, even where the record keeps it cut to capacity.
    const std::string loadPath = source == PictureSource::ReloadCommand ? ResolvePicturePath(Map()) : path;
    // The new picture is loaded before anything changes: one that fails leaves the picture,
    // the areas and the title as they were, and says why.
    PictureStatus status;
    std::unique_ptr<Picture> picture = LoadPictureFile(loadPath, status);
    if (!picture) {
        ReportPictureFailure(loadPath, status);
        return false;
    }
    if (source != PictureSource::ReloadCommand) {
        if (!Map().imageFile.empty()) {
            const MessageAnswer answer = host_.ShowMessage(kChangePictureQuestion, kChangePictureCaption,
                                                           MessageIcon::Question, MessageButtons::YesNo);
            if (answer != MessageAnswer::Yes)
                return false;
            AbandonDrag();
            history_.BeginStep(kClearStepName);
            document_.ClearAreas();
            history_.EndStep();
        }
        document_.Record().SetImageFile(path);
    }
    TakePicture(std::move(picture));
    Resize(state.clientWidth, state.clientHeight);
    host_.Invalidate(true);
    ApplyStem(source);
    return true;
}

void MapEditor::ApplyStem(PictureSource source)
{
    const std::optional<std::string> stem = PictureStem(Map().imageFile);
    if (!stem)
        return;
    if (Map().name.empty())
        document_.Record().SetName(*stem);
    // A map of a page keeps "name - page.htm": its page's windows find it by that title, and a
    // window they missed would be opened a second time for the same map.
    const bool ofPage = !Map().htmlFile.empty();
    if (source == PictureSource::Drop) {
        host_.SetTitle(ofPage ? PageTitle(Map()) : *stem);
        host_.ShowFrame();
        return;
    }
    host_.SetTitle(PageTitle(Map()));
    host_.BringFrameToFront();
    host_.Invalidate(true);
}

void MapEditor::AbandonDrag()
{
    MapWindowState& state = state_;
    if (state.dragMode == DragMode::None)
        return;
    // A move or resize closes its step as it stands; the unfinished area belongs to the window,
    // not to the list being cleared, and goes.
    const bool stepOpen = state.dragMode != DragMode::Drawing;
    state.drawing.reset();
    state.dragMode = DragMode::None;
    host_.SetCursor(state.savedCursor);
    host_.ReleaseMouse();
    if (stepOpen)
        history_.EndStep();
}

void MapEditor::EndDrag()
{
    if (state_.dragMode == DragMode::Moving || state_.dragMode == DragMode::Resizing)
        AbandonDrag();
}

void MapEditor::ChooseArea(std::optional<size_t> index)
{
    if (state_.dragMode != DragMode::None || (index && *index >= Map().Areas().size()))
        return;
    SetChosen(index ? int32_t(*index) : -1);
    if (index)
        ScrollToArea(*index);
}

void MapEditor::SetChosen(int32_t index)
{
    if (state_.chosen == index)
        return;
    state_.chosen = index;
    host_.Invalidate(false);
}

void MapEditor::ChooseOnPress(int32_t index)
{
    if (pressChooses_ || state_.chosen >= 0)
        SetChosen(index);
}

void MapEditor::ChooseIfAdded(size_t countBefore)
{
    if (pressChooses_ && Map().Areas().size() == countBefore + 1)
        SetChosen(int32_t(countBefore));
}

void MapEditor::ScrollToArea(size_t index)
{
    if (index >= views_.size() || views_[index].box.IsEmpty())
        return;
    scroller_.ScrollToShow(PictureToContent(views_[index].box, state_.zoomPercent));
}
