// The INI reader and writer on arbitrary settings files. A write stores the
// key so that it reads back, changes no other key, keeps every other line,
// leaves no temporary file, and writing the same value again changes nothing.

#include <string>
#include <vector>

#include "fuzz_target.h"
#include "input_reader.h"
#include "kinds/kinds_settings.h"
#include "platform/ascii.h"
#include "platform/ini_file.h"
#include "scratch_dir.h"
#include "platform/posix_file_system.h"
#include "settings/settings.h"

namespace zeb::fuzz {
namespace {

constexpr int kAbsent = -7;  // a default no file can hold, to tell a missing key

struct Name {
  std::string section;
  std::string key;
};

// The key to write: one of the table's, or a name of ASCII letters from the input.
Name ChooseName(InputReader& in) {
  const unsigned choice = in.Below(AllSettings().size());
  if (choice < AllSettings().size())
    return {std::string(AllSettings()[choice].section), std::string(AllSettings()[choice].key)};
  auto letters = [&in](std::size_t max) {
    std::string name = in.String(max);
    for (char& c : name) c = static_cast<char>('A' + static_cast<unsigned char>(c) % 26 + (c & 0x20));
    return name.empty() ? std::string("K") : name;
  };
  std::string section = letters(8);
  return {section, letters(8)};
}

bool SameName(const Name& a, const SettingKey& b) {
  return EqualsIgnoringAsciiCase(a.section, b.section) && EqualsIgnoringAsciiCase(a.key, b.key);
}

// An unended last line gains a line end when a key is added after it; CRs
// before the LF are not part of what a line says.
std::string WithoutCarriageReturns(std::string line) {
  while (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::vector<std::string> LinesOf(const Bytes& content) {
  std::vector<std::string> lines;
  std::string line;
  for (std::uint8_t b : content) {
    if (b != '\n') {
      line += static_cast<char>(b);
      continue;
    }
    lines.push_back(WithoutCarriageReturns(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(WithoutCarriageReturns(line));
  return lines;
}

// A write changes the value on the key's own line, or adds lines (the key,
// perhaps its section): `after` is `before` with at most one line changed in
// place, or `before` with lines put in between.
bool KeepsOtherLines(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  if (before.size() == after.size()) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
    return changed <= 1;
  }
  std::size_t j = 0;
  for (const std::string& line : after)
    if (j < before.size() && line == before[j]) ++j;
  return j == before.size();
}

std::vector<Bytes> Seeds() {
  // The choice bytes (table key 0, value "1") before each file's content.
  auto seed = [](const std::string& content) {
    Bytes bytes = {0, 0, 0, 1};
    bytes.insert(bytes.end(), content.begin(), content.end());
    return bytes;
  };
  std::string defaults;
  for (const SettingKey& key : AllSettings()) {
    if (defaults.find("[" + std::string(key.section) + "]") == std::string::npos)
      defaults += (defaults.empty() ? "" : "\r\n") + std::string("[") + std::string(key.section) + "]\r\n";
    defaults += std::string(key.key) + "=" + std::to_string(key.defaultValue) + "\r\n";
  }
  return {
      seed(""),
      seed(defaults),
      seed("[system]\nsame = 2\n"),
      seed("[System]\r\nSame=x\r\n[System]\r\nSame=1"),
      seed("; comment\r\n[ZolmarTextOut]\r\n\r\nKeisen=\r\n\r\n[NukaNukaTextIn]\r\nKeisen=-1"),
      seed("Same=1\r\n[ZolmarTextIn\r\nZero=1\r\n[ ZolmarTextIn ]\r\n  Zero  =  1  \r\n"),
  };
}

}  // namespace

ZEB_FUZZ_TARGET(ini_fuzzer, Seeds) {
  InputReader in(data, size);
  const Name name = ChooseName(in);
  const unsigned number = in.Below(99999);
  const Bytes content = in.Rest();

  const ScratchDir& dir = ScratchDir::Get();
  dir.Clear();
  PosixFileSystem files;
  const std::string path = dir.File("zebconv.ini");
  WriteWholeFile(path, content);

  std::vector<int> before;
  for (const SettingKey& key : AllSettings())
    before.push_back(GetPrivateProfileInt(files, key.section, key.key, kAbsent, path));

  const std::string value = std::to_string(number);
  ZEB_FUZZ_CHECK(WritePrivateProfileString(files, name.section, name.key, value, path).ok(), path);
  const Bytes written = ReadWholeFile(path);
  ZEB_FUZZ_CHECK(GetPrivateProfileInt(files, name.section, name.key, kAbsent, path) == static_cast<int>(number),
                 name.section + "/" + name.key);
  for (std::size_t i = 0; i < AllSettings().size(); ++i) {
    if (SameName(name, AllSettings()[i])) continue;
    ZEB_FUZZ_CHECK(GetPrivateProfileInt(files, AllSettings()[i].section, AllSettings()[i].key, kAbsent, path) ==
                       before[i],
                   std::string(AllSettings()[i].section) + "/" + std::string(AllSettings()[i].key));
  }
  ZEB_FUZZ_CHECK(KeepsOtherLines(LinesOf(content), LinesOf(written)), "a line was lost");
  ZEB_FUZZ_CHECK(dir.Entries() == std::vector<std::string>{"zebconv.ini"}, "a temporary file is left");

  ZEB_FUZZ_CHECK(WritePrivateProfileString(files, name.section, name.key, value, path).ok(), path);
  ZEB_FUZZ_CHECK(ReadWholeFile(path) == written, "a second equal write changed the file");
}

}  // namespace zeb::fuzz
