#pragma once
// The PC speaker: a square wave through SDL audio at the frequency last turned on.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// A square wave whose phase runs on across calls and changes of frequency. The phase is
// counted exactly: `phase / rate` of a period is done, high in the first half.
struct SquareWave {
    std::int64_t phase = 0;  // 0 <= phase < rate

    // Fills `out` with the wave at `hz` (silence for hz <= 0, the phase kept) sampled at `rate`.
    void fill(std::span<std::int16_t> out, int hz, int rate, std::int16_t amplitude);
};

// The audio device of the window, held only while it sounds: a silent speaker has no device,
// no audio thread and SDL's audio not started. The first tone opens the device with the tone already set, so the
// beep starts with its first sample, a whole high half-period; the device is closed once it
// has been silent for `linger` (the tail of the last beep played out, and a quick series of
// beeps keeps one device). When no audio device opens, every call does nothing.
class Speaker {
public:
    using Clock = std::chrono::steady_clock;
    explicit Speaker(Clock::duration linger = std::chrono::seconds(1));
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Starts SDL's audio unless a start was tried since the last close; set_frequency does it
    // when a tone needs it.
    void start();
    bool available();  // audio started, so that tones can sound

    void set_frequency(int hz);  // 0: silence
    // Closes the device when it has been silent for the linger time.
    void close_if_quiet();
    // When close_if_quiet next has work, if the device is silent and open.
    std::optional<Clock::time_point> close_due() const;
    bool device_open() const { return device_ != 0; }

private:
    static void SDLCALL fill_buffer(void* speaker, Uint8* stream, int bytes);
    void open_device();

    Clock::duration linger_;
    bool audio_tried_ = false, audio_started_ = false;
    SDL_AudioDeviceID device_ = 0;
    int rate_ = 0;
    std::optional<Clock::time_point> quiet_since_;
    std::atomic<int> hz_{0};
    SquareWave wave_;  // used by the audio thread while the device is open
};

}  // namespace platform
