#pragma once

#include "engine/callback/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <memory>

namespace engine {
class Animation;
class Button;
class Image;
class Object;
struct Sprite;
} // namespace engine

// One card of the older poker screens: its face for a poker number, its back, the hold mark, the
// turning clip, and a tap that toggles the hold.
class PukerCtrl final : public engine::Component {
public:
    int id = 0;
    int pukerNumber = 11;
    engine::Event<PukerCtrl*> onSelectChange;

    bool selected() const { return _isSelect; }

    void ShowFace(float speed);
    void ShowBack(float speed);
    void SetBackAndFace(bool isback);
    void SetPuker(int puker);
    void ChangeBackSprite(std::shared_ptr<const engine::Sprite> sprite);
    void SetSelect(bool isSelect);
    void SetPukerCanSelect(bool canSelect);
    bool CanSelect() const;
    void SetPukerMarkShowAndHidden(bool isShow);
    void OnPukerSelectChange();
    void SetPukerColor(float r, float g, float b, float a);
    // The face as the scheduler turns it: at speed 1.
    void ShowFaceNow() { ShowFace(1); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> _pukerSprite;
    engine::Ref<engine::Button> _pukerButton;
    engine::Ref<engine::Animation> _pukerRotationAnimation;
    engine::Ref<engine::Object> _pukerBack;
    engine::Ref<engine::Object> _pukerSelectMark;
    bool _isSelect = false;
};
