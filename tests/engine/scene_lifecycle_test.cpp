/*
 * Checks the order and the number of times that the engine calls component hooks, through
 * creation, enabling, destruction and scene changes, and also covers transforms, change watchers
 * and nested engines. Most of the evidence is a log of strings: probe components append to a
 * vector owned by the fixture, the test runs frames by hand, and the log is compared with the
 * expected sequence. Tests often clear the log after a first frame, so that the entries from setup
 * don't count. The log is held by pointer and must outlive the engine, whose teardown still runs
 * hooks.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"

namespace zx {
namespace {

/// Records its hooks into a shared log, as "name:hook".
class Probe : public Component {
public:
    // Several probes may share one log, and the name then tells their entries apart. The pointer
    // is kept for the component's whole life.
    explicit Probe(std::vector<std::string>* log, std::string name = "p") : log_(log), name_(std::move(name)) {}
    // Optional extras that run after the hook's own entry is logged, so whatever they cause
    // appears behind it.
    std::function<void(Probe&)> onStart, onUpdate;
    int fieldSetAfterAdd = 0;
    // Stays -1 until Awake runs; 0 afterwards shows that Awake ran before the test could set the
    // other field.
    int fieldSeenInAwake = -1;

protected:
    void Awake() override { Note("awake"), fieldSeenInAwake = fieldSetAfterAdd; }
    void OnEnable() override { Note("enable"); }
    // The longer text appears if the component still counts as on inside the hook. The tests look
    // for the exact "disable" entry, so a flag cleared too late fails them.
    void OnDisable() override { Note(Enabled() && IsActive() ? "disable(flag still set)" : "disable"); }
    void Start() override {
        Note("start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) { log_->push_back(name_ + ":" + hook); }
    std::vector<std::string>* log_;
    std::string name_;
};

// Each test starts in scene "a", which is empty, so object counts begin at 0. Scene "b" is there
// to be changed to.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        engine.RegisterScene("a", [](Scene&) {});
        engine.RegisterScene("b", [](Scene& s) { s.CreateObject("b-root"); });
        engine.LoadSceneNow("a");
    }
    // Looked up afresh at each call, because a scene change replaces the object behind it; a
    // reference kept across such a frame would dangle.
    Scene& scene() { return *engine.CurrentScene(); }
    void Frame() { engine.RunFrame(1.0f / 60); }

    std::vector<std::string> log;  // outlives the engine, whose teardown still writes to it
    Engine engine;
};

// The field is set on the line after the add, so Awake must still see 0. The second frame adds an
// update and a late update but no second start.
TEST_F(SceneTest, CreateAndEnableRunInsideTheAddAndStartRunsBeforeTheFirstUpdate) {
    SceneObject& o = scene().CreateObject("o");
    Probe& p = o.AddComponent<Probe>(&log);
    p.fieldSetAfterAdd = 5;
    EXPECT_EQ(log, (std::vector<std::string>{"p:awake", "p:enable"}));
    EXPECT_EQ(p.fieldSeenInAwake, 0);
    Frame();
    Frame();
    EXPECT_EQ(log,
              (std::vector<std::string>{"p:awake", "p:enable", "p:start", "p:update", "p:late", "p:update", "p:late"}));
}

// The three enables are the one at the add and the two later switches from off to on; the repeated
// SetEnabled(true) adds none. The first frame passes with the component off, which must hold its
// start back without losing it.
TEST_F(SceneTest, StartWaitsUntilTheComponentIsEnabledAndRunsOnce) {
    Probe& p = scene().CreateObject("o").AddComponent<Probe>(&log);
    p.SetEnabled(false);
    Frame();
    EXPECT_FALSE(p.Started());
    p.SetEnabled(true);
    p.SetEnabled(true);  // no change, no hook
    Frame();
    p.SetEnabled(false);
    p.SetEnabled(true);
    Frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "p:start"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "p:enable"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "p:disable"), 2);  // the flag is already clear in the hook
}

// Enabled is the component's own flag and survives the parent's change, while IsActive also takes
// in the ancestors. That is how the component comes back on with the parent, without being told.
TEST_F(SceneTest, InactiveParentsDisableTheirChildrensComponents) {
    SceneObject& parent = scene().CreateObject("parent");
    SceneObject& child = scene().CreateObject("child", &parent);
    Probe& p = child.AddComponent<Probe>(&log);
    parent.SetActive(false);
    EXPECT_FALSE(p.IsActive());
    EXPECT_TRUE(p.Enabled());
    parent.SetActive(true);
    EXPECT_TRUE(p.IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"p:awake", "p:enable", "p:disable", "p:enable"}));
}

// Children go before their parent, and each component is disabled before it is destroyed. The
// hooks run inside Destroy, while the memory is released later, in the frame.
TEST_F(SceneTest, DestroyRunsTheHooksOnceChildrenIncludedAndFreesAtTheEndOfTheFrame) {
    SceneObject& parent = scene().CreateObject("parent");
    SceneObject& child = scene().CreateObject("child", &parent);
    parent.AddComponent<Probe>(&log, "parent");
    Probe& c = child.AddComponent<Probe>(&log, "child");
    Frame();
    log.clear();
    Handle<Component> handle(c);
    Handle<SceneObject> childHandle(child);
    parent.Destroy();
    // Destroying the parent again, and then a component that already went with it, must add
    // nothing to the log.
    parent.Destroy();
    c.Destroy();
    EXPECT_EQ(log, (std::vector<std::string>{"child:disable", "child:destroy", "parent:disable", "parent:destroy"}));
    EXPECT_FALSE(handle.Alive());  // none at once, though the component is freed later
    // The reference may still be read here because the frame has not ended; after the next Frame
    // only the handles may be used.
    EXPECT_TRUE(c.Destroyed());
    Frame();
    EXPECT_FALSE(childHandle.Alive());
    // A handle whose target is gone is not the same as one that never had a target.
    EXPECT_FALSE(handle.IsNull());
    EXPECT_EQ(handle, Handle<Component>(handle));  // still comparable once gone
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

// The spawner was added first, so its update runs before the victim's turn comes, and the victim
// must then be skipped within that same phase.
TEST_F(SceneTest, AddingAndDestroyingDuringDispatchIsSafeAndNewComponentsStartBeforeTheNextPhase) {
    SceneObject& o = scene().CreateObject("o");
    Probe& spawner = o.AddComponent<Probe>(&log, "spawner");
    Probe& victim = o.AddComponent<Probe>(&log, "victim");
    Frame();
    log.clear();
    spawner.onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        victim.Destroy();
        // Fifty additions can make a container grow, so the dispatch that is running must not
        // depend on iterators or references that growth would invalidate.
        for (int i = 0; i < 50; i++) scene().CreateObject("x").AddComponent<Probe>(&log, "new");
    };
    Frame();
    // The new components start after the update phase, so they take part in its late update.
    EXPECT_EQ(std::count(log.begin(), log.end(), "new:start"), 50);
    EXPECT_EQ(std::count(log.begin(), log.end(), "new:update"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "new:late"), 50);
    EXPECT_EQ(std::count(log.begin(), log.end(), "victim:update"), 0);
}

/// Takes part in physics steps only: the frame's updates are no use to it.
class Stepper : public Component {
public:
    explicit Stepper(std::vector<std::string>* log) : log_(log) {}

protected:
    void FixedUpdate() override { log_->push_back("stepper:fixed"); }

private:
    std::vector<std::string>* log_;
};

// The order is that of adding across the whole scene, not object by object: c sits on another
// object but comes between b and d, which share one. Switching d off and on must not lose its
// place.
TEST_F(SceneTest, EachHookReachesOnlyAndAllTheComponentsThatUseItInTheOrderTheyWereAdded) {
    SceneObject& o = scene().CreateObject("o");
    Probe& a = o.AddComponent<Probe>(&log, "a");
    o.AddComponent<Stepper>(&log);
    o.AddComponent<Probe>(&log, "b");
    Frame();
    Frame();  // the hooks that a component does not use are behind us
    // One added and one destroyed after that, and one switched off and on again.
    scene().CreateObject("late").AddComponent<Probe>(&log, "c");
    a.Destroy();
    Probe& d = o.AddComponent<Probe>(&log, "d");
    Frame();
    d.SetEnabled(false);
    Frame();
    d.SetEnabled(true);
    // Cleared after d is back on, so its enable entry stays out of the comparison.
    log.clear();
    for (int i = 0; i < 3; i++) Frame();
    std::vector<std::string> frames, steps;
    // The conditional yields the chosen vector itself, so the entry is appended there. Physics
    // steps are set apart because their number in a frame can vary.
    for (auto& l : log) (l == "stepper:fixed" ? steps : frames).push_back(l);
    std::vector<std::string> once = {"b:update", "c:update", "d:update", "b:late", "c:late", "d:late"};
    std::vector<std::string> expected;
    for (int i = 0; i < 3; i++) expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(frames, expected);
    EXPECT_GE(steps.size(), 2u);  // a step a frame, give or take the clock's rounding
}

// While a starts, b is already waiting, so c joins the queue behind it, yet still starts in the
// same frame.
TEST_F(SceneTest, StartsAreDrainedFirstInFirstOut) {
    SceneObject& o = scene().CreateObject("o");
    Probe& a = o.AddComponent<Probe>(&log, "a");
    a.onStart = [&](Probe&) { o.AddComponent<Probe>(&log, "c"); };
    o.AddComponent<Probe>(&log, "b");
    Frame();
    std::vector<std::string> starts;
    for (auto& l : log)
        if (l.ends_with(":start")) starts.push_back(l);
    EXPECT_EQ(starts, (std::vector<std::string>{"a:start", "b:start", "c:start"}));
}

struct Base : Component {};
struct Derived : Base {};

TEST_F(SceneTest, LookingUpAComponentFindsDerivedClasses) {
    SceneObject& o = scene().CreateObject("o");
    Derived& d = o.AddComponent<Derived>();
    EXPECT_EQ(o.GetComponent<Base>(), &d);
    EXPECT_EQ(scene().FindComponent<Base>(), &d);
    // Lookup must stop finding the component at once, although no frame has run to free it.
    d.Destroy();
    EXPECT_EQ(o.GetComponent<Base>(), nullptr);
}

/// A panel: torn down before the world, and trying to change the scene while it goes.
class Panel : public Probe {
public:
    using Probe::Probe;
    // Lower numbers go first: the panel is added after the world object but is destroyed before
    // it.
    int TeardownOrder() const override { return -1; }

protected:
    // The base call keeps the log entry. The request after it comes in the middle of a scene
    // change and must be dropped.
    void OnDestroy() override {
        Probe::OnDestroy();
        Engine::Current().LoadScene("a");
    }
};

TEST_F(SceneTest, ASceneChangeHappensAtTheEndOfTheFramePanelsFirstAndRequestsDuringTeardownAreIgnored) {
    scene().CreateObject("world").AddComponent<Probe>(&log, "world");
    scene().CreateObject("panel").AddComponent<Panel>(&log, "panel");
    Frame();
    log.clear();
    engine.LoadScene("b");
    // LoadScene only files the request; the old scene stays current until the frame ends.
    EXPECT_EQ(scene().Name(), "a");
    Frame();
    EXPECT_EQ(scene().Name(), "b");
    std::vector<std::string> destroys;
    for (auto& l : log)
        if (l.ends_with(":destroy")) destroys.push_back(l);
    EXPECT_EQ(destroys, (std::vector<std::string>{"panel:destroy", "world:destroy"}));
    // Had the panel's request for "a" been kept, this further frame would carry it out.
    Frame();
    EXPECT_EQ(scene().Name(), "b");
}

TEST_F(SceneTest, TransformsComposeThroughParentsAndAZeroScaleStaysFinite) {
    SceneObject& parent = scene().CreateObject("parent");
    parent.SetPosition({1, 2, 3});
    parent.SetRotation(AngleAxis(90, kUp));
    SceneObject& child = scene().CreateObject("child", &parent);
    child.SetLocalPosition({0, 0, 1});
    Vec3 p = child.Position();
    EXPECT_NEAR(p.x, 2, 1e-5);  // +Z turned 90 degrees about +Y points along +X
    EXPECT_NEAR(p.z, 3, 1e-5);
    // A world position has to be turned back through the parent's rotation and offset to find the
    // local one.
    child.SetPosition({5, 5, 5});
    EXPECT_NEAR(glm::distance(child.Position(), Vec3(5, 5, 5)), 0, 1e-5);
    // A scale of 0 has no inverse, so (7, 7, 7) cannot be reached; the test asks only for numbers
    // that are finite.
    parent.SetLocalScale(Vec3(0));
    child.SetPosition({7, 7, 7});
    EXPECT_TRUE(IsFinite(child.LocalPosition()));
    EXPECT_TRUE(IsFinite(child.Position()));
}

TEST_F(SceneTest, AWatcherOfChangesHearsOnceOfEachWatchedObjectOrAncestorSetSinceItLastLooked) {
    SceneObject& root = scene().CreateObject("root");
    SceneObject& watched = scene().CreateObject("watched", &root);
    SceneObject& other = scene().CreateObject("other", &root);
    SceneObject& later = scene().CreateObject("later");
    int w = scene().AddChangeWatcher(), v = scene().AddChangeWatcher();
    EXPECT_NE(w, v);
    watched.WatchChanges(w);
    std::vector<SceneObject*> changed;
    // Returns a copy of the shared list. TakeChanged has to replace what the list held, as a
    // second take is compared with an empty one.
    auto take = [&](int watcher) {
        scene().TakeChanged(watcher, changed);
        return changed;
    };
    using List = std::vector<SceneObject*>;

    watched.SetLocalPosition({1, 0, 0});
    watched.SetLocalRotation(AngleAxis(10, kUp));
    watched.SetLayer(3);
    watched.SetLayer(3);  // the same layer changes nothing
    other.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(take(w), List{&watched}) << "once, however often; the unwatched sibling never";
    EXPECT_EQ(take(w), List{});
    EXPECT_EQ(take(v), List{}) << "each watcher hears only of what it watches";

    root.SetLocalPosition({0, 1, 0});
    // The entry is the object that was set, not the watched one below it, so a watcher must take
    // it to stand for its descendants as well.
    EXPECT_EQ(take(w), List{&root}) << "an ancestor moves its descendants with it";

    // Moved under another parent, the object marks its new ancestors.
    watched.SetParent(&later);
    EXPECT_EQ(take(w), List{&watched});
    later.SetLocalScale(Vec3(2));
    EXPECT_EQ(take(w), List{&later});

    // A destroyed object leaves the lists once it is freed.
    watched.SetLocalPosition({3, 0, 0});
    watched.Destroy();
    Frame();
    EXPECT_EQ(take(w), List{});

    // A watcher that stops is told nothing more, and its number is free again.
    scene().RemoveChangeWatcher(v);
    EXPECT_EQ(scene().AddChangeWatcher(), v);
}

// Ending the middle engine must also take it out of the chain: when the second one ends, the outer
// engine becomes current, not the one already gone.
TEST(EngineTest, TheEngineMadeLastIsCurrentAndTheOneBeforeItReturnsWhenItEnds) {
    Engine outer;
    {
        auto first = std::make_unique<Engine>();
        auto second = std::make_unique<Engine>();
        first.reset();  // ending out of order leaves the newest current
        EXPECT_EQ(&Engine::Current(), second.get());
        EXPECT_EQ(&Time::Current(), &second->time);
    }
    EXPECT_EQ(&Engine::Current(), &outer);
    EXPECT_EQ(&Time::Current(), &outer.time);
}

}  // namespace
}  // namespace zx
