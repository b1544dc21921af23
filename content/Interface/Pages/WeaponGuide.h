#pragma once

#include <array>

namespace Ravelmor::Content
{

/// How a weapon is explained to the player, on the about page and when it is won.
struct WeaponGuide
{
    const char* icon;
    const char* name;
    const char* text;
};

inline constexpr std::array WeaponGuides{
    WeaponGuide{"weapons/iconLaser", "Laser",
                "Swipe to fire along your stroke. Three or more kills with one shot earn a bonus. Shields stop it."},
    WeaponGuide{"weapons/iconShockWave", "Shock wave",
                "Tap its button when it has filled to slow down every alien but a boss."},
    WeaponGuide{"weapons/iconChargingLaser", "Charging laser",
                "Hold until the ring is full, then swipe and let go. A charged shot hits hard and breaks shields."},
    WeaponGuide{"weapons/iconDeathWave", "Death wave",
                "Tap its button when it has filled to sweep the sky, shields and all. Its kills score nothing."},
};

} // namespace Ravelmor::Content
