/*
 * Writes lines of text into a list of fields, line i into field i, plus one separate field.
 * Callers reach the component through the static instance, which is set from Awake until
 * OnDestroy.
 */
#include "poker/legacy/devtools/TestMoreResultUI.h"

#include "engine/ui/Text.h"

#include <spdlog/spdlog.h>

void TestMoreResultUI::DescribeFields(engine::FieldList<TestMoreResultUI>& fields) {
    fields.Field("total", &TestMoreResultUI::total).Field("LastOne", &TestMoreResultUI::LastOne);
}

void TestMoreResultUI::Awake() {
    instance = engine::Ref<TestMoreResultUI>(this);
}

void TestMoreResultUI::OnDestroy() {
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void TestMoreResultUI::ShowResult(const std::vector<std::string>& showInfo) {
    // A list of another length first blanks every field, so with 3 lines for 5 fields the last two
    // don't keep old text.
    if (showInfo.size() != total.size()) {
        for (const auto& field : total) {
            if (field) {
                field->text.clear();
            }
        }
    }
    if (showInfo.size() > total.size()) {
        spdlog::warn("{} result lines for {} fields; the rest are dropped", showInfo.size(), total.size());
    }
    for (size_t i = 0; i < showInfo.size() && i < total.size(); ++i) {
        if (total[i]) {
            total[i]->text = showInfo[i];
        }
    }
}

void TestMoreResultUI::ShowLastOne(const std::string& info) {
    if (LastOne) {
        LastOne->text = info;
    }
}
