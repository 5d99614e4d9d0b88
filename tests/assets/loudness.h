// Integrated loudness after ITU-R BS.1770 (K-weighting, 400 ms blocks every 100 ms,
// the absolute gate at -70 LUFS and the relative one 10 LU below), for telling how
// loud a sound is to a listener rather than how high its peaks reach.
#pragma once

#include <cstdint>
#include <vector>

namespace asset_test {

// Loudness in LUFS of interleaved 16-bit samples; -inf when every block is gated out.
double IntegratedLoudness(const std::vector<int16_t>& samples, int channels, int rate);

}  // namespace asset_test
