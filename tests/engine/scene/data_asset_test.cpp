/*
 * Loads data assets from JSON files in a temporary folder and checks what comes back and what is
 * logged. A load finds the file by name, compares its type with the requested class, reads the
 * fields through VisitFields, and calls OnEnable. The result is cached, so later loads share one
 * object until Resources::ClearCache. A file that is broken as a whole gives null, while a single
 * bad field is reported and the object still returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/resources.h"
#include "engine/scene/temp_assets.h"

namespace {

// A record within a Catalogue. It has no base class; its VisitFields names the keys that an object
// in the "entries" list may carry.
struct Entry {
    std::string label;
    int count = 0;
    void VisitFields(engine::FieldVisitor& v) {
        v.Field("label", label);
        v.Field("count", count);
    }
};

class Catalogue : public engine::DataAsset {
public:
    std::string title = "untitled";
    std::vector<Entry> entries;
    // Counts OnEnable calls, which tells a cached load from one that read the file again.
    int enabled = 0;
    // Must equal the "type" in the file, or the load is refused.
    std::string_view TypeName() const override { return "Catalogue"; }
    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("title", title);
        v.Records("entries", entries);
    }
    void OnEnable() override { ++enabled; }
};

// Has no fields of its own and serves to ask for an asset under the wrong type.
class Other : public engine::DataAsset {
public:
    std::string_view TypeName() const override { return "Other"; }
};

class DataAssetTest : public TempAssetsFixture {
protected:
    void SetUp() override {
        TempAssetsFixture::SetUp();
        // These tests provoke errors on purpose. LogCapture still receives them while stderr stays
        // quiet, and TearDown turns the echo back on.
        engine::Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        TempAssetsFixture::TearDown();
    }
};

TEST_F(DataAssetTest, ReadsItsFieldsOnceAndIsShared) {
    assets->Template("Books", R"({"type": "Catalogue", "fields": {"entries": [{"label": "a", "count": 2}, {"label": "b"}]}})");
    auto first = engine::DataAssets::Load<Catalogue>("Books");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Books");
    EXPECT_EQ(first->title, "untitled") << "a field the file leaves out keeps its default";
    ASSERT_EQ(first->entries.size(), 2u);
    EXPECT_EQ(first->entries[0].count, 2);
    EXPECT_EQ(first->entries[1].label, "b");
    EXPECT_EQ(first->enabled, 1);
    // Compares the pointers, so it holds only if both loads gave the very same object, not an
    // equal one.
    EXPECT_EQ(engine::DataAssets::Load<Catalogue>("Books"), first);
    EXPECT_EQ(first->enabled, 1) << "the load step runs once";

    engine::Resources::ClearCache();
    EXPECT_NE(engine::DataAssets::Load<Catalogue>("Books"), first);
}

struct BadFile {
    const char* text;  // null: no file
    const char* logged;
};

TEST_F(DataAssetTest, ABadFileGivesNothingAndSaysWhy) {
    // The case without a file must stay first: every later case writes Books.json, and the file
    // would then be there. The others fail one stage further each time, from parsing to the type
    // to the shape of "fields".
    const BadFile cases[] = {
        {nullptr, "no asset named 'Books'"},
        {"{ not json", "Books.json"},
        {R"({"fields": {}})", "is not a Catalogue asset"},
        {R"({"type": "Other", "fields": {}})", "is not a Catalogue asset"},
        {R"({"type": "Catalogue", "fields": []})", "\"fields\" must be an object"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        // All cases use one name, so nothing cached under it may answer for the next.
        engine::Resources::ClearCache();
        if (c.text) assets->Template("Books", c.text);
        engine::LogCapture log;
        EXPECT_EQ(engine::DataAssets::Load<Catalogue>("Books"), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
    }
    engine::LogCapture log;
    EXPECT_EQ(engine::DataAssets::Load<Catalogue>("../Books"), nullptr) << "a name that leaves the folder";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused"));
}

TEST_F(DataAssetTest, BadFieldsAreReportedAndTheRestRead) {
    // Both title and label hold the wrong kind of value. The title keeps its default, and the
    // entry stays in the list despite its bad label.
    assets->Template("Books", R"({"type": "Catalogue", "fields": {"title": 3, "entries": [{"label": {"object": 1}}]}})");
    engine::LogCapture log;
    auto books = engine::DataAssets::Load<Catalogue>("Books");
    ASSERT_NE(books, nullptr);
    EXPECT_EQ(books->title, "untitled");
    EXPECT_EQ(books->entries.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field 'title'"));

    // Books is already cached as a Catalogue here. The type is checked on this path too, so the
    // object is not handed out as something it is not.
    EXPECT_EQ(engine::DataAssets::Load<Other>("Books"), nullptr) << "loaded as another type";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is of type Catalogue, not Other"));
}

}  // namespace
