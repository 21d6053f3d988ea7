/*
 * Lets a developer type five card codes and see what the registered rules pay for them. Awake
 * finds the child objects by path and makes each keypad button pass its label on; that label edits
 * the slot at the input index, moves the index or starts the evaluation. The evaluation hands the
 * codes to the rules object and turns the returned row into a win and a name, using the tables and
 * bet held in VideoPukerDataMannager. Rules must be registered after Awake, because registration
 * goes through the static instance and does nothing while that is empty.
 */
#include "poker/legacy/devtools/VideoPukerTestUICtrl.h"

#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/intcard/VideoPukerDataMannager.h"
#include "poker/intcard/VideoPukerRewardManarger.h"

#include <charconv>
#include <set>

#include <spdlog/spdlog.h>

namespace {

// Compared with the text shown on the pressed key, so these must match the keypad's labels
// exactly.
const std::string ClearAll = "\u6E05\u7A7A";
const std::string Confirm = "\u786E\u5B9A";
const std::string Retype = "\u91CD\u8F93";

// A slot's code: one to three digits naming a card of the four suits, the Joker or a wild deuce.
std::optional<int> CodeOf(const std::string& text) {
    int code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The parse must use up the whole text; from_chars alone would read 12x as 12.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // The last digit is the suit and the rest the rank: 134 is rank 13, suit 4, while 105 fails on
    // suit 5 and 140 on rank 14.
    const int rank = code / 10;
    const int suit = code % 10;
    const bool natural = rank >= 1 && rank <= 13 && suit >= 1 && suit <= 4;
    const bool wild = code == 152 || (code >= 161 && code <= 164);
    return natural || wild ? std::optional(code) : std::nullopt;
}

} // namespace

void VideoPukerTestUICtrl::RegiseterReward(const std::shared_ptr<VideoPukerRewardManarger>& rewarder) {
    if (VideoPukerTestUICtrl* panel = instance.Get()) {
        panel->_rewarder = rewarder;
    }
}

void VideoPukerTestUICtrl::Awake() {
    instance = engine::Ref<VideoPukerTestUICtrl>(this);
    const engine::Object& root = Owner();
    _content = engine::Ref<engine::Object>(engine::RequireChild(root, "Content"));
    _winText = engine::Ref<engine::Text>(engine::RequireComponent<engine::Text>(root, "Content/Win", "text"));
    _timesText =
        engine::Ref<engine::Text>(engine::RequireComponent<engine::Text>(root, "Content/NowTimes", "text"));
    _betText = engine::Ref<engine::Text>(engine::RequireComponent<engine::Text>(root, "Content/Bet", "text"));
    _winType =
        engine::Ref<engine::Text>(engine::RequireComponent<engine::Text>(root, "Content/WinType", "text"));
    _pukerArrow = engine::Ref<engine::Object>(engine::RequireChild(root, "Content/InputArrow"));
    if (auto* toggle = engine::RequireComponent<engine::Button>(root, "OpenTest", "button")) {
        toggle->onClick.Subscribe(engine::Callback<>::Bind(this, &VideoPukerTestUICtrl::ToggleContent));
    }
    if (_winText) {
        _winText->text = "0";
    }
    if (_winType) {
        _winType->text.clear();
    }
    if (engine::Object* line = engine::RequireChild(root, "Content/PukerList")) {
        for (const auto& slot : line->Children()) {
            auto* text = engine::RequireComponent<engine::Text>(*slot, "1", "text");
            if (text != nullptr) {
                text->text.clear();
            }
            // Added even when null, so that index i stays the i-th slot on screen; the evaluation
            // finds no code there and stops.
            _pukers.emplace_back(text);
        }
    }
    if (engine::Object* keys = engine::RequireChild(root, "Content/KeyBorad")) {
        for (const auto& key : keys->Children()) {
            if (auto* button = key->GetComponent<engine::Button>()) {
                engine::Object* keyObject = key.get();
                button->onClick.Subscribe(
                    engine::Callback<>::Closure(this, [this, keyObject] { OnKeyObject(keyObject); }));
            }
        }
    }
}

void VideoPukerTestUICtrl::Start() {
    if (_content) {
        _content->SetActive(false);
    }
}

