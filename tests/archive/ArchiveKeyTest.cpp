// Key derivation, scrambling by absolute offset, the decoder and the compressor.
#include <cstring>

#include "tests/archive/ArchiveTestUtil.h"

using namespace archive_test;

namespace {

// Derives a key from the string and returns its ARCHIVE_KEY_SIZE bytes as a vector, so two keys
// compare with EXPECT_EQ.
Bytes KeyBytes(const char* s) {
  ArchiveKey k;
  ArchiveMakeKey(s, &k);
  return Bytes(k.bytes, k.bytes + ARCHIVE_KEY_SIZE);
}

}  // namespace

TEST(ArchiveKey, KeyStringRepeatsAndIsCutAtTwelve) {
  // A short string is repeated until the key is full, so "abcde" gives the same key as its
  // repetition cut at twelve characters.
  EXPECT_EQ(KeyBytes("abcde"), KeyBytes("abcdeabcdeab"));     // string, string, first 2
  // Characters past the twelfth have no effect on the key.
  EXPECT_EQ(KeyBytes("quorvexbandilm"), KeyBytes("quorvexbandi"));
  EXPECT_NE(KeyBytes("abcde"), KeyBytes("abcdf"));
  std::string filler(12, static_cast<char>(ARCHIVE_KEY_FILLER));
  // A null string derives the same key as twelve ARCHIVE_KEY_FILLER characters.
  EXPECT_EQ(KeyBytes(nullptr), KeyBytes(filler.c_str()));
  // An empty string is handled like a null one and also yields the filler key.
  EXPECT_EQ(KeyBytes(""), KeyBytes(nullptr));
  // The per-position transformation hides the plain text of the string.
  Bytes k = KeyBytes("aaaaaaaaaaaa");
  EXPECT_NE(std::count(k.begin(), k.end(), 'a'), 12);
}

TEST(ArchiveKey, StoredKeyStringKeepsTwelveCharacters) {
  // kKey is longer than twelve characters, and only its first twelve are kept.
  ArchiveStoreKeyString(kKey);
  EXPECT_EQ(ArchiveKeyString.isSet, 1);
  EXPECT_STREQ(ArchiveKeyString.text, "quorvexbandi");
  // Storing null clears the flag instead of keeping the previous text.
  ArchiveStoreKeyString(nullptr);
  EXPECT_EQ(ArchiveKeyString.isSet, 0);
}

TEST(ArchiveKey, ScramblingFollowsTheAbsoluteOffset) {
  ArchiveKey key;
  ArchiveMakeKey(kKey, &key);
  Bytes buf(20, 0);                                  // bytes 10 to 29 of a file
  // The buffer starts at file offset 10, so its byte i is XORed with key byte (10 + i) % 12; a
  // zero buffer then holds the key bytes themselves.
  ArchiveXor(buf.size(), buf.data(), 10, key);
  EXPECT_EQ(buf[0], key.bytes[10]);                  // byte 10
  EXPECT_EQ(buf[2], key.bytes[0]);                   // byte 12
  EXPECT_EQ(buf[14], key.bytes[0]);                  // byte 24

  // The wide path agrees with the byte rule at every phase and length, and
  // is its own inverse.
  Bytes data = RandomData(300);
  // The last offset needs 64 bits: 2^33 + 5 leaves 1 modulo 12, so it must start at the same phase
  // as offset 1, which catches an offset that is cut to 32 bits or reduced wrongly.
  for (std::uint64_t offset : {0ull, 1ull, 7ull, 11ull, 12ull, 4097ull, (1ull << 33) + 5}) {
    // 48 is four whole key periods; 47 and 49 end one byte short of it and one byte past it, and 0
    // must leave the buffer untouched.
    for (std::size_t len : {0u, 1u, 11u, 47u, 48u, 49u, 100u, 300u}) {
      Bytes fast(data.begin(), data.begin() + len), slow = fast;
      ArchiveXor(len, fast.data(), offset, key);
      // The reference result applies the plain byte rule, one key byte per absolute position.
      for (std::size_t i = 0; i < len; ++i) slow[i] ^= key.bytes[(offset + i) % 12];
      ASSERT_EQ(fast, slow) << offset << " " << len;
      // XOR with the same key bytes cancels, so a second pass at the same offset must restore the
      // input.
      ArchiveXor(len, fast.data(), offset, key);
      ASSERT_TRUE(std::equal(fast.begin(), fast.end(), data.begin()));
    }
  }
}

