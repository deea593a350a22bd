// The loopback promotion server as a program, for window runs of the game: it serves a small
// catalogue of games with their pictures and short videos (made now) and writes its CA file and the client's settings into
// the given data folder. It stops on Ctrl-C, on SIGTERM, or after the given seconds (600 at most).
//
//   promotion_test_server DATA_DIR [SECONDS]

#include <stb/stb_image_write.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/crypto/hashes.h"
#include "engine/files/files.h"
#include "support/promotion_test_server.h"
#include "support/test_clip.h"

namespace {

// Set by the signal handlers and polled by the wait loop at the end of main(). It is atomic
// because a handler can interrupt the loop at any moment.
std::atomic<bool> gStop{false};

// Draws a plain rectangle in the given colour with a white frame and returns it as PNG bytes,
// without touching the disk. The pixels are packed as four bytes each, row by row from the top, as
// the PNG writer expects them.
std::string Picture(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    std::string rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The frame is four pixels wide on each side: at a width of 128 it covers columns 0 to
            // 3 and 124 to 127.
            bool edge = x < 4 || y < 4 || x >= w - 4 || y >= h - 4;
            rgba += static_cast<char>(edge ? 255 : r);
            rgba += static_cast<char>(edge ? 255 : g);
            rgba += static_cast<char>(edge ? 255 : b);
            rgba += static_cast<char>(255);
        }
    std::string png;
    // The writer hands its output to the callback, which appends it to the string passed as
    // context, so it doesn't matter in how many pieces it comes. The last argument is the length
    // of a row in bytes: 128 pixels take 512.
    stbi_write_png_to_func([](void* c, void* d, int n) { static_cast<std::string*>(c)->append(static_cast<char*>(d), n); }, &png,
                           w, h, 4, rgba.data(), w * 4);
    return png;
}

// Two seconds of pictures, each a different shade starting from the game's colour, with a tone;
// "" when it cannot be made.
std::string Clip(const std::string& scratch, unsigned char r, unsigned char g, unsigned char b) {
    // Ten pictures a second and the twenty colours added below make up the two seconds.
    testing_support::TestClip clip{{}, 320, 180, 10, true};
    // Each colour is packed as red, green and blue from the high byte down, and each channel wraps
    // at 256 on its own. Starting from 40, 110, 200 the second picture is 52, 134, 236 and the
    // third 64, 158, 16, where blue has wrapped from 272.
    for (unsigned i = 0; i < 20; ++i)
        clip.colours.push_back(((r + 12u * i) % 256u) << 16 | ((g + 24u * i) % 256u) << 8 | ((b + 36u * i) % 256u));
    std::string error, bytes;
    // The file is read only if it was made, and both steps report into the same error, so the
    // message below belongs to the step that failed.
    bool made = testing_support::MakeTestClip(scratch, clip, error) && engine::Files::Read(scratch, bytes, &error);
    // The scratch file goes in either case; from here on the clip exists only in memory.
    engine::Files::Delete(scratch);
    if (!made) std::fprintf(stderr, "promotion test server: no clip: %s\n", error.c_str());
    // A clip that can't be made is no reason to stop: the empty string makes Catalogue() leave out
    // the video, and the server runs with pictures only.
    return made ? bytes : std::string();
}

