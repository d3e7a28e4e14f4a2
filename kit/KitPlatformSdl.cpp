// The SDL2 platform: one window with one streaming texture, keyboard and
// game controller, SDL_mixer for sound and music.
#include "kit/KitPlatform.h"
#include "kit/kit.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <time.h>

namespace kit {
namespace {

constexpr int kW = 640, kH = 480;
// One frame at 60 Hz, used for pacing when vsync does not hold Present back.
constexpr int kFrameUs = 16667;
constexpr int kStickDeadZone = 12000;  // of 32767

// Absolute monotonic time, used only to measure gaps between presents.
std::int64_t NowUs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

class SdlPlatform final : public Platform {
 public:
  // Close checks every flag and pointer before acting, so running it again after an explicit Close
  // does nothing.
  ~SdlPlatform() override { Close(); }

  // Each failure calls Close, which undoes only the steps that set their flag or pointer.
  // Controllers and audio are optional: when they fail, the window still opens and HasAudio
  // reports false.
  bool Open(const WindowOptions& options) override {
    // "0" asks SDL for nearest-pixel scaling, so scaled frames stay sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    video_ = true;
    controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (!options.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.titleUtf8.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, kW, kH, flags);
    if (!window_) {
      Close();
      return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software renderer is the fallback, and Present's sleep then does the pacing.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      Close();
      return false;
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kW, kH);
    if (!texture_) {
      Close();
      return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    if (!options.windowed) SDL_ShowCursor(SDL_DISABLE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      audioSub_ = true;
      Mix_Init(MIX_INIT_MP3);
      if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        audio_ = true;
        // Starts with no mixer channels. LoadClip allocates them as clips claim them.
        Mix_AllocateChannels(0);
      }
    }
    lastPresent_ = NowUs();
    return true;
  }

