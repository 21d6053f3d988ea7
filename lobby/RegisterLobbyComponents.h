#pragma once

// Registers by name the lobby's component types that screen templates may carry.
void RegisterLobbyComponents();
