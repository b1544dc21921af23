#pragma once

namespace Olvane::Engine
{

/// Holds the place of a mock-up of an advertising provider.
class MockupAdsProvider
{
};

} // namespace Olvane::Engine
