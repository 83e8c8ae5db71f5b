<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>Causes</name>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>操作が許可されていません</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>デバイスに空き領域がありません</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>ディスクの使用量が制限を超えました</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>ファイルまたはディレクトリがありません</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>ディレクトリではありません</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>ディレクトリです</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>ファイルが既に存在します</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>シンボリックリンクの階層が多すぎます</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>システム全体で開いているファイルが多すぎます</source>
        <translation>Too many open files in system</translation>
    </message>
    <message>
        <source>入出力エラーです</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>デバイスまたはリソースが使用中です</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>ファイルが使用中です</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>Cannot allocate memory</translation>
    </message>
    <message>
        <source>引数が無効です</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>デバイスがありません</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>デバイスまたはアドレスがありません</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>ファイルハンドルが古くなっています</source>
        <translation>Stale file handle</translation>
    </message>
    <message>
        <source>現在の形式のデータファイルではありません</source>
        <translation>not a collection in the current layout</translation>
    </message>
    <message>
        <source>ZOLMAR のデータファイルではありません</source>
        <translation>not a ZOLMAR collection</translation>
    </message>
    <message>
        <source>ぬかぬか のデータファイルではありません</source>
        <translation>not a NukaNuka collection</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>読み取り専用です</source>
        <translation>read-only</translation>
    </message>
    <message>
        <source>変換元のデータファイルそのものです</source>
        <translation>the collection itself</translation>
    </message>
    <message>
        <source>印刷コマンド lp がインストールされていません</source>
        <translation>the CUPS command lp is not installed</translation>
    </message>
    <message>
        <source>印刷コマンド lp が失敗しました</source>
        <translation>lp failed</translation>
    </message>
</context>
<context>
    <name>CoreMessages</name>
    <message>
        <source>ﾌｧｲﾙの作成に失敗しました。</source>
        <translation>The file could not be created.</translation>
    </message>
    <message>
        <source>ｴﾗｰ ﾒｯｾｰｼﾞ(E01)</source>
        <translation>Error (E01)</translation>
    </message>
    <message>
        <source>ｴﾗｰ ﾒｯｾｰｼﾞ(E02)</source>
        <translation>Error (E02)</translation>
    </message>
    <message>
        <source>ｴﾗｰ ﾒｯｾｰｼﾞ(E03)</source>
        <translation>Error (E03)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>ヘルプ - ぜぶ テキストファイルコンバータ</source>
        <translation>Help - Zeb Text File Converter</translation>
    </message>
    <message>
        <source>zebconv.html</source>
        <translation>zebconv-en.html</translation>
    </message>