// Does two jobs in one pass: it registers each picture and video with the server and describes it
// in the returned list. The addresses come from the running server, so main() checks that it has
// started before calling this.
nlohmann::json Catalogue(testing_support::PromotionTestServer& server, const std::string& dataDir) {
    // One colour serves both the pictures and the clip of a game, so on screen it can be seen
    // which game a unit shows.
    struct Game {
        const char* id;
        const char* name;
        const char* package;
        unsigned char r, g, b;
        const char* gtoken;  // the offer wall's reward; none for a game off the wall
        const char* gtokenDesc;
    } games[] = {{"101", "Harbour Patrol", "com.lumisk.harbourpatrol", 40, 110, 200, "150", "Install and play"},
                 {"102", "Night Taxi", "com.lumisk.nighttaxi", 230, 180, 30, "50", "Install and play"},
                 {"103", "Rally Cross &amp; Mud", "com.lumisk.rallycross", 60, 170, 80, "", ""}};
    nlohmann::json list = nlohmann::json::array();
    for (const auto& game : games) {
        nlohmann::json resources = nlohmann::json::array();
        struct Kind {
            int type, w, h;
        } kinds[] = {{0, 128, 128}, {1, 320, 480}, {3, 540, 960}};
        for (const auto& kind : kinds) {
            // The name is the game's id, an underscore and the resource type, such as 102_1.png.
            // The broadcast in main() spells out two of these names, so a change of the pattern or
            // of the ids has to be made there as well.
            std::string name = std::string(game.id) + "_" + std::to_string(kind.type) + ".png";
            server.ServeFile(name, testing_support::ServedReply::Text(Picture(kind.w, kind.h, game.r, game.g, game.b)));
            // Ids and types go out as strings, and the resource id is the two joined: game 101
            // with type 3 gives 1013. Size and checksum are left empty for pictures, unlike for
            // the video below.
            resources.push_back({{"resource_id", std::string(game.id) + std::to_string(kind.type)},
                                 {"resource_type", std::to_string(kind.type)},
                                 {"name", name},
                                 {"size", ""},
                                 {"md5", ""},
                                 {"url", server.FileUrl(name)}});
        }
        // Only the first game has a video, so the video unit always shows that one.
        std::string video = &game == &games[0] ? Clip(dataDir + "/clip.mp4", game.r, game.g, game.b) : std::string();
        // Empty for the games without a video and also for the first one when its clip failed. The
        // game then has no entry of type 4 at all, rather than one that leads nowhere.
        if (!video.empty()) {
            std::string name = std::string(game.id) + "_4.mp4";
            server.ServeFile(name, testing_support::ServedReply::Text(video));
            // Size and checksum are taken from the very bytes that are served, so a client that
            // checks its download finds them matching.
            resources.push_back({{"resource_id", std::string(game.id) + "4"},
                                 {"resource_type", "4"},
                                 {"name", name},
                                 {"size", std::to_string(video.size())},
                                 {"md5", engine::Hashes::Md5Hex(video)},
                                 {"url", server.FileUrl(name)}});
        }
        // The braces around the tag make a list with one object in it, not a bare object; a second
        // tag would go beside the first.
        list.push_back({{"name", game.name},
                        {"game_id", game.id},
                        {"price", ""},
                        {"url", std::string("https://play.google.com/store/apps/details?id=") + game.package},
                        {"interstitial", "1"},
                        {"install", "10000 - 50000"},
                        {"rating_value", "4.4"},
                        {"rating_count", "1520"},
                        {"resources", resources},
                        {"tags", {{{"tag_id", "1"}, {"name", "driving"}}}},
                        {"gtoken", game.gtoken},
                        {"gtoken_desc", game.gtokenDesc}});
    }
    return list;
}

}  // namespace

