#pragma once

#include "engine/core/Component.h"

// The consent form of the house ad network: Allow or Refuse personalised adverts. The answer goes
// to the network, which stores it and closes the form.
class ConsentForm final : public engine::Component {
public:
    void OnAllow();
    void OnRefuse();

protected:
    void Awake() override;
};
