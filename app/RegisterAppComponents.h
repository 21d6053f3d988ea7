#pragma once

// Registers by name the component types of the game's shell that screen templates may carry.
void RegisterAppComponents();
