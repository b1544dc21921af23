/*
 * Fills one leaderboard row with rank, name and score, and can recolour it to mark the latest
 * entry.
 */
#include "Scripts/GUI/Screens/LeaderboardScore.h"

#include "platform/Storage/Archive.h"
#include "platform/UI/TextLabel.h"

#include <fmt/format.h>

namespace Ravelmor
{

void LeaderboardScore::Serialize(Archive& archive)
{
    archive.Field("PlayerScoreColor", PlayerScoreColor);
}

void LeaderboardScore::SetData(int id, std::string_view name, int score)
{
    IdText->SetText(fmt::format("{}.", id));
    NameText->SetText(name);
    // A vacant row comes in with a score of -1 and so shows no number.
    ScoreText->SetText(score > 0 ? std::to_string(score) : "");
}

void LeaderboardScore::SetPlayerScoreColor()
{
    // Nothing here restores the former colour, so a marked row stays marked for its lifetime.
    for (const Ref<TextLabel>& label : {IdText, NameText, ScoreText})
        label->SetColor(PlayerScoreColor);
}

} // namespace Ravelmor
