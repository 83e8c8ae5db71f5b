<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>BoardView</name>
    <message>
        <source>盤面</source>
        <translation>Board</translation>
    </message>
</context>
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
    <name>CollectionEditor</name>
    <message>
        <source>%1を削除</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>%1を移動</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <source>%1に貼り付け</source>
        <translation>Paste into %1</translation>
    </message>
    <message>
        <source>解く</source>
        <translation>Solve</translation>
    </message>
</context>
<context>
    <name>CollectionWindow</name>
    <message>
        <source> - 問題集</source>
        <translation> - Collection</translation>
    </message>
    <message>
        <source>問題の一覧</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>解答を表示(&amp;A)</source>
        <translation>Show &amp;answer</translation>
    </message>
    <message>
        <source>解答を表示</source>
        <translation>Show answer</translation>
    </message>
    <message>
        <source> (読み取り専用)</source>
        <translation> (read-only)</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>前へ移動(&amp;B)</source>
        <translation>Move &amp;back</translation>
    </message>
    <message>
        <source>後へ移動(&amp;N)</source>
        <translation>Move o&amp;n</translation>
    </message>
    <message>
        <source>選んだ問題を解く(&amp;S)</source>
        <translation>&amp;Solve selected</translation>
    </message>
    <message>
        <source>すべて解く(&amp;A)</source>
        <translation>Solve &amp;all</translation>
    </message>
    <message>
        <source>再検査(&amp;C)</source>
        <translation>&amp;Check again</translation>
    </message>
    <message>
        <source>判定を中止(&amp;T)</source>
        <translation>S&amp;top checking</translation>
    </message>
    <message>
        <source>拡大(&amp;I)</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>縮小(&amp;O)</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>全体を表示(&amp;F)</source>
        <translation>&amp;Fit to window</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>画像として保存(&amp;I)...</source>
        <translation>Save as &amp;images...</translation>
    </message>
    <message>
        <source>形式を選んで書き出す(&amp;E)...</source>
        <translation>&amp;Export in a format...</translation>
    </message>
    <message>
        <source>閉じる(&amp;X)</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>問題(&amp;P)</source>
        <translation>&amp;Problems</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>道具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>判定の進み具合</source>
        <translation>Checking progress</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>判定を中止</source>
        <translation>Stop checking</translation>
    </message>
    <message>
        <source>判定中 %1/%2</source>
        <translation>Checking %1/%2</translation>
    </message>
    <message>
        <source>%1問</source>
        <translation>%1 problems</translation>
    </message>
    <message>
        <source>%1 (%2, %3問, 読み取り専用)</source>
        <translation>%1 (%2, %3 problems, read-only)</translation>
    </message>
    <message>
        <source>%1ページを印刷しました</source>
        <translation>Printed %1 pages</translation>
    </message>
    <message>
        <source>形式を選んで書き出す</source>
        <translation>Export in a format</translation>
    </message>
    <message>
        <source>%1行%2列</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>問題番号%1</source>
        <translation>Problem %1</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>幅(&amp;W)</source>
        <translation>&amp;Width</translation>
    </message>
    <message>
        <source>盤の幅</source>
        <translation>Board width</translation>
    </message>
    <message>
        <source>高さ(&amp;H)</source>
        <translation>&amp;Height</translation>
    </message>
    <message>
        <source>盤の高さ</source>
        <translation>Board height</translation>
    </message>
    <message>
        <source>問題を編集(&amp;E)</source>
        <translation>&amp;Edit problem</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>編集を終える(&amp;Q)</source>
        <translation>&amp;Quit editing</translation>
    </message>
    <message>
        <source>ほか%1マス</source>
        <translation>%1 more cells</translation>
    </message>
    <message>
        <source> (印のマス: %1)</source>
        <translation> (marked cells: %1)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>、前の判定: </source>
        <translation>, verdict before: </translation>
    </message>
    <message>
        <source>、%1を編集中、カーソル %2</source>
        <translation>, editing %1, cursor %2</translation>
    </message>
    <message>
        <source>、未保存</source>
        <translation>, not saved</translation>
    </message>
    <message>
        <source>%1を編集</source>
        <translation>Edit %1</translation>
    </message>
    <message>
        <source>新しい問題を作る(&amp;M)</source>
        <translation>&amp;Make a new problem</translation>
    </message>
    <message>
        <source>%1に新しい問題を作っています…</source>
        <translation>Making a new problem in %1…</translation>
    </message>
    <message>
        <source>問題作りの進み具合</source>
        <translation>Progress of making a problem</translation>
    </message>
    <message>
        <source>%1に新しい問題</source>
        <translation>New problem in %1</translation>
    </message>
    <message>
        <source>その他の道具</source>
        <translation>More tools</translation>
    </message>
    <message>
        <source>拡大率 %1%</source>
        <translation>Zoom %1%</translation>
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
    <name>ImageChoiceDialog</name>
    <message>
        <source>すべての問題(&amp;A)</source>
        <translation>&amp;All problems</translation>
    </message>
    <message>
        <source>解答も保存(&amp;S)</source>
        <translation>Also &amp;solutions</translation>
    </message>
    <message>
        <source>画像として保存</source>
        <translation>Save as images</translation>
    </message>
    <message>
        <source>画像の形式</source>
        <translation>Image format</translation>
    </message>
    <message>
        <source>解像度</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>すべての問題</source>
        <translation>All problems</translation>
    </message>
    <message>
        <source>解答も保存</source>
        <translation>Also solutions</translation>
    </message>
    <message>
        <source>保存先のフォルダ</source>
        <translation>Folder to save in</translation>
    </message>
    <message>
        <source>参照(&amp;R)...</source>
        <translation>B&amp;rowse...</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>形式(&amp;F):</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>解像度(&amp;D):</source>
        <translation>&amp;Resolution:</translation>
    </message>
    <message>
        <source>フォルダ(&amp;O):</source>
        <translation>F&amp;older:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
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
    <message>
        <source>ファイル( %1 )はほかのプログラムによって変更されていました。

