/*
 * Builds the paytable grid once, then shows and hides it as a popup. Start copies five coin
 * columns and the row names from templates and switches the object off; ShowUI finds it through
 * the instance set in Awake and scales it in. The coins bet live in
 * VideoPukerDataMannager::nowBreauceTimes, counted from 1, while columns are counted from 0. A tap
 * writes that shared count, moves the column marker and raises onChangeBet; opening reads the
 * count back to place the marker.
 */
#include "poker/legacy/views/MulitPukerRulerUICtrl.h"

#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/util/SchudleManger.h"
#include "app/widgets/SetText.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/host/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/intcard/VideoPukerDataMannager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <spdlog/spdlog.h>

namespace {

constexpr int Columns = 5;

// Returns null, after logging, when the template cannot be instantiated, so callers test the copy
// before filling it.
engine::Object* CopyUnder(const std::string& templatePath, engine::Object& parent) {
    engine::Object* copy = engine::Engine::Current().Instantiate(templatePath, &parent);
    if (copy == nullptr) {
        spdlog::error("The paytable grid cannot copy \"{}\": no such template", templatePath);
        return nullptr;
    }
    copy->SetActive(true);
    return copy;
}

} // namespace

void MulitPukerRulerUICtrl::DescribeFields(engine::FieldList<MulitPukerRulerUICtrl>& fields) {
    fields.Field("columnTemplate", &MulitPukerRulerUICtrl::columnTemplate)
        .Field("payTemplate", &MulitPukerRulerUICtrl::payTemplate)
        .Field("nameTemplate", &MulitPukerRulerUICtrl::nameTemplate);
}

void MulitPukerRulerUICtrl::Awake() {
    instance = engine::Ref<MulitPukerRulerUICtrl>(this);
    const engine::Object& root = Owner();
    _content = engine::Ref<engine::Object>(engine::RequireChild(root, "Content"));
    _betBack = engine::Ref<engine::Object>(engine::RequireChild(root, "Content/BetBack"));
    _hightLine = engine::Ref<engine::Object>(engine::RequireChild(root, "Content/HightLine"));
    _headTitles = engine::Ref<engine::Object>(engine::RequireChild(root, "Content/Heads"));
    _rewardGird = engine::Ref<engine::Object>(engine::RequireChild(root, "Content/Gird"));
    if (auto* close = engine::RequireComponent<engine::Button>(root, "Content/Close", "button")) {
        close->onClick.Subscribe(engine::Callback<>::Bind(this, &MulitPukerRulerUICtrl::OnCloseUI));
    }
    if (_hightLine) {
        _hightLine->SetActive(false);
    }
}

void MulitPukerRulerUICtrl::Start() {
    Build();
    // Hidden only once the grid is built; ShowUI can still reach it, because instance was set in
    // Awake.
    Owner().SetActive(false);
}

void MulitPukerRulerUICtrl::OnDestroy() {
    // Clears the shared reference only while it still points here, so a grid that has registered
    // itself since then is kept.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void MulitPukerRulerUICtrl::Resize(engine::Object& cell, size_t rows) const {
    // Tables of up to 11 rows keep the template's own size; from 12 rows on, each cell becomes 26
    // high with text of size 23.
    if (rows <= 11) {
        return;
    }
    if (auto* rect = cell.Rect()) {
        rect->sizeDelta.y = 26;
    }
    if (auto* text = cell.GetComponentInChildren<engine::Text>(true)) {
        text->fontSize = 23;
    }
}

