/*
 * Builds the HUD, the boss warning and the weapon indicators by hand and checks what they show
 * when scores, kills, texts, meters and health change. The fixture hooks its widgets into the
 * game's overlays during boot, then activates the HUD and starts it with a score and hi-score of
 * zero. Tests drive the widgets directly or through the game's score, and read the results back
 * from labels, images and animator states.
 */
#include "Scripts/GUI/OverlayAndModal/HUD.h"
#include "Scripts/GUI/BonusInfo.h"
#include "Scripts/GUI/DeathWaveHUD.h"
#include "Scripts/GUI/GameInfo.h"
#include "Scripts/GUI/HealthBar.h"
#include "Scripts/GUI/LaserGunHUD.h"
#include "Scripts/GUI/LaserLoader.h"
#include "Scripts/GUI/OverlayAndModal/BossInfo.h"
#include "Scripts/GUI/ScoreDigit.h"
#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/Score.h"
#include "Scripts/Weapon/DeathWave.h"
#include "Scripts/Weapon/LaserGun2.h"
#include "Scripts/Weapon/WeaponCharging.h"
#include "framework/Modules/GUI.h"
#include "framework/Modules/Overlays.h"
#include "platform/Animation/Animator.h"
#include "platform/Core/Time.h"
#include "platform/Scene/Destroy.h"
#include "platform/UI/GridLayout.h"
#include "platform/UI/Image.h"
#include "platform/UI/LayoutRect.h"
#include "platform/UI/TextLabel.h"
#include "tests/Scripts/GameModeFixture.h"

namespace Ravelmor
{

namespace
{

TextLabel& AddLabel(SceneObject& parent)
{
    return parent.CreateChild("label").Add<TextLabel>();
}

Animator& AddAnimator(SceneObject& object, const char* first, const char* second)
{
    return object.Add<Animator>().AddRestState(first).AddRestState(second);
}

class HudTest : public GameModeFixture
{
protected:
    HudTest()
    {
        // Has to be set before Boot, which runs it: the lines after Boot already use the hud it
        // fills in.
        customize = [this] {
            gui = game->Owner().CreateChild("GUI");
            gui->Add<GUI>();
            SceneObject& overlays = *FindInScenes<Overlays>(Search::IncludeInactive)->OverlaysParentGo;
            AddHud(overlays.CreateChild("HUD"));
            AddWarning(overlays.CreateChild("BossInfo"));
        };
        Boot();
        hud->SetActive(true);
        hud->OnGameStarted(0, 0);
    }

    void AddHud(SceneObject& object)
    {
        // Stays inactive while its parts are added and linked; the constructor activates it once
        // the references are set.
        object.SetActive(false);
        hud = object.Add<HUD>();
        panel = hud->GameInfo = object.Add<GameInfo>();
        panel->HiScoreAnimator = AddAnimator(object, "hiScoreStart", "hiScore");
        panel->ScoreLayoutGroup = object.Add<GridLayout>();
        panel->BonusInfoTemplate =
            Template::Create("popUp", [](SceneObject& root) { root.Add<BonusInfo>().BonusText = AddLabel(root); });
        // Six places are all the panel has, so larger scores show their last six digits.
        for (int place = 0; place < 6; ++place)
        {
            auto& digit = object.CreateChild("digit").Add<ScoreDigit>();
            digit.Animator = AddAnimator(digit.Owner(), "idle", "swap");
            digit.OldDigitText = AddLabel(digit.Owner());
            digit.NewDigitText = AddLabel(digit.Owner());
        }
    }

    void AddWarning(SceneObject& object)
    {
        // Left inactive here; the tests that need the warning switch it on themselves.
        object.SetActive(false);
        warning = object.Add<BossInfo>();
        warning->Text = AddLabel(object);
        warning->Animator = AddAnimator(object, "open", "close");
    }

    /// The digits, each in brackets while it is being swapped.
    std::string Shown() const
    {
        std::string shown;
        for (const ScoreDigit* digit : hud->Owner().FindAllInChildren<ScoreDigit>())
        {
            // The new digit's label is read in either state, so a digit being swapped already
            // counts with its coming value.
            const std::string& text = digit->NewDigitText->Text();
            shown += digit->Animator->CurrentStateName() == "swap" ? "[" + text + "]" : text;
        }
        return shown;
    }

    /// Inactive aliens in a row, at x = 0, 10, 20 and so on.
    static std::vector<Ref<Alien>> AliensInARow(int count)
    {
        std::vector<Ref<Alien>> aliens;
        for (int index = 0; index < count; ++index)
        {
            SceneObject& object = SceneObject::Create("alien");
            object.SetActive(false);
            object.SetPosition({10 * index, 50, 0});
            aliens.emplace_back(object.Add<Alien>());
        }
        return aliens;
    }

