/*
 * Keeps one picture decoded ahead of the current one: Open reads the first into the pending frame,
 * and Advance moves pending to current and reads the next, so a caller can see when a picture is
 * due before taking it. ReadPicture is the loop behind Open, Advance and Rewind. It takes packets
 * in file order, and the audio it passes goes out through onAudio before it returns, so onAudio
 * and the audio format must be set before Open. Pixels are converted in CopyCurrent alone, so a
 * skipped picture costs decoding but no conversion.
 */
#include "engine/video/video_decoder.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg's own messages would go to stderr on every damaged packet; the player logs once itself.
void QuietLibraries() {
    static bool done = false;
    if (!done) av_log_set_level(AV_LOG_QUIET);
    done = true;
}

// The caller owns the returned context. Null means no decoder or one that would not open: Open
// then gives up on the pictures, while an audio track merely stays silent.
AVCodecContext* OpenCodec(const AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return nullptr;
    AVCodecContext* context = avcodec_alloc_context3(codec);
    if (!context) return nullptr;
    if (avcodec_parameters_to_context(context, stream->codecpar) < 0 || avcodec_open2(context, codec, nullptr) < 0) {
        avcodec_free_context(&context);
        return nullptr;
    }
    return context;
}

}  // namespace

struct VideoDecoder::Impl {
    // Plain pointers without a destructor, so the struct can be copied into the vector;
    // Impl::Close frees them. A null codec or resampler marks a track that gives no sound.
    struct AudioTrack {
        int stream = -1;
        AVCodecContext* codec = nullptr;
        SwrContext* resampler = nullptr;
    };

    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    int videoStream = -1;
    double timeBase = 0;
    double frameDuration = 1.0 / 30.0;
    long frameCount = 0;
    std::vector<AudioTrack> audio;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    // Pending is the picture read ahead, current the one taken by Advance. Only references move
    // between them, not pixels.
    AVFrame* pending = nullptr;
    AVFrame* current = nullptr;
    AVFrame* audioFrame = nullptr;
    bool hasPending = false;
    bool hasCurrent = false;
    // Set once the end of the file has been passed on to the picture decoder; from then on
    // ReadPicture reads no more packets until Rewind.
    bool flushing = false;
    double pendingTime = 0;
    // Time of the last picture handed out, in seconds from the origin; -1 means none yet in this
    // pass.
    double lastTime = -1;
    bool haveOrigin = false;
    double origin = 0;
    int outRate = 44100;
    int outChannels = 2;
    std::vector<std::int16_t> audioOut;

    ~Impl() { Close(); }

    // Works on a half-opened or already closed decoder too, which the failure paths of Open rely
    // on. FFmpeg's free functions used here accept null and clear the pointer they are given,
    // except sws_freeContext, hence the reset of scaler by hand.
    void Close() {
        for (AudioTrack& track : audio) {
            avcodec_free_context(&track.codec);
            swr_free(&track.resampler);
        }
        audio.clear();
        avcodec_free_context(&video);
        if (format) avformat_close_input(&format);
        sws_freeContext(scaler);
        scaler = nullptr;
        av_packet_free(&packet);
        av_frame_free(&pending);
        av_frame_free(&current);
        av_frame_free(&audioFrame);
        videoStream = -1;
        hasPending = hasCurrent = flushing = haveOrigin = false;
        lastTime = -1;
    }

    void AddAudioTrack(int index) {
        AudioTrack track;
        track.stream = index;
        track.codec = OpenCodec(format->streams[index]);
        if (track.codec) {
            AVChannelLayout outLayout;
            av_channel_layout_default(&outLayout, outChannels);
            // Converts whatever the codec delivers to interleaved 16-bit samples at the output
            // rate. If this fails the resampler becomes null again, and DecodeAudio still drains
            // the track but sends nothing.
            if (swr_alloc_set_opts2(&track.resampler, &outLayout, AV_SAMPLE_FMT_S16, outRate, &track.codec->ch_layout,
                                    track.codec->sample_fmt, track.codec->sample_rate, 0, nullptr) < 0 ||
                swr_init(track.resampler) < 0)
                swr_free(&track.resampler);
            av_channel_layout_uninit(&outLayout);
        }
        // A track that cannot be decoded still counts, so track numbers match the file's.
        audio.push_back(track);
    }

