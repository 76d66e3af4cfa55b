// File choosers: the photo gallery, the downloads view and the share dialog of a touch device
// become zenity's file chooser here. Zenity runs with an argument vector, never through a shell,
// and the app polls it each frame, so that the window keeps repainting meanwhile.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "desktop/ReceivedFiles.h"
#include "platform/Platform.h"

namespace zx::desktop {

/// A child process whose standard output is collected without blocking.
class ChildProcess {
public:
    /// Starts `argv[0]`, looked up on PATH. Returns none when it cannot start.
    static std::optional<ChildProcess> Start(const std::vector<std::string>& argv);
    ChildProcess(ChildProcess&& o) noexcept;
    ChildProcess& operator=(ChildProcess&& o) noexcept;
    ~ChildProcess();

    /// Collects output; true once the process has ended.
    bool Poll();
    int ExitCode() const { return exitCode_; }
    const std::string& Output() const { return output_; }

private:
    ChildProcess(pid_t pid, int out) : pid_(pid), out_(out) {}
    pid_t pid_ = -1;
    int out_ = -1;
    int exitCode_ = -1;
    std::string output_;
};

/// Either a real chooser (zenity) or, in the driver, answers given in advance.
class Choosers final : public platform::Gallery {
public:
    /// `onOpen(true)` when a chooser opens and `onOpen(false)` when it closes: the app pauses
    /// and resumes around it.
    Choosers(ReceivedFiles& received, std::function<void(bool)> onOpen, bool scripted);

    void PickImage(const std::string& title, std::function<void(std::optional<std::filesystem::path>)> done) override;
    void PickFile(const std::vector<std::string>& mimeTypes,
                  std::function<void(std::optional<std::filesystem::path>)> done) override;
    void ShareFile(const std::filesystem::path& file, const std::string& mimeType, const std::string& title,
                   std::function<void(const std::string&)> failed) override;

    /// In the driver: the answer to the next chooser (none for a cancel).
    void Answer(std::optional<std::filesystem::path> answer) { answers_.push_back(std::move(answer)); }
    /// Once a frame: finishes a chooser that has closed.
    void Poll();
    bool Open() const { return pending_.has_value(); }

private:
    using Done = std::function<void(std::optional<std::filesystem::path>)>;
    struct Pending {
        std::optional<ChildProcess> process;
        Done done;
    };
    void Run(const std::vector<std::string>& argv, Done done);
    void Finish(std::optional<std::filesystem::path> answer);

    ReceivedFiles* received_;
    std::function<void(bool)> onOpen_;
    bool scripted_;
    std::deque<std::optional<std::filesystem::path>> answers_;
    std::optional<Pending> pending_;
};

}  // namespace zx::desktop
