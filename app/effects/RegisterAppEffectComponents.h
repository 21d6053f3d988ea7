#pragma once

// Registers by name the effect and widget components that screen templates may carry.
void RegisterAppEffectComponents();
