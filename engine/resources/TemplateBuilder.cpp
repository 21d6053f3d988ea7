#include "engine/resources/TemplateBuilder.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Templates nest other templates; deeper than this is a cycle.
constexpr int maxDepth = 32;

const std::initializer_list<std::string_view> layoutKeys = {
    "name", "active", "rect", "position", "rotation", "scale", "components", "children", "template"};

template <class V>
void ReadIfPresent(const JsonValue& node, const char* key, V& out, TemplateContext& context) {
    if (node.contains(key)) {
        FieldReader<V>::Read(node[key], out, context);
    }
}

} // namespace

TemplateBuilder::TemplateBuilder(Resources& resourceSet, const ComponentRegistry& types)
    : resources(resourceSet), registry(types) {}

Object* TemplateBuilder::Instantiate(const Template& source, Object& parent) {
    Scene& scene = parent.GetScene();
    TemplateContext context;
    context.resources = &resources;
    context.templatePath = source.path;
    scene.BeginBatch();
    Object* root = Build(source.root, parent, context, 0);
    Finish(context);
    scene.EndBatch(*root);
    return root;
}

void TemplateBuilder::Finish(TemplateContext& context) {
    for (const auto& assign : context.deferred) {
        assign();
    }
    context.deferred.clear();
    errors.insert(errors.end(), context.errors.begin(), context.errors.end());
    context.errors.clear();
}

Object* TemplateBuilder::Build(const JsonValue& node, Object& parent, TemplateContext& context, int depth) {
    if (node.contains("template")) {
        return BuildNested(node, parent, context, depth);
    }
    std::string name = "Object";
    ReadIfPresent(node, "name", name, context);
    Object* object = parent.GetScene().CreateObject(std::move(name), &parent);
    if (context.root == nullptr) {
        context.root = object;
    }
    ApplyLayout(node, *object, context);
    AddComponents(node, *object, context);
    if (node.contains("children")) {
        for (const JsonValue& child : node["children"]) {
            Build(child, *object, context, depth + 1);
        }
    }
    for (const auto& [key, value] : node.items()) {
        if (std::find(layoutKeys.begin(), layoutKeys.end(), key) == layoutKeys.end()) {
            context.Error("unknown key \"" + key + "\" on " + object->Name());
        }
    }
    return object;
}

// A node that stands for another template: that template's root, renamed and re-laid-out by
// the node. Its references stay relative to its own root.
Object* TemplateBuilder::BuildNested(const JsonValue& node, Object& parent, TemplateContext& outer,
                                     int depth) {
    const std::string path = node["template"].is_string() ? node["template"].get<std::string>() : "";
    const auto nested = resources.Load<Template>(path);
    if (!nested || depth >= maxDepth) {
        outer.Error(nested ? "templates nest too deep at " + path : "missing template " + path);
        Object* placeholder = parent.GetScene().CreateObject(node.value("name", path), &parent);
        if (outer.root == nullptr) {
            outer.root = placeholder;
        }
        return placeholder;
    }
    TemplateContext inner;
    inner.resources = &resources;
    inner.templatePath = nested->path;
    Object* object = Build(nested->root, parent, inner, depth + 1);
    Finish(inner);
    if (outer.root == nullptr) {
        outer.root = object;
    }
    if (node.contains("name") && node["name"].is_string()) {
        object->SetName(node["name"].get<std::string>());
    }
    ApplyLayout(node, *object, outer);
    AddComponents(node, *object, outer);
    return object;
}

void TemplateBuilder::ApplyLayout(const JsonValue& node, Object& object, TemplateContext& context) {
    bool active = object.ActiveSelf();
    ReadIfPresent(node, "active", active, context);
    object.SetActive(active);
    if (node.contains("rect")) {
        const JsonValue& rectNode = node["rect"];
        RectTransform& rect = object.EnsureRect();
        ReadIfPresent(rectNode, "anchorMin", rect.anchorMin, context);
        ReadIfPresent(rectNode, "anchorMax", rect.anchorMax, context);
        ReadIfPresent(rectNode, "pivot", rect.pivot, context);
        ReadIfPresent(rectNode, "size", rect.sizeDelta, context);
        ReadIfPresent(rectNode, "pos", rect.anchoredPosition, context);
        if (rectNode.contains("anchor")) { // shorthand: both anchors at one point
            ReadIfPresent(rectNode, "anchor", rect.anchorMin, context);
            rect.anchorMax = rect.anchorMin;
        }
    }
    if (node.contains("position")) {
        Vector2 position;
        ReadIfPresent(node, "position", position, context);
        object.SetLocalPosition(position);
    }
    float rotation = object.LocalRotation();
    ReadIfPresent(node, "rotation", rotation, context);
    object.SetLocalRotation(rotation);
    Vector2 scale = object.LocalScale();
    ReadIfPresent(node, "scale", scale, context);
    object.SetLocalScale(scale);
}

void TemplateBuilder::AddComponents(const JsonValue& node, Object& object, TemplateContext& context) {
    if (!node.contains("components")) {
        return;
    }
    for (const JsonValue& entry : node["components"]) {
        const std::string type = entry.is_object() && entry.contains("type") && entry["type"].is_string()
                                     ? entry["type"].get<std::string>()
                                     : "";
        const auto* info = registry.Find(type);
        if (info == nullptr) {
            context.Error("unknown component type \"" + type + "\" on " + object.Name());
            continue;
        }
        Component* component = object.AddComponent(info->create());
        for (const auto& [key, value] : entry.items()) {
            if (key == "type") {
                continue;
            }
            const auto field = info->fields.find(key);
            if (field == info->fields.end()) {
                context.Error("unknown field " + type + "." + key);
                continue;
            }
            field->second(*component, value, context);
        }
    }
}

} // namespace engine
