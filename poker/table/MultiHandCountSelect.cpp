/*
 * Lets the player choose how many hands to play, storing each pick and reporting it to the
 * opener's callback at once. The buttons are built on the first opening and reused afterwards.
 * Closing hands the table the count that was in force at opening, so it can tell whether anything
 * changed.
 */
#include "poker/table/MultiHandCountSelect.h"

#include "app/data/PlayerGlobalData.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundType.h"
#include "app/widgets/AnimButton.h"
#include "engine/core/Object.h"
#include "engine/host/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/table/GamePanel.h"
#include "poker/table/round/GameManager.h"

#include <string>

void MultiHandCountSelect::DescribeFields(engine::FieldList<MultiHandCountSelect>& fields) {
    fields.Field("closeBtn", &MultiHandCountSelect::closeBtn)
        .Field("multiSelectBG", &MultiHandCountSelect::multiSelectBG)
        .Field("listItemtf", &MultiHandCountSelect::listItemtf)
        .Field("itemTemplate", &MultiHandCountSelect::itemTemplate)
        .Field("currentHandCount", &MultiHandCountSelect::currentHandCount);
}

void MultiHandCountSelect::Awake() {
    if (multiSelectBG) {
        multiSelectBG->SetActive(false);
    }
    SetBackdrop(false);
}

// The backdrop is an image on this component's own object, so it is switched by enabling the
// image; the object itself stays active.
void MultiHandCountSelect::SetBackdrop(bool on) {
    if (auto* backdrop = Owner().GetComponent<engine::Image>()) {
        backdrop->SetEnabled(on);
    }
}

void MultiHandCountSelect::OpenHandCountSelect(engine::Callback<int> callback) {
    SetBackdrop(true);
    onSelectOneTodo = std::move(callback);
    InitPanel();
    if (multiSelectBG) {
        multiSelectBG->SetActive(true);
    }
    // This is the count before the player picks anything, and HidleHandCountPanel passes it on at
    // closing. InitPanel's own selection does not run the callback, so it can't have triggered a
    // rebuild first.
    startHandCount = GameManager::HandCount;
}

void MultiHandCountSelect::InitPanel() {
    // A filled button list means the panel is already built. Without this check each opening would
    // add another set of buttons and subscriptions.
    if (animButtons.empty() && listItemtf && itemTemplate) {
        if (listItemtf->ChildCount() > 0) {
            listItemtf->Child(0)->SetActive(false);
        }
        for (std::size_t j = 0; j < PlayerGlobalData::HandCount.size(); ++j) {
            engine::Object* copy = engine::Engine::Current().Instantiate(*itemTemplate, listItemtf.Get());
            auto* button = copy != nullptr ? copy->GetComponent<AnimButton>() : nullptr;
            if (button == nullptr) {
                continue;
            }
            const std::string count = std::to_string(PlayerGlobalData::HandCount[j]);
            copy->SetName("HandItem " + count);
            // The body is still hidden on the first opening, so the lookup must see inactive objects.
            if (auto* text = copy->GetComponentInChildren<engine::Text>(true)) {
                text->text = count;
            }
            copy->SetActive(true);
            // The closure holds its own copy of the index, so each button keeps reporting its own
            // entry after the loop has moved on.
            const int index = static_cast<int>(j);
            button->onClick().Subscribe(
                engine::Callback<>::Closure(this, [this, index] { OnSelectOnceItem(index, false); }));
            animButtons.emplace_back(button);
        }
        if (currentHandCount) {
            // Best fit is off so that the text keeps one font size whatever the count.
            currentHandCount->resizeTextForBestFit = false;
        }
        if (closeBtn) {
            closeBtn->onClick().Subscribe(
                engine::Callback<>::Bind(this, &MultiHandCountSelect::HidleHandCountPanel));
        }
    }
    // Marks the stored choice as an initial selection, which updates the buttons and label without
    // calling back, so opening the panel does not rebuild the rows.
    OnSelectOnceItem(PlayerGlobalData::UsedHandCountIndex(), true);
}

void MultiHandCountSelect::OnSelectOnceItem(int index, bool init) {
    for (std::size_t j = 0; j < animButtons.size(); ++j) {
        if (AnimButton* button = animButtons[j].Get()) {
            // The chosen entry is disabled and the others enabled, so with index 2 chosen the
            // third button can't be pressed again until another is picked.
            button->interactable(static_cast<int>(j) != index);
        }
    }
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    // The pick is stored before the label and the callback, since the label reads it back and the
    // callback's receiver may ignore its argument. The index must lie within HandCount.
    PlayerGlobalData::UsedHandCountIndex(index);
    if (currentHandCount) {
        currentHandCount->text =
            "HANDS " + std::to_string(PlayerGlobalData::HandCount[static_cast<std::size_t>(
                           PlayerGlobalData::UsedHandCountIndex())]);
    }
    if (!init) {
        onSelectOneTodo.Invoke(index);
    }
}

void MultiHandCountSelect::HidleHandCountPanel() {
    if (GamePanel* table = GamePanel::instance.Get()) {
        table->OnEnterHandCount(startHandCount);
    }
    SoundManager::instance().PlayVideoPokerSound(SoundType::click);
    if (multiSelectBG) {
        multiSelectBG->SetActive(false);
    }
    SetBackdrop(false);
}

bool MultiHandCountSelect::IsOpen() const {
    // The body's own active flag is the open state, and an unassigned body counts as closed.
    return multiSelectBG && multiSelectBG->ActiveSelf();
}
