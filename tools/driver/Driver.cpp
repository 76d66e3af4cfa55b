/*
 * Turns text command lines into input events, frame steps and JSON answers for an app object
 * living in the same process. The constructor builds the app and then fills a map from command
 * word to handler; Execute splits a line, looks up its first word and turns whatever the handler
 * throws into an error answer. Input handlers feed the engine's input, the app's mouse or the
 * entry box, then run frames so that the app has reacted before the answer goes out. Drawing stays
 * off outside `shot`, so the other commands step the app without rendering the 3D view.
 */
#include "Driver.h"

#include <charconv>
#include <chrono>
#include <random>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Answers.h"
#include "base/File.h"
#include "engine/gui/GuiSystem.h"
#include "engine/image/ImageCodecs.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "ui/GUIIconSet.h"
#include "ui/texts/Language.h"
#include "world/store/MeshExport.h"
#include "world/store/VoxelArray.h"

namespace zx::drive {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// The whole word must be a number: "1.5x", "+2" and the empty string are refused, because
// from_chars has to succeed and also stop exactly at the end. It does accept "nan", so range
// checks must allow for that.
float Number(const std::string& s) {
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) throw CommandError("not a number: " + s);
    return v;
}

// "2.0" is refused because parsing stops at the dot, and a value too large for int fails through
// ec. Negative numbers pass; callers decide what they mean.
int Integer(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) throw CommandError("not a whole number: " + s);
    return v;
}

/// The key's name as the window reports it ("escape" becomes "Escape"); unknown names are refused.
std::string KeyName(const std::string& name) {
    // FeedKey compares names such as "Backspace" and "Return" exactly, so it needs this canonical
    // form.
    std::string canonical = desktop::CanonicalKeyName(name);
    if (canonical.empty()) throw CommandError("no key named " + name);
    return canonical;
}

fs::path MakeTemporaryFolder() {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; attempt++) {
        fs::path p = fs::temp_directory_path() / ("zumbrix-drive-" + std::to_string(rd()));
        std::error_code ec;
        // create_directory returns false for a folder that already exists as well as for a
        // failure, so a returned path was made by this very call. The destructor relies on that
        // when it deletes the folder with its contents.
        if (fs::create_directory(p, ec)) return p;
    }
    throw desktop::StartupError("cannot make a temporary world folder");
}

}  // namespace

// Quotes may open in the middle of a word: ab"c d"e is the single word abc de. A blank ends a word
// only outside quotes, and runs of blanks yield no empty words.
std::vector<std::string> SplitCommand(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < line.size(); i++) {
        char c = line[i];
        if (quoted) {
            // Inside quotes a backslash escapes only a quote or another backslash; before anything
            // else it stays, so "C:\dir" keeps its backslash. Outside quotes it is an ordinary
            // character.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
                word += line[++i];
            else if (c == '"')
                quoted = false;
            else
                word += c;
        } else if (c == '"') {
            // Setting inWord here makes "" count as an empty word instead of vanishing.
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // The clear is needed because a moved-from string has unspecified contents, which
            // could leak into the next word.
            if (inWord) words.push_back(std::move(word)), word.clear(), inWord = false;
        } else {
            word += c, inWord = true;
        }
    }
    if (quoted) throw CommandError("unterminated quote");
    if (inWord) words.push_back(std::move(word));
    return words;
}

Driver::Driver(const DriverOptions& options) : options_(options) {
    desktop::AppOptions a;
    a.headless = true;
    a.touch = options.touch;
    a.width = options.width, a.height = options.height;
    a.fps = options.fps;
    a.keyboard = options.keyboard;
    a.resources = options.resources;
    if (options.dataFolder) {
        a.dataFolder = options.dataFolder;
    } else {
        // ownedData_ stays empty when the caller names a folder, and that is how the destructor
        // knows not to delete the caller's data.
        ownedData_ = MakeTemporaryFolder();
        a.dataFolder = ownedData_;
    }
    app_ = std::make_unique<desktop::App>(a);
    UpdateLanguage(options.portuguese ? Language::Portuguese : Language::English);
    // Frames run as fast as they can: the 3D view is drawn only for a screenshot.
    render::RenderSystem::SetDrawing(false);
    AddCommands();
}

