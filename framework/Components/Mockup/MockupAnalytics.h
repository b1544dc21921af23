#pragma once

namespace Olvane::Engine
{

/// Holds the place of a mock-up of the analytics module.
class MockupAnalytics
{
};

} // namespace Olvane::Engine
