// Builds nodes from the XML templates of content/ui; docs/templates.md describes their form. A path is that of the
// file below content/ui, without ".xml". A faulty template throws TemplateError and builds nothing.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Component.h"

class Templates {
public:
    static bool Exists(std::string_view path);

    // Without a parent, the instance goes into the active scene.
    static Node* Instantiate(std::string_view path, Node* parent = nullptr);

    template <class T>
    static T* Instantiate(std::string_view path, Node* parent = nullptr) {
        T* component = Instantiate(path, parent)->Get<T>();
        if (!component) ThrowWrongRoot(path);
        return component;
    }

    // An instance of a shared part, with its parameters at their defaults.
    static Node* InstantiatePart(std::string_view name, Node* parent);

    // For tests: a template given as text.
    static Node* FromText(std::string_view xml, Node* parent = nullptr);

    // Reads and parses a template ahead of its first use, so that the frame of that use does not. A faulty one is
    // reported when it is used.
    static void Prepare(std::string_view path);

    // Builds a template's nodes ahead of their first use, outside the tree: the next Instantiate of that path takes
    // them, and runs their hooks only then. Configuring a node reads nothing but its template and the texts of its
    // keys, so they are the nodes that Instantiate would build, as long as the language stays; a faulty one is reported
    // when it is used.
    static void Prebuild(std::string_view path);
    // Lets go of the nodes built ahead: when the language changes, and at the end of a session.
    static void ForgetPrebuilt();

    // Builds the template outside the tree, so that nothing of it runs, and throws if it is faulty.
    static void Validate(std::string_view path);

    // A colour as a template would give it: "#rrggbb", "coral", "ink@0.18".
    static std::optional<Color> FindColor(std::string_view text);
    static Color Palette(std::string_view text);  // throws for an unknown one

private:
    [[noreturn]] static void ThrowWrongRoot(std::string_view path);
};
