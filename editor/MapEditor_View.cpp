#include <filesystem>

#include "editor/AreaRendering.h"
#include "editor/DrawingTools.h"
#include "editor/EditorHost.h"
#include "editor/MapEditor.h"
#include "editor/PicturePath.h"
#include "editor/PictureSettings.h"
#include "editor/PictureView.h"
#include "image/DrawTarget.h"
#include "image/Picture.h"
#include "model/ImageMap.h"

namespace {

bool IsExistingFile(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

void MapEditor::Resize(int clientWidth, int clientHeight)
{
    scroller_.Resize(clientWidth, clientHeight,
                     map_.picture ? map_.picture->Bounds() : std::nullopt);
}

void MapEditor::Scroll(ScrollAxis axis, ScrollAction action, int thumbPosition)
{
    scroller_.Scroll(axis, action, thumbPosition);
}

void MapEditor::Paint(DrawTarget& target)
{
    MapWindowState& state = map_.editor;
    const Rect client{0, 0, state.clientWidth, state.clientHeight};
    if (!map_.picture || !map_.picture->MemoryDc()) {
        target.FillBackground(client);
        return;
    }
    if (state.overlayPending) {
        map_.picture->ReselectBitmap();
        DrawAllOutlines(map_);
        if (state.dragMode == DragMode::Drawing && state.selectedArea != nullptr) {
            DrawOutline(*state.selectedArea);
            if (IsFirstEdgeShown(*state.selectedArea))
                DrawFirstEdge(*state.selectedArea);
        }
        state.overlayPending = false;
    }
    map_.picture->Draw(target, client.left, client.top, client.Width(), client.Height(),
                       client.left + state.hScrollPos, client.top + state.vScrollPos);
}

void MapEditor::ReleasePicture()
{
    scroller_.Reset();
    DetachAreasFromPicture(map_);
    if (map_.picture)
        map_.picture->Free();
    // Bounds of a picture that is gone would still reach move limits and the size Map
    // Properties shows; a load that succeeds sets them again.
    map_.imageBounds = Rect{};
}

void MapEditor::TakePicture(std::unique_ptr<Picture> loaded)
{
    ReleasePicture();
    map_.picture = std::move(loaded);
    map_.imageBounds = map_.picture->Bounds().value_or(Rect{});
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
    MapWindowState& state = map_.editor;
    const std::string path = ResolvePicturePath(map_);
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
    AttachAreasToPicture(map_);
    map_.readFromHtml = 1;
    state.overlayPending = true;
    Resize(state.clientWidth, state.clientHeight);
    host_.Invalidate(true);
    return InitialPicture::Loaded;
}

bool MapEditor::LoadPicture(const std::string& path, PictureSource source)
{
    MapWindowState& state = map_.editor;
    // The chosen path is loaded as it stands, even where the record keeps it cut to capacity.
    const std::string loadPath =
        source == PictureSource::ReloadCommand ? ResolvePicturePath(map_) : path;
    // The new picture is loaded before anything changes: one that fails leaves the picture,
    // the areas and the title as they were, and says why.
    PictureStatus status;
    std::unique_ptr<Picture> picture = LoadPictureFile(loadPath, status);
    if (!picture) {
        ReportPictureFailure(loadPath, status);
        return false;
    }
    if (source != PictureSource::ReloadCommand) {
        if (!map_.imageFile.empty()) {
            const MessageAnswer answer =
                host_.ShowMessage(kChangePictureQuestion, kChangePictureCaption,
                                  MessageIcon::Question, MessageButtons::YesNo);
            if (answer != MessageAnswer::Yes)
                return false;
            AbandonDrag();
            map_.areas.Clear();
            state.selectedArea = nullptr;
        }
        map_.SetImageFile(path);
    }
    TakePicture(std::move(picture));
    const bool drawing = state.dragMode == DragMode::Drawing && state.selectedArea != nullptr;
    if (map_.areas.Count() > 0 || drawing) {
        AttachAreasToPicture(map_);
        state.overlayPending = true;
    }
    Resize(state.clientWidth, state.clientHeight);
    host_.Invalidate(true);
    ApplyStem(source);
    return true;
}

void MapEditor::ApplyStem(PictureSource source)
{
    const std::optional<std::string> stem = PictureStem(map_.imageFile);
    if (!stem)
        return;
    if (map_.name.empty())
        map_.SetName(*stem);
    // A map of a page keeps "name - page.htm": its page's windows find it by that title, and a
    // window they missed would be opened a second time for the same map.
    const bool ofPage = !map_.htmlFile.empty();
    if (source == PictureSource::Drop) {
        host_.SetTitle(ofPage ? PageTitle(map_) : *stem);
        host_.ShowFrame();
        return;
    }
    host_.SetTitle(PageTitle(map_));
    host_.BringFrameToFront();
    host_.Invalidate(true);
}

void MapEditor::AbandonDrag()
{
    MapWindowState& state = map_.editor;
    if (state.dragMode == DragMode::None)
        return;
    if (state.dragMode == DragMode::Drawing) {
        // The unfinished area belongs to the window, not to the list being cleared.
        delete state.selectedArea;
        state.selectedArea = nullptr;
    }
    host_.SetCursor(state.savedCursor);
    host_.ReleaseMouse();
    state.dragMode = DragMode::None;
}
