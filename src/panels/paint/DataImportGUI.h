// Takes an embedded item (a sound) from another world of the world folder, or from a file handed
// to the app while the dialog is open, with a preview of each item.
//
// The opener sets `title`, `type`, `dataAction` and, for previews, `playerFactory`. While open,
// the dialog is the editor's receiver of shared files. Choosing an item hands it to
// `dataAction` and closes the dialog; closing it any way stops the preview.
#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/GUIPanel.h"
#include "world/properties/AudioPlayer.h"
#include "world/properties/EmbeddedData.h"
#include "world/properties/PropertyGUI.h"

namespace zx {

class DataImportGUI final : public GUIPanel {
public:
    EmbeddedDataType type{};
    std::function<void(std::shared_ptr<EmbeddedData>)> dataAction;
    /// When set, each item gets a preview button.
    AudioPlayerFactory playerFactory;

    std::vector<std::filesystem::path> worldPaths;
    std::vector<std::string> worldNames;
    /// A source has been chosen: its items are listed instead of the worlds.
    bool worldSelected = false;
    bool loadingWorld = false;
    std::string selectedWorldName;
    /// The message of the last failed read, shown instead of the empty-list text.
    std::optional<std::string> errorMessage;
    std::optional<std::vector<std::shared_ptr<EmbeddedData>>> dataList;
    std::unique_ptr<AudioPlayer> playingAudio;
    std::shared_ptr<EmbeddedData> playingData;

    /// Stops the preview, if one plays; returns the item that was playing.
    std::shared_ptr<EmbeddedData> StopPlayer();
    /// Takes a file shared with the app: lists what it holds.
    void ImportWorldHandler(std::istream& stream);
    /// Lists the items of a world of the world list.
    void SelectWorld(size_t index);
    /// Starts or stops the preview of an item.
    void TogglePreview(const std::shared_ptr<EmbeddedData>& item);
    void ResetScroll() { scroll = scrollVelocity = Vec2(0); }

protected:
    void Start() override;
    void OnDestroy() override;
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;

private:
    Routine Load(std::filesystem::path path, std::shared_ptr<std::istream> stream);
    void ItemView();
    void SourceView();

    /// Why the world folder could not be listed; empty when it could.
    std::string listError_;
    /// A received file whose load has not finished: it is still to be marked handled.
    bool receivedPending_ = false;
};

}  // namespace zx
