/*
 * Offers bet amounts in a scrolling list and reports the chosen position, counted from 1, to a
 * single callback. CreateItems must come before ReBuildPanle, which measures the row height and
 * sets the start position. Each Update shades the items by distance from the centre and watches
 * for the end of a drag; after a short wait FixPosition picks an item and may start a glide to it.
 * Either button hands the choice to the callback and hides the panel.
 */
#include "poker/legacy/views/YaZhuPanelCtrl.h"

#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/host/Engine.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

void YaZhuPanelCtrl::DescribeFields(engine::FieldList<YaZhuPanelCtrl>& fields) {
    fields.Field("itemTemplate", &YaZhuPanelCtrl::itemTemplate);
}

// Below 100 the amount stays in cents, so 25 reads as 25 with a cent sign, while 500 reads as "$
// 5". Integer division keeps whole dollars only.
std::string YaZhuPanelCtrl::AmountText(std::int64_t cents) {
    constexpr std::int64_t dollar = 100;
    return cents >= dollar ? "$ " + std::to_string(cents / dollar) : std::to_string(cents) + " \u00A2";
}

void YaZhuPanelCtrl::Awake() {
    instance = engine::Ref<YaZhuPanelCtrl>(this);
    auto* button = engine::RequireComponent<engine::Button>(Owner(), "Select", "button");
    select = engine::Ref<engine::Button>(button);
    if (button != nullptr) {
        button->onClick.Subscribe(engine::Callback<>::Bind(this, &YaZhuPanelCtrl::OnClickSelect));
    }
    if (auto* choice = engine::RequireComponent<engine::Button>(Owner(), "Choice", "button")) {
        choice->onClick.Subscribe(engine::Callback<>::Bind(this, &YaZhuPanelCtrl::OnClickChoiceButton));
    }
    scrollRect = engine::Ref<engine::ScrollRect>(
        engine::RequireComponent<engine::ScrollRect>(Owner(), "Mask/Scroll View", "scroll view"));
}

void YaZhuPanelCtrl::Start() {
    const engine::RectTransform* rect = Owner().Rect();
    const float h = rect != nullptr ? rect->sizeDelta.y : 0;
    // Both edges are taken to world space so the height can be set against the world positions in
    // UpdateItemLook. The fallback of 1 keeps the division there from dividing by zero.
    _panleHieght = Owner().TransformPoint({0, h / 2}).y - Owner().TransformPoint({0, -h / 2}).y;
    if (_panleHieght <= 0) {
        _panleHieght = 1;
    }
}

void YaZhuPanelCtrl::OnDestroy() {
    if (instance.Get() == this) {
        instance.Reset();
    }
}

engine::Object* YaZhuPanelCtrl::Content() const {
    return scrollRect ? scrollRect->content.Get() : nullptr;
}

void YaZhuPanelCtrl::CreateItems(std::span<const std::int64_t> yazhuValues) {
    engine::Object* content = Content();
    if (yazhuValues.empty() || content == nullptr) {
        return;
    }
    if (content->ChildCount() > 0) {
        content->Child(0)->SetActive(false);
    }
    for (const std::int64_t value : yazhuValues) {
        engine::Object* item = engine::Engine::Current().Instantiate(itemTemplate, content);
        if (item == nullptr) {
            spdlog::error("The bet-amount picker has no item template \"{}\"", itemTemplate);
            return;
        }
        item->SetActive(true);
        if (auto* text = item->GetComponentInChildren<engine::Text>(true)) {
            text->text = AmountText(value);
        }
        yaZhunItems.emplace_back(item);
    }
}

void YaZhuPanelCtrl::ReBuildPanle(int index) {
    const int n = static_cast<int>(yaZhunItems.size());
    engine::Object* content = Content();
    if (n == 0 || content == nullptr) {
        return;
    }
    // Anything outside 1 to n selects the middle, the lower one for an even count: 5 items give 3
    // and 4 give 2.
    if (index == -1 || index > n || index < 1) {
        index = (n + 1) / 2;
    }
    const engine::RectTransform* first = yaZhunItems.front() ? yaZhunItems.front()->Rect() : nullptr;
    _childHeight = first != nullptr ? first->sizeDelta.y : 0;
    // Each index moves the content by one row: with rows 60 high, index 3 puts it at 120.
    content->SetLocalPosition({0, _childHeight * static_cast<float>(index - 1)});
    nowSelectIndex = index;
}

void YaZhuPanelCtrl::ShowPanel(engine::Callback<int> callback) {
    Owner().SetActive(true);
    _onSelectCallBack = std::move(callback);
}

void YaZhuPanelCtrl::HiddenPanel() {
    Owner().SetActive(false);
}

