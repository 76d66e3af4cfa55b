#include "editor/file/EditorFile.h"

namespace zx {

Handle<EditorFile> EditorFile::instance;

// TODO(interface): not drawn yet; its group fills this in.
bool EditorFile::Save(bool) {
    return false;
}
void EditorFile::SaveThumbnail() {}
void EditorFile::Close() {}
void EditorFile::Play() {}
void EditorFile::Revert() {}
bool EditorFile::ParseAppVersion(const std::string&, std::vector<int>&) {
    return false;
}
void EditorFile::Start() {
    instance = Handle<EditorFile>(*this);
}
void EditorFile::OnEnable() {}
void EditorFile::OnApplicationPause(bool) {}
void EditorFile::OnApplicationQuit() {}

}  // namespace zx
