// A template element with its parts, styles and includes expanded: all that is needed to build one node.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Blueprint {
    struct Attribute {
        std::string name;
        std::string value;
        std::string place;  // "file:line"
        mutable bool read = false;
    };

    std::string tag;  // of a data element, or the name that a node gets when it is given none
    std::string place;
    std::vector<std::string> components;
    std::vector<Attribute> attributes;
    std::vector<std::shared_ptr<const Blueprint>> children;
    std::vector<std::shared_ptr<const Blueprint>> data;
    mutable bool read = false;     // a data element that a component has asked for
    mutable bool checked = false;  // built once, and nothing of it was left unread

    const Attribute* Find(std::string_view name) const {
        for (const Attribute& attribute : attributes) {
            if (attribute.name == name) return &attribute;
        }
        return nullptr;
    }
};
