// Stand-in sounds: a short distinct WAV for every effect, and genuine MP3 for
// the fanfare and the sixteen music tracks (whole bars, so they loop cleanly).
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/SoundBank.h"
#include "tools/AssetMaker.h"

namespace {

// Every length below is a sample count at this rate, so one second is 22050 samples.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// Deterministic noise and choices.
struct Lcg {
  std::uint32_t state;
  // The generator's only state is this word, so a given seed always replays the same sequence; the
  // caller sets the seed, and the multiply and add wrap modulo 2^32.
  std::uint32_t Next() { return state = state * 1664525u + 1013904223u; }
  // The top 24 bits are divided by 2^24, so results fall in [0, 1) and never reach 1.
  double Unit() { return (Next() >> 8) / 16777216.0; }  // 0..1
};

std::uint32_t NameSeed(const std::string& name) {
  std::uint32_t h = 2166136261u;
  // Each byte is XORed in and then multiplied, so renaming a file changes its seed and with it
  // every random draw for that effect.
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

double Oscillator(int wave, double phase) {
  // Phase is counted in cycles, and only its fractional part matters, so callers may let it grow
  // without bound.
  double p = phase - std::floor(phase);
  switch (wave) {
    case 0: return std::sin(2 * kPi * p);
    case 1: return p < 0.5 ? 0.6 : -0.6;                 // square
    case 2: return 2.0 * p - 1.0;                        // saw
    // The triangle starts at -1 at p = 0, reaches +1 at p = 0.5 and is back at 0 by p = 0.75.
    default: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;     // triangle
  }
}

std::vector<std::int16_t> ToPcm(const std::vector<double>& s) {
  std::vector<std::int16_t> pcm(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Out-of-range samples are clipped to ±1, and the scale stays just under the int16 limit.
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i], -1.0, 1.0) * 32000.0));
  }
  return pcm;
}

void Put16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

// The output is a 44-byte RIFF header followed by mono 16-bit little-endian samples.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& pcm) {
  std::vector<std::uint8_t> out;
  std::uint32_t bytes = static_cast<std::uint32_t>(pcm.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts everything after its own field: the 36 remaining header bytes plus the
  // sample data.
  Put32(out, 36 + bytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kRate);
  // The byte rate and the block align (2) follow from one channel of 2-byte samples.
  Put32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, bytes);
  for (std::int16_t s : pcm) Put16(out, s);
  return out;
}

// One effect: a tone sweeping from f0 to f1 with some noise, shaped by an
// attack/decay envelope; every parameter follows from the sound's place in
// the table and its name, so no two sound alike.
std::vector<std::uint8_t> MakeEffect(const SoundFile& f, std::size_t index) {
  std::string name = f.file;
  Lcg rng{NameSeed(name)};
  // The order of the draws matters: seconds is drawn first, then f1, then any draw in the
  // branches, then one per sample for noise, so reordering them changes every effect.
  double seconds = 0.12 + 0.3 * rng.Unit();
  // The table index picks a pitch: (index·7 mod 36) semitones above 180 Hz. For index 5 that is 35
  // semitones, about 1360 Hz.
  double f0 = 180.0 * std::pow(2.0, (index * 7 % 36) / 12.0);
  double f1 = f0 * (0.4 + 1.6 * rng.Unit());
  int wave = static_cast<int>(index % 4);
  double noise = 0.0;
  int steps = 1;  // > 1: a little arpeggio
  if (name.rfind("hit_", 0) == 0 || name.rfind("e_bom", 0) == 0 || name == "e_finalbom.wav" ||
      name == "e_clash.wav") {
    noise = 0.6, f1 = f0 * 0.3, seconds = 0.15 + 0.1 * rng.Unit();
  } else if (name.rfind("ruvak", 0) == 0) {
    wave = 2, f0 = 200 + 25.0 * (index % 10), f1 = f0 * 0.8, seconds = 0.18;
  } else if (name == "lvup.wav" || name == "inn.wav" || name == "itm01.wav" || name == "recovor.wav") {
    steps = 4, f1 = f0 * 2, seconds = 0.45;
  } else if (name == "death.wav" || name.rfind("nochi", 0) == 0) {
    f1 = f0 * 0.25, seconds = 0.5;
  } else if (name == "e_wind.wav" || name == "e_airr.wav" || name == "e_tumuji.wav") {
    noise = 0.8;
  }
  // These overrides run after the branches and replace their values. With f0 equal to f1, the
  // sweep below stays at a constant pitch.
  if (name == "cursor.wav") seconds = 0.05, f0 = f1 = 1200, wave = 1;
  if (name == "enter.wav") seconds = 0.1, f0 = 880, f1 = 1320, wave = 1;
  if (name == "cancel.wav") seconds = 0.1, f0 = 660, f1 = 440, wave = 1;
  if (name == "error.wav") seconds = 0.2, f0 = f1 = 150, wave = 1;

  // Truncated: 0.05 s gives 1102 samples.
  int n = static_cast<int>(seconds * kRate);
  std::vector<double> s(n);
  double phase = 0.0;
  double lowNoise = 0.0;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / n;
    double freq;
    if (steps > 1) {
      static const double kSemis[4] = {0, 4, 7, 12};
      // The pitch steps through 0, 4, 7 and 12 semitones, one step per quarter of the sound;
      // min(3) keeps t·steps from indexing past the table.
      freq = f0 * std::pow(2.0, kSemis[std::min(3, static_cast<int>(t * steps))] / 12.0);
    } else {
      // The glide is exponential, so pitch moves by equal musical intervals over time, reaching f1
      // only as t nears 1.
      freq = f0 * std::pow(f1 / f0, t);
    }
    // Phase is accumulated rather than computed as freq·time, so the waveform stays continuous as
    // the frequency changes.
    phase += freq / kRate;
    // The attack ramps up over about 110 samples (5 ms), then decay takes over; the envelope falls
    // to zero at the end.
    double attack = std::min(1.0, i / (0.005 * kRate));
    double env = attack * std::pow(1.0 - t, 1.5);
    // A one-pole low-pass filter on white noise; the ×2 below makes up for the level it loses.
    lowNoise += 0.3 * ((rng.Unit() * 2 - 1) - lowNoise);
    s[i] = 0.7 * env * ((1 - noise) * Oscillator(wave, phase) + noise * lowNoise * 2.0);
  }
  return EncodeWav(ToPcm(s));
}