  // Frees audio before the pad, then the texture, renderer and window, then the subsystems. Each
  // flag is cleared so nothing is freed twice.
  void Close() override {
    if (audio_) {
      StopMusic();
      Mix_HaltChannel(-1);
      for (Clip& c : clips_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
      clips_.clear();
      channels_ = 0;
      Mix_CloseAudio();
      audio_ = false;
    }
    if (audioSub_) {
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      audioSub_ = false;
    }
    if (pad_) SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    controllers_ = false;
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    video_ = false;
  }

  void Present(const std::uint32_t* frame, bool pace) override {
    if (!renderer_) return;
    // The frame must be 640x480 words. Blending is off, so the top byte of each pixel is ignored.
    SDL_UpdateTexture(texture_, nullptr, frame, kW * 4);
    int ow = kW, oh = kH;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // Largest integer scale that fits; below 1x, the fitting fraction.
    double fit = std::min(static_cast<double>(ow) / kW, static_cast<double>(oh) / kH);
    // Example: output 1920x1080: fit = min(3, 2.25) = 2.25, scale 2, a 1280x960 image at (320,60).
    // Output 800x500: scale 1, centred. Output 320x240: scale 0.5, which fills it.
    double scale = fit >= 1.0 ? static_cast<int>(fit) : fit;
    SDL_Rect dst;
    dst.w = std::max(1, static_cast<int>(kW * scale));
    dst.h = std::max(1, static_cast<int>(kH * scale));
    dst.x = (ow - dst.w) / 2;
    dst.y = (oh - dst.h) / 2;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    if (pace) {
      // Without vsync (or when it is ignored) sleep out the frame instead of spinning.
      std::int64_t now = NowUs();
      std::int64_t left = kFrameUs - (now - lastPresent_);
      // Sleeps only when more than 1 ms of the frame is left, and never longer than one frame.
      if (left > 1000) {
        left = std::min<std::int64_t>(left, kFrameUs);
        timespec ts{0, static_cast<long>(left) * 1000};
        nanosleep(&ts, nullptr);
      }
    }
    // Taken after any sleep, so the next frame's budget starts here.
    lastPresent_ = NowUs();
  }

  // A quit, whether the SDL quit event or a window-close event, stays set. Only one controller is
  // held at a time. When it is removed, the first other controller found is opened.
  void PumpEvents() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          quit_ = true;
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
          break;
        case SDL_CONTROLLERDEVICEADDED:
          // Device-added events carry a device index, while removal events carry an instance id.
          // That is why OpenPad records padId_.
          if (!pad_) OpenPad(e.cdevice.which);
          break;
        case SDL_CONTROLLERDEVICEREMOVED:
          if (pad_ && e.cdevice.which == padId_) {
            SDL_GameControllerClose(pad_);
            pad_ = nullptr;
            for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i)
              if (SDL_IsGameController(i)) OpenPad(i);
          }
          break;
        default:
          break;
      }
    }
  }

  bool QuitRequested() override { return quit_; }

  // Keyboard and controller bits are ORed together, so either can drive the same direction or
  // button.
  int PadBits() override {
    int bits = 0;
    const Uint8* k = SDL_GetKeyboardState(nullptr);
    if (k) {
      if (k[SDL_SCANCODE_DOWN] || k[SDL_SCANCODE_KP_2]) bits |= KIT_PAD_DOWN;
      if (k[SDL_SCANCODE_LEFT] || k[SDL_SCANCODE_KP_4]) bits |= KIT_PAD_LEFT;
      if (k[SDL_SCANCODE_RIGHT] || k[SDL_SCANCODE_KP_6]) bits |= KIT_PAD_RIGHT;
      if (k[SDL_SCANCODE_UP] || k[SDL_SCANCODE_KP_8]) bits |= KIT_PAD_UP;
      if (k[SDL_SCANCODE_Z]) bits |= KIT_PAD_1;
      if (k[SDL_SCANCODE_X]) bits |= KIT_PAD_2;
      if (k[SDL_SCANCODE_C]) bits |= KIT_PAD_3;
      if (k[SDL_SCANCODE_A]) bits |= KIT_PAD_4;
    }
    if (pad_) {
      auto button = [&](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad_, b) != 0; };
      int ax = SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX);
      int ay = SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY);
      if (button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || ay > kStickDeadZone) bits |= KIT_PAD_DOWN;
      if (button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || ax < -kStickDeadZone) bits |= KIT_PAD_LEFT;
      if (button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || ax > kStickDeadZone) bits |= KIT_PAD_RIGHT;
      if (button(SDL_CONTROLLER_BUTTON_DPAD_UP) || ay < -kStickDeadZone) bits |= KIT_PAD_UP;
      if (button(SDL_CONTROLLER_BUTTON_A)) bits |= KIT_PAD_1;
      if (button(SDL_CONTROLLER_BUTTON_B)) bits |= KIT_PAD_2;
      if (button(SDL_CONTROLLER_BUTTON_X)) bits |= KIT_PAD_3;
      if (button(SDL_CONTROLLER_BUTTON_Y)) bits |= KIT_PAD_4;
    }
    return bits;
  }

  bool KeyDown(int key) override {
    // Only Escape is reported. Every other key reads as up.
    if (key != KIT_KEY_ESCAPE) return false;
    const Uint8* k = SDL_GetKeyboardState(nullptr);
    return k && k[SDL_SCANCODE_ESCAPE];
  }

  bool HasAudio() override { return audio_; }

  // Each clip owns `buffers` mixer channels of its own, played in turn.
  int LoadClip(const std::uint8_t* data, std::size_t size, int buffers) override {
    if (!audio_ || !data || size == 0) return -1;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return -1;
    // freesrc = 1 makes SDL_mixer close rw whether the load succeeds or not.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) return -1;
    Clip c;
    c.chunk = chunk;
    // Channels are handed out in one block per clip and never returned by FreeClip, so channels_
    // only grows until Close.
    c.first = channels_;
    c.buffers = buffers;
    channels_ += buffers;
    if (channels_ > allocated_) {
      // Rounds up to a multiple of 32, so channels_ = 33 allocates 64.
      allocated_ = (channels_ + 31) / 32 * 32;
      Mix_AllocateChannels(allocated_);
    }
    clips_.push_back(c);
    // The clip id is the vector index. Freed clips keep their slot, so ids are not reused.
    return static_cast<int>(clips_.size()) - 1;
  }

  void FreeClip(int clip) override {
    Clip* c = ClipAt(clip);
    if (!c) return;
    for (int i = 0; i < c->buffers; ++i) Mix_HaltChannel(c->first + i);
    Mix_FreeChunk(c->chunk);
    c->chunk = nullptr;
  }

  bool PlayClip(int clip, int buffer, int volume, bool fromTop) override {
    Clip* c = ClipAt(clip);
    if (!c || buffer < 0 || buffer >= c->buffers) return false;
    int ch = c->first + buffer;
    if (Mix_Playing(ch)) {
      // A busy channel with fromTop false keeps playing and counts as success.
      if (!fromTop) return true;
      Mix_HaltChannel(ch);
    }
    // Volume is set on the channel before the clip starts.
    Mix_Volume(ch, MixerVolume(volume));
    return Mix_PlayChannel(ch, c->chunk, 0) >= 0;
  }

  bool ClipPlaying(int clip, int buffer) override {
    Clip* c = ClipAt(clip);
    return c && buffer >= 0 && buffer < c->buffers && Mix_Playing(c->first + buffer);
  }

  void StopClip(int clip) override {
    if (Clip* c = ClipAt(clip))
      for (int i = 0; i < c->buffers; ++i) Mix_HaltChannel(c->first + i);
  }

  void SetClipVolume(int clip, int volume) override {
    if (Clip* c = ClipAt(clip))
      for (int i = 0; i < c->buffers; ++i) Mix_Volume(c->first + i, MixerVolume(volume));
  }

  bool PlayMusic(std::vector<std::uint8_t> data, bool loop, int volume) override {
    StopMusic();
    if (!audio_ || data.empty()) return false;
    musicData_ = std::move(data);
    // The RW reads straight from musicData_, which is why the data is kept in the object until
    // StopMusic.
    SDL_RWops* rw = SDL_RWFromConstMem(musicData_.data(), static_cast<int>(musicData_.size()));
    music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music_) {
      musicData_.clear();
      return false;
    }
    Mix_VolumeMusic(MixerVolume(volume));
    // -1 loops without end, and 1 plays once.
    return Mix_PlayMusic(music_, loop ? -1 : 1) == 0;
  }

  void StopMusic() override {
    if (!audio_) return;
    if (music_) {
      Mix_HaltMusic();
      // The music must be freed while musicData_ still holds the bytes it reads.
      Mix_FreeMusic(music_);  // before its data goes
      music_ = nullptr;
    }
    musicData_.clear();
    musicData_.shrink_to_fit();
  }

  void SetMusicVolume(int volume) override {
    if (audio_) Mix_VolumeMusic(MixerVolume(volume));
  }

  bool MusicPlaying() override { return audio_ && music_ && Mix_PlayingMusic(); }

 private:
  struct Clip {
    Mix_Chunk* chunk = nullptr;
    int first = 0;
    int buffers = 1;
  };

  Clip* ClipAt(int clip) {
    if (clip < 0 || static_cast<std::size_t>(clip) >= clips_.size()) return nullptr;
    // Freed clips keep their slot with a null chunk, and these count as no clip.
    return clips_[clip].chunk ? &clips_[clip] : nullptr;
  }

  void OpenPad(int index) {
    pad_ = SDL_GameControllerOpen(index);
    if (pad_) padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool video_ = false, controllers_ = false, audioSub_ = false, audio_ = false;
  bool quit_ = false;
  SDL_GameController* pad_ = nullptr;
  // The instance id of the open controller, matched against removal events.
  SDL_JoystickID padId_ = -1;
  std::vector<Clip> clips_;
  // channels_ is the next mixer channel to hand out. allocated_ is how many the mixer has been
  // given.
  int channels_ = 0, allocated_ = 0;
  Mix_Music* music_ = nullptr;
  std::vector<std::uint8_t> musicData_;
  // Time of the last present, the start point for the next frame's pacing.
  std::int64_t lastPresent_ = 0;
};

}  // namespace

std::unique_ptr<Platform> CreateSdlPlatform() { return std::make_unique<SdlPlatform>(); }

}  // namespace kit
