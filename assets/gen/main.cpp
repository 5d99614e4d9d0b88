// vossik_assetgen: draws every picture and synthesizes every sound of the game into
// the data folder.
//
//   vossik_assetgen DATA_FOLDER [--fonts FOLDER] [--stamp FILE] [--only NAME]
//   vossik_assetgen --icons FOLDER [--stamp FILE]
//
// The same source always writes the same bytes.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bmp_writer.h"
#include "catalogue.h"
#include "icon.h"
#include "lettering.h"
#include "platform/runtime/command_line.h"
#include "wav_writer.h"

namespace {

struct Options {
  std::string out;
  std::string stamp;
  std::string only;
  std::string icons;  // write the icon files there instead of the data
};

constexpr char kUsage[] =
    "usage: vossik_assetgen DATA_FOLDER [--fonts FOLDER] [--stamp FILE] [--only NAME]\n"
    "       vossik_assetgen --icons FOLDER [--stamp FILE]";

Options Parse(int argc, char** argv) {
  Options o;
  // Makes a handler that stores the option's value and returns an empty string, meaning no
  // complaint. It keeps a reference into `o`, so the table must not outlive it.
  const auto into = [](std::string& field) {
    return [&field](const std::string&, const std::string& value) {
      field = value;
      return std::string();
    };
  };
  const std::vector<platform::CommandLineOption> table = {
      {{"--fonts"},
       "FOLDER",
       "",
       [](const std::string&, const std::string& folder) {
         // Goes straight to the lettering code rather than into Options, before any worker thread
         // starts to draw.
         art::SetFontFolder(folder);
         return std::string();
       }},
      {{"--stamp"}, "FILE", "", into(o.stamp)},
      {{"--icons"}, "FOLDER", "", into(o.icons)},
      {{"--only"}, "NAME", "", into(o.only)},
  };
  platform::CommandLineWords words;
  words.unknown = [](const std::string& word) { return "unexpected argument " + word; };
  words.noValue = [](const platform::CommandLineOption&, const std::string&) {
    return std::string(kUsage);
  };
  words.operand = [&o](const std::string& word) {
    // The first plain word is the data folder; a second one is refused.
    if (!o.out.empty()) return "unexpected argument " + word;
    o.out = word;
    return std::string();
  };
  const std::string refusal =
      platform::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc), table, words);
  if (!refusal.empty()) throw std::runtime_error(refusal);
  // True when both are missing or both are given: exactly one of data folder and icon folder must
  // be named.
  if (o.out.empty() == o.icons.empty()) throw std::runtime_error(kUsage);
  return o;
}

// Uses the job's own `make` if it has one, otherwise renders its `draw`. Either result must have
// the size the job declares, or it isn't written.
void MakePicture(const art::PictureJob& job, const std::string& folder) {
  const art::Indexed picture =
      job.make ? job.make() : art::Render(job.width, job.height, job.keyed, job.draw);
  if (picture.width != job.width || picture.height != job.height) {
    throw std::runtime_error(job.name + " came out at the wrong size");
  }
  art::WriteBmp(folder + "/" + job.name, picture);
}

// Runs `work(i)` for i in 0..count-1 on all cores; rethrows the first failure.
template <typename Work>
void ForEach(std::size_t count, Work work) {
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  auto run = [&] {
    // Each `next++` hands one index to one thread, so no item runs twice. After a failure no new
    // item starts, but those under way finish.
    for (std::size_t i = next++; i < count && !failed; i = next++) {
      try {
        work(i);
      } catch (...) {
        // exchange returns the old value, so only the first thread to fail stores its exception.
        // It is read after the joins, so it needs no lock.
        if (!failed.exchange(true)) failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> threads;
  // hardware_concurrency may return 0, which the max turns into 1; 16 cores give 8 threads.
  const unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  for (unsigned t = 0; t < n; ++t) threads.emplace_back(run);
  for (auto& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto start = std::chrono::steady_clock::now();
    const Options o = Parse(argc, argv);
    if (!o.icons.empty()) {
      std::filesystem::create_directories(o.icons);
      art::WriteIconFiles(o.icons);
      if (!o.stamp.empty()) std::ofstream(o.stamp) << art::IconSizes().size() << " icons\n";
      return 0;
    }
    std::filesystem::create_directories(o.out);
    std::vector<art::PictureJob> pictures = art::AllPictures();
    std::vector<art::SoundJob> sounds = art::AllSounds();
    if (!o.only.empty()) {
      // Keeps names that begin with the given text: "man1" keeps man1.bmp but drops manhit.bmp.
      std::erase_if(pictures, [&](const art::PictureJob& j) { return j.name.find(o.only) != 0; });
      std::erase_if(sounds, [&](const art::SoundJob& j) { return j.name.find(o.only) != 0; });
    }
    // Pictures and sounds share one index range: with 30 pictures, i = 30 is the first sound. Jobs
    // run side by side, so state they share must be guarded or left unchanged.
    ForEach(pictures.size() + sounds.size(), [&](std::size_t i) {
      if (i < pictures.size()) {
        MakePicture(pictures[i], o.out);
      } else {
        const art::SoundJob& s = sounds[i - pictures.size()];
        art::WriteWav(o.out + "/" + s.name, s.make());
      }
    });
    // Reached only when every job succeeded, since ForEach rethrows; a failed run leaves the stamp
    // as it was.
    if (!o.stamp.empty())
      std::ofstream(o.stamp) << pictures.size() << " pictures, " << sounds.size() << " sounds\n";
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("vossik_assetgen: %zu pictures and %zu sounds in %.2f s\n", pictures.size(),
                sounds.size(), seconds);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vossik_assetgen: %s\n", e.what());
    return 1;
  }
}