// Drawing and language are set outside app_ and would outlast this driver, so both are put back
// for whatever runs next in the process.
Driver::~Driver() {
    render::RenderSystem::SetDrawing(true);
    UpdateLanguage(Language::English);
    // Members are destroyed only after this body ends, so without the explicit reset the app would
    // still be alive while its data folder is removed.
    app_.reset();
    if (!ownedData_.empty()) {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the process.
        std::error_code ec;
        fs::remove_all(ownedData_, ec);
    }
}

void Driver::RunFrames(int n) {
    // App time follows the frame count, not the wall clock: at 60 fps each frame is 1/60 s however
    // long it takes to run. The max keeps an fps of 0 from dividing by zero.
    float dt = 1.0f / float(std::max(1, options_.fps));
    // Stops early once the app is no longer running; zero or a negative n runs nothing.
    for (int i = 0; i < n && app_->Running(); i++) {
        app_->Mouse().Tick();
        app_->Frame(dt);
    }
}

void Driver::FeedKey(const std::string& key, bool down) {
    desktop::EntryBox* box = app_->GetEntryBox();
    if (box && box->TakeKey(key, down)) return;
    Input& input = app_->GetEngine().input;
    input.FeedKey(key, down);
    // As the window does: these keys also edit the focused text field.
    if (down && key == "Backspace") input.FeedText("\b");
    // Text goes in on the press alone, so a press and release add one line break, not two.
    if (down && (key == "Return" || key == "Keypad Enter")) input.FeedText("\n");
}

void Driver::FeedText(const std::string& text) {
    desktop::EntryBox* box = app_->GetEntryBox();
    if (!box || !box->TakeText(text)) app_->GetEngine().input.FeedText(text);
}

// False when there is no box or it declines the pointer; Tap and Drag then send the same gesture
// to the app itself.
bool Driver::EntryTakesPointer(Vec2 position, bool down) {
    desktop::EntryBox* box = app_->GetEntryBox();
    return box && box->TakePointer(position, down);
}

// Press and release fall in separate frames, so frame code can see the button held. A count below
// 1 still taps once; a count of 2 takes 2 * 2 + 1 = 5 frames.
void Driver::Tap(Vec2 p, int count) {
    Engine& e = app_->GetEngine();
    for (int i = 0; i < std::max(1, count); i++) {
        // Asked anew for each tap, since an earlier tap may have opened or closed the box.
        if (EntryTakesPointer(p, true)) {
            RunFrames(1);
            EntryTakesPointer(p, false);
            RunFrames(1);
            continue;
        }
        // The zero delta places the pointer without reporting a movement.
        e.input.FeedMouseMove(p, Vec2(0));
        app_->Mouse().Press(MouseButton::Left, p, false, e.time.unscaledTime);
        e.input.FeedMouseButton(MouseButton::Left, true);
        RunFrames(1);
        app_->Mouse().Release(MouseButton::Left, p, e.time.unscaledTime);
        e.input.FeedMouseButton(MouseButton::Left, false);
        RunFrames(1);
    }
    RunFrames(1);
}

void Driver::Drag(Vec2 from, Vec2 to, int fingers) {
    Engine& e = app_->GetEngine();
    // Finger counts map to buttons: 1 is left, 2 is right, and the rest is middle. The `drag`
    // command limits the count to 1 to 3 beforehand.
    MouseButton b = fingers == 1 ? MouseButton::Left : fingers == 2 ? MouseButton::Right : MouseButton::Middle;
    constexpr int kSteps = 12;
    // The entry box gets only the press at the start and the release at the end, with no moves
    // between.
    if (EntryTakesPointer(from, true)) {
        RunFrames(kSteps);
        EntryTakesPointer(to, false);
        RunFrames(2);
        return;
    }
    e.input.FeedMouseMove(from, Vec2(0));
    app_->Mouse().Press(b, from, false, e.time.unscaledTime);
    e.input.FeedMouseButton(b, true);
    RunFrames(1);
    Vec2 last = from;
    for (int i = 1; i <= kSteps; i++) {
        // Positions are interpolated from the start, so the last step lands on the target and the
        // deltas add up to the whole way. From x = 0 to x = 120 each of the 12 steps moves 10.
        Vec2 p = glm::mix(from, to, float(i) / kSteps);
        e.input.FeedMouseMove(p, p - last);
        app_->Mouse().Move(p);
        last = p;
        RunFrames(1);
    }
    app_->Mouse().Release(b, to, e.time.unscaledTime);
    e.input.FeedMouseButton(b, false);
    RunFrames(2);
}

