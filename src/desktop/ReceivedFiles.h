// The queue of files handed to the app. An arrival is shown to the app with a pause and a
// resume, one file at a time; while the app holds deliveries (a chooser is open, or a screen is
// busy with a file), arrivals wait.
#pragma once

#include <deque>
#include <functional>

#include "platform/Platform.h"

namespace zx::desktop {

class ReceivedFiles final : public platform::FileHandOver {
public:
    /// `pauseResume` is called when a file becomes the waiting one.
    explicit ReceivedFiles(std::function<void()> pauseResume) : pauseResume_(std::move(pauseResume)) {}

    /// A file arrives. Only local regular files are taken; anything else is refused with a log line.
    bool Deliver(const std::filesystem::path& file);

    std::optional<platform::ReceivedFile> Pending() const override;
    void MarkUsed() override;
    void Hold(bool hold) override;
    /// Holds for a chooser, counted apart from the app's own hold.
    void HoldForChooser(bool hold);

private:
    void Present();

    std::function<void()> pauseResume_;
    std::deque<platform::ReceivedFile> queue_;
    bool presented_ = false;  // the front of the queue has been shown to the app
    bool held_ = false, chooserHeld_ = false;
};

}  // namespace zx::desktop
