/*
 * Runs one file chooser at a time as a child process and hands its answer to a callback. A request
 * goes through Run, which records it as pending, holds received files and reports the opening;
 * Poll, called repeatedly, notices the end and passes the answer to Finish, which undoes those
 * steps. In scripted mode no process starts and the answers come from a queue.
 */
#include "desktop/Choosers.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/File.h"
#include "base/Log.h"

namespace zx::desktop {

namespace fs = std::filesystem;

std::optional<ChildProcess> ChildProcess::Start(const std::vector<std::string>& argv) {
    int pipeFds[2];
    // Close-on-exec keeps both pipe ends out of the child; the copy that dup2 makes as its
    // standard output stays open.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // These pointers borrow argv's strings, which outlive the spawn call.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (rc != 0) {
        ::close(pipeFds[0]);
        return std::nullopt;
    }
    ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    return ChildProcess(pid, pipeFds[0]);
}

// The source is left with -1 in both handles, so its destructor neither closes the pipe nor
// signals the child.
ChildProcess::ChildProcess(ChildProcess&& o) noexcept
    : pid_(std::exchange(o.pid_, -1)),
      out_(std::exchange(o.out_, -1)),
      exitCode_(o.exitCode_),
      output_(std::move(o.output_)) {}

// Swapping hands this object's former child to `o`, whose destructor then ends it.
ChildProcess& ChildProcess::operator=(ChildProcess&& o) noexcept {
    std::swap(pid_, o.pid_);
    std::swap(out_, o.out_);
    std::swap(exitCode_, o.exitCode_);
    std::swap(output_, o.output_);
    return *this;
}

// A child that Poll has not yet reaped is told to terminate and waited for, so that no zombie
// remains.
ChildProcess::~ChildProcess() {
    if (out_ >= 0) ::close(out_);
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

// Drains the pipe before asking about the exit, since a child blocked on a full pipe would never
// end. The read end is non-blocking, so an empty pipe breaks the loop instead of stalling the
// frame.
bool ChildProcess::Poll() {
    if (pid_ <= 0) return true;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n > 0) {
            output_.append(buffer, size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    int status = 0;
    pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done != pid_) return false;
    // Once reaped, the pid may be reused by the system; clearing it keeps the destructor from
    // signalling a stranger and makes later polls return true at once.
    pid_ = -1;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Picks up what the child wrote between the first drain and its exit.
    for (ssize_t n; (n = ::read(out_, buffer, sizeof buffer)) > 0;) output_.append(buffer, size_t(n));
    return true;
}

Choosers::Choosers(ReceivedFiles& received, std::function<void(bool)> onOpen, bool scripted)
    : received_(&received), onOpen_(std::move(onOpen)), scripted_(scripted) {}

static std::vector<std::string> FilterFor(const std::vector<std::string>& mimeTypes) {
    std::vector<std::string> patterns;
    for (const std::string& m : mimeTypes) {
        if (m.starts_with("image/"))
            patterns.push_back("Pictures | *.png *.jpg *.jpeg *.PNG *.JPG *.JPEG");
        else if (m.starts_with("audio/"))
            patterns.push_back("Sounds | *.wav *.mp3 *.ogg *.oga *.aif *.aiff *.it *.xm *.WAV *.MP3 *.OGG");
        else if (m == "application/vnd.telmaro.zumbrix")
            patterns.push_back("Worlds | *.zumbrix *.json");
    }
    std::vector<std::string> args;
    args.reserve(patterns.size() + 1);
    for (const std::string& p : patterns) args.push_back("--file-filter=" + p);
    if (!args.empty()) args.push_back("--file-filter=All files | *");
    return args;
}

// `done` can run before this returns: with none when a chooser is already open, which stays
// untouched, or when the process cannot start.
void Choosers::Run(const std::vector<std::string>& argv, Done done) {
    if (pending_) {
        LogWarning("A file chooser is already open");
        if (done) done(std::nullopt);
        return;
    }
    pending_ = Pending{std::nullopt, std::move(done)};
    received_->HoldForChooser(true);
    if (onOpen_) onOpen_(true);
    if (!scripted_) {
        pending_->process = ChildProcess::Start(argv);
        if (!pending_->process) {
            LogError("Cannot open a file chooser: zenity is not installed");
            // Going through Finish also lifts the hold and reports the closing, matching the two
            // calls above.
            Finish(std::nullopt);
        }
    }
}

void Choosers::Finish(std::optional<fs::path> answer) {
    if (!pending_) return;
    // The callback is moved out because the reset destroys its holder; while it runs, Open() is
    // already false but received files are still held.
    Done done = std::move(pending_->done);
    pending_.reset();
    if (done) done(std::move(answer));
    received_->HoldForChooser(false);
    if (onOpen_) onOpen_(false);
}

void Choosers::Poll() {
    if (!pending_) return;
    if (scripted_) {
        if (answers_.empty()) return;  // the driver has not answered yet
        // The queued item may itself be none, which stands for a cancel, unlike an empty queue,
        // which means keep waiting.
        auto answer = std::move(answers_.front());
        answers_.pop_front();
        return Finish(std::move(answer));
    }
    std::optional<ChildProcess>& process = pending_->process;
    if (!process || !process->Poll()) return;
    // Copied, because Finish destroys the process that owns the output. The line ending is then
    // stripped: "/tmp/a.png\n" becomes "/tmp/a.png".
    std::string out = process->Output();
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    // A cancelled chooser exits with a nonzero code, and one killed by a signal reports -1; both
    // count as no choice.
    bool chosen = process->ExitCode() == 0 && !out.empty();
    Finish(chosen ? std::optional<fs::path>(out) : std::nullopt);
}

void Choosers::PickImage(const std::string& title, Done done) {
    std::vector<std::string> argv{"zenity", "--file-selection", "--title=" + title};
    for (auto& f : FilterFor({"image/*"})) argv.push_back(f);
    Run(argv, std::move(done));
}

void Choosers::PickFile(const std::vector<std::string>& mimeTypes, Done done) {
    std::vector<std::string> argv{"zenity", "--file-selection", "--title=Open a file"};
    for (auto& f : FilterFor(mimeTypes)) argv.push_back(f);
    // The file comes back as a received file, as from a downloads view.
    Run(argv, [this, done = std::move(done)](std::optional<fs::path> file) {
        if (file) received_->Deliver(*file);
        if (done) done(file);
    });
}

void Choosers::ShareFile(const fs::path& file, const std::string& mimeType, const std::string& title,
                         std::function<void(const std::string&)> failed) {
    std::vector<std::string> argv{"zenity",           "--file-selection",
                                  "--save",           "--confirm-overwrite",
                                  "--title=" + title, "--filename=" + file.filename().string()};
    for (auto& f : FilterFor({mimeType})) argv.push_back(f);
    // The callback runs in a later frame, so it keeps its own copy of the path; the file is read
    // only then and must still exist. A cancel writes nothing and does not call `failed`, while an
    // exception from reading or writing reaches it as text.
    Run(argv, [file, failed = std::move(failed)](std::optional<fs::path> target) {
        if (!target) return;
        try {
            WriteFileAtomically(*target, ReadFile(file));
            LogMessage("Shared a copy of {} as {}", file.filename().string(), target->string());
        } catch (const std::exception& e) {
            if (failed) failed(e.what());
        }
    });
}

}  // namespace zx::desktop
