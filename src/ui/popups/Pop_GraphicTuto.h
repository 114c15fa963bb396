// A tutorial of pictures, one page at a time; the pages are the children of "content". Its templates are in "help/",
// each made of the parts HelpPopup and HelpPage.
#pragma once

#include <string>

#include "engine/widgets/Label.h"
#include "ui/popups/PicturePopup.h"

class Pop_GraphicTuto : public PicturePopup {
public:
    // Builds "help/<templateName>", by default in the popup layer, and opens it.
    static Ref<Pop_GraphicTuto> Present(const std::string& templateName, Action callBack = {}, Node* parent = nullptr);

    void OnPrev() { SetPage(pageIdx - 1); }
    void OnNext() { SetPage(pageIdx + 1); }

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void SetPage(int index);

    Child<Button> btnPrev{this, "btnPrev"};
    Child<Button> btnNext{this, "btnNext"};
    Child<Button> btnDone{this, "btnDone"};  // on the last of several pages
    Child<Button> btnOk{this, "btnOk"};      // when there is only one
    Child<Label> txtPageCount{this, "txtPageCount"};
    int pageIdx = 0;
};
