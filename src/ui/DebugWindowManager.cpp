#include "ui/DebugWindowManager.h"

namespace x58147_debug
{

DebugWindowManager::~DebugWindowManager()
{
    cancelPendingUpdate();
}

void DebugWindowManager::showWindow()
{
    if (window == nullptr)
        window = std::make_unique<DebugWindow>([this] { triggerAsyncUpdate(); });
}

} // namespace x58147_debug
