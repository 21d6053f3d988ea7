/*
 * Builds objects under a parent from a template's JSON. Instantiate opens a scene batch, Build
 * recurses through the nodes, and Finish assigns the deferred references once the objects exist.
 * Each template in progress has its own context, so its references start at its own root, while
 * the stack of templates being built and the list of errors are shared by all nesting levels.
 */
#include "engine/resources/TemplateBuilder.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {

// The keys a node may carry; BuildObject reports others as unknown. A new node key has to be added
// here as well as read, or its use is logged as an error.
const std::initializer_list<std::string_view> layoutKeys = {
    "name", "active", "rect", "position", "rotation", "scale", "components", "children", "template"};

template <class V>
void ReadIfPresent(const JsonValue& node, const char* key, V& out, TemplateContext& context) {
    // An absent key leaves the output untouched, so callers put the default or current value there
    // first.
    if (node.contains(key)) {
        FieldReader<V>::Read(node[key], out, context);
    }
}

// The list under `key`; none when it is absent, and none with an error when it is no list.
const JsonValue* ListAt(const JsonValue& node, const char* key, TemplateContext& context) {
    if (!node.contains(key)) {
        return nullptr;
    }
    const JsonValue& list = node[key];
    if (!list.is_array()) {
        context.Error(std::string("expected a list of ") + key + ", got " + Json::Describe(list));
        return nullptr;
    }
    return &list;
}

// How a node is named in a log line, read without reporting anything again.
std::string NameOf(const JsonValue& node) {
    for (const char* key : {"name", "template"}) {
        if (node.contains(key) && node[key].is_string()) {
            return node[key].get<std::string>();
        }
    }
    return "Object";
}

} // namespace

TemplateBuilder::TemplateBuilder(Resources& resourceSet, const ComponentRegistry& types)
    : resources(resourceSet), registry(types) {}

Object* TemplateBuilder::Instantiate(const Template& source, Object& parent) {
    Scene& scene = parent.GetScene();
    TemplateContext context;
    context.resources = &resources;
    context.templatePath = source.path;
    // The new root is looked for at this index afterwards: with three children before, it is
    // Children()[3].
    const std::size_t before = parent.ChildCount();
    // Pushed before building, so that a node inside which names this same template is caught,
    // whatever its letter case or slashes.
    building.push_back(ResourceIndex::Normalise(source.path));
    scene.BeginBatch();
    Object* root = Build(source.root, parent, context, 0);
    building.pop_back();
    // Runs while the batch is still open, so references are in place before the new objects wake.
    Finish(context);
    // The batch closes on what the root made. A root that failed was destroyed again, so none
    // of it wakes; with nothing made at all, what is below the parent is awake already.
    scene.EndBatch(parent.ChildCount() > before ? *parent.Children()[before] : parent);
    return root;
}

// The assignments run before the errors are copied because each may add one of its own. They hold
// references to the context and to component members, so both must still be alive here.
void TemplateBuilder::Finish(TemplateContext& context) {
    for (const auto& assign : context.deferred) {
        assign();
    }
    context.deferred.clear();
    errors.insert(errors.end(), context.errors.begin(), context.errors.end());
    context.errors.clear();
}

// A node that fails part-way is destroyed with all it made, and its references are dropped,
// so a typo costs that node and not the template.
Object* TemplateBuilder::Build(const JsonValue& node, Object& parent, TemplateContext& context, int depth) {
    if (!node.is_object()) {
        context.Error("expected an object, got " + Json::Describe(node));
        return nullptr;
    }
    if (depth > maxDepth) {
        context.Error("objects nest deeper than " + std::to_string(maxDepth) + "; " + NameOf(node) +
                      " and what it holds were skipped");
        return nullptr;
    }
    // These two marks let the handler below undo just what this node added, leaving earlier
    // siblings and their references alone.
    const std::size_t made = parent.ChildCount();
    const std::size_t deferred = context.deferred.size();
    try {
        return node.contains("template") ? BuildNested(node, parent, context, depth)
                                         : BuildObject(node, parent, context, depth);
    } catch (const std::exception& error) {
        // These assignments would write into members of the components destroyed next, so they
        // must not survive to reach Finish.
        context.deferred.erase(context.deferred.begin() + static_cast<std::ptrdiff_t>(deferred),
                               context.deferred.end());
        for (std::size_t i = made; i < parent.ChildCount(); ++i) {
            parent.GetScene().Destroy(parent.Children()[i].get());
        }
        context.Error(NameOf(node) + " was skipped: " + error.what());
        return nullptr;
    }
}

