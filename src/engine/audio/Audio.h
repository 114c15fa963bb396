// The mixer. Without a sound device everything works alike, in silence: what is playing follows the game's clock.
#pragma once

enum class AudioBus { Master, SFX, BGM };

class Audio {
public:
    static constexpr float kOff = -80;  // decibels

    // Starts at full volume. Stays silent when `audible` is false or no device can be opened.
    static void Open(bool audible);
    static void Close();
    static bool IsAudible();

    // Moves every source on by the frame's time.
    static void Update(float seconds);

    static float Volume(AudioBus bus);
    static void SetVolume(AudioBus bus, float decibels);
    // The factor that a bus and the master bus apply together.
    static float Gain(AudioBus bus);
};
