/*
 * Reads and writes puzzles as the data attributes of <game> elements in an XML document. Next
 * feeds the expat parser one text line at a time until the element callback has queued a puzzle or
 * the input is done. Feed and the callback share the reader's flags, which tell a parse error from
 * a stop that was already reported. Puzzles queued before an error are still handed out, since
 * Next looks at the queue before it gives up. The writer puts out the opening lines when
 * constructed and the closing tag in PutEnd.
 */
#include "formats/zolmar_opensudoku_format.h"

#include <expat.h>

#include <cstring>
#include <deque>
#include <string>

#include "formats/line_format_reader.h"
#include "formats/text_output.h"
#include "formats/zolmar_grid.h"

namespace zeb {
namespace {

// The document goes to the XML parser line by line, so that the parser's line
// numbers are the text's and memory stays that of one line.
class OpenSudokuReader : public LineFormatReader<ZolmarProblem> {
 public:
  OpenSudokuReader(std::unique_ptr<File> text, const ReadContext& context)
      : LineFormatReader(std::move(text), context),
        // Latin-1 takes every byte: names in any encoding pass, the digits are ASCII.
        parser_(XML_ParserCreate("ISO-8859-1")) {
    XML_SetUserData(parser_, this);
    XML_SetStartElementHandler(parser_, &OpenSudokuReader::StartElement);
  }
  ~OpenSudokuReader() override { XML_ParserFree(parser_); }
  // A copy would free the same parser twice, and the parser's user data points at this one object.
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
  void Feed() {
    std::string_view line;
    const bool more = NextLine(line);
    // A failed read ends the reader without the closing parse call, which could otherwise blame
    // the cut-off text for being malformed.
    if (!more && failed()) {
      done_ = true;
      return;
    }
    const XML_Status status =
        more ? XML_Parse(parser_, line.data(), static_cast<int>(line.size()), XML_FALSE) : XML_STATUS_OK;
    // The line break goes in as a chunk of its own, which keeps expat's line count in step. At the
    // end the same call passes length 0 and XML_TRUE, telling expat the document is complete, so
    // that an element left open becomes an error.
    const XML_Status ended =
        status == XML_STATUS_OK ? XML_Parse(parser_, "\n", more ? 1 : 0, more ? XML_FALSE : XML_TRUE)
                                : status;
    if (ended != XML_STATUS_OK) {
      done_ = true;
      if (stopped_) return;  // reported where it stopped
      Report(static_cast<long>(XML_GetCurrentLineNumber(parser_)),
             std::string("not a well-formed XML document: ") + XML_ErrorString(XML_GetErrorCode(parser_)));
      return;
    }
    if (!more) {
      if (!sawRoot_) Report(1, "no <opensudoku> document");
      done_ = true;
    }
  }

  // Expat calls a plain function, so this one is static and gets the reader back from the user
  // data.
  static void XMLCALL StartElement(void* data, const XML_Char* name, const XML_Char** attributes) {
    static_cast<OpenSudokuReader*>(data)->Element(name, attributes);
  }

  void Element(const char* name, const char** attributes) {
    const long line = static_cast<long>(XML_GetCurrentLineNumber(parser_));
    // No end-element handler lowers depth_, so it counts the elements started: 0 marks the root,
    // and a <game> is taken at whatever depth below it.
    if (depth_++ == 0) {
      sawRoot_ = std::strcmp(name, "opensudoku") == 0;
      if (!sawRoot_) {
        Report(line, std::string("the document is <") + name + ">, not <opensudoku>");
        stopped_ = true;
        // XML_FALSE makes the stop final: the XML_Parse call in progress returns an error, and
        // stopped_ tells Feed that the cause is already reported.
        XML_StopParser(parser_, XML_FALSE);
      }
      return;
    }
    if (std::strcmp(name, "game") != 0) return;
    const char* cells = nullptr;
    // Expat lists names and values in turn and ends the list with a null name, hence the step of
    // 2.
    for (const char** a = attributes; a[0]; a += 2)
      if (std::strcmp(a[0], "data") == 0) cells = a[1];
    ZolmarDigits digits;
    // A game with missing or unreadable data is left out of the queue, and parsing goes on with
    // the next element.
    if (!cells || !ParseZolmarCells(cells, digits)) {
      Report(line, "a <game> without data of 81 cells");
      return;
    }
    ready_.push_back(ZolmarProblemOf(digits));
  }

  XML_Parser parser_;
  std::deque<ZolmarProblem> ready_;  // the games of the line last parsed
  int depth_ = 0;
  bool sawRoot_ = false;
  bool done_ = false;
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
    // Stored solution digits go out as 0 like blanks, because ZolmarGivens keeps only 1-9.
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
