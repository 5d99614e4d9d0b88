/*
 * Filters each channel and adds its squared output into one power value per frame, then averages
 * that power over overlapping blocks and gates the blocks twice. Means are kept as plain power
 * throughout, and Lufs turns them into decibels only to compare or return them.
 */
#include "loudness.h"

#include <cmath>
#include <limits>

namespace asset_test {
namespace {

// Keeps the last two inputs and outputs, so one object serves one channel, fed in order.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// The K-weighting's two stages, designed for `rate` from their analogue prototypes:
// a high shelf of +4 dB above about 1.7 kHz (the head), then a 38 Hz high-pass.
Biquad Shelf(int rate) {
  // The tangent prewarps the corner frequency for the bilinear transform, so it lands in the same
  // place at any rate.
  const double k = std::tan(M_PI * 1681.974450955533 / rate), q = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad HighPass(int rate) {
  const double k = std::tan(M_PI * 38.13547087602444 / rate), q = 0.5003270373238773;
  const double a0 = 1 + k / q + k * k;
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double Lufs(double meanSquare) {
  // A mean square of 1 gives -0.691, and 0 gives minus infinity, which fails every gate.
  return -0.691 + 10 * std::log10(meanSquare);
}

}  // namespace

double IntegratedLoudness(const std::vector<int16_t>& samples, int channels, int rate) {
  const std::size_t frames = samples.size() / channels;
  // Squared K-weighted samples, summed over the channels (left and right weigh 1).
  std::vector<double> power(frames, 0.0);
  for (int c = 0; c < channels; ++c) {
    Biquad shelf = Shelf(rate), highPass = HighPass(rate);
    for (std::size_t f = 0; f < frames; ++f) {
      const double y = highPass(shelf(samples[f * channels + c] / 32768.0));
      power[f] += y * y;
    }
  }
  // At 48000 Hz a block is 19200 frames and a step 4800. A sound shorter than one block yields no
  // blocks, hence -inf.
  const std::size_t block = rate * 4 / 10, step = rate / 10;
  std::vector<double> blocks;
  for (std::size_t start = 0; start + block <= frames; start += step) {
    double sum = 0;
    for (std::size_t f = start; f < start + block; ++f) sum += power[f];
    if (Lufs(sum / block) > -70) blocks.push_back(sum / block);
  }
  const auto gatedMean = [&blocks](double gate) {
    double sum = 0;
    int n = 0;
    for (double z : blocks) {
      if (Lufs(z) > gate) sum += z, ++n;
    }
    // Zero can only mean that nothing passed, since a block that passes has a mean above zero.
    return n == 0 ? 0.0 : sum / n;
  };
  const double ungated = gatedMean(-70);
  if (ungated == 0) return -std::numeric_limits<double>::infinity();
  // An ungated -20 LUFS puts the gate at -30. The loudest block is never below the mean, so at
  // least one passes.
  return Lufs(gatedMean(Lufs(ungated) - 10));
}

}  // namespace asset_test
