#include "platform/sdl_speaker.hpp"

namespace platform {
namespace {
constexpr int SAMPLE_RATE = 48000;
constexpr int BUFFER_SAMPLES = 512;         // about 11 ms: the granularity of a tone
constexpr std::int16_t AMPLITUDE = 6554;    // a fifth of full scale
}  // namespace

void SquareWave::fill(std::span<std::int16_t> out, int hz, int rate, std::int16_t amplitude) {
    if (hz <= 0 || rate <= 0) {
        for (auto& sample : out) sample = 0;
        return;
    }
    for (auto& sample : out) {
        sample = 2 * phase < rate ? amplitude : static_cast<std::int16_t>(-amplitude);
        phase = (phase + hz) % rate;
    }
}

Speaker::Speaker(Clock::duration linger) : linger_(linger) {}

Speaker::~Speaker() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (audio_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::start() {
    if (audio_tried_) return;
    audio_tried_ = true;
    audio_started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

bool Speaker::available() {
    start();
    return audio_started_;
}

void Speaker::open_device() {
    SDL_AudioSpec want{};
    want.freq = SAMPLE_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = BUFFER_SAMPLES;
    want.callback = &Speaker::fill_buffer;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) return;
    rate_ = have.freq;
    wave_ = SquareWave{};  // the callback has not run yet: every beep of a new device starts alike
}

void Speaker::set_frequency(int hz) {
    if (hz <= 0) {
        hz_.store(0);
        if (device_ != 0 && !quiet_since_) quiet_since_ = Clock::now();
        return;
    }
    quiet_since_.reset();
    hz_.store(hz);
    if (device_ != 0 || !available()) return;
    open_device();
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, 0);  // the tone is set: its first buffer sounds
    } else {  // no device to sound on: stay silent, without SDL's audio running for nothing
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audio_started_ = false;
    }
}

void Speaker::close_if_quiet() {
    if (device_ == 0 || !quiet_since_ || Clock::now() - *quiet_since_ < linger_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    quiet_since_.reset();
    // SDL's audio runs a thread of its own while started (it watches for devices plugged in):
    // a silent speaker stops it too, and the next tone starts the audio again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_tried_ = audio_started_ = false;
}

std::optional<Speaker::Clock::time_point> Speaker::close_due() const {
    if (device_ == 0 || !quiet_since_) return std::nullopt;
    return *quiet_since_ + linger_;
}

void SDLCALL Speaker::fill_buffer(void* speaker, Uint8* stream, int bytes) {
    auto& self = *static_cast<Speaker*>(speaker);
    std::span<std::int16_t> samples(reinterpret_cast<std::int16_t*>(stream),
                                    static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    self.wave_.fill(samples, self.hz_.load(), self.rate_, AMPLITUDE);
}

}  // namespace platform
