#pragma once

namespace Olvane::Engine
{

/// Holds the place of a mock-up of a provider of social services.
class MockupSocialProvider
{
};

} // namespace Olvane::Engine
