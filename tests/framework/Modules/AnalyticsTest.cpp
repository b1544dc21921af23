/*
 * Drives the analytics module with two providers, one derived from the other, that write each
 * event to the journal. Providers are added by class and then live as components on the module's
 * object, so a test can also find or destroy them there. LogScore sends one event and takes the
 * resulting entries, whose order is the order of delivery.
 */
#include "framework/Modules/Analytics.h"

#include "platform/Scene/Destroy.h"
#include "tests/framework/FrameworkTest.h"

#include <fmt/format.h>

namespace Olvane::Engine
{
namespace
{

class PlainProvider : public SceneComponent, public IAnalyticsProvider
{
public:
    void LogEvent(const std::string& eventName, const Parameters& parameters) override
    {
        // The first parameter must exist and hold an int, otherwise at() or any_cast throws.
        Journal::Note(fmt::format("{} {} {}", ClassName(), eventName, std::any_cast<int>(parameters.at(0).second)));
    }

    std::optional<std::string> GetInstanceIdOf(Type) const override { return ClassName(); }

private:
    // The class is looked up at run time, so a DerivedProvider reports its own name through this
    // inherited code.
    std::string ClassName() const { return Type::Of(*this).ShortName(); }
};

class DerivedProvider final : public PlainProvider
{
};

class AnalyticsTest : public Testing::EngineTest
{
protected:
    std::vector<std::string> LogScore()
    {
        analytics.LogEvent("won", {{"score", 7}});
        return Journal::Take();
    }

    // The object is declared before the module reference because members are initialised in
    // declaration order.
    SceneObject& object = SceneObject::Create("Analytics");
    Analytics& analytics = object.Add<Analytics>();
};

TEST_F(AnalyticsTest, EventsReachTheListedProvidersInTheOrderTheyWereAdded)
{
    analytics.AddProvider<PlainProvider>();
    analytics.AddProvider<DerivedProvider>();
    EXPECT_THAT(LogScore(), testing::ElementsAre("PlainProvider won 7", "DerivedProvider won 7"));

    analytics.RemoveProvider<PlainProvider>();
    // Adding the class again puts it at the end, behind DerivedProvider.
    analytics.AddProvider<PlainProvider>();
    EXPECT_THAT(LogScore(), testing::ElementsAre("DerivedProvider won 7", "PlainProvider won 7"));

    // The provider is destroyed without telling the module, which must then skip it.
    DestroyImmediate(object.Find<DerivedProvider>());
    EXPECT_THAT(LogScore(), testing::ElementsAre("PlainProvider won 7"));
}

TEST_F(AnalyticsTest, ASecondProviderOfOneClassIsRefused)
{
    analytics.AddProvider<PlainProvider>();

    EXPECT_THAT([this] { analytics.AddProvider<PlainProvider>(); }, FailsWith("PlainProvider already assigned."));
    EXPECT_EQ(object.FindAll<PlainProvider>().size(), 1U);
}

TEST_F(AnalyticsTest, TheInstanceIdComesFromTheFirstProviderThatIsOrDerivesFromTheClass)
{
    analytics.AddProvider<PlainProvider>();
    // A base class provider does not answer a request for the derived class, though the reverse
    // works below.
    EXPECT_EQ(analytics.GetInstanceId<DerivedProvider>(), std::nullopt);

    analytics.AddProvider<DerivedProvider>();
    EXPECT_EQ(analytics.GetInstanceId<PlainProvider>(), "PlainProvider");
    analytics.RemoveProvider<PlainProvider>();
    EXPECT_EQ(analytics.GetInstanceId<PlainProvider>(), "DerivedProvider");
}

TEST_F(AnalyticsTest, PassesOnThatAProviderIsReady)
{
    const IAnalyticsProvider* reported = nullptr;
    analytics.ProviderInitialized.Subscribe([&](IAnalyticsProvider& provider) { reported = &provider; });
    analytics.AddProvider<PlainProvider>();

    auto& provider = object.Get<PlainProvider>();
    provider.ProviderInitialized.Raise(provider);

    EXPECT_EQ(reported, &provider);
}

TEST_F(AnalyticsTest, UseBeforeItHasAwokenIsALoggedError)
{
    // Deactivating the object first keeps the new component from awaking. Both calls below then
    // log the error, which makes two.
    object.SetActive(false);
    auto& asleep = object.Add<Analytics>();

    asleep.LogEvent("won", {});
    EXPECT_EQ(asleep.GetInstanceId<PlainProvider>(), std::nullopt);

    EXPECT_EQ(TakeLogged(LogType::Error, "Analytics is not initialized."), 2);
}

} // namespace
} // namespace Olvane::Engine
