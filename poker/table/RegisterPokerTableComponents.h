#pragma once

// Registers the component types of the video poker table's templates.
void RegisterPokerTableComponents();
