/*
 * Turns blueprints into live nodes in two stages. BuildDetached creates the whole tree from the
 * attributes, binds its components' bindings to nodes and rejects whatever nobody has read. Adopt
 * then hangs the result below a parent, runs OnLoad and lets the nodes become active. Instantiate
 * does both at once, unless Prebuild has left a finished tree in a map shared by all callers.
 * Template errors carry the place of the element, and they surface before the parent is touched.
 */
#include "engine/scene/TemplateBuilder.h"

#include <map>

#include "engine/core/Strings.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Child.h"

namespace {

// Nodes built ahead, by the blueprint that they were built from.
struct Prebuilt {
    // Keeps the blueprint alive as long as the entry, so that the raw pointer used as key cannot
    // come to mean another blueprint.
    std::shared_ptr<const Blueprint> blueprint;
    std::unique_ptr<Node> nodes;
};
std::map<const Blueprint*, Prebuilt> prebuilt;

// The map is created on first use, so a registration that runs during static initialisation finds
// it ready in whatever order the source files are initialised.
std::map<std::string, ComponentFactory>& Factories() {
    static std::map<std::string, ComponentFactory> factories;
    return factories;
}

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

constexpr AnchorPreset kAnchorPresets[] = {
    {"center", {.5f, .5f}, {.5f, .5f}}, {"top", {.5f, 1}, {.5f, 1}},     {"bottom", {.5f, 0}, {.5f, 0}},
    {"left", {0, .5f}, {0, .5f}},       {"right", {1, .5f}, {1, .5f}},   {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},      {"bottom-left", {0, 0}, {0, 0}}, {"bottom-right", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},           {"fill-x", {0, .5f}, {1, .5f}},  {"fill-y", {.5f, 0}, {.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},       {"fill-bottom", {0, 0}, {1, 0}}, {"fill-left", {0, 0}, {0, 1}},
    {"fill-right", {1, 0}, {1, 1}},
};

void ReadAnchors(Node& node, const Attributes& attributes) {
    const auto text = attributes.Text("anchor");
    if (!text) return;
    if (const auto preset = std::ranges::find(kAnchorPresets, *text, &AnchorPreset::name);
        preset != std::end(kAnchorPresets)) {
        node.SetAnchors(preset->min, preset->max);
        // The pivot goes to the middle of the anchors: (0, 1) for "top-left", and (0.5, 1) for
        // "fill-top", which thus hangs from the top edge. Four plain numbers leave the pivot
        // alone, and a "pivot" attribute, read later, overrides either.
        node.SetPivot((preset->min + preset->max) * 0.5f);
        return;
    }
    std::vector<float> corners;
    if (Words(*text).size() != 4) attributes.Fail("anchor", "is neither a known anchor nor four numbers");
    attributes.Read("anchor", corners);
    node.SetAnchors({corners[0], corners[1]}, {corners[2], corners[3]});
}

void ReadRectangle(Node& node, const Attributes& attributes) {
    ReadAnchors(node, attributes);
    if (Vec2 pivot; attributes.Read("pivot", pivot)) node.SetPivot(pivot);

    Vec2 position(0);
    Vec2 size(0);
    std::vector<float> inset{0};
    attributes.Read("pos", position);
    attributes.Read("size", size);
    attributes.Read("inset", inset);
    if (inset.size() != 1 && inset.size() != 2 && inset.size() != 4)
        attributes.Fail("inset", "is not 1, 2 or 4 numbers");
    // One number serves all sides, two are horizontal and vertical, four are left, top, right and
    // bottom. Three are refused above, as the remainder would give the bottom the left's value.
    const auto side = [&](size_t index) { return inset[index % inset.size()]; };
    const Vec2 low(side(0), side(3));
    const Vec2 high(side(2), side(1));
    for (const int axis : {0, 1}) {
        if (node.AnchorMin()[axis] == node.AnchorMax()[axis]) continue;
        // On a stretched axis the inset replaces "size", and "pos" shifts the result. Insets of 10
        // and 30 with a pivot of 0.5 give a size delta of -40 and a position of 10 - 20 = -10,
        // hence offsets of 10 and -30 from the anchors.
        size[axis] = -(low[axis] + high[axis]);
        position[axis] += low[axis] + size[axis] * node.Pivot()[axis];
    }
    node.SetPosition(position);
    node.SetSizeDelta(size);

    if (Vec2 scale; attributes.Read("scale", scale)) node.SetScale(scale);
    if (float rotation; attributes.Read("rotation", rotation)) node.SetRotation(rotation);
}

void ReadFlags(Node& node, const Attributes& attributes) {
    attributes.Read("name", node.name);
    attributes.Read("alpha", node.alpha);
    attributes.Read("visible", node.visible);
    attributes.Read("takesInput", node.takesInput);
    attributes.Read("clips", node.clips);
    attributes.Read("space", node.isSpace);
    attributes.Read("blocks", node.blocks);
    // Set only if the attribute is there, since an empty order is what makes the node inherit its
    // parent's.
    if (int order; attributes.Read("order", order)) node.sortOrder = order;
}

void RequireAllRead(const Blueprint& blueprint) {
    for (const Blueprint::Attribute& attribute : blueprint.attributes) {
        if (attribute.read) continue;
        throw TemplateError(
            fmt::format("{}: unknown attribute \"{}\" of <{}>", attribute.place, attribute.name, blueprint.tag));
    }
    for (const auto& element : blueprint.data) {
        if (!element->read) throw TemplateError(fmt::format("{}: unknown element <{}>", element->place, element->tag));
        RequireAllRead(*element);
    }
    // Reached only if nothing below has thrown, so a faulty blueprint is checked again next time,
    // and a good one just once however many nodes it builds.
    blueprint.checked = true;
}

// Gives an exception the file and line of the element.
void Blaming(const Blueprint& blueprint, const Action& step) {
    try {
        step();
    } catch (const TemplateError&) {
        throw;
    } catch (const std::exception& error) {
        throw TemplateError(blueprint.place + ": " + error.what());
    }
}

// Every node at the path, in tree order.
std::vector<Node*> FindAll(Node& top, std::string_view path) {
    // Only the last name can match several nodes: "list/row" takes the first "list" and every
    // "row" below it. Without a slash, npos + 1 wraps to 0 and the name is the whole path.
    const size_t slash = path.rfind('/');
    const Node* holder = slash == path.npos ? &top : top.Find(path.substr(0, slash));
    std::vector<Node*> found;
    if (!holder) return found;
    holder->Visit([&, name = path.substr(slash + 1)](Node& node) {
        if (&node != holder && node.name == name) found.push_back(&node);
    });
    return found;
}

}  // namespace

bool RegisterComponent(const char* element, ComponentFactory factory) {
    // False if the element already has a factory, which then stays.
    return Factories().emplace(element, factory).second;
}

Node* TemplateBuilder::Instantiate(const std::shared_ptr<const Blueprint>& blueprint, Node& parent,
                                   const Node* original) {
    // A clone is built afresh, as its bindings may have to be looked up from its original's
    // surroundings.
    if (const auto built = prebuilt.find(blueprint.get()); built != prebuilt.end() && !original) {
        std::unique_ptr<Node> nodes = std::move(built->second.nodes);
        // The entry goes before Adopt runs any hook, because a hook may instantiate or prebuild
        // the same blueprint and change the map.
        prebuilt.erase(built);
        return Adopt(std::move(nodes), parent, nullptr);
    }
    return Adopt(BuildDetached(blueprint, original), parent, original);
}

void TemplateBuilder::Prebuild(const std::shared_ptr<const Blueprint>& blueprint) {
    // Replaces a tree that is still unused. If the build throws, the map stays as it was.
    prebuilt.insert_or_assign(blueprint.get(), Prebuilt{blueprint, BuildDetached(blueprint)});
}

void TemplateBuilder::ForgetPrebuilt() {
    prebuilt.clear();
}

Node* TemplateBuilder::Adopt(std::unique_ptr<Node> owned, Node& parent, const Node* original) {
    Node* node = owned.get();
    const bool active = original ? original->activeSelf : node->activeSelf;

    // It joins the tree inactive, so that OnLoad finds it in its place and comes before any OnCreate.
    node->activeSelf = false;
    parent.Adopt(std::move(owned));
    node->activeSelf = active;
    // Listed before the first hook runs, since hooks may change the tree. Children's components
    // come before their parent's, so a parent's OnLoad finds its descendants loaded. One that an
    // earlier OnLoad has destroyed is skipped.
    std::vector<Component*> components;
    CollectComponents(*node, components);
    for (Component* component : components) {
        if (component->Alive()) Guarded([&] { component->OnLoad(); });
    }
    parent.NotifyChildrenChanged();
    node->RefreshActive();
    return node;
}

std::unique_ptr<Node> TemplateBuilder::BuildDetached(const std::shared_ptr<const Blueprint>& blueprint,
                                                     const Node* original) {
    // The tree is complete before anything is bound, as a path may lead to a node that comes later
    // in the template.
    std::unique_ptr<Node> top = Build(blueprint, nullptr);
    top->Visit([&](Node& node) {
        if (!node.blueprint) return;  // a component has added it
        for (const auto& component : node.components) {
            for (Binding* binding : component->bindings) Bind(*binding, node, original);
            Blaming(*node.blueprint, [&] { component->OnBind(); });
        }
        // Comes after binding and OnBind, because Bind reads attributes too: a path given for a
        // binding would otherwise count as unknown.
        if (!node.blueprint->checked) RequireAllRead(*node.blueprint);
    });
    return top;
}

std::unique_ptr<Node> TemplateBuilder::Build(const std::shared_ptr<const Blueprint>& blueprint, Node* parent) {
    auto node = std::make_unique<Node>(blueprint->tag);
    node->blueprint = blueprint;
    node->parent = parent;
    Attributes attributes(*blueprint);
    ReadFlags(*node, attributes);
    ReadRectangle(*node, attributes);
    attributes.Read("active", node->activeSelf);

    for (const std::string& type : blueprint->components) {
        if (type == "Node") continue;
        const auto factory = Factories().find(type);
        if (factory == Factories().end())
            throw TemplateError(fmt::format("{}: unknown element <{}>", blueprint->place, type));
        node->Attach(factory->second());
    }
    // Applies to the first component only. On a node without components it stays unread here, so
    // RequireAllRead can report it.
    if (!node->components.empty()) attributes.Read("enabled", node->components.front()->enabled);
    Blaming(*blueprint, [&] {
        // Goes by index and asks for the size each time, so that Configure may attach further
        // components, which are then configured as well.
        for (size_t i = 0; i < node->components.size(); ++i) node->components[i]->Configure(attributes);
    });

    // Children come last, when this node's rectangle has been read, since theirs is anchored in
    // it.
    for (const auto& child : blueprint->children) node->children.push_back(Build(child, node.get()));
    return node;
}

// A binding's name is its default path, and an attribute of that name replaces it. By default only
// the owner's descendants are searched. A replaced path such as "hud/coin" is tried below the
// owner, then below each ancestor, nearest first, and for a clone goes on from the original's
// parent, as the new tree has none yet.
void TemplateBuilder::Bind(Binding& binding, Node& owner, const Node* original) {
    const std::optional<std::string_view> replaced = Attributes(*owner.blueprint).Text(binding.name);
    const std::string_view path = replaced.value_or(binding.name);
    const auto bindWithin = [&](Node& top) {
        const bool many = binding.count == Binding::Count::Many;
        // "." stands for the node being searched itself, so as a replaced path it ends at the
        // nearest ancestor of the right kind if the owner is not.
        const std::vector<Node*> nodes = path == "." ? std::vector{&top}
                                         : many      ? FindAll(top, path)
                                                     : std::vector{top.Find(path)};
        for (Node* node : nodes) {
            void* object = node ? binding.select(*node) : nullptr;
            // The target carries its node's lifetime. A node that lacks the wanted object is
            // passed over, and the binding succeeds if at least one is left.
            if (object) binding.targets.push_back({object, Object::LifetimeOf(node)});
        }
        return !binding.targets.empty();
    };

    if (bindWithin(owner)) return;
    if (replaced) {
        for (Node* above : {owner.parent, original ? original->parent : nullptr}) {
            for (; above; above = above->parent) {
                if (bindWithin(*above)) return;
            }
        }
    } else if (binding.count == Binding::Count::Optional) {
        return;
    }
    throw TemplateError(
        fmt::format("{}: {} has no child \"{}\" of the right kind", owner.blueprint->place, owner.name, path));
}

void TemplateBuilder::CollectComponents(Node& node, std::vector<Component*>& list) {
    // Children first: this order is the order of OnLoad in Adopt.
    for (const auto& child : node.children) CollectComponents(*child, list);
    for (const auto& component : node.components) list.push_back(component.get());
}
