#pragma once
// One video file read through FFmpeg: its picture stream frame by frame, converted to RGBA only
// when asked, and its audio tracks resampled to the sound device's stream format on the way.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class VideoDecoder {
public:
    enum class Step { Frame, End, Error };

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens the file and reads up to its first picture; false with the reason in 'error'.
    bool Open(const std::string& path, std::string& error);
    void Close();
    bool isOpen() const;

    int width() const;
    int height() const;
    int audioTrackCount() const;
    // Seconds one picture stays on screen (from the stream's frame rate).
    double frameDuration() const;
    // Pictures in the stream as its file tells them (or its length over the frame time); 0 when
    // unknown.
    long frameCount() const;

    // The picture read ahead, not yet taken, and when it is due (seconds from the start).
    bool hasPending() const;
    double pendingTime() const;
    // Makes the read-ahead picture the current one and reads the next; End when the stream has
    // no more, Error (with 'error') when it cannot be decoded.
    Step Advance(std::string& error);
    // Back to the first picture, read ahead again.
    Step Rewind(std::string& error);
    // The current picture as RGBA, top row first, width * height * 4 bytes.
    void CopyCurrent(std::vector<std::uint8_t>& rgba);

    // Audio met while reading: interleaved 16-bit samples of 'track' in the given format.
    void SetAudioFormat(int sampleRate, int channels);
    std::function<void(int track, const std::int16_t* samples, int frames)> onAudio;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
