/*
 * Takes the weekly shop from its rate tabs to the booked goods. OnOpen wires the cells and tabs,
 * shows the player's rate and switches on the first tab, which fills currentShopDatas; the cells
 * look up their entries there by index. A tap leads to Buy, directly if the entry is free and
 * otherwise through a question, with an ad after it for some. The reply is sorted into goods,
 * booked, and then presented as a box opening, a reward list or both. Booking does not depend on
 * the popup still being there, but presenting does.
 */
#include "trailer/score/Pop_Trailer_Result_Shop.h"

#include "data/DataMgr.h"
#include "data/trailer/TrailerRules.h"
#include "engine/text/Format.h"
#include "foundation/SoundMgr.h"
#include "meta/ads/AdMgr.h"
#include "meta/reward/Pop_Reward.h"
#include "meta/shop/ShopPurchase.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "trailer/furniture/Pop_FurnitureBox_Open.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"
#include "ui/popups/Pop_GraphicTuto.h"

REGISTER_COMPONENT(Pop_Trailer_Result_Shop);

namespace {

using Cell = UI_Node_TrailerShopItem;

constexpr Color kTabTextOn = Color32{252, 161, 29, 255}.ToColor();
constexpr Color kTabTextOff = Color32{119, 60, 26, 255}.ToColor();

// Either record is enough: the ids that Book marks, or an item held under the entry's own shop id.
bool IsBought(const ShopData& entry) {
    return UserInfo::buyCampingCarShopIds.contains(entry.shopID) || UserInfo::GetItemCnt(entry.shopID) > 0;
}

// Expects an entry with at least one item, which UpdateShop ensures by leaving out the others.
void Book(const ShopData& entry, const OneMessage::ShopBuy& sale, const TrailerShopGoods& goods) {
    UserInfo::AddItems(sale.buyitem());
    if (sale.has_useitem()) UserInfo::AddItem(sale.useitem());
    if (UserInfo::CheckUnlimited(entry.itemIDs.front().itemID)) UserInfo::AddUnlimitedItem(sale.useunlimiteditem());
    for (const FurnitureBox& box : goods.boxes) UserInfo::AddFurnitureBox(box);
    for (const FurnitureInfo& piece : goods.pieces) UserInfo::AddFurniture(piece);
    // Marked before the list reloads, so that the cell is redrawn as bought.
    UserInfo::buyCampingCarShopIds[entry.shopID] = 1;
}

void Present(int itemId, const OneMessage::ShopBuy& sale, const TrailerShopGoods& goods) {
    std::vector<ItemContent> listed(sale.buyitem().begin(), sale.buyitem().end());
    // The opening of a limited box reveals its piece, so no reward list follows.
    if (TrailerRules::RateOfBox(itemId, TrailerRules::kFirstLimitedBox) != TrailerRules::kNoRate) {
        if (!goods.pieces.empty()) UIMgr::Instance->furnitureBoxOpen->OpenFurnitureBox(itemId, goods.pieces[0].id());
        return;
    }
    const auto addOne = [&listed](int id) {
        listed.emplace_back().set_id(id);
        listed.back().set_number(1);
    };
    for (const FurnitureBox& box : goods.boxes) addOne(box.id());
    for (const FurnitureInfo& piece : goods.pieces) addOne(piece.id());
    // Holds its own copy of the finished list, because a box opening may call it after this
    // function has returned.
    const auto list = [listed] { UIMgr::Instance->reward->Open(listed, true, false); };
    // A rate's box opens first and gets the list as its follow-up; other items go straight to the
    // list.
    if (TrailerRules::RateOfBox(itemId, TrailerRules::kFirstRateBox) != TrailerRules::kNoRate) {
        UIMgr::Instance->furnitureBoxOpen->OpenRateRewardBox(itemId, list);
    } else {
        list();
    }
}

}  // namespace

TrailerShopGoods TrailerShopGoods::Of(int itemId, const OneMessage::ShopBuy& sale) {
    if (TrailerRules::RateOfBox(itemId, TrailerRules::kFirstRateBox) != TrailerRules::kNoRate) {
        return {{sale.buyfurniturebox().begin(), sale.buyfurniturebox().end()},
                {sale.buyfurnitureinfo().begin(), sale.buyfurnitureinfo().end()}};
    }
    // The check for an empty reply protects the access to piece 0; without a piece the result is
    // empty, and Present then opens nothing.
    if (TrailerRules::RateOfBox(itemId, TrailerRules::kFirstLimitedBox) != TrailerRules::kNoRate &&
        !sale.buyfurnitureinfo().empty()) {
        return {{}, {sale.buyfurnitureinfo(0)}};
    }
    return {};
}

void Pop_Trailer_Result_Shop::OnOpen() {
    for (Cell* cell : Cell::AllOf(*scrollview)) {
        // The entry is looked up at the tap, because the same cell stands for another entry once
        // the tab changes.
        cell->onClick = [this](Cell& tapped) { OnClick(*currentShopDatas[tapped.Index()]); };
        cell->onReload = [this](Cell& shown) { OnReload(shown); };
        cell->checkCompare = [this](int index) { return index < std::ssize(currentShopDatas); };
    }
    for (int rate = 0; rate < TrailerRules::kRateCount; ++rate) {
        rateTabTexts[rate]->color = kTabTextOff;
        rateTabs[rate]->onValueChanged.Add(this, [this, rate](bool isOn) {
            rateTabTexts[rate]->color = isOn ? kTabTextOn : kTabTextOff;
            // Still false while OnOpen switches on the first tab, so that opening the shop makes
            // no click.
            if (isInit) SoundMgr::Play("Button_Tic");
            // The tab being left reports too, with false, and must only change its colour.
            if (isOn) UpdateShop(rate);
        });
    }
    // The sparkle would shine through the pictures.
    helpBtn->onClick.Add(this, [this] {
        // Scaled rather than deactivated: ShowRate owns the active flag, so a sparkle hidden for
        // want of a rate stays hidden when the help closes.
        ratePs->SetScale(0);
        Pop_GraphicTuto::Present("Pop_Help_Trailer_Furniture_Result_Shop",
                                 WhileAlive(this, [this] { ratePs->SetScale(1); }));
    });

    ShowRate();
    ShowGauge();
    // Fills the shop through the handler above, so it comes after ShowRate: OnReload compares the
    // entries with userRateIndex.
    rateTabs[0]->SetIsOn(true);
    isInit = true;
}

