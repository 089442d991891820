<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>About</name>
    <message>
        <source>Pastewren by KZ ver %1</source>
        <translation>Pastewren (KZ 作) バージョン %1</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Windows error %1</source>
        <translation>Windows エラー %1</translation>
    </message>
</context>
<context>
    <name>DataSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 TiB</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 PiB</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 EiB</translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>a folder is there, not a file</source>
        <translation>ファイルではなくフォルダーがあります</translation>
    </message>
    <message>
        <source>a named pipe is there, not a file</source>
        <translation>ファイルではなく名前付きパイプがあります</translation>
    </message>
    <message>
        <source>a device is there, not a file</source>
        <translation>ファイルではなくデバイスがあります</translation>
    </message>
    <message>
        <source>it belongs to another user (user ID %1), not to you</source>
        <translation>これはあなたではなく別のユーザー (ユーザー ID %1) のものです</translation>
    </message>
    <message>
        <source>the name of Pastewren&apos;s folder is not plain text, and a login entry cannot hold it: move Pastewren to a folder with a plain name</source>
        <translation>Pastewren のフォルダー名は通常のテキストではないため、ログイン項目に書けません。Pastewren を簡単な名前のフォルダーに移動してください</translation>
    </message>
</context>
<context>
    <name>pastewren::NamedCopy</name>
    <message>
        <source>No snippet is named &quot;%1&quot;.</source>
        <translation>「%1」という名前のスニペットはありません。</translation>
    </message>
    <message>
        <source>No snippet is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>「%1」という名前のスニペットはありません。近い名前: %2。</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;.</source>
        <translation>「%1」という名前のテンプレートはありません。</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>「%1」という名前のテンプレートはありません。近い名前: %2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 snippets (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>「%1」に該当するスニペットが %2 個あります (%3)。「%4」のようにグループを付けて指定してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 templates (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>「%1」に該当するテンプレートが %2 個あります (%3)。「%4」のようにグループを付けて指定してください。</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering: nothing was copied.</source>
        <translation>Snippets フォルダーが応答しません。何もコピーされませんでした。</translation>
    </message>
    <message>
        <source>The Templates folder is not answering: nothing was copied.</source>
        <translation>Templates フォルダーが応答しません。何もコピーされませんでした。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>「%1」は大きすぎるためコピーできません。サイズは %2 で、Pastewren がコピーできるのは %3 までです。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: the file is gone or cannot be opened.</source>
        <translation>「%1」を読み込めませんでした。ファイルがないか、開けません。</translation>
    </message>
</context>
<context>
    <name>pastewren::PopupMenu</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>S&amp;nippets</source>
        <translation>スニペット(&amp;N)</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>Snippets フォルダーが応答しません。</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>&amp;Snippets Folder</source>
        <translation>Snippets フォルダー(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Template Folder</source>
        <translation>Templates フォルダー(&amp;T)</translation>
    </message>
    <message>
        <source>Pastewren &amp;Help</source>
        <translation>Pastewren ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>Web サイトを開く(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Email Author</source>
        <translation>作者にメールを送る(&amp;E)</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>ログイン時に起動(&amp;L)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>No snippets yet: save .txt files in the Snippets folder.</source>
        <translation>スニペットはまだありません。Snippets フォルダーに .txt ファイルを保存してください。</translation>
    </message>
    <message>
        <source>New Te&amp;mplate from Clipboard…</source>
        <translation>クリップボードから新しいテンプレート(&amp;M)…</translation>
    </message>
    <message>
        <source>New Sni&amp;ppet from Clipboard…</source>
        <translation>クリップボードから新しいスニペット(&amp;P)…</translation>
    </message>
    <message>
        <source>Ed&amp;it Template</source>
        <translation>テンプレートを編集(&amp;I)</translation>
    </message>
</context>
<context>
    <name>pastewren::SnippetList</name>
    <message>
        <source>The snippet &quot;%1&quot; could not be read: the Snippets folder is not answering.</source>
        <translation>スニペット「%1」を読み込めませんでした。Snippets フォルダーが応答しません。</translation>
    </message>
    <message>
        <source>Snippet not read</source>
        <translation>スニペットを読み込めません</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>スニペット「%1」は大きすぎるためコピーできません。サイズは %2 で、Pastewren がコピーできるのは %3 までです。</translation>
    </message>
    <message>
        <source>Snippet too large</source>
        <translation>スニペットが大きすぎます</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateList</name>
    <message>
        <source>The Templates folder is not answering.</source>
        <translation>Templates フォルダーが応答しません。</translation>
    </message>
    <message>
        <source>No template matches “%1”.</source>
        <translation>「%1」に一致するテンプレートはありません。</translation>
    </message>
    <message>
        <source>No templates yet: save .txt files in the Templates folder (right-click the strip, Template Folder).</source>
        <translation>テンプレートはまだありません。Templates フォルダーに .txt ファイルを保存してください (帯を右クリックして「Templates フォルダー」)。</translation>
    </message>
    <message>
        <source>Not read: the file is gone or cannot be opened.</source>
        <translation>読み込めません。ファイルがないか、開けません。</translation>
    </message>
    <message>
        <source>Not read: the Templates folder is not answering.</source>
        <translation>読み込めません。Templates フォルダーが応答しません。</translation>
    </message>
    <message>
        <source>Too large to copy: %1 (at most %2).</source>
        <translation>大きすぎるためコピーできません: %1 (上限 %2)。</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateListPopup</name>
    <message>
        <source>Type to find a template</source>
        <translation>入力してテンプレートを検索</translation>
    </message>
    <message>
        <source>Find a template</source>
        <translation>テンプレートの検索</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Preview of the highlighted template</source>
        <translation>選択中のテンプレートのプレビュー</translation>
    </message>
</context>
<context>
    <name>pastewren::frmNewEntry</name>
    <message>
        <source>New Snippet from Clipboard</source>
        <translation>クリップボードから新しいスニペット</translation>
    </message>
    <message>
        <source>New Template from Clipboard</source>
        <translation>クリップボードから新しいテンプレート</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>最上位</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>グループ(&amp;G):</translation>
    </message>
</context>
<context>
    <name>pastewren::frmPastewren</name>
    <message>
        <source>The Pastewren Help file is missing from the program folder. Cannot continue.</source>
        <translation>プログラム フォルダーに Pastewren のヘルプ ファイルがありません。続行できません。</translation>
    </message>
    <message>
        <source>Help file missing</source>
        <translation>ヘルプ ファイルがありません</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>Snippets フォルダーが応答しません。</translation>
    </message>
    <message>
        <source>The program folder is not answering.</source>
        <translation>プログラム フォルダーが応答しません。</translation>
    </message>
    <message>
        <source>Folder not answering</source>
        <translation>フォルダーが応答しません</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>Pastewren を終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>About Pastewren</source>
        <translation>Pastewren のバージョン情報</translation>
    </message>
    <message>
        <source>Pastewren could not be set to start at login.</source>
        <translation>Pastewren をログイン時に起動するよう設定できませんでした。</translation>
    </message>
    <message>
        <source>Pastewren could not be stopped from starting at login.</source>
        <translation>Pastewren のログイン時の起動を解除できませんでした。</translation>
    </message>
    <message>
        <source>its folder is not answering</source>
        <translation>フォルダーが応答しません</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 に書き込めませんでした (%2)。</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>テンプレートの本文</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>クリップボードにテキストがありません。</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>保存するものがありません</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>名前を入力してください。</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: &lt; &gt; : &quot; / \ | ? *</source>
        <translation>名前には次の文字を使用できません: &lt; &gt; : &quot; / \ | ? *</translation>
    </message>
    <message>
        <source>A name cannot contain tabs, line breaks or other control characters.</source>
        <translation>名前にはタブ、改行、その他の制御文字を使用できません。</translation>
    </message>
    <message>
        <source>“%1” is a name that Windows keeps for a device. Please choose another name.</source>
        <translation>「%1」は Windows がデバイス用に予約している名前です。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>A name cannot end with a dot or a space.</source>
        <translation>名前の末尾にピリオドやスペースは使用できません。</translation>
    </message>
    <message>
        <source>A name cannot begin with a space.</source>
        <translation>名前の先頭にスペースは使用できません。</translation>
    </message>
    <message>
        <source>The name is too long. Please choose a shorter name.</source>
        <translation>名前が長すぎます。短い名前を選んでください。</translation>
    </message>
    <message>
        <source>Name not accepted</source>
        <translation>使用できない名前</translation>
    </message>
    <message>
        <source>A snippet named “%1” already exists. Replace it?</source>
        <translation>スニペット「%1」は既にあります。置き換えますか？</translation>
    </message>
    <message>
        <source>A template named “%1” already exists. Replace it?</source>
        <translation>テンプレート「%1」は既にあります。置き換えますか？</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>既にあります</translation>
    </message>
    <message>
        <source>The snippet “%1” was not saved: the Snippets folder is not answering.</source>
        <translation>スニペット「%1」は保存されませんでした。Snippets フォルダーが応答しません。</translation>
    </message>
    <message>
        <source>The template “%1” was not saved: the Templates folder is not answering.</source>
        <translation>テンプレート「%1」は保存されませんでした。Templates フォルダーが応答しません。</translation>
    </message>
    <message>
        <source>The snippet “%1” could not be saved as %2: %3.</source>
        <translation>スニペット「%1」を %2 として保存できませんでした (%3)。</translation>
    </message>
    <message>
        <source>The template “%1” could not be saved as %2: %3.</source>
        <translation>テンプレート「%1」を %2 として保存できませんでした (%3)。</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>保存されませんでした</translation>
    </message>
    <message>
        <source>The snippet “%1” cannot be opened: its file is gone.</source>
        <translation>スニペット「%1」を開けません。ファイルがありません。</translation>
    </message>
    <message>
        <source>The template “%1” cannot be opened: its file is gone.</source>
        <translation>テンプレート「%1」を開けません。ファイルがありません。</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>%1 could not be opened: no text editor could be started for it.</source>
        <translation>%1 を開けませんでした。テキスト エディターを起動できませんでした。</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer. Copy the text again, then try once more.</source>
        <translation>クリップボードを保持しているプログラムが応答しませんでした。テキストをもう一度コピーしてから、やり直してください。</translation>
    </message>
    <message>
        <source>Clipboard not answering</source>
        <translation>クリップボードが応答しません</translation>
    </message>
    <message>
        <source>The text on the clipboard is too large to save: Pastewren saves at most %1.</source>
        <translation>クリップボードのテキストが大きすぎて保存できません。Pastewren が保存できるのは %1 までです。</translation>
    </message>
    <message>
        <source>Text too large</source>
        <translation>テキストが大きすぎます</translation>
    </message>
</context>
</TS>