    Ref<SceneObject> gui;
    Ref<HUD> hud;
    Ref<GameInfo> panel;
    Ref<BossInfo> warning;
};

TEST_F(HudTest, ThePanelSwapsOnlyTheDigitsThatChange)
{
    // Only places whose digit differs are swapped: 000990 to 001020 changes three of them. A lower
    // score without force leaves the display alone, and 1000020 loses its leading 1 to the six
    // places.
    const std::tuple<int, int, const char*> cases[] = {
        {250, 260, "0002[6]0"},
        {990, 1020, "00[1][0][2]0"},
        {250, 0, "000250"},
        {999990, 1000020, "[0][0][0][0][2]0"},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), "483647"},
    };
    for (const auto& [from, to, expected] : cases)
    {
        // Forced, because the previous case may have left a higher score, which an ordinary update
        // would not lower.
        panel->OnUpdateScore(from, /*forceUpdate=*/true, /*animate=*/false);
        panel->OnUpdateScore(to, /*forceUpdate=*/false, /*animate=*/true);
        EXPECT_EQ(Shown(), expected);
    }
}

TEST_F(HudTest, TheHiScoreCuePlaysOnceAndOnlyForARealHiScore)
{
    const auto isCuedBy = [this](int score) {
        // Rewinds the animator, so that a cue left over from an earlier call is not mistaken for a
        // new one.
        panel->HiScoreAnimator->Play("hiScoreStart");
        panel->OnUpdateScore(score, /*forceUpdate=*/false, /*animate=*/true);
        return panel->HiScoreAnimator->CurrentStateName() == "hiScore";
    };
    // The game began with a hi-score of 0, and beating that earns no cue.
    EXPECT_FALSE(isCuedBy(500));

    hud->OnGameStarted(0, 100);
    // Equalling the hi-score of 100 is not enough. 110 beats it and plays the cue, which 120 does
    // not repeat in the same game.
    EXPECT_FALSE(isCuedBy(100));
    EXPECT_TRUE(isCuedBy(110));
    EXPECT_FALSE(isCuedBy(120));
}

TEST_F(HudTest, KillsEarnABonusAndAPopUpFromThreeOn)
{
    struct Case
    {
        int kills;
        int points;
        std::string popUp;
    };
    // A kill is worth 10 points, and from three kills on the bonus shown in the pop-up is added: 3
    // * 10 + 72 = 102, 8 * 10 + 251 = 331.
    const Case cases[] = {
        {2, 20, ""},
        {3, 102, "Aliens x3\n+72"},
        {4, 161, "Aliens x4\n+121"},
        {5, 231, "Aliens x5\n+181"},
        {8, 331, "Aliens x8\n+251"},
    };
    for (const auto& [kills, points, text] : cases)
    {
        game->Score->SetGameScore(0);
        game->Score->AddScore(AliensInARow(kills), BulletTypeEnum::Laser);
        EXPECT_EQ(game->Score->GameScore(), points);

        auto* popUp = gui->FindInChildren<BonusInfo>();
        ASSERT_EQ(popUp != nullptr, !text.empty());
        if (popUp == nullptr)
            continue;
        EXPECT_EQ(popUp->BonusText->Text(), text);
        EXPECT_EQ(popUp->BonusText->Color(), kills < 4 ? popUp->NormalComboColor : popUp->HighComboColor);
        // The pop-up appears at the middle of the row: three aliens at 0, 10 and 20 put it at x =
        // 10.
        EXPECT_EQ(popUp->Owner().Position(), Vector3(5 * (kills - 1), 50, 0));
        // Put away so that the search in the next case finds that case's own pop-up.
        popUp->Owner().SetActive(false);
    }
}

TEST_F(HudTest, TheScoreStopsAtItsLimit)
{
    // One kill brings 10 points where 5 are left, so a plain addition would overflow the int.
    game->Score->SetGameScore(std::numeric_limits<int>::max() - 5);
    game->Score->AddScore(AliensInARow(1), BulletTypeEnum::Laser);
    EXPECT_EQ(game->Score->GameScore(), std::numeric_limits<int>::max());
}