TEST(ArchiveDecompress, WorkedExample) {
  // The first four bytes are the output size (9) and the next four the block size (15, the whole
  // vector), little-endian as the compressor test reads them.
  const Bytes block = {9 + 0, 0, 0, 0, 15, 0, 0, 0, 0xFE, 0x61, 0x62, 0x63, 0xFE, 0x10, 0x02};
  Bytes out(9);
  // With no output buffer the call still returns 9, the size it would write.
  EXPECT_EQ(ArchiveDecompress(block.data(), block.size(), nullptr, 0), 9);
  EXPECT_EQ(ArchiveDecompress(block.data(), block.size(), out.data(), out.size()), 9);
  EXPECT_EQ(std::string(out.begin(), out.end()), "abcabcabc");
}

TEST(ArchiveDecompress, EscapeCodesSkipTheEscapeValue) {
  // Escape 0x10: code 0x11 means 0x10 (length 6, one distance byte); 0x10 0x10 is a literal 0x10.
  const Bytes block = {11, 0, 0, 0, 18, 0, 0, 0, 0x10, 'a', 'b', 'c', 'd', 0x10, 0x11, 0x03, 0x10, 0x10};
  Bytes out(11);
  ASSERT_EQ(ArchiveDecompress(block.data(), block.size(), out.data(), out.size()), 11);
  EXPECT_EQ(std::string(out.begin(), out.end() - 1), "abcdabcdab");
  EXPECT_EQ(out.back(), 0x10);

  // The extension byte: code 0xFC with e = 0xFF is the longest match, 8195 bytes.
  const Bytes longBlock = {0x04, 0x20, 0, 0, 14, 0, 0, 0, 0xFE, 'a', 0xFE, 0xFC, 0xFF, 0x00};
  Bytes longOut(8196);
  ASSERT_EQ(ArchiveDecompress(longBlock.data(), longBlock.size(), longOut.data(), longOut.size()), 8196);
  EXPECT_TRUE(std::all_of(longOut.begin(), longOut.end(), [](std::uint8_t b) { return b == 'a'; }));
}

TEST(ArchiveDecompress, CorruptBlocksFail) {
  struct Case {
    const char* what;
    Bytes block;
    std::size_t room;
  };
  const Case cases[] = {
      {"head cut short", {3, 0, 0, 0, 9, 0, 0}, 16},
      {"block size below the head", {0, 0, 0, 0, 8, 0, 0, 0, 0xFE}, 16},
      {"block size past the buffer", {1, 0, 0, 0, 11, 0, 0, 0, 0xFE, 'a'}, 16},
      {"escape at the end", {1, 0, 0, 0, 11, 0, 0, 0, 0xFE, 'a', 0xFE}, 16},
      {"missing distance byte", {5, 0, 0, 0, 12, 0, 0, 0, 0xFE, 'a', 0xFE, 0x00}, 16},
      {"missing extension byte", {40, 0, 0, 0, 12, 0, 0, 0, 0xFE, 'a', 0xFE, 0x04}, 64},
      {"distance size 3", {5, 0, 0, 0, 16, 0, 0, 0, 0xFE, 'a', 0xFE, 0x03, 0, 0, 0, 0}, 16},
      {"distance before the start", {5, 0, 0, 0, 13, 0, 0, 0, 0xFE, 'a', 0xFE, 0x00, 0x01}, 16},
      {"output past the head's size", {3, 0, 0, 0, 13, 0, 0, 0, 0xFE, 'a', 0xFE, 0x00, 0x00}, 16},
      {"literals past the head's size", {1, 0, 0, 0, 11, 0, 0, 0, 0xFE, 'a', 'b'}, 16},
      {"output short of the head's size", {9, 0, 0, 0, 10, 0, 0, 0, 0xFE, 'a'}, 16},
      {"output buffer smaller than the head's size", {2, 0, 0, 0, 11, 0, 0, 0, 0xFE, 'a', 'b'}, 1},
  };
  for (const Case& c : cases) {
    // The 0xCC fill gives the decoder room it could write into, yet every case must still return
    // -1.
    Bytes out(c.room, 0xCC);
    EXPECT_EQ(ArchiveDecompress(c.block.data(), c.block.size(), out.data(), out.size()), -1) << c.what;
  }
  // A null block of size zero is rejected as well.
  EXPECT_EQ(ArchiveDecompress(nullptr, 0, nullptr, 0), -1);
}

