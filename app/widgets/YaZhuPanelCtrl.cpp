/*
 * Runs a vertical drum of money amounts whose state is nowSelectIndex, the 1-based row, and the
 * content's y, which is (row - 1) times the row height when at rest on a row. CreateItems fills
 * the drum, and ReBuildPanle must follow it, because that is where the row height is measured and
 * without items it returns early. Update then watches for the end of a drag and schedules
 * FixPosition, which picks a row and starts a glide that UpdateGlide carries on frame by frame.
 * FixPosition does nothing while the row height is 0. A click passes the index to the callback
 * left by ShowPanel.
 */
#include "app/widgets/YaZhuPanelCtrl.h"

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
    fields.Field("itemTemplate", &YaZhuPanelCtrl::itemTemplate)
        .Field("scleCurve", &YaZhuPanelCtrl::scleCurve)
        .Field("colorCurve", &YaZhuPanelCtrl::colorCurve);
}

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
    // The reference may end up empty; Content() then returns null, and the methods that move or
    // fill the drum return early.
    scrollRect = engine::Ref<engine::ScrollRect>(
        engine::RequireComponent<engine::ScrollRect>(Owner(), "Mask/Scroll View", "scroll view"));
}

void YaZhuPanelCtrl::Start() {
    const engine::RectTransform* rect = Owner().Rect();
    const float h = rect != nullptr ? rect->sizeDelta.y : 0;
    // Measured between the transformed top and bottom edges, so it is a world height with the
    // panel's scale included, as UpdateItemLook compares world positions.
    _panleHieght = Owner().TransformPoint({0, h / 2}).y - Owner().TransformPoint({0, -h / 2}).y;
    // UpdateItemLook divides by this height, so a panel with no rect or no height must not leave
    // it at 0.
    if (_panleHieght <= 0) {
        _panleHieght = 1;
    }
    if (scleCurve.IsEmpty() || colorCurve.IsEmpty()) {
        spdlog::warn("The bet-amount picker {} lacks a scale or alpha curve; its items keep that look",
                     Owner().Path());
    }
}

// A later picker's Awake may already have taken over the shared reference, so it is cleared only
// while it still points here.
void YaZhuPanelCtrl::OnDestroy() {
    if (instance.Get() == this) {
        instance.Reset();
    }
}

engine::Object* YaZhuPanelCtrl::Content() const {
    return scrollRect ? scrollRect->content.Get() : nullptr;
}

// The drum's rows are measured from the content's anchored place, where the scroll view leaves it:
// row k is selected when the content sits at (k - 1) item heights.
engine::Vector2 YaZhuPanelCtrl::ContentPosition(const engine::Object& content) {
    const engine::RectTransform* rect = content.Rect();
    return rect != nullptr ? rect->anchoredPosition : content.LocalPosition();
}

// Has to choose between anchored and local position just as ContentPosition does, or a glide would
// start from one coordinate and write to the other.
void YaZhuPanelCtrl::SetContentPosition(engine::Object& content, engine::Vector2 position) {
    if (engine::RectTransform* rect = content.Rect()) {
        rect->anchoredPosition = position;
    } else {
        content.SetLocalPosition(position);
    }
}

void YaZhuPanelCtrl::CreateItems(std::span<const std::int64_t> yazhuValues) {
    engine::Object* content = Content();
    if (yazhuValues.empty() || content == nullptr) {
        return;
    }
    // Done before the loop, so this hides a child that was already in the content and not an item
    // made by this call.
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
        // Items are appended and the list is never emptied here, so a second call adds its rows
        // after the earlier ones.
        yaZhunItems.emplace_back(item);
    }
}

void YaZhuPanelCtrl::ReBuildPanle(int index) {
    const int n = static_cast<int>(yaZhunItems.size());
    engine::Object* content = Content();
    if (n == 0 || content == nullptr) {
        return;
    }
    // An index outside 1..n selects the middle row, the upper of the two when n is even: 5 items
    // give row 3, 4 items give row 2.
    if (index == -1 || index > n || index < 1) {
        index = (n + 1) / 2;
    }
    const engine::RectTransform* first = yaZhunItems.front() ? yaZhunItems.front()->Rect() : nullptr;
    _childHeight = first != nullptr ? first->sizeDelta.y : 0;
    // With rows 80 high, row 3 puts the content at y = 160.
    SetContentPosition(*content, {0, _childHeight * static_cast<float>(index - 1)});
    nowSelectIndex = index;
}