// Returns 2 for arguments it can't use, 1 when the folder, the server or the settings fail, and 0
// after a normal stop, so a calling script can tell these apart.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR [SECONDS [SWITCH=VALUE...]]\n", argv[0]);
        return 2;
    }
    std::string dataDir = argv[1];
    // atoi gives 0 for text that is no number, and the next line turns this into the full 600. So
    // "30" runs for 30 seconds, while "abc", "-5" and "900" all run for 600.
    int seconds = argc > 2 ? std::atoi(argv[2]) : 600;
    if (seconds <= 0 || seconds > 600) seconds = 600;
    std::string error;
    // Has to come before the catalogue, which uses the folder for the scratch clip, and before the
    // settings are written there.
    if (!engine::Files::CreateFolder(dataDir, &error)) {
        std::fprintf(stderr, "promotion test server: %s\n", error.c_str());
        return 1;
    }
    // Lives until main() returns, so its replies and files stay available for the whole of the
    // wait loop.
    testing_support::PromotionTestServer server;
    if (!server.http().running()) {
        std::fprintf(stderr, "promotion test server: could not start on 127.0.0.1\n");
        return 1;
    }
    // Built once and used for both game lists and for the links of the broadcast, so these agree
    // with each other.
    nlohmann::json games = Catalogue(server, dataDir);
    nlohmann::json switches{{"code", "0000"},
                            {"msg", "ok"},
                            {"enable_promote_other", "1"},
                            {"enable_interstitial_pos", ""},
                            {"account_id", "7"},
                            {"game_id", "100"},
                            {"account_url", "https://play.google.com/store/apps/developer?id=LumiskGames"},
                            {"game_url", "https://play.google.com/store/apps/details?id=com.lumisk.policechase"}};
    // Further arguments set switches of the reply, such as enable_cash_ad_banner=0.
    for (int i = 3; i < argc; ++i) {
        std::string pair = argv[i];
        // Split at the first equals sign, so a value may contain more of them: a=b=c sets a to
        // "b=c". An empty name is refused, but an empty value, as in a=, is accepted and sent as
        // "".
        std::size_t eq = pair.find('=');
        if (eq == std::string::npos || eq == 0) {
            std::fprintf(stderr, "promotion test server: '%s' is no SWITCH=VALUE\n", argv[i]);
            return 2;
        }
        // Replaces a default from above or adds a new switch. The value stays a string, so =0
        // sends "0" and not the number.
        switches[pair.substr(0, eq)] = pair.substr(eq + 1);
    }
    // The reply is turned into text here, so the arguments have to be applied before this line; a
    // later change to switches would not reach the client.
    server.Script("/game/promote/enable", testing_support::ServedReply::Json(switches.dump()));
    // Both lists carry the same games, but under different keys: inner_games in the active list
    // and games in the inactive one.
    server.Script("/game/promote/active/list",
                  testing_support::ServedReply::Json(nlohmann::json{{"code", "0000"}, {"msg", "ok"}, {"inner_games", games}}.dump()));
    server.Script("/game/promote/inactive/list",
                  testing_support::ServedReply::Json(nlohmann::json{{"code", "0000"}, {"msg", "ok"}, {"games", games}}.dump()));
    // The three messages cover text with a picture, text alone and a picture alone. Their links go
    // by position in the catalogue, where index 1 is game 102, so reordering the games would pair
    // a message with another game's link.
    server.Script("/game/broadcast",
                  testing_support::ServedReply::Json(nlohmann::json{{"code", "0000"},
                                                                    {"msg", "ok"},
                                                                    {"result", {{{"id", "9"},
                                                                                 {"content", "Night Taxi is out now"},
                                                                                 {"image", server.FileUrl("102_1.png")},
                                                                                 {"link", games[1]["url"]},
                                                                                 {"sort", 1},
                                                                                 {"type", "1"}},
                                                                                {{"id", "10"},
                                                                                 {"content", "Harbour Patrol: the night shift update"},
                                                                                 {"image", ""},
                                                                                 {"link", games[0]["url"]},
                                                                                 {"sort", 2},
                                                                                 {"type", "1"}},
                                                                                {{"id", "11"},
                                                                                 {"content", ""},
                                                                                 {"image", server.FileUrl("103_1.png")},
                                                                                 {"link", games[2]["url"]},
                                                                                 {"sort", 3},
                                                                                 {"type", "1"}}}}}
                                                         .dump()));

    std::string caFile = dataDir + "/promotion-ca.crt";
    std::error_code copyError;
    // With an error code passed in, a failed copy doesn't throw; it is looked at together with the
    // writing of the settings below. Overwriting lets the same folder serve for repeated runs.
    std::filesystem::copy_file(server.http().caFile(), caFile, std::filesystem::copy_options::overwrite_existing, copyError);
    // The certificate is given by its bare file name, as it lies in the same folder as the
    // settings.
    nlohmann::json settings = {{"address", server.http().Url("")},
                               {"appKey", testing_support::PromotionTestServer::kAppKey},
                               {"appSecretId", testing_support::PromotionTestServer::kAppSecretId},
                               {"caFile", "promotion-ca.crt"}};
    // The settings are written only if the certificate was copied, so they don't point to one that
    // is absent. They come after all the replies are set up, so a game that starts on finding them
    // gets full answers.
    if (copyError || !engine::Files::WriteAtomically(dataDir + "/promotion-server.json", settings.dump(2) + "\n", &error)) {
        std::fprintf(stderr, "promotion test server: cannot write its settings into %s\n", dataDir.c_str());
        return 1;
    }
    // Until here a signal ends the program in the default way. From here on it only sets the flag,
    // and main() returns normally, which runs the server's destructor.
    std::signal(SIGINT, [](int) { gStop = true; });
    std::signal(SIGTERM, [](int) { gStop = true; });
    std::printf("promotion test server at %s; settings in %s/promotion-server.json\n", server.http().Url("").c_str(),
                dataDir.c_str());
    // Output to a pipe or a file is buffered, so without the flush a script waiting for this line
    // might not see it until the program ends.
    std::fflush(stdout);
    // The steady clock is not moved by changes to the system time. The loop wakes about every 50
    // ms, which is also about the longest a stop signal waits to be noticed.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!gStop && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return 0;
}
