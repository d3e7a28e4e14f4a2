// Sound handles and music. Files are read whole through the stream table;
// decoding and mixing belong to the platform. Without an audio device the
// handles stay valid and playing does nothing.
#include "kit/KitInternal.h"
#include "kit/KitPlatform.h"
#include "kit/kit.h"

#include <algorithm>

namespace kit {

Platform* CurrentPlatform();  // KitLife.cpp; null while the kit is not running

namespace {

struct Sound {
  std::string path;
  std::vector<std::uint8_t> data;  // kept so the clip can be rebuilt after KitInit
  int buffers = 1;
  int next = 0;     // buffer of the next play
  int last = -1;    // buffer of the last play
  int volume = 255;
  int clip = -1;
  Platform* clipOwner = nullptr;
};

std::vector<std::unique_ptr<Sound>> g_sounds;  // handle = index + 1
std::vector<std::string> g_log;
int g_musicVolume = 255;

void Log(std::string line) {
  if (IsHeadless()) g_log.push_back(std::move(line));
}

Sound* SoundOf(int handle) {
  if (handle <= 0 || static_cast<std::size_t>(handle) > g_sounds.size()) return nullptr;
  return g_sounds[handle - 1].get();
}

// The clip of the running platform, decoded on demand.
int ClipOf(Sound* s) {
  Platform* p = CurrentPlatform();
  if (!p || !p->HasAudio()) return -1;
  if (s->clipOwner != p) {
    s->clip = p->LoadClip(s->data.data(), s->data.size(), s->buffers);
    s->clipOwner = p;
    if (s->clip >= 0) p->SetClipVolume(s->clip, s->volume);
  }
  return s->clip;
}

}  // namespace

void ResetSound() {
  ReleaseSoundDevice();
  g_sounds.clear();
  g_log.clear();
  g_musicVolume = 255;
}

void ReleaseSoundDevice() {
  Platform* p = CurrentPlatform();
  for (auto& s : g_sounds) {
    if (!s) continue;
    if (p && s->clipOwner == p && s->clip >= 0) p->FreeClip(s->clip);
    s->clip = -1;
    s->clipOwner = nullptr;
  }
  if (p) p->StopMusic();
}

std::vector<std::string>& SoundLog() { return g_log; }

}  // namespace kit

using namespace kit;

int KitLoadSound(const char* path, int bufferCount, int) {
  auto s = std::make_unique<Sound>();
  if (!path || !ReadWholeStream(path, &s->data) || s->data.empty()) {
    LogLine(std::string("sound file not found: ") + (path ? path : "(null)"));
    return -1;
  }
  s->path = path;
  s->buffers = std::clamp(bufferCount, 1, 16);
  Platform* p = CurrentPlatform();
  if (p && p->HasAudio()) {
    s->clip = p->LoadClip(s->data.data(), s->data.size(), s->buffers);
    s->clipOwner = p;
    if (s->clip < 0) {
      LogLine(std::string("sound file could not be decoded: ") + path);
      return -1;
    }
  }
  g_sounds.push_back(std::move(s));
  return static_cast<int>(g_sounds.size());
}

int KitPlaySound(int sound, int playType, int fromTop) {
  Log("sound " + std::to_string(sound) + " " + std::to_string(playType));
  Sound* s = SoundOf(sound);
  if (!s) return -1;
  int clip = ClipOf(s);
  if (clip < 0 || !Running()) return 0;
  Platform* p = CurrentPlatform();
  int buffer = s->next;
  s->next = (s->next + 1) % s->buffers;
  s->last = buffer;
  if (!p->PlayClip(clip, buffer, s->volume, fromTop != 0)) return -1;
  if (playType == KIT_PLAY_WAIT) {
    // Block until the end, keeping the window alive; a quit request ends the wait.
    while (p->ClipPlaying(clip, buffer)) {
      p->PumpEvents();
      if (p->QuitRequested()) break;
      KitWaitMilliseconds(5);
    }
  }
  return 0;
}

int KitStopSound(int sound) {
  Sound* s = SoundOf(sound);
  if (!s) return -1;
  Platform* p = CurrentPlatform();
  if (p && s->clipOwner == p && s->clip >= 0) p->StopClip(s->clip);
  return 0;
}

int KitSetSoundVolume(int volume, int sound) {
  Log("soundvol " + std::to_string(sound) + " " + std::to_string(volume));
  Sound* s = SoundOf(sound);
  if (!s) return -1;
  s->volume = std::clamp(volume, 0, 255);
  Platform* p = CurrentPlatform();
  if (p && s->clipOwner == p && s->clip >= 0) p->SetClipVolume(s->clip, s->volume);
  return 0;
}

int KitPlayMusic(const char* path, int playType) {
  Log(std::string("music ") + (path ? path : "(null)") + " " + std::to_string(playType));
  if (!path) return -1;
  Platform* p = CurrentPlatform();
  if (p) p->StopMusic();
  std::vector<std::uint8_t> data;
  if (!ReadWholeStream(path, &data) || data.empty()) {
    LogLine(std::string("music file not found: ") + path);
    return -1;
  }
  if (!p || !p->HasAudio()) return 0;
  return p->PlayMusic(std::move(data), playType == KIT_PLAY_LOOP, g_musicVolume) ? 0 : -1;
}

int KitStopMusic() {
  Log("stopmusic");
  if (Platform* p = CurrentPlatform()) p->StopMusic();
  return 0;
}

int KitSetMusicVolume(int volume) {
  Log("musicvol " + std::to_string(volume));
  g_musicVolume = std::clamp(volume, 0, 255);
  if (Platform* p = CurrentPlatform()) p->SetMusicVolume(g_musicVolume);
  return 0;
}

int KitIsMusicPlaying() {
  Platform* p = CurrentPlatform();
  return (p && p->MusicPlaying()) ? 1 : 0;
}