void MulitPukerRulerUICtrl::Build() {
    const auto pays = VideoPukerDataMannager::pukerTypeToTimes().value_or(std::vector<int>{});
    const auto fiveCoinPays = VideoPukerDataMannager::specilTypeToTimes().value_or(std::vector<int>{});
    const auto names = VideoPukerDataMannager::pukersTypeTimesNames().value_or(std::vector<std::string>{});
    if (!_rewardGird || !_headTitles) {
        return;
    }
    // This has to come before the copying, while child 0 is still the one the layout itself holds
    // and not a fresh copy.
    for (engine::Object* holder : {_rewardGird.Get(), _headTitles.Get()}) {
        if (holder->ChildCount() > 0) {
            holder->Child(0)->SetActive(false);
        }
    }
    using Handler = void (MulitPukerRulerUICtrl::*)();
    // The click callback carries no argument, so each column gets a handler of its own that
    // supplies the index.
    constexpr std::array<Handler, Columns> handlers{
        &MulitPukerRulerUICtrl::OnColumn0, &MulitPukerRulerUICtrl::OnColumn1,
        &MulitPukerRulerUICtrl::OnColumn2, &MulitPukerRulerUICtrl::OnColumn3,
        &MulitPukerRulerUICtrl::OnColumn4};
    for (int i = 0; i < Columns; ++i) {
        engine::Object* column = CopyUnder(columnTemplate, *_rewardGird);
        if (column == nullptr) {
            return;
        }
        if (column->ChildCount() > 0) {
            column->Child(0)->SetActive(false);
        }
        if (auto* button = column->GetComponent<engine::Button>()) {
            button->onClick.Subscribe(engine::Callback<>::Bind(this, handlers[static_cast<size_t>(i)]));
        }
        // Rows go in from the last entry to the first, and the names below follow the same reverse
        // order, which keeps a name level with its pays. Decrementing inside the condition lets
        // the unsigned counter stop after row 0, and an empty table adds no cells.
        for (size_t row = pays.size(); row-- > 0;) {
            if (engine::Object* cell = CopyUnder(payTemplate, *column)) {
                Resize(*cell, pays.size());
                // Four columns multiply the one-coin pay and the fifth reads its own table: a pay
                // of 9 gives 9, 18, 27 and 36, then whatever fiveCoinPays holds for that row. That
                // table needs an entry for each row of pays, since at() throws past its end.
                const std::int64_t pay =
                    i < Columns - 1 ? std::int64_t{i + 1} * pays[row] : fiveCoinPays.at(row);
                SetText(cell, std::to_string(pay));
            }
        }
        _reardGridLines.emplace_back(column);
    }
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (engine::Object* copy = CopyUnder(nameTemplate, *_headTitles)) {
            // Sized by the number of pays, not of names, so both sides change to the small layout
            // together.
            Resize(*copy, pays.size());
            std::string upper = *name;
            // The lambda takes unsigned char because toupper is undefined for negative char
            // values.
            std::ranges::transform(upper, upper.begin(),
                                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            SetText(copy, upper);
        }
    }
}

void MulitPukerRulerUICtrl::ShowUI() {
    if (MulitPukerRulerUICtrl* grid = instance.Get()) {
        grid->Open();
    } else {
        spdlog::warn("This screen has no paytable grid to open");
    }
}

void MulitPukerRulerUICtrl::Open() {
    Owner().SetActive(true);
    if (_content) {
        _content->SetLocalScale({0, 0});
        engine::Tween::Scale(_content.Get(), 1.0F, ScaleSeconds);
    }
    // The marker is placed after 0.2, while the 0.3 scaling still runs. Marker and columns both
    // sit under Content, so they keep growing together and stay aligned.
    SchudleManger::instance().Schudle(engine::Callback<>::Bind(this, &MulitPukerRulerUICtrl::MarkCoins),
                                      MarkDelay);
}

void MulitPukerRulerUICtrl::MarkCoins() {
    ShowPurpleBack(VideoPukerDataMannager::nowBreauceTimes - 1);
}

void MulitPukerRulerUICtrl::OnCloseUI() {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    if (_content) {
        // The object stays active until the shrinking ends, or the animation would not be seen;
        // without Content there is nothing to shrink and it hides at once.
        engine::Tween::Scale(_content.Get(), 0.0F, ScaleSeconds)
            .OnComplete(engine::Callback<>::Bind(this, &MulitPukerRulerUICtrl::Hide));
    } else {
        Hide();
    }
}

void MulitPukerRulerUICtrl::Hide() {
    Owner().SetActive(false);
}

void MulitPukerRulerUICtrl::OnSelectTimes(int index) {
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    // Stored before the event is raised, so a listener reading the count gets the new one; column
    // 2 stores 3 coins.
    VideoPukerDataMannager::nowBreauceTimes = index + 1;
    ShowPurpleBack(index);
    onChangeBet.Raise();
}

void MulitPukerRulerUICtrl::ShowPurpleBack(int index) {
    // The range test must precede the subscript. It also covers a grid that is not built yet or
    // was cut short by a missing template, and a count of 0, which arrives as -1; the marker then
    // stays as it was.
    if (index < 0 || index >= ColumnCount() || !_betBack || !_reardGridLines[static_cast<size_t>(index)]) {
        return;
    }
    _betBack->SetWorldPosition(_reardGridLines[static_cast<size_t>(index)]->WorldPosition());
    _betBack->SetActive(true);
}
