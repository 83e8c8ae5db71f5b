#include "zolmar/formats/zolmar_opensudoku_format.h"

#include <expat.h>

#include <cstring>
#include <deque>
#include <string>

#include "format_kit/text_output.h"
#include "zolmar/formats/zolmar_grid.h"

namespace zeb {
namespace {

// The document goes to the XML parser as the file gives it, a block at a
// time: a document on one line is read like any other, and memory stays that
// of a block and of the longest markup in it, which is bounded too.
class OpenSudokuReader : public FormatReader<ZolmarProblem> {
 public:
  OpenSudokuReader(std::unique_ptr<File> text, const ReadContext& context)
      : text_(std::move(text)),
        context_(context),
        // Latin-1 takes every byte: names in any encoding pass, the digits are ASCII.
        parser_(XML_ParserCreate("ISO-8859-1")) {
    XML_SetUserData(parser_, this);
    XML_SetStartElementHandler(parser_, &OpenSudokuReader::StartElement);
    XML_SetDefaultHandlerExpand(parser_, &OpenSudokuReader::Other);
  }
  ~OpenSudokuReader() override { XML_ParserFree(parser_); }
  OpenSudokuReader(const OpenSudokuReader&) = delete;
  OpenSudokuReader& operator=(const OpenSudokuReader&) = delete;

  bool Next(ZolmarProblem& problem) override {
    while (ready_.empty() && !done_) Feed();
    if (ready_.empty()) return false;
    problem = ready_.front();
    ready_.pop_front();
    return true;
  }

 private:
  static constexpr long kBlockSize = 64 * 1024;
  // A tag, comment or run of text longer than this is held whole by the
  // parser; no document of games has one, and a hostile one stops here.
  static constexpr XML_Index kLongestMarkup = 4 * 1024 * 1024;

  void Feed() {
    if (context_.stop && *context_.stop) {
      done_ = true;
      return;
    }
    const long got = text_->Read(block_, kBlockSize);
    if (got < 0) {
      Fail(text_->error());
      done_ = true;
      return;
    }
    const char* bytes = block_;
    long size = got;
    if (first_) {
      // A UTF-8 byte order mark says nothing a Latin-1 reading needs.
      first_ = false;
      if (size >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0) {
        bytes += 3;
        size -= 3;
      }
    }
    fed_ += size;
    if (XML_Parse(parser_, bytes, static_cast<int>(size), got == 0 ? XML_TRUE : XML_FALSE) != XML_STATUS_OK) {
      done_ = true;
      if (stopped_) return;  // reported where it stopped
      Report(static_cast<long>(XML_GetCurrentLineNumber(parser_)),
             std::string("not a well-formed XML document: ") + XML_ErrorString(XML_GetErrorCode(parser_)));
      return;
    }
    if (fed_ - seen_ > kLongestMarkup) {
      Report(static_cast<long>(XML_GetCurrentLineNumber(parser_)),
             "a piece of markup longer than " + std::to_string(kLongestMarkup / (1024 * 1024)) + " MiB");
      done_ = true;
      return;
    }
    if (got == 0) {
      if (!sawRoot_) Report(1, "no <opensudoku> document");
      done_ = true;
    }
  }

  void Report(long line, std::string cause) const {
    if (context_.report) context_.report({context_.fileName, line, std::move(cause)});
  }

  // Where the parser has got to: what it handed out is no longer held.
  void Seen() { seen_ = XML_GetCurrentByteIndex(parser_) + XML_GetCurrentByteCount(parser_); }

  static void XMLCALL StartElement(void* data, const XML_Char* name, const XML_Char** attributes) {
    static_cast<OpenSudokuReader*>(data)->Element(name, attributes);
  }
  static void XMLCALL Other(void* data, const XML_Char*, int) { static_cast<OpenSudokuReader*>(data)->Seen(); }

  void Element(const char* name, const char** attributes) {
    Seen();
    const long line = static_cast<long>(XML_GetCurrentLineNumber(parser_));
    if (depth_++ == 0) {
      sawRoot_ = std::strcmp(name, "opensudoku") == 0;
      if (!sawRoot_) {
        Report(line, std::string("the document is <") + name + ">, not <opensudoku>");
        stopped_ = true;
        XML_StopParser(parser_, XML_FALSE);
      }
      return;
    }
    if (std::strcmp(name, "game") != 0) return;
    const char* cells = nullptr;
    for (const char** a = attributes; a[0]; a += 2)
      if (std::strcmp(a[0], "data") == 0) cells = a[1];
    ZolmarDigits digits;
    if (!cells || !ParseZolmarCells(cells, digits)) {
      Report(line, "a <game> without data of 81 cells");
      return;
    }
    ready_.push_back(ZolmarProblemOf(digits));
  }

  std::unique_ptr<File> text_;
  ReadContext context_;
  XML_Parser parser_;
  char block_[kBlockSize];
  std::deque<ZolmarProblem> ready_;  // the games of the block last parsed
  XML_Index fed_ = 0;   // bytes given to the parser
  XML_Index seen_ = 0;  // bytes it has handed out as events
  int depth_ = 0;
  bool sawRoot_ = false;
  bool done_ = false;
  bool first_ = true;
  bool stopped_ = false;
};

class OpenSudokuWriter : public LineFormatWriter<ZolmarProblem> {
 public:
  OpenSudokuWriter(File& out, const WriteOptions& options) : LineFormatWriter(out, options) {
    out_.Line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    out_.Line("<opensudoku>");
  }

 protected:
  void PutProblem(const ZolmarProblem& problem) override {
    out_.Line("  <game data=\"" + ZolmarGivens(problem, '0') + "\"/>");
  }
  void PutEnd() override { out_.Line("</opensudoku>"); }
};

}  // namespace

std::unique_ptr<FormatReader<ZolmarProblem>> MakeZolmarOpenSudokuReader(std::unique_ptr<File> text,
                                                                        const ReadContext& context) {
  return std::make_unique<OpenSudokuReader>(std::move(text), context);
}

std::unique_ptr<FormatWriter<ZolmarProblem>> MakeZolmarOpenSudokuWriter(File& out,
                                                                        const WriteOptions& options) {
  return std::make_unique<OpenSudokuWriter>(out, options);
}

}  // namespace zeb
