/*
 * Checks when an owned object counts as missing and when its memory really goes. Each note adds
 * its name to the fixture's list from its destructor, so the list shows the moment and the order
 * of release. Letting go takes effect at once for references, but the memory lasts until the frame
 * ends.
 */
#include "platform/Core/Owned.h"
#include "platform/Scene/Destroy.h"
#include "platform/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Testing
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/// A plain object that notes when its memory goes, and may hold another.
class ReleaseNote : public Referable
{
public:
    ReleaseNote(std::string name, std::vector<std::string>& released) : Name(std::move(name)), _released(released) {}
    // A destructor's body runs before the members are destroyed, so a note is listed ahead of its
    // Inner.
    ~ReleaseNote() override { _released.push_back(Name); }

    std::string Name;
    Owned<ReleaseNote> Inner;

private:
    // A note that outlived the fixture's list would write into dead memory, so both tests end with
    // their notes released.
    std::vector<std::string>& _released;
};

/// A component that owns a plain object, as a level owns its mission.
class NoteHolder : public SceneComponent
{
public:
    Owned<ReleaseNote> Note;
};

class OwnedTest : public EngineTest
{
protected:
    std::unique_ptr<ReleaseNote> MakeNote(std::string name) { return std::make_unique<ReleaseNote>(name, released); }

    std::vector<std::string> released;
};

TEST_F(OwnedTest, WhatIsLetGoOfIsMissingAtOnceButKeepsItsMemoryUntilTheFrameEnds)
{
    Owned<ReleaseNote> owned;
    owned.Reset(MakeNote("first"));
    owned->Inner.Reset(MakeNote("inner"));
    // The raw pointer shows that the memory is still there, while the Ref shows that the object
    // already counts as missing. The pointer must not be used after the next step.
    ReleaseNote* first = owned.Get();
    const Ref<ReleaseNote> firstRef = first;

    owned.Reset(MakeNote("second"));
    EXPECT_FALSE(firstRef);
    EXPECT_THROW(*firstRef, NullReferenceException);
    EXPECT_EQ(first->Name, "first");
    EXPECT_EQ(owned->Name, "second");
    EXPECT_THAT(released, IsEmpty());

    Step();
    EXPECT_THAT(released, ElementsAre("first", "inner"));

    owned.Reset();
    EXPECT_FALSE(owned);
    EXPECT_THROW(owned->Inner.Reset(), NullReferenceException);
    Step();
    EXPECT_THAT(released, ElementsAre("first", "inner", "second"));
}

TEST_F(OwnedTest, WhatADestroyedComponentOwnsIsReleasedWithIt)
{
    NoteHolder& holder = SceneObject::Create("holder").Add<NoteHolder>();
    holder.Note.Reset(MakeNote("held"));
    const Ref<ReleaseNote> held = holder.Note.Get();
    Step();

    Destroy(&holder);
    // Destroy waits for the end of the frame, so the component and its note are still alive here.
    EXPECT_TRUE(held);
    Step();
    EXPECT_FALSE(held);
    EXPECT_THAT(released, ElementsAre("held"));

    SceneObject::Create("last").Add<NoteHolder>().Note.Reset(MakeNote("at the end"));
    RestartEngine();
    EXPECT_THAT(released, ElementsAre("held", "at the end"));
}

} // namespace
} // namespace Olvane::Testing