void Pop_Trailer_Result_Shop::ShowRate() {
    userRateIndex = TrailerRules::RateOfScore(UserInfo::userTrailerSystemData.totalScore);
    ratePs->SetActive(userRateIndex != TrailerRules::kNoRate);
    if (userRateIndex == TrailerRules::kNoRate) return;
    rateImage->SetSprite(fmt::format("trailer/rank_{}", userRateIndex));
    rateText->SetKey(fmt::format("_trailer_rate_{}", userRateIndex));
}

void Pop_Trailer_Result_Shop::ShowGauge() {
    const auto& thresholds = Define::Trailer_Rate_NeedPoint;
    // The last threshold is the full gauge: with 100, 400 and 1000, a score of 250 fills a
    // quarter, and the line for 400 stands at 40% of the width.
    const auto shareOf = [&](int score) { return static_cast<float>(score) / static_cast<float>(thresholds.back()); };
    const int totalScore = UserInfo::userTrailerSystemData.totalScore;
    currentPointText->SetText(FormatValue(totalScore, "#,0"));
    // Scores beyond the last threshold stay at a full gauge.
    pointGauge->fillAmount = std::min(shareOf(totalScore), 1.0f);
    for (int rate = 0; rate < std::ssize(thresholds); ++rate) {
        pointTexts[rate]->SetText(std::to_string(thresholds[rate]));
        pointLines[rate]->SetPosition({pointGauge->node->Size().x * shareOf(thresholds[rate]), 0});
    }
}

void Pop_Trailer_Result_Shop::UpdateShop(int rate) {
    // Holds bare pointers to entries that DataMgr owns, valid as long as those entries exist.
    currentShopDatas.clear();
    for (const auto& entry : DataMgr::shopDatas) {
        if (entry->Group() != TrailerRules::kRewardShelf || entry->itemIDs.empty()) continue;
        if (TrailerRules::RateOfReward(entry->shopID) == rate) currentShopDatas.push_back(entry.get());
    }
    Cell::Show(*scrollview, currentShopDatas.size());
}

void Pop_Trailer_Result_Shop::OnReload(Cell& cell) const {
    const ShopData& entry = *currentShopDatas[cell.Index()];
    // Tested before the purchase, so an entry above the player's rate shows as too low even if it
    // was bought. With rate 1, entries of rates 0 and 1 pass and those of 2 do not.
    if (userRateIndex < TrailerRules::RateOfReward(entry.shopID)) {
        return cell.SetContent(entry, Cell::Offer::RateTooLow);
    }
    cell.SetContent(entry, IsBought(entry) ? Cell::Offer::Bought : Cell::Offer::Open);
}

void Pop_Trailer_Result_Shop::OnClick(const ShopData& entry) {
    if (entry.moneyID == ItemID::Free) return Buy(entry);

    // Copies the entry, so the answer buys what was tapped even if currentShopDatas has been
    // refilled meanwhile.
    const Action buy = WhileAlive(this, [this, entry] { Buy(entry); });
    // The cell shows only a picture, and the question covers it: it names what is bought.
    const std::string question = DataMgr::GetString("_shop_item_buy");
    const std::string what = ShopPurchase::EntryName(entry);
    if (entry.moneyID == ItemID::AD2) {
        SystemUI::ShowPopup({.buttonType = SystemPopup::Type::OkCancel, .content = question, .subContent = what},
                            [buy](SystemPopup::Answer answer) {
                                if (answer == SystemPopup::Answer::Ok) {
                                    // The purchase is handed on as the ad's callback, not made at
                                    // the OK.
                                    AdMgr::ShowRewardAd(Define::AD_KEY_REWARD_CAMPER_RESULT, buy);
                                }
                            });
        return;
    }
    SystemUI::ShowConsumePopup({.title = DataMgr::GetString("_common_alarm"),
                                .mainContent = question,
                                .subContent = what,
                                .item1Id = entry.moneyID,
                                .item1Count = entry.price},
                               [buy](SystemPopup*, SystemPopup::ConsumeAnswer answer) {
                                   if (answer == SystemPopup::ConsumeAnswer::Item1) buy();
                               });
}

void Pop_Trailer_Result_Shop::Buy(const ShopData& entry) {
    // The entry is copied into the handler, since booking needs it even when the popup is gone.
    Request(NWMgr::senderM->Send_ShopBuy(entry.shopID)).Then([self = Ref(this), entry](const OneMessage& reply) {
        const int itemId = entry.itemIDs.front().itemID;
        // Sorted once for both Book and Present, so that what is shown matches what was booked.
        const TrailerShopGoods goods = TrailerShopGoods::Of(itemId, reply.shopbuy());
        Book(entry, reply.shopbuy(), goods);
        if (!self) return;
        self->scrollview->Reload();
        Present(itemId, reply.shopbuy(), goods);
    });
}
