/*
 * Checks which furniture TrailerShopGoods::Of takes from a sale for a given item. One sale with
 * two boxes and two pieces serves for each item number, so the differences come from the number
 * alone.
 */
#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include "trailer/score/Pop_Trailer_Result_Shop.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Property;

TEST(ResultShopTest, OnlyABoxOfTheShopBringsFurniture) {
    OneMessage::ShopBuy sale;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
        R"(buyItem { id: 20001 number: 300 } buyFurnitureBox { id: 40101 } buyFurnitureBox { id: 40102 }
           buyFurnitureInfo { uuid: "a" id: 120001 } buyFurnitureInfo { uuid: "b" id: 120002 })",
        &sale));
    const auto boxesOf = [&](int item) { return TrailerShopGoods::Of(item, sale).boxes; };
    const auto piecesOf = [&](int item) { return TrailerShopGoods::Of(item, sale).pieces; };

    // Both ends of the range that gets all boxes and pieces.
    for (const int rateBox : {40201, 40205}) {
        EXPECT_THAT(boxesOf(rateBox),
                    ElementsAre(Property(&FurnitureBox::id, 40101), Property(&FurnitureBox::id, 40102)));
        EXPECT_THAT(piecesOf(rateBox),
                    ElementsAre(Property(&FurnitureInfo::uuid, "a"), Property(&FurnitureInfo::uuid, "b")));
    }
    // These get no box and only the first piece, even though the sale holds two.
    for (const int furnitureBox : {40121, 40125}) {
        EXPECT_THAT(boxesOf(furnitureBox), IsEmpty());
        EXPECT_THAT(piecesOf(furnitureBox), ElementsAre(Property(&FurnitureInfo::uuid, "a")));
    }
    // The numbers just outside both ranges, and 20001, which the sale itself contains as a plain
    // item.
    for (const int other : {40120, 40126, 40200, 40206, 20001, 100001}) {
        EXPECT_THAT(boxesOf(other), IsEmpty()) << other;
        EXPECT_THAT(piecesOf(other), IsEmpty()) << other;
    }
    // With no piece in the sale there is no first one to take, and the result is empty.
    EXPECT_THAT(TrailerShopGoods::Of(40121, {}).pieces, IsEmpty());
}

}  // namespace
