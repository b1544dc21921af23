/*
 * Sends messages through the App facade, the default logger and the logger factory, and compares
 * what reaches the on-screen console with what reaches the engine log. Tests that need the console
 * call Boot first; the others show what happens without an app. Console text is read as one
 * string, and engine log entries are taken by type and text.
 */
#include "framework/Logging/DebugConsoleLogger.h"
#include "framework/Logging/LoggerFactoryExtensions.h"
#include "platform/Core/DefaultLogger.h"
#include "tests/framework/FrameworkTest.h"

namespace Olvane::Engine
{
namespace
{

using LoggingTest = FrameworkTest;

/// Fails to be disposed, after noting the attempt.
class BrittleProvider : public ILoggerProvider
{
public:
    std::shared_ptr<ILogger> CreateLogger() override { return DefaultLogger::Shared(); }

    void Dispose() override
    {
        // The note comes before the throw, so the journal shows the attempt even though disposal
        // fails.
        Journal::Note("disposing");
        throw Exception("stuck");
    }
};

TEST_F(LoggingTest, MessagesReachBothSinksButOnlyTheEngineLogShowsTheTag)
{
    Boot();
    App::LogWarning("Tag", "careful", &pool->Owner());
    // The indices are swapped on purpose: argument 1 is "one" and argument 0 is 3, which gives
    // "one of 3".
    App::LogFormat(LogType::Error, "{1} of {0}", 3, "one");
    App::LogFormat(LogType::Log, pool.Get(), "{0}!", "hello");
    const Exception failure("boom");
    App::LogException(failure, pool.Get());

    EXPECT_EQ(ConsoleText(), "[Pool] careful\none of 3\n[Pool] hello!\n[Pool] boom\n" + failure.StackTrace() + '\n');
    EXPECT_EQ(TakeLogged(LogType::Warning, "[Pool] Tag: careful"), 1);
    EXPECT_EQ(TakeLogged(LogType::Error, "one of 3"), 1);
    EXPECT_EQ(TakeLogged(LogType::Log, "[Pool] hello!"), 1);
    EXPECT_EQ(TakeLogged(LogType::Exception, "[Pool] boom"), 1);
}

TEST_F(LoggingTest, WithoutAnAppTheFacadeWritesToTheEngineLog)
{
    App::LogError("Tag", "early");
    EXPECT_EQ(TakeLogged(LogType::Error, "Tag: early"), 1);
}

TEST_F(LoggingTest, AFilterPassesItsOwnTypeTheGraverOnesAndExceptions)
{
    using enum LogType;
    Boot();
    // Passing types are listed in the order in which the loop below logs them. An Error filter
    // still lets Exception through, while an Exception filter lets nothing else through.
    for (const auto& [filter, shown] : {std::pair{Error, "Error\nException\n"},
                                        {Assert, "Error\nAssert\nException\n"},
                                        {Warning, "Error\nAssert\nWarning\nException\n"},
                                        {Log, "Error\nAssert\nWarning\nLog\nException\n"},
                                        {Exception, "Exception\n"}})
    {
        // Every logger in the loop writes to the same console, so text from the previous filter
        // has to go first.
        app->Console()->Clear();
        DebugConsoleLogger logger;
        logger.SetFilterLogType(filter);
        for (const LogType type : {Error, Assert, Warning, Log, Exception})
            logger.Log(type, NameOf(type));
        EXPECT_EQ(ConsoleText(), shown);
    }
}

TEST_F(LoggingTest, TheDefaultLoggerCanBeRedirectedOrSilenced)
{
    Boot();
    ILogger& logger = *DefaultLogger::Shared();
    logger.SetLogHandler(std::make_shared<DebugConsoleLogger>());
    logger.Log("redirected");
    logger.SetLogEnabled(false);
    logger.Log("silenced");
    EXPECT_EQ(ConsoleText(), "redirected\n");
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(LoggingTest, ALoggerKnowsOnlyTheProvidersThatCameBeforeIt)
{
    LoggerFactory& factory = LoggerFactory::Instance();
    // This logger is created before either provider is added, and it stays without them although
    // the factory gains both on the next line.
    const auto empty = factory.CreateLogger();
    const auto both =
        LoggerFactoryExtensions::AddDebugConsoleLog(LoggerFactoryExtensions::AddEngineLog(factory)).CreateLogger();

    empty->Log("lost");
    both->Log("kept");
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_EQ(logged[0].text, "kept");
    // A logger without providers allows the type, yet its message goes nowhere.
    EXPECT_TRUE(empty->IsLogTypeAllowed(LogType::Log));
    EXPECT_FALSE(both->IsLogTypeAllowed(LogType::Log)) << "There is no console.";
}

TEST_F(LoggingTest, EveryProviderIsDisposedAtQuitEvenWhenOneFails)
{
    Boot();
    LoggerFactory::Instance().AddProvider(std::make_shared<BrittleProvider>());
    // The second provider shows that the exception from the first does not stop the disposal loop.
    LoggerFactory::Instance().AddProvider(std::make_shared<BrittleProvider>());
    Journal::Follow(app->ApplicationQuit, "quit");
    QuitEngine();
    EXPECT_THAT(Journal::Take(), ElementsAre("quit", "disposing", "disposing"));
}

} // namespace
} // namespace Olvane::Engine
