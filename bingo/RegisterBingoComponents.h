#pragma once

// Registers the bingo screens' component types with the templates' registry.
void RegisterBingoComponents();