// A little two-voice tune: melody and bass over a four-chord loop.
std::vector<double> MakeTune(int track) {
  Lcg rng{0x9E3779B9u * static_cast<std::uint32_t>(track + 1)};
  bool minor = track % 2 == 1;
  // Tempo runs from 96 to 136 BPM in six steps, and the root runs from MIDI 45 to 56.
  int bpm = 96 + 8 * (track % 6);
  int root = 45 + (track * 5) % 12;  // MIDI note of the bass root
  const int bars = 2;
  // Whole number of samples per eighth note; the track is a whole number of bars.
  int eighth = kRate * 60 / bpm / 2;
  int total = bars * 8 * eighth;
  static const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
  static const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
  const int* scale = minor ? kMinor : kMajor;
  static const int kProgMajor[4] = {0, 4, 5, 3};
  static const int kProgMinor[4] = {0, 5, 2, 6};
  const int* prog = minor ? kProgMinor : kProgMajor;
  auto note = [&](int degree, int octave) {
    int oct = degree / 7 + octave;
    int d = ((degree % 7) + 7) % 7;
    // Scale degree to MIDI note to Hz. For track 0, degree 7 at octave 1 gives MIDI 69, which is
    // 440 Hz, and bass chord 0 gives MIDI 45, which is 220 Hz.
    return 440.0 * std::pow(2.0, (root + 12 * oct + scale[d] - 69) / 12.0);
  };
  std::vector<double> s(total, 0.0);
  int melodyWave = 1 + track % 3;
  int degree = 7;
  for (int e = 0; e < bars * 8; ++e) {
    // The chord changes every four eighths, so the sixteen eighths pass through the four-chord
    // loop once.
    int chord = prog[(e / 4) % 4];
    // Melody: a random walk near the chord, resting now and then.
    if (e % 4 == 0) degree = 7 + chord + 2 * static_cast<int>(rng.Unit() * 3);
    else degree += static_cast<int>(rng.Unit() * 5) - 2;
    degree = std::clamp(degree, 5, 16);
    bool rest = rng.Unit() < 0.15;
    double fm = note(degree, 1), fb = note(chord, 0);
    for (int i = 0; i < eighth; ++i) {
      int at = e * eighth + i;
      double t = static_cast<double>(i) / eighth;
      double env = std::min(1.0, i / 80.0) * (1.0 - t) * (1.0 - t);
      // Oscillator phase restarts at zero on each eighth, so every note begins at the same point
      // in its cycle.
      double m = rest ? 0.0 : 0.28 * env * Oscillator(melodyWave, fm * i / kRate);
      // The last factor fades the bass out over its final 200 samples, avoiding a click where
      // notes join and where the loop wraps.
      double benv = std::min(1.0, i / 80.0) * (1.0 - 0.6 * t) * std::min(1.0, (eighth - i) / 200.0);
      double b = 0.35 * benv * Oscillator(3, fb * i / kRate);
      // Each sample belongs to exactly one eighth, so plain assignment covers the whole buffer.
      s[at] = m + b;
    }
  }
  return s;
}

