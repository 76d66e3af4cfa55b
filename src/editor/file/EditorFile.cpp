#include "editor/file/EditorFile.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "base/Log.h"
#include "editor/VoxelArrayEditor.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "files/MapReadException.h"
#include "files/MessagePackWorldWriter.h"
#include "files/ReadWorldFile.h"
#include "files/SelectedWorld.h"
#include "files/ShareMap.h"
#include "files/WorldFiles.h"
#include "platform/Platform.h"
#include "ui/DialogGUI.h"
#include "ui/GUIPanel.h"
#include "ui/LargeMessageGUI.h"
#include "ui/LoadingGUI.h"
#include "world/entities/ObjectEntity.h"
#include "world/pack/AssetPack.h"

namespace zx {

namespace fs = std::filesystem;

Handle<EditorFile> EditorFile::instance;

namespace {

constexpr const char* kVersionKey = "last_editScene_version";
/// The version whose changes the update notice describes.
const std::vector<int> kNoticeVersion{1, 4, 0};

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? name.get() : type.name();
}

/// The whole text of an error for a report: its kind and message, then each cause it nests.
std::string DescribeError(std::exception_ptr error) {
    std::string text;
    while (error) {
        std::exception_ptr next;
        try {
            std::rethrow_exception(error);
        } catch (const MapReadException& e) {
            text += TypeName(typeid(e)) + ": " + e.what();
            next = e.Inner();
        } catch (const std::exception& e) {
            text += TypeName(typeid(e)) + ": " + e.what();
            try {
                std::rethrow_if_nested(e);
            } catch (...) {
                next = std::current_exception();
            }
        } catch (...) {
            text += "unknown error";
        }
        if (next) text += "\n  caused by ";
        error = next;
    }
    return text;
}

/// The panel framework's object, where the dialogs of a save or a received file go.
SceneObject& DialogHost(EditorFile& file) {
    SceneObject* gui = GUIPanel::GUIObject();
    return gui ? *gui : file.Object();
}

bool ParseNumber(std::string_view text, int& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= 0;
}

}  // namespace

/// The load routine: a free function over a handle, so that it never touches a destroyed file.
struct EditorFileLoad {
    static Routine Run(Handle<EditorFile> self);
};

Routine EditorFileLoad::Run(Handle<EditorFile> self) {
    // The pack is found through the platform; an editor run without one (a test) goes on.
    if (platform::Platform::CurrentOrNull()) co_await pack::AssetPack::LoadAsync();
    EditorFile* file = self.Get();
    if (!file) co_return;
    Handle<SceneObject> host(file->loadingGUI ? &file->loadingGUI->Object() : &file->Object());

    std::vector<std::string> warnings;
    try {
        VoxelArrayEditor* voxelArray = file->voxelArray.Get();
        if (!voxelArray || !file->fileContext) throw MapReadException("The editor has no world to read into");
        // A world that cannot be opened throws a read error of its own kind.
        std::unique_ptr<std::istream> stream = SelectedWorld::GetLoadStream();
        warnings =
            ReadWorldFile::Read(std::move(stream), file->cameraPivot.Get(), *voxelArray, true, file->fileContext());
    } catch (const MapReadException& e) {
        file->ShowLoadFailure(host ? *host : file->Object(), e);
        file->loadEnded_ = true;
        co_return;
    }

    // Objects read from the file get their editor markers now that they are in the world.
    if (VoxelArrayEditor* voxelArray = file->voxelArray.Get(); voxelArray && voxelArray->initObjectMarker) {
        std::vector<std::shared_ptr<ObjectEntity>> objects;
        for (const auto& [key, object] : voxelArray->IterateObjects())
            if (!object->marker) objects.push_back(object);
        for (const auto& object : objects) voxelArray->initObjectMarker(*voxelArray, object);
    }
    file->loaded_ = true;
    file->voxelArray->unsavedChanges = false;
    file->voxelArray->selectionChanged = false;
    if (LoadingGUI* loading = file->loadingGUI.Get()) loading->Destroy();
    for (const Handle<Component>& component : file->enableOnLoad)
        if (Component* c = component.Get()) c->SetEnabled(true);
    file->ShowUpdateNotice(host ? *host : file->Object());

    co_await NextFrame();
    co_await NextFrame();
    file = self.Get();
    if (!file) co_return;

    std::error_code ec;
    if (SelectedWorld::IsUserCreatedWorld() && !fs::exists(SelectedWorld::GetThumbnailPath(), ec)) {
        LogMessage("EditorFile: Creating new thumbnail");
        file->SaveThumbnail();
    }

    if (!warnings.empty() && host) {
        std::string message = std::string(GUIPanel::StringSet().WorldWarningsHeader()) + "\n\n  •  ";
        for (size_t i = 0; i < warnings.size(); i++) message += (i ? "\n  •  " : "") + warnings[i];
        LargeMessageGUI::ShowLargeMessageDialog(*host, std::move(message));
    }
    file->loadEnded_ = true;
}

