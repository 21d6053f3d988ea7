#pragma once

#include "app/widgets/DragEventParm.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

class FixCountScorll;
class FixCountScollPro;

// Drives the widget demo sheet the way a screen's own components would: the recycling column
// follows drags and numbers its items by data index, the stepped column steps now and then,
// and the chart shows a series.
class WidgetDemoCtrl final : public engine::Component {
public:
    // Seconds between two steps of the stepped column.
    static constexpr double stepEvery = 1.5;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowDataIndex(int dataIndex, engine::Object* item);
    void OnCreateItem(int posIndex, int dataIndex, engine::Object* item);
    void OnBeginDrag(const DragEventParm& parm);
    void OnDrag(const DragEventParm& parm);
    void Wire(FixCountScorll& list);

    engine::Ref<FixCountScorll> column;
    engine::Ref<FixCountScollPro> board;
    engine::Vector2 lastPointer;
    double sinceStep = 0;
};
