/*
 * Fills the popup from a ConsumeSetting and ties each button to its answer. SetConsume sets up the
 * base popup, then the prices, the ad, the pass button and the expand group, showing just the
 * parts that the setting calls for. Item and ad buttons report their choice through
 * consumeCallback, while the pass and expand buttons run callbacks of their own. A dismissal
 * reports Cancel.
 */
#include "ui/system/PayPopup.h"

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(PayPopup);

void PayPopup::SetConsume(const ConsumeSetting& consume, ConsumeCallback callback, AnswerCallback closeCallback,
                          Action passCallback) {
    SetPopup({.buttonType = Type::Consume,
              .title = consume.title,
              .content = consume.mainContent,
              .subContent = consume.subContent,
              .immediatelyClose = consume.immediatelyClose},
             std::move(closeCallback));
    consumeCallback = std::move(callback);
    imgContent->SetSprite(consume.imgContent);
    imgContent->SetActive(static_cast<bool>(consume.imgContent));

    // The type decides what is offered: Item shows the first price alone, ItemItem both prices,
    // ItemItemAds both and the ad, and Ads nothing but the ad.
    const ConsumeType type = consume.consumeType;
    itemCntGroup->SetActive(type != ConsumeType::Ads);
    first.Show(type != ConsumeType::Ads, consume.item1Id, consume.item1Count);
    second.Show(type == ConsumeType::ItemItem || type == ConsumeType::ItemItemAds, consume.item2Id, consume.item2Count);
    btnAds->SetActive(type != ConsumeType::Item && type != ConsumeType::ItemItem);
    txtAds->SetText(consume.adContent);
    Offer(*first.btnItem, ConsumeAnswer::Item1);
    Offer(*second.btnItem, ConsumeAnswer::Item2);
    Offer(*btnAds, ConsumeAnswer::Ads);

    // Has to be tested before the callback is moved into the click handler below, which may leave
    // it empty.
    btnPass->SetActive(passCallback != nullptr);
    textPass->SetText(consume.passContent);
    btnPass->onClick.Set(this, [this, passCallback = std::move(passCallback)] { Respond(passCallback); });
    SetExpandButton(consume.expandButton);
}

void PayPopup::Offer(Button& button, ConsumeAnswer answer) {
    button.onClick.Set(this, [this, answer] { Respond([&] { Call(consumeCallback, this, answer); }); });
}

void PayPopup::Configure(Attributes& attributes) {
    SystemPopup::Configure(attributes);
    std::vector<std::string> names;
    attributes.Read("expandBtnIcons", names);
    for (const std::string& name : names) {
        expandBtnIcons.push_back(Sprite::Find(name));
        // The empty sprite stays in the list, so the icons after it keep the positions that
        // iconType refers to.
        if (!expandBtnIcons.back()) attributes.Fail("expandBtnIcons", "names no sprite");
    }
}

void PayPopup::SetExpandButton(const ExpandButton& expand) {
    goExpand->SetActive(expand.callback != nullptr);
    // A negative type turns into a huge unsigned number, so the one bound check below covers it
    // too and yields an empty sprite.
    const auto icon = static_cast<size_t>(expand.iconType);
    imgExpand->SetSprite(icon < expandBtnIcons.size() ? expandBtnIcons[icon] : Sprite());
    textExpand->SetText(expand.contentText);
    textExpandBtn->SetText(expand.btnText);
    btnExpand->onClick.Set(this, [this, callback = expand.callback] { Respond(callback); });
}

std::string PayPopup::HoldingsText(int64_t amount) {
    return Format("{0} {1:#,0}", DataMgr::GetString("_current_count", "보유량"), amount);
}

void PayPopup::Price::Show(bool shown, int id, int count) const {
    goItem->SetActive(shown);
    // A price that is not shown is left as it was, and its id is not looked up.
    if (!shown) return;
    const int held = UserInfo::GetItemCnt(id);
    imgItem->SetSprite(IconMgr::GetSmallIcon(id));
    imgItemCnt->SetSprite(imgItem->GetSprite());
    txtItem->SetText(Format("X{0:#,0}", count));
    // The id is looked up both as an item and as a point balance, and the larger amount is
    // displayed: 40 items and 0 points show 40.
    txtItemCnt->SetText(HoldingsText(std::max<int64_t>(held, UserInfo::GetHavePoint(id))));

    // Either the items or the points must cover the price; the two are not added together here.
    // With 40 items against a price of 100, the answer rests on the points.
    const bool affordable = held >= count || UserInfo::CheckHavePoint(id, count, false);
    btnItem->SetInteractable(affordable);
    // A price out of reach stays visible, but its button is disabled and greyed, as is the icon
    // beside the holdings.
    btnItem->ShowGrey(!affordable);
    imgItemCnt->material = Material::GreyIf(!affordable);
}
