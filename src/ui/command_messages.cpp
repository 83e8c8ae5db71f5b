/*
 * Builds the texts of the main window's questions and notices by handing a Japanese pattern and
 * its arguments to MessageText. QT_TRANSLATE_NOOP only marks a literal for Qt's translation tools
 * under the context "Messages" and leaves it unchanged. The literal is the source text that
 * translations are filed under, so rewording one calls for a new translation. Arguments stand in
 * the order of the numbers %1, %2 and so on.
 */
#include "ui/command_messages.h"

#include <QtGlobal>

#include "kinds/kinds.h"
#include "ui/message_text.h"

namespace zeb {

std::string CommandMessageTitle() { return MessageText(QT_TRANSLATE_NOOP("Messages", "確 認")); }

std::string NoNameMessage() {
  return MessageText(QT_TRANSLATE_NOOP("Messages", "ファイル名が入力されていません。"));
}

std::string NotCollectionMessage(std::string_view name) {
  return MessageText(QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )はデータファイルではありません。\n\n"
                                                   "ファイルを再入力して下さい。"),
                     {name});
}

std::string CollectionGivenMessage() {
  return MessageText(QT_TRANSLATE_NOOP("Messages", "データファイルは指定できません。"));
}

std::string MissingSourceMessage(std::string_view path) {
  return MessageText(QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )は存在しません。"), {path});
}

// The text tells the user that an existing target file is appended to, not replaced.
std::string ToTextQuestion(std::string_view source, std::string_view target) {
  return MessageText(QT_TRANSLATE_NOOP("Messages", "データファイル( %1 )よりデータを出力します。\n"
                                                   "　テキストファイル名は、( %2 )です。\n\n"
                                                   "(もしテキストファイルが存在した場合、後付けします。)"),
                     {source, target});
}

std::string ToDataQuestion(std::string_view source, std::string_view target,
                           std::string_view pattern) {
  // The first kind in AllKinds() order whose extension occurs anywhere in the pattern supplies the
  // question. The search is case-sensitive, so it relies on the pattern having been lower-cased.
  for (const KindDescription* kind : AllKinds())
    if (pattern.find(kind->extension) != std::string_view::npos)
      return MessageText(kind->windowToDataQuestion, {source, target});
  // No kind's extension matched: the general text question names the source only, and the target
  // goes unused.
  return MessageText(QT_TRANSLATE_NOOP("Messages", "テキスト(一般)ファイル( %1 )からデータを取り込みます。\n"),
                     {source});
}

std::string PublicFormatQuestion(std::string_view name, std::string_view format, int problems, int breaking,
                                 int own, int ownBreaking) {
  // %3 stands twice, so one argument fills both the opening count and the promise under はい. With
  // counts 12, 2, 10 and 3, the format's reading shows 12 problems, 2 of them breaking a rule, and
  // the former reading 10 and 3.
  return MessageText(QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )は %2 形式の問題 %3 問のようです"
                                                   "(うち規則に反する問題 %4 問)。\n"
                                                   "これまでどおりに読むと %5 問です(うち規則に反する問題 %6 問)。\n\n"
                                                   "この形式で読み込みますか？\n"
                                                   "(はい: %3 問すべてを読み込みます。1 ファイルに入りきらない問題は"
                                                   "続き番号のファイルに入ります)\n"
                                                   "(いいえ: これまでどおり変換します)"),
                     {name, format, std::to_string(problems), std::to_string(breaking), std::to_string(own),
                      std::to_string(ownBreaking)});
}

std::string TextImportedMessage(std::string_view name, std::string_view format, long problems, int collections,
                                std::string_view first, std::string_view last) {
  // The two patterns number their arguments differently: here %4 is the count of files and %5 and
  // %6 their names, while below %4 is the name of the single file. A count of 1 or less takes the
  // pattern below, which ignores `last`.
  if (collections > 1)
    return MessageText(QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )を %2 形式として取り込み、%3 問を"
                                                     " %4 個のファイル( %5 から %6 )に書き込みました。"),
                       {name, format, std::to_string(problems), std::to_string(collections), first, last});
  return MessageText(QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )を %2 形式として取り込み、%3 問を"
                                                   "ファイル( %4 )に書き込みました。"),
                     {name, format, std::to_string(problems), first});
}

std::string NoPublicFormatMessage(std::string_view name) {
  return MessageText(QT_TRANSLATE_NOOP("Messages", "ファイル( %1 )を読める公開形式がありません。"), {name});
}

// The text gives a range of names whatever the count, unlike TextImportedMessage.
std::string ImportedSetMessage(long problems, int collections, std::string_view first, std::string_view last) {
  return MessageText(QT_TRANSLATE_NOOP("Messages", "%1 問を %2 個のファイル( %3 から %4 )に読み込みました。"),
                     {std::to_string(problems), std::to_string(collections), first, last});
}

std::string RemovedMembersMessage(int count, std::string_view first, std::string_view last) {
  return MessageText(QT_TRANSLATE_NOOP("Messages", "以前の読み込みで残っていた %1 個のファイル( %2 から %3 )を"
                                                   "削除しました。"),
                     {std::to_string(count), first, last});
}

}  // namespace zeb
