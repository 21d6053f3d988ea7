#pragma once

#include "engine/callback/Callback.h"
#include "engine/clip/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/resources/ComponentRegistry.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Button;
class Object;
class ScrollRect;
} // namespace engine

// The bet-amount picker: a vertical drum of amounts that snaps to a row when a drag ends; "Select"
// or "Choice" hands the 1-based row to the opener's one-shot callback. Rows grow and fade by their
// height in the drum.
class YaZhuPanelCtrl final : public engine::Component {
public:
    static inline engine::Ref<YaZhuPanelCtrl> instance;
    static constexpr double SnapDelay = 0.2;
    static constexpr float GlideSeconds = 0.5F;

    int nowSelectIndex = 0;
    std::string itemTemplate;
    // An item's scale and its text's alpha over its height in the drum: 0 the bottom edge, 0.5 the
    // centre, 1 the top edge.
    engine::AnimationCurve scleCurve;
    engine::AnimationCurve colorCurve;
    std::vector<engine::Ref<engine::Object>> yaZhunItems;

    static void DescribeFields(engine::FieldList<YaZhuPanelCtrl>& fields);
    // "$ " and whole dollars from 100 cents, else the cents and the cent sign.
    static std::string AmountText(std::int64_t cents);

    void CreateItems(std::span<const std::int64_t> yazhuValues);
    void ReBuildPanle(int index);
    void ShowPanel(engine::Callback<int> callback);
    void HiddenPanel();
    // Positions are the content's anchored ones.
    void StartLerpTempCotentPos(engine::Vector2 startPos, engine::Vector2 endpos);
    void FixPosition();
    void OnClickSelect();
    void OnClickChoiceButton();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Object* Content() const;
    static engine::Vector2 ContentPosition(const engine::Object& content);
    static void SetContentPosition(engine::Object& content, engine::Vector2 position);
    void UpdateItemLook();
    void UpdateGlide();

    engine::Ref<engine::Button> select;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Callback<int> _onSelectCallBack;
    float _childHeight = 0;
    float _panleHieght = 1;
    bool _islerpContent = false;
    engine::Vector2 _lerpStartPos{};
    engine::Vector2 _lerpEndPos{};
    double _tempUseTime = 0;
    bool wasDragging = false;
};
