// The time and combo gauges of a top bar, as the board and the stage clock drive them. Times are in seconds, and
// drawCount is the length of the line just completed. A bar overrides what it keeps.
#pragma once

class IComboCountChecker {
public:
    virtual void SetActive(bool active) = 0;
    virtual void CashResetCombo() {}
    virtual void SetTimeGauge(float /*reaminTime*/, float /*baseTime*/) {}

    virtual void SetComboGauge(float /*remainingComboTime*/) {}
    virtual void ClearComboGauge() {}
    virtual void ComboTimePasse(float /*deltaTime*/) {}
    virtual void AddComboGauge(int /*stack*/) {}
    virtual void CancelCombo() {}
    virtual int AddComboCount(int /*add*/, int /*drawCount*/) { return GetComboCount(); }
    virtual int GetComboCount() { return 1; }

    // The quest combo of the 20-player mode.
    virtual void SetComboGauge_Quest(float /*remainingComboTime*/) {}
    virtual void ClearComboGauge_Quest() {}
    virtual void ComboTimePasse_Quest(float /*deltaTime*/) {}
    virtual void AddComboGauge_Quest(int /*stack*/) {}
    virtual void CancelCombo_Quest() {}
    virtual int AddComboCount_Quest(int /*add*/, int /*drawCount*/) { return GetComboCount_Quest(); }
    virtual int GetComboCount_Quest() { return 1; }

protected:
    ~IComboCountChecker() = default;
};
