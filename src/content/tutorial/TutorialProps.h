#pragma once

namespace gw
{
class Button;

// The two hands and the halo of a glowing button.
void AddTutorialTemplates();

// Lets a tutorial make this button glow.
void AddGlow(Button &button);

// Adds the first run's tutorial and its props to the game scene, whose HUD must have been built.
void BuildTutorial(Button &battleButton, Button &buyCellButton);
} // namespace gw
