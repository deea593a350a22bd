/*
 * Reads the whole file inside the first SendWebRequest, then reports done only once the frame
 * counter has moved past that frame. Copies of a request share one state, so sending through any
 * copy fills them all and later sends just wait.
 */
#include "engine/files/local_file_request.h"

#include "engine/core/time.h"
#include "engine/files/files.h"

namespace engine {

LocalFileRequest LocalFileRequest::Get(std::string link) {
    LocalFileRequest request;
    request.state_->link = std::move(link);
    return request;
}

Wait LocalFileRequest::SendWebRequest() {
    State& s = *state_;
    if (s.readAtFrame < 0) {
        s.readAtFrame = Time::frameCount();
        const std::string path = Files::LocalPath(s.link);
        std::string why;
        if (path.empty()) s.error = "'" + s.link + "' is not a local file";
        else if (!Files::Exists(path)) s.error = "no file at " + path;
        else if (Files::IsFolder(path)) s.error = path + " is a folder";
        else if (!Files::Read(path, s.data, &why)) s.error = "cannot read " + path + ": " + why;
        if (!s.error.empty()) s.data.clear();
    }
    // The wait holds the shared state rather than this request, which may be destroyed while a
    // routine is still waiting.
    std::shared_ptr<State> state = state_;
    return WaitUntil([state] { return Time::frameCount() > state->readAtFrame; });
}

bool LocalFileRequest::isDone() const { return state_->readAtFrame >= 0 && Time::frameCount() > state_->readAtFrame; }

}  // namespace engine
