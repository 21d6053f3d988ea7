/*
 * Looks up the two lists, the drag listener and the chart below the owner and connects those it
 * finds, so a missing one leaves just its own part idle. Afterwards OnDrag moves the column by the
 * pointer's travel and Update steps the board on a timer. Both lists report new data indices to
 * ShowDataIndex, which writes the labels.
 */
#include "app/widgets/WidgetDemoCtrl.h"

#include "app/widgets/DragEventListener.h"
#include "app/widgets/DrawChartLine.h"
#include "app/widgets/FixCountScollPro.h"
#include "app/widgets/FixCountScorll.h"
#include "engine/core/Object.h"
#include "engine/core/RequireChild.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

const std::vector<int> demoSeries{3, 7, 4, 9, 6, 11, 8, 12};
// The chart's band: from its bottom margin to this fraction below the top of the screen.
constexpr float chartWidth = 0.45f;
constexpr float chartHeight = 0.1133f;

template <class T> T* Require(const engine::Object& root, std::string_view path) {
    engine::Object* object = engine::RequireChild(root, path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

} // namespace

void WidgetDemoCtrl::Start() {
    const engine::Object& root = Owner();
    if (auto* list = Require<FixCountScorll>(root, "Column")) {
        column = engine::Ref<FixCountScorll>(list);
        Wire(*list);
    }
    if (auto* stepped = Require<FixCountScollPro>(root, "Board")) {
        board = engine::Ref<FixCountScollPro>(stepped);
        Wire(*stepped);
    }
    if (auto* listener = Require<DragEventListener>(root, "Column")) {
        listener->onBeginDrag =
            engine::Callback<const DragEventParm&>::Bind(this, &WidgetDemoCtrl::OnBeginDrag);
        listener->onDrag = engine::Callback<const DragEventParm&>::Bind(this, &WidgetDemoCtrl::OnDrag);
    }
    if (auto* chart = Require<DrawChartLine>(root, "Chart")) {
        chart->DrawLine(demoSeries, chartWidth, chartHeight, {});
    }
}

// The callbacks must be set before the list is built, because building reports each new item
// through onCreateChildItem; set later, the first items would keep the template's label.
void WidgetDemoCtrl::Wire(FixCountScorll& list) {
    list.onCreateChildItem =
        engine::Callback<int, int, engine::Object*>::Bind(this, &WidgetDemoCtrl::OnCreateItem);
    list.onUpdateChildItemDataIndex =
        engine::Callback<int, engine::Object*>::Bind(this, &WidgetDemoCtrl::ShowDataIndex);
    list.InitFixCountScorll();
}

void WidgetDemoCtrl::Update() {
    FixCountScollPro* stepped = board.Get();
    sinceStep += engine::Time::Delta();
    // Time also adds up during a move, so a step that became due meanwhile starts once the move
    // ends. The tolerance keeps rounding in the summed deltas from delaying a step by a frame.
    if (stepped == nullptr || stepped->IsMoving() || sinceStep + engine::timeTolerance < stepEvery) {
        return;
    }
    sinceStep = 0;
    stepped->Move(1, 0.5f);
}

void WidgetDemoCtrl::OnCreateItem(int /*posIndex*/, int dataIndex, engine::Object* item) {
    ShowDataIndex(dataIndex, item);
}

void WidgetDemoCtrl::ShowDataIndex(int dataIndex, engine::Object* item) {
    engine::Object* label = item != nullptr ? item->Find("Label") : nullptr;
    if (auto* text = label != nullptr ? label->GetComponent<engine::Text>() : nullptr) {
        // The index is shown unmapped, so scrolling back past the first item gives "Item -1".
        text->text = "Item " + std::to_string(dataIndex);
    }
}

void WidgetDemoCtrl::OnBeginDrag(const DragEventParm& parm) {
    // Gives the first OnDrag its starting point; without it the column would jump by the distance
    // from where the previous drag ended.
    lastPointer = parm.position;
}

void WidgetDemoCtrl::OnDrag(const DragEventParm& parm) {
    if (FixCountScorll* list = column.Get()) {
        list->Move(parm.position - lastPointer);
    }
    // Stored on every event, so each move covers just the travel since the last one: from 100 to
    // 112 moves by 12.
    lastPointer = parm.position;
}
