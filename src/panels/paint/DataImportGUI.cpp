/*
 * Lists the worlds to import from until worldSelected is set, then the embedded items of the
 * chosen one. A source comes from a press in the list or, through the handler installed on
 * EditorFile, as a received stream; both go to the coroutine Load, which fills dataList or
 * errorMessage while loadingWorld hides both views. Choosing an item destroys the dialog and hands
 * the item to dataAction. At most one preview is held at a time, with its player and its item set
 * and cleared together.
 */
#include "panels/paint/DataImportGUI.h"

#include <sstream>

#include "base/Log.h"
#include "editor/file/EditorFile.h"
#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "files/FileStream.h"
#include "files/MapReadException.h"
#include "files/ReadWorldFile.h"
#include "files/ShareMap.h"
#include "files/WorldFiles.h"
#include "panels/paint/ImportReading.h"
#include "panels/paint/MaterialSelectorGUI.h"
#include "ui/ActionBarControls.h"
#include "ui/GUIUtils.h"

namespace zx {

namespace {

std::string_view TypeName(EmbeddedDataType type) {
    size_t i = size_t(type);
    // A type beyond the name table gives an empty name instead of a read past its end.
    return i < EnumNames<EmbeddedDataType>::names.size() ? EnumNames<EmbeddedDataType>::names[i] : "";
}

}  // namespace

Rect DataImportGUI::GetRect(Rect safeRect, Rect) {
    Vec2 c = safeRect.Center();
    return GUIUtils::CenterRect(c.x, c.y, safeRect.width * 0.6f, safeRect.height * 0.9f, 1280, 1360);
}

void DataImportGUI::Start() {
    try {
        WorldFiles::ListWorlds(worldPaths, worldNames);
    } catch (const std::exception& e) {
        // The worlds found before the failure are still offered, under the error.
        LogError("Listing worlds: {}", e.what());
        listError_ = StringSet().UnknownReadError();
    }
    // The handler holds a handle, not a bare pointer, so a call after the dialog is gone does
    // nothing.
    if (EditorFile* file = EditorFile::instance.Get())
        file->importWorldHandler = [self = Handle<DataImportGUI>(*this)](std::istream& stream) {
            if (DataImportGUI* dialog = self.Get()) dialog->ImportWorldHandler(stream);
        };
}

void DataImportGUI::OnDestroy() {
    StopPlayer();
    if (EditorFile* file = EditorFile::instance.Get()) file->importWorldHandler = nullptr;
    // Closed while a received file was still loading: it is handled all the same, so that a
    // later resume does not offer it again.
    if (receivedPending_) {
        receivedPending_ = false;
        ShareMap::ClearFileWaitingToImport();
    }
}

// Returns the item that was playing, or null, so that TogglePreview can tell a second press on the
// same item from a press on another.
std::shared_ptr<EmbeddedData> DataImportGUI::StopPlayer() {
    if (playingAudio) playingAudio->Stop();
    playingAudio.reset();
    return std::exchange(playingData, nullptr);
}

void DataImportGUI::ImportWorldHandler(std::istream& stream) {
    StopPlayer();
    // ItemView shows a filled list in preference to an error, so the old items must go before a
    // read that may fail.
    dataList.reset();
    worldSelected = true;
    loadingWorld = true;
    // The header names the received file, not the world last chosen from the list.
    const auto& copyPath = ShareMap::ImportCopyPath();
    // The stem drops folder and extension: "maps/cave.dat" would show as "cave". Without a path
    // the title is empty.
    selectedWorldName = copyPath ? copyPath->stem().string() : std::string();
    // The sender's stream lives only for this call. A file is opened again, for the reader of
    // sound files reads from the file itself; anything else is taken whole now.
    std::shared_ptr<std::istream> copy;
    if (auto* file = dynamic_cast<FileStream*>(&stream)) {
        copy = std::make_shared<FileStream>(file->Path());
    } else {
        auto taken = std::make_shared<std::stringstream>();
        *taken << stream.rdbuf();
        // Copying from an empty stream sets the fail bit, which would make the seek fail too.
        // Clearing it first leaves the reader a plain empty stream.
        taken->clear();
        taken->seekg(0);
        copy = std::move(taken);
    }
    // Raised before the routine starts, so that OnDestroy can tell when the dialog closes during
    // the wait.
    receivedPending_ = true;
    StartRoutine(Load(std::nullopt, std::move(copy)));
}

void DataImportGUI::SelectWorld(size_t index) {
    if (index >= worldPaths.size()) return;
    worldSelected = true;
    // Paths and names are parallel lists; a path without a name still loads, under an empty title.
    selectedWorldName = index < worldNames.size() ? worldNames[index] : std::string();
    StartRoutine(Load(worldPaths[index], nullptr));
    ResetScroll();
}

// Both parameters are taken by value, so the coroutine keeps its own path and its share of the
// stream across the waits. The path is read only when there is no stream, so a caller must give
// one of the two.
Routine DataImportGUI::Load(std::optional<std::filesystem::path> path, std::shared_ptr<std::istream> stream) {
    errorMessage.reset();
    loadingWorld = true;
    // Two frames, so that the loading text is drawn before the read blocks.
    co_await NextFrame();
    co_await NextFrame();
    try {
        std::vector<EmbeddedDataEntry> entries =
            stream ? ReadWorldFile::ReadEmbeddedData(*stream, type, ImportReading::Context())
                   : ReadWorldFile::ReadEmbeddedData(*path, type, ImportReading::Context());
        // Gathered aside and moved into dataList only when every entry is done, so an exception
        // halfway leaves no partial list.
        std::vector<std::shared_ptr<EmbeddedData>> items;
        for (EmbeddedDataEntry& entry : entries) {
            LogMessage("{}", entry.name);
            items.push_back(std::make_shared<EmbeddedData>(entry.name, std::move(entry.bytes), entry.type));
        }
        dataList = std::move(items);
    } catch (const MapReadException& e) {
        errorMessage = e.Message();
        LogError("Importing data: {}", e.InnerText());
    } catch (const std::exception& e) {
        // Whatever went wrong shows as an error, never as a world with nothing in it.
        errorMessage = std::string(StringSet().UnknownReadError());
        LogError("Importing data: {}", e.what());
    }
    // Reached after a failure too, since both handlers swallow the exception; otherwise the
    // loading text would stay up for good.
    loadingWorld = false;
    if (stream) {
        // The routine lets go of its stream before the waiting file is cleared. With the flag
        // lowered as well, OnDestroy does not clear the file a second time.
        stream.reset();
        receivedPending_ = false;
        ShareMap::ClearFileWaitingToImport();
    }
}

void DataImportGUI::TogglePreview(const std::shared_ptr<EmbeddedData>& item) {
    // Playback stops in every case. If A is playing, a press on A ends here, while a press on B
    // goes on to start B.
    std::shared_ptr<EmbeddedData> wasPlaying = StopPlayer();
    if (wasPlaying == item || !playerFactory || !item) return;
    playingAudio = playerFactory(item->bytes);
    playingData = item;
}

void DataImportGUI::WindowGUI() {
    // No buttons are drawn during a load, so the list cannot start a second one.
    if (loadingWorld) {
        gui::Label(StringSet().LoadingWorld(), GUIUtils::LabelCentered(), {.expandHeight = true});
        return;
    }
    if (worldSelected)
        ItemView();
    else
        SourceView();
}

void DataImportGUI::ItemView() {
    bool back = false;
    {
        gui::Row header;
        if (ActionBarButton(IconSet().close)) back = true;
        GUIUtils::Clipped strip(true, {.expandHeight = false});
        gui::Label(selectedWorldName, MaterialSelectorGUI::CategoryLabelStyle());
    }
    if (back) {
        worldSelected = false;
        // Emptied on the way back, so that the next world starts without these items.
        dataList.reset();
        ResetScroll();
        StopPlayer();
        return;
    }
    // A failed read and a world without matching items both end here; the error text takes
    // precedence.
    if (!dataList || dataList->empty()) {
        gui::Row row;
        gui::FlexibleSpace();
        ActionBarLabel(errorMessage ? *errorMessage : StringSet().NoDataInWorld(TypeName(type)));
        gui::FlexibleSpace();
        return;
    }
    // Presses are acted on after the walk: choosing closes the panel, previews change state.
    std::shared_ptr<EmbeddedData> chosen, previewed;
    {
        gui::ScrollView view(scroll);
        for (const auto& item : *dataList) {
            gui::Row row;
            if (gui::Button(item->name, GUIUtils::WorldButtonStyle(), {.minWidth = 0, .expandWidth = true}))
                chosen = item;
            if (playerFactory && GUIUtils::HighlightedButton(IconSet().playAudio, StyleSet().buttonLarge,
                                                             item == playingData, {.expandWidth = false}))
                previewed = item;
        }
    }
    if (chosen) {
        // Copied out because the action is a member of the dialog being destroyed; the item stays
        // alive through `chosen`.
        auto action = dataAction;
        Destroy();
        if (action) action(chosen);
    } else if (previewed) {
        TogglePreview(previewed);
    }
}

void DataImportGUI::SourceView() {
    std::optional<size_t> chosen;
    {
        gui::ScrollView view(scroll);
        {
            gui::Row row;
            gui::FlexibleSpace();
            if (gui::Button(GUIUtils::PadContent(StringSet().ImportFile(), IconSet().import), StyleSet().buttonLarge,
                            {.expandWidth = false}))
                PhotoGalleryWrapper::ImportAudioStream();
            gui::FlexibleSpace();
        }
        gui::Space(16);
        if (!listError_.empty()) gui::Label(listError_, GUIUtils::LabelWordWrapped());
        gui::Label(StringSet().ImportFromWorldHeader());
        for (size_t i = 0; i < worldNames.size(); i++)
            if (gui::Button(worldNames[i], GUIUtils::WorldButtonStyle())) chosen = i;
    }
    // Acted on after the scroll view has closed, as SelectWorld resets the scroll position.
    if (chosen) SelectWorld(*chosen);
}

}  // namespace zx
