/*
 * Turns a float sample buffer into a complete MP3 in memory and, on request, into a file. LAME
 * runs in a fixed order: settings, init, encode, flush, then the info frame, which is copied over
 * the start of the output. An empty vector stands for failure, and the file writer tests for it
 * before it opens the path.
 */
#include "tools/artpack/audio/Mp3.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <lame/lame.h>

namespace art {

std::vector<uint8_t> encodeMp3(const Samples& s, int kbps) {
    lame_t lame = lame_init();
    if (!lame) return {};
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return {};
    }
    std::vector<short> pcm(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        pcm[i] = static_cast<short>(std::lround(std::clamp(s[i], -1.0f, 1.0f) * 32767.0f));
    // LAME's worst case is 1.25 bytes per sample plus 7200; the flush writes into whatever the
    // encode call leaves over.
    std::vector<uint8_t> out(static_cast<size_t>(1.25 * pcm.size() + 7200 + 4096));
    const int n = lame_encode_buffer(lame, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), out.data(),
                                     static_cast<int>(out.size()));
    if (n < 0) {
        lame_close(lame);
        return {};
    }
    // A negative flush result counts as zero bytes, so the frames already encoded are kept.
    const int tail = lame_encode_flush(lame, out.data() + n, static_cast<int>(out.size()) - n);
    out.resize(static_cast<size_t>(n + std::max(tail, 0)));
    // lame left an empty first frame for the info tag; fill it in now
    std::vector<uint8_t> tag(2880);
    const size_t tagLen = lame_get_lametag_frame(lame, tag.data(), tag.size());
    if (tagLen > 0 && tagLen <= tag.size() && tagLen <= out.size()) std::copy_n(tag.begin(), tagLen, out.begin());
    lame_close(lame);
    return out;
}

bool writeMp3(const std::string& path, const Samples& s, int kbps) {
    const std::vector<uint8_t> bytes = encodeMp3(s, kbps);
    if (bytes.empty()) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose runs even after a short write, and its own failure also fails the call.
    return std::fclose(f) == 0 && ok;
}

}  // namespace art
