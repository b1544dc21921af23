/*
 * Turns the campaign data into scene objects: each element becomes a stage, and each entry under
 * its "Waves" becomes a wave. Stages and waves hang under separate parents, so a wave is tied to
 * its stage only by the stage's list and by its name. The positions have to be laid out first,
 * because waves look up their spawn areas there.
 */
#include "content/Game/Campaign.h"

#include "Scripts/Game/RandomWave.h"
#include "Scripts/Game/SpawnArea/SpawnArea.h"
#include "Scripts/Game/Stage.h"
#include "Scripts/Game/StagesCollection.h"
#include "Scripts/Game/WavesCollection.h"

#include <fmt/core.h>

namespace Ravelmor::Content
{

namespace
{

/// A wave as the data has it: its own fields, and its spawn areas by name.
struct WaveEntry
{
    RandomWave& wave;
    std::vector<std::string> spawnAreas;

    void Serialize(Archive& archive)
    {
        wave.Serialize(archive);
        archive.Field("SpawnAreas", spawnAreas);
    }
};

SceneObject& CreateInactiveChild(SceneObject& parent, std::string name)
{
    SceneObject& child = parent.CreateChild(std::move(name));
    // Switched off before the caller adds the component, so that a stage or wave is not added to
    // an active object.
    child.SetActive(false);
    return child;
}

RandomWave& AddWave(SceneObject& object, const GamePositions& positions, const DataNode& data)
{
    // The entry refers to the component itself, so reading fills the wave in place; only the area
    // names wait to be resolved.
    WaveEntry entry{object.Add<RandomWave>()};
    data.ReadInto(entry);
    for (const std::string& name : entry.spawnAreas)
    {
        const SceneObject* area = positions.Owner().FindChild(name);
        // A waypoint's name can find an object too, but one without a SpawnArea, so both cases
        // fail. The line after relies on Fail not returning, as it dereferences area.
        if (area == nullptr || area->Find<SpawnArea>() == nullptr)
            data["SpawnAreas"].Fail(fmt::format("there is no spawn area named '{}'", name));
        entry.wave.SpawnAreas.emplace_back(area->Get<SpawnArea>());
    }
    if (entry.wave.AlienTypes.empty() || entry.wave.SpawnAreas.empty())
        data.Fail("a wave needs at least one alien type and one spawn area");
    return entry.wave;
}

} // namespace

void AddCampaign(SceneObject& game, const GamePositions& positions, const DataNode& campaign)
{
    SceneObject& stages = game.CreateChild("Stages").Add<StagesCollection>().Owner();
    SceneObject& waves = game.CreateChild("Waves").Add<WavesCollection>().Owner();

    for (const DataNode& stageData : campaign.Elements())
    {
        auto& stage = CreateInactiveChild(stages, fmt::format("stage{}", stages.Children().size() + 1)).Add<Stage>();
        stageData["Stage"].ReadInto(stage);
        for (const DataNode& waveData : stageData["Waves"].Elements())
        {
            // Counts this stage's own waves, so numbering starts again at 1 in each stage.
            // Reordering the data renames waves, and with that changes which stored overrides
            // belong to them.
            SceneObject& wave =
                CreateInactiveChild(waves, fmt::format("{}wave{}", stage.Name(), stage.Waves.size() + 1));
            stage.Waves.emplace_back(AddWave(wave, positions, waveData));
        }
    }
}

} // namespace Ravelmor::Content