TEST(ArchiveCompress, RoundTripsAndCompresses) {
  Bytes allEscapes(5000);
  // Because 7 is odd, i * 7 modulo 256 runs through all 256 values, so whatever byte the
  // compressor picks as its escape occurs in the input.
  for (std::size_t i = 0; i < allEscapes.size(); ++i) allEscapes[i] = static_cast<std::uint8_t>(i * 7);
  Bytes runs(20000, 0);
  // Zeros with a marker byte i / 1000 placed every 1000 bytes, which gives long runs broken at
  // regular points.
  for (std::size_t i = 0; i < runs.size(); i += 1000) runs[i] = static_cast<std::uint8_t>(i / 1000);
  Bytes far = RandomData(70000, 5);
  // The 3990 copied bytes start at offset 70000 and repeat data from offset 10, so a match must
  // reach back 69990 bytes.
  far.insert(far.end(), far.begin() + 10, far.begin() + 4000);    // distance > 65536
  const struct {
    const char* what;
    Bytes data;
  } cases[] = {
      {"empty", {}},
      {"short", ToBytes("abc")},
      {"text", TextData(200000)},
      {"random", RandomData(50000)},
      {"every byte value", allEscapes},
      {"long runs", runs},
      {"long zero run", Bytes(100000, 0)},
      {"far match", far},
  };
  for (const auto& c : cases) {
    Bytes block = ArchiveCompress(c.data.data(), c.data.size());
    // Every block, even one for empty input, holds at least the head.
    ASSERT_GE(block.size(), ARCHIVE_BLOCK_HEAD) << c.what;
    // The head's first word is the input size and its second the size of the whole block.
    EXPECT_EQ(ArchiveLe32(block.data()), c.data.size()) << c.what;
    EXPECT_EQ(ArchiveLe32(block.data() + 4), block.size()) << c.what;
    Bytes out(c.data.size());
    ASSERT_EQ(ArchiveDecompress(block.data(), block.size(), out.data(), out.size()),
              static_cast<std::int64_t>(c.data.size()))
        << c.what;
    EXPECT_EQ(out, c.data) << c.what;
  }
  Bytes text = TextData(200000);
  // 200000 bytes of text must shrink below a third, that is below 66666 bytes.
  EXPECT_LT(ArchiveCompress(text.data(), text.size()).size(), text.size() / 3);
  Bytes zeros(100000, 0);
  // With at most 8195 bytes per match, as the decoder test shows, 100000 zeros need at least 13
  // matches and must still fit in under 200 bytes.
  EXPECT_LT(ArchiveCompress(zeros.data(), zeros.size()).size(), 200u);
  Bytes noise = RandomData(50000);
  // Incompressible data may grow, but by less than 1%, under 500 extra bytes for 50000.
  EXPECT_LT(ArchiveCompress(noise.data(), noise.size()).size(), noise.size() + noise.size() / 100);
}
