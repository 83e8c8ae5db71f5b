#include "big_inputs.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "generated_file.h"
#include "kinds/kinds_settings.h"
#include "nukanuka/nukanuka_file.h"
#include "nukanuka/nukanuka_reader.h"
#include "nukanuka/nukanuka_runs.h"
#include "nukanuka/nukanuka_settings.h"
#include "platform/ini_file.h"
#include "platform/posix_file_system.h"
#include "settings/settings.h"
#include "test_files.h"
#include "zolmar/zolmar_file.h"
#include "zolmar/zolmar_reader.h"
#include "zolmar/zolmar_runs.h"

namespace zeb::test {
namespace {

constexpr long kStreamGrowthKb = 8 * 1024;  // a few line buffers
// A whole collection and its text block in memory, with room for the
// sanitizers' quarantine of freed blocks; far less than the collection files
// of a gigabyte.
constexpr long kCollectionGrowthKb = 128 * 1024;
// Sparse, so a gigabyte costs nothing unless a run reads it all: the
// collection cases always use it, whatever the size of the texts.
constexpr FileOffset kCollectionFileSize = FileOffset{1} << 30;

// Lines that each pass the first-character test of their kind but are no grid
// line: headers, ruled lines, too few cells, a tab.
const std::string kZolmarNoGrid =
    "*ZOLMAR \x96\xe2\x91\xe8\x94\xd4\x8d\x86" "001\r\n+-+-+-+-+-+-+-+-+-+\r\n12345678\r\n\r\n";
const std::string kNukaNukaNoGrid =
    "*\x82\xca\x82\xa9\x82\xca\x82\xa9 \x96\xe2\x91\xe8\x94\xd4\x8d\x86" "001\r\n - - - \r\n"
    "\t1234\r\n\r\n";

// The size of the file at `path`, or -1.
FileOffset FileSize(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? -1 : static_cast<FileOffset>(size);
}

std::string Expect(bool holds, const std::string& what) { return holds ? "" : what; }

// Reads a generated text of `size` bytes into a collection in memory.
template <typename Read>
TextReadResult ReadGenerated(const std::string& pattern, FileOffset size,
                             const std::array<std::uint8_t, 16>& header, MemoryFile& collection,
                             FileOffset& consumed, Read read) {
  GeneratedFile text(pattern, size);
  collection = MemoryFile(Bytes(header.begin(), header.end()));
  collection.Seek(0, SeekOrigin::kEnd);
  const TextReadResult result = read(collection, text);
  consumed = text.position();
  return result;
}

std::string ZolmarText(const RunContext&, const std::string& pattern, FileOffset size) {
  MemoryFile collection;
  FileOffset consumed = 0;
  const TextReadResult result = ReadGenerated(pattern, size, kZolmarHeader, collection, consumed,
                                              [](File& c, File& t) { return ReadZolmarText(c, t, 0); });
  if (result.problems != 0) return "problems found: " + std::to_string(result.problems);
  if (consumed != size) return "stopped at byte " + std::to_string(consumed);
  return Expect(collection.bytes().size() == kZolmarHeader.size(), "the collection grew");
}

std::string NukaNukaText(const RunContext&, const std::string& pattern, FileOffset size,
                         int problems, std::size_t collectionSize) {
  MemoryFile collection;
  FileOffset consumed = 0;
  const TextReadResult result =
      ReadGenerated(pattern, size, kNukaNukaHeader, collection, consumed, [](File& c, File& t) {
        return ReadNukaNukaText(c, t, 0);
      });
  if (result.problems != problems) return "problems found: " + std::to_string(result.problems);
  if (consumed != size) return "stopped at byte " + std::to_string(consumed);
  return Expect(collection.bytes().size() == collectionSize,
                "collection of " + std::to_string(collection.bytes().size()) + " bytes");
}

// A file of `size` bytes holding `bytes` at its start, the rest never stored.
bool WriteSparse(const std::string& path, FileOffset size, const Bytes& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool ok = ::ftruncate(fd, size) == 0 &&
                  ::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
  return ::close(fd) == 0 && ok;
}

Bytes NukaNukaRecords(int width, int height, std::uint8_t (*cell)(int)) {
  Bytes records(kNukaNukaHeader.begin(), kNukaNukaHeader.end());
  for (int slot = 0; slot < kNukaNukaSlots; ++slot) {
    records.insert(records.end(), {1, 0, static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(height)});
    for (int i = 0; i < width * height; ++i) records.push_back(cell(i));
  }
  return records;
}

// A file of `size` bytes of `pattern` repeated, written in pieces.
bool WriteRepeated(const std::string& path, FileOffset size, const std::string& pattern) {
  std::string piece;
  piece.reserve((64u << 10) + pattern.size());
  while (piece.size() < (64u << 10)) piece += pattern;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  for (FileOffset done = 0; ok && done < size;) {
    const auto n = static_cast<std::size_t>(std::min<FileOffset>(size - done, static_cast<FileOffset>(piece.size())));
    ok = ::write(fd, piece.data(), n) == static_cast<ssize_t>(n);
    done += static_cast<FileOffset>(n);
  }
  return ::close(fd) == 0 && ok;
}

// Every key read from a settings file of `size` bytes of `pattern`, then one
// key written into it and read back: the file then holds `growth` more bytes.
std::string HugeSettingsFile(const RunContext& context, FileOffset size, const std::string& dir,
                             const std::string& pattern, FileOffset growth) {
  const std::string path = dir + "/zebconv.ini";
  if (!WriteRepeated(path, size, pattern)) return "cannot write the settings file";
  for (const SettingKey& key : AllSettings()) {
    if (ReadSetting(context, key, path) != key.defaultValue) return "read " + std::string(key.key);
  }
  if (!WritePrivateProfileString(context.files, "NukaNukaTextOut", "Kabe", "0", path).ok())
    return "the write failed";
  if (ReadSetting(context, setting::kNukaNukaOutKabe, path) != 0) return "the written key";
  return Expect(FileSize(path) == size + growth,
                "settings file of " + std::to_string(FileSize(path)) + " bytes");
}

}  // namespace

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

std::vector<BigInputCase> BigInputCases() {
  return {
      // Settings files are read and rewritten a piece at a time.
      {"SettingsFileOfBlankLines",
       [](const RunContext& context, FileOffset size, const std::string& dir) {
         // "[NukaNukaTextOut]\r\nKabe=0\r\n" after the last blank line.
         return HugeSettingsFile(context, size, dir, "\r\n", 19 + 8);
       },
       kStreamGrowthKb},
      {"SettingsFileOfOneLine",
       [](const RunContext& context, FileOffset size, const std::string& dir) {
         // The line ended, a blank line, then the section.
         return HugeSettingsFile(context, size, dir, "x", 2 + 2 + 19 + 8);
       },
       kStreamGrowthKb},
      {"ZolmarTextWithoutAGridLine",
       [](const RunContext& context, FileOffset size, const std::string&) { return ZolmarText(context, kZolmarNoGrid, size); }, kStreamGrowthKb},
      // A ruled line that never ends: every piece of 512 bytes is read as a line.
      {"ZolmarTextOfOneLine", [](const RunContext& context, FileOffset size, const std::string&) { return ZolmarText(context, "+-", size); },
       kStreamGrowthKb},
      {"NukaNukaTextWithoutAGridLine",
       [](const RunContext& context, FileOffset size, const std::string&) {
         return NukaNukaText(context, kNukaNukaNoGrid, size, 0, kNukaNukaHeader.size());
       },
       kStreamGrowthKb},
      // Every piece is a row of 100 cells (the number 10): one problem that
      // stops growing at 255 rows while the rest of the line is read.
      {"NukaNukaTextOfOneLine",
       [](const RunContext& context, FileOffset size, const std::string&) {
         return NukaNukaText(context, "A", size, 1, 16 + 4 + 100 * 255 + 49 * 4);
       },
       kStreamGrowthKb},
      // 50 records of 255 x 255 cells, wider than any row: no text at all.
      {"NukaNukaRecordsClaimingTheLargestSizes",
       [](const RunContext& context, FileOffset, const std::string& dir) {
         if (!WriteSparse(dir + "/c.nuk", kCollectionFileSize, NukaNukaRecords(255, 255, [](int) -> std::uint8_t { return 200; })))
           return std::string("cannot write the collection");
         const RunResult result = NukaNukaToText(context, dir + "/zebconv.ini", dir + "/c.nuk", dir + "/t.txt");
         if (!result.ok()) return DescribeRunResult(result);
         return Expect(ReadText(dir + "/t.txt") == "\r\n", "text was written");
       },
       kCollectionGrowthKb},
      // The largest records a writer puts down, 50 of 100 x 255, full-width and
      // ruled: per problem the empty line and heading, then 255 rows and 256
      // rule lines of 4 x 100 + 2 bytes, each with CR LF.
      {"NukaNukaLargestWrittenRecords",
       [](const RunContext& context, FileOffset, const std::string& dir) {
         WriteText(dir + "/zebconv.ini", "[NukaNukaTextOut]\r\nHankaku=0\r\nKeisen=1\r\n");
         if (!WriteSparse(dir + "/c.nuk", kCollectionFileSize,
                          NukaNukaRecords(100, 255, [](int i) { return static_cast<std::uint8_t>(10 + i % 90); })))
           return std::string("cannot write the collection");
         const RunResult result = NukaNukaToText(context, dir + "/zebconv.ini", dir + "/c.nuk", dir + "/t.txt");
         if (!result.ok()) return DescribeRunResult(result);
         return Expect(FileSize(dir + "/t.txt") == 2 + 50 * (25 + 511 * (402 + 2)),
                       "text of " + std::to_string(FileSize(dir + "/t.txt")) + " bytes");
       },
       kCollectionGrowthKb},
      // No old file is larger than 50 slots or 100 records: a gigabyte given
      // as a collection is refused without being read, and stays as it is.
      {"OldLayoutFiles",
       [](const RunContext& context, FileOffset, const std::string& dir) {
         if (!WriteSparse(dir + "/c.nuk", kCollectionFileSize, {1, 0, 25, 25, 9, 9, 9}) ||
             !WriteSparse(dir + "/c.zol", kCollectionFileSize, {7, 0, 0x12, 0x34, 0x56, 0x78, 0x9f}))
           return std::string("cannot write the collections");
         if (UpgradeNukaNukaFile(context, dir + "/zebconv.ini", dir + "/c.nuk").ok())
           return std::string("NukaNuka upgrade");
         if (UpgradeZolmarFile(context, dir + "/zebconv.ini", dir + "/c.zol").ok())
           return std::string("ZOLMAR upgrade");
         if (FileSize(dir + "/c.nuk") != kCollectionFileSize || FileSize(dir + "/c.zol") != kCollectionFileSize)
           return std::string("a collection was changed");
         const RunResult result = ZolmarToText(context, dir + "/zebconv.ini", dir + "/c.zol", dir + "/t.txt");
         if (DescribeRunResult(result) != dir + "/c.zol is not a ZOLMAR collection") return DescribeRunResult(result);
         return Expect(!Exists(dir + "/t.txt"), "a text was made");
       },
       kCollectionGrowthKb},
  };
}

}  // namespace zeb::test
