// The command line's argument parsing on arbitrary words. A parse gives
// options or a usage error, never both; what it gives reads back the same
// when written out again; positional words keep their order; --set overrides
// read back as given; the kind follows --kind or the collection's extension.

#include <algorithm>
#include <string>
#include <vector>

#include "kinds/kinds_settings.h"
#include "nukanuka/nukanuka_description.h"
#include "options/command_options.h"
#include "fuzz_target.h"
#include "input_reader.h"
#include "platform/ascii.h"
#include "platform/posix_file_system.h"
#include "settings/settings.h"
#include "zolmar/zolmar_description.h"

namespace zeb::fuzz {
namespace {

// A name's index here is its bit in the first input byte, so reordering the list changes what
// existing inputs mean: a choice byte of 3 enables pdf and printer, 7 enables all three.
const std::vector<std::string> kValuedOptionNames = {"pdf", "printer", "encoding"};

// A zero byte separates words, since an argument cannot contain one. Only one trailing empty word
// is dropped, so "a\0" gives one word, while "a\0\0" gives "a" and an empty word. Empty input
// gives no words.
std::vector<std::string> SplitWords(const Bytes& bytes) {
  std::vector<std::string> words(1);
  for (std::uint8_t b : bytes) {
    if (b == 0) {
      words.emplace_back();
    } else {
      words.back() += static_cast<char>(b);
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

const char* KindName(PuzzleKind kind) { return kind == kKindZolmar ? "zolmar" : "nukanuka"; }

// The options written out as words in one fixed form.
std::vector<std::string> Canonical(const CommandOptions& options) {
  std::vector<std::string> words;
  if (options.kind) words.insert(words.end(), {"--kind", KindName(*options.kind)});
  if (options.settingsPath) words.insert(words.end(), {"--settings", *options.settingsPath});
  for (const std::string& set : options.sets) words.insert(words.end(), {"--set", set});
  for (const auto& [name, value] : options.valued) words.insert(words.end(), {"--" + name, value});
  // Without this marker a positional word such as "-x" would be taken for an option on the second
  // parse.
  words.push_back("--");
  words.insert(words.end(), options.positional.begin(), options.positional.end());
  return words;
}

bool SameOptions(const CommandOptions& a, const CommandOptions& b) {
  return a.kind == b.kind && a.settingsPath == b.settingsPath && a.sets == b.sets &&
         a.positional == b.positional && a.valued == b.valued;
}

// Greedy search that never steps back. Moving past each match means a repeated word must occur as
// often in `whole`: {a, a} is not found in {a, b}.
bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  auto at = whole.begin();
  for (const std::string& word : part) {
    at = std::find(at, whole.end(), word);
    if (at == whole.end()) return false;
    ++at;
  }
  return true;
}

bool EndsWithIgnoringCase(const std::string& text, std::string_view suffix) {
  // The size test comes first because the subtraction would wrap around for a text shorter than
  // the suffix.
  return text.size() >= suffix.size() &&
         EqualsIgnoringAsciiCase(std::string_view(text).substr(text.size() - suffix.size()), suffix);
}

// The kind that a collection's name gives: ".zol" or ".nuk" after a name of
// its own (a name that is only ".zol" has no extension).
std::optional<PuzzleKind> KindOfName(const std::string& path) {
  // Only the part after the last slash counts, so "dir.zol/x" has no kind, and "dir/.zol" leaves
  // just four characters and is turned away below.
  const std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  if (name.size() <= 4) return std::nullopt;
  if (EndsWithIgnoringCase(name, ".zol")) return kKindZolmar;
  if (EndsWithIgnoringCase(name, ".nuk")) return kKindNukaNuka;
  return std::nullopt;
}

// A refused override only has to carry a message. Once all are accepted, every one must contain
// '=' and name a key of `section`.
void CheckOverrides(const CommandOptions& options, std::string_view section) {
  SettingOverrides overrides;
  const std::optional<UsageError> error = ApplySettingOverrides(options, section, overrides);
  if (error) {
    ZEB_FUZZ_CHECK(!error->message.empty(), "");
    return;
  }
  PosixFileSystem files;
  // Each key holds the last value given for it. No file: only overrides answer.
  for (const std::string& set : options.sets) {
    const auto equals = set.find('=');
    ZEB_FUZZ_CHECK(equals != std::string::npos, set);
    const std::optional<SettingKey> key = FindSetting(AllSettings(), section, set.substr(0, equals));
    ZEB_FUZZ_CHECK(key.has_value(), set);
    // The starting value never survives, because `set` matches itself in the scan. With Kabe=1
    // followed by KABE=0, both passes expect 0.
    int last = -1;
    for (const std::string& other : options.sets) {
      const auto otherEquals = other.find('=');
      if (EqualsIgnoringAsciiCase(other.substr(0, otherEquals), set.substr(0, equals)))
        last = std::stoi(other.substr(otherEquals + 1));
    }
    ZEB_FUZZ_CHECK(ReadSetting(files, overrides, *key, "/nonexistent/zebconv.ini") == last, set);
  }
}

std::vector<Bytes> Seeds() {
  // Builds the layout the target reads: the choice byte, then each word ended by a zero byte,
  // which SplitWords undoes.
  auto seed = [](std::uint8_t choices, const std::vector<std::string>& words) {
    Bytes bytes = {choices};
    for (const std::string& word : words) {
      bytes.insert(bytes.end(), word.begin(), word.end());
      bytes.push_back(0);
    }
    return bytes;
  };
  return {
      seed(0, {"a.zol", "b.txt"}),
      seed(1, {"--kind", "nukanuka", "--settings", "s.ini", "--set", "Keisen=1", "x.NUK", "t.txt"}),
      seed(3, {"--set=Hankaku=0", "--set", "Kabe=1", "--pdf", "out.pdf", "c.nuk"}),
      seed(7, {"--encoding=sjis", "--kind=zolmar", "--", "--set", "-x"}),
      seed(0, {"--kind", "other", "a.zol"}),
      seed(0, {"--settings"}),
      seed(0, {"--set", "Mondai=2", "a.zol"}),
  };
}

}  // namespace

ZEB_FUZZ_TARGET(command_options_fuzzer, Seeds) {
  InputReader in(data, size);
  const unsigned choices = in.Byte();
  std::vector<std::string> valuedOptions;
  for (std::size_t i = 0; i < kValuedOptionNames.size(); ++i)
    if (choices >> i & 1) valuedOptions.push_back(kValuedOptionNames[i]);
  const std::vector<std::string> words = SplitWords(in.Rest());

  PosixFileSystem files;
  const ParseResult parsed = ParseCommandOptions(files, words, valuedOptions);
  // Comparing the two flags with != demands exactly one of them: both set or both missing fails.
  ZEB_FUZZ_CHECK(parsed.options.has_value() != parsed.error.has_value(), "");
  if (parsed.error) {
    ZEB_FUZZ_CHECK(!parsed.error->message.empty(), "");
    return;
  }
  const CommandOptions& options = *parsed.options;

  // The same `valuedOptions` must be passed again, or the valued options written out would not be
  // known to this parse. "--set=Hankaku=0" and "--set Hankaku=0" have to end up as equal options.
  const ParseResult again = ParseCommandOptions(files, Canonical(options), valuedOptions);
  ZEB_FUZZ_CHECK(again.options && SameOptions(*again.options, options), "");
  ZEB_FUZZ_CHECK(IsSubsequence(options.positional, words), "");
  for (const auto& [name, value] : options.valued)
    ZEB_FUZZ_CHECK(std::count(valuedOptions.begin(), valuedOptions.end(), name) == 1, name);

  // Bits 0 to 2 are taken by the option names, so bit 3 picks the section.
  CheckOverrides(options, (choices & 8) ? "NukaNukaTextOut" : "ZolmarTextIn");

  const std::string collection = options.positional.empty() ? "" : options.positional.front();
  const std::optional<PuzzleKind> kind = ResolveKind(options, collection);
  // An explicit --kind wins over the extension: "--kind=zolmar" with "c.nuk" must give
  // kKindZolmar. With neither a kind nor a positional word, the empty name yields no kind.
  ZEB_FUZZ_CHECK(kind == (options.kind ? options.kind : KindOfName(collection)), collection);
}

}  // namespace zeb::fuzz
