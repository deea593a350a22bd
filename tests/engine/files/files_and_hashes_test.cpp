/*
 * Checks the digests against known values, then takes one file through its life: written,
 * overwritten, read, listed with its times and deleted. The steps share a temporary folder and
 * build on each other, so their order matters. Failures are expected as a false result, and two of
 * them must also name the path in the error text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include "engine/core/temp_folder.h"
#include "engine/crypto/hashes.h"
#include "engine/files/files.h"

namespace {
using namespace engine;

TEST(Hashes, KnownDigests) {
    EXPECT_EQ(Hashes::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Hashes::Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Hashes::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The explicit length keeps the leading zero byte; built from the bare literal, the string
    // would end there and be empty.
    EXPECT_EQ(Hashes::Md5Hex(std::string("\0\x01", 2)), "441077cc9e57554dd476bdfb8b8b8102");
}

TEST(Files, WritesWholeFilesListsWithTimesAndNeverThrows) {
    TempFolder folder("files-test");
    std::string path = folder.File("a.bin");
    // Three bytes with a zero in the middle; the shorter or longer text of the next write must
    // replace them entirely.
    ASSERT_TRUE(Files::WriteAtomically(path, std::string("x\0y", 3)));
    ASSERT_TRUE(Files::WriteAtomically(path, "second"));
    std::string read;
    ASSERT_TRUE(Files::Read(path, read));
    EXPECT_EQ(read, "second");
    // The access time comes first in this struct, then the modification time. Two different values
    // reveal a swap in the listing, and they are set after the read above, which could itself move
    // the access time.
    utimbuf times{1600000000, 1500000000};
    ::utime(path.c_str(), &times);
    ASSERT_TRUE(Files::CreateFolder(folder.File("sub/deeper")));
    std::vector<Files::Entry> entries;
    ASSERT_TRUE(Files::List(folder.Path(), entries));
    ASSERT_EQ(entries.size(), 1u);  // folders are not listed, and no temporary file is left
    EXPECT_EQ(entries[0].name, "a.bin");
    EXPECT_EQ(entries[0].writeTime, 1500000000);
    EXPECT_EQ(entries[0].accessTime, 1600000000);

    std::string error;
    EXPECT_FALSE(Files::List(folder.File("missing"), entries, &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    EXPECT_FALSE(Files::WriteAtomically(folder.File("missing/x"), "y", &error));
    EXPECT_FALSE(Files::Read(folder.File("missing/x"), read, &error));
    EXPECT_FALSE(Files::Delete(folder.File("missing/x"), &error));
    EXPECT_FALSE(Files::CreateFolder(path + "/inside", &error));  // under a file
    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Exists(path));
}

}  // namespace
