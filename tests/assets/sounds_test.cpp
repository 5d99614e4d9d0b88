// The sounds: each within the time it has, audible, not clipped, and starting and
// ending at rest so that they do not click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "asset_files.h"
#include "loudness.h"

namespace asset_test {
namespace {

struct ExpectedSound {
  const char* name;
  double minSeconds, maxSeconds;
};

// The yap comes every 2.5 seconds and must stay short; a strike's two bites come one
// frame (100 ms) apart, and the second restarts the sound, so a bite is over before
// then; the jingle fills the title screen's 7.2 seconds and ends with it.
const ExpectedSound kSounds[] = {
    {"boyshoot.wav", 0.1, 0.6},  {"click.wav", 0.01, 0.12}, {"dogyap.wav", 0.08, 0.4},
    {"doghit.wav", 0.05, 0.095}, {"dogdead.wav", 1.0, 3.5}, {"manhit.wav", 0.15, 0.8},
    {"intro.wav", 6.9, 7.2},     {"youwin.wav", 0.8, 4.0},  {"youlose.wav", 0.8, 4.0},
};

double Db(double v) {
  return 20 * std::log10(std::max(v, 1e-9));
}

TEST(Sounds, EachLastsAsLongAsItsMomentAllows) {
  for (const ExpectedSound& s : kSounds) {
    SCOPED_TRACE(s.name);
    const Wave w = ReadWave(s.name);
    EXPECT_GE(w.Seconds(), s.minSeconds);
    EXPECT_LE(w.Seconds(), s.maxSeconds);
  }
}

int Peak(const Wave& w) {
  int peak = 0;
  for (int16_t v : w.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

TEST(Sounds, ClearlyAudibleAndNotJustASpike) {
  for (const ExpectedSound& s : kSounds) {
    SCOPED_TRACE(s.name);
    const Wave w = ReadWave(s.name);
    ASSERT_FALSE(w.samples.empty());
    double energy = 0;
    for (int16_t v : w.samples) energy += double(v) * v;
    const double peak = Db(Peak(w) / 32768.0);
    const double rms = Db(std::sqrt(energy / w.samples.size()) / 32768.0);
    EXPECT_GT(peak, -24.0) << "too quiet";
    EXPECT_LT(peak, -1.0) << "no sound is mastered to the edge";
    EXPECT_GT(rms, peak - 27.0) << "too little body for its peak";
  }
}

TEST(Sounds, AllOfPlaysSoundsAtOnceStayBelowFullScale) {
  // The mixer adds whatever is sounding; in play any of these may sound together, at
  // any offsets, so the sum of their peaks bounds every mix: it stays under -1 dB of
  // full scale, with a little left for the mixer's resampling.
  long sum = 0;
  for (const char* name :
       {"boyshoot.wav", "click.wav", "dogdead.wav", "doghit.wav", "dogyap.wav", "manhit.wav"}) {
    sum += Peak(ReadWave(name));
  }
  EXPECT_LT(sum, 0.89 * 32768) << "peaks add up to " << Db(sum / 32768.0) << " dB of full scale";
}

// The loudest 50 ms of the sound, both channels mixed, after a 150 Hz high-pass
// (second-order Butterworth): about what a laptop's or a phone's speaker gives back.
double LoudestThroughASmallSpeaker(const Wave& w) {
  const double w0 = 2 * 3.14159265358979 * 150 / w.rate, alpha = std::sin(w0) / std::sqrt(2.0);
  const double c = std::cos(w0), a0 = 1 + alpha;
  const double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
  std::vector<double> out;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (std::size_t i = 0; i + w.channels - 1 < w.samples.size(); i += w.channels) {
    const double x = (w.samples[i] + w.samples[i + w.channels - 1]) / 2.0 / 32768;
    const double y = b0 * x + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    out.push_back(y);
  }
  const std::size_t window = w.rate / 20;
  double sum = 0, loudest = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    sum += out[i] * out[i];
    if (i >= window) sum -= out[i - window] * out[i - window];
    loudest = std::max(loudest, sum / window);
  }
  return 10 * std::log10(std::max(loudest, 1e-12));
}

TEST(Sounds, TheRockOnTheManIsTheClearestOfPlaysSoundsOnASmallSpeaker) {
  // The hit is the game's reward: through a small speaker it stands out above the rest.
  const double hit = LoudestThroughASmallSpeaker(ReadWave("manhit.wav"));
  for (const char* name :
       {"boyshoot.wav", "click.wav", "dogdead.wav", "doghit.wav", "dogyap.wav"}) {
    EXPECT_GT(hit, LoudestThroughASmallSpeaker(ReadWave(name))) << name;
  }
  EXPECT_GT(hit, -24.0) << "the hit is loud enough in itself";
}

TEST(Sounds, StartAndEndAtRest) {
  for (const ExpectedSound& s : kSounds) {
    SCOPED_TRACE(s.name);
    const Wave w = ReadWave(s.name);
    ASSERT_GE(w.samples.size(), 4u);
    for (std::size_t i :
         {std::size_t{0}, std::size_t{1}, w.samples.size() - 2, w.samples.size() - 1}) {
      EXPECT_LT(std::abs(static_cast<int>(w.samples[i])), 300) << "sample " << i;
    }
    // Faded in and out: the first and last millisecond stay well below the peak.
    int peak = 0, head = 0, tail = 0;
    const std::size_t ms = 2 * 22;
    for (std::size_t i = 0; i < w.samples.size(); ++i) {
      const int v = std::abs(static_cast<int>(w.samples[i]));
      peak = std::max(peak, v);
      if (i < ms) head = std::max(head, v);
      if (i + ms >= w.samples.size()) tail = std::max(tail, v);
    }
    EXPECT_LT(head, peak * 0.3);
    EXPECT_LT(tail, peak * 0.3);
  }
}

TEST(Sounds, TheStereoChannelsAreBothUsed) {
  for (const ExpectedSound& s : kSounds) {
    SCOPED_TRACE(s.name);
    const Wave w = ReadWave(s.name);
    double left = 0, right = 0;
    for (std::size_t i = 0; i + 1 < w.samples.size(); i += 2) {
      left += std::abs(w.samples[i]);
      right += std::abs(w.samples[i + 1]);
    }
    EXPECT_GT(left, 0.25 * right);
    EXPECT_GT(right, 0.25 * left);
  }
}

// The meter itself, on signals whose loudness is known: a 1 kHz tone at -23 dB of full
// scale in both channels reads -23 LUFS, and silence around it is gated out.
TEST(Loudness, TheMeterReadsAKnownToneAndLeavesSilenceOut) {
  const int rate = 22050;
  const double amplitude = std::pow(10.0, -23 / 20.0) * 32768;
  std::vector<int16_t> tone;
  for (int i = 0; i < 3 * rate; ++i) {
    const auto v =
        static_cast<int16_t>(std::lround(amplitude * std::sin(2 * M_PI * 1000 * i / rate)));
    tone.push_back(v), tone.push_back(v);
  }
  std::vector<int16_t> padded(10 * rate, 0);
  padded.insert(padded.end(), tone.begin(), tone.end());
  padded.insert(padded.end(), 20 * rate, 0);
  EXPECT_NEAR(IntegratedLoudness(tone, 2, rate), -23.0, 0.1);
  // Only the blocks that straddle the tone's edges pull it down a little; ungated, the
  // silence would take it to -33.4.
  EXPECT_NEAR(IntegratedLoudness(padded, 2, rate), -23.0, 0.5);
  std::vector<int16_t> quieter = tone;
  for (int16_t& v : quieter) v = static_cast<int16_t>(v / 2);
  EXPECT_NEAR(IntegratedLoudness(quieter, 2, rate), -29.02, 0.1);
}

// A minute of play as the mixer sums it: the click of the start button, a throw every
// 1.6 seconds of which three in four hit the man, the dog's yap every 2.5 seconds,
// two strikes of two bites and the dog's death at the end.
std::vector<int16_t> AMinuteOfPlay() {
  const Wave shot = ReadWave("boyshoot.wav"), hit = ReadWave("manhit.wav"),
             yap = ReadWave("dogyap.wav"), bite = ReadWave("doghit.wav"),
             dead = ReadWave("dogdead.wav"), click = ReadWave("click.wav");
  const int rate = static_cast<int>(shot.rate);
  std::vector<int32_t> mix(2 * 62 * rate, 0);
  const auto at = [&](const Wave& w, double seconds) {
    const std::size_t start = 2 * static_cast<std::size_t>(seconds * rate);
    for (std::size_t i = 0; i < w.samples.size() && start + i < mix.size(); ++i) {
      mix[start + i] += w.samples[i];
    }
  };
  at(click, 0);
  for (int k = 0; k * 1.6 + 1 < 58; ++k) {
    at(shot, 1 + k * 1.6);
    if (k % 4 != 3) at(hit, 1.5 + k * 1.6);
  }
  for (double t = 2.5; t < 58; t += 2.5) at(yap, t);
  for (double t : {20.0, 40.0}) at(bite, t), at(bite, t + 0.1);
  at(dead, 58);
  std::vector<int16_t> out;
  for (int32_t v : mix) out.push_back(static_cast<int16_t>(std::clamp(v, -32768, 32767)));
  return out;
}

// The tunes play on their own between games; set by loudness, not by peak, none of them
// jumps out after play or after another.
TEST(Loudness, TheTunesSitTogetherAndNearPlay) {
  const double play = IntegratedLoudness(AMinuteOfPlay(), 2, 22050);
  double quietest = 0, loudest = -100;
  for (const char* name : {"intro.wav", "youwin.wav", "youlose.wav"}) {
    const Wave w = ReadWave(name);
    const double lufs = IntegratedLoudness(w.samples, w.channels, static_cast<int>(w.rate));
    std::printf("%-12s %6.1f LUFS (play %.1f)\n", name, lufs, play);
    EXPECT_NEAR(lufs, play, 3.0) << name;
    quietest = std::min(quietest, lufs), loudest = std::max(loudest, lufs);
  }
  EXPECT_LE(loudest - quietest, 2.0) << "the tunes are " << loudest - quietest << " LU apart";
}

}  // namespace
}  // namespace asset_test
