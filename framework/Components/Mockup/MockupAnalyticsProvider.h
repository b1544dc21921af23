#pragma once

namespace Olvane::Engine
{

/// Holds the place of a mock-up of an analytics provider.
class MockupAnalyticsProvider
{
};

} // namespace Olvane::Engine
