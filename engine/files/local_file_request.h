#pragma once
// A read of a local file by its link (a path or a "file:" URL) that code waits on like a web
// request: it is done on the next frame, with the bytes or an error text. Nothing but this
// machine's files is ever read.
//
//   auto read = engine::LocalFileRequest::Get("file:///data/clip.mp4");
//   co_await read.SendWebRequest();
//   if (read.hasError()) Log::Error(read.error());

#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace engine {

class LocalFileRequest {
public:
    static LocalFileRequest Get(std::string link);

    // Reads the file (once) and gives the wait that ends on the next frame.
    Wait SendWebRequest();
    bool isDone() const;
    bool hasError() const { return !state_->error.empty(); }
    const std::string& error() const { return state_->error; }
    // The file's bytes; empty until done and on an error.
    const std::string& data() const { return state_->data; }
    const std::string& url() const { return state_->link; }

private:
    struct State {
        std::string link;
        std::string data;
        std::string error;
        long readAtFrame = -1;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