変更は書き込まず、ファイルを読み込み直しました。</source>
        <translation>The file ( %1 ) had been changed by another program.

The change was not written; the file has been read again.</translation>
    </message>
    <message>
        <source>ファイル( %1 )は%2の前で途切れているため、変更できません。</source>
        <translation>The file ( %1 ) ends before %2, so it cannot be changed.</translation>
    </message>
    <message>
        <source>%1の問題を、貼り付ける問題( %2 )で置き換えますか?</source>
        <translation>Replace the problem of %1 with the pasted problem ( %2 )?</translation>
    </message>
    <message>
        <source>%1問を解きました。</source>
        <translation>Solved %1 problems.</translation>
    </message>
    <message>
        <source>

%1問は解が一つに決まらないか規則に反するため、そのままです。</source>
        <translation>

%1 problems were left as they were: their solution is not unique or they break a rule.</translation>
    </message>
    <message>
        <source>問題にマスがありません。</source>
        <translation>The problem has no cells.</translation>
    </message>
    <message>
        <source>問題の幅( %1 )が問題集に入る幅( %2 )を超えています。</source>
        <translation>The problem is wider ( %1 ) than a collection holds ( %2 ).</translation>
    </message>
    <message>
        <source>クリップボードに問題がありません。</source>
        <translation>There is no problem on the clipboard.</translation>
    </message>
    <message>
        <source>クリップボードの内容は%1の問題として読めません。</source>
        <translation>What the clipboard holds cannot be read as a %1 problem.</translation>
    </message>
    <message>
        <source>ファイル( %1 )に書き込めません。

原因: %2。</source>
        <translation>Cannot write the file ( %1 ).

Cause: %2.</translation>
    </message>
    <message>
        <source>%1個の画像をフォルダ( %2 )に保存しました。</source>
        <translation>Saved %1 images in the folder ( %2 ).</translation>
    </message>
    <message>
        <source>%1問を%2形式でファイル( %3 )に書き出しました。</source>
        <translation>Wrote %1 problems as %2 to the file ( %3 ).</translation>
    </message>
    <message>
        <source>

%1問はこの形式で表せないため、書き出していません。</source>
        <translation>

%1 problems cannot be put down in this format and were left out.</translation>
    </message>
    <message>
        <source>ファイル( %1 )を %2 形式として取り込み、%3 問を %4 個のファイル( %5 から %6 )に書き込みました。</source>
        <translation>Imported the file ( %1 ) as %2: %3 problems written to %4 files ( %5 to %6 ).</translation>
    </message>
    <message>
        <source>ファイル( %1 )を %2 形式として取り込み、%3 問をファイル( %4 )に書き込みました。</source>
        <translation>Imported the file ( %1 ) as %2: %3 problems written to the file ( %4 ).</translation>
    </message>
    <message>
        <source>ファイル( %1 )を読める公開形式がありません。</source>
        <translation>No public format can read the file ( %1 ).</translation>
    </message>
    <message>
        <source>取り込む形式</source>
        <translation>Format to import</translation>
    </message>
    <message>
        <source>取り込み</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>ファイル( %1 )は複数の形式で読めます。取り込む形式を選んでください。</source>
        <translation>Several formats read the file ( %1 ). Choose the format to import it in.</translation>
    </message>
    <message>
        <source>取り込む</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1の変更を保存しますか?</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>%1には問題があります。新しい問題は空きの番号に作ります。</source>
        <translation>%1 already holds a problem. New problems are made in empty slots.</translation>
    </message>
    <message>
        <source>この大きさの問題は作れません(%1)。</source>
        <translation>No problem of this size can be made (%1).</translation>
    </message>
    <message>
        <source>この大きさの問題は、答えがただ一つになるものが見つかりませんでした。</source>
        <translation>No problem of this size with exactly one solution was found.</translation>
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
<context>
    <name>PaneMenus</name>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>解く(&amp;S)</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>検査(&amp;C)</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>盤面で印刷(&amp;P)...</source>
        <translation>&amp;Print as boards...</translation>
    </message>
    <message>
        <source>画像として保存(&amp;I)...</source>
        <translation>Save as &amp;images...</translation>
    </message>
    <message>
        <source>形式を選んで書き出す(&amp;E)...</source>
        <translation>&amp;Export in a format...</translation>
    </message>
    <message>
        <source>問題集</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>テキスト</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>取り込み(&amp;I)...</source>
        <translation>&amp;Import...</translation>
    </message>
