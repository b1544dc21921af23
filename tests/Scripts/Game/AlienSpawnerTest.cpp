/*
 * Asks a spawner for aliens from a pool that holds none, and checks that the exception names the
 * key looked up, whether given as text or as a type.
 */
#include "Scripts/Game/AlienSpawner.h"
#include "framework/Components/SceneObjects/SceneObjectPool.h"
#include "platform/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace Ravelmor
{

namespace
{

using AlienSpawnerTest = Olvane::Testing::EngineTest;

TEST_F(AlienSpawnerTest, WhatThePoolLacksIsReportedByThePoolUnderItsKey)
{
    SceneObject::Create("Pool").Add<SceneObjectPool>();
    AlienSpawner spawner;
    const auto failsWith = [](const std::string& message) {
        return testing::ThrowsMessage<Exception>(testing::StrEq(message));
    };

    EXPECT_THAT([&] { spawner.SpawnAlien("wasp", Vector2()); }, failsWith("wasp not found."));
    EXPECT_THAT([&] { spawner.SpawnAlien(AlienTypeEnum::Boss04, Vector2()); }, failsWith("boss04 not found."));
    // A value outside the enum has no key, so its number stands in for one.
    EXPECT_THAT([&] { spawner.SpawnAlien(static_cast<AlienTypeEnum>(99), Vector2()); }, failsWith("99 not found."));
}

} // namespace

} // namespace Ravelmor
