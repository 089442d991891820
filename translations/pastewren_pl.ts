<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>About</name>
    <message>
        <source>Pastewren by KZ ver %1</source>
        <translation>Pastewren autorstwa KZ, wersja %1</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Windows error %1</source>
        <translation>Błąd systemu Windows %1</translation>
    </message>
</context>
<context>
    <name>DataSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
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
        <translation>jest tam folder, a nie plik</translation>
    </message>
    <message>
        <source>a named pipe is there, not a file</source>
        <translation>jest tam potok nazwany, a nie plik</translation>
    </message>
    <message>
        <source>a device is there, not a file</source>
        <translation>jest tam urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>it belongs to another user (user ID %1), not to you</source>
        <translation>należy do innego użytkownika (identyfikator %1), nie do ciebie</translation>
    </message>
    <message>
        <source>the name of Pastewren&apos;s folder is not plain text, and a login entry cannot hold it: move Pastewren to a folder with a plain name</source>
        <translation>nazwa folderu Pastewren nie jest zwykłym tekstem i wpis logowania nie może jej zawierać: przenieś Pastewren do folderu o prostej nazwie</translation>
    </message>
</context>
<context>
    <name>pastewren::NamedCopy</name>
    <message>
        <source>No snippet is named &quot;%1&quot;.</source>
        <translation>Nie ma fragmentu o nazwie „%1”.</translation>
    </message>
    <message>
        <source>No snippet is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>Nie ma fragmentu o nazwie „%1”; najbliższe: %2.</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;.</source>
        <translation>Nie ma szablonu o nazwie „%1”.</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>Nie ma szablonu o nazwie „%1”; najbliższe: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 snippets (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>„%1” pasuje do %2 fragmentów (%3): wskaż właściwy wraz z grupą, np. „%4”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 templates (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>„%1” pasuje do %2 szablonów (%3): wskaż właściwy wraz z grupą, np. „%4”.</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering: nothing was copied.</source>
        <translation>Folder „Snippets” nie odpowiada: nic nie skopiowano.</translation>
    </message>
    <message>
        <source>The Templates folder is not answering: nothing was copied.</source>
        <translation>Folder „Templates” nie odpowiada: nic nie skopiowano.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>„%1” jest za duży do skopiowania: ma %2, a Pastewren kopiuje najwyżej %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: the file is gone or cannot be opened.</source>
        <translation>Nie można odczytać „%1”: pliku już nie ma lub nie można go otworzyć.</translation>
    </message>
</context>
<context>
    <name>pastewren::PopupMenu</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>S&amp;nippets</source>
        <translation>&amp;Fragmenty</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>Folder „Snippets” nie odpowiada.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>&amp;Snippets Folder</source>
        <translation>Folder „&amp;Snippets”</translation>
    </message>
    <message>
        <source>&amp;Template Folder</source>
        <translation>Folder „&amp;Templates”</translation>
    </message>
    <message>
        <source>Pastewren &amp;Help</source>
        <translation>Pomo&amp;c Pastewren</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>Odwiedź &amp;witrynę</translation>
    </message>
    <message>
        <source>&amp;Email Author</source>
        <translation>Napisz do &amp;autora</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Uruchamiaj przy &amp;logowaniu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Nieustawiony</translation>
    </message>
    <message>
        <source>No snippets yet: save .txt files in the Snippets folder.</source>
        <translation>Nie ma jeszcze fragmentów: zapisz pliki .txt w folderze „Snippets”.</translation>
    </message>
    <message>
        <source>New Te&amp;mplate from Clipboard…</source>
        <translation>&amp;Nowy szablon ze schowka…</translation>
    </message>
    <message>
        <source>New Sni&amp;ppet from Clipboard…</source>
        <translation>Nowy f&amp;ragment ze schowka…</translation>
    </message>
    <message>
        <source>Ed&amp;it Template</source>
        <translation>&amp;Edytuj szablon</translation>
    </message>
</context>
<context>
    <name>pastewren::SnippetList</name>
    <message>
        <source>The snippet &quot;%1&quot; could not be read: the Snippets folder is not answering.</source>
        <translation>Nie można odczytać fragmentu „%1”: folder „Snippets” nie odpowiada.</translation>
    </message>
    <message>
        <source>Snippet not read</source>
        <translation>Nie odczytano fragmentu</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>Fragment „%1” jest za duży do skopiowania: ma %2, a Pastewren kopiuje najwyżej %3.</translation>
    </message>
    <message>
        <source>Snippet too large</source>
        <translation>Fragment jest za duży</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateList</name>
    <message>
        <source>The Templates folder is not answering.</source>
        <translation>Folder „Templates” nie odpowiada.</translation>
    </message>
    <message>
        <source>No template matches “%1”.</source>
        <translation>Żaden szablon nie pasuje do „%1”.</translation>
    </message>
    <message>
        <source>No templates yet: save .txt files in the Templates folder (right-click the strip, Template Folder).</source>
        <translation>Nie ma jeszcze szablonów: zapisz pliki .txt w folderze „Templates” (kliknij pasek prawym przyciskiem, Folder „Templates”).</translation>
    </message>
    <message>
        <source>Not read: the file is gone or cannot be opened.</source>
        <translation>Nie odczytano: pliku już nie ma lub nie można go otworzyć.</translation>
    </message>
    <message>
        <source>Not read: the Templates folder is not answering.</source>
        <translation>Nie odczytano: folder „Templates” nie odpowiada.</translation>
    </message>
    <message>
        <source>Too large to copy: %1 (at most %2).</source>
        <translation>Za duży do skopiowania: %1 (najwyżej %2).</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateListPopup</name>
    <message>
        <source>Type to find a template</source>
        <translation>Pisz, aby znaleźć szablon</translation>
    </message>
    <message>
        <source>Find a template</source>
        <translation>Znajdź szablon</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Szablony</translation>
    </message>
    <message>
        <source>Preview of the highlighted template</source>
        <translation>Podgląd zaznaczonego szablonu</translation>
    </message>
</context>
<context>
    <name>pastewren::frmNewEntry</name>
    <message>
        <source>New Snippet from Clipboard</source>
        <translation>Nowy fragment ze schowka</translation>
    </message>
    <message>
        <source>New Template from Clipboard</source>
        <translation>Nowy szablon ze schowka</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Najwyższy poziom</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grupa:</translation>
    </message>
</context>
<context>
    <name>pastewren::frmPastewren</name>
    <message>
        <source>The Pastewren Help file is missing from the program folder. Cannot continue.</source>
        <translation>W folderze programu brakuje pliku pomocy Pastewren. Nie można kontynuować.</translation>
    </message>
    <message>
        <source>Help file missing</source>
        <translation>Brak pliku pomocy</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>Folder „Snippets” nie odpowiada.</translation>
    </message>
    <message>
        <source>The program folder is not answering.</source>
        <translation>Folder programu nie odpowiada.</translation>
    </message>
    <message>
        <source>Folder not answering</source>
        <translation>Folder nie odpowiada</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>Czy na pewno chcesz zakończyć Pastewren?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Na pewno?</translation>
    </message>
    <message>
        <source>About Pastewren</source>
        <translation>O programie Pastewren</translation>
    </message>
    <message>
        <source>Pastewren could not be set to start at login.</source>
        <translation>Nie można ustawić uruchamiania Pastewren przy logowaniu.</translation>
    </message>
    <message>
        <source>Pastewren could not be stopped from starting at login.</source>
        <translation>Nie można wyłączyć uruchamiania Pastewren przy logowaniu.</translation>
    </message>
    <message>
        <source>its folder is not answering</source>
        <translation>jego folder nie odpowiada</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Nie można zapisać %1: %2.</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Uruchamiaj przy logowaniu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Szablony</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Tekst szablonu</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Schowek nie zawiera tekstu.</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Nie ma czego zapisać</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Wpisz nazwę.</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: &lt; &gt; : &quot; / \ | ? *</source>
        <translation>Nazwa nie może zawierać żadnego z tych znaków: &lt; &gt; : &quot; / \ | ? *</translation>
    </message>
    <message>
        <source>A name cannot contain tabs, line breaks or other control characters.</source>
        <translation>Nazwa nie może zawierać tabulatorów, podziałów wiersza ani innych znaków sterujących.</translation>
    </message>
    <message>
        <source>“%1” is a name that Windows keeps for a device. Please choose another name.</source>
        <translation>„%1” to nazwa zarezerwowana przez system Windows dla urządzenia. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>A name cannot end with a dot or a space.</source>
        <translation>Nazwa nie może kończyć się kropką ani spacją.</translation>
    </message>
    <message>
        <source>A name cannot begin with a space.</source>
        <translation>Nazwa nie może zaczynać się od spacji.</translation>
    </message>
    <message>
        <source>The name is too long. Please choose a shorter name.</source>
        <translation>Nazwa jest za długa. Wybierz krótszą nazwę.</translation>
    </message>
    <message>
        <source>Name not accepted</source>
        <translation>Nazwa niedozwolona</translation>
    </message>
    <message>
        <source>A snippet named “%1” already exists. Replace it?</source>
        <translation>Fragment o nazwie „%1” już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>A template named “%1” already exists. Replace it?</source>
        <translation>Szablon o nazwie „%1” już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>Już istnieje</translation>
    </message>
    <message>
        <source>The snippet “%1” was not saved: the Snippets folder is not answering.</source>
        <translation>Nie zapisano fragmentu „%1”: folder „Snippets” nie odpowiada.</translation>
    </message>
    <message>
        <source>The template “%1” was not saved: the Templates folder is not answering.</source>
        <translation>Nie zapisano szablonu „%1”: folder „Templates” nie odpowiada.</translation>
    </message>
    <message>
        <source>The snippet “%1” could not be saved as %2: %3.</source>
        <translation>Nie można zapisać fragmentu „%1” jako %2: %3.</translation>
    </message>
    <message>
        <source>The template “%1” could not be saved as %2: %3.</source>
        <translation>Nie można zapisać szablonu „%1” jako %2: %3.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nie zapisano</translation>
    </message>
    <message>
        <source>The snippet “%1” cannot be opened: its file is gone.</source>
        <translation>Nie można otworzyć fragmentu „%1”: jego pliku już nie ma.</translation>
    </message>
    <message>
        <source>The template “%1” cannot be opened: its file is gone.</source>
        <translation>Nie można otworzyć szablonu „%1”: jego pliku już nie ma.</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Nie można otworzyć</translation>
    </message>
    <message>
        <source>%1 could not be opened: no text editor could be started for it.</source>
        <translation>Nie można otworzyć %1: nie udało się uruchomić żadnego edytora tekstu.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer. Copy the text again, then try once more.</source>
        <translation>Program, który trzyma schowek, nie odpowiedział. Skopiuj tekst ponownie, a potem spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>Clipboard not answering</source>
        <translation>Schowek nie odpowiada</translation>
    </message>
    <message>
        <source>The text on the clipboard is too large to save: Pastewren saves at most %1.</source>
        <translation>Tekst w schowku jest za duży, by go zapisać: Pastewren zapisuje najwyżej %1.</translation>
    </message>
    <message>
        <source>Text too large</source>
        <translation>Tekst za duży</translation>
    </message>
</context>
</TS>