</context>
<context>
    <name>PrintChoiceDialog</name>
    <message>
        <source>印刷プレビュー</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>レイアウト</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>1ページの問題数</source>
        <translation>Problems per page</translation>
    </message>
    <message>
        <source>用紙</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>横向き(&amp;L)</source>
        <translation>&amp;Landscape</translation>
    </message>
    <message>
        <source>横向き</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>解答も印刷(&amp;A)</source>
        <translation>Also &amp;answers</translation>
    </message>
    <message>
        <source>解答も印刷</source>
        <translation>Also answers</translation>
    </message>
    <message>
        <source>小冊子(&amp;B)</source>
        <translation>&amp;Booklet</translation>
    </message>
    <message>
        <source>小冊子</source>
        <translation>Booklet</translation>
    </message>
    <message>
        <source>印刷先</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>参照(&amp;R)...</source>
        <translation>B&amp;rowse...</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>盤面</source>
        <translation>Boards</translation>
    </message>
    <message>
        <source>テキスト</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>PDFファイル</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>レイアウト(&amp;Y):</source>
        <translation>La&amp;yout:</translation>
    </message>
    <message>
        <source>1ページの問題数(&amp;N):</source>
        <translation>Problems per page (&amp;N):</translation>
    </message>
    <message>
        <source>用紙(&amp;S):</source>
        <translation>Paper (&amp;S):</translation>
    </message>
    <message>
        <source>印刷先(&amp;D):</source>
        <translation>&amp;Destination:</translation>
    </message>
    <message>
        <source>PDFファイル(&amp;F):</source>
        <translation>PDF &amp;file:</translation>
    </message>
    <message>
        <source>プレビュー(&amp;V)...</source>
        <translation>Pre&amp;view...</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>\2行目に数字\1が二つ</source>
        <translation>digit \1 twice in row \2</translation>
    </message>
    <message>
        <source>\2列目に数字\1が二つ</source>
        <translation>digit \1 twice in column \2</translation>
    </message>
    <message>
        <source>\2番目のブロックに数字\1が二つ</source>
        <translation>digit \1 twice in box \2</translation>
    </message>
    <message>
        <source>\2の値\1は意味を持たない</source>
        <translation>cell value \1 has no meaning at \2</translation>
    </message>
    <message>
        <source>\1に2×2の壁</source>
        <translation>2×2 wall at \1</translation>
    </message>
    <message>
        <source>\1: ひとつの島に数字が二つ</source>
        <translation>two numbers in one island at \1</translation>
    </message>
    <message>
        <source>\1: 島が数字より大きい</source>
        <translation>island too big for its number at \1</translation>
    </message>
    <message>
        <source>\1: 島が数字より小さい</source>
        <translation>island too small for its number at \1</translation>
    </message>
    <message>
        <source>\1: 数字のない島</source>
        <translation>island without a number at \1</translation>
    </message>
    <message>
        <source>壁がつながっていない</source>
        <translation>walls not joined</translation>
    </message>
    <message>
        <source>\2の数字\1が解と合わない</source>
        <translation>digit \1 at \2 disagrees with the solution</translation>
    </message>
    <message>
        <source>\1の壁が解と合わない</source>
        <translation>wall at \1 disagrees with the solution</translation>
    </message>
    <message>
        <source>\1の点が解と合わない</source>
        <translation>dot at \1 disagrees with the solution</translation>
    </message>
    <message>
        <source>マスがない</source>
        <translation>no cells</translation>
    </message>
    <message>
        <source>\1行\2列</source>
        <translation>row \1, column \2</translation>
    </message>
</context>
<context>
    <name>Verdicts</name>
    <message>
        <source>唯一解</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>解なし</source>
        <translation>No solution</translation>
    </message>
    <message>
        <source>複数解</source>
        <translation>Several solutions</translation>
    </message>
    <message>
        <source>規則違反</source>
        <translation>Rule broken</translation>
    </message>
    <message>
        <source>解と不一致</source>
        <translation>Disagrees</translation>
    </message>
    <message>
        <source>不正な値</source>
        <translation>Bad cell</translation>
    </message>
    <message>
        <source>判定できず</source>
        <translation>Undecided</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>未完成</source>
        <translation>Not finished</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>判定中</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>未判定</source>
        <translation>Not checked</translation>
    </message>
</context>
</TS>
