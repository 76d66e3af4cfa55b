// The assembly of the app's four scenes: "menuScene", "editScene", "playScene" and
// "fileReceiveScene".
#pragma once

namespace zx {
class Engine;
}

namespace zx::screens {

inline constexpr const char* kFirstScene = "menuScene";
/// The scene of play, which keeps drawing every frame in a window.
inline constexpr const char* kPlayScene = "playScene";

/// Registers every scene's builder with the engine.
void RegisterScenes(Engine& engine);

}  // namespace zx::screens
