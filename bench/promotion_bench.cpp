// The promotion client's parsing: a promoted-games reply of 200 games (4 resources and 2 tags
// each) read leniently and repaired, as the client does with every list reply.

#include <benchmark/benchmark.h>

#include <string>

#include "promotion/net/promot_responses.h"

namespace {
using namespace PromotSystem;

std::string GameListReply(int games) {
    std::string json = R"({"code":"0000","msg":"ok","special_games":[],"inner_games":[)";
    for (int g = 0; g < games; ++g) {
        if (g) json += ',';
        std::string id = std::to_string(g);
        json += R"({"name":"Chase &amp; Race )" + id + R"(","game_id":"g)" + id +
                R"(","gtoken":"t","gtoken_desc":"d","price":"","url":"https://play.test/store/apps/details?id=com.maker.g)" + id +
                R"(","interstitial":"1","install":"1000 - 5000","rating_value":"4.5","rating_count":"1200","resources":[)";
        for (int r = 0; r < 4; ++r) {
            if (r) json += ',';
            json += R"({"resource_id":")" + id + "_" + std::to_string(r) + R"(","resource_type":")" + std::to_string(r) +
                    R"(","name":"pic.png","size":"20480","md5":"0123456789abcdef0123456789abcdef","url":"https://cdn.test/pic.png"})";
        }
        json += R"(],"tags":[{"tag_id":"1","name":"racing"},{"tag_id":"2","name":"police"}]})";
    }
    json += R"(],"ext_games":[]})";
    return json;
}

void BM_ParseAndRepairGameList(benchmark::State& state) {
    const std::string reply = GameListReply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PromotResponseBodyOnPromotGames games;
        bool ok = JsonCustom::ToObject(reply, games, PromotResponseBodyOnPromotGames::kTypeName);
        games.ExplainValues();
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(games.inner_games.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(reply.size()));
}
BENCHMARK(BM_ParseAndRepairGameList)->Arg(200)->Unit(benchmark::kMicrosecond);

// For scale: the general JSON library only checking the same text is slower than the whole read.
void BM_GeneralJsonLibraryTokenizingAlone(benchmark::State& state) {
    const std::string reply = GameListReply(200);
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::accept(reply));
}
BENCHMARK(BM_GeneralJsonLibraryTokenizingAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