    void DecodeAudio(AudioTrack& track, const std::function<void(int, const std::int16_t*, int)>& sink, int number) {
        // A packet the audio decoder refuses is dropped without an error, so damaged sound does
        // not stop the pictures.
        if (!track.codec || avcodec_send_packet(track.codec, packet) < 0) return;
        while (avcodec_receive_frame(track.codec, audioFrame) == 0) {
            if (track.resampler && sink) {
                // An upper bound that includes samples still held in the resampler, counted per
                // channel; swr_convert returns the real number. For example, 1024 samples at 48000
                // Hz become about 941 at 44100 Hz.
                int room = swr_get_out_samples(track.resampler, audioFrame->nb_samples);
                if (room > 0) {
                    audioOut.resize(static_cast<std::size_t>(room) * static_cast<std::size_t>(outChannels));
                    auto* out = reinterpret_cast<std::uint8_t*>(audioOut.data());
                    int made = swr_convert(track.resampler, &out, room,
                                           const_cast<const std::uint8_t**>(audioFrame->extended_data),
                                           audioFrame->nb_samples);
                    // The buffer is reused for the next audio frame, so the sink must be done with
                    // the samples, or have copied them, when it returns.
                    if (made > 0) sink(number, audioOut.data(), made);
                }
            }
            av_frame_unref(audioFrame);
        }
    }

    double FrameTime(const AVFrame* frame) {
        std::int64_t stamp = frame->best_effort_timestamp;
        double t = stamp == AV_NOPTS_VALUE ? lastTime + frameDuration : static_cast<double>(stamp) * timeBase;
        // The first picture defines time zero. If its stamp is 1.50 s, one stamped 1.54 s is due
        // at 0.04 s. The origin outlives Rewind, so a second pass gets the same times.
        if (!haveOrigin) {
            origin = t;
            haveOrigin = true;
        }
        t = std::max(t - origin, 0.0);
        // Pictures never go back in time, whatever the stamps say.
        if (lastTime >= 0 && t < lastTime) t = lastTime;
        lastTime = t;
        return t;
    }

    // Asks the decoder for a picture before reading more of the file, because one packet can
    // release several pictures and reordered streams need several packets before the first comes
    // out. On End or Error nothing is pending.
    Step ReadPicture(const std::function<void(int, const std::int16_t*, int)>& sink, std::string& error) {
        for (;;) {
            int received = avcodec_receive_frame(video, pending);
            if (received == 0) {
                pendingTime = FrameTime(pending);
                hasPending = true;
                return Step::Frame;
            }
            hasPending = false;
            if (received == AVERROR_EOF) return Step::End;
            if (received != AVERROR(EAGAIN)) {
                error = "cannot decode a picture: " + ErrorText(received);
                return Step::Error;
            }
            if (flushing) return Step::End;
            int read = av_read_frame(format, packet);
            if (read < 0) {
                if (read != AVERROR_EOF) {
                    error = "cannot read the file: " + ErrorText(read);
                    return Step::Error;
                }
                // A null packet starts draining: the decoder hands out the pictures it still holds
                // back and then reports AVERROR_EOF. Without it the last pictures of a reordered
                // stream would be lost.
                avcodec_send_packet(video, nullptr);
                flushing = true;
                continue;
            }
            if (packet->stream_index == videoStream) {
                int sent = avcodec_send_packet(video, packet);
                av_packet_unref(packet);
                if (sent < 0 && sent != AVERROR(EAGAIN)) {
                    error = "cannot decode a picture: " + ErrorText(sent);
                    return Step::Error;
                }
                continue;
            }
            for (std::size_t i = 0; i < audio.size(); ++i)
                if (audio[i].stream == packet->stream_index) DecodeAudio(audio[i], sink, static_cast<int>(i));
            av_packet_unref(packet);
        }
    }
};

VideoDecoder::VideoDecoder() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
VideoDecoder::~VideoDecoder() = default;

void VideoDecoder::SetAudioFormat(int sampleRate, int channels) {
    // Takes effect at the next Open, where the resamplers are built. Do not call it with a file
    // open: DecodeAudio sizes its buffer by outChannels, which must match the resamplers.
    impl_->outRate = std::max(sampleRate, 1);
    impl_->outChannels = std::clamp(channels, 1, 8);
}

