#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

// A developer's list of result lines that other code can fill.
class TestMoreResultUI final : public engine::Component {
public:
    static inline engine::Ref<TestMoreResultUI> instance;

    std::vector<engine::Ref<engine::Text>> total;
    engine::Ref<engine::Text> LastOne;

    static void DescribeFields(engine::FieldList<TestMoreResultUI>& fields);

    int GetLength() const { return static_cast<int>(total.size()); }
    // Strings beyond the fields are dropped, logged.
    void ShowResult(const std::vector<std::string>& showInfo);
    void ShowLastOne(const std::string& info);

protected:
    void Awake() override;
    void OnDestroy() override;
};
