#pragma once

#include "Scripts/Prelude.h"
#include "platform/Core/Math.h"
#include "platform/Scene/SceneComponent.h"

#include <string_view>

namespace Olvane::Platform
{
class Archive;
class TextLabel;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// One row of the leaderboard page.
class LeaderboardScore final : public SceneComponent
{
public:
    Ref<TextLabel> IdText;
    Ref<TextLabel> NameText;
    Ref<TextLabel> ScoreText;

    /// The colour of the row of the entry that was added last.
    Color PlayerScoreColor = Rgb(0xFFFFFF);

    void Serialize(Archive& archive);

    /// A score of 0 or less is left blank.
    void SetData(int id, std::string_view name, int score);
    void SetPlayerScoreColor();
};

} // namespace Ravelmor
