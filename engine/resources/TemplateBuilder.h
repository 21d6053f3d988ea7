#pragma once

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

#include <string>
#include <vector>

namespace engine {

class Object;

// Builds objects from templates. Every object and field is in place before the first
// creation callback runs; the creation and enabling callbacks then run inside the call.
class TemplateBuilder final {
public:
    // Objects nest at most this deep below a template's root, nested templates included.
    static constexpr int maxDepth = 32;

    TemplateBuilder(Resources& resources, const ComponentRegistry& registry);

    // Instantiates under `parent`, keeping the template's local layout. Errors in the
    // template are logged with its path and kept in Errors(); the rest of the template still
    // builds. A node that fails is skipped with all it holds; a failed root gives none.
    Object* Instantiate(const Template& source, Object& parent);
    const std::vector<std::string>& Errors() const { return errors; }

private:
    Object* Build(const JsonValue& node, Object& parent, TemplateContext& context, int depth);
    Object* BuildObject(const JsonValue& node, Object& parent, TemplateContext& context, int depth);
    Object* BuildNested(const JsonValue& node, Object& parent, TemplateContext& outer, int depth);
    bool IsBuilding(const Template& source) const;
    void ApplyLayout(const JsonValue& node, Object& object, TemplateContext& context);
    void AddComponents(const JsonValue& node, Object& object, TemplateContext& context);
    void Finish(TemplateContext& context);

    Resources& resources;
    const ComponentRegistry& registry;
    std::vector<std::string> errors;
    // The templates being built, outermost first, by normalised path.
    std::vector<std::string> building;
};

} // namespace engine
