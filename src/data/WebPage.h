// The operator's web pages that the game opens, by the number in their address ("?page_id=1730") or as the forum. The
// game carries their texts too, so that a page that no browser can show is read inside the game.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

struct WebPage {
    static constexpr std::string_view kForum = "forum";

    // "terms", "privacy", "help", "contact" or "forum": the name of the page's file in each language. Empty for an id
    // that names no page.
    static constexpr std::string_view NameOf(std::string_view pageId) {
        // Where the operator keeps one page for Korean and one for the rest, both numbers name it.
        constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kNames{{
            {"1453", "terms"},
            {"2080", "terms"},
            {"2085", "terms"},
            {"1456", "privacy"},
            {"1763", "privacy"},
            {"1730", "help"},
            {"92", "contact"},
            {"1776", "contact"},
            {kForum, kForum},
        }};
        for (const auto& [id, name] : kNames) {
            if (id == pageId) return name;
        }
        return {};
    }

    // The texts of a page in the language tables: its title, and its paragraphs with "• " before an item of a list.
    static std::string TitleKey(std::string_view name) { return "_page_" + std::string(name) + "_title"; }
    static std::string TextKey(std::string_view name) { return "_page_" + std::string(name) + "_text"; }
};
