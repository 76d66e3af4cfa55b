// Placed in the main menu scene: when a received file is waiting as the menu starts or the app
// resumes, goes to the file-receive screen.
#pragma once

#include "engine/scene/Component.h"

namespace zx {

class ShareListener : public Component {
public:
    static constexpr const char* RECEIVE_SCENE = "fileReceiveScene";

protected:
    void Start() override { CheckSharedFile(); }
    void OnApplicationPause(bool paused) override {
        if (!paused) CheckSharedFile();
    }

private:
    void CheckSharedFile();
};

}  // namespace zx