namespace {

json RectJson(const Rect& r) {
    return json::array({r.x, r.y, r.width, r.height});
}

/// Whether a control goes by `name`: its caption, its icon's name, or the name of the icon set's
/// field that holds its icon ("overflow" finds the icon "dots-vertical").
bool Named(const gui::ControlInfo& control, const std::string& name) {
    if (control.name == name) return true;
    const gui::Image* icon = GUIIconSet::Standard().Find(name);
    // The check for an empty icon name keeps an icon without one from matching every control that
    // has no name.
    return icon && !icon->icon.empty() && control.name == icon->icon;
}

// Searches from the back, so of several controls with the same name the last listed wins. The
// result points into the given list, so read it before running frames that could change the list.
const gui::ControlInfo* Topmost(const std::vector<gui::ControlInfo>& controls, const std::string& name) {
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (Named(*it, name)) return &*it;
    return nullptr;
}

}  // namespace

// Looks in the open entry box first, then among the visible controls, then scrolls towards a
// hidden one, and last tries the texts. It may therefore run frames and leave a view scrolled, and
// the returned rect is the one after scrolling.
Rect Driver::FindControl(const std::string& name) {
    gui::Gui& gui = app_->GetGui().gui;
    // A control scrolled out of its view is brought in by the wheel, a notch at a time.
    constexpr int kMostNotches = 200;
    // The entry box lies over everything while it is open.
    if (desktop::EntryBox* box = app_->GetEntryBox(); box && box->Visible())
        if (const gui::ControlInfo* c = Topmost(box->GetGui().Controls(), name)) return c->rect;
    for (int notch = 0; notch <= kMostNotches; notch++) {
        if (const gui::ControlInfo* c = Topmost(gui.Controls(), name)) return c->rect;
        const gui::ControlInfo* hidden = Topmost(gui.HiddenControls(), name);
        // With nothing hidden by that name, or no view to scroll, the wheel cannot help, so the
        // search goes on to the texts.
        if (!hidden || !hidden->scrollView) break;
        Rect view = *hidden->scrollView;
        Vec2 over = view.Center();
        // A control starting above or left of its view gets wheel +1, otherwise -1: with the view
        // at y = 100 and the control at y = 40 the wheel turns by +1.
        bool above = hidden->rect.y < view.y || hidden->rect.x < view.x;
        app_->GetEngine().input.FeedMouseMove(over, Vec2(0));
        app_->Mouse().Wheel(above ? 1.0f : -1.0f, over);
        RunFrames(2);
    }
    // A text field goes by its text: tapping the text focuses the field.
    const auto& texts = gui.Texts();
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        if (it->text == name) return it->rect;
    // Also reached when the notches run out before the control comes into sight.
    throw CommandError("no control named " + name + " on screen");
}

