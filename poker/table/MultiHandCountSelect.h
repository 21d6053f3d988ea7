#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"

#include <memory>
#include <vector>

namespace engine {
class Object;
class Text;
} // namespace engine
class AnimButton;

// The hand-count picker. It is modal: its backdrop takes every press while it is open, so no
// round starts until it closes. Every pick is stored and shown at once.
class MultiHandCountSelect final : public engine::Component {
public:
    engine::Ref<AnimButton> closeBtn;
    engine::Ref<engine::Object> multiSelectBG;
    engine::Ref<engine::Object> listItemtf;
    std::shared_ptr<const engine::Template> itemTemplate;
    engine::Ref<engine::Text> currentHandCount;
    engine::Callback<int> onSelectOneTodo;
    std::vector<engine::Ref<AnimButton>> animButtons;
    int startHandCount = 0;

    static void DescribeFields(engine::FieldList<MultiHandCountSelect>& fields);

    void OpenHandCountSelect(engine::Callback<int> callback);
    void InitPanel();
    void OnSelectOnceItem(int index, bool init);
    void HidleHandCountPanel();
    bool IsOpen() const;

protected:
    void Awake() override;

private:
    void SetBackdrop(bool on);
};
