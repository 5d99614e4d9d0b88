// The sound kit: oscillators, noise, envelopes and simple filters on mono buffers at
// the game's rate, and the finishing steps that turn them into a stereo sound.
#pragma once

#include <functional>
#include <vector>

#include "random.h"
#include "sound.h"

namespace art {

using Mono = std::vector<float>;

inline int Samples(double seconds) {
  return static_cast<int>(seconds * kSampleRate + 0.5);
}

// A value that changes over time, t in seconds from the start of a voice.
using Curve = std::function<double(double t)>;

// A straight glide from a to b over `seconds`, then b.
Curve Glide(double a, double b, double seconds);
// An exponential glide (for pitch) from a to b over `seconds`, then b.
Curve GlideExp(double a, double b, double seconds);
// Attack, hold, then an exponential fall to silence by `length`.
double Envelope(double t, double attack, double length);

enum class Wave { kSine, kTriangle, kSaw, kSquare, kPulse };

// A tone whose frequency follows `pitch` (Hz), band-limited: only harmonics below the
// Nyquist frequency are summed.
Mono Tone(double seconds, const Curve& pitch, Wave wave);
// White noise in -1..1.
Mono Noise(double seconds, Random& rnd);

// Filters whose cutoff or centre follows a curve (Hz).
Mono LowPass(const Mono& in, const Curve& cutoff);
Mono HighPass(const Mono& in, const Curve& cutoff);
Mono BandPass(const Mono& in, const Curve& centre, double q);

// Multiplies by `gain(t)`.
Mono Shape(Mono in, const Curve& gain);
// Adds `part` times `gain` into `into` starting at `at` seconds, growing it as needed.
void MixInto(Mono& into, const Mono& part, double at, double gain = 1.0);

// A finished stereo sound from one or more panned voices (pan -1 left .. 1 right, or a
// curve of pan over time).
struct Voice {
  Mono samples;
  Curve pan;
};
// Sums the voices, lifts them by `liftDb` through a limiter that keeps the loudest
// sample where it was, fades the ends so that they start and stop without a click, and
// scales the whole so that its loudest sample is at `peakDb` (dB below full scale).
Sound Finish(const std::vector<Voice>& voices, double peakDb, double liftDb = 0);

Curve Constant(double v);

}  // namespace art
