#pragma once

#include "engine/scene/Singleton.h"

namespace gw
{
// Sits on a panel that covers the screen, and shows it to keep the player's taps from the menu while prizes
// are paid out.
class UIBlocker final : public Singleton<UIBlocker>
{
public:
    void BlockInput() { GetNode().SetActive(true); }
    void UnblockInput() { GetNode().SetActive(false); }

protected:
    void OnWake() override
    {
        TakeOverInstance();
        UnblockInput();
    }
};
} // namespace gw