</context>
<context>
    <name>IMAGE</name>
    <message>
        <source>これは、 ﾃﾞｰﾀﾌｧｲﾙ から ﾃｷｽﾄﾌｧｲﾙ へ変換する際の出力イメージです。</source>
        <translation>This is how a collection is written when it is converted to text.</translation>
    </message>
    <message>
        <source>了 解(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>取 消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>テキスト出力イメージ</source>
        <translation>Text Output Layout</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>ぬかぬか  (*.nuk)</source>
        <translation>NukaNuka  (*.nuk)</translation>
    </message>
    <message>
        <source>全て (*.*)</source>
        <translation>All (*.*)</translation>
    </message>
    <message>
        <source>ﾃｷｽﾄ (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>ﾃｷｽﾄ (*.doc)</source>
        <translation>Text (*.doc)</translation>
    </message>
    <message>
        <source>&apos;0&apos;を認識する</source>
        <translation>Read inserted &apos;0&apos;s</translation>
    </message>
    <message>
        <source>罫線を認識する</source>
        <translation>Read ruled lines</translation>
    </message>
    <message>
        <source>形式:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>半角</source>
        <translation>Half-width</translation>
    </message>
    <message>
        <source>全角</source>
        <translation>Full-width</translation>
    </message>
    <message>
        <source>罫線:</source>
        <translation>Ruled lines:</translation>
    </message>
    <message>
        <source>あり</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>No</translation>
    </message>
    <message>
        <source>空白出力:</source>
        <translation>Blank cells:</translation>
    </message>
    <message>
        <source>&apos; &apos;出力</source>
        <translation>As &apos; &apos;</translation>
    </message>
    <message>
        <source>&apos;&#x3000;&apos;出力</source>
        <translation>As &apos;&#x3000;&apos;</translation>
    </message>
    <message>
        <source>&apos;0&apos;出力</source>
        <translation>As &apos;0&apos;</translation>
    </message>
    <message>
        <source>&apos;０&apos;出力</source>
        <translation>As &apos;０&apos;</translation>
    </message>
    <message>
        <source>&apos;0&apos;挿入:</source>
        <translation>Insert &apos;0&apos;:</translation>
    </message>
    <message>
        <source>挿入する</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>挿入しない</source>
        <translation>No</translation>
    </message>
    <message>
        <source>問題出力:</source>
        <translation>Write:</translation>
    </message>
    <message>
        <source>問題のみ出力</source>
        <translation>Problem only</translation>
    </message>
    <message>
        <source>全て出力</source>
        <translation>Everything</translation>
    </message>
    <message>
        <source>数字区別:</source>
        <translation>Mark digits:</translation>
    </message>
    <message>
        <source>区別する</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>区別しない</source>
        <translation>No</translation>
    </message>
    <message>
        <source>ｶﾍﾞ/点出力:</source>
        <translation>Walls/dots:</translation>
    </message>
    <message>
        <source>&apos;#/.&apos;出力</source>
        <translation>As &apos;#/.&apos;</translation>
    </message>
    <message>
        <source>&apos;■/・&apos;出力</source>
        <translation>As &apos;■/・&apos;</translation>
    </message>
    <message>
        <source>半角出力</source>
        <translation>Half-width</translation>
    </message>
    <message>
        <source>全角出力</source>
        <translation>Full-width</translation>
    </message>
    <message>
        <source>罫線あり</source>
        <translation>Ruled lines</translation>
    </message>
    <message>
        <source>罫線なし</source>
        <translation>No ruled lines</translation>
    </message>
    <message>
        <source>空白 &apos; &apos;</source>
        <translation>Blank &apos; &apos;</translation>
    </message>
    <message>
        <source>空白 &apos;0&apos;</source>
        <translation>Blank &apos;0&apos;</translation>
    </message>
    <message>
        <source>空白 &apos;&#x3000;&apos;</source>
        <translation>Blank &apos;&#x3000;&apos;</translation>
    </message>
    <message>
        <source>空白 &apos;０&apos;</source>
        <translation>Blank &apos;０&apos;</translation>
    </message>
    <message>
        <source>&apos;0&apos;挿入する</source>
        <translation>&apos;0&apos; inserted</translation>
    </message>
    <message>
        <source>&apos;0&apos;挿入しない</source>
        <translation>No &apos;0&apos; inserted</translation>
    </message>
    <message>
        <source>数字区別あり</source>
        <translation>Digits marked</translation>
    </message>
    <message>
        <source>数字区別なし</source>
        <translation>Digits unmarked</translation>
    </message>
    <message>
        <source>ｶﾍﾞ/点 &apos;#/.&apos;</source>
        <translation>Walls/dots &apos;#/.&apos;</translation>
    </message>
    <message>
        <source>ｶﾍﾞ/点 &apos;■/・&apos;</source>
        <translation>Walls/dots &apos;■/・&apos;</translation>
    </message>
    <message>
        <source>ｶﾍﾞ/点 &apos;0/0&apos;</source>
        <translation>Walls/dots &apos;0/0&apos;</translation>
    </message>
    <message>
        <source>ｶﾍﾞ/点 &apos;０/０&apos;</source>
        <translation>Walls/dots &apos;０/０&apos;</translation>
    </message>
</context>
<context>
    <name>MAIN</name>
    <message>
        <source>データファイル</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>テキスト(一般)ﾌｧｲﾙ</source>
        <translation>Text files</translation>
    </message>
    <message>
        <source>データファイルへ変換</source>
        <translation>To a collection</translation>
    </message>
    <message>
        <source>&lt;&lt; データﾌｧｲﾙへ変換(&amp;D)</source>
        <translation>&lt;&lt; To &amp;collection</translation>
    </message>
    <message>
        <source>罫線を認識する</source>
        <translation>Read ruled lines</translation>
    </message>
    <message>
        <source>テキストファイルへ変換／印刷</source>
        <translation>To a text / print</translation>
    </message>
    <message>
        <source>ﾃｷｽﾄﾌｧｲﾙへ変換(&amp;T) &gt;&gt;</source>
        <translation>To &amp;text &gt;&gt;</translation>
    </message>
    <message>
        <source>出力イメージ</source>
        <translation>&amp;Layout...</translation>
    </message>
    <message>
        <source>同一ディレクトリ (フォルダ)</source>
        <translation>Same folder for both</translation>
    </message>
    <message>
        <source>終 了(&amp;E)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ぜぶ テキストファイルコンバータ</source>
        <translation>Zeb Text File Converter</translation>
    </message>
    <message>
        <source>データファイル名</source>
        <translation>Collection file name</translation>
    </message>
    <message>
        <source>データファイルの一覧</source>
        <translation>Collection files in the folder</translation>
    </message>
    <message>
        <source>テキストファイル名</source>
        <translation>Text file name</translation>
    </message>
    <message>
        <source>テキストファイルの一覧</source>
        <translation>Text files in the folder</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>確 認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>ファイル名が入力されていません。</source>
        <translation>No file name has been entered.</translation>
    </message>
    <message>
        <source>ファイル( %1 )はデータファイルではありません。

ファイルを再入力して下さい。</source>
        <translation>The file ( %1 ) is not a collection.

Please enter the file again.</translation>
    </message>
    <message>
        <source>データファイルは指定できません。</source>
        <translation>A collection cannot be given here.</translation>
    </message>
    <message>
        <source>ファイル( %1 )は存在しません。</source>
        <translation>The file ( %1 ) does not exist.</translation>
    </message>
    <message>
        <source>データファイル( %1 )よりデータを出力します。
&#x3000;テキストファイル名は、( %2 )です。

(もしテキストファイルが存在した場合、後付けします。)</source>
        <translation>The problems of the collection ( %1 ) will be written out.
  The text file is ( %2 ).

(If the text file exists, they are appended to it.)</translation>
    </message>
    <message>
        <source>テキスト(一般)ファイル( %1 )からデータを取り込みます。
&#x3000;ぬかぬかファイル名は、( %2 )です。

(もしぬかぬかファイルが存在した場合、上書されます。 また50問以上問題が存在する場合、51問目からは変換しません。)</source>
        <translation>The problems of the text file ( %1 ) will be read in.
  The NukaNuka collection is ( %2 ).

(If the collection exists, it is replaced. If there are more than 50 problems, those from the 51st on are not converted.)</translation>
    </message>
    <message>
        <source>テキスト(一般)ファイル( %1 )からデータを取り込みます。
&#x3000;ＺＯＬＭＡＲファイル名は、( %2 )です。

(もしＺＯＬＭＡＲファイルが存在した場合、上書されます。）</source>
        <translation>The problems of the text file ( %1 ) will be read in.
  The ZOLMAR collection is ( %2 ).

(If the collection exists, it is replaced.)</translation>
    </message>
    <message>
        <source>テキスト(一般)ファイル( %1 )からデータを取り込みます。
</source>
        <translation>The problems of the text file ( %1 ) will be read in.
</translation>
    </message>
    <message>
        <source>

原因: %1。</source>
        <translation>

Cause: %1.</translation>
    </message>
    <message>
        <source>ファイル( %1 )に問題が見つかりません。</source>
        <translation>No problem was found in the file ( %1 ).</translation>
    </message>
    <message>
        <source>ファイル( %1 )を現在の形式に変換できません。</source>
        <translation>The file ( %1 ) cannot be brought to the current layout.</translation>
    </message>
    <message>
        <source>ファイル( %1 )を開けません。</source>
        <translation>The file ( %1 ) cannot be opened.</translation>
    </message>
    <message>
        <source>ファイル( %1 )を作成できません。</source>
        <translation>The file ( %1 ) cannot be created.</translation>
    </message>
    <message>
        <source>ファイル( %1 )を読み込めません。</source>
        <translation>The file ( %1 ) cannot be read.</translation>
    </message>
    <message>
        <source>ファイル( %1 )に書き込めません。</source>
        <translation>The file ( %1 ) cannot be written.</translation>
    </message>
    <message>
        <source>ファイル( %1 )は使えません。</source>
        <translation>The file ( %1 ) cannot be used.</translation>
    </message>
    <message>
        <source>ファイル( %1 )を変換できません。</source>
        <translation>The file ( %1 ) cannot be converted.</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ファイル( %1 )への前回の追加は途中で中断されていたため、取り消しました。

%2 バイトに戻しました。</source>
        <translation>The last append to the file ( %1 ) was interrupted, so it has been undone.

The file is back to %2 bytes.</translation>
    </message>
    <message>
        <source>ファイル( %1 )に印刷できません。</source>
        <translation>Cannot print to the file ( %1 ).</translation>
    </message>
    <message>
        <source>プリンタ( %1 )に印刷できません。</source>
        <translation>Cannot print on the printer ( %1 ).</translation>
    </message>
    <message>
        <source>変換先のファイル( %1 )は変換元と同じファイルです。

変換できません。</source>
        <translation>The target file ( %1 ) is the source file itself.

It cannot be converted.</translation>
    </message>
    <message>
        <source>プリンタが設定されていません。

印刷先のプリンタまたはPDFファイルを選んで下さい。</source>
        <translation>No printer is set up.

Please choose a printer or a PDF file to print to.</translation>
    </message>
    <message>
        <source>ヘルプファイル( %1 )が見つかりません。</source>
        <translation>The help file ( %1 ) cannot be found.</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ファイル( %1 )は %2 形式の問題 %3 問のようです(うち規則に反する問題 %4 問)。
これまでどおりに読むと %5 問です(うち規則に反する問題 %6 問)。

この形式で読み込みますか？
(はい: %3 問すべてを読み込みます。1 ファイルに入りきらない問題は続き番号のファイルに入ります)
(いいえ: これまでどおり変換します)</source>
        <translation>The file ( %1 ) seems to hold %3 problem(s) in the %2 format (%4 of them break a rule).
Read as usual, it holds %5 problem(s) (%6 of them break a rule).

Read it in that format?
(Yes: read all %3 problems; those beyond one file go into files numbered on)
(No: convert it as usual)</translation>
    </message>
    <message>
        <source>%1 問を %2 個のファイル( %3 から %4 )に読み込みました。</source>
        <translation>%1 problems were read into %2 files ( %3 to %4 ).</translation>
    </message>
    <message>
        <source>以前の読み込みで残っていた %1 個のファイル( %2 から %3 )を削除しました。</source>
        <translation>%1 files left by an earlier import ( %2 to %3 ) were removed.</translation>
    </message>
</context>
<context>
    <name>PRINT</name>
    <message>
        <source>印刷中...</source>
        <translation>Printing...</translation>
    </message>
    <message>
        <source>中止(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>印 刷</source>
        <translation>Print</translation>
    </message>
</context>
</TS>
