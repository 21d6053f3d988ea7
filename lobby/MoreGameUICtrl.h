#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
struct Template;
} // namespace engine

// The more-games popup: a scrollable row of app icons, each opening that app's store page.
class MoreGameUICtrl final : public engine::Component {
public:
    struct IconTmep {
        std::string marketPath;
        std::string iconPackageName;
        std::string iconPath;
        IconTmep(std::string icon, std::string market)
            : marketPath(std::move(market)), iconPath(std::move(icon)) {}
    };

    static constexpr int iconCount = 8;
    static constexpr std::string_view _iconPath = "Sprite/VideoPoker/MoreGames/";
    static constexpr float scaleSeconds = 0.3f;
    static constexpr double showIconsDelay = 0.4;

    // The store links of the icons, in icon order, from the settings file.
    static const std::vector<std::string>& _iconMarketPaths();

    engine::Ref<engine::Object> _content;
    engine::Ref<engine::Object> _iconList;
    // The icon copies are made from the template the list's first child stands for.
    std::shared_ptr<const engine::Template> iconTemplate;
    std::vector<IconTmep> _allIcons;

    static void DescribeFields(engine::FieldList<MoreGameUICtrl>& fields);

    void InitUI();
    void OnClickIcon(int index);
    void CloseUI();

protected:
    void Start() override;

private:
    void OnClickClose();
    void ShowIcons();
    void CloseSelf();
};
