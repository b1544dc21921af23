#pragma once

#include "framework/Logging/LoggerFactory.h"

/// Each adds a provider and returns the factory.
namespace Olvane::Engine::LoggerFactoryExtensions
{

LoggerFactory& AddEngineLog(LoggerFactory& factory);
LoggerFactory& AddDebugConsoleLog(LoggerFactory& factory);

} // namespace Olvane::Engine::LoggerFactoryExtensions
