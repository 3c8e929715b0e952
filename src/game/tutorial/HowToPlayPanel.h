#pragma once

#include "engine/scene/Component.h"

namespace gw
{
// The three pictures that open the tutorial. They pop in one after another when the panel first shows.
class HowToPlayPanel final : public Component
{
public:
    Ref<Node> _panel1, _panel2, _panel3;

private:
    void OnStart() override;
};
} // namespace gw
