#pragma once

#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "engine/callback/Callback.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

// The big-win popup's behaviour, shared by the older screens' class and the live table's: half a
// second after it opens it plays the banner's sound, shows the banner and the light and counts the
// win up over a second; three seconds later it plays its clip backwards and 0.7 s after that calls
// back and closes. Each class opens the one popup template with its own component on it.
class WinTipPopup : public engine::Component {
public:
    int _nowTipIndex = 1;
    std::int64_t _nowWInCount = 10000;
    engine::Callback<> _finishCallBack;

    // The count-up's text: the value cut to whole units, grouped by ",".
    static std::string Format(double number);

protected:
    WinTipPopup() = default;

    // Opens the popup with `Popup` on it; without its template the callback runs at once, logged,
    // so a caller waiting on it goes on.
    template <class Popup> static void Open(int index, std::int64_t winCount, engine::Callback<> callback) {
        if (!TemplateExists()) {
            Missing(winCount);
            callback.Invoke();
            return;
        }
        UIManager::instance().OpenUI(
            UIType::VideoPukerWinTip,
            UIManager::OpenCallback::Closure(nullptr, [index, winCount, callback](engine::Object* screen) {
                auto* tip = screen->GetOrAddComponent<Popup>();
                tip->_nowTipIndex = index;
                tip->_nowWInCount = winCount;
                tip->_finishCallBack = callback;
            }));
    }

    void Awake() override;
    void Start() override;

private:
    static bool TemplateExists();
    static void Missing(std::int64_t winCount);
    void ShowTip();
    void HideTip();
    void FinishTip();
};