void EditorFile::ShowLoadFailure(SceneObject& host, const MapReadException& e) {
    auto& dialog = host.AddComponent<DialogGUI>();
    dialog.message = e.FullMessage();
    dialog.yesButtonText = std::string(GUIPanel::StringSet().Close());
    // A dialog with one button answers with it however it is dismissed, so every way out of it
    // leads back to the menu; nothing was read, so nothing is saved on the way.
    dialog.yesButtonHandler = [self = Handle<EditorFile>(*this)] {
        if (EditorFile* file = self.Get()) {
            if (VoxelArrayEditor* voxelArray = file->voxelArray.Get()) voxelArray->unsavedChanges = false;
            file->Close();
        }
    };
    if (LoadingGUI* loading = loadingGUI.Get()) loading->Destroy();
    std::string inner = e.InnerText();
    LogError("EditorFile: {}{}{}", e.Message(), inner.empty() ? "" : ": ", inner);
}

void EditorFile::ShowUpdateNotice(SceneObject& host) {
    platform::Platform* platform = platform::Platform::CurrentOrNull();
    if (!platform || !platform->preferences) return;
    platform::Preferences& preferences = *platform->preferences;
    if (std::optional<std::string> stored = preferences.GetString(kVersionKey)) {
        std::vector<int> version;
        if (!ParseAppVersion(*stored, version))
            LogError("EditorFile: Unable to parse version: {}", *stored);
        else if (version < kNoticeVersion)
            LargeMessageGUI::ShowLargeMessageDialog(host, std::string(GUIPanel::StringSet().UpdateMessage_1_4_0()));
    }
    preferences.SetString(kVersionKey, platform->info.version);
    preferences.Save();
}

