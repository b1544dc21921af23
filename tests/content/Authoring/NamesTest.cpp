#include "Scripts/GUI/Buttons/ButtonSounds.h"
#include "Scripts/Game/Alien/AlienBoss.h"
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Weapon/Weapon.h"
#include "platform/Animation/AnimationPlayer.h"
#include "platform/Storage/DataFile.h"
#include "platform/Storage/FileSystem.h"
#include "tests/content/Authoring/AuthoringTest.h"

#include <regex>
#include <set>

namespace Ravelmor
{

namespace
{

using Names = std::set<std::string>;

/// Sounds, animation states and waypoints are asked for by name, and at run time a name that matches nothing is passed
/// over in silence. (A sprite that does not exist is an exception from the Template that names it.)
class NamesTest : public AuthoringTest
{
protected:
    NamesTest() { BootWithEverythingBuilt(); }

    /// The texts that the code passes to the calls that match: literals, and constants of the same file.
    static Names PassedTo(const std::string& call)
    {
        const std::regex argument(call + R"re(\((?:[^"();]*"(\w+)"(?: : "(\w+)")?|(\w+)\)))re");
        Names names;
        for (const std::string& source : Sources())
        {
            for (std::sregex_iterator use(source.begin(), source.end(), argument), end; use != end; ++use)
            {
                names.insert({use->str(1), use->str(2)});
                if (std::smatch constant;
                    (*use)[3].matched &&
                    std::regex_search(source, constant, std::regex(use->str(3) + R"re( = "(\w+)")re")))
                    names.insert(constant.str(1));
            }
        }
        names.erase("");
        return names;
    }

    static std::vector<std::string> Sources()
    {
        std::vector<std::string> sources;
        for (const char* folder : {RAVELMOR_SOURCE_DIR "/Scripts", RAVELMOR_SOURCE_DIR "/content"})
            for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
                if (file.is_regular_file())
                    sources.push_back(FileSystem::ReadFile(file));
        return sources;
    }
};

/// The clips and groups that are asked for, sorted by where they will be looked for.
struct WantedSounds
{
    Names effects;
    Names loops;
    Names music;
    Names effectGroups;
    Names musicGroups;
};

void AddAuthoredSounds(WantedSounds& wanted)
{
    const auto everywhere = Search::IncludeInactive;
    for (const Alien* alien : FindAllInScenes<Alien>(everywhere))
        (alien->IsOnDestroySoundGroup ? wanted.effectGroups : wanted.effects).insert(alien->OnDestroySound);
    for (const AlienBoss* boss : FindAllInScenes<AlienBoss>(everywhere))
        wanted.loops.insert(boss->SoundLoop);
    for (const Planet* planet : FindAllInScenes<Planet>(everywhere))
        wanted.effects.insert(planet->OnDestroySound);
    for (const ButtonSounds* button : FindAllInScenes<ButtonSounds>(everywhere))
        wanted.effects.insert(button->ClipKey);
    for (const Weapon* weapon : FindAllInScenes<Weapon>(everywhere))
    {
        wanted.effects.insert({weapon->ChargingSound, weapon->ChargingDoneSound});
        wanted.loops.insert(weapon->ChargingDoneLoopSound);
    }

    const DataNode bullets = DataFile::Load("Data/weapons")["Bullets"];
    for (const std::string& name : bullets.Keys())
        for (const auto& [key, names] : {std::pair("OnFiredSound", &wanted.effectGroups), {"Sound", &wanted.loops}})
            if (bullets[name].Has(key))
                names->insert(bullets[name][key].As<std::string>());
}

/// Both ways round: a clip that nothing is seen to ask for is dead weight, or else a way of asking has been overlooked.
void ExpectExactly(const Serialization::StringAudioClipDictionary& library, Names clips, const Names& groups = {})
{
    Names emptyGroups = groups;
    for (const auto& [clip, group] : Audio::Instance()->ClipGroups)
    {
        if (!groups.contains(group))
            continue;
        clips.insert(clip);
        emptyGroups.erase(group);
    }
    clips.erase("");
    emptyGroups.erase("");
    EXPECT_THAT(emptyGroups, testing::IsEmpty());
    EXPECT_THAT(library.Keys(), testing::UnorderedElementsAreArray(clips));
}

TEST_F(NamesTest, TheLibrariesHoldExactlyTheClipsAndGroupsThatAreAskedFor)
{
    WantedSounds wanted{.effects = PassedTo("PlayEffect"),
                        .loops = PassedTo(R"((?:PlayLoop|Sound\.Play))"),
                        .music = PassedTo("PlayClipFromLibrary"),
                        .effectGroups = PassedTo("PlayEffectFromGroup"),
                        .musicGroups = PassedTo("PlayRandomClipFromGroup")};
    AddAuthoredSounds(wanted);

    const Audio& audio = *Audio::Instance();
    ExpectExactly(*audio.EffectClipLibrary, wanted.effects, wanted.effectGroups);
    ExpectExactly(*audio.LoopEffectClipLibrary, wanted.loops);
    ExpectExactly(*audio.MusicClipLibrary, wanted.music, wanted.musicGroups);
}

// Whether the player that is asked is one of those that have it is watched by every test of the real scenes.
TEST_F(NamesTest, EveryAnimationThatTheCodeAsksForIsAuthored)
{
    const Names wanted = PassedTo("(?:->Play|->Restart|PlayAnimation)");
    ASSERT_THAT(wanted, testing::IsSupersetOf({"swap", "idle", "saveScoreOpen", "hit"}));

    const std::vector<AnimationPlayer*> players = FindAllInScenes<AnimationPlayer>(Search::IncludeInactive);
    for (const std::string& name : wanted)
        EXPECT_TRUE(std::ranges::any_of(players, [&](const auto* player) { return player->Has(name); })) << name;
}

TEST_F(NamesTest, EveryKindOfAlienFlinchesAndDiesWithoutAMissingAnimation)
{
    for (const auto& [type, key] : AlienTypeKeys)
    {
        SCOPED_TRACE(key);
        Alien& alien = Spawn(type, Application::Current().ScreenSize() / 2.0F);
        alien.ApplyDamage(nullptr, alien.Health() / 2);
        RunFor(1);
        Kill(alien);
        RunUntil([&] { return !alien.IsRunning(); });
        CurrentLevel().RestartLevel();
        Step();
    }
}

TEST_F(NamesTest, EveryWaypointOfABossExists)
{
    const DataNode bosses = DataFile::Load("Data/bosses");
    for (const std::string& boss : bosses.Keys())
    {
        if (boss == "common")
            continue;
        auto waypoints = bosses[boss]["Patrol"]["Waypoints"].As<std::vector<std::string>>();
        if (bosses[boss].Has("CanAttack"))
        {
            EXPECT_THAT(waypoints, testing::Contains(bosses[boss]["CanAttack"]["AttackWaypoint"].As<std::string>()));
        }
        for (const std::string& name : waypoints)
            EXPECT_NE(CurrentGame().GamePositions->FindWaypointSafe(name), nullptr) << boss << ": " << name;
    }
}

} // namespace

} // namespace Ravelmor
