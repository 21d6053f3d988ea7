#pragma once

// Registers by name the lobby's component types that screen templates may carry.
void RegisterLobbyComponents();

// Puts the lobby's run-long values back to where a run starts.
void StartLobbyRun();
