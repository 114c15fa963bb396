// The way from a button of the world map to the play of its stage: the ready popup, the start request and the loading
// screen.
#pragma once

class StagePick {
public:
    // A negative gap is a stage that can't be played yet.
    static void OnButtonUP(int chapterIdx, int stageIdx, int gap);
    static void OnSpButtonUP(int chapterIdx, int stageIdx, int gap);
};
