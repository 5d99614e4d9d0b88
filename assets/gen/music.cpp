#include "music.h"

#include <cmath>
#include <vector>

#include "synth.h"

namespace art {
namespace {

// The tunes play on their own, each as loud to the ear as a minute of play (about -24.5
// LUFS), so that none blares after a game or after another. Their peaks are set to
// reach that: the intro's drums peak far above its body, the lose tune's long saw
// notes sit close under their peaks.
namespace peak {
constexpr double kIntro = -3.2;
constexpr double kWin = -12.0;
constexpr double kLose = -16.9;
}  // namespace peak

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double Note(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

enum : int {
  G2 = 43,
  A2 = 45,
  C3 = 48,
  D3 = 50,
  E3 = 52,
  F2 = 41,
  G3 = 55,
  A3 = 57,
  B3 = 59,
  C4 = 60,
  D4 = 62,
  E4 = 64,
  F4 = 65,
  Fs4 = 66,
  G4 = 67,
  A4 = 69,
  B4 = 71,
  C5 = 72,
  D5 = 74,
  E5 = 76,
  F5 = 77,
  G5 = 79,
  A5 = 81,
  C6 = 84,
  Rest = 0
};

struct Step {
  int note;
  double beats;
};

// A plucky lead: a pulse with a quick filter pluck and a touch of vibrato.
Mono Lead(int midi, double seconds) {
  const double f = Note(midi);
  Mono m = Tone(
      seconds,
      [f](double t) {
        return f * (1 + 0.006 * std::sin(2 * 3.14159 * 5.5 * t) * std::min(1.0, t * 4));
      },
      Wave::kPulse);
  m = LowPass(m, [f](double t) { return f * (2 + 8 * std::exp(-t * 14)); });
  return Shape(
      m, [seconds](double t) { return Envelope(t, 0.006, seconds) * 0.9 + 0.1 * (t < seconds); });
}

Mono Bass(int midi, double seconds) {
  Mono m = Tone(seconds, Constant(Note(midi)), Wave::kTriangle);
  return Shape(m, [seconds](double t) {
    return std::min(1.0, t / 0.005) * std::exp(-t * 3) * (t < seconds ? 1 - t / seconds : 0);
  });
}

Mono Kick(Random&) {
  Mono m = Tone(0.18, GlideExp(150, 50, 0.1), Wave::kSine);
  return Shape(m, [](double t) { return Envelope(t, 0.002, 0.18); });
}

Mono Snare(Random& rnd) {
  Mono n = Shape(BandPass(Noise(0.14, rnd), Constant(3000), 0.8),
                 [](double t) { return Envelope(t, 0.001, 0.14) * 1.2; });
  MixInto(n,
          Shape(Tone(0.06, GlideExp(260, 180, 0.05), Wave::kTriangle),
                [](double t) { return Envelope(t, 0.001, 0.06) * 0.5; }),
          0);
  return n;
}

Mono Hat(Random& rnd) {
  return Shape(HighPass(Noise(0.04, rnd), Constant(7000)),
               [](double t) { return Envelope(t, 0.001, 0.04) * 0.5; });
}

// Lays a melody of steps one after another from `start`, each note `gate` of its step.
void Melody(Mono& into, const std::vector<Step>& steps, double beat, double start, double gain,
            Mono (*voice)(int, double), double gate = 0.9) {
  double t = start;
  for (const Step& s : steps) {
    if (s.note != Rest) MixInto(into, voice(s.note, s.beats * beat * gate), t, gain);
    t += s.beats * beat;
  }
}

}  // namespace

Sound IntroJingle() {
  // 140 beats a minute: the tune and its last ringing chord fill the title screen's
  // 7.2 seconds (72 frames of 100 ms).
  const double beat = 60.0 / 140;
  Random rnd(707);
  Mono lead, chords, bass, drums, hats;
  Melody(lead,
         {{C5, .5}, {E5, .5}, {G5, .5}, {E5, .5}, {C5, .5}, {E5, .5}, {G5, .5}, {A5, .5}, {G5, 1},
          {E5, 1},  {C5, .5}, {D5, .5}, {E5, 1},  {F5, .5}, {A5, .5}, {C6, .5}, {A5, .5}, {G5, .5},
          {E5, .5}, {C5, .5}, {E5, .5}, {D5, .5}, {G4, .5}, {B4, .5}, {D5, .5}, {C5, 2}},
         beat, 0, 0.55, Lead);
  // Oom-pah: roots on the beat, chords off it. C, A minor, F, G then home to C.
  const int roots[] = {C3, C3, A2, A2, F2, F2, G2, C3};
  const int chordNotes[8][3] = {{E4, G4, C5}, {E4, G4, C5}, {E4, A4, C5}, {E4, A4, C5},
                                {F4, A4, C5}, {F4, A4, C5}, {D4, G4, B4}, {E4, G4, C5}};
  for (int half = 0; half < 8; ++half) {
    const double t = half * 2 * beat;
    MixInto(bass, Bass(roots[half], beat * 0.9), t, 0.9);
    MixInto(bass, Bass(roots[half] + 7, beat * 0.9), t + beat, 0.7);
    if (half < 7) {
      for (int n : chordNotes[half]) {
        MixInto(chords, Lead(n, beat * 0.35), t + beat * 0.5, 0.14);
        MixInto(chords, Lead(n, beat * 0.35), t + beat * 1.5, 0.14);
      }
    }
  }
  // The last chord rings out.
  for (int n : {C4, E4, G4, C5}) MixInto(chords, Lead(n, 1.1), 14 * beat, 0.18);
  MixInto(bass, Bass(C3, 1.1), 14 * beat, 1.0);
  for (int b = 0; b < 14; ++b) {
    MixInto(drums, b % 2 == 0 ? Kick(rnd) : Snare(rnd), b * beat, b % 2 == 0 ? 1.0 : 0.45);
    MixInto(hats, Hat(rnd), b * beat + beat / 2, 0.5);
  }
  MixInto(drums, Kick(rnd), 14 * beat, 1.0);
  MixInto(drums, Snare(rnd), 14 * beat, 0.5);
  return Finish({{lead, Constant(0)},
                 {chords, Constant(-0.35)},
                 {bass, Constant(0.1)},
                 {drums, Constant(0)},
                 {hats, Constant(0.45)}},
                peak::kIntro);
}

// Brassy: a saw whose filter opens as the note swells.
Mono Brass(int midi, double seconds) {
  const double f = Note(midi);
  Mono m = Tone(
      seconds,
      [f](double t) {
        return f * (1 + 0.008 * std::sin(2 * 3.14159 * 6 * t) * std::min(1.0, t * 3));
      },
      Wave::kSaw);
  m = LowPass(m, [f](double t) { return f * (1.5 + 5 * std::min(1.0, t / 0.06)); });
  return Shape(m, [seconds](double t) {
    return std::min(1.0, t / 0.02) * (t < seconds ? std::pow(1 - t / seconds, 0.6) : 0);
  });
}

Sound WinFanfare() {
  const double beat = 0.14;
  Random rnd(808);
  Mono lead, low, drums;
  Melody(lead, {{G4, 1}, {C5, 1}, {E5, 1}, {G5, 3}, {E5, 1}, {G5, 6}}, beat, 0, 0.6, Brass, 0.92);
  Melody(low, {{E4, 1}, {G4, 1}, {C5, 1}, {E5, 3}, {C5, 1}, {E5, 6}}, beat, 0, 0.35, Brass, 0.92);
  MixInto(low, Bass(C3, 6 * beat), 7 * beat, 0.8);
  for (int i = 0; i < 3; ++i) MixInto(drums, Snare(rnd), i * beat, 0.3);
  MixInto(drums, Kick(rnd), 3 * beat, 1.0);
  MixInto(drums, Kick(rnd), 7 * beat, 1.0);
  return Finish({{lead, Constant(0.15)}, {low, Constant(-0.2)}, {drums, Constant(0)}}, peak::kWin);
}

// "Wah, wah, wah, waaah": four falling notes, the last one wobbling.
Sound LoseTune() {
  Mono out;
  const int notes[] = {G4, Fs4, F4, E4};
  double t = 0;
  for (int k = 0; k < 4; ++k) {
    const double len = k < 3 ? 0.42 : 1.3;
    const double f = Note(notes[k] - 12);
    Mono m = Tone(
        len,
        [f, k](double s) {
          return f *
                 (1 + (k == 3 ? 0.025 * std::sin(2 * 3.14159 * 5 * s) * std::min(1.0, s * 2) : 0));
        },
        Wave::kSaw);
    // The mute opening and closing: the "wah".
    m = LowPass(m, [f, len](double s) {
      return f * (1.2 + 5 * std::sin(3.14159 * std::min(1.0, s / std::min(len, 0.4))));
    });
    m = Shape(m, [len](double s) {
      return std::min(1.0, s / 0.03) * std::pow(std::max(0.0, 1 - s / len), 0.7);
    });
    MixInto(out, m, t);
    t += k < 3 ? 0.46 : 0;
  }
  return Finish({{out, Constant(0)}}, peak::kLose);
}

}  // namespace art
