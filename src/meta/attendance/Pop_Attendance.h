// The attendance board, with a stamp for each check-in of the cycle. It only shows what the player state holds.
#pragma once

#include "meta/attendance/TKAttendItem.h"
#include "ui/PopupBase.h"

class Pop_Attendance : public PopupBase {
public:
    // Opens nothing when the player's pattern is not in the table.
    static void Create(std::function<void(Pop_Attendance*)> instanceCall = {});
    // As the last of the day's notices, which count as shown once it closes.
    static void Present();

private:
    void OnOpen() override;
    void FrameToday(int checkCount);

    Children<TKAttendItem> days{this, "day"};
    Child<TKAttendItem> continue10{this, "continue10"};
    Child<TKAttendItem> continue20{this, "continue20"};
    Child<Node> imgTodayRect{this, "imgTodayRect"};
    Child<Node> completeObject{this, "completeObject"};
    Child<Label> txtContinueDayCount{this, "txtContinueDayCount"};
};
