#pragma once

// Sets the games' guide seams to the tutorials: the line panels, the tourist guides, the speed
// round's hints and the video round's panel and arrow step.
void ConnectGuideSeams();