std::vector<double> MakeFanfare() {
  // Rising arpeggio, then a held chord fading out.
  const double notes[4] = {523.25, 659.25, 783.99, 1046.5};
  int step = kRate / 7;
  int hold = kRate * 3 / 2;
  // Four steps of 3150 samples plus a 33075-sample hold give 45675 samples.
  std::vector<double> s(4 * step + hold, 0.0);
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < step; ++i) {
      double env = std::min(1.0, i / 60.0) * (1.0 - 0.5 * i / step);
      s[k * step + i] += 0.4 * env * Oscillator(1, notes[k] * i / kRate);
    }
  }
  for (int i = 0; i < hold; ++i) {
    double env = std::min(1.0, i / 60.0) * (1.0 - static_cast<double>(i) / hold);
    double v = 0;
    // The lower three pitches are triangles and the top one a square. Their sum is at most 3.6, so
    // the ×0.2 keeps the peak near 0.72.
    for (int k = 0; k < 4; ++k) v += Oscillator(k == 3 ? 1 : 3, notes[k] * i / kRate);
    s[4 * step + i] = 0.2 * env * v;
  }
  return s;
}

std::vector<std::uint8_t> EncodeMp3(const std::vector<double>& samples) {
  std::vector<std::int16_t> pcm = ToPcm(samples);
  std::vector<std::uint8_t> out;
  lame_global_flags* lame = lame_init();
  // On any failure, an empty buffer is returned.
  if (!lame) return out;
  lame_set_in_samplerate(lame, kRate);
  lame_set_out_samplerate(lame, kRate);
  lame_set_num_channels(lame, 1);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, 64);
  lame_set_quality(lame, 7);
  // The Info tag carries encoder delay and padding, so decoders that honour
  // it loop without a gap.
  lame_set_bWriteVbrTag(lame, 1);
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    return out;
  }
  // 1.25× the sample count plus 7200 is LAME's worst-case output size for encoding; the extra 8192
  // bytes leave room for the flush.
  std::vector<unsigned char> buffer(pcm.size() * 5 / 4 + 7200 + 8192);
  int written = lame_encode_buffer(lame, pcm.data(), nullptr, static_cast<int>(pcm.size()),
                                   buffer.data(), static_cast<int>(buffer.size()));
  if (written < 0) {
    lame_close(lame);
    return out;
  }
  int flushed = lame_encode_flush(lame, buffer.data() + written,
                                  static_cast<int>(buffer.size()) - written);
  if (flushed < 0) {
    lame_close(lame);
    return out;
  }
  out.assign(buffer.begin(), buffer.begin() + written + flushed);
  unsigned char tag[2880];
  std::size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
  // With the tag enabled, LAME reserves a first frame that this call fills in after encoding. The
  // frame is copied over the start of the output only if it fits.
  if (tagSize > 0 && tagSize <= out.size()) std::memcpy(out.data(), tag, tagSize);
  lame_close(lame);
  return out;
}

struct SoundJob {
  std::string name;
  int kind;        // 0 effect, 1 fanfare, 2 music
  int number;      // table index or music number
};

std::vector<SoundJob> AllJobs() {
  std::size_t count = 0;
  const SoundFile* files = SoundBank::Files(&count);
  std::vector<SoundJob> jobs;
  for (std::size_t i = 0; i < count; ++i) {
    std::string name = files[i].file;
    // Every table entry ending in ".mp3" gets the fanfare; all other entries become effects.
    bool mp3 = name.size() > 4 && name.compare(name.size() - 4, 4, ".mp3") == 0;
    jobs.push_back(SoundJob{name, mp3 ? 1 : 0, static_cast<int>(i)});
  }
  // Music tracks follow the table entries and are named bgm0.mp3 up to bgm{BGM_COUNT-1}.mp3.
  for (int n = 0; n < BGM_COUNT; ++n) {
    jobs.push_back(SoundJob{"bgm" + std::to_string(n) + ".mp3", 2, n});
  }
  return jobs;
}

}  // namespace

std::vector<std::string> SoundFileNames() {
  std::vector<std::string> names;
  for (const SoundJob& j : AllJobs()) names.push_back(j.name);
  return names;
}

std::vector<AssetFile> MakeSoundFiles(const AssetFilter& only) {
  std::vector<SoundJob> jobs;
  for (const SoundJob& j : AllJobs()) {
    // An empty filter selects every job; otherwise names must match exactly. Filtered jobs keep
    // their table index, so an effect sounds the same as in a full build.
    if (only.empty() || std::find(only.begin(), only.end(), j.name) != only.end()) jobs.push_back(j);
  }
  std::size_t count = 0;
  const SoundFile* files = SoundBank::Files(&count);
  // The output is sized up front, so each parallel task writes only its own slot k, while jobs and
  // files are only read.
  std::vector<AssetFile> out(jobs.size());
  ParallelFor(jobs.size(), [&](std::size_t k) {
    const SoundJob& j = jobs[k];
    out[k].name = j.name;
    if (j.kind == 0) {
      out[k].data = MakeEffect(files[j.number], static_cast<std::size_t>(j.number));
    } else if (j.kind == 1) {
      out[k].data = EncodeMp3(MakeFanfare());
    } else {
      out[k].data = EncodeMp3(MakeTune(j.number));
    }
  });
  return out;
}