bool VideoDecoder::Open(const std::string& path, std::string& error) {
    QuietLibraries();
    Close();
    Impl& d = *impl_;
    // Only the file protocol: a path never makes FFmpeg reach out to the network.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // The explicit prefix keeps a colon inside the path from being taken for the end of a protocol
    // name.
    std::string url = "file:" + path;
    int opened = avformat_open_input(&d.format, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
        error = ErrorText(opened);
        d.format = nullptr;
        return false;
    }
    if (int found = avformat_find_stream_info(d.format, nullptr); found < 0) {
        error = "no streams: " + ErrorText(found);
        Close();
        return false;
    }
    d.videoStream = av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (d.videoStream < 0) {
        error = "no picture stream";
        Close();
        return false;
    }
    const AVStream* stream = d.format->streams[d.videoStream];
    d.video = OpenCodec(stream);
    // The size is checked here because width() and height() later set the size of the RGBA buffer.
    if (!d.video || d.video->width <= 0 || d.video->height <= 0) {
        error = "no decoder for its pictures";
        Close();
        return false;
    }
    d.timeBase = av_q2d(stream->time_base);
    AVRational rate = av_guess_frame_rate(d.format, const_cast<AVStream*>(stream), nullptr);
    // At 25 pictures per second this gives 0.04 s. The clamp keeps odd rates usable: 1000 per
    // second would give 0.001 s and is raised to 1/240 s.
    if (rate.num > 0 && rate.den > 0) d.frameDuration = std::clamp(av_q2d(av_inv_q(rate)), 1.0 / 240.0, 10.0);
    d.frameCount = stream->nb_frames > 0 ? static_cast<long>(stream->nb_frames) : 0;
    // Estimate for files that store no count: a duration of 900000 in a 1/90000 time base is 10 s,
    // which at 0.04 s per picture makes 250.
    if (d.frameCount == 0 && stream->duration > 0)
        d.frameCount = std::lround(static_cast<double>(stream->duration) * d.timeBase / d.frameDuration);
    for (unsigned i = 0; i < d.format->nb_streams; ++i)
        if (d.format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) d.AddAudioTrack(static_cast<int>(i));
    d.packet = av_packet_alloc();
    d.pending = av_frame_alloc();
    d.current = av_frame_alloc();
    d.audioFrame = av_frame_alloc();
    if (!d.packet || !d.pending || !d.current || !d.audioFrame) {
        error = "out of memory";
        Close();
        return false;
    }
    if (d.ReadPicture(onAudio, error) != Step::Frame) {
        // A stream that ends before its first picture returns End without a message, so one is
        // supplied here.
        if (error.empty()) error = "no picture in the file";
        Close();
        return false;
    }
    return true;
}

void VideoDecoder::Close() { impl_->Close(); }
bool VideoDecoder::isOpen() const { return impl_->format != nullptr; }
int VideoDecoder::width() const { return impl_->video ? impl_->video->width : 0; }
int VideoDecoder::height() const { return impl_->video ? impl_->video->height : 0; }
int VideoDecoder::audioTrackCount() const { return static_cast<int>(impl_->audio.size()); }
double VideoDecoder::frameDuration() const { return impl_->frameDuration; }
long VideoDecoder::frameCount() const { return isOpen() ? impl_->frameCount : 0; }
bool VideoDecoder::hasPending() const { return impl_->hasPending; }
double VideoDecoder::pendingTime() const { return impl_->pendingTime; }

// The result speaks of the picture after the one just taken. Even on End or Error the current
// picture is new and can be copied.
VideoDecoder::Step VideoDecoder::Advance(std::string& error) {
    Impl& d = *impl_;
    if (!isOpen() || !d.hasPending) return Step::End;
    av_frame_unref(d.current);
    // The move leaves pending blank for ReadPicture to fill; current must be released first, as
    // the move does not free what it overwrites.
    av_frame_move_ref(d.current, d.pending);
    d.hasCurrent = true;
    return d.ReadPicture(onAudio, error);
}

VideoDecoder::Step VideoDecoder::Rewind(std::string& error) {
    Impl& d = *impl_;
    if (!isOpen()) return Step::End;
    int sought = av_seek_frame(d.format, d.videoStream, 0, AVSEEK_FLAG_BACKWARD);
    if (sought < 0) {
        error = "cannot go back to the start: " + ErrorText(sought);
        return Step::Error;
    }
    // After a seek the decoders still hold data from the old position, and the picture decoder may
    // be drained; flushing makes them accept packets again.
    avcodec_flush_buffers(d.video);
    for (Impl::AudioTrack& track : d.audio)
        if (track.codec) avcodec_flush_buffers(track.codec);
    d.flushing = false;
    // Otherwise FrameTime would lift every picture of the new pass to the last time of the old
    // one, say 9.96 s. The current picture stays until the next Advance.
    d.lastTime = -1;
    av_frame_unref(d.pending);
    return d.ReadPicture(onAudio, error);
}

void VideoDecoder::CopyCurrent(std::vector<std::uint8_t>& rgba) {
    Impl& d = *impl_;
    int w = width(), h = height();
    // The buffer gets its full size, filled with zeros, even when there is no picture to convert;
    // with no file open it ends up empty.
    rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    if (!d.hasCurrent || w <= 0 || h <= 0) return;
    const AVFrame* frame = d.current;
    // Reuses the scaler while sizes and pixel format stay the same and replaces it when they
    // change. A frame whose size differs from width() and height() is scaled to fit them.
    d.scaler = sws_getCachedContext(d.scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), w, h,
                                    AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!d.scaler) return;
    std::uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {w * 4, 0, 0, 0};
    sws_scale(d.scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
}

}  // namespace engine
