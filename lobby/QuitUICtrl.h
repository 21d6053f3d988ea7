#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
} // namespace engine

// The quit dialog, toggled by the back key on the lobby page: Yes saves and quits, No closes it
// with its animation, and a third button opens a recommended app's store page.
class QuitUICtrl final : public engine::Component {
public:
    static constexpr double closeDelay = 0.5;

    // True from the moment a dialog is first shown until it is closed or destroyed.
    static inline bool QuitUICtrl_Opened = false;
    // Declared for the dialog body; the dialog looks "Content" up by name instead.
    engine::Ref<engine::Object> m_Content;

    // Opens the dialog, or closes the open one at once.
    static void OpenUI();

    void OnClickYes();
    void OnClickNo();
    void OnClickJumpMark();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CloseSelf();
};
