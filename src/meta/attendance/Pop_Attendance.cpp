/*
 * Draws the board from the player's check-in count and the reward pattern that the player's index
 * picks from the table. Create looks the pattern up before the popup is made, and OnOpen looks it
 * up again to fill the cells. The day cells come first, then the frame for today, then the two
 * rewards for 10 and 20 check-ins.
 */
#include "meta/attendance/Pop_Attendance.h"

#include "data/DataMgr.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(Pop_Attendance);

namespace {

constexpr int kHalfCycle = 10;
constexpr int kCycle = 20;
constexpr float kMailToastSeconds = 2.5f;

const AttendData* CurrentPattern() {
    const std::vector<AttendData>& patterns = DataMgr::AttendPatternData.patternDatas;
    const int index = UserInfo::attendance.pattenidx();
    return index >= 0 && index < std::ssize(patterns) ? &patterns[index] : nullptr;
}

std::string Numbered(int number, const char* key) {
    return Format("{0}{1}", number, DataMgr::GetString(key));
}

}  // namespace

void Pop_Attendance::Create(std::function<void(Pop_Attendance*)> instanceCall) {
    if (CurrentPattern()) PopupBase::Create("Pop_Attendance", std::move(instanceCall));
}

void Pop_Attendance::Present() {
    Create([](Pop_Attendance* board) {
        // Without a board there is no close to wait for, so the flag is set at once.
        if (!board)
            UserInfo::noticeCheck = true;
        else
            board->onClose = [] { UserInfo::noticeCheck = true; };
    });
}

void Pop_Attendance::OnOpen() {
    const AttendData* pattern = CurrentPattern();
    if (!pattern) return;

    const int checkCount = UserInfo::attendance.checkcount();
    for (int i = 0; i < days.size(); ++i) {
        days[i]->txtDay->SetText(Numbered(i + 1, "_attend_day"));
        // Cells beyond the end of the pattern's rewards are emptied.
        days[i]->SetItem(i < std::ssize(pattern->attendReward) ? &pattern->attendReward[i] : nullptr);
        // The index starts at 0 and the days at 1: a count of 3 stamps cells 0 to 2, which are
        // days 1 to 3.
        days[i]->SetObtain(i < checkCount);
    }
    // Must follow the loop, because SetObtain has just dimmed today's cell and this brings it back
    // to full alpha.
    FrameToday(checkCount);

    continue10->txtDay->SetText(Numbered(kHalfCycle, "_attend_accumulate_reward"));
    continue10->SetItem(&pattern->CAReward_10);
    continue10->SetObtain(checkCount >= kHalfCycle);
    continue20->txtDay->SetText(Numbered(kCycle, "_attend_accumulate_reward"));
    continue20->SetItems(pattern->CARewards_20);
    continue20->SetObtain(checkCount >= kCycle);
    txtContinueDayCount->SetText(Numbered(checkCount, "_attend_day"));
    completeObject->SetActive(checkCount >= kCycle);

    if (UserInfo::attendanceCheck.sendaccruedreward() > 0) {
        SystemUI::ShowToast(DataMgr::GetString("_attend_accumulate_reward_desc"), kMailToastSeconds);
    }
}

void Pop_Attendance::FrameToday(int checkCount) {
    // Today is the latest check-in: a count of 3 frames days[2], and a count of 0 frames nothing.
    // At 20 the frame is hidden, though the cell for that day is still lit.
    const bool hasToday = checkCount >= 1 && checkCount <= days.size();
    imgTodayRect->SetActive(hasToday && checkCount < kCycle);
    if (!hasToday) return;
    TKAttendItem* today = days[checkCount - 1];
    today->canvasGroup->alpha = 1;
    imgTodayRect->SetParent(today->node);
}