Object* TemplateBuilder::BuildObject(const JsonValue& node, Object& parent, TemplateContext& context,
                                     int depth) {
    std::string name = "Object";
    ReadIfPresent(node, "name", name, context);
    Object* object = parent.GetScene().CreateObject(std::move(name), &parent);
    // Set before any child is built, so the first object made in a context becomes the root that
    // its reference paths start from.
    if (context.root == nullptr) {
        context.root = object;
    }
    ApplyLayout(node, *object, context);
    AddComponents(node, *object, context);
    if (const JsonValue* children = ListAt(node, "children", context)) {
        for (const JsonValue& child : *children) {
            // The result is not needed: a child that fails has reported itself, and its siblings
            // are still built.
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
// the node. Its references stay relative to its own root. A template that is already being
// built would build itself again without end, so it is refused like a missing one.
Object* TemplateBuilder::BuildNested(const JsonValue& node, Object& parent, TemplateContext& outer,
                                     int depth) {
    std::string path;
    FieldReader<std::string>::Read(node["template"], path, outer);
    // Stays empty when the node gives no name, so that the nested root can keep its own instead of
    // becoming "Object".
    std::string name;
    ReadIfPresent(node, "name", name, outer);
    const auto nested = resources.Load<Template>(path);
    const bool loops = nested && IsBuilding(*nested);
    if (!nested || loops) {
        outer.Error(loops ? path + " contains itself" : "missing template " + path);
        // The placeholder keeps the node's place among its siblings. It gets a name only; the
        // node's layout and components are not applied to it.
        Object* placeholder = parent.GetScene().CreateObject(name.empty() ? path : name, &parent);
        if (outer.root == nullptr) {
            outer.root = placeholder;
        }
        return placeholder;
    }
    TemplateContext inner;
    inner.resources = &resources;
    inner.templatePath = nested->path;
    building.push_back(ResourceIndex::Normalise(nested->path));
    // The nested root takes this node's place, so it has the same parent and depth. Carrying the
    // depth on makes maxDepth bound the whole tree rather than each template.
    Object* object = Build(nested->root, parent, inner, depth);
    building.pop_back();
    // Settles the nested references before the outer node renames the root or adds to it, and
    // hands over the errors before the early return below.
    Finish(inner);
    if (object == nullptr) {
        return nullptr;
    }
    // Applies when the outer template's own top node stands for another template, so that its
    // references have a root to start from.
    if (outer.root == nullptr) {
        outer.root = object;
    }
    if (!name.empty()) {
        object->SetName(std::move(name));
    }
    // Comes after the nested build so that this node's values win. Keys it leaves out keep what
    // the nested template set, and its components are added to those already there.
    ApplyLayout(node, *object, outer);
    AddComponents(node, *object, outer);
    return object;
}

// While A builds B the stack holds both, so a node in B that names A is refused. Two uses of B
// side by side in A are fine, since the first is popped before the second starts.
bool TemplateBuilder::IsBuilding(const Template& source) const {
    return std::find(building.begin(), building.end(), ResourceIndex::Normalise(source.path)) !=
           building.end();
}

// Active, rotation and scale start from the object's current values, which lets one method serve
// both fresh objects and nested roots that already have a layout.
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
            // Read last, so it overrides anchorMin and anchorMax given beside it: [0.5, 1] puts
            // both at (0.5, 1).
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
    const JsonValue* components = ListAt(node, "components", context);
    if (components == nullptr) {
        return;
    }
    for (const JsonValue& entry : *components) {
        // A malformed entry gets an empty name, so it goes through the same lookup as the rest
        // instead of throwing and costing the whole object.
        const std::string type = entry.is_object() && entry.contains("type") && entry["type"].is_string()
                                     ? entry["type"].get<std::string>()
                                     : "";
        const auto* info = registry.Find(type);
        if (info == nullptr) {
            context.Error("unknown component type \"" + type + "\" on " + object.Name());
            continue;
        }
        // The object takes ownership before any field is read. Deferred references then point into
        // a component that stays alive, and if a setter throws, the component goes with the object
        // that Build destroys.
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
            // A reference field only queues its assignment here and gets its value in Finish;
            // numbers, texts and resources are written at once.
            field->second(*component, value, context);
        }
    }
}

} // namespace engine
