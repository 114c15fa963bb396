// The item ids of the servers and the tables. Messages and tables carry them as plain numbers, to which they convert.
#pragma once

// An unscoped enum inside a struct: written ItemID::Vorava, and usable wherever an int is.
struct ItemID {
    enum Value : int {
        None = 0,
        Dummy = 1,
        SkillFrist = 10001,

        Vorava = 20001,
        Beads = 20002,
        Medal = 20003,
        RedFuzzet = 20004,
        YelFuzzet = 20005,
        BluFuzzet = 20006,
        BunFuzzet = 20007,
        Money = 20008,  // the price of what is sold through a platform's store
        YarnPick = 20009,
        YarnPick_Free = 20010,
        FurnitureBoxCount = 20011,
        AD = 20015,
        Free = 20998,
        AD2 = 20999,

        InItem_1_MapHack = 30001,
        InItem_2_Time = 30002,
        InItem_3_Bulb = 30003,
        InItem_4_Combo = 30004,
        InItem_5_Shield = 30005,
        InItem_6_Spotlight = 30006,
        InItem_Bigstage_AutoDrawer = 30051,
        InItem_Linestage_Hint = 30052,

        BoxBronz = 40001,
        BoxSilver = 40002,
        BoxGold = 40003,
        BoxSpecial = 40004,
        FurnitureBox1 = 40101,
        FurnitureBox2 = 40102,
        FurnitureBox3 = 40103,
        FurnitureBox4 = 40104,
        FurnitureBox5 = 40105,

        BattlePass = 56001,
        AdClear = 56003,
        ArtPackage = 59001,

        Fudge = 100000,
        Candy = 100001,
        GiftSmall = 100002,
        GiftBig = 100003,
        YarnBegin = 110000,
        YarnEnd = 110999,
    };

    constexpr ItemID(int value = None) : value(value) {}
    constexpr operator int() const { return value; }

    friend constexpr int format_as(Value id) { return id; }
    friend constexpr int format_as(ItemID id) { return id; }

    int value;
};
