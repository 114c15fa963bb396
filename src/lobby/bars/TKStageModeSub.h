// Widgets whose look follows the world that the lobby shows. A disabled one keeps its last look.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "state/local/LocalData.h"

class TKStageModeSub : public Component {
public:
    virtual void SetStageMode(bool value) = 0;  // for a look with two states
    virtual void SetStageMode(LocalData::StageModeValue modeValue) = 0;

private:
    void OnEnable() override;
    void OnDisable() override { listeners.Clear(); }

    Subscriptions listeners;
};

class EventStageModeSub : public TKStageModeSub {
public:
    Event<> subEvent;

    void SetStageMode(bool) override { subEvent.Raise(); }
    void SetStageMode(LocalData::StageModeValue) override { subEvent.Raise(); }

private:
    void OnCreate() override { SetStageMode(false); }
};

// Attributes: normalWorldSprite (the speed world), itemWorldSprite, hardWorldSprite (the line world), setNativeSize.
class ImageStageModeSub : public TKStageModeSub {
public:
    void SetStageMode(bool value) override { Show(value ? itemWorldSprite : normalWorldSprite); }
    void SetStageMode(LocalData::StageModeValue modeValue) override;

private:
    void Configure(Attributes& attributes) override;
    void Show(const Sprite& sprite);

    OptionalChild<Image> targetImage{this, "targetImage"};  // otherwise the one on its own node
    Sprite normalWorldSprite, itemWorldSprite, hardWorldSprite;
    bool setNativeSize = false;
};

// Attributes: changeKey (the speed world), normalKey (the item world), hardkey (the line world).
class TextStageModeSub : public TKStageModeSub {
public:
    void SetStageMode(bool value) override { Show(value ? changeKey : normalKey); }
    void SetStageMode(LocalData::StageModeValue modeValue) override;

private:
    void Configure(Attributes& attributes) override;
    void Show(const std::string& key);

    OptionalChild<Label> targetText{this, "targetText"};  // otherwise the one on its own node
    std::string normalKey, changeKey, hardkey;
};
