#pragma once

// Registers the component types of the older poker screens, their views and developer aids.
void RegisterPokerLegacyComponents();
