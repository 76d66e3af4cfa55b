/*
 * Exercises the services that bring files into the desktop app and send them out: the queue of
 * received files, the hand-over between two starts of the app, the file choosers and child
 * processes. Choosers pass a picked file on to ReceivedFiles, so that queue is checked first by
 * itself. Choosers, instances and processes report through Poll, which the tests call by hand in
 * place of a main loop.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "base/File.h"
#include "desktop/Choosers.h"
#include "desktop/ReceivedFiles.h"
#include "desktop/SingleInstance.h"

namespace zx::desktop {
namespace {

namespace fs = std::filesystem;

// Makes a scratch folder and removes it even when an ASSERT leaves the test early. The name
// depends only on the process, so tests in one run reuse it one after another. Declare it first in
// a test, so that it is destroyed after the objects that use it.
struct TempFolder {
    fs::path path = fs::temp_directory_path() / ("zx-services-" + std::to_string(::getpid()));
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() { fs::remove_all(path); }
};

TEST(ReceivedFiles, ShowsOneFileAtATimeWithAResumeAndQueuesWhileHeld) {
    TempFolder tmp;
    WriteTextFile(tmp.path / "a.zumbrix", "a");
    WriteTextFile(tmp.path / "b.zumbrix", "b");
    int resumes = 0;
    ReceivedFiles files([&] { ++resumes; });
    EXPECT_FALSE(files.Deliver(tmp.path / "missing"));
    EXPECT_FALSE(files.Deliver(tmp.path));  // a folder is not a file
    files.Hold(true);
    EXPECT_TRUE(files.Deliver(tmp.path / "a.zumbrix"));
    // While held, a file is accepted but not shown; it becomes pending once the hold is lifted.
    EXPECT_FALSE(files.Pending());
    files.Hold(false);
    ASSERT_TRUE(files.Pending());
    EXPECT_EQ(files.Pending()->name, "a.zumbrix");
    files.Deliver(tmp.path / "b.zumbrix");
    // The count is still 1 because b waits behind a. Marking a as used brings b forward and
    // resumes a second time.
    EXPECT_EQ(resumes, 1);
    files.MarkUsed();
    EXPECT_EQ(files.Pending()->name, "b.zumbrix");
    EXPECT_EQ(resumes, 2);
    files.MarkUsed();
    EXPECT_FALSE(files.Pending());
}

TEST(SingleInstance, ALaterStartHandsItsFileToTheFirstAndAnotherFolderHasItsOwnApp) {
    TempFolder tmp;
    auto first = SingleInstance::Claim(tmp.path / "data", std::nullopt);
    ASSERT_TRUE(first);
    // A failed claim still hands over its path. The file need not exist, since only its name is
    // passed on.
    EXPECT_FALSE(SingleInstance::Claim(tmp.path / "data", tmp.path / "world.zumbrix"));
    EXPECT_EQ(first->Poll(), (std::vector<fs::path>{tmp.path / "world.zumbrix"}));
    EXPECT_TRUE(first->Poll().empty());
    // A name may hold a line break; the whole name arrives, never a shorter one.
    EXPECT_FALSE(SingleInstance::Claim(tmp.path / "data", tmp.path / "two\nlines.zumbrix"));
    EXPECT_EQ(first->Poll(), (std::vector<fs::path>{tmp.path / "two\nlines.zumbrix"}));
    EXPECT_TRUE(SingleInstance::Claim(tmp.path / "other", std::nullopt));
    first.reset();
    EXPECT_TRUE(SingleInstance::Claim(tmp.path / "data", std::nullopt));  // the folder is free again
}

TEST(Choosers, PauseAroundAChooserAndDeliverAPickedFileAsReceived) {
    TempFolder tmp;
    WriteTextFile(tmp.path / "song.wav", "RIFF");
    ReceivedFiles received([] {});
    std::vector<bool> opens;
    Choosers choosers(
        received, [&](bool open) { opens.push_back(open); }, true);
    // Starts with a value so that a cancelled choice, which sets nullopt, differs from a callback
    // that was never called.
    std::optional<fs::path> picked = fs::path("unset");
    choosers.PickImage("Pick", [&](std::optional<fs::path> p) { picked = p; });
    choosers.Poll();
    EXPECT_TRUE(choosers.Open());
    choosers.Answer(std::nullopt);
    choosers.Poll();
    EXPECT_EQ(picked, std::nullopt);
    // With no callback given, the picked file goes to received instead.
    choosers.PickFile({"audio/*"}, nullptr);
    choosers.Answer(tmp.path / "song.wav");
    choosers.Poll();
    ASSERT_TRUE(received.Pending());
    EXPECT_EQ(received.Pending()->name, "song.wav");
    // One true and one false for each chooser: the cancelled one must end its pause as well.
    EXPECT_EQ(opens, (std::vector<bool>{true, false, true, false}));

    // A shared copy lands where the user said; one that cannot be written is reported.
    std::vector<std::string> failures;
    auto share = [&](const fs::path& target) {
        choosers.ShareFile(tmp.path / "song.wav", "audio/wav", "Share",
                           [&](const std::string& e) { failures.push_back(e); });
        choosers.Answer(target);
        choosers.Poll();
    };
    share(tmp.path / "copy.wav");
    EXPECT_EQ(ReadTextFile(tmp.path / "copy.wav"), "RIFF");
    EXPECT_TRUE(failures.empty());
    share(tmp.path / "no such folder" / "copy.wav");
    EXPECT_EQ(failures.size(), 1u);
}

TEST(ChildProcess, CollectsOutputWithoutAShell) {
    // The last argument must arrive whole. A shell would split it at the semicolon and print "ab"
    // and then "no".
    auto p = ChildProcess::Start({"printf", "%s", "a b; echo no"});
    ASSERT_TRUE(p);
    while (!p->Poll()) {
    }
    EXPECT_EQ(p->Output(), "a b; echo no");
    EXPECT_EQ(p->ExitCode(), 0);
    // A program that cannot be found makes Start itself fail, so there is no process to poll.
    EXPECT_FALSE(ChildProcess::Start({"no-such-program-here"}));
}

}  // namespace
}  // namespace zx::desktop