void VideoPukerTestUICtrl::OnDestroy() {
    // A panel that woke later may hold the instance by now, and its registration must survive this
    // one's end.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void VideoPukerTestUICtrl::Update() {
    if (_timesText) {
        _timesText->text = std::to_string(VideoPukerDataMannager::nowBreauceTimes);
    }
    if (_betText) {
        _betText->text = std::to_string(VideoPukerDataMannager::nowBreauceBet);
    }
}

void VideoPukerTestUICtrl::ToggleContent() {
    if (_content) {
        _content->SetActive(!_content->ActiveSelf());
    }
}

void VideoPukerTestUICtrl::OnKeyObject(engine::Object* key) {
    // Read at each press, so a key acts by the text it shows at that moment.
    if (auto* label = engine::RequireComponent<engine::Text>(*key, "Number", "text")) {
        OnKey(label->text);
    }
}

void VideoPukerTestUICtrl::OnKey(const std::string& label) {
    const int slots = static_cast<int>(_pukers.size());
    // Without slots the modulo below would divide by zero.
    if (slots == 0) {
        return;
    }
    engine::Text* slot = _pukers[static_cast<size_t>(_nowInputPukerIndex % slots)].Get();
    if (label == ClearAll) {
        for (const auto& text : _pukers) {
            if (text) {
                text->text.clear();
            }
        }
        _nowInputPukerIndex = 0;
        MoveArrow();
    } else if (label == "Next") {
        _nowInputPukerIndex = (_nowInputPukerIndex + 1) % slots;
        MoveArrow();
    } else if (label == "Last") {
        // Adding slots before subtracting keeps the index from going negative: from 0 with five
        // slots, 4 % 5 wraps to the last one.
        _nowInputPukerIndex = (_nowInputPukerIndex + slots - 1) % slots;
        MoveArrow();
    } else if (label == Retype) {
        if (slot != nullptr) {
            slot->text.clear();
        }
    } else if (label == Confirm) {
        Evaluate();
    } else if (slot != nullptr && slot->text.size() < SlotDigits) {
        // Labels that are not commands are typed in: 1, 3 and 4 build 134, and a fourth digit is
        // ignored.
        slot->text += label;
    }
}

void VideoPukerTestUICtrl::MoveArrow() {
    const auto index = static_cast<size_t>(_nowInputPukerIndex);
    if (_pukerArrow && index < _pukers.size() && _pukers[index]) {
        // Only x follows the slot; the arrow keeps its own height.
        const engine::Vector2 at = _pukerArrow->WorldPosition();
        _pukerArrow->SetWorldPosition({_pukers[index]->Owner().WorldPosition().x, at.y});
    }
}

void VideoPukerTestUICtrl::Evaluate() {
    // The lock keeps the rules alive until the evaluation ends; once they are gone, the panel
    // leaves its last result standing.
    const std::shared_ptr<VideoPukerRewardManarger> rewarder = _rewarder.lock();
    if (!rewarder) {
        return;
    }
    // Reset before the codes are read, so an incomplete or losing hand shows 0 and no name instead
    // of the previous win.
    if (_winText) {
        _winText->text = "0";
    }
    if (_winType) {
        _winType->text.clear();
    }
    std::vector<int> codes;
    for (const auto& text : _pukers) {
        const auto code = text ? CodeOf(text->text) : std::nullopt;
        if (!code) {
            return;
        }
        codes.push_back(*code);
    }
    // Only five distinct cards make a hand.
    if (codes.size() != SlotCount || std::set<int>(codes.begin(), codes.end()).size() != SlotCount) {
        spdlog::info("The test hand needs five different cards");
        return;
    }
    const int row = rewarder->GetRewardTimes(codes);
    // Both 0 and -1 mean no win, and neither may reach the row - 1 lookups below.
    if (row <= 0) {
        return;
    }
    if (_winText) {
        // Rows count from 1 and the table from 0: row 3 reads index 2, and a value of 4 there at a
        // bet of 25 shows 100. The product is computed in 64 bits.
        _winText->text =
            std::to_string(std::int64_t{VideoPukerDataMannager::GetRewarTimesByBetTimes(row - 1)} *
                           VideoPukerDataMannager::nowBreauceBet);
    }
    const auto names = VideoPukerDataMannager::pukersTypeTimesNames();
    if (_winType && names && static_cast<size_t>(row) <= names->size()) {
        _winType->text = (*names)[static_cast<size_t>(row - 1)];
    }
}
