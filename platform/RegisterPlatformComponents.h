#pragma once

// Registers by name the component types of the stand-ins' panels.
void RegisterPlatformComponents();