void YaZhuPanelCtrl::StartLerpTempCotentPos(engine::Vector2 startPos, engine::Vector2 endpos) {
    _lerpStartPos = startPos;
    _lerpEndPos = endpos;
    _tempUseTime = 0;
    _islerpContent = true;
}

// Peaks at 1 for t = 0.5 and falls evenly to 0.6 at 0 and 1, so 0.75 gives 0.8. AlphaAt has the
// same shape between 0.25 and 1.
float YaZhuPanelCtrl::ScaleAt(float t) {
    return 0.6F + 0.4F * (1.0F - std::abs(2.0F * t - 1.0F));
}

float YaZhuPanelCtrl::AlphaAt(float t) {
    return 0.25F + 0.75F * (1.0F - std::abs(2.0F * t - 1.0F));
}

void YaZhuPanelCtrl::Update() {
    const bool dragging = scrollRect && scrollRect->IsDragging();
    // A new drag cancels the glide, which would otherwise keep setting the content's position
    // against the drag.
    if (dragging && !wasDragging) {
        _islerpContent = false;
    }
    if (!dragging && wasDragging) {
        // A second release within the wait is the same pending call.
        SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &YaZhuPanelCtrl::FixPosition),
                                          SnapDelay);
    }
    wasDragging = dragging;
    UpdateItemLook();
    UpdateGlide();
}

void YaZhuPanelCtrl::UpdateItemLook() {
    const float centre = Owner().WorldPosition().y;
    for (const auto& item : yaZhunItems) {
        if (!item) {
            continue;
        }
        // The panel's centre maps to 0.5; items beyond either edge are clamped to the smallest,
        // faintest look.
        const float t = std::clamp((item->WorldPosition().y - centre) / _panleHieght + 0.5F, 0.0F, 1.0F);
        const float scale = ScaleAt(t);
        item->SetLocalScale({scale, scale});
        if (auto* text = item->GetComponentInChildren<engine::Text>(true)) {
            text->color = engine::Color{1, 1, 1, AlphaAt(t)};
        }
    }
}

void YaZhuPanelCtrl::UpdateGlide() {
    engine::Object* content = Content();
    if (!_islerpContent || content == nullptr) {
        return;
    }
    _tempUseTime += engine::Engine::Current().GetClock().DeltaTime();
    // Capped at 1, so a long last frame lands on the target instead of passing it.
    const float f = std::min(1.0F, static_cast<float>(_tempUseTime / GlideSeconds));
    content->SetLocalPosition(_lerpStartPos + (_lerpEndPos - _lerpStartPos) * f);
    if (_tempUseTime >= GlideSeconds) {
        _islerpContent = false;
    }
}

void YaZhuPanelCtrl::FixPosition() {
    engine::Object* content = Content();
    const int n = static_cast<int>(yaZhunItems.size());
    // ReBuildPanle supplies the row height, which is the divisor below. A non-null content also
    // proves that scrollRect is set.
    if (content == nullptr || n == 0 || _childHeight <= 0) {
        return;
    }
    const float h = _childHeight;
    const float velocity = scrollRect->Velocity().y;
    const engine::RectTransform* rect = content->Rect();
    const float anchored = rect != nullptr ? rect->anchoredPosition.y : content->LocalPosition().y;
    const float y = anchored + (-0.1F) * velocity;
    // Past either end the end item is chosen without a glide. These two tests also keep c between
    // 0 and n - 1 below.
    if (y >= h * static_cast<float>(n - 1)) {
        nowSelectIndex = n;
        return;
    }
    if (y <= 0) {
        nowSelectIndex = 1;
        return;
    }
    const float rows = y / h;
    // Rounds up for positive velocity and down otherwise. With five rows 60 high, content at 140
    // and velocity 100, y is 130, and 2.17 rows round up to 3: item 4, with the glide ending at
    // 180. At velocity -100, y is 150, and 2.5 rounds down to 2: item 3, at 120.
    const int c = static_cast<int>(velocity > 0 ? std::ceil(rows) : std::floor(rows));
    nowSelectIndex = c + 1;
    scrollRect->StopMovement();
    StartLerpTempCotentPos(content->LocalPosition(), {0, h * static_cast<float>(c)});
}

void YaZhuPanelCtrl::OnClickSelect() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    // Taken out and cleared before the call, so a callback stored by ShowPanel from inside that
    // call is not wiped. The panel is hidden afterwards either way.
    const engine::Callback<int> callback = std::move(_onSelectCallBack);
    _onSelectCallBack = {};
    callback.Invoke(nowSelectIndex);
    HiddenPanel();
}

void YaZhuPanelCtrl::OnClickChoiceButton() {
    OnClickSelect();
}
