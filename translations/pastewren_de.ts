<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>Pastewren by KZ ver %1</source>
        <translation>Pastewren von KZ, Version %1</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Windows error %1</source>
        <translation>Windows-Fehler %1</translation>
    </message>
</context>
<context>
    <name>DataSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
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
        <translation>dort ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>a named pipe is there, not a file</source>
        <translation>dort ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>a device is there, not a file</source>
        <translation>dort ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it belongs to another user (user ID %1), not to you</source>
        <translation>sie gehört einem anderen Benutzer (Benutzer-ID %1), nicht Ihnen</translation>
    </message>
    <message>
        <source>the name of Pastewren&apos;s folder is not plain text, and a login entry cannot hold it: move Pastewren to a folder with a plain name</source>
        <translation>der Name des Ordners von Pastewren ist kein reiner Text, und ein Anmeldeeintrag kann ihn nicht aufnehmen: Verschieben Sie Pastewren in einen Ordner mit einem einfachen Namen</translation>
    </message>
</context>
<context>
    <name>pastewren::NamedCopy</name>
    <message>
        <source>No snippet is named &quot;%1&quot;.</source>
        <translation>Es gibt keinen Textbaustein namens „%1“.</translation>
    </message>
    <message>
        <source>No snippet is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>Es gibt keinen Textbaustein namens „%1“; am ähnlichsten: %2.</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;.</source>
        <translation>Es gibt keine Vorlage namens „%1“.</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>Es gibt keine Vorlage namens „%1“; am ähnlichsten: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 snippets (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>„%1“ bezeichnet %2 Textbausteine (%3): Geben Sie den gewünschten mit seiner Gruppe an, etwa „%4“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 templates (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>„%1“ bezeichnet %2 Vorlagen (%3): Geben Sie die gewünschte mit ihrer Gruppe an, etwa „%4“.</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering: nothing was copied.</source>
        <translation>Der Ordner „Snippets“ antwortet nicht: Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>The Templates folder is not answering: nothing was copied.</source>
        <translation>Der Ordner „Templates“ antwortet nicht: Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>„%1“ ist zu groß zum Kopieren: Die Größe beträgt %2, und Pastewren kopiert höchstens %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: the file is gone or cannot be opened.</source>
        <translation>„%1“ konnte nicht gelesen werden: Die Datei ist weg oder lässt sich nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>pastewren::PopupMenu</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>S&amp;nippets</source>
        <translation>&amp;Textbausteine</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>Der Ordner „Snippets“ antwortet nicht.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>&amp;Snippets Folder</source>
        <translation>Ordner „&amp;Snippets“</translation>
    </message>
    <message>
        <source>&amp;Template Folder</source>
        <translation>Ordner „Te&amp;mplates“</translation>
    </message>
    <message>
        <source>Pastewren &amp;Help</source>
        <translation>Pastewren-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Pastewren</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>&amp;Website besuchen</translation>
    </message>
    <message>
        <source>&amp;Email Author</source>
        <translation>&amp;E-Mail an den Autor</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Bei &amp;Anmeldung starten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Nicht belegt</translation>
    </message>
    <message>
        <source>No snippets yet: save .txt files in the Snippets folder.</source>
        <translation>Noch keine Textbausteine: Speichern Sie .txt-Dateien im Ordner „Snippets“.</translation>
    </message>
    <message>
        <source>New Te&amp;mplate from Clipboard…</source>
        <translation>Neue &amp;Vorlage aus Zwischenablage…</translation>
    </message>
    <message>
        <source>New Sni&amp;ppet from Clipboard…</source>
        <translation>&amp;Neuer Textbaustein aus Zwischenablage…</translation>
    </message>
    <message>
        <source>Ed&amp;it Template</source>
        <translation>Vorlage bea&amp;rbeiten</translation>
    </message>
</context>
<context>
    <name>pastewren::SnippetList</name>
    <message>
        <source>The snippet &quot;%1&quot; could not be read: the Snippets folder is not answering.</source>
        <translation>Der Textbaustein „%1“ konnte nicht gelesen werden: Der Ordner „Snippets“ antwortet nicht.</translation>
    </message>
    <message>
        <source>Snippet not read</source>
        <translation>Textbaustein nicht gelesen</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>Der Textbaustein „%1“ ist zu groß zum Kopieren: Er hat %2, und Pastewren kopiert höchstens %3.</translation>
    </message>
    <message>
        <source>Snippet too large</source>
        <translation>Textbaustein zu groß</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateList</name>
    <message>
        <source>The Templates folder is not answering.</source>
        <translation>Der Ordner „Templates“ antwortet nicht.</translation>
    </message>
    <message>
        <source>No template matches “%1”.</source>
        <translation>Keine Vorlage passt zu „%1“.</translation>
    </message>
    <message>
        <source>No templates yet: save .txt files in the Templates folder (right-click the strip, Template Folder).</source>
        <translation>Noch keine Vorlagen: Speichern Sie .txt-Dateien im Ordner „Templates“ (Rechtsklick auf die Leiste, Ordner „Templates“).</translation>
    </message>
    <message>
        <source>Not read: the file is gone or cannot be opened.</source>
        <translation>Nicht gelesen: Die Datei ist weg oder lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Not read: the Templates folder is not answering.</source>
        <translation>Nicht gelesen: Der Ordner „Templates“ antwortet nicht.</translation>
    </message>
    <message>
        <source>Too large to copy: %1 (at most %2).</source>
        <translation>Zu groß zum Kopieren: %1 (höchstens %2).</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateListPopup</name>
    <message>
        <source>Type to find a template</source>
        <translation>Tippen, um eine Vorlage zu finden</translation>
    </message>
    <message>
        <source>Find a template</source>
        <translation>Vorlage suchen</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Preview of the highlighted template</source>
        <translation>Vorschau der markierten Vorlage</translation>
    </message>
</context>
<context>
    <name>pastewren::frmNewEntry</name>
    <message>
        <source>New Snippet from Clipboard</source>
        <translation>Neuer Textbaustein aus der Zwischenablage</translation>
    </message>
    <message>
        <source>New Template from Clipboard</source>
        <translation>Neue Vorlage aus der Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Oberste Ebene</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Gruppe:</translation>
    </message>
</context>
<context>
    <name>pastewren::frmPastewren</name>
    <message>
        <source>The Pastewren Help file is missing from the program folder. Cannot continue.</source>
        <translation>Die Hilfedatei von Pastewren fehlt im Programmordner. Fortfahren nicht möglich.</translation>
    </message>
    <message>
        <source>Help file missing</source>
        <translation>Hilfedatei fehlt</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>Der Ordner „Snippets“ antwortet nicht.</translation>
    </message>
    <message>
        <source>The program folder is not answering.</source>
        <translation>Der Programmordner antwortet nicht.</translation>
    </message>
    <message>
        <source>Folder not answering</source>
        <translation>Ordner antwortet nicht</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>Möchten Sie Pastewren wirklich beenden?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>About Pastewren</source>
        <translation>Über Pastewren</translation>
    </message>
    <message>
        <source>Pastewren could not be set to start at login.</source>
        <translation>Pastewren konnte nicht für den Start bei der Anmeldung eingerichtet werden.</translation>
    </message>
    <message>
        <source>Pastewren could not be stopped from starting at login.</source>
        <translation>Der Start von Pastewren bei der Anmeldung konnte nicht abgeschaltet werden.</translation>
    </message>
    <message>
        <source>its folder is not answering</source>
        <translation>sein Ordner antwortet nicht</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Vorlagentext</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Die Zwischenablage enthält keinen Text.</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Nichts zu speichern</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Bitte geben Sie einen Namen ein.</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: &lt; &gt; : &quot; / \ | ? *</source>
        <translation>Ein Name darf keines dieser Zeichen enthalten: &lt; &gt; : &quot; / \ | ? *</translation>
    </message>
    <message>
        <source>A name cannot contain tabs, line breaks or other control characters.</source>
        <translation>Ein Name darf keine Tabulatoren, Zeilenumbrüche oder anderen Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>“%1” is a name that Windows keeps for a device. Please choose another name.</source>
        <translation>„%1“ ist ein Name, den Windows für ein Gerät reserviert. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>A name cannot end with a dot or a space.</source>
        <translation>Ein Name darf nicht mit einem Punkt oder Leerzeichen enden.</translation>
    </message>
    <message>
        <source>A name cannot begin with a space.</source>
        <translation>Ein Name darf nicht mit einem Leerzeichen beginnen.</translation>
    </message>
    <message>
        <source>The name is too long. Please choose a shorter name.</source>
        <translation>Der Name ist zu lang. Bitte wählen Sie einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>Name not accepted</source>
        <translation>Name nicht zulässig</translation>
    </message>
    <message>
        <source>A snippet named “%1” already exists. Replace it?</source>
        <translation>Es gibt bereits einen Textbaustein namens „%1“. Ersetzen?</translation>
    </message>
    <message>
        <source>A template named “%1” already exists. Replace it?</source>
        <translation>Es gibt bereits eine Vorlage namens „%1“. Ersetzen?</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>Bereits vorhanden</translation>
    </message>
    <message>
        <source>The snippet “%1” was not saved: the Snippets folder is not answering.</source>
        <translation>Der Textbaustein „%1“ wurde nicht gespeichert: Der Ordner „Snippets“ antwortet nicht.</translation>
    </message>
    <message>
        <source>The template “%1” was not saved: the Templates folder is not answering.</source>
        <translation>Die Vorlage „%1“ wurde nicht gespeichert: Der Ordner „Templates“ antwortet nicht.</translation>
    </message>
    <message>
        <source>The snippet “%1” could not be saved as %2: %3.</source>
        <translation>Der Textbaustein „%1“ konnte nicht als %2 gespeichert werden: %3.</translation>
    </message>
    <message>
        <source>The template “%1” could not be saved as %2: %3.</source>
        <translation>Die Vorlage „%1“ konnte nicht als %2 gespeichert werden: %3.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>The snippet “%1” cannot be opened: its file is gone.</source>
        <translation>Der Textbaustein „%1“ lässt sich nicht öffnen: Seine Datei ist weg.</translation>
    </message>
    <message>
        <source>The template “%1” cannot be opened: its file is gone.</source>
        <translation>Die Vorlage „%1“ lässt sich nicht öffnen: Ihre Datei ist weg.</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <source>%1 could not be opened: no text editor could be started for it.</source>
        <translation>%1 konnte nicht geöffnet werden: Es ließ sich kein Texteditor dafür starten.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer. Copy the text again, then try once more.</source>
        <translation>Das Programm, das die Zwischenablage hält, hat nicht geantwortet. Kopieren Sie den Text erneut und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>Clipboard not answering</source>
        <translation>Zwischenablage antwortet nicht</translation>
    </message>
    <message>
        <source>The text on the clipboard is too large to save: Pastewren saves at most %1.</source>
        <translation>Der Text in der Zwischenablage ist zu groß zum Speichern: Pastewren speichert höchstens %1.</translation>
    </message>
    <message>
        <source>Text too large</source>
        <translation>Text zu groß</translation>
    </message>
</context>
</TS>
