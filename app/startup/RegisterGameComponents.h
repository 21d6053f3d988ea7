#pragma once

// Registers every component type of the game by name, so that templates can carry them.
void RegisterGameComponents();
