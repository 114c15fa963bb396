// The data sets that ship as JSON rather than as tables: ad tuning, the editor's colour packages and the banners.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "foundation/Record.h"

struct DefineData {
    int doublePointCycle = 3;
    int doublePointMaxCount = 10;
    int adTimeoutInterval = 3;
    int adTimeoutLimit = 8;
    RECORD("DefineData", doublePointCycle, doublePointMaxCount, adTimeoutInterval, adTimeoutLimit)
};

struct ColorBundleData {
    int groupId = 0;
    std::vector<Color> colors;
    RECORD("ColorBundleData", groupId, colors)
};

struct ArtPackage {
    int packageId = 0;
    std::vector<ColorBundleData> colorBundles;
    RECORD("ArtPackage", packageId, colorBundles)
};

struct ArtPackageData {
    std::vector<ArtPackage> artPackages;
    RECORD("ArtPackageData", artPackages)
};

enum class LinkType { URL, SCENE, TAB, SHOP };

struct Banner {
    LinkType linkType = LinkType::URL;
    std::string name;
    std::string path;
    std::string openDateTime;  // "yyyyMMddHHmmss" in UTC+9
    std::string closeDateTime;
    std::string targetSprite;  // the name of its picture
    RECORD("Banner", linkType, name, path, openDateTime, closeDateTime, targetSprite)
};

struct BannerData {
    bool useDateTime = false;
    std::vector<Banner> noticeBanners;
    RECORD("BannerData", useDateTime, noticeBanners)
};
