/*
 * Encodes a stereo signal as Vorbis and writes it to disk in Ogg pages. Samples go in by chunks,
 * the encoder turns them into blocks and packets, and the Ogg stream gathers packets into pages
 * for the file. The three header packets must go first, and an empty write at the end tells the
 * encoder to finish.
 */
#include "tools/soundgen/synth/ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace soundgen {
namespace {

// The libvorbis state, released in the reverse order of its set-up whatever happens between.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};

    explicit Encoder(float quality) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 2, kSampleRate, quality) != 0) {
            // The destructor doesn't run when a constructor throws, so info has to be cleared
            // here.
            vorbis_info_clear(&info);
            throw std::runtime_error("the Vorbis encoder refused its settings");
        }
        vorbis_comment_init(&comment);
        vorbis_comment_add_tag(&comment, "TITLE", "Pirouelle");
        // The order matters: dsp keeps a pointer to info, and block is tied to dsp.
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, 0x50697275);  // a fixed serial keeps the output the same run to run
    }
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would share the library's buffers and free them twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

void writePages(ogg_stream_state& stream, std::ofstream& out, bool flush) {
    ogg_page page;
    // Without flush, a page comes out once enough data has gathered; with it, a part-filled page
    // is written too.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

void drainBlocks(Encoder& e, std::ofstream& out) {
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        // The null packet sends the block through the bitrate manager, which hands its packets out
        // in the loop below.
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            ogg_stream_packetin(&e.stream, &packet);
            writePages(e.stream, out, false);
        }
    }
}

}  // namespace

void writeOggVorbis(const std::filesystem::path& path, const Stereo& signal, float quality) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    Encoder e(quality);
    ogg_packet id, comments, codebooks;
    // The Vorbis format fixes this order: identification, comments, codebooks.
    vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &id);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    writePages(e.stream, out, true);  // the audio starts on a fresh page, as players expect

    constexpr std::size_t kChunk = 4096;
    // 10000 samples go in as 4096, 4096 and 1808. A chunk is never empty here, which matters
    // because a count of zero means the end.
    for (std::size_t at = 0; at < signal.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, signal.size() - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        std::copy_n(signal.left.begin() + static_cast<std::ptrdiff_t>(at), n, buffer[0]);
        std::copy_n(signal.right.begin() + static_cast<std::ptrdiff_t>(at), n, buffer[1]);
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        drainBlocks(e, out);
    }
    // Marks the end of the sound, so the encoder releases the samples it still holds and flags the
    // last packet. The drain and flush must follow, or the tail would be missing from the file.
    vorbis_analysis_wrote(&e.dsp, 0);
    drainBlocks(e, out);
    writePages(e.stream, out, true);
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace soundgen
