<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Pastewren by KZ ver %1</source>
        <translation>Pastewren（作者 KZ）版本 %1</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Windows error %1</source>
        <translation>Windows 错误 %1</translation>
    </message>
</context>
<context>
    <name>DataSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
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
        <translation>那里是文件夹，不是文件</translation>
    </message>
    <message>
        <source>a named pipe is there, not a file</source>
        <translation>那里是命名管道，不是文件</translation>
    </message>
    <message>
        <source>a device is there, not a file</source>
        <translation>那里是设备，不是文件</translation>
    </message>
    <message>
        <source>it belongs to another user (user ID %1), not to you</source>
        <translation>它属于另一个用户（用户 ID %1），不属于你</translation>
    </message>
    <message>
        <source>the name of Pastewren&apos;s folder is not plain text, and a login entry cannot hold it: move Pastewren to a folder with a plain name</source>
        <translation>Pastewren 所在文件夹的名称不是纯文本，登录项无法保存它：请将 Pastewren 移到名称简单的文件夹中</translation>
    </message>
</context>
<context>
    <name>pastewren::NamedCopy</name>
    <message>
        <source>No snippet is named &quot;%1&quot;.</source>
        <translation>没有名为“%1”的片段。</translation>
    </message>
    <message>
        <source>No snippet is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>没有名为“%1”的片段；最接近的：%2。</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;.</source>
        <translation>没有名为“%1”的模板。</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>没有名为“%1”的模板；最接近的：%2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 snippets (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>“%1”对应 %2 个片段（%3）：请连同分组指定你要的那个，例如“%4”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 templates (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>“%1”对应 %2 个模板（%3）：请连同分组指定你要的那个，例如“%4”。</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering: nothing was copied.</source>
        <translation>Snippets 文件夹没有响应：未复制任何内容。</translation>
    </message>
    <message>
        <source>The Templates folder is not answering: nothing was copied.</source>
        <translation>Templates 文件夹没有响应：未复制任何内容。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>“%1”太大，无法复制：它有 %2，而 Pastewren 最多复制 %3。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: the file is gone or cannot be opened.</source>
        <translation>无法读取“%1”：文件已不存在或无法打开。</translation>
    </message>
</context>
<context>
    <name>pastewren::PopupMenu</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>S&amp;nippets</source>
        <translation>片段(&amp;N)</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>Snippets 文件夹没有响应。</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>&amp;Snippets Folder</source>
        <translation>Snippets 文件夹(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Template Folder</source>
        <translation>Templates 文件夹(&amp;T)</translation>
    </message>
    <message>
        <source>Pastewren &amp;Help</source>
        <translation>Pastewren 帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>访问网站(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Email Author</source>
        <translation>给作者发邮件(&amp;E)</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>登录时启动(&amp;L)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>No snippets yet: save .txt files in the Snippets folder.</source>
        <translation>还没有片段：请将 .txt 文件保存到 Snippets 文件夹中。</translation>
    </message>
    <message>
        <source>New Te&amp;mplate from Clipboard…</source>
        <translation>从剪贴板新建模板(&amp;M)…</translation>
    </message>
    <message>
        <source>New Sni&amp;ppet from Clipboard…</source>
        <translation>从剪贴板新建片段(&amp;P)…</translation>
    </message>
    <message>
        <source>Ed&amp;it Template</source>
        <translation>编辑模板(&amp;I)</translation>
    </message>
</context>
<context>
    <name>pastewren::SnippetList</name>
    <message>
        <source>The snippet &quot;%1&quot; could not be read: the Snippets folder is not answering.</source>
        <translation>无法读取片段“%1”：Snippets 文件夹没有响应。</translation>
    </message>
    <message>
        <source>Snippet not read</source>
        <translation>未能读取片段</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>片段“%1”太大，无法复制：它有 %2，而 Pastewren 最多复制 %3。</translation>
    </message>
    <message>
        <source>Snippet too large</source>
        <translation>片段太大</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateList</name>
    <message>
        <source>The Templates folder is not answering.</source>
        <translation>Templates 文件夹没有响应。</translation>
    </message>
    <message>
        <source>No template matches “%1”.</source>
        <translation>没有与“%1”匹配的模板。</translation>
    </message>
    <message>
        <source>No templates yet: save .txt files in the Templates folder (right-click the strip, Template Folder).</source>
        <translation>还没有模板：请将 .txt 文件保存到 Templates 文件夹中（右键单击长条，选择“Templates 文件夹”）。</translation>
    </message>
    <message>
        <source>Not read: the file is gone or cannot be opened.</source>
        <translation>未读取：文件已不存在或无法打开。</translation>
    </message>
    <message>
        <source>Not read: the Templates folder is not answering.</source>
        <translation>未读取：Templates 文件夹没有响应。</translation>
    </message>
    <message>
        <source>Too large to copy: %1 (at most %2).</source>
        <translation>太大，无法复制：%1（最多 %2）。</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateListPopup</name>
    <message>
        <source>Type to find a template</source>
        <translation>输入文字以查找模板</translation>
    </message>
    <message>
        <source>Find a template</source>
        <translation>查找模板</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Preview of the highlighted template</source>
        <translation>所选模板的预览</translation>
    </message>
</context>
<context>
    <name>pastewren::frmNewEntry</name>
    <message>
        <source>New Snippet from Clipboard</source>
        <translation>从剪贴板新建片段</translation>
    </message>
    <message>
        <source>New Template from Clipboard</source>
        <translation>从剪贴板新建模板</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>顶层</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>分组(&amp;G)：</translation>
    </message>
</context>
<context>
    <name>pastewren::frmPastewren</name>
    <message>
        <source>The Pastewren Help file is missing from the program folder. Cannot continue.</source>
        <translation>程序文件夹中缺少 Pastewren 帮助文件。无法继续。</translation>
    </message>
    <message>
        <source>Help file missing</source>
        <translation>缺少帮助文件</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>Snippets 文件夹没有响应。</translation>
    </message>
    <message>
        <source>The program folder is not answering.</source>
        <translation>程序文件夹没有响应。</translation>
    </message>
    <message>
        <source>Folder not answering</source>
        <translation>文件夹没有响应</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>确定要退出 Pastewren 吗？</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <source>About Pastewren</source>
        <translation>关于 Pastewren</translation>
    </message>
    <message>
        <source>Pastewren could not be set to start at login.</source>
        <translation>无法将 Pastewren 设置为登录时启动。</translation>
    </message>
    <message>
        <source>Pastewren could not be stopped from starting at login.</source>
        <translation>无法取消 Pastewren 的登录时启动。</translation>
    </message>
    <message>
        <source>its folder is not answering</source>
        <translation>它所在的文件夹没有响应</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>模板文本</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>剪贴板中没有文本。</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>没有可保存的内容</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>请输入名称。</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: &lt; &gt; : &quot; / \ | ? *</source>
        <translation>名称不能包含以下任何字符：&lt; &gt; : &quot; / \ | ? *</translation>
    </message>
    <message>
        <source>A name cannot contain tabs, line breaks or other control characters.</source>
        <translation>名称不能包含制表符、换行符或其他控制字符。</translation>
    </message>
    <message>
        <source>“%1” is a name that Windows keeps for a device. Please choose another name.</source>
        <translation>“%1”是 Windows 保留给设备使用的名称。请选择其他名称。</translation>
    </message>
    <message>
        <source>A name cannot end with a dot or a space.</source>
        <translation>名称不能以句点或空格结尾。</translation>
    </message>
    <message>
        <source>A name cannot begin with a space.</source>
        <translation>名称不能以空格开头。</translation>
    </message>
    <message>
        <source>The name is too long. Please choose a shorter name.</source>
        <translation>名称太长。请选择较短的名称。</translation>
    </message>
    <message>
        <source>Name not accepted</source>
        <translation>名称不可用</translation>
    </message>
    <message>
        <source>A snippet named “%1” already exists. Replace it?</source>
        <translation>名为“%1”的片段已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>A template named “%1” already exists. Replace it?</source>
        <translation>名为“%1”的模板已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>已存在</translation>
    </message>
    <message>
        <source>The snippet “%1” was not saved: the Snippets folder is not answering.</source>
        <translation>片段“%1”未保存：Snippets 文件夹没有响应。</translation>
    </message>
    <message>
        <source>The template “%1” was not saved: the Templates folder is not answering.</source>
        <translation>模板“%1”未保存：Templates 文件夹没有响应。</translation>
    </message>
    <message>
        <source>The snippet “%1” could not be saved as %2: %3.</source>
        <translation>无法将片段“%1”保存为 %2：%3。</translation>
    </message>
    <message>
        <source>The template “%1” could not be saved as %2: %3.</source>
        <translation>无法将模板“%1”保存为 %2：%3。</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>未保存</translation>
    </message>
    <message>
        <source>The snippet “%1” cannot be opened: its file is gone.</source>
        <translation>无法打开片段“%1”：它的文件已不存在。</translation>
    </message>
    <message>
        <source>The template “%1” cannot be opened: its file is gone.</source>
        <translation>无法打开模板“%1”：它的文件已不存在。</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>%1 could not be opened: no text editor could be started for it.</source>
        <translation>无法打开 %1：无法为它启动任何文本编辑器。</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer. Copy the text again, then try once more.</source>
        <translation>占用剪贴板的程序没有响应。请重新复制文本，然后再试一次。</translation>
    </message>
    <message>
        <source>Clipboard not answering</source>
        <translation>剪贴板没有响应</translation>
    </message>
    <message>
        <source>The text on the clipboard is too large to save: Pastewren saves at most %1.</source>
        <translation>剪贴板中的文本太大，无法保存：Pastewren 最多保存 %1。</translation>
    </message>
    <message>
        <source>Text too large</source>
        <translation>文本太大</translation>
    </message>
</context>
</TS>
