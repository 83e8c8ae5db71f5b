/*
 * Checks two implementations of UserServices: one that records calls and answers questions from a
 * script, and one that writes messages to an error stream. The recorder is driven through the base
 * interface and through BusyIndicator scopes, then its lists and counters are compared. The
 * terminal version writes into a MemoryFileSystem, so its output is read back as bytes.
 */
#include <gtest/gtest.h>

#include "platform/user_services.h"

#include "platform/memory_file_system.h"
#include "recording_services.h"

namespace zeb {
namespace {

TEST(RecordingServicesTest, RecordsAndAnswersQuestionsFromTheScript) {
  RecordingServices s;
  s.answers = {MessageAnswer::kYes};
  UserServices& current = s;
  current.Beep();
  EXPECT_EQ(current.ShowMessage("t", "T", kMessageStopOk, MessageOwner::kMainWindow),
            MessageAnswer::kOk);
  EXPECT_EQ(current.ShowMessage("q1", "T", kMessageQuestionYesNo, MessageOwner::kNone),
            MessageAnswer::kYes);
  // The script held one answer and q1 took it, the OK message before it having used none; a
  // question past the script's end gets No.
  EXPECT_EQ(current.ShowMessage("q2", "T", kMessageQuestionYesNo, MessageOwner::kNone),
            MessageAnswer::kNo);
  ASSERT_EQ(s.messages.size(), 3u);
  EXPECT_EQ(s.messages[0].owner, MessageOwner::kMainWindow);
  EXPECT_EQ(s.messages[1].text, "q1");
  EXPECT_EQ(s.events, (std::vector<RecordingServices::Event>{
                          RecordingServices::Event::kBeep, RecordingServices::Event::kMessage,
                          RecordingServices::Event::kMessage, RecordingServices::Event::kMessage}));
  EXPECT_EQ(s.beeps, 1);
}

TEST(RecordingServicesTest, BusyIndicationIsRestoredOnEveryPath) {
  RecordingServices services;
  auto work = [&services](bool early) {
    BusyIndicator busy(services);
    if (early) return;
    BusyIndicator nested(services);
  };
  work(true);
  work(false);
  EXPECT_EQ(services.busyDepth, 0);
  // One indicator on the early return plus two on the nested path makes 3; the ends add nothing.
  EXPECT_EQ(services.busyCalls, 3);
}

TEST(TerminalServicesTest, PrintsTitleAndTextInUtf8AndAnswersNo) {
  MemoryFileSystem files;
  TerminalServices terminal(files.StandardError());
  // "確 認" and "ｴﾗｰ"
  const MessageAnswer question =
      terminal.ShowMessage("\xb4\xd7\xb0", "\x8a\x6d \x94\x46", kMessageQuestionYesNo,
                           MessageOwner::kMainWindow);
  const MessageAnswer error = terminal.ShowMessage("x", "y", kMessageStopOk, MessageOwner::kNone);
  const MemoryFileSystem::Bytes& err = files.StandardErrorBytes();
  // The title is printed first although it is the second argument.
  EXPECT_EQ(std::string(err.begin(), err.end()), "確 認: ｴﾗｰ\ny: x\n");
  EXPECT_TRUE(files.StandardOutputBytes().empty());
  EXPECT_EQ(question, MessageAnswer::kNo);
  EXPECT_EQ(error, MessageAnswer::kOk);
}


}  // namespace
}  // namespace zeb
