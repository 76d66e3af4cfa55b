#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "entity_fixtures.h"

namespace zx::test {
namespace {

TEST_F(EntityTest, BeforeAnyWorldIsBuiltNothingResolves) {
    EntityReference::ResetEntityIds();
    Crate a, b;
    EntityReference toA(&a), toB(&b);
    EXPECT_FALSE(EntityReference::EntitiesLoaded());
    EXPECT_EQ(toA.GetEntity(), nullptr);
    EXPECT_EQ(toA, toB);
    EXPECT_EQ(std::hash<EntityReference>{}(toA), 0u);
    // The references keep their GUIDs for when the world is loaded.
    EXPECT_EQ(toA.GetGuid(), a.guid);
}

TEST_F(EntityTest, AnEntityGetsItsGuidWhenFirstReferredTo) {
    Crate crate;
    EXPECT_TRUE(crate.guid.IsEmpty());
    EntityReference first(&crate);
    Guid given = crate.guid;
    EXPECT_FALSE(given.IsEmpty());
    EXPECT_EQ(given.bytes[6] >> 4, 4);  // a random GUID, version 4
    EntityReference second(&crate);
    EXPECT_EQ(crate.guid, given);
    EXPECT_EQ(second.GetGuid(), given);
    EXPECT_EQ(second.GetEntity(), &crate);
    EXPECT_TRUE(EntityReference(nullptr).GetGuid().IsEmpty());
}

TEST_F(EntityTest, StoredReferencesResolveOnceTheWholeWorldIsRead) {
    Guid guidA = Guid::New(guids), guidB = Guid::New(guids), missing = Guid::New(guids);

    // As a reader builds a world: A's behavior refers to B, which is read after it.
    EntityReference::ResetEntityIds();
    Crate a;
    EntityReference::AddExistingEntityId(a, guidA);
    auto mover = std::make_shared<Mover>();
    mover->other = EntityReference(guidB);
    EntityReference lost(missing);
    a.behaviors.push_back(mover);
    Crate b;
    EntityReference::AddExistingEntityId(b, guidB);
    EXPECT_EQ(mover->other.GetEntity(), nullptr);
    EntityReference::DoneLoadingEntities();

    EXPECT_EQ(a.guid, guidA);
    EXPECT_EQ(mover->other.GetEntity(), &b);
    // A GUID that no entity carries empties the reference for good.
    EXPECT_EQ(lost.GetEntity(), nullptr);
    EXPECT_TRUE(lost.GetGuid().IsEmpty());
    Crate late;
    EntityReference::AddExistingEntityId(late, missing);
    EXPECT_EQ(lost.GetEntity(), nullptr);
}

TEST_F(EntityTest, DeletingAnEntityEmptiesItsReferencesForGood) {
    Crate crate;
    EntityReference ref(&crate);
    EntityReference copy = ref;  // NOLINT(performance-unnecessary-copy-initialization): copies share
    EntityReference unread(&crate);
    Guid guid = crate.guid;

    crate.alive = false;  // its marker is destroyed
    EXPECT_EQ(ref.GetEntity(), nullptr);
    EXPECT_TRUE(ref.GetGuid().IsEmpty());
    EXPECT_TRUE(copy.GetGuid().IsEmpty());  // copies share what one of them finds
    // A reference not read since then would still be saved with the old GUID.
    EXPECT_EQ(unread.GetGuid(), guid);

    crate.alive = true;  // a deleted substance may get voxels again
    EXPECT_EQ(ref.GetEntity(), nullptr);
    EXPECT_EQ(copy.GetEntity(), nullptr);
}

TEST_F(EntityTest, AReferenceNeverFollowsAFreedEntity) {
    EntityReference ref;
    {
        Crate crate;
        ref = EntityReference(&crate);
        EXPECT_EQ(ref.GetEntity(), &crate);
    }
    Crate next;  // may take the freed slot; the handle's generation tells them apart
    EXPECT_EQ(ref.GetEntity(), nullptr);
}

TEST_F(EntityTest, InPlayAReferenceLivesAsLongAsThePlayComponent) {
    Engine engine;
    Scene scene(engine, "play");
    Crate crate;
    crate.alive = false;  // no marker in play
    SceneObject& object = scene.CreateObject("crate");
    crate.component = &object.AddComponent<EntityPlayComponent>();
    EntityReference ref(&crate);

    EXPECT_EQ(ref.GetEntity(), &crate);
    EXPECT_EQ(ref.GetComponent(), crate.component.Get());
    object.Destroy();
    EXPECT_EQ(ref.GetComponent(), nullptr);
    EXPECT_EQ(ref.GetEntity(), nullptr);
}

TEST_F(EntityTest, ASecondEntityWithTheSameGuidIsLoggedAndLeftOut) {
    std::vector<std::string> errors;
    LogSink old = SetLogSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    Guid guid = Guid::New(guids);
    EntityReference::ResetEntityIds();
    Crate first, second;
    EntityReference::AddExistingEntityId(first, guid);
    EntityReference::AddExistingEntityId(second, guid);
    EntityReference::DoneLoadingEntities();
    SetLogSink(old);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "ERROR: 2 entities have the same GUID! " + guid.ToString());
    EXPECT_TRUE(second.guid.IsEmpty());
    EXPECT_EQ(EntityReference(guid).GetEntity(), &first);
}

}  // namespace
}  // namespace zx::test
