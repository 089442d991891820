<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>About</name>
    <message>
        <source>Pastewren by KZ ver %1</source>
        <translation>Pastewren door KZ, versie %1</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Windows error %1</source>
        <translation>Windows-fout %1</translation>
    </message>
</context>
<context>
    <name>DataSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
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
        <translation>daar staat een map, geen bestand</translation>
    </message>
    <message>
        <source>a named pipe is there, not a file</source>
        <translation>daar staat een named pipe, geen bestand</translation>
    </message>
    <message>
        <source>a device is there, not a file</source>
        <translation>daar staat een apparaat, geen bestand</translation>
    </message>
    <message>
        <source>it belongs to another user (user ID %1), not to you</source>
        <translation>het is van een andere gebruiker (gebruikers-ID %1), niet van u</translation>
    </message>
    <message>
        <source>the name of Pastewren&apos;s folder is not plain text, and a login entry cannot hold it: move Pastewren to a folder with a plain name</source>
        <translation>de naam van de map van Pastewren is geen gewone tekst en een aanmeldingsitem kan hem niet bevatten: verplaats Pastewren naar een map met een eenvoudige naam</translation>
    </message>
</context>
<context>
    <name>pastewren::NamedCopy</name>
    <message>
        <source>No snippet is named &quot;%1&quot;.</source>
        <translation>Er is geen tekstblok met de naam ‘%1’.</translation>
    </message>
    <message>
        <source>No snippet is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>Er is geen tekstblok met de naam ‘%1’; meest gelijkend: %2.</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;.</source>
        <translation>Er is geen sjabloon met de naam ‘%1’.</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>Er is geen sjabloon met de naam ‘%1’; meest gelijkend: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 snippets (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>‘%1’ past bij %2 tekstblokken (%3): geef het gewenste aan met zijn groep, zoals ‘%4’.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 templates (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>‘%1’ past bij %2 sjablonen (%3): geef het gewenste aan met zijn groep, zoals ‘%4’.</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering: nothing was copied.</source>
        <translation>De map ‘Snippets’ reageert niet: er is niets gekopieerd.</translation>
    </message>
    <message>
        <source>The Templates folder is not answering: nothing was copied.</source>
        <translation>De map ‘Templates’ reageert niet: er is niets gekopieerd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>‘%1’ is te groot om te kopiëren: het is %2, en Pastewren kopieert hoogstens %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: the file is gone or cannot be opened.</source>
        <translation>‘%1’ kon niet worden gelezen: het bestand is weg of kan niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>pastewren::PopupMenu</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>S&amp;nippets</source>
        <translation>Te&amp;kstblokken</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>De map ‘Snippets’ reageert niet.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>&amp;Snippets Folder</source>
        <translation>Map ‘&amp;Snippets’</translation>
    </message>
    <message>
        <source>&amp;Template Folder</source>
        <translation>Map ‘&amp;Templates’</translation>
    </message>
    <message>
        <source>Pastewren &amp;Help</source>
        <translation>Pastewren-&amp;help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over Pastewren</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>&amp;Website bezoeken</translation>
    </message>
    <message>
        <source>&amp;Email Author</source>
        <translation>&amp;E-mail aan de auteur</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Starten bij &amp;aanmelden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>No snippets yet: save .txt files in the Snippets folder.</source>
        <translation>Nog geen tekstblokken: sla .txt-bestanden op in de map ‘Snippets’.</translation>
    </message>
    <message>
        <source>New Te&amp;mplate from Clipboard…</source>
        <translation>&amp;Nieuw sjabloon uit klembord…</translation>
    </message>
    <message>
        <source>New Sni&amp;ppet from Clipboard…</source>
        <translation>Nieuw tekst&amp;blok uit klembord…</translation>
    </message>
    <message>
        <source>Ed&amp;it Template</source>
        <translation>Sjabloon bewe&amp;rken</translation>
    </message>
</context>
<context>
    <name>pastewren::SnippetList</name>
    <message>
        <source>The snippet &quot;%1&quot; could not be read: the Snippets folder is not answering.</source>
        <translation>Het tekstblok ‘%1’ kon niet worden gelezen: de map ‘Snippets’ reageert niet.</translation>
    </message>
    <message>
        <source>Snippet not read</source>
        <translation>Tekstblok niet gelezen</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>Het tekstblok ‘%1’ is te groot om te kopiëren: het is %2, en Pastewren kopieert hoogstens %3.</translation>
    </message>
    <message>
        <source>Snippet too large</source>
        <translation>Tekstblok te groot</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateList</name>
    <message>
        <source>The Templates folder is not answering.</source>
        <translation>De map ‘Templates’ reageert niet.</translation>
    </message>
    <message>
        <source>No template matches “%1”.</source>
        <translation>Geen sjabloon komt overeen met ‘%1’.</translation>
    </message>
    <message>
        <source>No templates yet: save .txt files in the Templates folder (right-click the strip, Template Folder).</source>
        <translation>Nog geen sjablonen: sla .txt-bestanden op in de map ‘Templates’ (rechtsklik op de balk, Map ‘Templates’).</translation>
    </message>
    <message>
        <source>Not read: the file is gone or cannot be opened.</source>
        <translation>Niet gelezen: het bestand is weg of kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Not read: the Templates folder is not answering.</source>
        <translation>Niet gelezen: de map ‘Templates’ reageert niet.</translation>
    </message>
    <message>
        <source>Too large to copy: %1 (at most %2).</source>
        <translation>Te groot om te kopiëren: %1 (hoogstens %2).</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateListPopup</name>
    <message>
        <source>Type to find a template</source>
        <translation>Typ om een sjabloon te vinden</translation>
    </message>
    <message>
        <source>Find a template</source>
        <translation>Sjabloon zoeken</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Sjablonen</translation>
    </message>
    <message>
        <source>Preview of the highlighted template</source>
        <translation>Voorbeeld van het gemarkeerde sjabloon</translation>
    </message>
</context>
<context>
    <name>pastewren::frmNewEntry</name>
    <message>
        <source>New Snippet from Clipboard</source>
        <translation>Nieuw tekstblok uit klembord</translation>
    </message>
    <message>
        <source>New Template from Clipboard</source>
        <translation>Nieuw sjabloon uit klembord</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Hoogste niveau</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Groep:</translation>
    </message>
</context>
<context>
    <name>pastewren::frmPastewren</name>
    <message>
        <source>The Pastewren Help file is missing from the program folder. Cannot continue.</source>
        <translation>Het helpbestand van Pastewren ontbreekt in de programmamap. Kan niet doorgaan.</translation>
    </message>
    <message>
        <source>Help file missing</source>
        <translation>Helpbestand ontbreekt</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>De map ‘Snippets’ reageert niet.</translation>
    </message>
    <message>
        <source>The program folder is not answering.</source>
        <translation>De programmamap reageert niet.</translation>
    </message>
    <message>
        <source>Folder not answering</source>
        <translation>Map reageert niet</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>Weet u zeker dat u Pastewren wilt afsluiten?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Weet u het zeker?</translation>
    </message>
    <message>
        <source>About Pastewren</source>
        <translation>Over Pastewren</translation>
    </message>
    <message>
        <source>Pastewren could not be set to start at login.</source>
        <translation>Pastewren kon niet worden ingesteld om bij het aanmelden te starten.</translation>
    </message>
    <message>
        <source>Pastewren could not be stopped from starting at login.</source>
        <translation>Het starten van Pastewren bij het aanmelden kon niet worden uitgeschakeld.</translation>
    </message>
    <message>
        <source>its folder is not answering</source>
        <translation>de map ervan reageert niet</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 kon niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Sjablonen</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Sjabloontekst</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Het klembord bevat geen tekst.</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Niets om op te slaan</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Typ een naam.</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: &lt; &gt; : &quot; / \ | ? *</source>
        <translation>Een naam mag geen van deze tekens bevatten: &lt; &gt; : &quot; / \ | ? *</translation>
    </message>
    <message>
        <source>A name cannot contain tabs, line breaks or other control characters.</source>
        <translation>Een naam mag geen tabs, regeleinden of andere stuurtekens bevatten.</translation>
    </message>
    <message>
        <source>“%1” is a name that Windows keeps for a device. Please choose another name.</source>
        <translation>‘%1’ is een naam die Windows voor een apparaat reserveert. Kies een andere naam.</translation>
    </message>
    <message>
        <source>A name cannot end with a dot or a space.</source>
        <translation>Een naam mag niet eindigen op een punt of spatie.</translation>
    </message>
    <message>
        <source>A name cannot begin with a space.</source>
        <translation>Een naam mag niet beginnen met een spatie.</translation>
    </message>
    <message>
        <source>The name is too long. Please choose a shorter name.</source>
        <translation>De naam is te lang. Kies een kortere naam.</translation>
    </message>
    <message>
        <source>Name not accepted</source>
        <translation>Naam niet toegestaan</translation>
    </message>
    <message>
        <source>A snippet named “%1” already exists. Replace it?</source>
        <translation>Er bestaat al een tekstblok met de naam ‘%1’. Vervangen?</translation>
    </message>
    <message>
        <source>A template named “%1” already exists. Replace it?</source>
        <translation>Er bestaat al een sjabloon met de naam ‘%1’. Vervangen?</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>Bestaat al</translation>
    </message>
    <message>
        <source>The snippet “%1” was not saved: the Snippets folder is not answering.</source>
        <translation>Het tekstblok ‘%1’ is niet opgeslagen: de map ‘Snippets’ reageert niet.</translation>
    </message>
    <message>
        <source>The template “%1” was not saved: the Templates folder is not answering.</source>
        <translation>Het sjabloon ‘%1’ is niet opgeslagen: de map ‘Templates’ reageert niet.</translation>
    </message>
    <message>
        <source>The snippet “%1” could not be saved as %2: %3.</source>
        <translation>Het tekstblok ‘%1’ kon niet worden opgeslagen als %2: %3.</translation>
    </message>
    <message>
        <source>The template “%1” could not be saved as %2: %3.</source>
        <translation>Het sjabloon ‘%1’ kon niet worden opgeslagen als %2: %3.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Niet opgeslagen</translation>
    </message>
    <message>
        <source>The snippet “%1” cannot be opened: its file is gone.</source>
        <translation>Het tekstblok ‘%1’ kan niet worden geopend: het bestand is weg.</translation>
    </message>
    <message>
        <source>The template “%1” cannot be opened: its file is gone.</source>
        <translation>Het sjabloon ‘%1’ kan niet worden geopend: het bestand is weg.</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Kan niet openen</translation>
    </message>
    <message>
        <source>%1 could not be opened: no text editor could be started for it.</source>
        <translation>%1 kon niet worden geopend: er kon geen teksteditor voor worden gestart.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer. Copy the text again, then try once more.</source>
        <translation>Het programma dat het klembord vasthoudt, heeft niet geantwoord. Kopieer de tekst opnieuw en probeer het dan nog eens.</translation>
    </message>
    <message>
        <source>Clipboard not answering</source>
        <translation>Klembord antwoordt niet</translation>
    </message>
    <message>
        <source>The text on the clipboard is too large to save: Pastewren saves at most %1.</source>
        <translation>De tekst op het klembord is te groot om op te slaan: Pastewren slaat hoogstens %1 op.</translation>
    </message>
    <message>
        <source>Text too large</source>
        <translation>Tekst te groot</translation>
    </message>
</context>
</TS>
