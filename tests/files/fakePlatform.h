// A platform whose hand-over and gallery are plain records, for the sharing and receiving tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace zx::testing {

// Pending gives whatever the test put in `file`, and MarkUsed flags it in place instead of
// clearing it, so the file can still be looked at afterwards.
class FakeHandOver : public platform::FileHandOver {
public:
    std::optional<platform::ReceivedFile> file;
    int holds = 0;

    std::optional<platform::ReceivedFile> Pending() const override { return file; }
    void MarkUsed() override {
        if (file) file->used = true;
    }
    // Counts up for a hold and down for a release: 0 means they balance, below 0 a release too
    // many.
    void Hold(bool hold) override { holds += hold ? 1 : -1; }
};

class FakeGallery : public platform::Gallery {
public:
    struct Shared {
        std::filesystem::path file;
        std::string mimeType, title;
        std::function<void(const std::string&)> failed;
    };
    std::vector<Shared> shared;
    std::vector<std::vector<std::string>> picked;
    std::vector<std::string> imageTitles;
    std::optional<std::filesystem::path> image;  // the answer to PickImage

    // Calls `done` before returning, with nothing when `image` is unset.
    void PickImage(const std::string& title, std::function<void(std::optional<std::filesystem::path>)> done) override {
        imageTitles.push_back(title);
        done(image);
    }
    // The callback is dropped, so no picked file ever arrives.
    void PickFile(const std::vector<std::string>& mimeTypes,
                  std::function<void(std::optional<std::filesystem::path>)>) override {
        picked.push_back(mimeTypes);
    }
    // Keeps `failed` uncalled; a test plays a failed share by calling it from `shared`.
    void ShareFile(const std::filesystem::path& file, const std::string& mimeType, const std::string& title,
                   std::function<void(const std::string&)> failed) override {
        shared.push_back({file, mimeType, title, std::move(failed)});
    }
};

/// Makes itself the current platform for its lifetime.
class FakePlatform {
public:
    // `platform` points at members of this same object, which must therefore stay where it was
    // built.
    explicit FakePlatform(std::filesystem::path cache) {
        platform.handOver = &handOver;
        platform.gallery = &gallery;
        platform.folders.cache = std::move(cache);
        platform::Platform::SetCurrent(&platform);
    }
    // Leaves no current platform, not the one before, so two of these do not nest.
    ~FakePlatform() { platform::Platform::SetCurrent(nullptr); }

    FakeHandOver handOver;
    FakeGallery gallery;
    platform::Platform platform;
};

}  // namespace zx::testing
