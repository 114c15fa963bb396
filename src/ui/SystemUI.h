// The UI service of the whole run, above every scene: the loading indicator, message and pay popups, toasts, tooltips
// and the back key. The first scene includes its template, "system/SystemUI".
#pragma once

#include <string>
#include <vector>

#include "engine/text/Format.h"
#include "engine/time/Job.h"
#include "engine/time/Timers.h"
#include "foundation/DontDestroySingleton.h"
#include "ui/SystemPopup.h"
#include "ui/system/LogBuffer.h"
#include "ui/system/TouchFX.h"

class BoardMessage;

class SystemUI : public DontDestroySingleton<SystemUI> {
public:
    using Answer = SystemPopup::Answer;
    using AnswerCallback = SystemPopup::AnswerCallback;

    static inline bool BanBackButton = false;

    // While the indicator is on, no UI takes input. It does not nest: the last call wins.
    static void SetLoading(bool loading);
    static bool IsLoading();

    // The answer comes before the popup closes.
    static Ref<SystemPopup> ShowPopup(const SystemPopup::PopupSetting& setting, AnswerCallback callBack = {});
    static Ref<SystemPopup> ShowPopup(std::string text, SystemPopup::Type type = SystemPopup::Type::Ok,
                                      AnswerCallback callBack = {});
    static Ref<SystemPopup> ShowPopup(Vec2 canvasPoint, std::string text, bool immediatelyClose = true,
                                      AnswerCallback callBack = {}, SystemPopup::Type type = SystemPopup::Type::Ok);
    static Ref<SystemPopup> Confirm(std::string text, Action onOk);  // OK or Cancel, where only OK does something
    // The awaitable ShowPopup(text, type), named apart since the two differ only in what they return.
    static Routine AwaitPopup(std::string text, SystemPopup::Type type = SystemPopup::Type::Ok);
    static Ref<SystemPopup> ShowConsumePopup(const SystemPopup::ConsumeSetting& setting,
                                             SystemPopup::ConsumeCallback callback, AnswerCallback closeCallback = {},
                                             Action passCallback = {});

    // A toast stays for `time` seconds between its fades.
    static void ShowToast(const std::string& text, float time = 1);
    static void ShowToast(Vec2 canvasPoint, const std::string& text, float time = 1);
    static void ShowToast(Node* parent, Vec2 localPoint, const std::string& text, float time = 1);

    // A tooltip stays until the next press. Without a point it stands at the pointer.
    static void ShowTooltip(const std::string& text, SystemPopup::ToolTipAnchor anchor = {},
                            float maxX = kTooltipWidth);
    static void ShowTooltip(Vec2 canvasPoint, const std::string& text, SystemPopup::ToolTipAnchor anchor = {},
                            float maxX = kTooltipWidth);

    // Shows a notice in the banner, except in the title scene; a coded one is read by BoardMessage::Decode.
    static void ShowBoardMessage(const std::string& messageData, bool coded = true);

    static void StackOutPopup(const SystemPopup* popup);
    static void AllClearPopup();  // without answers
    static bool HasPopup();

    static void OnBackButton();
    // Presses the default button of the popup in front, if it has one.
    static void OnEnterKey();

    // The effect that answers every tap, while a screen has switched it on.
    Child<TouchFX> touchFX{this, "touchFX"};
    static void SetTouchFXScale(float x, float y, float z);
    static void SwitchTouchFX(bool on);

    // Whether the developer overlay is shown.
    static bool DebugOn();

    // Runs the call unless one has run within the last half second, whoever made it.
    static void ThrottleMs500(const Action& call);

    // Adds a line to the log buffer. With arguments the message is a composite format, and a faulty one adds nothing.
    template <class... Args>
    static void Log(std::string_view message, const Args&... args) {
        if constexpr (sizeof...(args) == 0) {
            logBuilder.AddLine(message);
        } else if (const auto text = TryFormat(message, args...)) {
            logBuilder.AddLine(*text);
        }
    }
    static inline LogBuffer logBuilder;

    // Runs the task on a worker thread and hands its result over on this one; lastFunc follows a frame later. A task
    // that throws is logged, and neither is called.
    template <class T>
    static Subscription StartTask(bool loadingbar, std::function<T()> task, std::function<void(T)> resultFunc = {},
                                  Action prevFunc = {}, Action lastFunc = {}) {
        return Instance()->Start(
            RunTask(loadingbar, std::move(task), std::move(resultFunc), std::move(prevFunc), std::move(lastFunc)));
    }

private:
    static constexpr float kTooltipWidth = 300;

    template <class T>
    static Routine RunTask(bool loadingbar, std::function<T()> task, std::function<void(T)> resultFunc, Action prevFunc,
                           Action lastFunc) {
        Call(prevFunc);
        if (loadingbar) SetLoading(true);
        Job<T> job(std::move(task));
        do co_await NextFrame();
        while (!job.Done());

        bool delivered = false;
        Guarded([&] {
            Call(resultFunc, job.Take());
            delivered = true;
        });
        if (loadingbar) SetLoading(false);
        co_await NextFrame();
        if (delivered) Call(lastFunc);
    }

    void Init() override;
    void OnStart() override;
    void OnUpdate() override;

    template <class Popup>
    static Popup* Stack(const char* templatePath);

    Child<Node> groundImage{this, "groundImage"};
    Child<Node> popupLayer{this, "popupLayer"};
    Child<Node> toastLayer{this, "toastLayer"};
    Child<Node> objLoading{this, "objLoading"};
    std::vector<Ref<SystemPopup>> popups;  // the last is the top
    Ref<BoardMessage> board;
    Throttle throttler{0.5};
};
