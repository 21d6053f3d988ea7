#pragma once

// How a desktop stand-in answers: a player answers its panels, or a test does, through the
// stand-in's scripted calls, with no panel shown.
enum class StandInMode { Interactive, Scripted };
