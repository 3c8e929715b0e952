#pragma once

namespace gw
{
class Button;
class GameUIManager;

// The two hands and the halo of a glowing button.
void AddTutorialTemplates();

// Lets a tutorial make this button glow.
void AddGlow(Button &button, float strength = 0.6f);

// Adds the first run's tutorial and its props to the game scene.
void BuildTutorial(GameUIManager &hud);
} // namespace gw
