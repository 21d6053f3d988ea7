/*
 * Drives one card: which side shows, which picture it carries and whether it is held. Turning
 * plays one clip forwards for the face and backwards for the back; where the clip does not play,
 * SetBackAndFace switches the two child objects directly. A tap toggles the hold and raises
 * onSelectChange, while SetSelect changes it without an event. The parts are looked up once in
 * Awake and tested before use, so a card lacking one goes on without it.
 */
#include "poker/legacy/views/PukerCtrl.h"

#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "engine/clip/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/host/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "poker/intcard/VideoPokerManager.h"

#include <utility>

namespace {

// The app's card loader hands engine sprites back under the rules' picture type; the face needs the sprite.
std::shared_ptr<const engine::Sprite> FaceSprite(int puker) {
    return engine::Engine::Current().GetResources().Load<engine::Sprite>(
        VideoPokerManager::GetPukerSpritePath(puker));
}

void Tint(engine::Object* object, engine::Color color) {
    if (object == nullptr) {
        return;
    }
    if (auto* image = object->GetComponent<engine::Image>()) {
        image->color = color;
    }
}

} // namespace

void PukerCtrl::Awake() {
    _pukerBack = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Back"));
    _pukerSelectMark = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "HeldMark"));
    _pukerSprite =
        engine::Ref<engine::Image>(engine::RequireComponent<engine::Image>(Owner(), "Face", "image"));
    _pukerButton = engine::Ref<engine::Button>(Owner().GetComponent<engine::Button>());
    _pukerRotationAnimation = engine::Ref<engine::Animation>(Owner().GetComponent<engine::Animation>());
    if (_pukerButton) {
        _pukerButton->onClick.Subscribe(engine::Callback<>::Bind(this, &PukerCtrl::OnPukerSelectChange));
    }
}

void PukerCtrl::ShowFace(float speed) {
    SoundManager::instance().PlayVideoPokerSound(SoundType::card_flip);
    // Play reports whether the clip started; only when it did not is the side switched at once,
    // without a turn.
    if (_pukerRotationAnimation && _pukerRotationAnimation->Play({}, 0, speed)) {
        return;
    }
    SetBackAndFace(false);
}

void PukerCtrl::ShowBack(float speed) {
    // Starts at the clip's end with the speed negated, so callers pass a positive speed here just
    // as they do to ShowFace.
    if (_pukerRotationAnimation &&
        _pukerRotationAnimation->Play({}, _pukerRotationAnimation->Length(), -speed)) {
        return;
    }
    SetBackAndFace(true);
}

void PukerCtrl::SetBackAndFace(bool isback) {
    if (_pukerRotationAnimation) {
        // A turn still running would overwrite the side set here.
        _pukerRotationAnimation->Stop();
    }
    if (_pukerBack) {
        _pukerBack->SetActive(isback);
    }
    if (_pukerSprite) {
        _pukerSprite->Owner().SetActive(!isback);
    }
}

void PukerCtrl::SetPuker(int puker) {
    if (_pukerSprite) {
        // When no sprite loads, the old picture stays, yet pukerNumber below takes the new value
        // either way.
        if (auto face = FaceSprite(puker)) {
            _pukerSprite->sprite = std::move(face);
        }
    }
    pukerNumber = puker;
}

void PukerCtrl::ChangeBackSprite(std::shared_ptr<const engine::Sprite> sprite) {
    if (!_pukerBack || !sprite) {
        return;
    }
    if (auto* image = _pukerBack->GetComponent<engine::Image>()) {
        image->sprite = std::move(sprite);
    }
}

void PukerCtrl::SetSelect(bool isSelect) {
    _isSelect = isSelect;
    SetPukerMarkShowAndHidden(isSelect);
}

void PukerCtrl::SetPukerCanSelect(bool canSelect) {
    if (_pukerButton) {
        _pukerButton->interactable = canSelect;
    }
}

bool PukerCtrl::CanSelect() const {
    // Also false for a card without a button, which cannot be tapped.
    return _pukerButton && _pukerButton->interactable;
}

void PukerCtrl::SetPukerMarkShowAndHidden(bool isShow) {
    if (_pukerSelectMark) {
        _pukerSelectMark->SetActive(isShow);
    }
}

void PukerCtrl::OnPukerSelectChange() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::hold_card);
    // The hold and its mark change before the event, so a listener asking selected() gets the new
    // state.
    SetSelect(!_isSelect);
    onSelectChange.Raise(this);
}

void PukerCtrl::SetPukerColor(float r, float g, float b, float a) {
    const engine::Color color{r, g, b, a};
    Tint(_pukerBack.Get(), color);
    // _pukerSprite refers to the image component, not its object, hence the step through Owner; a
    // null is passed on for Tint to skip.
    Tint(_pukerSprite ? &_pukerSprite->Owner() : nullptr, color);
    Tint(_pukerSelectMark.Get(), color);
}
