/*
 * Shows one card and reports taps on it. Awake finds the child objects and links the button, after
 * which the table sets a card, turns it with a flip or at once, and marks it as held. A tap does
 * not change the card's own state: it is passed to onSelectChange, and the hold shows once
 * SetSelect is called.
 */
#include "poker/table/UIPoker.h"

#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "engine/clip/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "poker/table/CardSprites.h"

void UIPoker::Awake() {
    _pokerBack = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "Back"));
    engine::Object* face = engine::RequireChild(Owner(), "Face");
    _pokerSprite =
        engine::Ref<engine::Image>(face != nullptr ? face->GetComponent<engine::Image>() : nullptr);
    _pokerSelectMark = engine::Ref<engine::Object>(engine::RequireChild(Owner(), "HeldMark"));
    _pokerButton = engine::Ref<engine::Button>(Owner().GetComponent<engine::Button>());
    _pokerRotationAnimation = engine::Ref<engine::Animation>(Owner().GetComponent<engine::Animation>());
    if (_pokerButton) {
        _pokerButton->onClick.Subscribe(engine::Callback<>::Bind(this, &UIPoker::OnPokerSelectChange));
    }
    ShowMark(false);
}

bool UIPoker::IsFaceUp() const {
    // The answer comes from the Face object's active flag, not from a stored state, so a card
    // without a face image is never face up.
    return _pokerSprite && _pokerSprite->Owner().ActiveSelf();
}

void UIPoker::ShowFace(float speed) {
    SoundManager::instance().PlayVideoPokerSound(SoundType::card_flip);
    if (_pokerRotationAnimation) {
        _pokerRotationAnimation->Play(FlipClip, 0, speed);
    } else {
        SetBackAndFace(false);
    }
}

void UIPoker::ShowBack(float speed) {
    if (_pokerRotationAnimation) {
        // The same clip played backwards: it starts at its end and runs at negative speed. With a
        // length of 0.4 and a speed of 2, it is back at 0 after 0.2. Callers pass a positive speed
        // here too.
        _pokerRotationAnimation->Play(FlipClip, _pokerRotationAnimation->Length(FlipClip), -speed);
    } else {
        SetBackAndFace(true);
    }
}

void UIPoker::SetBackAndFace(bool isback) {
    if (!initBackgroundSprite) {
        // The back picture is looked up once, on the first call, and kept from then on.
        initBackgroundSprite = true;
        if (auto* back = _pokerBack ? _pokerBack->GetComponent<engine::Image>() : nullptr) {
            back->sprite = CardSprites::Back();
        }
    }
    if (_pokerRotationAnimation) {
        // Stopped before the scale and the two sides are set, so a running flip cannot overwrite
        // them. The scale is reset because a flip cut short may leave the card narrowed.
        _pokerRotationAnimation->Stop();
    }
    Owner().SetLocalScale({1, 1});
    if (_pokerBack) {
        _pokerBack->SetActive(isback);
    }
    if (_pokerSprite) {
        _pokerSprite->Owner().SetActive(!isback);
    }
}

void UIPoker::SetPokerCard(CardPtr card) {
    if (_pokerSprite) {
        // The sprite is chosen before the move below, which leaves card empty. A null card clears
        // the picture.
        _pokerSprite->sprite = card ? CardSprites::Face(*card) : nullptr;
    }
    card_Poker = std::move(card);
}

void UIPoker::SetSelect(bool isSelect) {
    _isSelect = isSelect;
    ShowMark(isSelect);
}

void UIPoker::SetPokerMarkShowAndHidden(bool isShow) {
    // Changes the mark alone; selected() keeps its answer, so the two can differ until the next
    // SetSelect.
    ShowMark(isShow);
}

void UIPoker::ShowMark(bool show) const {
    if (_pokerSelectMark) {
        _pokerSelectMark->SetActive(show && !banHeldMark);
    }
}

void UIPoker::SetPokerCanSelect(bool canSelect) {
    if (_pokerButton) {
        _pokerButton->interactable = canSelect;
    }
}

bool UIPoker::CanSelect() const {
    return _pokerButton && _pokerButton->interactable;
}

void UIPoker::OnPokerSelectChange() {
    if (banHeldMark) {
        return;
    }
    SoundManager::instance().PlayVideoPokerSound(SoundType::hold_card);
    onSelectChange.Invoke(this);
}
