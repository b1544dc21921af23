/*
 * Records the enter and exit events of two states in one list, so that the order of a machine's
 * transitions can be compared as a whole, and checks how states are registered and looked up by
 * name.
 */
#include "Scripts/FSM/FiniteStateMachine.h"
#include "tests/support/EngineTest.h"

namespace Olvane::FSM
{

namespace
{

using testing::ElementsAre;

class FiniteStateMachineTest : public Testing::EngineTest
{
protected:
    FiniteStateMachineTest()
    {
        for (BaseState* state : {&first, &second})
        {
            // The pointer is captured by value because the loop variable is gone when the event
            // fires.
            state->Entered.Subscribe([this, state] { steps.push_back("enter " + state->Name()); });
            state->Exited.Subscribe([this, state] { steps.push_back("exit " + state->Name()); });
        }
    }

    // The states must outlast the machine's last hook.
    ~FiniteStateMachineTest() override { QuitEngine(); }

    // Declared before the states, whose constructors take it.
    FiniteStateMachine& machine = Platform::SceneObject::Create("Machine").Add<FiniteStateMachine>();
    BaseState first{"first", machine};
    BaseState second{"second", machine};
    std::vector<std::string> steps;
};

TEST_F(FiniteStateMachineTest, EverySwitchExitsThenEntersAndDeactivationLeavesNoState)
{
    machine.SetCurrentState(&first);
    // Setting the current state again is a full exit and entry, not a no-op.
    machine.SetCurrentState(&first);
    machine.SetCurrentState(&second);
    machine.Owner().SetActive(false);

    EXPECT_THAT(steps,
                ElementsAre("enter first", "exit first", "enter first", "exit first", "enter second", "exit second"));
    EXPECT_EQ(machine.CurrentState(), nullptr);
}

TEST_F(FiniteStateMachineTest, NamesAreUniqueAndMustBeKnown)
{
    machine.AddState(first);

    // The name counts, not the state: "first" is taken, even for another object.
    EXPECT_THROW(machine.AddState("first", second), Platform::ArgumentException);
    EXPECT_EQ(&machine.GetState("first"), &first);
    EXPECT_THROW(machine.GetState("second"), Platform::KeyNotFoundException);
}

} // namespace

} // namespace Olvane::FSM
