/*
 * Encodes a TestClip into an mp4, with libavcodec for the encoding and libavformat for the file.
 * MakeTestClip sets up an MPEG-4 encoder and, when a tone is asked for, an AAC encoder, each with
 * its own stream, before the file header is written. The pictures are then encoded and flushed,
 * the sound after them, and the trailer completes the file. Both tracks pass through Drain, which
 * takes packets out of an encoder and converts their times for the muxer.
 */
#include "support/test_clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace testing_support {
namespace {

struct Encoder {
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    std::int64_t packetDuration = 1;  // in the codec's time base
    // Freeing a null context does nothing, so an audio encoder left unused for a silent clip needs
    // no special case. The stream belongs to the format context.
    ~Encoder() { avcodec_free_context(&codec); }
};

// Sends one frame (or the end, for null) and writes every packet that comes out.
bool Drain(AVFormatContext* format, Encoder& encoder, AVFrame* frame) {
    if (avcodec_send_frame(encoder.codec, frame) < 0) return false;
    AVPacket* packet = av_packet_alloc();
    // One frame can give no packet or several. EAGAIN means the encoder wants another frame and
    // EOF that a flush is complete, so both count as success.
    for (;;) {
        int got = avcodec_receive_packet(encoder.codec, packet);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) break;
        if (got < 0) {
            av_packet_free(&packet);
            return false;
        }
        // Without a duration the last picture falls outside the track's edit list.
        if (packet->duration <= 0) packet->duration = encoder.packetDuration;
        // Writing the header may change a stream's time base, so it is read here. At 10 pictures a
        // second and a stream base of 1/10240, picture 3 moves from 3 to 3072.
        av_packet_rescale_ts(packet, encoder.codec->time_base, encoder.stream->time_base);
        packet->stream_index = encoder.stream->index;
        if (av_interleaved_write_frame(format, packet) < 0) {
            av_packet_free(&packet);
            return false;
        }
    }
    av_packet_free(&packet);
    return true;
}

// Limited-range YUV, luma from 16 to 235. Red 0xff0000 gives y = 81.5, u = 90.3 and v = 239.9,
// stored as 82, 90 and 240.
void FillColour(AVFrame* frame, std::uint32_t rgb) {
    double r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
    auto clamp = [](double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
    std::uint8_t y = clamp(16 + 0.257 * r + 0.504 * g + 0.098 * b);
    std::uint8_t u = clamp(128 - 0.148 * r - 0.291 * g + 0.439 * b);
    std::uint8_t v = clamp(128 + 0.439 * r - 0.368 * g - 0.071 * b);
    for (int row = 0; row < frame->height; ++row) std::fill_n(frame->data[0] + row * frame->linesize[0], frame->width, y);
    // Chroma planes have half the size each way, 32 by 24 for the default 64 by 48, so sizes are
    // expected to be even.
    for (int row = 0; row < frame->height / 2; ++row) {
        std::fill_n(frame->data[1] + row * frame->linesize[1], frame->width / 2, u);
        std::fill_n(frame->data[2] + row * frame->linesize[2], frame->width / 2, v);
    }
}

}  // namespace

bool MakeTestClip(const std::string& path, const TestClip& clip, std::string& error) {
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, "mp4", path.c_str()) < 0 || !format) {
        error = "no mp4 muxer";
        return false;
    }
    // Freeing the format context does not close its file, so that comes first. The encoders free
    // themselves as the function returns.
    auto fail = [&](const std::string& why) {
        error = why;
        if (format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
        return false;
    };
    Encoder video, audio;
    const AVCodec* videoCodec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!videoCodec) return fail("no mpeg4 encoder");
    video.codec = avcodec_alloc_context3(videoCodec);
    video.codec->width = clip.width;
    video.codec->height = clip.height;
    video.codec->time_base = {1, clip.framesPerSecond};
    video.codec->framerate = {clip.framesPerSecond, 1};
    video.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    video.codec->gop_size = 1;  // every picture stands alone, so its colour is exact
    video.codec->qmin = video.codec->qmax = 2;
    // The flag has to be set before the encoder opens, because mp4 keeps the codec headers in the
    // file header instead of in the packets.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) video.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(video.codec, videoCodec, nullptr) < 0) return fail("cannot open the mpeg4 encoder");
    video.stream = avformat_new_stream(format, nullptr);
    avcodec_parameters_from_context(video.stream->codecpar, video.codec);
    video.stream->time_base = video.codec->time_base;

    const AVCodec* audioCodec = clip.tone ? avcodec_find_encoder(AV_CODEC_ID_AAC) : nullptr;
    if (clip.tone) {
        if (!audioCodec) return fail("no aac encoder");
        audio.codec = avcodec_alloc_context3(audioCodec);
        audio.codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
        audio.codec->sample_rate = 44100;
        av_channel_layout_default(&audio.codec->ch_layout, 1);
        audio.codec->bit_rate = 64000;
        audio.codec->time_base = {1, 44100};
        if (format->oformat->flags & AVFMT_GLOBALHEADER) audio.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(audio.codec, audioCodec, nullptr) < 0) return fail("cannot open the aac encoder");
        audio.packetDuration = audio.codec->frame_size;
        audio.stream = avformat_new_stream(format, nullptr);
        avcodec_parameters_from_context(audio.stream->codecpar, audio.codec);
        audio.stream->time_base = audio.codec->time_base;
    }
    if (avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return fail("cannot write " + path);
    if (avformat_write_header(format, nullptr) < 0) return fail("cannot write the mp4 header");

    AVFrame* picture = av_frame_alloc();
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = clip.width;
    picture->height = clip.height;
    av_frame_get_buffer(picture, 0);
    bool ok = true;
    for (std::size_t i = 0; ok && i < clip.colours.size(); ++i) {
        // The encoder may still hold the buffer of the last picture; this makes a copy in that
        // case.
        av_frame_make_writable(picture);
        FillColour(picture, clip.colours[i]);
        picture->pts = static_cast<std::int64_t>(i);
        ok = Drain(format, video, picture);
    }
    av_frame_free(&picture);
    ok = ok && Drain(format, video, nullptr);

    if (ok && clip.tone) {
        AVFrame* sound = av_frame_alloc();
        sound->format = AV_SAMPLE_FMT_FLTP;
        sound->sample_rate = 44100;
        av_channel_layout_copy(&sound->ch_layout, &audio.codec->ch_layout);
        sound->nb_samples = audio.codec->frame_size;
        av_frame_get_buffer(sound, 0);
        // Three pictures at 10 a second need 13230 samples. With frames of 1024 the loop runs 13
        // times and ends 82 samples later.
        std::int64_t total = static_cast<std::int64_t>(clip.colours.size()) * 44100 / clip.framesPerSecond;
        for (std::int64_t at = 0; ok && at < total; at += sound->nb_samples) {
            av_frame_make_writable(sound);
            auto* samples = reinterpret_cast<float*>(sound->data[0]);
            for (int s = 0; s < sound->nb_samples; ++s)
                samples[s] = 0.3f * static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(at + s) / 44100.0));
            sound->pts = at;
            ok = Drain(format, audio, sound);
        }
        av_frame_free(&sound);
        ok = ok && Drain(format, audio, nullptr);
    }
    if (!ok) return fail("cannot encode the clip");
    // The trailer writes the mp4 index, without which players cannot find the packets.
    av_write_trailer(format);
    avio_closep(&format->pb);
    avformat_free_context(format);
    return true;
}

}  // namespace testing_support