void YaZhuPanelCtrl::ShowPanel(engine::Callback<int> callback) {
    Owner().SetActive(true);
    _onSelectCallBack = std::move(callback);
}

void YaZhuPanelCtrl::HiddenPanel() {
    Owner().SetActive(false);
}

// Replaces a glide still under way, since the end points and the elapsed time are all overwritten.
void YaZhuPanelCtrl::StartLerpTempCotentPos(engine::Vector2 startPos, engine::Vector2 endpos) {
    _lerpStartPos = startPos;
    _lerpEndPos = endpos;
    _tempUseTime = 0;
    _islerpContent = true;
}

void YaZhuPanelCtrl::Update() {
    const bool dragging = scrollRect && scrollRect->IsDragging();
    // A new drag cancels the glide, which would otherwise keep overwriting the content's position
    // under the player's finger.
    if (dragging && !wasDragging) {
        _islerpContent = false;
    }
    if (!dragging && wasDragging) {
        // A second release within the wait is the same pending call.
        SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &YaZhuPanelCtrl::FixPosition),
                                          SnapDelay);
    }
    // Stored after both comparisons, which need the previous frame's value to see a drag begin or
    // end.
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
        // Maps the item's height to the curves' 0..1 range: in a panel 400 high, an item 100 above
        // the centre gets 100 / 400 + 0.5 = 0.75. Items beyond an edge are held at that edge's
        // value.
        const float t = std::clamp((item->WorldPosition().y - centre) / _panleHieght + 0.5F, 0.0F, 1.0F);
        if (!scleCurve.IsEmpty()) {
            const float scale = scleCurve.Evaluate(t);
            item->SetLocalScale({scale, scale});
        }
        auto* text = item->GetComponentInChildren<engine::Text>(true);
        if (text != nullptr && !colorCurve.IsEmpty()) {
            text->color = engine::Color{1, 1, 1, colorCurve.Evaluate(t)};
        }
    }
}

void YaZhuPanelCtrl::UpdateGlide() {
    engine::Object* content = Content();
    if (!_islerpContent || content == nullptr) {
        return;
    }
    _tempUseTime += engine::Engine::Current().GetClock().DeltaTime();
    // Capped at 1 so that a long last frame lands exactly on the end point instead of passing it.
    const float f = std::min(1.0F, static_cast<float>(_tempUseTime / GlideSeconds));
    SetContentPosition(*content, _lerpStartPos + (_lerpEndPos - _lerpStartPos) * f);
    if (_tempUseTime >= GlideSeconds) {
        _islerpContent = false;
    }
}

void YaZhuPanelCtrl::FixPosition() {
    engine::Object* content = Content();
    const int n = static_cast<int>(yaZhunItems.size());
    if (content == nullptr || n == 0 || _childHeight <= 0) {
        return;
    }
    const float h = _childHeight;
    // No check of scrollRect is needed, because Content() returns null without it and that case
    // has already returned.
    const float velocity = scrollRect->Velocity().y;
    // The row is chosen from the position less a tenth of the velocity. With rows 80 high, the
    // content at 130 and velocity 100, y is 120.
    const float y = ContentPosition(*content).y + (-0.1F) * velocity;
    // At or past either end only the index is set; no glide starts. These two checks also keep c
    // below within 0..n - 1.
    if (y >= h * static_cast<float>(n - 1)) {
        nowSelectIndex = n;
        return;
    }
    if (y <= 0) {
        nowSelectIndex = 1;
        return;
    }
    const float rows = y / h;
    // Rounds in the direction of movement: y = 120 is 1.5 rows, so a positive velocity gives c =
    // 2, row 3 and a glide to 160, and otherwise c = 1, row 2 and a glide to 80.
    const int c = static_cast<int>(velocity > 0 ? std::ceil(rows) : std::floor(rows));
    nowSelectIndex = c + 1;
    // Left over velocity would move the content at the same time as the glide.
    scrollRect->StopMovement();
    StartLerpTempCotentPos(ContentPosition(*content), {0, h * static_cast<float>(c)});
}

void YaZhuPanelCtrl::OnClickSelect() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    // The member is emptied before the call, so a further click cannot run the same callback
    // again. The panel is hidden only once the callback has returned.
    const engine::Callback<int> callback = std::move(_onSelectCallBack);
    _onSelectCallBack = {};
    callback.Invoke(nowSelectIndex);
    HiddenPanel();
}

void YaZhuPanelCtrl::OnClickChoiceButton() {
    OnClickSelect();
}
