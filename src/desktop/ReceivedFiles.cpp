/*
 * Arrivals, used files and changed holds all lead to Present, which shows the front of the queue
 * once no other file is shown and neither hold is set.
 */
#include "desktop/ReceivedFiles.h"

#include "base/Log.h"

namespace zx::desktop {

namespace fs = std::filesystem;

bool ReceivedFiles::Deliver(const fs::path& file) {
    std::error_code ec;
    fs::path absolute = fs::absolute(file, ec);
    if (ec || !fs::is_regular_file(absolute, ec)) {
        LogWarning("Ignoring a file that is not a local file: {}", file.string());
        return false;
    }
    queue_.push_back({absolute, absolute.filename().string(), false});
    Present();
    return true;
}

void ReceivedFiles::Present() {
    if (presented_ || queue_.empty() || held_ || chooserHeld_) return;
    // Set before the callback, so that a call to Pending from inside it already finds the file.
    presented_ = true;
    if (pauseResume_) pauseResume_();
}

std::optional<platform::ReceivedFile> ReceivedFiles::Pending() const {
    if (!presented_ || queue_.empty()) return std::nullopt;
    return queue_.front();
}

void ReceivedFiles::MarkUsed() {
    if (!presented_ || queue_.empty()) return;
    queue_.pop_front();
    presented_ = false;
    Present();
}

// A file already shown stays available; a hold only keeps back the next one.
void ReceivedFiles::Hold(bool hold) {
    held_ = hold;
    Present();
}

void ReceivedFiles::HoldForChooser(bool hold) {
    chooserHeld_ = hold;
    Present();
}

}  // namespace zx::desktop
