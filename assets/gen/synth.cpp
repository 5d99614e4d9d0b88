#include "synth.h"

#include <algorithm>
#include <cmath>
#include <deque>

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

namespace {

// Raises the sound by `liftDb` and holds its loudest sample where it was: a look-ahead
// limiter whose gain falls smoothly over the 2 ms before a peak that would pass the
// old peak, and comes back over about 30 ms. Its gain never lets a sample pass the old
// peak, so the sound gets louder where it was quiet without a higher peak.
void Limit(Sound& s, double liftDb) {
  const std::size_t n = s.left.size();
  if (n == 0 || liftDb <= 0) return;
  float ceiling = 0;
  for (std::size_t i = 0; i < n; ++i)
    ceiling = std::max({ceiling, std::abs(s.left[i]), std::abs(s.right[i])});
  if (ceiling <= 0) return;
  const double lift = std::pow(10.0, liftDb / 20.0);
  // The gain each sample needs on its own.
  std::vector<double> need(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double level = lift * std::max(std::abs(s.left[i]), std::abs(s.right[i]));
    need[i] = level > ceiling ? ceiling / level : 1.0;
  }
  const std::size_t ahead = static_cast<std::size_t>(Samples(0.002));
  // The lowest need in the look-ahead window, then its average over the window before:
  // every average that reaches a sample only holds values no higher than its need.
  std::vector<double> lowest(n);
  std::deque<std::size_t> window;  // indices of increasing need, for a running minimum
  for (std::size_t k = n; k-- > 0;) {
    while (!window.empty() && need[window.back()] >= need[k]) window.pop_back();
    window.push_back(k);
    while (window.front() > k + ahead) window.pop_front();
    lowest[k] = need[window.front()];
  }
  double sum = 0;
  const double release = 1.0 - std::exp(-1.0 / (0.03 * kSampleRate));
  double gain = 1.0;
  for (std::size_t i = 0; i < n; ++i) {
    sum += lowest[i];
    if (i >= ahead) sum -= lowest[i - ahead];
    const double smooth = sum / static_cast<double>(std::min(i + 1, ahead));
    gain = std::min(smooth, gain + (1.0 - gain) * release);
    s.left[i] = static_cast<float>(s.left[i] * lift * gain);
    s.right[i] = static_cast<float>(s.right[i] * lift * gain);
  }
}

// Rounds off what the limiter left of each wave's own peaks, softly: a drive of `driveDb`
// into a tanh, scaled so that the old peak stays the peak. The quiet parts come up by
// the drive; the loud ones gain body, with a little brightness that small speakers keep.
void Saturate(Sound& s, double driveDb) {
  if (driveDb <= 0) return;
  float ceiling = 0;
  for (std::size_t i = 0; i < s.left.size(); ++i)
    ceiling = std::max({ceiling, std::abs(s.left[i]), std::abs(s.right[i])});
  if (ceiling <= 0) return;
  const double drive = std::pow(10.0, driveDb / 20.0);
  const double top = std::tanh(drive);
  auto shape = [&](float v) {
    return static_cast<float>(ceiling * std::tanh(drive * v / ceiling) / top);
  };
  for (std::size_t i = 0; i < s.left.size(); ++i) {
    s.left[i] = shape(s.left[i]);
    s.right[i] = shape(s.right[i]);
  }
}

}  // namespace

Sound Finish(const std::vector<Voice>& voices, double peakDb, double liftDb) {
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
  // Half of the lift from the limiter, which follows the sound's envelope, half from the
  // saturator, which rounds the peaks of its waves.
  Limit(s, liftDb / 2);
  Saturate(s, liftDb / 2);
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