bool EditorFile::ParseAppVersion(const std::string& text, std::vector<int>& version) {
    std::string_view rest = text;
    if (rest.ends_with('b')) rest.remove_suffix(1);
    rest = rest.substr(0, rest.find('-'));
    std::vector<int> parts;
    while (true) {
        size_t dot = rest.find('.');
        int value = 0;
        if (!ParseNumber(rest.substr(0, dot), value)) return false;
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    if (parts.size() < 2 || parts.size() > 4) return false;
    version = std::move(parts);
    return true;
}

bool EditorFile::Save(bool allowPopups) {
    VoxelArrayEditor* world = voxelArray.Get();
    // Until the world has been read, what the editor holds is not the user's world.
    if (!loaded_ || !world) {
        LogMessage("EditorFile: The world was not loaded; nothing is saved");
        return true;
    }
    if (!world->unsavedChanges) {
        LogMessage("EditorFile: No unsaved changes");
        return true;
    }
    if (world->IsEmpty()) {
        LogMessage("EditorFile: World is empty! File will not be written.");
        return true;
    }
    try {
        WriteWorld();
        world->unsavedChanges = false;
        WriteThumbnail();
    } catch (...) {
        // The flag stays as the failure left it, and the editor open: leaving would throw the
        // work away. After a thumbnail that failed the world itself is written, so the next
        // Close leaves.
        if (allowPopups) {
            LargeMessageGUI::ShowLargeMessageDialog(
                DialogHost(*this),
                std::string(GUIPanel::StringSet().UnknownSaveError()) + DescribeError(std::current_exception()));
        } else {
            LogError("EditorFile: The world could not be saved: {}", DescribeError(std::current_exception()));
        }
        return false;
    }
    return true;
}

void EditorFile::WriteWorld() {
    // A demo or tutorial world becomes the user's only once its file exists, so that Revert still
    // finds the demo when the first write fails.
    const fs::path path = SelectedWorld::WorldPath();
    SceneObject* pivot = cameraPivot.Get();
    if (!pivot || !fileContext) throw std::logic_error("the editor file is not set up to write");
    WorldFileContext context = fileContext();
    WorldFiles::SaveWorld(path, MessagePackWorldWriter::WriteBytes(*pivot, *voxelArray, context), *fileOperations);
    SelectedWorld::GetSavePath();
}

void EditorFile::SaveThumbnail() {
    try {
        WriteThumbnail();
    } catch (...) {
        LogError("EditorFile: The thumbnail could not be saved: {}", DescribeError(std::current_exception()));
    }
}

void EditorFile::WriteThumbnail() {
    render::Camera* camera = thumbnailCamera.Get();
    if (!camera || !camera->target) throw std::logic_error("there is no thumbnail camera");
    if (SceneObject* eye = cameraTransform.Get())
        camera->Object().SetPositionAndRotation(eye->Position(), eye->Rotation());
    render::RenderSystem::Of(GetScene()).DrawCamera(*camera);
    Image picture = camera->target->Read();
    std::vector<uint8_t> jpeg = EncodeJpeg(picture, 90);
    WorldFiles::ReplaceFile(SelectedWorld::GetThumbnailPath(), jpeg, *fileOperations);
}

void EditorFile::Close() {
    LogMessage("EditorFile: Close");
    if (Save(true)) GetEngine().LoadScene("menuScene");
}

void EditorFile::Play() {
    LogMessage("EditorFile: Play");
    if (Save(true)) GetEngine().LoadScene("playScene");
}

void EditorFile::Revert() {
    LogMessage("EditorFile: Revert");
    GetEngine().LoadScene("editScene");
}

void EditorFile::Start() {
    instance = Handle<EditorFile>(*this);
    StartLoad();
}

void EditorFile::OnEnable() {
    LogMessage("EditorFile: OnEnable");
    // The first enabling happens inside AddComponent, before the scene has set the fields: that
    // load starts with the start hook instead.
    if (Started()) StartLoad();
}

void EditorFile::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void EditorFile::StartLoad() {
    loadEnded_ = false;
    StartRoutine(EditorFileLoad::Run(Handle<EditorFile>(*this)));
}

void EditorFile::OnApplicationPause(bool paused) {
    LogMessage("EditorFile: OnApplicationPause({})", paused ? "True" : "False");
    if (paused) {
        Save(false);
        return;
    }
    if (ShareMap::FileWaitingToImport()) TakeReceivedFile();
}

void EditorFile::TakeReceivedFile() {
    if (!importWorldHandler) {
        if (Save(true)) GetEngine().LoadScene("fileReceiveScene");
        return;
    }
    // Keep the handler alive through the call: the dialog it belongs to may close meanwhile.
    auto handler = importWorldHandler;
    try {
        std::unique_ptr<std::istream> stream = ShareMap::GetImportStream();
        handler(*stream);
    } catch (...) {
        DialogGUI::ShowMessageDialog(DialogHost(*this), std::string(GUIPanel::StringSet().UnknownReadError()));
        LogError("EditorFile: The received file could not be read: {}", DescribeError(std::current_exception()));
        ShareMap::ClearFileWaitingToImport();
    }
}

void EditorFile::OnApplicationQuit() {
    LogMessage("EditorFile: OnApplicationQuit");
    Save(false);
}

}  // namespace zx
