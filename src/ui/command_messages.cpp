/*
 * Builds the Japanese title, notices and questions shown around file conversions, each returned as
 * one Shift-JIS string. Fixed wording is converted from UTF-8, while names and paths from the
 * caller are spliced in as the bytes they are, so they must already be Shift-JIS.
 */
#include "ui/command_messages.h"

#include "platform/shift_jis.h"

namespace zeb {
namespace {

// The texts are kept here as UTF-8 and converted once; code page 932 holds
// each of their characters.
std::string Sjis(std::string_view utf8) { return Utf8ToSjis(utf8); }

// Only the text around `sjis` is converted; sending the name through Sjis too would read its
// Shift-JIS bytes as UTF-8.
std::string InParentheses(std::string_view before, std::string_view sjis, std::string_view after) {
  return Sjis(before) + std::string(sjis) + Sjis(after);
}

}  // namespace

std::string CommandMessageTitle() { return Sjis("確 認"); }

std::string NoNameMessage() { return Sjis("ファイル名が入力されていません。"); }

std::string NotCollectionMessage(std::string_view name) {
  return InParentheses("ファイル( ", name, " )はデータファイルではありません。\n\n") +
         Sjis("ファイルを再入力して下さい。");
}

std::string CollectionGivenMessage() { return Sjis("データファイルは指定できません。"); }

std::string MissingSourceMessage(std::string_view path) {
  return InParentheses("ファイル( ", path, " )は存在しません。");
}

std::string ToTextQuestion(std::string_view source, std::string_view target) {
  return InParentheses("データファイル( ", source, " )よりデータを出力します。\n") +
         InParentheses("　テキストファイル名は、( ", target, " )です。\n\n") +
         Sjis("(もしテキストファイルが存在した場合、後付けします。)");
}

// The wording follows the extension found anywhere in `pattern`, matched in lower case: .nuk is
// tried first and so wins if both occur. With neither, the text ends after the sentence naming the
// source.
std::string ToDataQuestion(std::string_view source, std::string_view target,
                           std::string_view pattern) {
  std::string text = InParentheses("テキスト(一般)ファイル( ", source, " )からデータを取り込みます。\n");
  if (pattern.find(".nuk") != std::string_view::npos) {
    text += InParentheses("　ぬかぬかファイル名は、( ", target, " )です。\n\n") +
            Sjis("(もしぬかぬかファイルが存在した場合、上書されます。") +
            Sjis(" また50問以上問題が存在する場合、") + Sjis("51問目からは変換しません。)");
  } else if (pattern.find(".zol") != std::string_view::npos) {
    text += InParentheses("　ＺＯＬＭＡＲファイル名は、( ", target, " )です。\n\n") +
            Sjis("(もしＺＯＬＭＡＲファイルが存在した場合、") + Sjis("上書されます。）");
  }
  return text;
}

// `format` is appended unconverted, so it must be ASCII or Shift-JIS. The count joins the UTF-8
// text before conversion, which its ASCII digits pass through unchanged.
std::string PublicFormatQuestion(std::string_view name, std::string_view format, int problems) {
  return InParentheses("ファイル( ", name, " )は ") + std::string(format) +
         Sjis(" 形式の問題 " + std::to_string(problems) + " 問のようです。\n\n") +
         Sjis("この形式で読み込みますか？\n(いいえ: これまでどおり変換します)");
}

}  // namespace zeb
