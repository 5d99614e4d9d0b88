#include "synth.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kNyquist = kSampleRate / 2.0;

double At(int i) {
  return static_cast<double>(i) / kSampleRate;
}

// One band-limited cycle at phase p (0..1) of `wave`, keeping harmonics below `limit`.
double Cycle(Wave wave, double p, double frequency) {
  const int harmonics = std::max(1, static_cast<int>(kNyquist * 0.9 / std::max(1.0, frequency)));
  double v = 0;
  switch (wave) {
    case Wave::kSine:
      return std::sin(kTwoPi * p);
    case Wave::kTriangle:
      for (int k = 1; k <= harmonics; k += 2)
        v += ((k / 2) % 2 == 0 ? 1 : -1) * std::sin(kTwoPi * k * p) / (k * k);
      return v * 8 / (kTwoPi * kTwoPi / 4);
    case Wave::kSaw:
      for (int k = 1; k <= harmonics; ++k) v += std::sin(kTwoPi * k * p) / k;
      return v * 2 / 3.14159265;
    case Wave::kSquare:
      for (int k = 1; k <= harmonics; k += 2) v += std::sin(kTwoPi * k * p) / k;
      return v * 4 / 3.14159265;
    case Wave::kPulse:
      // A 25% pulse: the difference of two saws a quarter cycle apart.
      for (int k = 1; k <= harmonics; ++k)
        v += (std::sin(kTwoPi * k * p) - std::sin(kTwoPi * k * (p + 0.25))) / k;
      return v * 2 / 3.14159265 * 0.7;
  }
  return 0;
}

}  // namespace

Curve Constant(double v) {
  return [v](double) { return v; };
}

Curve Glide(double a, double b, double seconds) {
  return [=](double t) { return t >= seconds ? b : a + (b - a) * (t / seconds); };
}

Curve GlideExp(double a, double b, double seconds) {
  return [=](double t) { return t >= seconds ? b : a * std::pow(b / a, t / seconds); };
}

double Envelope(double t, double attack, double length) {
  if (t < 0 || t >= length) return 0;
  if (t < attack) return t / attack;
  const double rest = (t - attack) / std::max(1e-6, length - attack);
  // Falls by about 60 dB over the rest of the length, reaching exactly zero at the end.
  return std::exp(-6.9 * rest) * (1 - rest);
}

Mono Tone(double seconds, const Curve& pitch, Wave wave) {
  Mono out(static_cast<std::size_t>(Samples(seconds)));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double f = pitch(At(static_cast<int>(i)));
    out[i] = static_cast<float>(Cycle(wave, phase, f));
    phase += f / kSampleRate;
    phase -= std::floor(phase);
  }
  return out;
}

Mono Noise(double seconds, Random& rnd) {
  Mono out(static_cast<std::size_t>(Samples(seconds)));
  for (float& s : out) s = static_cast<float>(rnd.Range(-1, 1));
  return out;
}

Mono LowPass(const Mono& in, const Curve& cutoff) {
  Mono out(in.size());
  double y = 0;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const double a =
        1 - std::exp(-kTwoPi * std::min(cutoff(At(static_cast<int>(i))), kNyquist) / kSampleRate);
    y += a * (in[i] - y);
    out[i] = static_cast<float>(y);
  }
  return out;
}

Mono HighPass(const Mono& in, const Curve& cutoff) {
  const Mono low = LowPass(in, cutoff);
  Mono out(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) out[i] = in[i] - low[i];
  return out;
}

Mono BandPass(const Mono& in, const Curve& centre, double q) {
  // A two-pole resonator (the constant-peak band-pass of the usual biquad recipes).
  Mono out(in.size());
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const double f = std::clamp(centre(At(static_cast<int>(i))), 20.0, kNyquist * 0.95);
    const double w = kTwoPi * f / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0;
    const double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    const double x = in[i];
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    out[i] = static_cast<float>(y);
  }
  return out;
}

Mono Shape(Mono in, const Curve& gain) {
  for (std::size_t i = 0; i < in.size(); ++i)
    in[i] = static_cast<float>(in[i] * gain(At(static_cast<int>(i))));
  return in;
}

void MixInto(Mono& into, const Mono& part, double at, double gain) {
  const std::size_t start = static_cast<std::size_t>(Samples(at));
  if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0f);
  for (std::size_t i = 0; i < part.size(); ++i)
    into[start + i] += static_cast<float>(part[i] * gain);
}

Sound Finish(const std::vector<Voice>& voices, double peakDb) {
  std::size_t length = 0;
  for (const Voice& v : voices) length = std::max(length, v.samples.size());
  Sound s;
  s.left.assign(length, 0.0f);
  s.right.assign(length, 0.0f);
  for (const Voice& v : voices) {
    for (std::size_t i = 0; i < v.samples.size(); ++i) {
      // Equal-power panning.
      const double pan = std::clamp(v.pan(At(static_cast<int>(i))), -1.0, 1.0);
      const double angle = (pan + 1) * 3.14159265 / 4;
      s.left[i] += static_cast<float>(v.samples[i] * std::cos(angle) * 1.41421356);
      s.right[i] += static_cast<float>(v.samples[i] * std::sin(angle) * 1.41421356);
    }
  }
  // Short fades at both ends: no click on start or stop.
  const std::size_t fadeIn = std::min(length / 4, static_cast<std::size_t>(Samples(0.004)));
  const std::size_t fadeOut = std::min(length / 4, static_cast<std::size_t>(Samples(0.012)));
  for (std::size_t i = 0; i < fadeIn; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(fadeIn);
    s.left[i] *= g;
    s.right[i] *= g;
  }
  for (std::size_t i = 0; i < fadeOut; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(fadeOut);
    s.left[length - 1 - i] *= g;
    s.right[length - 1 - i] *= g;
  }
  float peak = 0;
  for (std::size_t i = 0; i < length; ++i)
    peak = std::max({peak, std::abs(s.left[i]), std::abs(s.right[i])});
  if (peak > 0) {
    const float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak;
    for (std::size_t i = 0; i < length; ++i) {
      s.left[i] *= gain;
      s.right[i] *= gain;
    }
  }
  return s;
}

}  // namespace art
