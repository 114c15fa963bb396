/*
 * Spreads a package's colour bundles over a fixed number of sets, after InitContainer has given
 * each set its two actions.
 */
#include "userstage/editor/Container_Color_Package.h"

REGISTER_COMPONENT(Container_Color_Package);

void Container_Color_Package::InitContainer(const Node_ColorSet::UnlockAction& groupUnlockAction,
                                            const Node_ColorSet::SelectAction& colorSelectAction) {
    for (Node_ColorSet* set : colorSet) set->InitContent(groupUnlockAction, colorSelectAction);
}

void Container_Color_Package::SetContent(const ArtPackage& package) {
    for (int i = 0; i < colorSet.size(); ++i) {
        // Sets without a bundle are hidden and keep their former content; bundles beyond the last
        // set are not shown.
        const bool exists = i < std::ssize(package.colorBundles);
        colorSet[i]->SetActive(exists);
        if (exists) colorSet[i]->SetContent(package.colorBundles[i]);
    }
}

void Container_Color_Package::UpdateContent() {
    for (Node_ColorSet* set : colorSet) set->UpdateContent();
}
