/*
 * Checks that types can describe their members and marks, and that those descriptions can find,
 * read and write live objects. Counter registers its members in Describe; the tests build
 * descriptions from it and go through them instead of calling the class directly.
 */
#include "platform/Reflection/TypeDescription.h"

#include "platform/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Testing
{
namespace
{

// Serves both as a mark and, in the catalog, as a plain type with no Describe and no instances in
// the scene.
struct Saved
{
    std::string key;
};

class Counter : public SceneComponent
{
public:
    static void Describe(TypeDescription& type)
    {
        type.AddMark(Saved{});
        // Two marks of the same kind are given so that a lookup has to choose; it returns the one
        // listed first.
        type.AddProperty("Count", &Counter::Count, &Counter::SetCount, Saved{"first"}, Saved{"second"});
        type.AddField("Label", &Counter::Label);
    }

    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }

    std::string Label = "label";

private:
    int _count = 1;
};

// Adds no Describe, so whatever its description holds comes from Counter.
class FancyCounter final : public Counter
{
};

using TypeDescriptionTest = EngineTest;

TEST_F(TypeDescriptionTest, MarksAreInheritedAndTheFirstOfAKindCounts)
{
    // The catalog keeps the order of the template arguments: FancyCounter is at 0 and Saved at 1.
    const Assembly catalog = DescribeTypes<FancyCounter, Saved>();

    EXPECT_NE(catalog[0].TypeMarks().Find<Saved>(), nullptr);
    EXPECT_EQ(catalog[0].Properties().at(0).marks.Find<Saved>()->key, "first");
    // The mark on the type does not spill over to its members: Label was added without one and has
    // none.
    EXPECT_EQ(catalog[0].Fields().at(0).marks.Find<Saved>(), nullptr);
    EXPECT_EQ(catalog[1].FindInstance(), nullptr);
    EXPECT_EQ(catalog[1].TypeMarks().Find<Saved>(), nullptr);
}

TEST_F(TypeDescriptionTest, MembersOfTheFirstActiveObjectAreReadAndWritten)
{
    const TypeDescription type = TypeDescription::Of<Counter>();
    // The inactive counter is created first, so finding the other shows that inactive objects are
    // skipped. The one found is a FancyCounter, so a search for Counter accepts derived types.
    SceneObject::Create("Inactive").Add<Counter>().Owner().SetActive(false);
    auto& counter = SceneObject::Create("Active").Add<FancyCounter>();
    ASSERT_EQ(type.FindInstance(), &counter);

    type.Properties().at(0).write(counter, AnyValue(7));
    EXPECT_EQ(counter.Count(), 7);
    // A value of the wrong type is refused with an exception, not converted.
    EXPECT_THROW(type.Properties().at(0).write(counter, AnyValue("seven")), ArgumentException);

    const MemberDescription& label = type.Fields().at(0);
    EXPECT_EQ(label.read(counter).As<std::string>(), "label");
    // The member's value type can create a default value, which resets the field without the
    // caller naming std::string.
    label.write(counter, label.valueType.Create());
    EXPECT_EQ(counter.Label, "");
}

} // namespace
} // namespace Olvane::Testing
