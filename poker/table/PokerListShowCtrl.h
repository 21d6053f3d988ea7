#pragma once

#include "engine/core/Component.h"

// Marks a display row's object in the templates; it has no behaviour.
class PokerListShowCtrl final : public engine::Component {};