TEST_F(HudTest, TheBossWarningTypesInRealTimeAndStartsOverForASecondBoss)
{
    // With game time stopped, the text can advance only if typing follows real time.
    Time::SetScale(0);
    warning->SetActive(true);
    warning->ShowText("0123456789");
    warning->StartTypingEvent();
    // A character appears every 0.1 seconds. Stopping halfway between two of them, at 0.45, keeps
    // the expected four clear of frame rounding.
    RunFor(0.45);
    EXPECT_EQ(warning->Text->Text(), "0123");

    // A new text also ends the typing in progress: the label is cleared and stays empty for a
    // whole second, until typing is started again.
    warning->ShowText("abcd");
    RunFor(1);
    EXPECT_EQ(warning->Text->Text(), "");

    warning->StartTypingEvent();
    RunFor(0.45);
    // Four characters are complete after 0.4 seconds, and the end of the text starts the closing
    // animation.
    EXPECT_EQ(warning->Text->Text(), "abcd");
    EXPECT_EQ(warning->Animator->CurrentStateName(), "close");
}

TEST_F(HudTest, TheBossWarningTypesCharactersNotBytes)
{
    warning->SetActive(true);
    // Four characters but six bytes in UTF-8. Typing by bytes would show half of the first letter
    // after 0.15 seconds.
    warning->ShowText("été!");
    warning->StartTypingEvent();
    RunFor(0.15);
    EXPECT_EQ(warning->Text->Text(), "é");

    RunFor(0.3);
    EXPECT_EQ(warning->Text->Text(), "été!");
    EXPECT_EQ(warning->Animator->CurrentStateName(), "close");
}

TEST_F(HudTest, TheChargeIndicatorsFollowTheMetersOfTheirWeaponsForAsLongAsTheyLive)
{
    SceneObject& weapons = SceneObject::Create("weapons");
    // The weapons stay inactive, so the meters hold the progress written by the test.
    weapons.SetActive(false);
    auto& deathWave = weapons.CreateChild("deathWave").Add<DeathWave>();
    deathWave.Charging = deathWave.Owner().Add<WeaponCharging>();
    auto& laser = weapons.CreateChild("laserGun2").Add<LaserGun2>();
    laser.Charging = laser.Owner().Add<WeaponCharging>();

    SceneObject& indicators = SceneObject::Create("indicators");
    auto& button = indicators.Add<DeathWaveHUD>();
    button.DeathWave = deathWave;
    button.DeathWaveButtonImage = indicators.Add<Image>();
    auto& loader = indicators.Add<LaserGunHUD>();
    loader.LaserGun2 = laser;
    loader.LaserLoader = indicators.Add<LaserLoader>();
    const Ref<Image> indicator = indicators.CreateChild("indicator").Add<Image>();
    loader.LaserLoader->IndicatorImages.push_back(indicator);
    // Counted after the wiring but before the first step, in which the indicators subscribe to
    // their weapons' events.
    const std::size_t subscriptionsBefore = EventBase::TotalSubscriptions();

    deathWave.Charging->Progress = 0.5F;
    Step();
    EXPECT_EQ(button.DeathWaveButtonImage->FillAmount(), 0.5F);
    EXPECT_EQ(EventBase::TotalSubscriptions(), subscriptionsBefore + 5);

    // A progress beyond 1 must still give a fill of exactly 1.
    laser.Charging->Progress = 4;
    Step();
    EXPECT_EQ(indicator->FillAmount(), 1);

    // The weapons outlive their indicators, so a subscription left behind would call into a
    // destroyed object. The step lets the destruction take effect before the count is compared.
    Destroy(&indicators);
    Step();
    EXPECT_EQ(EventBase::TotalSubscriptions(), subscriptionsBefore);
}

TEST_F(HudTest, AHealthBarShrinksAndChangesColourWithTheHealth)
{
    SceneObject& object = SceneObject::Create("bar");
    auto& frame = object.Add<LayoutRect>();
    auto& bar = object.Add<HealthBar>();
    bar.BarRect = object.CreateChild("fill").Add<LayoutRect>();
    bar.Image = bar.BarRect->Owner().Add<Image>();
    bar.ColorGradient = Gradient::Between({1, 0, 0, 1}, {0, 1, 0, 1});

    // The start value sets the full width, two units per point: 50 gives 100. The later value is a
    // fraction of it, so 0.5 leaves a fill of 50 and the colour halfway between red and green.
    bar.SetStartValue(50);
    bar.SetValue(0.5F);
    EXPECT_EQ(frame.SizeDelta(), Vector2(100, 2));
    EXPECT_EQ(bar.BarRect->SizeDelta(), Vector2(50, 6));
    EXPECT_EQ(bar.Image->Color(), Color(0.5F, 0.5F, 0, 1));
}

} // namespace

} // namespace Ravelmor
