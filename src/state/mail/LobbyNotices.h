#pragma once

#include <vector>

#include "data/tables/DataAssets.h"
#include "protocol/Protocol.h"

// What greets the player in the lobby: the day's attendance check, the grand prix notice, the event banners and the
// notice board.
class LobbyNotices {
public:
    static OneMessage::Attendance attendance;
    // The last reply.
    static OneMessage::AttendanceCheck attendanceCheck;
    static std::vector<BannerData> bannerDatas;
    // Today's notices have been shown in this run.
    static inline bool noticeCheck = false;

    // Does nothing while something is to be resumed or the first tutorials are running.
    static void CheckAttendanceAndNotice();
};
