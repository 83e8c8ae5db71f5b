// zebconv preview: the 13 lines that the output options dialog shows for the
// sample problem of a kind, with the options of the settings file.


#include "cli/command.h"
#include "kinds/kinds.h"
#include "platform/shift_jis.h"
#include "preview/preview_lines.h"

namespace zeb {
namespace {

class PreviewCommand : public Command {
 public:
  std::string_view name() const override { return "preview"; }
  std::string_view synopsis() const override {
    return "preview --kind K [--settings FILE] [--set KEY=VALUE]... [--encoding utf-8|sjis]";
  }
  std::string_view summary() const override {
    return "print the 13 preview lines of the sample problem for the output options";
  }
  std::vector<std::string> valuedOptions() const override { return {"encoding"}; }

  int Execute(RunContext& context, CommandStreams& streams, const CommandOptions& options,
              const std::vector<std::string>&) const override {
    if (!options.kind) return UsageFailure(streams, "needs --kind zolmar or --kind nukanuka");
    if (!options.positional.empty()) return UsageFailure(streams, "takes no file names");
    bool sjis = false;
    for (const auto& [option, value] : options.valued) {
      if (value != "utf-8" && value != "sjis")
        return UsageFailure(streams, "--encoding must be utf-8 or sjis, not '" + value + "'");
      sjis = value == "sjis";
    }
    const KindDescription& kind = DescriptionOf(*options.kind);
    if (auto error = ApplySettingOverrides(options, kind.textOutSection, context.overrides))
      return UsageFailure(streams, error->message);

    const std::string settings = ResolveSettingsPath(context.files, options);
    const unsigned bits = kind.readTextFlags(context, settings);
    // The lines are the kind's text itself, every byte as it is.
    std::string text;
    for (const std::string& line : PreviewLines(kind, bits)) text += (sjis ? line : SjisToUtf8(line)) + '\n';
    if (!WriteAll(streams.data(), text)) return WorkFailure(streams, "cannot write the preview to the standard output");
    return kExitDone;
  }
};

}  // namespace

std::unique_ptr<Command> MakePreviewCommand() { return std::make_unique<PreviewCommand>(); }

}  // namespace zeb
