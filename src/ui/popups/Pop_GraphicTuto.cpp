/*
 * Shows one child of the content at a time, with SetPage deciding the page, the buttons and the
 * counter together. Present builds the popup and opens it; each opening starts at the first page.
 */
#include "ui/popups/Pop_GraphicTuto.h"

#include "engine/scene/Templates.h"
#include "engine/text/Format.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(Pop_GraphicTuto);

Ref<Pop_GraphicTuto> Pop_GraphicTuto::Present(const std::string& templateName, Action callBack, Node* parent) {
    const Ref popup =
        Templates::Instantiate<Pop_GraphicTuto>("help/" + templateName, parent ? parent : UIMgr::Instance->rootPopup);
    popup->Open(std::move(callBack));
    return popup;
}

void Pop_GraphicTuto::OnCreate() {
    btnPrev->onClick.Add(this, &Pop_GraphicTuto::OnPrev);
    btnNext->onClick.Add(this, &Pop_GraphicTuto::OnNext);
    btnDone->onClick.Add(this, &Pop_GraphicTuto::OnButtonClose);
    btnOk->onClick.Add(this, &Pop_GraphicTuto::OnButtonClose);
    SetPage(0);
}

void Pop_GraphicTuto::OnOpen() {
    // Stores the opening time that the guard in Close relies on.
    PicturePopup::OnOpen();
    SetPage(0);
}

void Pop_GraphicTuto::SetPage(int index) {
    const int count = content->ChildCount();
    // Ignoring an index out of range lets OnPrev and OnNext step without checks, and leaves an
    // empty tutorial untouched.
    if (index < 0 || index >= count) return;
    pageIdx = index;
    for (int i = 0; i < count; ++i) content->ChildAt(i)->SetActive(i == pageIdx);

    const bool paged = count > 1;
    const bool last = pageIdx == count - 1;
    btnPrev->SetActive(pageIdx > 0);
    btnNext->SetActive(!last);
    btnDone->SetActive(paged && last);
    btnOk->SetActive(!paged);
    txtPageCount->SetActive(paged);
    txtPageCount->SetText(Format("{0} / {1}", pageIdx + 1, count));
}