// Handlers capture this and use app_, so they are registered once the app exists. Assigning a name
// twice replaces the earlier handler, so names must differ across the three groups.
void Driver::AddCommands() {
    AddPlayCommands();
    AddEditCommands();
    commands_["frames"] = [this](const Args& a) {
        Expect(a, 1, 1, "frames N");
        RunFrames(Integer(a[0]));
        return Ok();
    };
    commands_["wait"] = [this](const Args& a) {
        Expect(a, 1, 1, "wait SECONDS");
        // Rounded to the nearest frame: at 60 fps, 0.5 s is 30 frames, while 0.005 s is 0.3 and
        // runs none.
        RunFrames(int(std::lround(Number(a[0]) * float(options_.fps))));
        return Ok();
    };
    commands_["tap-at"] = [this](const Args& a) {
        Expect(a, 2, 3, "tap-at X Y [COUNT]");
        Tap({Number(a[0]), Number(a[1])}, a.size() > 2 ? Integer(a[2]) : 1);
        return Ok();
    };
    commands_["drag"] = [this](const Args& a) {
        Expect(a, 4, 5, "drag X0 Y0 X1 Y1 [FINGERS]");
        int fingers = a.size() > 4 ? Integer(a[4]) : 1;
        if (fingers < 1 || fingers > 3) throw CommandError("a drag takes 1 to 3 fingers");
        Drag({Number(a[0]), Number(a[1])}, {Number(a[2]), Number(a[3])}, fingers);
        return Ok();
    };
    commands_["pinch"] = [this](const Args& a) {
        Expect(a, 1, 1, "pinch FACTOR");
        float f = Number(a[0]);
        // Written as a negation so that NaN is refused too; f <= 0 would let it through.
        if (!(f > 0)) throw CommandError("a pinch factor is above 0");
        auto m = app_->GetWindow().Metrics();
        // One notch stands for a factor of 1.1, so the count is the base 1.1 logarithm: 1.21 gives
        // 2 notches, 1 gives 0, and 0.5 about -7.3. The wheel turns at the window's centre.
        app_->Mouse().Wheel(std::log(f) / std::log(1.1f), Vec2(float(m.width), float(m.height)) / 2.0f);
        RunFrames(8);
        return Ok();
    };
    commands_["key"] = [this](const Args& a) {
        Expect(a, 2, 2, "key NAME down|up");
        if (a[1] != "down" && a[1] != "up") throw CommandError("usage: key NAME down|up");
        // A key sent down stays down over later commands until `key NAME up`.
        FeedKey(KeyName(a[0]), a[1] == "down");
        RunFrames(1);
        return Ok();
    };
    commands_["press"] = [this](const Args& a) {
        Expect(a, 1, 1, "press NAME");
        std::string key = KeyName(a[0]);
        FeedKey(key, true);
        RunFrames(1);
        FeedKey(key, false);
        RunFrames(1);
        return Ok();
    };
    commands_["tap"] = [this](const Args& a) {
        Expect(a, 1, 1, "tap NAME");
        Rect r = FindControl(a[0]);
        Tap(r.Center(), 1);
        return Ok({{"rect", RectJson(r)}});
    };
    commands_["type"] = [this](const Args& a) {
        // The text is a single word, so text with blanks has to be quoted.
        Expect(a, 1, 1, "type TEXT");
        FeedText(a[0]);
        RunFrames(1);
        return Ok();
    };
    commands_["pause"] = [this](const Args& a) {
        Expect(a, 0, 0, "pause");
        app_->GetEngine().Pause();
        RunFrames(1);
        return Ok();
    };
    commands_["resume"] = [this](const Args& a) {
        Expect(a, 0, 0, "resume");
        app_->GetEngine().Resume();
        RunFrames(1);
        return Ok();
    };
    commands_["quit"] = [this](const Args& a) {
        Expect(a, 0, 0, "quit");
        app_->Quit();
        // From here on Execute refuses every known command; the answer to `quit` itself still goes
        // out.
        quitted_ = true;
        return Ok();
    };
    commands_["receive"] = [this](const Args& a) {
        Expect(a, 1, 1, "receive FILE");
        if (!app_->Received().Deliver(a[0])) throw CommandError("not a local file: " + a[0]);
        RunFrames(1);
        return Ok();
    };
    commands_["choose"] = [this](const Args& a) {
        Expect(a, 0, 1, "choose [FILE]");
        app_->GetChoosers().Answer(a.empty() ? std::nullopt : std::optional<fs::path>(a[0]));
        RunFrames(1);
        return Ok();
    };
    commands_["shot"] = [this](const Args& a) {
        Expect(a, 1, 1, "shot FILE");
        render::RenderSystem::SetDrawing(true);
        // Reset just before the frame, so the counts cover this frame alone. The shot also moves
        // the app on by one frame.
        render::ResetStats();
        auto start = std::chrono::steady_clock::now();
        RunFrames(1);
        // Comes before the clock is read so that the milliseconds include finishing the drawing;
        // reading the pixels and writing the PNG are left out.
        render::FinishDrawing();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        render::RenderSystem::SetDrawing(false);
        render::RenderStats stats = render::Stats();
        WritePngFile(a[0], render::ReadViewport());
        return Ok({{"drawCalls", stats.drawCalls}, {"triangles", stats.triangles}, {"milliseconds", ms}});
    };
    commands_["mesh"] = [this](const Args& a) {
        Expect(a, 1, 1, "mesh FILE");
        Scene* scene = app_->GetEngine().CurrentScene();
        // No scene gives an empty list, so it ends in the same refusal as a scene without voxels.
        std::vector<VoxelArray*> stores = scene ? scene->FindComponents<VoxelArray>() : std::vector<VoxelArray*>{};
        if (stores.empty()) throw CommandError("this scene has no voxels");
        std::ostringstream obj;
        for (VoxelArray* store : stores) WriteChunkMeshesObj(*store, obj);
        // Kept in a variable because the span below only points at these bytes.
        std::string text = obj.str();
        WriteFileAtomically(a[0], std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        return Ok();
    };
    // Runs no frames, so asking does not move the app on. Controls scrolled out of view are not
    // listed, though `tap` may still reach them by name.
    commands_["state"] = [this](const Args& a) {
        Expect(a, 0, 0, "state");
        json s;
        Scene* scene = app_->GetEngine().CurrentScene();
        s["scene"] = scene ? scene->Name() : "";
        s["frame"] = app_->GetEngine().time.frameCount;
        const gui::Gui& gui = app_->GetGui().gui;
        json texts = json::array(), controls = json::array();
        for (const gui::TextInfo& t : gui.Texts()) texts.push_back({{"text", t.text}, {"rect", RectJson(t.rect)}});
        for (const gui::ControlInfo& c : gui.Controls())
            controls.push_back({{"name", c.name}, {"rect", RectJson(c.rect)}, {"enabled", c.enabled}});
        // The box's entries follow the app's own, so the last of several equal names is the box's,
        // the same one FindControl prefers.
        if (desktop::EntryBox* box = app_->GetEntryBox(); box && box->Visible()) {
            for (const gui::TextInfo& t : box->GetGui().Texts())
                texts.push_back({{"text", t.text}, {"rect", RectJson(t.rect)}});
            for (const gui::ControlInfo& c : box->GetGui().Controls())
                controls.push_back({{"name", c.name}, {"rect", RectJson(c.rect)}, {"enabled", c.enabled}});
        }
        s["texts"] = std::move(texts);
        s["controls"] = std::move(controls);
        AddPlayState(s);
        AddEditState(s);
        return Ok(s);
    };
}

// Matches the first word exactly, case included. For example, "frames ten" reaches Integer, which
// throws, and the answer holds ok false and the error "not a whole number: ten".
std::string Driver::Execute(const std::string& line) {
    try {
        std::vector<std::string> words = SplitCommand(line);
        if (words.empty()) throw CommandError("empty command");
        auto it = commands_.find(words[0]);
        if (it == commands_.end()) throw CommandError("unknown command: " + words[0]);
        if (quitted_) throw CommandError("the app has quit");
        return it->second(Args(words.begin() + 1, words.end()));
    } catch (const CommandError& e) {
        return Dump(json{{"ok", false}, {"error", e.what()}});
    } catch (const std::exception& e) {
        // Not a refusal of the command: an error escaped the app.
        return Dump(json{{"ok", false}, {"error", e.what()}, {"unexpected", true}});
    }
}

}  // namespace zx::drive
