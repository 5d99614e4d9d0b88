// The game's sound effects, each made from oscillators, noise and filters.
#include <cmath>

#include "catalogue.h"
#include "music.h"
#include "synth.h"

namespace art {
namespace {

// How loud each sound peaks, in dB of full scale. Any of play's six sounds can be
// sounding together, and the mixer adds them up, so their peaks add up to less than
// -1.5 dB of full scale: play never clips, whatever the timing, and keeps a margin for
// the mixer's resampling. The rock's bonk on the man is the loudest, the click the
// softest.
namespace peak {
constexpr double kManHit = -13;
constexpr double kBoyShoot = -16;
constexpr double kDogHit = -17;
constexpr double kDogDead = -19;
constexpr double kDogYap = -19;
constexpr double kClick = -21;
}  // namespace peak

// Within those peaks, play's sounds are made louder through the limiter (Finish): their
// quiet parts come up by this much, so they carry over the garden on small speakers.
constexpr double kPlayLift = 16;

// The rock leaves the slingshot: the band's snap, then a whoosh flying off to the left.
Sound BoyShoot() {
  Random rnd(101);
  const double len = 0.34;
  Mono whoosh = BandPass(
      Noise(len, rnd),
      [](double t) { return 700 + 2600 * std::sin(3.14159 * std::min(1.0, t / 0.3)); }, 2.2);
  whoosh = Shape(whoosh, [](double t) { return Envelope(t, 0.05, 0.34) * 1.6; });
  Mono snap = Shape(Tone(0.09, GlideExp(420, 160, 0.08), Wave::kTriangle),
                    [](double t) { return Envelope(t, 0.002, 0.09); });
  Mono crack = Shape(HighPass(Noise(0.02, rnd), Constant(2500)),
                     [](double t) { return Envelope(t, 0.001, 0.02); });
  return Finish({{whoosh, Glide(0.5, -0.6, len)}, {snap, Constant(0.4)}, {crack, Constant(0.4)}},
                peak::kBoyShoot, kPlayLift);
}

// A short crisp click: a tick of bright noise on a tiny high blip.
Sound Click() {
  Random rnd(202);
  Mono tick = Shape(HighPass(Noise(0.012, rnd), Constant(3000)),
                    [](double t) { return Envelope(t, 0.0005, 0.012); });
  Mono blip = Shape(Tone(0.035, GlideExp(2400, 1600, 0.03), Wave::kSine),
                    [](double t) { return Envelope(t, 0.001, 0.035) * 0.8; });
  Mono out;
  MixInto(out, tick, 0);
  MixInto(out, blip, 0.001);
  MixInto(out,
          Shape(Tone(0.02, Constant(1100), Wave::kSine),
                [](double t) { return Envelope(t, 0.001, 0.02) * 0.4; }),
          0.014);
  return Finish({{out, Constant(0)}}, peak::kClick, kPlayLift);
}

// A voiced sound: a buzz at `pitch` through two formant bands, with a little breath.
Mono Voiced(double len, const Curve& pitch, double f1, double f2, Random& rnd, double breath) {
  const Mono source = Tone(len, pitch, Wave::kSaw);
  Mono a = BandPass(source, Constant(f1), 4);
  const Mono b = BandPass(source, Constant(f2), 5);
  const Mono air = BandPass(Noise(len, rnd), Constant(f2), 2);
  for (std::size_t i = 0; i < a.size(); ++i)
    a[i] = a[i] + 0.7f * b[i] + static_cast<float>(breath) * air[i];
  return a;
}

// A light little bark.
Sound DogYap() {
  Random rnd(303);
  Mono yap = Voiced(0.16, GlideExp(820, 520, 0.14), 900, 2100, rnd, 0.3);
  yap = Shape(yap, [](double t) { return Envelope(t, 0.008, 0.16); });
  return Finish({{yap, Constant(0.35)}}, peak::kDogYap, kPlayLift);
}

// A yip: a sharp rise and a quick fall. A strike counts two bites one frame (100 ms)
// apart, and playing it again starts it over, so it is over in less than a frame and
// the second bite sounds as a clean second yip.
Sound DogHit() {
  Random rnd(404);
  const double len = 0.085;
  auto pitch = [](double t) {
    return t < 0.02 ? 1100 + 700 * t / 0.02 : 1800 * std::pow(0.55, (t - 0.02) / 0.065);
  };
  Mono yip = Voiced(len, pitch, 1300, 2800, rnd, 0.2);
  yip =
      Shape(yip, [len](double t) { return std::min(1.0, t / 0.004) * std::pow(1 - t / len, 1.5); });
  return Finish({{yip, Constant(0.35)}}, peak::kDogHit, kPlayLift);
}

// A long falling whimper: three whines, each lower and weaker, the last fading out.
Sound DogDead() {
  Random rnd(505);
  Mono out;
  const double starts[] = {0.0, 0.55, 1.1};
  const double lengths[] = {0.45, 0.45, 1.0};
  const double tops[] = {1100, 950, 800};
  const double gains[] = {1.0, 0.8, 0.7};
  for (int k = 0; k < 3; ++k) {
    const double len = lengths[k], top = tops[k];
    auto pitch = [len, top](double t) {
      return top * std::pow(0.45, t / len) * (1 + 0.04 * std::sin(2 * 3.14159 * 7 * t));
    };
    Mono whine = Voiced(len, pitch, 1000, 2400, rnd, 0.35);
    whine = Shape(whine,
                  [len](double t) { return std::min(1.0, t / 0.05) * std::pow(1 - t / len, 1.5); });
    MixInto(out, whine, starts[k], gains[k]);
  }
  return Finish({{out, Constant(0.35)}}, peak::kDogDead, kPlayLift);
}

// The rock lands on the man: a hollow wooden bonk on his head, clear on the smallest
// speaker (it lives between 300 Hz and 3 kHz), over a soft thud, and his grunt.
Sound ManHit() {
  Random rnd(606);
  Mono bonk = Shape(Tone(0.2, GlideExp(720, 430, 0.09), Wave::kTriangle),
                    [](double t) { return Envelope(t, 0.001, 0.2) * 1.6; });
  // The knock's bright overtone, off the harmonic series like a block of wood.
  Mono ring = Shape(Tone(0.1, GlideExp(1900, 1500, 0.06), Wave::kSine),
                    [](double t) { return Envelope(t, 0.0005, 0.1) * 0.6; });
  Mono knock = Shape(BandPass(Noise(0.03, rnd), Constant(1400), 1.5),
                     [](double t) { return Envelope(t, 0.0005, 0.03) * 1.6; });
  // What little of the old thud is left: felt on big speakers, not needed on small ones.
  Mono thud = Shape(Tone(0.16, GlideExp(130, 60, 0.14), Wave::kSine),
                    [](double t) { return Envelope(t, 0.002, 0.16) * 0.35; });
  Mono grunt = Voiced(0.26, GlideExp(180, 120, 0.24), 640, 1150, rnd, 0.15);
  grunt = Shape(grunt, [](double t) { return Envelope(t, 0.02, 0.26) * 1.3; });
  Mono out;
  MixInto(out, bonk, 0);
  MixInto(out, ring, 0);
  MixInto(out, knock, 0);
  MixInto(out, thud, 0);
  MixInto(out, grunt, 0.06, 0.9);
  return Finish({{out, Constant(-0.25)}}, peak::kManHit, kPlayLift);
}

}  // namespace

void AddSounds(std::vector<SoundJob>& jobs) {
  jobs.push_back({"boyshoot.wav", BoyShoot});
  jobs.push_back({"click.wav", Click});
  jobs.push_back({"dogdead.wav", DogDead});
  jobs.push_back({"doghit.wav", DogHit});
  jobs.push_back({"dogyap.wav", DogYap});
  jobs.push_back({"intro.wav", IntroJingle});
  jobs.push_back({"manhit.wav", ManHit});
  jobs.push_back({"youlose.wav", LoseTune});
  jobs.push_back({"youwin.wav", WinFanfare});
}

}  // namespace art
