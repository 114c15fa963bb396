/*
 * Creates the popup, then fills in the title and text whose keys are looked up from the page's
 * name.
 */
#include "meta/account/Pop_WebPage.h"

#include "data/WebPage.h"

REGISTER_COMPONENT(Pop_WebPage);

void Pop_WebPage::Create(const std::string& name) {
    PopupBase::Create<Pop_WebPage>("Pop_WebPage", [name](Pop_WebPage* page) {
        if (!page) return;
        page->txtTitle->SetKey(WebPage::TitleKey(name));
        page->text_page->SetKey(WebPage::TextKey(name));
    });
}
