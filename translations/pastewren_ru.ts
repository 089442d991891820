<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>About</name>
    <message>
        <source>Pastewren by KZ ver %1</source>
        <translation>Pastewren от KZ, версия %1</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Windows error %1</source>
        <translation>Ошибка Windows %1</translation>
    </message>
</context>
<context>
    <name>DataSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 КиБ</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МиБ</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 ГиБ</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 ТиБ</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 ПиБ</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 ЭиБ</translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>a folder is there, not a file</source>
        <translation>там папка, а не файл</translation>
    </message>
    <message>
        <source>a named pipe is there, not a file</source>
        <translation>там именованный канал, а не файл</translation>
    </message>
    <message>
        <source>a device is there, not a file</source>
        <translation>там устройство, а не файл</translation>
    </message>
    <message>
        <source>it belongs to another user (user ID %1), not to you</source>
        <translation>он принадлежит другому пользователю (ID пользователя %1), а не вам</translation>
    </message>
    <message>
        <source>the name of Pastewren&apos;s folder is not plain text, and a login entry cannot hold it: move Pastewren to a folder with a plain name</source>
        <translation>имя папки Pastewren не является обычным текстом, и запись автозапуска не может его содержать: переместите Pastewren в папку с простым именем</translation>
    </message>
</context>
<context>
    <name>pastewren::NamedCopy</name>
    <message>
        <source>No snippet is named &quot;%1&quot;.</source>
        <translation>Фрагмента с именем «%1» нет.</translation>
    </message>
    <message>
        <source>No snippet is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>Фрагмента с именем «%1» нет; ближайшие: %2.</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;.</source>
        <translation>Шаблона с именем «%1» нет.</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>Шаблона с именем «%1» нет; ближайшие: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 snippets (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>Под именем «%1» найдено фрагментов: %2 (%3). Укажите нужный вместе с группой, например «%4».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 templates (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>Под именем «%1» найдено шаблонов: %2 (%3). Укажите нужный вместе с группой, например «%4».</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering: nothing was copied.</source>
        <translation>Папка «Snippets» не отвечает: ничего не скопировано.</translation>
    </message>
    <message>
        <source>The Templates folder is not answering: nothing was copied.</source>
        <translation>Папка «Templates» не отвечает: ничего не скопировано.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>«%1» слишком велик для копирования: его размер %2, а Pastewren копирует не более %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: the file is gone or cannot be opened.</source>
        <translation>Не удалось прочитать «%1»: файла нет или его не удаётся открыть.</translation>
    </message>
</context>
<context>
    <name>pastewren::PopupMenu</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>S&amp;nippets</source>
        <translation>&amp;Фрагменты</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>Папка «Snippets» не отвечает.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>&amp;Snippets Folder</source>
        <translation>&amp;Папка «Snippets»</translation>
    </message>
    <message>
        <source>&amp;Template Folder</source>
        <translation>Пап&amp;ка «Templates»</translation>
    </message>
    <message>
        <source>Pastewren &amp;Help</source>
        <translation>&amp;Справка Pastewren</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>Посетить &amp;веб-сайт</translation>
    </message>
    <message>
        <source>&amp;Email Author</source>
        <translation>Написать &amp;автору</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>&amp;Запускать при входе</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>No snippets yet: save .txt files in the Snippets folder.</source>
        <translation>Фрагментов пока нет: сохраните файлы .txt в папке «Snippets».</translation>
    </message>
    <message>
        <source>New Te&amp;mplate from Clipboard…</source>
        <translation>Новый &amp;шаблон из буфера обмена…</translation>
    </message>
    <message>
        <source>New Sni&amp;ppet from Clipboard…</source>
        <translation>&amp;Новый фрагмент из буфера обмена…</translation>
    </message>
    <message>
        <source>Ed&amp;it Template</source>
        <translation>&amp;Изменить шаблон</translation>
    </message>
</context>
<context>
    <name>pastewren::SnippetList</name>
    <message>
        <source>The snippet &quot;%1&quot; could not be read: the Snippets folder is not answering.</source>
        <translation>Не удалось прочитать фрагмент «%1»: папка «Snippets» не отвечает.</translation>
    </message>
    <message>
        <source>Snippet not read</source>
        <translation>Фрагмент не прочитан</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>Фрагмент «%1» слишком велик для копирования: его размер %2, а Pastewren копирует не более %3.</translation>
    </message>
    <message>
        <source>Snippet too large</source>
        <translation>Фрагмент слишком велик</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateList</name>
    <message>
        <source>The Templates folder is not answering.</source>
        <translation>Папка «Templates» не отвечает.</translation>
    </message>
    <message>
        <source>No template matches “%1”.</source>
        <translation>Нет шаблонов, подходящих под «%1».</translation>
    </message>
    <message>
        <source>No templates yet: save .txt files in the Templates folder (right-click the strip, Template Folder).</source>
        <translation>Шаблонов пока нет: сохраните файлы .txt в папке «Templates» (щёлкните по полосе правой кнопкой и выберите «Папка „Templates“»).</translation>
    </message>
    <message>
        <source>Not read: the file is gone or cannot be opened.</source>
        <translation>Не прочитан: файла нет или его не удаётся открыть.</translation>
    </message>
    <message>
        <source>Not read: the Templates folder is not answering.</source>
        <translation>Не прочитан: папка «Templates» не отвечает.</translation>
    </message>
    <message>
        <source>Too large to copy: %1 (at most %2).</source>
        <translation>Слишком велик для копирования: %1 (не более %2).</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateListPopup</name>
    <message>
        <source>Type to find a template</source>
        <translation>Начните вводить, чтобы найти шаблон</translation>
    </message>
    <message>
        <source>Find a template</source>
        <translation>Найти шаблон</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Preview of the highlighted template</source>
        <translation>Предварительный просмотр выделенного шаблона</translation>
    </message>
</context>
<context>
    <name>pastewren::frmNewEntry</name>
    <message>
        <source>New Snippet from Clipboard</source>
        <translation>Новый фрагмент из буфера обмена</translation>
    </message>
    <message>
        <source>New Template from Clipboard</source>
        <translation>Новый шаблон из буфера обмена</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Верхний уровень</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Группа:</translation>
    </message>
</context>
<context>
    <name>pastewren::frmPastewren</name>
    <message>
        <source>The Pastewren Help file is missing from the program folder. Cannot continue.</source>
        <translation>В папке программы нет файла справки Pastewren. Продолжение невозможно.</translation>
    </message>
    <message>
        <source>Help file missing</source>
        <translation>Нет файла справки</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>Папка «Snippets» не отвечает.</translation>
    </message>
    <message>
        <source>The program folder is not answering.</source>
        <translation>Папка программы не отвечает.</translation>
    </message>
    <message>
        <source>Folder not answering</source>
        <translation>Папка не отвечает</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>Вы действительно хотите выйти из Pastewren?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>About Pastewren</source>
        <translation>О программе Pastewren</translation>
    </message>
    <message>
        <source>Pastewren could not be set to start at login.</source>
        <translation>Не удалось включить запуск Pastewren при входе в систему.</translation>
    </message>
    <message>
        <source>Pastewren could not be stopped from starting at login.</source>
        <translation>Не удалось отключить запуск Pastewren при входе в систему.</translation>
    </message>
    <message>
        <source>its folder is not answering</source>
        <translation>его папка не отвечает</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Не удалось записать %1: %2.</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Запускать при входе</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Текст шаблона</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>В буфере обмена нет текста.</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Нечего сохранять</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Введите имя.</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: &lt; &gt; : &quot; / \ | ? *</source>
        <translation>Имя не может содержать следующие символы: &lt; &gt; : &quot; / \ | ? *</translation>
    </message>
    <message>
        <source>A name cannot contain tabs, line breaks or other control characters.</source>
        <translation>Имя не может содержать табуляции, переводы строк и другие управляющие символы.</translation>
    </message>
    <message>
        <source>“%1” is a name that Windows keeps for a device. Please choose another name.</source>
        <translation>«%1» — имя, зарезервированное в Windows для устройства. Выберите другое имя.</translation>
    </message>
    <message>
        <source>A name cannot end with a dot or a space.</source>
        <translation>Имя не может заканчиваться точкой или пробелом.</translation>
    </message>
    <message>
        <source>A name cannot begin with a space.</source>
        <translation>Имя не может начинаться с пробела.</translation>
    </message>
    <message>
        <source>The name is too long. Please choose a shorter name.</source>
        <translation>Имя слишком длинное. Выберите более короткое имя.</translation>
    </message>
    <message>
        <source>Name not accepted</source>
        <translation>Недопустимое имя</translation>
    </message>
    <message>
        <source>A snippet named “%1” already exists. Replace it?</source>
        <translation>Фрагмент с именем «%1» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>A template named “%1” already exists. Replace it?</source>
        <translation>Шаблон с именем «%1» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>Уже существует</translation>
    </message>
    <message>
        <source>The snippet “%1” was not saved: the Snippets folder is not answering.</source>
        <translation>Фрагмент «%1» не сохранён: папка «Snippets» не отвечает.</translation>
    </message>
    <message>
        <source>The template “%1” was not saved: the Templates folder is not answering.</source>
        <translation>Шаблон «%1» не сохранён: папка «Templates» не отвечает.</translation>
    </message>
    <message>
        <source>The snippet “%1” could not be saved as %2: %3.</source>
        <translation>Не удалось сохранить фрагмент «%1» как %2: %3.</translation>
    </message>
    <message>
        <source>The template “%1” could not be saved as %2: %3.</source>
        <translation>Не удалось сохранить шаблон «%1» как %2: %3.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Не сохранено</translation>
    </message>
    <message>
        <source>The snippet “%1” cannot be opened: its file is gone.</source>
        <translation>Не удаётся открыть фрагмент «%1»: его файла больше нет.</translation>
    </message>
    <message>
        <source>The template “%1” cannot be opened: its file is gone.</source>
        <translation>Не удаётся открыть шаблон «%1»: его файла больше нет.</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Не удаётся открыть</translation>
    </message>
    <message>
        <source>%1 could not be opened: no text editor could be started for it.</source>
        <translation>Не удалось открыть %1: не удалось запустить ни один текстовый редактор.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer. Copy the text again, then try once more.</source>
        <translation>Программа, которая держит буфер обмена, не ответила. Скопируйте текст ещё раз и повторите попытку.</translation>
    </message>
    <message>
        <source>Clipboard not answering</source>
        <translation>Буфер обмена не отвечает</translation>
    </message>
    <message>
        <source>The text on the clipboard is too large to save: Pastewren saves at most %1.</source>
        <translation>Текст в буфере обмена слишком велик для сохранения: Pastewren сохраняет не более %1.</translation>
    </message>
    <message>
        <source>Text too large</source>
        <translation>Текст слишком велик</translation>
    </message>
</context>
</TS>
