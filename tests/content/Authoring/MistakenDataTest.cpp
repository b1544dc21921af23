/*
 * Checks that faulty game data stops the start-up with a message that names the file and the
 * faulty part. A run gets its own copy of the resources with one file replaced.
 */
#include "platform/Storage/FileSystem.h"
#include "tests/driver/GameTest.h"

namespace Ravelmor
{

namespace
{

class MistakenDataTest : public GameTest
{
protected:
    /// What ends the start-up when the game's resources hold this text in place of one of their data files.
    std::string StartUpWith(const std::string& file, const std::string& text)
    {
        // The folder has to live until Boot has ended. The resource path still names it
        // afterwards, so a further start needs a path of its own, as the next call sets.
        const Olvane::Testing::TemporaryFolder resources;
        std::filesystem::copy(RAVELMOR_RESOURCE_DIR, resources.Path(), std::filesystem::copy_options::recursive);
        FileSystem::WriteFile(resources.Path() / file, text);
        host.resourcePath = resources.Path();
        try
        {
            Boot();
            // A start-up that succeeds gives a text that matches none of the expected patterns, so
            // the test fails.
            return "nothing";
        }
        catch (const std::exception& exception)
        {
            return exception.what();
        }
    }
};

TEST_F(MistakenDataTest, AWaveThatCouldNeverFinishIsReportedAtStartUpWithItsPlace)
{
    const std::pair<std::string, const char*> waves[] = {
        {R"({"AlienTypes": [], "SpawnAreas": ["centerTop"]})", "needs at least one alien type"},
        {R"({"AlienTypes": ["basic"]})", "one spawn area"},
        {R"({"AlienTypes": ["basic"], "SpawnAreas": ["nowhere"]})", "no spawn area named 'nowhere'"},
    };
    // The pattern demands the file name, then the place, then the problem, in that order.
    for (const auto& [wave, problem] : waves)
        EXPECT_THAT(StartUpWith("Data/campaign.json", R"([{"Stage": {}, "Waves": [)" + wave + "]}]"),
                    testing::ContainsRegex(std::string("campaign.json.*Waves.*") + problem));

    EXPECT_THAT(StartUpWith("Data/difficulties.json", R"({"GameSettings": {"SpawnRate": 0}})"),
                testing::ContainsRegex("difficulties.json.*SpawnRate"));
}

} // namespace

} // namespace Ravelmor
